#include "favorites/SteamProcess.h"

#include "favorites/SteamFiles.h"

namespace quornel {

SteamRunningError::SteamRunningError(const std::string& path)
    : QuornelError(Format("Steam is running, and it would overwrite \"%s\" when it exits: quit Steam first", path.c_str())), path_(path)
{
}

void RefuseWhileSteamRuns(const std::string& path, const SteamProcessCheck& steam)
{
    const std::optional<std::string> folder = SteamFolderHolding(path, FindSteamFolders());
    if (folder && steam.IsRunning(*folder))
        throw SteamRunningError(path);
}

} // namespace quornel
