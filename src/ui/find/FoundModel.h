#pragma once

#include "find/FoundServer.h"
#include "find/Suspect.h"
#include "list/Ordering.h"
#include "status/StatusResults.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QSortFilterProxyModel>

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace quornel::ui {

// The servers a find found, with what their own answers told since: one row
// a server. Rows come in batches, each one insertion, so that a view of tens
// of thousands of rows stays live while they arrive.
class FoundModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column : int { ColumnAddress, ColumnName, ColumnMap, ColumnPlayers, ColumnBots, ColumnPing, ColumnSuspect, ColumnCount };
    // The role that sorts the columns of the find's own (address, name,
    // suspect); the status columns sort by the status rule (FoundFilter).
    static constexpr int SortRole = Qt::UserRole;
    // The role that tells whether a row is shown (FoundFilter).
    static constexpr int HiddenRole = Qt::UserRole + 1;

    explicit FoundModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // What the ping column shows for a server that did not answer.
    static QString NoAnswerText();
    // The status key a column sorts by; SortKey::None for the find's own columns.
    static SortKey StatusKeyOf(int column);
    // The marks' height: a line of the view's text.
    void SetLineHeight(int height);

    void Clear();
    // One insertion for the whole batch.
    void Append(std::span<const find::FoundServer> servers);
    struct Answer {
        std::string address;
        status::ServerStatus status;
        std::optional<std::vector<status::PlayerInfo>> players; // when its list came
    };
    // The servers' answers; their rows change, and every answered row is
    // judged again, as a crowd of one name grows while answers come.
    void TakeAnswers(const std::vector<Answer>& answers);
    void RemoveRow(int row);

    size_t size() const { return rows_.size(); }
    // The server as the find found it, its name the server's own when it answered.
    find::FoundServer Server(int row) const;
    std::string Address(int row) const { return rows_[static_cast<size_t>(row)].address; }
    bool Suspect(int row) const { return !rows_[static_cast<size_t>(row)].suspect.empty(); }
    // Why the row's server looks fake; empty when it does not.
    const std::vector<std::string>& SuspectReasons(int row) const { return rows_[static_cast<size_t>(row)].suspect; }
    // The row's status once asked (an answer or its absence), else null.
    const status::ServerStatus* Status(int row) const;
    size_t SuspectCount() const { return suspects_; }
    // Rows past this ping (milliseconds, 0: none) are hidden, and so are the
    // silent ones once asked.
    void SetMaxPing(int ms);
    void SetShowSuspect(bool shown);
    bool Hidden(int row) const;

private:
    struct Row {
        find::FoundServer server;
        std::string address;
        std::optional<status::ServerStatus> status;
        // The reasons its own answers give (its player list is not kept).
        std::vector<std::string> ownReasons;
        std::vector<std::string> suspect; // every reason
    };
    // The reasons with the crowds as they are now, the core's rule over the
    // reasons kept from the answer.
    std::vector<std::string> Reasons(const Row& row) const;
    QVariant Display(const Row& row, int column) const;
    QVariant Marks(const Row& row, int column, int role) const;
    QVariant SortText(const Row& row, int column) const;
    void Reindex();

    std::vector<Row> rows_;
    std::unordered_map<std::string, size_t> rowOf_;
    find::NameCrowds crowds_;
    size_t suspects_ = 0;
    int maxPing_ = 0;
    bool showSuspect_ = false;
    QPixmap padlock_;
    QPixmap noPadlock_;
    QPixmap suspectMark_;
};

// What the results list shows of the model: sorted by any column, without
// the hidden rows.
class FoundFilter final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FoundFilter(QObject* parent = nullptr);
    // After the model's rules of what is hidden changed.
    void Refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // The status columns by StatusBefore, the main list's rule: the servers
    // that did not answer last, whichever way the sort goes.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace quornel::ui
