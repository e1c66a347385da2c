/*
 * Tests ReadServerList, which turns the JSON answer of the server list into a ServerListAnswer.
 * The answer holds the kept FoundServer entries and counters for entries it read but did not keep:
 * unreadable ones, duplicates, other regions and those past the limit. Structural faults throw
 * QuornelError with a fixed message, or with the byte offset when the text is not JSON.
 */
#include "common/Errors.h"
#include "find/ServerListReader.h"

#include <gtest/gtest.h>

namespace quornel::find {
namespace {

TEST(ServerListReader, ReadsEveryFieldOfAServer)
{
    // The steamid is given as a string because 90071992547409921 is above 2^53, which a JSON
    // double cannot hold exactly; the addr port (27016) and gameport (27015) are kept apart.
    const ServerListAnswer answer = ReadServerList(R"({"response":{"servers":[
        {"addr":"1.2.3.4:27016","gameport":27015,"steamid":"90071992547409921","name":"My \"best\" server","appid":10,
         "gamedir":"cstrike","version":"1.1.2.7/Stdio","product":"cstrike","region":3,"players":7,"max_players":32,"bots":2,
         "map":"de_dust2","secure":true,"dedicated":true,"os":"l","gametype":"a,b"}]}})");
    ASSERT_EQ(answer.servers.size(), 1u);
    const FoundServer& s = answer.servers[0];
    EXPECT_EQ(s.Address(), "1.2.3.4:27016");
    EXPECT_EQ(s.gamePort, 27015);
    EXPECT_EQ(s.steamId, 90071992547409921u);
    EXPECT_EQ(s.name, "My \"best\" server");
    EXPECT_EQ(s.map, "de_dust2");
    EXPECT_EQ(s.version, "1.1.2.7/Stdio");
    EXPECT_EQ(s.region, 3);
    EXPECT_EQ(s.players, 7);
    EXPECT_EQ(s.maxPlayers, 32);
    EXPECT_EQ(s.bots, 2);
    EXPECT_TRUE(s.secure);
    EXPECT_TRUE(s.dedicated);
    EXPECT_EQ(s.os, 'l');
    EXPECT_TRUE(s.detailed);
}

TEST(ServerListReader, SkipsWhatItDoesNotKnowAndKeepsDefaultsForWrongTypes)
{
    // Only response.servers is read: "extra", "after" and the nested object inside an entry are
    // skipped, so their names and players do not leak into the result.
    const ServerListAnswer answer = ReadServerList(R"({"extra":{"servers":[{"addr":"9.9.9.9:1"}]},
        "response":{"count":2,"servers":[
          {"addr":"1.1.1.1:27015","nested":{"name":"not this","players":99,"list":[1,{"map":"x"}]},"players":"many","name":5,
           "max_players":-4,"bots":1e9,"region":300,"secure":"yes"},
          {"name":"no address"},
          {"addr":"1.1.1.2","name":"no port"},
          {"addr":"1.1.1.3:0"},
          {"addr":"host.example:27015"},
          {"addr":"1.1.1.4:27015","name":"tab\there\nnew\u001bline","players":123456}
        ],"after":[{"addr":"8.8.8.8:1"}]}})");
    ASSERT_EQ(answer.servers.size(), 2u);
    // The four unreadable entries are: no addr, no port, port 0, and a host name instead of an
    // IPv4 address.
    EXPECT_EQ(answer.unreadable, 4u);
    const FoundServer& first = answer.servers[0];
    EXPECT_EQ(first.Address(), "1.1.1.1:27015");
    EXPECT_EQ(first.name, "");
    EXPECT_EQ(first.players, 0);
    EXPECT_EQ(first.maxPlayers, 0);
    EXPECT_EQ(first.bots, 0);
    // A region out of range (300) becomes 0xFF, while the other fields of the wrong type or out of
    // range keep their zero defaults.
    EXPECT_EQ(first.region, 0xFF);
    EXPECT_FALSE(first.secure);
    const FoundServer& second = answer.servers[1];
    // The tab, newline and escape in the name each become a space, and a players count of 123456
    // is capped at 65535.
    EXPECT_EQ(second.name, "tab here new line");
    EXPECT_EQ(second.players, 65535);
}

TEST(ServerListReader, AnAnswerWithoutServersHasNoneAndSaysSo)
{
    // A response without "servers" reads as not listed, while an empty list counts as listed with
    // no servers.
    EXPECT_FALSE(ReadServerList(R"({"response":{}})").listed);
    const ServerListAnswer empty = ReadServerList(R"({"response":{"servers":[]}})");
    EXPECT_TRUE(empty.listed);
    EXPECT_TRUE(empty.servers.empty());
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({})", "the server list's answer holds no \"response\" object"},
        {R"({"response":[1,2]})", "the server list's answer holds no \"response\" object"},
        {R"({"response":{"servers":{"addr":"1.1.1.1:1"}}})", "the server list's answer holds \"servers\" that is not a list"},
        {R"({"response":{"servers":"none"}})", "the server list's answer holds \"servers\" that is not a list"},
        {R"({"response":{"servers":null}})", "the server list's answer holds \"servers\" that is not a list"},
    };
    for (const Case& c : cases) {
        try {
            ReadServerList(c.text);
            ADD_FAILURE() << c.text;
        } catch (const QuornelError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

// Past the servers kept, entries are counted only: a hostile answer of
// millions costs no more memory than the limit's worth. Copies and other
// regions count apart, before the limit.
TEST(ServerListReader, KeepsTheRegionsServersOnceUpToTheLimit)
{
    std::string text = R"({"response":{"servers":[)";
    for (int i = 0; i < 20000; ++i)
        text += std::string(i ? "," : "") + R"({"addr":"10.0.)" + std::to_string(i / 250) + "." + std::to_string(i % 250) +
                R"(:27015","region":)" + (i % 4 == 0 ? "1" : "3") + R"(,"name":"a name long enough to cost something"})";
    text.insert(text.find(",{") + 1, R"({"addr":"10.0.0.1:27015","region":3},{"addr":"10.0.0.1:27015","region":3},)");
    const ServerListAnswer answer = ReadServerList(text + "]}}", {.keep = 10, .region = 3});
    EXPECT_EQ(answer.servers.size(), 10u);
    EXPECT_LE(answer.servers.capacity(), 10u);
    // Traced: 20000 + 2 entries; every fourth i is in region 1, which gives 5000 in another
    // region. The remaining 14990 past the 10 kept are counted only.
    EXPECT_EQ(answer.entries, 20002u);
    EXPECT_EQ(answer.duplicates, 2u);
    EXPECT_EQ(answer.otherRegion, 5000u);
    EXPECT_EQ(answer.pastLimit, 20002u - 2 - 5000 - 10);
    EXPECT_EQ(answer.servers[1].Address(), "10.0.0.2:27015");
}

TEST(ServerListReader, WhatIsNotAJsonObjectIsRefusedWithWhere)
{
    // Refused: empty text, HTML, a truncated document, a top-level array, number or string,
    // trailing text, and a lone 0xE9 byte that is not valid UTF-8.
    for (const char* text : {"", "<html><body>403 Forbidden</body></html>", R"({"response":{"servers":[{"addr":"1.1.1.1:1"})",
                             R"([{"addr":"1.1.1.1:1"}])", "42", R"({"response":{}} trailing)", "\"text\"", R"({"response":{"servers":[{"name":"caf)" "\xE9" R"("}]}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadServerList(text), QuornelError);
    }
    try {
        ReadServerList(R"({"response":{"servers":[}})");
        FAIL();
    } catch (const QuornelError& e) {
        // The offset is zero-based: the stray '}' sits at byte 24, right after the '[' at byte 23.
        EXPECT_STREQ(e.what(), "the server list's answer is not JSON (at byte 24)");
    }
}

TEST(ServerListReader, DeepNestingIsNoDanger)
{
    // 100000 nested arrays under an unknown key are skipped, and the one server after them is
    // still read.
    const std::string deep = R"({"response":{"servers":[{"addr":"1.1.1.1:1","x":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}}";
    EXPECT_EQ(ReadServerList(deep).servers.size(), 1u);
}

} // namespace
} // namespace quornel::find
