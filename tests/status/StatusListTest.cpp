#include "common/Errors.h"
#include "list/ServerList.h"
#include "status/StatusList.h"

#include <gtest/gtest.h>

namespace quornel::status {
namespace {

ServerStatus With(ServerState state, NotQueried reason = NotQueried::NotAnAddress)
{
    ServerStatus status;
    status.state = state;
    status.reason = reason;
    status.name = "server's name";
    return status;
}

std::vector<size_t> SelectedRows(const ServerList& list)
{
    std::vector<size_t> rows;
    for (size_t row = 0; row < list.size(); ++row) {
        if (list.Selected(row))
            rows.push_back(row);
    }
    return rows;
}

TEST(SelectSilentRows, SelectsTheServersThatDidNotAnswerButNeverForALocalFailure)
{
    const std::pair<const char*, std::optional<ServerStatus>> rows[] = {
        {"10.0.0.1:1", With(ServerState::Answered)},
        {"10.0.0.2:1", With(ServerState::NoAnswer)},
        {"10.0.0.3:1", With(ServerState::NotQueried, NotQueried::NetworkUnreachable)},
        {"10.0.0.4:1", With(ServerState::NotQueried, NotQueried::PortZero)},
        {"host.example:1", With(ServerState::NotQueried, NotQueried::LookupTimedOut)},
        {"10.0.0.6:1", std::nullopt}, // not in the query
        {"10.0.0.7:1", With(ServerState::NotQueried, NotQueried::Unresolved)},
    };
    ServerList list;
    StatusResults results;
    for (const auto& [address, status] : rows) {
        list.AppendEntry(address, "row");
        if (status)
            results.Set(address, *status);
    }
    list.SetSelected(0, true);
    EXPECT_EQ(SelectSilentRows(list, results), 3u);
    EXPECT_EQ(SelectedRows(list), (std::vector<size_t>{1, 3, 6}));
}

TEST(SelectSilentRows, RefusesWhenNotOneOfSeveralServersAnswered)
{
    ServerList list;
    StatusResults results;
    for (const char* address : {"10.0.0.1:1", "10.0.0.2:1", "0.0.0.0:1"}) {
        list.AppendEntry(address, "row");
        results.Set(address, With(address[0] == '0' ? ServerState::NotQueried : ServerState::NoAnswer, NotQueried::UnspecifiedAddress));
    }
    list.SetSelected(2, true);
    try {
        SelectSilentRows(list, results);
        ADD_FAILURE() << "no refusal";
    } catch (const QuornelError& e) {
        EXPECT_NE(std::string(e.what()).find("not one of the 2 servers asked answered"), std::string::npos) << e.what();
    }
    EXPECT_EQ(SelectedRows(list), (std::vector<size_t>{2}));

    // One server that did not answer is just that.
    ServerList one;
    one.AppendEntry("10.0.0.1:1", "row");
    StatusResults oneResult;
    oneResult.Set("10.0.0.1:1", With(ServerState::NoAnswer));
    EXPECT_EQ(SelectSilentRows(one, oneResult), 1u);
}

TEST(TakeServerNames, NamesTheRowsThatAnsweredWithoutQuotes)
{
    ServerList list;
    StatusResults results;
    list.AppendEntry("10.0.0.1:1", "a");
    list.AppendEntry("10.0.0.2:1", "b");
    list.AppendEntry("10.0.0.3:1", "c");
    ServerStatus quoted = With(ServerState::Answered);
    quoted.name = "\"quoted\" name";
    results.Set("10.0.0.1:1", quoted);
    results.Set("10.0.0.2:1", With(ServerState::NoAnswer));
    ServerStatus unread = With(ServerState::Answered);
    unread.detailsRead = false;
    unread.name.clear();
    results.Set("10.0.0.3:1", unread);
    EXPECT_EQ(TakeServerNames(list, results, false), 1u);
    EXPECT_EQ(list.Name(0), "'quoted' name");
    EXPECT_EQ(list.Name(1), "b");
    EXPECT_EQ(list.Name(2), "c");
}

} // namespace
} // namespace quornel::status
