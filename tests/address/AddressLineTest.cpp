/*
 * Tests the parsing of one typed address line, and the add command built on it, against a fake
 * host lookup. Each line passes through RewriteDelimiters first. AddressLine then yields a kind,
 * an address with port and a name. AddTypedLine runs this on an EditSession's list and hands back
 * the rewritten entry text and any failure.
 */
#include "address/AddressLine.h"
#include "support/FakeHostLookup.h"

#include <gtest/gtest.h>

namespace quornel {
namespace {

using Kind = AddressOutcome::Kind;

struct LineCase {
    std::string line;
    Kind kind;
    std::string address;
    std::string name;
};

class AddressLineTest : public ::testing::Test {
protected:
    AddressLineTest()
    {
        lookup.hosts = {{"game.example", "10.0.0.5"}, {"Game.Example", "10.0.0.6"}, {"01.2.3.4", "1.2.3.4"}, {"1.2.3", "1.2.0.3"}};
    }
    testing::FakeHostLookup lookup;
    HostNameResolver resolver{lookup};
};

TEST_F(AddressLineTest, Outcomes)
{
    // A missing port becomes 27015, and commas and tabs become ';' even inside the name. A literal
    // address with an odd port part is kept verbatim. A looked-up name becomes the default name,
    // and each occurrence of the host in the address part is replaced, as the doubled case shows.
    const std::vector<LineCase> cases = {
        {"1.2.3.4", Kind::Pair, "1.2.3.4:27015", ""},
        {"1.2.3.4:27016 ; my server", Kind::Pair, "1.2.3.4:27016", "my server"},
        {"1.2.3.4,my server", Kind::Pair, "1.2.3.4:27015", "my server"},
        {"1.2.3.4 ; a, b", Kind::Pair, "1.2.3.4:27015", "a; b"},
        {"1.2.3.4\tx\ty", Kind::Pair, "1.2.3.4:27015", "x;y"},
        {"   ", Kind::Nothing, "", ""},
        {" ; a name", Kind::Nothing, "", ""},
        {"", Kind::Nothing, "", ""},
        {"1.2.3.4:", Kind::Pair, "1.2.3.4:", ""},
        {"1.2.3.4 : x", Kind::Pair, "1.2.3.4 : x", ""},
        {"1.2.3.4:1:2", Kind::Pair, "1.2.3.4:1:2", ""},
        {"game.example", Kind::Pair, "10.0.0.5:27015", "game.example"},
        {"game.example ; mine", Kind::Pair, "10.0.0.5:27015", "mine"},
        {"game.example:27017", Kind::Pair, "10.0.0.5:27017", "game.example"},
        {"game.example :27017", Kind::Pair, "10.0.0.5 :27017", "game.example"},
        {"game.example:game.example", Kind::Pair, "10.0.0.5:10.0.0.5", "game.example"},
        {"Game.Example", Kind::Pair, "10.0.0.6:27015", "Game.Example"},
        {"01.2.3.4", Kind::Pair, "1.2.3.4:27015", "01.2.3.4"},
        {"1.2.3", Kind::Pair, "1.2.0.3:27015", "1.2.3"},
        {"nowhere.invalid, x", Kind::FailedLookup, "", ""},
        {"nowhere.invalid:27015", Kind::FailedLookup, "", ""},
    };
    for (const LineCase& c : cases) {
        const AddressOutcome outcome = AddressLine(RewriteDelimiters(c.line), resolver);
        EXPECT_EQ(outcome.kind, c.kind) << c.line;
        EXPECT_EQ(outcome.address, c.address) << c.line;
        EXPECT_EQ(outcome.name, c.name) << c.line;
    }
}

TEST_F(AddressLineTest, LiteralAddressesNeedNoLookup)
{
    for (const char* line : {"1.2.3.4", "1.2.3.4:5", "1.2.3.4 ; x", "", " ; x"})
        EXPECT_FALSE(NeedsLookup(RewriteDelimiters(line))) << line;
    // Only the side effect is checked here: a literal address must not start any lookup on the
    // fake.
    AddressLine("1.2.3.4:5 ; x", resolver);
    EXPECT_TRUE(lookup.started.empty());
    EXPECT_TRUE(NeedsLookup("game.example"));
    // A bare port has an empty host, which counts as needing lookup; that lookup is then refused,
    // as the next test expects.
    EXPECT_TRUE(NeedsLookup(":27015"));
}

TEST_F(AddressLineTest, EmptyHostBeforeAColonCannotBeLookedUp)
{
    try {
        AddressLine(":27015", resolver);
        FAIL();
    } catch (const QuornelError& e) {
        EXPECT_STREQ(e.what(), "DNS lookup: invalid host name.");
    }
}

class AddClickTest : public AddressLineTest {
protected:
    // Runs the add command as the window does: the rewritten line goes back
    // into the entry box, then a failure is raised.
    void Add(const std::string& text)
    {
        // The entry text is taken before rethrowing, so a failing add still leaves the rewritten
        // line behind.
        AddResult result = AddTypedLine(session, text, resolver);
        entryText = result.entryText;
        if (result.failure)
            std::rethrow_exception(result.failure);
    }
    void ExpectIdle()
    {
        EXPECT_FALSE(session.Busy());
        EXPECT_FALSE(session.State().busy);
    }
    EditSession session;
    ServerList& list = session.List();
    SortState& sort = session.Sort();
    std::string entryText;
};

TEST_F(AddClickTest, RewritesTheEntryAndAppendsOrMerges)
{
    Add("1.2.3.4,my server");
    EXPECT_EQ(entryText, "1.2.3.4;my server");
    Add("5.6.7.8\t");
    EXPECT_EQ(entryText, "5.6.7.8;");
    // Each appended entry gets the next line number as text, "1" and then "2".
    EXPECT_EQ(list.Entries(), (std::vector<ServerEntry>{{"1", "1.2.3.4:27015", "my server"}, {"2", "5.6.7.8:27015", ""}}));
    EXPECT_TRUE(session.State().hasRows);

    // A duplicate fills an empty name and does not renumber.
    list.SetSelected(0, true);
    list.RemoveSelected(); // leaves line "2" at position 0
    Add("5.6.7.8 ; filled");
    EXPECT_EQ(list.Entries(), (std::vector<ServerEntry>{{"2", "5.6.7.8:27015", "filled", true}}));
    ExpectIdle();
}

TEST_F(AddClickTest, FailedLookupRaisesAndLeavesTheBusyState)
{
    try {
        Add("nowhere.invalid, x");
        FAIL();
    } catch (const QuornelError& e) {
        EXPECT_STREQ(e.what(), "host lookup failed !");
    }
    // The comma was rewritten even though the lookup failed, and the busy state is cleared on the
    // failure path.
    EXPECT_EQ(entryText, "nowhere.invalid; x");
    EXPECT_TRUE(list.empty());
    ExpectIdle();
    EXPECT_THROW(Add(":1"), QuornelError);
    ExpectIdle();
    Add("   ");
    EXPECT_TRUE(list.empty());
}

TEST_F(AddClickTest, BusyWhileWaitingAndTheListStaysLive)
{
    list.AppendEntry("9.9.9.9:1", "Zed");
    list.NumberLines();
    bool sawBusy = false;
    // The fake calls this while the add waits on the lookup. The session must report busy with
    // state {false, true}, and a sort by name started mid-wait must take effect.
    lookup.onWait = [&] {
        sawBusy = session.Busy() && session.State() == ListState{false, true};
        // A header click during the wait re-sorts at once.
        if (sort.key == SortKey::None)
            session.SortBy(SortKey::Name);
    };
    Add("game.example ; Alpha");
    EXPECT_TRUE(sawBusy);
    // The new row is placed by the name sort set during the wait, ahead of Zed, and the line
    // numbers follow the sorted order.
    EXPECT_EQ(list.Entries(), (std::vector<ServerEntry>{{"1", "10.0.0.5:27015", "Alpha"}, {"2", "9.9.9.9:1", "Zed"}}));
    ExpectIdle();
}

} // namespace
} // namespace quornel
