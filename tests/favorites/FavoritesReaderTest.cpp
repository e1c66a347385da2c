#include "favorites/FavoritesReader.h"

#include "favorites/FileOpenError.h"
#include "support/CountingObserver.h"
#include "FavoritesTestSupport.h"

#include <cerrno>

namespace quornel {
namespace {

using namespace quornel::testing;

const fs::path kData = fs::path(QUORNEL_TEST_DATA) / "favorites";

struct FixtureCase {
    std::string file;
    Rows expected;
    Rows before = {};
};

const std::vector<FixtureCase> kFixtures = {
    {"written_by_export.vdf", {{"10.0.0.5:27015", "Alpha"}, {"10.0.0.1:27016", "CS Server"}, {"192.168.1.1:27015", "Gamma"}}},
    // Blocks before the first "Favorites" and after its end are never read; other keys are ignored.
    {"game_file.vdf", {{"1.2.3.4:27015", "Padded Name"}, {"5.6.7.8:27016", "Second"}}},
    {"lf_line_ends.vdf", {{"1.1.1.1:1", "A"}, {"2.2.2.2:2", "B"}}},
    {"empty.vdf", {}},
    {"key_other_case.vdf", {}},
    {"key_and_brace_on_one_line.vdf", {}},
    // Its "2" { is not an entry; the entry's closing brace then ends the block.
    {"entry_number_and_brace_on_one_line.vdf", {{"1.1.1.1:1", "A"}}},
    // The nested block's brace ends the entry before its address; the entry's own brace ends the block.
    {"nested_block.vdf", {{"", "A"}}},
    // No escapes, as the game reads it: the name ends at the quote after its
    // backslash, which the list keeps as a slash (an escape to the import).
    {"escaped_quote.vdf", {{"1.1.1.1:1", "my /"}}},
    {"cr_line_ends.vdf", {}},
    {"cr_inside_line.vdf", {{"1.1.1.1:1", "ab"}}},
    {"ctrlz_at_line_start.vdf", {{"1.1.1.1:1", "A"}}},
    {"ctrlz_inside_line.vdf", {{"1.1.1.1:1", "kept"}, {"2.2.2.2:2", "B"}}},
    {"entry_open_at_end.vdf", {{"1.1.1.1:1", "A"}}},
    {"no_line_end_at_end.vdf", {{"1.1.1.1:1", "A"}}},
    // Nothing carries over between entries; the empty third entry merges into the first.
    {"missing_keys.vdf", {{"", "Only name"}, {"2.2.2.2:2", ""}}},
    {"repeated_address.vdf", {{"1.1.1.1:1", "Named later"}}},
    {"values_on_odd_lines.vdf", {{"1.1.1.1:1", "first"}, {"", "final"}, {"3.3.3.3:3", ""}}},
    {"merge_into_list.vdf",
     {{"1.1.1.1:1", "filled"}, {"2.2.2.2:2", "keep"}, {"host.example:1", "lower"}, {"1.1.1.1", "no port"}, {"Host.example:1", "upper"}},
     {{"1.1.1.1:1", ""}, {"2.2.2.2:2", "keep"}, {"host.example:1", "lower"}}},
};

TEST(ReadFavoritesFile, FixturesAtEveryReadBlockSize)
{
    for (const FixtureCase& c : kFixtures) {
        for (const size_t blockSize : {size_t{1}, size_t{2}, size_t{7}, size_t{64}, kFavoritesReadBlock}) {
            SCOPED_TRACE(c.file + " block " + std::to_string(blockSize));
            ServerList list;
            AppendRows(list, c.before);
            ReadFavoritesFile((kData / c.file).string(), list, blockSize);
            EXPECT_EQ(RowsOf(list), c.expected);
        }
    }
}

class ReadFavoritesFileTest : public TempDirTest {
};

TEST_F(ReadFavoritesFileTest, LinesLongerThanTheReadBlock)
{
    const std::string name(3 * kFavoritesReadBlock + 5, 'n');
    const std::string pad(kFavoritesReadBlock, ' ');
    const fs::path file = dir / "long.vdf";
    WriteBytes(file, "\"Favorites\"\r\n{\r\n{\r\n\"name\" \"" + name + "\"" + pad + "\r\n" + pad + "\"address\" \"1.2.3.4:5\"\r\n}\r\n}\r\n");
    ServerList list;
    ReadFavoritesFile(file.string(), list);
    EXPECT_EQ(RowsOf(list), (Rows{{"1.2.3.4:5", name}}));
}

TEST_F(ReadFavoritesFileTest, AFileThatCannotBeOpenedRaisesTheSystemsMessage)
{
    struct Case {
        fs::path path;
        int error;
        std::string message;
    };
    fs::create_directory(dir / "folder");
    // Windows refuses to open a folder as a file it may not read: the reader
    // names the folder as a folder there too.
    const Case folder{dir / "folder", EISDIR, "Is a directory"};
    for (const Case& c : {Case{dir / "missing.vdf", ENOENT, "No such file or directory"}, folder}) {
        ServerList list;
        list.AppendEntry("1.1.1.1:1", "");
        try {
            ReadFavoritesFile(c.path.string(), list);
            ADD_FAILURE();
        } catch (const FileOpenError& e) {
            EXPECT_EQ(e.error(), c.error);
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.path(), c.path.string());
        }
        EXPECT_EQ(RowsOf(list), (Rows{{"1.1.1.1:1", ""}}));
    }
}

TEST(ReadFavoritesFile, OneLoadIsOneChangeOfTheList)
{
    ServerList list;
    CountingObserver observer;
    list.SetObserver(&observer);
    ReadFavoritesFile((kData / "written_by_export.vdf").string(), list);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(observer.aboutToChange, 1);
    EXPECT_EQ(observer.changed, 1);
}

class LoadFavoritesTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        AppendRows(list, {{"9.9.9.9:9", "Z"}, {"0.0.0.1:1", "A"}});
    }
    EditSession session;
    ServerList& list = session.List();
};

TEST_F(LoadFavoritesTest, SortsTheNewRowsIn)
{
    session.Sort() = SortState{SortKey::Name, true};
    EXPECT_EQ(LoadFavoritesFile((kData / "lf_line_ends.vdf").string(), session), 2u);
    EXPECT_EQ(RowsOf(list), (Rows{{"0.0.0.1:1", "A"}, {"1.1.1.1:1", "A"}, {"2.2.2.2:2", "B"}, {"9.9.9.9:9", "Z"}}));
    EXPECT_EQ(list.Line(3), "4");
    EXPECT_EQ(session.State(), (ListState{true, false}));
}

TEST_F(LoadFavoritesTest, AFileThatCannotBeOpenedLeavesListAndNumbersAlone)
{
    EXPECT_THROW(LoadFavoritesFile((dir / "missing.vdf").string(), session), FileOpenError);
    EXPECT_EQ(RowsOf(list), (Rows{{"9.9.9.9:9", "Z"}, {"0.0.0.1:1", "A"}}));
    EXPECT_EQ(list.Line(0), "");
}

class ThrowingObserver final : public ServerListObserver {
public:
    void ListAboutToChange() override { throw QuornelError("view refused"); }
    void ListChanged() override {}
};

TEST_F(LoadFavoritesTest, AnErrorWhileReadingStillRefreshesTheList)
{
    ThrowingObserver observer;
    list.SetObserver(&observer);
    EXPECT_THROW(LoadFavoritesFile((kData / "lf_line_ends.vdf").string(), session), QuornelError);
    list.SetObserver(nullptr);
    EXPECT_EQ(list.Line(1), "2");
    EXPECT_EQ(list.size(), 2u);
}

} // namespace
} // namespace quornel
