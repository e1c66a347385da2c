// The only file that asks the operating system where Steam is and whether it
// runs; everything else about Steam's files is portable.
#include "favorites/SteamFiles.h"
#include "favorites/SteamProcess.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace quornel {

#ifdef _WIN32

namespace {

constexpr const char* kSteamKey = "Software\\Valve\\Steam";

} // namespace

std::vector<std::string> MachineSteamFolders()
{
    char buffer[4 * MAX_PATH];
    DWORD size = sizeof buffer;
    // The size is in bytes; a longer value makes the call fail, and then no folder is returned.
    if (RegGetValueA(HKEY_CURRENT_USER, kSteamKey, "SteamPath", RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return {};
    return {std::string(buffer)};
}

bool SystemSteamProcessCheck::IsRunning(const std::string&) const
{
    DWORD pid = 0;
    DWORD size = sizeof pid;
    // One key per user holds the pid, so the folder argument plays no part here. A missing value
    // or a pid of 0 counts as not running.
    if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Valve\\Steam\\ActiveProcess", "pid", RRF_RT_REG_DWORD, nullptr, &pid, &size) !=
            ERROR_SUCCESS ||
        pid == 0)
        return false;
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED; // alive, but not ours to look at
    DWORD code = 0;
    // STILL_ACTIVE as the exit code means the process has not ended.
    const bool alive = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return alive;
}

#else

namespace {

std::string Home()
{
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

bool NamesSteam(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("steam") != std::string::npos;
}

bool IsSteamProcess(pid_t pid)
{
    // Signal 0 only tests for the process; EPERM means it exists under another user, so it is
    // still checked.
    if (::kill(pid, 0) != 0 && errno != EPERM)
        return false;
    const std::string proc = "/proc/" + std::to_string(pid);
    std::string comm;
    // A missing comm file leaves the name empty, which doesn't match.
    std::getline(std::ifstream(proc + "/comm"), comm);
    if (NamesSteam(comm))
        return true;
    char exe[4096];
    // readlink writes no terminator, so only length bytes are used.
    const ssize_t length = ::readlink((proc + "/exe").c_str(), exe, sizeof exe - 1);
    if (length <= 0)
        return false;
    const std::string target(exe, static_cast<size_t>(length));
    // With no '/' the find gives npos, and npos + 1 wraps to 0, which takes the whole target.
    return NamesSteam(target.substr(target.find_last_of('/') + 1));
}

} // namespace

std::vector<std::string> MachineSteamFolders()
{
    return LinuxSteamFolders(Home());
}

bool PidFileNamesLiveSteam(const std::string& pidFile)
{
    std::ifstream in(pidFile);
    long long pid = 0;
    // Non-numbers and values outside 1..0x3FFFFFFF are rejected before the cast to pid_t.
    if (!(in >> pid) || pid <= 0 || pid > 0x3FFFFFFF)
        return false;
    return IsSteamProcess(static_cast<pid_t>(pid));
}

bool SystemSteamProcessCheck::IsRunning(const std::string& steamFolder) const
{
    // The folder's own pid file is tried first, then the one below home; either naming a live
    // Steam counts.
    if (PidFileNamesLiveSteam(steamFolder + "/steam.pid"))
        return true;
    const std::string home = Home();
    return !home.empty() && PidFileNamesLiveSteam(home + "/.steam/steam.pid");
}

#endif

} // namespace quornel
