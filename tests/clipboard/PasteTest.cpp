/*
 * Tests PasteFromClipboard, which reads the clipboard's text line by line into the session's list
 * and looks up host names through a resolver backed by a fake lookup. The fixture holds the
 * session and its list, the fake lookup, the resolver on it, and the fake clipboard and dialogs.
 * Paste puts text on the clipboard and pastes it, and Rows snapshots the list. After every paste,
 * even a failed one, the session must be idle and the list numbered in sequence.
 */
#include "clipboard/Paste.h"
#include "clipboard/MemoryClipboard.h"
#include "ClipboardFakes.h"
#include "address/AddressLine.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quornel {
namespace {

struct Row {
    std::string address, name;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << "{" << row.address << " | " << row.name << "}";
}

class PasteTest : public ::testing::Test {
protected:
    // The host names the fake lookup answers in these tests.
    PasteTest() { lookup.hosts = {{"game.example", "10.0.0.5"}, {"Other.Example", "10.0.0.6"}}; }

    PasteResult Paste(const std::string& text)
    {
        clipboard.text = text;
        return PasteFromClipboard(session, resolver, clipboard, dialogs);
    }

    std::vector<Row> Rows() const
    {
        std::vector<Row> rows;
        for (size_t pos = 0; pos < list.size(); ++pos)
            rows.push_back({std::string(list.Address(pos)), std::string(list.Name(pos))});
        return rows;
    }

    // Three numbered rows, then the middle one removed: the numbers have a gap.
    void ListWithGap()
    {
        for (const char* address : {"9.9.9.1:1", "9.9.9.2:1", "9.9.9.3:1"})
            list.AppendEntry(address, "old");
        list.NumberLines();
        list.SetSelected(1, true);
        // Removing row 2 leaves the numbers 1 and 3, so a renumbering shows as Line(1) becoming
        // "2".
        list.RemoveSelected();
        list.SelectAll(false);
    }

    void ExpectIdleControls() const
    {
        EXPECT_FALSE(session.Busy());
        EXPECT_EQ(session.State(), (ListState{!list.empty(), false}));
        EXPECT_TRUE(list.LinesAreSequential());
    }

    EditSession session;
    ServerList& list = session.List();
    testing::FakeHostLookup lookup;
    HostNameResolver resolver{lookup};
    testing::FakeClipboard clipboard;
    testing::FakeDialogs dialogs;
};

TEST_F(PasteTest, Outcomes)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string text;
        std::vector<Row> rows;
        std::string failed;
        size_t failedLines = 0;
    };
    const std::vector<Case> cases = {
        {"two lines, the last without a line end", "1.2.3.4\n5.6.7.8", {{"1.2.3.4:27015", ""}, {"5.6.7.8:27015", ""}}, ""},
        {"ports and names", "1.2.3.4:27016 ; my server\r\n5.6.7.8,a, b\r\n",
         {{"1.2.3.4:27016", "my server"}, {"5.6.7.8:27015", "a; b"}}, ""},
        {"tabs become semicolons", "1.2.3.4\tA\tB\r1.2.3.5\t", {{"1.2.3.4:27015", "A;B"}, {"1.2.3.5:27015", ""}}, ""},
        {"port text kept as typed", "1.2.3.4:\n1.2.3.4 : x", {{"1.2.3.4:", ""}, {"1.2.3.4 : x", ""}}, ""},
        {"blank lines and names alone", "\r\n   \r\n\t\r\n ; name only\n\n", {}, ""},
        {"duplicates: the first name wins", "1.2.3.4;first\n1.2.3.4;second", {{"1.2.3.4:27015", "first"}}, ""},
        {"duplicates: a later name fills an empty one", "1.2.3.4\n1.2.3.4 ;second\n1.2.3.4;third",
         {{"1.2.3.4:27015", "second"}}, ""},
        {"host names", "game.example:27017\r\nOther.Example, named\r\ngame.example:27017,x",
         {{"10.0.0.5:27017", "game.example"}, {"10.0.0.6:27015", "named"}}, ""},
        {"failed lookups logged rewritten, blanks kept", " bad.invalid , x\tY \r\n1.2.3.4\nalso.invalid:1\n",
         {{"1.2.3.4:27015", ""}}, " bad.invalid ; x;Y \r\nalso.invalid:1\r\n", 2},
        {"not literal: looked up", "01.2.3.4\n1.2.3", {}, "01.2.3.4\r\n1.2.3\r\n", 2},
        {"the text ends at a NUL", "1.2.3.4\0\n5.6.7.8"s, {{"1.2.3.4:27015", ""}}, ""},
    };
    // The list is cleared before each case, so duplicates are judged only within one text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.Clear();
        const PasteResult result = Paste(c.text);
        EXPECT_TRUE(result.pasted);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(result.rowsAdded, c.rows.size());
        EXPECT_EQ(result.failedText, c.failed);
        EXPECT_EQ(result.failedLines, c.failedLines);
        ExpectIdleControls();
    }
    // No case beeps, even those that add nothing.
    EXPECT_TRUE(dialogs.beeps.empty());
}

TEST_F(PasteTest, LiteralReadingAgreesWithAddressLine)
{
    const std::vector<std::string> lines = {
        "1.2.3.4", " 1.2.3.4 ; a;b ", "1.2.3.4:", "1.2.3.4 : x:y", "1.2.3.4:27016;", "   ", ";name", "", "255.255.255.255:0",
        "1.2.3.256", "01.2.3.4", "1.2.3", "host:1;n", ":27015", " : ; x", "1.2.3.4 5",
    };
    std::string scratch;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const LiteralAddressLine literal = ReadLiteralAddressLine(line, scratch);
        // The quick reading sends to lookup exactly the lines that NeedsLookup names. Every other
        // line must read the same as AddressLine reads it, and no lookup may start.
        EXPECT_EQ(literal.kind == LiteralAddressLine::Kind::NeedsLookup, NeedsLookup(line));
        if (literal.kind == LiteralAddressLine::Kind::NeedsLookup)
            continue;
        const AddressOutcome outcome = AddressLine(line, resolver);
        EXPECT_EQ(literal.kind == LiteralAddressLine::Kind::Pair, outcome.kind == AddressOutcome::Kind::Pair);
        EXPECT_EQ(literal.address, outcome.address);
        EXPECT_EQ(literal.name, outcome.name);
    }
    EXPECT_TRUE(lookup.started.empty());
}

TEST_F(PasteTest, ClipboardWithoutTextOnlyBeeps)
{
    ListWithGap();
    clipboard.text.reset();
    const PasteResult result = PasteFromClipboard(session, resolver, clipboard, dialogs);
    EXPECT_FALSE(result.pasted);
    EXPECT_EQ(result.failedText, "");
    EXPECT_EQ(dialogs.beeps, std::vector<unsigned>{mb::IconWarning});
    // HasText is asked first, so Text is never called.
    EXPECT_EQ(clipboard.reads, 0);
    EXPECT_FALSE(list.LinesAreSequential()); // no renumbering
}

// A drop or the command line's input is pasted from a clipboard in memory,
// whose one read hands the text over.
TEST_F(PasteTest, MemoryClipboardIsPastedOnceAndThenEmpty)
{
    // MemoryClipboard gives its text to the first read and then holds none until it is set again.
    MemoryClipboard memory("1.2.3.4\r\n5.6.7.8:9;named");
    PasteFromClipboard(session, resolver, memory, dialogs);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.Address(0), "1.2.3.4:27015");
    EXPECT_EQ(list.Name(1), "named");
    EXPECT_FALSE(memory.HasText());
    EXPECT_EQ(memory.Text(), std::nullopt);
    memory.SetText("x");
    EXPECT_EQ(memory.Text(), "x");
}

TEST_F(PasteTest, EmptyTextStillRenumbers)
{
    ListWithGap();
    Paste("");
    EXPECT_TRUE(dialogs.beeps.empty());
    // "2" where the gap left "3": even the empty paste renumbered the list.
    EXPECT_EQ(list.Line(1), "2");
    ExpectIdleControls();
}

TEST_F(PasteTest, UnstartableLookupEndsThePasteAndKeepsEarlierRows)
{
    ListWithGap();
    // ":27015 ; x" has no host, so its lookup cannot start and the paste throws there.
    clipboard.text = "1.2.3.4\nbad.invalid\n:27015 ; x\n5.6.7.8\n";
    try {
        PasteFromClipboard(session, resolver, clipboard, dialogs);
        FAIL() << "no error";
    } catch (const QuornelError& e) {
        EXPECT_STREQ(e.what(), "DNS lookup: invalid host name.");
    }
    EXPECT_EQ(Rows(), (std::vector<Row>{{"9.9.9.1:1", "old"}, {"9.9.9.3:1", "old"}, {"1.2.3.4:27015", ""}}));
    EXPECT_EQ(list.Line(2), "3");
    ExpectIdleControls();
}

TEST_F(PasteTest, ClipboardThatCannotBeOpenedStillEndsTheBusyState)
{
    ListWithGap();
    clipboard.text = "1.2.3.4";
    clipboard.locked = true;
    EXPECT_THROW(PasteFromClipboard(session, resolver, clipboard, dialogs), QuornelError);
    // The throw leaves the two rows untouched, and the check below confirms the session is idle
    // again.
    EXPECT_EQ(list.size(), 2u);
    ExpectIdleControls();
}

class ChangeCounter final : public ServerListObserver {
public:
    // open marks a change that has begun and not yet ended.
    void ListAboutToChange() override { open = true; }
    void ListChanged() override
    {
        open = false;
        ++changes;
    }
    bool open = false;
    int changes = 0;
};

TEST_F(PasteTest, BusyDuringLookupsWithNoChangeLeftOpen)
{
    ChangeCounter counter;
    list.SetObserver(&counter);
    list.AppendEntry("9.9.9.9:1", "removed while waiting");
    list.SetSelected(0, true);
    bool waited = false;
    // Called while the paste waits on the lookup. No list change may be open then, and the list
    // can still be changed from outside, as the removal shows.
    lookup.onWait = [&] {
        waited = true;
        EXPECT_FALSE(counter.open);
        EXPECT_TRUE(session.Busy());
        EXPECT_TRUE(session.State().busy);
        if (list.SelectedCount() == 1 && list.Name(0) == "removed while waiting")
            list.RemoveSelected(); // the Del key still works during the wait
    };
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "10.1." + std::to_string(i / 256) + "." + std::to_string(i % 256) + "\r\n";
    // The copy after game.example is all duplicates, so 500 rows plus game.example make 501 once
    // the old row is gone.
    text += "game.example\r\n" + text;
    counter.changes = 0;
    Paste(text);
    EXPECT_TRUE(waited);
    EXPECT_EQ(list.size(), 501u);
    EXPECT_EQ(list.Name(500), "game.example");
    // The runs before and after the lookup, the removal, the new row, the renumbering.
    EXPECT_EQ(counter.changes, 5);
    ExpectIdleControls();
    list.SetObserver(nullptr);
}

TEST_F(PasteTest, SortedListIsResortedAndNumbered)
{
    // With an address sort, pasted rows take numeric address order (9 before 10) and are numbered.
    session.Sort().key = SortKey::Address;
    Paste("9.0.0.1;b\n10.0.0.2;a\n1.0.0.3;c");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"1.0.0.3:27015", "c"}, {"9.0.0.1:27015", "b"}, {"10.0.0.2:27015", "a"}}));
    EXPECT_EQ(list.Line(2), "3");
}

} // namespace
} // namespace quornel
