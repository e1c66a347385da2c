#include "find/Suspect.h"
#include "status/FakeA2sServers.h"
#include "support/CliRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace quornel::find {
namespace {

using status::PlayerInfo;
using status::ServerState;
using status::ServerStatus;
using Reasons = std::vector<std::string>;

ServerStatus Answer(const std::string& name, int players, int maxPlayers, int bots = 0)
{
    ServerStatus s;
    s.state = ServerState::Answered;
    s.name = name;
    s.players = static_cast<uint8_t>(players);
    s.maxPlayers = static_cast<uint8_t>(maxPlayers);
    s.bots = static_cast<uint8_t>(bots);
    return s;
}

std::vector<PlayerInfo> Named(std::initializer_list<const char*> names)
{
    std::vector<PlayerInfo> list;
    for (const char* n : names)
        list.push_back({n, 0, 0});
    return list;
}

TEST(Suspect, AnswersThatContradictThemselves)
{
    NameCrowds crowds;
    for (int i = 0; i < 5; ++i)
        crowds.Add(Answer("crowd", 1, 10));
    for (int i = 0; i < 4; ++i)
        crowds.Add(Answer("network", 1, 10));
    const auto none = Named({});
    const auto two = Named({"a", "b"});
    const auto clones = Named({"Player", "Player", "Player", "x"});
    const auto mixed = Named({"a", "b", "a", "c"});
    const auto unnamed = Named({"", "", "", "", ""});
    struct Case {
        ServerStatus status;
        const std::vector<PlayerInfo>* players;
        Reasons reasons;
    };
    const Case cases[] = {
        {Answer("honest", 7, 32), &mixed, {}},
        {Answer("honest", 32, 32), nullptr, {}},
        {Answer("overfull", 40, 32), nullptr, {"more players than slots"}},
        {Answer("busy", 12, 32), &none, {"players claimed but none listed"}},
        {Answer("busy", 12, 32), &unnamed, {"players claimed but none listed"}},
        {Answer("bots only", 12, 32, 10), &none, {}},  // two humans: maybe between maps
        {Answer("few", 3, 32), &none, {}},
        {Answer("few listed", 12, 32), &two, {}},
        {Answer("clones", 4, 32), &clones, {"player list of clones"}},
        {Answer("crowd", 40, 32), &none, {"more players than slots", "players claimed but none listed", "same name on many addresses"}},
        {Answer("network", 1, 10), nullptr, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuspectReasons(c.status, c.players, crowds), c.reasons) << c.status.name;
    ServerStatus silent;
    silent.name = "crowd";
    EXPECT_EQ(SuspectReasons(silent, nullptr, crowds), Reasons{});
}

TEST(Suspect, QueryJsonMarksSuspectServers)
{
    using testing::Behaviour;
    testing::a2s::InfoFields overfull;
    overfull.name = "overfull";
    overfull.players = 40;
    overfull.maxPlayers = 32;
    overfull.bots = 0;
    testing::a2s::InfoFields honest;
    honest.name = "honest";
    testing::FakeA2sServers servers({{Behaviour::Current, overfull}, {Behaviour::Current, honest}});
    const auto r = testing::RunCliWith({"add", servers.Address(0), "add", servers.Address(1), "query", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto rows = nlohmann::json::parse(r.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["suspect"], nlohmann::json::parse(R"(["more players than slots"])"));
    EXPECT_FALSE(rows[1].contains("suspect"));
}

} // namespace
} // namespace quornel::find
