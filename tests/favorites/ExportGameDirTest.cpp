/*
 * Tests GameDirForExport, which picks a game directory name for an export. For indices 4 and 13
 * the answer depends on which install directory the history directory lies in. For indices 0 to 2
 * the index alone decides.
 */
#include "favorites/ExportGameDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quornel {
namespace {

struct HistoryCase {
    std::vector<std::string> installDirs;
    std::string historyDir;
    char separator;
    std::string expected;
};

TEST(GameDirForExport, HistoryDirectoryTakesTheGameOfTheInstallDirectoryItLiesIn)
{
    // A match is case-insensitive and either equal or at a separator boundary. The first match in
    // list order wins, so "C:\\" claims all of C: for cstrike. "CZero" does not match "CZ", empty
    // install directories match nothing, and no match gives cstrike.
    const std::vector<HistoryCase> cases = {
        {{"C:\\Games\\CS", "C:\\Games\\CZ", ""}, "C:\\Games\\CZ\\platform\\config", '\\', "czero"},
        {{"C:\\Games\\CS", "C:\\Games\\CZ", ""}, "c:\\games\\cs\\Platform\\Config", '\\', "cstrike"},
        {{"C:\\Games\\CS", "C:\\Games\\CZ", ""}, "C:\\GAMES\\CZ", '\\', "czero"},
        {{"C:\\Games\\CS\\", "", ""}, "C:\\Games\\CS\\x", '\\', "cstrike"},
        {{"C:\\", "C:\\Games\\CZ", ""}, "C:\\Games\\CZ\\platform", '\\', "cstrike"}, // CS comes first
        {{"C:\\Games\\CS", "C:\\Games\\CZ", ""}, "C:\\Games\\CZero\\platform", '\\', "cstrike"},
        {{"C:\\Games\\CS", "C:\\Games\\CZ", ""}, "C:\\Games\\C", '\\', "cstrike"},
        {{"", "", ""}, "C:\\Games\\CZ", '\\', "cstrike"},
        {{"/opt/cs", "/opt/CZ", ""}, "/opt/cz/platform/config", '/', "czero"},
        {{"/opt/cs", "/opt/cz", ""}, "/opt/cz\\platform", '/', "cstrike"}, // the other separator is part of a name
        {{"/opt/cs", "/opt/cz", "/opt/css"}, "/opt/css/platform", '/', "cstrike"},
        {{"/opt/cs", "/opt/cz", ""}, "", '/', "cstrike"},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.historyDir);
        // Indices 4 and 13 must give the same answer for every case.
        for (const int index : {4, 13})
            EXPECT_EQ(GameDirForExport(index, c.installDirs, c.historyDir, c.separator), c.expected);
    }
}

TEST(GameDirForExport, InstallDirectoryItemsIgnoreTheDirectories)
{
    const std::vector<std::string> dirs = {"/opt/cs", "/opt/cz", ""};
    // The directories passed here do not change the answer for indices 0 to 2.
    EXPECT_EQ(GameDirForExport(0, dirs, "/opt/cz"), "cstrike");
    EXPECT_EQ(GameDirForExport(1, dirs, "/elsewhere"), "czero");
    EXPECT_EQ(GameDirForExport(2, dirs, ""), "csource");
}

} // namespace
} // namespace quornel
