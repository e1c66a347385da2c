/*
 * Runs a find on two worker threads and reports on the window's thread. Find opens a status query
 * that is kept open, points feeding_ at it and starts the source thread, which runs Finder::Run.
 * PassOn posts each part to the window in batches and adds its addresses to the open query under
 * feedingMutex_. When the source ends, its result or failure is posted first and CloseQuery closes
 * the query after that. The query's observer callbacks fill inbox_, which decides when TakePending
 * is posted, and its end callback posts EndQuery, which drains the inbox and emits queryFinished.
 */
#include "ui/find/FindRunner.h"

#include "common/Errors.h"

#include <QMetaObject>

#include <exception>
#include <utility>

namespace quornel::ui {

FindRunner::FindRunner(find::HttpFetcher& http, QObject* parent) : QObject(parent), http_(http) {}

FindRunner::~FindRunner()
{
    // Stopping first lets both threads end; the source thread is joined before the worker goes,
    // since it may still feed feeding_.
    Stop();
    if (source_.joinable())
        source_.join();
    worker_.reset(); // stops the query and waits for it
}

void FindRunner::Find(find::FindRequest request, const status::QueryOptions& options)
{
    if (Running())
        return;
    // A source that ended but whose EndSource is still queued is joinable; assigning to a joinable
    // std::thread calls std::terminate.
    if (source_.joinable())
        source_.join();
    finder_ = std::make_unique<find::Finder>(std::move(request), http_, lookup_);
    soFar_ = 0;
    // Open before the first server comes, so that the source's thread only
    // ever feeds it.
    auto query = std::make_unique<status::StatusQuery>(options);
    query->KeepOpen();
    StartQuery(std::move(query));
    {
        const std::lock_guard lock(feedingMutex_);
        // Under the lock, since the source thread reads feeding_ in PassOn and CloseQuery.
        feeding_ = worker_.get();
    }
    // Started last, once finder_, the query and feeding_ are all set.
    source_ = std::thread([this] { RunSource(); });
}

void FindRunner::PassOn(std::vector<find::FoundServer> part)
{
    std::vector<std::string> addresses;
    addresses.reserve(part.size());
    for (const find::FoundServer& server : part)
        addresses.push_back(server.Address());
    // The rows first: the answers to them are posted after them.
    for (size_t begin = 0; begin < part.size(); begin += kBatch) {
        const size_t end = std::min(begin + kBatch, part.size());
        std::vector<find::FoundServer> batch(std::make_move_iterator(part.begin() + static_cast<ptrdiff_t>(begin)),
                                             std::make_move_iterator(part.begin() + static_cast<ptrdiff_t>(end)));
        // The lambda owns its batch and runs on this object's thread.
        QMetaObject::invokeMethod(this, [this, batch = std::move(batch)] { emit serversFound(batch); }, Qt::QueuedConnection);
    }
    const std::lock_guard lock(feedingMutex_);
    // A query that already ended has cleared feeding_, and then the addresses are dropped.
    if (feeding_)
        feeding_->Add(std::move(addresses));
}

void FindRunner::CloseQuery()
{
    const std::lock_guard lock(feedingMutex_);
    if (feeding_)
        feeding_->Close();
    // Cleared, so that nothing feeds a closed query.
    feeding_ = nullptr;
}

void FindRunner::RunSource()
{
    // One hand-over of the progress waits in the window's queue at a time.
    const auto progress = [this](size_t soFar) {
        soFar_ = soFar;
        // Posts only when none is pending; the posted call clears the flag and emits the newest
        // soFar_, so fast updates become one.
        if (!progressPosted_.exchange(true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    progressPosted_ = false;
                    emit sourceProgress(soFar_.load());
                },
                Qt::QueuedConnection);
        }
    };
    find::FindResult result;
    QString failure;
    bool failed = false;
    try {
        result = finder_->Run(progress, [this](std::vector<find::FoundServer> part) { PassOn(std::move(part)); });
    } catch (const AbortError&) {
        // A stop leaves failure empty.
        failed = true;
    } catch (const std::exception& e) {
        failed = true;
        failure = QString::fromStdString(e.what());
        // An empty what() gets a text, so that only a stop gives an empty message.
        if (failure.isEmpty())
            failure = tr("the source failed");
    }
    // The servers came to the window in parts already (PassOn).
    result.servers.clear();
    if (failed) {
        QMetaObject::invokeMethod(
            this,
            [this, failure] {
                // Joins the source thread on the window's thread, making Running() false unless
                // the query still runs.
                EndSource();
                emit sourceFailed(failure);
            },
            Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)] {
                EndSource();
                emit sourceFinished(result);
            },
            Qt::QueuedConnection);
    }
    // After the source's last word, so that the query's end comes after it.
    CloseQuery();
}

void FindRunner::EndSource()
{
    // The join also waits out the CloseQuery that follows the posting.
    if (source_.joinable())
        source_.join();
    finder_.reset();
}

void FindRunner::Query(const std::vector<std::string>& addresses, const status::QueryOptions& options)
{
    // An empty list starts no query.
    if (Running() || addresses.empty())
        return;
    auto query = std::make_unique<status::StatusQuery>(options);
    for (const std::string& address : addresses)
        query->Add(address);
    StartQuery(std::move(query));
}

void FindRunner::StartQuery(std::unique_ptr<status::StatusQuery> query)
{
    // Sized from the query as it is at the start: for a find, before any server was added.
    inbox_.Restart(query->size());
    status::StatusObserver& observer = *this; // a private base, seen from here only
    // The end callback runs on the worker's thread and only posts EndQuery.
    worker_ = std::make_unique<status::StatusWorker>(std::move(query), observer, [this] {
        QMetaObject::invokeMethod(this, [this] { EndQuery(); }, Qt::QueuedConnection);
    });
}

void FindRunner::Stop()
{
    // Stops both, as the find runs source and query together.
    if (finder_)
        finder_->Stop();
    if (worker_)
        worker_->Stop();
}

void FindRunner::ServerFinished(std::string_view address, const status::Outcome& outcome)
{
    // On the query's thread; the inbox holds the answer until TakePending.
    inbox_.Add({std::string(address), status::StatusFromOutcome(outcome), outcome.players});
}

void FindRunner::Progress(size_t finished, size_t total)
{
    // Posts only when the inbox asks for it.
    if (inbox_.Progress(finished, total))
        QMetaObject::invokeMethod(this, &FindRunner::TakePending, Qt::QueuedConnection);
}

void FindRunner::TakePending()
{
    const auto batch = inbox_.Take();
    if (!batch.answers.empty())
        emit answers(batch.answers);
    // Progress is emitted even when the batch has no answer.
    emit queryProgress(static_cast<int>(batch.finished), static_cast<int>(batch.total));
}

void FindRunner::EndQuery()
{
    {
        // A query that could not run or was stopped takes no more servers.
        const std::lock_guard lock(feedingMutex_);
        feeding_ = nullptr;
    }
    // Waited for before its error and stop flag are read.
    worker_->Wait();
    const QString error = QString::fromStdString(worker_->Error());
    const bool stopped = worker_->StopRequested();
    // Drains the last answers, so that they come before queryFinished.
    TakePending();
    // Reset before the signal, so Asking() is false in its handlers and a new query can start.
    worker_.reset();
    emit queryFinished(error, stopped);
}

} // namespace quornel::ui
