#include "status/StatusSort.h"

#include "list/EditSession.h"
#include "list/ServerList.h"
#include "support/ListColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quornel::status {
namespace {

ServerStatus Answered(uint32_t ping, uint8_t players, std::string map, uint8_t bots = 0)
{
    ServerStatus st;
    st.state = ServerState::Answered;
    st.pingMs = ping;
    st.players = players;
    st.bots = bots;
    st.maxPlayers = 32;
    st.map = std::move(map);
    return st;
}

struct ClickCase {
    const char* name;
    std::vector<SortKey> clicks;
    std::vector<std::string> names; // after the last click
    bool ascending;
};

class StatusSortClicks : public ::testing::TestWithParam<ClickCase> {};

// Two servers answered, one did not, one was never asked: the last two keep
// their order behind the answered ones, whichever way the sort goes.
TEST_P(StatusSortClicks, OrderTheRowsAndReplaceTheListsOwnSort)
{
    EditSession session;
    ServerList& list = session.List();
    for (const char* name : {"silent", "slow", "unasked", "fast"})
        list.AppendEntry(std::string("10.0.0.") + std::to_string(list.size() + 1) + ":27015", name);
    StatusResults results;
    ServerStatus silent;
    silent.state = ServerState::NoAnswer;
    results.Set("10.0.0.1:27015", silent);
    results.Set("10.0.0.2:27015", Answered(90, 3, "de_dust2"));
    // More players than "slow", but only two of them human.
    results.Set("10.0.0.4:27015", Answered(20, 17, "cs_office", 15));

    session.Sort() = SortState{SortKey::Name, false};
    const ResultsOrdering ordering(results);
    for (const SortKey key : GetParam().clicks)
        EXPECT_TRUE(session.SortBy(key, &ordering));
    const ServerList& sorted = session.List();

    std::vector<std::string> names;
    for (size_t row = 0; row < sorted.size(); ++row) {
        names.emplace_back(sorted.Name(row));
        EXPECT_EQ(sorted.Line(row), std::to_string(row + 1)) << row;
    }
    EXPECT_EQ(names, GetParam().names);
    EXPECT_EQ(session.Sort().key, GetParam().clicks.back());
    EXPECT_EQ(session.Sort().ascending, GetParam().ascending);

    // Rows added later go to the end, and nothing sorts again.
    session.List().AppendEntry("10.0.0.9:27015", "added");
    session.RenumberLines();
    names.push_back("added");
    EXPECT_EQ(Names(session.List()), names);
}

// The status keys sort only with the status to sort by.
TEST(StatusSort, NeedsTheResults)
{
    EditSession session;
    session.List().AppendEntry("10.0.0.2:27015", "b");
    session.List().AppendEntry("10.0.0.1:27015", "a");
    EXPECT_FALSE(session.SortBy(SortKey::Ping));
    EXPECT_EQ(session.Sort().key, SortKey::None);
    EXPECT_EQ(Names(session.List()), (std::vector<std::string>{"b", "a"}));
}

// The rule both windows sort their status columns by: the answered servers
// by the key, either way, and every other one after them.
TEST(StatusSort, ServersThatDidNotAnswerGoLastEitherWay)
{
    ServerStatus silent;
    silent.state = ServerState::NoAnswer;
    ServerStatus unreadable = Answered(10, 0, "");
    unreadable.pingMs = ServerStatus::kUnknownPing;
    const ServerStatus few = Answered(50, 2, "de_aztec", 9);
    const ServerStatus many = Answered(20, 17, "cs_office", 1);
    for (const SortKey key : {SortKey::Ping, SortKey::Players, SortKey::Bots, SortKey::Map}) {
        for (const bool ascending : {true, false}) {
            for (const ServerStatus* answered : std::initializer_list<const ServerStatus*>{&few, &many, &unreadable}) {
                EXPECT_TRUE(StatusBefore(answered, &silent, key, ascending));
                EXPECT_TRUE(StatusBefore(answered, nullptr, key, ascending));
                EXPECT_FALSE(StatusBefore(&silent, answered, key, ascending));
                EXPECT_FALSE(StatusBefore(nullptr, answered, key, ascending));
            }
            EXPECT_FALSE(StatusBefore(&silent, nullptr, key, ascending));
            EXPECT_FALSE(StatusBefore(nullptr, &silent, key, ascending));
        }
    }
    struct Case {
        SortKey key;
        const ServerStatus* first; // ascending
    };
    for (const Case& c : {Case{SortKey::Ping, &many}, Case{SortKey::Players, &few}, Case{SortKey::Bots, &many}, Case{SortKey::Map, &many}}) {
        const ServerStatus* second = c.first == &few ? &many : &few;
        EXPECT_TRUE(StatusBefore(c.first, second, c.key, true)) << static_cast<int>(c.key);
        EXPECT_TRUE(StatusBefore(second, c.first, c.key, false)) << static_cast<int>(c.key);
        EXPECT_FALSE(StatusBefore(c.first, c.first, c.key, true));
    }
    // A ping that could not be told goes after every known one.
    EXPECT_TRUE(StatusBefore(&few, &unreadable, SortKey::Ping, true));
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, StatusSortClicks,
    ::testing::Values(ClickCase{"Ping", {SortKey::Ping}, {"fast", "slow", "silent", "unasked"}, true},
                      ClickCase{"PingAgain", {SortKey::Ping, SortKey::Ping}, {"slow", "fast", "silent", "unasked"}, false},
                      ClickCase{"Players", {SortKey::Players}, {"fast", "slow", "silent", "unasked"}, true},
                      ClickCase{"PlayersAgain", {SortKey::Players, SortKey::Players}, {"slow", "fast", "silent", "unasked"}, false},
                      // Another column starts ascending again.
                      ClickCase{"PingTwiceThenMap", {SortKey::Ping, SortKey::Ping, SortKey::Map}, {"fast", "slow", "silent", "unasked"}, true},
                      ClickCase{"MapAgain", {SortKey::Map, SortKey::Map}, {"slow", "fast", "silent", "unasked"}, false}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quornel::status
