/*
 * Tests the change reports a ServerList sends its observer. RowsAboutToChange comes before rows
 * move or go away, RowsChanged comes for each change, and ListChanged comes once per outermost
 * change. MirrorObserver rebuilds the rows from these reports alone and compares its copy with the
 * list at each ListChanged, so a missing, late, misplaced or wrongly kinded report shows up as a
 * mismatch. Table cases check the exact sequence of reports for single changes and for ChangeScope
 * groups, one test nests scopes, and a random run of 3000 rounds checks that the copy stays in
 * step.
 */
#include "list/Ordering.h"
#include "list/ServerList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace quornel {
namespace {

using Kind = ListChange::Kind;

// Renders a change as kind, first and count. Removals list each run, and reorders list, for each
// new position, the old position its row came from.
std::string Describe(const ListChange& change)
{
    const auto span = [&](const char* what) {
        return std::string(what) + " " + std::to_string(change.first) + "+" + std::to_string(change.count);
    };
    switch (change.kind) {
    case Kind::Appended:
        return span("appended");
    case Kind::LinesChanged:
        return span("lines");
    case Kind::NamesChanged:
        return span("names");
    case Kind::Selected:
        return span("selected");
    case Kind::Deselected:
        return span("deselected");
    case Kind::Cleared:
        return "cleared";
    case Kind::Removed: {
        std::string text = "removed";
        for (const RowRun& run : change.removed)
            text += " " + std::to_string(run.first) + "+" + std::to_string(run.count);
        return text;
    }
    case Kind::Reordered: {
        std::string text = "reordered";
        for (const uint32_t from : change.order)
            text += " " + std::to_string(from);
        return text;
    }
    }
    // This is reached only for a kind value outside the cases above.
    return "?";
}

// Keeps a copy of the rows from the reports alone, the way a view does, and
// checks after each outermost change that the copy still equals the list. A
// report that is missing, late, of the wrong kind or at the wrong rows makes
// the copy differ.
class MirrorObserver final : public ServerListObserver {
public:
    // The copy starts as the list's entries at the moment the observer is made.
    explicit MirrorObserver(const ServerList& list) : list_(list), rows_(list.Entries()) {}

    // Before rows move or go away every earlier change is reported (a clear
    // drops them), and the report after tells the same change.
    void RowsAboutToChange(const ListChange& change) override
    {
        // A clear may drop reports still pending, so the copy is not compared with the list before
        // one.
        if (change.kind != Kind::Cleared) {
            EXPECT_EQ(rows_, list_.Entries()) << "before " << Describe(change);
        }
        // At most one announcement may be pending, and its RowsChanged must arrive before the next
        // one.
        EXPECT_TRUE(ahead_.empty()) << ahead_;
        ahead_ = Describe(change);
    }

    void RowsChanged(const ListChange& change) override
    {
        log.push_back(Describe(change));
        // Only removals, reorders and clears are announced ahead, with the same text. Every other
        // kind must arrive with nothing pending.
        const bool moves = change.kind == Kind::Removed || change.kind == Kind::Reordered || change.kind == Kind::Cleared;
        EXPECT_EQ(ahead_, moves ? log.back() : "") << log.back();
        ahead_.clear();
        switch (change.kind) {
        case Kind::Appended:
            // Appends must extend the copy at its end. The bound on list_.size() keeps a bad
            // report from reading past the list, and the check in ListChanged then catches it.
            EXPECT_EQ(change.first, rows_.size()) << log.back();
            for (size_t pos = change.first; pos < change.first + change.count && pos < list_.size(); ++pos)
                rows_.push_back(list_.Entry(pos));
            break;
        case Kind::Removed:
            for (size_t i = 0; i < change.removed.size(); ++i) {
                const RowRun& run = change.removed[i];
                // Runs must be non-empty and inside the copy. They must ascend with at least one
                // kept row between them, since touching runs would be one run.
                ASSERT_GT(run.count, 0u) << log.back();
                ASSERT_LE(run.first + run.count, rows_.size()) << log.back();
                if (i > 0) {
                    ASSERT_GT(run.first, change.removed[i - 1].first + change.removed[i - 1].count) << "runs apart, ascending";
                }
            }
            // Erasing from the last run back keeps the earlier runs' old positions valid.
            for (auto run = change.removed.rbegin(); run != change.removed.rend(); ++run)
                rows_.erase(rows_.begin() + static_cast<ptrdiff_t>(run->first),
                            rows_.begin() + static_cast<ptrdiff_t>(run->first + run->count));
            break;
        case Kind::Reordered: {
            // order[i] is the old position of the row now at i, so 4 3 2 1 0 reverses five rows.
            ASSERT_EQ(change.order.size(), rows_.size());
            std::vector<ServerEntry> reordered;
            for (const uint32_t from : change.order)
                reordered.push_back(rows_.at(from));
            rows_.swap(reordered);
            break;
        }
        case Kind::Cleared:
            rows_.clear();
            break;
        default:
            // Line, name and selection reports must span at least one row inside the copy.
            ASSERT_GT(change.count, 0u) << log.back();
            ASSERT_LE(change.first + change.count, rows_.size()) << log.back();
            for (size_t pos = change.first; pos < change.first + change.count; ++pos)
                Refresh(change.kind, pos);
        }
    }

    void ListChanged() override
    {
        ++changes;
        EXPECT_EQ(rows_, list_.Entries()) << "after report " << log.size();
    }

    std::vector<std::string> log;
    int changes = 0;

private:
    // Takes over only what the report says changed.
    void Refresh(Kind kind, size_t pos)
    {
        ServerEntry& row = rows_[pos];
        // Each kind copies only its own field. Selected can only set the flag and Deselected only
        // clear it, so a report of the wrong kind leaves the copy different.
        if (kind == Kind::LinesChanged)
            row.line = list_.Line(pos);
        else if (kind == Kind::NamesChanged)
            row.name = list_.Name(pos);
        else if (kind == Kind::Selected)
            row.selected = row.selected || list_.Selected(pos);
        else if (kind == Kind::Deselected)
            row.selected = row.selected && list_.Selected(pos);
    }

    // list_ is the list being mirrored, rows_ is the copy kept from the reports, and ahead_ is the
    // text of the announced change still waiting for its RowsChanged.
    const ServerList& list_;
    std::vector<ServerEntry> rows_;
    std::string ahead_;
};

std::string Address(int i)
{
    return "10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ":27015";
}

void Fill(ServerList& list, int rows)
{
    for (int i = 0; i < rows; ++i)
        list.AppendEntry(Address(i), "n" + std::to_string(i));
}

struct ReportCase {
    const char* name;
    std::function<void(ServerList&)> change;
    std::vector<std::string> reports;
};

class ServerListReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ServerListReports, SayWhatChangedAndWhere)
{
    ServerList list;
    Fill(list, 5); // 10.0.0.0 .. 10.0.0.4, names n0 .. n4, no line numbers
    MirrorObserver mirror(list);
    list.SetObserver(&mirror);
    GetParam().change(list);
    EXPECT_EQ(mirror.log, GetParam().reports);
    // mirror is destroyed before list, so it is detached first so the list holds no pointer to a
    // destroyed observer.
    list.SetObserver(nullptr);
}

const ReportCase kReportCases[] = {
    {"AppendsInAScopeAreOneReportAtItsEnd",
     [](ServerList& list) {
         // Within the scope the two new rows make one report. Merging an address already present
         // appends nothing.
         const ServerList::ChangeScope scope(list);
         list.AppendEntry("1.1.1.1:1", "");
         list.MergeOrAppend("2.2.2.2:2", "");
         list.MergeOrAppend(Address(0), "not taken");
     },
     {"appended 5+2"}},
    {"ScatteredRemovalIsRunsOfOldPositionsThenTheNextRowSelected",
     [](ServerList& list) {
         // Outside a scope each selection reports at once. The removal names the runs in old
         // positions, and then the row now at 1, once row 3, is selected.
         list.SetSelected(1, true);
         list.SetSelected(2, true);
         list.SetSelected(4, true);
         list.RemoveSelected();
     },
     {"selected 1+1", "selected 2+1", "selected 4+1", "removed 1+2 4+1", "selected 1+1"}},
    {"RemovalOfTheLastRowsSelectsTheNewLastRow",
     [](ServerList& list) {
         const ServerList::ChangeScope scope(list);
         // Three rows are left, so the new last row, at 2, is selected.
         list.SetSelectedRange(3, 4, true);
         list.RemoveSelected();
     },
     {"selected 3+2", "removed 3+2", "selected 2+1"}},
    {"RowsAppendedInTheScopeAreReportedBeforeTheyMove",
     [](ServerList& list) {
         const ServerList::ChangeScope scope(list);
         // The append is reported before the removal moves it. The two selections come as one span
         // from 0 to 5, and the removal still names old positions 0 and 5.
         list.AppendEntry("1.1.1.1:1", "");
         list.SetSelected(5, true);
         list.SetSelected(0, true);
         list.RemoveSelected();
         list.AppendEntry("2.2.2.2:2", "");
     },
     {"appended 5+1", "selected 0+6", "removed 0+1 5+1", "appended 4+1", "selected 0+1"}},
    {"SortIsOneReorder",
     [](ServerList& list) {
         // Descending order of n0 to n4 is the exact reverse, so the reorder lists old positions 4
         // 3 2 1 0.
         SortState byName{SortKey::Name, false};
         ResortList(list, byName);
     },
     {"reordered 4 3 2 1 0"}},
    {"NumberingReportsOnlyTheRowsWhoseNumberChanged",
     [](ServerList& list) {
         // The first numbering sets all five lines. After rows 1 and 2 go, renumbering reports
         // only the two rows whose lines change, from 4 and 5 to 2 and 3.
         list.NumberLines();
         list.SetSelectedRange(1, 2, true);
         list.RemoveSelected(); // lines 1 4 5
         list.NumberLines();
     },
     {"lines 0+5", "selected 1+2", "removed 1+2", "selected 1+1", "lines 1+2"}},
    {"RenamesSpanTheRenamedRows",
     [](ServerList& list) {
         // The two renamed rows are reported as one span, 1+3, which takes in row 2 between them.
         list.SetSelected(1, true);
         list.SetSelected(3, true);
         list.RenameSelected("x");
         list.Rename(0, "y");
     },
     {"selected 1+1", "selected 3+1", "names 1+3", "names 0+1"}},
    {"SelectionThatStaysTheSameIsNoReport",
     [](ServerList& list) {
         // A call that leaves every row's selection as it was reports nothing, such as
         // SelectAll(true) when all five are already selected.
         list.SetSelected(2, false);
         list.SelectAll(false);
         list.SetSelectedRange(0, 4, true);
         list.SelectAll(true);
         list.SetSelected(3, false);
         list.SelectAll(false);
     },
     {"selected 0+5", "deselected 3+1", "deselected 0+5"}},
    {"ClearDropsWhatWasNotReportedYet",
     [](ServerList& list) {
         // The clear drops the append and the rename still pending in the scope, so only what
         // follows it is reported.
         const ServerList::ChangeScope scope(list);
         list.AppendEntry("1.1.1.1:1", "");
         list.Rename(2, "gone");
         list.Clear();
         list.AppendEntry("2.2.2.2:2", "");
     },
     {"cleared", "appended 0+1"}},
    {"NothingChangedNothingReported",
     [](ServerList& list) {
         // With nothing selected, a merge into a row that already has a name and a resort with no
         // key change no row, so nothing is reported.
         list.RemoveSelected();
         list.MergeIntoExisting(Address(1), "kept");
         ResortList(list, SortState{});
     },
     {}},
};

// Each case's name becomes the name of its test instance.
INSTANTIATE_TEST_SUITE_P(Cases, ServerListReports, ::testing::ValuesIn(kReportCases),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

TEST(ServerListReports, WaitForTheOutermostScope)
{
    ServerList list;
    Fill(list, 2);
    MirrorObserver mirror(list);
    list.SetObserver(&mirror);
    {
        // Nothing goes out until the outer scope ends. Then the three changes arrive, names after
        // lines though the rename came first, and ListChanged fires once.
        const ServerList::ChangeScope outer(list);
        {
            const ServerList::ChangeScope inner(list);
            list.AppendEntry("1.1.1.1:1", "");
            list.Rename(0, "new");
        }
        list.NumberLines();
        EXPECT_TRUE(mirror.log.empty());
    }
    EXPECT_EQ(mirror.log, (std::vector<std::string>{"appended 2+1", "lines 0+3", "names 0+1"}));
    EXPECT_EQ(mirror.changes, 1);
    list.SetObserver(nullptr);
}

// Many random changes, alone and grouped in scopes: the copy kept from the
// reports equals the list after every one.
TEST(ServerListReports, KeepACopyInStepThroughRandomChanges)
{
    ServerList list;
    MirrorObserver mirror(list);
    list.SetObserver(&mirror);
    std::mt19937 random(20240611);
    // below(0) gives 0 rather than taking a remainder by zero.
    const auto below = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(random() % n); };
    int next = 0;
    SortState sort;

    const std::function<void()> steps[] = {
        [&] {
            // Addresses cycle through 700, so later appends often merge into rows already present,
            // and about a third of the names are empty.
            for (size_t i = 1 + below(8); i > 0; --i)
                list.MergeOrAppend(Address(next++ % 700), below(3) == 0 ? "" : "n" + std::to_string(below(50)));
        },
        [&] { list.MergeOrAppend(Address(static_cast<int>(below(700))), "late name"); },
        [&] {
            if (!list.empty())
                list.SetSelected(below(list.size()), below(2) == 0);
        },
        [&] {
            if (!list.empty()) {
                const size_t first = below(list.size());
                list.SetSelectedRange(first, first + below(20), below(3) != 0);
            }
        },
        [&] { list.SelectAll(below(5) == 0); },
        [&] { list.RemoveSelected(); },
        [&] { list.RenameSelected("renamed " + std::to_string(below(9))); },
        [&] {
            if (!list.empty())
                list.Rename(below(list.size()), "one");
        },
        [&] { RenumberLines(list, sort); },
        [&] { SortBy(list, sort, static_cast<SortKey>(1 + static_cast<int>(below(2)))); },
        [&] {
            // A random full permutation of the current rows.
            std::vector<uint32_t> order(list.size());
            std::iota(order.begin(), order.end(), 0u);
            std::shuffle(order.begin(), order.end(), random);
            list.Permute(order);
        },
        [&] {
            // The list is cleared in about one step in 40, so it can grow past 100 rows in
            // between.
            if (below(40) == 0)
                list.Clear();
        },
    };
    constexpr size_t kSteps = std::size(steps);
    size_t mostRows = 0;
    for (int round = 0; round < 3000; ++round) {
        // About a quarter of the rounds group one to six steps in one scope.
        if (below(4) == 0) {
            const ServerList::ChangeScope scope(list);
            for (size_t i = 1 + below(6); i > 0; --i)
                steps[below(kSteps)]();
        } else {
            steps[below(kSteps)]();
        }
        mostRows = std::max(mostRows, list.size());
        // Stops at the first failure, naming the round and the last report.
        if (::testing::Test::HasFailure())
            FAIL() << "round " << round << ", last report " << (mirror.log.empty() ? "" : mirror.log.back());
    }
    // The list must have held more than 100 rows at some point, so the steps ran on a list of some
    // size.
    EXPECT_GT(mostRows, 100u);
    list.SetObserver(nullptr);
}

} // namespace
} // namespace quornel
