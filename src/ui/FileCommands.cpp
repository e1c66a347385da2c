/*
 * Carries out the main window's file commands: loading, exporting, backing up and restoring the
 * favourites file, importing dropped files, and writing the list into a Steam account's
 * favourites. Each command runs inside guard_, so any error that escapes it is shown by the
 * window's guard. A FileOpenError from a load or an import is caught here and shown as an error
 * box with a beep. The file dialogs start in the preset folders held by DirectoryMenuController's
 * DialogDirs, and the folder of each chosen file goes into the directory history through
 * RememberDirectory.
 */
#include "ui/FileCommands.h"

#include "common/Errors.h"
#include "favorites/ExportGameDir.h"
#include "favorites/FavoritesExportInto.h"
#include "favorites/FavoritesImport.h"
#include "favorites/FavoritesReader.h"
#include "favorites/FavoritesWriter.h"
#include "favorites/FileOpenError.h"
#include "platform/SteamProcess.h"
#include "settings/PathRules.h"
#include "ui/DirectoryMenuController.h"
#include "ui/QtText.h"

#include <utility>

namespace quornel::ui {

namespace {

void ShowOpenError(Dialogs& dialogs, const FileOpenError& error)
{
    // The beep comes before the box, and the box shows the error's own text.
    dialogs.Beep(mb::IconError);
    dialogs.ShowMessageBox(error.what(), "Error", mb::IconError | mb::Ok);
}

} // namespace

FileCommands::FileCommands(EditSession& session, Dialogs& dialogs, DirectoryMenuController& directories, Guard guard,
                           StatusText showStatus, QObject* parent)
    : QObject(parent), session_(session), dialogs_(dialogs), directories_(directories), guard_(std::move(guard)),
      showStatus_(std::move(showStatus))
{
}

void FileCommands::RememberDirectory(const std::string& dir)
{
    directories_.RememberDirectory(dir);
}

void FileCommands::LoadFavorites()
{
    guard_([this] {
        FileDialogDirs& dirs = directories_.DialogDirs();
        FileDialogRequest request;
        request.title = "add \"ServerBrowser.vdf\" file to list...";
        request.fileName = FavoritesFileName;
        request.filterIndex = VdfFilter;
        request.initialDir = dirs.openInitialDir;
        const std::optional<std::string> path = dialogs_.OpenFileName(request);
        if (!path)
            return;
        // The preset folder is used for one dialog only: it is cleared once a file is chosen,
        // while a cancelled dialog returns before this and keeps it.
        dirs.openInitialDir.clear();
        RememberDirectory(FolderOfFile(*path));
        // Only FileOpenError is handled here; any other exception from the merge goes on to
        // guard_.
        try {
            MergeFavoritesFile(*path, session_);
        } catch (const FileOpenError& error) {
            ShowOpenError(dialogs_, error);
        }
    });
}

void FileCommands::ExportFavorites()
{
    guard_([this] {
        // Taken before RememberDirectory moves the history's directories
        // between its items.
        const DirectoryMenu& menu = directories_.Model();
        // An index of -1, or one past the end of the items, leaves menuDir empty. For example, a
        // SelectedDirIndex of 2 with two items gives an empty string.
        const int index = menu.SelectedDirIndex;
        const auto& items = menu.Items();
        const std::string menuDir =
            index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].directory : std::string();
        // This is a copy, so the history changes made by RememberDirectory below do not alter the
        // install folders used for the export.
        const InstallDirList installDirs = menu.InstallDirs;

        FileDialogDirs& dirs = directories_.DialogDirs();
        FileDialogRequest request;
        request.title = "export list as \"ServerBrowser.vdf\" file...";
        request.fileName = FavoritesFileName;
        request.filterIndex = VdfFilter;
        request.defaultExtension = "vdf";
        request.initialDir = dirs.saveInitialDir;
        const std::optional<std::string> path = dialogs_.SaveFileName(request);
        if (!path)
            return;
        dirs.saveInitialDir.clear();
        // Recorded before writing, so a failed write still leaves the folder in the history.
        RememberDirectory(FolderOfFile(*path));
        // The game folder written into the file comes from the index, the install folders and the
        // menu folder, all taken before the dialog opened.
        WriteFavoritesFile(*path, session_.List(), GameDirForExport(index, installDirs, menuDir));
    });
}

void FileCommands::BackupFavorites()
{
    // Nothing starts while a backup or restore runs.
    guard_([this] {
        // backups_ runs its own dialogs and file work; the callback puts each folder it reports
        // into the directory history.
        backups_.BackupFavorites(dialogs_, directories_.DialogDirs(), [this](const std::string& dir) { RememberDirectory(dir); });
    });
}

void FileCommands::RestoreFavorites()
{
    guard_([this] {
        // The restore uses the same dialog folders and the same history callback as the backup.
        backups_.RestoreFavorites(dialogs_, directories_.DialogDirs(), [this](const std::string& dir) { RememberDirectory(dir); });
    });
}

void FileCommands::ImportFiles(const QStringList& paths)
{
    // The load is not possible during an add or a paste, nor is a drop.
    if (session_.Busy()) {
        dialogs_.Beep(mb::IconWarning);
        return;
    }
    // Each file is imported in its own guard_ call, so a file that fails shows its error and the
    // remaining files are still imported.
    for (const QString& path : paths) {
        const std::string file = FromQt(path);
        guard_([this, &file] {
            try {
                const FavoritesImportResult result = ImportFavoritesFile(file, session_, false);
                // Each imported file gets its own status text, so after several drops the status
                // bar shows the last one.
                showStatus_(ToQt(ImportStatusText(result, file)));
            } catch (const FileOpenError& error) {
                ShowOpenError(dialogs_, error);
            }
        });
    }
}

void FileCommands::ExportToSteamAccount(const QString& account, const QString& path)
{
    // A capture by reference is enough here, because the guard runs the operation before this
    // method returns.
    guard_([&] {
        const std::string question =
            Format("write %zu servers into the Steam favourites of account %s?", session_.List().size(), FromQt(account).c_str());
        // DefaultButton2 makes No the default, and any answer other than Yes leaves the account's
        // favourites untouched.
        if (dialogs_.ShowMessageBox(question, "Confirm", mb::YesNo | mb::IconQuestion | mb::DefaultButton2) != DialogAnswer::Yes)
            return;
        const SystemSteamProcessCheck steam;
        const std::string file = FromQt(path);
        // The write is given the system's Steam process check, together with the whole list as it
        // stands.
        const ExportIntoResult result = ExportFavoritesInto(file, session_.List(), steam, false);
        showStatus_(ToQt(ExportIntoStatusText(result, file)));
    });
}

} // namespace quornel::ui
