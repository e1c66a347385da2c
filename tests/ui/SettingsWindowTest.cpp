/*
 * Drives the main window against a settings file in a temporary folder. Each test writes
 * Quornel.ini or leaves it out, starts the window, and works the directory menus and the
 * predefined paths window with simulated mouse and key input. It then checks the menu items, the
 * dialogs' initial directories, the recorded fake dialogs and the bytes written back to the file.
 * The helpers share the fixture's form and dialogs, and OpenMenu must run before Choose so the
 * menu is showing when it is clicked. A test that rewrites the file for another start resets the
 * form first, because the window also writes the file when it is destroyed.
 */
#include "ui/clipboard/ClipboardCommands.h"
#include "ui/files/DirectoryMenuController.h"
#include "ui/files/FileCommands.h"
#include "ui/MainWindow.h"

#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "support/TempFolder.h"
#include "ui/files/PredefinedPathsWindow.h"
#include "ui/qt/QtText.h"
#include "ui/widgets/FolderEdit.h"

#include "WindowTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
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
using testing::ReadBytes;

// A settings folder of the test's own, so that a second start of the window
// finds what the first one stored.
class SettingsWindowTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        // home is a QTemporaryDir, so an invalid one means the folder could not be made; stopping
        // here keeps every later path from pointing below a folder that does not exist.
        ASSERT_TRUE(home.isValid());
        // make_preferred turns the separators native, so iniPath.string() matches the path the
        // window puts into its own messages, as in the destruction error test.
        iniPath = (fs::path(home.path().toStdString()) / "Quornel.ini").make_preferred();
    }

    // The window reads the settings file while it starts, so a test writes the file before calling
    // this.
    void Start() { ASSERT_TRUE(ShowWindow()); }

    // A folder below the settings folder; with config, its game config folder too.
    std::string Folder(const std::string& name, bool config = false)
    {
        const fs::path path = fs::path(home.path().toStdString()) / name;
        // With config, creating the nested platform/config folder creates path as well; the CS
        // item's open dialog is pointed at that nested folder.
        fs::create_directories(config ? path / "platform" / "config" : path);
        // Returned with native separators so the string compares equal to what the window shows in
        // status tips and the hint label.
        return fs::path(path).make_preferred().string();
    }

    // Binary mode keeps the \r\n line ends exactly as written, matching the line ends the tests
    // expect the window to write back.
    void WriteSettings(const std::string& text) { std::ofstream(iniPath, std::ios::binary) << text; }

    QMenu* OpenMenu(QToolButton* button)
    {
        // A press is enough to open the button's menu; (5, 5) lies inside the button.
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The menu appears through the event loop, so the test waits up to two seconds for it
        // rather than checking at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->Directories().Menu()->isVisible(); }, 2000));
        return form->Directories().Menu();
    }
    // value() gives nullptr for an index past the end, which Choose asserts against; indexes here
    // count hidden actions too, unlike ShownItems.
    QAction* Item(int index) { return form->Directories().Menu()->actions().value(index); }
    // Collects only the visible actions, in menu order, so counts reflect what the user sees.
    std::vector<QAction*> ShownItems()
    {
        std::vector<QAction*> out;
        for (QAction* action : form->Directories().Menu()->actions()) {
            if (action->isVisible())
                out.push_back(action);
        }
        return out;
    }
    void Choose(int index)
    {
        QAction* action = Item(index);
        ASSERT_NE(action, nullptr);
        // A disabled item ignores the click, so the assertion gives a clear failure instead of a
        // silent no-op.
        ASSERT_TRUE(action->isEnabled());
        // Clicking the centre of the action's own geometry lets the menu's normal click handling
        // trigger it.
        QTest::mouseClick(form->Directories().Menu(), Qt::LeftButton, Qt::NoModifier,
                          form->Directories().Menu()->actionGeometry(action).center());
        // Choosing an item closes the menu; the wait lets the following checks see the command's
        // effects.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Directories().Menu()->isVisible(); }, 2000));
    }

    // Runs check while PredefinedPathsWindow is shown modally by the predefined paths button,
    // then closes it.
    void WithPredefinedPaths(const std::function<void(PredefinedPathsWindow&)>& check)
    {
        // ran keeps check from running twice if the timer fires again before it is stopped.
        bool ran = false;
        // The button shows the window modally and blocks in its own event loop, so check can only
        // run from a timer polling inside that loop.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (ran || !form->PredefinedPaths().isVisible())
                return;
            ran = true;
            poll.stop();
            check(form->PredefinedPaths());
            form->PredefinedPaths().close();
        });
        poll.start();
        // The click returns only after the modal window has closed, which is why ran and the
        // window's visibility are checked right after it.
        QTest::mouseClick(Child<SpeedButton>(*form, "installDirsButton"), Qt::LeftButton);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(form->PredefinedPaths().isVisible());
    }

    // A reference to the fixture's settings folder, so the window shown by ShowWindow reads and
    // writes the same folder these helpers fill.
    QTemporaryDir& home = settingsDir;
    fs::path iniPath;
};

#ifndef _WIN32
// HOME set for the test's length: Steam's folders are looked for below it.
class HomeOverride final {
public:
    // Keeps the old value of HOME for the destructor and sets the test's folder in its place.
    explicit HomeOverride(const std::string& home) : old_(qgetenv("HOME")) { qputenv("HOME", QByteArray::fromStdString(home)); }
    ~HomeOverride() { qputenv("HOME", old_); }
    // A copy would restore HOME a second time when it is destroyed.
    HomeOverride(const HomeOverride&) = delete;
    HomeOverride& operator=(const HomeOverride&) = delete;

private:
    QByteArray old_;
};
#endif

TEST_F(SettingsWindowTest, FirstRunOffersThreeDisabledItemsAndTheCloseCreatesTheFile)
{
#ifndef _WIN32
    // Where no Steam is found.
    const HomeOverride homeOverride(Folder("empty-home"));
#endif
    // With no settings file yet, both file dialogs start in the settings folder itself.
    Start();
    const std::string exeDir = FromQt(QDir::toNativeSeparators(home.path()));
    EXPECT_EQ(form->SettingsFileName(), (fs::path(exeDir) / "Quornel.ini").string());
    EXPECT_EQ(form->Directories().DialogDirs().openInitialDir, exeDir);
    EXPECT_EQ(form->Directories().DialogDirs().saveInitialDir, exeDir);

    // Three install items and no history, so no separator is shown; all three are disabled because
    // no directory is set.
    QMenu* menu = OpenMenu(Child<SpeedButton>(*form, "loadButton"));
    const std::vector<QAction*> items = ShownItems();
    ASSERT_EQ(items.size(), 3u);
    const char* captions[] = {"CS Inst Dir", "CS:CZ Inst Dir", "CS:S Inst Dir"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->text().toStdString(), captions[i]);
        EXPECT_FALSE(items[i]->isEnabled());
        EXPECT_FALSE(items[i]->isSeparator());
    }
    // The button stays down while its menu is open and comes up again after Escape.
    EXPECT_TRUE(Child<SpeedButton>(*form, "loadButton")->isDown());
    // A disabled item's hint says where to set its directory.
    QTest::mouseMove(menu, menu->actionGeometry(items[1]).center());
    // Moving onto a disabled item puts a hint naming the predefined paths window into the hint
    // label.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Child<QLabel>(*form, "hintLabel")->text().contains(QStringLiteral("\"predefined paths\"")); }, 2000))
        << Child<QLabel>(*form, "hintLabel")->text().toStdString();
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
    EXPECT_FALSE(Child<SpeedButton>(*form, "loadButton")->isDown());
    // Escape closes the menu without opening any dialog or changing the open dialog's directory.
    EXPECT_TRUE(dialogs.openRequests.empty());
    EXPECT_EQ(form->Directories().DialogDirs().openInitialDir, exeDir);

    // Nothing is written while the window only runs; the close writes the file with empty install
    // entries and no history section, since nothing was remembered.
    EXPECT_FALSE(fs::exists(iniPath));
    EXPECT_TRUE(form->close());
    const std::string text = ReadBytes(iniPath);
    EXPECT_NE(text.find("[CS Dirs]\r\nCSInstDir=\r\nCSCZInstDir=\r\nCSSInstDir=\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[TForm1]\r\nFormVersion=0\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Visible=0\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Dir History"), std::string::npos) << text;
}


TEST_F(SettingsWindowTest, FirstStartTakesTheGamesThatSteamsLibrariesHold)
{
#ifdef _WIN32
    // On Windows the folder is found through the registry, so this HOME-based search does not
    // apply.
    GTEST_SKIP() << "Windows names Steam's folder in the registry";
#else
    const fs::path home = Folder("home");
    const fs::path steam = home / ".local/share/Steam";
    const fs::path library = Folder("disk/SteamLibrary");
    fs::create_directories(steam / "steamapps/common/Half-Life/cstrike");
    fs::create_directories(library / "steamapps/common/Half-Life/czero");
    // The library file lists two libraries: the Steam folder, which holds cstrike, and a second
    // disk, which holds czero.
    std::ofstream(steam / "steamapps/libraryfolders.vdf")
        << "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\"" << steam.string() << "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\""
        << library.string() << "\"\n\t}\n}\n";
    // Each item's directory is the Half-Life folder that holds the game's folder, not cstrike or
    // czero themselves.
    const std::string cs = (steam / "steamapps/common/Half-Life").string();
    const std::string czero = (library / "steamapps/common/Half-Life").string();
    const HomeOverride homeOverride(home.string());

    Start();
    OpenMenu(Child<SpeedButton>(*form, "loadButton"));
    EXPECT_TRUE(Item(0)->isEnabled());
    EXPECT_EQ(FromQt(Item(0)->statusTip()), cs);
    EXPECT_TRUE(Item(1)->isEnabled());
    EXPECT_EQ(FromQt(Item(1)->statusTip()), czero);
    QTest::keyClick(form->Directories().Menu(), Qt::Key_Escape);
    // Written at once, as the predefined paths window would leave them.
    const std::string text = ReadBytes(iniPath);
    // The found directories are written at once, with the CS:S entry left empty.
    EXPECT_NE(text.find("[CS Dirs]\r\nCSInstDir=" + cs + "\r\nCSCZInstDir=" + czero + "\r\nCSSInstDir=\r\n"), std::string::npos) << text;
    EXPECT_EQ(form->Directories().Model().installDirs, (InstallDirList{cs, czero, ""}));

    // A file that holds only the language the Windows setup wrote is a first start too.
    form.reset();
    // A file holding only a Language section still counts as a first start: the search runs again
    // and the language line is kept.
    WriteSettings("\r\n[Language]\r\nLanguage=ru\r\n");
    Start();
    EXPECT_EQ(form->Directories().Model().installDirs, (InstallDirList{cs, czero, ""}));
    EXPECT_NE(ReadBytes(iniPath).find("Language=ru"), std::string::npos);

    // A settings file that is there is no first start: what it says stands.
    form.reset();
    // The CS Dirs section being present, even with an empty value, stops the search, so both items
    // stay disabled although the games are still there.
    WriteSettings("[CS Dirs]\r\nCSInstDir=\r\n");
    Start();
    EXPECT_FALSE(form->Directories().Model().Items()[0].enabled);
    EXPECT_FALSE(form->Directories().Model().Items()[1].enabled);
#endif
}

TEST_F(SettingsWindowTest, ChosenItemPresetsItsButtonsDialogAndRunsTheCommand)
{
    const std::string cs = Folder("cs", true);
    const std::string h0 = Folder("h0"), h1 = Folder("h1"), h2 = Folder("h2");
    // Three install items, a separator and three history items make the seven shown; CSSInstDir is
    // set but its item stays disabled.
    WriteSettings("[CS Dirs]\r\nCSInstDir=" + cs + "\r\nCSSInstDir=" + h0 + "\r\n[Dir History]\r\n0=" + h0 +
                  "\r\n1=" + h1 + "\r\n2=" + h2 + "\r\n");
    Start();

    OpenMenu(Child<SpeedButton>(*form, "loadButton"));
    const std::vector<QAction*> items = ShownItems();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_EQ(FromQt(items[0]->statusTip()), cs);
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_FALSE(items[2]->isEnabled()); // the file's CS:S directory is never used
    EXPECT_TRUE(items[3]->isSeparator());
    // History items are named by their place in the file, so 2= becomes "Dir 2" holding h2.
    EXPECT_EQ(items[6]->text().toStdString(), "Dir 2");
    EXPECT_EQ(FromQt(items[6]->statusTip()), h2);

    // The highlighted item's directory is the hint in status panel 1.
    QTest::mouseMove(form->Directories().Menu(), form->Directories().Menu()->actionGeometry(items[5]).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return FromQt(Child<QLabel>(*form, "hintLabel")->text()) == h1; }, 2000));

    // Load (tag 1): the CS item gives the open dialog the config folder.
    dialogs.openFiles.push_back(std::nullopt);
    // Choosing clears the hint label and asks the open dialog to start in the CS folder's
    // platform/config.
    Choose(0);
    EXPECT_TRUE(Child<QLabel>(*form, "hintLabel")->text().isEmpty());
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].initialDir, (fs::path(cs) / "platform" / "config").string());
    EXPECT_EQ(form->Directories().Model().selectedDirIndex, 0);
    EXPECT_EQ(form->Directories().DialogDirs().openInitialDir, dialogs.openRequests[0].initialDir); // cancelled: kept

    // Restore (tag 2): a history item goes to the save dialog's directory.
    const std::string openBefore = form->Directories().DialogDirs().openInitialDir;
    OpenMenu(Child<SpeedButton>(*form, "restoreButton"));
    dialogs.openFiles.push_back(std::nullopt);
    // On the restore button's menu, choosing history item 6 sets the save dialog's directory to
    // h2, leaves the open dialog's directory alone, and still asks the open dialog.
    Choose(6);
    EXPECT_EQ(form->Directories().Model().selectedDirIndex, 6);
    EXPECT_EQ(form->Directories().DialogDirs().saveInitialDir, h2);
    EXPECT_EQ(form->Directories().DialogDirs().openInitialDir, openBefore);
    EXPECT_EQ(dialogs.openRequests.size(), 2u);
}

// A press that closes a popup menu is replayed to the widget under the pointer
// unless the menu is marked otherwise; only a platform with pointer grabs
// replays at all, so the mark is what is checked here.
TEST_F(SettingsWindowTest, PressThatDismissesTheMenuInItsButtonIsNotReplayed)
{
    Start();
    QWindow* window = form->windowHandle();
    // Presses go to the window, so each button's inner point is mapped into form coordinates.
    const auto at = [&](QToolButton* button) { return button->mapTo(form.get(), QPoint(5, 5)); };
    struct Case {
        QToolButton* pressed;
        bool replay;
    };
    // A press on the menu's own button must not be replayed, or it would open the menu again; the
    // backup button's press is replayed. The load case repeats to show that the mark is cleared at
    // each opening.
    for (const Case& c : {Case{Child<SpeedButton>(*form, "loadButton"), false}, Case{Child<SpeedButton>(*form, "backupButton"), true}, Case{Child<SpeedButton>(*form, "loadButton"), false}}) {
        QMenu* menu = OpenMenu(Child<SpeedButton>(*form, "loadButton"));
        EXPECT_FALSE(menu->testAttribute(Qt::WA_NoMouseReplay));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(c.pressed));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
        EXPECT_EQ(menu->testAttribute(Qt::WA_NoMouseReplay), !c.replay) << c.pressed->objectName().toStdString();
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(c.pressed));
    }
    // None of the presses reaches a button's command.
    EXPECT_TRUE(dialogs.openRequests.empty());
}

TEST_F(SettingsWindowTest, RememberedDirectoriesShowAtTheNextOpening)
{
    Start();
    // Eleven directories remembered, the newest last.
    for (int i = 0; i < 11; ++i)
        form->Directories().RememberDirectory(Folder("d" + std::to_string(i)));
    OpenMenu(Child<SpeedButton>(*form, "loadButton"));
    const std::vector<QAction*> items = ShownItems();
    // Three install items, a separator and ten history items: only ten are kept, so d0, the
    // oldest, is gone.
    ASSERT_EQ(items.size(), 14u);
    // Newest first: Dir 0 is d10 and Dir 9 is d1.
    EXPECT_EQ(items[4]->text().toStdString(), "Dir 0");
    EXPECT_EQ(FromQt(items[4]->statusTip()), Folder("d10"));
    EXPECT_EQ(items[13]->text().toStdString(), "Dir 9");
    EXPECT_EQ(FromQt(items[13]->statusTip()), Folder("d1"));
    QTest::keyClick(form->Directories().Menu(), Qt::Key_Escape);
}

TEST_F(SettingsWindowTest, PredefinedPathsWindowSetsTheInstallItems)
{
    const std::string cs = Folder("cs", true);
    Start();
    WithPredefinedPaths([&](PredefinedPathsWindow& f) {
        EXPECT_TRUE(f.isModal() || f.windowModality() != Qt::NonModal);
        EXPECT_EQ(f.windowTitle().toStdString(), "Predefined Paths");
        // 408 x 76 as designed, wider only by what a wider font needs so that
        // no label is cut off; the boxes keep their size.
        const int shift = f.width() - 408;
        EXPECT_GE(shift, 0);
        EXPECT_EQ(f.height(), 76);
        EXPECT_EQ(f.minimumSize(), f.maximumSize());
        int labelsRight = 0;
        for (QLabel* l : {Child<QLabel>(f, "csLabel"), Child<QLabel>(f, "czLabel"), Child<QLabel>(f, "sourceLabel")}) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
            labelsRight = std::max(labelsRight, l->geometry().right() + 1);
        }
        // Four pixels at least between the widest label's right edge and the boxes; when the
        // window had to grow, exactly four.
        EXPECT_LE(labelsRight + 4, Child<FolderEdit>(f, "csFolderEdit")->x());
        EXPECT_TRUE(shift == 0 || labelsRight + 4 == Child<FolderEdit>(f, "csFolderEdit")->x());
        EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(Child<QLabel>(f, "csLabel")->text().toStdString(), "CS Install Dir       :");
        EXPECT_EQ(Child<QLabel>(f, "czLabel")->text().toStdString(), "CS:CZ Install Dir :");
        EXPECT_EQ(Child<QLabel>(f, "sourceLabel")->text().toStdString(), "CS:S Install Dir   :");
        EXPECT_EQ(Child<FolderEdit>(f, "csFolderEdit")->geometry(), QRect(92 + shift, 4, 313, 21));
        EXPECT_EQ(Child<FolderEdit>(f, "czFolderEdit")->geometry(), QRect(92 + shift, 28, 313, 21));
        EXPECT_EQ(Child<FolderEdit>(f, "sourceFolderEdit")->geometry(), QRect(92 + shift, 52, 313, 21));
        EXPECT_FALSE(Child<FolderEdit>(f, "sourceFolderEdit")->isEnabled());
        EXPECT_TRUE(Child<FolderEdit>(f, "csFolderEdit")->text().isEmpty());
        // A trailing separator is dropped when the box is left.
        QTest::keyClicks(Child<FolderEdit>(f, "csFolderEdit"), ToQt(cs + NativeSeparator));
    });
    // Closing the window stored the typed folder without its trailing separator, and the CS item
    // is enabled with it as its status tip.
    EXPECT_EQ(form->Directories().Model().installDirs[0], cs);
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    EXPECT_TRUE(Item(0)->isEnabled());
    EXPECT_EQ(FromQt(Item(0)->statusTip()), cs);
    EXPECT_FALSE(Item(1)->isEnabled());

    // Shown again, the box holds the stored directory; emptied, the item is disabled.
    WithPredefinedPaths([&](PredefinedPathsWindow& f) {
        EXPECT_EQ(FromQt(Child<FolderEdit>(f, "csFolderEdit")->text()), cs);
        Child<FolderEdit>(f, "csFolderEdit")->clear();
    });
    EXPECT_EQ(form->Directories().Model().installDirs[0], "");
    EXPECT_FALSE(Item(0)->isEnabled());
}

TEST_F(SettingsWindowTest, PredefinedPathsRefusesAMissingDirectoryWhenLeavingOrClosing)
{
    const std::string cs = Folder("cs");
    // gone is never created, so it names a directory that does not exist.
    const std::string gone = (fs::path(home.path().toStdString()) / "gone").string();
    // Reset before writing so the running window's save at destruction cannot overwrite the new
    // file.
    form.reset();
    WriteSettings("[CS Dirs]\r\nCSCZInstDir=" + gone + "\r\n");
    Start();
    PredefinedPathsWindow& f = form->PredefinedPaths();
    // Shown directly, without the modal button, so the test keeps control while the window is
    // open.
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Child<FolderEdit>(f, "csFolderEdit")->hasFocus(); }, 2000));

    // cs followed by x names a directory that does not exist.
    QTest::keyClicks(Child<FolderEdit>(f, "csFolderEdit"), ToQt(cs + "x"));
    // Leaving the box for the next one shows one error box and a warning beep, gives the focus
    // back to the box and keeps the typed text.
    QTest::mouseClick(Child<FolderEdit>(f, "czFolderEdit"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "directory does not exist!");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Error");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::Ok | mb::IconError);
    EXPECT_EQ(dialogs.beeps, std::vector<unsigned>{mb::IconWarning});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Child<FolderEdit>(f, "csFolderEdit")->hasFocus(); }, 2000));
    EXPECT_EQ(FromQt(Child<FolderEdit>(f, "csFolderEdit")->text()), cs + "x");

    // The close checks the box that has the focus, and stays open.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogs.messageBoxes.size(), 2u);
    // The refused value was never stored.
    EXPECT_EQ(form->Directories().Model().installDirs[0], "");

    // Corrected through the folder browser (Alt+Down), the close goes on; the
    // CS:CZ box never had the focus, so its missing directory is kept.
    dialogs.folders.push_back(cs + NativeSeparator);
    QTest::keyClick(Child<FolderEdit>(f, "csFolderEdit"), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(dialogs.folderPrompts, std::vector<std::string>{"select CS install directory :"});
    EXPECT_EQ(FromQt(Child<FolderEdit>(f, "csFolderEdit")->text()), cs);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(form->Directories().Model().installDirs[0], cs);
    // The missing CS:CZ directory from the file is kept as it was.
    EXPECT_EQ(form->Directories().Model().installDirs[1], gone);
    EXPECT_EQ(dialogs.messageBoxes.size(), 2u);
}

TEST_F(SettingsWindowTest, DirectoriesAndPlacementSurviveARestart)
{
    const std::string cs = Folder("cs", true);
    const std::string used = Folder("used");
    Start();
    WithPredefinedPaths([&](PredefinedPathsWindow& f) { QTest::keyClicks(Child<FolderEdit>(f, "csFolderEdit"), ToQt(cs)); });
    form->Directories().RememberDirectory(used);
    // Remembering the CS item's config folder adds no history item, as the count of five items
    // after the restart shows.
    form->Directories().RememberDirectory((fs::path(cs) / "platform" / "config").string()); // reached by the CS item
    const QRect placed(130, 140, 520, 330);
    form->setGeometry(placed);
    // Waits until the window system has applied the geometry, so the close saves the placed
    // rectangle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->geometry() == placed; }, 2000));
    ASSERT_TRUE(form->close());

    // A fresh window started against the file the close just wrote.
    Start();
    // A stored placement replaces the centring on first show.
    EXPECT_FALSE(form->CentresOnFirstShow());
    EXPECT_EQ(form->geometry(), placed);
    EXPECT_EQ(form->Directories().Model().installDirs[0], cs);
    // Three install items, a separator and the one history item used.
    ASSERT_EQ(form->Directories().Model().Items().size(), 5u);
    EXPECT_EQ(form->Directories().Model().Items()[4].directory, used);
    OpenMenu(Child<SpeedButton>(*form, "loadButton"));
    EXPECT_EQ(ShownItems().size(), 5u);
    EXPECT_TRUE(Item(0)->isEnabled());
    QTest::keyClick(form->Directories().Menu(), Qt::Key_Escape);
}

TEST_F(SettingsWindowTest, UnwritableSettingsAskBeforeExitingAndNoKeepsEverything)
{
    // A folder in the file's place: it reads as empty and cannot be replaced.
    fs::create_directories(iniPath);
    const std::string used = Folder("used");
    Start();
    form->Directories().RememberDirectory(used);

    // Answering No cancels the close, and the window keeps its remembered directory.
    dialogs.answers.push_back(DialogAnswer::No);
    EXPECT_FALSE(form->close());
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "Do you still want to exit?");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "ini file write error !");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, 0x114u);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(form->Directories().Model().Items().size(), 5u);
    EXPECT_EQ(form->Directories().Model().Items()[4].directory, used);

    dialogs.answers.push_back(DialogAnswer::Yes);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    // The close request already tried to save, so destroying the form shows no further box.
    form.reset(); // saved at the close request: nothing more to write, no error
    EXPECT_EQ(dialogs.messageBoxes.size(), 2u);
    // The folder in the file's place is left untouched.
    EXPECT_TRUE(fs::is_directory(iniPath));
}

TEST_F(SettingsWindowTest, PlacementThatCannotBeSavedAtDestructionIsReported)
{
    fs::create_directories(iniPath);
    Start();
    // With no close before it, the save happens at destruction, and its failure is shown as a box
    // naming the file.
    form.reset();
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "Unable to write to " + iniPath.string() + ".");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Quornel v1.6");
}

} // namespace
} // namespace quornel::ui
