/*
 * Runs one StatusQuery on a StatusWorker. Answers from the worker's thread are collected in
 * answers_ under mutex_, and the worker's completion callback queues Finish onto this object's
 * thread. Finish joins the worker, swaps the answers out and emits finished. A new query can start
 * only after Finish has reset worker_, because Running tests exactly that pointer.
 */
#include "ui/status/BackgroundQuery.h"

#include "ui/status/ServerTextEncoding.h"

#include <QMetaObject>

#include <exception>
#include <utility>

namespace quornel::ui {

BackgroundQuery::BackgroundQuery(QObject* parent) : QObject(parent) {}

BackgroundQuery::~BackgroundQuery() = default;

bool BackgroundQuery::Start(const std::vector<std::string>& addresses, const status::QueryOptions& options)
{
    if (Running())
        return false;
    status::QueryOptions read = options;
    // Any code page given in options is replaced by the window's current one, read here on the
    // window's thread.
    read.codePage = ServerTextCodePage();
    auto query = std::make_unique<status::StatusQuery>(read);
    for (const std::string& address : addresses)
        query->Add(address);
    {
        const std::lock_guard lock(mutex_);
        answers_.clear();
    }
    status::StatusObserver& observer = *this; // a private base, seen from here only
    worker_ = std::make_unique<status::StatusWorker>(std::move(query), observer, [this] {
        // The completion callback runs on the worker's thread, and the queued call brings Finish
        // back onto this object's thread.
        QMetaObject::invokeMethod(this, [this] { Finish(); }, Qt::QueuedConnection);
    });
    return true;
}

void BackgroundQuery::Stop()
{
    if (Running())
        worker_->Stop();
}

void BackgroundQuery::ServerFinished(std::string_view address, const status::Outcome& outcome)
{
    const std::lock_guard lock(mutex_);
    answers_.push_back({std::string(address), outcome});
}

void BackgroundQuery::Finish()
{
    worker_->Wait();
    const QString error = QString::fromStdString(worker_->Error());
    const bool stopped = worker_->StopRequested();
    worker_.reset();
    std::vector<Answer> answers;
    {
        const std::lock_guard lock(mutex_);
        answers.swap(answers_);
    }
    emit finished(answers, error, stopped);
}

} // namespace quornel::ui
