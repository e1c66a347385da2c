/*
 * Works out where the program's files go: the settings file either beside the executable or in the
 * user's configuration folder, and the cache, data and configuration folders from environment
 * variables. Each choice takes its probes or environment reader as a function so that tests can
 * feed it any answers, and a second form of each passes the real file system or this process's
 * environment. The separator argument, not the platform the code runs on, picks the Windows or the
 * Unix rules.
 */
#include "settings/SettingsLocation.h"

#include "settings/DirectorySettings.h"
#include "platform/Paths.h"
#include "platform/ProgramModule.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quornel {

std::string ChooseSettingsFile(const std::string& executableDir, const std::string& configDir, const FolderWritableFn& folderWritable,
                               const PathExistsFn& exists, char separator)
{
    std::string beside = SettingsFileName(executableDir, separator);
    const std::string installed = JoinPath(executableDir, InstalledMarkName, separator);
    // The probes run in order and stop early: with the installer's mark present neither the file
    // nor the folder is probed, and an existing settings file beside the executable spares the
    // write probe, which creates and removes a file.
    if (!exists(installed) && (exists(beside) || folderWritable(executableDir)))
        return beside;
    return SettingsFileName(configDir, separator);
}

std::string ChooseSettingsFile(const std::string& executableDir, const std::string& configDir)
{
    // The error_code overload of std::filesystem::exists does not throw; a path that cannot be
    // examined answers false, so the choice can fall back to configDir.
    return ChooseSettingsFile(executableDir, configDir, CanCreateFileIn, [](const std::string& path) {
        std::error_code error;
        return std::filesystem::exists(PathOf(path), error);
    });
}

std::string ChooseCacheFolder(const EnvironmentFn& environment, char separator)
{
    // An empty variable counts as unset, which also makes front() below safe to call. Example:
    // XDG_CACHE_HOME=cache is relative and ignored, so HOME=/home/u gives /home/u/.cache/Quornel.
    const auto set = [&environment](const char* name) {
        std::optional<std::string> value = environment(name);
        return value && !value->empty() ? std::move(value) : std::nullopt;
    };
    if (separator == '\\') {
        const std::optional<std::string> local = set("LOCALAPPDATA");
        return local ? JoinPath(*local, "Quornel", separator) : std::string();
    }
    // The base directory rules: a relative path in the variable is ignored.
    if (const std::optional<std::string> cache = set("XDG_CACHE_HOME"); cache && cache->front() == '/')
        return JoinPath(*cache, "Quornel", separator);
    const std::optional<std::string> home = set("HOME");
    return home ? JoinPath(JoinPath(*home, ".cache", separator), "Quornel", separator) : std::string();
}

namespace {

std::optional<std::string> ProcessEnvironment(const char* name)
{
    // getenv gives null for an unset variable; a set one is copied into the returned string.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

std::string UserCacheFolder()
{
    return ChooseCacheFolder(ProcessEnvironment);
}

std::string ChooseDataFolder(const EnvironmentFn& environment, char separator)
{
    const auto set = [&environment](const char* name) {
        std::optional<std::string> value = environment(name);
        return value && !value->empty() ? std::move(value) : std::nullopt;
    };
    if (separator == '\\') {
        const std::optional<std::string> roaming = set("APPDATA");
        return roaming ? JoinPath(*roaming, "Quornel", separator) : std::string();
    }
    if (const std::optional<std::string> data = set("XDG_DATA_HOME"); data && data->front() == '/')
        return JoinPath(*data, "Quornel", separator);
    // Example: with XDG_DATA_HOME unset and HOME=/home/u the folder is
    // /home/u/.local/share/Quornel.
    const std::optional<std::string> home = set("HOME");
    return home ? JoinPath(JoinPath(JoinPath(*home, ".local", separator), "share", separator), "Quornel", separator) : std::string();
}

std::string UserDataFolder()
{
    return ChooseDataFolder(ProcessEnvironment);
}

std::string ChooseConfigFolder(const EnvironmentFn& environment, char separator)
{
    const auto set = [&environment](const char* name) {
        std::optional<std::string> value = environment(name);
        return value && !value->empty() ? std::move(value) : std::nullopt;
    };
    if (separator == '\\') {
        const std::optional<std::string> local = set("LOCALAPPDATA");
        return local ? JoinPath(*local, "Quornel", separator) : std::string();
    }
    if (const std::optional<std::string> config = set("XDG_CONFIG_HOME"); config && config->front() == '/')
        return JoinPath(*config, "Quornel", separator);
    const std::optional<std::string> home = set("HOME");
    return home ? JoinPath(JoinPath(*home, ".config", separator), "Quornel", separator) : std::string();
}

std::string ProgramSettingsFile()
{
    const std::string config = ChooseConfigFolder([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
    const std::string program = ProgramFolder();
    // Only when both folders are unknown is there no answer; when just one of the two is empty,
    // the choice still goes through ChooseSettingsFile.
    if (program.empty() && config.empty())
        return {};
    return ChooseSettingsFile(program, config);
}

} // namespace quornel
