/*
 * Runs a status query over one UDP transport. Impl is the transport loop: each Turn takes servers
 * added from other threads, polls and starts host lookups, advances StatusScheduler, sends the
 * datagrams it produced and passes finished outcomes to the observer. Address texts are stored
 * back to back in one string with their end offsets, and each text becomes one scheduler entry in
 * the same order, so an outcome's index finds its text. Datagrams the system has no buffer space
 * for wait in order and are offered again for up to a second before they count as failed.
 * StatusWorker runs Run on a thread of its own and keeps the text of any exception.
 */
#include "status/StatusQuery.h"

#include "address/ThreadedHostLookup.h"
#include "common/DottedQuad.h"

#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace quornel::status {

namespace {

// While lookups run, how often their completions are looked for.
constexpr auto kLookupPoll = std::chrono::milliseconds(5);
// How long a datagram the system had no buffer space for is offered again.
constexpr auto kBlockedSendLimit = std::chrono::seconds(1);
// While the query is kept open, how often servers added meanwhile are looked
// for: small beside a try's time-out, and no burden on an idle thread.
constexpr auto kInboxPoll = std::chrono::milliseconds(10);

} // namespace

struct StatusQuery::Impl final : TransportLoop {
    // A null transport means the system's transport; a null lookup means a ThreadedHostLookup that
    // this Impl owns.
    Impl(QueryOptions options, HostLookup* given, std::unique_ptr<UdpTransport> transport)
        : scheduler(options), transport(transport ? std::move(transport) : MakeSystemTransport())
    {
        // owned keeps the created lookup alive for the query's lifetime, and lookup points at
        // whichever one is used.
        if (!given) {
            owned = std::make_unique<ThreadedHostLookup>();
            given = owned.get();
        }
        lookup = given;
    }

    // Example: texts "a:1b:2" with ends {3, 6} gives index 1 a begin of 3 and a length of 3, so
    // "b:2".
    std::string_view Address(size_t index) const
    {
        const size_t begin = index == 0 ? 0 : ends[index - 1];
        return std::string_view(texts).substr(begin, ends[index] - begin);
    }

    // The servers added since the last call, to the scheduler.
    void AddTargets();
    // Those AddWhileRunning brought; false once closed and none are left.
    bool TakeInbox();
    void StartLookups();
    void LookupStarted(const std::string& host);
    void LookupDone(const std::string& host, int error, const std::string& address);
    // Ends the wait for a host whose servers timed out.
    void GiveUpLookup(std::string_view address);
    void Received(Endpoint from, Bytes datagram, TimePoint arrived) override;
    bool Turn() override;
    std::optional<TimePoint> NextTurn(TimePoint now) override;
    void Send();
    void Deliver();

    const std::atomic<bool>* stopRequested = nullptr;
    StatusObserver* observer = nullptr;
    StatusScheduler scheduler;
    std::unique_ptr<UdpTransport> transport;
    std::string texts; // every address text, back to back
    std::vector<uint32_t> ends;
    std::unique_ptr<HostLookup> owned;
    HostLookup* lookup = nullptr;
    struct Waiting {
        uint32_t index; // in the scheduler
        uint16_t port;
    };
    std::unordered_map<std::string, std::vector<Waiting>> hosts; // names to look up -> their servers
    std::deque<std::string> toLookUp;
    int lookupsRunning = 0;
    std::deque<StatusScheduler::Datagram> blocked; // no buffer space: offered again
    std::optional<TimePoint> blockedSince;
    std::vector<StatusScheduler::Datagram> outgoing;
    std::vector<Outcome> outcomes;
    size_t targetsAdded = 0; // of ends, those the scheduler has
    std::mutex inboxMutex;
    std::vector<std::string> inbox; // AddWhileRunning's, for the query's thread
    bool open = false;              // under inboxMutex
};

// Each text from targetsAdded onward adds exactly one scheduler entry, in order, so scheduler
// indices match text indices. Servers on the same host share one lookup: try_emplace queues the
// host in toLookUp only the first time it is seen.
void StatusQuery::Impl::AddTargets()
{
    for (size_t i = targetsAdded; i < ends.size(); ++i) {
        const Target target = ReadTarget(Address(i));
        if (const auto* endpoint = std::get_if<Endpoint>(&target)) {
            scheduler.Add(*endpoint);
        } else if (const auto* reason = std::get_if<NotQueried>(&target)) {
            scheduler.AddNotQueried(*reason);
        } else {
            const auto& [host, port] = std::get<HostToLookUp>(target);
            auto [it, added] = hosts.try_emplace(std::string(host));
            if (added)
                toLookUp.push_back(it->first);
            it->second.push_back({scheduler.AddLookup(), port});
        }
    }
    targetsAdded = ends.size();
}

// Swapping the inbox out under the lock means the appending and AddTargets work run outside it, so
// AddWhileRunning is never held up by them.
bool StatusQuery::Impl::TakeInbox()
{
    std::vector<std::string> added;
    bool stillOpen = false;
    {
        const std::lock_guard lock(inboxMutex);
        added.swap(inbox);
        stillOpen = open;
    }
    if (!added.empty()) {
        for (const std::string& address : added) {
            texts.append(address);
            ends.push_back(static_cast<uint32_t>(texts.size()));
        }
        AddTargets();
    }
    return stillOpen;
}

// The slot is counted before QueueLookup. If QueueLookup throws, LookupDone with a non-zero error
// marks the host's servers unresolved and gives the slot back.
void StatusQuery::Impl::StartLookups()
{
    while (lookupsRunning < kParallelLookups && !toLookUp.empty()) {
        const std::string host = std::move(toLookUp.front());
        toLookUp.pop_front();
        ++lookupsRunning;
        try {
            lookup->QueueLookup(
                host, [this, host] { LookupStarted(host); },
                [this, host](int error, const std::string& address) { LookupDone(host, error, address); });
        } catch (const std::exception&) {
            LookupDone(host, 1, std::string());
        }
    }
}

void StatusQuery::Impl::LookupStarted(const std::string& host)
{
    const auto it = hosts.find(host);
    if (it == hosts.end())
        return;
    const TimePoint now = Clock::now();
    for (const Waiting& w : it->second)
        scheduler.LookupStarted(w.index, now);
}

// A host missing from hosts was given up, and GiveUpLookup already lowered the count, so its late
// callback changes nothing. A non-zero error, or an answer that is not dotted IPv4, makes every
// waiting server Unresolved.
void StatusQuery::Impl::LookupDone(const std::string& host, int error, const std::string& address)
{
    const auto it = hosts.find(host);
    if (it == hosts.end())
        return; // given up on
    --lookupsRunning;
    const std::optional<uint32_t> resolved = error == 0 ? ParseDottedQuad(address) : std::nullopt;
    for (const Waiting& w : it->second) {
        if (resolved)
            scheduler.Resolved(w.index, {*resolved, w.port});
        else
            scheduler.NotResolved(w.index, NotQueried::Unresolved);
    }
    hosts.erase(it);
}

void StatusQuery::Impl::Received(Endpoint from, Bytes datagram, TimePoint arrived)
{
    scheduler.Receive(from, datagram, arrived);
}

// Taking the inbox first lets new hosts start lookups in the same turn. Polling before
// StartLookups frees the slots of lookups that ended. Advance fills outgoing, Send empties it, and
// Deliver reports the results. Returning false ends the loop: on a stop request, or once the query
// is closed and every server is finished.
bool StatusQuery::Impl::Turn()
{
    if (*stopRequested)
        return false;
    const bool stillOpen = TakeInbox();
    if (lookupsRunning > 0)
        lookup->Poll();
    StartLookups();
    scheduler.Advance(Clock::now(), outgoing);
    Send();
    Deliver();
    return stillOpen || !scheduler.AllFinished();
}

// The next turn is the earliest of: the scheduler's deadline, 1 ms while sends are blocked, 5 ms
// while lookups are pending, and 10 ms while the inbox is open or holds servers. Example: a
// deadline 200 ms away with a lookup running gives now plus 5 ms.
std::optional<TimePoint> StatusQuery::Impl::NextTurn(TimePoint now)
{
    std::optional<TimePoint> next = scheduler.NextDeadline();
    // Lookups and sends the system had no room for are looked at again soon.
    if (lookupsRunning > 0 || !toLookUp.empty() || !blocked.empty()) {
        const TimePoint soon = now + (blocked.empty() ? kLookupPoll : std::chrono::milliseconds(1));
        if (!next || soon < *next)
            next = soon;
    }
    bool stillOpen = false;
    {
        const std::lock_guard lock(inboxMutex);
        stillOpen = open || !inbox.empty();
    }
    if (stillOpen && (!next || now + kInboxPoll < *next))
        next = now + kInboxPoll;
    return next;
}

// Held datagrams go first, in their order, and while any remain held every new datagram queues
// behind them so none overtakes another. Only a held datagram reports Sent, because Held deferred
// the start of its try until it leaves.
void StatusQuery::Impl::Send()
{
    const TimePoint now = Clock::now();
    // False: no buffer space, offer it again.
    const auto sendOne = [this, now](const StatusScheduler::Datagram& d, bool wasHeld) {
        const SendResult result = transport->Send(d.to, d.bytes);
        switch (result.state) {
        case SendResult::State::Sent:
            if (wasHeld)
                scheduler.Sent(d, now);
            return true;
        case SendResult::State::NoRoom:
            return false;
        case SendResult::State::Refused:
            scheduler.SendFailed(d, result.reason);
            return true;
        }
        return true;
    };
    while (!blocked.empty()) {
        if (!sendOne(blocked.front(), true)) {
            // blockedSince is reset after every pop, so the one-second limit counts from the last
            // progress. Example: a head blocked since t, tried at t+1.2 s, is failed with
            // NoBufferSpace and popped, and the next one is tried.
            if (now - *blockedSince < kBlockedSendLimit)
                break;
            scheduler.SendFailed(blocked.front(), NotQueried::NoBufferSpace);
        }
        blocked.pop_front();
        blockedSince = now;
    }
    for (StatusScheduler::Datagram& d : outgoing) {
        if (blocked.empty() && sendOne(d, false))
            continue;
        if (blocked.empty())
            blockedSince = now;
        // Its try starts when it leaves.
        scheduler.Held(d);
        blocked.push_back(std::move(d));
    }
    outgoing.clear();
}

// The address is parsed again to recover the host name. Erasing it from hosts makes the late
// completion a no-op, and lowering the count lets StartLookups begin the next host. Further
// timed-out servers of the same host find it already gone.
void StatusQuery::Impl::GiveUpLookup(std::string_view address)
{
    // The lookup may never end (the resolver cannot be cancelled): the next
    // host takes its turn, and its late answer is dropped.
    const Target target = ReadTarget(address);
    const auto* host = std::get_if<HostToLookUp>(&target);
    if (!host)
        return;
    const auto it = hosts.find(std::string(host->host));
    if (it == hosts.end())
        return;
    hosts.erase(it);
    --lookupsRunning;
}

// Timed-out lookups are given up before their outcome is reported. The total passed to Progress is
// ends.size(), which grows as servers arrive through the inbox.
void StatusQuery::Impl::Deliver()
{
    scheduler.TakeOutcomes(outcomes);
    if (outcomes.empty())
        return;
    for (const Outcome& outcome : outcomes) {
        if (outcome.state == ServerState::NotQueried && outcome.reason == NotQueried::LookupTimedOut)
            GiveUpLookup(Address(outcome.index));
        observer->ServerFinished(Address(outcome.index), outcome);
    }
    outcomes.clear();
    observer->Progress(scheduler.Finished(), ends.size());
}

StatusQuery::StatusQuery(QueryOptions options) : impl_(std::make_unique<Impl>(options, nullptr, nullptr)) {}

StatusQuery::StatusQuery(QueryOptions options, HostLookup& lookup) : impl_(std::make_unique<Impl>(options, &lookup, nullptr)) {}

StatusQuery::StatusQuery(QueryOptions options, HostLookup& lookup, std::unique_ptr<UdpTransport> transport)
    : impl_(std::make_unique<Impl>(options, &lookup, std::move(transport)))
{
}

StatusQuery::~StatusQuery() = default;

void StatusQuery::Add(std::string_view address)
{
    impl_->texts.append(address);
    impl_->ends.push_back(static_cast<uint32_t>(impl_->texts.size()));
}

size_t StatusQuery::size() const
{
    return impl_->ends.size();
}

void StatusQuery::KeepOpen()
{
    const std::lock_guard lock(impl_->inboxMutex);
    impl_->open = true;
}

void StatusQuery::AddWhileRunning(std::vector<std::string> addresses)
{
    const std::lock_guard lock(impl_->inboxMutex);
    if (!impl_->open)
        return; // closed: too late for these
    impl_->inbox.insert(impl_->inbox.end(), std::make_move_iterator(addresses.begin()), std::make_move_iterator(addresses.end()));
}

void StatusQuery::Close()
{
    const std::lock_guard lock(impl_->inboxMutex);
    impl_->open = false;
}

// Returns without opening a socket when a stop was already requested, or when nothing was added
// and the query is not kept open. The stop flag is wired in before the transport loop starts, so
// Turn can read it.
void StatusQuery::Run(StatusObserver& observer)
{
    Impl& q = *impl_;
    q.observer = &observer;
    bool open = false;
    {
        const std::lock_guard lock(q.inboxMutex);
        open = q.open;
    }
    if (stopRequested_ || (q.ends.empty() && !open))
        return;
    q.stopRequested = &stopRequested_;
    q.transport->Open();
    q.AddTargets();
    q.transport->Run(q);
}

// Setting the flag before Interrupt means that when the woken loop calls Turn, it sees the stop
// request and returns false.
void StatusQuery::Stop()
{
    stopRequested_ = true;
    impl_->transport->Interrupt();
}

// Every exception is caught inside the thread, because one escaping would terminate the program.
// error_ is written before done_ is set, so Error is readable once Done is true.
StatusWorker::StatusWorker(std::unique_ptr<StatusQuery> query, StatusObserver& observer, std::function<void()> done)
    : query_(std::move(query))
{
    thread_ = std::thread([this, &observer, done = std::move(done)] {
        try {
            query_->Run(observer);
        } catch (const std::exception& e) {
            error_ = e.what();
        } catch (...) {
            error_ = "unknown error";
        }
        done_ = true;
        if (done)
            done();
    });
}

// Stops the query and joins the thread, so the observer must outlive the worker.
StatusWorker::~StatusWorker()
{
    query_->Stop();
    Wait();
}

void StatusWorker::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace quornel::status
