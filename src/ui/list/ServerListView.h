#pragma once

#include "list/ServerList.h"

#include <QStringList>
#include <QTreeView>

namespace quornel::ui {

class ListSelectionModel;
class ServerListModel;

// The list view of the main window. Its selection is the core list's
// Selected flags, through a ListSelectionModel; the view draws and handles
// clicks from them.
class ServerListView final : public QTreeView {
    Q_OBJECT
public:
    ServerListView(ServerList& list, ServerListModel* model, QWidget* parent = nullptr);

    // The width rule of the name column: the room the other columns leave,
    // but never less than NameColumnMinimum; a narrower list scrolls sideways.
    void ApplyNameColumnWidth();
    int NameColumnMinimum() const;
    // The map column as wide as the maps it shows, within bounds; the
    // players column never narrower than the counts it shows.
    void FitMapColumn();

signals:
    // Delete, whatever shift keys are held.
    void deletePressed();
    // Enter on a row (the focus row), or a double-click on one: join its server.
    void rowActivated(int row);
    // Files dropped onto the list (local paths, in the order given), or else
    // dropped text.
    void filesDropped(const QStringList& paths);
    void textDropped(const QString& text);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event = nullptr) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Widens the fixed columns whose header text would not fit.
    void WidenToHeaderTexts();
    // The ping and players columns as wide as their longest texts in the
    // window's language, whatever the count ("no answer", "32/32 (+10 bots)").
    void SizeStatusColumns();
    // A command selected rows: the focus row goes to the first of them
    // unless it is on a selected row already.
    void FollowListSelection(int first, int last);

    ListSelectionModel* selection_ = nullptr;
    bool mapFitPosted_ = false;
    // The focus row is moving because the list changed: no scrolling after it.
    bool keepScroll_ = false;
    // The focus row follows a command's selection, which it must not change.
    bool following_ = false;
    // What a Ctrl+press did to its row, for the rows a Ctrl+drag passes over.
    mutable QItemSelectionModel::SelectionFlags ctrlDrag_ = QItemSelectionModel::NoUpdate;
    mutable QPersistentModelIndex pressed_;
};

} // namespace quornel::ui
