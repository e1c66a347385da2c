/*
 * Tests the predefined paths window's logic, using fake dialogs and an existence check backed by a
 * set of exact strings. LeaveBox checks a box as its focus leaves: it drops one trailing separator
 * when the shortened path exists, and on a missing directory it beeps and shows an error box.
 * AcceptClose checks only the box named as active and then copies every box into the install
 * directory list. The last test feeds that list to DirectoryMenu::ApplyInstallDirs.
 */
#include "settings/PredefinedPaths.h"

#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

#include <set>

namespace quornel {
namespace {

using testing::FakeDialogs;

class PredefinedPathsTest : public ::testing::Test {
protected:
    // Exact strings only, so "C:" stands for the drive root, which is tested without its
    // separator.
    std::set<std::string> existing = {"C:\\Games\\CS", "C:\\Games\\CS\\", "C:", "D:\\CZ", "/opt/cs", "/"};
    DirectoryExistsFn exists = [this](const std::string& dir) { return existing.count(dir) != 0; };
    FakeDialogs dialogs;
};

TEST_F(PredefinedPathsTest, ExitCheck)
{
    struct Case {
        char separator;
        const char* text;
        bool accepted;
        const char* after;
    };
    // An empty box passes unchecked, and only one trailing separator goes: "C:\Games\CS\\" is
    // tested as "C:\Games\CS\", which the set holds. The "/" root stays whole, and a rejected text
    // is left as typed.
    const Case cases[] = {
        {'\\', "", true, ""},
        {'\\', "C:\\Games\\CS", true, "C:\\Games\\CS"},
        {'\\', "C:\\Games\\CS\\", true, "C:\\Games\\CS"},
        {'\\', "C:\\Games\\CS\\\\", true, "C:\\Games\\CS\\"},
        {'\\', "C:\\", true, "C:"}, // a drive root is tested without its separator
        {'\\', "C:\\Nowhere\\", false, "C:\\Nowhere\\"},
        {'\\', "c:\\games\\cs", false, "c:\\games\\cs"}, // the test of existence decides
        {'/', "/opt/cs/", true, "/opt/cs"},
        {'/', "/", true, "/"},
        {'/', "/opt/none", false, "/opt/none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh fakes for each case, so messages and beeps are counted per case.
        FakeDialogs fresh;
        PredefinedPaths paths(fresh, exists, c.separator);
        paths.boxes[1] = c.text;
        EXPECT_EQ(paths.LeaveBox(1), c.accepted);
        EXPECT_EQ(paths.boxes[1], c.after);
        if (c.accepted) {
            EXPECT_TRUE(fresh.messageBoxes.empty());
            EXPECT_TRUE(fresh.beeps.empty());
        } else {
            EXPECT_EQ(fresh.beeps, std::vector<unsigned>{0x30});
            ASSERT_EQ(fresh.messageBoxes.size(), 1u);
            EXPECT_EQ(fresh.messageBoxes[0].text, "directory does not exist!");
            EXPECT_EQ(fresh.messageBoxes[0].caption, "Error");
            EXPECT_EQ(fresh.messageBoxes[0].flags, mb::Ok | mb::IconError);
        }
    }
}

TEST_F(PredefinedPathsTest, CloseChecksOnlyTheActiveBoxThenTakesAllTexts)
{
    PredefinedPaths paths(dialogs, exists, '\\');
    InstallDirList installDirs = {"C:\\Gone", "D:\\CZ", ""};
    paths.ShowInstallDirs(installDirs);
    EXPECT_EQ(paths.boxes, installDirs);

    // The stored CS directory no longer exists and its box has the focus.
    EXPECT_FALSE(paths.AcceptClose(0, installDirs));
    // A refused close leaves the list untouched.
    EXPECT_EQ(installDirs, (InstallDirList{"C:\\Gone", "D:\\CZ", ""}));

    paths.boxes[1] = "D:\\CZ\\";
    // Box 1 is shortened to "D:\CZ" as it is checked, and box 0 is copied without a check.
    EXPECT_TRUE(paths.AcceptClose(1, installDirs)); // the box that never had the focus goes unchecked
    EXPECT_EQ(installDirs, (InstallDirList{"C:\\Gone", "D:\\CZ", ""}));

    paths.boxes = {"", "C:\\Games\\CS\\", ""};
    EXPECT_TRUE(paths.AcceptClose(PredefinedPaths::NoBox, installDirs));
    // With no active box nothing is checked or shortened, so the trailing separator reaches the
    // list.
    EXPECT_EQ(installDirs, (InstallDirList{"", "C:\\Games\\CS\\", ""}));
    // Only the one refusal produced a message.
    EXPECT_EQ(dialogs.messageBoxes.size(), 1u);
}

TEST_F(PredefinedPathsTest, ClosedWindowUpdatesTheFixedMenuItems)
{
    DirectoryMenu menu('\\');
    menu.Load({{"C:\\Games\\CS", "D:\\CZ", ""}, {"E:\\h"}});
    PredefinedPaths paths(dialogs, exists, '\\');
    paths.ShowInstallDirs(menu.installDirs);
    paths.boxes[0] = "";
    paths.boxes[1] = "C:\\Games\\CS\\";
    // The active box was checked, so its trailing separator is gone before the menu sees it.
    ASSERT_TRUE(paths.AcceptClose(1, menu.installDirs));
    menu.ApplyInstallDirs();
    EXPECT_FALSE(menu.Items()[0].enabled);
    EXPECT_EQ(menu.Items()[1].directory, "C:\\Games\\CS");
    EXPECT_TRUE(menu.Items()[1].enabled);
    EXPECT_FALSE(menu.Items()[2].enabled);
    EXPECT_EQ(menu.ToStore().history, std::vector<std::string>{"E:\\h"});
}

} // namespace
} // namespace quornel
