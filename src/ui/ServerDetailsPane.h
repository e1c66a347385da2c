#pragma once

#include "status/StatusQuery.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace quornel::ui {

// The pane under the list that tells all a server says about itself: the
// fields of its answer, its players and its rules. It asks its one server on
// a thread of its own, one query at a time, when told which server to show,
// on "refresh", and every few seconds while it is shown; hidden, it asks
// nothing.
class ServerDetailsPane final : public QWidget, private status::StatusObserver {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 5000;

    explicit ServerDetailsPane(QWidget* parent = nullptr);
    ~ServerDetailsPane() override;

    // The server to show ("host:port" as in the list); asked at once when it
    // is another than the one shown. Empty: no server.
    void ShowServer(const std::string& address);
    const std::string& Server() const { return address_; }
    // Asks the shown server again, unless a query of it is under way.
    void Refresh();
    // How often an open pane asks again.
    void SetRefreshInterval(int ms);
    bool Querying() const { return thread_.joinable(); }

signals:
    // An answer (or its absence) has been shown.
    void updated();
    // The pane's own close button.
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // From the query's thread.
    void ServerFinished(std::string_view address, const status::Outcome& outcome) override;

    void Start();
    // On the window's thread, when the query's thread has ended.
    void Finish(const QString& error);
    void ShowOutcome(const status::Outcome& outcome);
    void ClearDetails(const QString& state);

    std::string address_;
    // The address the running query asks.
    std::string asking_;
    QLabel* title_ = nullptr;
    QLabel* state_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* fields_ = nullptr;
    QTreeWidget* players_ = nullptr;
    QTreeWidget* rules_ = nullptr;
    QTimer* timer_ = nullptr;

    std::mutex mutex_;
    std::optional<status::Outcome> outcome_; // handed over by the query's thread
    std::unique_ptr<status::StatusQuery> query_;
    // Last, so that it ends before everything it uses.
    std::thread thread_;
};

} // namespace quornel::ui
