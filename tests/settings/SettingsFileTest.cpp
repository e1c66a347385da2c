/*
 * Tests the settings file from start-up to close. SettingsFile reads and writes an INI-style file,
 * ReadDirectories and CloseSettings move the [CS Dirs] and [Dir History] sections into and out of
 * a DirectoryMenu, and WindowPlacementStore handles [TForm1]. Changes reach the disk only through
 * UpdateFile or CloseSettings. A failed write asks through the dialogs whether to exit anyway and
 * leaves the old file as it was. Lookup ignoring case, damaged input, the value length limit,
 * integer parsing and the file name are covered too.
 */
#include "settings/DirectorySettings.h"
#include "settings/WindowPlacement.h"

#include "support/FakeDialogs.h"
#include "TempSettings.h"

#include <random>

namespace quornel {
namespace {

using testing::FakeDialogs;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flags expected on the question box after a failed write.
constexpr unsigned QuestionFlags = 0x114;

class SettingsFileTest : public testing::TempSettingsTest {
protected:
    // Start-up, then a close request and the close as the main window runs them.
    bool StartAndClose(DirectoryMenu& menu, FakeDialogs& dialogs, const std::function<void()>& whileRunning = {})
    {
        // A single SettingsFile serves the whole run: read, restore the placement, optional
        // actions, save the placement, then close. The result says whether the window may close.
        SettingsFile file(path);
        menu.Load(ReadDirectories(file));
        WindowPlacementStore placement(file);
        placement.Restore({1024, 768}, {});
        if (whileRunning)
            whileRunning();
        placement.SaveAtCloseRequest({}, {1024, 768});
        return CloseSettings(file, menu, dialogs);
    }
};

TEST_F(SettingsFileTest, FirstRunReadsDefaultsAndCloseCreatesTheFile)
{
    DirectoryMenu menu('\\');
    FakeDialogs dialogs;
    ASSERT_TRUE(StartAndClose(menu, dialogs));
    EXPECT_EQ(menu.Items().size(), 3u);
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    // The empty history leaves no [Dir History] section, and sections are separated by two empty
    // lines.
    EXPECT_EQ(Get(), "[TForm1]\r\n"
                     "FormVersion=0\r\n"
                     "Flags=0\r\n"
                     "ShowCmd=1\r\n"
                     "PixelsPerInch=96\r\n"
                     "MinMaxPos(1024x768)=0,0,0,0\r\n"
                     "MinMaxPos=0,0,0,0\r\n"
                     "NormPos(1024x768)=0,0,0,0\r\n"
                     "NormPos=0,0,0,0\r\n"
                     "Visible=0\r\n"
                     "\r\n"
                     "\r\n"
                     "[CS Dirs]\r\n"
                     "CSInstDir=\r\n"
                     "CSCZInstDir=\r\n"
                     "CSSInstDir=\r\n");
}

TEST_F(SettingsFileTest, RoundTripKeepsDirectoriesAndRenumbersTheHistory)
{
    DirectoryMenu menu('\\');
    FakeDialogs dialogs;
    ASSERT_TRUE(StartAndClose(menu, dialogs, [&] {
        menu.installDirs = {"C:\\CS", "", ""};
        menu.ApplyInstallDirs();
        // This is the config folder of the CS install directory, so it never enters the history.
        menu.RememberDirectory("C:\\CS\\platform\\config", true); // stays out
        menu.RememberDirectory("E:\\b", true);
        menu.RememberDirectory("E:\\a", true);
    }));
    const std::string written = Get();
    // The history is numbered from 0 with the newest entry first.
    EXPECT_NE(written.find("[Dir History]\r\n0=E:\\a\r\n1=E:\\b\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("CSInstDir=C:\\CS\r\n"), std::string::npos) << written;

    DirectoryMenu again('\\');
    ASSERT_TRUE(StartAndClose(again, dialogs));
    EXPECT_EQ(again.ToStore(), menu.ToStore());
    // A second run that changes nothing writes the same bytes again.
    EXPECT_EQ(Get(), written);
}

TEST_F(SettingsFileTest, InstallDirectoriesFoundAtAFirstStartAreTheMenusAndTheFilesAtOnce)
{
    {
        SettingsFile file(path);
        DirectoryMenu menu('\\');
        menu.Load(ReadDirectories(file));
        // With the first found directory empty, the call reports false and no file is created.
        EXPECT_FALSE(TakeFoundInstallDirs(file, menu, {"", "", "D:\\CSS"}));
        EXPECT_FALSE(std::filesystem::exists(path)); // nothing found, nothing written
        ASSERT_TRUE(TakeFoundInstallDirs(file, menu, {"D:\\Steam\\steamapps\\common\\Half-Life", "", "D:\\CSS"}));
        EXPECT_EQ(menu.Items()[0], (DirMenuItem{"CS Inst Dir", "D:\\Steam\\steamapps\\common\\Half-Life", true}));
        EXPECT_FALSE(menu.Items()[1].enabled);
        // The CS:S directory passed alongside is not taken into the menu.
        EXPECT_FALSE(menu.Items()[2].enabled);
    }
    // The next start reads them as the predefined paths window would have left them.
    SettingsFile file(path);
    EXPECT_EQ(ReadDirectories(file).installDirs, (InstallDirList{"D:\\Steam\\steamapps\\common\\Half-Life", "", ""}));
    EXPECT_NE(Get().find("[CS Dirs]\r\nCSInstDir=D:\\Steam\\steamapps\\common\\Half-Life\r\nCSCZInstDir=\r\n"), std::string::npos)
        << Get();
}

TEST_F(SettingsFileTest, HandEditedFileReadsAsTheSystemReadsIt)
{
    Put(Fixture("handedited.ini"));
    const SettingsFile file(path);
    // Section and key match ignoring case, and a repeated key reads as its first occurrence.
    EXPECT_EQ(file.ReadString("CS DIRS", "CSINSTDIR"), "C:\\Games\\CS\\"); // first of a repeated key
    EXPECT_EQ(file.ReadString("Other", "#note"), "kept");
    EXPECT_EQ(file.ReadString("Other", "absent", "dflt"), "dflt");
    EXPECT_EQ(file.ReadString("Absent", "keep", "dflt"), "dflt");
    // The raw section keeps every line in order, duplicates and keys starting with # included.
    EXPECT_EQ(file.ReadSectionValues("Dir History"),
              (Pairs{{"7", "C:\\seven"}, {"#1", "C:\\hash"}, {"2", "C:\\two=with equals"}, {"7", "C:\\seven"}, {"x", "C:\\spaced"}}));

    const StoredDirectories stored = ReadDirectories(file);
    EXPECT_EQ(stored.installDirs, (InstallDirList{"C:\\Games\\CS\\", "D:\\CZ", ""}));
    DirectoryMenu menu('\\');
    menu.Load(stored);
    // Load drops the repeated "C:\seven" and ignores the keys, keeping file order.
    EXPECT_EQ(menu.ToStore().history, (std::vector<std::string>{"C:\\seven", "C:\\hash", "C:\\two=with equals", "C:\\spaced"}));
}

TEST_F(SettingsFileTest, CloseRewritesOwnSectionsAndKeepsTheRest)
{
    Put(Fixture("handedited.ini"));
    DirectoryMenu menu('\\');
    FakeDialogs dialogs;
    ASSERT_TRUE(StartAndClose(menu, dialogs));
    const std::string written = Get();
    const SettingsFile file(path);
    // Close rewrites the own sections with stripped separators and renumbered history, and keeps
    // foreign sections and keys.
    EXPECT_EQ(file.ReadSectionValues("CS Dirs"), (Pairs{{"CSInstDir", "C:\\Games\\CS"}, {"CSCZInstDir", "D:\\CZ"}, {"CSSInstDir", ""}}));
    EXPECT_EQ(file.ReadSectionValues("Dir History"),
              (Pairs{{"0", "C:\\seven"}, {"1", "C:\\hash"}, {"2", "C:\\two=with equals"}, {"3", "C:\\spaced"}}));
    EXPECT_EQ(file.ReadSectionValues("Other"), (Pairs{{"keep", "this"}, {"#note", "kept"}}));
    EXPECT_EQ(file.ReadString("TForm1", "NormPos(800x600)"), "1,2,300,400"); // another screen size's entry
    EXPECT_NE(written.find("; written by hand\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\r\n#note=kept\r\n"), std::string::npos) << written;
    // Neither a \x01 byte nor the word "ignored" from the fixture survives the rewrite.
    EXPECT_EQ(written.find("\x01"), std::string::npos);
    EXPECT_EQ(written.find("ignored"), std::string::npos);
}

TEST_F(SettingsFileTest, HistoryEmptiedOnCloseLeavesNoSection)
{
    // The only history entry is the config folder of the install directory, so Load drops it and
    // the close writes no section.
    Put("[Dir History]\r\n0=C:\\CS\\platform\\config\r\n[CS Dirs]\r\nCSInstDir=C:\\CS\r\n");
    DirectoryMenu menu('\\');
    FakeDialogs dialogs;
    ASSERT_TRUE(StartAndClose(menu, dialogs));
    EXPECT_EQ(Get().find("Dir History"), std::string::npos) << Get();
}

TEST_F(SettingsFileTest, FailedWriteAsksAndLeavesTheOldFileByteForByte)
{
    Put(Fixture("handedited.ini"));
    const std::string before = Get();
    using Stage = FileWriteError::Stage;
    for (const Stage failing : {Stage::Create, Stage::Write, Stage::Rename}) {
        // The hook fails only the chosen stage with EIO and lets the others pass.
        SetAtomicWriteFaultForTesting([failing](Stage stage) { return stage == failing ? EIO : 0; });
        DirectoryMenu menu('\\');
        FakeDialogs dialogs;
        // The answers are used in order, one for each question.
        dialogs.answers = {DialogAnswer::No, DialogAnswer::Yes};
        SettingsFile file(path);
        menu.Load(ReadDirectories(file));
        menu.RememberDirectory("F:\\new", true);
        EXPECT_FALSE(CloseSettings(file, menu, dialogs)); // No: the window stays
        EXPECT_TRUE(CloseSettings(file, menu, dialogs));  // a later close asks again; Yes ends
        ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
        EXPECT_EQ(dialogs.messageBoxes[0].text, "Do you still want to exit?");
        EXPECT_EQ(dialogs.messageBoxes[0].caption, "ini file write error !");
        EXPECT_EQ(dialogs.messageBoxes[0].flags, QuestionFlags);
        EXPECT_EQ(Get(), before);
        // The old bytes are untouched and no leftover file sits beside them.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

        // Once the file can be written again, the state kept after No arrives whole.
        SetAtomicWriteFaultForTesting(nullptr);
        EXPECT_TRUE(CloseSettings(file, menu, dialogs));
        EXPECT_EQ(SettingsFile(path).ReadString("Dir History", "0"), "F:\\new");
        // Restores the fixture for the next stage.
        Put(before);
    }
}

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileReadsAsFirstRunAndFailsToWrite)
{
    // A folder at the settings path reads as a first run, and the write fails; answering No keeps
    // the window.
    std::filesystem::create_directory(path);
    DirectoryMenu menu('/');
    FakeDialogs dialogs;
    dialogs.answers = {DialogAnswer::No};
    EXPECT_FALSE(StartAndClose(menu, dialogs));
    EXPECT_EQ(menu.Items().size(), 3u);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(SettingsFileTest, DamagedFilesReadWithoutCrashAndWithDefaults)
{
    // A fixed seed makes the garbage the same on every run.
    std::mt19937 random(4);
    std::string garbage;
    for (int i = 0; i < 200000; ++i)
        garbage += static_cast<char>(random() % 256);
    std::string manyKeys = "[Dir History]\n";
    for (int i = 0; i < 20000; ++i)
        manyKeys += std::to_string(i) + "=C:\\dir" + std::to_string(i) + "\n";
    const std::string huge(100000, 'x');

    // Holds an embedded NUL inside a value.
    const char withNul[] = "[CS Dirs]\nCSInstDir=C:\\a\0b\n";
    const std::string damaged[] = {
        garbage,
        "[CS Dirs\nCSInstDir=C:\\broken\n[Dir History\n0=C:\\x\n",
        "=novalue\n[]\n==\n[CS Dirs]\n\x01\x01#\n#\n[\n]\n",
        std::string(withNul, sizeof withNul - 1),
        "\xEF\xBB\xBF[CS Dirs]\r\r\n\rCSCZInstDir=" + huge + "\n",
        manyKeys,
    };
    for (const std::string& text : damaged) {
        Put(text);
        const SettingsFile file(path);
        DirectoryMenu menu('\\');
        menu.Load(ReadDirectories(file));
        // At most three fixed items, a separator and ten history items, whatever the file holds.
        EXPECT_LE(menu.Items().size(), 14u);
        for (const DirMenuItem& item : menu.Items())
            EXPECT_LE(item.directory.size(), SettingsFile::MaxValueLength);
    }
    // The raw section read keeps all 20000 keys, while the menu takes ten; the section name
    // matches ignoring case.
    EXPECT_EQ(SettingsFile(path).ReadSectionValues("dir history").size(), 20000u);

    Put("[CS Dirs]\nCSCZInstDir=" + huge + "\n");
    // A long value is cut to its first 2047 characters.
    EXPECT_EQ(ReadDirectories(SettingsFile(path)).installDirs[1], huge.substr(0, 2047));
    Put("[CS Dirs\nCSInstDir=C:\\broken\n");
    // An unclosed section header opens no section, so everything reads as the defaults.
    EXPECT_EQ(ReadDirectories(SettingsFile(path)), StoredDirectories{});
}

TEST_F(SettingsFileTest, IntegersThatAreNotNumbersReadAsTheDefault)
{
    // Only a plain decimal with an optional sign counts; trailing text, hex, an empty value or an
    // out-of-range number gives the default 7.
    Put("[S]\na=12\nb=-3\nc=+4\nd=x\ne=\nf=12x\ng=99999999999\nh=0x10\n");
    const SettingsFile file(path);
    const std::pair<const char*, int> cases[] = {{"a", 12}, {"b", -3}, {"c", 4}, {"d", 7}, {"e", 7},
                                                 {"f", 7},  {"g", 7},  {"h", 7}, {"missing", 7}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(file.ReadInteger("s", key, 7), expected) << key;
}

TEST_F(SettingsFileTest, WrittenLineBreaksCannotStartLinesOfTheirOwn)
{
    SettingsFile file(path);
    file.WriteString("CS Dirs", "CSInstDir", "C:\\a\r\n[Dir History]\n0=C:\\b");
    file.WriteString("Other", "#key", "v");
    file.UpdateFile();
    // The value is cut at its first line break, so neither the injected section nor its key
    // appears, and the #key line is written as given.
    EXPECT_EQ(Get(), "[CS Dirs]\r\nCSInstDir=C:\\a\r\n\r\n\r\n[Other]\r\n#key=v\r\n");
}

TEST_F(SettingsFileTest, SettingsFileNameSitsBesideTheExecutable)
{
    EXPECT_EQ(SettingsFileName("C:\\Tools", '\\'), "C:\\Tools\\Quornel.ini");
    // A root already ends with its separator, so no second one is added.
    EXPECT_EQ(SettingsFileName("C:\\", '\\'), "C:\\Quornel.ini");
    EXPECT_EQ(SettingsFileName("/opt/quornel", '/'), "/opt/quornel/Quornel.ini");
}

} // namespace
} // namespace quornel
