#pragma once

#include "settings/PathRules.h"
#include "platform/AtomicFile.h"

#include <functional>
#include <string>

namespace quornel {

// Answers whether a new file can be created in a folder. Injected so that
// tests need no unwritable folders (root may write anywhere).
using FolderWritableFn = std::function<bool(const std::string& folder)>;
// Answers whether something of that name exists.
using PathExistsFn = std::function<bool(const std::string& path)>;

// Where the window keeps its settings: the settings file, and the folder that
// stands for the program's own (the file dialogs open there first).
struct SettingsLocation {
    std::string programDir;
    std::string file;
};

// The file that the Windows installer leaves beside the programs it installs.
// An installed copy keeps its settings in the user's configuration folder even
// where its own folder is writable: in Program Files a run with administrator
// rights could write there, and later runs as the user could then read the
// file but not save it. An install for the current user alone lies in a
// folder the user may write, yet its settings belong with the user's others,
// apart from the files that an update replaces and an uninstall removes.
inline constexpr const char* InstalledMarkName = "installed-by-setup.txt";

// Where the settings file "Quornel.ini" lives: beside the executable when that
// folder already holds one or can be written to (the portable use), otherwise,
// and always for a copy that the installer put there, in configDir, the user's
// configuration folder, which the caller creates before writing.
std::string ChooseSettingsFile(const std::string& executableDir, const std::string& configDir, const FolderWritableFn& folderWritable,
                               const PathExistsFn& exists, char separator = NativeSeparator);

// The same with the real probes: CanCreateFileIn and the file system.
std::string ChooseSettingsFile(const std::string& executableDir, const std::string& configDir);

} // namespace quornel
