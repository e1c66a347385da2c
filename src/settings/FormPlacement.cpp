/*
 * saved_ links the three calls: Restore clears it, a close request sets it after saving into
 * memory only, and SaveAtDestroy then skips both saving and writing the file.
 */
#include "settings/FormPlacement.h"

namespace quornel {

std::optional<WindowPlacement> FormPlacement::Restore(ScreenSize screen, const WindowPlacement& current)
{
    saved_ = false;
    return ReadPlacement(file_, screen, current);
}

void FormPlacement::SaveAtCloseRequest(const WindowPlacement& placement, ScreenSize screen)
{
    WritePlacement(file_, placement, screen, false);
    saved_ = true;
}

void FormPlacement::SaveAtDestroy(const WindowPlacement& placement, ScreenSize screen)
{
    if (saved_)
        return;
    WritePlacement(file_, placement, screen, true);
    saved_ = true;
    file_.UpdateFile();
}

} // namespace quornel
