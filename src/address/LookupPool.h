#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace quornel {

// The threads that look host names up: at most a few at once, each kept for
// the next lookup and gone once idle a while. The system resolver cannot be
// cancelled, so a lookup that hangs holds its thread until the resolver gives
// up; a host already being looked up is not looked up again meanwhile, and
// its askers share the one answer. Destruction returns at once, whatever
// lookups still run; queued ones are dropped, unanswered.
class LookupPool final {
public:
    // Resolves one host to its first IPv4 address, dotted; empty when it does
    // not resolve. Runs on a thread of the pool.
    using Resolve = std::function<std::string(const std::string& host)>;
    // Told on a thread of the pool, or from Submit when the host is being
    // looked up already: `started` when a thread takes the lookup up, then
    // `done` with its answer.
    struct Asker {
        std::function<void()> started;
        std::function<void(const std::string& address)> done;
    };

    static constexpr int kThreads = 32;

    // The system resolver's pool, shared by every lookup of the process (the
    // window, its background queries, quornel-cli watch); never destroyed,
    // so that leaving never waits for a lookup.
    static LookupPool& Process();

    LookupPool(Resolve resolve, int threads, std::chrono::milliseconds idle);
    ~LookupPool();
    LookupPool(const LookupPool&) = delete;
    LookupPool& operator=(const LookupPool&) = delete;

    // Raises QuornelError when no thread can be started for it.
    void Submit(const std::string& host, Asker asker);
    // The threads alive.
    int Threads() const;

private:
    struct State;
    static void Work(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

} // namespace quornel
