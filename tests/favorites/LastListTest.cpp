#include "favorites/LastList.h"

#include "favorites/FileOpenError.h"
#include "list/RowText.h"
#include "platform/AtomicFile.h"
#include "FavoritesTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace quornel {
namespace {

using namespace quornel::testing;
using namespace std::chrono_literals;
using Clock = LastListKeeper::Clock;

// Every byte a name can hold, the escapes' own characters among them.
std::string EveryByte()
{
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);
    return bytes + "\\t\\\\n\\";
}

class LastList : public TempDirTest {
protected:
    std::string File() const { return LastListFileName((dir / "cache" / "Quornel").string()); }
};

TEST_F(LastList, RowsComeBackExactlyAndInTheirOrder)
{
    EditSession kept;
    const Rows rows = {{"9.9.9.9:27015", "last"}, {"1.2.3.4:27016", EveryByte()}, {"5.6.7.8:27015", ""}, {"host.example:1", "\r\n\t"}, {"", "no address, as a loaded file may have"}};
    AppendRows(kept.List(), rows);
    WriteLastList(File(), kept.List()); // the cache folder is made
    EXPECT_EQ(KeptLastListSize(File()), 5u);

    EditSession session;
    EXPECT_EQ(BringBackLastList(session, File()), 5u);
    // The file keeps every byte; the list takes them as it takes any name.
    Rows held;
    for (const auto& [address, name] : rows)
        held.push_back({RowText(address), RowText(name)});
    EXPECT_EQ(RowsOf(session.List()), held);
    EXPECT_EQ(session.List().LineNumber(3), 4u);

    // Into a list that has rows, as a load merges: a row already there keeps its place and takes the kept name.
    EditSession busy;
    AppendRows(busy.List(), {{"5.6.7.8:27015", "mine"}, {"7.7.7.7:27015", "other"}});
    EXPECT_EQ(BringBackLastList(busy, File()), 4u);
    EXPECT_EQ(busy.List().size(), 6u);
    EXPECT_EQ(busy.List().Address(0), "5.6.7.8:27015");
}

TEST_F(LastList, NoKeptListOrADamagedOneBringsNothing)
{
    EditSession session;
    EXPECT_EQ(KeptLastListSize(File()), std::nullopt);
    EXPECT_THROW(BringBackLastList(session, File()), FileOpenError);

    WriteLastList(File(), ServerList());
    EXPECT_EQ(KeptLastListSize(File()), std::nullopt); // nothing to bring back

    for (const std::string& text : {std::string("Quornel last list\t1\n1.2.3.4:27015 no tab\n"),
                                    std::string("Quornel last list\t1\n1.2.3.4:27015\tbad \\x escape\n"),
                                    std::string("Quornel last list\t2\n1.2.3.4:27015\tone row of two\n"),
                                    std::string("Quornel last list\t1\n1.2.3.4:27015\tcut off"),
                                    std::string("\"Filters\"\n{\n}\n")}) {
        SCOPED_TRACE(text);
        WriteBytes(File(), text);
        EXPECT_THROW(BringBackLastList(session, File()), QuornelError);
        EXPECT_TRUE(session.List().empty());
    }
    EXPECT_EQ(KeptLastListSize(File()), std::nullopt);
}

TEST_F(LastList, KeeperWritesAChangeAtMostOnceASpacingAndAtTheClose)
{
    LastListKeeper keeper(File(), 5s);
    ServerList list;
    AppendRows(list, {{"1.2.3.4:27015", "a"}});
    const Clock::time_point t0{1000s};

    EXPECT_EQ(keeper.DueAt(), std::nullopt);
    EXPECT_FALSE(keeper.SaveAtClose(list)); // nothing changed: the kept list stays
    keeper.Changed(t0);
    EXPECT_EQ(keeper.DueAt(), t0);
    EXPECT_TRUE(keeper.SaveIfDue(list, t0));
    EXPECT_EQ(KeptLastListSize(File()), 1u);

    // Changes soon after a write wait for the spacing, together.
    AppendRows(list, {{"5.6.7.8:27015", "b"}});
    keeper.Changed(t0 + 1s);
    keeper.Changed(t0 + 2s);
    EXPECT_EQ(keeper.DueAt(), t0 + 5s);
    EXPECT_FALSE(keeper.SaveIfDue(list, t0 + 4s));
    EXPECT_EQ(KeptLastListSize(File()), 1u);
    EXPECT_TRUE(keeper.SaveIfDue(list, t0 + 5s));
    EXPECT_EQ(KeptLastListSize(File()), 2u);
    EXPECT_EQ(keeper.DueAt(), std::nullopt);

    // An emptied list leaves the kept one.
    list.Clear();
    keeper.Changed(t0 + 20s);
    EXPECT_FALSE(keeper.SaveIfDue(list, t0 + 20s));
    EXPECT_EQ(KeptLastListSize(File()), 2u);

    // The close writes a change without waiting; a brought-back list is what is kept already.
    AppendRows(list, {{"9.9.9.9:27015", "c"}});
    keeper.Changed(t0 + 21s);
    EXPECT_TRUE(keeper.SaveAtClose(list));
    EXPECT_EQ(KeptLastListSize(File()), 1u);
    keeper.Changed(t0 + 30s);
    keeper.MatchesKept();
    EXPECT_FALSE(keeper.SaveAtClose(list));
}

// A removal of more than ten rows (every server that did not answer, while
// the network was down) must not reach the kept list before the user has
// worked on for a minute, not even through a close.
TEST_F(LastList, KeeperHoldsTheListBeforeABigRemovalForAMinute)
{
    LastListKeeper keeper(File(), 5s);
    ServerList list;
    for (int i = 0; i < 20; ++i)
        AppendRows(list, {{"10.0.0." + std::to_string(i) + ":27015", "n"}});
    const Clock::time_point t0{1000s};
    keeper.Changed(t0);
    ASSERT_TRUE(keeper.SaveIfDue(list, t0));

    // Ten rows are no slip; the change not written yet is written before eleven go.
    EXPECT_FALSE(keeper.RemovingRows(list, 10, t0 + 1s));
    AppendRows(list, {{"10.0.1.1:27015", "new"}});
    keeper.Changed(t0 + 2s);
    EXPECT_TRUE(keeper.RemovingRows(list, 11, t0 + 3s));
    EXPECT_EQ(KeptLastListSize(File()), 21u);
    list.SelectAll(false);
    list.SetSelectedRange(0, 10, true);
    list.RemoveSelected();
    keeper.Changed(t0 + 3s);

    EXPECT_EQ(keeper.DueAt(), t0 + 63s);
    EXPECT_FALSE(keeper.SaveIfDue(list, t0 + 30s));
    EXPECT_FALSE(keeper.SaveAtClose(list, t0 + 62s));
    EXPECT_EQ(KeptLastListSize(File()), 21u);
    EXPECT_TRUE(keeper.SaveIfDue(list, t0 + 63s));
    EXPECT_EQ(KeptLastListSize(File()), 10u);

    // A second big removal right after a write: the kept list is that list already.
    EXPECT_FALSE(keeper.RemovingRows(list, 11, t0 + 70s));
    keeper.Changed(t0 + 70s);
    EXPECT_FALSE(keeper.SaveAtClose(list, t0 + 71s));
    EXPECT_TRUE(keeper.SaveAtClose(list, t0 + 130s));
}

TEST_F(LastList, AFailedWriteIsTriedAgainASpacingLater)
{
    // A folder where the file should be: its replacement fails.
    fs::create_directories(File() + "/in-the-way");
    LastListKeeper keeper(File(), 5s);
    ServerList list;
    AppendRows(list, {{"1.2.3.4:27015", "a"}});
    const Clock::time_point t0{1000s};
    keeper.Changed(t0);
    EXPECT_THROW(keeper.SaveIfDue(list, t0), FileWriteError);
    EXPECT_EQ(keeper.DueAt(), t0 + 5s);
    fs::remove_all(File());
    EXPECT_TRUE(keeper.SaveIfDue(list, t0 + 5s));
    EXPECT_EQ(KeptLastListSize(File()), 1u);
}

} // namespace
} // namespace quornel
