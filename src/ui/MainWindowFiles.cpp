#include "ui/MainWindow.h"

#include "backup/BackupCommands.h"
#include "settings/PathRules.h"
#include "favorites/ExportGameDir.h"
#include "favorites/FavoritesReader.h"
#include "favorites/FavoritesWriter.h"
#include "favorites/FileOpenError.h"

// The file commands. The directory menu buttons call PrepareDirectoryMenu on every
// press; the actions run once a directory menu item is chosen.

namespace quornel::ui {

void MainWindow::PrepareDirectoryMenu(SpeedButton* sender)
{
    DropDownSource = sender;
}

void MainWindow::RememberDirectory(const std::string& dir)
{
    DirMenu.RememberDirectory(dir, true);
    SyncDirectoryMenu();
}

void MainWindow::LoadFavorites()
{
    RunGuarded([this] {
        FileDialogRequest request;
        request.title = "add \"ServerBrowser.vdf\" file to list...";
        request.fileName = FavoritesFileName;
        request.filterIndex = VdfFilter;
        request.initialDir = DialogDirs.openInitialDir;
        const std::optional<std::string> path = UserDialogs.OpenFileName(request);
        if (!path)
            return;
        DialogDirs.openInitialDir.clear();
        RememberDirectory(FolderOfFile(*path));
        try {
            MergeFavoritesFile(*path, session_);
        } catch (const FileOpenError& error) {
            UserDialogs.Beep(mb::IconError);
            UserDialogs.ShowMessageBox(error.what(), "Error", mb::IconError | mb::Ok);
        }
    });
}

void MainWindow::ExportFavorites()
{
    RunGuarded([this] {
        // Taken before RememberDirectory moves the history's directories
        // between its items.
        const int index = DirMenu.SelectedDirIndex;
        const auto& items = DirMenu.Items();
        const std::string menuDir =
            index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].directory : std::string();

        FileDialogRequest request;
        request.title = "export list as \"ServerBrowser.vdf\" file...";
        request.fileName = FavoritesFileName;
        request.filterIndex = VdfFilter;
        request.defaultExtension = "vdf";
        request.initialDir = DialogDirs.saveInitialDir;
        const std::optional<std::string> path = UserDialogs.SaveFileName(request);
        if (!path)
            return;
        DialogDirs.saveInitialDir.clear();
        // Recorded before writing, so a failed write still leaves the folder in the history.
        RememberDirectory(FolderOfFile(*path));
        WriteFavoritesFile(*path, session_.List(), GameDirForExport(index, DirMenu.InstallDirs, menuDir));
    });
}

void MainWindow::BackupFavorites()
{
    // Backups starts nothing while a backup or restore runs.
    RunGuarded([this] {
        Backups.BackupFavorites(UserDialogs, DialogDirs, [this](const std::string& dir) { RememberDirectory(dir); });
    });
}

void MainWindow::RestoreFavorites()
{
    RunGuarded([this] {
        Backups.RestoreFavorites(UserDialogs, DialogDirs, [this](const std::string& dir) { RememberDirectory(dir); });
    });
}

} // namespace quornel::ui
