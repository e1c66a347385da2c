#pragma once

#include "settings/PathRules.h"
#include "platform/AtomicFile.h"

#include <functional>
#include <optional>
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
    // Where the list of the last run is kept (in the cache folder); empty: nowhere.
    std::string lastListFile = {};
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

// Reads an environment variable: nothing when it is not set.
using EnvironmentFn = std::function<std::optional<std::string>(const char* name)>;

// The user's cache folder for the program, for what it keeps between runs but
// can do without (the last run's list): $XDG_CACHE_HOME/Quornel, or
// ~/.cache/Quornel when that is not set or not absolute; with the backslash
// separator, Windows', %LOCALAPPDATA%\Quornel. Empty when neither is known.
std::string ChooseCacheFolder(const EnvironmentFn& environment, char separator = NativeSeparator);

// The same with this process's environment.
std::string UserCacheFolder();

// The user's configuration folder for the program, where the window keeps
// its settings when not beside the program: $XDG_CONFIG_HOME/Quornel, or
// ~/.config/Quornel; with the backslash separator %LOCALAPPDATA%\Quornel.
// Empty when neither is known.
std::string ChooseConfigFolder(const EnvironmentFn& environment, char separator = NativeSeparator);

// The window's settings file as this process finds it (quornel-cli beside
// the window's program): ChooseSettingsFile with the program's folder and
// the user's configuration folder; empty when neither is known.
std::string ProgramSettingsFile();

// The user's data folder for the program, for what must not be lost (the
// copies of favourites files as they were before a write):
// $XDG_DATA_HOME/Quornel, or ~/.local/share/Quornel when that is not set or
// not absolute; with the backslash separator %APPDATA%\Quornel. Empty when
// neither is known.
std::string ChooseDataFolder(const EnvironmentFn& environment, char separator = NativeSeparator);

// The same with this process's environment.
std::string UserDataFolder();

} // namespace quornel
