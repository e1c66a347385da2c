/*
 * Tests the undo history that an EditSession keeps. Only changes made inside an EditSession::Edit
 * scope are recorded, and sorts or selection changes are not. Undo is refused while a BusyScope or
 * an Edit is open, the history holds at most EditHistory::kDepth edits, and an edit costs memory
 * in proportion to the rows it touched. The fixture fills the session's list with generated rows,
 * and a helper selects and removes rows inside one Edit so each call becomes one history entry.
 */
#include "list/EditSession.h"

#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quornel {
namespace {

class EditHistoryTest : public ::testing::Test {
protected:
    // Name i is "name " plus i·7919 mod rows, so with 8 rows the names run name 0, name 7, name 6,
    // name 5 and so on, and a sort by name really moves rows.
    void Fill(size_t rows)
    {
        for (size_t i = 0; i < rows; ++i)
            list.AppendEntry(Address(i), "name " + std::to_string((i * 7919) % rows));
        list.NumberLines();
    }
    static std::string Address(size_t i)
    {
        return "10." + std::to_string(i / 65536 % 256) + "." + std::to_string(i / 256 % 256) + "." + std::to_string(i % 256) + ":27015";
    }
    std::vector<std::string> Column(bool names) const
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < list.size(); ++i)
            out.emplace_back(names ? list.Name(i) : list.Address(i));
        return out;
    }
    void RemoveRows(std::initializer_list<size_t> rows)
    {
        EditSession::Edit edit(session);
        list.SelectAll(false);
        for (const size_t row : rows)
            list.SetSelected(row, true);
        session.RemoveSelected();
    }

    EditSession session;
    ServerList& list = session.List();
};

TEST_F(EditHistoryTest, ASortBetweenKeepsTheRowsAndTheCurrentOrder)
{
    Fill(8);
    session.SortBy(SortKey::Name);
    const std::vector<std::string> byName = Column(true);
    RemoveRows({1, 2, 5});
    {
        EditSession::Edit edit(session);
        list.SelectAll(false);
        list.SetSelected(0, true);
        testing::FakeDialogs dialogs;
        dialogs.inputs.emplace_back("renamed");
        session.RenameSelected(dialogs);
    }
    const std::vector<std::string> afterRename = Column(false);

    // A sort is no edit: the history keeps the two edits, in the new order's terms.
    session.SortBy(SortKey::Address);
    EXPECT_EQ(session.History().UndoName(), "rename 1 server");
    // The first undo takes back the rename, the second the removal of three rows.
    ASSERT_TRUE(session.Undo());
    ASSERT_TRUE(session.Undo());
    EXPECT_FALSE(session.Undo());
    EXPECT_EQ(list.size(), 8u);
    for (size_t i = 0; i + 1 < list.size(); ++i)
        EXPECT_LT(list.Address(i), list.Address(i + 1)) << "back in the order of the current sort";
    // The names are compared as sorted sets, because the restored rows take their places by the
    // address sort, not the name order they had.
    std::vector<std::string> names = Column(true);
    std::vector<std::string> sortedBefore = byName;
    std::sort(names.begin(), names.end());
    std::sort(sortedBefore.begin(), sortedBefore.end());
    EXPECT_EQ(names, sortedBefore);
    EXPECT_TRUE(list.LinesAreSequential());
    EXPECT_EQ(list.SelectedCount(), 3u) << "the rows brought back are selected";

    // Redo reapplies both edits, so the addresses left must be those after the rename, now in
    // address order.
    ASSERT_TRUE(session.Redo());
    ASSERT_TRUE(session.Redo());
    std::vector<std::string> addresses = Column(false);
    std::vector<std::string> expected = afterRename;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(addresses, expected);
    // names was read before the redo, so it holds no renamed row, while after the redo exactly one
    // row has the new name.
    EXPECT_EQ(std::count(names.begin(), names.end(), "renamed"), 0);
    const std::vector<std::string> renamed = Column(true);
    EXPECT_EQ(std::count(renamed.begin(), renamed.end(), "renamed"), 1);
}

TEST_F(EditHistoryTest, KeepsTheLastHundredEditsAndOnlyEdits)
{
    Fill(200);
    EXPECT_FALSE(session.History().CanUndo());
    session.SortBy(SortKey::Name);
    {
        EditSession::Edit edit(session);
        list.SelectAll(false);
    }
    EXPECT_FALSE(session.History().CanUndo()) << "a sort or a selection is no edit";
    {
        list.SetSelected(0, true);
        session.RemoveSelected();
    }
    EXPECT_FALSE(session.History().CanUndo()) << "outside an edit (quornel-cli) nothing is kept";

    // After 120 single-row removals only the last kDepth can be undone, which leaves 199 − 120 +
    // kDepth rows.
    for (int i = 0; i < 120; ++i)
        RemoveRows({0});
    int undone = 0;
    while (session.Undo())
        ++undone;
    EXPECT_EQ(undone, static_cast<int>(EditHistory::kDepth));
    EXPECT_EQ(list.size(), 199u - 120u + EditHistory::kDepth);

    ASSERT_TRUE(session.Redo());
    RemoveRows({3});
    EXPECT_FALSE(session.History().CanRedo()) << "a new edit drops what was undone";
    EXPECT_EQ(session.History().UndoName(), "remove 1 server");
}

TEST_F(EditHistoryTest, NothingWhileACommandRuns)
{
    Fill(3);
    RemoveRows({0});
    {
        // Undo is refused inside both kinds of scope. Once they close, it brings back the removed
        // row.
        EditSession::BusyScope busy(session);
        EXPECT_FALSE(session.Undo());
    }
    {
        EditSession::Edit edit(session);
        EXPECT_FALSE(session.Undo());
    }
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(list.size(), 3u);
}

// An edit keeps what it changed: a row taken from a big sorted list, or one
// added to it (which moves every later row and its line number), costs
// about what the row holds.
TEST_F(EditHistoryTest, AnEditCostsWhatItChanged)
{
    // On 50000 rows sorted by name, removing one row and appending one, which renumbers every
    // later line, must each stay under 4096 bytes of history, before and after undo.
    Fill(50000);
    session.SortBy(SortKey::Name);
    RemoveRows({25000});
    {
        EditSession::Edit edit(session);
        list.AppendEntry("1.2.3.4:5", "name 2");
        session.RenumberLines();
    }
    EXPECT_LT(session.History().MemoryBytes(), 4096u);
    ASSERT_TRUE(session.Undo());
    ASSERT_TRUE(session.Undo());
    EXPECT_LT(session.History().MemoryBytes(), 4096u);
    EXPECT_EQ(list.size(), 50000u);
    EXPECT_TRUE(list.LinesAreSequential());
}

} // namespace
} // namespace quornel
