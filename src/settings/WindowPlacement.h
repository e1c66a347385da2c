#pragma once

#include "settings/SettingsFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quornel {

struct PlacementRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PlacementRect&) const = default;
};

// The main window's placement as the section "TForm1" keeps it; the window
// layer fills it from and applies it to the real window.
struct WindowPlacement {
    int flags = 0;
    int showCmd = 1; // 1 normal, 2 minimised, 3 maximised
    int pixelsPerInch = 96;
    int minX = 0, minY = 0; // minimised position
    int maxX = 0, maxY = 0; // maximised position
    PlacementRect normal;   // the normal rectangle

    bool operator==(const WindowPlacement&) const = default;
};

// The primary screen in pixels; names the position keys of that size.
struct ScreenSize {
    int width = 0, height = 0;
};

namespace ini {
constexpr const char* PlacementSection = "TForm1";
}

// The words of a position text, split at spaces and commas.
std::vector<std::string> PositionWords(std::string_view text);

// Writes the placement keys in their order, in memory.
void WritePlacement(SettingsFile& file, const WindowPlacement& placement, ScreenSize screen, bool visible);

// The stored placement, or nullopt when it is not to be applied: version below
// 0, no position text, other pixels per inch, or a rectangle whose left is not
// less than its right. current gives the defaults of missing values.
std::optional<WindowPlacement> ReadPlacement(const SettingsFile& file, ScreenSize screen, const WindowPlacement& current);

// The store of the main window's placement: restores once when the window is
// first shown, saves at each close request (into memory; CloseSettings writes
// the file), and on destruction saves and writes it when nothing was saved
// since the restore.
class WindowPlacementStore final {
public:
    explicit WindowPlacementStore(SettingsFile& file) : file_(file) {}

    std::optional<WindowPlacement> Restore(ScreenSize screen, const WindowPlacement& current);
    void SaveAtCloseRequest(const WindowPlacement& placement, ScreenSize screen);
    // Throws SettingsWriteError ("Unable to write to %s") when the file cannot
    // be replaced.
    void SaveAtDestroy(const WindowPlacement& placement, ScreenSize screen);

private:
    SettingsFile& file_;
    bool saved_ = false;
};

} // namespace quornel
