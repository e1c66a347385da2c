/*
 * Runs a status::StatusQuery on a worker thread and hands its answers back on this object's Qt
 * thread. Start builds the query from the addresses, empties answers_ and starts the thread. The
 * query gets this object through Run, and each ServerFinished call from the worker appends an
 * answer under mutex_. When Run returns or throws, the worker queues Finish, which joins the
 * thread, reads whether a stop was asked, drops the query and emits finished with the collected
 * answers. The destructor stops and joins a thread that is still running.
 */
#include "ui/BackgroundQuery.h"

#include <QMetaObject>

#include <exception>
#include <utility>

namespace quornel::ui {

BackgroundQuery::BackgroundQuery(QObject* parent) : QObject(parent) {}

BackgroundQuery::~BackgroundQuery()
{
    // A thread that is still running is stopped and joined here, so the worker's lambda no longer
    // uses this object once it is gone.
    if (thread_.joinable()) {
        query_->Stop();
        thread_.join();
    }
}

bool BackgroundQuery::Start(const std::vector<std::string>& addresses, const status::QueryOptions& options)
{
    // A second Start while a query runs is refused with false, leaving the running query and its
    // answers untouched.
    if (Running())
        return false;
    query_ = std::make_unique<status::StatusQuery>(options);
    for (const std::string& address : addresses)
        query_->Add(address);
    {
        const std::lock_guard lock(mutex_);
        // Answers from the previous run are dropped before the new thread can add any.
        answers_.clear();
    }
    thread_ = std::thread([this] {
        // Stays empty when Run returns normally; an exception's text, or a fixed text for a
        // non-standard throw, is handed to Finish instead.
        QString error;
        try {
            query_->Run(*this);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("unknown error");
        }
        // Finish is queued to this object's thread, so the join and the finished signal happen on
        // the Qt side and never on the worker itself.
        QMetaObject::invokeMethod(this, [this, error] { Finish(error); }, Qt::QueuedConnection);
    });
    return true;
}

void BackgroundQuery::Stop()
{
    if (Running())
        query_->Stop();
}

void BackgroundQuery::ServerFinished(std::string_view address, const status::Outcome& outcome)
{
    const std::lock_guard lock(mutex_);
    answers_.push_back({std::string(address), outcome});
}

void BackgroundQuery::Finish(const QString& error)
{
    // The worker's last step was to post this call, so the join returns as soon as its lambda has
    // ended.
    thread_.join();
    const bool stopped = query_->StopRequested();
    query_.reset();
    std::vector<Answer> answers;
    {
        const std::lock_guard lock(mutex_);
        // The swap hands over every answer and leaves answers_ empty for the next Start.
        answers.swap(answers_);
    }
    emit finished(answers, error, stopped);
}

} // namespace quornel::ui
