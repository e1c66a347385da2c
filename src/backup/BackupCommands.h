#pragma once

#include "common/Dialogs.h"

#include <string>

namespace quornel {

// The backup and restore commands. Their dialogs wait for the user while
// events go on, so a click may ask for a command again: while one of them
// runs, neither starts a second time.
class BackupCommands final {
public:
    // Finds ServerBrowser.vdf in the open dialog's starting directory (or lets
    // the user search for it), asks for the archive and packs the file into
    // it. Errors are shown in the ZipError box.
    void BackupFavorites(Dialogs& dialogs, FileDialogDirs& dirs, const RememberDirectoryFn& rememberDirectory);

    // Asks for the archive and for the target directory, then unpacks every
    // entry there. Errors are shown in the ZipError box.
    void RestoreFavorites(Dialogs& dialogs, FileDialogDirs& dirs, const RememberDirectoryFn& rememberDirectory);

    bool Running() const { return running_; }

private:
    bool running_ = false;
};

} // namespace quornel
