#pragma once

#include "address/HostLookup.h"
#include "address/LookupPool.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quornel {

// Host lookups through the system resolver on the threads of a LookupPool
// (the process's unless told), so that many run at once and a slow one keeps
// nobody waiting: destruction returns at once, whatever lookups are still
// running (their results are dropped). Completions are delivered from
// ProcessEvents or Poll on the caller's thread.
class ThreadedHostLookup final : public HostLookup {
public:
    ThreadedHostLookup(); // the process's pool
    explicit ThreadedHostLookup(LookupPool& pool);
    ~ThreadedHostLookup() override;
    ThreadedHostLookup(const ThreadedHostLookup&) = delete;
    ThreadedHostLookup& operator=(const ThreadedHostLookup&) = delete;

    void StartLookup(const std::string& host, Completion done) override;
    void QueueLookup(const std::string& host, Started started, Completion done) override;
    // Waits up to 50 ms for a completion, then delivers what is ready.
    void ProcessEvents() override;
    // Delivers the completions that are ready, without waiting.
    void Poll() override;

private:
    struct Shared;
    struct Pending {
        Started started;
        Completion done;
    };
    LookupPool& pool_;
    std::shared_ptr<Shared> shared_;
    std::map<uint64_t, Pending> pending_;
    uint64_t nextId_ = 0;
};

} // namespace quornel
