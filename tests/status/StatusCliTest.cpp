/*
 * End-to-end tests of the command-line tool's status commands. Each test runs RunCliWith with a
 * chain of verbs (add, load, query, prune, take-names, list, export, sort, watch, connect-url)
 * against FakeA2sServers, fake game servers whose Behaviour picks how each one answers. They check
 * the exit code, the stdout lines and the stderr text; WithoutPing masks the query's
 * machine-dependent ping column before lines are compared. StatusCli starts ten servers for each
 * test, and AddAll adds them in index order, so row i is server i. CodePageCli covers how texts
 * sent in Windows code pages are read under --codepage and the locale, with Locale setting and
 * restoring the locale's variables around each case. Exit code 2 marks a usage error, and 1 a verb
 * that ran and failed.
 */
#include "status/FakeA2sServers.h"
#include "support/CliRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace quornel::cli {
namespace {

using testing::Behaviour;
using testing::FakeA2sServers;
using testing::FakeServerSpec;
using testing::RunCliWith;

// Splits on '\n' with getline, so a trailing newline adds no empty last element: "a\nb\n" gives
// {"a", "b"}, and empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The ping of an answer line as "P": it depends on the machine.
std::string WithoutPing(const std::string& line)
{
    // The address is the first tab-separated field and the ping the second. If there is no tab at
    // all, first is npos, first + 1 wraps to 0, and the second search also finds nothing.
    const size_t first = line.find('\t');
    const size_t second = line.find('\t', first + 1);
    if (second == std::string::npos)
        return line;
    return line.substr(0, first) + "\tP" + line.substr(second);
}

class StatusCli : public ::testing::Test {
protected:
    // Ten servers, one per test row; the tests index into this order, so it must not change.
    static std::vector<FakeServerSpec> Specs()
    {
        // The map holds a tab, which would split the tab-separated output into an extra column,
        // and the name holds control characters. The player count of 0/12 makes this row's line
        // differ from the default 7/32.
        testing::a2s::InfoFields hostile;
        hostile.name = "evil\x1b[31mred\x07";
        hostile.map = "de\tnuke";
        hostile.players = 0;
        hostile.maxPlayers = 12;
        hostile.bots = 0;
        // Of these, Silent (index 1) and Garbage (index 6) end up as "no answer"; every other
        // behaviour yields a fully read answer. The Late server's third field is its delay, which
        // the first test checks against the ping as at least 50.
        return {{Behaviour::Current},   {Behaviour::Silent},     {Behaviour::SplitNewer}, {Behaviour::Challenge},
                {Behaviour::Current, hostile}, {Behaviour::OlderThenCurrent}, {Behaviour::Garbage}, {Behaviour::SplitOlder},
                {Behaviour::Flood},     {Behaviour::Late, {}, 50}};
    }

    // Each server becomes the pair "add" and "address;row i"; the text after ';' is the row's
    // name, which the sort test prints back as "row i".
    std::vector<std::string> AddAll() const
    {
        std::vector<std::string> args;
        for (size_t i = 0; i < servers.size(); ++i) {
            args.push_back("add");
            args.push_back(servers.Address(i) + ";row " + std::to_string(i));
        }
        return args;
    }
    // Takes args by value so that the result is a new vector with more appended to it.
    std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) const
    {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    // The servers start when the fixture is built, before the test body, so AddAll and Address can
    // read their addresses.
    FakeA2sServers servers{Specs()};
};

TEST_F(StatusCli, QueryPrintsOneLineARowInListOrder)
{
    // Answers arrive at different times (server 9 is late), yet the lines must come out in the
    // list's row order.
    const auto r = RunCliWith(With(AddAll(), {"query", "--timeout=300", "--interval=0"}));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), servers.size());
    // The fake's default info, in column order after address and ping: players/max, bots, map and
    // name.
    const std::string ok = "\tP\t7/32\t1\tde_dust2\tfake server";
    // The hostile row: the tab in its map and each control character in its name come out as
    // single spaces, so the line keeps its six columns.
    const std::vector<std::string> expected = {
        servers.Address(0) + ok,
        servers.Address(1) + "\tno answer",
        servers.Address(2) + ok,
        servers.Address(3) + ok,
        servers.Address(4) + "\tP\t0/12\t0\tde nuke\tevil [31mred ",
        servers.Address(5) + ok,
        servers.Address(6) + "\tno answer",
        servers.Address(7) + ok,
        servers.Address(8) + ok,
        servers.Address(9) + ok,
    };
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(WithoutPing(lines[i]), expected[i]);
    // Takes everything after the first tab; stoi stops at the next tab, so it parses the ping
    // number alone.
    const std::string latePing = lines[9].substr(lines[9].find('\t') + 1);
    EXPECT_GE(std::stoi(latePing), 50);
}

TEST_F(StatusCli, JsonHasTheKeysOfWhatIsKnown)
{
    const auto r = RunCliWith(With(AddAll(), {"add", "0.0.0.0:27015", "query", "--json", "--timeout=300", "--tries=1", "--interval=0"}));
    EXPECT_EQ(r.code, 0);
    const auto json = nlohmann::json::parse(r.out);
    // The JSON is an array with one object per row, the unqueried row included.
    ASSERT_EQ(json.size(), servers.size() + 1);
    const auto& first = json[0];
    EXPECT_EQ(first["address"], servers.Address(0));
    EXPECT_EQ(first["status"], "ok");
    EXPECT_TRUE(first["ping_ms"].is_number_unsigned());
    EXPECT_EQ(first["players"], 7);
    EXPECT_EQ(first["max_players"], 32);
    EXPECT_EQ(first["bots"], 1);
    EXPECT_EQ(first["map"], "de_dust2");
    EXPECT_EQ(first["name"], "fake server");
    EXPECT_EQ(first["game"], "Counter-Strike");
    EXPECT_EQ(first["password"], false);
    EXPECT_EQ(first["vac"], true);
    // A silent server's object holds only address and status, with no null-valued keys for what is
    // unknown.
    EXPECT_EQ(json[1], (nlohmann::json{{"address", servers.Address(1)}, {"status", "no answer"}}));
    // The unqueried row carries its reason and, since nothing was sent, no ping.
    EXPECT_EQ(json.back()["status"], "not queried");
    EXPECT_EQ(json.back()["reason"], "address 0.0.0.0");
    EXPECT_FALSE(json.back().contains("ping_ms"));
}

TEST_F(StatusCli, PruneAndTakeNamesWorkOnTheLastQuery)
{
    // The order matters: query records results, prune drops the rows whose servers stayed silent
    // (1 and 6), a row is added after the query, and take-names copies the names servers sent onto
    // the rows.
    const auto r = RunCliWith(With(AddAll(), {"add", "0.0.0.0:1;zero", "query", "--timeout=300", "--tries=1", "--interval=0", "prune",
                                              "add", "127.61.255.1:9;added later", "take-names", "list"}));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "quornel-cli: prune: 1 row whose server was not asked stays: address 0.0.0.0 (1)\n");
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), servers.size() + 1 + 10); // the query's lines, then the list's
    const std::vector<std::string> listed(lines.end() - 10, lines.end());
    std::vector<std::string> expected;
    // The rows whose servers answered; the expected number column is i + 1 because rows are
    // numbered from 1 in list order.
    for (const size_t i : {0, 2, 3, 4, 5, 7, 8, 9}) {
        // The name taken for the hostile row has no trailing space, unlike its query line, where
        // the final control character shows as one.
        const std::string name = i == 4 ? "evil [31mred" : "fake server";
        expected.push_back(std::to_string(i + 1) + "\t" + servers.Address(i) + "\t" + name);
    }
    expected.push_back("11\t0.0.0.0:1\tzero");               // never asked: kept
    expected.push_back("\t127.61.255.1:9\tadded later"); // not in the query: kept, not renamed
    // Rows keep their line numbers; the added row has none until the next renumbering.
    EXPECT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(listed[i].substr(listed[i].find('\t')), expected[i].substr(expected[i].find('\t'))) << i;
}

// A favourites file holding these addresses, one entry each.
std::string FavoritesFile(const std::string& name, const std::vector<std::string>& addresses)
{
    // Writes a "Filters" > "Favorites" block of numbered entries (keys from 1, names "row 0" up),
    // each with a name and an address. Binary mode keeps "\n" untranslated on Windows, and a file
    // of the same name under TempDir is overwritten.
    const std::string path = ::testing::TempDir() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << "\"Filters\"\n{\n\t\"Favorites\"\n\t{\n";
    for (size_t i = 0; i < addresses.size(); ++i)
        out << "\t\t\"" << i + 1 << "\"\n\t\t{\n\t\t\t\"name\"\t\"row " << i << "\"\n\t\t\t\"address\"\t\"" << addresses[i]
            << "\"\n\t\t}\n";
    out << "\t}\n}\n";
    return path;
}

TEST(StatusCliPrune, KeepsTheRowsThatCouldNotBeAskedAndSaysWhy)
{
    FakeA2sServers servers({{Behaviour::Silent}});
    // Three rows: an IPv6 literal, a silent server, and text with trailing words that is no
    // address.
    const std::string file = FavoritesFile("prune-kept.vdf", {"[::1]:27015", servers.Address(0), "1.2.3.4:27015/pw +exec evil"});
    const auto r = RunCliWith({"load", file, "query", "--timeout=100", "--tries=1", "prune", "print", "addresses"});
    EXPECT_EQ(r.code, 0) << r.err;
    // The first three lines come from query and the last two from print. Only the silent server's
    // row is gone; the two rows that could not be asked stay.
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"[::1]:27015\tnot queried: IPv6 is not supported", servers.Address(0) + "\tno answer",
                                                      "1.2.3.4:27015/pw +exec evil\tnot queried: not an address", "[::1]:27015",
                                                      "1.2.3.4:27015/pw +exec evil"}));
    EXPECT_EQ(r.err, "quornel-cli: prune: 2 rows whose server was not asked stay: IPv6 is not supported (1), not an address (1)\n");
}

TEST(StatusCliNames, AServerNameCannotAddEntriesToTheExportedFile)
{
    testing::a2s::InfoFields hostile;
    // A name made of double quotes around key-like text that, written unchanged into the file,
    // would read as a second address entry.
    hostile.name = "x\" \"address\" \"203.0.113.9:27015";
    FakeA2sServers servers({{Behaviour::Current, hostile}});
    const std::string file = ::testing::TempDir() + "/take-names.vdf";
    const auto r = RunCliWith({"add", servers.Address(0), "query", "--timeout=300", "take-names", "list", "export", file});
    ASSERT_EQ(r.code, 0) << r.err;
    // In the list, the double quotes in the taken name have become single quotes.
    EXPECT_NE(r.out.find("\tx' 'address' '203.0.113.9:27015\n"), std::string::npos) << r.out;
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written.find("\"203.0.113.9:27015\""), std::string::npos) << written; // never a value of its own
    size_t addresses = 0;
    // Counts every "address" key in the written file; only the row's own may appear.
    for (size_t at = written.find("\"address\""); at != std::string::npos; at = written.find("\"address\"", at + 1))
        ++addresses;
    EXPECT_EQ(addresses, 1u) << written;
}

TEST(StatusCliNames, AServerNameEndingInABackslashCannotLetTheNextNameWriteEntries)
{
    testing::a2s::InfoFields evil;
    // A name ending in a backslash, which in a quoted value could escape the closing quote and so
    // join it to the next server's name, which is made to look like braces and keys.
    evil.name = "Evil\\";
    testing::a2s::InfoFields injecting;
    injecting.name = "} 7 { name INJECTED address 6.6.6.6:27015 }";
    FakeA2sServers servers({{Behaviour::Current, evil}, {Behaviour::Current, injecting}});
    const std::string file = ::testing::TempDir() + "/take-names-backslash.vdf";
    const auto exported = RunCliWith({"add", servers.Address(0), "add", servers.Address(1), "query", "--timeout=300", "take-names", "export", file});
    ASSERT_EQ(exported.code, 0) << exported.err;
    // The backslash comes back as '/', the second name comes back unchanged as text, and there are
    // exactly two rows.
    const std::string expected = "1\t" + servers.Address(0) + "\tEvil/\n2\t" + servers.Address(1) + "\t" + injecting.name + "\n";
    // Both readers of the file must see the same two rows.
    for (const char* reader : {"import", "load"}) {
        const auto r = RunCliWith({reader, file, "list"});
        EXPECT_EQ(r.code, 0) << reader << ": " << r.err;
        EXPECT_EQ(r.out, expected) << reader;
    }
}

TEST(StatusCliPrune, RemovesNothingWhenNotOneServerAnswered)
{
    FakeA2sServers servers({{Behaviour::Silent}, {Behaviour::Silent}});
    // Both servers are silent, so prune refuses and the run stops there; count never prints.
    const auto r = RunCliWith({"add", servers.Address(0), "add", servers.Address(1), "query", "--timeout=100", "--tries=1", "prune", "count"});
    // A refused prune is a failure (1), not a usage error (2).
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(Lines(r.out).size(), 2u); // the query's lines; the run ends at prune
    EXPECT_NE(r.err.find("not one of the 2 servers asked answered"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was removed"), std::string::npos) << r.err;
}

TEST(StatusCliDetails, PlayersRulesAndExtraDataInJson)
{
    testing::a2s::InfoFields info;
    // The server sends every optional extra field of its info reply, which the game_port to
    // game_id checks below read.
    info.allExtraData = true;
    info.gamePort = 27016;
    // The detailed server answers with Challenge behaviour, and the third server with Compressed.
    FakeServerSpec detailed{Behaviour::Challenge, info};
    detailed.players = {{"alice", 12, 61.5f}, {"bob", 0, 3.0f}};
    detailed.rules = {{"mp_timelimit", "30"}, {"sv_tags", "dust"}};
    FakeServerSpec compressed{Behaviour::Compressed};
    compressed.players = {{"carol", 5, 7.0f}};
    compressed.rules = {{"sv_gravity", "800"}};
    FakeA2sServers servers({detailed, {Behaviour::Silent}, compressed});
    const auto r = RunCliWith({"add", servers.Address(0), "add", servers.Address(1), "add", servers.Address(2), "query", "--players",
                               "--rules", "--json", "--timeout=300", "--tries=1"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    ASSERT_EQ(json.size(), 3u);
    const auto& first = json[0];
    EXPECT_EQ(first["status"], "ok");
    EXPECT_EQ(first["game_port"], 27016);
    EXPECT_EQ(first["steam_id"], "10376293545774415873");
    EXPECT_EQ(first["keywords"], "secure,dust");
    EXPECT_EQ(first["sourcetv_port"], 27020);
    EXPECT_EQ(first["game_id"], "4294968026");
    // Play times become whole seconds with the fraction dropped: 61.5 gives 61.
    EXPECT_EQ(first["player_list"], nlohmann::json::parse(R"([{"name":"alice","score":12,"seconds":61},{"name":"bob","score":0,"seconds":3}])"));
    EXPECT_EQ(first["rules"], nlohmann::json::parse(R"({"mp_timelimit":"30","sv_tags":"dust"})"));
    // The silent server gets no player_list key at all.
    EXPECT_FALSE(json[1].contains("player_list"));
    // Every reply compressed: each one is read whole, and the players and rules are still asked for.
    EXPECT_EQ(json[2]["status"], "ok");
    // A compressed reply is read whole, so it does not carry details_read.
    EXPECT_FALSE(json[2].contains("details_read"));
    EXPECT_EQ(json[2].value("name", ""), "fake server");
    ASSERT_TRUE(json[2].contains("player_list") && json[2].contains("rules")) << json[2];
    EXPECT_EQ(json[2]["player_list"], nlohmann::json::parse(R"([{"name":"carol","score":5,"seconds":7}])"));
    EXPECT_EQ(json[2]["rules"], nlohmann::json::parse(R"({"sv_gravity":"800"})"));

    // Tab output stays as it was.
    const auto tabs = RunCliWith({"add", servers.Address(0), "query", "--players", "--rules", "--timeout=300"});
    // --players and --rules add nothing to the tab output's line.
    EXPECT_EQ(WithoutPing(Lines(tabs.out).at(0)), servers.Address(0) + "\tP\t7/32\t1\tde_dust2\tfake server");
}

TEST(StatusCliDetails, HostileNamesAndTimesPrintSafely)
{
    testing::a2s::InfoFields info;
    // The literal is split before "2J" so that '2', a hex digit, is not taken into the \x9B
    // escape.
    info.name = "two\xE2\x80\xA8lines\xC2\x9B" "2J";
    info.map = "de\xC2\x85nuke";
    FakeServerSpec hostile{Behaviour::Current, info};
    // One time is huge and one infinite; both must come out as 0 seconds, while 90.5 gives 90.
    hostile.players = {{"long\xE2\x80\xA9stay", 1, 1e30f}, {"inf", 2, std::numeric_limits<float>::infinity()}, {"ok", 3, 90.5f}};
    FakeA2sServers servers({hostile});
    const auto tabs = RunCliWith({"add", servers.Address(0), "query", "--timeout=300"});
    ASSERT_EQ(tabs.code, 0) << tabs.err;
    // Each odd character between the name's words and in the map comes out as one space, keeping
    // the line on one line with its six columns.
    EXPECT_EQ(WithoutPing(tabs.out), servers.Address(0) + "\tP\t7/32\t1\tde nuke\ttwo lines 2J\n");

    const auto r = RunCliWith({"add", servers.Address(0), "query", "--players", "--json", "--timeout=300"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json[0]["player_list"],
              nlohmann::json::parse(R"([{"name":"long stay","score":1,"seconds":0},{"name":"inf","score":2,"seconds":0},)"
                                    R"({"name":"ok","score":3,"seconds":90}])"));
}

// An empty value removes the variable on both platforms: unsetenv on POSIX, and _putenv_s with an
// empty value on Windows.
void SetEnvironment(const char* name, const std::string& value)
{
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    if (value.empty())
        unsetenv(name);
    else
        setenv(name, value.c_str(), 1);
#endif
}

// The locale's variables for one test, LC_ALL's given, the others empty.
class Locale final {
public:
    // Saves each variable's old value, empty when unset, then sets LC_ALL to the given value and
    // empties the others. A variable that was set to an empty value is restored as unset.
    explicit Locale(const std::string& all)
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value ? value : "");
            // Builds a std::string so the names are compared by text rather than by pointer.
            SetEnvironment(name, name == std::string("LC_ALL") ? all : "");
        }
    }
    // Restores in kNames order; saved_ was filled in the same order, so index i matches.
    ~Locale()
    {
        for (size_t i = 0; i < std::size(kNames); ++i)
            SetEnvironment(kNames[i], saved_[i]);
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::string> saved_;
};

// Servers that send their texts in Windows code pages: a Russian one
// (Windows-1251), a Polish one (1250), and one with a UTF-8 name whose
// players' names are in 1251. The same bytes read under each choice.
class CodePageCli : public ::testing::Test {
protected:
    // Two servers send their texts as single-byte code-page bytes, and the third sends a UTF-8
    // name with code-page player names under Challenge behaviour, so one query covers names, a map
    // and players.
    static std::vector<FakeServerSpec> Specs()
    {
        testing::a2s::InfoFields russian;
        russian.name = "[RU] \xD1\xE5\xF0\xE2\xE5\xF0 \xE4\xEB\xFF \xF1\xE2\xEE\xE8\xF5"; // Сервер для своих
        russian.map = "\xEA\xE0\xF0\xF2\xE0"; // карта
        testing::a2s::InfoFields polish;
        // The literal is split so that 'd', a hex digit, is not read as part of the \xF3 escape.
        polish.name = "[PL] Serwer \xA3\xF3" "d\x9F"; // Łódź
        testing::a2s::InfoFields mixed;
        mixed.name = "[UA] Сервер 🙂";
        FakeServerSpec withPlayers{Behaviour::Challenge, mixed};
        withPlayers.players = {{"\xC8\xE3\xF0\xEE\xEA", 3, 10.0f}, {"Player", 1, 5.0f}}; // Игрок
        return {{Behaviour::Current, russian}, {Behaviour::Current, polish}, withPlayers};
    }

    // query --json's names (the servers'), maps and the third server's players.
    struct Read {
        std::vector<std::string> names;
        std::string map;
        std::vector<std::string> players;
    };
    // Adds each server without a name and runs query --players --json with the given options.
    // Collects each row's name ("?" if absent), the first row's map and the third row's player
    // names.
    Read Query(const std::vector<std::string>& options) const
    {
        std::vector<std::string> args;
        for (size_t i = 0; i < servers.size(); ++i) {
            args.push_back("add");
            args.push_back(servers.Address(i));
        }
        args.insert(args.end(), {"query", "--timeout=300", "--players", "--json"});
        args.insert(args.end(), options.begin(), options.end());
        const auto r = RunCliWith(args);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_EQ(r.code, 0) << r.err;
        Read read;
        const auto json = nlohmann::json::parse(r.out);
        for (const auto& row : json)
            read.names.push_back(row.value("name", "?"));
        read.map = json[0].value("map", "?");
        // If the third row has no player_list, the empty default leaves players empty, and the
        // caller's comparison fails.
        for (const auto& player : json[2].value("player_list", nlohmann::json::array()))
            read.players.push_back(player["name"]);
        return read;
    }

    FakeA2sServers servers{Specs()};
};

TEST_F(CodePageCli, TheSameBytesUnderEachChoice)
{
    // English sets the default choice, so the no-option and auto cases read like the explicit 1252
    // one.
    const Locale english("en_US.UTF-8");
    // This string is UTF-8 in the source and sent as such, so the code page chosen never changes
    // it.
    const std::string mixed = "[UA] Сервер 🙂"; // UTF-8: the same under every choice
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> names;
        std::string map;
        std::string player;
    };
    // Each case lists its options, the three servers' names, the first server's map and the third
    // server's first player; "Player" is plain ASCII and reads the same every time.
    const Case cases[] = {
        {{"--codepage=windows-1251"}, {"[RU] Сервер для своих", "[PL] Serwer Јуdџ", mixed}, "карта", "Игрок"},
        {{"--codepage=cp1250"}, {"[RU] Ńĺđâĺđ äë˙ ńâîčő", "[PL] Serwer Łódź", mixed}, "ęŕđňŕ", "Čăđîę"},
        {{"--codepage=1252"}, {"[RU] Ñåðâåð äëÿ ñâîèõ", "[PL] Serwer £ódŸ", mixed}, "êàðòà", "Èãðîê"},
        // The locale's language (en): Windows-1252.
        {{}, {"[RU] Ñåðâåð äëÿ ñâîèõ", "[PL] Serwer £ódŸ", mixed}, "êàðòà", "Èãðîê"},
        {{"--codepage=auto"}, {"[RU] Ñåðâåð äëÿ ñâîèõ", "[PL] Serwer £ódŸ", mixed}, "êàðòà", "Èãðîê"},
    };
    for (const Case& c : cases) {
        const Read read = Query(c.options);
        EXPECT_EQ(read.names, c.names) << ::testing::PrintToString(c.options);
        EXPECT_EQ(read.map, c.map) << ::testing::PrintToString(c.options);
        EXPECT_EQ(read.players, (std::vector<std::string>{c.player, "Player"})) << ::testing::PrintToString(c.options);
    }
}

TEST_F(CodePageCli, ByDefaultTheLocalesLanguageChooses)
{
    // Under ru and uk the Russian bytes read right; pl gives the same text as the cp1250 case
    // above, and de the same as 1252.
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "[RU] Сервер для своих"},
        {"uk_UA.UTF-8", "[RU] Сервер для своих"},
        {"pl_PL.UTF-8", "[RU] Ńĺđâĺđ äë˙ ńâîčő"},
        {"de_DE.UTF-8", "[RU] Ñåðâåð äëÿ ñâîèõ"},
    };
    for (const auto& [locale, name] : cases) {
        // Scoped to one iteration, so each locale is restored before the next one is set.
        const Locale chosen(locale);
        EXPECT_EQ(Query({}).names.at(0), name) << locale;
    }
    {
        // LC_ALL first, then LC_MESSAGES, then LANG.
        const Locale none("");
        SetEnvironment("LANG", "de_DE.UTF-8");
        SetEnvironment("LC_MESSAGES", "ru_RU.UTF-8");
        EXPECT_EQ(Query({}).names.at(0), "[RU] Сервер для своих");
    }
    // An option given wins over the locale.
    const Locale russian("ru_RU.UTF-8");
    // Checks the Polish server (index 1), which the Russian locale alone would read with the wrong
    // code page.
    EXPECT_EQ(Query({"--codepage=windows-1250"}).names.at(1), "[PL] Serwer Łódź");
}

TEST_F(CodePageCli, TakeNamesKeepsANameThatCouldNotBeRead)
{
    const std::string good = "[RU] Сервер для своих";
    // Server 0's row already has the right name, and server 2's row has "old"; server 1 is not
    // added.
    const auto args = [&](const std::string& codePage) {
        return std::vector<std::string>{"add", servers.Address(0) + ";" + good, "add", servers.Address(2) + ";old", "query",
                                        "--timeout=300", "--codepage=" + codePage, "take-names", "list"};
    };
    // Read right: the server's own name.
    auto r = RunCliWith(args("windows-1251"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("1\t" + servers.Address(0) + "\t" + good + "\n"), std::string::npos) << r.out;
    // Read as GBK, the Russian name loses a character: the row keeps its
    // name, the UTF-8 one is taken.
    r = RunCliWith(args("gbk"));
    ASSERT_EQ(r.code, 0) << r.err;
    // Under gbk only row 1 keeps its name, and stderr counts it; the run still exits with 0.
    EXPECT_EQ(r.err, "quornel-cli: take-names: kept 1 name that the servers sent in an unknown encoding\n");
    EXPECT_NE(r.out.find("1\t" + servers.Address(0) + "\t" + good + "\n"), std::string::npos) << r.out;
    // The third server's UTF-8 name reads the same under any code page, so it still replaces
    // "old".
    EXPECT_NE(r.out.find("2\t" + servers.Address(2) + "\t[UA] Сервер 🙂\n"), std::string::npos) << r.out;
}

TEST(StatusCliUsage, CodePageMustBeOneOffered)
{
    for (const char* op : {"query", "watch"}) {
        // koi8-r is not among the offered code pages, so both query and watch give a usage error
        // with the same list.
        const auto r = RunCliWith({"add", "127.0.0.1:1", op, "--codepage=koi8-r"});
        EXPECT_EQ(r.code, 2) << op;
        EXPECT_NE(r.err.find(std::string(op) + ": --codepage is one of auto, windows-1250, windows-1251"), std::string::npos) << r.err;
    }
}

TEST(StatusCliPrune, KeepsServersThatAnsweredThoughTheirAnswersWereUnread)
{
    // ChallengeOnly and CutShort servers answer but send nothing readable; Silent and Garbage
    // count as no answer.
    FakeA2sServers servers({{Behaviour::ChallengeOnly}, {Behaviour::CutShort}, {Behaviour::Silent}, {Behaviour::Garbage}});
    std::vector<std::string> args;
    for (size_t i = 0; i < servers.size(); ++i) {
        args.push_back("add");
        args.push_back(servers.Address(i));
    }
    for (const char* more : {"query", "--timeout=100", "--tries=1", "prune", "list"})
        args.push_back(more);
    const auto r = RunCliWith(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u + 2u);
    // An answer that could not be read shows "?" for the counts and empty map and name, but it has
    // a ping.
    EXPECT_EQ(WithoutPing(lines[0]), servers.Address(0) + "\tP\t?/?\t?\t\t");
    EXPECT_EQ(WithoutPing(lines[1]), servers.Address(1) + "\tP\t?/?\t?\t\t");
    EXPECT_EQ(lines[2], servers.Address(2) + "\tno answer");
    EXPECT_EQ(lines[3], servers.Address(3) + "\tno answer");
    // The list after prune keeps the two servers that answered, whatever they sent.
    EXPECT_NE(lines[4].find(servers.Address(0)), std::string::npos);
    EXPECT_NE(lines[5].find(servers.Address(1)), std::string::npos);
}

TEST(StatusCliDetails, ConnectUrlsUseTheAnsweredGamePort)
{
    testing::a2s::InfoFields info;
    // extraData carries the game port, which differs from the query port the row was added with.
    info.extraData = true;
    info.gamePort = 27016;
    FakeA2sServers servers({{Behaviour::Current, info}, {Behaviour::Silent}});
    const std::string host0 = servers.Address(0).substr(0, servers.Address(0).find(':'));
    // connect-url runs once before the query (2 links) and once after, with one more row (3
    // links); the query's 2 lines come between them.
    const auto r = RunCliWith({"add", servers.Address(0), "add", servers.Address(1), "connect-url", "query", "--timeout=100", "--tries=1",
                               "add", "game.example:27017", "connect-url"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u + 2u + 3u);
    EXPECT_EQ(lines[0], "steam://connect/" + servers.Address(0)); // before the query: the row's port
    EXPECT_EQ(lines[4], "steam://connect/" + host0 + ":27016");
    // The silent server gave no game port, so its link keeps the row's port.
    EXPECT_EQ(lines[5], "steam://connect/" + servers.Address(1));
    EXPECT_EQ(lines[6], "steam://connect/10.0.0.5:27017"); // add looked the host up
}

TEST(StatusCliDetails, ConnectUrlGivesNoLinkForARowThatIsNoAddress)
{
    const std::string file = FavoritesFile("connect-url.vdf", {"1.2.3.4:27015", "1.2.3.4:27015/pw +exec evil", "5.6.7.8"});
    const auto r = RunCliWith({"load", file, "connect-url"});
    // One bad row makes the exit code 1, but the links for the good rows are still printed.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "steam://connect/1.2.3.4:27015\nsteam://connect/5.6.7.8:27015\n");
    EXPECT_EQ(r.err, "quornel-cli: connect-url: no link to join \"1.2.3.4:27015/pw +exec evil\": its port is not a number from 1 to 65535\n");
}

TEST(StatusCliWatch, PrintsALineForEachChange)
{
    testing::a2s::InfoFields empty;
    empty.players = 0;
    empty.bots = 0;
    testing::a2s::InfoFields busy;
    busy.players = 12;
    busy.bots = 0;
    FakeServerSpec filling{Behaviour::Current, empty};
    // After the first round the server reports the busy info and one player, alice.
    filling.laterInfo = busy;
    filling.laterPlayers = {{"alice", 1, 5.0f}};
    FakeA2sServers servers({filling, {Behaviour::Current}, {Behaviour::Silent}});
    std::vector<std::chrono::seconds> waits;
    // The third argument receives each wait instead of sleeping, so the test records waits without
    // taking time. Two rounds need one wait.
    const auto r = RunCliWith({"add", servers.Address(0), "add", servers.Address(1), "add", servers.Address(2), "watch", "--every=1",
                               "--rounds=2", "--players=10", "--player=bob, alice"},
                              "", [&waits](std::chrono::seconds wait) { waits.push_back(wait); });
    ASSERT_EQ(r.code, 0) << r.err;
    // Only server 0 changes between the rounds; the first round prints no baseline, and the
    // unchanged and silent servers print nothing. 12 players passes the --players=10 threshold,
    // and alice is on the --player list.
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{servers.Address(0) + "\thas players\t12", servers.Address(0) + "\treached players\t12",
                                                      servers.Address(0) + "\tplayer joined\talice"}));
    EXPECT_EQ(waits, (std::vector<std::chrono::seconds>{std::chrono::seconds(5)})); // never more often than the window's least
    // Each of these is a usage error: a non-numeric interval, a player count that is not a number
    // or is 256, and a player list with no name in it.
    for (const char* bad : {"--every=x", "--players=lots", "--players=256", "--player=,"})
        EXPECT_EQ(RunCliWith({"watch", bad}).code, 2) << bad;
}

// sort by ping, players and map orders the rows by the last query's answers,
// the silent server last, as the window's status columns do.
TEST(StatusCliSort, ByTheLastQuerysAnswers)
{
    // Builds info with the given player and bot counts and map; the humans are players minus bots.
    const auto info = [](uint8_t players, uint8_t bots, const char* map) {
        testing::a2s::InfoFields fields;
        fields.players = players;
        fields.bots = bots;
        fields.map = map;
        return fields;
    };
    // Humans: row 0 has 3, row 1 has 2, and row 3 has 5. Maps: de_b, de_a and cs_c.
    FakeA2sServers servers({{Behaviour::Current, info(3, 0, "de_b")},
                            {Behaviour::Late, info(12, 10, "de_a"), 80}, // two humans, and the slowest
                            {Behaviour::Silent},
                            {Behaviour::Current, info(5, 0, "cs_c")}});
    std::vector<std::string> args;
    for (size_t i = 0; i < servers.size(); ++i) {
        args.push_back("add");
        args.push_back(servers.Address(i) + ";row " + std::to_string(i));
    }
    args.insert(args.end(), {"query", "--timeout=300", "--tries=1", "--interval=0"});
    // Appends the sort verbs and "print names" to a fresh copy of the query run, and returns the
    // last four lines, which are print's output after the query's lines. min keeps the slice
    // inside a shorter output.
    const auto sorted = [&](std::vector<std::string> sorts) {
        std::vector<std::string> run = args;
        run.insert(run.end(), sorts.begin(), sorts.end());
        run.insert(run.end(), {"print", "names"});
        const auto r = RunCliWith(run);
        EXPECT_EQ(r.code, 0) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        return std::vector<std::string>(lines.end() - std::min<ptrdiff_t>(4, static_cast<ptrdiff_t>(lines.size())), lines.end());
    };
    // Ascending by humans (2, 3, 5), with the silent row last.
    EXPECT_EQ(sorted({"sort", "players"}), (std::vector<std::string>{"row 1", "row 0", "row 3", "row 2"}));
    // Sorting by the same key twice reverses the order (5, 3, 2), and the silent row still comes
    // last.
    EXPECT_EQ(sorted({"sort", "players", "sort", "players"}), (std::vector<std::string>{"row 3", "row 0", "row 1", "row 2"}));
    // The last sort decides: the maps cs_c, de_a and de_b, then the silent row.
    EXPECT_EQ(sorted({"sort", "name", "sort", "map"}), (std::vector<std::string>{"row 3", "row 1", "row 0", "row 2"}));
    // The second ping sort puts the slowest first, the 80 ms server, and the silent row stays
    // last.
    const std::vector<std::string> byPing = sorted({"sort", "ping", "sort", "ping"});
    ASSERT_EQ(byPing.size(), 4u);
    EXPECT_EQ(byPing.front(), "row 1");
    EXPECT_EQ(byPing.back(), "row 2");

    // Without a query there are no pings to sort by: exit 1, and list never runs.
    const auto early = RunCliWith({"add", servers.Address(0), "sort", "ping", "list"});
    EXPECT_EQ(early.code, 1);
    EXPECT_EQ(early.out, "");
    EXPECT_EQ(early.err, "quornel-cli: sort: ping needs an earlier 'query'\n");
    // bots is no sort key, so this is a usage error.
    EXPECT_EQ(RunCliWith({"sort", "bots"}).code, 2);
}

TEST(StatusCliUsage, QuerySettingsAreClampedToPoliteOnes)
{
    FakeA2sServers servers({{Behaviour::Late, {}, 20}});
    // A 1 ms try would give up before the answer; the floor of 100 ms waits for it,
    // with room to spare on a loaded machine.
    const auto r = RunCliWith({"add", servers.Address(0), "query", "--timeout=1", "--tries=1", "--parallel=999999"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(WithoutPing(r.out), servers.Address(0) + "\tP\t7/32\t1\tde_dust2\tfake server\n");
}

TEST(StatusCliUsage, PruneAndTakeNamesNeedAnEarlierQuery)
{
    // Each is a usage error that stops before any output: prune or take-names before any query (a
    // later query does not count), and bad or missing option values.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"prune"}, {"add", "127.0.0.1", "take-names", "query"}, {"query", "--tries=0"}, {"query", "--parallel=x"},
             {"query", "--timeout"}, {"query", "--interval=-1"}, {"query", "--json=1"}}) {
        const auto r = RunCliWith(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Try 'quornel-cli --help'"), std::string::npos);
    }
    // A query over an empty list still counts as a query, so prune and take-names run and count
    // prints 0.
    const auto empty = RunCliWith({"query", "prune", "take-names", "count"});
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(empty.out, "0\n");
}

} // namespace
} // namespace quornel::cli
