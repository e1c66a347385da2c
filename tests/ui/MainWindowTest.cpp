/*
 * Checks the main window the way a user meets it: the layout and anchoring of its controls, typing
 * rows in, host lookup waits and failures, removing, selecting, clearing and renaming rows,
 * sorting by header clicks with their markers, the repeating remove button, the window menu,
 * status hints, tooltips and the directory buttons. WindowTest shows the window through the shared
 * fixture and finds the entry, list and both status labels by object name. Its helpers fill the
 * list directly or by typing, and read columns straight from the session's list. The fixture's
 * fake dialogs and fake host lookup take scripted answers and record each message box and input
 * prompt, so the tests script replies and inspect what was asked. Two standalone tests cover the
 * button pictures and the real Qt message box.
 */
#include "ui/clipboard/ClipboardCommands.h"
#include "ui/files/DirectoryMenuController.h"
#include "ui/files/FileCommands.h"
#include "ui/MainWindow.h"

#include "clipboard/Clipboard.h"
#include "common/Errors.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "ui/list/ServerListModel.h"
#include "ui/qt/QtDialogs.h"
#include "ui/widgets/Pictures.h"

#include "WindowTestSupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace quornel::ui {
namespace {

using testing::Child;
using testing::FakeDialogs;
using testing::FakeHostLookup;
using testing::FillList;

bool SameImage(const QVariant& decoration, int marker)
{
    // Both sides are converted to QImage and compared pixel by pixel, so two separately drawn
    // copies of the same marker count as equal.
    return decoration.canConvert<QPixmap>() && decoration.value<QPixmap>().toImage() == SortMarker(marker).toImage();
}

class WindowTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        // The fixture's view becomes list; the other controls are looked up by object name.
        ASSERT_TRUE(ShowWindow());
        entry = Find<QLineEdit>("addressEdit");
        list = view;
        countPanel = Find<QLabel>("countLabel");
        hintPanel = Find<QLabel>("hintLabel");
    }

    void Type(const QString& line)
    {
        // The entry is cleared first and the text is then typed key by key, so the entry receives
        // real key events before Return adds the row.
        entry->clear();
        QTest::keyClicks(entry, line);
        QTest::keyClick(entry, Qt::Key_Return);
    }

    // Rows straight into the list, numbered, with the controls refreshed.
    void Fill(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        FillList(*form, rows);
    }
    void FillNumbered(int count)
    {
        ServerList::ChangeScope scope(form->Session().List());
        for (int i = 1; i <= count; ++i)
            form->Session().List().AppendEntry("10.0.0." + std::to_string(i) + ":27015", "n" + std::to_string(i));
        RenumberLines(form->Session().List(), form->Session().Sort());
        form->ShowListState();
    }

    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < form->Session().List().size(); ++i) {
            if (column == 0)
                out.push_back(form->Session().List().Line(i));
            else
                out.emplace_back(column == 1 ? form->Session().List().Address(i) : form->Session().List().Name(i));
        }
        return out;
    }
    std::vector<size_t> SelectedRows() const { return testing::SelectedRows(form->Session().List()); }
    // The rows the view draws selected.
    std::vector<int> ViewSelectedRows() const { return testing::HighlightedRows(list); }
    bool ListButtonsEnabled(bool enabled)
    {
        // True only when the remove, clear, export and copy buttons all match the given state.
        for (const char* name : {"removeButton", "clearButton", "exportButton", "copyButton"}) {
            if (Button(name)->isEnabled() != enabled)
                return false;
        }
        return true;
    }

    QLineEdit* entry = nullptr;
    QTreeView* list = nullptr;
    QLabel* countPanel = nullptr;
    QLabel* hintPanel = nullptr;
};

TEST_F(WindowTest, StartsWithTheDesignedControls)
{
    EXPECT_EQ(form->windowTitle(), "Quornel v1.6 - coded by  ][ Moltrix ][");
    // The designed size is also the minimum size.
    EXPECT_EQ(form->size(), QSize(446, 270));
    EXPECT_EQ(form->minimumSize(), QSize(446, 270));
    // No stored placement: the window opens centred on the screen.
    const QRect area = form->screen()->availableGeometry();
    // Allows 2 px of rounding between the centre of the frame and the centre of the screen's
    // available area.
    EXPECT_LE((form->frameGeometry().center() - area.center()).manhattanLength(), 2);

    struct Expected {
        const char* name;
        QRect rect;
        bool enabled;
        const char* accessibleName;
    };
    // For each control: its geometry at the designed 446 x 270 size, whether it is enabled while
    // the list is empty, and for tool buttons the expected accessible name.
    const Expected controls[] = {
        {"addressEdit", {4, 4, 145, 21}, true, nullptr},
        {"addButton", {156, 4, 21, 21}, true, "add server address"},
        {"removeButton", {180, 4, 21, 21}, false, "sub server address"},
        {"clearButton", {204, 4, 21, 21}, false, "clear server address list"},
        {"editSeparator", {230, 4, 5, 21}, true, nullptr},
        {"copyButton", {236, 4, 21, 21}, false, "copy addresses to clipboard (only selected lines will be coppied)"},
        {"pasteButton", {260, 4, 21, 21}, true, "paste addresses from clipboard"},
        {"clipboardSeparator", {286, 4, 5, 21}, true, nullptr},
        {"loadButton", {292, 4, 21, 21}, true, "load server addresses from \"ServerBrowser.vdf\" file"},
        {"exportButton", {316, 4, 21, 21}, false, "export server addresses as \"ServerBrowser.vdf\" file"},
        {"backupButton", {340, 4, 21, 21}, true, "backup \"ServerBrowser.vdf\" file (zip)"},
        {"restoreButton", {364, 4, 21, 21}, true, "restore \"ServerBrowser.vdf\" (unzip)"},
        {"fileSeparator", {390, 4, 5, 21}, true, nullptr},
        {"errorLogButton", {396, 4, 21, 21}, true, "show pasting error log"},
        {"installDirsButton", {420, 4, 21, 21}, true, "predefined paths"},
        {"serverListView", {4, 32, 438, 221}, true, nullptr},
        {"StatusBar", {0, 251, 446, 19}, true, nullptr},
    };
    for (const Expected& c : controls) {
        QWidget* widget = Find(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.rect) << c.name;
        EXPECT_EQ(widget->isEnabled(), c.enabled) << c.name;
        // Tool buttons take no keyboard focus, stay flat until hovered and show only their icon.
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << c.name;
            EXPECT_TRUE(button->autoRaise()) << c.name;
            EXPECT_TRUE(button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly) << c.name;
            EXPECT_FALSE(button->icon().isNull()) << c.name;
            EXPECT_EQ(button->accessibleName(), QString::fromLatin1(c.accessibleName)) << c.name;
        }
    }
    // The copy tooltip adds two usage lines below the short hint that is also its accessible name.
    EXPECT_EQ(Button("copyButton")->toolTip(), "copy addresses to clipboard (only selected lines will be coppied)\n"
                                             "to multi-select, click lines while pressing Ctrl or Shift\n"
                                             "press Ctrl+A to select all lines");
    EXPECT_TRUE(list->toolTip().isEmpty());
    EXPECT_EQ(countPanel->text(), " addr # : 0");
    EXPECT_EQ(hintPanel->text(), "");

    QHeaderView* header = list->header();
    EXPECT_GE(header->sectionSize(0), 30);
    // "line" and its 11 px marker fit, with the style's margins around them.
    EXPECT_GE(header->sectionSize(0), header->fontMetrics().horizontalAdvance("line") + 11 +
                                          2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin));
    EXPECT_EQ(header->sectionSize(1), 130);
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(2), 284); // the name column takes the rest
    const QAbstractItemModel* model = list->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "line");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Server Address");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Server Name");
    // At start only the line column carries a marker, marker 0; the address column has no
    // decoration.
    EXPECT_TRUE(SameImage(model->headerData(0, Qt::Horizontal, Qt::DecorationRole), 0));
    EXPECT_FALSE(model->headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    // Marker 0 is 11 x 6 px, the 11 px allowed for above.
    EXPECT_EQ(SortMarker(0).size(), QSize(11, 6));
}

TEST_F(WindowTest, FollowsItsAnchorsAndMinimumSize)
{
    form->resize(546, 370);
    // Growing the window by 100 x 100 widens the entry by 100, moves the buttons on its right 100
    // px to the right, grows the list by 100 each way and moves the status bar down 100.
    EXPECT_EQ(entry->geometry(), QRect(4, 4, 245, 21));
    EXPECT_EQ(Button("addButton")->geometry(), QRect(256, 4, 21, 21));
    EXPECT_EQ(Button("installDirsButton")->geometry(), QRect(520, 4, 21, 21));
    EXPECT_EQ(list->geometry(), QRect(4, 32, 538, 321));
    EXPECT_EQ(Find("StatusBar")->geometry(), QRect(0, 351, 546, 19));
    const int lineWidth = list->header()->sectionSize(0);
    // At both sizes the three columns add up to 24 px less than the list's width: 538 - 24 - 130 =
    // 384, then 538 - 24 - 200 = 314.
    EXPECT_EQ(list->header()->sectionSize(2), 384 - lineWidth);

    // A user-widened address column is kept; the name column takes the rest.
    list->header()->resizeSection(1, 200);
    EXPECT_EQ(list->header()->sectionSize(2), 314 - lineWidth);

    // A request below the minimum size is held at the minimum.
    form->resize(100, 100);
    EXPECT_GE(form->width(), 446);
    EXPECT_GE(form->height(), 270);
}

TEST_F(WindowTest, TabGoesFromTheEntryToTheList)
{
    // The window must be active before focus can be observed; Tab then moves from the entry
    // straight to the list, because the tool buttons take no focus.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(entry->hasFocus());
    QTest::keyClick(entry, Qt::Key_Tab);
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(WindowTest, EnterInTheEntryAddsTheRow)
{
    Type("1.2.3.4:27016 , my server");
    EXPECT_EQ(form->Session().List().Entries(), (std::vector<ServerEntry>{{"1", "1.2.3.4:27016", "my server", false}}));
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), "my server");
    // The entry is rewritten with the ; delimiter and fully selected, so the next typing replaces
    // it.
    EXPECT_EQ(entry->text(), "1.2.3.4:27016 ; my server");
    EXPECT_EQ(entry->selectedText(), entry->text());
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(countPanel->text(), " addr # : 1");
    EXPECT_TRUE(ListButtonsEnabled(true));

    // Enter on an empty line: nothing added, nothing reported.
    Type("");
    EXPECT_EQ(form->Session().List().size(), 1u);
    EXPECT_TRUE(dialogs.messageBoxes.empty());

    // The add button does the same as Enter.
    entry->setText("5.6.7.8");
    QTest::mouseClick(Button("addButton"), Qt::LeftButton);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1.2.3.4:27016", "5.6.7.8:27015"}));
    EXPECT_EQ(countPanel->text(), " addr # : 2");
}

TEST_F(WindowTest, LookupWaitKeepsTheListLiveInTheBusyState)
{
    Fill({{"1.1.1.1:1", "one"}, {"2.2.2.2:2", "two"}});
    ClickRow(0);
    ASSERT_EQ(SelectedRows(), (std::vector<size_t>{0}));
    lookup.hosts["game.example"] = "10.0.0.5";

    bool checked = false;
    lookup.onWait = [&] {
        // Checks run on the first wait call only.
        if (checked)
            return;
        checked = true;
        EXPECT_FALSE(entry->isEnabled());
        // While disabled, the entry's base colour is the active button colour.
        EXPECT_EQ(entry->palette().color(QPalette::Disabled, QPalette::Base),
                  entry->palette().color(QPalette::Active, QPalette::Button));
        for (const char* name : {"addButton", "removeButton", "clearButton", "pasteButton", "copyButton", "loadButton", "exportButton"})
            EXPECT_FALSE(Button(name)->isEnabled()) << name;
        // Buttons that do not touch the list stay enabled while the lookup is pending.
        for (const char* name : {"backupButton", "restoreButton", "errorLogButton", "installDirsButton"})
            EXPECT_TRUE(Button(name)->isEnabled()) << name;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        // The list, its keys and its header stay live; the count stays as it was.
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(Column(1), (std::vector<std::string>{"2.2.2.2:2"}));
        EXPECT_EQ(countPanel->text(), " addr # : 2");
        // A header click during the wait still sets the sort key to the address.
        ClickHeader(1);
        EXPECT_EQ(form->Session().Sort().key, SortKey::Address);
    };
    Type("game.example");
    EXPECT_TRUE(checked);

    EXPECT_EQ(Column(1), (std::vector<std::string>{"2.2.2.2:2", "10.0.0.5:27015"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"two", "game.example"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(countPanel->text(), " addr # : 2");
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->palette().color(QPalette::Base), form->palette().color(QPalette::Base));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(ListButtonsEnabled(true));
}

TEST_F(WindowTest, FailedLookupShowsTheErrorBoxAndTheWindowGoesOn)
{
    Type("nohost.example ; x");
    // An unresolvable host gives one error box, adds no row, and re-enables the entry with its
    // text selected for correction.
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "host lookup failed !");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Quornel v1.6");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::IconError);
    EXPECT_TRUE(form->Session().List().empty());
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(Button("addButton")->isEnabled());
    EXPECT_EQ(entry->selectedText(), "nohost.example ; x");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A port with no host gets a different message.
    Type(":27015");
    ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
    EXPECT_EQ(dialogs.messageBoxes[1].text, "DNS lookup: invalid host name.");

    Type("1.2.3.4");
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1.2.3.4:27015"}));
}

TEST_F(WindowTest, GuardShowsEveryEscapingErrorOnceAndAbortsSilently)
{
    struct Case {
        std::function<void()> operation;
        std::vector<std::string> shown;
    };
    // A QuornelError is shown with a full stop added, any other std::exception is shown as its
    // text, an AbortError ends silently, and a normal return shows nothing.
    const Case cases[] = {
        {[] { throw QuornelError("Cannot open clipboard"); }, {"Cannot open clipboard."}},
        {[] { throw std::runtime_error("disk full!"); }, {"disk full!"}},
        {[] { throw AbortError(); }, {}},
        {[] {}, {}},
    };
    for (const Case& c : cases) {
        dialogs.messageBoxes.clear();
        form->RunGuarded(c.operation);
        std::vector<std::string> shown;
        for (const auto& box : dialogs.messageBoxes) {
            shown.push_back(box.text);
            EXPECT_EQ(box.caption, "Quornel v1.6");
            EXPECT_EQ(box.flags, mb::IconError);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(WindowTest, RemoveButtonAndDeleteKeyRemoveTheSelectedRows)
{
    FillNumbered(5);
    ClickRow(1);
    ClickRow(2, Qt::ControlModifier);
    ASSERT_EQ(SelectedRows(), (std::vector<size_t>{1, 2}));

    QTest::mouseClick(Button("removeButton"), Qt::LeftButton);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "4", "5"}));
    EXPECT_EQ(SelectedRows(), (std::vector<size_t>{1}));
    EXPECT_EQ(ViewSelectedRows(), (std::vector<int>{1}));
    EXPECT_EQ(countPanel->text(), " addr # : 3");

    // Delete works with Shift, Ctrl or no modifier; each press removes the one selected row, so
    // three presses empty the list.
    for (const Qt::KeyboardModifiers shifts : {Qt::ShiftModifier, Qt::ControlModifier, Qt::NoModifier}) {
        const size_t before = form->Session().List().size();
        QTest::keyClick(list, Qt::Key_Delete, shifts);
        EXPECT_EQ(form->Session().List().size(), before - 1) << shifts.toInt();
    }
    EXPECT_TRUE(form->Session().List().empty());
    EXPECT_EQ(countPanel->text(), " addr # : 0");
    EXPECT_TRUE(ListButtonsEnabled(false));

    // Delete on an empty list removes nothing.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(countPanel->text(), " addr # : 0");
    EXPECT_TRUE(dialogs.messageBoxes.empty());
}

TEST_F(WindowTest, CtrlASelectsAllOnlyWithCtrlAlone)
{
    FillNumbered(3);
    // Ctrl+Shift+A and Ctrl+Alt+A must select nothing.
    for (const Qt::KeyboardModifiers shifts : {Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier}) {
        QTest::keyClick(list, Qt::Key_A, shifts);
        EXPECT_TRUE(SelectedRows().empty()) << shifts.toInt();
    }
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(ViewSelectedRows(), (std::vector<int>{0, 1, 2}));
}

TEST_F(WindowTest, ClearAsksFirst)
{
    FillNumbered(2);
    // The fake answers No: nothing is cleared, and one confirmation box is recorded.
    dialogs.answers = {DialogAnswer::No};
    QTest::mouseClick(Button("clearButton"), Qt::LeftButton);
    EXPECT_EQ(form->Session().List().size(), 2u);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "are you sure?");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "deleting all list...");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, 0x124u);

    dialogs.answers = {DialogAnswer::Yes};
    QTest::mouseClick(Button("clearButton"), Qt::LeftButton);
    EXPECT_TRUE(form->Session().List().empty());
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(countPanel->text(), " addr # : 0");
    EXPECT_TRUE(ListButtonsEnabled(false));
}

TEST_F(WindowTest, RenameFromTheContextMenu)
{
    QMenu* menu = Find<QMenu>("listMenu");
    QAction* rename = Child<QAction>(*form, "renameAction");
    // Undo and redo, the last list's item (shown only while the list is empty and one is kept),
    // the copy items, the rename, then the server status items, then finding
    // servers, then the languages; a blank is a separator.
    std::vector<std::string> items;
    for (const QAction* item : menu->actions())
        items.push_back(item->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"undo", "redo", "", "bring back the last list", "", "1- copy all selected (2,3)", "2- copy selected server ip(s)",
                                               "3- copy selected server name(s)", "", "change server name(s)", "recently played...", "",
                                               "query servers", "query selected servers",
                                               "select servers that did not answer", "take names from the servers", "",
                                               "join game", "server details", "watch this server", "", "find servers...", "", "language"}));
    EXPECT_EQ(rename->text(), "change server name(s)");

    // aboutToShow is emitted by hand to run the menu's enabling step without opening the menu;
    // with an empty list, rename and copy are disabled.
    emit menu->aboutToShow();
    EXPECT_FALSE(rename->isEnabled());
    EXPECT_FALSE(Child<QAction>(*form, "copyAddressesAction")->isEnabled());

    Fill({{"1.1.1.1:1", "a"}, {"2.2.2.2:2", "b"}, {"3.3.3.3:3", "c"}});
    emit menu->aboutToShow();
    EXPECT_TRUE(rename->isEnabled());

    ClickRow(1);
    // With one selected row nothing is asked, and the input prompt starts from that row's name.
    dialogs.inputs = {std::string("renamed")};
    rename->trigger();
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    EXPECT_EQ(dialogs.inputCalls.at(0).initial, "b");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"a", "renamed", "c"}));

    ClickRow(0);
    ClickRow(2, Qt::ControlModifier);
    // With two selected rows, Yes to the multi edit question lets one input rename both, and the
    // selection is kept.
    dialogs.answers = {DialogAnswer::Yes};
    dialogs.inputs = {std::string("both")};
    rename->trigger();
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "multi edit?");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"both", "renamed", "both"}));
    EXPECT_EQ(ViewSelectedRows(), (std::vector<int>{0, 2}));
}

TEST_F(WindowTest, HeaderClicksSortAndMoveTheMarks)
{
    Fill({{"10.0.0.2:27015", "b"}, {"9.0.0.1:27015", "A"}, {"1.2.3.4:1", "c"}});
    const QAbstractItemModel* model = list->model();
    const auto marks = [&] {
        std::vector<int> out;
        for (int column = 0; column < 3; ++column) {
            const QVariant decoration = model->headerData(column, Qt::Horizontal, Qt::DecorationRole);
            // Per column: -1 means no decoration, 0 or 1 the marker matched, and 9 any other
            // image.
            out.push_back(!decoration.isValid() ? -1 : SameImage(decoration, 0) ? 0 : SameImage(decoration, 1) ? 1 : 9);
        }
        return out;
    };

    ClickHeader(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1.2.3.4:1", "9.0.0.1:27015", "10.0.0.2:27015"}));
    // Line numbers are reassigned in the new order.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(marks(), (std::vector<int>{-1, 0, -1}));

    ClickHeader(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"10.0.0.2:27015", "9.0.0.1:27015", "1.2.3.4:1"}));
    EXPECT_EQ(marks(), (std::vector<int>{-1, 1, -1}));

    ClickHeader(2);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(marks(), (std::vector<int>{-1, -1, 0}));

    // Clicking the line column neither reorders the rows nor moves the marker from the name
    // column.
    ClickHeader(0);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(marks(), (std::vector<int>{-1, -1, 0}));
    EXPECT_EQ(model->index(0, 0).data().toString(), "1");
}

TEST_F(WindowTest, RemoveButtonRepeatsWhileHeldOverIt)
{
    FillNumbered(30);
    ClickRow(0);
    QToolButton* sub = Button("removeButton");
    // Rows removed so far; each tick removes the selected row, and the selection moves on to the
    // next one.
    const auto removed = [&] { return 30 - static_cast<int>(form->Session().List().size()); };

    // Qt's repeat timer is a coarse one, which may fire up to 5% early.
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(sub, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed() >= 1; }, 5000));
    EXPECT_GE(clock.elapsed(), 475) << "a press alone does not click; the first repeat comes after 500 ms";
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed() >= 4; }, 5000));
    const qint64 fourTicks = clock.elapsed();
    const int ticks = removed();
    QTest::mouseRelease(sub, Qt::LeftButton);
    // 500, 600, 700 and 800 ms, each up to 5% early; a busy machine (or
    // valgrind) only delays them.
    EXPECT_GE(fourTicks, 760);
    EXPECT_EQ(removed(), ticks + 1) << "the release over the button clicks once more";

    // Ticks with the pointer off the button do nothing; coming back resumes.
    const int before = removed();
    QTest::mousePress(sub, Qt::LeftButton);
    QTest::mouseMove(sub, QPoint(-30, 10));
    // For 800 ms with the pointer away from the button, nothing is removed.
    EXPECT_FALSE(QTest::qWaitFor([&] { return removed() != before; }, 800));
    QTest::mouseMove(sub, QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return removed() >= before + 2; }, 5000));
    QTest::mouseMove(sub, QPoint(-30, 10));
    const int offAgain = removed();
    QTest::mouseRelease(sub, Qt::LeftButton, Qt::NoModifier, QPoint(-30, 10));
    EXPECT_FALSE(QTest::qWaitFor([&] { return removed() != offAgain; }, 300))
        << "released away from the button: no click, no more ticks";
}

TEST_F(WindowTest, StayOnTopFromTheWindowMenu)
{
    QWidget* statusBar = Find("StatusBar");
    // A context menu event on the status bar opens the window menu.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(200, 10), statusBar->mapToGlobal(QPoint(200, 10)));
    QApplication::sendEvent(statusBar, &rightClick);
    QMenu* menu = Find<QMenu>("WindowMenu");
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 1000));
    EXPECT_TRUE(Child<QAction>(*form, "StayOnTopItem")->isVisible());
    EXPECT_EQ(Child<QAction>(*form, "StayOnTopItem")->text(), "Stay on Top");
    EXPECT_EQ(Child<QAction>(*form, "ContactInfoItem")->text(), "contact info ...");
    EXPECT_FALSE(Child<QAction>(*form, "StayOnTopItem")->isChecked());
    menu->hide();

    const QRect geometry = form->geometry();
    // Toggling twice, on then off: the flag, the check mark and the window flag stay in step, and
    // the window stays visible at the same place.
    for (const bool expected : {true, false}) {
        Child<QAction>(*form, "StayOnTopItem")->trigger();
        EXPECT_EQ(form->StaysOnTop(), expected);
        EXPECT_EQ(Child<QAction>(*form, "StayOnTopItem")->isChecked(), expected);
        EXPECT_EQ(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->geometry(), geometry);
    }

    // These command numbers neither toggle stay-on-top nor show any box.
    for (const int other : {1040, 1042, 1044})
        form->RunWindowCommand(static_cast<WindowCommand>(other));
    EXPECT_FALSE(form->StaysOnTop());
    EXPECT_TRUE(dialogs.messageBoxes.empty());

    Child<QAction>(*form, "ContactInfoItem")->trigger();
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Information");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::IconInformation);
}

TEST_F(WindowTest, StatusPanelFollowsTheHintUnderThePointer)
{
    // Moves the pointer over the widget and waits up to a second for the hint label to show the
    // expected text.
    const auto hoverShows = [&](QWidget* widget, QPoint pos, const QString& expected) {
        QTest::mouseMove(widget, pos);
        return QTest::qWaitFor([&] { return hintPanel->text() == expected; }, 1000);
    };
    EXPECT_TRUE(hoverShows(Button("addButton"), QPoint(10, 10), "add server address"));
    // A point on the form between the toolbar and the list clears the hint.
    EXPECT_TRUE(hoverShows(form.get(), QPoint(2, 28), ""));
    EXPECT_TRUE(hoverShows(Button("addButton"), QPoint(10, 10), "add server address"));
    EXPECT_TRUE(hoverShows(list->viewport(), QPoint(50, 50), "right click for popup menu"));
    EXPECT_TRUE(hoverShows(Button("copyButton"), QPoint(10, 10),
                           "copy addresses to clipboard (only selected lines will be coppied)"));
    EXPECT_TRUE(hoverShows(entry, QPoint(10, 10),
                           "you can enter server address with port and server name. if you do so, "
                           "use (:) after address and (,) or (;) as delimiter for server name (spaces ignored) "
                           "exp: 192.168.0.1:27017 ; ][Moltrix][ CS Server"));

    // A highlighted menu item shows its own hint; the context menu's items have none.
    QAction* directory = form->Directories().Menu()->addAction("Dir 0");
    directory->setStatusTip("/games/cs");
    directory->hover();
    EXPECT_EQ(hintPanel->text(), "/games/cs");
    Child<QAction>(*form, "renameAction")->hover();
    EXPECT_EQ(hintPanel->text(), "");
}

TEST_F(WindowTest, TooltipsShowTheShortHintButNotOnTheList)
{
    QToolButton* add = Button("addButton");
    // A ToolTip help event is sent directly instead of waiting out the hover delay.
    QHelpEvent onButton(QEvent::ToolTip, QPoint(5, 5), add->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(add, &onButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1000));
    EXPECT_EQ(QToolTip::text(), "add server address");
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    // The style's tooltip wake-up delay is 1000 ms.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);

    QHelpEvent onList(QEvent::ToolTip, QPoint(20, 20), list->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(list->viewport(), &onList);
    // Waits 100 ms, then confirms that the list raised no tooltip.
    QTest::qWait(100);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(WindowTest, DirectoryButtonPressReportsTheSourceWithoutClicking)
{
    QToolButton* load = Button("loadButton");
    bool clicked = false;
    QObject::connect(load, &QToolButton::clicked, [&] { clicked = true; });
    // A left click on the load button records it as the directory menu's source without emitting
    // clicked; a right click on restore is recorded the same way.
    QTest::mouseClick(load, Qt::LeftButton);
    EXPECT_EQ(form->Directories().Source(), load);
    EXPECT_FALSE(clicked);
    QTest::mouseClick(Button("restoreButton"), Qt::RightButton);
    EXPECT_EQ(form->Directories().Source(), Button("restoreButton"));
    // Load and backup map to an Open dialog, export and restore to a Save dialog.
    EXPECT_EQ(DialogOf(FileCommand::Load), DialogTag::Open);
    EXPECT_EQ(DialogOf(FileCommand::Export), DialogTag::Save);
    EXPECT_EQ(DialogOf(FileCommand::Backup), DialogTag::Open);
    EXPECT_EQ(DialogOf(FileCommand::Restore), DialogTag::Save);
}

// Button pictures are drawn when asked for: sharp at each scale, shrunk for a
// smaller box, and greyed by the style when the button is disabled.
TEST(ButtonPictureTest, DrawsTheScaleAskedForAndGreysTheDisabledLook)
{
    const QIcon icon = ButtonPicture(Picture::Add);
    // At each device pixel ratio the pixmap measures 16 logical px times the scale in device
    // pixels and carries that ratio.
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        const QPixmap pixmap = icon.pixmap(QSize(16, 16), scale);
        EXPECT_EQ(pixmap.size(), QSize(16, 16) * scale) << scale;
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), scale);
    }
    // A 14 px request is drawn at 14 px, while a 32 px request reports a natural size of 16.
    EXPECT_EQ(icon.pixmap(QSize(14, 14)).size(), QSize(14, 14));
    EXPECT_EQ(icon.actualSize(QSize(32, 32)), QSize(16, 16));

    // The middle of the plus is green; disabled, it is grey.
    const QColor normal = icon.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage().pixelColor(8, 8);
    const QColor disabled = icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage().pixelColor(8, 8);
    // In the normal plus, green exceeds red by more than 60; in the disabled one, green and red
    // lie within 20 of each other and the pixel is not transparent.
    EXPECT_GT(normal.green(), normal.red() + 60);
    EXPECT_LT(std::abs(disabled.green() - disabled.red()), 20);
    EXPECT_GT(disabled.alpha(), 0);
}

// The real message box: Enter takes the default button, which is No here.
TEST(QtDialogsTest, SecondButtonDefaultAnswersNoOnEnter)
{
    QtDialogs dialogs;
    bool checked = false;
    // ShowMessageBox blocks until it is answered, so a zero-delay timer runs inside the box's own
    // event loop, inspects the active modal widget and presses Return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        checked = true;
        EXPECT_EQ(box->windowTitle(), "deleting all list...");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        EXPECT_NE(box->button(QMessageBox::Yes), nullptr);
        QTest::keyClick(box, Qt::Key_Return);
    });
    // DefaultButton2 makes No, the second button, the default, so Return answers No.
    EXPECT_EQ(dialogs.ShowMessageBox("are you sure?", "deleting all list...", mb::YesNo | mb::IconQuestion | mb::DefaultButton2),
              DialogAnswer::No);
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace quornel::ui
