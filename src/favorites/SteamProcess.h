#pragma once

#include "common/Errors.h"

#include <string>

namespace quornel {

// Tells whether the Steam client that owns a Steam folder is running. Steam
// writes its files back when it exits, so a change made meanwhile is lost.
class SteamProcessCheck {
public:
    virtual ~SteamProcessCheck() = default;
    virtual bool IsRunning(const std::string& steamFolder) const = 0;
};

// The machine's own answer: on Linux the process named by the folder's
// steam.pid or by ~/.steam/steam.pid is alive and is Steam; on Windows the
// ActiveProcess pid of the current user's Steam registry key is alive.
class SystemSteamProcessCheck final : public SteamProcessCheck {
public:
    bool IsRunning(const std::string& steamFolder) const override;
};

// A write refused because Steam runs; the window may offer to write anyway.
class SteamRunningError final : public QuornelError {
public:
    explicit SteamRunningError(const std::string& path);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Raises SteamRunningError when path lies in a Steam folder (see
// SteamFolderHolding, with the machine's folders) whose Steam is running.
void RefuseWhileSteamRuns(const std::string& path, const SteamProcessCheck& steam);

#ifndef _WIN32
// True when the pid file names a live process whose name or executable
// contains "steam" (any letter case).
bool PidFileNamesLiveSteam(const std::string& pidFile);
#endif

} // namespace quornel
