#pragma once

#include "common/Dialogs.h"

#include <functional>
#include <string>

namespace quornel {

using BackupDialogDirs = FileDialogDirs;

// Records a folder first in the directory history.
using RememberDirectoryFn = std::function<void(const std::string&)>;

// The backup command: finds ServerBrowser.vdf in the open dialog's starting
// directory (or lets the user search for it), asks for the archive and packs
// the file into it. Errors are shown in the ZipError box.
void BackupFavorites(Dialogs& dialogs, BackupDialogDirs& dirs, const RememberDirectoryFn& rememberDirectory);

// The restore command: asks for the archive and for the target directory, then
// unpacks every entry there. Errors are shown in the ZipError box.
void RestoreFavorites(Dialogs& dialogs, BackupDialogDirs& dirs, const RememberDirectoryFn& rememberDirectory);

} // namespace quornel
