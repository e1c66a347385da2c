/*
 * Builds the controllers of the directory menu, the file commands and the clipboard commands, and
 * connects the window's buttons, menu items and list drops to them. Each controller gets
 * OperationGuard, so its commands run through RunGuarded like the window's own. The directory menu
 * controller is made first, because the file commands take it by reference and the four file
 * buttons are registered with it.
 */
#include "ui/MainWindow.h"

#include "ui/ClipboardCommands.h"
#include "ui/DirectoryMenuController.h"
#include "ui/FileCommands.h"
#include "ui/ServerListView.h"

#include <QLabel>

// The window's controllers and what connects its widgets to them.

namespace quornel::ui {

Guard MainWindow::OperationGuard()
{
    // The guard captures this window, so it may be called only while the window exists.
    return [this](const std::function<void()>& operation) { RunGuarded(operation); };
}

void MainWindow::CreateControllers()
{
    directories_ = new DirectoryMenuController(this, OperationGuard());
    // The callback puts the file commands' status texts in the hint panel.
    files_ = new FileCommands(session_, UserDialogs, *directories_, OperationGuard(), [this](const QString& text) { hintLabel->setText(text); },
                              this);

    directories_->AddButton(loadButton, FileCommand::Load);
    directories_->AddButton(exportButton, FileCommand::Export);
    directories_->AddButton(backupButton, FileCommand::Backup);
    directories_->AddButton(restoreButton, FileCommand::Restore);
    // With files_ as the context object, this connection ends when the file commands are deleted.
    connect(directories_, &DirectoryMenuController::commandChosen, files_, [this](FileCommand command) {
        switch (command) {
        case FileCommand::Load:
            return files_->LoadFavorites();
        case FileCommand::Export:
            return files_->ExportFavorites();
        case FileCommand::Backup:
            return files_->BackupFavorites();
        case FileCommand::Restore:
            return files_->RestoreFavorites();
        }
    });
    // A Steam account's favourites chosen to load are imported as a one-file list, the same way a
    // dropped file is.
    connect(directories_, &DirectoryMenuController::steamLoadChosen, files_,
            [this](const QString& path) { files_->ImportFiles({path}); });
    connect(directories_, &DirectoryMenuController::steamExportChosen, files_, &FileCommands::ExportToSteamAccount);
    // Queued, so that the drag source is released before an import shows a box.
    connect(serverListView, &ServerListView::filesDropped, files_, &FileCommands::ImportFiles, Qt::QueuedConnection);
}

void MainWindow::CreateClipboardCommands()
{
    clipboardCommands_ = new ClipboardCommands(session_, Lookup, SystemClipboard, UserDialogs, OperationGuard(), this);
    // The button copies with CopySelected's own form; each menu item passes the form stored in its
    // data.
    connect(copyButton, &QToolButton::clicked, clipboardCommands_, [this] { clipboardCommands_->CopySelected(); });
    connect(pasteButton, &QToolButton::clicked, clipboardCommands_, &ClipboardCommands::PasteFromClipboard);
    connect(errorLogButton, &QToolButton::clicked, clipboardCommands_, &ClipboardCommands::ShowErrorLog);
    for (QAction* item : {copyWholeAction, copyAddressesAction, copyNamesAction}) {
        // The item's data holds a CopyForm value as an int, cast back when the item is triggered.
        connect(item, &QAction::triggered, clipboardCommands_, [this, item] { clipboardCommands_->CopySelected(static_cast<CopyForm>(item->data().toInt())); });
    }
    // Queued, so that the drag source is released before a paste waits for a lookup.
    connect(serverListView, &ServerListView::textDropped, clipboardCommands_, &ClipboardCommands::PasteDroppedText,
            Qt::QueuedConnection);
}

} // namespace quornel::ui
