#include "ui/files/DirectoryMenuController.h"

#include "favorites/SteamFiles.h"
#include "ui/qt/QtText.h"
#include "ui/widgets/SpeedButton.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace quornel::ui {

namespace {

// A press that closes the menu inside the button that opened it is not
// passed on, or it would open the menu again at once.
class DismissPressFilter final : public QObject {
public:
    DismissPressFilter(QMenu* menu, const DirectoryMenuController& controller)
        : QObject(menu), menu_(menu), controller_(controller)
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
        const SpeedButton* source = controller_.Source();
        if (mouse->button() != Qt::LeftButton || !source || menu_->rect().contains(mouse->position().toPoint()))
            return false;
        const QRect button(source->mapToGlobal(QPoint(0, 0)), source->size());
        if (button.contains(mouse->globalPosition().toPoint()))
            menu_->setAttribute(Qt::WA_NoMouseReplay, true);
        return false;
    }

private:
    QMenu* menu_;
    const DirectoryMenuController& controller_;
};

// The menu tells of the item under the pointer only when it is enabled; a
// disabled install directory's hint says where to set one, so it is told too.
class DisabledItemHints final : public QObject {
public:
    explicit DisabledItemHints(QMenu* menu) : QObject(menu), menu_(menu) { menu->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove)
            return false;
        QAction* item = menu_->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (item != shown_ && item && !item->isEnabled() && !item->isSeparator())
            emit menu_->hovered(item);
        shown_ = item;
        return false;
    }

private:
    QMenu* menu_;
    QAction* shown_ = nullptr;
};

} // namespace

DirectoryMenuController::DirectoryMenuController(QWidget* window, Guard guard)
    : QObject(window), guard_(std::move(guard)), menu_(new QMenu(window))
{
    menu_->setObjectName(QStringLiteral("directoryMenu"));
    new DismissPressFilter(menu_, *this);
    new DisabledItemHints(menu_);
    // The file commands add to the history; the menu shows the model as it is now.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        Sync();
        SyncSteamItems();
        if (source_)
            source_->setDown(true);
    });
    connect(menu_, &QMenu::aboutToHide, this, [this] {
        if (source_)
            source_->setDown(false);
    });
}

void DirectoryMenuController::AddButton(SpeedButton* button, FileCommand command)
{
    buttons_.append({button, command});
    connect(button, &SpeedButton::dropDownPressed, this, [this, button](bool left) { Open(button, left); });
}

FileCommand DirectoryMenuController::CommandOf(const SpeedButton* button) const
{
    for (const auto& [candidate, command] : buttons_) {
        if (candidate == button)
            return command;
    }
    return FileCommand::Load;
}

void DirectoryMenuController::Open(SpeedButton* button, bool left)
{
    source_ = button;
    if (!left || !button->isEnabled() || menu_->isEmpty())
        return;
    menu_->popup(button->mapToGlobal(QPoint(-1, button->height())));
}

void DirectoryMenuController::RememberDirectory(const std::string& dir)
{
    model_.RememberDirectory(dir, true);
    Sync();
}

void DirectoryMenuController::Sync()
{
    // Items are updated in place, never recreated: a command started from an
    // item may add to the history while that item is still being triggered.
    const std::vector<DirMenuItem>& items = model_.Items();
    QList<QAction*> actions = menu_->actions();
    actions.erase(std::remove_if(actions.begin(), actions.end(), [this](QAction* a) { return steamItems_.contains(a); }), actions.end());
    for (size_t i = static_cast<size_t>(actions.size()); i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        QAction* action = new QAction(menu_);
        action->setObjectName(QStringLiteral("DirItem%1").arg(index));
        action->setData(index);
        connect(action, &QAction::triggered, this, [this, index] { RunItem(index); });
        menu_->insertAction(steamItems_.isEmpty() ? nullptr : steamItems_.first(), action);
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
        action->setText(ToQt(model_.ShownCaption(static_cast<size_t>(i))));
        action->setStatusTip(ToQt(model_.Hint(static_cast<size_t>(i))));
        action->setEnabled(item.enabled);
    }
}

void DirectoryMenuController::SyncSteamItems()
{
    // Looked for at every opening: Steam may have been installed, or an
    // account added, since the last one.
    for (QAction* item : std::exchange(steamItems_, {})) {
        menu_->removeAction(item);
        item->setParent(nullptr); // gone from the menu's children now, deleted once its signal has returned
        item->deleteLater();
    }
    if (!source_)
        return;
    const FileCommand command = CommandOf(source_);
    const bool load = command == FileCommand::Load;
    if (!load && command != FileCommand::Export)
        return;
    std::vector<SteamAccountFile> accounts;
    try {
        accounts = FindSteamAccountFiles(FindSteamFolders());
    } catch (const std::exception&) {
        return; // an unreadable Steam folder just offers nothing
    }
    if (accounts.empty())
        return;
    steamItems_.append(menu_->addSeparator());
    for (const SteamAccountFile& account : accounts) {
        QAction* item = menu_->addAction(tr("Steam favourites (account %1)").arg(ToQt(account.account)));
        item->setObjectName(QStringLiteral("SteamItem%1").arg(ToQt(account.account)));
        item->setStatusTip(ToQt(account.favoritesPath));
        // A file that is not there yet can be written, not read.
        item->setEnabled(!load || account.exists);
        const QString accountName = ToQt(account.account);
        const QString path = ToQt(account.favoritesPath);
        connect(item, &QAction::triggered, this, [this, accountName, path, load] {
            if (load)
                emit steamLoadChosen(path);
            else
                emit steamExportChosen(accountName, path);
        });
        steamItems_.append(item);
    }
    if (load)
        return;
    // The copies kept before each write, for every account whose file exists.
    for (const SteamAccountFile& account : accounts) {
        if (!account.exists)
            continue;
        const QString caption = accounts.size() == 1 ? tr("restore Steam's favourites as they were...")
                                                     : tr("restore Steam's favourites of account %1 as they were...").arg(ToQt(account.account));
        QAction* item = menu_->addAction(caption);
        item->setObjectName(QStringLiteral("SteamRestoreItem%1").arg(ToQt(account.account)));
        item->setStatusTip(ToQt(account.favoritesPath));
        const QString path = ToQt(account.favoritesPath);
        connect(item, &QAction::triggered, this, [this, path] { emit steamRestoreChosen(path); });
        steamItems_.append(item);
    }
}

void DirectoryMenuController::RunItem(int index)
{
    SpeedButton* source = source_;
    if (!source)
        return;
    const FileCommand command = CommandOf(source);
    bool chosen = false;
    guard_([&] {
        const DialogTag tag = DialogOf(command);
        const std::optional<MenuChoice> choice = model_.RunDirectoryMenuItem(index, tag);
        if (!choice)
            return;
        (tag == DialogTag::Open ? dialogDirs_.openInitialDir : dialogDirs_.saveInitialDir) = choice->initialDir;
        chosen = true;
    });
    if (chosen)
        emit commandChosen(command);
}

} // namespace quornel::ui
