#pragma once

#include "common/Dialogs.h"
#include "settings/DirectoryMenu.h"

#include <array>
#include <string>

namespace quornel {

// The rules of the predefined paths window without the window: the texts of
// its three folder boxes, the check when the focus leaves a box, and the close.
class PredefinedPaths final {
public:
    static constexpr int BoxCount = 3;
    static constexpr int NoBox = -1;

    explicit PredefinedPaths(Dialogs& dialogs, DirectoryExistsFn exists = IsExistingDirectory,
                             char separator = NativeSeparator);

    // The three folder boxes: CS, CS:CZ, CS:S (disabled).
    std::array<std::string, BoxCount> boxes;

    // At each showing of the window the boxes take the install directories.
    void ShowInstallDirs(const InstallDirList& installDirs);

    // When the focus leaves a box: an empty text passes; otherwise one trailing
    // separator is removed and the rest must name a directory. A failure beeps,
    // shows "directory does not exist!", leaves the text as it was and returns
    // false: the focus stays in the box.
    bool LeaveBox(int box);

    // At the close: checks the active box (NoBox: none), then the install
    // directories take the three texts. false: the close is refused.
    bool AcceptClose(int activeBox, InstallDirList& installDirs);

private:
    Dialogs& dialogs_;
    DirectoryExistsFn exists_;
    char separator_;
};

} // namespace quornel
