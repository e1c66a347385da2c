/*
 * Drives the main window's server list the way a user would, with simulated mouse clicks, drags
 * and key presses, and checks the result in two places: the rows the session's list reports as
 * selected, and the selection and focus the view actually draws, read back by DrawnRows. Each
 * LookCase bundles a name, the input to replay, the expected selected rows and the expected focus
 * row. SetUp shows and activates the window, fills it with eight servers and focuses the view
 * before every case. If QUORNEL_SHOT_DIR is set, the test also saves a picture of the window per
 * case.
 */
#include "ui/MainWindow.h"

#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"

#include "WindowTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quornel::ui {
namespace {

using testing::DrawnRows;
using testing::RowLook;

// Selection made the way a user makes it, with the mouse and the keys, in
// the Windows manner of list views; then what the list draws is read back
// from the pixels. With QUORNEL_SHOT_DIR set, each picture is saved there
// too, to compare versions of the window byte by byte.
struct LookCase {
    // Becomes the gtest case name through the generator at INSTANTIATE_TEST_SUITE_P and also the
    // picture's file name, so it must contain only letters, digits and underscores.
    const char* name;
    std::function<void(QTreeView*)> input;
    // Compared as a whole vector with SelectedRows, so the order matters as well as the members.
    // Every case lists its rows in ascending order.
    std::vector<size_t> selected;
    // The single row expected to be drawn with the focus mark. It can differ from the selection,
    // for example when Ctrl+Click deselects the row it lands on.
    int focus;
};

// Clicks the centre of the row's cell in column 1. The modifiers and button let the cases build
// Ctrl, Shift and right clicks.
void Click(QTreeView* view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
{
    const QRect rect = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), button, modifiers, rect.center());
}

void Drag(QTreeView* view, int from, int to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Each row's target point is the centre of its column 1 cell, the same point Click uses.
    const auto at = [&](int row) { return view->visualRect(view->model()->index(row, 1)).center(); };
    // QTest::mouseMove sends no shift keys: the moves are made here.
    const auto move = [&](QPoint pos) {
        // The button that changed is NoButton while the left button is still held, which is what a
        // drag move looks like. The modifiers travel with each move, so Ctrl drags stay Ctrl
        // drags.
        QMouseEvent event(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    };
    QTest::mousePress(view->viewport(), Qt::LeftButton, modifiers, at(from));
    // First a short move away from the press point, then the move to the target row, so the view
    // sees motion that begins at the start row.
    move(at(from) + QPoint(0, 4));
    move(at(to));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, modifiers, at(to));
}

void Key(QTreeView* view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(view, key, modifiers);
}

class SelectionLook : public testing::WindowFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ShowWindow());
        form->activateWindow();
        // Waits until the window is active before SetUp gives the view focus, so the keys the
        // cases send reach it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        std::vector<std::pair<std::string, std::string>> rows;
        for (int i = 1; i <= 8; ++i)
            rows.emplace_back("10.0.0." + std::to_string(i) + ":27015", "n" + std::to_string(i));
        testing::FillList(*form, rows);
        view->setFocus();
    }

    // Reads the selection from the session's list rather than from the view. The view's own
    // drawing is checked separately through the pixels.
    std::vector<size_t> SelectedInList() const { return testing::SelectedRows(form->Session().List()); }
};

TEST_P(SelectionLook, MatchesTheListAndTheWindowsRules)
{
    const LookCase& c = GetParam();
    c.input(view);
    // A right click may leave the list's menu open. It is hidden before events are processed, so
    // the rows are read with no menu showing.
    if (auto* menu = form->findChild<QMenu*>(QStringLiteral("listMenu")))
        menu->hide();
    // Lets the view repaint with the new selection and focus before its pixels are read.
    QApplication::processEvents();

    EXPECT_EQ(SelectedInList(), c.selected);
    std::vector<RowLook> expected;
    // Builds the expected look for every row: selected if it is listed in c.selected, focused only
    // if it is c.focus. For CtrlClicksAdd that means rows 2, 4 and 6 selected and only row 6
    // focused.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const bool selected = std::find(c.selected.begin(), c.selected.end(), static_cast<size_t>(row)) != c.selected.end();
        expected.push_back(RowLook{row, selected, row == c.focus});
    }
    EXPECT_EQ(DrawnRows(view), expected);

    const QString shots = qEnvironmentVariable("QUORNEL_SHOT_DIR");
    if (!shots.isEmpty()) {
        // The picture is saved only when the variable is non-empty, as <name>.png in that folder.
        // A failed save fails the case.
        EXPECT_TRUE(form->grab().save(QDir(shots).filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"))));
    }
}

const LookCase kLookCases[] = {
    {"Click", [](QTreeView* v) { Click(v, 2); }, {2}, 2},
    {"CtrlClicksAdd",
     [](QTreeView* v) {
         Click(v, 2);
         Click(v, 4, Qt::ControlModifier);
         Click(v, 6, Qt::ControlModifier);
     },
     {2, 4, 6}, 6},
    {"CtrlClickOnASelectedRowDeselectsIt",
     [](QTreeView* v) {
         Click(v, 2);
         Click(v, 4, Qt::ControlModifier);
         // Row 2 loses its selection but keeps the focus, so the case expects {4} with the focus
         // on 2.
         Click(v, 2, Qt::ControlModifier);
     },
     {4}, 2},
    {"ShiftClickSelectsFromTheAnchor",
     [](QTreeView* v) {
         Click(v, 1);
         Click(v, 4, Qt::ShiftModifier);
     },
     {1, 2, 3, 4}, 4},
    {"ShiftClickAgainMovesTheEnd",
     [](QTreeView* v) {
         Click(v, 1);
         Click(v, 5, Qt::ShiftModifier);
         Click(v, 3, Qt::ShiftModifier);
     },
     {1, 2, 3}, 3},
    {"ShiftClickAfterCtrlClickKeepsTheEarlierRows",
     [](QTreeView* v) {
         Click(v, 1);
         Click(v, 4, Qt::ControlModifier);
         // Shift+Click extends from the anchor the Ctrl+Click set at row 4 and keeps row 1, giving
         // {1, 4, 5, 6}.
         Click(v, 6, Qt::ShiftModifier);
     },
     {1, 4, 5, 6}, 6},
    {"ClickAfterManySelectsOne",
     [](QTreeView* v) {
         Click(v, 1);
         Click(v, 5, Qt::ShiftModifier);
         Click(v, 3);
     },
     {3}, 3},
    {"DragSelectsTheRowsPassedOver", [](QTreeView* v) { Drag(v, 1, 4); }, {1, 2, 3, 4}, 4},
    {"CtrlDragAddsTheRowsPassedOver",
     [](QTreeView* v) {
         Click(v, 6);
         Drag(v, 1, 3, Qt::ControlModifier);
     },
     {1, 2, 3, 6}, 3},
    {"CtrlDragFromASelectedRowDeselects",
     [](QTreeView* v) {
         Click(v, 0);
         Click(v, 5, Qt::ShiftModifier);
         // Rows 0 to 5 are selected. The Ctrl drag starts on a selected row, so it deselects rows
         // 2 and 3 and leaves {0, 1, 4, 5} with the focus on 3.
         Drag(v, 2, 3, Qt::ControlModifier);
     },
     {0, 1, 4, 5}, 3},
    {"ArrowsMoveAndShiftArrowsExtend",
     [](QTreeView* v) {
         Click(v, 0);
         Key(v, Qt::Key_Down);
         Key(v, Qt::Key_Down, Qt::ShiftModifier);
         Key(v, Qt::Key_Down, Qt::ShiftModifier);
     },
     {1, 2, 3}, 3},
    {"ShiftArrowBackShrinks",
     [](QTreeView* v) {
         Click(v, 3);
         Key(v, Qt::Key_Down, Qt::ShiftModifier);
         Key(v, Qt::Key_Down, Qt::ShiftModifier);
         Key(v, Qt::Key_Up, Qt::ShiftModifier);
     },
     {3, 4}, 4},
    {"CtrlArrowsMoveTheFocusAndCtrlSpaceToggles",
     [](QTreeView* v) {
         Click(v, 0);
         Key(v, Qt::Key_Down, Qt::ControlModifier);
         Key(v, Qt::Key_Down, Qt::ControlModifier);
         Key(v, Qt::Key_Space, Qt::ControlModifier);
     },
     {0, 2}, 2},
    {"CtrlASelectsAllAndKeepsTheFocus",
     [](QTreeView* v) {
         Click(v, 3);
         Key(v, Qt::Key_A, Qt::ControlModifier);
     },
     {0, 1, 2, 3, 4, 5, 6, 7}, 3},
    {"EndAndShiftHome",
     [](QTreeView* v) {
         Click(v, 2);
         Key(v, Qt::Key_End);
         Key(v, Qt::Key_Home, Qt::ShiftModifier);
     },
     {0, 1, 2, 3, 4, 5, 6, 7}, 0},
    {"RightClickKeepsTheSelectionItFallsIn",
     [](QTreeView* v) {
         Click(v, 1);
         Click(v, 3, Qt::ShiftModifier);
         Click(v, 2, Qt::NoModifier, Qt::RightButton);
     },
     {1, 2, 3}, 2},
    {"RightClickOutsideTheSelectionSelectsTheRow",
     [](QTreeView* v) {
         Click(v, 1);
         Click(v, 3, Qt::ShiftModifier);
         Click(v, 6, Qt::NoModifier, Qt::RightButton);
     },
     {6}, 6},
    {"DeleteSelectsTheRowThatTookThePlace",
     [](QTreeView* v) {
         Click(v, 2);
         Click(v, 3, Qt::ShiftModifier);
         // Removes rows 2 and 3. The row that moved up into index 2 ends up selected and focused.
         Key(v, Qt::Key_Delete);
     },
     {2}, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, SelectionLook, ::testing::ValuesIn(kLookCases),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return info.param.name; });

} // namespace
} // namespace quornel::ui
