#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quornel {

// The "gamedir" value of an export started from the directory menu item at
// selectedDirIndex: "cstrike", "czero", "csource" for the install directory
// items 0, 1, 2. For a history item (directory historyDir) it is the game of
// the first of the CS and CS:CZ install directories that historyDir lies in,
// compared without regard to letter case; "cstrike" when it lies in neither.
// Directories are compared as paths with the given separator; the three-argument
// form uses the platform's own.
std::string GameDirForExport(int selectedDirIndex, std::span<const std::string> installDirs, std::string_view historyDir, char separator);
std::string GameDirForExport(int selectedDirIndex, std::span<const std::string> installDirs, std::string_view historyDir);

} // namespace quornel
