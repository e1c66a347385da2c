/*
 * Tests DirectoryMenu, which shows three fixed install-directory items, then a "-" separator and
 * up to ten history items captioned "Dir 0" to "Dir 9" when there is history. Load takes stored
 * directories, RememberDirectory adds one at the top and PromoteHistoryItem reorders by item
 * index. ApplyInstallDirs refreshes the fixed items from installDirs, ToStore gives what gets
 * saved, and RunDirectoryMenuItem turns a chosen item into a MenuChoice for a dialog. Repeats are
 * matched ignoring case, and the config folder of an install directory never enters the history.
 */
#include "settings/DirectoryMenu.h"

#include <gtest/gtest.h>

#include <set>

namespace quornel {
namespace {

using Dirs = std::vector<std::string>;

// The history as ToStore would save it, so the result holds directories only, without captions or
// fixed items.
Dirs History(const DirectoryMenu& menu)
{
    return menu.ToStore().history;
}

// Takes the caption of every item in menu order, so the fixed items and the separator are
// included.
Dirs Captions(const DirectoryMenu& menu)
{
    Dirs captions;
    for (const DirMenuItem& item : menu.Items())
        captions.push_back(item.caption);
    return captions;
}

// The range is inclusive; for example ("/d", 0, 9) gives the ten entries /d0 to /d9.
Dirs Numbered(const std::string& prefix, int from, int to)
{
    Dirs dirs;
    for (int i = from; i <= to; ++i)
        dirs.push_back(prefix + std::to_string(i));
    return dirs;
}

// With nothing loaded, the fixed items have empty directories and are disabled, and no separator
// appears without history.
TEST(DirectoryMenu, FirstStartOffersThreeDisabledItemsAndNoSeparator)
{
    const DirectoryMenu menu('\\');
    const std::vector<DirMenuItem> expected = {
        {"CS Inst Dir", "", false}, {"CS:CZ Inst Dir", "", false}, {"CS:S Inst Dir", "", false}};
    EXPECT_EQ(menu.Items(), expected);
    EXPECT_EQ(menu.selectedDirIndex, 0);
}

TEST(DirectoryMenu, HintsAreTheDirectoriesOrWhereToSetAnInstallDirectory)
{
    DirectoryMenu menu('\\');
    // Only the CS item's empty directory points to the predefined paths window; the CS:S item with
    // an empty one has no hint. Index 4 is the first history item, after the three fixed items and
    // the separator.
    menu.Load({{"", "D:\\CZ", ""}, {"C:\\a"}});
    EXPECT_NE(menu.Hint(0).find("\"predefined paths\""), std::string::npos) << menu.Hint(0);
    EXPECT_EQ(menu.Hint(1), "D:\\CZ");
    EXPECT_EQ(menu.Hint(2), "");
    EXPECT_EQ(menu.Hint(4), "C:\\a");
}

TEST(DirectoryMenu, StartUpBuildsFixedItemsSeparatorAndHistory)
{
    DirectoryMenu menu('\\');
    // The empty history entry is dropped, and the third install directory given here ends up
    // empty, so its item stays disabled.
    menu.Load({{"C:\\CS\\", "D:\\CZ", "E:\\Source"}, {"C:\\a\\", "", "C:\\b"}});
    // The install directory keeps its separator for the comparisons; its item does not.
    EXPECT_EQ(menu.installDirs, (InstallDirList{"C:\\CS\\", "D:\\CZ", ""}));
    const std::vector<DirMenuItem> expected = {
        {"CS Inst Dir", "C:\\CS", true}, {"CS:CZ Inst Dir", "D:\\CZ", true}, {"CS:S Inst Dir", "", false},
        {"-", "", false},                {"Dir 0", "C:\\a", true},         {"Dir 1", "C:\\b", true}};
    EXPECT_EQ(menu.Items(), expected);
    // ToStore saves install directories without their trailing separator and keeps only the two
    // real history entries.
    EXPECT_EQ(menu.ToStore(), (StoredDirectories{{"C:\\CS", "D:\\CZ", ""}, {"C:\\a", "C:\\b"}}));
}

TEST(DirectoryMenu, HistoryKeepsTenDirectoriesUnderFixedCaptions)
{
    for (const bool moveTop : {false, true}) {
        SCOPED_TRACE(moveTop);
        DirectoryMenu menu('/');
        for (const std::string& dir : Numbered("/d", 0, 9))
            menu.RememberDirectory(dir, true); // d9 in slot 0 ... d0 in slot 9
        // Ten entries are already stored, so the new one goes to the top and the oldest, /d0 in
        // slot 9, falls out, whatever moveTop is.
        menu.RememberDirectory("/eleventh", moveTop);
        Dirs expected = {"/eleventh"};
        for (int i = 9; i >= 1; --i)
            expected.push_back("/d" + std::to_string(i));
        EXPECT_EQ(History(menu), expected);
        // Captions belong to slots, not to directories, so a full menu always reads the three
        // fixed captions, "-", and Dir 0 to Dir 9.
        Dirs captions = {"CS Inst Dir", "CS:CZ Inst Dir", "CS:S Inst Dir", "-"};
        for (int i = 0; i < 10; ++i)
            captions.push_back("Dir " + std::to_string(i));
        EXPECT_EQ(Captions(menu), captions);
        // As the menu shows them: the same words, through the translation.
        for (size_t i = 0; i < captions.size(); ++i)
            EXPECT_EQ(menu.ShownCaption(i), captions[i]) << i;
    }
}

TEST(DirectoryMenu, LoadingKeepsFileOrderAndPushesEntriesBeyondTheTenth)
{
    DirectoryMenu menu('\\');
    // The first ten entries fill the slots in file order. h11 then goes to the top and pushes out
    // h10, and h12 goes above it and pushes out h9, leaving h12, h11 and h1 to h8.
    menu.Load({{}, Numbered("C:\\h", 1, 12)});
    Dirs expected = {"C:\\h12", "C:\\h11"};
    for (const std::string& dir : Numbered("C:\\h", 1, 8))
        expected.push_back(dir);
    EXPECT_EQ(History(menu), expected);
}

TEST(DirectoryMenu, RepeatInOtherCaseMovesTheStoredEntryToTheTop)
{
    DirectoryMenu menu('\\');
    menu.Load({{}, {"C:\\One", "C:\\Two", "C:\\Three"}});
    menu.RememberDirectory("c:\\THREE", false); // promoted whatever moveTop says
    // The stored spelling survives the move; the new text's case is not taken over.
    EXPECT_EQ(History(menu), (Dirs{"C:\\Three", "C:\\One", "C:\\Two"}));
    menu.RememberDirectory("C:\\two", true);
    EXPECT_EQ(History(menu), (Dirs{"C:\\Two", "C:\\Three", "C:\\One"}));
    // While loading, a repeat moves the earlier entry up and changes the order.
    menu.Load({{}, {"C:\\A", "C:\\B", "c:\\a"}});
    // c:\a repeats the entry already at the top, so only the duplicate disappears.
    EXPECT_EQ(History(menu), (Dirs{"C:\\A", "C:\\B"}));
    menu.Load({{}, {"C:\\A", "C:\\B", "c:\\b"}});
    // c:\b repeats the second entry, which moves above C:\A.
    EXPECT_EQ(History(menu), (Dirs{"C:\\B", "C:\\A"}));
}

TEST(DirectoryMenu, ConfigFoldersOfInstallDirectoriesStayOutOfTheHistory)
{
    struct Case {
        char separator;
        InstallDirList installDirs;
        const char* directory;
        bool added;
    };
    // The install-directory part matches ignoring case, while the config suffix, the separator and
    // a stored trailing separator must match exactly. An empty install directory is matched by the
    // bare suffix.
    const Case cases[] = {
        {'\\', {"C:\\Games\\CS", "", ""}, "c:\\games\\cs\\platform\\config", false},
        {'\\', {"", "D:\\CZ", ""}, "D:\\CZ\\platform\\config", false},
        {'\\', {"C:\\Games\\CS", "", ""}, "C:\\Games\\CS\\Platform\\Config", true}, // the suffix respects case
        {'\\', {"C:\\Games\\CS", "", ""}, "C:\\Games\\CS", true},                  // the install directory itself
        {'\\', {"C:\\Games\\CS", "", ""}, "C:\\Games\\CS\\platform\\config\\sub", true},
        {'\\', {"C:\\Games\\CS\\", "", ""}, "C:\\Games\\CS\\platform\\config", true}, // stored with its separator
        {'\\', {"", "", ""}, "\\platform\\config", false},                            // empty rest meets an empty entry
        {'\\', {"C:\\Games\\CS", "", ""}, "C:\\Games\\CS/platform/config", true},
        {'/', {"/opt/Steam/CS", "", ""}, "/opt/steam/cs/platform/config", false},
        {'/', {"/opt/Steam/CS", "", ""}, "/opt/Steam/CS\\platform\\config", true},
        {'/', {"/opt/Steam/CS", "", ""}, "/opt/Steam/CS", true},
    };
    for (const Case& c : cases) {
        DirectoryMenu menu(c.separator);
        menu.Load({c.installDirs, {}});
        menu.RememberDirectory(c.directory, true);
        EXPECT_EQ(History(menu).size(), c.added ? 1u : 0u) << c.directory;
        // Three items means the fixed ones alone; five adds the separator and the one history
        // item.
        EXPECT_EQ(menu.Items().size(), c.added ? 5u : 3u) << c.directory; // no lone separator
    }
}

TEST(DirectoryMenu, HistoryStoresRootsWithTheirSeparatorAndOthersWithout)
{
    DirectoryMenu windows('\\');
    for (const char* dir : {"C:\\", "D:\\Games\\", "\\"})
        windows.RememberDirectory(dir, true);
    // The roots "C:\" and "\" keep their separator, while "D:\Games\" loses it, and each new entry
    // goes on top.
    EXPECT_EQ(History(windows), (Dirs{"\\", "D:\\Games", "C:\\"}));
    // A repeat is compared before its separator goes, so it misses the stripped entry.
    windows.RememberDirectory("d:\\games\\", true);
    EXPECT_EQ(History(windows), (Dirs{"d:\\games", "\\", "D:\\Games", "C:\\"}));

    DirectoryMenu posix('/');
    for (const char* dir : {"/", "/home/me/", ""})
        posix.RememberDirectory(dir, true);
    // The empty string is ignored, so only two entries are stored.
    EXPECT_EQ(History(posix), (Dirs{"/home/me", "/"}));
}

TEST(DirectoryMenu, PromoteMovesDirectoriesButNotCaptions)
{
    DirectoryMenu menu('/');
    menu.Load({{}, {"/a", "/b", "/c", "/d"}});
    // Index 6 is history slot 2, so /c moves to the top and the entries above it shift down by
    // one.
    menu.PromoteHistoryItem(6);
    EXPECT_EQ(History(menu), (Dirs{"/c", "/a", "/b", "/d"}));
    // Index 4 is already the top slot, so nothing changes.
    menu.PromoteHistoryItem(4);
    EXPECT_EQ(History(menu), (Dirs{"/c", "/a", "/b", "/d"}));
    // The directory moved away, but slot 2 keeps its caption.
    EXPECT_EQ(menu.Items()[6].caption, "Dir 2");
}

TEST(DirectoryMenu, ChosenItemHandsTheDirectoryToTheTaggedDialog)
{
    const std::set<std::string> existing = {"C:\\CS\\platform\\config", "C:\\platform\\config",
                                            "/opt/cs/platform/config"};
    const DirectoryExistsFn exists = [&](const std::string& dir) { return existing.count(dir) != 0; };
    struct Case {
        char separator;
        InstallDirList installDirs;
        int index;
        DialogTag dialog;
        std::optional<MenuChoice> expected;
    };
    const Dirs history = {"C:\\h0", "C:\\h1", "C:\\gone"};
    // A fixed item offers its install directory plus the config folder when that exists, and an
    // empty directory otherwise. A history item is handed over without probing. A trailing
    // separator on the install directory is not doubled. Disabled items, the separator and indexes
    // outside the six items give no choice.
    const Case cases[] = {
        {'\\', {"C:\\CS", "", ""}, 0, DialogTag::Open, MenuChoice{DialogTag::Open, "C:\\CS\\platform\\config", 0}},
        {'\\', {"C:\\CS", "D:\\CZ", ""}, 1, DialogTag::Save, MenuChoice{DialogTag::Save, "", 1}}, // no config folder
        {'\\', {"C:\\", "", ""}, 0, DialogTag::Save, MenuChoice{DialogTag::Save, "C:\\platform\\config", 0}},
        {'\\', {"C:\\CS", "", ""}, 6, DialogTag::Save, MenuChoice{DialogTag::Save, "C:\\gone", 6}}, // never tested
        {'\\', {"C:\\CS", "", ""}, 1, DialogTag::Open, std::nullopt},                                // disabled
        {'\\', {"C:\\CS", "", ""}, 2, DialogTag::Open, std::nullopt},
        {'\\', {"C:\\CS", "", ""}, 3, DialogTag::Open, std::nullopt}, // the separator
        {'\\', {"C:\\CS", "", ""}, 7, DialogTag::Open, std::nullopt},
        {'\\', {"C:\\CS", "", ""}, -1, DialogTag::Open, std::nullopt},
        {'/', {"/opt/cs/", "", ""}, 0, DialogTag::Open, MenuChoice{DialogTag::Open, "/opt/cs/platform/config", 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        DirectoryMenu menu(c.separator);
        menu.Load({c.installDirs, history});
        // Preset so that a call giving no choice can be seen to leave the selection alone.
        menu.selectedDirIndex = 5;
        EXPECT_EQ(menu.RunDirectoryMenuItem(c.index, c.dialog, exists), c.expected);
        EXPECT_EQ(menu.selectedDirIndex, c.expected ? c.expected->selectedDirIndex : 5);
    }
}

TEST(DirectoryMenu, InstallDirsReachTheFixedItemsUnchangedAfterThePredefinedPaths)
{
    DirectoryMenu menu('\\');
    menu.Load({{"C:\\CS", "D:\\CZ", ""}, {"C:\\h"}});
    // Set directly, as the predefined paths window would leave it, trailing separator included.
    menu.installDirs = {"", "E:\\CZ\\", ""};
    menu.ApplyInstallDirs();
    const std::vector<DirMenuItem> expected = {{"CS Inst Dir", "", false},       {"CS:CZ Inst Dir", "E:\\CZ\\", true},
                                               {"CS:S Inst Dir", "", false},     {"-", "", false},
                                               {"Dir 0", "C:\\h", true}};
    // The CS:CZ item takes the directory exactly as given, and the loaded history stays.
    EXPECT_EQ(menu.Items(), expected);
    std::set<std::string> probed;
    menu.RunDirectoryMenuItem(1, DialogTag::Open, [&](const std::string& dir) {
        probed.insert(dir);
        return true;
    });
    // Only the one config folder is probed, and the trailing separator is not doubled.
    EXPECT_EQ(probed, std::set<std::string>{"E:\\CZ\\platform\\config"});
}

} // namespace
} // namespace quornel
