#pragma once

#include "address/HostLookup.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quornel {

// Host lookups through the system resolver, each on a thread of its own, so
// that many run at once and a slow one keeps nobody waiting: destruction
// returns at once, whatever lookups are still running (their results are
// dropped). Completions are delivered from ProcessEvents or Poll on the
// caller's thread.
class ThreadedHostLookup final : public HostLookup {
public:
    // Resolves one host to its first IPv4 address, dotted; empty when it does
    // not resolve. Runs on the lookup's thread.
    using Resolve = std::function<std::string(const std::string& host)>;

    ThreadedHostLookup(); // the system resolver
    explicit ThreadedHostLookup(Resolve resolve);
    ~ThreadedHostLookup() override;
    ThreadedHostLookup(const ThreadedHostLookup&) = delete;
    ThreadedHostLookup& operator=(const ThreadedHostLookup&) = delete;

    void StartLookup(const std::string& host, Completion done) override;
    // Waits up to 50 ms for a completion, then delivers what is ready.
    void ProcessEvents() override;
    // Delivers the completions that are ready, without waiting.
    void Poll() override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::map<uint64_t, Completion> pending_;
    uint64_t nextId_ = 0;
};

} // namespace quornel
