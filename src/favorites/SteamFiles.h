#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quornel {

// One Steam account's favourites file, which need not exist yet.
struct SteamAccountFile {
    std::string account;       // the account number, digits only
    std::string favoritesPath; // <Steam folder>/userdata/<account>/7/remote/serverbrowser_hist.vdf
    bool exists = false;

    bool operator==(const SteamAccountFile&) const = default;
};

// Where Steam keeps its files on Linux, below the home folder: ~/.steam/steam,
// ~/.local/share/Steam and the Flatpak one. None is checked for existence.
std::vector<std::string> LinuxSteamFolders(const std::string& home);

// This machine's Steam folders as the system names them: on Windows the
// SteamPath of the current user's Steam registry key, elsewhere
// LinuxSteamFolders of $HOME. None is checked for existence.
std::vector<std::string> MachineSteamFolders();

// The existing folders among MachineSteamFolders and extra, in that order,
// each as its canonical path and each once (a link to another counts as it).
std::vector<std::string> FindSteamFolders(const std::vector<std::string>& extra = {});

// Every account of the folders (userdata/<digits>), folder by folder,
// accounts in numeric order, with the path of its favourites file.
std::vector<SteamAccountFile> FindSteamAccountFiles(const std::vector<std::string>& steamFolders);

// Steam's library folders: each of steamFolders, then the folders that its
// steamapps/libraryfolders.vdf lists (both the layout of today's clients,
// "N" { "path" ... }, and the older "N" "PATH"), each existing folder once.
// A missing or unreadable list adds nothing.
std::vector<std::string> FindSteamLibraries(const std::vector<std::string>& steamFolders);

// Where Steam installs the two games the window edits the favourites of: both
// live in a library's steamapps/common/Half-Life, CS as its "cstrike" folder
// and CS:CZ as its "czero" one. Each is the first library's Half-Life folder
// that holds the game, empty when none does.
struct SteamGameFolders {
    std::string cs;
    std::string czero;

    bool operator==(const SteamGameFolders&) const = default;
};
SteamGameFolders FindSteamGameFolders(const std::vector<std::string>& libraries);

// The Steam folder that holds path: the first of steamFolders that contains
// it, else the folder above a "userdata/<digits>" part of the path itself.
// Links are followed as far as the path exists.
std::optional<std::string> SteamFolderHolding(const std::string& path, const std::vector<std::string>& steamFolders);

} // namespace quornel
