#include "status/WatchChanges.h"

#include <gtest/gtest.h>

namespace quornel::status {
namespace {

WatchRound Round(ServerState state, int players = 0, std::optional<std::vector<std::string>> names = std::nullopt, int bots = 0)
{
    WatchRound round;
    round.status.state = state;
    round.status.players = static_cast<uint8_t>(players + bots);
    round.status.bots = static_cast<uint8_t>(bots);
    round.players = std::move(names);
    return round;
}

TEST(WatchChanges, TellsWhatTheUserWaitsFor)
{
    constexpr auto kUp = ServerState::Answered;
    constexpr auto kSilent = ServerState::NoAnswer;
    const WatchRule rule{.playersAtLeast = 10, .playerNames = {"alice"}};
    struct Case {
        const char* what;
        std::optional<WatchRound> before;
        WatchRound now;
        std::vector<WatchChange> changes;
    };
    const Case cases[] = {
        {"the first round only starts the watch", std::nullopt, Round(kUp, 12, {{"alice"}}), {}},
        {"empty to players", Round(kUp, 0), Round(kUp, 3), {{WatchEvent::GotPlayers, "3"}}},
        {"bots are no players", Round(kUp, 0), Round(kUp, 0, std::nullopt, 4), {}},
        {"still the same", Round(kUp, 3), Round(kUp, 4), {}},
        {"the count reached", Round(kUp, 9), Round(kUp, 10), {{WatchEvent::ReachedPlayers, "10"}}},
        {"the count still reached", Round(kUp, 10), Round(kUp, 11), {}},
        {"back, full", Round(kSilent), Round(kUp, 12), {{WatchEvent::CameBack, ""}, {WatchEvent::ReachedPlayers, "12"}}},
        {"gone silent is no news", Round(kUp, 5), Round(kSilent), {}},
        {"a friend joins", Round(kUp, 2, {{"bob"}}), Round(kUp, 3, {{"bob", "alice"}}), {{WatchEvent::PlayerJoined, "alice"}}},
        {"the friend stays", Round(kUp, 3, {{"alice"}}), Round(kUp, 3, {{"alice"}}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectChanges(c.before, c.now, rule), c.changes) << c.what;
}

} // namespace
} // namespace quornel::status
