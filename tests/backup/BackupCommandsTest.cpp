/*
 * Drives BackupCommands' BackupFavorites and RestoreFavorites through FakeDialogs, which hands out
 * queued answers and file names (nullopt meaning the dialog was cancelled) and records every
 * request, beep and message box. FileDialogDirs carries preset start folders for the open and save
 * steps. The tests show that each preset is cleared only after its own step succeeds. The Remember
 * callback collects, in order, each folder the command wants kept. Together the tests pin down the
 * dialog titles, the file names and extensions, the order of questions, what cancelling leaves
 * unchanged, and that a command started from inside another's dialog does nothing.
 */
#include "backup/BackupCommands.h"

#include "ZipFixtures.h"
#include "platform/Paths.h"
#include "support/FakeDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace quornel {
namespace {

using namespace quornel::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test starts with config/ServerBrowser.vdf present and an empty backups folder. archive is
// only the path the save dialog will return; no file exists there yet.
class BackupCommandsTest : public SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        config = (dir / "config").string();
        favorites = (dir / "config" / "ServerBrowser.vdf").string();
        WriteBytes(favorites, "favourites");
        backups = (dir / "backups").string();
        fs::create_directories(backups);
        archive = (dir / "backups" / "FavSvrLst.zip").string();
    }
    // The callback captures this, so it appends into remembered for as long as the fixture lives;
    // tests compare the order of the folders collected.
    RememberDirectoryFn Remember()
    {
        return [this](const std::string& dir) { remembered.push_back(dir); };
    }

    BackupCommands commands;
    FakeDialogs dialogs;
    // Both presets start empty; each test assigns the ones it needs.
    FileDialogDirs dirs;
    std::vector<std::string> remembered;
    std::string config, favorites, backups, archive;
};

TEST_F(BackupCommandsTest, BackupOfTheFileAtThePresetPlaceAsksOnlyForTheArchive)
{
    // The favourites file exists at the open preset, so no open dialog is needed; the save preset
    // becomes the save dialog's start folder.
    dirs = {config, "/preset/save"};
    dialogs.saveFiles.push_back(archive);
    commands.BackupFavorites(dialogs, dirs, Remember());

    EXPECT_THAT(dialogs.beeps, IsEmpty());
    EXPECT_THAT(dialogs.openRequests, IsEmpty());
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    const FileDialogRequest& save = dialogs.saveRequests[0];
    EXPECT_EQ(save.title, "backup <- " + favorites);
    EXPECT_EQ(save.fileName, "FavSvrLst.zip");
    EXPECT_EQ(save.filterIndex, 2);
    EXPECT_EQ(save.defaultExtension, "zip");
    EXPECT_EQ(save.initialDir, "/preset/save");
    // Both presets were used, so both are cleared for the next command.
    EXPECT_EQ(dirs.openInitialDir, "");
    EXPECT_EQ(dirs.saveInitialDir, "");
    // The source file's folder comes first, then the folder of the chosen archive.
    EXPECT_THAT(remembered, ElementsAre(config, backups));
    EXPECT_THAT(dialogs.messageBoxes, IsEmpty());
    EXPECT_TRUE(fs::is_regular_file(archive));
}

TEST_F(BackupCommandsTest, MissingFileAskedAboutWithTheWarningSound)
{
    const std::string missing = (dir / "nowhere").string();
    // The path asked about is the open preset joined with the favourites file name.
    const std::string question = (dir / "nowhere" / "ServerBrowser.vdf").string() + "\n\nfile not found! do you want to search yourself?\n";

    // No ends the command before any dialog or history change.
    dirs = {missing, "/preset/save"};
    dialogs.answers.push_back(DialogAnswer::No);
    commands.BackupFavorites(dialogs, dirs, Remember());
    // A warning beep comes before the Yes/No box, even though the box itself carries the error
    // icon.
    EXPECT_THAT(dialogs.beeps, ElementsAre(mb::IconWarning));
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, question);
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Error");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::YesNo | mb::IconError);
    EXPECT_THAT(dialogs.openRequests, IsEmpty());
    EXPECT_THAT(remembered, IsEmpty());
    // Nothing was found, so the open preset stays for the next attempt.
    EXPECT_EQ(dirs.openInitialDir, missing);

    // Yes opens the search; cancelling it changes nothing either.
    dialogs.answers.push_back(DialogAnswer::Yes);
    // A nullopt makes the fake report the search dialog as cancelled.
    dialogs.openFiles.push_back(std::nullopt);
    commands.BackupFavorites(dialogs, dirs, Remember());
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].title, "backup \"ServerBrowser.vdf\" file...");
    EXPECT_EQ(dialogs.openRequests[0].fileName, "ServerBrowser.vdf");
    EXPECT_EQ(dialogs.openRequests[0].filterIndex, 1);
    EXPECT_EQ(dialogs.openRequests[0].initialDir, missing);
    EXPECT_THAT(remembered, IsEmpty());
    EXPECT_EQ(dirs.openInitialDir, missing);

    // The file found by hand is backed up; cancelling the archive keeps what was done before.
    dialogs.answers.push_back(DialogAnswer::Yes);
    dialogs.openFiles.push_back(favorites);
    dialogs.saveFiles.push_back(std::nullopt);
    commands.BackupFavorites(dialogs, dirs, Remember());
    // This is the first save dialog in this test; its title names the file picked by hand.
    EXPECT_EQ(dialogs.saveRequests.at(0).title, "backup <- " + favorites);
    // The open preset is cleared because a file was found, while the save preset survives the
    // cancelled save. Only the found file's folder is remembered.
    EXPECT_EQ(dirs.openInitialDir, "");
    EXPECT_EQ(dirs.saveInitialDir, "/preset/save");
    EXPECT_THAT(remembered, ElementsAre(config));
    EXPECT_FALSE(fs::exists(archive));
}

TEST_F(BackupCommandsTest, AnEmptyPresetLooksAtTheRoot)
{
    // With both presets empty the command looks at the root: the question names the separator
    // followed by the file name.
    dialogs.answers.push_back(DialogAnswer::No);
    commands.BackupFavorites(dialogs, dirs, Remember());
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, std::string(1, NativeSeparator) + "ServerBrowser.vdf\n\nfile not found! do you want to search yourself?\n");
}

TEST_F(BackupCommandsTest, PackingErrorsAreShownInTheErrorBox)
{
    dirs.openInitialDir = config;
    dialogs.saveFiles.push_back(backups); // a folder where the archive should go
    commands.BackupFavorites(dialogs, dirs, Remember());
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Error");
    // rfind with position 0 is a starts-with test; the fields are separated by "\r", as in the
    // error box.
    EXPECT_EQ(dialogs.messageBoxes[0].text.rfind("File : " + backups + "\rError# : ", 0), 0u);
}

TEST_F(BackupCommandsTest, RestoreUnpacksIntoTheFolderOfTheChosenName)
{
    dirs.openInitialDir = config;
    // A backup first creates the archive to restore; remembered is cleared so only the restore's
    // folders are checked.
    dialogs.saveFiles.push_back(archive);
    commands.BackupFavorites(dialogs, dirs, Remember());
    remembered.clear();

    const std::string target = (dir / "target").string();
    fs::create_directories(target);
    dirs = {"/preset/open", "/preset/save"};
    dialogs.openFiles.push_back(archive);
    // Only the folder of the typed name is used; the file is restored under its stored name.
    dialogs.saveFiles.push_back(target + "/typed name.vdf");
    commands.RestoreFavorites(dialogs, dirs, Remember());

    const FileDialogRequest& open = dialogs.openRequests.at(0);
    EXPECT_EQ(open.title, "restore \"ServerBrowser.vdf\" file...");
    EXPECT_EQ(open.fileName, "FavSvrLst.zip");
    EXPECT_EQ(open.filterIndex, 2);
    EXPECT_EQ(open.initialDir, "/preset/open");
    // Index 1, because index 0 was the backup's own save dialog.
    const FileDialogRequest& save = dialogs.saveRequests.at(1);
    EXPECT_EQ(save.title, "restore to directory (not file but only directory name is required)");
    EXPECT_EQ(save.fileName, "ServerBrowser.vdf");
    EXPECT_EQ(save.filterIndex, 1);
    EXPECT_EQ(save.defaultExtension, "vdf");
    EXPECT_EQ(save.initialDir, "/preset/save");
    EXPECT_EQ(dirs.openInitialDir, "");
    EXPECT_EQ(dirs.saveInitialDir, "");
    // The archive's folder first, then the target folder.
    EXPECT_THAT(remembered, ElementsAre(backups, target));
    EXPECT_THAT(dialogs.messageBoxes, IsEmpty());
    EXPECT_THAT(Tree(target), ElementsAre("ServerBrowser.vdf"));
    EXPECT_EQ(ReadBytes(target + "/ServerBrowser.vdf"), "favourites");
}

// Checks three early exits: the open dialog cancelled, the save dialog cancelled, and No to the
// corrupt-header question.
TEST_F(BackupCommandsTest, RestoreCancelledOrDeclinedWritesNothing)
{
    const std::string target = (dir / "target").string();
    fs::create_directories(target);

    dirs = {"/preset/open", "/preset/save"};
    dialogs.openFiles.push_back(std::nullopt);
    commands.RestoreFavorites(dialogs, dirs, Remember());
    EXPECT_THAT(remembered, IsEmpty());
    // The open dialog was cancelled, so the open preset is kept.
    EXPECT_EQ(dirs.openInitialDir, "/preset/open");

    dialogs.openFiles.push_back(archive);
    dialogs.saveFiles.push_back(std::nullopt);
    commands.RestoreFavorites(dialogs, dirs, Remember());
    // Choosing the archive already remembers its folder and clears the open preset, even though
    // the save step is then cancelled.
    EXPECT_THAT(remembered, ElementsAre(backups));
    EXPECT_EQ(dirs.openInitialDir, "");
    EXPECT_EQ(dirs.saveInitialDir, "/preset/save");

    // An archive without its central directory: the question, answered No.
    const std::string whole = ZipBytes({{"ServerBrowser.vdf", "new"}});
    // The archive now exists but without its central directory, which makes the restore ask its
    // question.
    WriteBytes(archive, whole.substr(0, whole.find("PK\1\2")));
    dialogs.openFiles.push_back(archive);
    dialogs.saveFiles.push_back(target + "/ServerBrowser.vdf");
    dialogs.answers.push_back(DialogAnswer::No);
    commands.RestoreFavorites(dialogs, dirs, Remember());
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    // The question box is answered No, and the target stays empty.
    EXPECT_EQ(dialogs.messageBoxes[0].text, "Header error... (missing or corrupt)\r\rContinue?");
    EXPECT_THAT(Tree(target), IsEmpty());
}

// Runs a command from inside the first open dialog, as a click during a modal wait would.
class ReenteringDialogs final : public Dialogs {
public:
    // nested runs at most once, inside the first OpenFileName call.
    ReenteringDialogs(FakeDialogs& inner, std::function<void()> nested) : inner_(inner), nested_(std::move(nested)) {}
    DialogAnswer ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override
    {
        return inner_.ShowMessageBox(text, caption, flags);
    }
    void Beep(unsigned type) override { inner_.Beep(type); }
    std::optional<std::string> InputText(const std::string& c, const std::string& p, const std::string& i, int m) override
    {
        return inner_.InputText(c, p, i, m);
    }
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override
    {
        // std::exchange clears nested_ before the call, so a dialog opened by the nested command
        // cannot run it again.
        if (auto nested = std::exchange(nested_, nullptr))
            nested();
        return inner_.OpenFileName(request);
    }
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override { return inner_.SaveFileName(request); }
    std::optional<std::string> BrowseForFolder(const std::string& p, const std::string& i) override { return inner_.BrowseForFolder(p, i); }

private:
    FakeDialogs& inner_;
    std::function<void()> nested_;
};

// Restore's open dialog starts a nested BackupFavorites; that nested call must show nothing and
// change nothing.
TEST_F(BackupCommandsTest, ASecondCommandDoesNotStartWhileOneRuns)
{
    FileDialogDirs nestedDirs{config, ""};
    ReenteringDialogs reentering(dialogs, [&] { commands.BackupFavorites(dialogs, nestedDirs, Remember()); });
    dialogs.openFiles.push_back(std::nullopt);
    commands.RestoreFavorites(reentering, dirs, Remember());
    // The one open request is the restore's own, and the nested backup asked for no save file.
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_THAT(dialogs.saveRequests, IsEmpty());
    EXPECT_THAT(remembered, IsEmpty());
    // The nested backup left its presets untouched.
    EXPECT_EQ(nestedDirs.openInitialDir, config);
    // Once the outer command has returned, it no longer counts as running.
    EXPECT_FALSE(commands.Running());

    dialogs.saveFiles.push_back(std::nullopt);
    // The same backup now runs: its favourites file is found at the config preset and it asks for
    // the archive.
    commands.BackupFavorites(dialogs, nestedDirs, Remember());
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
}

} // namespace
} // namespace quornel
