/*
 * Keeps the directory menu's items without a window: indices 0 to 2 hold the install directories,
 * index 3 the separator added with the first history entry, and 4 to 13 the history.
 * PromoteHistoryItem moves only directories, so each slot keeps its caption. RunDirectoryMenuItem
 * turns a chosen item into a file dialog's start folder.
 */
#include "settings/DirectoryMenu.h"

#include "common/Translate.h"

namespace quornel {

namespace {

// Untranslated keys: Load stores them as captions and ShownCaption translates them at display
// time.
constexpr const char* FixedCaptions[DirectoryMenu::FixedItemCount] = {QUORNEL_TEXT_NOOP("settings", "CS Inst Dir"),
                                                                       QUORNEL_TEXT_NOOP("settings", "CS:CZ Inst Dir"),
                                                                       QUORNEL_TEXT_NOOP("settings", "CS:S Inst Dir")};

} // namespace

DirectoryMenu::DirectoryMenu(char separator) : separator_(separator)
{
    // Starts with the three fixed items, all disabled because the stored directories are empty.
    Load({});
}

std::string DirectoryMenu::Hint(size_t index) const
{
    if (index >= items_.size())
        return {};
    // CS:S has no folder to set: its box in the predefined paths window is off.
    if (index < 2 && items_[index].directory.empty())
        return Tr("settings", "not set: the \"predefined paths\" button, the last one above the list, sets it");
    return items_[index].directory;
}

std::string DirectoryMenu::ShownCaption(size_t index) const
{
    if (index < FixedItemCount)
        return Tr("settings", FixedCaptions[index]);
    // History captions are numbered from 0 at index 4, so index 6 shows as "Dir 2"; the separator
    // at index 3 falls through to its stored caption "-".
    if (index >= FirstHistoryIndex && index < items_.size())
        return Fill(Tr("settings", "Dir %1", "an item of the folder history"), {std::to_string(index - FirstHistoryIndex)});
    return index < items_.size() ? items_[index].caption : std::string();
}

void DirectoryMenu::Load(const StoredDirectories& stored)
{
    items_.clear();
    installDirs = stored.installDirs;
    installDirs[2].clear();
    for (int i = 0; i < FixedItemCount; ++i)
        AddDirMenuItem(FixedCaptions[i], installDirs[static_cast<size_t>(i)], false);
    for (const std::string& directory : stored.history)
        RememberDirectory(directory, false);
}

StoredDirectories DirectoryMenu::ToStore() const
{
    StoredDirectories stored;
    // The fixed directories come from the items and not from installDirs, and the separator at
    // index 3 is skipped.
    for (size_t i = 0; i < FixedItemCount; ++i)
        stored.installDirs[i] = items_[i].directory;
    for (size_t i = FirstHistoryIndex; i < items_.size(); ++i)
        stored.history.push_back(items_[i].directory);
    return stored;
}

void DirectoryMenu::AddDirMenuItem(const std::string& caption, const std::string& directory, bool moveTop)
{
    DirMenuItem item;
    item.directory = StripTrailingBackslash(directory, separator_);
    if (!caption.empty()) {
        item.caption = caption;
        item.enabled = !directory.empty();
    } else {
        item.caption = "Dir " + std::to_string(static_cast<int>(items_.size()) - FirstHistoryIndex);
        item.enabled = true;
    }
    items_.push_back(std::move(item));

    const int last = static_cast<int>(items_.size()) - 1;
    // A fifteenth item overflows: it is promoted to index 4, every slot shifts down one, and the
    // item popped from the end then holds the oldest directory, which is dropped.
    if (static_cast<int>(items_.size()) > MaxItems) {
        PromoteHistoryItem(last);
        items_.pop_back();
    } else if (moveTop) {
        PromoteHistoryItem(last);
    }
}

void DirectoryMenu::PromoteHistoryItem(int index)
{
    // Index 4 is already on top, and the indices below it are fixed items or the separator.
    if (index <= FirstHistoryIndex || index >= static_cast<int>(items_.size()))
        return;
    std::string kept = std::move(items_[static_cast<size_t>(index)].directory);
    for (int i = index - 1; i >= FirstHistoryIndex; --i)
        items_[static_cast<size_t>(i) + 1].directory = std::move(items_[static_cast<size_t>(i)].directory);
    items_[FirstHistoryIndex].directory = std::move(kept);
}

void DirectoryMenu::RememberDirectory(const std::string& directory, bool moveTop)
{
    if (directory.empty())
        return;
    // A config folder of an install directory is not remembered: with '/',
    // "/games/cs/platform/config" minus the config part gives "/games/cs", and a case-blind match
    // with an install directory drops it.
    const std::string config = ConfigFolder(separator_);
    if (const size_t at = directory.find(config); at != std::string::npos) {
        const std::string rest = directory.substr(0, at) + directory.substr(at + config.size());
        for (const std::string& installDir : installDirs) {
            if (SameTextIgnoringCase(rest, installDir))
                return;
        }
    }
    if (static_cast<int>(items_.size()) == FixedItemCount)
        AddDirMenuItem("-", "", false);
    // A directory already listed moves to the top instead of being added again, whatever moveTop
    // says.
    for (size_t i = FirstHistoryIndex; i < items_.size(); ++i) {
        if (SameTextIgnoringCase(items_[i].directory, directory)) {
            PromoteHistoryItem(static_cast<int>(i));
            return;
        }
    }
    AddDirMenuItem("", directory, moveTop);
}

void DirectoryMenu::ApplyInstallDirs()
{
    for (size_t i = 0; i < FixedItemCount; ++i) {
        items_[i].directory = installDirs[i];
        items_[i].enabled = !installDirs[i].empty();
    }
}

std::optional<MenuChoice> DirectoryMenu::RunDirectoryMenuItem(int index, DialogTag dialog, const DirectoryExistsFn& exists)
{
    if (index < 0 || index >= static_cast<int>(items_.size()) || !items_[static_cast<size_t>(index)].enabled)
        return std::nullopt;
    std::string directory = items_[static_cast<size_t>(index)].directory;
    // For CS and CS:CZ the dialog starts in the config folder below the install directory, or in
    // no set folder when that does not exist.
    if (index == 0 || index == 1) {
        std::string config = ConfigFolder(separator_);
        if (!directory.empty() && directory.back() == separator_)
            config.erase(0, 1); // a root already ends in the separator
        directory += config;
        if (!exists(directory))
            directory.clear();
    }
    selectedDirIndex = index;
    return MenuChoice{dialog, std::move(directory), index};
}

} // namespace quornel
