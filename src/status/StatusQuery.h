#pragma once

#include "address/HostLookup.h"
#include "status/StatusScheduler.h"
#include "status/UdpTransport.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quornel::status {

// Told about a running query. Calls come from the thread that runs it.
class StatusObserver {
public:
    virtual ~StatusObserver() = default;
    // One server's outcome; address is the text the server was added with.
    virtual void ServerFinished(std::string_view address, const Outcome& outcome) = 0;
    // After each batch of outcomes: servers finished so far, of all.
    virtual void Progress(size_t finished, size_t total) { (void)finished, (void)total; }
};

// Host lookups a query runs at once.
constexpr int kParallelLookups = 16;

// Asks many servers over one UDP socket: the transport around StatusScheduler.
// Addresses are "host:port" texts; a host that is not dotted IPv4 is looked
// up (IPv4 only) while the others are asked, and its servers are asked as
// soon as it resolves; one that does not is "not queried".
class StatusQuery final {
public:
    // Looks hosts up through the system resolver.
    explicit StatusQuery(QueryOptions options);
    // Looks hosts up through `lookup`, which must outlive the query and is
    // used from the thread that runs it.
    StatusQuery(QueryOptions options, HostLookup& lookup);
    // And through `transport` in place of the system's (tests wrap it).
    StatusQuery(QueryOptions options, HostLookup& lookup, std::unique_ptr<UdpTransport> transport);
    ~StatusQuery();
    StatusQuery(const StatusQuery&) = delete;
    StatusQuery& operator=(const StatusQuery&) = delete;

    // Adds a server to ask; before Run.
    void Add(std::string_view address);
    size_t size() const;
    // Keeps Run going once every server has its outcome, for the servers
    // that AddWhileRunning brings, until Close: a list that arrives in parts
    // is asked part by part as it comes. Before Run.
    void KeepOpen();
    // From any thread; the servers are asked from the query's next turn.
    void AddWhileRunning(std::vector<std::string> addresses);
    // No more servers come: Run ends once those added have their outcomes.
    // From any thread.
    void Close();

    // Runs on the calling thread until every server has its outcome or Stop
    // is called; once. Raises QuornelError when no socket can be opened.
    void Run(StatusObserver& observer);
    // Ends Run promptly; from any thread, also before Run starts.
    void Stop();
    bool StopRequested() const { return stopRequested_.load(); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::atomic<bool> stopRequested_{false};
};

// Runs one StatusQuery on a thread of its own; the observer is called from
// that thread, and so is done, when given, once Run has returned (a window
// posts its own wake-up from there). Destruction stops the query and waits
// for the thread.
class StatusWorker final {
public:
    StatusWorker(std::unique_ptr<StatusQuery> query, StatusObserver& observer, std::function<void()> done = {});
    ~StatusWorker();
    StatusWorker(const StatusWorker&) = delete;
    StatusWorker& operator=(const StatusWorker&) = delete;

    void Stop() { query_->Stop(); }
    bool StopRequested() const { return query_->StopRequested(); }
    // A query kept open (StatusQuery::KeepOpen): more servers, and the end of them.
    void Add(std::vector<std::string> addresses) { query_->AddWhileRunning(std::move(addresses)); }
    void Close() { query_->Close(); }
    // True once Run has returned (all finished, stopped, or failed).
    bool Done() const { return done_.load(); }
    // The failure message when the query could not run, else empty; valid once Done.
    const std::string& Error() const { return error_; }
    void Wait();

private:
    std::unique_ptr<StatusQuery> query_;
    std::atomic<bool> done_{false};
    std::string error_;
    std::thread thread_;
};

} // namespace quornel::status
