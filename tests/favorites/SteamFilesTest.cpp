/*
 * Tests how the program finds Steam's files on Linux. It covers Steam folders under HOME and those
 * given with --steam-dir, the accounts in each userdata folder with their favourites file,
 * libraries from libraryfolders.vdf in two layouts, the game folders those libraries hold, which
 * Steam folder holds a given file, and whether a steam.pid file names a running Steam.
 * HomeOverride points HOME at a temporary folder for one test's length. FakeSteamProcess gives a
 * real live process named steam. The fixture skips every test on Windows before the temporary
 * folder is set up.
 */
#include "favorites/SteamFiles.h"
#include "favorites/SteamProcess.h"

#include "support/CliRun.h"
#include "favorites/FavoritesTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>
#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quornel {
namespace {

using testing::ReadBytes;
using testing::RunCliWith;
using testing::TempDirTest;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Folder of the export-into test data; file names are appended to it, so it ends in a slash.
const std::string kData = std::string(QUORNEL_TEST_DATA) + "/export_into/";

// HOME set for the test's length, as the defaults depend on it.
class HomeOverride final {
public:
    // A HOME that was unset is remembered as nullopt, so the destructor unsets it again instead of
    // leaving it empty.
    explicit HomeOverride(const fs::path& home)
    {
        if (const char* old = std::getenv("HOME"))
            old_ = old;
        Set(home.string().c_str());
    }
    ~HomeOverride() { Set(old_ ? old_->c_str() : nullptr); }
    HomeOverride(const HomeOverride&) = delete;
    HomeOverride& operator=(const HomeOverride&) = delete;

private:
    // Static because it only touches HOME. A null value unsets the variable; on Windows an empty
    // value to _putenv_s removes it.
    static void Set(const char* value)
    {
#ifdef _WIN32
        _putenv_s("HOME", value ? value : "");
#else
        if (value)
            ::setenv("HOME", value, 1);
        else
            ::unsetenv("HOME");
#endif
    }

    std::optional<std::string> old_;
};

// A process whose name is "steam": a copy of sleep, ended when this goes.
class FakeSteamProcess final {
public:
    // Copies sleep under the name steam and starts it with argv[0] "steam" for 60 seconds, so a
    // check by process name sees Steam. If the spawn fails, pid_ is set back to 0, which the tests
    // reject with ASSERT_GT before using it.
    explicit FakeSteamProcess([[maybe_unused]] const fs::path& folder)
    {
#ifndef _WIN32
        const fs::path program = folder / "steam";
        fs::copy_file("/usr/bin/sleep", program, fs::copy_options::overwrite_existing);
        char name[] = "steam";
        char seconds[] = "60";
        char* argv[] = {name, seconds, nullptr};
        if (::posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ) != 0)
            pid_ = 0;
#endif
    }
    // Kills and then reaps the child, so neither a 60-second sleeper nor a zombie with a live pid
    // outlives the test.
    ~FakeSteamProcess()
    {
#ifndef _WIN32
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
#endif
    }
    FakeSteamProcess(const FakeSteamProcess&) = delete;
    FakeSteamProcess& operator=(const FakeSteamProcess&) = delete;

    // Zero means the spawn failed or the platform is Windows.
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
};

// A pid that no process has: a child that has ended and been reaped.
pid_t EndedPid()
{
#ifdef _WIN32
    return 0;
#else
    // Runs true and waits for it, so the returned pid belonged to a process that has ended. It
    // returns 0 if the spawn fails, which makes the ended-process case the same as the zero case.
    char name[] = "true";
    char* argv[] = {name, nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "true", nullptr, nullptr, argv, environ) != 0)
        return 0;
    ::waitpid(pid, nullptr, 0);
    return pid;
#endif
}

class SteamFiles : public TempDirTest {
protected:
    // The skip comes before TempDirTest::SetUp, so no temporary folder is made on Windows.
    void SetUp() override
    {
#ifdef _WIN32
        GTEST_SKIP() << "Steam's folders below $HOME and its steam.pid files are Linux's; on Windows the registry names "
                        "Steam's folder and process (windows_tests)";
#endif
        TempDirTest::SetUp();
    }
    // A Steam folder with an account for each number, a favourites file for
    // those listed in withFile.
    void MakeSteamFolder(const fs::path& folder, const std::vector<std::string>& accounts, const std::vector<std::string>& withFile)
    {
        // An account is a folder under userdata. Giving it a config folder makes the account exist
        // without a favourites file.
        for (const std::string& account : accounts)
            fs::create_directories(folder / "userdata" / account / "config");
        // Only the accounts in withFile get a favourites file, holding an empty Filters block.
        for (const std::string& account : withFile)
            WriteBytes(Favorites(folder, account), "\"Filters\"\n{\n}\n");
    }
    // Path of an account's favourites file below the userdata folder of the given Steam folder.
    static fs::path Favorites(const fs::path& folder, const std::string& account)
    {
        return folder / "userdata" / account / "7/remote/serverbrowser_hist.vdf";
    }
    // One output line of the steam-files command: the account, a tab, the favourites path and a
    // newline.
    static std::string Line(const fs::path& folder, const std::string& account)
    {
        return account + "\t" + Favorites(folder, account).string() + "\n";
    }
};

// The native folder holds accounts 99, 1000 and 7, plus two entries that are not accounts: an
// anonymous folder and a plain file with a number for a name. The .steam/steam link points back at
// the native folder, and the flatpak folder has its own account.
TEST_F(SteamFiles, HomesStandardFoldersAndAnExtraOneEachCountOnce)
{
    const fs::path home = dir / "home";
    const fs::path native = home / ".local/share/Steam";
    const fs::path flatpak = home / ".var/app/com.valvesoftware.Steam/.local/share/Steam";
    MakeSteamFolder(native, {"99", "1000", "7"}, {"1000"});
    fs::create_directories(native / "userdata/anonymous");
    WriteBytes(native / "userdata/12345", "a file, no account");
    fs::create_directories(home / ".steam");
    fs::create_directory_symlink(native, home / ".steam/steam");
    MakeSteamFolder(flatpak, {"555"}, {"555"});
    const fs::path extra = dir / "elsewhere/Steam";
    MakeSteamFolder(extra, {"42"}, {});

    const HomeOverride homeOverride(home);
    // Accounts come out in numeric order, 7, 99, 1000; string order would put 1000 first. The
    // flatpak folder follows the native one.
    const std::string found = Line(native, "7") + Line(native, "99") + Line(native, "1000") + Line(flatpak, "555");
    testing::CliResult r = RunCliWith({"steam-files"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, found);
    EXPECT_EQ(r.err, "");

    // A folder given with --steam-dir is listed after the ones found under HOME.
    r = RunCliWith({"steam-files", "--steam-dir=" + extra.string()});
    EXPECT_EQ(r.out, found + Line(extra, "42"));
    // The same folder through its link counts once.
    r = RunCliWith({"steam-files", "--steam-dir=" + (home / ".steam/steam").string()});
    EXPECT_EQ(r.out, found);

    // Without --steam-dir only the three folders under HOME are searched, so account 42 of the
    // extra folder is absent. The third field tells whether the favourites file exists: true for
    // 1000, false for 7.
    const std::vector<SteamAccountFile> files = FindSteamAccountFiles(FindSteamFolders());
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0], (SteamAccountFile{"7", Favorites(native, "7").string(), false}));
    EXPECT_EQ(files[2], (SteamAccountFile{"1000", Favorites(native, "1000").string(), true}));
}

// Neither HOME nor the given folder holds Steam: the command succeeds and prints nothing.
TEST_F(SteamFiles, NoSteamFoldersNoAccounts)
{
    const HomeOverride homeOverride(dir);
    const testing::CliResult r = RunCliWith({"steam-files", "--steam-dir=" + (dir / "missing").string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
}

TEST_F(SteamFiles, LibrariesOfBothLayoutsAndTheGamesTheyHold)
{
    // The steam folder uses the newer layout and oldSteam the older one; the tests mean to find
    // second and third through them.
    const fs::path steam = dir / "Steam";
    const fs::path second = dir / "games/SteamLibrary";
    const fs::path third = dir / "old/Library";
    // Today's layout lists the Steam folder itself too, and a library that is gone.
    WriteBytes(steam / "steamapps/libraryfolders.vdf",
               "\"libraryfolders\"\n{\n"
               "\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() + "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\"1\"\n\t\t}\n\t}\n"
               "\t\"1\"\n\t{\n\t\t\"label\"\t\"\"\n\t\t\"path\"\t\t\"" + second.string() + "\"\n\t}\n"
               "\t\"2\"\n\t{\n\t\t\"path\"\t\t\"" + (dir / "unplugged").string() + "\"\n\t}\n"
               "}\n");
    fs::create_directories(second / "steamapps/common/Half-Life/czero");
    fs::create_directories(second / "steamapps/common/Half-Life/cstrike");
    // The older layout: numbered values beside other keys.
    const fs::path oldSteam = dir / "oldSteam";
    WriteBytes(oldSteam / "steamapps/libraryfolders.vdf",
               "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1\"\n\t\"ContentStatsID\"\t\"-1\"\n"
               "\t\"1\"\t\t\"" + third.string() + "\"\n}\n");
    fs::create_directories(third / "steamapps/common/Half-Life/cstrike");
    fs::create_directories(steam / "steamapps/common/Half-Life/valve");

    // Each Steam folder comes first, followed by its libraries. The steam entry in its own list is
    // not repeated, the unplugged library and the missing none folder add nothing, and the old
    // layout's non-numbered keys are ignored.
    const std::vector<std::string> libraries = FindSteamLibraries({steam.string(), oldSteam.string(), (dir / "none").string()});
    EXPECT_EQ(libraries, (std::vector<std::string>{steam.string(), second.string(), oldSteam.string(), third.string()}));

    const std::string halfLife = (second / "steamapps/common/Half-Life").string();
    // The second library holds both cstrike and czero, so both fields name its Half-Life folder.
    EXPECT_EQ(FindSteamGameFolders(libraries), (SteamGameFolders{halfLife, halfLife}));
    // The first library that holds a game gives its folder; one without either game gives nothing.
    EXPECT_EQ(FindSteamGameFolders({third.string(), second.string()}),
              (SteamGameFolders{(third / "steamapps/common/Half-Life").string(), halfLife}));
    // A library with only the valve folder fills neither field.
    EXPECT_EQ(FindSteamGameFolders({steam.string()}), SteamGameFolders{});

    // A list that does not read whole still gives the libraries before its fault.
    WriteBytes(oldSteam / "steamapps/libraryfolders.vdf", "\"LibraryFolders\"\n{\n\t\"1\"\t\"" + third.string() + "\"\n\t\"2\" {");
    // The file breaks off in an open block after entry 1, yet third, listed before the fault, is
    // still returned.
    EXPECT_EQ(FindSteamLibraries({oldSteam.string()}), (std::vector<std::string>{oldSteam.string(), third.string()}));
}

TEST_F(SteamFiles, TheSteamFolderThatHoldsAFile)
{
    const fs::path home = dir / "home";
    const fs::path native = home / ".local/share/Steam";
    fs::create_directories(native / "config");
    fs::create_directories(home / ".steam");
    fs::create_directory_symlink(native, home / ".steam/steam");
    fs::create_directories(dir / "other");
    // The expected folder is canonical, so a path through the .steam/steam link maps to the same
    // string as one through the real folder.
    const std::string steam = fs::canonical(native).string();
    const std::vector<std::string> folders = {steam};

    struct Case {
        fs::path path;
        std::optional<std::string> folder;
    };
    // The first two cases lie inside the known folder, directly or through the link. The third is
    // in an unknown folder and is recognised by its userdata/number layout, giving the folder
    // above userdata. The last two are not recognised: one has a userdata folder whose account is
    // not a number, the other has no userdata folder.
    const Case cases[] = {
        {native / "userdata/1/7/remote/serverbrowser_hist.vdf", steam},
        {home / ".steam/steam/config/x.vdf", steam},
        {dir / "other/Steam/userdata/77/7/remote/serverbrowser_hist.vdf", (dir / "other/Steam").string()},
        {dir / "other/userdata/notanumber/x.vdf", std::nullopt},
        {dir / "other/ServerBrowser.vdf", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SteamFolderHolding(c.path.string(), folders), c.folder) << c.path;
}

TEST_F(SteamFiles, OnlyALiveProcessNamedSteamCountsAsSteam)
{
#ifndef _WIN32 // the fixture skips it there: pid files are Linux's
    const FakeSteamProcess steam(dir);
    ASSERT_GT(steam.pid(), 0);
    // Only the pid of the live process named steam counts. This test's own pid is live but not
    // named steam, a reaped pid names no process, and text or 0 names nothing.
    const struct {
        const char* label;
        std::string contents;
        bool running;
    } cases[] = {
        {"Steam", std::to_string(steam.pid()) + "\n", true},
        {"another process", std::to_string(::getpid()), false},
        {"an ended process", std::to_string(EndedPid()), false},
        {"no number", "steam", false},
        {"no process", "0", false},
    };
    for (const auto& c : cases) {
        WriteBytes(dir / "steam.pid", c.contents);
        EXPECT_EQ(PidFileNamesLiveSteam((dir / "steam.pid").string()), c.running) << c.label;
    }
    // A pid file that does not exist is read as Steam not running, not as an error.
    EXPECT_FALSE(PidFileNamesLiveSteam((dir / "missing.pid").string()));

    // The folder's own pid file, or the one in ~/.steam.
    const fs::path home = dir / "home";
    fs::create_directories(home / "Steam");
    const HomeOverride homeOverride(home);
    // The check reads the folder's own steam.pid and, failing that, ~/.steam/steam.pid under the
    // overridden HOME.
    const SystemSteamProcessCheck check;
    EXPECT_FALSE(check.IsRunning((home / "Steam").string()));
    WriteBytes(home / "Steam/steam.pid", std::to_string(steam.pid()));
    EXPECT_TRUE(check.IsRunning((home / "Steam").string()));
    // Removing the folder's pid file shows that the one under ~/.steam alone is enough.
    fs::remove(home / "Steam/steam.pid");
    WriteBytes(home / ".steam/steam.pid", std::to_string(steam.pid()));
    EXPECT_TRUE(check.IsRunning((home / "Steam").string()));
#endif
}

TEST_F(SteamFiles, ExportIntoFromTheCommandLine)
{
    const HomeOverride homeOverride(dir / "home");
    const fs::path steamFolder = dir / "Steam";
    const fs::path file = steamFolder / "userdata/4321/7/remote/serverbrowser_hist.vdf";
    const std::string original = ReadBytes(kData + "steam_client_crlf.vdf");
    WriteBytes(file, original);
    // A live process named steam with its pid in the Steam folder makes the export see Steam as
    // running.
    const FakeSteamProcess steam(dir);
    WriteBytes(steamFolder / "steam.pid", std::to_string(steam.pid()));

    // Refused with exit code 1 and the file left byte for byte, since Steam would overwrite it
    // when it exits.
    testing::CliResult r = RunCliWith({"add", "10.0.0.1:27015;One", "export-into", file.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "quornel-cli: Steam is running, and it would overwrite \"" + file.string() + "\" when it exits: quit Steam first\n");
    EXPECT_EQ(ReadBytes(file), original);

    // With --force the write goes ahead. The warning counts the favourites of this game that the
    // list lacks and keeps them.
    r = RunCliWith({"add", "10.0.0.1:27015;One", "export-into", "--force", file.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "quornel-cli: " + file.string() +
                         ": kept 1 favourite(s) of this game that are not in the list (--remove-missing removes them)\n");
    r = RunCliWith({"import", file.string(), "list"});
    EXPECT_EQ(r.out, "1\t198.51.100.7:27015\tKilo 'quoted'\n2\t10.0.0.1:27015\tOne\n");
    // Commands chain in one run. With --remove-missing, the Kilo favourite of this game is
    // dropped, and the import of all games shows the list's server beside Lima.
    r = RunCliWith({"add", "10.0.0.1:27015;One", "export-into", "--force", "--remove-missing", file.string(), "import", "--all-games",
                    file.string(), "list"});
    EXPECT_EQ(r.out, "1\t10.0.0.1:27015\tOne\n2\t198.51.100.8:27016\tLima\n");

    const fs::path cut = dir / "cut_short.vdf";
    WriteBytes(cut, ReadBytes(kData + "cut_short.vdf"));
    // A file that cannot be read whole is reported with the line, column and cause of the fault,
    // exits with code 1, and keeps its bytes.
    r = RunCliWith({"export-into", cut.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "quornel-cli: \"" + cut.string() + "\" cannot be read whole (line 15, column 12: unclosed quote), so nothing was written into it\n");
    EXPECT_EQ(ReadBytes(cut), ReadBytes(kData + "cut_short.vdf"));
}

} // namespace
} // namespace quornel
