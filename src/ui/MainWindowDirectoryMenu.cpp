#include "ui/MainWindow.h"

#include "common/Errors.h"
#include "favorites/FavoritesExportInto.h"
#include "platform/SteamFiles.h"
#include "platform/SteamProcess.h"
#include "ui/QtText.h"
#include "ui/SpeedButton.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <utility>
#include <QMenu>
#include <QMouseEvent>

// directoryMenu, the directory menu of the four file buttons, over DirMenu.

namespace quornel::ui {

namespace {

// A press that closes the menu inside the button that opened it is not
// passed on, or it would open the menu again at once.
class DismissPressFilter final : public QObject {
public:
    DismissPressFilter(QMenu* menu, SpeedButton*& source) : QObject(menu), menu_(menu), source_(source)
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            menu_->setAttribute(Qt::WA_NoMouseReplay, false);
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !source_ || menu_->rect().contains(mouse->position().toPoint()))
            return false;
        const QRect button(source_->mapToGlobal(QPoint(0, 0)), source_->size());
        if (button.contains(mouse->globalPosition().toPoint()))
            menu_->setAttribute(Qt::WA_NoMouseReplay, true);
        return false;
    }

private:
    QMenu* menu_;
    SpeedButton*& source_;
};

} // namespace

void MainWindow::CreateDirectoryMenu()
{
    new DismissPressFilter(directoryMenu, DropDownSource);
    // The file commands add to the history; the menu shows the model as it is now.
    connect(directoryMenu, &QMenu::aboutToShow, this, [this] {
        SyncDirectoryMenu();
        SyncSteamItems();
        if (DropDownSource)
            DropDownSource->setDown(true);
    });
    connect(directoryMenu, &QMenu::aboutToHide, this, [this] {
        if (DropDownSource)
            DropDownSource->setDown(false);
    });
    SyncDirectoryMenu();
}

void MainWindow::SyncDirectoryMenu()
{
    // Items are updated in place, never recreated: a command started from an
    // item may add to the history while that item is still being triggered.
    const std::vector<DirMenuItem>& items = DirMenu.Items();
    QList<QAction*> actions = directoryMenu->actions();
    actions.erase(std::remove_if(actions.begin(), actions.end(), [this](QAction* a) { return steamItems_.contains(a); }), actions.end());
    for (size_t i = static_cast<size_t>(actions.size()); i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        QAction* action = new QAction(directoryMenu);
        action->setObjectName(QStringLiteral("DirItem%1").arg(index));
        action->setData(index);
        connect(action, &QAction::triggered, this, [this, index] { RunDirectoryMenuItem(index); });
        directoryMenu->insertAction(steamItems_.isEmpty() ? nullptr : steamItems_.first(), action);
        actions.append(action);
    }
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction* action = actions[i];
        const bool present = static_cast<size_t>(i) < items.size();
        action->setVisible(present);
        if (!present)
            continue;
        const DirMenuItem& item = items[static_cast<size_t>(i)];
        action->setSeparator(item.caption == "-");
        action->setText(ToQt(item.caption));
        action->setStatusTip(ToQt(item.directory));
        action->setEnabled(item.enabled);
    }
}

void MainWindow::SyncSteamItems()
{
    // Looked for at every opening: Steam may have been installed, or an
    // account added, since the last one.
    for (QAction* item : std::exchange(steamItems_, {})) {
        directoryMenu->removeAction(item);
        item->setParent(nullptr); // gone from the menu's children now, deleted once its signal has returned
        item->deleteLater();
    }
    const bool load = DropDownSource == loadButton;
    if (!load && DropDownSource != exportButton)
        return;
    std::vector<SteamAccountFile> accounts;
    try {
        accounts = FindSteamAccountFiles(FindSteamFolders());
    } catch (const std::exception&) {
        return; // an unreadable Steam folder just offers nothing
    }
    if (accounts.empty())
        return;
    steamItems_.append(directoryMenu->addSeparator());
    for (const SteamAccountFile& account : accounts) {
        QAction* item = directoryMenu->addAction(QStringLiteral("Steam favourites (account %1)").arg(ToQt(account.Account)));
        item->setObjectName(QStringLiteral("SteamItem%1").arg(ToQt(account.Account)));
        item->setStatusTip(ToQt(account.FavoritesPath));
        // A file that is not there yet can be written, not read.
        item->setEnabled(!load || account.Exists);
        connect(item, &QAction::triggered, this, [this, account, load] {
            if (load)
                ImportDroppedFiles({ToQt(account.FavoritesPath)});
            else
                ExportToSteamAccount(account.Account, account.FavoritesPath);
        });
        steamItems_.append(item);
    }
}

void MainWindow::ExportToSteamAccount(const std::string& account, const std::string& path)
{
    RunGuarded([&] {
        const std::string question = Format("write %zu servers into the Steam favourites of account %s?", session_.List().size(), account.c_str());
        if (UserDialogs.ShowMessageBox(question, "Confirm", mb::YesNo | mb::IconQuestion | mb::DefaultButton2) != DialogAnswer::Yes)
            return;
        const SystemSteamProcessCheck steam;
        const ExportIntoResult result = ExportFavoritesInto(path, session_.List(), steam, false);
        hintLabel->setText(ToQt(ExportIntoStatusText(result, path)));
    });
}

void MainWindow::RunDirectoryMenuItem(int index)
{
    SpeedButton* source = DropDownSource;
    if (!source)
        return;
    bool chosen = false;
    RunGuarded([&] {
        const DialogTag tag = source->Tag == 2 ? DialogTag::Save : DialogTag::Open;
        const std::optional<MenuChoice> choice = DirMenu.RunDirectoryMenuItem(index, tag);
        if (!choice)
            return;
        (tag == DialogTag::Open ? DialogDirs.openInitialDir : DialogDirs.saveInitialDir) = choice->initialDir;
        chosen = true;
    });
    if (!chosen)
        return;
    if (source == loadButton)
        LoadFavorites();
    else if (source == exportButton)
        ExportFavorites();
    else if (source == backupButton)
        BackupFavorites();
    else if (source == restoreButton)
        RestoreFavorites();
}

} // namespace quornel::ui
