/*
 * Drives the main window's favourites file commands through scripted dialogs: load, export, backup
 * and restore, plus the Steam account items of the directory menu and the recently played window.
 * Each test checks the list rows, the count label, the recorded dialog requests, the message
 * boxes, the beeps and the directory history that a command leaves. FileCommandsTest shows the
 * window with HookedDialogs wrapped around the fixture's FakeDialogs. A test queues answers in
 * openFiles, saveFiles or answers before it runs a command, then reads back what was asked.
 * QtFileDialogTest opens Qt's real dialogs and boxes instead, and answers them from timers that
 * are queued before the modal call.
 */
#include "ui/clipboard/ClipboardCommands.h"
#include "ui/files/DirectoryMenuController.h"
#include "ui/files/FileCommands.h"
#include "ui/files/RecentlyPlayedWindow.h"
#include "ui/MainWindow.h"

#include "backup/ZipError.h"
#include "backup/ZipUnpack.h"
#include "favorites/FavoritesWriter.h"
#include "platform/AtomicFile.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "support/TempFolder.h"
#include "ui/qt/QtDialogs.h"
#include "ui/widgets/SpeedButton.h"

#include "WindowTestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace quornel::ui {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::FakeDialogs;
using testing::FakeHostLookup;
using testing::FillList;
using testing::ReadBytes;
using testing::WriteBytes;

// The scripted dialogs, with a hook that runs while a save dialog is open.
class HookedDialogs final : public Dialogs {
public:
    // Only a reference to the scripted dialogs is kept, so the FakeDialogs must outlive this
    // object. In the fixture the FakeDialogs is the base class's dialogs, which is constructed
    // before this member.
    explicit HookedDialogs(FakeDialogs& scripted) : fake(scripted) {}

    FakeDialogs& fake;
    // Runs at most once. SaveFileName swaps it for nullptr before calling it, so a hook that opens
    // another save dialog does not run itself again.
    std::function<void()> whileSaveDialogOpen;

    DialogAnswer ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override
    {
        return fake.ShowMessageBox(text, caption, flags);
    }
    void Beep(unsigned type) override { fake.Beep(type); }
    std::optional<std::string> InputText(const std::string& caption, const std::string& prompt, const std::string& initial,
                                         int maxLength) override
    {
        return fake.InputText(caption, prompt, initial, maxLength);
    }
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override { return fake.OpenFileName(request); }
    // The hook fires before the scripted answer is taken. Its code therefore runs while the
    // command is still waiting on its save dialog, and it sees the command's state mid-way.
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override
    {
        if (whileSaveDialogOpen)
            std::exchange(whileSaveDialogOpen, nullptr)();
        return fake.SaveFileName(request);
    }
    std::optional<std::string> BrowseForFolder(const std::string& prompt, const std::string& initial) override
    {
        return fake.BrowseForFolder(prompt, initial);
    }
};

// Compares only these five fields of the two requests. The expected requests below are built with
// brace lists.
bool SameRequest(const FileDialogRequest& a, const FileDialogRequest& b)
{
    return a.title == b.title && a.fileName == b.fileName && a.filterIndex == b.filterIndex &&
           a.defaultExtension == b.defaultExtension && a.initialDir == b.initialDir;
}

class FileCommandsTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        dir = fs::path(temp.path().toStdString());
        // The window gets hooked and not the bare FakeDialogs, so every dialog a command opens
        // passes through HookedDialogs and its save hook.
        ASSERT_TRUE(ShowWindow(&hooked));
        // Each test starts with no install directories and an empty history.
        form->Directories().Model().Load({});
        form->Directories().Model().selectedDirIndex = 0;
        // Empties both remembered dialog folders. Tests that need a starting folder set
        // openInitialDir or saveInitialDir themselves.
        form->Directories().DialogDirs() = {};
        // Looked up by object name. The tests compare its text, such as " addr # : 3", after each
        // command.
        countPanel = form->findChild<QLabel*>("countLabel");
    }

    void TearDown() override
    {
        // Clears any write fault that a failing test left installed, so it cannot carry over into
        // the next test.
        SetAtomicWriteFaultForTesting(nullptr);
        WindowFixture::TearDown();
    }

    void Fill(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        FillList(*form, rows);
    }

    // The inner block closes the ChangeScope before ShowListState refreshes the window from the
    // now empty list. After this, the export button is disabled.
    void ClearList()
    {
        {
            ServerList::ChangeScope scope(form->Session().List());
            form->Session().List().Clear();
        }
        form->ShowListState();
    }

    // Copies the entries in list order. ServerEntry is compared as a whole, so the number,
    // address, name and flag must all match.
    std::vector<ServerEntry> Rows() const
    {
        std::vector<ServerEntry> out;
        for (size_t i = 0; i < form->Session().List().size(); ++i)
            out.push_back(form->Session().List().Entry(i));
        return out;
    }

    // Skips the menu's items before FirstHistoryIndex and returns only the recorded folders. The
    // tests expect the newest folder first.
    std::vector<std::string> History() const
    {
        std::vector<std::string> out;
        const auto& items = form->Directories().Model().Items();
        for (size_t i = DirectoryMenu::FirstHistoryIndex; i < items.size(); ++i)
            out.push_back(items[i].directory);
        return out;
    }

    // Gives native separators, because the commands report folders and paths in that form. On
    // Windows, "a/b" becomes "a\b".
    std::string Path(const fs::path& p) const { return fs::path(p).make_preferred().string(); }

    QTemporaryDir temp;
    fs::path dir;
    HookedDialogs hooked{dialogs};
    QLabel* countPanel = nullptr;
};

TEST_F(FileCommandsTest, ExportThenLoadIntoAnEmptyListGivesTheSameRows)
{
    const fs::path config = dir / "config";
    fs::create_directory(config);
    const fs::path file = config / "ServerBrowser.vdf";
    Fill({{"10.0.0.5:27015", "alpha"}, {"1.2.3.4:27016", ""}, {"9.9.9.9:27015", "gamma"}});
    // The export writes the game of the selected install directory. With index 1, the expected
    // file is composed with "czero".
    form->Directories().Model().selectedDirIndex = 1;
    form->Directories().DialogDirs().saveInitialDir = Path(config);
    // Exactly one answer is queued, so a second save dialog would find nothing left to answer.
    dialogs.saveFiles = {Path(file)};

    form->Files().ExportFavorites();
    // The streamed message is built only when the assertion fails, which means the vector is not
    // empty, so indexing [0] is valid.
    ASSERT_TRUE(dialogs.messageBoxes.empty()) << dialogs.messageBoxes[0].text;
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(SameRequest(dialogs.saveRequests[0], {"export list as \"ServerBrowser.vdf\" file...", "ServerBrowser.vdf", 1,
                                                      "vdf", Path(config)}));
    const std::string written = ReadBytes(file);
    EXPECT_EQ(written, ComposeFavoritesFile(form->Session().List(), "czero"));
    // The unnamed row is written with the name "CS Server" and CRLF line ends. That is why loading
    // the file back gives row 2 that name.
    EXPECT_NE(written.find("\t\t\t\"name\"\t\t\"CS Server\"\r\n"), std::string::npos);
    // A successful export clears the remembered save folder and puts the file's folder into the
    // history.
    EXPECT_EQ(form->Directories().DialogDirs().saveInitialDir, "");
    EXPECT_EQ(History(), (std::vector<std::string>{Path(config)}));

    ClearList();
    ASSERT_FALSE(form->findChild<QToolButton*>("exportButton")->isEnabled());
    form->Directories().DialogDirs().openInitialDir = Path(config);
    // Two answers are queued for the two loads, which both pick the same file.
    dialogs.openFiles = {Path(file), Path(file)};
    form->Files().LoadFavorites();
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_TRUE(SameRequest(dialogs.openRequests[0],
                            {"add \"ServerBrowser.vdf\" file to list...", "ServerBrowser.vdf", 1, "", Path(config)}));
    // The loaded rows are numbered 1 to 3 in file order, and their flag is false.
    const std::vector<ServerEntry> loaded{{"1", "10.0.0.5:27015", "alpha", false},
                                          {"2", "1.2.3.4:27016", "CS Server", false},
                                          {"3", "9.9.9.9:27015", "gamma", false}};
    EXPECT_EQ(Rows(), loaded);
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->model()->index(1, 2).data().toString(), "CS Server");
    EXPECT_EQ(countPanel->text(), " addr # : 3");
    EXPECT_TRUE(form->findChild<QToolButton*>("exportButton")->isEnabled());
    EXPECT_EQ(form->Directories().DialogDirs().openInitialDir, "");
    EXPECT_EQ(History(), (std::vector<std::string>{Path(config)}));

    // The second load finds every address already there.
    form->Files().LoadFavorites();
    EXPECT_EQ(Rows(), loaded);
    EXPECT_EQ(countPanel->text(), " addr # : 3");
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    // The first load cleared openInitialDir, so the second open dialog starts with no folder.
    EXPECT_EQ(dialogs.openRequests.at(1).initialDir, "");
}

TEST_F(FileCommandsTest, LoadSortsNewRowsInAndMergesNamesIntoUnnamedRows)
{
    const fs::path file = dir / "ServerBrowser.vdf";
    Fill({{"9.9.9.9:27015", "zulu"}, {"1.2.3.4:27016", ""}});
    ServerList inFile;
    inFile.AppendEntry("1.2.3.4:27016", "named later");
    inFile.AppendEntry("5.5.5.5:27015", "echo");
    inFile.AppendEntry("9.9.9.9:27015", "other");
    WriteBytes(file, ComposeFavoritesFile(inFile, "cstrike"));
    // Column 2 sorts by name, so rows from the file go in at their place by name and are not
    // appended.
    form->SortByColumn(2); // by name
    dialogs.openFiles = {Path(file)};
    form->Files().LoadFavorites();
    EXPECT_EQ(Rows(), (std::vector<ServerEntry>{{"1", "5.5.5.5:27015", "echo", false},
                                                {"2", "1.2.3.4:27016", "named later", false},
                                                {"3", "9.9.9.9:27015", "zulu", false}}));
    EXPECT_EQ(countPanel->text(), " addr # : 3");
}

TEST_F(FileCommandsTest, FileThatCannotBeOpenedBeepsShowsTheSystemTextAndLeavesTheList)
{
    // One row not yet numbered: a refresh after the failed open would number it.
    {
        ServerList::ChangeScope scope(form->Session().List());
        form->Session().List().AppendEntry("1.1.1.1:1", "kept");
    }
    form->ShowListState();
    // Snapshot taken before the failed load, so the test can show the unnumbered row stayed
    // untouched.
    const std::vector<ServerEntry> before = Rows();
    const QString countBefore = countPanel->text();
    dialogs.openFiles = {Path(dir / "missing.vdf")};

    form->Files().LoadFavorites();
    EXPECT_EQ(dialogs.beeps, (std::vector<unsigned>{mb::IconError}));
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    // The box shows the system's message for a missing file, captioned "Error", after an error
    // beep.
    EXPECT_EQ(dialogs.messageBoxes[0].text, "No such file or directory");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Error");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::IconError | mb::Ok);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(countPanel->text(), countBefore);
    // The folder was recorded before the file was opened.
    EXPECT_EQ(History(), (std::vector<std::string>{Path(dir)}));
}

TEST_F(FileCommandsTest, FailedExportKeepsWhatWasThereAndShowsTheError)
{
    Fill({{"1.1.1.1:1", "one"}});
    const fs::path file = dir / "ServerBrowser.vdf";
    const std::string old = "old favourites\r\n";
    WriteBytes(file, old);
    // The hook returns an errno for each stage. Only the Write stage gets ENOSPC, and every other
    // stage returns 0.
    SetAtomicWriteFaultForTesting([](FileWriteError::Stage stage) { return stage == FileWriteError::Stage::Write ? ENOSPC : 0; });
    dialogs.saveFiles = {Path(file)};
    form->Files().ExportFavorites();
    // Cleared at once, so the second export below meets a real folder in the file's place and not
    // an injected fault.
    SetAtomicWriteFaultForTesting(nullptr);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "Stream write error.");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Quornel v1.6");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::Ok | mb::IconError);
    // The old bytes are intact, and the folder still holds a single entry, so the failed write
    // left no temporary file beside the target.
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file";
    EXPECT_EQ(History(), (std::vector<std::string>{Path(dir)}));

    // A folder in the file's place.
    const fs::path folder = dir / "taken" / "ServerBrowser.vdf";
    fs::create_directories(folder);
    WriteBytes(folder / "inside", "x");
    dialogs.saveFiles = {Path(folder)};
    form->Files().ExportFavorites();
    ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
    // rfind with position 0 checks only the start of the text. The system's reason follows it and
    // differs between platforms.
    EXPECT_EQ(dialogs.messageBoxes[1].text.rfind("Cannot create file \"" + Path(folder) + "\". ", 0), 0u)
        << dialogs.messageBoxes[1].text;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(ReadBytes(folder / "inside"), "x");
    // The failed export still records its folder, and it goes in front of the earlier one.
    EXPECT_EQ(History(), (std::vector<std::string>{Path(dir / "taken"), Path(dir)}));
    EXPECT_EQ(form->Session().List().size(), 1u);
}

TEST_F(FileCommandsTest, CancelledDialogsChangeNothing)
{
    Fill({{"1.1.1.1:1", "one"}});
    // The first value is the remembered open folder and the second the save folder, as the checks
    // further down show.
    form->Directories().DialogDirs() = {Path(dir / "open"), Path(dir / "save")};
    const std::vector<ServerEntry> before = Rows();
    const std::vector<std::function<void()>> commands = {
        [&] { form->Files().LoadFavorites(); },   [&] { form->Files().ExportFavorites(); },   [&] { form->Files().RestoreFavorites(); },
        [&] { form->Files().LoadFavorites(); },
    };
    // Three cancelled open answers cover the two loads and the restore, which asks for its archive
    // first. One cancelled save answer covers the export. Both queues must end up empty.
    dialogs.openFiles = {std::nullopt, std::nullopt, std::nullopt};
    dialogs.saveFiles = {std::nullopt};
    for (const auto& command : commands)
        command();
    EXPECT_TRUE(dialogs.openFiles.empty());
    EXPECT_TRUE(dialogs.saveFiles.empty());
    EXPECT_EQ(form->Directories().DialogDirs().openInitialDir, Path(dir / "open"));
    EXPECT_EQ(form->Directories().DialogDirs().saveInitialDir, Path(dir / "save"));
    EXPECT_EQ(form->Directories().Model().Items().size(), 3u);
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    EXPECT_TRUE(dialogs.beeps.empty());
    // A cancelled export creates no file.
    EXPECT_FALSE(fs::exists(dir / "ServerBrowser.vdf"));
}

// The game directory comes from the menu item that started the export, also
// when recording the export's folder moves the history's directories.
TEST_F(FileCommandsTest, ExportFromAHistoryItemWritesTheGameOfItsInstallDirectory)
{
    const fs::path cs = dir / "cs";
    const fs::path cz = dir / "cz";
    const fs::path elsewhere = dir / "elsewhere";
    const fs::path target = dir / "target";
    for (const fs::path& p : {cs, cz, elsewhere, target})
        fs::create_directory(p);
    Fill({{"1.1.1.1:1", "one"}});

    struct Case {
        int index;
        const char* gamedir;
    };
    for (const Case c : {Case{5, "czero"}, Case{0, "cstrike"}, Case{1, "czero"}, Case{4, "cstrike"}}) {
        // Every case starts from the same history: slot 0 elsewhere, slot 1 below CS:CZ.
        form->Directories().Model().Load({{Path(cs), Path(cz), ""}, {Path(elsewhere), Path(cz / "platform")}});
        form->Directories().Model().selectedDirIndex = c.index;
        const fs::path file = target / "ServerBrowser.vdf";
        dialogs.saveFiles = {Path(file)};
        form->Files().ExportFavorites();
        // The case index is streamed on failure, so a broken case names itself.
        EXPECT_NE(ReadBytes(file).find(std::string("\"gamedir\"\t\t\"") + c.gamedir + "\""), std::string::npos) << c.index;
        // The export's own folder is recorded first, after the game was already chosen from the
        // selected item.
        EXPECT_EQ(History().front(), Path(target));
    }
    EXPECT_TRUE(dialogs.messageBoxes.empty());
}

TEST_F(FileCommandsTest, SteamAccountsInTheLoadAndExportMenusWriteAndReadTheirFavourites)
{
#ifdef _WIN32
    GTEST_SKIP() << "Steam's folder is found below $HOME only on Linux; the registry's is tested among the Windows tests";
#endif
    // A home with one Steam account that has no favourites file yet.
    const fs::path home = dir / "home";
    const fs::path account = home / ".steam" / "steam" / "userdata" / "4242";
    fs::create_directories(account);
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    struct RestoreHome {
        QByteArray value;
        // The destructor restores HOME even when a failed ASSERT returns early from the test.
        ~RestoreHome() { qputenv("HOME", value); }
    } restoreHome{oldHome};
    auto* menu = form->findChild<QMenu*>("directoryMenu");
    // Showing and hiding the directory menu for a given source button rebuilds its items. The
    // lambda returns the account's item, or null when that button's menu has none.
    auto openMenuOf = [&](const char* button) {
        form->Directories().SetSource(form->findChild<SpeedButton*>(button));
        emit menu->aboutToShow();
        emit menu->aboutToHide();
        return menu->findChild<QAction*>("SteamItem4242");
    };
    // The backup button's menu offers no item for the account.
    EXPECT_EQ(openMenuOf("backupButton"), nullptr);
    QAction* item = openMenuOf("loadButton");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Steam favourites (account 4242)");
    EXPECT_FALSE(item->isEnabled()); // nothing to read yet

    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir / "data").string()));
    struct RestoreData {
        QByteArray value;
        // If XDG_DATA_HOME was empty or unset before, it is unset afterwards rather than left set
        // to an empty value.
        ~RestoreData() { value.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", value); }
    } restoreData{oldData};
    // Clicks a button of the modal dialog the next command opens; what it showed is kept.
    QStringList shown;
    // The dialog opens only inside the trigger() that follows, and that call blocks in the
    // dialog's own event loop. So a timer polls every 10 ms from inside that loop until the dialog
    // shows the wanted button.
    const auto answerNextDialog = [&shown](const char* button) {
        auto* timer = new QTimer;
        timer->setInterval(10);
        int tries = 0;
        // tries is captured by value in a mutable lambda, so each timer keeps its own count. After
        // 500 polls of 10 ms, about five seconds, it gives up and frees itself.
        QObject::connect(timer, &QTimer::timeout, [timer, button, &shown, tries]() mutable {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog && dialog->findChild<QPushButton*>(button)) {
                // Labels and list items are recorded before the click closes the dialog and
                // destroys them.
                for (const QLabel* label : dialog->findChildren<QLabel*>())
                    shown << label->text();
                if (auto* list = dialog->findChild<QListWidget*>())
                    for (int i = 0; i < list->count(); ++i)
                        shown << list->item(i)->text();
                dialog->findChild<QPushButton*>(button)->click();
            } else if (++tries < 500) {
                return;
            }
            timer->deleteLater();
            timer->stop();
        });
        timer->start();
    };

    // The name holds quotes and the second row has none, so the write is checked with both cases.
    Fill({{"10.0.0.5:27015", "alpha \"one\""}, {"1.2.3.4:27016", ""}});
    item = openMenuOf("exportButton");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    // Cancelling the preview writes nothing, but the preview's text is still recorded.
    answerNextDialog("cancelButton");
    item->trigger();
    EXPECT_TRUE(shown.contains("serverbrowser_hist.vdf will be created with 2 server(s).")) << shown.join("|").toStdString();
    const fs::path favorites = account / "7" / "remote" / "serverbrowser_hist.vdf";
    EXPECT_FALSE(fs::exists(favorites));

    answerNextDialog("keepButton");
    item->trigger();
    ASSERT_TRUE(fs::exists(favorites));
    const std::string firstWrite = ReadBytes(favorites);
    // The account file starts with "Filters" and uses LF line ends, unlike the CRLF of
    // ServerBrowser.vdf.
    EXPECT_EQ(firstWrite.rfind("\"Filters\"\n{\n\t\"favorites\"\n", 0), 0u);
    EXPECT_NE(firstWrite.find("\"appid\"\t\t\"10\"\n\t\t\t\"accountid\"\t\t\"4242\""), std::string::npos) << firstWrite;

    // Another game's favourite in the file, and one row less: the preview says
    // what stays, and "write, and remove those 1" drops only this game's.
    std::string withOther = firstWrite;
    // Inserts a favourite with another appid just before the favourites block closes. That spot is
    // found by the tab and brace that come before "history".
    withOther.insert(withOther.find("\t}\n\t\"history\""), "\t\t\"9\"\n\t\t{\n\t\t\t\"address\"\t\t\"10.9.9.9:27015\"\n\t\t\t\"appid\"\t\t\"440\"\n\t\t}\n");
    WriteBytes(favorites, withOther);
    ClearList();
    Fill({{"10.0.0.5:27015", "alpha \"one\""}});
    shown.clear();
    // Queued before the menu is rebuilt. The timer keeps polling until trigger() opens the
    // preview.
    answerNextDialog("removeButton");
    item = openMenuOf("exportButton");
    item->trigger();
    EXPECT_TRUE(shown.contains("Added: 0. Renamed: 0. 1 favourite(s) of this game are not in the list. 1 favourite(s) of other games stay untouched."))
        << shown.join("|").toStdString();
    EXPECT_TRUE(shown.contains("not in the list: 1.2.3.4:27016")) << shown.join("|").toStdString();
    const std::string afterRemove = ReadBytes(favorites);
    EXPECT_EQ(afterRemove.find("1.2.3.4:27016"), std::string::npos);
    // Only this game's missing favourite is dropped, and the other game's entry stays.
    EXPECT_NE(afterRemove.find("10.9.9.9:27015"), std::string::npos);

    // The export menu's restore item puts the file back as it was before that write.
    QAction* restore = nullptr;
    form->Directories().SetSource(form->findChild<SpeedButton*>("exportButton"));
    emit menu->aboutToShow();
    emit menu->aboutToHide();
    restore = menu->findChild<QAction*>("SteamRestoreItem4242");
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->text(), "restore Steam's favourites as they were...");
    // The restore asks for confirmation, and OK lets it go ahead.
    answerNextDialog("okButton");
    restore->trigger();
    // The file is back to the bytes it had just before the write that removed the row.
    EXPECT_EQ(ReadBytes(favorites), withOther);
    // Adds the row back, so the list now matches this game's two favourites in the restored file.
    Fill({{"1.2.3.4:27016", ""}});

    const std::vector<ServerEntry> exported = Rows();
    ClearList();
    item = openMenuOf("loadButton");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    // Waits up to 5000 ms for the rows instead of expecting them at once. Only two rows arrive,
    // because the other game's favourite is not loaded.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Session().List().size() == 2; }, 5000));
    EXPECT_EQ(Rows(), exported);
}

TEST_F(FileCommandsTest, RecentlyPlayedListsTheGamesHistoryNewestFirstAndAddsTheSelected)
{
    RecentlyPlayedWindow& window = form->RecentlyPlayed();
    // The window is refreshed from one account's history file in the test data.
    window.Refresh({{"55501", std::string(QUORNEL_TEST_DATA) + "/steam/three_games.vdf", true}});
    auto* list = window.findChild<QTreeWidget*>("playedList");
    ASSERT_NE(list, nullptr);
    // Two rows are listed, newest first: the .11 server comes before the .10 one.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "203.0.113.11:27016");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "Pub Night");
    EXPECT_FALSE(list->topLevelItem(0)->text(0).isEmpty());
    EXPECT_EQ(list->topLevelItem(1)->text(1), "203.0.113.10:27015");
    auto* add = window.findChild<QPushButton*>("addButton");
    // Add stays disabled until a row is selected.
    EXPECT_FALSE(add->isEnabled());
    list->topLevelItem(0)->setSelected(true);
    ASSERT_TRUE(add->isEnabled());
    add->click();
    // Only the selected row is added, with both its address and its name.
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].address, "203.0.113.11:27016");
    EXPECT_EQ(Rows()[0].name, "Pub Night");

    // An empty refresh clears the rows and shows the empty label.
    window.Refresh({});
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_FALSE(window.findChild<QLabel*>("emptyLabel")->isHidden());
}

TEST_F(FileCommandsTest, BackupThenRestoreBringsTheFileBack)
{
    const fs::path config = dir / "config";
    const fs::path archives = dir / "archives";
    fs::create_directory(config);
    fs::create_directory(archives);
    const fs::path file = config / "ServerBrowser.vdf";
    Fill({{"10.0.0.5:27015", "alpha"}, {"1.2.3.4:27016", "beta"}});
    const std::string original = ComposeFavoritesFile(form->Session().List(), "cstrike");
    WriteBytes(file, original);
    const fs::path archive = archives / "FavSvrLst.zip";

    // The backup looks for the file in the remembered open folder. Because it is there, no open
    // dialog is asked and only the archive's save dialog appears.
    form->Directories().DialogDirs().openInitialDir = Path(config);
    dialogs.saveFiles = {Path(archive)};
    form->Files().BackupFavorites();
    ASSERT_TRUE(dialogs.messageBoxes.empty()) << dialogs.messageBoxes[0].text;
    EXPECT_TRUE(dialogs.openRequests.empty()) << "the file was where the menu pointed";
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    // The title names the source file. Filter index 2 selects zip, and "zip" is the default
    // extension.
    EXPECT_TRUE(SameRequest(dialogs.saveRequests[0], {"backup <- " + Path(file), "FavSvrLst.zip", 2, "zip", ""}));
    const std::string zip = ReadBytes(archive);
    // The archive starts with the zip local header signature and contains the file's name.
    EXPECT_EQ(zip.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_NE(zip.find("ServerBrowser.vdf"), std::string::npos);
    EXPECT_EQ(form->Directories().DialogDirs().openInitialDir, "");
    // The archive's folder goes in front of the source folder.
    EXPECT_EQ(History(), (std::vector<std::string>{Path(archives), Path(config)}));

    WriteBytes(file, "damaged");
    form->Directories().DialogDirs().saveInitialDir = Path(config);
    dialogs.openFiles = {Path(archive)};
    dialogs.saveFiles = {Path(file)};
    form->Files().RestoreFavorites();
    ASSERT_TRUE(dialogs.messageBoxes.empty()) << dialogs.messageBoxes[0].text;
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_TRUE(SameRequest(dialogs.openRequests[0], {"restore \"ServerBrowser.vdf\" file...", "FavSvrLst.zip", 2, "", ""}));
    ASSERT_EQ(dialogs.saveRequests.size(), 2u);
    // The restore then asks for a folder through a save dialog that starts at the remembered save
    // folder.
    EXPECT_TRUE(SameRequest(dialogs.saveRequests[1], {"restore to directory (not file but only directory name is required)",
                                                      "ServerBrowser.vdf", 1, "vdf", Path(config)}));
    // The damaged bytes are replaced with the archived original.
    EXPECT_EQ(ReadBytes(file), original);
    EXPECT_EQ(form->Directories().DialogDirs().saveInitialDir, "");
    // The restore's target folder moves to the front, ahead of the archive's folder.
    EXPECT_EQ(History(), (std::vector<std::string>{Path(config), Path(archives)}));

    ClearList();
    dialogs.openFiles = {Path(file)};
    form->Files().LoadFavorites();
    // Loading the restored file gives back both named rows.
    EXPECT_EQ(Rows(), (std::vector<ServerEntry>{{"1", "10.0.0.5:27015", "alpha", false}, {"2", "1.2.3.4:27016", "beta", false}}));
}

TEST_F(FileCommandsTest, MissingFileToBackUpAsksAndNoEndsTheCommand)
{
    form->Directories().DialogDirs().openInitialDir = Path(dir);
    // Answering No ends the command at the question.
    dialogs.answers = {DialogAnswer::No};
    form->Files().BackupFavorites();
    EXPECT_EQ(dialogs.beeps, (std::vector<unsigned>{mb::IconWarning}));
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text,
              Path(dir / "ServerBrowser.vdf") + "\n\nfile not found! do you want to search yourself?\n");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Error");
    EXPECT_TRUE(dialogs.openRequests.empty());
    // The remembered folder and the history stay as they were, and no open dialog was shown.
    EXPECT_EQ(form->Directories().DialogDirs().openInitialDir, Path(dir));
    EXPECT_TRUE(History().empty());
}

TEST_F(FileCommandsTest, NoSecondBackupOrRestoreWhileOneRuns)
{
    const fs::path file = dir / "ServerBrowser.vdf";
    WriteBytes(file, "x\r\n");
    form->Directories().DialogDirs().openInitialDir = Path(dir);
    // While the first backup waits on its save dialog, the hook starts a restore and a second
    // backup. Neither may ask anything.
    hooked.whileSaveDialogOpen = [&] {
        form->Files().RestoreFavorites();
        form->Files().BackupFavorites();
    };
    dialogs.saveFiles = {std::nullopt};
    form->Files().BackupFavorites();
    EXPECT_TRUE(dialogs.openRequests.empty());
    // Only the outer backup's save dialog was asked. Both nested commands returned at once without
    // a box.
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(dialogs.messageBoxes.empty());

    // Once it has ended, the next one runs.
    dialogs.openFiles = {std::nullopt};
    form->Files().RestoreFavorites();
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
}

// The real dialogs (Qt's own, so that the test can drive them).
class QtFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // Uses Qt's own dialog widgets instead of the system's, so their child widgets can be
        // found and clicked.
        dialogs.SetNativeFileDialogs(false);
    }

    // Runs check on the dialog once it is open.
    template <typename F>
    void WhenOpen(F check)
    {
        // A zero timeout fires inside the modal dialog's event loop, once the dialog has become
        // the active modal widget.
        QTimer::singleShot(0, [this, check] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            // Lets the test confirm afterwards that a dialog really opened and the check ran.
            seen = true;
            // A dialog that the test failed to close must not hang the run.
            QTimer::singleShot(10000, dialog, [] {
                ADD_FAILURE() << "dialog still open";
                // Closes up to five modal widgets, which covers a message box left on top of the
                // dialog.
                for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i)
                    QApplication::activeModalWidget()->close();
            });
            check(dialog);
        });
    }

    static void TypeAndAccept(QFileDialog* dialog, const QString& name)
    {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // Typed text would open the completer's popup, which takes the Return key.
        edit->setText(name);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        // The accept button is Save or Open, depending on the dialog's mode.
        QPushButton* accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                                 : QDialogButtonBox::Open);
        ASSERT_NE(accept, nullptr);
        ASSERT_TRUE(accept->isEnabled());
        // A real mouse click, so the dialog's own checks, such as the missing folder, still run.
        QTest::mouseClick(accept, Qt::LeftButton);
    }

    QTemporaryDir temp;
    QtDialogs dialogs;
    bool seen = false;
};

TEST_F(QtFileDialogTest, SaveDialogTakesTheRequestAndAddsTheExtension)
{
    WhenOpen([this](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "backup <- x");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // Filter index 2 is one-based, so it picks "Zip Files", the second of the three filters.
        // Index 1 in the open test picks the vdf filter.
        EXPECT_EQ(dialog->selectedNameFilter(), "Zip Files (*.zip)");
        EXPECT_EQ(dialog->nameFilters(),
                  (QStringList{"CS Server List Files (*.vdf)", "Zip Files (*.zip)", "All Files (*)"}));
        EXPECT_EQ(dialog->defaultSuffix(), "zip");
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(temp.path()).absolutePath());
        // Overwrite confirmation is left switched on.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog->isSizeGripEnabled());
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "FavSvrLst.zip");

        // A folder that does not exist keeps the user in the dialog.
        QTimer::singleShot(0, [dialog] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->text().contains("Directory not found."));
            box->accept();
            // The second attempt runs after the box closes. "mybackup" has no suffix, so
            // defaultSuffix adds ".zip".
            QTimer::singleShot(0, [dialog] {
                EXPECT_TRUE(dialog->isVisible());
                TypeAndAccept(dialog, "mybackup");
            });
        });
        TypeAndAccept(dialog, "nowhere/mybackup.zip");
    });
    const auto chosen = dialogs.SaveFileName({"backup <- x", "FavSvrLst.zip", 2, "zip", temp.path().toStdString()});
    EXPECT_TRUE(seen);
    ASSERT_TRUE(chosen.has_value());
    // The returned path uses native separators.
    EXPECT_EQ(*chosen, QDir::toNativeSeparators(temp.filePath("mybackup.zip")).toStdString());
}

TEST_F(QtFileDialogTest, OpenDialogShowsHiddenFilesAndReturnsAnExistingFile)
{
    const QString hidden = temp.filePath(".ServerBrowser.vdf");
    WriteBytes(hidden.toStdString(), "x");
    WhenOpen([](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "add \"ServerBrowser.vdf\" file to list...");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->selectedNameFilter(), "CS Server List Files (*.vdf)");
        // The Hidden filter makes the dot-named file visible and selectable.
        EXPECT_TRUE(dialog->filter().testFlag(QDir::Hidden));
        TypeAndAccept(dialog, ".ServerBrowser.vdf");
    });
    const auto chosen =
        dialogs.OpenFileName({"add \"ServerBrowser.vdf\" file to list...", "ServerBrowser.vdf", 1, "", temp.path().toStdString()});
    EXPECT_TRUE(seen);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, QDir::toNativeSeparators(hidden).toStdString());
}

// The real boxes of the backup and restore; Qt's message box breaks lines at
// their CRs as the system's does.
TEST_F(QtFileDialogTest, ZipBoxesShowTheirPartsCaptionIconAndButtons)
{
    struct Case {
        std::function<void()> show;
        QString caption;
        QMessageBox::Icon icon;
        QString text;
        std::vector<QMessageBox::StandardButton> buttons;
    };
    // The first case puts the file, the error number and the system text before the message, one
    // per CR-separated line. The second asks Yes or No.
    const Case cases[] = {
        {[this] { ZipError(dialogs, {"ServerBrowser.vdf", "entry not restored", 5, "Input/output error"}); }, "Error",
         QMessageBox::Critical, "File : ServerBrowser.vdf\rError# : 5\rInput/output error\rentry not restored", {QMessageBox::Ok}},
        {[this] { UnZipCorruptZipHeader(dialogs); }, "Information", QMessageBox::Information,
         "Header error... (missing or corrupt)\r\rContinue?", {QMessageBox::Yes, QMessageBox::No}},
    };
    for (const Case& c : cases) {
        bool checked = false;
        // Capturing by reference is sound here: the box runs modally inside c.show(), so c and
        // checked are still alive when the timer fires.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            checked = true;
            EXPECT_EQ(box->windowTitle(), c.caption);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->text(), c.text);
            for (const QMessageBox::StandardButton button : c.buttons)
                EXPECT_NE(box->button(button), nullptr) << c.caption.toStdString();
            // The box must show exactly the listed buttons and no others.
            EXPECT_EQ(box->buttons().size(), static_cast<qsizetype>(c.buttons.size()));
            // Clicking the last listed button, which is No for the header box, closes it and lets
            // c.show() return.
            box->button(c.buttons.back())->click();
        });
        c.show();
        // Shows that a box actually opened for this case.
        EXPECT_TRUE(checked) << c.caption.toStdString();
    }
}

} // namespace
} // namespace quornel::ui
