/*
 * Round-trips watch lists through the settings file: WriteWatches fills a SettingsFile, UpdateFile
 * writes it, and ReadWatches reads it back. The tests check that the new section is appended
 * without changing any existing byte and that a shorter list leaves no stale keys. They also check
 * that damaged or gapped values read without failing.
 */
#include "settings/WatchSettings.h"

#include "TempSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace quornel {
namespace {

class WatchSettingsTest : public testing::TempSettingsTest {};

// The names carry a comma, brackets and '=' to show that a value is kept whole up to the line end.
WatchSettings TwoWatches()
{
    WatchSettings settings;
    settings.everySeconds = 45;
    settings.watches = {{"1.2.3.4:27015", 10, {"Kate", "[clan] zed, the 2nd", "name=with equals"}},
                        {"game.example:27016", 0, {}}};
    return settings;
}

// A settings file as the window writes it.
const char* const kWindowsFile = "[TForm1]\r\n"
                                 "FormVersion=0\r\n"
                                 "ShowCmd=1\r\n"
                                 "NormPos=10,20,500,300\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "[CS Dirs]\r\n"
                                 "CSInstDir=C:\\Games\\CS\r\n"
                                 "CSCZInstDir=\r\n"
                                 "CSSInstDir=\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "[Dir History]\r\n"
                                 "0=C:\\one\r\n"
                                 "1=C:\\two=with equals\r\n";

TEST_F(WatchSettingsTest, WrittenWatchesReadBackAndEveryOtherByteOfTheFileStays)
{
    Put(kWindowsFile);
    const std::string before = Get();
    {
        SettingsFile file(path);
        WriteWatches(file, TwoWatches());
        file.UpdateFile();
    }
    const std::string after = Get();
    EXPECT_EQ(after.substr(0, before.size()), before);
    // The section follows two blank lines and uses the file's CRLF endings. Each watch, numbered
    // from 1, gets its address, its player count and its numbered names; a watch with no names
    // writes no Name keys.
    EXPECT_EQ(after.substr(before.size()), "\r\n\r\n[Watches]\r\nEvery=45\r\n"
                                           "Watch1=1.2.3.4:27015\r\nWatch1Players=10\r\n"
                                           "Watch1Name1=Kate\r\nWatch1Name2=[clan] zed, the 2nd\r\nWatch1Name3=name=with equals\r\n"
                                           "Watch2=game.example:27016\r\nWatch2Players=0\r\n");
    EXPECT_EQ(ReadWatches(SettingsFile(path)), TwoWatches());

    // Fewer watches: the section holds only them.
    {
        SettingsFile file(path);
        WatchSettings one = TwoWatches();
        one.watches.pop_back();
        WriteWatches(file, one);
        file.UpdateFile();
        // Watch2's keys are gone, or reading back would give two watches.
        EXPECT_EQ(ReadWatches(SettingsFile(path)), one);
    }
    EXPECT_EQ(Get().substr(0, before.size()), before);
}

TEST_F(WatchSettingsTest, NoSectionReadsAsNoWatchesAndDamagedValuesReadSafely)
{
    // Every=1 is raised to the least allowed interval, and a negative player count reads as 0.
    // Names stop at the missing Name1, and watches stop at the missing Watch2, so Watch3 is never
    // read.
    Put("[Watches]\r\nEvery=1\r\nWatch1=1.2.3.4:27015\r\nWatch1Players=-3\r\nWatch1Name2=skipped\r\n"
        "Watch3=after a gap\r\n");
    const WatchSettings read = ReadWatches(SettingsFile(path));
    EXPECT_EQ(read.everySeconds, status::kWatchLeastEverySeconds);
    EXPECT_EQ(read.watches, (std::vector<StoredWatch>{{"1.2.3.4:27015", 0, {}}}));

    Put("[Other]\r\nx=1\r\n");
    EXPECT_EQ(ReadWatches(SettingsFile(path)), WatchSettings{});
}

} // namespace
} // namespace quornel
