/*
 * Tests CopySelectedRows against a fake clipboard and fake dialogs, and a copy pasted back with
 * PasteFromClipboard. With nothing selected a copy only beeps a warning. With a selection it
 * always writes, even empty text, and a clipboard that cannot be opened throws QuornelError to the
 * caller. Whole rows copied and pasted back reproduce the rows.
 */
#include "clipboard/CopyText.h"
#include "clipboard/Paste.h"
#include "ClipboardFakes.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

TEST(CopySelectedRows, NothingSelectedOnlyBeeps)
{
    ServerList list;
    list.AppendEntry("1.2.3.4:27015", "A");
    testing::FakeClipboard clipboard;
    clipboard.text = "before";
    testing::FakeDialogs dialogs;
    for (const CopyForm form : {CopyForm::WholeRows, CopyForm::Addresses, CopyForm::Names})
        CopySelectedRows(list, form, clipboard, dialogs);
    // One warning beep per form, and the old text is kept with no write.
    EXPECT_EQ(dialogs.beeps, (std::vector<unsigned>{mb::IconWarning, mb::IconWarning, mb::IconWarning}));
    EXPECT_EQ(clipboard.text, "before");
    EXPECT_EQ(clipboard.writes, 0);
}

TEST(CopySelectedRows, EmptyTextStillReplacesTheClipboard)
{
    ServerList list;
    list.AppendEntry("1.2.3.4:27015", "");
    list.SetSelected(0, true);
    testing::FakeClipboard clipboard;
    clipboard.text = "before";
    testing::FakeDialogs dialogs;
    CopySelectedRows(list, CopyForm::Names, clipboard, dialogs);
    // The only selected row has no name, so the Names form writes empty text over "before".
    EXPECT_EQ(clipboard.text, "");
    EXPECT_TRUE(dialogs.beeps.empty());

    clipboard.locked = true;
    EXPECT_THROW(CopySelectedRows(list, CopyForm::WholeRows, clipboard, dialogs), QuornelError);
}

TEST(CopyAndPaste, WholeRowsPasteBackIntoTheSameRows)
{
    EditSession session;
    ServerList& list = session.List();
    // A semicolon inside a name, an empty name and port 0 must all survive the round trip.
    list.AppendEntry("1.2.3.4:27015", "first; server");
    list.AppendEntry("5.6.7.8:27016", "");
    list.AppendEntry("9.9.9.9:0", "x");
    list.NumberLines();
    list.SelectAll();
    testing::FakeClipboard clipboard;
    testing::FakeDialogs dialogs;
    CopySelectedRows(list, CopyForm::WholeRows, clipboard, dialogs);

    testing::FakeHostLookup lookup;
    HostNameResolver resolver(lookup);
    EditSession fresh;
    EXPECT_EQ(PasteFromClipboard(fresh, resolver, clipboard, dialogs).failedText, "");
    // Pasted back into its own list, every row is a duplicate, so the list keeps its 3 rows. Every
    // address is literal, so no lookup starts.
    EXPECT_EQ(PasteFromClipboard(session, resolver, clipboard, dialogs).failedText, "");
    list.SelectAll(false);
    EXPECT_EQ(fresh.List().Entries(), list.Entries());
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(lookup.started.empty());
}

} // namespace
} // namespace quornel
