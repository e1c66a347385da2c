#pragma once

#include "backup/BackupCommands.h"
#include "common/Dialogs.h"
#include "list/EditSession.h"
#include "ui/Guard.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <string>

namespace quornel::ui {

class DirectoryMenuController;

// The file commands of the main window: loading and exporting the
// favourites file, its backup and restore, files dropped onto the list and
// the Steam accounts' files. The folders they use are recorded in the
// directory menu's history.
class FileCommands final : public QObject {
    Q_OBJECT
public:
    using ShowHintFn = std::function<void(const QString&)>;

    FileCommands(EditSession& session, Dialogs& dialogs, DirectoryMenuController& directories, Guard guard,
                 ShowHintFn showHint, QObject* parent);

    void LoadFavorites();
    void ExportFavorites();
    void BackupFavorites();
    void RestoreFavorites();
    // Each file imported in order, as a load does; nothing while an add or a paste waits.
    void ImportFiles(const QStringList& paths);
    // Shows what will change first (ExportPreviewDialog).
    void ExportToSteamAccount(const QString& account, const QString& path);
    // "restore Steam's favourites as they were...": a kept copy put back.
    void RestoreSteamFavorites(const QString& path);
    // The appid of the game the directory menu's choice stands for.
    std::string GameAppId() const;

private:
    RememberDirectoryFn Remember();

    EditSession& session_;
    Dialogs& dialogs_;
    DirectoryMenuController& directories_;
    Guard guard_;
    ShowHintFn showHint_;
    BackupCommands backups_; // one backup or restore at a time
};

} // namespace quornel::ui
