// The same commands on a real file system that runs full (a small tmpfs):
// the failure reaches the user, the previous file survives byte for byte and
// no temporary or staged file is left behind.
#include "Sandbox.h"

#include "backup/ZipPack.h"
#include "backup/ZipUnpack.h"
#include "platform/AtomicFile.h"
#include "settings/DirectorySettings.h"
#include "support/FakeDialogs.h"
#include "favorites/FavoritesWriter.h"

#include <zip.h>

#include <cerrno>

namespace quornel {
namespace {

using namespace testing;

// This contains a 0x1A byte and a CR LF pair, so the byte-for-byte checks also cover bytes that
// text-mode handling could alter.
constexpr const char* Previous = "previous bytes \x1a\r\n";

class FullFileSystemTest : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        full = dir / "full";
        fs::create_directories(full);
        // A 64 KiB tmpfs is mounted over the folder. Its error output is discarded, and a nonzero
        // exit, for example without the right to mount, skips the test.
        const std::string mount = "mount -t tmpfs -o size=64k quornel-full " + full.string() + " 2>/dev/null";
        if (std::system(mount.c_str()) != 0)
            GTEST_SKIP() << "mounting a tmpfs is not allowed here";
        // Set only after a successful mount, so TearDown unmounts nothing when SetUp skipped.
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted)
            std::system(("umount " + full.string()).c_str());
        SandboxTest::TearDown();
    }

    // The previous file, then the file system filled up to its last few KB.
    fs::path Prepare(const std::string& name)
    {
        const fs::path file = full / name;
        WriteBytes(file, Previous);
        // The 48 KiB filler (48 << 10 = 49152 bytes) leaves under 16 KiB free on the 64 KiB tmpfs,
        // which is less than any of the new contents below.
        WriteBytes(full / "filler", std::string(48 << 10, 'f'));
        return file;
    }

    void ExpectUntouched(const fs::path& file, const std::vector<std::string>& names)
    {
        EXPECT_EQ(ReadBytes(file), Previous);
        // Comparing the whole listing proves no temporary or staged file was left beside the two
        // names.
        EXPECT_EQ(Tree(full), names);
    }

    fs::path full;
    bool mounted = false;
};

TEST_F(FullFileSystemTest, ExportIsAStreamWriteError)
{
    const fs::path file = Prepare("ServerBrowser.vdf");
    ServerList list;
    for (int i = 0; i < 2000; ++i)
        list.AppendEntry("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ":27015", "name");
    try {
        WriteFavoritesFile(file.string(), list, "czero");
        ADD_FAILURE() << "the export went through";
    } catch (const QuornelError& e) {
        EXPECT_EQ(std::string(e.what()), "Stream write error");
    }
    ExpectUntouched(file, {"ServerBrowser.vdf", "filler"});
}

TEST_F(FullFileSystemTest, SettingsCloseAsksWhetherToExit)
{
    const fs::path file = Prepare("Quornel.ini");
    SettingsFile settings(file.string());
    // The install directory, ten remembered directories and eleven extra values of 2000 bytes each
    // make the settings text about 44 KB.
    DirectoryMenu menu('\\');
    menu.installDirs[0] = std::string(2000, 'c');
    for (int i = 0; i < 10; ++i)
        menu.RememberDirectory("C:\\" + std::string(2000, static_cast<char>('a' + i)), true);
    FakeDialogs dialogs;
    // Answering No to "still exit?" makes CloseSettings return false.
    dialogs.answers = {DialogAnswer::No};
    settings.WriteString("Other", "big", std::string(2000, 'x'));
    for (int i = 0; i < 10; ++i)
        settings.WriteString("Other", "k" + std::to_string(i), std::string(2000, 'y'));
    EXPECT_FALSE(CloseSettings(settings, menu, dialogs));
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "Do you still want to exit?");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "ini file write error !");
    ExpectUntouched(file, {"Quornel.ini", "filler"});
    // The store names the file, for the placement's error box.
    try {
        // A direct update after the failed close still fails, and its error carries the file name.
        settings.UpdateFile();
        ADD_FAILURE() << "the write went through";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + file.string());
    }
    ExpectUntouched(file, {"Quornel.ini", "filler"});
}

TEST_F(FullFileSystemTest, BackupReportsTheArchiveNotWritten)
{
    const fs::path archive = full / "FavSvrLst.zip";
    WriteBytes(dir / "small", "x");
    // The first pack of a one-byte file must succeed with one entry and no report. This gives an
    // archive made before the filler takes the space.
    ASSERT_EQ(PackIntoZip(archive.string(), (dir / "small").string(), [](const ZipErrorReport& r) { ADD_FAILURE() << ZipErrorLine(r); }), 1);
    const std::string before = ReadBytes(archive);
    WriteBytes(full / "filler", std::string(48 << 10, 'f'));
    const fs::path source = dir / "ServerBrowser.vdf";
    // 64 KiB of random bytes barely compress, so the new archive cannot fit in the remaining
    // space.
    WriteBytes(source, RandomBytes(64 << 10, 3));

    std::vector<ZipErrorReport> reports;
    // The pack counts 0 files, and its single report carries ENOSPC and the system's text for it.
    // The old archive stays as it was.
    EXPECT_EQ(PackIntoZip(archive.string(), source.string(), [&reports](const ZipErrorReport& r) { reports.push_back(r); }), 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].fileName, archive.string());
    EXPECT_EQ(reports[0].additionalText, "archive not written");
    EXPECT_EQ(reports[0].errorNumber, ENOSPC);
    EXPECT_EQ(reports[0].message, SystemErrorText(ENOSPC));
    EXPECT_EQ(ReadBytes(archive), before);
    EXPECT_EQ(Tree(full), (std::vector<std::string>{"FavSvrLst.zip", "filler"}));
}

TEST_F(FullFileSystemTest, RestoreKeepsTheOldFileAndLeavesNoStagedCopy)
{
    const fs::path file = Prepare("ServerBrowser.vdf");
    fs::create_directories(full / "sub");
    // The listing is taken after sub exists, so the final comparison also covers a staged copy
    // inside sub.
    const std::vector<std::string> names = Tree(full);

    // A small entry that fits comes through; the large one does not.
    zip_error_t error;
    zip_error_init(&error);
    const fs::path archive = dir / "FavSvrLst.zip";
    zip_t* za = zip_open(archive.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(za, nullptr);
    // Both entries are 40 KiB of random data. Neither fits the remaining space, so both are
    // reported and 0 files are restored.
    const std::string large = RandomBytes(40 << 10, 5);
    zip_file_add(za, "ServerBrowser.vdf", zip_source_buffer(za, large.data(), large.size(), 0), 0);
    zip_file_add(za, "sub/ServerBrowser.vdf", zip_source_buffer(za, large.data(), large.size(), 0), 0);
    ASSERT_EQ(zip_close(za), 0);

    std::vector<ZipErrorReport> reports;
    EXPECT_EQ(UnpackZip(archive.string(), full.string(), [&reports](const ZipErrorReport& r) { reports.push_back(r); }, {}), 0);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].fileName, "ServerBrowser.vdf");
    EXPECT_EQ(reports[0].additionalText, "entry not restored");
    EXPECT_EQ(reports[1].fileName, "sub/ServerBrowser.vdf");
    ExpectUntouched(file, names);
}

} // namespace
} // namespace quornel
