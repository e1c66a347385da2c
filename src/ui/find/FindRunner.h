#pragma once

#include "address/HostLookup.h"
#include "find/Finder.h"
#include "status/AnswerInbox.h"
#include "status/StatusQuery.h"
#include "ui/find/FoundModel.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quornel::ui {

// One find at a time, never on the window's thread: the source runs on a
// thread of its own and its list comes to the window in batches, and the
// servers found are asked for their status as the main list's are (ping,
// players, map, with their player lists for the suspects) as soon as they
// come, while a master's pacing holds its next pages back; the answers come
// again in batches. Every signal comes on the window's thread, through its
// event queue; no exception leaves the worker threads.
class FindRunner final : public QObject, private status::StatusObserver {
    Q_OBJECT
public:
    // Servers handed to the window at once.
    static constexpr size_t kBatch = 500;

    FindRunner(find::HttpFetcher& http, QObject* parent = nullptr);
    // Stops what runs and waits for its threads.
    ~FindRunner() override;

    bool Running() const { return finder_ != nullptr || worker_ != nullptr; }
    bool Asking() const { return worker_ != nullptr; }
    // Asks the source, and its servers with `options` as they come; does
    // nothing while a find runs.
    void Find(find::FindRequest request, const status::QueryOptions& options = {});
    // Asks these servers for their status (a list kept from before, or the
    // one just found); does nothing while a find runs.
    void Query(const std::vector<std::string>& addresses, const status::QueryOptions& options = {});
    // Ends what runs soon; what has come stays.
    void Stop();

signals:
    // The bytes (Web API) or servers (masters) the source gave so far.
    void sourceProgress(qulonglong soFar);
    void serversFound(const std::vector<quornel::find::FoundServer>& batch);
    // After the last batch. The masters that went silent are in result.errors.
    void sourceFinished(const quornel::find::FindResult& result);
    // The source failed (message) or was stopped (empty message).
    void sourceFailed(const QString& message);
    void answers(const std::vector<quornel::ui::FoundModel::Answer>& batch);
    void queryProgress(int finished, int total);
    // The query ended; error is empty unless it could not run.
    void queryFinished(const QString& error, bool stopped);

private:
    void RunSource();
    void EndSource();
    // From the source's thread: the servers to the window, then to the query.
    void PassOn(std::vector<find::FoundServer> part);
    // No more servers for the query: it ends once those it has are asked.
    void CloseQuery();
    void StartQuery(std::unique_ptr<status::StatusQuery> query);
    // From the query's thread.
    void ServerFinished(std::string_view address, const status::Outcome& outcome) override;
    void Progress(size_t finished, size_t total) override;
    void TakePending();
    void EndQuery();

    find::HttpFetcher& http_;
    SystemHostLookup lookup_; // the masters' names, looked up on the source's thread
    std::unique_ptr<find::Finder> finder_;
    std::thread source_;
    std::atomic<bool> progressPosted_{false};
    std::atomic<size_t> soFar_{0};

    status::AnswerInbox<FoundModel::Answer> inbox_;
    std::mutex feedingMutex_;
    // The query the source's servers go to while it is open; under feedingMutex_.
    status::StatusWorker* feeding_ = nullptr;
    // Last, so that its thread is joined before what it uses goes.
    std::unique_ptr<status::StatusWorker> worker_;
};

} // namespace quornel::ui
