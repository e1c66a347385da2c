/*
 * Checks how the favourites export turns a ServerList into the game's file text and how that text
 * reaches the disk. ComposeFavoritesFile is compared byte for byte with text built from kHead, one
 * Entry per row and kTail. WriteFavoritesFile must replace the target and keep its mode bits. On
 * each real or injected failure it must throw, keep the previous bytes and leave no other file in
 * the folder. SetAtomicWriteFaultForTesting hooks chosen stages of the atomic write, and TearDown
 * clears the hook so it cannot reach later tests. The last test reads an export back through
 * LoadFavoritesFile.
 */
#include "favorites/FavoritesWriter.h"

#include "platform/AtomicFile.h"
#include "favorites/ExportGameDir.h"
#include "favorites/FavoritesReader.h"
#include "FavoritesTestSupport.h"

#include <cerrno>
#include <sys/stat.h>

namespace quornel {
namespace {

using namespace quornel::testing;

// One entry in the exact shape the writer must produce: tab indents, CRLF line ends, and the keys
// name, address and gamedir in that order; key is the entry's 1-based position in the list.
std::string Entry(int key, const std::string& name, const std::string& address, const std::string& gamedir)
{
    return "\t\t\"" + std::to_string(key) + "\"\r\n\t\t{\r\n\t\t\t\"name\"\t\t\"" + name + "\"\r\n\t\t\t\"address\"\t\t\"" + address +
           "\"\r\n\t\t\t\"gamedir\"\t\t\"" + gamedir + "\"\r\n\t\t}\r\n";
}

// Text up to the Favorites block's opening brace; kTail closes both blocks, so an empty list
// exports as kHead + kTail.
const std::string kHead = "\"Filters\"\r\n{\r\n\t\"Favorites\"\r\n\t{\r\n";
const std::string kTail = "\t}\r\n}\r\n";

TEST(ComposeFavoritesFile, EmptyListIsTheBareBlock)
{
    EXPECT_EQ(ComposeFavoritesFile(ServerList(), "cstrike"), "\"Filters\"\r\n{\r\n\t\"Favorites\"\r\n\t{\r\n\t}\r\n}\r\n");
}

TEST(ComposeFavoritesFile, RowsGoOutAsTheListHoldsThem)
{
    ServerList list;
    AppendRows(list, {{"10.0.0.5:27015", "Alpha"},
                      {"10.0.0.6:27015", ""},
                      {"", "no address"},
                      {" 1.2.3.4:1 ", " \"quoted\" back\\slash \xe9\xff "}});
    // Expected output: an empty name becomes CS Server, blanks are trimmed from both ends of each
    // field, double quotes in a name become single quotes, and backslashes and high bytes pass
    // through unchanged.
    EXPECT_EQ(ComposeFavoritesFile(list, "czero"),
              kHead + Entry(1, "Alpha", "10.0.0.5:27015", "czero") + Entry(2, "CS Server", "10.0.0.6:27015", "czero") +
                  Entry(3, "no address", "", "czero") + Entry(4, "'quoted' back\\slash \xe9\xff", "1.2.3.4:1", "czero") + kTail);
}

TEST(ComposeFavoritesFile, KeysArePositionsNotShownLineNumbers)
{
    ServerList list;
    AppendRows(list, {{"a:1", "A"}, {"b:1", "B"}, {"c:1", "C"}, {"d:1", "D"}});
    list.NumberLines();
    list.SetSelected(1, true);
    list.RemoveSelected();
    ASSERT_EQ(list.Line(1), "3");
    EXPECT_EQ(ComposeFavoritesFile(list, "cstrike"),
              kHead + Entry(1, "A", "a:1", "cstrike") + Entry(2, "C", "c:1", "cstrike") + Entry(3, "D", "d:1", "cstrike") + kTail);
}

TEST(ComposeFavoritesFile, EveryInstallDirectoryItemWritesItsGame)
{
    ServerList list;
    AppendRows(list, {{"a:1", "A"}, {"b:1", "B"}});
    // Item 2 has an empty install folder and must still write csource, so each item's game follows
    // from its index even without a folder.
    const std::string installDirs[3] = {"/games/cs", "/games/cz", ""};
    for (const auto& [index, gamedir] : std::vector<std::pair<int, std::string>>{{0, "cstrike"}, {1, "czero"}, {2, "csource"}}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ComposeFavoritesFile(list, GameDirForExport(index, installDirs, "")),
                  kHead + Entry(1, "A", "a:1", gamedir) + Entry(2, "B", "b:1", gamedir) + kTail);
    }
}

class WriteFavoritesFileTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        target = dir / "ServerBrowser.vdf";
        WriteBytes(target, kPrevious);
        AppendRows(list, {{"1.2.3.4:27015", "new"}});
    }
    void TearDown() override
    {
        SetAtomicWriteFaultForTesting(nullptr);
        TempDirTest::TearDown();
    }

    // The message of the failed export; the previous file must have survived it unchanged.
    std::string FailedExportMessage(const fs::path& path)
    {
        // Every failure path must throw QuornelError, leave the target's bytes as they were, and
        // leave no temporary file beside it.
        try {
            WriteFavoritesFile(path.string(), list, "cstrike");
        } catch (const QuornelError& e) {
            EXPECT_EQ(ReadBytes(target), kPrevious);
            EXPECT_EQ(FileNames(), std::vector<std::string>{"ServerBrowser.vdf"});
            return e.what();
        }
        ADD_FAILURE() << "no error";
        return {};
    }

    // Compared byte for byte after each failed export, so any change to it, its control byte or
    // its line ends included, fails the test.
    const std::string kPrevious = "previous \x1a\r\n bytes";
    fs::path target;
    ServerList list;
};

TEST_F(WriteFavoritesFileTest, ReplacesTheFileKeepingItsPermissions)
{
    ::chmod(target.string().c_str(), 0640);
    // The target was set to 0640 beforehand; the replacement must carry those bits instead of a
    // new file's default mode.
    WriteFavoritesFile(target.string(), list, "czero");
    EXPECT_EQ(ReadBytes(target), ComposeFavoritesFile(list, "czero"));
    struct stat st {};
    ::stat(target.string().c_str(), &st);
#ifdef _WIN32
    // Windows has no mode bits, only the read-only attribute: the file stays writable.
    EXPECT_NE(st.st_mode & _S_IWRITE, 0);
#else
    EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
    EXPECT_EQ(FileNames(), std::vector<std::string>{"ServerBrowser.vdf"});
}

TEST_F(WriteFavoritesFileTest, ARefusedTargetNamesItsFullPath)
{
    ::chmod(target.string().c_str(), 0444);
    // A read-only target; the path given is already absolute, and the message quotes it.
    EXPECT_EQ(FailedExportMessage(target), "Cannot create file \"" + target.string() + "\". Permission denied");

    // A name relative to the working folder, which may be on another drive.
    const fs::path working = fs::current_path();
    // From inside dir, the bare file name resolves to the target, yet the expected message holds
    // the full path, so a relative name is reported resolved.
    fs::current_path(dir);
    ::chmod(target.string().c_str(), 0644);
    // Only the final rename fails. The data has been written by then, and the temporary file must
    // still be gone afterwards.
    SetAtomicWriteFaultForTesting([](FileWriteError::Stage stage) { return stage == FileWriteError::Stage::Rename ? EBUSY : 0; });
    const std::string message = FailedExportMessage(target.filename());
    // Restored before the message is checked, since dir is removed when the test ends.
    fs::current_path(working);
    EXPECT_EQ(message, "Cannot create file \"" + target.string() + "\". Device or resource busy");
}

TEST_F(WriteFavoritesFileTest, AVanishedFolderOrAFolderInThePlaceOfTheFile)
{
    const fs::path gone = dir / "gone";
    fs::create_directory(gone);
    // Creating and then removing the folder gives a path whose parent no longer exists.
    fs::remove(gone);
    EXPECT_EQ(FailedExportMessage(gone / "ServerBrowser.vdf"),
              "Cannot create file \"" + (gone / "ServerBrowser.vdf").string() + "\". No such file or directory");

    const fs::path folder = dir / "folder.vdf";
    fs::create_directory(folder);
    try {
        WriteFavoritesFile(folder.string(), list, "cstrike");
        ADD_FAILURE();
    } catch (const QuornelError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + folder.string() + "\". Is a directory");
    }
    // The failed write must not leave a temporary file inside the folder that stands where the
    // file should be.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(WriteFavoritesFileTest, AWriteFailingMidwayIsAStreamWriteError)
{
    // Enough rows for the data to go out in several chunks.
    for (int i = 0; i < 40000; ++i)
        list.AppendEntry("10.0." + std::to_string(i) + ":27015", "server number " + std::to_string(i));
    int chunks = 0;
    // Fails only the second Write stage. chunks is 2 afterwards only if the writer stopped at that
    // failure rather than writing further chunks.
    SetAtomicWriteFaultForTesting([&chunks](FileWriteError::Stage stage) {
        return stage == FileWriteError::Stage::Write && ++chunks == 2 ? ENOSPC : 0;
    });
    EXPECT_EQ(FailedExportMessage(target), "Stream write error");
    EXPECT_EQ(chunks, 2);

    // A failed flush gets the same generic message as a failed chunk.
    SetAtomicWriteFaultForTesting([](FileWriteError::Stage stage) { return stage == FileWriteError::Stage::Flush ? EIO : 0; });
    EXPECT_EQ(FailedExportMessage(target), "Stream write error");
}

TEST_F(WriteFavoritesFileTest, WhatTheExportWritesLoadsBackAsTheSameRows)
{
    ServerList written;
    const Rows rows = {{"10.0.0.5:27015", "Alpha"}, {"10.0.0.6:27016", ""}, {"host.example:1", "back\\slash \xe9"}, {"", "no address"},
                       {"10.0.0.1:27015", "Omega"}};
    AppendRows(written, rows);
    WriteFavoritesFile(target.string(), written, "cstrike");

    EditSession session;
    const ServerList& loaded = session.List();
    LoadFavoritesFile(target.string(), session);
    Rows expected = rows;
    // The one empty name comes back as the default the export wrote in its place.
    expected[1].second = "CS Server";
    EXPECT_EQ(RowsOf(loaded), expected);
    // The load numbers the rows it adds, 1 to 5 here.
    for (size_t pos = 0; pos < loaded.size(); ++pos)
        EXPECT_EQ(loaded.Line(pos), std::to_string(pos + 1));

    // Reading the same file into the filled list returns 0 and leaves the rows as they were, so
    // matching entries merge rather than append.
    EXPECT_EQ(LoadFavoritesFile(target.string(), session), 0u);
    EXPECT_EQ(RowsOf(loaded), expected);
}

} // namespace
} // namespace quornel
