// Whatever text a row was given (typed, pasted, sent by a server), every
// favourites file the list is written to gives the same rows back, to the load
// and to the import, and no name ever makes entries of its own.
#include "favorites/FavoritesComposer.h"
#include "favorites/FavoritesImport.h"
#include "favorites/FavoritesReader.h"
#include "favorites/FavoritesWriter.h"
#include "favorites/FavoritesTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quornel {
namespace {

using testing::ReadBytes;
using testing::Rows;
using testing::RowsOf;
using testing::TempDirTest;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Folder of sample client files; steam_client.vdf serves as the existing file that the rows are
// composed into.
const std::string kData = std::string(QUORNEL_TEST_DATA) + "/export_into/";

// Each name tries a different way to end its string or block early or to read as keys: trailing
// backslashes, quotes, braces, text spelling out extra entries, line ends, control bytes, an
// embedded NUL, a comment marker with a condition tag, and the key words themselves.
const std::vector<std::string> kHostileNames = {
    "Evil\\",
    "} 7 { name INJECTED address 6.6.6.6:27015 }",
    "a\\\"b",
    "x\" \"address\" \"6.6.6.6:27015",
    "\"",
    "\\",
    "\\\\",
    "\\n\\t\\\\n",
    "C:\\games\\ \\o/",
    "{",
    "}",
    "\"} \"9\" { \"name\" \"x\" \"address\" \"6.6.6.6:27015\" } {\"",
    "line\r\n\t\t\t\"address\"\t\t\"6.6.6.6:27015\"",
    "cr\ronly",
    "lf\nonly\n",
    "tab\tinside",
    "\t",
    "\x01\x02\x1A\x1B[31m\x1F\x7F",
    std::string("nul\0after", 9),
    "// no comment [$WIN32]",
    " blanks at the ends ",
    "caf\xC3\xA9 \xE2\x98\x85 \xFF",
    "name",
    "address",
};

class HostileNames : public TempDirTest {
protected:
    // The rows the list holds after taking these names, each between two plain rows.
    static ServerList ListWith(const std::vector<std::string>& names)
    {
        ServerList list;
        list.AppendEntry("10.0.0.1:27015", "before");
        for (size_t i = 0; i < names.size(); ++i)
            list.AppendEntry("10.1.0." + std::to_string(i) + ":27015", names[i]);
        list.AppendEntry("10.0.0.2:27015", "after");
        return list;
    }

    Rows Loaded(const fs::path& file)
    {
        EditSession session;
        LoadFavoritesFile(file.string(), session);
        return RowsOf(session.List());
    }

    Rows Imported(const fs::path& file)
    {
        EditSession session;
        // Any fault the import reports fails the test, since every file written here must parse
        // whole.
        const FavoritesImportResult result = ImportFavoritesFile(file.string(), session, false, "10");
        EXPECT_FALSE(result.fault) << result.fault->Describe();
        return RowsOf(session.List());
    }

    void ExpectEveryRoundTrip(const ServerList& list)
    {
        Rows held = RowsOf(list);
        // The export writes an empty name as the game's default.
        Rows exported = held;
        for (auto& [address, name] : exported) {
            if (name.empty())
                name = "CS Server";
        }

        const fs::path file = dir / "ServerBrowser.vdf";
        WriteFavoritesFile(file.string(), list, "cstrike");
        // The game file must give the same rows to both the load and the import; the written bytes
        // are printed when they differ.
        EXPECT_EQ(Loaded(file), exported) << ReadBytes(file);
        EXPECT_EQ(Imported(file), exported) << ReadBytes(file);

        const fs::path steam = dir / "serverbrowser_hist.vdf";
        // The client-format files keep an empty name as it is, so they compare with held: once
        // composed into an existing client file and once written whole.
        WriteBytes(steam, ComposeFavoritesInto(ReadBytes(kData + "steam_client.vdf"), list, FavoritesGame{}, true).text);
        EXPECT_EQ(Imported(steam), held) << ReadBytes(steam);
        WriteBytes(steam, ComposeSteamFavoritesFile(list, FavoritesGame{}));
        EXPECT_EQ(Imported(steam), held) << ReadBytes(steam);
    }
};

TEST_F(HostileNames, EveryNameComesBackFromEveryFile)
{
    for (const std::string& name : kHostileNames) {
        SCOPED_TRACE(::testing::PrintToString(name));
        ExpectEveryRoundTrip(ListWith({name}));
    }
    ExpectEveryRoundTrip(ListWith(kHostileNames));
}

TEST_F(HostileNames, AServerNamedWithATrailingBackslashCannotLetTheNextNameWriteEntries)
{
    const ServerList list = ListWith({"Evil\\", "} 7 { name INJECTED address 6.6.6.6:27015 }"});
    const fs::path file = dir / "ServerBrowser.vdf";
    WriteFavoritesFile(file.string(), list, "cstrike");
    const Rows expected = {{"10.0.0.1:27015", "before"},
                           {"10.1.0.0:27015", "Evil/"},
                           {"10.1.0.1:27015", "} 7 { name INJECTED address 6.6.6.6:27015 }"},
                           {"10.0.0.2:27015", "after"}};
    EXPECT_EQ(Imported(file), expected);
    EXPECT_EQ(Loaded(file), expected);
}

} // namespace
} // namespace quornel
