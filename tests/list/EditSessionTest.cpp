/*
 * Tests EditSession's list commands through FakeDialogs, which records message boxes, input
 * prompts and beeps and plays back queued answers and inputs one per call. The fixture loads five
 * rows named n1 to n5 with line numbers. Each test selects rows, runs RemoveSelected, ClearList or
 * RenameSelected, and checks the rows, their lines, the selection and the ListState the session
 * reports.
 */
#include "list/EditSession.h"

#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

using testing::FakeDialogs;

class EditSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* address : {"1.1.1.1:1", "2.2.2.2:2", "3.3.3.3:3", "4.4.4.4:4", "5.5.5.5:5"})
            list.AppendEntry(address, std::string("n") + address[0]);
        list.NumberLines();
    }

    std::vector<std::string> Addresses() const
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < list.size(); ++i)
            out.emplace_back(list.Address(i));
        return out;
    }

    EditSession session;
    ServerList& list = session.List();
    FakeDialogs dialogs;
};

TEST_F(EditSessionTest, SubRemovesSelectedKeepsLinesAndRefreshesControls)
{
    list.SetSelected(1, true);
    list.SetSelected(2, true);
    EXPECT_EQ(session.RemoveSelected(), 2u);
    EXPECT_EQ(Addresses(), (std::vector<std::string>{"1.1.1.1:1", "4.4.4.4:4", "5.5.5.5:5"}));
    EXPECT_EQ(list.Line(1), "4");
    EXPECT_TRUE(list.Selected(1));
    EXPECT_EQ(list.SelectedCount(), 1u);
    EXPECT_EQ(session.State(), (ListState{true, false}));

    list.SelectAll();
    session.RemoveSelected();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(session.State(), (ListState{false, false}));
}

TEST_F(EditSessionTest, SubWhileBusyLeavesTheStaleCount)
{
    // The row is still removed while busy, but the state reads {false, true} instead of the {true,
    // false} an idle list with rows reports.
    list.SetSelected(0, true);
    EditSession::BusyScope busy(session);
    session.RemoveSelected();
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(session.State(), (ListState{false, true}));
}

TEST_F(EditSessionTest, ClearAsksWithNoAsDefaultAndOnlyYesClears)
{
    // No and Cancel each leave all five rows, and only Yes clears. The flags are checked only on
    // the first box.
    dialogs.answers = {DialogAnswer::No, DialogAnswer::Cancel, DialogAnswer::Yes};
    EXPECT_FALSE(session.ClearList(dialogs));
    EXPECT_FALSE(session.ClearList(dialogs));
    EXPECT_EQ(list.size(), 5u);
    EXPECT_TRUE(session.ClearList(dialogs));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(session.State(), (ListState{false, false}));

    ASSERT_EQ(dialogs.messageBoxes.size(), 3u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "are you sure?");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "deleting all list...");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, 0x124u);
}

TEST_F(EditSessionTest, RenameWithNothingSelectedOnlyBeeps)
{
    // With nothing selected the call makes one warning beep and shows neither a question nor a
    // prompt.
    session.RenameSelected(dialogs);
    EXPECT_EQ(dialogs.beeps, (std::vector<unsigned>{mb::IconWarning}));
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    EXPECT_TRUE(dialogs.inputCalls.empty());
}

TEST_F(EditSessionTest, RenameOneRowAsksNoQuestionAndPresetsItsName)
{
    list.SetSelected(3, true);
    // The blanks at both ends of the entered name are trimmed off by the list.
    dialogs.inputs = {std::string("  new name ")};
    session.RenameSelected(dialogs);
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    ASSERT_EQ(dialogs.inputCalls.size(), 1u);
    EXPECT_EQ(dialogs.inputCalls[0].caption, "changing server name...");
    EXPECT_EQ(dialogs.inputCalls[0].prompt, "new server name :");
    // The prompt is preset with the row's current name and allows 255 characters.
    EXPECT_EQ(dialogs.inputCalls[0].initial, "n4");
    EXPECT_EQ(dialogs.inputCalls[0].maxLength, 255);
    EXPECT_EQ(list.Name(3), "new name"); // as a load of the exported file gives it back
    EXPECT_EQ(list.Name(2), "n3");
}

TEST_F(EditSessionTest, RenameSeveralRowsAsksMultiEditFirst)
{
    list.SetSelected(1, true);
    list.SetSelected(4, true);

    // With two rows selected, a No to "multi edit?" stops before any input prompt.
    dialogs.answers = {DialogAnswer::No};
    session.RenameSelected(dialogs);
    EXPECT_TRUE(dialogs.inputCalls.empty());
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "multi edit?");
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Confirm");
    EXPECT_EQ(dialogs.messageBoxes[0].flags, mb::YesNo | mb::IconQuestion);

    // OK with an empty line clears the names of every selected row, nothing else.
    dialogs.answers = {DialogAnswer::Yes};
    dialogs.inputs = {std::string()};
    session.RenameSelected(dialogs);
    // The prompt is preset with the name of the first selected row.
    EXPECT_EQ(dialogs.inputCalls.at(0).initial, "n2");
    EXPECT_EQ(list.Name(1), "");
    EXPECT_EQ(list.Name(4), "");
    EXPECT_EQ(list.Name(0), "n1");
    EXPECT_EQ(list.Line(4), "5");
    EXPECT_EQ(list.SelectedCount(), 2u);
}

TEST_F(EditSessionTest, RenameCancelledChangesNothing)
{
    list.SetSelected(0, true);
    // A nullopt input stands for the input dialog being cancelled.
    dialogs.inputs = {std::nullopt};
    session.RenameSelected(dialogs);
    EXPECT_EQ(list.Name(0), "n1");
}

} // namespace
} // namespace quornel
