/*
 * Shows the server list model as a flat, read-only table with multi-row selection, and keeps the
 * core list's Selected flags in step with it. User selection changes go into the list through
 * MirrorSelection. Around each model reset, SaveScroll keeps the scroll positions and sets
 * syncing_, and RestoreFromList rebuilds the selection from the list, restores the scroll and
 * clears syncing_. The name column takes the width the other sections leave.
 */
#include "ui/ServerListView.h"

#include "list/Ordering.h"
#include "ui/ServerListModel.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QUrl>

#include <algorithm>

namespace quornel::ui {

namespace {

constexpr int kNameColumnMargin = 24;

// Local-file URLs become paths, in the order given; other URLs are skipped, and null data or data
// without URLs gives an empty list.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

bool Droppable(const QMimeData* data)
{
    return data && (!LocalFiles(data).isEmpty() || data->hasText());
}

// The list only takes copies: a source that offers a move keeps its data.
bool AcceptAsCopy(QDropEvent* event)
{
    // Both tests are needed: a drag whose source offers only a move is refused even when its data
    // is usable.
    if (!Droppable(event->mimeData()) || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

// What a header section needs to show its whole text with a sort marker beside it.
int HeaderWidthWithMarker(const QHeaderView* head, int section)
{
    QStyleOptionHeader option;
    option.initFrom(head);
    option.section = section;
    option.text = head->model()->headerData(section, Qt::Horizontal).toString();
    option.icon = QIcon(QPixmap(11, 6));
    return head->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), head).width();
}

} // namespace

ServerListView::ServerListView(ServerList& list, ServerListModel* model, QWidget* parent) : QTreeView(parent), list_(list)
{
    setModel(model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);

    QHeaderView* head = header();
    head->setStretchLastSection(false);
    head->setSectionsMovable(false);
    head->setSectionsClickable(true);
    head->setSortIndicatorShown(false);
    head->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    head->setMinimumSectionSize(8);
    // 30 px at 96 dpi, or what the header's text and sort marker need in the
    // platform's font (the marker stands on this column at the start).
    head->resizeSection(ColumnLine, std::max(30, HeaderWidthWithMarker(head, ColumnLine)));
    head->resizeSection(ColumnAddress, 130);
    head->resizeSection(ColumnName, 250);
    // Only resizes of other sections refit the name column, because ApplyNameColumnWidth resizes
    // the name column itself and would otherwise set this off again.
    connect(head, &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (section != ColumnName)
            ApplyNameColumnWidth();
    });

    // The status columns come in once, after the first query.
    connect(model, &QAbstractItemModel::columnsInserted, this, [this] {
        QHeaderView* head = header();
        head->resizeSection(ColumnPing, std::max(70, HeaderWidthWithMarker(head, ColumnPing)));
        head->resizeSection(ColumnPlayers, std::max(60, HeaderWidthWithMarker(head, ColumnPlayers)));
        head->resizeSection(ColumnMap, 100);
        ApplyNameColumnWidth();
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ServerListView::MirrorSelection);
    connect(model, &ServerListModel::aboutToReset, this, &ServerListView::SaveScroll);
    connect(model, &ServerListModel::wasReset, this, &ServerListView::RestoreFromList);
}

// Example: a 460 px view with the line column at 30 and the address column at 130 gives the name
// column 460 − 24 − 30 − 130 = 276 px; anything below the header minimum of 8 becomes 8.
void ServerListView::ApplyNameColumnWidth()
{
    QHeaderView* head = header();
    int width = this->width() - kNameColumnMargin;
    for (int section = 0; section < head->count(); ++section) {
        if (section != ColumnName)
            width -= head->sectionSize(section);
    }
    head->resizeSection(ColumnName, std::max(width, head->minimumSectionSize()));
}

void ServerListView::keyPressEvent(QKeyEvent* event)
{
    // Delete is reported and still passed on to the tree view below.
    if (event->key() == Qt::Key_Delete)
        emit deletePressed();
    // The keypad flag is masked off so that Ctrl alone counts: Ctrl+Shift+A goes to the tree
    // view's own handling.
    const Qt::KeyboardModifiers shifts = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlA = event->key() == Qt::Key_A && shifts == Qt::ControlModifier;
    if (ctrlA)
        selectAll();
    else
        QTreeView::keyPressEvent(event);
}

void ServerListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    ApplyNameColumnWidth();
}

// Enter and move must both accept or the drop never arrives, and each move checks the data and
// actions again.
void ServerListView::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptAsCopy(event);
}

void ServerListView::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptAsCopy(event);
}

void ServerListView::dropEvent(QDropEvent* event)
{
    if (!AcceptAsCopy(event))
        return;
    const QMimeData* data = event->mimeData();
    // Files win: with any local file present only filesDropped is sent, even if the drag also
    // carries text.
    const QStringList paths = LocalFiles(data);
    if (!paths.isEmpty())
        emit filesDropped(paths);
    else
        emit textDropped(data->text());
}

void ServerListView::MirrorSelection(const QItemSelection& selected, const QItemSelection& deselected)
{
    // While syncing_ is set, selection changes come from the reset or from RestoreFromList and
    // must not overwrite the list's flags.
    if (syncing_)
        return;
    for (const QItemSelectionRange& range : deselected)
        list_.SetSelectedRange(static_cast<size_t>(range.top()), static_cast<size_t>(range.bottom()), false);
    for (const QItemSelectionRange& range : selected)
        list_.SetSelectedRange(static_cast<size_t>(range.top()), static_cast<size_t>(range.bottom()), true);
}

void ServerListView::SaveScroll()
{
    syncing_ = true;
    savedVertical_ = verticalScrollBar()->value();
    savedHorizontal_ = horizontalScrollBar()->value();
}

// Groups each run of selected rows into one range over all columns: with rows 2, 3, 4 and 7
// selected the ranges are 2–4 and 7–7, and row 2 becomes current.
void ServerListView::RestoreFromList()
{
    QItemSelection selection;
    const int rows = model()->rowCount();
    const int lastColumn = model()->columnCount() - 1;
    int firstSelected = -1;
    for (int row = 0; row < rows;) {
        if (!list_.Selected(static_cast<size_t>(row))) {
            ++row;
            continue;
        }
        const int top = row;
        while (row < rows && list_.Selected(static_cast<size_t>(row)))
            ++row;
        if (firstSelected < 0)
            firstSelected = top;
        selection.select(model()->index(top, 0), model()->index(row - 1, lastColumn));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current row without changing the selection just set.
    if (firstSelected >= 0)
        selectionModel()->setCurrentIndex(model()->index(firstSelected, 0), QItemSelectionModel::NoUpdate);
    // Laying out the rows now gives the scroll bars their ranges for the new row count, so the
    // saved values are not clamped to stale ranges.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(savedVertical_);
    horizontalScrollBar()->setValue(savedHorizontal_);
    syncing_ = false;
}

} // namespace quornel::ui
