#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace quornel::status {

// The answers of a running query on their way from its thread to the
// window's. The query's thread adds answers and its progress as they come;
// the window takes what has come in batches. One hand-over waits in the
// window's queue at a time however fast the answers come: Progress says
// when to post one.
template <typename Answer>
class AnswerInbox final {
public:
    struct Batch {
        std::vector<Answer> answers;
        size_t finished = 0;
        size_t total = 0;
    };

    // A new query of this many servers: what an earlier one left goes.
    void Restart(size_t total)
    {
        const std::lock_guard lock(mutex_);
        pending_.clear();
        finished_ = 0;
        total_ = total;
    }

    // From the query's thread.
    void Add(Answer answer)
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back(std::move(answer));
    }

    // From the query's thread. True when no hand-over is waiting: the caller
    // posts one, which calls Take.
    [[nodiscard]] bool Progress(size_t finished, size_t total)
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = finished;
            total_ = total;
        }
        return !posted_.exchange(true);
    }

    // From the window's thread, in the posted hand-over.
    Batch Take()
    {
        posted_ = false;
        Batch batch;
        const std::lock_guard lock(mutex_);
        batch.answers.swap(pending_);
        batch.finished = finished_;
        batch.total = total_;
        return batch;
    }

private:
    std::mutex mutex_;
    std::vector<Answer> pending_;
    size_t finished_ = 0;
    size_t total_ = 0;
    std::atomic<bool> posted_{false};
};

} // namespace quornel::status
