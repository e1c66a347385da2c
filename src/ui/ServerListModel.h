#pragma once

#include "list/Ordering.h"
#include "list/ServerList.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>

#include <array>

namespace quornel::status {
class StatusResults;
}

namespace quornel::ui {

// The columns that a server status query adds to the right of the name.
enum StatusColumn : int { ColumnPing = 3, ColumnPlayers = 4, ColumnMap = 5 };

// A sort by one of the status columns; column 0 when none.
struct StatusSort {
    int column = 0;
    bool ascending = true;
};

// The core list as a table of three columns. Every change of the list is one
// model reset, so bulk changes of a million rows cost one signal.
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

    void ListAboutToChange() override;
    void ListChanged() override;

    // The header marks follow the sort state.
    void SortStateChanged();

    // The status columns appear with the first results and stay; before
    // them the list has its three columns.
    void ShowStatus(const status::StatusResults* results, QColor silentColor);
    // New answers have arrived: the status cells are read again.
    void StatusChanged();
    // The marker of a status column sort, which stands in for the list's own.
    void SetStatusSort(StatusSort sort);

signals:
    void aboutToReset();
    void wasReset();

private:
    ServerList& list_;
    const SortState& sort_;
    std::array<QPixmap, 2> markers_;
    const status::StatusResults* results_ = nullptr;
    QColor silentColor_;
    StatusSort statusSort_;
};

} // namespace quornel::ui
