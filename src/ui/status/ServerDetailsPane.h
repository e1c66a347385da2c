#pragma once

#include "ui/status/BackgroundQuery.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTimer;
class QTreeWidget;

namespace quornel::ui {

// The pane under the list that tells all a server says about itself: the
// fields of its answer, its players and its rules. It asks its one server on
// a thread of its own, one query at a time, when told which server to show,
// on "refresh", and every few seconds while it is shown; hidden, it asks
// nothing.
class ServerDetailsPane final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 5000;

    explicit ServerDetailsPane(QWidget* parent = nullptr);

    // The server to show ("host:port" as in the list); asked at once when it
    // is another than the one shown. Empty: no server.
    void ShowServer(const std::string& address);
    const std::string& Server() const { return address_; }
    // Asks the shown server again, unless a query of it is under way.
    void Refresh();
    // How often an open pane asks again.
    void SetRefreshInterval(int ms);
    bool Querying() const { return query_->Running(); }

signals:
    // An answer (or its absence) has been shown.
    void updated();
    // The pane's own close button.
    void closeRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Start();
    void Finish(const std::vector<BackgroundQuery::Answer>& answers, const QString& error, bool stopped);
    void ShowOutcome(const status::Outcome& outcome);
    void ClearDetails(const QString& state);
    // The texts that do not come from the server, in the window's language.
    void Retranslate();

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
    BackgroundQuery* query_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    // The answer shown, told again in another language.
    std::optional<status::Outcome> shown_;
};

} // namespace quornel::ui
