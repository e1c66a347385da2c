#pragma once

#include "list/Ordering.h"
#include "list/ServerList.h"

#include <QAbstractTableModel>
#include <QPixmap>

#include <array>

namespace quornel::ui {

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

signals:
    void aboutToReset();
    void wasReset();

private:
    ServerList& list_;
    const SortState& sort_;
    std::array<QPixmap, 2> markers_;
};

} // namespace quornel::ui
