/*
 * Runs a status query over the list's addresses on a worker thread and carries its answers to the
 * controller's own thread. The worker's callbacks only append to pending_ and update the counts
 * under mutex_, and they post at most one TakePending at a time. TakePending moves each batch into
 * results_ and emits the signals. When Run returns or throws, the worker posts Finish, which joins
 * the thread, takes the last batch and drops the query.
 */
#include "ui/StatusController.h"

#include "list/ServerList.h"

#include <exception>

namespace quornel::ui {

StatusController::StatusController(const ServerList& list, QObject* parent) : QObject(parent), list_(list)
{
}

StatusController::~StatusController()
{
    // The thread calls back into this object, so it is stopped and joined before the members go.
    if (thread_.joinable()) {
        query_->Stop();
        thread_.join();
    }
}

void StatusController::Start(const status::QueryOptions& options)
{
    if (Running() || list_.empty())
        return;
    query_ = std::make_unique<status::StatusQuery>(options);
    for (size_t row = 0; row < list_.size(); ++row)
        query_->Add(list_.Address(row));
    {
        const std::lock_guard lock(mutex_);
        pending_.clear();
        finished_ = 0;
        total_ = query_->size();
    }
    results_.Clear();
    results_.Reserve(query_->size());
    started_ = true;
    const int total = static_cast<int>(query_->size());
    thread_ = std::thread([this] {
        QString error;
        try {
            query_->Run(*this);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(this, [this, error] { Finish(error); }, Qt::QueuedConnection);
    });
    emit started(total);
}

void StatusController::Stop()
{
    if (Running())
        query_->Stop();
}

void StatusController::ServerFinished(std::string_view address, const status::Outcome& outcome)
{
    const std::lock_guard lock(mutex_);
    pending_.emplace_back(std::string(address), status::StatusFromOutcome(outcome));
}

void StatusController::Progress(size_t finished, size_t total)
{
    {
        const std::lock_guard lock(mutex_);
        finished_ = finished;
        total_ = total;
    }
    // One hand-over waits in the window's queue at a time, however fast the
    // answers come: the window takes them in batches.
    if (!takePosted_.exchange(true))
        QMetaObject::invokeMethod(this, &StatusController::TakePending, Qt::QueuedConnection);
}

void StatusController::TakePending()
{
    // Cleared before the take, so a Progress arriving during it posts a fresh hand-over instead of
    // being lost.
    takePosted_ = false;
    std::vector<std::pair<std::string, status::ServerStatus>> batch;
    size_t finished = 0;
    size_t total = 0;
    {
        const std::lock_guard lock(mutex_);
        batch.swap(pending_);
        finished = finished_;
        total = total_;
    }
    for (const auto& [address, status] : batch)
        results_.Set(address, status);
    if (!batch.empty())
        emit resultsChanged();
    emit progress(static_cast<int>(finished), static_cast<int>(total));
}

void StatusController::Finish(const QString& error)
{
    // Posting this call is the worker's last act, so the join only waits for the thread to end;
    // the take after it collects answers that came after the last hand-over.
    thread_.join();
    TakePending();
    query_.reset();
    emit finished(error);
}

} // namespace quornel::ui
