/*
 * Runs the main window over the real Qt clipboard on the offscreen platform. It checks pasting
 * from the clipboard and from the address entry, copying in three forms, the paste error log, and
 * dropping files or text on the list. Host names resolve through FakeHostLookup, and every beep
 * and message box is recorded by FakeDialogs. The fixture's helpers read rows and line numbers
 * from the session's list rather than from the view. They act as the user does: they set clipboard
 * text and click paste, send a context-menu event to the viewport, or send drag-enter before drop.
 * DropTest adds a temporary folder for the files it drops.
 */
#include "ui/clipboard/ClipboardCommands.h"
#include "ui/files/DirectoryMenuController.h"
#include "ui/files/FileCommands.h"
#include "ui/MainWindow.h"

#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "ui/clipboard/PasteErrorLogWindow.h"
#include "ui/qt/QtClipboard.h"

#include "WindowTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quornel::ui {
namespace {

using testing::Child;
using testing::FakeDialogs;
using testing::FakeHostLookup;
using testing::FillList;
using Rows = std::vector<std::pair<std::string, std::string>>;

// The window over the real system clipboard (offscreen platform).
class ClipboardWindowTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        // Clearing first means text left on the system clipboard by an earlier test cannot be
        // pasted here.
        QApplication::clipboard()->clear();
        ASSERT_TRUE(ShowWindow(nullptr, &systemClipboard));
        list = view;
        ASSERT_NE(&form->ClipboardActions().ErrorLog(), nullptr);
    }

    void Fill(const Rows& rows)
    {
        FillList(*form, rows);
    }

    // Pairs of address and name, read from the session's list, so the checks hold whatever the
    // view shows.
    Rows ListRows() const
    {
        Rows out;
        for (size_t i = 0; i < form->Session().List().size(); ++i)
            out.emplace_back(form->Session().List().Address(i), form->Session().List().Name(i));
        return out;
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < form->Session().List().size(); ++i)
            out.push_back(form->Session().List().Line(i));
        return out;
    }
    // "1" up to count: the line column expected once a change has renumbered every row.
    static std::vector<std::string> Numbered(size_t count)
    {
        std::vector<std::string> out;
        for (size_t i = 1; i <= count; ++i)
            out.push_back(std::to_string(i));
        return out;
    }

    void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::mouseClick(Button("pasteButton"), Qt::LeftButton);
    }
    // True when the add and paste buttons and the address entry are all enabled again.
    bool Idle() { return Button("addButton")->isEnabled() && Button("pasteButton")->isEnabled() && Child<QLineEdit>(*form, "addressEdit")->isEnabled(); }

    // A right click on the list, as the user opens the context menu.
    QMenu* OpenContextMenu()
    {
        // The event goes straight to the viewport at (20, 20), with its global position mapped
        // from there. The helper then waits until listMenu is visible and returns it for the test
        // to close.
        const QPoint pos(20, 20);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(list->viewport(), &rightClick);
        QMenu* menu = Child<QMenu>(*form, "listMenu");
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        return menu;
    }

    void Drop(QMimeData* data)
    {
        const QPoint pos = list->viewport()->rect().center();
        // Drag-enter has to be accepted before a drop is meaningful, so that is asserted first.
        // Both copy and move are offered, and the list is expected to pick copy.
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(pos), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    }

    QtClipboard systemClipboard;
    QTreeView* list = nullptr;
};

TEST_F(ClipboardWindowTest, PastesFromTheSystemClipboard)
{
    {
        // A row left unnumbered, as after other edits: the paste numbers it.
        ServerList::ChangeScope scope(form->Session().List());
        form->Session().List().AppendEntry("1.2.3.4:27015", "");
    }
    Child<QLineEdit>(*form, "addressEdit")->setText(QStringLiteral("typed, not touched"));

    Paste(QStringLiteral("1.2.3.4\tfirst\n5.6.7.8:27016, second\r\n   \r\n9.9.9.9 ; n\u00e4me"));

    EXPECT_TRUE(Idle());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The pasted ä is stored as its two UTF-8 bytes.
    EXPECT_EQ(ListRows(), (Rows{{"1.2.3.4:27015", "first"}, {"5.6.7.8:27016", "second"}, {"9.9.9.9:27015", "n\xc3\xa4me"}}));
    EXPECT_EQ(Lines(), Numbered(3));
    EXPECT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(Child<QLabel>(*form, "countLabel")->text(), " addr # : 3");
    EXPECT_TRUE(Button("copyButton")->isEnabled());
    // Pasting through the button leaves the entry's own text alone.
    EXPECT_EQ(Child<QLineEdit>(*form, "addressEdit")->text(), "typed, not touched");
    EXPECT_FALSE(form->ClipboardActions().ErrorLog().isVisible());
    EXPECT_TRUE(dialogs.messageBoxes.empty());
}

TEST_F(ClipboardWindowTest, ClipboardWithoutTextOnlyBeeps)
{
    // The clipboard holds only binary data, no text: the paste beeps with a warning and changes
    // nothing.
    auto* image = new QMimeData;
    image->setData(QStringLiteral("application/octet-stream"), QByteArray("x"));
    QApplication::clipboard()->setMimeData(image);

    QTest::mouseClick(Button("pasteButton"), Qt::LeftButton);

    EXPECT_EQ(dialogs.beeps, std::vector<unsigned>{mb::IconWarning});
    EXPECT_TRUE(form->Session().List().empty());
    EXPECT_TRUE(Idle());
}

TEST_F(ClipboardWindowTest, FailedLookupsGrowTheErrorLogAcrossPastes)
{
    // Only good.example resolves; every other host name fails its lookup.
    lookup.hosts = {{"good.example", "10.1.1.1"}};
    PasteErrorLogWindow& log = form->ClipboardActions().ErrorLog();
    EXPECT_EQ(log.windowTitle(), "pasting error log");
    EXPECT_TRUE(log.windowFlags() & Qt::Tool);

    // Each failed line is logged as typed, leading blank kept, with its separator turned into ";"
    // and the name after it. good.example, given no name, is named by its host.
    Paste(QStringLiteral("bad.one, with name\r\ngood.example\r\n bad.two\t"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.isVisible(); }));
    EXPECT_TRUE(Idle());
    EXPECT_EQ(ListRows(), (Rows{{"10.1.1.1:27015", "good.example"}}));
    EXPECT_EQ(log.Text(), "bad.one; with name\r\n bad.two;\r\n");

    // Closing only hides; the text stays for the next paste.
    log.close();
    EXPECT_FALSE(log.isVisible());
    Paste(QStringLiteral("1.1.1.1\nbad.three"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.isVisible(); }));
    EXPECT_EQ(log.Text(), "bad.one; with name\r\n bad.two;\r\n\r\n**********\r\n\r\nbad.three\r\n");
    // The edit shows LF line ends; Text() gives CRLF. The cursor is left at the end with nothing
    // selected.
    EXPECT_EQ(Child<QPlainTextEdit>(log, "logEdit")->toPlainText(), "bad.one; with name\n bad.two;\n\n**********\n\nbad.three\n");
    EXPECT_TRUE(Child<QPlainTextEdit>(log, "logEdit")->textCursor().atEnd());
    EXPECT_FALSE(Child<QPlainTextEdit>(log, "logEdit")->textCursor().hasSelection());
    EXPECT_EQ(Lines(), Numbered(2));

    // A paste without failures leaves the log alone.
    log.close();
    // A paste with no failed line neither reopens the log nor adds a separator.
    Paste(QStringLiteral("2.2.2.2"));
    EXPECT_FALSE(log.isVisible());
    EXPECT_EQ(log.Text(), "bad.one; with name\r\n bad.two;\r\n\r\n**********\r\n\r\nbad.three\r\n");
    EXPECT_TRUE(dialogs.messageBoxes.empty());
}

TEST_F(ClipboardWindowTest, SeveralLinesPastedIntoTheEntryAreRowsOfTheirOwnOnEnter)
{
    lookup.hosts = {{"good.example", "10.1.1.1"}};
    auto* entry = Child<QLineEdit>(*form, "addressEdit");
    entry->setFocus();
    // The third line fails to resolve and goes to the log; the other three become rows.
    QApplication::clipboard()->setText(QStringLiteral("1.2.3.4;a\r\n\"address\" \"6.6.6.6:27015\"\r\ngood.example, named\n5.6.7.8"));
    QTest::keySequence(entry, QKeySequence::Paste);
    // The line edit keeps the pasted line breaks; it only shows them as blanks.
    ASSERT_TRUE(entry->text().contains(QLatin1Char('\n'))) << entry->text().toStdString();

    // Enter adds each pasted line as its own row and then empties the entry.
    QTest::keyClick(entry, Qt::Key_Return);
    PasteErrorLogWindow& log = form->ClipboardActions().ErrorLog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.isVisible(); }));
    EXPECT_TRUE(Idle());
    EXPECT_EQ(ListRows(), (Rows{{"1.2.3.4:27015", "a"}, {"10.1.1.1:27015", "named"}, {"5.6.7.8:27015", ""}}));
    EXPECT_EQ(Lines(), Numbered(3));
    EXPECT_EQ(log.Text(), "\"address\" \"6.6.6.6:27015\"\r\n");
    EXPECT_EQ(entry->text(), "");
    EXPECT_TRUE(dialogs.messageBoxes.empty());

    // One line with a line end after it is still one line for the add.
    QApplication::clipboard()->setText(QStringLiteral("9.9.9.9 ; nine\r\n"));
    QTest::keySequence(entry, QKeySequence::Paste);
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(ListRows().back(), (std::pair<std::string, std::string>{"9.9.9.9:27015", "nine"}));
    EXPECT_EQ(ListRows().size(), 4u);
}

TEST_F(ClipboardWindowTest, ErrorLogButtonShowsTheLogWithTheUsersEdits)
{
    PasteErrorLogWindow& log = form->ClipboardActions().ErrorLog();
    EXPECT_FALSE(log.isVisible());
    // The button shows the log even though nothing has been logged yet.
    QTest::mouseClick(Button("errorLogButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.isVisible(); }));
    EXPECT_EQ(log.frameGeometry().size(), QSize(PasteErrorLogWindow::kOuterWidth, PasteErrorLogWindow::kOuterHeight));
    // Centred on the screen when first shown.
    EXPECT_LE((log.frameGeometry().center() - log.screen()->availableGeometry().center()).manhattanLength(), 2);
    EXPECT_TRUE(log.windowFlags().testFlag(Qt::Tool));
    // The edit fills the window's whole client area and wraps at the widget's width.
    EXPECT_EQ(Child<QPlainTextEdit>(log, "logEdit")->geometry(), log.rect());
    EXPECT_EQ(Child<QPlainTextEdit>(log, "logEdit")->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    // The user types into it; a later paste puts the separator on a line of its own.
    QTest::keyClicks(Child<QPlainTextEdit>(log, "logEdit"), QStringLiteral("my note"));
    Paste(QStringLiteral("bad.host"));
    // The note had no line end, so CRLF is added after it before the separator.
    EXPECT_EQ(log.Text(), "my note\r\n\r\n**********\r\nbad.host\r\n");
    QTest::mouseClick(Button("errorLogButton"), Qt::LeftButton);
    // Showing the log again keeps its text unchanged.
    EXPECT_EQ(log.Text(), "my note\r\n\r\n**********\r\nbad.host\r\n");
}

TEST_F(ClipboardWindowTest, UnstartableLookupKeepsEarlierRowsAndShowsTheError)
{
    Paste(QStringLiteral("1.2.3.4\nbad.host\n:27015\n5.6.7.8"));

    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "DNS lookup: invalid host name.");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Quornel v1.6");
    EXPECT_EQ(ListRows(), (Rows{{"1.2.3.4:27015", ""}}));
    EXPECT_EQ(Lines(), Numbered(1));
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(form->ClipboardActions().ErrorLog().isVisible());
    EXPECT_EQ(form->ClipboardActions().ErrorLog().Text(), "");
}

TEST_F(ClipboardWindowTest, CopyWithNothingSelectedOnlyBeeps)
{
    Fill({{"1.2.3.4:27015", "A"}});
    QApplication::clipboard()->setText(QStringLiteral("kept"));

    // The copy button and the names item are both enabled here, because the list has a row, yet
    // nothing is selected: each of them only beeps.
    QTest::mouseClick(Button("copyButton"), Qt::LeftButton);
    QMenu* menu = OpenContextMenu();
    ASSERT_TRUE(Child<QAction>(*form, "copyNamesAction")->isEnabled());
    Child<QAction>(*form, "copyNamesAction")->trigger();
    menu->close();

    EXPECT_EQ(dialogs.beeps, (std::vector<unsigned>{mb::IconWarning, mb::IconWarning}));
    // A copy that beeps leaves the clipboard as it was.
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(ClipboardWindowTest, CopiesSelectedRowsInTheThreeForms)
{
    Fill({{"1.2.3.4:27015", "A"}, {"5.6.7.8:27016", ""}, {"7.7.7.7:1", "skipped"}, {"9.9.9.9:27017", "B"}});
    // Selected bottom first: the copy still goes top to bottom.
    ClickRow(3);
    ClickRow(1, Qt::ControlModifier);
    ClickRow(0, Qt::ControlModifier);

    // Each row is the address, then a tab and the name. The tab is left out when the name is
    // empty, rows are joined by CRLF, and no line end follows the last row.
    const QString wholeRows = QStringLiteral("1.2.3.4:27015\tA\r\n5.6.7.8:27016\r\n9.9.9.9:27017\tB");
    struct Case {
        const char* how;
        QAction* item; // nullptr: the copy button
        QString expected;
    };
    const Case cases[] = {
        {"button", nullptr, wholeRows},
        {"copyWholeAction", Child<QAction>(*form, "copyWholeAction"), wholeRows},
        {"copyAddressesAction", Child<QAction>(*form, "copyAddressesAction"), QStringLiteral("1.2.3.4:27015\r\n5.6.7.8:27016\r\n9.9.9.9:27017")},
        {"copyNamesAction", Child<QAction>(*form, "copyNamesAction"), QStringLiteral("A\r\n\r\nB")},
    };
    for (const Case& c : cases) {
        // Resetting the clipboard before each case means a result left by the case before cannot
        // pass.
        QApplication::clipboard()->setText(QStringLiteral("old"));
        if (c.item) {
            QMenu* menu = OpenContextMenu();
            ASSERT_TRUE(c.item->isEnabled()) << c.how;
            c.item->trigger();
            menu->close();
        } else {
            QTest::mouseClick(Button("copyButton"), Qt::LeftButton);
        }
        EXPECT_EQ(QApplication::clipboard()->text(), c.expected) << c.how;
    }
    EXPECT_TRUE(dialogs.beeps.empty());
    // Copying keeps the selection.
    EXPECT_EQ(form->Session().List().SelectedCount(), 3u);

    // The whole-row form pastes back into the same rows.
    const Rows before = ListRows();
    QApplication::clipboard()->setText(wholeRows);
    QTest::mouseClick(Button("pasteButton"), Qt::LeftButton);
    EXPECT_EQ(ListRows(), before);
}

TEST_F(ClipboardWindowTest, ContextMenuItemsFollowTheCopyButton)
{
    QMenu* menu = OpenContextMenu();
    // With an empty list all four items are disabled, rename included; after one row is added all
    // four are enabled.
    for (QAction* item : {Child<QAction>(*form, "copyWholeAction"), Child<QAction>(*form, "copyAddressesAction"), Child<QAction>(*form, "copyNamesAction"), Child<QAction>(*form, "renameAction")})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    menu->close();

    Fill({{"1.2.3.4:27015", "A"}});
    menu = OpenContextMenu();
    for (QAction* item : {Child<QAction>(*form, "copyWholeAction"), Child<QAction>(*form, "copyAddressesAction"), Child<QAction>(*form, "copyNamesAction"), Child<QAction>(*form, "renameAction")})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    menu->close();
}

class DropTest : public ClipboardWindowTest {
protected:
    QString WriteFile(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The caller owns the returned QMimeData; the tests wrap it in unique_ptr.
    static QMimeData* Files(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }

    QTemporaryDir dir;
};

TEST_F(DropTest, DroppedFilesAreImportedInOrder)
{
    ASSERT_TRUE(dir.isValid());
    Fill({{"1.1.1.1:27015", ""}});
    // Keys are read in either case ("name" and "Name"), and an extra key such as lastplayed is
    // passed over.
    const QString modern = WriteFile("ServerBrowser.vdf", "\"filters\"\n{\n\t\"favorites\"\n\t{\n"
                                                          "\t\t\"0\"\n\t\t{\n\t\t\t\"name\"\t\t\"one\"\n\t\t\t\"address\"\t\t\"1.1.1.1:27015\"\n\t\t}\n"
                                                          "\t\t\"1\"\n\t\t{\n\t\t\t\"Name\"\t\"two\"\n\t\t\t\"Address\"\t\"2.2.2.2:27015\"\n"
                                                          "\t\t\t\"lastplayed\"\t\"0\"\n\t\t}\n\t}\n}\n");
    // The file ends inside a string, yet its complete first entry, "three", is still imported.
    const QString broken = WriteFile("broken.vdf", "\"Favorites\" { \"1\" { \"name\" \"three\" \"address\" \"3.3.3.3:1\" }\n"
                                                   "\"2\" { \"name\" \"cut");
    const QString missing = dir.filePath(QStringLiteral("missing.vdf"));

    std::unique_ptr<QMimeData> data(Files({modern, missing, broken}));
    Drop(data.get());

    // Waits until the imports have added their rows before checking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Session().List().size() == 3; }));
    EXPECT_EQ(ListRows(), (Rows{{"1.1.1.1:27015", "one"}, {"2.2.2.2:27015", "two"}, {"3.3.3.3:1", "three"}}));
    EXPECT_EQ(Lines(), Numbered(3));
    EXPECT_EQ(Child<QLabel>(*form, "countLabel")->text(), " addr # : 3");
    // The unreadable file got the load's error box, and the next file was still imported.
    EXPECT_EQ(dialogs.beeps, std::vector<unsigned>{mb::IconError});
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "No such file or directory");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Error");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::IconError | mb::Ok);
    // The hint speaks of the last file imported; startsWith is used because more text follows the
    // semicolon.
    EXPECT_TRUE(Child<QLabel>(*form, "hintLabel")->text().startsWith(QStringLiteral("imported 1 server from broken.vdf, 0 already in the list; ")))
        << Child<QLabel>(*form, "hintLabel")->text().toStdString();

    dialogs.messageBoxes.clear();
    std::unique_ptr<QMimeData> again(Files({modern}));
    Drop(again.get());
    // A second drop of the same file adds nothing and reports both servers as already in the list.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Child<QLabel>(*form, "hintLabel")->text() == "imported 0 servers from ServerBrowser.vdf, 2 already in the list";
    }));
    EXPECT_EQ(form->Session().List().size(), 3u);
}

TEST_F(DropTest, DroppedTextIsPasted)
{
    lookup.hosts = {{"good.example", "10.1.1.1"}};
    // After the drop the clipboard still holds this text, so the dropped text did not pass through
    // it.
    QApplication::clipboard()->setText(QStringLiteral("9.9.9.9"));
    QMimeData data;
    data.setText(QStringLiteral("5.6.7.8:1, five\r\ngood.example;named\r\nbad.host"));
    Drop(&data);

    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ClipboardActions().ErrorLog().isVisible(); }));
    EXPECT_TRUE(Idle());
    EXPECT_EQ(ListRows(), (Rows{{"5.6.7.8:1", "five"}, {"10.1.1.1:27015", "named"}}));
    EXPECT_EQ(Lines(), Numbered(2));
    EXPECT_EQ(form->ClipboardActions().ErrorLog().Text(), "bad.host\r\n");
    EXPECT_EQ(QApplication::clipboard()->text(), "9.9.9.9");
}

TEST_F(DropTest, DropsAreRefusedWhenThereIsNothingToTake)
{
    // The data has neither text nor URLs, so drag-enter is refused and no drop follows.
    QMimeData empty;
    empty.setData(QStringLiteral("application/octet-stream"), QByteArray("x"));
    const QPoint pos = list->viewport()->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, &empty, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

} // namespace
} // namespace quornel::ui
