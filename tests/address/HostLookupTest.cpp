/*
 * Tests host name resolution at three levels: HostNameResolver waiting on a HostLookup,
 * ThreadedHostLookup handing lookups to worker threads, and LookupPool sharing those threads among
 * lookups. The blocking tests use a Gate, a shared mutex and condition variable that the resolve
 * function waits on. With it the test decides when lookups finish and counts how many run at once
 * and on which threads.
 */
#include "address/ThreadedHostLookup.h"
#include "address/LookupPool.h"
#include "address/HostLookup.h"
#include "common/Errors.h"
#include "support/FakeHostLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace quornel {
namespace {

TEST(ResolveHostName, WaitsWhileHandlingEventsUntilTheCompletion)
{
    testing::FakeHostLookup lookup;
    lookup.hosts = {{"game.example", "10.0.0.5"}};
    // The fake completes only after five event passes, so the resolver must keep processing events
    // while it waits and set lookupDone afterwards.
    lookup.passesBeforeCompletion = 5;
    HostNameResolver resolver(lookup);
    EXPECT_EQ(resolver.ResolveHostName("game.example"), "10.0.0.5");
    EXPECT_EQ(lookup.passes, 5);
    EXPECT_TRUE(resolver.lookupDone);
    EXPECT_EQ(resolver.ResolveHostName("nowhere.invalid"), "");
}

TEST(ResolveHostName, ACompletionDuringTheStartEndsTheWaitAtOnce)
{
    testing::FakeHostLookup lookup;
    lookup.hosts = {{"01.2.3.4", "1.2.3.4"}};
    // This host completes inside the start call itself, so no event pass should be needed.
    lookup.immediate = {"01.2.3.4"};
    HostNameResolver resolver(lookup);
    EXPECT_EQ(resolver.ResolveHostName("01.2.3.4"), "1.2.3.4");
    EXPECT_EQ(lookup.passes, 0);
}

TEST(ResolveHostName, EmptyHostCannotStart)
{
    // Both the fake and the system lookup must reject an empty host with the same message before
    // any lookup starts.
    for (HostLookup* lookup : std::initializer_list<HostLookup*>{new testing::FakeHostLookup, new SystemHostLookup}) {
        HostNameResolver resolver(*lookup);
        try {
            resolver.ResolveHostName("");
            ADD_FAILURE();
        } catch (const QuornelError& e) {
            EXPECT_STREQ(e.what(), "DNS lookup: invalid host name.");
        }
        delete lookup;
    }
}

TEST(SystemHostLookup, ResolvesLocalhostAndFailsQuietlyOnInvalidNames)
{
    SystemHostLookup lookup;
    HostNameResolver resolver(lookup);
    EXPECT_EQ(resolver.ResolveHostName("localhost"), "127.0.0.1");
    EXPECT_EQ(resolver.ResolveHostName("no-such-host.invalid"), "");
    EXPECT_EQ(resolver.ResolveHostName("1.2.3.4"), "1.2.3.4");
}

TEST(ThreadedHostLookup, ResolvesLikeTheSystem)
{
    ThreadedHostLookup lookup;
    HostNameResolver resolver(lookup);
    EXPECT_EQ(resolver.ResolveHostName("localhost"), "127.0.0.1");
    EXPECT_EQ(resolver.ResolveHostName("127.0.0.9"), "127.0.0.9");
    EXPECT_EQ(resolver.ResolveHostName("nowhere.invalid"), "");
    EXPECT_THROW(resolver.ResolveHostName(""), QuornelError);

    int calls = 0;
    int error = -1;
    // A failing lookup must report a nonzero error exactly once; the 200 passes only bound the
    // wait.
    lookup.StartLookup("nowhere.invalid", [&](int e, const std::string&) {
        ++calls;
        error = e;
    });
    for (int i = 0; i < 200 && calls == 0; ++i)
        lookup.ProcessEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(error, 0);
}

TEST(ThreadedHostLookup, RunsLookupsAtOnceAndNeverWaitsForOneOnDestruction)
{
    // Lookups that only end when released, and never when left alone.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        int running = 0;
        bool open = false;
    };
    auto gate = std::make_shared<Gate>();
    const auto resolve = [gate](const std::string& host) {
        std::unique_lock lock(gate->mutex);
        ++gate->running;
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->open; });
        return host == "known" ? std::string("10.0.0.9") : std::string();
    };
    std::vector<std::pair<int, std::string>> results;
    {
        // With 4 as the pool's second argument, the three lookups are expected to block in the
        // gate at the same time.
        LookupPool pool(resolve, 4, std::chrono::seconds(10));
        ThreadedHostLookup lookup(pool);
        for (const char* host : {"known", "unknown", "forever"})
            lookup.StartLookup(host, [&results](int error, const std::string& address) { results.emplace_back(error, address); });
        std::unique_lock lock(gate->mutex);
        EXPECT_TRUE(gate->changed.wait_for(lock, std::chrono::seconds(10), [&] { return gate->running == 3; }));
        lock.unlock();
        // While every lookup is still blocked, polling must deliver nothing.
        lookup.Poll();
        EXPECT_TRUE(results.empty());
        lock.lock();
        gate->open = true;
        gate->changed.notify_all();
        lock.unlock();
        for (int i = 0; i < 200 && results.size() < 3; ++i)
            lookup.ProcessEvents();
        ASSERT_EQ(results.size(), 3u);
        // Results arrive in any order, hence the sort: the known host comes first with error 0,
        // then a nonzero error for one of the others.
        std::sort(results.begin(), results.end());
        EXPECT_EQ(results[0], (std::pair<int, std::string>{0, "10.0.0.9"}));
        EXPECT_NE(results[1].first, 0);

        // Closed again so that the "pending" lookup is still blocked when the lookup and pool are
        // destroyed at the brace below.
        gate->open = false;
        lookup.StartLookup("pending", [&results](int error, const std::string& address) { results.emplace_back(error, address); });
    } // destroyed, the pool too, with a lookup that never ends by itself
    // The destroyed lookup must not call back for "pending", and its destruction must not have
    // waited for it.
    EXPECT_EQ(results.size(), 3u);
    // The gate outlives the test scope through the resolve lambda's shared pointer. Opening it
    // lets the blocked worker thread finish.
    const std::lock_guard lock(gate->mutex);
    gate->open = true;
    gate->changed.notify_all();
}

TEST(LookupPool, RunsAFewAtOnceOnThreadsItKeepsAndLooksAHostUpOnce)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        int running = 0;
        int mostAtOnce = 0;
        std::map<std::string, int> calls;
        std::set<std::thread::id> threads;
        bool open = false;
    };
    auto gate = std::make_shared<Gate>();
    const auto resolve = [gate](const std::string& host) {
        std::unique_lock lock(gate->mutex);
        ++gate->calls[host];
        gate->threads.insert(std::this_thread::get_id());
        gate->mostAtOnce = std::max(gate->mostAtOnce, ++gate->running);
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->open; });
        --gate->running;
        return std::string("10.0.0.1");
    };
    // With two threads, only "a" and "b" of the four queued hosts may run while the gate is
    // closed.
    LookupPool pool(resolve, 2, std::chrono::milliseconds(100));
    ThreadedHostLookup first(pool);
    ThreadedHostLookup second(pool);
    std::vector<std::string> started;
    std::vector<std::string> done;
    const auto ask = [&](ThreadedHostLookup& lookup, const std::string& host) {
        // QueueLookup takes a started callback as well as the result callback, so the test can see
        // when each queued host actually begins.
        lookup.QueueLookup(
            host, [&started, host] { started.push_back(host); },
            [&done, host](int error, const std::string&) {
                EXPECT_EQ(error, 0);
                done.push_back(host);
            });
    };
    for (const char* host : {"a", "b", "c", "d"})
        ask(first, host);
    {
        std::unique_lock lock(gate->mutex);
        ASSERT_TRUE(gate->changed.wait_for(lock, std::chrono::seconds(10), [&] { return gate->running == 2; }));
    }
    ask(second, "a"); // under way: joins it, started at once
    for (int i = 0; i < 100 && started.size() < 2; ++i)
        first.ProcessEvents();
    second.Poll();
    // The first lookup's "a" and "b" start on the two threads, then the second's "a" starts by
    // joining the one already running; "c" and "d" still wait.
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_TRUE(done.empty());
    {
        const std::lock_guard lock(gate->mutex);
        gate->open = true;
        gate->changed.notify_all();
    }
    // Five results are expected: four hosts for the first lookup plus the joined "a" for the
    // second.
    for (int i = 0; i < 200 && done.size() < 5; ++i) {
        first.ProcessEvents();
        second.Poll();
    }
    EXPECT_EQ(done.size(), 5u);
    EXPECT_EQ(started.size(), 5u);
    // The queued lookups waited for a thread and did not start one.
    const std::lock_guard lock(gate->mutex);
    EXPECT_EQ(gate->mostAtOnce, 2);
    EXPECT_EQ(gate->threads.size(), 2u);
    // Each host was resolved once, the joined "a" included, on just two threads reused across all
    // four.
    EXPECT_EQ(gate->calls, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}));
}

TEST(LookupPool, ThreadsLeaveWhenIdle)
{
    // With a 20 ms idle time, the worker must leave after one lookup, within the 5 s polling bound
    // below.
    LookupPool pool([](const std::string&) { return std::string(); }, 3, std::chrono::milliseconds(20));
    ThreadedHostLookup lookup(pool);
    HostNameResolver resolver(lookup);
    EXPECT_EQ(resolver.ResolveHostName("x"), "");
    for (int i = 0; i < 500 && pool.Threads() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(pool.Threads(), 0);
    // With no threads left, a new lookup must start one again.
    EXPECT_EQ(resolver.ResolveHostName("y"), ""); // a new thread when needed
}

} // namespace
} // namespace quornel
