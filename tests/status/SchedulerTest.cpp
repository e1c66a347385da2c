#include "status/A2sBytes.h"
#include "status/StatusScheduler.h"

#include <gtest/gtest.h>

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
    void Make(QueryOptions options) { scheduler.emplace(options); }

    TimePoint At(int ms) const { return TimePoint{} + std::chrono::hours(1) + milliseconds(ms); }

    // Advances to t and returns what is sent then.
    std::vector<StatusScheduler::Datagram> Tick(int ms)
    {
        now = ms;
        std::vector<StatusScheduler::Datagram> out;
        scheduler->Advance(At(ms), out);
        return out;
    }
    void Reply(Endpoint from, const std::string& bytes, int ms)
    {
        now = ms;
        scheduler->Receive(from, Bytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), At(ms));
    }
    std::vector<Outcome> Outcomes()
    {
        std::vector<Outcome> out;
        scheduler->TakeOutcomes(out);
        return out;
    }
    // Runs the clock in 1 ms steps up to `until`, answering nothing; returns
    // the times of the sends to each endpoint.
    std::map<uint32_t, std::vector<int>> RunSilently(int until)
    {
        std::map<uint32_t, std::vector<int>> sends;
        for (int t = now; t <= until; ++t) {
            for (const auto& d : Tick(t))
                sends[d.to.address].push_back(t);
        }
        return sends;
    }
    int DeadlineMs()
    {
        const auto next = scheduler->NextDeadline();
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
    EXPECT_EQ(Tick(0).size(), 1u);
    EXPECT_EQ(DeadlineMs(), 10);
    EXPECT_EQ(Tick(9).size(), 0u);
    EXPECT_EQ(Tick(10).size(), 1u);
    EXPECT_EQ(DeadlineMs(), 100); // two in flight: the next thing is a timeout
    EXPECT_EQ(Tick(99).size(), 0u);
    Reply(kB, a2s::Info(), 99);
    ASSERT_EQ(Outcomes().size(), 1u);
    EXPECT_LE(DeadlineMs(), 99); // a free slot: the next send is due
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
    EXPECT_EQ(sends.at(kA.address), (std::vector<int>{0, 100, 200}));
    EXPECT_TRUE(Outcomes().empty());
    Tick(300);
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].state, ServerState::NoAnswer);
    EXPECT_TRUE(scheduler->AllFinished());
    EXPECT_EQ(scheduler->NextDeadline(), std::nullopt);
}

TEST_F(Scripted, ATryEndingBetweenSendSlotsIsHandledAtTheNextSlot)
{
    Make({.timeoutMs = 5, .tries = 2, .parallel = 1, .intervalMs = 10});
    scheduler->Add(kA);
    Tick(0);
    EXPECT_EQ(DeadlineMs(), 10);
    EXPECT_EQ(Tick(10).size(), 1u); // the retry
    EXPECT_EQ(DeadlineMs(), 20);
    Tick(20);
    EXPECT_EQ(Outcomes().at(0).state, ServerState::NoAnswer);
}

TEST_F(Scripted, PingCountsFromTheSendThatGotTheAnswer)
{
    struct Case {
        const char* what;
        int answerAt;
        uint32_t ping;
    };
    const Case cases[] = {{"first try", 37, 37}, {"second try", 1012, 12}};
    for (const Case& c : cases) {
        Make({.timeoutMs = 1000, .tries = 2, .parallel = 1, .intervalMs = 0});
        now = 0;
        scheduler->Add(kA);
        RunSilently(c.answerAt);
        Reply(kA, a2s::Info(), c.answerAt);
        const auto outcomes = Outcomes();
        ASSERT_EQ(outcomes.size(), 1u) << c.what;
        EXPECT_EQ(outcomes[0].state, ServerState::Answered);
        EXPECT_EQ(outcomes[0].pingMs, c.ping) << c.what;
        EXPECT_EQ(outcomes[0].info.name, "fake server");
    }
}

TEST_F(Scripted, OnlyTheAskedAddressAndPortCount)
{
    Make({.timeoutMs = 100, .tries = 1, .parallel = 4, .intervalMs = 0});
    scheduler->Add(kA);
    Tick(0);
    Reply({kA.address, 27016}, a2s::Info(), 5);
    Reply(kB, a2s::Info(), 6);
    Reply(kA, "garbage", 7);
    EXPECT_TRUE(Outcomes().empty());
    EXPECT_EQ(scheduler->Dropped(), 3u);
    Tick(100);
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
    Make({});
    for (const Case& c : cases)
        scheduler->Add(c.endpoint);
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
    EXPECT_EQ(RefusedTarget({0xDFFFFFFF, 1}), std::nullopt); // 223.255.255.255
    EXPECT_EQ(RefusedTarget({0xF0000000, 1}), std::nullopt); // 240.0.0.0
}

TEST_F(Scripted, AChallengeIsAnsweredWithoutUsingATry)
{
    for (const bool answered : {true, false}) {
        Make({.timeoutMs = 100, .tries = 1, .parallel = 1, .intervalMs = 5});
        scheduler->Add(kA);
        ASSERT_EQ(Tick(0).at(0).bytes, InfoRequest());
        Reply(kA, a2s::Challenge(0x01020304), 20);
        const auto resend = Tick(20);
        ASSERT_EQ(resend.size(), 1u);
        EXPECT_EQ(resend[0].bytes, InfoRequest(0x01020304));
        EXPECT_EQ(DeadlineMs(), 120); // the try goes on from the resend
        if (answered)
            Reply(kA, a2s::Info(), 30);
        else
            Tick(120);
        const auto outcomes = Outcomes();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].state, answered ? ServerState::Answered : ServerState::NoAnswer);
        EXPECT_EQ(outcomes[0].pingMs, answered ? 10u : 0u);
    }
}

TEST_F(Scripted, NothingIsDueOnceEveryServerHasEnded)
{
    // An answer right after a challenge: the resend queued for it is void.
    Make({.timeoutMs = 100, .tries = 1, .parallel = 1, .intervalMs = 5});
    scheduler->Add(kA);
    scheduler->Add({0, 27015});
    Tick(0);
    Reply(kA, a2s::Challenge(1), 1);
    Reply(kA, a2s::Info(), 2);
    EXPECT_TRUE(scheduler->AllFinished());
    EXPECT_EQ(scheduler->NextDeadline(), std::nullopt);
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
            Reply(d.to, a2s::Challenge(static_cast<uint32_t>(t)), t);
        }
    }
    EXPECT_TRUE(scheduler->AllFinished());
    EXPECT_LE(sends, 2 + 4);
    EXPECT_EQ(Outcomes().at(0).state, ServerState::NoAnswer);
}

TEST_F(Scripted, OlderFormThenCurrentFormIsOneAnswer)
{
    Make({.timeoutMs = 1000, .tries = 1, .parallel = 2, .intervalMs = 0, .companionWaitMs = 50});
    scheduler->Add(kA);
    scheduler->Add(kB);
    Tick(0);
    a2s::InfoFields current;
    current.name = "current name";
    Reply(kA, a2s::OlderInfo(), 8);
    Reply(kA, a2s::Info(current), 12);
    Reply(kA, a2s::Info(current), 13);
    Reply(kB, a2s::OlderInfo(), 9);
    auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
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
    Reply(kA, older[1], 3);
    Reply(kB, newer[1], 4);
    Reply(kC, a2s::Split(reply, 0x80000003, 2, true)[0], 5);
    Reply(kA, older[0], 20);
    Reply(kB, newer[0], 21);
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].state, ServerState::NoAnswer); // compressed
    EXPECT_EQ(outcomes[1].pingMs, 3u);
    EXPECT_EQ(outcomes[1].info.name.size(), 1500u);
    EXPECT_EQ(outcomes[2].pingMs, 4u);
}

TEST_F(Scripted, TheSameEndpointTwiceIsAskedOnce)
{
    Make({.timeoutMs = 100, .tries = 1, .parallel = 4, .intervalMs = 0});
    scheduler->Add(kA);
    scheduler->Add(kA);
    EXPECT_EQ(Tick(0).size(), 1u);
    Reply(kA, a2s::Info(), 3);
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].state, ServerState::Answered);
    EXPECT_EQ(outcomes[1].state, ServerState::Answered);
    EXPECT_EQ(outcomes[1].pingMs, 3u);
}

} // namespace
} // namespace quornel::status
