/*
 * Drives StatusScheduler on a scripted clock with fake A2S replies from the a2s test helpers. Each
 * test sets QueryOptions through Make and adds endpoints or host lookups. It then alternates Tick,
 * which calls Advance and returns what is to be sent, Reply, which feeds bytes to Receive, and
 * Outcomes, which takes the results not taken before. The cases cover pacing by intervalMs and
 * parallel, retries, challenges, split and compressed replies, when a round trip counts as the
 * ping, local send failures, lookups and refused targets.
 */
#include "status/A2sBytes.h"
#include "status/StatusScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace quornel::status {
namespace {

namespace a2s = testing::a2s;
using std::chrono::milliseconds;

constexpr Endpoint kA{0x0A000001, 27015}; // 10.0.0.1
constexpr Endpoint kB{0x0A000002, 27015};
constexpr Endpoint kC{0x0A000003, 27016};

// A scheduler on a scripted clock that starts at t = 0 ms.
class Scripted : public ::testing::Test {
protected:
    // emplace replaces any earlier scheduler, so one test can run several scenarios; it leaves now
    // alone, and those tests set it back to 0 themselves.
    void Make(QueryOptions options) { scheduler.emplace(options); }

    // Scripted times sit one hour past the default TimePoint; DeadlineMs subtracts At(0), so tests
    // compare plain milliseconds.
    TimePoint At(int ms) const { return TimePoint{} + std::chrono::hours(1) + milliseconds(ms); }

    // Advances to t and returns what is sent then.
    std::vector<StatusScheduler::Datagram> Tick(int ms)
    {
        // Recording the time lets RunSilently continue from the last tick.
        now = ms;
        std::vector<StatusScheduler::Datagram> out;
        scheduler->Advance(At(ms), out);
        return out;
    }
    void Reply(Endpoint from, const std::string& bytes, int ms)
    {
        // Reply moves now as well, so a following RunSilently starts at the reply's time, ticking
        // that millisecond again.
        now = ms;
        scheduler->Receive(from, Bytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), At(ms));
    }
    std::vector<Outcome> Outcomes()
    {
        std::vector<Outcome> out;
        // Each call yields only outcomes not taken before: tests read a list, then expect later
        // calls to hold only newer ones.
        scheduler->TakeOutcomes(out);
        return out;
    }
    // Runs the clock in 1 ms steps up to `until`, answering nothing; returns
    // the times of the sends to each endpoint.
    std::map<uint32_t, std::vector<int>> RunSilently(int until)
    {
        std::map<uint32_t, std::vector<int>> sends;
        // Both ends are included, so a run after a Tick repeats that millisecond; the tests expect
        // a repeated Advance at one time not to send a request again.
        for (int t = now; t <= until; ++t) {
            for (const auto& d : Tick(t))
                sends[d.to.address].push_back(t);
        }
        return sends;
    }
    int DeadlineMs()
    {
        const auto next = scheduler->NextDeadline();
        // -1 stands for no deadline at all, as when everything left waits on a lookup not yet
        // started.
        return next ? static_cast<int>(std::chrono::duration_cast<milliseconds>(*next - At(0)).count()) : -1;
    }

    std::optional<StatusScheduler> scheduler;
    int now = 0;
};

TEST_F(Scripted, PacesSendsAndKeepsAtMostParallelInFlight)
{
    Make({.timeoutMs = 100, .tries = 1, .parallel = 2, .intervalMs = 10});
    for (uint32_t i = 0; i < 5; ++i)
        scheduler->Add({0x0A000001 + i, 27015});
    // Two slots are free, but intervalMs = 10 lets only one request leave at 0; the next may leave
    // at 10.
    EXPECT_EQ(Tick(0).size(), 1u);
    EXPECT_EQ(DeadlineMs(), 10);
    EXPECT_EQ(Tick(9).size(), 0u);
    EXPECT_EQ(Tick(10).size(), 1u);
    EXPECT_EQ(DeadlineMs(), 100); // two in flight: the next thing is a timeout
    EXPECT_EQ(Tick(99).size(), 0u);
    // kB's request left at 10, so its answer at 99 comes within its 100 ms try, ends it and frees
    // a slot.
    Reply(kB, a2s::Info(), 99);
    ASSERT_EQ(Outcomes().size(), 1u);
    EXPECT_LE(DeadlineMs(), 99); // a free slot: the next send is due
    // Servers are asked in the order added, so the freed slot goes to the third one, with the
    // plain info request.
    const auto third = Tick(99);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].to.address, 0x0A000003u);
    EXPECT_EQ(third[0].bytes, InfoRequest());
}

TEST_F(Scripted, RetriesASilentServerThenGivesUp)
{
    Make({.timeoutMs = 100, .tries = 3, .parallel = 4, .intervalMs = 0});
    scheduler->Add(kA);
    const auto sends = RunSilently(299);
    // With tries = 3 and timeoutMs = 100 the request leaves at 0, 100 and 200, each retry when the
    // previous try runs out; the third try ends at 300.
    EXPECT_EQ(sends.at(kA.address), (std::vector<int>{0, 100, 200}));
    EXPECT_TRUE(Outcomes().empty());
    Tick(300);
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::NoAnswer);
    // The only server has ended, so nothing is due any more.
    EXPECT_TRUE(scheduler->AllFinished());
    EXPECT_EQ(scheduler->NextDeadline(), std::nullopt);
}

TEST_F(Scripted, ATryEndingBetweenSendSlotsIsHandledAtTheNextSlot)
{
    Make({.timeoutMs = 5, .tries = 2, .parallel = 1, .intervalMs = 10});
    scheduler->Add(kA);
    Tick(0);
    // The first try ends at 5, but with intervalMs = 10 the retry can only leave at the next send
    // slot, so 10 is the next deadline.
    EXPECT_EQ(DeadlineMs(), 10);
    EXPECT_EQ(Tick(10).size(), 1u); // the retry
    // The retry's try ends at 15; its NoAnswer is settled at the following slot, 20.
    EXPECT_EQ(DeadlineMs(), 20);
    Tick(20);
    EXPECT_EQ(Outcomes().at(0).state, ServerState::NoAnswer);
}

TEST_F(Scripted, PingIsARoundTripThatCanBeToldApart)
{
    // Answered on the first try: that exchange.
    Make({.timeoutMs = 1000, .tries = 2, .parallel = 1, .intervalMs = 0});
    // With one request out and answered at 37 ms, the answer cannot belong to another request, so
    // its round trip is the ping.
    scheduler->Add(kA);
    RunSilently(37);
    Reply(kA, a2s::Info(), 37);
    auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].pingMs, 37u);

    // Answered after a retry: the answer may be the first request's, so the
    // server, now known to be up, is asked once more and that exchange timed,
    // once no earlier request is still out.
    struct Case {
        std::vector<std::pair<int, std::string>> replies; // after the confirming request at 1012
        std::optional<uint32_t> ping;
        std::string name;
    };
    const Case cases[] = {
        {{}, std::nullopt, "fake server"},                         // the confirming request unanswered
        {{{1020, "late"}, {1032, "again"}}, 20, "again"},          // the first request's late answer, then its own
        {{{1032, "again"}}, std::nullopt, "again"},                // the first request may still be answered
    };
    for (const Case& c : cases) {
        Make({.timeoutMs = 1000, .tries = 2, .parallel = 1, .intervalMs = 0});
        now = 0;
        scheduler->Add(kA);
        // The tries leave at 0 and 1000; the answer at 1012 may belong to either, so it gives no
        // ping and ends nothing yet.
        EXPECT_EQ(RunSilently(1012).at(kA.address), (std::vector<int>{0, 1000}));
        Reply(kA, a2s::Info(), 1012);
        EXPECT_TRUE(Outcomes().empty());
        // This is the confirming request, sent at once since the server is known to answer.
        ASSERT_EQ(Tick(1012).size(), 1u);
        // Each reply carries its own name, so info.name shows which reply was read last.
        for (const auto& [at, name] : c.replies)
            Reply(kA, a2s::Info({.name = name}), at);
        // Nothing more is sent up to 2012, when the confirming request's 1000 ms try ends.
        EXPECT_TRUE(RunSilently(2012).empty());
        outcomes = Outcomes();
        ASSERT_EQ(outcomes.size(), 1u) << c.name;
        EXPECT_EQ(outcomes[0].state, ServerState::Answered);
        // In the second case the reply at 1020 accounts for the earlier request still out, so the
        // one at 1032 is the confirming request's: 1032 - 1012 = 20 ms. In the third only one
        // reply came, which may still be the earlier request's, so no ping is given.
        EXPECT_EQ(outcomes[0].pingMs, c.ping) << c.replies.size();
        EXPECT_EQ(outcomes[0].info.name, c.name);
    }

    // A challenge is a round trip too; the smallest one measured is shown.
    Make({.timeoutMs = 1000, .tries = 2, .parallel = 1, .intervalMs = 0});
    now = 0;
    scheduler->Add(kA);
    Tick(0);
    // The challenge at 30 is a 30 ms round trip for the request of 0 and is answered at once with
    // a resend.
    Reply(kA, a2s::Challenge(9), 30);
    EXPECT_EQ(Tick(30).size(), 1u);
    // The try restarts at the resend, so it runs out at 1030 and the retry leaves then.
    EXPECT_EQ(RunSilently(1030).at(kA.address), (std::vector<int>{1030})); // the challenged request timed out
    // This answer may belong to the resend of 30 or the retry of 1030, so it is not timed; with
    // the challenge's 30 ms already measured, the server ends at once without a confirming
    // request.
    Reply(kA, a2s::Info(), 1040);
    outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].pingMs, 30u);
}

TEST_F(Scripted, ASendTheSystemRefusedIsNotASilentServer)
{
    Make({.timeoutMs = 100, .tries = 2, .parallel = 3, .intervalMs = 0});
    scheduler->Add(kA);
    scheduler->Add(kA);
    scheduler->Add(kB);
    // kA was added twice but is asked once, so two datagrams leave for three entries.
    const auto sent = Tick(0);
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0].to, kA);
    // The failure ends every entry for kA as NotQueried with the given reason, and kA is never
    // retried.
    scheduler->SendFailed(sent[0], NotQueried::NetworkUnreachable);
    scheduler->SendFailed({kC, InfoRequest()}, NotQueried::NetworkDown); // not asked: nothing
    auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    for (const Outcome& o : outcomes) {
        EXPECT_EQ(o.state, ServerState::NotQueried);
        EXPECT_EQ(o.reason, NotQueried::NetworkUnreachable);
    }
    // kB, neither answered nor failed, uses up both tries by 200 and ends as NoAnswer.
    const auto sends = RunSilently(200);
    EXPECT_EQ(sends.count(kA.address), 0u);
    outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::NoAnswer);
    EXPECT_TRUE(IsLocalFailure(NotQueried::NetworkUnreachable));
    EXPECT_FALSE(IsLocalFailure(NotQueried::PortZero));
}

TEST_F(Scripted, ASendTheSystemMadeWaitStartsItsTryWhenItLeaves)
{
    Make({.timeoutMs = 100, .tries = 2, .parallel = 2, .intervalMs = 0});
    scheduler->Add(kA);
    scheduler->Add(kB);
    const auto sent = Tick(0);
    ASSERT_EQ(sent.size(), 2u);
    // Held marks each datagram as still waiting in the system, so its try has not started.
    for (const auto& d : sent)
        scheduler->Held(d);
    Reply(kA, a2s::Info(), 5); // before its request left: no answer to it
    EXPECT_TRUE(RunSilently(500).empty()); // no try runs out meanwhile
    EXPECT_TRUE(Outcomes().empty());
    // Sent gives the time the request really left; its 100 ms try counts from 500 and ends at 600.
    scheduler->Sent(sent[0], At(500));
    EXPECT_EQ(DeadlineMs(), 600);
    // The ping counts from the real send time: 530 - 500 = 30.
    Reply(kA, a2s::Info(), 530);
    auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].pingMs, 30u);
    // One that never leaves is a local failure, never a silent server.
    scheduler->SendFailed(sent[1], NotQueried::NoBufferSpace);
    outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::NotQueried);
    EXPECT_EQ(outcomes[0].reason, NotQueried::NoBufferSpace);

    // A server that has answered keeps its answer when a later request cannot be sent.
    Make({.timeoutMs = 100, .tries = 2, .parallel = 1, .intervalMs = 0, .players = true});
    now = 0;
    scheduler->Add(kA);
    Tick(0);
    Reply(kA, a2s::Info(), 10);
    // With players set, the info answer at 10 leads at once to the players request.
    const auto players = Tick(10);
    ASSERT_EQ(players.size(), 1u);
    // The players request cannot be sent; the server stays Answered with the info's 10 ms round
    // trip, and players stays empty.
    scheduler->SendFailed(players[0], NotQueried::NetworkDown);
    outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::Answered);
    EXPECT_EQ(outcomes[0].pingMs, 10u);
    EXPECT_FALSE(outcomes[0].players);

    // Nor when the first try's answer, in the older form, comes while the retry waits.
    Make({.timeoutMs = 100, .tries = 2, .parallel = 1, .intervalMs = 0, .companionWaitMs = 50});
    now = 0;
    scheduler->Add(kA);
    // The first try runs silently; the retry leaves at 100 and is held.
    RunSilently(99);
    const auto retry = Tick(100);
    ASSERT_EQ(retry.size(), 1u);
    scheduler->Held(retry[0]);
    // The first try's answer, in the older form, comes at 120 while the retry is still held.
    Reply(kA, a2s::OlderInfo(), 120);
    // The retry's failure does not replace that answer: by 200 the outcome is Answered in the
    // older form.
    scheduler->SendFailed(retry[0], NotQueried::NoBufferSpace);
    RunSilently(200);
    outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::Answered);
    EXPECT_EQ(outcomes[0].info.form, 'm');
}

TEST_F(Scripted, AnAnswerToAnEarlierTryIsNoRoundTripOfALaterOne)
{
    // Every answer takes 700 ms, a try 500: the first request's answer lands
    // after the retry, the retry's after the confirming request.
    Make({.timeoutMs = 500, .tries = 2, .parallel = 1, .intervalMs = 0});
    scheduler->Add(kA);
    std::vector<int> sends;
    // Each request is answered exactly 700 ms after it left; the loop stops once the server has
    // ended.
    for (int t = 0; t <= 3000 && !scheduler->AllFinished(); ++t) {
        for (const int sentAt : sends) {
            if (sentAt + 700 == t)
                Reply(kA, a2s::Info(), t);
        }
        const size_t sent = Tick(t).size();
        // One copy of t is appended for each datagram sent at t.
        sends.insert(sends.end(), sent, t);
    }
    // The first try at 0, the retry at 500, and the confirming request at 700, when the first
    // request's answer arrives.
    EXPECT_EQ(sends, (std::vector<int>{0, 500, 700}));
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::Answered);
    // The retry's answer arrives at 1200, 500 ms after the confirming request, but the retry was
    // still unanswered, so it is not timed and no ping is given.
    EXPECT_EQ(outcomes[0].pingMs, std::nullopt);
}

TEST_F(Scripted, ACompressedReplyIsReadOnceAllItsPartsHaveCome)
{
    Make({.timeoutMs = 1000, .tries = 1, .parallel = 1, .intervalMs = 0, .players = true, .rules = true});
    scheduler->Add(kA);
    Tick(0);
    const auto info = a2s::CompressedSplit(a2s::Info({.name = std::string(1500, 'c')}), 1, 2);
    // The second part arrives first; one part alone is no answer.
    Reply(kA, info[1], 6);
    EXPECT_TRUE(Tick(6).empty()); // one part is no answer yet
    Reply(kA, info[0], 7);
    // Both parts are in and the joined info is read, so the players request follows at once.
    EXPECT_EQ(Tick(7).at(0).bytes, PlayersRequest());
    Reply(kA, a2s::Challenge(5), 13);
    // The challenge value 5 goes into the players request.
    EXPECT_EQ(Tick(13).at(0).bytes, PlayersRequest(5));
    const auto players = a2s::CompressedSplit(a2s::Players({{"alice", 3, 60.0f}}), 2, 2);
    Reply(kA, players[0], 16);
    EXPECT_TRUE(Tick(16).empty());
    Reply(kA, players[1], 18);
    // The player list is whole at 18; the rules request reuses challenge 5 without asking again.
    EXPECT_EQ(Tick(18).at(0).bytes, RulesRequest(5));
    const auto rules = a2s::CompressedSplit(a2s::Rules({{"mp_timelimit", "30"}}), 3, 2, true);
    Reply(kA, rules[0], 25);
    // The rules' first part alone does not end the server.
    EXPECT_TRUE(Outcomes().empty());
    Reply(kA, rules[1], 26);
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::Answered);
    EXPECT_TRUE(outcomes[0].detailsRead);
    EXPECT_EQ(outcomes[0].info.name, std::string(1500, 'c'));
    // Round trips: info 0 to 6, challenge 7 to 13, players 13 to 16, rules 18 to 25, that is 6, 6,
    // 3 and 7 ms; the smallest is shown.
    EXPECT_EQ(outcomes[0].pingMs, 3u); // the players', from their first part
    ASSERT_TRUE(outcomes[0].players);
    EXPECT_EQ(outcomes[0].players->at(0).name, "alice");
    ASSERT_TRUE(outcomes[0].rules);
    EXPECT_EQ(outcomes[0].rules->at(0).value, "30");
}

TEST_F(Scripted, AServerThatSentAWellFormedDatagramIsUpThoughItsAnswerIsUnread)
{
    struct Case {
        const char* what;
        std::vector<std::string> replies; // to every request, 4 ms after it
        ServerState state;
        std::optional<uint32_t> pingMs = std::nullopt;
    };
    const std::string info = a2s::Info();
    // Where a ping is expected it is 4 ms, the delay of every reply; a cut-short challenge, a lone
    // part of a split reply and a player list mark the server up yet give no ping.
    const Case cases[] = {
        {"only challenges", {a2s::Challenge(5)}, ServerState::Answered, 4},
        {"an info reply cut short", {info.substr(0, 20)}, ServerState::Answered, 4},
        {"an older form cut short", {a2s::OlderInfo().substr(0, 30)}, ServerState::Answered, 4},
        {"a challenge cut short", {a2s::Challenge(5).substr(0, 7)}, ServerState::Answered},
        {"a compressed reply that does not unpack", a2s::CompressedSplit(info, 1, 2, false, std::nullopt, 0), ServerState::Answered, 4},
        {"a part of a split reply", {a2s::Split(info, 1, 2, true)[1]}, ServerState::Answered},
        {"a player list", {a2s::Players({})}, ServerState::Answered},
        {"no reply at all", {"junk", std::string("\xFF\xFF\xFF\xFFX", 5) + info.substr(5), std::string("\xFE\xFF\xFF\xFF\x01\x00\x00\x00\x00", 9)},
         ServerState::NoAnswer},
    };
    for (const Case& c : cases) {
        Make({.timeoutMs = 100, .tries = 2, .parallel = 1, .intervalMs = 0});
        now = 0;
        scheduler->Add(kA);
        std::vector<int> due;
        for (int t = 0; t <= 1000 && !scheduler->AllFinished(); ++t) {
            // Replies go out at each time recorded in due, 4 ms after a send.
            if (std::find(due.begin(), due.end(), t) != due.end()) {
                for (const std::string& r : c.replies)
                    Reply(kA, r, t);
            }
            for (const auto& d : Tick(t)) {
                (void)d;
                // Only the send time matters, not the datagram.
                due.push_back(t + 4);
            }
        }
        const auto outcomes = Outcomes();
        ASSERT_EQ(outcomes.size(), 1u) << c.what;
        EXPECT_EQ(outcomes[0].state, c.state) << c.what;
        if (c.state == ServerState::Answered) {
            // Answered here means up but unread: no details, and info.form stays 0.
            EXPECT_FALSE(outcomes[0].detailsRead) << c.what;
            EXPECT_EQ(outcomes[0].info.form, 0) << c.what;
            EXPECT_EQ(outcomes[0].pingMs, c.pingMs) << c.what;
        }
    }
}

TEST_F(Scripted, StaleAndRepeatedDatagramsChangeNothing)
{
    // A repeated challenge with the value already taken asks nothing more.
    Make({.timeoutMs = 100, .tries = 1, .parallel = 1, .intervalMs = 0});
    scheduler->Add(kA);
    Tick(0);
    Reply(kA, a2s::Challenge(7), 10);
    // The challenge at 10 is answered with a resend at once.
    EXPECT_EQ(Tick(10).size(), 1u);
    Reply(kA, a2s::Challenge(7), 11);
    // The same challenge value again brings no second resend.
    EXPECT_TRUE(Tick(11).empty());
    Reply(kA, a2s::Info(), 20);
    // Both the challenge, 0 to 10, and the info, 10 to 20, took 10 ms.
    EXPECT_EQ(Outcomes().at(0).pingMs, 10u);

    // Late parts of the first try's reply do not keep the second try's out.
    Make({.timeoutMs = 100, .tries = 2, .parallel = 1, .intervalMs = 0});
    now = 0;
    scheduler->Add(kA);
    // Requests leave at 0 and 100.
    RunSilently(100);
    const std::string reply = a2s::Info({.name = std::string(1500, 'y')});
    // Only one part of this first split reply ever arrives.
    Reply(kA, a2s::Split(reply, 1, 2, false)[0], 120);
    const auto second = a2s::Split(reply, 2, 2, false);
    Reply(kA, second[0], 121);
    Reply(kA, second[1], 122);
    EXPECT_EQ(Tick(122).size(), 1u); // joined: the server is up, asked once more for the ping
    Reply(kA, a2s::Info(), 130);
    // The confirming request's try ends at 222 with nothing more sent.
    EXPECT_TRUE(RunSilently(222).empty());
    auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::Answered);
    // The first try's answer never came whole, so it counts as still out:
    // the confirming answer may be that one.
    EXPECT_EQ(outcomes[0].pingMs, std::nullopt);

    // A datagram before the request went out is no answer to it.
    Make({.timeoutMs = 100, .tries = 1, .parallel = 2, .intervalMs = 10});
    now = 0;
    scheduler->Add(kA);
    scheduler->Add(kB);
    // intervalMs = 10 holds kB back until 10.
    EXPECT_EQ(Tick(0).size(), 1u);
    // kB's reply at 5 comes before its request left, so it is ignored.
    Reply(kB, a2s::Info(), 5);
    EXPECT_TRUE(Outcomes().empty());
    EXPECT_EQ(Tick(10).size(), 1u);
    Reply(kB, a2s::Info(), 14);
    outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    // Only the answer at 14 counts: 14 - 10 = 4 ms.
    EXPECT_EQ(outcomes[0].pingMs, 4u);

    // Nor is one to a server whose request waits for the spacing of its IP address.
    constexpr Endpoint kASecondPort{kA.address, 27016};
    Make({.timeoutMs = 100, .tries = 1, .parallel = 2, .intervalMs = 0});
    now = 0;
    scheduler->Add(kA);
    scheduler->Add(kASecondPort);
    // The second port of kA's address must wait kSameAddressSpacingMs after kA's send.
    EXPECT_EQ(Tick(0).size(), 1u);
    // Its reply at 2 comes before its request and is ignored.
    Reply(kASecondPort, a2s::Info(), 2);
    EXPECT_TRUE(Outcomes().empty());
    EXPECT_EQ(Tick(kSameAddressSpacingMs).size(), 1u);
    RunSilently(kSameAddressSpacingMs + 100);
    outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].index, 1u);
    // With its early reply ignored, the second port is left unanswered and ends as NoAnswer.
    EXPECT_EQ(outcomes[1].state, ServerState::NoAnswer);
}

TEST_F(Scripted, ServersWaitForTheirHostLookupsWithinTheQuerysDeadline)
{
    Make({.timeoutMs = 100, .tries = 2, .parallel = 4, .intervalMs = 0});
    const uint32_t first = scheduler->AddLookup();
    scheduler->Add(kA);
    const uint32_t third = scheduler->AddLookup();
    const uint32_t fourth = scheduler->AddLookup();
    const uint32_t fifth = scheduler->AddLookup();
    // The fifth lookup is not started, so no deadline runs for it yet.
    for (const uint32_t index : {first, third, fourth})
        scheduler->LookupStarted(index, At(0));
    const auto sent = Tick(0);
    ASSERT_EQ(sent.size(), 1u); // the known address is asked at once
    EXPECT_EQ(sent[0].to, kA);
    scheduler->Resolved(third, kC);
    // Once resolved, the lookup's server is asked at the next tick.
    EXPECT_EQ(Tick(1).at(0).to, kC);
    // A failed lookup ends its entry at once with the given reason.
    scheduler->NotResolved(first, NotQueried::Unresolved);
    EXPECT_EQ(Outcomes().at(0).reason, NotQueried::Unresolved);
    Reply(kA, a2s::Info(), 5);
    Reply(kC, a2s::Info(), 6);
    EXPECT_EQ(Outcomes().size(), 2u);
    // tries = 2 times timeoutMs = 100, counted from the lookup's start at 0, gives 200.
    EXPECT_EQ(DeadlineMs(), 200); // the lookup's deadline: the query's tries
    Tick(200);
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].index, fourth);
    EXPECT_EQ(outcomes[0].state, ServerState::NotQueried);
    EXPECT_EQ(outcomes[0].reason, NotQueried::LookupTimedOut);
    EXPECT_STREQ(ReasonText(NotQueried::LookupTimedOut), "host lookup timed out");
    scheduler->Resolved(fourth, kB); // too late: nothing
    EXPECT_TRUE(Tick(201).empty());

    // A lookup that waited for its turn has its whole time from its start.
    EXPECT_EQ(DeadlineMs(), -1);
    // The unstarted lookup has no deadline yet still keeps the query from finishing.
    EXPECT_FALSE(scheduler->AllFinished());
    scheduler->LookupStarted(fifth, At(300));
    // Its deadline counts from its own start: 300 + 200 = 500.
    EXPECT_EQ(DeadlineMs(), 500);
    Tick(500);
    EXPECT_EQ(Outcomes().at(0).reason, NotQueried::LookupTimedOut);
    EXPECT_TRUE(scheduler->AllFinished());
}

TEST_F(Scripted, RequestsToOneIpAddressAreSpaced)
{
    Make({.timeoutMs = 100, .tries = 1, .parallel = 4, .intervalMs = 0});
    scheduler->Add(kA);
    scheduler->Add({kA.address, 27016});
    scheduler->Add(kB);
    std::vector<std::pair<int, Endpoint>> sends;
    for (int t = 0; t <= 10; ++t) {
        for (const auto& d : Tick(t))
            sends.emplace_back(t, d.to);
    }
    // The loop stops at 10, so this relies on kSameAddressSpacingMs being at most 10.
    ASSERT_EQ(sends.size(), 3u);
    EXPECT_EQ(sends[0], std::make_pair(0, kA));
    EXPECT_EQ(sends[1], std::make_pair(0, kB));
    // kB, on another address, goes at 0 beside kA, while kA's second port waits out the spacing.
    EXPECT_EQ(sends[2], std::make_pair(kSameAddressSpacingMs, Endpoint{kA.address, 27016}));
}

TEST_F(Scripted, OnlyTheAskedAddressAndPortCount)
{
    Make({.timeoutMs = 100, .tries = 1, .parallel = 4, .intervalMs = 0});
    scheduler->Add(kA);
    Tick(0);
    // A reply from another port of kA's address, one from a server not asked, and bytes that are
    // no reply are each dropped and counted.
    Reply({kA.address, 27016}, a2s::Info(), 5);
    Reply(kB, a2s::Info(), 6);
    Reply(kA, "garbage", 7);
    EXPECT_TRUE(Outcomes().empty());
    EXPECT_EQ(scheduler->Dropped(), 3u);
    Tick(100);
    // With no accepted answer, the only try runs out at 100.
    EXPECT_EQ(Outcomes().at(0).state, ServerState::NoAnswer);
    Reply(kA, a2s::Info(), 101); // too late: nothing more
    EXPECT_TRUE(Outcomes().empty());
}

TEST_F(Scripted, NeverSendsToRefusedTargets)
{
    struct Case {
        Endpoint endpoint;
        NotQueried reason;
    };
    const Case cases[] = {
        {{0, 27015}, NotQueried::UnspecifiedAddress},
        {{0xFFFFFFFF, 27015}, NotQueried::BroadcastAddress},
        {{0xE0000001, 27015}, NotQueried::MulticastAddress},   // 224.0.0.1
        {{0xEFFFFFFF, 27015}, NotQueried::MulticastAddress},   // 239.255.255.255
        {{0x7F000001, 0}, NotQueried::PortZero},
    };
    // Default options suffice: these targets are refused when added and never reach a send.
    Make({});
    for (const Case& c : cases)
        scheduler->Add(c.endpoint);
    // AddNotQueried records an entry never asked; its outcome follows the refused ones in order.
    scheduler->AddNotQueried(NotQueried::Unresolved);
    EXPECT_TRUE(Tick(0).empty());
    EXPECT_TRUE(scheduler->AllFinished());
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(outcomes[i].state, ServerState::NotQueried);
        EXPECT_EQ(outcomes[i].reason, cases[i].reason) << i;
    }
    EXPECT_EQ(outcomes.back().reason, NotQueried::Unresolved);
    // Addresses just outside the multicast range checked above are not refused.
    EXPECT_EQ(RefusedTarget({0xDFFFFFFF, 1}), std::nullopt); // 223.255.255.255
    EXPECT_EQ(RefusedTarget({0xF0000000, 1}), std::nullopt); // 240.0.0.0
}

TEST_F(Scripted, AChallengeIsAnsweredWithoutUsingATry)
{
    // With tries = 1 the challenge exchange must not use up the only try, answered or not.
    for (const bool answered : {true, false}) {
        Make({.timeoutMs = 100, .tries = 1, .parallel = 1, .intervalMs = 5});
        scheduler->Add(kA);
        ASSERT_EQ(Tick(0).at(0).bytes, InfoRequest());
        Reply(kA, a2s::Challenge(0x01020304), 20);
        const auto resend = Tick(20);
        ASSERT_EQ(resend.size(), 1u);
        // The resend carries the value from the challenge.
        EXPECT_EQ(resend[0].bytes, InfoRequest(0x01020304));
        EXPECT_EQ(DeadlineMs(), 120); // the try goes on from the resend
        if (answered)
            Reply(kA, a2s::Info(), 30);
        else
            Tick(120);
        // Unanswered after the challenge, the server is up all the same.
        const auto outcomes = Outcomes();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].state, ServerState::Answered);
        EXPECT_EQ(outcomes[0].detailsRead, answered);
        // Answered: the info's 30 - 20 = 10 ms beats the challenge's 20 ms; unanswered, the
        // challenge's 20 ms is the only round trip.
        EXPECT_EQ(outcomes[0].pingMs, answered ? 10u : 20u);
    }
}

TEST_F(Scripted, NothingIsDueOnceEveryServerHasEnded)
{
    // An answer right after a challenge: the resend queued for it is void.
    Make({.timeoutMs = 100, .tries = 1, .parallel = 1, .intervalMs = 5});
    scheduler->Add(kA);
    // The second entry is refused at once, so only kA can keep the query going.
    scheduler->Add({0, 27015});
    Tick(0);
    Reply(kA, a2s::Challenge(1), 1);
    // The info at 2 ends kA before the resend queued for the challenge at 1 could leave.
    Reply(kA, a2s::Info(), 2);
    EXPECT_TRUE(scheduler->AllFinished());
    EXPECT_EQ(scheduler->NextDeadline(), std::nullopt);
    // Even at 10, past the interval, nothing goes out.
    EXPECT_TRUE(Tick(10).empty());
}

TEST_F(Scripted, EndlessChallengesEndTheServer)
{
    Make({.timeoutMs = 100, .tries = 2, .parallel = 1, .intervalMs = 0});
    scheduler->Add(kA);
    int sends = 0;
    for (int t = 0; t < 2000 && !scheduler->AllFinished(); ++t) {
        for (const auto& d : Tick(t)) {
            ++sends;
            // Each send is answered with a new challenge value, so each would call for another
            // resend.
            Reply(d.to, a2s::Challenge(static_cast<uint32_t>(t)), t);
        }
    }
    EXPECT_TRUE(scheduler->AllFinished());
    // However many challenges come, the server ends after at most 6 sends here.
    EXPECT_LE(sends, 2 + 4);
    const auto outcomes = Outcomes();
    EXPECT_EQ(outcomes.at(0).state, ServerState::Answered); // it answered, if only with challenges
    EXPECT_FALSE(outcomes.at(0).detailsRead);
}

TEST_F(Scripted, OlderFormThenCurrentFormIsOneAnswer)
{
    Make({.timeoutMs = 1000, .tries = 1, .parallel = 2, .intervalMs = 0, .companionWaitMs = 50});
    scheduler->Add(kA);
    scheduler->Add(kB);
    Tick(0);
    a2s::InfoFields current;
    current.name = "current name";
    // kA sends the older form at 8, then the current form at 12 and again at 13.
    Reply(kA, a2s::OlderInfo(), 8);
    Reply(kA, a2s::Info(current), 12);
    Reply(kA, a2s::Info(current), 13);
    Reply(kB, a2s::OlderInfo(), 9);
    auto outcomes = Outcomes();
    // The two forms and the repeat count as one answer.
    ASSERT_EQ(outcomes.size(), 1u);
    // The current form's fields win, while the ping comes from the older form's arrival at 8.
    EXPECT_EQ(outcomes[0].info.name, "current name");
    EXPECT_EQ(outcomes[0].info.form, 'I');
    EXPECT_EQ(outcomes[0].pingMs, 8u);
    // Alone, the older form is the answer once the wait is over.
    EXPECT_EQ(DeadlineMs(), 59);
    Tick(59);
    outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].index, 1u);
    EXPECT_EQ(outcomes[0].info.form, 'm');
    EXPECT_EQ(outcomes[0].pingMs, 9u);
}

TEST_F(Scripted, SplitRepliesCountFromTheirFirstPart)
{
    Make({.timeoutMs = 1000, .tries = 1, .parallel = 3, .intervalMs = 0});
    scheduler->Add(kA);
    scheduler->Add(kB);
    scheduler->Add(kC);
    Tick(0);
    const std::string reply = a2s::Info({.name = std::string(1500, 'x')});
    const auto older = a2s::Split(reply, 1, 2, false);
    const auto newer = a2s::Split(reply, 2, 2, true);
    // For each server the second part arrives first, at 3, 4 and 5, and the first part later, at
    // 20 to 22.
    Reply(kA, older[1], 3);
    Reply(kB, newer[1], 4);
    const auto compressed = a2s::CompressedSplit(reply, 3, 2);
    Reply(kC, compressed[1], 5);
    Reply(kA, older[0], 20);
    Reply(kB, newer[0], 21);
    Reply(kC, compressed[0], 22);
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 3u);
    // Each ping counts from the earliest part, 3, 4 and 5 ms, not from when the reply was whole.
    EXPECT_EQ(outcomes[0].pingMs, 3u);
    EXPECT_EQ(outcomes[0].info.name.size(), 1500u);
    EXPECT_EQ(outcomes[1].pingMs, 4u);
    EXPECT_EQ(outcomes[2].pingMs, 5u);
    EXPECT_EQ(outcomes[2].info.name.size(), 1500u);
}

TEST_F(Scripted, AsksAnAnsweringServerForItsPlayersAndRules)
{
    Make({.timeoutMs = 100, .tries = 2, .parallel = 1, .intervalMs = 0, .players = true, .rules = true});
    scheduler->Add(kA);
    Tick(0);
    Reply(kA, a2s::Info(), 10);
    // With players and rules asked for, the info alone does not end the server.
    EXPECT_TRUE(Outcomes().empty());
    EXPECT_EQ(Tick(10).at(0).bytes, PlayersRequest());
    Reply(kA, a2s::Challenge(5), 20);
    // The players request is resent with challenge 5.
    EXPECT_EQ(Tick(20).at(0).bytes, PlayersRequest(5));
    const auto parts = a2s::Split(a2s::Players({{"alice", 3, 60.0f}}), 9, 2, true, true);
    Reply(kA, parts[1], 26);
    // The players parts come out of order at 26 and 27 and are joined.
    Reply(kA, parts[0], 27);
    EXPECT_EQ(Tick(27).at(0).bytes, RulesRequest(5));
    const auto sends = RunSilently(227); // the rules are never answered
    // The rules request of 27 is retried once at 127, when its 100 ms try ends; the second try
    // ends at 227.
    EXPECT_EQ(sends.at(kA.address), (std::vector<int>{127}));
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::Answered);
    // Info 0 to 10 and challenge 10 to 20 took 10 ms each, the players 20 to 26 took 6.
    EXPECT_EQ(outcomes[0].pingMs, 6u); // the smallest round trip: the players' (from their first part)
    EXPECT_EQ(outcomes[0].info.name, "fake server");
    ASSERT_TRUE(outcomes[0].players);
    ASSERT_EQ(outcomes[0].players->size(), 1u);
    EXPECT_EQ(outcomes[0].players->at(0).name, "alice");
    // The rules never came, so rules is empty while the rest of the answer stands.
    EXPECT_FALSE(outcomes[0].rules);
}

TEST_F(Scripted, TheSameEndpointTwiceIsAskedOnce)
{
    Make({.timeoutMs = 100, .tries = 1, .parallel = 4, .intervalMs = 0});
    scheduler->Add(kA);
    scheduler->Add(kA);
    // Two entries for one endpoint share a single request.
    EXPECT_EQ(Tick(0).size(), 1u);
    Reply(kA, a2s::Info(), 3);
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].state, ServerState::Answered);
    EXPECT_EQ(outcomes[1].state, ServerState::Answered);
    // Both entries take the same answer and its 3 ms round trip.
    EXPECT_EQ(outcomes[1].pingMs, 3u);
}

} // namespace
} // namespace quornel::status
