/*
 * Bridges LookupPool threads to the caller's thread. Each lookup gets an id and a Pending entry.
 * The pool's callbacks only push id-tagged events into Shared under its mutex, and Poll swaps
 * those events out and runs the matching started and completion callbacks on the caller's thread.
 */
#include "address/ThreadedHostLookup.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace quornel {

// Outlives the lookup object while the pool still works for it.
struct ThreadedHostLookup::Shared {
    struct Event {
        uint64_t id;
        bool done; // else started
        std::string address;
    };
    void Push(Event event)
    {
        const std::lock_guard lock(mutex);
        events.push_back(std::move(event));
        ready.notify_all();
    }

    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Event> events;
};

ThreadedHostLookup::ThreadedHostLookup() : ThreadedHostLookup(LookupPool::Process()) {}

ThreadedHostLookup::ThreadedHostLookup(LookupPool& pool) : pool_(pool), shared_(std::make_shared<Shared>()) {}

ThreadedHostLookup::~ThreadedHostLookup() = default;

void ThreadedHostLookup::StartLookup(const std::string& host, Completion done)
{
    QueueLookup(host, nullptr, std::move(done));
}

void ThreadedHostLookup::QueueLookup(const std::string& host, Started started, Completion done)
{
    if (host.empty())
        ThrowInvalidHostName();
    const uint64_t id = nextId_++;
    pending_.emplace(id, Pending{std::move(started), std::move(done)});
    LookupPool::Asker asker;
    // The callbacks hold copies of the shared_ptr, not this, so a pool thread that finishes after
    // this object is destroyed still pushes into live memory.
    asker.started = [shared = shared_, id] { shared->Push({id, false, {}}); };
    asker.done = [shared = shared_, id](const std::string& address) { shared->Push({id, true, address}); };
    try {
        pool_.Submit(host, std::move(asker));
    } catch (...) {
        // A failed Submit leaves no pending entry behind, so no event is ever matched to this id.
        pending_.erase(id);
        throw;
    }
}

void ThreadedHostLookup::ProcessEvents()
{
    {
        std::unique_lock lock(shared_->mutex);
        shared_->ready.wait_for(lock, std::chrono::milliseconds(50), [this] { return !shared_->events.empty(); });
    }
    Poll();
}

void ThreadedHostLookup::Poll()
{
    std::deque<Shared::Event> events;
    {
        const std::lock_guard lock(shared_->mutex);
        events.swap(shared_->events);
    }
    for (Shared::Event& event : events) {
        const auto it = pending_.find(event.id);
        if (it == pending_.end())
            continue;
        if (!event.done) {
            if (Started started = std::exchange(it->second.started, nullptr))
                started();
            continue;
        }
        // A done event can be queued ahead of its started event, because Submit runs a late
        // asker's started after releasing its lock. The started callback then runs here first, and
        // the later started event finds no entry and is skipped.
        Started started = std::move(it->second.started);
        Completion completion = std::move(it->second.done);
        pending_.erase(it);
        if (started)
            started();
        completion(event.address.empty() ? 1 : 0, event.address);
    }
}

} // namespace quornel
