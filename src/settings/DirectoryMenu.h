#pragma once

#include "settings/PathRules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quornel {

// Entry 0 CS, entry 1 CS:CZ, entry 2 CS:S (always empty).
using InstallDirList = std::array<std::string, 3>;

struct DirMenuItem {
    std::string caption;
    std::string directory; // shown as the item's hint
    bool enabled = false;

    bool operator==(const DirMenuItem&) const = default;
};

// What the settings file holds for the menu.
struct StoredDirectories {
    InstallDirList installDirs;
    std::vector<std::string> history; // slot 0 first

    bool operator==(const StoredDirectories&) const = default;
};

// Which file dialog a file button prepares: its tag.
enum class DialogTag { Open = 1, Save = 2 };

// The hand-over of a chosen item to the file button's command.
struct MenuChoice {
    DialogTag dialog;
    std::string initialDir; // for that dialog
    int selectedDirIndex;

    bool operator==(const MenuChoice&) const = default;
};

// directoryMenu without a window: three fixed items for the install directories,
// a separator once there is history, and up to ten history slots whose
// captions never move while their directories do.
class DirectoryMenu final {
public:
    static constexpr int FixedItemCount = 3;
    static constexpr int FirstHistoryIndex = 4;
    static constexpr int MaxItems = 14;

    explicit DirectoryMenu(char separator = NativeSeparator);

    // Held here for the window and the predefined paths window.
    InstallDirList installDirs;
    int selectedDirIndex = 0;

    const std::vector<DirMenuItem>& Items() const { return items_; }
    // What the status bar shows for an item: its directory; for an install
    // directory not set yet, where to set one, as its item cannot be chosen.
    std::string Hint(size_t index) const;
    // An item's caption in the user's language.
    std::string ShownCaption(size_t index) const;
    char Separator() const { return separator_; }

    // Start-up: the install directories (CS:S emptied), the fixed items, then
    // the history in the given order with moveTop false.
    void Load(const StoredDirectories& stored);
    // What the next close stores: the directories the menu shows.
    StoredDirectories ToStore() const;

    void AddDirMenuItem(const std::string& caption, const std::string& directory, bool moveTop);
    void PromoteHistoryItem(int index);
    void RememberDirectory(const std::string& directory, bool moveTop);

    // After the predefined paths window: items 0..2 take InstallDirs unchanged.
    void ApplyInstallDirs();

    // RunDirectoryMenuItem up to the command: nullopt for an item that cannot be
    // chosen, otherwise SelectedDirIndex is set and the choice returned.
    std::optional<MenuChoice> RunDirectoryMenuItem(int index, DialogTag dialog,
                                                 const DirectoryExistsFn& exists = IsExistingDirectory);

private:
    std::vector<DirMenuItem> items_;
    char separator_;
};

} // namespace quornel
