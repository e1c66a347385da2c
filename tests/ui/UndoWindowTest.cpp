// Undo and redo in the window: the keys, the list menu's items and their names.
#include "ui/MainWindow.h"

#include "WindowTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quornel {
namespace {

// Each test starts from a shown window whose list holds five servers, with the tree view focused.
class UndoWindowTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ShowWindow());
        undo = Find<QAction>("undoAction");
        redo = Find<QAction>("redoAction");
        // The rows go in out of address order, as one change, so that sorting and line numbers can
        // differ from insertion order.
        testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{
                                     {"5.5.5.5:5", "e"}, {"1.1.1.1:1", "a"}, {"4.4.4.4:4", "d"}, {"2.2.2.2:2", "b"}, {"3.3.3.3:3", "c"}});
        // Focus on the view makes Ctrl+Z and Ctrl+Y act on the list. The entry box has a Ctrl+Z of
        // its own.
        view->setFocus(Qt::OtherFocusReason);
    }

    // Gives each row as "line address name", in the list's current order, so a comparison also
    // checks numbering and order.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        const ServerList& list = form->Session().List();
        for (size_t i = 0; i < list.size(); ++i)
            rows.push_back(list.Line(i) + " " + std::string(list.Address(i)) + " " + std::string(list.Name(i)));
        return rows;
    }
    // The items as the menu shows them when it opens.
    std::pair<std::string, std::string> MenuItems()
    {
        // Sends the signal the menu emits on opening, so the window refreshes the actions' text
        // and enabled state. Disabled items get the prefix "(off) ", so one comparison checks
        // both.
        emit Find<QMenu>("listMenu")->aboutToShow();
        return {undo->isEnabled() ? undo->text().toStdString() : "(off) " + undo->text().toStdString(),
                redo->isEnabled() ? redo->text().toStdString() : "(off) " + redo->text().toStdString()};
    }

    QAction* undo = nullptr;
    QAction* redo = nullptr;
};

TEST_F(UndoWindowTest, CtrlZAfterDeleteBringsTheRowsBackAndCtrlYRemovesThemAgain)
{
    const std::vector<std::string> before = Rows();
    EXPECT_EQ(MenuItems(), std::make_pair(std::string("(off) undo"), std::string("(off) redo")));
    const QList<QAction*> items = Find<QMenu>("listMenu")->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0], undo) << "first in the list's menu";
    EXPECT_EQ(items[1], redo);

    // Clicking the row at index 1, then Ctrl-clicking the row at index 3, selects two rows. Delete
    // then removes both, leaving 3 of 5.
    ClickRow(1);
    ClickRow(3, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Delete);
    const std::vector<std::string> after = Rows();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(MenuItems(), std::make_pair(std::string("undo: remove 2 servers"), std::string("(off) redo")));

    // A sort between is no edit: the menu still offers the removal.
    ClickHeader(2);
    // A second click on the same header sorts again. Neither click adds an undo entry.
    ClickHeader(2);
    EXPECT_EQ(MenuItems().first, "undo: remove 2 servers");

    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Rows().size(), 5u);
    EXPECT_EQ(testing::SelectedRows(form->Session().List()).size(), 2u) << "the rows brought back are selected";
    EXPECT_EQ(testing::HighlightedRows(view).size(), 2u);
    EXPECT_EQ(MenuItems(), std::make_pair(std::string("(off) undo"), std::string("redo: remove 2 servers")));
    EXPECT_EQ(Find<QLabel>("countLabel")->text(), " addr # : 5");

    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Rows().size(), 3u);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes like Ctrl+Y, so the undo just above is undone again and three rows
    // remain.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Rows().size(), 3u);
    // Triggering the action directly works the same as the key.
    undo->trigger();
    EXPECT_EQ(Rows().size(), 5u);
}

TEST_F(UndoWindowTest, ClearThenUndoAndTheEntryBoxKeepsItsOwnCtrlZ)
{
    const std::vector<std::string> before = Rows();
    // The clear button asks first. The fake dialogs answer Yes once.
    dialogs.answers = {DialogAnswer::Yes};
    QTest::mouseClick(Button("clearButton"), Qt::LeftButton);
    ASSERT_TRUE(form->Session().List().empty());
    EXPECT_EQ(MenuItems().first, "undo: clear the list");

    // Typing in the entry box: Ctrl+Z there undoes the typing, not the list.
    QLineEdit* entry = Find<QLineEdit>("addressEdit");
    entry->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(entry, "9.9.9.9");
    // This Ctrl+Z goes to the entry box's own undo, so the list stays empty.
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(form->Session().List().empty());

    view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    // Undoing the clear brings back every row with its line number and position.
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(Button("clearButton")->isEnabled());

    // A typed line is one edit too.
    entry->setFocus(Qt::OtherFocusReason);
    entry->clear();
    // Return adds the typed line as one server, giving six rows, and that whole addition is undone
    // in one step.
    QTest::keyClicks(entry, "9.9.9.9:9 ; new");
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(form->Session().List().size(), 6u);
    EXPECT_EQ(MenuItems().first, "undo: add 1 server");
    undo->trigger();
    EXPECT_EQ(Rows(), before);
}

} // namespace
} // namespace quornel
