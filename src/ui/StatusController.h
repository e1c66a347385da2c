#pragma once

#include "status/StatusResults.h"
#include "status/StatusQuery.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quornel {
class ServerList;
}

namespace quornel::ui {

// Asks every row's server whether it is up, on a thread of its own, and
// keeps the answers by address for the window. The window stays live while a
// query runs: the rows are read once, at the start.
class StatusController final : public QObject, private status::StatusObserver {
    Q_OBJECT
public:
    explicit StatusController(const ServerList& list, QObject* parent = nullptr);
    ~StatusController() override;

    bool Running() const { return thread_.joinable(); }
    // True once a query has started: the window then shows the status columns.
    bool HasResults() const { return started_; }
    const status::StatusResults& Results() const { return results_; }

    // Does nothing while a query runs or when the list is empty.
    void Start(const status::QueryOptions& options = {});
    // Ends the running query; what has arrived so far stays.
    void Stop();

signals:
    void started(int total);
    void progress(int finished, int total);
    // A batch of answers has been taken into Results.
    void resultsChanged();
    // The query ended; error is empty unless it could not run.
    void finished(const QString& error);

private:
    // From the query's thread.
    void ServerFinished(std::string_view address, const status::Outcome& outcome) override;
    void Progress(size_t finished, size_t total) override;

    // On the window's thread: takes what the query's thread has handed over.
    void TakePending();
    void Finish(const QString& error);

    const ServerList& list_;
    status::StatusResults results_;
    bool started_ = false;
    std::unique_ptr<status::StatusQuery> query_;
    std::thread thread_;

    std::mutex mutex_;
    std::vector<std::pair<std::string, status::ServerStatus>> pending_;
    size_t finished_ = 0;
    size_t total_ = 0;
    std::atomic<bool> takePosted_{false};
};

} // namespace quornel::ui
