// quornel-cli find against a Web API and master servers of the tests' own on loopback.
#include "common/Errors.h"
#include "find/FakeSources.h"
#include "find/Finder.h"
#include "platform/ProgramModule.h"
#include "support/CliRun.h"
#include "support/FakeHostLookup.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace quornel::cli {
namespace {

using testing::FakeHttpServer;
using testing::FakeMaster;
using testing::FakeMasterSpec;
using testing::RunCliWith;

// Thirty-two letters and digits, the key shape the error messages below describe.
constexpr const char* kKey = "0123456789ABCDEF0123456789ABCDEF";

// Windows has no unsetenv; there _putenv_s with an empty value removes the variable, so an empty
// value unsets it on both platforms.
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

const char* kAnswer = R"({"response":{"servers":[
  {"addr":"127.0.0.1:27015","gameport":27015,"steamid":"1","name":"First \"quoted\" one","map":"de_dust2","players":5,"max_players":20,
   "bots":1,"secure":true,"dedicated":true,"os":"l","version":"1.1.2.7"},
  {"addr":"169.254.10.20:27015","name":"relay","map":"de_dust2","players":30,"max_players":32},
  {"addr":"127.0.0.2:27015","name":"Second\\","map":"de_dust2","players":2,"max_players":10,"os":"w"},
  {"addr":"127.0.0.2:27016","name":"Third","map":"de_dust2","players":1,"max_players":10},
  {"addr":"127.0.0.4:27015","name":"Empty, though the filter asked for none","map":"de_dust2","players":0,"max_players":10},
  {"addr":"127.0.0.3:27015","name":"Blacklisted","map":"de_dust2","players":0,"max_players":10}
]}})";

class FindCli : public testing::TempFolderTest {
protected:
    void SetUp() override
    {
        // Both cache variables point at the temporary folder, so the kept list lands in
        // dir/cache/Quornel on either platform.
        TempFolderTest::SetUp();
        SetEnvironment("XDG_CACHE_HOME", (dir / "cache").string());
        SetEnvironment("LOCALAPPDATA", (dir / "cache").string());
        SetEnvironment("QUORNEL_STEAM_KEY", kKey);
        // No keyring answers here: the user's own is never asked.
        SetEnvironment("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (dir / "no-bus").string());
    }
    void TearDown() override
    {
        // Clearing the key keeps it from carrying over into tests that expect none.
        SetEnvironment("QUORNEL_STEAM_KEY", "");
        TempFolderTest::TearDown();
    }
};

TEST_F(FindCli, FindsThroughTheWebApiLeavesOutFakesAndMergesIntoTheList)
{
    FakeHttpServer api([](const std::string& target) {
        if (target.rfind("/IGameServersService/GetServerList/v1/?", 0) != 0)
            return FakeHttpServer::Reply(404, "");
        return FakeHttpServer::Reply(200, kAnswer);
    });
    testing::WriteBytes(dir / "blacklist.txt", "# known fakes\n127.0.0.3\n");
    const auto r = RunCliWith({"add", "127.0.0.2:27015;mine", "find", "--api=" + api.Url(), "--map=de_dust2", "--not-empty",
                               "--max-per-ip=1", "--blacklist=" + (dir / "blacklist.txt").string(), "list"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "127.0.0.1:27015\t5/20\t1\tde_dust2\tFirst \"quoted\" one\n"
                     "127.0.0.2:27015\t2/10\t0\tde_dust2\tSecond\\\n"
                     "1\t127.0.0.2:27015\tmine\n"
                     "2\t127.0.0.1:27015\tFirst 'quoted' one\n");
    EXPECT_EQ(r.err, "quornel-cli: find: the blacklist used: " + (dir / "blacklist.txt").string() +
                         "\nquornel-cli: find: left out 4 servers: 1 link-local, 1 on the blacklist, 1 past 1 per IP address, 1 left out by "
                         "the filter\n");
    const auto targets = api.Targets();
    ASSERT_EQ(targets.size(), 1u);
    // Only the map and --not-empty go into the filter, with each backslash sent as %5C. The
    // blacklist and the cap stay local, and limit=10000 is asked when no --limit is given.
    EXPECT_EQ(targets[0], std::string("/IGameServersService/GetServerList/v1/?key=") + kKey +
                              "&filter=%5Cappid%5C10%5Cgamedir%5Ccstrike%5Cmap%5Cde_dust2%5Cempty%5C1&limit=10000");
    // The list found is kept for when the source fails.
    EXPECT_NE(testing::ReadBytes(dir / "cache" / "Quornel" / "found-servers.json").find("127.0.0.2:27015"), std::string::npos);
}

TEST_F(FindCli, JsonHasTheServersFields)
{
    FakeHttpServer api([](const std::string&) { return FakeHttpServer::Reply(200, kAnswer); });
    // --limit=1 keeps only the first server. The JSON renames secure to vac, gameport to game_port
    // and steamid to steam_id.
    const auto r = RunCliWith({"find", "--api=" + api.Url(), "--json", "--limit=1"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto rows = nlohmann::json::parse(r.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], nlohmann::json::parse(R"({"address":"127.0.0.1:27015","name":"First \"quoted\" one","map":"de_dust2","players":5,
        "max_players":20,"bots":1,"vac":true,"game_port":27015,"steam_id":"1","dedicated":true,"os":"l","version":"1.1.2.7"})"));
    // With a query --json after it, the run prints one JSON document: the query's array.
    const auto both = RunCliWith({"find", "--api=" + api.Url(), "--json", "--limit=1", "query", "--json", "--timeout=100", "--tries=1"});
    ASSERT_EQ(both.code, 0) << both.err;
    const auto queried = nlohmann::json::parse(both.out);
    ASSERT_EQ(queried.size(), 1u);
    EXPECT_EQ(queried[0]["address"], "127.0.0.1:27015");
    EXPECT_TRUE(queried[0].contains("status"));
}

TEST_F(FindCli, FailuresEndTheRunBeforeAnythingIsWritten)
{
    FakeHttpServer api([](const std::string& target) {
        if (target.find("limit=7") != std::string::npos)
            return FakeHttpServer::Reply(200, "{\"response\":{\"servers\":[{\"addr\":");
        return FakeHttpServer::Reply(403, "<html><body>Forbidden</body></html>");
    });
    const std::string file = (dir / "out.vdf").string();
    const std::string blacklist = (dir / "blacklist.txt").string();
    testing::WriteBytes(blacklist, "1.2.3.4\n# fine\n1.2.3.0/40\n");
    struct Case {
        std::vector<std::string> args;
        std::string key;
        std::string message;
    };
    // A message without a trailing newline is compared only as a prefix of stderr.
    const Case cases[] = {
        {{"find", "--api=" + api.Url()}, kKey,
         "quornel-cli: find: the Steam Web API refused the key (HTTP 403): check the key in QUORNEL_STEAM_KEY\n"},
        {{"find", "--api=" + api.Url(), "--limit=7"}, kKey, "quornel-cli: find: the server list's answer is not JSON (at byte 32)\n"},
        {{"find", "--api=" + api.Url()}, "",
         "quornel-cli: find needs your own Steam Web API key in the environment variable QUORNEL_STEAM_KEY or the keyring (or "
         "--master=HOST:PORT to ask a master server)"},
        {{"find", "--api=" + api.Url()}, "not-a-key",
         "quornel-cli: find: the key in QUORNEL_STEAM_KEY is not a Steam Web API key (32 letters and digits)\n"},
        {{"find", "--api=" + api.Url(), "--blacklist=" + blacklist + ".missing"}, kKey,
         "quornel-cli: find: the blacklist " + blacklist + ".missing does not exist\n"},
        {{"find", "--api=http://192.0.2.1"}, kKey,
         "quornel-cli: find: only https:// is used to fetch the server list (http://192.0.2.1 refused)\n"},
    };
    // Each case adds a server first and exports last. Exit code 1 with no export file shows the
    // failing find stopped the run before anything was written; the key must also stay out of
    // stderr.
    for (const Case& c : cases) {
        SetEnvironment("QUORNEL_STEAM_KEY", c.key);
        std::vector<std::string> args = {"add", "1.2.3.4"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"export", file});
        const auto r = RunCliWith(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err.substr(0, c.message.size()), c.message);
        EXPECT_EQ(r.err.find(kKey), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(FindCli, UsageErrorsRunNothing)
{
    // Each argument list is bad on its own: an unknown region, a zero or non-numeric limit, cap or
    // deadline, a backslash in the map, both --api and --master, or a malformed key.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"find", "--region=mars"},
             {"find", "--limit=0"},
             {"find", "--limit=many"},
             {"find", "--max-per-ip=0"},
             {"find", "--deadline=0"},
             {"find", "--deadline=soon"},
             {"find", "--map=a\\b"},
             {"find", "--api=https://x", "--master=127.0.0.1:1"},
             {"find", "--key=abc"}}) {
        const auto r = RunCliWith(args);
        // Usage errors exit with 2, apart from the 1 used for failures during the run.
        EXPECT_EQ(r.code, 2) << args[1];
    }
}

TEST_F(FindCli, FindsThroughMastersPageByPage)
{
    FakeMasterSpec spec;
    for (uint32_t i = 0; i < 12; ++i)
        spec.servers.push_back({0x7F000100 + i, static_cast<uint16_t>(27015 + i % 2)});
    // Pages of 5 give servers 0–4, 5–9, then 10–11 with the zero entry that ends the list: three
    // requests.
    spec.pageSize = 5;
    FakeMaster master(spec);
    FakeMasterSpec otherSpec;
    otherSpec.servers = {spec.servers[3], {0x7F000200, 27015}, {0xA9FE0101, 27015}};
    // The second master lists a copy of servers[3], one new server and one counted as link-local,
    // so the count is 12 + 1 = 13.
    FakeMaster other(otherSpec);
    const auto r = RunCliWith({"find", "--master=" + master.Address(), "--master=" + other.Address(), "--region=europe", "--not-full", "count"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("127.0.1.0:27015\t?/?\t?\t\t\n"), std::string::npos); // the masters' pages may come in either order
    // The count's total is the last line; the search starts before the final newline to skip it.
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "13\n");
    EXPECT_EQ(r.err, "quornel-cli: find: left out 1 server: 1 link-local\n");
    const auto requests = master.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], std::string("\x31\x03" "0.0.0.0:0\0\\appid\\10\\gamedir\\cstrike\\full\\1\0", 45));
    // Each later request's seed is the last server of the page before: servers[4] here and
    // servers[9] in the next request.
    EXPECT_EQ(requests[1].substr(0, 17), std::string("\x31\x03" "127.0.1.4:27015\0", 17));
    EXPECT_EQ(requests[2].substr(0, 17), std::string("\x31\x03" "127.0.1.9:27016\0", 17));
}

TEST_F(FindCli, AMasterThatFellSilentIsReportedAndWhatItGaveKept)
{
    FakeMasterSpec spec;
    spec.servers = {{0x7F000101, 27015}, {0x7F000102, 27015}};
    spec.pageSize = 1;
    spec.answeredPages = 1;
    FakeMaster master(spec);
    const auto r = RunCliWith({"find", "--master=" + master.Address(), "count"});
    // A master falling silent partway through still exits 0 with what it gave, and the count line
    // reads 1.
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "127.0.1.1:27015\t?/?\t?\t\t\n1\n");
    EXPECT_EQ(r.err, "quornel-cli: find: the master server " + master.Address() +
                         " stopped answering after 1 server (masters limit how often they are asked: try again in a minute)\n");
}

class NoHttp final : public find::HttpFetcher {
public:
    // Every Get throws, so any HTTP use would fail these master-only Finder tests.
    find::HttpReply Get(const find::HttpRequest&) override { throw QuornelError("no HTTP here"); }
};

std::vector<std::string> Addresses(const std::vector<find::FoundServer>& servers)
{
    std::vector<std::string> out;
    for (const find::FoundServer& s : servers)
        out.push_back(s.Address());
    return out;
}

// A master's list goes on page by page, each part without the fakes, the
// cap per IP address counting across the pages and the limit cutting the
// last: the parts are the result's list, in its order.
TEST(Finder, HandsAMastersListOnPageByPage)
{
    FakeMasterSpec spec;
    spec.servers = {{0x7F000101, 27015}, {0xA9FE0101, 27015}, {0x7F000102, 27015}, {0x7F000101, 27016},
                    {0x7F000103, 27015}, {0x7F000101, 27017}, {0x7F000104, 27015}, {0x7F000105, 27015}};
    spec.pageSize = 3;
    FakeMaster master(spec);
    find::FindRequest request;
    request.masters = {master.Address()};
    request.limit = 7;
    request.maxPerAddress = 2;
    request.blacklist = find::Blacklist::Read("127.0.1.3\n");
    // A zero gap asks for the next page at once, keeping the test quick.
    request.masterPacing.requestGap = std::chrono::milliseconds(0);
    NoHttp http;
    testing::FakeHostLookup lookup;
    find::Finder finder(request, http, lookup);
    std::vector<std::vector<std::string>> parts;
    const find::FindResult result = finder.Run({}, [&](std::vector<find::FoundServer> part) { parts.push_back(Addresses(part)); });
    EXPECT_EQ(parts, (std::vector<std::vector<std::string>>{{"127.0.1.1:27015", "127.0.1.2:27015"}, {"127.0.1.1:27016"}, {"127.0.1.4:27015"}}));
    EXPECT_EQ(Addresses(result.servers), (std::vector<std::string>{"127.0.1.1:27015", "127.0.1.2:27015", "127.0.1.1:27016", "127.0.1.4:27015"}));
    EXPECT_EQ(result.leftOut.linkLocal, 1u);
    EXPECT_EQ(result.leftOut.blacklisted, 1u);
    EXPECT_EQ(result.leftOut.overCap, 1u);
}

// The Web API's answers as a test's fake gives them: the servers of the
// list, as many as the request's limit asks for, each once or as often as
// the list has it.
std::string WebApiAnswer(const std::vector<std::string>& entries, const std::string& target)
{
    // With no &limit= in the target, every entry is served.
    size_t limit = entries.size();
    if (const size_t at = target.find("&limit="); at != std::string::npos)
        limit = std::stoul(target.substr(at + 7));
    std::string body = R"({"response":{"servers":[)";
    for (size_t i = 0; i < entries.size() && i < limit; ++i)
        body += (i ? "," : "") + entries[i];
    return FakeHttpServer::Reply(200, body + "]}}");
}

std::string Entry(int host, int port, const std::string& name = "s", int region = 3)
{
    // Builds an entry at 127.0.1.host:port; region 3 is the default.
    return R"({"addr":"127.0.1.)" + std::to_string(host) + ":" + std::to_string(port) + R"(","name":")" + name +
           R"(","map":"de_dust2","players":1,"max_players":10,"region":)" + std::to_string(region) + "}";
}

// An empty or failed find keeps the list found before, and the list kept
// says where it came from.
TEST_F(FindCli, OnlyAListFoundReplacesTheOneKept)
{
    FakeHttpServer api([](const std::string& target) {
        if (target.find("de_dust2") != std::string::npos)
            return WebApiAnswer({Entry(1, 27015), Entry(2, 27015)}, target);
        if (target.find("typo") != std::string::npos)
            return FakeHttpServer::Reply(200, R"({"response":{}})");
        return FakeHttpServer::Reply(500, "");
    });
    const auto cache = dir / "cache" / "Quornel" / "found-servers.json";
    auto r = RunCliWith({"find", "--api=" + api.Url(), "--map=de_dust2"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string kept = testing::ReadBytes(cache);
    // The kept file starts with where the list came from, and with no --region given, its region
    // is "all".
    EXPECT_EQ(kept.rfind(R"({"found":{"source":")" + api.Url() + R"(","filter":"\\appid\\10\\gamedir\\cstrike\\map\\de_dust2","region":"all")", 0), 0u) << kept;
    r = RunCliWith({"find", "--api=" + api.Url(), "--map=typo"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    // An answer with no list exits 0 and prints nothing, and the kept file stays byte for byte the
    // same.
    EXPECT_EQ(r.err, "quornel-cli: find: the Web API's answer holds no list of servers: none passes the filter\n");
    EXPECT_EQ(testing::ReadBytes(cache), kept);
    r = RunCliWith({"find", "--api=" + api.Url(), "--map=other"});
    // HTTP 500 fails the run, and the message points to the list still kept.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("the last list found is kept in"), std::string::npos) << r.err;
    EXPECT_EQ(testing::ReadBytes(cache), kept);
}

// Each server once, whatever the source: a copy counts neither in the list
// nor against the cap.
TEST_F(FindCli, TheWebApisCopiesOfAServerAreLeftOut)
{
    FakeHttpServer api([](const std::string& target) {
        return WebApiAnswer({Entry(1, 27015, "a"), Entry(1, 27015, "a"), Entry(1, 27015, "a"), Entry(1, 27016, "b")}, target);
    });
    const auto r = RunCliWith({"find", "--api=" + api.Url(), "--max-per-ip=2", "count"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "127.0.1.1:27015\t1/10\t0\tde_dust2\ta\n127.0.1.1:27016\t1/10\t0\tde_dust2\tb\n2\n");
    EXPECT_EQ(r.err, "");
}

// The region is picked before the limit cuts, and a cut is said.
TEST_F(FindCli, TheRegionComesBeforeTheLimit)
{
    std::vector<std::string> entries;
    for (int i = 1; i <= 12; ++i)
        entries.push_back(Entry(i, 27015, "s" + std::to_string(i), i % 2 ? 3 : 1));
    FakeHttpServer api([&](const std::string& target) { return WebApiAnswer(entries, target); });
    auto r = RunCliWith({"find", "--api=" + api.Url(), "--region=europe", "--limit=4", "count"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "4\n");
    EXPECT_NE(r.out.find("127.0.1.7:27015"), std::string::npos);
    EXPECT_EQ(r.err, "quornel-cli: find: the list was cut at the limit of 4 servers (2 more were left out)\n");
    // Without a region the source is asked for the limit: it may hold more.
    r = RunCliWith({"find", "--api=" + api.Url(), "--limit=5", "count"});
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "5\n");
    // The source returned exactly the 5 it was asked for, so the run says the list may go on.
    EXPECT_EQ(r.err, "quornel-cli: find: the Web API gave as many servers as were asked of it (5): it may hold more\n");
}

// One stray byte in one server's name is that name's, not the answer's.
TEST_F(FindCli, ANameThatIsNotUtf8IsRepaired)
{
    FakeHttpServer api([](const std::string& target) { return WebApiAnswer({Entry(1, 27015, "caf\xE9"), Entry(2, 27015, "ok")}, target); });
    const auto r = RunCliWith({"find", "--api=" + api.Url()});
    ASSERT_EQ(r.code, 0) << r.err;
    // The lone 0xE9 is not valid UTF-8 and becomes U+FFFD (EF BF BD) in that name only; the second
    // server is listed unharmed.
    EXPECT_EQ(r.out, "127.0.1.1:27015\t1/10\t0\tde_dust2\tcaf\xEF\xBF\xBD\n127.0.1.2:27015\t1/10\t0\tde_dust2\tok\n");
}

// A blacklist's bad lines are reported by number and the good ones count;
// a byte-order mark is no line of its own.
TEST_F(FindCli, ABlacklistsBadLinesAreReportedAndTheGoodOnesCount)
{
    FakeHttpServer api([](const std::string& target) { return WebApiAnswer({Entry(1, 27015), Entry(2, 27015), Entry(3, 27015)}, target); });
    const std::string blacklist = (dir / "blacklist.txt").string();
    testing::WriteBytes(blacklist, "\xEF\xBB\xBF" "127.0.1.1\r\n# fine\n1.2.3.0/40\n127.0.1.2:27015\nnonsense\n");
    const auto r = RunCliWith({"find", "--api=" + api.Url(), "--blacklist=" + blacklist});
    // Bad blacklist lines don't fail the run: it exits 0.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "127.0.1.3:27015\t1/10\t0\tde_dust2\ts\n");
    EXPECT_EQ(r.err, "quornel-cli: find: the blacklist " + blacklist + ", line 3: '1.2.3.0/40' is no address, address:port or address/bits (left out)\n"
                     "quornel-cli: find: the blacklist " + blacklist + ", line 5: 'nonsense' is no address, address:port or address/bits (left out)\n"
                     "quornel-cli: find: the blacklist used: " + blacklist + "\n"
                     "quornel-cli: find: left out 2 servers: 2 on the blacklist\n");
}

// Without --blacklist the window's own (beside its settings file, here
// beside the program) is used and named; --no-blacklist uses none.
TEST_F(FindCli, TheWindowsBlacklistIsUsedUnlessAnotherOrNoneIsAsked)
{
    FakeHttpServer api([](const std::string& target) { return WebApiAnswer({Entry(1, 27015), Entry(2, 27015)}, target); });
    const std::filesystem::path windows = std::filesystem::path(ProgramFolder()) / "blacklist.txt";
    // This stops the test from overwriting and then deleting a blacklist that already sits beside
    // the program.
    ASSERT_FALSE(std::filesystem::exists(windows));
    testing::WriteBytes(windows, "127.0.1.1\n");
    auto r = RunCliWith({"find", "--api=" + api.Url()});
    const auto withNone = RunCliWith({"find", "--api=" + api.Url(), "--no-blacklist"});
    // The file is removed before any check, so a failed check cannot leave it in place for later
    // runs.
    std::filesystem::remove(windows);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "127.0.1.2:27015\t1/10\t0\tde_dust2\ts\n");
    EXPECT_EQ(r.err, "quornel-cli: find: the blacklist used: " + windows.string() + "\nquornel-cli: find: left out 1 server: 1 on the blacklist\n");
    EXPECT_EQ(withNone.out, "127.0.1.1:27015\t1/10\t0\tde_dust2\ts\n127.0.1.2:27015\t1/10\t0\tde_dust2\ts\n");
    EXPECT_EQ(withNone.err, "");
    // Asking for a blacklist and for none at once is a usage error.
    EXPECT_EQ(RunCliWith({"find", "--blacklist=x", "--no-blacklist"}).code, 2);
}

// A master cut at the limit says so; a filter too long for one request is
// refused before it is sent.
TEST_F(FindCli, AnEndlessMasterIsCutAtTheLimitAndSaysSo)
{
    FakeMasterSpec spec;
    spec.endless = true;
    spec.pageSize = 10;
    FakeMaster master(spec);
    // Pages of 10 mean a limit of 15 needs 2 requests: all of the first page and 5 of the second.
    auto r = RunCliWith({"find", "--master=" + master.Address(), "--limit=15", "count"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "15\n");
    EXPECT_EQ(r.err, "quornel-cli: find: the master server " + master.Address() + "'s list was cut at the limit of 15 servers: it may hold more\n");
    r = RunCliWith({"find", "--master=" + master.Address(), "--filter=\\name_match\\" + std::string(1500, 'x')});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.rfind("quornel-cli: find: the filter is too long to send to the master server " + master.Address() + " (", 0), 0u) << r.err;
    // Still 2: the first run's requests. The 1500-byte filter was refused without being sent.
    EXPECT_EQ(master.Requests().size(), 2u);
}

find::FindRequest QuickMasters(std::vector<std::string> masters)
{
    find::FindRequest request;
    request.masters = std::move(masters);
    // A 200 ms timeout with one try makes a silent master fail fast. A zero gap and a high
    // per-minute rate keep pacing from slowing the tests.
    request.masterPacing.timeout = std::chrono::milliseconds(200);
    request.masterPacing.tries = 1;
    request.masterPacing.requestGap = std::chrono::milliseconds(0);
    request.masterPacing.requestsPerMinute = 10'000;
    return request;
}

// Each master that can't be asked, falls silent or speaks something else
// is reported in its own words, and the others' lists are the result; the
// find fails only when every master failed.
TEST(Finder, EachMasterThatFailsIsReportedAndTheOthersCount)
{
    FakeMasterSpec goodSpec;
    goodSpec.servers = {{0x7F000101, 27015}, {0x7F000102, 27015}};
    FakeMaster good(goodSpec);
    FakeMasterSpec silentSpec;
    silentSpec.answeredPages = 0;
    FakeMaster silent(silentSpec);
    FakeMasterSpec garbageSpec;
    garbageSpec.garbage = "\xFF\xFF\xFF\xFFjunk";
    FakeMaster garbage(garbageSpec);
    NoHttp http;
    testing::FakeHostLookup lookup;
    // As the first expected error shows, this name does not resolve through the fake lookup.
    lookup.immediate = {"nowhere.example"};
    find::Finder finder(QuickMasters({"nowhere.example:27010", silent.Address(), good.Address(), garbage.Address()}), http, lookup);
    const find::FindResult result = finder.Run();
    EXPECT_EQ(Addresses(result.servers), (std::vector<std::string>{"127.0.1.1:27015", "127.0.1.2:27015"}));
    // Errors follow the order the masters were given; the good master adds none and supplies the
    // only servers.
    EXPECT_EQ(result.errors, (std::vector<std::string>{"the master server's name nowhere.example does not resolve",
                                                       "the master server " + silent.Address() + " did not answer",
                                                       "the master server " + garbage.Address() + " answered with something that is not a server list"}));
    find::Finder none(QuickMasters({"nowhere.example:27010", silent.Address()}), http, lookup);
    try {
        none.Run();
        ADD_FAILURE() << "no failure";
    } catch (const QuornelError& e) {
        // With every master failing, Run throws a single error joining each master's message with
        // "; ".
        EXPECT_EQ(std::string(e.what()), "the master server's name nowhere.example does not resolve; the master server " + silent.Address() +
                                             " did not answer");
    }
}

// A master that adds one server a page is cut off when the find's time runs out.
TEST(Finder, AMasterThatTricklesIsCutOffAtTheDeadline)
{
    FakeMasterSpec spec;
    spec.endless = true;
    spec.pageSize = 1;
    FakeMaster master(spec);
    find::FindRequest request = QuickMasters({master.Address()});
    // With at least 20 ms between requests, the 400 ms deadline allows about 20 one-server pages.
    // That is more than 2 and well under 100, the bounds checked below.
    request.masterPacing.requestGap = std::chrono::milliseconds(20);
    request.deadline = std::chrono::milliseconds(400);
    NoHttp http;
    testing::FakeHostLookup lookup;
    std::vector<size_t> pages;
    request.masterProgress = [&](status::Endpoint, size_t, size_t page) { pages.push_back(page); };
    find::Finder finder(request, http, lookup);
    const find::FindResult result = finder.Run();
    EXPECT_GT(result.servers.size(), 2u);
    EXPECT_LT(result.servers.size(), 100u);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("servers listed (the find's time ran out)"), std::string::npos) << result.errors[0];
    ASSERT_FALSE(pages.empty());
    // The progress callback reports a page number for each page, and the last one cannot exceed
    // the requests the master received.
    EXPECT_LE(pages.back(), master.Requests().size());
}

} // namespace
} // namespace quornel::cli
