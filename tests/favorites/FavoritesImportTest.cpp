/*
 * Tests importing favourites files into an edit session's list. ImportFavoritesFile reads and
 * parses a file, merges its servers into the list and reports how many were added, how many were
 * already listed, and any parse fault; servers read before a fault are still imported. The tests
 * cover fixtures of many layouts with and without the history block, trimming of values, merging
 * against existing rows with sorting and change notifications, a round trip from both export
 * layouts, unreadable files that leave the list untouched, and the hint text.
 */
#include "favorites/FavoritesImport.h"

#include "platform/AtomicFile.h"
#include "support/CountingObserver.h"
#include "favorites/FavoritesWriter.h"
#include "favorites/FileOpenError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quornel {
namespace {

using testing::CountingObserver;

const std::string kImportData = std::string(QUORNEL_TEST_DATA) + "/import/";

// "line<TAB>address<TAB>name" for every row.
std::vector<std::string> Rows(const ServerList& list)
{
    std::vector<std::string> rows;
    for (const ServerEntry& e : list.Entries())
        rows.push_back(e.line + "\t" + e.address + "\t" + e.name);
    return rows;
}

// One fixture read with or without its history and the rows, counts and fault expected.
struct FixtureCase {
    const char* file;
    bool withHistory;
    std::vector<std::string> rows;
    size_t added;
    size_t already;
    std::string fault; // empty when the file is sound
};

TEST(FavoritesImport, EveryLayoutInTheWildImportsItsServers)
{
    // With history, the history's servers follow the favourites, and a history entry whose address
    // was already imported counts in alreadyInList; faulty files still yield the servers read
    // before the fault.
    const FixtureCase cases[] = {
        {"lowercase_lf_nul.vdf", false, {"1\t10.0.0.1:27015\tAlpha", "2\t10.0.0.2:27016\tBravo"}, 2, 0, ""},
        {"history_before_crlf.vdf", false, {"1\t172.16.0.3:27015\tCharlie", "2\t172.16.0.4:27017\tDelta"}, 2, 0, ""},
        {"history_before_crlf.vdf", true,
         {"1\t172.16.0.3:27015\tCharlie", "2\t172.16.0.4:27017\tDelta", "3\t192.168.1.10:27015\tOld One"}, 3, 0, ""},
        // The empty "2" {} and the entry without an address are skipped.
        {"history_after_carried.vdf", false, {"1\t198.51.100.1:27015\tGolf", "2\t198.51.100.2:27015\tHotel"}, 2, 0, ""},
        {"history_after_carried.vdf", true,
         {"1\t198.51.100.1:27015\tGolf", "2\t198.51.100.2:27015\tHotel", "3\t198.51.100.3:27015\tIndia"}, 3, 1, ""},
        {"serverbrowser_hist.vdf", false, {"1\t203.0.113.5:27015\tEcho"}, 1, 0, ""},
        {"serverbrowser_hist.vdf", true, {"1\t203.0.113.5:27015\tEcho", "2\t203.0.113.6:27015\tFoxtrot"}, 2, 1, ""},
        {"nested_blocks.vdf", false, {"1\t10.1.0.1:27015\tJuliett", "2\t10.1.0.2:27015\tKilo"}, 2, 0, ""},
        {"unclosed_quote.vdf", false, {"1\t10.2.0.1:27015\tLima"}, 1, 0, "line 13, column 14: unclosed quote"},
        // The entry that was never closed is dropped, as a load drops it.
        {"unclosed_block.vdf", false, {"1\t10.3.0.1:27015\tNovember"}, 1, 0,
         "line 14, column 1: block opened at line 11, column 3 is not closed"},
        {"stray_brace.vdf", false, {"1\t10.4.0.1:27015\tPapa"}, 1, 0, "line 12, column 1: closing brace without an open block"},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.withHistory ? " with history" : ""));
        EditSession session;
        const ServerList& list = session.List();
        const FavoritesImportResult result = ImportFavoritesFile(kImportData + c.file, session, c.withHistory);
        EXPECT_EQ(Rows(list), c.rows);
        EXPECT_EQ(result.added, c.added);
        EXPECT_EQ(result.alreadyInList, c.already);
        EXPECT_EQ(result.fault ? result.fault->Describe() : "", c.fault);
        EXPECT_EQ(session.List().size(), c.rows.size());
    }
}

TEST(FavoritesImport, ValuesAreTrimmedAndBlankAddressesSkipped)
{
    // Values lose surrounding whitespace, including an escaped tab; "b" has a blank address and
    // "d" is no block, so both are skipped, and "c" without a name gets "".
    const KeyValues doc = KeyValues::Parse("favorites { a { name \" x \" address \"\\t1.2.3.4:5 \" }"
                                           " b { name y address \"  \" } c { address 6.6.6.6:1 } d \"not a block\" }");
    EXPECT_EQ(ExtractFavorites(doc, false), (std::vector<ImportedServer>{{"1.2.3.4:5", "x"}, {"6.6.6.6:1", ""}}));
}

TEST(FavoritesImport, MergesLikeALoadAndSortsIntoPlace)
{
    ServerList list;
    list.AppendEntry("10.0.0.2:27016", "");       // takes the file's name
    list.AppendEntry("10.0.0.1:27015", "mine");   // keeps its own
    list.AppendEntry("9.9.9.9:27015", "Zulu");
    list.NumberLines();
    CountingObserver observer;
    list.SetObserver(&observer);

    const SortState byName{SortKey::Name, true};
    const KeyValues doc = KeyValues::Parse(
        "filters { favorites { 0 { name Charlie address 1.1.1.1:1 } 1 { name Alpha address 10.0.0.1:27015 }"
        " 2 { name Bravo address 10.0.0.2:27016 } 3 { name dup address 1.1.1.1:1 } } }");
    const FavoritesImportResult result = ImportFavorites(list, byName, doc, false);

    EXPECT_EQ(result.added, 1u);
    EXPECT_EQ(result.alreadyInList, 3u);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1\t10.0.0.2:27016\tBravo", "2\t1.1.1.1:1\tCharlie", "3\t10.0.0.1:27015\tmine",
                                                    "4\t9.9.9.9:27015\tZulu"}));
    // The whole import is announced to the observer once before and once after.
    EXPECT_EQ(observer.aboutToChange, 1);
    EXPECT_EQ(observer.changed, 1);
}

// What the export writes: "Filters", "Favorites", entries keyed 1..n with
// name (or "CS Server"), address and gamedir, tabs and CR LF.
std::string ExportLayout(const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::string text = "\"Filters\"\r\n{\r\n\t\"Favorites\"\r\n\t{\r\n";
    int key = 0;
    for (const auto& [address, name] : rows) {
        text += "\t\t\"" + std::to_string(++key) + "\"\r\n\t\t{\r\n";
        text += "\t\t\t\"name\"\t\t\"" + (name.empty() ? std::string("CS Server") : name) + "\"\r\n";
        text += "\t\t\t\"address\"\t\t\"" + address + "\"\r\n";
        text += "\t\t\t\"gamedir\"\t\t\"cstrike\"\r\n\t\t}\r\n";
    }
    return text + "\t}\r\n}\r\n";
}

TEST(FavoritesImport, WhatTheExportWritesImportsIntoTheSameRows)
{
    std::vector<std::pair<std::string, std::string>> rows = {
        {"10.0.0.5:27015", "my server"}, {"game.example:27016", "caf\xE9 {24/7} // dust"}, {"1.2.3.4:27015", "CS Server"}};
    // 500 more rows make the file large enough to import many entries; each row's line must equal
    // its place in the file.
    for (int i = 0; i < 500; ++i)
        rows.emplace_back("10.9." + std::to_string(i / 200) + "." + std::to_string(i % 200) + ":27015", "server " + std::to_string(i));

    const auto path = std::filesystem::temp_directory_path() / "quornel_import_roundtrip.vdf";
    ServerList exported;
    // Rows named "CS Server" go into the list with a blank name, yet import back as "CS Server".
    for (const auto& [address, name] : rows)
        exported.AppendEntry(address, name == "CS Server" ? "" : name);

    for (const bool byWriter : {false, true}) {
        SCOPED_TRACE(byWriter ? "written by WriteFavoritesFile" : "composed");
        if (byWriter)
            WriteFavoritesFile(path.string(), exported, "czero");
        else
            std::ofstream(path, std::ios::binary) << ExportLayout(rows);
        EditSession session;
        const ServerList& list = session.List();
        const FavoritesImportResult result = ImportFavoritesFile(path.string(), session, false);
        // The file is removed before the checks so an ASSERT that ends the loop early leaves no
        // file behind.
        std::filesystem::remove(path);

        EXPECT_FALSE(result.fault);
        EXPECT_EQ(result.added, rows.size());
        ASSERT_EQ(list.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(list.Line(i), std::to_string(i + 1));
            EXPECT_EQ(list.Address(i), rows[i].first);
            EXPECT_EQ(list.Name(i), rows[i].second);
        }
    }
}

TEST(FavoritesImport, AnUnreadableFileRaisesTheLoadsErrorAndTouchesNothing)
{
    const auto folder = std::filesystem::temp_directory_path() / "quornel_import_folder.vdf";
    std::filesystem::create_directories(folder);
    // A missing file gives ENOENT and a directory EISDIR; FileOpenError carries the code and the
    // system's text for it.
    const struct {
        std::string path;
        int error;
    } cases[] = {{kImportData + "no such file.vdf", ENOENT}, {folder.string(), EISDIR}};
    for (const auto& c : cases) {
        EditSession session;
        ServerList& list = session.List();
        list.AppendEntry("1.1.1.1:1", "kept");
        try {
            ImportFavoritesFile(c.path, session, true);
            ADD_FAILURE() << c.path << " was read";
        } catch (const FileOpenError& e) {
            EXPECT_EQ(e.error(), c.error);
            EXPECT_EQ(std::string(e.what()), SystemErrorText(c.error));
        }
        EXPECT_EQ(list.size(), 1u);
        // The appended row was never numbered and nothing renumbered it, so the list was not
        // changed.
        EXPECT_EQ(list.Line(0), "");
    }
    std::filesystem::remove(folder);
}

// The hint uses "server" for one and "servers" otherwise, names only the file's base name, and
// adds the fault's place and reason.
TEST(FavoritesImport, Hint)
{
    FavoritesImportResult result;
    result.added = 17;
    result.alreadyInList = 3;
    EXPECT_EQ(ImportHint(result, "ServerBrowser.vdf"), "imported 17 servers from ServerBrowser.vdf, 3 already in the list");
    result.added = 1;
    result.alreadyInList = 0;
    EXPECT_EQ(ImportHint(result, "/home/me/.steam/config/serverbrowser_hist.vdf"),
              "imported 1 server from serverbrowser_hist.vdf, 0 already in the list");
    result.added = 0;
    result.fault = KeyValuesFault{40, 3, 7, "unclosed quote"};
    EXPECT_EQ(ImportHint(result, "x.vdf"), "imported 0 servers from x.vdf, 0 already in the list; stopped at line 3, column 7: unclosed quote");
#ifdef _WIN32
    // Windows paths with backslashes are also cut to the file name.
    EXPECT_EQ(ImportHint(result, "C:\\Games\\cstrike\\x.vdf").rfind("imported 0 servers from x.vdf", 0), 0u);
#endif
}

} // namespace
} // namespace quornel
