/*
 * Holds a find's results and the proxy that sorts and hides them. Append adds each batch of found
 * servers as one insertion and indexes the rows by address in rowOf_. TakeAnswers matches status
 * answers to rows through that index, adds each answer to the shared name crowds and judges the
 * rows' suspect reasons again. data serves the display, sort, hidden, alignment, icon and tooltip
 * roles, from the answered status when its details were read, else from what the find itself
 * reported. FoundFilter asks Hidden for each row; SetMaxPing and SetShowSuspect only store their
 * value, so the view changes once the filter refilters.
 */
#include "ui/find/FoundModel.h"

#include "status/StatusList.h"
#include "ui/list/ServerListModel.h"
#include "ui/qt/QtText.h"
#include "ui/widgets/Pictures.h"

#include <QStringList>

#include <algorithm>

namespace quornel::ui {

FoundModel::FoundModel(QObject* parent) : QAbstractTableModel(parent) {}

int FoundModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FoundModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString FoundModel::NoAnswerText()
{
    return tr("no answer");
}

// Only the four columns with a status counterpart map to a key; address, name and suspect fall to
// None and sort by their SortRole value instead.
SortKey FoundModel::StatusKeyOf(int column)
{
    switch (column) {
    case ColumnMap:
        return SortKey::Map;
    case ColumnPlayers:
        return SortKey::Players;
    case ColumnBots:
        return SortKey::Bots;
    case ColumnPing:
        return SortKey::Ping;
    default:
        return SortKey::None;
    }
}

void FoundModel::SetLineHeight(int height)
{
    // The blank pixmap is transparent and of the padlock's size, so open and locked servers line
    // up in the players column.
    padlock_ = PadlockMark(height);
    noPadlock_ = QPixmap(padlock_.size());
    noPadlock_.fill(Qt::transparent);
    suspectMark_ = SuspectMark(height);
}

QVariant FoundModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColumnAddress:
        return tr("Address");
    case ColumnName:
        return tr("Name");
    case ColumnMap:
        return tr("Map");
    case ColumnPlayers:
        return tr("Players");
    case ColumnBots:
        return tr("Bots");
    case ColumnPing:
        return tr("Ping");
    case ColumnSuspect:
        return tr("Suspect");
    default:
        return {};
    }
}

QVariant FoundModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()))
        return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return Display(row, index.column());
    case SortRole:
        return SortText(row, index.column());
    case HiddenRole:
        return Hidden(index.row());
    case Qt::TextAlignmentRole:
        // Players, Bots and Ping sit next to each other in the column order, so this range
        // right-aligns exactly those three numeric columns.
        if (index.column() >= ColumnPlayers && index.column() <= ColumnPing)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
        return Marks(row, index.column(), role);
    default:
        return {};
    }
}

QVariant FoundModel::Display(const Row& row, int column) const
{
    // st is set only for a server that answered; any other state leaves it null, and the find's
    // own figures are shown instead.
    const status::ServerStatus* st = row.status && row.status->state == status::ServerState::Answered ? &*row.status : nullptr;
    const bool read = st && st->detailsRead;
    switch (column) {
    case ColumnAddress:
        return ToQt(row.address);
    case ColumnName:
        return ToQt(read ? st->name : row.server.name);
    case ColumnMap:
        return ToQt(read ? st->map : row.server.map);
    case ColumnPlayers:
        if (read)
            return QStringLiteral("%1/%2").arg(st->HumanPlayers()).arg(st->maxPlayers);
        if (row.server.detailed)
            return QStringLiteral("%1/%2").arg(row.server.players - std::min(row.server.bots, row.server.players)).arg(row.server.maxPlayers);
        return QString();
    case ColumnBots:
        if (read)
            return st->Bots();
        return row.server.detailed ? QVariant(row.server.bots) : QVariant();
    case ColumnPing:
        // No status means not asked yet and shows blank; a status that is no answer means asked
        // and silent, and shows the no-answer text.
        if (!row.status)
            return QString();
        if (!st)
            return NoAnswerText();
        return st->PingKnown() ? QVariant(static_cast<int>(st->pingMs)) : QVariant(QStringLiteral("?"));
    case ColumnSuspect: {
        QStringList reasons;
        for (const std::string& reason : row.suspect)
            reasons << ToQt(reason);
        return reasons.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

QVariant FoundModel::Marks(const Row& row, int column, int role) const
{
    const bool tip = role == Qt::ToolTipRole;
    switch (column) {
    case ColumnName: {
        // The whole name, however narrow the column.
        const QString name = Display(row, column).toString();
        return tip && !name.isEmpty() ? QVariant(name) : QVariant();
    }
    case ColumnPlayers: {
        // The main list's padlock, an open server keeping its room.
        if (!row.status || row.status->state != status::ServerState::Answered || !row.status->detailsRead || padlock_.isNull())
            return {};
        if (tip)
            return row.status->password ? QVariant(PasswordHint()) : QVariant();
        return row.status->password ? padlock_ : noPadlock_;
    }
    case ColumnSuspect:
        if (row.suspect.empty())
            return {};
        if (tip)
            return SuspectHint(row.suspect);
        return suspectMark_.isNull() ? QVariant() : QVariant(suspectMark_);
    default:
        return {};
    }
}

QVariant FoundModel::SortText(const Row& row, int column) const
{
    if (column == ColumnAddress) {
        // By the address's number, then the port: 10.0.0.2 before 10.0.0.10.
        return static_cast<qulonglong>(row.server.endpoint.address) << 16 | row.server.endpoint.port;
    }
    // Name and suspect sort case-blind by their shown text; in a sort the status columns never get
    // here, as FoundFilter orders them by StatusBefore.
    return Display(row, column).toString().toLower();
}

void FoundModel::Clear()
{
    beginResetModel();
    rows_.clear();
    rowOf_.clear();
    // The crowds are reset with the rows, so names counted in an earlier find do not make the new
    // find's servers suspect.
    crowds_ = {};
    suspects_ = 0;
    endResetModel();
}

void FoundModel::Append(std::span<const find::FoundServer> servers)
{
    if (servers.empty())
        return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(servers.size()) - 1);
    rows_.reserve(rows_.size() + servers.size());
    for (const find::FoundServer& server : servers) {
        Row row;
        row.server = server;
        row.address = server.Address();
        // emplace leaves an existing key alone: with a duplicate address the first row keeps the
        // index, and that address's answers reach only that row.
        rowOf_.emplace(row.address, rows_.size());
        rows_.push_back(std::move(row));
    }
    endInsertRows();
}

std::vector<std::string> FoundModel::Reasons(const Row& row) const
{
    if (!row.status)
        return {};
    // The answer alone gives the reasons of its own player list; the crowd's
    // reason needs every answer so far.
    std::vector<std::string> reasons = row.ownReasons;
    // Asked again without the player list but with the crowds as they are now; a reason already in
    // ownReasons is not added twice.
    for (std::string& reason : find::SuspectReasons(*row.status, nullptr, crowds_)) {
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
            reasons.push_back(std::move(reason));
    }
    return reasons;
}

void FoundModel::TakeAnswers(const std::vector<Answer>& answers)
{
    if (answers.empty() || rows_.empty())
        return;
    // ownReasons is judged against this empty crowd set, so it holds only what the answer and its
    // player list say; Reasons adds the crowd's part.
    const find::NameCrowds none;
    std::vector<size_t> answered;
    answered.reserve(answers.size());
    bool crowdFormed = false;
    for (const Answer& answer : answers) {
        // Answers for addresses no longer listed, such as removed rows, are skipped.
        const auto it = rowOf_.find(answer.address);
        if (it == rowOf_.end())
            continue;
        Row& row = rows_[it->second];
        const size_t before = crowds_.Count(answer.status.name);
        crowds_.Add(answer.status, row.server.endpoint.address);
        // Set only when this answer takes its name's count from at most kMostAddressesPerName to
        // more; later answers for a name already crowded leave it unchanged.
        crowdFormed = crowdFormed || (before <= find::kMostAddressesPerName && crowds_.Count(answer.status.name) > find::kMostAddressesPerName);
        row.status = answer.status;
        row.ownReasons = find::SuspectReasons(answer.status, answer.players ? &*answer.players : nullptr, none);
        answered.push_back(it->second);
    }
    if (answered.empty())
        return;
    if (crowdFormed) {
        // The crowd's earlier rows turn suspect too: every row is judged again.
        suspects_ = 0;
        // The full pass counts suspects_ from zero, since rows outside this batch can change their
        // verdict.
        for (Row& row : rows_) {
            row.suspect = Reasons(row);
            suspects_ += row.suspect.empty() ? 0 : 1;
        }
        emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, ColumnCount - 1));
        return;
    }
    // Else only the rows answered change: a list of tens of thousands is not
    // judged and drawn again for each batch of answers.
    for (const size_t r : answered) {
        Row& row = rows_[r];
        // The row's old verdict leaves the count before its new one enters, keeping suspects_
        // equal to the number of suspect rows.
        suspects_ -= row.suspect.empty() ? 0 : 1;
        row.suspect = Reasons(row);
        suspects_ += row.suspect.empty() ? 0 : 1;
    }
    // One dataChanged spans the lowest to the highest answered row, so rows between are redrawn
    // too: answers for rows 3 and 900 refresh rows 3 to 900.
    const auto [first, last] = std::minmax_element(answered.begin(), answered.end());
    emit dataChanged(index(static_cast<int>(*first), 0), index(static_cast<int>(*last), ColumnCount - 1));
}

void FoundModel::RemoveRow(int row)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    beginRemoveRows({}, row, row);
    // Counted out before the erase, while the row can still be read.
    suspects_ -= rows_[static_cast<size_t>(row)].suspect.empty() ? 0 : 1;
    rows_.erase(rows_.begin() + row);
    // erase moves every later row down by one, so rowOf_ is rebuilt to point each address at its
    // new position.
    Reindex();
    endRemoveRows();
}

void FoundModel::Reindex()
{
    rowOf_.clear();
    for (size_t i = 0; i < rows_.size(); ++i)
        rowOf_.emplace(rows_[i].address, i);
}

const status::ServerStatus* FoundModel::Status(int row) const
{
    const Row& r = rows_[static_cast<size_t>(row)];
    return r.status ? &*r.status : nullptr;
}

find::FoundServer FoundModel::Server(int row) const
{
    const Row& r = rows_[static_cast<size_t>(row)];
    find::FoundServer server = r.server;
    // The find's name gives way only to a non-empty name from an answer whose details were read.
    if (r.status && r.status->state == status::ServerState::Answered && r.status->detailsRead && !r.status->name.empty())
        server.name = r.status->name;
    return server;
}

void FoundModel::SetMaxPing(int ms)
{
    // Negative values become 0, which Hidden takes as no ping limit.
    maxPing_ = std::max(ms, 0);
}

void FoundModel::SetShowSuspect(bool shown)
{
    showSuspect_ = shown;
}

bool FoundModel::Hidden(int row) const
{
    const Row& r = rows_[static_cast<size_t>(row)];
    // A suspect row is hidden while suspects are not shown, whatever its ping.
    if (!showSuspect_ && !r.suspect.empty())
        return true;
    if (maxPing_ == 0 || !r.status)
        return false;
    // The ping is known only once asked: before that the row stays.
    if (r.status->state != status::ServerState::Answered)
        return true;
    // With a limit of 100 ms a ping of 150 hides the row and 80 keeps it; an answer without a
    // known ping stays.
    return r.status->PingKnown() && r.status->pingMs > static_cast<uint32_t>(maxPing_);
}

FoundFilter::FoundFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Sorting reads SortRole, so the address column sorts by its number rather than its text; the
    // dynamic filter sorts and filters again as rows change.
    setSortRole(FoundModel::SortRole);
    setDynamicSortFilter(true);
}

bool FoundFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    (void)sourceParent;
    // The source model is taken as a FoundModel; a row is accepted exactly when Hidden says it is
    // not.
    const auto* model = static_cast<const FoundModel*>(sourceModel());
    return !model->Hidden(sourceRow);
}

bool FoundFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const SortKey key = FoundModel::StatusKeyOf(left.column());
    if (key == SortKey::None)
        return QSortFilterProxyModel::lessThan(left, right);
    const auto* model = static_cast<const FoundModel*>(sourceModel());
    const status::ServerStatus* a = model->Status(left.row());
    const status::ServerStatus* b = model->Status(right.row());
    // A descending sort asks whether right is less than left: the rule is
    // asked which row goes first, either way.
    if (sortOrder() == Qt::AscendingOrder)
        return status::StatusBefore(a, b, key, true);
    return status::StatusBefore(b, a, key, false);
}

} // namespace quornel::ui
