/*
 * Drives the main window's server list through its Qt model and tree view, and checks that each
 * list change reaches the view as row signals rather than as a reset. The fixture installs a
 * message handler that collects the model tester's warnings containing FAIL!, and attaches a
 * QAbstractItemModelTester to the view's model. TearDown expects that collection to be empty, so
 * every test here also checks signal consistency. The parameterised suites replay changes in two
 * settings: on a scrolled 3000-row list to check that the scroll position holds, and on small
 * lists to check the exact inserted and removed ranges, layout changes and resets. The remaining
 * tests check that selection, the focus row and accessibility queries follow the list's own
 * selected flags.
 */
#include "ui/MainWindow.h"

#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "ui/list/ServerListModel.h"

#include "WindowTestSupport.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quornel::ui {
namespace {

using testing::HighlightedRows;
using Ranges = std::vector<std::pair<int, int>>;

// What Qt's model tester finds wrong with the signals, reported as warnings.
std::vector<std::string>& TesterFailures()
{
    // A function-local static, so the free-standing handler, which has no fixture pointer, and the
    // fixture reach the same vector; SetUp clears it for each test.
    static std::vector<std::string> failures;
    return failures;
}

// The handler that was active before SetUp; messages that are not tester failures are passed on to
// it, and TearDown puts it back.
QtMessageHandler previousHandler = nullptr;

void CatchTesterFailures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // In Warning mode the tester reports each broken model rule through qWarning with FAIL! in the
    // text, so only those messages are kept and all others go on to the earlier handler.
    if (message.contains(QStringLiteral("FAIL!")))
        TesterFailures().push_back(message.toStdString());
    else if (previousHandler)
        previousHandler(type, context, message);
}

// The window's list over the model and view as Qt means them: every change
// arrives as row signals, checked by Qt's model tester, and the view keeps
// its place and its selection through them by itself.
class ModelViewTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        TesterFailures().clear();
        // Installed before the tester is constructed, because the tester already runs its checks
        // in its constructor.
        previousHandler = qInstallMessageHandler(CatchTesterFailures);
        ASSERT_TRUE(ShowWindow());
        model = view->model();
        // Warning mode makes the tester report instead of aborting, so a broken signal sequence
        // fails the test in TearDown rather than ending the whole run.
        tester = std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    void TearDown() override
    {
        // The tester is dropped first, so it stops watching the model before the base fixture's
        // teardown runs.
        tester.reset();
        WindowFixture::TearDown();
        // The earlier handler comes back last; then any collected tester failure fails the test
        // with its message shown.
        qInstallMessageHandler(previousHandler);
        EXPECT_EQ(TesterFailures(), std::vector<std::string>{});
    }

    // Rows are named n0, n1, and so on, and are filled in one go through the shared helper, so row
    // i holds Address(i) while the list keeps that order.
    void Fill(int rows)
    {
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 0; i < rows; ++i)
            entries.emplace_back(Address(i), "n" + std::to_string(i));
        testing::FillList(*form, entries);
    }
    static std::string Address(int i)
    {
        return "10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) + "." + std::to_string(i % 256) + ":27015";
    }

    void Type(const char* line)
    {
        auto* entry = form->findChild<QLineEdit*>(QStringLiteral("addressEdit"));
        // The whole line goes into the entry at once, and Return then adds it the way a user
        // would.
        entry->setText(QString::fromLatin1(line));
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // What a command such as "select servers that did not answer" does.
    void CommandSelectsEveryOtherRow()
    {
        // All flag changes happen inside one change scope on the list, as the menu command's do,
        // so the view learns of the cleared and newly set flags together.
        const ServerList::ChangeScope scope(form->Session().List());
        form->Session().List().SelectAll(false);
        // Even rows only: 0, 2, 4 and so on, which means 1500 separate runs in a 3000-row list.
        for (size_t row = 0; row < form->Session().List().size(); row += 2)
            form->Session().List().SetSelected(row, true);
    }
    // The row under a point just inside the viewport's top-left corner, i.e. the first row drawn;
    // -1 when no row is there.
    int TopRow() const { return view->indexAt(QPoint(4, 2)).row(); }
    std::vector<std::string> ShownAddresses() const
    {
        // Reads column 1 through the model, i.e. what the view can see, which can lag behind the
        // list while a change scope is open.
        std::vector<std::string> out;
        for (int row = 0; row < model->rowCount(); ++row)
            out.push_back(model->index(row, 1).data().toString().toStdString());
        return out;
    }

    QAbstractItemModel* model = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

struct ScrollCase {
    const char* name;
    // The class keyword forward-declares the fixture defined below, which each change function
    // receives.
    std::function<void(class ScrollStays&)> change;
};

// Re-exports the protected helpers as public, so the case lambdas in kScrollCases, which live
// outside the class, can call them.
class ScrollStays : public ModelViewTest, public ::testing::WithParamInterface<ScrollCase> {
public:
    using ModelViewTest::ClickHeader;
    using ModelViewTest::ClickRow;
    using ModelViewTest::CommandSelectsEveryOtherRow;
    using ModelViewTest::Fill;
    using ModelViewTest::form;
    using ModelViewTest::TopRow;
    using ModelViewTest::Type;
    // The view pointer is protected in the base fixture; this hands it to the case lambdas.
    QTreeView* View() { return view; }
};

TEST_P(ScrollStays, ThroughTheChange)
{
    Fill(3000);
    QApplication::processEvents();
    view->verticalScrollBar()->setValue(1200);
    QApplication::processEvents();
    const int top = TopRow();
    // Guards the premise: the list must really be scrolled well down before the change, or the
    // test would prove nothing.
    ASSERT_GT(top, 1000);
    const int scroll = view->verticalScrollBar()->value();

    // Events are processed and a repaint is forced after the change, so any pending relayout has
    // happened before the scroll value is compared.
    GetParam().change(*this);
    QApplication::processEvents();
    view->viewport()->repaint();

    EXPECT_EQ(view->verticalScrollBar()->value(), scroll);
}

// Appended rows lie below the shown part of the list, while the removals and sorts hit rows at or
// near the top.
const ScrollCase kScrollCases[] = {
    {"TypedRowAppended", [](ScrollStays& t) { t.Type("1.2.3.4:1 ; new"); }},
    {"ManyRowsAppended",
     [](ScrollStays& t) {
         std::vector<std::pair<std::string, std::string>> rows;
         for (int i = 0; i < 500; ++i)
             rows.emplace_back("192.168." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ":1", "");
         testing::FillList(*t.form, rows);
     }},
    {"SelectedRowRemoved",
     [](ScrollStays& t) {
         t.ClickRow(t.TopRow() + 3);
         QTest::keyClick(t.View(), Qt::Key_Delete);
     }},
    {"TopRowRemoved",
     [](ScrollStays& t) {
         t.ClickRow(t.TopRow());
         QTest::keyClick(t.View(), Qt::Key_Delete);
     }},
    {"RowsRemovedInTwoRuns",
     [](ScrollStays& t) {
         // Rows top+1 and top+4, with a gap between them, form two separate runs for the removal.
         t.ClickRow(t.TopRow() + 1);
         t.ClickRow(t.TopRow() + 4, Qt::ControlModifier);
         QTest::keyClick(t.View(), Qt::Key_Delete);
     }},
    {"EveryOtherRowRemoved",
     [](ScrollStays& t) {
         t.CommandSelectsEveryOtherRow();
         QTest::keyClick(t.View(), Qt::Key_Delete);
     }},
    {"SortedByAddressAndBack",
     [](ScrollStays& t) {
         t.ClickRow(t.TopRow() + 2);
         // Two clicks on the address header sort ascending and then descending.
         t.ClickHeader(ColumnAddress);
         t.ClickHeader(ColumnAddress);
     }},
    {"SortedByName", [](ScrollStays& t) { t.ClickHeader(ColumnName); }},
};

// Each instance is named after its case, so a failure reads as
// Cases/ScrollStays.ThroughTheChange/TopRowRemoved.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollStays, ::testing::ValuesIn(kScrollCases),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

TEST_F(ModelViewTest, RemovalKeepsTheRowsShownAndSelectsTheNextInPlace)
{
    Fill(3000);
    QApplication::processEvents();
    view->verticalScrollBar()->setValue(1200);
    QApplication::processEvents();
    const int top = TopRow();
    const std::string topAddress = Address(top);
    // Removing row top+3 leaves the rows above it in place: the top row must stay put, row top+3
    // must now hold what was top+4, and the selection and focus must move to that next row.
    ClickRow(top + 3);
    QTest::keyClick(view, Qt::Key_Delete);
    QApplication::processEvents();

    EXPECT_EQ(TopRow(), top);
    EXPECT_EQ(model->index(top, 1).data().toString().toStdString(), topAddress);
    EXPECT_EQ(model->index(top + 3, 1).data().toString().toStdString(), Address(top + 4));
    EXPECT_EQ(HighlightedRows(view), (std::vector<int>{top + 3}));
    EXPECT_EQ(view->currentIndex().row(), top + 3);
}

// While an assistive technology is active, Qt's own selection queries, and
// the tools that ask them, see the rows the list holds selected, whoever
// selected them and whatever moved them.
TEST_F(ModelViewTest, QtsSelectionQueriesAndAssistiveToolsSeeTheSelectedRows)
{
    Fill(12);
    ClickRow(3); // selected before the tool starts
    QAccessible::setActive(true);
    // The guard switches accessibility off when the test ends, even when a failed ASSERT returns
    // early.
    struct Inactive {
        ~Inactive() { QAccessible::setActive(false); }
    } inactiveAtTheEnd;
    QItemSelectionModel* selection = view->selectionModel();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // After each step, compares the list's own selected flags with each way Qt exposes selection:
    // the selection model's rows, hasSelection, its indexes, the accessible table's selected row
    // count and the state of each row's cell.
    const auto expectTheListsRows = [&](const char* step) {
        QApplication::processEvents(); // the view lays its rows out
        std::vector<int> flagged;
        for (const size_t row : testing::SelectedRows(form->Session().List()))
            flagged.push_back(static_cast<int>(row));
        std::vector<int> rows;
        for (const QModelIndex& index : selection->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, flagged) << step;
        EXPECT_EQ(selection->hasSelection(), !flagged.empty()) << step;
        // Whole rows are selected, so each selected row gives one index per column; for example, 2
        // rows across 3 columns give 6.
        EXPECT_EQ(selection->selectedIndexes().size(), static_cast<qsizetype>(flagged.size()) * model->columnCount()) << step;
        EXPECT_EQ(table->tableInterface()->selectedRowCount(), static_cast<int>(flagged.size())) << step;
        for (int row = 0; row < model->rowCount(); ++row) {
            const bool selected = std::find(flagged.begin(), flagged.end(), row) != flagged.end();
            EXPECT_EQ(selection->isSelected(model->index(row, ColumnName)), selected) << step << " row " << row;
            QAccessibleInterface* cell = table->tableInterface()->cellAt(row, ColumnAddress);
            // An ASSERT here returns only from this lambda, so the steps that follow still run.
            ASSERT_NE(cell, nullptr) << step << " row " << row;
            EXPECT_EQ(bool(cell->state().selected), selected) << step << " row " << row;
        }
    };

    expectTheListsRows("the tool starts");
    // Click 2, Ctrl+click 5, then Shift+click 8, which extends from the focus row.
    ClickRow(2);
    ClickRow(5, Qt::ControlModifier);
    expectTheListsRows("clicks");
    ClickRow(8, Qt::ShiftModifier);
    expectTheListsRows("Shift+click");
    CommandSelectsEveryOtherRow();
    expectTheListsRows("a command");
    ClickHeader(ColumnAddress);
    ClickHeader(ColumnAddress);
    expectTheListsRows("sorted");
    QTest::keyClick(view, Qt::Key_Delete);
    expectTheListsRows("removed");
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    expectTheListsRows("Ctrl+A");
    {
        // The list is cleared directly inside a change scope rather than through the clear button,
        // so no confirmation is asked.
        const ServerList::ChangeScope scope(form->Session().List());
        form->Session().List().Clear();
    }
    expectTheListsRows("cleared");
}

TEST_F(ModelViewTest, SortKeepsTheSelectionOnItsRows)
{
    Fill(50);
    ClickRow(2);
    ClickRow(5, Qt::ControlModifier);
    ClickHeader(ColumnAddress);
    ClickHeader(ColumnAddress); // descending: the rows turn over
    // In 50 rows already ascending by address, a descending sort moves row r to 49 - r: row 5 goes
    // to 44 and row 2 to 47.
    std::vector<int> expected = {49 - 5, 49 - 2};
    EXPECT_TRUE(form->Session().List().Selected(static_cast<size_t>(expected[0])));
    EXPECT_EQ(form->Session().List().Address(static_cast<size_t>(expected[1])), Address(2));
    EXPECT_EQ(form->Session().List().SelectedCount(), 2u);
    // The focus row follows row 5, the last row clicked.
    EXPECT_EQ(view->currentIndex().row(), 49 - 5);
    // Brings row 47 into view before the drawn selection is read.
    view->scrollTo(model->index(49 - 2, 0));
    EXPECT_EQ(HighlightedRows(view), expected);
}

struct SignalCase {
    const char* name;
    int rows;
    std::function<void(class RowSignals&)> change;
    // Expected (first, last) ranges in the order they are emitted, and the expected numbers of
    // layoutChanged and modelReset signals.
    Ranges inserted;
    Ranges removed;
    int layoutChanges;
    int resets;
};

class RowSignals : public ModelViewTest, public ::testing::WithParamInterface<SignalCase> {
public:
    using ModelViewTest::ClickHeader;
    using ModelViewTest::ClickRow;
    using ModelViewTest::CommandSelectsEveryOtherRow;
    using ModelViewTest::form;
    using ModelViewTest::Type;
    QTreeView* View() { return view; }
    testing::FakeDialogs& Dialogs() { return dialogs; }
};

TEST_P(RowSignals, InsteadOfAReset)
{
    const SignalCase& c = GetParam();
    Fill(c.rows);
    Ranges inserted;
    Ranges removed;
    // Connected after Fill, so only the change's own signals are recorded.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        inserted.emplace_back(first, last);
    });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
        removed.emplace_back(first, last);
    });
    QSignalSpy layouts(model, &QAbstractItemModel::layoutChanged);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);

    c.change(*this);

    EXPECT_EQ(inserted, c.inserted);
    EXPECT_EQ(removed, c.removed);
    EXPECT_EQ(layouts.count(), c.layoutChanges);
    EXPECT_EQ(resets.count(), c.resets);
    // Whatever signals were emitted, the model must end with as many rows as the list holds.
    EXPECT_EQ(static_cast<size_t>(model->rowCount()), form->Session().List().size());
}

const SignalCase kSignalCases[] = {
    {"TypedRowIsOneInsertedRow", 5, [](RowSignals& t) { t.Type("1.2.3.4"); }, {{5, 5}}, {}, 0, 0},
    {"RowsAddedTogetherAreOneInsertion", 5,
     [](RowSignals& t) {
         testing::FillList(*t.form, std::vector<std::pair<std::string, std::string>>{{"1.1.1.1:1", ""}, {"2.2.2.2:2", ""}});
     },
     {{5, 6}}, {}, 0, 0},
    {"RemovalIsOneRemovalPerRunLastFirst", 8,
     [](RowSignals& t) {
         t.ClickRow(1);
         t.ClickRow(2, Qt::ControlModifier);
         t.ClickRow(5, Qt::ControlModifier);
         QTest::keyClick(t.View(), Qt::Key_Delete);
     },
     {}, {{5, 5}, {1, 2}}, 0, 0},
    {"HeaderSortIsALayoutChange", 5,
     [](RowSignals& t) {
         t.ClickHeader(ColumnName); // the order they have: nothing moves
         t.ClickHeader(ColumnName);
     },
     {}, {}, 1, 0},
    {"RemovalOfVeryManyRunsIsOneLayoutChange", 2 * (static_cast<int>(ServerListModel::kMostRemovedRuns) + 10),
     [](RowSignals& t) {
         t.CommandSelectsEveryOtherRow();
         QTest::keyClick(t.View(), Qt::Key_Delete);
     },
     {}, {}, 1, 0},
    {"ClearIsAReset", 5,
     [](RowSignals& t) {
         // The fake answers Yes to the clear confirmation; clearing is the one change announced as
         // a reset.
         t.Dialogs().answers = {DialogAnswer::Yes};
         QTest::mouseClick(t.form->findChild<QToolButton*>(QStringLiteral("clearButton")), Qt::LeftButton);
     },
     {}, {}, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, RowSignals, ::testing::ValuesIn(kSignalCases),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

TEST_F(ModelViewTest, SelectionByACommandShowsAndTakesTheFocusRow)
{
    Fill(6);
    ClickRow(0);
    QSignalSpy selectionChanges(view->selectionModel(), &QItemSelectionModel::selectionChanged);
    {
        const ServerList::ChangeScope scope(form->Session().List());
        form->Session().List().SelectAll(false);
        form->Session().List().SetSelected(3, true);
        form->Session().List().SetSelected(4, true);
    }
    // Selection set by a command must reach the view's selection model as at least one
    // selectionChanged signal.
    EXPECT_GE(selectionChanges.count(), 1);
    EXPECT_EQ(HighlightedRows(view), (std::vector<int>{3, 4}));
    // The focus row moves to the first selected row, 3, so the Shift+click that follows extends
    // from 3 to 5.
    EXPECT_EQ(view->currentIndex().row(), 3);

    // A Shift+click then extends from the focus row.
    ClickRow(5, Qt::ShiftModifier);
    EXPECT_EQ(HighlightedRows(view), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(form->Session().List().SelectedCount(), 3u);
}

// The add and paste commands handle user events while host lookups wait,
// and a change may be open then: the view sees only the rows announced, and
// the user's removal announces the rest first.
TEST_F(ModelViewTest, UserEventsWhileAChangeIsOpenSeeAConsistentList)
{
    Fill(5);
    {
        const ServerList::ChangeScope scope(form->Session().List());
        // Appended inside an open scope, so the model still reports 5 rows: the new row has not
        // been announced yet.
        form->Session().List().AppendEntry("1.1.1.1:1", "pending");
        EXPECT_EQ(model->rowCount(), 5);
        view->viewport()->repaint();
        ClickRow(1);
        ClickRow(4, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Delete);
        EXPECT_EQ(model->rowCount(), 4);
        EXPECT_EQ(ShownAddresses(),
                  (std::vector<std::string>{Address(0), Address(2), Address(3), "1.1.1.1:1"}));
        // Ctrl+A selects the four rows shown, and the second append stays unannounced while the
        // scope is still open.
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        form->Session().List().AppendEntry("2.2.2.2:2", "pending too");
        view->viewport()->repaint();
        EXPECT_EQ(model->rowCount(), 4);
    }
    // Closing the scope announces the second row; it is not selected, because Ctrl+A took only the
    // rows shown at that time.
    EXPECT_EQ(ShownAddresses(), (std::vector<std::string>{Address(0), Address(2), Address(3), "1.1.1.1:1", "2.2.2.2:2"}));
    EXPECT_EQ(form->Session().List().SelectedCount(), 4u) << "Ctrl+A took the rows shown then";
    EXPECT_EQ(HighlightedRows(view), (std::vector<int>{0, 1, 2, 3}));
}

} // namespace
} // namespace quornel::ui
