/*
 * Writes a found list with WriteLastFound to a file named by LastFoundFile, reads it back with
 * ReadLastFound field by field, and checks the text WhereText gives for its source. A missing or
 * truncated file gives nullopt, while a file that cannot be written throws.
 */
#include "find/FindCache.h"
#include "platform/AtomicFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quornel::find {
namespace {

class FindCacheFile : public testing::TempFolderTest {
};

TEST_F(FindCacheFile, TheLastListReadsBackAsItWasWritten)
{
    FoundServer detailed;
    detailed.endpoint = {0x01020304, 27016};
    detailed.name = "quote \" back\\slash \xC3\xA9";
    detailed.map = "de_dust2";
    detailed.version = "1.1.2.7";
    // This value is above 2^53, where a double can no longer hold every integer, so an exact round
    // trip shows it isn't stored as a JSON number read back as a double.
    detailed.steamId = 90071992547409921u;
    detailed.players = 5;
    detailed.maxPlayers = 20;
    detailed.bots = 1;
    detailed.gamePort = 27015;
    detailed.region = 3;
    detailed.os = 'w';
    detailed.secure = true;
    detailed.detailed = true;
    FoundServer bare;
    bare.endpoint = {0x05060708, 27015};
    // Neither "made" nor "Quornel" exists yet; the write below still succeeds.
    const std::string path = LastFoundFile((dir / "made" / "Quornel").string());
    WriteLastFound(path, {detailed, bare}, {"1.2.3.4:27010, 5.6.7.8:27010", "\\appid\\10\\gamedir\\cstrike\\map\\de_dust2", "europe", 1765738800});
    const auto read = ReadLastFound(path);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->servers.size(), 2u);
    EXPECT_EQ(read->where.source, "1.2.3.4:27010, 5.6.7.8:27010");
    EXPECT_EQ(read->where.time, 1765738800);
    // WhereText leaves out the \appid\10\gamedir\cstrike prefix and the time.
    EXPECT_EQ(WhereText(read->where), "1.2.3.4:27010, 5.6.7.8:27010; filter \\map\\de_dust2; region europe");
    const FoundServer& a = read->servers[0];
    EXPECT_EQ(a.Address(), "1.2.3.4:27016");
    EXPECT_EQ(a.name, detailed.name);
    EXPECT_EQ(a.map, "de_dust2");
    EXPECT_EQ(a.steamId, detailed.steamId);
    EXPECT_EQ(a.players, 5);
    EXPECT_EQ(a.maxPlayers, 20);
    EXPECT_EQ(a.gamePort, 27015);
    EXPECT_EQ(a.region, 3);
    EXPECT_EQ(a.os, 'w');
    EXPECT_TRUE(a.secure && a.detailed);
    EXPECT_EQ(read->servers[1].Address(), "5.6.7.8:27015");
    EXPECT_FALSE(read->servers[1].detailed);
    // A list kept by an earlier version tells nothing of where it came from.
    testing::WriteBytes(dir / "old.json", R"({"response":{"servers":[{"addr":"1.2.3.4:1"}]}})");
    const auto old = ReadLastFound((dir / "old.json").string());
    ASSERT_TRUE(old);
    EXPECT_EQ(old->servers.size(), 1u);
    EXPECT_EQ(WhereText(old->where), "an unknown source; no filter");
}

TEST_F(FindCacheFile, NoneOrABrokenOneIsNoList)
{
    EXPECT_EQ(ReadLastFound((dir / "none.json").string()), std::nullopt);
    testing::WriteBytes(dir / "broken.json", "{\"response\":{\"servers\":[");
    // A truncated document gives nullopt instead of throwing.
    EXPECT_EQ(ReadLastFound((dir / "broken.json").string()), std::nullopt);
    std::filesystem::create_directory(dir / "folder.json");
    // A folder at the path is a FileWriteError.
    EXPECT_THROW(WriteLastFound((dir / "folder.json").string(), {}), FileWriteError);
}

} // namespace
} // namespace quornel::find
