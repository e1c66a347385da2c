/*
 * Checks where the program keeps its settings file, cache folder and data folder.
 * ChooseSettingsFile is given injected writability and existence predicates and a fixed separator,
 * so both path styles run on any host. ChooseCacheFolder and ChooseDataFolder take an environment
 * lookup instead of the real environment. The WritableProbeTest cases use a real temporary folder
 * to check CanCreateFileIn and the two-argument ChooseSettingsFile. Together the rows say the file
 * goes beside the executable when no installer mark lies there and the file already exists there
 * or the folder accepts a new file; otherwise it goes to the config folder.
 */
#include "settings/SettingsLocation.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quornel {
namespace {

namespace fs = std::filesystem;

// One scenario: the three probe answers it feeds in, and whether the file should land beside the
// executable (chooseBeside) or in the config folder.
struct LocationCase {
    const char* what;
    bool besideExists;
    bool folderWritable;
    bool installed; // the installer's mark lies beside the executable
    bool chooseBeside;
};

TEST(ChooseSettingsFile, BesideTheExecutableWhenItsFolderHoldsOneOrIsWritableElseTheConfigFolder)
{
    const LocationCase cases[] = {
        {"portable, writable folder", false, true, false, true},
        {"portable, file already there in a read-only folder", true, false, false, true},
        {"portable, both", true, true, false, true},
        {"installed system-wide", false, false, false, false},
        {"installed, folder writable (run elevated, or under Wine)", false, true, true, false},
        {"installed, a file left there by an elevated run", true, true, true, false},
    };
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> probed;
        // Records every folder the chooser asks about, so the loop at the end can prove it probes
        // no other folder. The answer comes straight from the row.
        const auto writable = [&](const std::string& folder) {
            probed.push_back(folder);
            return c.folderWritable;
        };
        // Only two paths may be asked about: the installer's mark, answered by the row's installed
        // flag, and the settings file beside the executable. Asking about the file in the config
        // folder would fail the EXPECT_EQ here.
        const auto exists = [&](const std::string& path) {
            if (path == "/usr/bin/installed-by-setup.txt")
                return c.installed;
            EXPECT_EQ(path, "/usr/bin/Quornel.ini");
            return c.besideExists;
        };
        // The separator is passed in, so '/' joins each folder to the file name; for example
        // /usr/bin gives /usr/bin/Quornel.ini.
        const std::string chosen = ChooseSettingsFile("/usr/bin", "/home/me/.config/Quornel", writable, exists, '/');
        EXPECT_EQ(chosen, c.chooseBeside ? "/usr/bin/Quornel.ini" : "/home/me/.config/Quornel/Quornel.ini");
        for (const std::string& folder : probed)
            EXPECT_EQ(folder, "/usr/bin"); // only the executable's folder is ever probed
    }
}

TEST(ChooseSettingsFile, WindowsPaths)
{
    const auto no = [](const std::string&) { return false; };
    EXPECT_EQ(ChooseSettingsFile("C:\\Program Files\\Quornel", "C:\\Users\\me\\AppData\\Local\\Quornel", no, no, '\\'),
              "C:\\Users\\me\\AppData\\Local\\Quornel\\Quornel.ini");
    const auto yes = [](const std::string&) { return true; };
    EXPECT_EQ(ChooseSettingsFile("D:\\", "C:\\Users\\me\\AppData\\Local\\Quornel", yes, no, '\\'), "D:\\Quornel.ini");
    // The mark beside the executable outweighs a writable folder and sends the file to the config
    // folder.
    const auto marked = [](const std::string& path) { return path == "C:\\Program Files\\Quornel\\installed-by-setup.txt"; };
    EXPECT_EQ(ChooseSettingsFile("C:\\Program Files\\Quornel", "C:\\Users\\me\\AppData\\Local\\Quornel", yes, marked, '\\'),
              "C:\\Users\\me\\AppData\\Local\\Quornel\\Quornel.ini");
}

TEST(ChooseCacheFolder, TheBaseDirectoryRulesOnLinuxAndLocalAppDataOnWindows)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        char separator;
        const char* folder;
    };
    // XDG_CACHE_HOME counts only when it is absolute; an empty or relative value falls back to
    // HOME plus .cache, and a HOME ending in '/' is not doubled. With '\' only LOCALAPPDATA
    // counts, XDG_CACHE_HOME and HOME are ignored, and the result is empty when LOCALAPPDATA is
    // missing.
    const Case cases[] = {
        {"XDG_CACHE_HOME", {{"XDG_CACHE_HOME", "/var/cache/me"}, {"HOME", "/home/me"}}, '/', "/var/cache/me/Quornel"},
        {"home's .cache", {{"HOME", "/home/me"}}, '/', "/home/me/.cache/Quornel"},
        {"empty XDG_CACHE_HOME", {{"XDG_CACHE_HOME", ""}, {"HOME", "/home/me/"}}, '/', "/home/me/.cache/Quornel"},
        {"relative XDG_CACHE_HOME", {{"XDG_CACHE_HOME", "cache"}, {"HOME", "/home/me"}}, '/', "/home/me/.cache/Quornel"},
        {"nothing set", {}, '/', ""},
        {"Windows", {{"LOCALAPPDATA", "C:\\Users\\me\\AppData\\Local"}, {"XDG_CACHE_HOME", "/x"}}, '\\',
         "C:\\Users\\me\\AppData\\Local\\Quornel"},
        {"Windows without LOCALAPPDATA", {{"HOME", "C:\\Users\\me"}}, '\\', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Returns nullopt for an unset name, so an empty value, as in the third row, stays
        // distinct from an absent one.
        const auto environment = [&c](const char* name) -> std::optional<std::string> {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        EXPECT_EQ(ChooseCacheFolder(environment, c.separator), c.folder);
    }
}

TEST(ChooseDataFolder, TheBaseDirectoryRulesOnLinuxAndAppDataOnWindows)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        char separator;
        const char* folder;
    };
    // The same rules as the cache folder, using XDG_DATA_HOME, .local/share and APPDATA instead.
    const Case cases[] = {
        {"XDG_DATA_HOME", {{"XDG_DATA_HOME", "/srv/me"}, {"HOME", "/home/me"}}, '/', "/srv/me/Quornel"},
        {"home's .local/share", {{"HOME", "/home/me"}}, '/', "/home/me/.local/share/Quornel"},
        {"relative XDG_DATA_HOME", {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/me"}}, '/', "/home/me/.local/share/Quornel"},
        {"nothing set", {}, '/', ""},
        {"Windows", {{"APPDATA", "C:\\Users\\me\\AppData\\Roaming"}, {"HOME", "/x"}}, '\\', "C:\\Users\\me\\AppData\\Roaming\\Quornel"},
        {"Windows without APPDATA", {{"HOME", "C:\\Users\\me"}}, '\\', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto environment = [&c](const char* name) -> std::optional<std::string> {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        EXPECT_EQ(ChooseDataFolder(environment, c.separator), c.folder);
    }
}

class WritableProbeTest : public testing::TempFolderTest {
};

TEST_F(WritableProbeTest, CreatesAFileInAWritableFolderAndLeavesNothingBehind)
{
    testing::WriteBytes(dir / "Quornel.ini", "[CS Dirs]\n");
    EXPECT_TRUE(CanCreateFileIn(dir.string()));
    // The probe's own file is gone afterwards, and the existing file is untouched.
    EXPECT_EQ(testing::Tree(dir), std::vector<std::string>{"Quornel.ini"});
    EXPECT_EQ(testing::ReadBytes(dir / "Quornel.ini"), "[CS Dirs]\n");
    EXPECT_EQ(ChooseSettingsFile(dir.string(), "/nowhere"), (dir / "Quornel.ini").string());
}

TEST_F(WritableProbeTest, MissingFoldersAndFilesAreNotWritableFolders)
{
    EXPECT_FALSE(CanCreateFileIn(""));
    EXPECT_FALSE(CanCreateFileIn((dir / "gone").string()));
    testing::WriteBytes(dir / "plain", "x");
    EXPECT_FALSE(CanCreateFileIn((dir / "plain").string()));
    // The config folder is chosen even though it does not exist either; the chosen path need not
    // exist.
    EXPECT_EQ(ChooseSettingsFile((dir / "gone").string(), (dir / "config").string()), (dir / "config" / "Quornel.ini").string());
}

TEST_F(WritableProbeTest, AnImmutableFolderIsNotWritableEvenForRoot)
{
    const fs::path folder = dir / "locked";
    fs::create_directories(folder);
    // A non-zero status, as when the tool is missing or the filesystem lacks the attribute, skips
    // the test.
    if (std::system(("chattr +i " + folder.string() + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr is not available here";
    const bool writable = CanCreateFileIn(folder.string());
    const std::string chosen = ChooseSettingsFile(folder.string(), (dir / "config").string());
    // The attribute is cleared before any expectation runs, so the folder never stays locked after
    // the test. Root passes permission checks but not this attribute, so here only a real attempt
    // to create a file can report false.
    std::system(("chattr -i " + folder.string()).c_str());
    EXPECT_FALSE(writable);
    EXPECT_EQ(chosen, (dir / "config" / "Quornel.ini").string());
}

} // namespace
} // namespace quornel
