#include "ui/MainWindow.h"

#include "ui/QtText.h"
#include "ui/SpeedButton.h"

#include <QEvent>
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
    for (size_t i = static_cast<size_t>(actions.size()); i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        QAction* action = new QAction(directoryMenu);
        action->setObjectName(QStringLiteral("DirItem%1").arg(index));
        action->setData(index);
        connect(action, &QAction::triggered, this, [this, index] { RunDirectoryMenuItem(index); });
        directoryMenu->addAction(action);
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
