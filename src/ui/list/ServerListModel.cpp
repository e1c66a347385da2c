/*
 * Presents the core ServerList to Qt views as a table, and turns the list's change reports into Qt
 * model signals. For each ListChange the list calls RowsAboutToChange and then RowsChanged.
 * rowsAboutToShift is sent first, then the Qt "about to" signal; the Qt "done" signal is sent
 * before rowsShifted, which is also sent for appended rows. rows_ is the row count the views have
 * been told, so rowCount and data go by it rather than by the list. A removal of up to
 * kMostRemovedRuns runs is announced run by run while the list still holds every row, with ListRow
 * mapping view rows to list positions; a larger removal is one layout change whose persistent
 * indexes FinishRemoval moves.
 */
#include "ui/list/ServerListModel.h"

#include "common/Translate.h"
#include "status/StatusResults.h"
#include "ui/qt/QtText.h"
#include "ui/widgets/Pictures.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>

namespace quornel::ui {

// Example: 7 human players, 32 slots and 2 bots give "7/32 (+2 bots)".
QString PlayersText(const status::ServerStatus& status)
{
    if (!status.detailsRead)
        return QStringLiteral("?/?");
    const int bots = status.Bots();
    return QStringLiteral("%1/%2").arg(status.HumanPlayers()).arg(status.maxPlayers) + BotsText(bots);
}

// One bot has its own source string, without %n; zero or a negative count gives an empty string.
QString BotsText(int bots)
{
    // English says "1 bot" without a translation loaded, as it always has.
    if (bots == 1)
        return ServerListModel::tr(" (+1 bot)");
    if (bots > 1)
        return ServerListModel::tr(" (+%n bots)", "", bots);
    return QString();
}

// Each reason listed here has its own text in this model's context; any other value falls through
// the switch to status::ReasonText, translated in the "status" context.
QString NotQueriedText(status::NotQueried reason)
{
    using status::NotQueried;
    switch (reason) {
    case NotQueried::NotAnAddress:
        return ServerListModel::tr("not an address");
    case NotQueried::Unresolved:
        return ServerListModel::tr("host name does not resolve");
    case NotQueried::UnspecifiedAddress:
        return ServerListModel::tr("address 0.0.0.0");
    case NotQueried::BroadcastAddress:
        return ServerListModel::tr("broadcast address");
    case NotQueried::MulticastAddress:
        return ServerListModel::tr("multicast address");
    case NotQueried::PortZero:
        return ServerListModel::tr("port 0");
    case NotQueried::Ipv6:
        return ServerListModel::tr("IPv6 is not supported");
    case NotQueried::LookupTimedOut:
        return ServerListModel::tr("host lookup timed out");
    case NotQueried::NetworkUnreachable:
        return ServerListModel::tr("network is unreachable");
    case NotQueried::HostUnreachable:
        return ServerListModel::tr("no route to host");
    case NotQueried::NetworkDown:
        return ServerListModel::tr("network is down");
    case NotQueried::SendNotPermitted:
        return ServerListModel::tr("sending not permitted");
    case NotQueried::NoBufferSpace:
        return ServerListModel::tr("no buffer space to send");
    case NotQueried::SendFailed:
        return ServerListModel::tr("sending failed");
    }
    return QString::fromStdString(Tr("status", status::ReasonText(reason)));
}

QString PasswordHint()
{
    return ServerListModel::tr("the server asks for a password");
}

// Each reason is converted with ToQt and the lines are joined with '\n', so an empty vector leaves
// %1 empty.
QString SuspectHint(const std::vector<std::string>& reasons)
{
    QStringList lines;
    for (const std::string& reason : reasons)
        lines << ToQt(reason);
    //: The hint of a suspect server's mark; %1 is why, one reason a line.
    return ServerListModel::tr("Its answers look like a fake server's:\n%1").arg(lines.join(QLatin1Char('\n')));
}

// The line column, and any number outside the enum, sort by nothing.
SortKey SortKeyOfColumn(int column)
{
    switch (column) {
    case ColumnAddress:
        return SortKey::Address;
    case ColumnName:
        return SortKey::Name;
    case ColumnPing:
        return SortKey::Ping;
    case ColumnPlayers:
        return SortKey::Players;
    case ColumnMap:
        return SortKey::Map;
    default:
        return SortKey::None;
    }
}

// Bots has no column of its own, so it shares the line column's mark with None.
int ColumnOfSortKey(SortKey key)
{
    switch (key) {
    case SortKey::Address:
        return ColumnAddress;
    case SortKey::Name:
        return ColumnName;
    case SortKey::Ping:
        return ColumnPing;
    case SortKey::Players:
        return ColumnPlayers;
    case SortKey::Map:
        return ColumnMap;
    case SortKey::Bots:
    case SortKey::None:
        break;
    }
    return ColumnLine;
}

// rows_ starts at the list's size, so rows the list already holds count as announced. markers_[0]
// is the ascending mark and markers_[1] the descending one, as headerData picks them.
ServerListModel::ServerListModel(ServerList& list, const SortState& sort, QObject* parent)
    : QAbstractTableModel(parent), list_(list), sort_(sort), markers_{SortMarker(0), SortMarker(1)}
{
    list_.SetObserver(this);
    rows_ = list_.size();
}

ServerListModel::~ServerListModel()
{
    // Detaches from the list by setting its observer to null.
    list_.SetObserver(nullptr);
}

int ServerListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // rows_ is size_t and Qt counts rows in int; a longer list shows only its first INT_MAX rows.
    constexpr size_t kMaxRows = static_cast<size_t>(std::numeric_limits<int>::max());
    return static_cast<int>(std::min(rows_, kMaxRows));
}

int ServerListModel::columnCount(const QModelIndex& parent) const
{
    // 3 columns without status results, 6 once ShowStatus has set results_.
    return parent.isValid() ? 0 : (results_ ? ColumnMap : ColumnName) + 1;
}

QVariant ServerListModel::data(const QModelIndex& index, int role) const
{
    // Checked against rows_, not the list, so a row the views have not been told of, or have been
    // told is gone, gives no data.
    if (!index.isValid() || static_cast<size_t>(index.row()) >= rows_)
        return QVariant();
    const size_t row = ListRow(index.row());
    if (row >= list_.size())
        return QVariant();
    // The Ping, Players and Map cells: without results_ every role is empty.
    if (index.column() >= ColumnPing) {
        const bool players = index.column() == ColumnPlayers;
        const bool marks = role == Qt::DecorationRole || role == Qt::ToolTipRole;
        const bool wanted = role == Qt::DisplayRole || role == Qt::ForegroundRole || (players && marks);
        if (!results_)
            return QVariant();
        // The watched mark is decided before the status lookup, so a watched server shows its eye
        // even when it has no status.
        if (index.column() == ColumnPing && marks) {
            if (!watched_ || !watched_(list_.Address(row)))
                return QVariant();
            if (role == Qt::DecorationRole)
                return QVariant(watchMark_);
            //: The hint of a watched server's eye mark.
            return tr("watched");
        }
        if (!wanted)
            return QVariant();
        // A server with no status entry gets no text, colour or mark in any status column.
        const std::optional<status::ServerStatus> status = results_->Find(list_.Address(row));
        if (!status)
            return QVariant();
        const bool answered = status->state == status::ServerState::Answered;
        // Answered servers keep the view's default colour; silent and unqueried ones take
        // silentColor_.
        if (role == Qt::ForegroundRole)
            return answered ? QVariant() : QVariant(silentColor_);
        // A padlock needs an answer whose details were read and that asked for a password.
        const bool locked = answered && status->detailsRead && status->password;
        // An open server keeps the padlock's room, so that the counts line up.
        if (role == Qt::DecorationRole)
            return !answered ? QVariant() : locked ? QVariant(padlock_) : QVariant(noPadlock_);
        // Only the Players cell reaches this with ToolTipRole, because the Ping cell's hints
        // returned above.
        if (role == Qt::ToolTipRole)
            return locked ? QVariant(PasswordHint()) : QVariant();
        switch (index.column()) {
        case ColumnPing:
            // PingKnown false shows "?" rather than a number.
            if (answered)
                return status->PingKnown() ? QString::number(status->pingMs) : QStringLiteral("?");
            //: The ping column of a server that was asked and stayed silent.
            return status->state == status::ServerState::NoAnswer ? tr("no answer") : tr("not queried");
        case ColumnPlayers:
            return answered ? PlayersText(*status) : QString();
        case ColumnMap:
            return answered ? ToQt(status->map) : QString();
        default:
            return QVariant();
        }
    }
    // The suspect callback is called again for every decoration or tooltip request of a name cell;
    // an empty reason list means no mark.
    if (index.column() == ColumnName && (role == Qt::DecorationRole || role == Qt::ToolTipRole)) {
        if (!suspects_)
            return QVariant();
        const std::vector<std::string> reasons = suspects_(list_.Address(row));
        if (reasons.empty())
            return QVariant();
        return role == Qt::DecorationRole ? QVariant(suspectMark_) : QVariant(SuspectHint(reasons));
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case ColumnLine: {
        // Line number 0 shows an empty cell.
        const uint32_t line = list_.LineNumber(row);
        return line == 0 ? QString() : QString::number(line);
    }
    case ColumnAddress:
        return ToQt(list_.Address(row));
    case ColumnName:
        return ToQt(list_.Name(row));
    default:
        return QVariant();
    }
}

QVariant ServerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows have no header.
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole) {
        switch (section) {
        case ColumnLine:
            //: A column header: the row's line number in the list.
            return tr("line");
        case ColumnAddress:
            return tr("Server Address");
        case ColumnName:
            return tr("Server Name");
        case ColumnPing:
            return tr("Ping");
        case ColumnPlayers:
            //: A column header: players on the server out of its slots.
            return tr("Players");
        case ColumnMap:
            return tr("Map");
        default:
            return QVariant();
        }
    }
    // Unsorted rows are in line order: the line column has the mark then.
    if (role == Qt::DecorationRole && section == ColumnOfSortKey(sort_.key))
        return markers_[sort_.ascending ? 0 : 1];
    return QVariant();
}

Qt::ItemFlags ServerListModel::flags(const QModelIndex& index) const
{
    // Every valid cell is enabled and selectable, and none can be edited.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// Example: removing runs {first 2, count 3} and {first 10, count 2}, with both announced
// (runsGone_ 2). View row 7: 7 ≥ 2 gives 10, 10 ≥ 10 gives 12, so list row 12. With only the last
// run announced, view row 7 stays 7. Outside a removal runsGone_ is 0, so row equals position.
size_t ServerListModel::ListRow(int row) const
{
    auto pos = static_cast<size_t>(row);
    // The runs are taken in ascending order and pos grows as it passes each one; the early break
    // relies on that order.
    for (const RowRun& gone : removing_.last(runsGone_)) {
        if (pos < gone.first)
            break;
        pos += gone.count;
    }
    return pos;
}

void ServerListModel::RowsAboutToChange(const ListChange& change)
{
    using Kind = ListChange::Kind;
    // Appended, LinesChanged, NamesChanged and the selection kinds move no rows, so the selection
    // model keeps its mirror through them.
    if (change.kind == Kind::Removed || change.kind == Kind::Reordered || change.kind == Kind::Cleared)
        emit rowsAboutToShift();
    switch (change.kind) {
    case ListChange::Kind::Removed:
        AnnounceRemoval(change.removed);
        break;
    case ListChange::Kind::Reordered:
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        break;
    case ListChange::Kind::Cleared:
        beginResetModel();
        break;
    default:
        break;
    }
}

// Completes what RowsAboutToChange began, then reports in-place changes; the last lambda gives the
// final row of change.first..change.count.
void ServerListModel::RowsChanged(const ListChange& change)
{
    using Kind = ListChange::Kind;
    const auto last = [&] { return static_cast<int>(change.first + change.count - 1); };
    switch (change.kind) {
    case Kind::Appended:
        Insert(change.first, change.count);
        break;
    case Kind::Removed:
        FinishRemoval(change.removed);
        break;
    case Kind::Reordered:
        Reorder(change.order);
        break;
    case Kind::Cleared:
        // rows_ is zeroed before endResetModel, so views reading after the reset see no rows.
        rows_ = 0;
        endResetModel();
        break;
    case Kind::LinesChanged:
        // Only the line column is re-read, and only for its text.
        emit dataChanged(index(static_cast<int>(change.first), ColumnLine), index(last(), ColumnLine), {Qt::DisplayRole});
        break;
    case Kind::NamesChanged:
        emit dataChanged(index(static_cast<int>(change.first), ColumnName), index(last(), ColumnName), {Qt::DisplayRole});
        break;
    case Kind::Selected:
    case Kind::Deselected:
        // Selection is not a role of this model: it reaches ListSelectionModel through
        // rowsSelected instead of dataChanged.
        emit rowsSelected(static_cast<int>(change.first), last(), change.kind == Kind::Selected);
        break;
    }
    if (change.kind == Kind::Appended || change.kind == Kind::Removed || change.kind == Kind::Reordered ||
        change.kind == Kind::Cleared)
        emit rowsShifted();
}

// Example: rows_ 10 and an append at 10 of 3 rows gives beginInsertRows 10..12 and rows_ 13.
void ServerListModel::Insert(size_t first, size_t count)
{
    if (first != rows_) {
        // Not the end the views know: start them afresh rather than mislead them.
        beginResetModel();
        // After a reset the views know every row the list holds.
        rows_ = list_.size();
        endResetModel();
        return;
    }
    beginInsertRows(QModelIndex(), static_cast<int>(first), static_cast<int>(first + count - 1));
    rows_ += count;
    endInsertRows();
}

template <typename NewRow>
void ServerListModel::MoveRows(NewRow newRow)
{
    // Each persistent index keeps its column and moves to newRow's row; -1 makes it an invalid
    // index.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from) {
        const int row = newRow(old.row());
        to.append(row < 0 ? QModelIndex() : index(row, old.column()));
    }
    changePersistentIndexList(from, to);
}

// Up to kMostRemovedRuns runs, the views hear row signals per run; above that, only
// layoutAboutToBeChanged here, and rows_ stays until FinishRemoval.
void ServerListModel::AnnounceRemoval(std::span<const RowRun> runs)
{
    if (runs.size() > kMostRemovedRuns) {
        // The columns stay as they are: the hint keeps the header's sections.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        return;
    }
    // removing_ is a span, so it views the caller's runs rather than copying them.
    removing_ = runs;
    runsGone_ = 0;
    // The last run first, so that the positions of the others still hold.
    for (size_t i = runs.size(); i-- > 0;) {
        const RowRun& run = runs[i];
        beginRemoveRows(QModelIndex(), static_cast<int>(run.first), static_cast<int>(run.first + run.count - 1));
        rows_ -= run.count;
        // Counted before endRemoveRows, so handlers of rowsRemoved already see ListRow skip this
        // run.
        ++runsGone_;
        endRemoveRows();
    }
}

void ServerListModel::FinishRemoval(std::span<const RowRun> runs)
{
    // The row signals were all sent in AnnounceRemoval; only the removal state is dropped.
    if (runs.size() <= kMostRemovedRuns) {
        removing_ = {};
        runsGone_ = 0;
        return;
    }
    // Example: runs {2,3} and {10,2} give removedBefore [0,3,5].
    std::vector<size_t> removedBefore(runs.size() + 1, 0); // rows removed before run i
    for (size_t i = 0; i < runs.size(); ++i)
        removedBefore[i + 1] = removedBefore[i] + runs[i].count;
    // With those runs, row 5 finds the run at 10 and becomes 5 − 3 = 2; row 3 lies in the first
    // run and is gone; row 13 finds no run and becomes 13 − 5 = 8.
    MoveRows([&](int row) {
        const size_t pos = static_cast<size_t>(row);
        // The first run that ends after pos.
        const auto run = std::upper_bound(runs.begin(), runs.end(), pos,
                                          [](size_t p, const RowRun& r) { return p < r.first + r.count; });
        if (run != runs.end() && pos >= run->first)
            return -1;
        return static_cast<int>(pos - removedBefore[static_cast<size_t>(run - runs.begin())]);
    });
    // removedBefore.back() is the total count of removed rows.
    rows_ -= removedBefore.back();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// order[to] is the old row now at position to; newRow inverts it. The inverse is built only when
// some view holds persistent indexes.
void ServerListModel::Reorder(std::span<const uint32_t> order)
{
    if (!persistentIndexList().isEmpty()) {
        std::vector<int> newRow(order.size());
        for (size_t to = 0; to < order.size(); ++to)
            newRow[order[to]] = static_cast<int>(to);
        // Rows at or beyond order.size() lose their persistent indexes.
        MoveRows([&](int row) { return static_cast<size_t>(row) < newRow.size() ? newRow[static_cast<size_t>(row)] : -1; });
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ServerListModel::SortStateChanged()
{
    // Every section is re-read, so the mark leaves its old column and appears on the new one.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ServerListModel::ShowStatus(const status::StatusResults* results, QColor silentColor, int lineHeight)
{
    // The colour and the pixmaps are rebuilt on every call, so a new lineHeight resizes the marks.
    silentColor_ = silentColor;
    padlock_ = PadlockMark(lineHeight);
    noPadlock_ = QPixmap(padlock_.size());
    noPadlock_.fill(Qt::transparent);
    watchMark_ = WatchMark(lineHeight);
    // Only the first call takes a results pointer and inserts the columns.
    if (results_)
        return;
    beginInsertColumns(QModelIndex(), ColumnPing, ColumnMap);
    // Set between begin and end, so columnCount first reports 6 after beginInsertColumns.
    results_ = results;
    endInsertColumns();
}

void ServerListModel::SetSuspects(std::function<std::vector<std::string>(std::string_view address)> reasons, int lineHeight)
{
    suspects_ = std::move(reasons);
    suspectMark_ = SuspectMark(lineHeight);
}

void ServerListModel::SuspectsChanged()
{
    // An empty model sends nothing, since index(-1, …) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, ColumnName), index(rowCount() - 1, ColumnName), {Qt::DecorationRole, Qt::ToolTipRole});
}

void ServerListModel::StatusChanged()
{
    // Before ShowStatus the status columns do not exist, so there is nothing to re-read.
    if (results_ && rowCount() > 0)
        emit dataChanged(index(0, ColumnPing), index(rowCount() - 1, ColumnMap),
                         {Qt::DisplayRole, Qt::ForegroundRole, Qt::DecorationRole, Qt::ToolTipRole});
}

void ServerListModel::Retranslate()
{
    // Only the headers and the status cells are re-read here; the name cells' suspect hints are
    // not.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    StatusChanged();
}

} // namespace quornel::ui
