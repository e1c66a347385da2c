/*
 * Holds the rules of the predefined paths window's boxes: ShowInstallDirs fills them, LeaveBox
 * checks one and trims its trailing separator, and AcceptClose copies all three out only after the
 * active box passes.
 */
#include "settings/PredefinedPaths.h"

#include "common/Translate.h"

namespace quornel {

PredefinedPaths::PredefinedPaths(Dialogs& dialogs, DirectoryExistsFn exists, char separator)
    : dialogs_(dialogs), exists_(std::move(exists)), separator_(separator)
{
}

void PredefinedPaths::ShowInstallDirs(const InstallDirList& installDirs)
{
    boxes = installDirs;
}

bool PredefinedPaths::LeaveBox(int box)
{
    if (box < 0 || box >= BoxCount)
        return true;
    std::string& text = boxes[static_cast<size_t>(box)];
    if (text.empty())
        return true;
    // With '/', "/games/cs/" is tested, and when it exists it is kept as "/games/cs".
    std::string shortened = text;
    // A lone separator (the root) would leave nothing to test.
    if (shortened.size() > 1 && shortened.back() == separator_)
        shortened.pop_back();
    if (!exists_(shortened)) {
        dialogs_.Beep(mb::IconWarning);
        dialogs_.ShowMessageBox(Tr("settings", "directory does not exist!"), Tr("settings", "Error"), mb::Ok | mb::IconError);
        return false;
    }
    text = std::move(shortened);
    return true;
}

bool PredefinedPaths::AcceptClose(int activeBox, InstallDirList& installDirs)
{
    if (activeBox != NoBox && !LeaveBox(activeBox))
        return false;
    // Only the active box is checked here; the others were checked when the focus left them, or
    // are copied as they stand.
    installDirs = boxes;
    return true;
}

} // namespace quornel
