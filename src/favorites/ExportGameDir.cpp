/*
 * Works out the "gamedir" string an export writes. An index from 0 to 2 picks one of the three
 * names directly. Any other index matches historyDir against the first two install directories,
 * comparing paths without regard to letter case. When neither matches, the result falls back to
 * the first name.
 */
#include "favorites/ExportGameDir.h"

#include "platform/Paths.h"

#include <array>

namespace quornel {

namespace {

constexpr std::array<std::string_view, 3> kGameDirs = {"cstrike", "czero", "csource"};

char FoldCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string WithTrailingSeparator(std::string_view dir, char separator)
{
    std::string out(dir);
    if (out.empty() || out.back() != separator)
        out.push_back(separator);
    return out;
}

// True when dir is folder itself or lies somewhere below it.
bool LiesInside(std::string_view dir, std::string_view folder, char separator)
{
    if (folder.empty())
        return false;
    // Both paths get a trailing separator, so the match stops at a path component boundary. For
    // example, dir "/g/cs" against folder "/g/c" compares "/g/cs/" with "/g/c/" and differs at
    // index 4.
    const std::string d = WithTrailingSeparator(dir, separator);
    const std::string f = WithTrailingSeparator(folder, separator);
    if (d.size() < f.size())
        return false;
    for (size_t i = 0; i < f.size(); ++i) {
        // FoldCase lowers only the ASCII letters A to Z, so other bytes must match exactly.
        if (FoldCase(d[i]) != FoldCase(f[i]))
            return false;
    }
    return true;
}

} // namespace

std::string GameDirForExport(int selectedDirIndex, std::span<const std::string> installDirs, std::string_view historyDir, char separator)
{
    // A negative index, or one of 3 or more (a history item), falls through to the path match.
    if (selectedDirIndex >= 0 && selectedDirIndex < static_cast<int>(kGameDirs.size()))
        return std::string(kGameDirs[static_cast<size_t>(selectedDirIndex)]);
    // Only CS and CS:CZ: the CS:S install directory is never set.
    for (size_t i = 0; i < 2 && i < installDirs.size(); ++i) {
        // The first install directory that holds historyDir wins, so index 0 is checked before
        // index 1.
        if (LiesInside(historyDir, installDirs[i], separator))
            return std::string(kGameDirs[i]);
    }
    return std::string(kGameDirs[0]);
}

std::string GameDirForExport(int selectedDirIndex, std::span<const std::string> installDirs, std::string_view historyDir)
{
    return GameDirForExport(selectedDirIndex, installDirs, historyDir, NativeSeparator);
}

} // namespace quornel
