/*
 * Refuses a write into a Steam folder whose client is running: it finds the folder holding the
 * path among the machine's folders and asks the given check about it.
 */
#include "favorites/SteamProcess.h"

#include "common/Translate.h"
#include "favorites/SteamFiles.h"

namespace quornel {

SteamRunningError::SteamRunningError(const std::string& path)
    : QuornelError(Fill(Tr("favorites", "Steam is running, and it would overwrite \"%1\" when it exits: quit Steam first"), {path})), path_(path)
{
}

void RefuseWhileSteamRuns(const std::string& path, const SteamProcessCheck& steam)
{
    // A path outside every found Steam folder is never refused.
    const std::optional<std::string> folder = SteamFolderHolding(path, FindSteamFolders());
    if (folder && steam.IsRunning(*folder))
        throw SteamRunningError(path);
}

} // namespace quornel
