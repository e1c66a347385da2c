// The Windows branches of the Qt-free code, run as a Windows program.
#include "platform/AtomicFile.h"
#include "address/HostLookup.h"
#include "settings/PathRules.h"
#include "settings/SettingsFile.h"
#include "favorites/ExportGameDir.h"
#include "favorites/FavoritesWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace quornel {
namespace {

namespace fs = std::filesystem;

// Binary mode returns the stored bytes as they are, with no CR LF translation and no stop at 0x1A.
// If the file cannot be opened, the result is an empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WindowsFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name give each test of each run its own folder. Removing the
        // folder first clears anything an earlier run with the same id left behind.
        dir = (fs::temp_directory_path() / (std::string("quornel-") + std::to_string(GetCurrentProcessId()) + "-" + info->name())).string();
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = dir + "\\file.txt";
    }
    void TearDown() override
    {
        // Clears the fault hook so that a failing test's hook cannot reach the tests after it.
        SetAtomicWriteFaultForTesting(nullptr);
        // Makes every entry writable again, since a file left read-only would stop remove_all. The
        // error_code overload keeps teardown from throwing.
        for (const auto& item : fs::recursive_directory_iterator(dir))
            ::_chmod(item.path().string().c_str(), _S_IREAD | _S_IWRITE);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Lists only the folder's direct entries. Comparing them with {"file.txt"} shows that no
    // temporary file stayed beside the target.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(dir))
            names.push_back(item.path().filename().string());
        return names;
    }

    std::string dir;
    std::string target;
};

using AtomicWriteWindows = WindowsFolderTest;

TEST_F(AtomicWriteWindows, ReplacesAnExistingFileWithTheBytesUntranslated)
{
    AtomicWriteFile(target, "old\n");
    // The 8 bytes hold a lone LF, a CR LF and a Ctrl-Z. The literal is split so that "\x1a" does
    // not absorb the "d". A text-mode write would change these bytes or stop at them.
    AtomicWriteFile(target, std::string("a\nb\r\nc\x1a" "d", 8));
    EXPECT_EQ(ReadBytes(target), std::string("a\nb\r\nc\x1a" "d", 8));
    // 3 << 20 is 3,145,728 bytes, far larger than the earlier contents.
    AtomicWriteFile(target, std::string(3 << 20, 'x'));
    EXPECT_EQ(ReadBytes(target).size(), 3u << 20);
    EXPECT_EQ(Names(), std::vector<std::string>{"file.txt"});
}

TEST_F(AtomicWriteWindows, AFailureAtAnyStageLeavesTheOldFileAndNoTemporaryFile)
{
    using Stage = FileWriteError::Stage;
    AtomicWriteFile(target, "old content");
    // Each of the four stages fails in turn with ENOSPC. After every throw, the old contents and
    // the lone file.txt show the failure changed nothing.
    for (const Stage failing : {Stage::Create, Stage::Write, Stage::Flush, Stage::Rename}) {
        SetAtomicWriteFaultForTesting([failing](Stage stage) { return stage == failing ? ENOSPC : 0; });
        EXPECT_THROW(AtomicWriteFile(target, "new content"), FileWriteError);
        EXPECT_EQ(ReadBytes(target), "old content");
        EXPECT_EQ(Names(), std::vector<std::string>{"file.txt"});
    }
}

TEST_F(AtomicWriteWindows, RefusesReadOnlyFilesFoldersAndMissingFolders)
{
    AtomicWriteFile(target, "kept");
    // Read-only permission without write is expected to fail at the Create stage with EACCES,
    // leaving "kept" in place.
    ASSERT_EQ(::_chmod(target.c_str(), _S_IREAD), 0);
    try {
        AtomicWriteFile(target, "new");
        ADD_FAILURE();
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.stage(), FileWriteError::Stage::Create);
        EXPECT_EQ(e.error(), EACCES);
    }
    EXPECT_EQ(ReadBytes(target), "kept");
    // The target here is the folder itself, which cannot be replaced by a file.
    EXPECT_THROW(AtomicWriteFile(dir, "x"), FileWriteError);
    try {
        AtomicWriteFile(dir + "\\gone\\file", "x");
        ADD_FAILURE();
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.error(), ENOENT);
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"file.txt"});
}

TEST_F(AtomicWriteWindows, AFileThatAnotherProgramHoldsOpenIsNotReplacedAndNothingIsLeft)
{
    AtomicWriteFile(target, "held");
    // Sharing only FILE_SHARE_READ keeps other openers from writing, deleting or renaming the file
    // while the handle lives. The handle is closed before the checks so that ReadBytes and the
    // cleanup can open the file.
    const HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_THROW(AtomicWriteFile(target, "new"), FileWriteError);
    CloseHandle(held);
    EXPECT_EQ(ReadBytes(target), "held");
    EXPECT_EQ(Names(), std::vector<std::string>{"file.txt"});
}

using FilesWrittenOnWindows = WindowsFolderTest;

TEST_F(FilesWrittenOnWindows, SettingsFileHasTheSameBytesAsOnLinux)
{
    const std::string path = dir + "\\Quornel.ini";
    {
        SettingsFile file(path);
        file.WriteString("CS Dirs", "CSInstDir", "C:\\Games\\CS");
        file.WriteInteger("TForm1", "Flags", 0);
        file.UpdateFile();
    }
    const std::string bytes = ReadBytes(path);
    // SimpleIni ends its own lines with CR LF on Windows; each line still ends with one.
    EXPECT_EQ(bytes, "[CS Dirs]\r\nCSInstDir=C:\\Games\\CS\r\n\r\n\r\n[TForm1]\r\nFlags=0\r\n");
    // A fresh SettingsFile reads the value back. Its Text() equals the bytes on disk, so loading
    // and composing round-trip unchanged.
    SettingsFile again(path);
    EXPECT_EQ(again.ReadString("CS Dirs", "CSInstDir"), "C:\\Games\\CS");
    EXPECT_EQ(again.Text(), bytes);
}

TEST_F(FilesWrittenOnWindows, FavoritesFileIsWrittenByteForByte)
{
    ServerList list;
    list.AppendEntry("1.2.3.4:27015", "first");
    list.AppendEntry("5.6.7.8:27016", "");
    const std::string path = dir + "\\ServerBrowser.vdf";
    WriteFavoritesFile(path, list, "czero");
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes, ComposeFavoritesFile(list, "czero"));
    EXPECT_NE(bytes.find("\"1.2.3.4:27015\"\r\n"), std::string::npos);
    // The absence of "\r\r" shows that the CR LF line ends were not translated a second time by a
    // text-mode write.
    EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
}

TEST_F(FilesWrittenOnWindows, WritableFolderProbeLeavesNothingBehind)
{
    EXPECT_TRUE(CanCreateFileIn(dir));
    EXPECT_TRUE(Names().empty());
    // A missing folder and a path that names a file both report false, with no error thrown.
    EXPECT_FALSE(CanCreateFileIn(dir + "\\gone"));
    AtomicWriteFile(target, "x");
    EXPECT_FALSE(CanCreateFileIn(target));
}

TEST(WindowsPaths, NativeSeparatorIsTheBackslash)
{
    EXPECT_EQ(NativeSeparator, '\\');
    const std::vector<std::string> installDirs = {"C:\\Games\\CS", "C:\\Games\\CZ", ""};
    // The lower-case path with backslashes is expected to match the second install folder and give
    // "czero". The same path with forward slashes matches neither and gives "cstrike".
    EXPECT_EQ(GameDirForExport(-1, installDirs, "c:\\games\\cz\\platform\\config"), "czero");
    EXPECT_EQ(GameDirForExport(-1, installDirs, "C:/Games/CZ/platform/config"), "cstrike");
}

TEST(WindowsHostLookup, ResolvesThroughWinsock)
{
    SystemHostLookup lookup;
    HostNameResolver resolver(lookup);
    EXPECT_EQ(resolver.ResolveHostName("1.2.3.4"), "1.2.3.4");
    // A literal address comes back unchanged, while "localhost" goes through the system resolver
    // and is expected as 127.0.0.1.
    EXPECT_EQ(resolver.ResolveHostName("localhost"), "127.0.0.1");
}

} // namespace
} // namespace quornel
