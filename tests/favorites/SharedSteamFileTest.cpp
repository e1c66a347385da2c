// Steam's favourites file holds every game's: what an export may change in
// it, the copies that bring it back, and its history.
#include "favorites/FavoritesCopies.h"
#include "favorites/FavoritesExportInto.h"
#include "favorites/FavoritesHistory.h"

#include "FavoritesTestSupport.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace quornel {
namespace {

using testing::AppendRows;
using testing::ReadBytes;
using testing::TempDirTest;
using testing::Tree;
using testing::WriteBytes;
namespace fs = std::filesystem;
using std::chrono::seconds;

// The three-games fixture is read once. File() with no argument writes these bytes, and the tests
// splice entries into or out of it at known markers to build the bytes they expect.
const std::string kThreeGames = ReadBytes(std::string(QUORNEL_TEST_DATA) + "/steam/three_games.vdf");

// Answers the same for any folder it is asked about, so a test decides whether the export or
// restore sees Steam as running without a real process.
class Steam final : public SteamProcessCheck {
public:
    explicit Steam(bool running) : running_(running) {}
    bool IsRunning(const std::string&) const override { return running_; }

private:
    bool running_;
};

// Builds a ServerList from rows in their order, so an export call can take its list inline.
ServerList ListOf(const testing::Rows& rows)
{
    ServerList list;
    AppendRows(list, rows);
    return list;
}

// The data folder and HOME of the command line, for one test.
class EnvironmentOverride final {
public:
    // An unset variable is remembered as nullopt, so the destructor removes it again instead of
    // leaving it empty.
    EnvironmentOverride(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value.c_str());
    }
    // Copying is deleted because two copies would each restore the old value.
    ~EnvironmentOverride() { Set(old_ ? old_->c_str() : nullptr); }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    // On Windows an empty value to _putenv_s removes the variable, which stands in for unsetenv.
    void Set(const char* value)
    {
#ifdef _WIN32
        _putenv_s(name_, value ? value : "");
#else
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
#endif
    }

    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class SharedSteamFile : public TempDirTest {
protected:
    // The path has the account layout userdata/55501/7/remote; the export takes accountid 55501
    // for new entries from it. Each call rewrites the file, so a test can start again from the
    // given bytes.
    fs::path File(const std::string& contents = kThreeGames)
    {
        const fs::path file = dir / "Steam/userdata/55501/7/remote/serverbrowser_hist.vdf";
        WriteBytes(file, contents);
        return file;
    }

    // Game 10 is the one whose favourites the export may change. The copies go under the temporary
    // folder, and now is fixed, so the copies' times are known.
    ExportIntoOptions Options(const fs::path& file, bool removeMissing = false)
    {
        ExportIntoOptions options;
        options.game = GameForFile("10", file.string());
        options.removeMissing = removeMissing;
        options.copiesRoot = (dir / "copies").string();
        options.now = SystemTime(seconds(1800000000));
        return options;
    }
};

TEST_F(SharedSteamFile, TheExportAddsTheGamesServerAndLeavesEveryOtherByte)
{
    const fs::path file = File();
    // The list holds one server that the file does not have, for game 10.
    const ExportIntoResult result =
        ExportFavoritesInto(file.string(), ListOf({{"198.51.100.1:27015", "CSDM FFA"}}), Options(file), Steam(false));
    // The new entry takes key 4, LastPlayed 0, appid 10 and the account 55501 from the path.
    const std::string entry = "\t\t\"4\"\n\t\t{\n\t\t\t\"name\"\t\t\"CSDM FFA\"\n\t\t\t\"address\"\t\t\"198.51.100.1:27015\"\n"
                              "\t\t\t\"LastPlayed\"\t\t\"0\"\n\t\t\t\"appid\"\t\t\"10\"\n\t\t\t\"accountid\"\t\t\"55501\"\n\t\t}\n";
    std::string expected = kThreeGames;
    // The entry goes just before the favorites block closes, where the history block follows;
    // every other byte stays.
    expected.insert(expected.find("\t}\n\t\"history\""), entry);
    EXPECT_EQ(ReadBytes(file), expected);
    // The hint's two written servers are the added one plus the kept Old School 1.6, and the two
    // favourites of other games are untouched.
    EXPECT_EQ(result.changes.missing.size(), 1u); // Old School 1.6 stays
    EXPECT_EQ(ExportIntoHint(result, file.string()),
              "wrote 2 servers into serverbrowser_hist.vdf; kept 1 favourite that is not in the list; 2 favourites of other games untouched");

    // Removing the missing one drops its lines only; the copy holds the file as it was.
    ExportIntoOptions options = Options(file, true);
    // Each write is given a later time, so every copy has its own.
    options.now += seconds(60);
    const ExportIntoResult removed = ExportFavoritesInto(file.string(), ListOf({{"198.51.100.1:27015", "CSDM FFA"}}), options, Steam(false));
    const std::string oldSchool = "\t\t\"2\"\n\t\t{\n\t\t\t\"name\"\t\t\"Old School 1.6\"\n\t\t\t\"address\"\t\t\"203.0.113.10:27015\"\n"
                                  "\t\t\t\"LastPlayed\"\t\t\"1713000000\"\n\t\t\t\"appid\"\t\t\"10\"\n\t\t\t\"accountid\"\t\t\"55501\"\n\t\t}\n";
    std::string without = expected;
    // Only Old School's entry is cut out. The copy made by this write still holds the file with
    // it.
    without.erase(without.find(oldSchool), oldSchool.size());
    EXPECT_EQ(ReadBytes(file), without);
    EXPECT_EQ(ReadBytes(removed.copy), expected);

    // Nothing to change: nothing written, no copy.
    options.now += seconds(60);
    // The same list again gives nothing to change: no write and no copy.
    const ExportIntoResult again = ExportFavoritesInto(file.string(), ListOf({{"198.51.100.1:27015", "CSDM FFA"}}), options, Steam(false));
    EXPECT_TRUE(again.unchanged);
    EXPECT_TRUE(again.copy.empty());
    // Two copies, one for each write that changed the file.
    EXPECT_EQ(CopiesOf(options.copiesRoot, file.string()).size(), 2u);
}

// Each case replaces the first occurrence of from with to. The expected error is the quoted path,
// then message, then ", so nothing was written into it".
struct MalformedCase {
    const char* label;
    std::string from; // replaced in the three games' file
    std::string to;
    std::string message; // what follows the file's name
};

TEST_F(SharedSteamFile, AMalformedFileIsNeverWrittenNorCopied)
{
    // Each of the first four cases removes one brace and expects the line and column of the parse
    // fault. The last adds a Favorites block, which counts with favorites as 2, so the block name
    // is matched whatever its case.
    const MalformedCase cases[] = {
        {"an entry one { short", "\t\t\"2\"\n\t\t{\n", "\t\t\"2\"\n", "cannot be read whole (line 19, column 3: key without a value)"},
        {"the block one { short", "\t\"favorites\"\n\t{\n", "\t\"favorites\"\n", "cannot be read whole (line 5, column 3: opening brace without a key)"},
        {"the file one { short", "\"Filters\"\n{\n", "\"Filters\"\n", "cannot be read whole (line 3, column 2: opening brace without a key)"},
        {"an entry one } short", "\t\t}\n\t\t\"3\"", "\t\t\"3\"", "cannot be read whole (line 57, column 1: block opened at line 2, column 1 is not closed)"},
        {"two favorites blocks", "\t\"history\"", "\t\"Favorites\"\n\t{\n\t}\n\t\"history\"",
         "holds 2 \"favorites\" blocks, and which one the games read is not known"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string text = kThreeGames;
        // Without the marker, find would give npos and replace would throw out_of_range instead of
        // testing the case.
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), c.from.size(), c.to);
        const fs::path file = File(text);
        try {
            // removeMissing is set, so a file that read whole would be changed; reaching the next
            // line means no error was thrown.
            ExportFavoritesInto(file.string(), ListOf({{"198.51.100.1:27015", "CSDM FFA"}}), Options(file, true), Steam(false));
            ADD_FAILURE() << "no error";
        } catch (const QuornelError& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + file.string() + "\" " + c.message + ", so nothing was written into it");
        }
        EXPECT_EQ(ReadBytes(file), text);
        // No copies folder either: the copy is made only after the file reads whole.
        EXPECT_FALSE(fs::exists(dir / "copies"));
    }
}

TEST_F(SharedSteamFile, TheLastTenCopiesAreKeptByTimeAndOneIsPutBack)
{
    const fs::path file = File("first");
    const std::string root = (dir / "copies").string();
    const SystemTime start(seconds(1700000000)); // 2023-11-14T22:13:20Z
    // i/2*60 puts copies 0 and 1 at start, up to 10 and 11 at start+300s, which is 22:18:20.
    for (int i = 0; i < 12; ++i)
        KeepCopy(root, file.string(), "copy " + std::to_string(i), start + seconds(i / 2 * 60)); // two in each minute
    const std::vector<FavoritesCopy> copies = CopiesOf(root, file.string());
    // Twelve are made and only the newest ten are kept, newest first: copy 11 down to copy 2.
    ASSERT_EQ(copies.size(), kCopiesKept);
    EXPECT_EQ(ReadBytes(copies[0].path), "copy 11");
    EXPECT_EQ(ReadBytes(copies[9].path), "copy 2");
    EXPECT_EQ(IsoUtc(copies[0].made), "2023-11-14T22:18:20Z");
    // Two copies in the same second: the later one gets ~2 and comes first.
    EXPECT_EQ(fs::path(copies[0].path).filename().string(), "2023-11-14T22-18-20Z~2.vdf");
    EXPECT_EQ(fs::path(copies[1].path).filename().string(), "2023-11-14T22-18-20Z.vdf");
    // The copy folder records the canonical source path, which is how copies of another file are
    // told apart.
    EXPECT_EQ(ReadBytes(fs::path(copies[0].path).parent_path() / "source.txt"), fs::canonical(file).string() + "\n");

    // Refused while Steam runs, and the file keeps its bytes.
    EXPECT_THROW(RestoreCopy(root, file.string(), 3, Steam(true), false, start + seconds(3600)), SteamRunningError);
    EXPECT_EQ(ReadBytes(file), "first");
    // Numbers count from 1, so with ten copies kept, 11 is out of range.
    EXPECT_THROW(RestoreCopy(root, file.string(), 11, Steam(false), false, start + seconds(3600)), QuornelError);

    // Number 3 is copies[2], copy 9.
    const RestoreResult result = RestoreCopy(root, file.string(), 3, Steam(false), false, start + seconds(3600));
    EXPECT_EQ(ReadBytes(file), "copy 9");
    // The restore first keeps a copy of the file it replaces, which becomes the newest copy.
    EXPECT_EQ(ReadBytes(result.keptCopy), "first"); // the restore can be taken back too
    EXPECT_EQ(ReadBytes(CopiesOf(root, file.string()).at(0).path), "first");

    // Another file of the same name keeps its copies apart.
    const fs::path other = dir / "Steam/userdata/7/7/remote/serverbrowser_hist.vdf";
    // Same file name under another account: none of the first file's copies are listed for it.
    WriteBytes(other, "other");
    EXPECT_TRUE(CopiesOf(root, other.string()).empty());
}

TEST_F(SharedSteamFile, NoWriteWithoutItsCopy)
{
    const fs::path file = File();
    // A plain file where the copies folder must go makes the copy fail, and the export then fails
    // before writing.
    WriteBytes(dir / "copies", "a file where the folder should be");
    ExportIntoOptions options = Options(file);
    EXPECT_THROW(ExportFavoritesInto(file.string(), ListOf({{"198.51.100.1:27015", "CSDM FFA"}}), options, Steam(false)), QuornelError);
    EXPECT_EQ(ReadBytes(file), kThreeGames);
}

// Only the history block is read; the favorites entry is ignored. For game 10, an entry with appid
// 10 or with no appid belongs to it, so Tf of appid 440 is dropped. LastPlayed of 0 or not a
// number gives no time, and those entries follow the timed ones, here in their file order.
TEST(RecentlyPlayed, TheGamesHistoryNewestFirstThoseWithoutATimeLast)
{
    const std::string text = "\"Filters\" { \"history\" {\n"
                             "\"1\" { \"name\" \"Old\" \"address\" \"10.0.0.1:1\" \"LastPlayed\" \"1600000000\" \"appid\" \"10\" }\n"
                             "\"2\" { \"name\" \"Never\" \"address\" \"10.0.0.2:1\" \"LastPlayed\" \"0\" }\n"
                             "\"3\" { \"name\" \"Tf\" \"address\" \"10.0.0.3:1\" \"LastPlayed\" \"1700000000\" \"appid\" \"440\" }\n"
                             "\"4\" { \"name\" \"New\" \"address\" \"10.0.0.4:1\" \"LastPlayed\" \"1650000000\" }\n"
                             "\"5\" { \"name\" \"Odd\" \"address\" \"10.0.0.5:1\" \"LastPlayed\" \"soon\" }\n"
                             "} \"favorites\" { \"1\" { \"address\" \"10.0.0.9:1\" } } }";
    const KeyValues document = KeyValues::Parse(text);
    const auto at = [](long long t) { return std::optional<SystemTime>(SystemTime(seconds(t))); };
    EXPECT_EQ(PlayedServers(document, "10"), (std::vector<PlayedServer>{{"10.0.0.4:1", "New", at(1650000000)},
                                                                       {"10.0.0.1:1", "Old", at(1600000000)},
                                                                       {"10.0.0.2:1", "Never", std::nullopt},
                                                                       {"10.0.0.5:1", "Odd", std::nullopt}}));
    // An empty game takes all five history entries.
    EXPECT_EQ(PlayedServers(document, "").size(), 5u);
}

// The command line on the three games' file, as a player would try it.
class SharedSteamFileCli : public SharedSteamFile {
protected:
    // HOME and XDG_DATA_HOME point into the temporary folder, so the command line's copies land
    // under dir/data.
    void SetUp() override
    {
        SharedSteamFile::SetUp();
        home.emplace("HOME", (dir / "home").string());
        data.emplace("XDG_DATA_HOME", (dir / "data").string());
    }
    void TearDown() override
    {
        // Restored in reverse order before the base TearDown runs.
        data.reset();
        home.reset();
        SharedSteamFile::TearDown();
    }

    // Optional, so they are built in SetUp after the base and destroyed when TearDown chooses.
    std::optional<EnvironmentOverride> home;
    std::optional<EnvironmentOverride> data;
};

TEST_F(SharedSteamFileCli, DryRunExportRestoreAndHistory)
{
    const fs::path file = File();
    const std::string path = file.string();
    using testing::RunCliWith;

    // The dry run prints + for an added server and ~ for a renamed one. The address already held
    // as Old School 1.6 takes the list's name.
    testing::CliResult r = RunCliWith({"add", "198.51.100.1:27015 ; CSDM FFA", "add", "203.0.113.10:27015 ; Old School", "export-into",
                                       "--dry-run", path});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "+ 198.51.100.1:27015 CSDM FFA\n~ 203.0.113.10:27015 Old School 1.6 -> Old School\n"
                     "1 added, 1 renamed, 0 removed, 0 not in the list kept, 2 of other games untouched\n");
    // With --remove-missing the favourite not in the list is shown with -, instead of being
    // counted as kept.
    r = RunCliWith({"add", "198.51.100.1:27015 ; CSDM FFA", "export-into", "--dry-run", "--remove-missing", path});
    EXPECT_EQ(r.out, "+ 198.51.100.1:27015 CSDM FFA\n- 203.0.113.10:27015 Old School 1.6\n"
                     "1 added, 0 renamed, 1 removed, 0 not in the list kept, 2 of other games untouched\n");
    // No dry run wrote the file or made the data folder where copies go.
    EXPECT_EQ(ReadBytes(file), kThreeGames);
    EXPECT_FALSE(fs::exists(dir / "data"));

    r = RunCliWith({"add", "198.51.100.1:27015 ; CSDM FFA", "export-into", "--remove-missing", path});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // After the export, all games show the other games' two favourites and the added one; Old
    // School was removed.
    r = RunCliWith({"import", "--all-games", path, "list"});
    EXPECT_EQ(r.out, "1\t203.0.113.40:27015\tSource Dust2\n2\t203.0.113.44:27015\t2Fort 24/7\n3\t198.51.100.1:27015\tCSDM FFA\n");

    r = RunCliWith({"restore-favourites", "--list", path});
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    EXPECT_EQ(r.out.substr(0, 2), "1\t");
    // The path is the last tab field; the length leaves out both the tab and the trailing newline.
    const std::string copy = r.out.substr(r.out.rfind('\t') + 1, r.out.size() - r.out.rfind('\t') - 2);
    EXPECT_EQ(ReadBytes(copy), kThreeGames);
    // rfind at position 0 tests that the path starts with the copies folder under XDG_DATA_HOME.
    EXPECT_EQ(copy.rfind((dir / "data/Quornel/favourites-copies").string(), 0), 0u) << copy;

    // The real export made one copy, so asking for copy 2 fails with exit code 1.
    r = RunCliWith({"restore-favourites", path, "2"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "quornel-cli: Only 1 copy of \"" + path + "\" is kept\n");
    // Without a number the newest copy is put back, so the file reads as before the export. The
    // chained count prints 0, as this run added no server.
    r = RunCliWith({"restore-favourites", path, "count"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "0\n");
    EXPECT_EQ(ReadBytes(file), kThreeGames);

    // History shows game 10's played servers, newest first, with UTC times. The csource game
    // directory has none.
    r = RunCliWith({"history", path});
    EXPECT_EQ(r.out, "203.0.113.11:27016\t2024-05-06T12:53:20Z\tPub Night\n203.0.113.10:27015\t2024-04-13T09:20:00Z\tOld School 1.6\n");
    r = RunCliWith({"history", "--gamedir=csource", path});
    EXPECT_EQ(r.out, "");
    // --list together with a copy number exits with code 2, not the 1 of a failed restore.
    r = RunCliWith({"restore-favourites", "--list", path, "1"});
    EXPECT_EQ(r.code, 2);
}

} // namespace
} // namespace quornel
