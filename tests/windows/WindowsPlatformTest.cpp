// What the program asks of Windows itself: Steam's registry key, paths with
// drive letters and backslashes as the system gives them, and where the
// settings file goes.
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/RunningMark.h"
#include "favorites/LastList.h"
#include "favorites/SteamFiles.h"
#include "favorites/SteamProcess.h"
#include "settings/DirectorySettings.h"
#include "settings/SettingsLocation.h"
#include "list/ServerList.h"
#include "platform/WholeFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <windows.h>

namespace quornel {
namespace {

namespace fs = std::filesystem;

// A fresh folder below the temporary one, as Windows names it (backslashes,
// drive letter), removed afterwards.
using testing::TempFolderTest;

constexpr const wchar_t* kSteamKey = L"Software\\Valve\\Steam";

// Writes the current user's Steam key, which a test may do only in a Windows
// of its own: scripts/windows-check.sh gives each run its own Wine prefix and
// says so in QUORNEL_TEST_OWN_REGISTRY.
class SteamRegistryTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        if (!std::getenv("QUORNEL_TEST_OWN_REGISTRY"))
            GTEST_SKIP() << "writes HKEY_CURRENT_USER\\Software\\Valve\\Steam: only in a Wine prefix of the test's own "
                            "(QUORNEL_TEST_OWN_REGISTRY, set by scripts/windows-check.sh)";
        TempFolderTest::SetUp();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kSteamKey);
    }
    void TearDown() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kSteamKey);
        TempFolderTest::TearDown();
    }
    static void SetSteamPath(const std::wstring& path)
    {
        ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kSteamKey, L"SteamPath", REG_SZ, path.c_str(),
                                    static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    static void SetActivePid(DWORD pid)
    {
        ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam\\ActiveProcess", L"pid", REG_DWORD, &pid, sizeof pid),
                  ERROR_SUCCESS);
    }
};

TEST_F(SteamRegistryTest, SteamPathOfTheUsersKeyIsTheMachinesSteamFolderInUtf8)
{
    EXPECT_TRUE(MachineSteamFolders().empty());
    SetSteamPath(L"c:/program files (x86)/steam");
    EXPECT_EQ(MachineSteamFolders(), std::vector<std::string>{"c:/program files (x86)/steam"});
    // Outside ASCII and outside the ANSI code pages: the manifest makes the code page UTF-8.
    SetSteamPath(L"D:/Spiele/St\u00e9am \u0416");
    EXPECT_EQ(MachineSteamFolders(), std::vector<std::string>{"D:/Spiele/St\xC3\xA9" "am \xD0\x96"});
}

TEST_F(SteamRegistryTest, AccountsAreFoundBelowTheRegisteredFolder)
{
    const fs::path steam = dir / "Steam";
    fs::create_directories(steam / "userdata" / "4242" / "7" / "remote");
    std::ofstream(steam / "userdata" / "4242" / "7" / "remote" / "serverbrowser_hist.vdf") << "\"Filters\"\n{\n}\n";
    fs::create_directories(steam / "userdata" / "17");
    // Steam writes the path with forward slashes.
    SetSteamPath(steam.generic_wstring());

    const std::vector<std::string> folders = FindSteamFolders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(fs::equivalent(folders[0], steam));
    const std::vector<SteamAccountFile> accounts = FindSteamAccountFiles(folders);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].account, "17");
    EXPECT_FALSE(accounts[0].exists);
    EXPECT_EQ(accounts[1].account, "4242");
    EXPECT_TRUE(accounts[1].exists);
    EXPECT_TRUE(fs::exists(accounts[1].favoritesPath)) << accounts[1].favoritesPath;
    // Everything shown to the user in Windows' own separators, though Steam registered '/'.
    EXPECT_EQ(folders[0].find('/'), std::string::npos) << folders[0];
    EXPECT_EQ(accounts[1].favoritesPath.find('/'), std::string::npos) << accounts[1].favoritesPath;

    // A registered folder that is gone is no Steam folder.
    SetSteamPath((steam / "gone").generic_wstring());
    EXPECT_TRUE(FindSteamFolders().empty());
}

// A user named outside ASCII (a Russian Windows' "Иван") has every folder of
// the program below such a name: the settings, the cache, Steam's library.
TEST_F(SteamRegistryTest, FoldersNamedOutsideAsciiAreFoundReadAndWritten)
{
    const std::string ivan = "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"; // Иван
    const std::string base = TextOf(dir) + "\\" + ivan;
    EXPECT_EQ(TextOf(PathOf(base)), base);
    EXPECT_EQ(PathOf(base).wstring(), dir.wstring() + L"\\\u0418\u0432\u0430\u043d");

    // Steam below it: its accounts' files are found and known to exist.
    const fs::path steam = PathOf(base) / "Steam";
    fs::create_directories(steam / "userdata" / "4242" / "7" / "remote");
    std::ofstream(steam / "userdata" / "4242" / "7" / "remote" / "serverbrowser_hist.vdf") << "\"Filters\"\n{\n}\n";
    SetSteamPath(steam.generic_wstring());
    const std::vector<std::string> folders = FindSteamFolders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_NE(folders[0].find(ivan), std::string::npos) << folders[0];
    const std::vector<SteamAccountFile> accounts = FindSteamAccountFiles(folders);
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_TRUE(accounts[0].exists);
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(accounts[0].favoritesPath, bytes), 0) << accounts[0].favoritesPath;

    // The last list goes into a cache folder that does not exist yet.
    ServerList list;
    list.AppendEntry("1.2.3.4:27015", "a");
    const std::string kept = LastListFileName(base + "\\cache");
    WriteLastList(kept, list);
    EXPECT_TRUE(fs::exists(PathOf(base) / "cache" / PathOf(kept).filename())) << kept;
    EXPECT_EQ(KeptLastListSize(kept), std::optional<size_t>(1));
}

TEST_F(SteamRegistryTest, SteamRunsWhileItsActiveProcessIsAlive)
{
    const fs::path steam = dir / "Steam";
    const std::string favorites = (steam / "userdata" / "4242" / "7" / "remote" / "serverbrowser_hist.vdf").string();
    fs::create_directories(fs::path(favorites).parent_path());
    SetSteamPath(steam.wstring());
    const SystemSteamProcessCheck check;

    EXPECT_FALSE(check.IsRunning(steam.string())); // no ActiveProcess key
    SetActivePid(0);                              // what Steam leaves when it exits
    EXPECT_FALSE(check.IsRunning(steam.string()));
    EXPECT_NO_THROW(RefuseWhileSteamRuns(favorites, check));

    SetActivePid(::GetCurrentProcessId());
    EXPECT_TRUE(check.IsRunning(steam.string()));
    EXPECT_THROW(RefuseWhileSteamRuns(favorites, check), SteamRunningError);
    EXPECT_NO_THROW(RefuseWhileSteamRuns(dir.string() + "\\elsewhere.vdf", check));

    // A process that has ended.
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    wchar_t command[] = L"cmd.exe /c exit 0";
    ASSERT_TRUE(::CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process));
    ::WaitForSingleObject(process.hProcess, 10000);
    const DWORD ended = process.dwProcessId;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    SetActivePid(ended);
    EXPECT_FALSE(check.IsRunning(steam.string()));
}

TEST(WindowsPathsOfTheSystem, TheProgramsOwnPathSplitsAndJoinsAgain)
{
    char buffer[MAX_PATH * 4];
    const DWORD length = ::GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    ASSERT_GT(length, 0u);
    const std::string path(buffer, length);
    ASSERT_TRUE(path.size() > 3 && path[1] == ':' && path[2] == '\\') << path;

    const std::string folder = FolderOfFile(path);
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_EQ(FileNameOf(path), "windows_tests.exe");
    EXPECT_EQ(JoinPath(folder, std::string(FileNameOf(path))), path);
    EXPECT_EQ(SettingsFileName(folder), folder + "\\Quornel.ini");
    // Up to the drive root, which keeps its backslash.
    std::string up = folder;
    for (int i = 0; i < 64 && !IsDriveRoot(up, '\\'); ++i)
        up = FolderOfFile(up);
    EXPECT_EQ(up, path.substr(0, 3));
    EXPECT_TRUE(fs::is_directory(up));
}

TEST_F(TempFolderTest, SettingsFileBesideAWritableProgramFolderElseInTheUsersFolder)
{
    const std::string program = dir.string() + "\\Quornel";
    const std::string config = dir.string() + "\\AppData\\Local\\Quornel";
    // No program folder at all: the user's folder.
    EXPECT_EQ(ChooseSettingsFile(program, config), config + "\\Quornel.ini");
    fs::create_directories(program);
    EXPECT_EQ(ChooseSettingsFile(program, config), program + "\\Quornel.ini");
    // Written with forward slashes, as a user may type it, or with a trailing backslash.
    EXPECT_TRUE(CanCreateFileIn(fs::path(program).generic_string()));
    EXPECT_TRUE(CanCreateFileIn(program + "\\"));
    // The probe leaves nothing behind.
    EXPECT_TRUE(fs::is_empty(program));

    // A file where the program folder should be is no folder to write in.
    const std::string notAFolder = dir.string() + "\\NotAFolder";
    std::ofstream(notAFolder) << "x";
    EXPECT_EQ(ChooseSettingsFile(notAFolder, config), config + "\\Quornel.ini");
}

// The installer and the uninstaller see the running program by its mutex.
TEST(RunningMarkTest, TheMutexIsThereWhileTheMarkLives)
{
    const auto there = [] {
        const HANDLE mutex = ::OpenMutexA(SYNCHRONIZE, FALSE, kRunningMutexName);
        if (mutex)
            ::CloseHandle(mutex);
        return mutex != nullptr;
    };
    EXPECT_FALSE(there());
    {
        const RunningMark first;
        EXPECT_TRUE(there());
        {
            const RunningMark second; // a second window
        }
        EXPECT_TRUE(there());
    }
    EXPECT_FALSE(there());
}

} // namespace
} // namespace quornel
