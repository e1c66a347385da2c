/*
 * Tests ServerList's row operations and the EditSession state built on them. Each test fills a
 * list through AppendEntry, changes it by selection, removal, renaming, sorting, numbering or
 * clearing, then reads it back through Name, Address, Line, Entries and the selection queries.
 * Several tests show that MergeIntoExisting keeps finding rows by address after the rows move, are
 * removed or are cleared. The last tests check that nested ChangeScope and BusyScope blocks each
 * report one change or one busy period to their listener.
 */
#include "list/EditSession.h"
#include "list/Ordering.h"
#include "list/ServerList.h"
#include "support/CountingObserver.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

using testing::CountingObserver;

// Appends each pair in the order given, with no merging, so a repeated address becomes a second
// row.
ServerList ListOf(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    ServerList list;
    for (const auto& [address, name] : rows)
        list.AppendEntry(address, name);
    return list;
}

// Collects the line-number column of every row in row order, so a test can compare the numbering
// with one vector.
std::vector<std::string> Lines(const ServerList& list)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < list.size(); ++i)
        lines.push_back(list.Line(i));
    return lines;
}

// A merge returns true when the address exists, and it overwrites only an empty name; an absent
// address returns false and leaves the row untouched, with an empty line number because
// NumberLines was never called.
TEST(MergeIntoExisting, KeepsANameAndFillsAnEmptyOne)
{
    ServerList named = ListOf({{"1.2.3.4:27015", "old"}});
    EXPECT_TRUE(named.MergeIntoExisting("1.2.3.4:27015", "x"));
    EXPECT_EQ(named.Name(0), "old");

    ServerList unnamed = ListOf({{"1.2.3.4:27015", ""}});
    EXPECT_TRUE(unnamed.MergeIntoExisting("1.2.3.4:27015", "x"));
    EXPECT_EQ(unnamed.Name(0), "x");

    ServerList other = ListOf({{"1.2.3.4:27016", ""}});
    EXPECT_FALSE(other.MergeIntoExisting("1.2.3.4:27015", "x"));
    EXPECT_EQ(other.Entries(), (std::vector<ServerEntry>{{"", "1.2.3.4:27016", "", false}}));
}

// Letter case, an inner blank, a missing port and a trailing slash each make a different address,
// so none of them merges.
TEST(MergeIntoExisting, ComparesAddressesExactly)
{
    ServerList list = ListOf({{"a.example:1", ""}});
    for (const char* other : {"A.example:1", "a.example :1", "a.example:", "a.example:1/"})
        EXPECT_FALSE(list.MergeIntoExisting(other, "n")) << other;
    // A merge with an empty name still finds the row and returns true, but the name stays empty.
    EXPECT_TRUE(list.MergeIntoExisting("a.example:1", ""));
    EXPECT_EQ(list.Name(0), "");
    // Blanks at the ends are no part of an address the list keeps.
    EXPECT_TRUE(list.MergeIntoExisting(" a.example:1\r\n", ""));
}

// Removing indices 0, 3, …, 999 drops 334 rows and leaves 666. The two address sorts then reorder
// what is left, so every remaining address must still resolve to the row now at index i.
TEST(MergeIntoExisting, FindsRowsAfterRemovalsSortsAndRenames)
{
    ServerList list;
    for (int i = 0; i < 1000; ++i)
        list.AppendEntry("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ":27015", "");
    for (size_t i = 0; i < list.size(); i += 3)
        list.SetSelected(i, true);
    list.RemoveSelected();
    SortState sort;
    SortBy(list, sort, SortKey::Address);
    SortBy(list, sort, SortKey::Address);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string address(list.Address(i));
        EXPECT_TRUE(list.MergeIntoExisting(address, "named")) << address;
        EXPECT_EQ(list.Name(i), "named");
    }
    EXPECT_FALSE(list.MergeIntoExisting("10.0.0.0:27015", "x")); // removed
}

TEST(RemoveSelected, SelectsTheRowThatTookTheFirstRemovedPlace)
{
    ServerList list = ListOf({{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}});
    list.NumberLines();
    list.SetSelected(1, true);
    list.SetSelected(2, true);
    EXPECT_EQ(list.RemoveSelected(), 2u);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"1", "4", "5"}));
    EXPECT_EQ(list.FirstSelected(), 1u);
    EXPECT_EQ(list.SelectedCount(), 1u);
}

// With no row after the removed one, the new last row is selected. Removing that row leaves an
// empty list with no selection. With nothing selected, RemoveSelected returns 0 and changes
// nothing.
TEST(RemoveSelected, LastRowThenEmptyList)
{
    ServerList list = ListOf({{"a", ""}, {"b", ""}});
    list.SetSelected(1, true);
    list.RemoveSelected();
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.Selected(0));
    list.RemoveSelected();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.FirstSelected(), std::nullopt);

    ServerList none = ListOf({{"a", ""}});
    EXPECT_EQ(none.RemoveSelected(), 0u);
    EXPECT_EQ(none.size(), 1u);
    EXPECT_EQ(none.SelectedCount(), 0u);
}

// The new name is stored with its outer blanks trimmed, while line numbers, addresses and
// selection stay as they were. Renaming to "" clears only the selected names.
TEST(RenameSelected, SetsEveryNameExactlyAndKeepsTheRest)
{
    ServerList list = ListOf({{"a", "x"}, {"b", "y"}, {"c", "z"}});
    list.NumberLines();
    list.SetSelected(0, true);
    list.SetSelected(2, true);
    list.RenameSelected("  new ");
    EXPECT_EQ(list.Entries(), (std::vector<ServerEntry>{{"1", "a", "new", true}, {"2", "b", "y", false}, {"3", "c", "new", true}}));
    list.RenameSelected("");
    EXPECT_EQ(list.Name(0), "");
    EXPECT_EQ(list.Name(1), "y");
}

TEST(RenumberLines, RenumbersOnlyWhenANumberChanges)
{
    ServerList empty;
    RenumberLines(empty, SortState{});
    EXPECT_TRUE(empty.empty());

    ServerList gaps = ListOf({{"c", ""}, {"a", ""}, {"b", ""}});
    gaps.NumberLines();
    gaps.SetSelected(1, true);
    gaps.RemoveSelected(); // lines 1, 3
    RenumberLines(gaps, SortState{});
    EXPECT_EQ(Lines(gaps), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(gaps.Address(0), "c");

    // Already 1..n: no re-sort even when out of the sorted order.
    ServerList numbered = ListOf({{"b", "Beta"}, {"a", "Alpha"}});
    numbered.NumberLines();
    RenumberLines(numbered, SortState{SortKey::Name, true});
    EXPECT_EQ(numbered.Name(0), "Beta");
}

// Clear also forgets the addresses, so a merge fails until the row is appended again.
TEST(Clear, EmptiesAndAcceptsNewRows)
{
    ServerList list = ListOf({{"a", "x"}});
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.MergeIntoExisting("a", "y"));
    list.AppendEntry("a", "y");
    EXPECT_TRUE(list.MergeIntoExisting("a", "z"));
}

// Eight renames of a 1 MiB name leave about 8 MiB of stale text. Afterwards the unselected row
// must still read as empty and still be found and filled by a merge.
TEST(ServerList, CompactsTextAfterManyRenames)
{
    ServerList list = ListOf({{"a", ""}, {"b", ""}});
    list.SetSelected(0, true);
    const std::string big(1 << 20, 'n');
    for (int i = 0; i < 8; ++i)
        list.RenameSelected(big + std::to_string(i));
    EXPECT_EQ(list.Name(0), big + "7");
    EXPECT_EQ(list.Name(1), "");
    EXPECT_TRUE(list.MergeIntoExisting("b", "filled"));
    EXPECT_EQ(list.Name(1), "filled");
}

// Three changes inside one ChangeScope are reported as a single aboutToChange/changed pair. Calls
// that change nothing raise no further report.
TEST(ServerList, ReportsNestedChangesOnce)
{
    ServerList list;
    CountingObserver observer;
    list.SetObserver(&observer);
    {
        ServerList::ChangeScope scope(list);
        list.AppendEntry("a", "named");
        list.AppendEntry("b", "");
        list.NumberLines();
    }
    EXPECT_EQ(observer.aboutToChange, 1);
    EXPECT_EQ(observer.changed, 1);
    list.MergeIntoExisting("a", "other"); // keeps its name: nothing changes
    list.RemoveSelected();           // nothing selected
    EXPECT_EQ(observer.changed, 1);
}

// The window turns its commands off while busy and follows State() otherwise.
TEST(EditSessionState, FollowsTheRowsAndTurnsEverythingOffWhileBusy)
{
    // Records every BusyChanged argument in order, so the test can check how many busy periods
    // were reported.
    struct Recorder final : BusyListener {
        std::vector<bool> calls;
        void BusyChanged(bool busy) override { calls.push_back(busy); }
    } recorder;
    EditSession session;
    session.SetBusyListener(&recorder);
    // An empty list gives {false, false}; three appended rows turn the first flag on.
    EXPECT_EQ(session.State(), (ListState{false, false}));
    for (const char* address : {"1.1.1.1:1", "2.2.2.2:2", "3.3.3.3:3"})
        session.List().AppendEntry(address, "");
    EXPECT_EQ(session.State(), (ListState{true, false}));
    {
        EditSession::BusyScope outer(session);
        EditSession::BusyScope inner(session); // nested waits are one busy time
        session.List().Clear();
        EXPECT_TRUE(session.Busy());
        EXPECT_EQ(session.State(), (ListState{false, true})); // every list command off
    }
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(session.State(), (ListState{false, false}));
    // The two nested scopes produce exactly one busy period: true on entering the outer scope and
    // false on leaving it.
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace quornel
