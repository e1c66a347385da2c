#include "find/SuspectMarks.h"

#include <gtest/gtest.h>

namespace quornel::find {
namespace {

using Reasons = std::vector<std::string>;

status::ServerStatus Answer(int players, int maxPlayers)
{
    status::ServerStatus s;
    s.state = status::ServerState::Answered;
    s.name = "a server";
    s.players = static_cast<uint8_t>(players);
    s.maxPlayers = static_cast<uint8_t>(maxPlayers);
    return s;
}

// A find's reasons last; a query's verdicts are replaced by the next query's;
// a server marked by both shows every reason once, the find's first.
TEST(SuspectMarks, KeepTheFindsReasonsAndTheLastQuerysVerdicts)
{
    SuspectMarks marks;
    EXPECT_FALSE(marks.Any());
    marks.KeepFound("10.0.0.1:27015", {"players claimed but none listed", "more players than slots"});
    marks.KeepFound("10.0.0.2:27015", {"player list of clones"});

    status::StatusResults results;
    results.Set("10.0.0.1:27015", Answer(40, 32));
    results.Set("10.0.0.3:27015", Answer(40, 32));
    results.Set("10.0.0.4:27015", Answer(7, 32));
    status::ServerStatus silent;
    silent.state = status::ServerState::NoAnswer;
    results.Set("10.0.0.5:27015", silent);
    marks.Judge(results);
    EXPECT_EQ(marks.Reasons("10.0.0.1:27015"), (Reasons{"players claimed but none listed", "more players than slots"}));
    EXPECT_EQ(marks.Reasons("10.0.0.2:27015"), Reasons{"player list of clones"});
    EXPECT_EQ(marks.Reasons("10.0.0.3:27015"), Reasons{"more players than slots"});
    EXPECT_EQ(marks.Reasons("10.0.0.4:27015"), Reasons{});
    EXPECT_EQ(marks.Reasons("10.0.0.5:27015"), Reasons{});
    EXPECT_EQ(marks.Reasons("10.0.0.3"), Reasons{}); // as the list writes the address

    // The next query finds the server honest: the query's mark goes, the find's stays.
    results.Set("10.0.0.3:27015", Answer(7, 32));
    results.Set("10.0.0.2:27015", Answer(40, 32));
    marks.Judge(results);
    EXPECT_EQ(marks.Reasons("10.0.0.3:27015"), Reasons{});
    EXPECT_EQ(marks.Reasons("10.0.0.2:27015"), (Reasons{"player list of clones", "more players than slots"}));
    marks.KeepFound("10.0.0.2:27015", {});
    EXPECT_EQ(marks.Reasons("10.0.0.2:27015"), Reasons{"more players than slots"});
}

} // namespace
} // namespace quornel::find
