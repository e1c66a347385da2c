#pragma once

#include "find/SuspectMarks.h"
#include "status/AnswerInbox.h"
#include "status/StatusQuery.h"
#include "status/StatusResults.h"
#include "status/StatusSort.h"
#include "ui/Guard.h"
#include "ui/qt/DesktopServices.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;

namespace quornel {
class EditSession;
}

namespace quornel::ui {

// The live status of the list's servers. A query asks every row's server
// whether it is up, on a thread of its own, and the answers are kept by
// address for the window; the window stays live while it runs, as the rows
// are read once, at the start. Also gives the sort by a status column the
// answers to sort by, and owns the count of answers and the status commands:
// F5 (query), Esc (stop), and the list menu's "select servers that did not
// answer" and "take names from the servers".
class StatusController final : public QObject, private status::StatusObserver {
    Q_OBJECT
public:
    StatusController(EditSession& session, Guard guard, QObject* parent = nullptr);
    ~StatusController() override;

    bool Running() const { return worker_ != nullptr; }
    // True once a query has started: the window then shows the status columns.
    bool HasResults() const { return started_; }
    const status::StatusResults& Results() const { return results_; }
    // What the sort by ping, players or map orders the rows by; nullptr
    // before the first query.
    const StatusOrdering* Ordering() const { return started_ ? &ordering_ : nullptr; }

    // The query command, F5 wherever the window has the focus.
    QAction* QueryAction() const { return queryAction_; }
    // Shift+F5: the selected rows only.
    QAction* QuerySelectedAction() const { return querySelectedAction_; }
    // Esc, which ends a running query.
    QAction* StopAction() const { return stopAction_; }
    QAction* SelectSilentAction() const { return selectSilentAction_; }
    QAction* TakeNamesAction() const { return takeNamesAction_; }
    // "join game": the window connects it to the row it means (JoinRow).
    QAction* JoinAction() const { return joinAction_; }
    // Turns the list menu's commands on or off for the list as it is now.
    void UpdateActions();
    // The actions' texts in the window's language, again after a change of it.
    void Retranslate();
    // Turns F5 on or off: a query needs rows and runs one at a time.
    void UpdateQueryAction();

    // F5: Start, under the window's guard.
    void Query();
    // Shift+F5: Start for the selected rows, under the window's guard.
    void QuerySelected();
    // Does nothing while a query runs or when there is no row to ask. The
    // selected rows' answers replace theirs in the last query's results; a
    // query of every row starts the results afresh.
    void Start(const status::QueryOptions& options = {}, bool selectedOnly = false);
    // Ends the running query; what has arrived so far stays.
    void Stop();

    // Starts the game on the row's server through the desktop's handler of
    // steam:// links, under the window's guard; says so when there is none.
    void JoinRow(size_t row);
    // The same for a server of another window (the find's results), with
    // what its answer told.
    void JoinServer(const std::string& address, const std::optional<status::ServerStatus>& status);
    // Where links go; the desktop's handler unless a test gives another.
    void SetUrlOpener(UrlOpener& opener) { urlOpener_ = &opener; }

    // An answer that came another way (a watched server's round) replaces
    // the server's status; the status columns show it.
    void TakeAnswer(const std::string& address, const status::ServerStatus& status);

    // Why the server looks fake: what a find told of it when it was added,
    // and the last query's verdict. Empty when it does not.
    std::vector<std::string> SuspectReasons(std::string_view address) const { return suspects_.Reasons(address); }
    // A find's reasons for a server it added to the list.
    void KeepFoundSuspect(const std::string& address, std::vector<std::string> reasons);

signals:
    void started(int total);
    // A batch of answers has been taken into Results.
    void resultsChanged();
    // The suspect marks changed (a query's end, an answer, a find's).
    void suspectsChanged();
    // The query ended; error is empty unless it could not run.
    void finished(const QString& error);
    // The status bar's text about the query.
    void hintChanged(const QString& text);

private:
    // From the query's thread.
    void ServerFinished(std::string_view address, const status::Outcome& outcome) override;
    void Progress(size_t finished, size_t total) override;

    // On the window's thread: takes what the query's thread has handed over.
    void TakePending();
    // Sets one server's status, keeping the count of answers.
    void Keep(const std::string& address, const status::ServerStatus& status);
    void Finish();
    void CreateActions();
    // "select servers that did not answer": the status bar tells how many,
    // and which rows stay unselected because their server was not asked.
    void SelectSilent();
    // "take names from the servers": the status bar tells how many rows kept
    // their names because the servers' could not be read.
    void TakeNames();

    EditSession& session_;
    Guard guard_;
    status::StatusResults results_;
    status::ResultsOrdering ordering_{results_};
    find::SuspectMarks suspects_;
    size_t answered_ = 0;
    // The servers a query of the selected rows asks, sorted, for its count of answers.
    std::vector<std::string> asked_;
    bool started_ = false;
    std::unique_ptr<status::StatusWorker> worker_;

    status::AnswerInbox<std::pair<std::string, status::ServerStatus>> inbox_;

    QAction* queryAction_ = nullptr;
    QAction* querySelectedAction_ = nullptr;
    QAction* stopAction_ = nullptr;
    QAction* selectSilentAction_ = nullptr;
    QAction* takeNamesAction_ = nullptr;
    QAction* joinAction_ = nullptr;
    DesktopUrlOpener desktopOpener_;
    UrlOpener* urlOpener_ = &desktopOpener_;
};

} // namespace quornel::ui
