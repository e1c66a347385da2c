#pragma once

#include "list/Ordering.h"
#include "list/ServerList.h"
#include "status/StatusEndpoint.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quornel::status {
class StatusResults;
struct ServerStatus;
}

namespace quornel::ui {

// The list's columns, left to right: the line number, the address, the name,
// and the three that a server status query adds.
enum ListColumn : int { ColumnLine, ColumnAddress, ColumnName, ColumnPing, ColumnPlayers, ColumnMap };

// What a click on a column's header sorts by (the line number: nothing), and
// the column that shows a sort key's mark (no key: the line number's).
SortKey SortKeyOfColumn(int column);
int ColumnOfSortKey(SortKey key);

// The human players and the server's slots, the bots apart: "7/32 (+2 bots)";
// "?/?" when the answer could not be read.
QString PlayersText(const status::ServerStatus& status);
// " (+2 bots)" as PlayersText appends it; empty without bots.
QString BotsText(int bots);
// Why a server was not asked, in the window's language.
QString NotQueriedText(status::NotQueried reason);
// The hint of a passworded server's padlock.
QString PasswordHint();
// Why a server looks fake, the reasons one a line, for a suspect mark's hint.
QString SuspectHint(const std::vector<std::string>& reasons);

// The core list as a table: three columns, six once a query has given the
// servers' status. The model follows the list's
// reports with row signals, so that views keep their place: appended rows
// are inserted rows, removed rows are removed rows (or one layout change
// when they are scattered wide), a sort is a layout change, and texts
// changed in place are dataChanged. Only a cleared list is a reset.
class ServerListModel final : public QAbstractTableModel, public ServerListObserver {
    Q_OBJECT
public:
    ServerListModel(ServerList& list, const SortState& sort, QObject* parent = nullptr);
    ~ServerListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void RowsAboutToChange(const ListChange& change) override;
    void RowsChanged(const ListChange& change) override;

    // The list position of a row of this model: they differ only while a
    // removal is being announced run by run.
    size_t ListRow(int row) const;

    // The header mark follows the list's sort state.
    void SortStateChanged();

    // The status columns appear with the first results and stay. lineHeight
    // sizes the padlock of a server that asks for a password.
    void ShowStatus(const status::StatusResults* results, QColor silentColor, int lineHeight);
    // New answers have arrived: the status cells are read again.
    void StatusChanged();
    // The headers and the status texts in the window's language, again after a change of it.
    void Retranslate();
    // Which servers are watched: their Ping cell shows a mark.
    void SetWatched(std::function<bool(std::string_view address)> watched) { watched_ = std::move(watched); }
    // Why a server looks fake (empty: it does not): its name cell shows a
    // mark, the reasons in its hint. lineHeight sizes the mark.
    void SetSuspects(std::function<std::vector<std::string>(std::string_view address)> reasons, int lineHeight);
    // The suspect marks changed: the name cells are read again.
    void SuspectsChanged();

    // Above this many runs a removal is announced as one layout change: each
    // run's own signals cost the views more than one new layout.
    static constexpr size_t kMostRemovedRuns = 1000;

signals:
    // The list's Selected flags changed within rows first..last: all now
    // selected, or all now not. The flags are the selection; this model has
    // no role for them.
    void rowsSelected(int first, int last, bool selected);
    // Rows are about to go or move, or the list to be cleared: sent before
    // the views hear of it.
    void rowsAboutToShift();
    // The rows that came, went or moved are all reported: the row count and
    // the rows' places are final.
    void rowsShifted();

private:
    void Insert(size_t first, size_t count);
    void AnnounceRemoval(std::span<const RowRun> runs);
    void FinishRemoval(std::span<const RowRun> runs);
    void Reorder(std::span<const uint32_t> order);
    // The views hold rows by position; the rows they hold move to these positions (-1: gone).
    template <typename NewRow>
    void MoveRows(NewRow newRow);

    ServerList& list_;
    // The rows announced to the views; the list may hold more that it has
    // not reported yet.
    size_t rows_ = 0;
    // A removal announced run by run, the last run first, while the list
    // still holds every row: the runs, and how many the views know are gone.
    std::span<const RowRun> removing_;
    size_t runsGone_ = 0;
    const SortState& sort_;
    std::array<QPixmap, 2> markers_;
    const status::StatusResults* results_ = nullptr;
    QColor silentColor_;
    QPixmap padlock_;
    QPixmap noPadlock_;
    QPixmap watchMark_;
    std::function<bool(std::string_view)> watched_;
    QPixmap suspectMark_;
    std::function<std::vector<std::string>(std::string_view)> suspects_;
};

} // namespace quornel::ui
