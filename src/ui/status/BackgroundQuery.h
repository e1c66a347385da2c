#pragma once

#include "status/StatusQuery.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quornel::ui {

// One status query of a few servers at a time on a thread of its own, for
// the window's panes and watches: the answers come back on the window's
// thread, in one batch when the query has ended, and no exception leaves the
// query's thread.
class BackgroundQuery final : public QObject, private status::StatusObserver {
    Q_OBJECT
public:
    struct Answer {
        std::string address;
        status::Outcome outcome;
    };

    explicit BackgroundQuery(QObject* parent = nullptr);
    // Stops a running query and waits for its thread.
    ~BackgroundQuery() override;

    bool Running() const { return worker_ != nullptr; }
    // Asks these servers; does nothing and returns false while a query runs.
    bool Start(const std::vector<std::string>& addresses, const status::QueryOptions& options);
    // Ends the running query soon; finished still comes, with stopped set.
    void Stop();

signals:
    // On the window's thread. error is empty unless the query could not run.
    void finished(const std::vector<quornel::ui::BackgroundQuery::Answer>& answers, const QString& error, bool stopped);

private:
    // From the query's thread.
    void ServerFinished(std::string_view address, const status::Outcome& outcome) override;
    void Finish();

    std::mutex mutex_;
    std::vector<Answer> answers_;
    // Last, so that its thread is joined before what it uses goes.
    std::unique_ptr<status::StatusWorker> worker_;
};

} // namespace quornel::ui
