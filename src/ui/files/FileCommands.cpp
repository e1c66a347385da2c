/*
 * Runs the main window's file commands inside the guard. Each command gets the folders that the
 * directory menu presets for the file dialogs, and a callback that records a used folder in that
 * menu's history. The game a file belongs to comes from the directory menu's selected item, with
 * appid 10 when no appid is found for it. Commands that end with a message pass it to the hint
 * callback instead of a dialog.
 */
#include "ui/files/FileCommands.h"

#include "favorites/ExportGameDir.h"
#include "favorites/FavoritesCommands.h"
#include "favorites/SteamProcess.h"
#include "favorites/SteamGames.h"
#include "settings/SettingsLocation.h"
#include "ui/files/DirectoryMenuController.h"
#include "ui/files/SteamFavoritesDialogs.h"
#include "ui/qt/QtText.h"

#include <QWidget>

#include <chrono>
#include <utility>

namespace quornel::ui {

FileCommands::FileCommands(EditSession& session, Dialogs& dialogs, DirectoryMenuController& directories, Guard guard,
                           ShowHintFn showHint, QObject* parent)
    : QObject(parent), session_(session), dialogs_(dialogs), directories_(directories), guard_(std::move(guard)),
      showHint_(std::move(showHint))
{
}

RememberDirectoryFn FileCommands::Remember()
{
    // The returned function keeps this object's address, so it must not be called after this
    // object is gone.
    return [this](const std::string& dir) { directories_.RememberDirectory(dir); };
}

void FileCommands::LoadFavorites()
{
    guard_([this] { quornel::LoadFavorites(session_, dialogs_, directories_.DialogDirs(), Remember()); });
}

namespace {

// The game of the directory menu's item the command was started from.
std::string GameDirOf(DirectoryMenuController& directories)
{
    const DirectoryMenu& menu = directories.Model();
    const int index = menu.selectedDirIndex;
    const auto& items = menu.Items();
    // A negative or too large index gives an empty folder instead of reading past the items. The
    // index itself is still passed on unchanged.
    const std::string menuDir = index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].directory : std::string();
    return GameDirForExport(index, menu.installDirs, menuDir);
}

} // namespace

std::string FileCommands::GameAppId() const
{
    return AppIdOfGameDir(GameDirOf(directories_)).value_or("10");
}

void FileCommands::ExportFavorites()
{
    guard_([this] { quornel::ExportFavorites(session_.List(), dialogs_, directories_.DialogDirs(), GameDirOf(directories_), Remember()); });
}

void FileCommands::BackupFavorites()
{
    // Nothing starts while a backup or restore runs.
    guard_([this] { backups_.BackupFavorites(dialogs_, directories_.DialogDirs(), Remember()); });
}

void FileCommands::RestoreFavorites()
{
    guard_([this] { backups_.RestoreFavorites(dialogs_, directories_.DialogDirs(), Remember()); });
}

// The busy check is made once, before the first file, not again between files.
void FileCommands::ImportFiles(const QStringList& paths)
{
    // The load is not possible during an add or a paste, nor is a drop.
    if (session_.Busy()) {
        dialogs_.Beep(mb::IconWarning);
        return;
    }
    // Each path gets its own guard call and its own hint, in the order given.
    for (const QString& path : paths) {
        guard_([this, &path] {
            if (const std::optional<std::string> text = ImportFavoritesFileShowingErrors(session_, dialogs_, FromQt(path), GameAppId()))
                showHint_(ToQt(*text));
        });
    }
}

void FileCommands::ExportToSteamAccount(const QString&, const QString& path)
{
    guard_([&] {
        const SystemSteamProcessCheck steam;
        ExportIntoOptions options;
        options.game = GameForFile(GameAppId(), FromQt(path));
        // The copies root and the time set here decide where and when the copy kept before the
        // write is filed. The restore below reads from the same root.
        options.copiesRoot = CopiesRootIn(UserDataFolder());
        options.now = std::chrono::system_clock::now();
        // qobject_cast yields null when the parent is not a widget, so the preview then has no
        // owner window.
        WindowExportPreview preview(qobject_cast<QWidget*>(parent()));
        if (const auto text = ExportIntoSteamAccount(session_.List(), preview, FromQt(path), options, steam))
            showHint_(ToQt(*text));
    });
}

void FileCommands::RestoreSteamFavorites(const QString& path)
{
    guard_([&] {
        const SystemSteamProcessCheck steam;
        WindowCopyChooser chooser(qobject_cast<QWidget*>(parent()), dialogs_);
        if (const auto text = RestoreFavoritesCopy(CopiesRootIn(UserDataFolder()), FromQt(path), chooser, steam, std::chrono::system_clock::now()))
            showHint_(ToQt(*text));
    });
}

} // namespace quornel::ui
