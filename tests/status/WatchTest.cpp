/*
 * Tests the watch tracker and the parsers for the text of a watch rule. The tracker takes one
 * round of a server's status at a time, keyed by address, and returns the changes the rule asks
 * for. Each table case feeds its rounds to a fresh tracker and checks only what the last round
 * returned. The last part shows that servers are tracked apart and that Forget restarts a server's
 * watch. The parser test covers the count, the names and the interval, including the error text
 * for a count that is not a number.
 */
#include "common/Errors.h"
#include "status/WatchChanges.h"

#include <gtest/gtest.h>

namespace quornel::status {
namespace {

// players counts humans only, so status.players holds players plus bots; Round(kUp, 0,
// std::nullopt, 4) gives players 4 and bots 4. Leaving names as nullopt means no player list came
// with the round.
WatchRound Round(ServerState state, int players = 0, std::optional<std::vector<std::string>> names = std::nullopt, int bots = 0)
{
    WatchRound round;
    round.status.state = state;
    round.status.players = static_cast<uint8_t>(players + bots);
    round.status.bots = static_cast<uint8_t>(bots);
    round.players = std::move(names);
    return round;
}

TEST(WatchTracker, TellsWhatTheUserWaitsForOnce)
{
    constexpr auto kUp = ServerState::Answered;
    constexpr auto kSilent = ServerState::NoAnswer;
    // An answered round with detailsRead false; in the case that uses it, the third round at 12
    // reports nothing, so this round did not count as the server emptying.
    WatchRound unread = Round(kUp, 12);
    unread.status.detailsRead = false;
    // Both parts are checked: a count of 10 or more, and alice being among the players.
    const WatchRule rule{.playersAtLeast = 10, .playerNames = {"alice"}};
    struct Case {
        const char* what;
        std::vector<WatchRound> rounds;
        std::vector<WatchChange> changes; // those of the last round
    };
    const Case cases[] = {
        {"the first round only starts the watch", {Round(kUp, 12, {{"alice"}})}, {}},
        {"empty to players", {Round(kUp, 0), Round(kUp, 3)}, {{WatchEvent::GotPlayers, "3"}}},
        {"bots are no players", {Round(kUp, 0), Round(kUp, 0, std::nullopt, 4)}, {}},
        {"still the same", {Round(kUp, 3), Round(kUp, 4)}, {}},
        {"the count reached", {Round(kUp, 9), Round(kUp, 10)}, {{WatchEvent::ReachedPlayers, "10"}}},
        {"the count still reached", {Round(kUp, 10), Round(kUp, 11)}, {}},
        {"back, full", {Round(kSilent), Round(kUp, 12)}, {{WatchEvent::CameBack, ""}, {WatchEvent::ReachedPlayers, "12"}}},
        {"gone silent is no news", {Round(kUp, 5), Round(kSilent)}, {}},
        {"a friend joins", {Round(kUp, 2, {{"bob"}}), Round(kUp, 3, {{"bob", "alice"}})}, {{WatchEvent::PlayerJoined, "alice"}}},
        {"the friend stays", {Round(kUp, 3, {{"alice"}}), Round(kUp, 3, {{"alice"}})}, {}},
        // A round without an answer says nothing about the players.
        {"back after one silent round, as full as before",
         {Round(kUp, 12, {{"alice"}}), Round(kSilent), Round(kUp, 12, {{"alice"}})},
         {{WatchEvent::CameBack, ""}}},
        {"back after silent rounds, emptied meanwhile", {Round(kUp, 0), Round(kSilent), Round(kSilent), Round(kUp, 4)},
         {{WatchEvent::CameBack, ""}, {WatchEvent::GotPlayers, "4"}}},
        {"an unread answer between two full ones", {Round(kUp, 12), unread, Round(kUp, 12)}, {}},
        {"a player list that did not come between two", {Round(kUp, 3, {{"alice"}}), Round(kUp, 3), Round(kUp, 3, {{"alice"}})}, {}},
        {"the friend left and came back", {Round(kUp, 3, {{"alice"}}), Round(kUp, 2, {{"bob"}}), Round(kUp, 3, {{"alice"}})},
         {{WatchEvent::PlayerJoined, "alice"}}},
    };
    for (const Case& c : cases) {
        // A fresh tracker per case, so rounds of one case cannot affect the next.
        WatchTracker tracker;
        std::vector<WatchChange> changes;
        for (const WatchRound& round : c.rounds)
            changes = tracker.Take("10.0.0.1:27015", round, rule);
        EXPECT_EQ(changes, c.changes) << c.what;
    }

    // Servers are apart, and a watch started again starts afresh.
    WatchTracker tracker;
    tracker.Take("10.0.0.1:1", Round(kUp, 0), rule);
    EXPECT_TRUE(tracker.Take("10.0.0.2:1", Round(kUp, 12), rule).empty());
    tracker.Forget("10.0.0.1:1");
    // After Forget this is again a first round: nothing is reported, not a jump from 0 to 12.
    EXPECT_TRUE(tracker.Take("10.0.0.1:1", Round(kUp, 12), rule).empty());
}

TEST(WatchRuleText, CountAndNamesAsTyped)
{
    // Blank text means 0, spaces around the digits are trimmed, and 255 is accepted.
    for (const auto& [text, count] : std::vector<std::pair<const char*, int>>{{"", 0}, {"  ", 0}, {"0", 0}, {" 12 ", 12}, {"255", 255}})
        EXPECT_EQ(ParseWatchCount(text), count) << text;
    // Words, signs, fractions, trailing text and values above 255 all throw QuornelError with the
    // text quoted.
    for (const char* text : {"lots", "-3", "256", "1000", "1.5", "12 players", "+4"}) {
        try {
            ParseWatchCount(text);
            // Reached only when ParseWatchCount did not throw.
            ADD_FAILURE() << text;
        } catch (const QuornelError& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + std::string(text) + "\" is not a number of players");
        }
    }
    // Names are split at commas and trimmed. Empty ones are dropped, and the second "Kate" is
    // dropped while the first keeps its place.
    EXPECT_EQ(ParseWatchNames(" Kate , Nobody,,Kate, "), (std::vector<std::string>{"Kate", "Nobody"}));
    EXPECT_TRUE(ParseWatchNames(" , ").empty());
    // A value below the least interval, here 1, is raised to kWatchLeastEverySeconds.
    EXPECT_EQ(WatchEverySeconds(1), kWatchLeastEverySeconds);
    EXPECT_EQ(WatchEverySeconds(kWatchEverySeconds), kWatchEverySeconds);
}

} // namespace
} // namespace quornel::status
