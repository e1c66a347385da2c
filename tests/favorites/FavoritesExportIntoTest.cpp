/*
 * Tests composing an export into an existing favourites text and writing the result to disk.
 * ComposeFavoritesInto replaces only the chosen game's entries in the favourites block and keeps
 * every other byte, the file's line endings and other games' entries; the tests check this by
 * reading results back through the import parser and comparing the text before and after the
 * entries with the original. Key numbering, name escaping, odd layouts and embedded NUL bytes are
 * covered separately. ExportFavoritesInto is then tested whole: creating a missing file in the
 * Steam layout, refusing text that does not parse, the running-Steam check and its force override,
 * a failed atomic write, kept permissions and symbolic links.
 */
#include "favorites/FavoritesComposer.h"
#include "favorites/FavoritesExportInto.h"

#include "platform/AtomicFile.h"
#include "favorites/FavoritesImport.h"
#include "favorites/KeyValues.h"
#include "favorites/FavoritesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace quornel {
namespace {

using testing::AppendRows;
using testing::ReadBytes;
using testing::Rows;
using testing::TempDirTest;
using testing::Tree;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Fixture folder, taken from a compile-time definition.
const std::string kData = std::string(QUORNEL_TEST_DATA) + "/export_into/";

// Builds a list holding the given rows in order.
ServerList ListOf(const Rows& rows)
{
    ServerList list;
    AppendRows(list, rows);
    return list;
}

// What the import makes of the text's favourites; fails the test when the
// text does not read whole.
Rows ReadBack(const std::string& text)
{
    // A parse fault marks the test failed but the rows read so far are still returned, so the
    // comparison that follows shows what was lost.
    const KeyValues document = KeyValues::Parse(text);
    EXPECT_FALSE(document.Fault()) << document.Fault()->Describe() << "\n" << text;
    Rows rows;
    for (const ImportedServer& server : ExtractFavorites(document, false))
        rows.emplace_back(server.address, server.name);
    return rows;
}

// The game's favourites as the import takes them, in address order.
Rows GameRows(const std::string& text, const std::string& appid = "10")
{
    // Only entries of the given appid are read; sorting makes comparisons ignore where entries
    // were placed.
    const KeyValues document = KeyValues::Parse(text);
    EXPECT_FALSE(document.Fault()) << document.Fault()->Describe() << "\n" << text;
    Rows rows;
    for (const ImportedServer& server : ExtractGameFavorites(document, false, appid).servers)
        rows.emplace_back(server.address, server.name);
    std::sort(rows.begin(), rows.end());
    return rows;
}

Rows Sorted(Rows rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

FavoritesGame Game(const std::string& appid = "10", const std::string& account = "0")
{
    FavoritesGame game;
    game.appid = appid;
    game.accountId = account;
    return game;
}

// The text an export makes of original: the game's favourites become the list's rows.
std::string Compose(std::string_view original, const ServerList& list, const FavoritesGame& game = Game(), bool removeMissing = true)
{
    return ComposeFavoritesInto(original, list, game, removeMissing).text;
}

ExportIntoOptions Options(bool force = false, bool removeMissing = true)
{
    ExportIntoOptions options;
    options.force = force;
    options.removeMissing = removeMissing;
    return options;
}

// The keys of the first "favorites" block's children, in order.
std::vector<std::string> EntryKeys(const std::string& text)
{
    // Looks only at the root's top blocks and their children, compares "favorites" ignoring case,
    // and returns at the first match; the result is empty when no such block exists there.
    const KeyValues document = KeyValues::Parse(text);
    std::vector<std::string> keys;
    for (const KeyValuesNode& top : document.Children(document.Root())) {
        for (const KeyValuesNode& block : document.Children(top)) {
            if (!EqualsIgnoringCase(block.key, "favorites"))
                continue;
            for (const KeyValuesNode& entry : document.Children(block))
                keys.emplace_back(entry.key);
            return keys;
        }
    }
    return keys;
}

// PlaceOf gives byte offsets into the text: the key's span, the gap up to the value, and the
// value's span up to its end.
TEST(KeyValuesPlaces, EveryNodeKnowsWhereItStands)
{
    // Quoted, escaped, unquoted and a block with a closing brace on its own line.
    const std::string text = "\"a\"\t\"b\\\"c\"\nkey value\n\"blk\" {\n}\n";
    const KeyValues document = KeyValues::ParseWithPlaces(text);
    ASSERT_FALSE(document.Fault());
    std::vector<std::string> seen;
    for (const KeyValuesNode& node : document.Children(document.Root())) {
        const KeyValuesPlace& place = document.PlaceOf(node);
        seen.push_back(text.substr(place.keyBegin, place.keyEnd - place.keyBegin) + "|" +
                       text.substr(place.keyEnd, place.valueBegin - place.keyEnd) + "|" +
                       text.substr(place.valueBegin, place.end - place.valueBegin));
    }
    // Quotes and escapes stay in the spans as written; a block's value runs from its opening brace
    // to its closing one.
    EXPECT_EQ(seen, (std::vector<std::string>{"\"a\"|\t|\"b\\\"c\"", "key| |value", "\"blk\"| |{\n}"}));
}

// One row already in every fixture's favourites where the case names it, the
// others new; the names carry what must be escaped.
const Rows kRows = {
    {"192.0.2.99:27015", "Plain"},
    {"192.0.2.98:27016", "say \"hi\""},
    {"192.0.2.97:27015", "back\\slash\\"},
    {"192.0.2.96:27015", ""},
};

// One fixture file and what an export of kRows (plus one kept row) must make of it.
struct LayoutCase {
    const char* file;
    std::string appid;
    std::string keptAddress; // an address of the game's favourites in the file that the list keeps
    std::string head;        // the text up to the entries ends with this
    std::string tail;        // the text from the end of the entries on (after head)
    // Entry keys expected after the export, in order: kept entries keep theirs and new ones
    // follow.
    std::vector<std::string> keys;
    std::string untouched; // an entry of another game, byte for byte
};

TEST(ExportInto, EveryLayoutReadsBackAsTheListWithEveryOtherByteKept)
{
    // An entry of appid 240 from steam_client.vdf; the CRLF copy below is built by turning each LF
    // into CR LF.
    const std::string lima = "\t\t\"2\"\n\t\t{\n\t\t\t\"name\"\t\t\"Lima\"\n\t\t\t\"address\"\t\t\"198.51.100.8:27016\"\n"
                             "\t\t\t\"LastPlayed\"\t\t\"0\"\n\t\t\t\"appid\"\t\t\"240\"\n\t\t\t\"accountid\"\t\t\"12345678\"\n\t\t}\n";
    std::string limaCrlf;
    for (const char c : lima)
        limaCrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // no_favorites.vdf has no favourites block, so one is made and the four kRows take keys 1 to
    // 4; the trailing_nul tail is built with an explicit length so the NUL and the bytes after it
    // stay in the string.
    const LayoutCase cases[] = {
        {"steam_client.vdf", "10", "198.51.100.7:27015", "\t\"favorites\"\n\t{\n", "\t}\n\t\"history\"", {"1", "2", "3", "4", "5", "6"}, lima},
        {"steam_client_crlf.vdf", "10", "198.51.100.7:27015", "\t\"favorites\"\r\n\t{\r\n", "\t}\r\n\t\"history\"", {"1", "2", "3", "4", "5", "6"},
         limaCrlf},
        {"standalone_client.vdf", "80", "203.0.113.21:27015", "\t\"favorites\"\r\n\t{\r\n", "\t}\r\n\t\"history\"", {"1", "2", "3", "4", "5"}, ""},
        {"old_layout.vdf", "10", "192.0.2.31:27016", "\t\"Favorites\"\r\n\t{\r\n", "\t}\r\n}\r\n", {"2", "3", "4", "5", "6"}, ""},
        {"no_favorites.vdf", "10", "", "        \"Ping\"  \"50\"\n    }\n", "}\n", {"1", "2", "3", "4"}, ""},
        {"trailing_nul.vdf", "10", "192.0.2.50:27015", "\t\"favorites\"\n\t{\n", std::string("\t}\n}\n\0garbage after the end\n", 27),
         {"1", "2", "3", "4", "5"}, ""},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string original = ReadBytes(kData + c.file);
        ASSERT_FALSE(original.empty());
        Rows rows = kRows;
        // Inserting one of the file's own addresses makes the list keep an existing entry, which
        // must keep its key.
        if (!c.keptAddress.empty())
            rows.insert(rows.begin() + 1, {c.keptAddress, "Kept"});
        const ServerList list = ListOf(rows);

        const std::string written = Compose(original, list, Game(c.appid));
        EXPECT_EQ(GameRows(written, c.appid), Sorted(testing::RowsOf(list)));
        EXPECT_EQ(EntryKeys(written), c.keys);
        if (!c.untouched.empty()) {
            EXPECT_NE(written.find(c.untouched), std::string::npos) << written;
        }

        // headEnd is the first byte after the head; the tail is searched from there, so the bytes
        // before headEnd and after tailStart must match the original exactly.
        const size_t headEnd = original.find(c.head) + c.head.size();
        const size_t tailStart = original.find(c.tail, headEnd);
        ASSERT_NE(tailStart, std::string::npos);
        EXPECT_EQ(written.substr(0, headEnd), original.substr(0, headEnd));
        ASSERT_GE(written.size(), original.size() - tailStart);
        EXPECT_EQ(written.substr(written.size() - (original.size() - tailStart)), original.substr(tailStart));

        // New entries use the file's line ending: CR LF in every line if the original has any CR
        // LF, LF alone otherwise.
        const bool crlf = original.find("\r\n") != std::string::npos;
        // Only the rewritten entries, between the unchanged head and tail.
        const std::string entries = written.substr(headEnd, written.size() - (original.size() - tailStart) - headEnd);
        for (size_t pos = entries.find('\n'); pos != std::string::npos; pos = entries.find('\n', pos + 1))
            EXPECT_EQ(pos > 0 && entries[pos - 1] == '\r', crlf) << "line ending at " << pos;

        // A second export of the same list changes nothing.
        EXPECT_EQ(Compose(written, list, Game(c.appid)), written);
    }
}

TEST(ExportInto, NewEntriesTakeTheGamesAppIdAndAccountAndKeptOnesKeepTheirFields)
{
    // Kilo (this game's, not in the list) stays when not asked to go; Lima is
    // another game's; new entries follow the first old entry's keys.
    const std::string steam = ReadBytes(kData + "steam_client.vdf");
    // removeMissing is false; Lima's address is in the list, but its entry belongs to appid 240,
    // so a new appid 10 entry is added for it instead of the old one being reused.
    const ComposedFavorites composed =
        ComposeFavoritesInto(steam, ListOf({{"10.0.0.1:27015", "New"}, {"198.51.100.8:27016", "Lima again"}}), Game("10", "555"), false);
    const size_t favoritesEnd = steam.find("\t}\n\t\"history\"");
    EXPECT_EQ(composed.text, steam.substr(0, favoritesEnd) +
                                 "\t\t\"3\"\n\t\t{\n\t\t\t\"name\"\t\t\"New\"\n\t\t\t\"address\"\t\t\"10.0.0.1:27015\"\n"
                                 "\t\t\t\"LastPlayed\"\t\t\"0\"\n\t\t\t\"appid\"\t\t\"10\"\n\t\t\t\"accountid\"\t\t\"555\"\n\t\t}\n"
                                 "\t\t\"4\"\n\t\t{\n\t\t\t\"name\"\t\t\"Lima again\"\n\t\t\t\"address\"\t\t\"198.51.100.8:27016\"\n"
                                 "\t\t\t\"LastPlayed\"\t\t\"0\"\n\t\t\t\"appid\"\t\t\"10\"\n\t\t\t\"accountid\"\t\t\"555\"\n\t\t}\n" +
                                 steam.substr(favoritesEnd));
    // Kilo is this game's only entry that the list lacks, reported as missing but not removed.
    EXPECT_EQ(composed.changes.missing, (std::vector<FavoriteChange>{{"198.51.100.7:27015", "Kilo \"quoted\"", ""}}));
    EXPECT_EQ(composed.changes.OtherGamesCount(), 1u);
    EXPECT_FALSE(composed.changes.missingRemoved);

    // A kept entry changes only its name's value: its key, place and LastPlayed stay.
    const ComposedFavorites renamed = ComposeFavoritesInto(steam, ListOf({{"198.51.100.7:27015", "Kilo"}}), Game(), false);
    std::string expected = steam;
    const std::string oldName = "\"Kilo \\\"quoted\\\"\"";
    expected.replace(expected.find(oldName), oldName.size(), "\"Kilo\"");
    EXPECT_EQ(renamed.text, expected);
    EXPECT_EQ(renamed.changes.renamed, (std::vector<FavoriteChange>{{"198.51.100.7:27015", "Kilo", "Kilo \"quoted\""}}));

    // "gamedir" is no number: a new entry goes without it; keys keep their spelling.
    const std::string standalone = ReadBytes(kData + "standalone_client.vdf");
    // The standalone file spells its keys "lastplayed" and "appID"; the new entry copies those
    // spellings and leaves out gamedir.
    const std::string entry = Compose(standalone, ListOf({{"10.0.0.2:27015", "Fresh"}}), Game("80"));
    EXPECT_NE(entry.find("\t\t\"2\"\r\n\t\t{\r\n\t\t\t\"name\"\t\t\"Fresh\"\r\n\t\t\t\"address\"\t\t\"10.0.0.2:27015\"\r\n"
                         "\t\t\t\"lastplayed\"\t\t\"0\"\r\n\t\t\t\"appID\"\t\t\"80\"\r\n\t\t}\r\n\t}\r\n\t\"history\""),
              std::string::npos)
        << entry;
}

// A layout the composer must handle; written, when given, is the exact text expected.
struct OddCase {
    const char* label;
    std::string text;
    std::string written; // empty: only the read-back is checked
};

TEST(ExportInto, OddLayoutsStayReadable)
{
    const Rows rows = {{"10.0.0.1:27015", "A"}, {"10.0.0.2:27015", "B"}};
    const OddCase cases[] = {
        {"an empty block", "\"Filters\"\n{\n\t\"favorites\"\n\t{\n\t}\n}\n",
         "\"Filters\"\n{\n\t\"favorites\"\n\t{\n"
         "\t\t\"1\"\n\t\t{\n\t\t\t\"name\"\t\t\"A\"\n\t\t\t\"address\"\t\t\"10.0.0.1:27015\"\n\t\t}\n"
         "\t\t\"2\"\n\t\t{\n\t\t\t\"name\"\t\t\"B\"\n\t\t\t\"address\"\t\t\"10.0.0.2:27015\"\n\t\t}\n\t}\n}\n"},
        {"an empty block on one line", "\"Filters\" { \"favorites\" {} \"history\" {} }", ""},
        {"all on one line", "\"Filters\" { \"favorites\" { \"1\" { \"name\" \"x\" \"address\" \"10.0.0.2:27015\" } } }", ""},
        {"a block deeper down and in capitals", "\"a\"\n{\n\t\"b\"\n\t{\n\t\t\"FAVORITES\"\n\t\t{\n\t\t}\n\t}\n}\n", ""},
        {"comments between entries", "\"F\"\n{\n\t\"favorites\"\n\t{\n\t\t// one\n\t\t\"1\"\n\t\t{\n\t\t\t\"address\" \"10.9.9.9:1\"\n\t\t}\n"
                                     "\t\t// two\n\t\t\"2\" { \"address\" \"10.0.0.1:27015\" } // after\n\t}\n}\n",
         ""},
        {"a kept entry without a name", "\"F\"\n{\n\t\"favorites\"\n\t{\n\t\t\"1\"\n\t\t{\n\t\t\t\"address\"\t\"10.0.0.1:27015\"\n\t\t}\n\t}\n}\n",
         "\"F\"\n{\n\t\"favorites\"\n\t{\n\t\t\"1\"\n\t\t{\n\t\t\t\"address\"\t\"10.0.0.1:27015\"\n\t\t\t\"name\"\t\"A\"\n\t\t}\n"
         "\t\t\"2\"\n\t\t{\n\t\t\t\"name\"\t\"B\"\n\t\t\t\"address\"\t\"10.0.0.2:27015\"\n\t\t}\n\t}\n}\n"},
        {"a kept entry whose name is a block", "\"F\" { \"favorites\" { \"0\" { \"name\" { } \"address\" \"10.0.0.2:27015\" } } }", ""},
        {"a top-level block with nothing in it", "\"Filters\"\r\n{\r\n}\r\n",
         "\"Filters\"\r\n{\r\n\t\"favorites\"\r\n\t{\r\n"
         "\t\t\"1\"\r\n\t\t{\r\n\t\t\t\"name\"\t\t\"A\"\r\n\t\t\t\"address\"\t\t\"10.0.0.1:27015\"\r\n\t\t}\r\n"
         "\t\t\"2\"\r\n\t\t{\r\n\t\t\t\"name\"\t\t\"B\"\r\n\t\t\t\"address\"\t\t\"10.0.0.2:27015\"\r\n\t\t}\r\n\t}\r\n}\r\n"},
        // Lines end in LF here: a CR written before the blank line's LF would join it.
        {"a lone CR before the first LF", "\"F\"\r{\n\t\"favorites\"\n\t{\n\t\t\"1\" { \"address\" \"10.0.0.1:27015\" }\n\n\t}\n}\n", ""},
        {"no block at all", "\"version\" \"3\"", ""},
        {"an empty file", "", ""},
    };
    for (const OddCase& c : cases) {
        SCOPED_TRACE(c.label);
        // For each layout: the rows read back, a second export changes nothing, and exporting an
        // empty list leaves no favourites, since missing entries are removed by default.
        const std::string written = Compose(c.text, ListOf(rows));
        EXPECT_EQ(Sorted(ReadBack(written)), rows) << written;
        if (!c.written.empty()) {
            EXPECT_EQ(written, c.written);
        }
        EXPECT_EQ(Compose(written, ListOf(rows)), written);
        EXPECT_EQ(ReadBack(Compose(written, ListOf({}))), Rows{});
    }
}

struct NumberCase {
    std::vector<std::string> oldKeys; // entries of another game
    std::vector<std::string> newKeys;
};

// Only keys made entirely of decimal digits count, so "server", "-5", "1e3" and "" are ignored and
// "007" counts as 7; keys past 64 bits still increment as digit strings, e.g.
// 99999999999999999999999 gives 100000000000000000000000.
TEST(ExportInto, NewKeysComeAfterTheHighestKeyInUseOfAnyGame)
{
    const NumberCase cases[] = {
        {{}, {"1", "2"}},
        {{"0"}, {"1", "2"}},
        {{"1"}, {"2", "3"}},
        {{"7", "3"}, {"8", "9"}},
        {{"server", "-5", "1e3", ""}, {"1", "2"}},
        {{"007", "abc"}, {"8", "9"}},
        {{"99999999999999999999999"}, {"100000000000000000000000", "100000000000000000000001"}},
        {{"4294967295"}, {"4294967296", "4294967297"}},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.oldKeys.empty() ? std::string("none") : c.oldKeys.front());
        std::string text = "\"F\"\n{\n\t\"favorites\"\n\t{\n";
        for (size_t i = 0; i < c.oldKeys.size(); ++i)
            text += "\t\t\"" + c.oldKeys[i] + "\"\n\t\t{\n\t\t\t\"address\"\t\"10.9.0." + std::to_string(i) + ":1\"\n\t\t\t\"appid\"\t\"440\"\n\t\t}\n";
        text += "\t}\n}\n";
        std::vector<std::string> keys = c.oldKeys;
        keys.insert(keys.end(), c.newKeys.begin(), c.newKeys.end());
        EXPECT_EQ(EntryKeys(Compose(text, ListOf({{"10.0.0.1:1", "a"}, {"10.0.0.2:2", "b"}}))), keys);
    }
}

// Names holding quotes, backslashes, a tab, comment and brace characters and non-UTF-8 bytes must
// read back unchanged, both when composed into an existing file and when a whole file is composed.
TEST(ExportInto, NamesReadBackExactly)
{
    const Rows rows = {{"10.0.0.1:27015", "\""},           {"10.0.0.2:27015", "\\"},          {"10.0.0.3:27015", "a\\\"b"},
                       {"10.0.0.4:27015", "ends with \\"}, {"10.0.0.5:27015", "\\n is no break"}, {"10.0.0.6:27015", "tab\tinside"},
                       {"10.0.0.7:27015", "// no comment"}, {"10.0.0.8:27015", "{braces}"},     {"10.0.0.9:27015", "caf\xE9 \xFF"}};
    const std::string steam = ReadBytes(kData + "steam_client.vdf");
    const ServerList list = ListOf(rows);
    // Expected rows come from the list itself, not from the input, so any form the list gives a
    // name is what must come back.
    const Rows held = testing::RowsOf(list); // the list's own forms of the names
    EXPECT_EQ(GameRows(Compose(steam, list)), Sorted(held));
    EXPECT_EQ(ReadBack(ComposeSteamFavoritesFile(list, Game())), held);
}

TEST(ExportInto, ANulByteGivenToARowNeverCutsTheFileShort)
{
    // The NUL inside the name comes back as a space, and the row after it is still read.
    const ServerList list = ListOf({{"10.0.0.1:27015", std::string("a\0b", 3)}, {"10.0.0.2:27015", "next"}});
    EXPECT_EQ(ReadBack(ComposeSteamFavoritesFile(list, Game())), (Rows{{"10.0.0.1:27015", "a b"}, {"10.0.0.2:27015", "next"}}));
}

// Never consulted, or answering as told; records what it was asked.
class ScriptedSteam final : public SteamProcessCheck {
public:
    explicit ScriptedSteam(bool running) : running_(running) {}
    bool IsRunning(const std::string& steamFolder) const override
    {
        asked.push_back(steamFolder);
        return running_;
    }
    mutable std::vector<std::string> asked;

private:
    bool running_;
};

class ExportIntoFile : public TempDirTest {
protected:
    // A Steam folder with one account's favourites file.
    fs::path SteamAccountFile(const std::string& contents)
    {
        const fs::path file = dir / "Steam/userdata/4321/7/remote/serverbrowser_hist.vdf";
        WriteBytes(file, contents);
        return file;
    }
};

TEST_F(ExportIntoFile, AMissingFileIsMadeInTheSteamLayoutWithItsAccountFolders)
{
    // Only the account folder exists; the export makes 7/remote, writes account id 4321 into the
    // new entry, and escapes the name's backslash as two.
    fs::create_directories(dir / "Steam/userdata/4321");
    const fs::path file = dir / "Steam/userdata/4321/7/remote/serverbrowser_hist.vdf";
    ExportIntoOptions options = Options();
    options.game = GameForFile("10", file.string());
    const ExportIntoResult result = ExportFavoritesInto(file.string(), ListOf({{"10.0.0.1:27015", "A \\1"}}), options, ScriptedSteam(false));
    EXPECT_TRUE(result.created);
    EXPECT_EQ(result.written, 1u);
    EXPECT_EQ(ReadBytes(file), "\"Filters\"\n{\n\t\"favorites\"\n\t{\n"
                               "\t\t\"1\"\n\t\t{\n\t\t\t\"name\"\t\t\"A \\\\1\"\n\t\t\t\"address\"\t\t\"10.0.0.1:27015\"\n"
                               "\t\t\t\"LastPlayed\"\t\t\"0\"\n\t\t\t\"appid\"\t\t\"10\"\n\t\t\t\"accountid\"\t\t\"4321\"\n\t\t}\n"
                               "\t}\n\t\"history\"\n\t{\n\t}\n}\n");
    EXPECT_EQ(ExportIntoHint(result, file.string()), "created serverbrowser_hist.vdf with 1 server");

    // Outside a Steam folder no folder is made for it.
    EXPECT_THROW(ExportFavoritesInto((dir / "nowhere/x.vdf").string(), ListOf({}), Options(), ScriptedSteam(false)), FileWriteError);
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

TEST_F(ExportIntoFile, AFileThatDoesNotReadWholeIsLeftAsItIsAndTheFaultsLineNamed)
{
    // cut_short.vdf does not parse; the error names the fault's line and column, the file keeps
    // its bytes, and the directory tree shows no file left beside it.
    const std::string original = ReadBytes(kData + "cut_short.vdf");
    const fs::path file = dir / "cut_short.vdf";
    WriteBytes(file, original);
    try {
        ExportFavoritesInto(file.string(), ListOf({{"10.0.0.1:27015", "A"}}), Options(), ScriptedSteam(false));
        ADD_FAILURE() << "no error";
    } catch (const QuornelError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "\"" + file.string() + "\" cannot be read whole (line 15, column 12: unclosed quote), so nothing was written into it");
    }
    EXPECT_EQ(ReadBytes(file), original);
    EXPECT_EQ(Tree(dir), std::vector<std::string>{"cut_short.vdf"});

    // A directory in the file's place fails at the read, with the system's text after the path.
    fs::create_directories(dir / "folder.vdf");
    try {
        ExportFavoritesInto((dir / "folder.vdf").string(), ListOf({}), Options(), ScriptedSteam(false));
        ADD_FAILURE() << "no error";
    } catch (const QuornelError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot read \"" + (dir / "folder.vdf").string() + "\". Is a directory");
    }
}

TEST_F(ExportIntoFile, RefusedWhileItsSteamRunsUnlessForced)
{
    const std::string original = ReadBytes(kData + "steam_client.vdf");
    const fs::path file = SteamAccountFile(original);
    const ServerList list = ListOf({{"10.0.0.1:27015", "A"}});

    // While Steam runs the export throws and the file is untouched; the check is given the
    // canonical path of the Steam folder above the file.
    const ScriptedSteam running(true);
    EXPECT_THROW(ExportFavoritesInto(file.string(), list, Options(), running), SteamRunningError);
    EXPECT_EQ(running.asked, std::vector<std::string>{fs::canonical(dir / "Steam").string()});
    EXPECT_EQ(ReadBytes(file), original);

    const ScriptedSteam stopped(false);
    EXPECT_FALSE(ExportFavoritesInto(file.string(), list, Options(), stopped).created);
    EXPECT_EQ(GameRows(ReadBytes(file)), (Rows{{"10.0.0.1:27015", "A"}}));

    const ScriptedSteam runningAgain(true);
    // A forced export never consults the check; the empty list removes the game's favourites.
    ExportFavoritesInto(file.string(), ListOf({}), Options(true), runningAgain);
    EXPECT_TRUE(runningAgain.asked.empty());
    EXPECT_EQ(GameRows(ReadBytes(file)), Rows{});
}

// A file that is not under a Steam folder is written without asking whether Steam runs.
TEST_F(ExportIntoFile, AFileOutsideSteamIsWrittenWhateverSteamDoes)
{
    const fs::path file = dir / "ServerBrowser.vdf";
    WriteBytes(file, ReadBytes(kData + "old_layout.vdf"));
    const ScriptedSteam running(true);
    ExportFavoritesInto(file.string(), ListOf({{"10.0.0.1:27015", "A"}}), Options(), running);
    EXPECT_TRUE(running.asked.empty());
    EXPECT_EQ(ReadBack(ReadBytes(file)), (Rows{{"10.0.0.1:27015", "A"}}));
}

TEST_F(ExportIntoFile, TheWriteIsAtomicKeepsPermissionsAndFollowsALink)
{
#ifdef _WIN32
    GTEST_SKIP() << "mode bits and symbolic links to files are POSIX's; the atomic write on Windows is tested in windows_tests";
#endif
    const std::string original = ReadBytes(kData + "standalone_client.vdf");
    const fs::path file = dir / "real.vdf";
    WriteBytes(file, original);
    ASSERT_EQ(::chmod(file.string().c_str(), 0640), 0);
    fs::create_symlink(file, dir / "link.vdf");

    // The injected fault makes only the rename fail, with ENOSPC, and returning 0 lets every other
    // stage pass; it is reset with an empty function so the later write proceeds normally.
    SetAtomicWriteFaultForTesting([](FileWriteError::Stage stage) { return stage == FileWriteError::Stage::Rename ? ENOSPC : 0; });
    EXPECT_THROW(ExportFavoritesInto((dir / "link.vdf").string(), ListOf({{"10.0.0.1:27015", "A"}}), Options(), ScriptedSteam(false)),
                 FileWriteError);
    SetAtomicWriteFaultForTesting({});
    EXPECT_EQ(ReadBytes(file), original);
    // The failed write leaves only the link and its target, with no temporary file beside them.
    std::vector<std::string> names = FileNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"link.vdf", "real.vdf"}));

    // Written through the link: the link stays a link, its target gets the new entries and keeps
    // its 0640 mode.
    const ExportIntoResult result =
        ExportFavoritesInto((dir / "link.vdf").string(), ListOf({{"10.0.0.1:27015", "A"}}), Options(), ScriptedSteam(false));
    EXPECT_EQ(ExportIntoHint(result, (dir / "link.vdf").string()), "wrote 1 server into link.vdf; 2 favourites of other games untouched");
    EXPECT_TRUE(fs::is_symlink(dir / "link.vdf"));
    EXPECT_EQ(GameRows(ReadBytes(file)), (Rows{{"10.0.0.1:27015", "A"}}));
    struct stat info {};
    ASSERT_EQ(::stat(file.string().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

} // namespace
} // namespace quornel
