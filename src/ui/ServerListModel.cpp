/*
 * Presents a ServerList as a table: the model observes the list so each list change becomes a full
 * reset, reads line, address and name from the list, and once ShowStatus is called adds three
 * columns looked up by address in a StatusResults. Header markers come from the status sort while
 * its column is non-zero, otherwise from the list's sort state. The list must still exist when the
 * model is destroyed, since the destructor unregisters from it.
 */
#include "ui/ServerListModel.h"

#include "status/StatusResults.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"

#include <limits>
#include <optional>

namespace quornel::ui {

// markers_[0] is the ascending picture and markers_[1] the descending one.
ServerListModel::ServerListModel(ServerList& list, const SortState& sort, QObject* parent)
    : QAbstractTableModel(parent), list_(list), sort_(sort), markers_{SortMarker(0), SortMarker(1)}
{
    list_.SetObserver(this);
}

ServerListModel::~ServerListModel()
{
    list_.SetObserver(nullptr);
}

int ServerListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Qt counts rows as int, so a longer list shows only its first INT_MAX rows.
    constexpr size_t kMaxRows = static_cast<size_t>(std::numeric_limits<int>::max());
    return static_cast<int>(std::min(list_.size(), kMaxRows));
}

int ServerListModel::columnCount(const QModelIndex& parent) const
{
    // Three columns until ShowStatus sets results_, six after.
    return parent.isValid() ? 0 : results_ ? 6 : 3;
}

QVariant ServerListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || static_cast<size_t>(index.row()) >= list_.size())
        return QVariant();
    const size_t row = static_cast<size_t>(index.row());
    // Status columns give only text and colour, and nothing for an address without an entry in the
    // results.
    if (index.column() >= ColumnPing) {
        if (!results_ || (role != Qt::DisplayRole && role != Qt::ForegroundRole))
            return QVariant();
        const std::optional<status::ServerStatus> status = results_->Find(list_.Address(row));
        if (!status)
            return QVariant();
        const bool answered = status->state == status::ServerState::Answered;
        if (role == Qt::ForegroundRole)
            return answered ? QVariant() : QVariant(silentColor_);
        switch (index.column()) {
        case ColumnPing:
            return answered ? QString::number(status->pingMs)
                            : status->state == status::ServerState::NoAnswer ? QStringLiteral("no answer")
                                                                              : QStringLiteral("not queried");
        case ColumnPlayers:
            // An answered server with 12 of 32 players shows "12/32"; others show empty text.
            return answered ? QStringLiteral("%1/%2").arg(status->players).arg(status->maxPlayers) : QString();
        case ColumnMap:
            return answered ? ToQt(status->map) : QString();
        default:
            return QVariant();
        }
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case ColumnLine: {
        const uint32_t line = list_.LineNumber(row);
        // Line number 0 shows as an empty cell.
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
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole) {
        switch (section) {
        case ColumnLine:
            return QStringLiteral("line");
        case ColumnAddress:
            return QStringLiteral("Server Address");
        case ColumnName:
            return QStringLiteral("Server Name");
        case ColumnPing:
            return QStringLiteral("Ping");
        case ColumnPlayers:
            return QStringLiteral("Players");
        case ColumnMap:
            return QStringLiteral("Map");
        default:
            return QVariant();
        }
    }
    // While a status sort is set, only its column has a marker and the list sort's marker is
    // hidden.
    if (role == Qt::DecorationRole && statusSort_.column != 0)
        return section == statusSort_.column ? QVariant(markers_[statusSort_.ascending ? 0 : 1]) : QVariant();
    if (role == Qt::DecorationRole && section == sort_.SortColumn)
        return markers_[sort_.SortAscending ? 0 : 1];
    return QVariant();
}

Qt::ItemFlags ServerListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// aboutToReset and wasReset are emitted outside Qt's reset pair, so listeners see the model just
// before and just after the change.
void ServerListModel::ListAboutToChange()
{
    emit aboutToReset();
    beginResetModel();
}

void ServerListModel::ListChanged()
{
    endResetModel();
    emit wasReset();
}

void ServerListModel::SortStateChanged()
{
    // Every header section is refreshed, since a marker may move between any two columns.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// The colour is updated on every call, but the columns are inserted only on the first; later calls
// keep the first results pointer.
void ServerListModel::ShowStatus(const status::StatusResults* results, QColor silentColor)
{
    silentColor_ = silentColor;
    if (results_)
        return;
    beginInsertColumns(QModelIndex(), ColumnPing, ColumnMap);
    results_ = results;
    endInsertColumns();
}

void ServerListModel::StatusChanged()
{
    // One dataChanged covers all rows of the three status columns; nothing is sent before they
    // exist or for an empty list.
    if (results_ && rowCount() > 0)
        emit dataChanged(index(0, ColumnPing), index(rowCount() - 1, ColumnMap), {Qt::DisplayRole, Qt::ForegroundRole});
}

void ServerListModel::SetStatusSort(StatusSort sort)
{
    statusSort_ = sort;
    SortStateChanged();
}

} // namespace quornel::ui
