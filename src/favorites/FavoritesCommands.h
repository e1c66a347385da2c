#pragma once

#include "common/Dialogs.h"
#include "favorites/FavoritesExportInto.h"
#include "list/EditSession.h"
#include "favorites/SteamProcess.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quornel {

// The favourites file commands with their dialogs. Each folder the user
// confirms in a file dialog is recorded in the directory history.

// The load: asks for a favourites file in the open dialog and merges it into
// the list. A file that cannot be opened beeps and shows the system's text,
// and the list stays as it was. Returns the rows added; nullopt when the
// dialog was cancelled or the file could not be opened.
std::optional<size_t> LoadFavorites(EditSession& session, Dialogs& dialogs, FileDialogDirs& dirs,
                                    const RememberDirectoryFn& rememberDirectory);

// The export: asks for the file in the save dialog and writes the list there
// with this game directory. False when the dialog was cancelled.
bool ExportFavorites(const ServerList& list, Dialogs& dialogs, FileDialogDirs& dirs, const std::string& gameDir,
                     const RememberDirectoryFn& rememberDirectory);

// A file dropped onto the list or chosen from a Steam account: imported as a
// load does, only the entries of the game of appid (every game's when empty).
// Returns the hint for the status bar, e.g. "imported 17 servers from
// ServerBrowser.vdf, 3 already in the list"; a file that cannot be read
// beeps, shows the system's text and returns nullopt.
std::optional<std::string> ImportFavoritesFileShowingErrors(EditSession& session, Dialogs& dialogs, const std::string& path,
                                                            const std::string& appid = {});

enum class ExportChoice { Cancel, WriteKeepingMissing, WriteRemovingMissing };

// Shows what an export into a shared favourites file will change (a dry
// run's result) and asks whether to write, and what to do with the game's
// favourites that are not in the list.
class ExportPreview {
public:
    virtual ~ExportPreview() = default;
    virtual ExportChoice Ask(const ExportIntoResult& planned, const std::string& path) = 0;
};

// Lists the kept copies of a file (newest first) and asks which one to put
// back: its number counted from 1, nothing to cancel.
class CopyChooser {
public:
    virtual ~CopyChooser() = default;
    virtual std::optional<size_t> Choose(const std::vector<FavoritesCopy>& copies, const std::string& path) = 0;
};

// The list written into a Steam account's favourites file: the changes are
// shown first and the user chooses (ExportPreview). Returns the hint for the
// status bar; nullopt when the user cancelled.
std::optional<std::string> ExportIntoSteamAccount(const ServerList& list, ExportPreview& preview, const std::string& path,
                                                  ExportIntoOptions options, const SteamProcessCheck& steam);

// "restore Steam's favourites as they were...": the chosen copy of the file
// put back (RestoreCopy). Returns the hint; nullopt when the user cancelled.
std::optional<std::string> RestoreFavoritesCopy(const std::string& copiesRoot, const std::string& path, CopyChooser& chooser,
                                                const SteamProcessCheck& steam, SystemTime now);

} // namespace quornel
