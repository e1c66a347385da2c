/*
 * Checks that StatusResults keeps one ServerStatus per address string: Set adds or replaces, Find
 * gives an optional status or nullopt, ForEach visits each entry once and Clear empties it.
 */
#include "status/StatusResults.h"

#include <gtest/gtest.h>

namespace quornel::status {
namespace {

// Only ping and name vary here, so comparing a found entry with a fresh call checks every field at
// once.
ServerStatus Answered(uint32_t ping, std::string name)
{
    ServerStatus st;
    st.state = ServerState::Answered;
    st.pingMs = ping;
    st.players = 3;
    st.maxPlayers = 20;
    st.bots = 2;
    st.vac = true;
    st.name = std::move(name);
    st.map = "cs_office";
    st.game = "CS";
    return st;
}

TEST(StatusResults, KeepsOneStatusPerAddress)
{
    StatusResults results;
    const int n = 5000;
    for (int i = 0; i < n; ++i) {
        ServerStatus st;
        if (i % 3 == 0)
            st = Answered(static_cast<uint32_t>(i), "server " + std::to_string(i));
        else if (i % 3 == 1)
            st.state = ServerState::NoAnswer;
        else {
            st.state = ServerState::NotQueried;
            st.reason = NotQueried::Unresolved;
        }
        results.Set("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ":27015", st);
    }
    EXPECT_EQ(results.size(), static_cast<size_t>(n));
    EXPECT_EQ(results.Find("10.0.0.0:27015"), Answered(0, "server 0"));
    // 4997 / 256 = 19 and 4997 % 256 = 133, and 4997 % 3 = 2, so that key holds the NotQueried
    // branch.
    EXPECT_EQ(results.Find("10.0.19.133:27015")->state, ServerState::NotQueried); // 4997
    EXPECT_EQ(results.Find("10.0.19.133:27015")->reason, NotQueried::Unresolved);
    // Lookup is by the whole string: another port, or the address alone, matches nothing.
    EXPECT_EQ(results.Find("10.0.0.0:27016"), std::nullopt);
    EXPECT_EQ(results.Find("10.0.0.0"), std::nullopt);

    // Setting an existing key replaces its status; the explicit length makes the name hold all 13
    // bytes, which must come back unchanged.
    results.Set("10.0.0.1:27015", Answered(9, std::string("bytes \xFF\x00 kept", 13)));
    EXPECT_EQ(results.size(), static_cast<size_t>(n));
    EXPECT_EQ(results.Find("10.0.0.1:27015")->name, std::string("bytes \xFF\x00 kept", 13));
    size_t seen = 0;
    // Counting the calls shows the replacement added no entry.
    results.ForEach([&](std::string_view, const ServerStatus&) { ++seen; });
    EXPECT_EQ(seen, static_cast<size_t>(n));

    // After Clear, nothing is found.
    results.Clear();
    EXPECT_EQ(results.size(), 0u);
    EXPECT_EQ(results.Find("10.0.0.0:27015"), std::nullopt);
}

} // namespace
} // namespace quornel::status
