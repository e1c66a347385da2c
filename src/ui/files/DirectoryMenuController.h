#pragma once

#include "common/Dialogs.h"
#include "settings/DirectoryMenu.h"
#include "ui/Guard.h"

#include <QList>
#include <QObject>

#include <string>

class QAction;
class QMenu;
class QWidget;

namespace quornel::ui {

class SpeedButton;

// The file command a directory menu button starts.
enum class FileCommand { Load, Export, Backup, Restore };

// The file dialog whose starting folder a chosen item presets: the load and
// the backup ask for a file to read, the export and the restore for one to write.
constexpr DialogTag DialogOf(FileCommand command)
{
    return command == FileCommand::Export || command == FileCommand::Restore ? DialogTag::Save : DialogTag::Open;
}

// The directory menu shared by the four file buttons: the install
// directories, the history of folders, and for load and export one item per
// Steam account. It owns the menu's model and the folders the file dialogs
// open in; a chosen item presets that folder and asks for the button's command.
class DirectoryMenuController final : public QObject {
    Q_OBJECT
public:
    DirectoryMenuController(QWidget* window, Guard guard);

    QMenu* Menu() const { return menu_; }
    DirectoryMenu& Model() { return model_; }
    FileDialogDirs& DialogDirs() { return dialogDirs_; }

    // A button that opens the menu, and the command its items start.
    void AddButton(SpeedButton* button, FileCommand command);
    // The button whose menu is open or was opened last.
    SpeedButton* Source() const { return source_; }
    void SetSource(SpeedButton* button) { source_ = button; }
    // A press on a button: it becomes the source; a left press opens the menu below it.
    void Open(SpeedButton* button, bool left);

    // Records a folder first in the history.
    void RememberDirectory(const std::string& dir);
    // Shows the model as it is now.
    void Sync();
    // A chosen item: presets the source's dialog folder, then asks for its command.
    void RunItem(int index);

signals:
    void commandChosen(quornel::ui::FileCommand command);
    void steamLoadChosen(const QString& path);
    void steamExportChosen(const QString& account, const QString& path);
    void steamRestoreChosen(const QString& path);

private:
    FileCommand CommandOf(const SpeedButton* button) const;
    void SyncSteamItems();

    Guard guard_;
    QMenu* menu_;
    DirectoryMenu model_;
    FileDialogDirs dialogDirs_;
    SpeedButton* source_ = nullptr;
    QList<QPair<SpeedButton*, FileCommand>> buttons_;
    QList<QAction*> steamItems_; // the separator first
};

} // namespace quornel::ui
