#include "address/ThreadedHostLookup.h"

#include "common/Errors.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace quornel {

// Outlives the lookup object while a lookup's thread still runs.
struct ThreadedHostLookup::Shared {
    explicit Shared(Resolve r) : resolve(std::move(r)) {}
    const Resolve resolve;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::pair<uint64_t, std::string>> done;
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

ThreadedHostLookup::ThreadedHostLookup() : ThreadedHostLookup(ResolveWithTheSystem) {}

ThreadedHostLookup::ThreadedHostLookup(Resolve resolve) : shared_(std::make_shared<Shared>(std::move(resolve))) {}

ThreadedHostLookup::~ThreadedHostLookup() = default;

void ThreadedHostLookup::StartLookup(const std::string& host, Completion done)
{
    if (host.empty())
        ThrowInvalidHostName();
    const uint64_t id = nextId_++;
    try {
        std::thread([shared = shared_, id, host] {
            std::string address = shared->resolve(host);
            const std::lock_guard lock(shared->mutex);
            shared->done.emplace_back(id, std::move(address));
            shared->ready.notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        throw QuornelError(std::string("DNS lookup: can't start a lookup: ") + e.what());
    }
    pending_.emplace(id, std::move(done));
}

void ThreadedHostLookup::ProcessEvents()
{
    {
        std::unique_lock lock(shared_->mutex);
        shared_->ready.wait_for(lock, std::chrono::milliseconds(50), [this] { return !shared_->done.empty(); });
    }
    Poll();
}

void ThreadedHostLookup::Poll()
{
    std::deque<std::pair<uint64_t, std::string>> done;
    {
        const std::lock_guard lock(shared_->mutex);
        done.swap(shared_->done);
    }
    for (auto& [id, address] : done) {
        const auto it = pending_.find(id);
        if (it == pending_.end())
            continue;
        Completion completion = std::move(it->second);
        pending_.erase(it);
        completion(address.empty() ? 1 : 0, address);
    }
}

} // namespace quornel
