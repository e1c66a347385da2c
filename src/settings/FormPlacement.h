#pragma once

#include "settings/WindowPlacement.h"

namespace quornel {

// The store of the main window's placement: restores once when the window is
// first shown, saves at each close request (into memory; CloseSettings writes
// the file), and on destruction saves and writes it when nothing was saved
// since the restore.
class FormPlacement final {
public:
    explicit FormPlacement(SettingsFile& file) : file_(file) {}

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
