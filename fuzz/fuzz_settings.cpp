// A settings file of arbitrary bytes loaded into the directory menu: at most
// ten history items, none equal to another ignoring letter case, captions in
// place; what the next close writes reads back as what the menu shows, and
// after a few closes the file stays as it is.
#include "FuzzSupport.h"

#include "settings/DirectoryMenu.h"
#include "settings/DirectorySettings.h"
#include "settings/SettingsFile.h"

using namespace quornel;

namespace {

bool HasSurroundingBlanks(const std::string& text)
{
    return !text.empty() && (static_cast<unsigned char>(text.front()) <= 32 || static_cast<unsigned char>(text.back()) <= 32);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto path = fuzz::ScratchDir() / "Quornel.ini";
    fuzz::WriteBytes(path, fuzz::AsText(data, size));

    SettingsFile file(path.string());
    const StoredDirectories stored = ReadDirectories(file);
    FUZZ_CHECK(stored.installDirs[2].empty());

    DirectoryMenu menu(size % 2 == 0 ? '\\' : '/');
    menu.Load(stored);
    const auto& items = menu.Items();
    FUZZ_CHECK(items.size() >= 3 && items.size() <= static_cast<size_t>(DirectoryMenu::MaxItems));
    FUZZ_CHECK(items.size() != 4);
    const StoredDirectories shown = menu.ToStore();
    FUZZ_CHECK(shown.history.size() <= 10);
    for (size_t i = 0; i < shown.history.size(); ++i) {
        FUZZ_CHECK(items[DirectoryMenu::FirstHistoryIndex + i].caption == "Dir " + std::to_string(i));
        FUZZ_CHECK(!shown.history[i].empty());
    }

    // A repeat is compared before its trailing separator is removed, so the
    // history is free of repeats for texts without one, as the program writes
    // them.
    StoredDirectories bare = stored;
    for (std::string& dir : bare.history) {
        for (std::string stripped; (stripped = StripTrailingBackslash(dir, menu.Separator())) != dir;)
            dir = stripped;
    }
    DirectoryMenu fromBare(menu.Separator());
    fromBare.Load(bare);
    const std::vector<std::string> history = fromBare.ToStore().history;
    FUZZ_CHECK(history.size() <= 10);
    for (size_t i = 0; i < history.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
            FUZZ_CHECK(!SameTextIgnoringCase(history[i], history[j]));
    }

    WriteDirectories(file, shown);
    const std::string text = file.Text();
    bool blanks = false;
    for (const std::string& dir : shown.history)
        blanks = blanks || HasSurroundingBlanks(dir);
    for (const std::string& dir : shown.installDirs)
        blanks = blanks || HasSurroundingBlanks(dir);
    if (!blanks) {
        // Comments around the sections may move for the first few closes
        // (SimpleIni tells a file's leading comment from a section's by the
        // blank line after it); then the file stays as it is, close after
        // close, and the directories never change on the way.
        std::string previous = text;
        bool settled = false;
        for (int close = 0; close < 4 && !settled; ++close) {
            fuzz::WriteBytes(path, previous);
            SettingsFile again(path.string());
            FUZZ_CHECK(ReadDirectories(again) == shown);
            const std::string next = again.Text();
            settled = next == previous;
            previous = next;
        }
        FUZZ_CHECK(settled);
    }
    return 0;
}
