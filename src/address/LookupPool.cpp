/*
 * Resolves host names on detached worker threads that share one State through shared_ptr, so the
 * threads keep it alive after the pool is gone. Submit files each asker under its host in jobs;
 * the first asker for a host also queues the host and may start a thread. Work takes a host off
 * the queue, tells its askers started, resolves outside the lock, then removes the job and answers
 * every asker it held.
 */
#include "address/LookupPool.h"

#include "address/HostLookup.h"
#include "common/Errors.h"
#include "common/Translate.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quornel {

// Outlives the pool while one of its threads still runs.
struct LookupPool::State {
    State(Resolve r, int threadsAtMost, std::chrono::milliseconds idleFor) : resolve(std::move(r)), most(threadsAtMost), idle(idleFor) {}

    struct Job {
        std::vector<Asker> askers;
        bool running = false;
    };

    const Resolve resolve;
    const int most;
    const std::chrono::milliseconds idle;
    mutable std::mutex mutex;
    std::condition_variable work;
    std::unordered_map<std::string, Job> jobs; // by host
    std::deque<std::string> queue;             // hosts waiting for a thread
    int threads = 0;
    int idleThreads = 0;
    bool closed = false;
};

namespace {

std::string ResolveWithTheSystem(const std::string& host)
{
    SystemHostLookup system;
    std::string found;
    system.StartLookup(host, [&found](int error, const std::string& address) {
        if (error == 0)
            found = address;
    });
    return found;
}

} // namespace

LookupPool& LookupPool::Process()
{
    static LookupPool* const pool = new LookupPool(ResolveWithTheSystem, kThreads, std::chrono::seconds(30));
    return *pool;
}

// A thread count below 1 becomes 1, so the pool can always start at least one worker.
LookupPool::LookupPool(Resolve resolve, int threads, std::chrono::milliseconds idle)
    : state_(std::make_shared<State>(std::move(resolve), std::max(threads, 1), idle))
{
}

LookupPool::~LookupPool()
{
    // Closing wakes every idle worker so it exits. Queued hosts are dropped, though their jobs
    // stay in jobs, and a worker that is already resolving still answers its askers before it
    // exits.
    const std::lock_guard lock(state_->mutex);
    state_->closed = true;
    state_->queue.clear();
    state_->work.notify_all();
}

int LookupPool::Threads() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->threads;
}

void LookupPool::Submit(const std::string& host, Asker asker)
{
    State& st = *state_;
    std::function<void()> startedNow;
    {
        const std::lock_guard lock(st.mutex);
        auto [it, added] = st.jobs.try_emplace(host);
        State::Job& job = it->second;
        if (!added) {
            if (job.running)
                startedNow = std::exchange(asker.started, nullptr);
            job.askers.push_back(std::move(asker));
        } else {
            job.askers.push_back(std::move(asker));
            st.queue.push_back(host);
            // A thread is started only when the queue holds more hosts than idle threads can take.
            // For example, with 2 idle threads and 3 queued hosts, one more starts, as long as the
            // count stays below most.
            if (static_cast<int>(st.queue.size()) > st.idleThreads && st.threads < st.most) {
                try {
                    std::thread([state = state_] { Work(state); }).detach();
                    ++st.threads;
                } catch (const std::system_error& e) {
                    // The threads there are take it up in turn.
                    if (st.threads == 0) {
                        // With no thread alive the host would never be taken, so the job is undone
                        // and the error raised. With some threads alive, the host stays queued for
                        // them.
                        st.queue.pop_back();
                        st.jobs.erase(it);
                        throw QuornelError(Fill(Tr("address", "DNS lookup: can't start a lookup: %1"), {e.what()}));
                    }
                }
            }
            st.work.notify_one();
        }
    }
    if (startedNow)
        startedNow();
}

void LookupPool::Work(const std::shared_ptr<State>& state)
{
    State& st = *state;
    std::unique_lock lock(st.mutex);
    for (;;) {
        ++st.idleThreads;
        // A worker that stays idle for the whole idle span gets false here and exits.
        const bool woken = st.work.wait_for(lock, st.idle, [&st] { return st.closed || !st.queue.empty(); });
        --st.idleThreads;
        if (!woken || st.closed) {
            --st.threads;
            return;
        }
        const std::string host = std::move(st.queue.front());
        st.queue.pop_front();
        State::Job& job = st.jobs.at(host);
        job.running = true;
        std::vector<std::function<void()>> started;
        for (Asker& asker : job.askers)
            started.push_back(std::exchange(asker.started, nullptr));
        lock.unlock();
        for (const auto& told : started) {
            if (told)
                told();
        }
        std::string address;
        try {
            address = st.resolve(host);
        } catch (const std::exception&) {
            address.clear();
        }
        lock.lock();
        // Extracting the job ends it, so an asker submitted for this host from now on starts a
        // fresh job and a fresh lookup.
        auto node = st.jobs.extract(host);
        lock.unlock();
        for (Asker& asker : node.mapped().askers) {
            if (asker.started)
                asker.started();
            asker.done(address);
        }
        lock.lock();
    }
}

} // namespace quornel
