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
// load does. Returns the hint for the status bar, e.g. "imported 17 servers from
// ServerBrowser.vdf, 3 already in the list"; a file that cannot be read
// beeps, shows the system's text and returns nullopt.
std::optional<std::string> ImportFavoritesFileShowingErrors(EditSession& session, Dialogs& dialogs, const std::string& path);

// The list written into a Steam account's favourites file, after the
// question (No is the default). Returns the hint for the status bar; nullopt when the
// user said no.
std::optional<std::string> ExportIntoSteamAccount(const ServerList& list, Dialogs& dialogs, const std::string& account,
                                                  const std::string& path, const SteamProcessCheck& steam);

} // namespace quornel
