/*
 * Runs status queries of the whole list or of its selected rows on a StatusWorker and keeps their
 * outcomes in results_. Answers arrive on the worker's thread into inbox_. When Progress says a
 * batch is due, TakePending is queued onto the window's thread and moves the batch into results_
 * through Keep, which keeps answered_ in step. The worker's completion callback queues Finish,
 * which takes what is left, drops the worker, judges suspects over all results and reports the
 * count. The connected handlers other than Stop run their work through guard_.
 */
#include "ui/status/StatusController.h"

#include "common/Errors.h"
#include "common/Translate.h"
#include "list/EditSession.h"
#include "list/ServerList.h"
#include "status/StatusList.h"
#include "ui/list/ServerListModel.h"
#include "ui/qt/QtText.h"
#include "ui/status/ServerTextEncoding.h"

#include <QAction>
#include <QKeySequence>

#include <algorithm>
#include <exception>

namespace quornel::ui {

StatusController::StatusController(EditSession& session, Guard guard, QObject* parent)
    : QObject(parent), session_(session), guard_(std::move(guard))
{
    CreateActions();
}

StatusController::~StatusController()
{
    worker_.reset(); // stops the query and waits for it before what it uses goes
}

void StatusController::CreateActions()
{
    queryAction_ = new QAction(this);
    queryAction_->setObjectName(QStringLiteral("queryAction"));
    queryAction_->setShortcut(QKeySequence(Qt::Key_F5));
    querySelectedAction_ = new QAction(this);
    querySelectedAction_->setObjectName(QStringLiteral("querySelectedAction"));
    querySelectedAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    stopAction_ = new QAction(this);
    stopAction_->setObjectName(QStringLiteral("stopAction"));
    stopAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    selectSilentAction_ = new QAction(this);
    selectSilentAction_->setObjectName(QStringLiteral("selectSilentAction"));
    takeNamesAction_ = new QAction(this);
    takeNamesAction_->setObjectName(QStringLiteral("takeNamesAction"));
    joinAction_ = new QAction(this);
    joinAction_->setObjectName(QStringLiteral("joinAction"));
    // Retranslate sets the texts of all six actions, so it must come after every one of them is
    // created.
    Retranslate();

    connect(queryAction_, &QAction::triggered, this, &StatusController::Query);
    connect(querySelectedAction_, &QAction::triggered, this, &StatusController::QuerySelected);
    connect(stopAction_, &QAction::triggered, this, &StatusController::Stop);
    connect(selectSilentAction_, &QAction::triggered, this, &StatusController::SelectSilent);
    connect(takeNamesAction_, &QAction::triggered, this, &StatusController::TakeNames);
}

void StatusController::TakeNames()
{
    guard_([this] {
        // A hint is emitted only when taken.kept is above zero; otherwise the hint stays as it
        // was.
        const status::NamesTaken taken = status::TakeServerNames(session_.List(), results_, true);
        if (taken.kept > 0)
            emit hintChanged(QString::fromStdString(TrCount("status", "kept %n name that the server sent in an unknown encoding",
                                                            "kept %n names that the servers sent in an unknown encoding", taken.kept)));
    });
}

void StatusController::Retranslate()
{
    queryAction_->setText(tr("query servers"));
    querySelectedAction_->setText(tr("query selected servers"));
    stopAction_->setText(tr("stop the query"));
    selectSilentAction_->setText(tr("select servers that did not answer"));
    takeNamesAction_->setText(tr("take names from the servers"));
    //: Connect to the server in the game.
    joinAction_->setText(tr("join game"));
    joinAction_->setStatusTip(tr("start the game on this server (also a double-click or Enter on a row)"));
}

void StatusController::SelectSilent()
{
    guard_([this] {
        const status::SilentSelection selection = status::SelectSilentRows(session_.List(), results_);
        const int selected = static_cast<int>(selection.selected);
        const std::string kept = selection.DescribeNotAsked();
        // With nothing to say of rows not asked, the hint gives only the count; otherwise
        // DescribeNotAsked's text follows as %1. For example, 3 selected gives "servers that did
        // not answer: 3 selected".
        if (kept.empty()) {
            emit hintChanged(tr("servers that did not answer: %n selected", "", selected));
            return;
        }
        //: %1 tells which rows were not asked, and why.
        emit hintChanged(tr("servers that did not answer: %n selected; %1", "", selected).arg(QString::fromStdString(kept)));
    });
}

void StatusController::UpdateQueryAction()
{
    // Both query actions stay disabled while a worker exists; Start checks the same conditions
    // again itself.
    queryAction_->setEnabled(!session_.List().empty() && !Running());
    querySelectedAction_->setEnabled(session_.List().FirstSelected() && !Running());
}

void StatusController::UpdateActions()
{
    const ServerList& list = session_.List();
    UpdateQueryAction();
    // Selecting silent rows and taking names both need results from a query; joining needs only a
    // selection.
    selectSilentAction_->setEnabled(HasResults() && !list.empty());
    takeNamesAction_->setEnabled(HasResults() && list.SelectedCount() > 0);
    joinAction_->setEnabled(list.SelectedCount() > 0);
}

void StatusController::Query()
{
    guard_([this] { Start(); });
}

void StatusController::QuerySelected()
{
    guard_([this] { Start({}, true); });
}

void StatusController::Start(const status::QueryOptions& options, bool selectedOnly)
{
    const ServerList& list = session_.List();
    // Returns with no hint when a query runs, the list is empty, or a selected-only query finds no
    // selected row.
    if (Running() || list.empty() || (selectedOnly && !list.FirstSelected()))
        return;
    status::QueryOptions read = options;
    // The code page is read once at the start, so a change of encoding during a query applies only
    // to the next one.
    read.codePage = ServerTextCodePage();
    auto query = std::make_unique<status::StatusQuery>(read);
    asked_.clear();
    for (size_t row = 0; row < list.size(); ++row) {
        // For a whole-list query asked_ stays empty, and Finish takes that as the sign to count
        // over all of results_.
        if (selectedOnly && !list.Selected(row))
            continue;
        query->Add(list.Address(row));
        if (selectedOnly)
            asked_.emplace_back(list.Address(row));
    }
    // Sorted and made unique, so a server named twice in the selection is counted once in Finish.
    // For example, selected rows A, B, A give asked_ = A, B.
    std::sort(asked_.begin(), asked_.end());
    asked_.erase(std::unique(asked_.begin(), asked_.end()), asked_.end());
    // Restarted with the query's size before the worker exists, so no answer can reach the old
    // batch.
    inbox_.Restart(query->size());
    // A selected-only query keeps earlier results and answered_, and Keep overwrites only the rows
    // it asks; a whole-list query starts from nothing.
    if (!selectedOnly) {
        results_.Clear();
        results_.Reserve(query->size());
        answered_ = 0;
    }
    started_ = true;
    const int total = static_cast<int>(query->size());
    status::StatusObserver& observer = *this; // a private base, seen from here only
    // The completion callback runs off the window's thread, and the queued call brings Finish back
    // onto it.
    worker_ = std::make_unique<status::StatusWorker>(std::move(query), observer, [this] {
        QMetaObject::invokeMethod(this, [this] { Finish(); }, Qt::QueuedConnection);
    });
    // Disables the query actions now that worker_ is set.
    UpdateQueryAction();
    emit started(total);
    emit hintChanged(tr("querying 0 of %Ln servers", "", total));
}

void StatusController::Stop()
{
    // This only asks the worker to stop; Finish still comes through the completion callback and
    // takes the answers already in.
    if (Running())
        worker_->Stop();
}

void StatusController::JoinRow(size_t row)
{
    guard_([this, row] {
        const ServerList& list = session_.List();
        // A row past the list's end is ignored.
        if (row >= list.size())
            return;
        const std::string address(list.Address(row));
        JoinServer(address, results_.Find(address));
    });
}

void StatusController::JoinServer(const std::string& address, const std::optional<status::ServerStatus>& status)
{
    guard_([&] {
        const std::string url = status::ConnectUrl(address, status);
        // When no program opens the URL, the failure becomes a QuornelError thrown inside guard_.
        if (!urlOpener_->Open(QString::fromStdString(url)))
            throw QuornelError(FromQt(tr("The game could not be started: no program on this computer opens %1\n\n"
                                         "Joining a server needs Steam installed")
                                          .arg(QString::fromStdString(url))));
    });
}

void StatusController::KeepFoundSuspect(const std::string& address, std::vector<std::string> reasons)
{
    suspects_.KeepFound(address, std::move(reasons));
    emit suspectsChanged();
}

void StatusController::ServerFinished(std::string_view address, const status::Outcome& outcome)
{
    // Runs on the worker's thread and touches only the inbox; results_ is changed only on the
    // window's thread.
    inbox_.Add({std::string(address), status::StatusFromOutcome(outcome)});
}

void StatusController::Progress(size_t finished, size_t total)
{
    // TakePending is queued only when the inbox reports a batch due, not once per Progress call.
    if (inbox_.Progress(finished, total))
        QMetaObject::invokeMethod(this, &StatusController::TakePending, Qt::QueuedConnection);
}

void StatusController::TakePending()
{
    const auto batch = inbox_.Take();
    for (const auto& [address, status] : batch.answers)
        Keep(address, status);
    if (!batch.answers.empty())
        emit resultsChanged();
    // %Ln takes the total and %L1 the finished count; for example, 40 finished of 120 gives
    // "querying 40 of 120 servers".
    if (Running())
        emit hintChanged(tr("querying %L1 of %Ln servers", "", static_cast<int>(batch.total)).arg(batch.finished));
}

void StatusController::Keep(const std::string& address, const status::ServerStatus& status)
{
    // A list may name a server twice: it is counted once, by its last answer.
    const std::optional<status::ServerStatus> before = results_.Find(address);
    // Example: an address that answered and is then reported silent moves answered_ from 1 back to
    // 0.
    if (before && before->state == status::ServerState::Answered)
        --answered_;
    if (status.state == status::ServerState::Answered)
        ++answered_;
    results_.Set(address, status);
}

void StatusController::TakeAnswer(const std::string& address, const status::ServerStatus& status)
{
    // An answer equal to the one already kept changes nothing and emits nothing.
    if (const std::optional<status::ServerStatus> before = results_.Find(address); before && *before == status)
        return;
    Keep(address, status);
    started_ = true;
    emit resultsChanged();
    // While a query runs, suspects are left for Finish to judge over all the answers.
    if (!Running()) {
        suspects_.Judge(results_);
        emit suspectsChanged();
    }
}

void StatusController::Finish()
{
    // Waits so the thread has ended before Error is read and the last answers are taken.
    worker_->Wait();
    const QString error = QString::fromStdString(worker_->Error());
    // Taken before the reset: answers posted after the last queued batch are still in the inbox.
    TakePending();
    worker_.reset();
    UpdateQueryAction();
    // Judged once every answer is in, as a crowd of one name needs them all.
    suspects_.Judge(results_);
    emit suspectsChanged();
    emit finished(error);
    if (!error.isEmpty()) {
        const std::string message = error.toStdString();
        // The error reaches the user by a throw inside guard_, after finished has been emitted.
        guard_([&message] { throw QuornelError(message); });
        return;
    }
    if (asked_.empty()) {
        // A whole-list query counts over results_, which holds each address once. For example, 120
        // results with answered_ at 97 give "97 of 120 servers answered".
        emit hintChanged(tr("%L1 of %Ln servers answered", "", static_cast<int>(results_.size())).arg(answered_));
        return;
    }
    // A selected-only query counts the asked addresses whose kept status is Answered; the total is
    // asked_'s size, not the number of rows selected.
    const size_t answered = std::count_if(asked_.begin(), asked_.end(), [this](const std::string& address) {
        const std::optional<status::ServerStatus> status = results_.Find(address);
        return status && status->state == status::ServerState::Answered;
    });
    emit hintChanged(tr("%L1 of %Ln servers answered", "", static_cast<int>(asked_.size())).arg(answered));
    asked_.clear();
}

} // namespace quornel::ui
