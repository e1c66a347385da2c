#pragma once

#include "common/Dialogs.h"
#include "platform/Paths.h"

#include <optional>
#include <string>

namespace quornel {

enum class FileDialogKind { Open, Save };

// A file the user settled on: the folder the directory menu preset for that
// dialog is used up, and the file's folder goes first in the history.
inline void TakeFileFolder(FileDialogKind kind, const std::string& path, FileDialogDirs& dirs,
                           const RememberDirectoryFn& rememberDirectory)
{
    (kind == FileDialogKind::Open ? dirs.openInitialDir : dirs.saveInitialDir).clear();
    rememberDirectory(FolderOfFile(path));
}

// The file commands' one dialog step: asks in the folder the directory menu
// preset, then TakeFileFolder. nullopt, and nothing changed, on Cancel.
inline std::optional<std::string> AskForFile(Dialogs& dialogs, FileDialogKind kind, FileDialogRequest request,
                                             FileDialogDirs& dirs, const RememberDirectoryFn& rememberDirectory)
{
    request.initialDir = kind == FileDialogKind::Open ? dirs.openInitialDir : dirs.saveInitialDir;
    std::optional<std::string> path = kind == FileDialogKind::Open ? dialogs.OpenFileName(request) : dialogs.SaveFileName(request);
    if (path)
        TakeFileFolder(kind, *path, dirs, rememberDirectory);
    return path;
}

} // namespace quornel
