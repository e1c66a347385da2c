/*
 * Tests saving and restoring the main window's placement in the TForm1 section.
 * WindowPlacementStore wraps a SettingsFile: Restore reads the placement, and SaveAtCloseRequest
 * stores one without writing the file. SaveAtDestroy writes the file itself, but only when no
 * close-request save came after the restore. ReadPlacement takes the screen size and the window's
 * current placement, so keys for that size win and anything missing comes from the current window.
 */
#include "settings/WindowPlacement.h"

#include "TempSettings.h"

namespace quornel {
namespace {

class WindowPlacementTest : public testing::TempSettingsTest {
protected:
    // The window as it stands before a restore: its flags, pixels per inch and rectangle are the defaults.
    const WindowPlacement current{2, 1, 96, 0, 0, 0, 0, {100, 50, 740, 530}};
    const ScreenSize screen{1920, 1080};
};

TEST_F(WindowPlacementTest, SavedPlacementComesBackAtTheSameScreenSize)
{
    const WindowPlacement saved{8, 3, 96, -1, -2, -8, -9, {10, 20, 650, 500}};
    {
        SettingsFile file(path);
        WindowPlacementStore placement(file);
        placement.SaveAtCloseRequest(saved, screen);
        // Written for 800x600, this goes under its own sized keys, so the restore at 1920x1080
        // still finds the first save.
        WritePlacement(file, {0, 1, 96, 0, 0, 0, 0, {1, 1, 2, 2}}, {800, 600}, false); // another size later
        file.UpdateFile();
    }
    SettingsFile file(path);
    WindowPlacement expected = saved;
    expected.showCmd = current.showCmd; // not read back
    expected.flags = 0;                 // one key for all sizes
    EXPECT_EQ(WindowPlacementStore(file).Restore(screen, current), expected);
    EXPECT_EQ(file.ReadString("TForm1", "Visible"), "0");
}

TEST_F(WindowPlacementTest, RestoreRules)
{
    struct Case {
        const char* name;
        const char* section;
        std::optional<WindowPlacement> expected;
    };
    // The rows show these rules. A key suffixed with the screen size beats the plain one unless it
    // is empty. Words split at spaces and commas, missing words keep the current rectangle's
    // values, and the word x comes back as 0. Flags alone, another pixels per inch, left not below
    // right, or a negative version restore nothing, while a version that is no number is accepted.
    const Case cases[] = {
        {"nothing stored", "", std::nullopt},
        {"only flags", "Flags=5\n", std::nullopt},
        {"sized key preferred", "NormPos(1920x1080)=1,2,300,400\nNormPos=5,6,700,800\n",
         WindowPlacement{2, 1, 96, 0, 0, 0, 0, {1, 2, 300, 400}}},
        {"empty sized key falls back", "NormPos(1920x1080)=\nNormPos=5 6,700 , 800\nMinMaxPos=3,4,x,6\nFlags=9\n",
         WindowPlacement{9, 1, 96, 3, 4, 0, 6, {5, 6, 700, 800}}},
        {"missing words keep the window's rectangle", "NormPos=7\n", WindowPlacement{2, 1, 96, 0, 0, 0, 0, {7, 50, 740, 530}}},
        {"a minmax text alone is enough", "MinMaxPos(1920x1080)=1,1,1,1\n", WindowPlacement{2, 1, 96, 1, 1, 1, 1, {100, 50, 740, 530}}},
        {"other pixels per inch", "NormPos=1,2,300,400\nPixelsPerInch=120\n", std::nullopt},
        {"same pixels per inch", "NormPos=1,2,300,400\nPixelsPerInch=96\n", WindowPlacement{2, 1, 96, 0, 0, 0, 0, {1, 2, 300, 400}}},
        {"left not less than right", "NormPos=300,2,300,400\n", std::nullopt},
        {"negative version", "FormVersion=-1\nNormPos=1,2,300,400\n", std::nullopt},
        {"version not a number", "FormVersion=new\nNormPos=1,2,300,400\n", WindowPlacement{2, 1, 96, 0, 0, 0, 0, {1, 2, 300, 400}}},
        {"names ignore case", "[tform1]\nnormpos=1,2,300,400\n", WindowPlacement{2, 1, 96, 0, 0, 0, 0, {1, 2, 300, 400}}},
    };
    for (const Case& c : cases) {
        const std::string text = c.section;
        // Rows that bring their own header keep it, which is how the lower-case section name is
        // tested; the others get [TForm1].
        Put(text.rfind("[", 0) == 0 ? text : "[TForm1]\n" + text);
        EXPECT_EQ(ReadPlacement(SettingsFile(path), screen, current), c.expected) << c.name;
    }
}

TEST_F(WindowPlacementTest, PositionWordsSplitAtSpacesAndCommas)
{
    // Runs of separators and a trailing separator yield no empty words.
    EXPECT_EQ(PositionWords(" 1, 2,,3  4,"), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_TRUE(PositionWords(", ,").empty());
}

TEST_F(WindowPlacementTest, DestroyWritesOnlyWhenNothingWasSavedSinceTheRestore)
{
    {
        SettingsFile file(path);
        WindowPlacementStore placement(file);
        placement.Restore(screen, current);
        // Nothing was saved since the restore, so the destroy writes the file, with Visible=1.
        placement.SaveAtDestroy(current, screen);
    }
    EXPECT_EQ(SettingsFile(path).ReadString("TForm1", "Visible"), "1");

    std::filesystem::remove(path);
    SettingsFile file(path);
    WindowPlacementStore placement(file);
    placement.Restore(screen, current);
    placement.SaveAtCloseRequest(current, screen);
    // Skipped, since a close-request save came after the restore. Nothing has flushed the file, so
    // it is never created.
    placement.SaveAtDestroy(current, screen);
    EXPECT_FALSE(std::filesystem::exists(path)); // the close request's save is written at the close
}

TEST_F(WindowPlacementTest, FailedWriteAtDestroyReportsUnableToWrite)
{
    // A folder where the file should be makes the write fail, so SaveAtDestroy throws a
    // SettingsWriteError whose display text names the path.
    std::filesystem::create_directory(path);
    SettingsFile file(path);
    WindowPlacementStore placement(file);
    try {
        placement.SaveAtDestroy(current, screen);
        FAIL() << "no error";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(DefaultErrorDisplayText(e.what()), "Unable to write to " + path + ".");
    }
}

} // namespace
} // namespace quornel
