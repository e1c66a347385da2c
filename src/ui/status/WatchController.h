#pragma once

#include "settings/WatchSettings.h"
#include "status/WatchChanges.h"
#include "ui/Guard.h"
#include "ui/qt/DesktopServices.h"
#include "ui/status/BackgroundQuery.h"

#include <QObject>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QTimer;

namespace quornel {
class Dialogs;
class EditSession;
}

namespace quornel::ui {

class StatusController;

// The watched servers: "watch this server" in the list's menu marks a row's
// server, asks what to wait for (a player count, player names), and from then
// on, while the window runs, the watched servers are asked every interval;
// what changed (status::WatchTracker) reaches the user through the notifier,
// and the answers go into the window's status columns.
class WatchController final : public QObject {
    Q_OBJECT
public:
    WatchController(EditSession& session, StatusController& status, Dialogs& dialogs, Guard guard, QObject* parent = nullptr);

    // The stored watches, at start-up: asked at once when there are any.
    void Load(const WatchSettings& settings);
    // The item's texts in the window's language, again after a change of it.
    void Retranslate();
    const WatchSettings& Settings() const { return settings_; }
    bool Watching() const { return !settings_.watches.empty(); }
    bool Watched(std::string_view address) const;

    // "watch this server", checked when the row's server is watched.
    QAction* WatchAction() const { return watchAction_; }
    void UpdateAction(std::optional<size_t> row);
    // Starts watching the row's server (asking what to wait for), or stops.
    void ToggleRow(size_t row);

    // Where the changes go; nowhere until the window gives its notifier.
    void SetNotifier(Notifier& notifier) { notifier_ = &notifier; }
    // The time between two rounds; the setting's seconds unless a test gives another.
    void SetIntervalMs(int ms);
    // Asks every watched server now, unless a round is under way.
    void AskNow();
    bool Asking() const { return query_->Running(); }

signals:
    // A watch began or ended: the settings are to be saved and the marks shown.
    void watchesChanged();

private:
    void RoundFinished(const std::vector<BackgroundQuery::Answer>& answers, const QString& error, bool stopped);
    void Tell(const std::string& address, const status::ServerStatus& status, const status::WatchChange& change);
    void Changed();

    EditSession& session_;
    StatusController& status_;
    Dialogs& dialogs_;
    Guard guard_;
    WatchSettings settings_;
    // Where each watched server's changes are measured from.
    status::WatchTracker tracker_;
    BackgroundQuery* query_ = nullptr;
    QTimer* timer_ = nullptr;
    QAction* watchAction_ = nullptr;
    Notifier* notifier_ = nullptr;
};

} // namespace quornel::ui
