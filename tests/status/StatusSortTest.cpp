#include "status/StatusSort.h"

#include "list/ServerList.h"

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
    std::vector<StatusKey> clicks;
    std::vector<std::string> names; // after the last click
    bool ascending;
};

class StatusSortClicks : public ::testing::TestWithParam<ClickCase> {};

// Two servers answered, one did not, one was never asked: the last two keep
// their order behind the answered ones, whichever way the sort goes.
TEST_P(StatusSortClicks, OrderTheRowsAndReplaceTheListsOwnSort)
{
    ServerList list;
    for (const char* name : {"silent", "slow", "unasked", "fast"})
        list.AppendEntry(std::string("10.0.0.") + std::to_string(list.size() + 1) + ":27015", name);
    StatusResults results;
    ServerStatus silent;
    silent.state = ServerState::NoAnswer;
    results.Set("10.0.0.1:27015", silent);
    results.Set("10.0.0.2:27015", Answered(90, 3, "de_dust2"));
    // More players than "slow", but only two of them human.
    results.Set("10.0.0.4:27015", Answered(20, 17, "cs_office", 15));

    SortState listSort{ColumnName, false};
    StatusSortState state;
    for (const StatusKey key : GetParam().clicks)
        SortByStatus(list, listSort, state, results, key);

    std::vector<std::string> names;
    for (size_t row = 0; row < list.size(); ++row) {
        names.emplace_back(list.Name(row));
        EXPECT_EQ(list.Line(row), std::to_string(row + 1)) << row;
    }
    EXPECT_EQ(names, GetParam().names);
    EXPECT_EQ(state.key, GetParam().clicks.back());
    EXPECT_EQ(state.ascending, GetParam().ascending);
    EXPECT_EQ(listSort.sortColumn, SortState{}.sortColumn); // rows added later go to the end
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, StatusSortClicks,
    ::testing::Values(ClickCase{"Ping", {StatusKey::Ping}, {"fast", "slow", "silent", "unasked"}, true},
                      ClickCase{"PingAgain", {StatusKey::Ping, StatusKey::Ping}, {"slow", "fast", "silent", "unasked"}, false},
                      ClickCase{"Players", {StatusKey::Players}, {"fast", "slow", "silent", "unasked"}, true},
                      ClickCase{"PlayersAgain", {StatusKey::Players, StatusKey::Players}, {"slow", "fast", "silent", "unasked"}, false},
                      // Another column starts ascending again.
                      ClickCase{"PingTwiceThenMap", {StatusKey::Ping, StatusKey::Ping, StatusKey::Map}, {"fast", "slow", "silent", "unasked"}, true},
                      ClickCase{"MapAgain", {StatusKey::Map, StatusKey::Map}, {"slow", "fast", "silent", "unasked"}, false}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quornel::status
