#pragma once

#include <functional>
#include <string>

namespace quornel {

// The platform's asynchronous IPv4 host lookup.
class HostLookup {
public:
    // error 0 means success; address is then the first IPv4 address, dotted.
    using Completion = std::function<void(int error, const std::string& address)>;

    // Runs when the resolver takes a lookup up: a lookup may first wait for
    // others to end.
    using Started = std::function<void()>;

    virtual ~HostLookup() = default;

    // Starts a lookup and returns at once. The completion runs exactly once,
    // on the caller's thread, possibly before StartLookup returns. Raises
    // QuornelError when the lookup cannot be started.
    virtual void StartLookup(const std::string& host, Completion done) = 0;
    // The same, and `started` runs before the completion, on the caller's
    // thread, once the lookup is under way (possibly from here).
    // By value, as the lookups that override it keep `started` until the lookup starts.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void QueueLookup(const std::string& host, Started started, Completion done)
    {
        started();
        StartLookup(host, std::move(done));
    }

    // Handles pending events once (waiting a little for some to arrive);
    // completions are delivered from here.
    virtual void ProcessEvents() = 0;
    // Delivers the completions that are ready, without waiting.
    virtual void Poll() { ProcessEvents(); }
};

// Makes a lookup look synchronous: starts it, then handles events until it completes.
class HostNameResolver final {
public:
    explicit HostNameResolver(HostLookup& lookup) : lookup_(lookup) {}

    // The host's first IPv4 address as dotted text, or empty text when the host
    // did not resolve. Raises when the lookup cannot be started.
    std::string ResolveHostName(const std::string& host);

    void OnLookupDone(int error, const std::string& address);

    bool lookupDone = false;
    std::string resolvedAddress;

private:
    HostLookup& lookup_;
};

// The error of a lookup that cannot be started because the host text is empty.
[[noreturn]] void ThrowInvalidHostName();

// Blocking lookup through the system resolver (getaddrinfo), for the command line.
class SystemHostLookup final : public HostLookup {
public:
    void StartLookup(const std::string& host, Completion done) override;
    void ProcessEvents() override {}
};

} // namespace quornel
