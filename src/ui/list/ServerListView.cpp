#include "ui/list/ServerListView.h"

#include "list/Ordering.h"
#include "ui/list/ListSelectionModel.h"
#include "ui/list/ServerListModel.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QMouseEvent>
#include <QIcon>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace quornel::ui {

namespace {

constexpr int kNameColumnMargin = 24;
// The narrowest name column, and the widest map column, in average letters.
constexpr int kNameColumnLetters = 16;
constexpr int kMapColumnLetters = 24;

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

ServerListView::ServerListView(ServerList& list, ServerListModel* model, QWidget* parent)
    : QTreeView(parent)
{
    setModel(model);
    // Made after setModel, so that the view hears of removed rows before the
    // selection model moves the focus row off them.
    selection_ = new ListSelectionModel(list, model, this);
    QItemSelectionModel* plain = selectionModel();
    setSelectionModel(selection_);
    delete plain;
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
    head->resizeSection(ColumnLine, 30);
    head->resizeSection(ColumnAddress, 130);
    head->resizeSection(ColumnName, 250);
    WidenToHeaderTexts();
    connect(head, &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (section != ColumnName)
            ApplyNameColumnWidth();
    });

    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit rowActivated(index.row());
    });

    // The status columns come in once, after the first query.
    connect(model, &QAbstractItemModel::columnsInserted, this, [this] {
        header()->resizeSection(ColumnMap, 100);
        SizeStatusColumns();
    });
    // The map column follows the answers, once for a burst of them.
    connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
        if (topLeft.column() > ColumnMap || bottomRight.column() < ColumnPlayers || std::exchange(mapFitPosted_, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                mapFitPosted_ = false;
                FitMapColumn();
            },
            Qt::QueuedConnection);
    });
    connect(selection_, &ListSelectionModel::listSelected, this, &ServerListView::FollowListSelection);
    // Connected after the selection model, which moves the focus row off removed rows.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { keepScroll_ = false; });
}

void ServerListView::ApplyNameColumnWidth()
{
    QHeaderView* head = header();
    int width = this->width() - kNameColumnMargin;
    for (int section = 0; section < head->count(); ++section) {
        if (section != ColumnName)
            width -= head->sectionSize(section);
    }
    head->resizeSection(ColumnName, std::max(width, NameColumnMinimum()));
}

int ServerListView::NameColumnMinimum() const
{
    // Enough for a name to be told apart, and the header's own text.
    return std::max(kNameColumnLetters * fontMetrics().averageCharWidth(), HeaderWidthWithMarker(header(), ColumnName));
}

void ServerListView::SizeStatusColumns()
{
    QHeaderView* head = header();
    if (ColumnMap >= head->count())
        return;
    const QFontMetrics metrics = fontMetrics();
    // Room for "no answer" beside a watched server's mark.
    head->resizeSection(ColumnPing, std::max(70, metrics.horizontalAdvance(ServerListModel::tr("no answer")) + 2 * metrics.height() + 12));
    // Room for a full server's count with its bots and the padlock, in the
    // widest of the language's plural forms (" (+10 ботов)" is longer than
    // " (+32 бота)").
    int players = 0;
    for (int bots = 0; bots <= 32; ++bots)
        players = std::max(players, metrics.horizontalAdvance(QStringLiteral("32/32") + BotsText(bots)));
    head->resizeSection(ColumnPlayers, players + metrics.height() + 12);
    WidenToHeaderTexts();
    FitMapColumn();
    ApplyNameColumnWidth();
}

void ServerListView::FitMapColumn()
{
    QHeaderView* head = header();
    if (ColumnMap >= head->count())
        return;
    // Counts wider than a full server's (three digits) widen their column.
    if (const int players = sizeHintForColumn(ColumnPlayers); players > head->sectionSize(ColumnPlayers))
        head->resizeSection(ColumnPlayers, players);
    // The rows near the shown ones tell: the view looks at a bounded number of them.
    const int content = std::max(sizeHintForColumn(ColumnMap), HeaderWidthWithMarker(head, ColumnMap));
    const int width = std::min(content, kMapColumnLetters * fontMetrics().averageCharWidth());
    if (width != head->sectionSize(ColumnMap))
        head->resizeSection(ColumnMap, width); // the name column follows
}

void ServerListView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        emit deletePressed();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid())
        emit rowActivated(currentIndex().row());
    const Qt::KeyboardModifiers shifts = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlA = event->key() == Qt::Key_A && shifts == Qt::ControlModifier;
    if (ctrlA)
        selectAll();
    else
        QTreeView::keyPressEvent(event);
}

void ServerListView::WidenToHeaderTexts()
{
    // The design's widths at 96 dpi, or what a header's text and sort marker
    // need in the current font; never narrower than the user made a column.
    QHeaderView* head = header();
    for (const int section : {int(ColumnLine), int(ColumnAddress), int(ColumnPing), int(ColumnPlayers)}) {
        if (section < head->count())
            head->resizeSection(section, std::max(head->sectionSize(section), HeaderWidthWithMarker(head, section)));
    }
}

void ServerListView::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        WidenToHeaderTexts();
    if (event->type() == QEvent::LanguageChange) {
        WidenToHeaderTexts();
        SizeStatusColumns();
        ApplyNameColumnWidth();
    }
}

void ServerListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    ApplyNameColumnWidth();
}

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
    const QStringList paths = LocalFiles(data);
    if (!paths.isEmpty())
        emit filesDropped(paths);
    else
        emit textDropped(data->text());
}

void ServerListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!selection_->RowSelected(index.row())) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    // QTreeView adds to the state it is given, so every cell of the row comes
    // out selected. Its focus frame takes the colour of the row's background
    // from Window where it does not know the row is selected.
    QStyleOptionViewItem selected = option;
    selected.state |= QStyle::State_Selected;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled})
        selected.palette.setColor(group, QPalette::Window, option.palette.color(group, QPalette::Highlight));
    QTreeView::drawRow(painter, selected, index);
}

QItemSelectionModel::SelectionFlags ServerListView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    if (following_)
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags command = QTreeView::selectionCommand(index, event);
    if (!event || selectionMode() != ExtendedSelection)
        return command;
    // Qt's rules ask QItemSelectionModel::isSelected, which does not know the
    // list's flags: the cases that depend on a row being selected are decided here.
    const bool selected = index.isValid() && selection_->RowSelected(index.row());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const Qt::KeyboardModifiers shifts = mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        pressed_ = index;
        ctrlDrag_ = QItemSelectionModel::NoUpdate;
        // A press on a selected row keeps the selection: for the context
        // menu, or until the release makes the row the only one.
        if (index.isValid() && selected && shifts == Qt::NoModifier)
            return QItemSelectionModel::NoUpdate;
        if (command & QItemSelectionModel::Toggle) {
            ctrlDrag_ = selected ? QItemSelectionModel::Deselect : QItemSelectionModel::Select;
            return (command & ~QItemSelectionModel::Toggle) | ctrlDrag_;
        }
        return command;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const bool plainLeft = mouse->button() == Qt::LeftButton &&
                               !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
        if (plainLeft && index.isValid() && index == pressed_ && selected && state() != DragSelectingState)
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        return command;
    }
    case QEvent::MouseMove:
        if ((command & QItemSelectionModel::Toggle) && ctrlDrag_ != QItemSelectionModel::NoUpdate)
            return (command & ~QItemSelectionModel::Toggle) | ctrlDrag_;
        return command;
    default:
        return command;
    }
}

void ServerListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!keepScroll_) {
        QTreeView::currentChanged(current, previous);
        return;
    }
    const bool scroll = hasAutoScroll();
    setAutoScroll(false);
    QTreeView::currentChanged(current, previous);
    setAutoScroll(scroll);
}

void ServerListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    keepScroll_ = true;
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
}

void ServerListView::FollowListSelection(int first, int last)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && selection_->RowSelected(current.row()))
        return;
    for (int row = first; row <= last; ++row) {
        if (selection_->RowSelected(row)) {
            const QScopedValueRollback<bool> keep(keepScroll_, true);
            const QScopedValueRollback<bool> follow(following_, true);
            // The view's own setCurrentIndex: Shift+clicks then extend from here.
            setCurrentIndex(model()->index(row, current.isValid() ? current.column() : 0));
            return;
        }
    }
}

} // namespace quornel::ui
