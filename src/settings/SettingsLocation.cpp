#include "settings/SettingsLocation.h"

#include "settings/DirectorySettings.h"

#include <filesystem>
#include <system_error>

namespace quornel {

std::string ChooseSettingsFile(const std::string& executableDir, const std::string& configDir, const FolderWritableFn& folderWritable,
                               const PathExistsFn& exists, char separator)
{
    const std::string beside = SettingsFileName(executableDir, separator);
    const std::string installed = JoinPath(executableDir, InstalledMarkName, separator);
    if (!exists(installed) && (exists(beside) || folderWritable(executableDir)))
        return beside;
    return SettingsFileName(configDir, separator);
}

std::string ChooseSettingsFile(const std::string& executableDir, const std::string& configDir)
{
    return ChooseSettingsFile(executableDir, configDir, CanCreateFileIn, [](const std::string& path) {
        std::error_code error;
        return std::filesystem::exists(path, error);
    });
}

} // namespace quornel
