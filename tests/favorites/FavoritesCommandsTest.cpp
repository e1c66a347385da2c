/*
 * Tests the favourites commands that join the dialogs to the files: export and load through
 * scripted dialogs, error reporting for unreadable files, and export into a Steam account's file
 * with a preview, kept copies and a restore. The fixture holds an edit session, fake dialogs whose
 * queued answers are used in turn, the open and save folders the dialogs start in, and every
 * folder passed to the remember callback. Scripted preview and chooser classes stand in for the
 * user's choices and record what they were shown, so each test checks both the outcome and what
 * was asked.
 */
#include "favorites/FavoritesCommands.h"

#include "FavoritesTestSupport.h"
#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>

namespace quornel {
namespace {

using testing::AppendRows;
using testing::FakeDialogs;
using testing::ReadBytes;
using testing::Rows;
using testing::RowsOf;
using testing::TempDirTest;
using testing::WriteBytes;

// Reports Steam as never running, so an export into an account file is never refused by the
// process check.
class NotRunning final : public SteamProcessCheck {
public:
    bool IsRunning(const std::string&) const override { return false; }
};

// The dialog flows without a window: what each asks, what it records in the
// history, and what it leaves alone when the user backs out.
class FavoritesCommandsTest : public TempDirTest {
protected:
    // Each folder the commands ask to remember is appended, so tests can check which folders were
    // stored and how often.
    RememberDirectoryFn Remember()
    {
        return [this](const std::string& dir) { remembered.push_back(dir); };
    }

    EditSession session;
    FakeDialogs dialogs;
    // Open and save dialogs start in these folders; the tests expect a completed dialog to clear
    // its folder to "" and a cancelled one to leave it.
    FileDialogDirs dirs{"/open/here", "/save/here"};
    std::vector<std::string> remembered;
};

TEST_F(FavoritesCommandsTest, ExportThenLoadGoesThroughTheDialogsAndTheHistory)
{
    AppendRows(session.List(), {{"1.2.3.4:27015", "one"}, {"5.6.7.8:1", "two"}});
    const std::string file = (dir / "ServerBrowser.vdf").string();

    // The first save dialog is cancelled (nullopt) and the second picks the file, so the first
    // export returns false and remembers nothing.
    dialogs.saveFiles = {std::nullopt, file};
    EXPECT_FALSE(ExportFavorites(session.List(), dialogs, dirs, "czero", Remember()));
    EXPECT_EQ(dirs.saveInitialDir, "/save/here"); // a cancelled dialog keeps its folder
    EXPECT_TRUE(remembered.empty());
    EXPECT_TRUE(ExportFavorites(session.List(), dialogs, dirs, "czero", Remember()));
    EXPECT_EQ(dialogs.saveRequests.at(1).initialDir, "/save/here");
    EXPECT_EQ(dialogs.saveRequests.at(1).defaultExtension, "vdf");
    EXPECT_EQ(dirs.saveInitialDir, "");
    EXPECT_NE(ReadBytes(file).find("\"gamedir\"\t\t\"czero\""), std::string::npos) << ReadBytes(file);

    EditSession loaded;
    dialogs.openFiles = {std::nullopt, file};
    // A cancelled open returns nullopt; a completed load returns the number of servers added, here
    // 2.
    EXPECT_EQ(LoadFavorites(loaded, dialogs, dirs, Remember()), std::nullopt);
    EXPECT_EQ(dirs.openInitialDir, "/open/here");
    EXPECT_EQ(LoadFavorites(loaded, dialogs, dirs, Remember()), 2u);
    EXPECT_EQ(dialogs.openRequests.at(1).title, "add \"ServerBrowser.vdf\" file to list...");
    EXPECT_EQ(dirs.openInitialDir, "");
    EXPECT_EQ(RowsOf(loaded.List()), RowsOf(session.List()));
    // Loaded rows get line numbers, so the second row reads "2".
    EXPECT_EQ(loaded.List().Line(1), "2");
    // One folder per completed dialog: the export and the load both chose a file in dir.
    EXPECT_EQ(remembered, (std::vector<std::string>{dir.string(), dir.string()}));
    EXPECT_TRUE(dialogs.beeps.empty());
}

TEST_F(FavoritesCommandsTest, AFileThatCannotBeReadBeepsShowsTheSystemTextAndKeepsTheList)
{
    AppendRows(session.List(), {{"1.1.1.1:1", "kept"}});
    const std::string missing = (dir / "missing.vdf").string();
    // Only one open answer is queued: LoadFavorites uses it, and ImportFavoritesFileShowingErrors
    // is given the path directly.
    dialogs.openFiles = {missing};
    EXPECT_EQ(LoadFavorites(session, dialogs, dirs, Remember()), std::nullopt);
    EXPECT_EQ(ImportFavoritesFileShowingErrors(session, dialogs, missing), std::nullopt);
    // Each failure beeps with the error icon and shows the system's error text in a box captioned
    // "Error".
    EXPECT_EQ(dialogs.beeps, (std::vector<unsigned>{mb::IconError, mb::IconError}));
    ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "No such file or directory");
    EXPECT_EQ(dialogs.messageBoxes[1].caption, "Error");
    EXPECT_EQ(RowsOf(session.List()), (Rows{{"1.1.1.1:1", "kept"}}));
    // The folder was recorded before the file was opened.
    EXPECT_EQ(remembered, std::vector<std::string>{dir.string()});
}

// Answers each Ask with the next queued choice and records the planned result it was shown.
class ScriptedPreview final : public ExportPreview {
public:
    std::deque<ExportChoice> choices;
    std::vector<ExportIntoResult> shown;
    ExportChoice Ask(const ExportIntoResult& planned, const std::string&) override
    {
        shown.push_back(planned);
        const ExportChoice choice = choices.front();
        choices.pop_front();
        return choice;
    }
};

// Returns the same answer each time, nullopt meaning the user backed out, and records the copies
// offered.
class ScriptedChooser final : public CopyChooser {
public:
    std::optional<size_t> answer;
    std::vector<std::vector<FavoritesCopy>> shown;
    std::optional<size_t> Choose(const std::vector<FavoritesCopy>& copies, const std::string&) override
    {
        shown.push_back(copies);
        return answer;
    }
};

TEST_F(FavoritesCommandsTest, SteamAccountExportShowsTheChangesThenWritesAsChosenAndCanBeTakenBack)
{
    // The file holds one appid 10 favourite that the list lacks ("Gone") and one favourite of
    // appid 440, which must never be changed.
    const std::string original = "\"Filters\"\n{\n\t\"favorites\"\n\t{\n"
                                 "\t\t\"1\" { \"name\" \"Gone\" \"address\" \"10.0.0.9:27015\" \"appid\" \"10\" }\n"
                                 "\t\t\"2\" { \"name\" \"Tf\" \"address\" \"10.0.0.8:27015\" \"appid\" \"440\" }\n\t}\n}\n";
    const std::string file = (dir / "userdata/4242/7/remote/serverbrowser_hist.vdf").string();
    WriteBytes(file, original);
    AppendRows(session.List(), {{"1.2.3.4:27015", "one"}});
    const NotRunning steam;
    ExportIntoOptions options;
    options.game = GameForFile("10", file);
    options.copiesRoot = (dir / "copies").string();
    // A fixed clock; the restore message later names this moment as the copy's time.
    options.now = SystemTime(std::chrono::seconds(1700000000));
    ScriptedPreview preview;

    // One choice per call: Cancel leaves the file as it was; keeping the missing entry writes 2
    // servers (the list's one plus Gone); removing it writes 1.
    preview.choices = {ExportChoice::Cancel, ExportChoice::WriteKeepingMissing, ExportChoice::WriteRemovingMissing};
    EXPECT_EQ(ExportIntoSteamAccount(session.List(), preview, file, options, steam), std::nullopt);
    EXPECT_EQ(ReadBytes(file), original);
    ASSERT_EQ(preview.shown.size(), 1u);
    const FavoritesChanges& planned = preview.shown[0].changes;
    EXPECT_EQ(planned.added, (std::vector<FavoriteChange>{{"1.2.3.4:27015", "one", ""}}));
    EXPECT_EQ(planned.missing, (std::vector<FavoriteChange>{{"10.0.0.9:27015", "Gone", ""}}));
    EXPECT_EQ(planned.OtherGamesCount(), 1u);

    std::optional<std::string> text = ExportIntoSteamAccount(session.List(), preview, file, options, steam);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "wrote 2 servers into serverbrowser_hist.vdf; kept 1 favourite that is not in the list; 1 favourite of other games "
                     "untouched");
    // The second write happens one second later, and both copies are offered to the chooser
    // afterwards.
    options.now += std::chrono::seconds(1);
    text = ExportIntoSteamAccount(session.List(), preview, file, options, steam);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "wrote 1 server into serverbrowser_hist.vdf; removed 1 favourite that is not in the list; 1 favourite of other "
                     "games untouched");

    EditSession back;
    // Reading back only appid 10 gives just the list's row: Gone was removed and the 440 entry is
    // another game's.
    EXPECT_NE(ImportFavoritesFileShowingErrors(back, dialogs, file, "10"), std::nullopt);
    EXPECT_EQ(RowsOf(back.List()), (Rows{{"1.2.3.4:27015", "one"}}));

    // Two copies were kept, one before each write; the older one is the file as it first was.
    ScriptedChooser chooser;
    // With no answer the restore writes nothing and returns nullopt, but both copies were offered.
    EXPECT_EQ(RestoreFavoritesCopy(options.copiesRoot, file, chooser, steam, options.now), std::nullopt);
    ASSERT_EQ(chooser.shown.at(0).size(), 2u);
    // Choice 2 is the copy made before the first write, as the final byte comparison with the
    // original shows.
    chooser.answer = 2;
    text = RestoreFavoritesCopy(options.copiesRoot, file, chooser, steam, options.now + std::chrono::seconds(1));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "put back serverbrowser_hist.vdf as it was at 2023-11-14T22:13:20Z");
    EXPECT_EQ(ReadBytes(file), original);
}

} // namespace
} // namespace quornel
