/*
 * Tests SuspectReasons, which turns one server's answer, its optional player list and a NameCrowds
 * tally into the list of reasons to suspect that server. The tally is built over the whole result
 * set. Small helpers build answered statuses and player lists, and each case compares the exact
 * reasons, in order. The crowd has to be filled from every server first, with Add for each status
 * (with its address when networks matter) and AddPlayers for each list. Only then is any server
 * judged, because shared names and shared player lists depend on all the others. The last test
 * runs the command-line query against fake servers and reads the suspect field of its JSON rows.
 */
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

// The counts are narrowed to uint8_t, so every value passed here stays below 256.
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

// The k-th name gets score 0 and 100 + 37.5·k seconds, so the times are 100, 137.5, 175 and so on,
// because list.size() is read before each push.
std::vector<PlayerInfo> Named(std::initializer_list<const char*> names)
{
    // Each with a time of its own, as real players have.
    std::vector<PlayerInfo> list;
    for (const char* n : names)
        list.push_back({n, 0, 100.0f + 37.5f * static_cast<float>(list.size())});
    return list;
}

TEST(Suspect, AnswersThatContradictThemselves)
{
    NameCrowds crowds;
    // The crowd is counted without addresses. The cases show that five servers named alike earn
    // "same name on many networks", while the four named "network" earn nothing.
    for (int i = 0; i < 5; ++i)
        crowds.Add(Answer("crowd", 1, 10));
    for (int i = 0; i < 4; ++i)
        crowds.Add(Answer("network", 1, 10));
    const auto none = Named({});
    const auto two = Named({"a", "b"});
    const auto clones = Named({"Player", "Player", "Player", "x"});
    const auto mixed = Named({"a", "b", "a", "c"});
    // Five blank names count as no names listed, so the busy server gets the same reason with this
    // list as with an empty one.
    const auto unnamed = Named({"", "", "", "", ""});
    struct Case {
        ServerStatus status;
        const std::vector<PlayerInfo>* players;
        Reasons reasons;
    };
    // Cases near each limit. 34 of 32 slots passes as reserved slots while 40 of 32 does not. A
    // busy server with no list is not marked when its claim is mostly bots (12 with 10 bots), when
    // it claims only 3 players, or when at least two names are listed. Several reasons come in a
    // fixed order.
    const Case cases[] = {
        {Answer("honest", 7, 32), &mixed, {}},
        {Answer("honest", 32, 32), nullptr, {}},
        {Answer("overfull", 40, 32), nullptr, {"more players than slots"}},
        {Answer("reserved slots", 34, 32), nullptr, {}},
        {Answer("busy", 12, 32), &none, {"players claimed but none listed"}},
        {Answer("busy", 12, 32), &unnamed, {"players claimed but none listed"}},
        {Answer("bots only", 12, 32, 10), &none, {}},  // two humans: maybe between maps
        {Answer("few", 3, 32), &none, {}},
        {Answer("few listed", 12, 32), &two, {}},
        {Answer("clones", 4, 32), &clones, {"player list of clones"}},
        {Answer("crowd", 40, 32), &none, {"more players than slots", "players claimed but none listed", "same name on many networks"}},
        {Answer("network", 1, 10), nullptr, {}},
    };
    // A null list means the player list was not asked, which is judged differently from an empty
    // list.
    for (const Case& c : cases)
        EXPECT_EQ(SuspectReasons(c.status, c.players, crowds), c.reasons) << c.status.name;
    // A status left in its default state gets no reasons, even under a crowd's name.
    ServerStatus silent;
    silent.name = "crowd";
    EXPECT_EQ(SuspectReasons(silent, nullptr, crowds), Reasons{});
}

// Copies the given players so each list can carry its own scores and times.
std::vector<PlayerInfo> Players(std::initializer_list<PlayerInfo> players)
{
    return std::vector<PlayerInfo>(players);
}

// Server answers as they come from honest servers, hosted ones, reserved
// slots and farms of several kinds, each judged beside all the others.
TEST(Suspect, FarmsAreMarkedAndHonestHostedServersAreNot)
{
    struct Server {
        // The IPv4 address as a 32-bit number. Adding n << 8 changes the third number, which these
        // cases treat as another network, while adding n keeps servers on one network.
        uint32_t address;
        ServerStatus status;
        std::vector<PlayerInfo> players;
        Reasons reasons;
    };
    const auto varied = Players({{"Kolya", 14, 1805.2f}, {"xX_sniper_Xx", 3, 240.7f}, {"Ana", 9, 912.0f}, {"mike", 0, 33.4f}, {"Zed", 21, 3030.9f}});
    // After a map change every score is 0, but the times still differ, which keeps this list apart
    // from farmList, where every player shares 1234.5 s.
    const auto mapChange = Players({{"Kolya", 0, 2.31f}, {"Ana", 0, 4.02f}, {"mike", 0, 3.57f}, {"Zed", 0, 6.8f}, {"Bo", 0, 2.9f}});
    const auto farmList = Players({{"Alex", 0, 1234.5f}, {"Dima", 0, 1234.5f}, {"Sasha", 0, 1234.5f}, {"Vova", 0, 1234.5f}});
    std::vector<PlayerInfo> numbered;
    for (int i = 1; i <= 20; ++i)
        numbered.push_back({"(" + std::to_string(i) + ")Player", i % 7, 60.0f * i + 0.25f * (i % 3)});
    // The scores rise by exactly one per player, 1 to 5.
    const auto steps = Players({{"a", 1, 10.5f}, {"b", 2, 20.25f}, {"c", 3, 31.0f}, {"d", 4, 40.75f}, {"e", 5, 55.5f}});
    // Every time is 0 while the server reports no bots.
    const auto ghosts = Players({{"Kolya", 3, 0}, {"Ana", 7, 0}, {"mike", 1, 0}, {"Zed", 12, 0}});
    std::vector<Server> servers = {
        // Honest: one community server, and one right after a map change.
        {0x0A010105, Answer("Dust2 Only | clan.example", 5, 20), varied, {}},
        {0x0A010106, Answer("Aztec | clan.example", 5, 20), mapChange, {}},
        // Reserved admin slots: one or two past the slots.
        {0x0A010107, Answer("Public with admin slots", 31, 30), {}, {}},
        {0x0A010108, Answer("Crowded far past its slots", 40, 32), {}, {"more players than slots"}},
    };
    // Stock names on five unrelated networks.
    for (uint32_t n = 0; n < 5; ++n)
        servers.push_back({0x0B000001 + (n << 8), Answer("Counter-Strike 1.6 Server", 0, 16), {}, {}});
    // A hosting company's six servers of one community on one network.
    for (uint32_t n = 0; n < 6; ++n)
        servers.push_back({0x0C000001 + n, Answer("GameHost Public", 2, 20), {}, {}});
    // A farm of one name spread over six networks.
    for (uint32_t n = 0; n < 6; ++n)
        servers.push_back({0x0D000001 + (n << 8), Answer("FREE VIP 24/7", 4, 32), {}, {"same name on many networks"}});
    // A farm packed into one network: ten servers, one name.
    for (uint32_t n = 0; n < 10; ++n)
        servers.push_back({0x0E000001 + n, Answer("MEGA FUN", 4, 32), {}, {"same name on many addresses"}});
    // "BEST PUBLIC #1-#6" on three addresses: every player at score 0 with
    // exactly 1234.5 s, the same list everywhere.
    for (uint32_t n = 0; n < 6; ++n)
        servers.push_back({0x0F000001 + n / 2, Answer("BEST PUBLIC #" + std::to_string(n + 1), 4, 32), farmList,
                           {"every player joined at the same moment", "same player list as another server"}});
    servers.push_back({0x10000001, Answer("Numbered", 20, 32), numbered, {"numbered clone names"}});
    servers.push_back({0x10000002, Answer("Steps", 5, 32), steps, {"players' scores follow a pattern"}});
    servers.push_back({0x10000003, Answer("Ghosts", 4, 32), ghosts, {"players look like bots, though it reports none"}});

    // Every server is counted before any is judged. That is how five stock names on five networks
    // pass while six networks mark a farm, and how six hosted servers on one network pass while
    // ten mark one.
    NameCrowds crowds;
    for (const Server& s : servers) {
        crowds.Add(s.status, s.address);
        crowds.AddPlayers(s.players);
    }
    // An empty list here stands for none asked.
    for (const Server& s : servers)
        EXPECT_EQ(SuspectReasons(s.status, s.players.empty() ? nullptr : &s.players, crowds), s.reasons) << s.status.name;
}

// Queries two fake servers through the CLI with --json. The rows come in the order the servers
// were added, and the honest row has no suspect key at all rather than an empty array.
TEST(Suspect, QueryJsonMarksSuspectServers)
{
    using testing::Behaviour;
    testing::a2s::InfoFields overfull;
    overfull.name = "overfull";
    overfull.players = 40;
    overfull.maxPlayers = 32;
    overfull.bots = 0;
    // Apart from its name, the honest server keeps the InfoFields defaults.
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
