/*
 * Runs StatusQuery against loopback FakeA2sServers and checks through a StatusObserver that every
 * added address gets exactly one Outcome, with progress counts that only rise. Cases cover each
 * server Behaviour, host-name lookup and refused addresses, a scripted HostLookup that resolves
 * only listed hosts, a UdpTransport that refuses sends, and StatusWorker runs that are stopped,
 * kept open or closed while answers come. Collector's mutex guards its outcome map because
 * StatusWorker reports from its own thread while tests poll it. The last test checks AnswerInbox,
 * which gathers answers and the latest progress for a hand-over.
 */
#include "status/FakeA2sServers.h"

#include "status/AnswerInbox.h"
#include "status/StatusQuery.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

namespace quornel::status {
namespace {

using testing::Behaviour;
using testing::FakeA2sServers;
using testing::FakeServerSpec;

// Records each server's outcome once and fails the test on a second report for the same address,
// or on progress that does not rise or exceeds the total.
class Collector final : public StatusObserver {
public:
    void ServerFinished(std::string_view address, const Outcome& outcome) override
    {
        // Taken because a StatusWorker calls in from its own thread while the test reads under the
        // same lock.
        std::lock_guard lock(mutex);
        EXPECT_EQ(outcomes.count(std::string(address)), 0u) << address << " finished twice";
        outcomes[std::string(address)] = outcome;
    }
    void Progress(size_t finished, size_t total) override
    {
        std::lock_guard lock(mutex);
        // Strictly greater: each report must add at least one finished server.
        EXPECT_GT(finished, lastFinished);
        EXPECT_LE(finished, total);
        lastFinished = finished;
    }

    std::mutex mutex;
    std::map<std::string, Outcome> outcomes;
    // Starting at 0, the first Progress call must report at least one finished server.
    size_t lastFinished = 0;
};

QueryOptions Quick()
{
    // 300 ms per try, two tries, four servers in flight and no spacing between sends: a silent
    // server costs about 600 ms.
    return {.timeoutMs = 300, .tries = 2, .parallel = 4, .intervalMs = 0};
}

TEST(StatusQuery, EveryKindOfServerOverLoopback)
{
    struct Case {
        Behaviour behaviour;
        ServerState state;
        // Counts every datagram the server received, including retries and challenge resends.
        int requests; // what the server was sent
        int delayMs = 0;
        bool detailsRead = true;
    };
    // A challenge costs a second send; a late answer beyond the timeout makes the query send
    // again; silent, garbage and wrong-port servers use both tries.
    const Case cases[] = {
        {Behaviour::Current, ServerState::Answered, 1},
        {Behaviour::Older, ServerState::Answered, 1},
        {Behaviour::OlderThenCurrent, ServerState::Answered, 1},
        {Behaviour::Challenge, ServerState::Answered, 2},
        {Behaviour::SplitOlder, ServerState::Answered, 1},
        {Behaviour::SplitNewer, ServerState::Answered, 1},
        {Behaviour::Late, ServerState::Answered, 1, 100},
        {Behaviour::Late, ServerState::Answered, 3, 400}, // the first try's answer after the second send: asked once more for the ping
        {Behaviour::Silent, ServerState::NoAnswer, 2},
        {Behaviour::Garbage, ServerState::NoAnswer, 2},
        {Behaviour::Flood, ServerState::Answered, 1},
        {Behaviour::SplitSizeless, ServerState::Answered, 1},
        {Behaviour::Compressed, ServerState::Answered, 1},
        {Behaviour::OtherPort, ServerState::NoAnswer, 2},
        {Behaviour::ChallengeOnly, ServerState::Answered, 3, 0, false}, // up, though it never answers
        {Behaviour::CutShort, ServerState::Answered, 1, 0, false},
        {Behaviour::SplitRetry, ServerState::Answered, 3}, // answered on the retry: asked once more for the ping
    };
    std::vector<FakeServerSpec> specs;
    for (const Case& c : cases)
        specs.push_back({c.behaviour, {}, c.delayMs});
    FakeA2sServers servers(std::move(specs));

    StatusQuery query(Quick());
    for (size_t i = 0; i < servers.size(); ++i)
        query.Add(servers.Address(i));
    Collector collector;
    query.Run(collector);

    ASSERT_EQ(collector.outcomes.size(), std::size(cases));
    EXPECT_EQ(collector.lastFinished, std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Outcome& o = collector.outcomes.at(servers.Address(i));
        EXPECT_EQ(o.state, cases[i].state) << "case " << i;
        EXPECT_EQ(servers.Requests(i), cases[i].requests) << "case " << i;
        if (o.state == ServerState::Answered) {
            // detailsRead is false where the server replied but its info could not be read, as for
            // ChallengeOnly and CutShort.
            EXPECT_EQ(o.detailsRead, cases[i].detailsRead) << "case " << i;
        }
        if (o.state == ServerState::Answered && o.detailsRead) {
            EXPECT_EQ(o.info.name, "fake server") << "case " << i;
            EXPECT_EQ(o.info.players, 7);
            EXPECT_EQ(o.info.maxPlayers, 32);
        }
    }
    // The server sends the older form, then the current one; the current form is kept.
    EXPECT_EQ(collector.outcomes.at(servers.Address(2)).info.form, 'I'); // 'm' then 'I'
    // The ping of a server delayed 100 ms cannot be lower than its delay.
    EXPECT_GE(collector.outcomes.at(servers.Address(6)).pingMs, 100u);
}

TEST(StatusQuery, AnswersArrivingTogetherGoToTheirOwnServers)
{
    // Asked at once and answering 50 ms later, the servers' answers queue up
    // and are read many at a time.
    constexpr int kServers = 48;
    std::vector<FakeServerSpec> specs;
    for (int i = 0; i < kServers; ++i)
        specs.push_back({.behaviour = Behaviour::Late, .info = {.name = "server " + std::to_string(i), .players = uint8_t(i)}, .delayMs = 50});
    FakeA2sServers servers(std::move(specs));

    // All 48 in flight at once with one try: every answer must come within the 2 s timeout.
    StatusQuery query({.timeoutMs = 2000, .tries = 1, .parallel = kServers, .intervalMs = 0});
    for (size_t i = 0; i < servers.size(); ++i)
        query.Add(servers.Address(i));
    Collector collector;
    query.Run(collector);

    ASSERT_EQ(collector.outcomes.size(), size_t(kServers));
    for (int i = 0; i < kServers; ++i) {
        const Outcome& o = collector.outcomes.at(servers.Address(i));
        ASSERT_EQ(o.state, ServerState::Answered) << i;
        EXPECT_EQ(o.info.name, "server " + std::to_string(i));
        EXPECT_EQ(o.info.players, i);
        EXPECT_GE(o.pingMs, 50u) << i;
    }
}

TEST(StatusQuery, LooksUpHostNamesAndRefusesWhatItMustNotAsk)
{
    FakeA2sServers servers({{Behaviour::Current, {}, 0, "127.0.0.1"}});
    // The port with its leading colon, appended to host names below.
    const std::string port = servers.Address(0).substr(servers.Address(0).find(':'));
    // 99999 does not fit a port, so it is NotAnAddress rather than PortZero.
    const std::vector<std::pair<std::string, std::optional<NotQueried>>> cases = {
        {"localhost" + port, std::nullopt},
        {"nowhere.invalid:27015", NotQueried::Unresolved},
        {"0.0.0.0:27015", NotQueried::UnspecifiedAddress},
        {"255.255.255.255:27015", NotQueried::BroadcastAddress},
        {"224.0.0.251:5353", NotQueried::MulticastAddress},
        {"127.0.0.1:0", NotQueried::PortZero},
        {"127.0.0.1:99999", NotQueried::NotAnAddress},
        {"[::1]:27015", NotQueried::Ipv6},
        {":27015", NotQueried::NotAnAddress},
    };
    StatusQuery query(Quick());
    for (const auto& c : cases)
        query.Add(c.first);
    Collector collector;
    query.Run(collector);
    ASSERT_EQ(collector.outcomes.size(), cases.size());
    for (const auto& [address, reason] : cases) {
        const Outcome& o = collector.outcomes.at(address);
        if (reason) {
            EXPECT_EQ(o.state, ServerState::NotQueried) << address;
            EXPECT_EQ(o.reason, *reason) << address;
        } else {
            EXPECT_EQ(o.state, ServerState::Answered) << address;
        }
    }
    // Only the localhost entry reached the server, and only once.
    EXPECT_EQ(servers.Requests(0), 1);
}

// Lookups on a script: listed hosts resolve when the query next polls, every
// other host never answers. Used from the query's thread only.
class ScriptedLookup final : public HostLookup {
public:
    // Host name to the address string each lookup yields.
    std::map<std::string, std::string> hosts;
    // Lookups begun.
    std::atomic<int> started{0};
    // When each lookup began, to check how many run at once.
    std::vector<TimePoint> startedAt;

    // Queues the lookup; the completion runs later in ProcessEvents, or never for an unlisted
    // host.
    void StartLookup(const std::string& host, Completion done) override
    {
        ++started;
        startedAt.push_back(Clock::now());
        pending_.emplace_back(host, std::move(done));
    }
    // Completes every listed host with status 0 and its address; unlisted hosts stay pending, so
    // only the query's deadline ends them.
    void ProcessEvents() override
    {
        std::vector<std::pair<std::string, Completion>> still;
        for (auto& [host, done] : pending_) {
            const auto it = hosts.find(host);
            if (it == hosts.end())
                still.emplace_back(host, std::move(done));
            else
                done(0, it->second);
        }
        // Keeps only the lookups not yet completed.
        pending_.swap(still);
    }

private:
    std::vector<std::pair<std::string, Completion>> pending_;
};

TEST(StatusQuery, LookupsRunBesideTheQueryEachWithinItsDeadline)
{
    FakeA2sServers servers({{Behaviour::Current, {}, 0, "127.0.0.1"}, {Behaviour::Current}});
    const std::string port = servers.Address(0).substr(servers.Address(0).find(':'));
    ScriptedLookup lookup;
    lookup.hosts = {{"known.example", "127.0.0.1"}};
    constexpr auto kDeadline = std::chrono::milliseconds(200);
    // Each lookup gets 200 ms before it is given up as LookupTimedOut.
    StatusQuery query({.timeoutMs = 200, .tries = 1, .parallel = 4, .intervalMs = 0}, lookup);
    for (int i = 0; i < 40; ++i)
        query.Add("never" + std::to_string(i) + ".example:27015");
    query.Add(servers.Address(1));
    // Behind lookups that never end: tried once they have had their time.
    query.Add("known.example" + port);
    Collector collector;
    query.Run(collector);
    ASSERT_EQ(collector.outcomes.size(), 42u);
    EXPECT_EQ(collector.outcomes.at("known.example" + port).state, ServerState::Answered);
    EXPECT_EQ(collector.outcomes.at(servers.Address(1)).state, ServerState::Answered);
    for (const char* host : {"never0", "never39"}) {
        const Outcome& never = collector.outcomes.at(host + std::string(".example:27015"));
        EXPECT_EQ(never.state, ServerState::NotQueried);
        EXPECT_EQ(never.reason, NotQueried::LookupTimedOut);
    }
    // 40 unresolvable hosts plus known.example; the numeric address needs no lookup.
    ASSERT_EQ(lookup.started.load(), 41);
    // Never more at once than the query runs: the next one starts when the first have timed out.
    EXPECT_GE(lookup.startedAt[kParallelLookups] - lookup.startedAt[0], kDeadline - std::chrono::milliseconds(20));
    EXPECT_GE(lookup.startedAt[2 * kParallelLookups] - lookup.startedAt[0], 2 * kDeadline - std::chrono::milliseconds(20));
}

// The system's transport, except that sends to some servers find no buffer
// space: for a while, or for good.
class HoldingTransport final : public UdpTransport {
public:
    // Servers by "address:port"; nullopt: never sent.
    explicit HoldingTransport(std::map<std::string, std::optional<std::chrono::milliseconds>> held) : held_(std::move(held)) {}

    void Open() override { system_->Open(); }
    // Refuses with NoRoom while the server's hold lasts since construction, or always when its
    // hold is nullopt; otherwise the system transport sends.
    SendResult Send(Endpoint to, std::string_view bytes) override
    {
        const auto it = held_.find(to.ToString());
        if (it != held_.end() && (!it->second || Clock::now() < start_ + *it->second))
            return {SendResult::State::NoRoom};
        return system_->Send(to, bytes);
    }
    void Run(TransportLoop& loop) override { system_->Run(loop); }
    void Interrupt() override { system_->Interrupt(); }

private:
    // Holds are measured from the transport's construction.
    const TimePoint start_ = Clock::now();
    std::map<std::string, std::optional<std::chrono::milliseconds>> held_;
    // Every call not refused is passed on to the system's transport.
    std::unique_ptr<UdpTransport> system_ = MakeSystemTransport();
};

// The first server is held 600 ms, longer than its two 200 ms tries, yet answers after one send: a
// try's clock starts when the datagram leaves, not when it is queued.
TEST(StatusQuery, ASendTheSystemMakesWaitStartsItsTryWhenItLeaves)
{
    FakeA2sServers servers({{Behaviour::Current}, {Behaviour::Current}});
    // Longer than the first server's tries take; the second one is never sent to.
    auto transport = std::make_unique<HoldingTransport>(std::map<std::string, std::optional<std::chrono::milliseconds>>{
        {servers.Address(0), std::chrono::milliseconds(600)}, {servers.Address(1), std::nullopt}});
    ScriptedLookup lookup;
    // The query takes ownership of the transport.
    StatusQuery query({.timeoutMs = 200, .tries = 2, .parallel = 4, .intervalMs = 0}, lookup, std::move(transport));
    query.Add(servers.Address(0));
    query.Add(servers.Address(1));
    Collector collector;
    query.Run(collector);
    ASSERT_EQ(collector.outcomes.size(), 2u);
    const Outcome& held = collector.outcomes.at(servers.Address(0));
    EXPECT_EQ(held.state, ServerState::Answered);
    EXPECT_EQ(servers.Requests(0), 1);
    const Outcome& never = collector.outcomes.at(servers.Address(1));
    EXPECT_EQ(never.state, ServerState::NotQueried);
    // A server whose sends never leave is reported as NotQueried with NoBufferSpace.
    EXPECT_EQ(never.reason, NotQueried::NoBufferSpace);
    EXPECT_EQ(servers.Requests(1), 0);
}

TEST(StatusQuery, StopEndsAQueryWhateverLookupsArePending)
{
    FakeA2sServers servers({{Behaviour::Silent}});
    ScriptedLookup lookup;
    // A 60 s timeout with three tries would keep the query running for minutes unless stopped.
    auto query = std::make_unique<StatusQuery>(QueryOptions{.timeoutMs = 60000, .tries = 3, .parallel = 4, .intervalMs = 0}, lookup);
    query->Add("never.example:27015");
    query->Add(servers.Address(0));
    Collector collector;
    // StatusWorker takes the query and runs it while this thread polls.
    StatusWorker worker(std::move(query), collector);
    // The known address is asked while the lookup is still pending.
    for (int i = 0; i < 500 && servers.Requests(0) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The numeric address was asked without waiting for the pending lookup.
    EXPECT_EQ(servers.Requests(0), 1);
    EXPECT_EQ(lookup.started.load(), 1);
    worker.Stop();
    worker.Wait();
    EXPECT_TRUE(worker.Done());
    // Stopped, the query reports no outcomes for servers still unfinished.
    EXPECT_TRUE(collector.outcomes.empty());
}

// A list that arrives in parts: the servers added while the query runs are
// asked as they come, and the query ends only once closed and done.
TEST(StatusQuery, AnOpenQueryAsksWhatComesUntilClosed)
{
    FakeA2sServers servers({{Behaviour::Current}, {Behaviour::Silent}, {Behaviour::Current}});
    auto query = std::make_unique<StatusQuery>(QueryOptions{.timeoutMs = 200, .tries = 1, .parallel = 4, .intervalMs = 0});
    query->Add(servers.Address(0));
    // KeepOpen lets the query wait for more servers after those it has are done.
    query->KeepOpen();
    Collector collector;
    // Locks the collector because the worker thread writes outcomes concurrently.
    const auto finished = [&] {
        std::lock_guard lock(collector.mutex);
        return collector.outcomes.size();
    };
    StatusWorker worker(std::move(query), collector);
    for (int i = 0; i < 200 && finished() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(finished(), 1u);
    EXPECT_FALSE(worker.Done()); // every server has its outcome, yet more may come

    // Servers added while the worker runs are asked as they come.
    worker.Add({servers.Address(1), servers.Address(2)});
    for (int i = 0; i < 200 && finished() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(finished(), 3u);
    EXPECT_FALSE(worker.Done());
    EXPECT_EQ(collector.outcomes[servers.Address(1)].state, ServerState::NoAnswer);
    EXPECT_EQ(collector.outcomes[servers.Address(2)].state, ServerState::Answered);

    // After Close the query ends once its current servers finish, and later Add calls are ignored.
    worker.Close();
    worker.Add({servers.Address(1)}); // too late: closed
    worker.Wait();
    EXPECT_TRUE(worker.Done());
    EXPECT_EQ(worker.Error(), "");
    EXPECT_EQ(finished(), 3u);
    // The Add after Close sent nothing more to server 1.
    EXPECT_EQ(servers.Requests(1), 1);
}

TEST(StatusQuery, StopEndsARunningQuery)
{
    // Eight silent servers with two in flight at a time.
    std::vector<FakeServerSpec> specs(8, {Behaviour::Silent});
    FakeA2sServers servers(std::move(specs));
    auto query = std::make_unique<StatusQuery>(QueryOptions{.timeoutMs = 60000, .tries = 3, .parallel = 2, .intervalMs = 0});
    for (size_t i = 0; i < servers.size(); ++i)
        query->Add(servers.Address(i));
    Collector collector;
    StatusWorker worker(std::move(query), collector);
    // Once server 1 has been asked, both slots are taken.
    for (int i = 0; i < 500 && servers.Requests(1) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(servers.Requests(1), 1);
    worker.Stop();
    worker.Wait();
    EXPECT_TRUE(worker.Done());
    EXPECT_EQ(worker.Error(), "");
    EXPECT_TRUE(collector.outcomes.empty());
    // No slot freed before Stop, so server 2 was never asked.
    EXPECT_EQ(servers.Requests(2), 0);

    // Stopped before it runs, a query sends nothing.
    StatusQuery early(Quick());
    early.Add(servers.Address(3));
    early.Stop();
    // Run after Stop returns without sending.
    early.Run(collector);
    EXPECT_EQ(servers.Requests(3), 0);
}

// One hand-over posted until the window takes, each answer taken once, and
// the latest progress with them.
TEST(AnswerInbox, PostsOnceUntilTakenAndHandsEachAnswerOver)
{
    AnswerInbox<int> inbox;
    // Restart drops what is queued and sets the total for a new query.
    inbox.Restart(5);
    inbox.Add(1);
    // True on the first progress since the last Take: a hand-over must be posted.
    EXPECT_TRUE(inbox.Progress(1, 5));
    inbox.Add(2);
    // Already posted and not yet taken: no second post, though the latest counts are kept.
    EXPECT_FALSE(inbox.Progress(2, 5));
    auto batch = inbox.Take();
    EXPECT_EQ(batch.answers, (std::vector<int>{1, 2}));
    EXPECT_EQ(batch.finished, 2u);
    EXPECT_EQ(batch.total, 5u);

    inbox.Add(3);
    // After a Take the next progress posts again and may change the total.
    EXPECT_TRUE(inbox.Progress(3, 6));
    EXPECT_EQ(inbox.Take().answers, std::vector<int>{3});
    // A Take with nothing new still returns, with no answers.
    EXPECT_TRUE(inbox.Take().answers.empty());

    // A new query drops what the last one left.
    inbox.Add(4);
    // Drops answer 4 left from before and resets finished to 0.
    inbox.Restart(2);
    batch = inbox.Take();
    EXPECT_TRUE(batch.answers.empty());
    EXPECT_EQ(batch.finished, 0u);
    EXPECT_EQ(batch.total, 2u);
}

} // namespace
} // namespace quornel::status
