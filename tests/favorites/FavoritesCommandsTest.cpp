#include "favorites/FavoritesCommands.h"

#include "FavoritesTestSupport.h"
#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

using testing::AppendRows;
using testing::FakeDialogs;
using testing::ReadBytes;
using testing::Rows;
using testing::RowsOf;
using testing::TempDirTest;
using testing::WriteBytes;

class NotRunning final : public SteamProcessCheck {
public:
    bool IsRunning(const std::string&) const override { return false; }
};

// The dialog flows without a window: what each asks, what it records in the
// history, and what it leaves alone when the user backs out.
class FavoritesCommandsTest : public TempDirTest {
protected:
    RememberDirectoryFn Remember()
    {
        return [this](const std::string& dir) { remembered.push_back(dir); };
    }

    EditSession session;
    FakeDialogs dialogs;
    FileDialogDirs dirs{"/open/here", "/save/here"};
    std::vector<std::string> remembered;
};

TEST_F(FavoritesCommandsTest, ExportThenLoadGoesThroughTheDialogsAndTheHistory)
{
    AppendRows(session.List(), {{"1.2.3.4:27015", "one"}, {"5.6.7.8:1", "two"}});
    const std::string file = (dir / "ServerBrowser.vdf").string();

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
    EXPECT_EQ(LoadFavorites(loaded, dialogs, dirs, Remember()), std::nullopt);
    EXPECT_EQ(dirs.openInitialDir, "/open/here");
    EXPECT_EQ(LoadFavorites(loaded, dialogs, dirs, Remember()), 2u);
    EXPECT_EQ(dialogs.openRequests.at(1).title, "add \"ServerBrowser.vdf\" file to list...");
    EXPECT_EQ(dirs.openInitialDir, "");
    EXPECT_EQ(RowsOf(loaded.List()), RowsOf(session.List()));
    EXPECT_EQ(loaded.List().Line(1), "2");
    EXPECT_EQ(remembered, (std::vector<std::string>{dir.string(), dir.string()}));
    EXPECT_TRUE(dialogs.beeps.empty());
}

TEST_F(FavoritesCommandsTest, AFileThatCannotBeReadBeepsShowsTheSystemTextAndKeepsTheList)
{
    AppendRows(session.List(), {{"1.1.1.1:1", "kept"}});
    const std::string missing = (dir / "missing.vdf").string();
    dialogs.openFiles = {missing};
    EXPECT_EQ(LoadFavorites(session, dialogs, dirs, Remember()), std::nullopt);
    EXPECT_EQ(ImportFavoritesFileShowingErrors(session, dialogs, missing), std::nullopt);
    EXPECT_EQ(dialogs.beeps, (std::vector<unsigned>{mb::IconError, mb::IconError}));
    ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "No such file or directory");
    EXPECT_EQ(dialogs.messageBoxes[1].caption, "Error");
    EXPECT_EQ(RowsOf(session.List()), (Rows{{"1.1.1.1:1", "kept"}}));
    // The folder was recorded before the file was opened.
    EXPECT_EQ(remembered, std::vector<std::string>{dir.string()});
}

TEST_F(FavoritesCommandsTest, SteamAccountExportAsksFirstWithNoAsTheDefault)
{
    AppendRows(session.List(), {{"1.2.3.4:27015", "one"}});
    const std::string file = (dir / "serverbrowser_hist.vdf").string();
    WriteBytes(file, "\"Filters\"\n{\n}\n");
    const NotRunning steam;

    dialogs.answers = {DialogAnswer::No, DialogAnswer::Yes};
    EXPECT_EQ(ExportIntoSteamAccount(session.List(), dialogs, "4242", file, steam), std::nullopt);
    EXPECT_EQ(ReadBytes(file), "\"Filters\"\n{\n}\n");
    const std::optional<std::string> text = ExportIntoSteamAccount(session.List(), dialogs, "4242", file, steam);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("serverbrowser_hist.vdf"), std::string::npos) << *text;
    EXPECT_EQ(dialogs.messageBoxes.at(0).text, "write 1 servers into the Steam favourites of account 4242?");
    EXPECT_EQ(dialogs.messageBoxes.at(0).flags, mb::YesNo | mb::IconQuestion | mb::DefaultButton2);

    EditSession back;
    EXPECT_NE(ImportFavoritesFileShowingErrors(back, dialogs, file), std::nullopt);
    EXPECT_EQ(RowsOf(back.List()), (Rows{{"1.2.3.4:27015", "one"}}));
}

} // namespace
} // namespace quornel
