#include "address/ThreadedHostLookup.h"
#include "address/HostLookup.h"
#include "common/Errors.h"
#include "support/FakeHostLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace quornel {
namespace {

TEST(ResolveHostName, WaitsWhileHandlingEventsUntilTheCompletion)
{
    testing::FakeHostLookup lookup;
    lookup.hosts = {{"game.example", "10.0.0.5"}};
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
    lookup.immediate = {"01.2.3.4"};
    HostNameResolver resolver(lookup);
    EXPECT_EQ(resolver.ResolveHostName("01.2.3.4"), "1.2.3.4");
    EXPECT_EQ(lookup.passes, 0);
}

TEST(ResolveHostName, EmptyHostCannotStart)
{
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
        ThreadedHostLookup lookup(resolve);
        for (const char* host : {"known", "unknown", "forever"})
            lookup.StartLookup(host, [&results](int error, const std::string& address) { results.emplace_back(error, address); });
        std::unique_lock lock(gate->mutex);
        EXPECT_TRUE(gate->changed.wait_for(lock, std::chrono::seconds(10), [&] { return gate->running == 3; }));
        lock.unlock();
        lookup.Poll();
        EXPECT_TRUE(results.empty());
        lock.lock();
        gate->open = true;
        gate->changed.notify_all();
        lock.unlock();
        for (int i = 0; i < 200 && results.size() < 3; ++i)
            lookup.ProcessEvents();
        ASSERT_EQ(results.size(), 3u);
        std::sort(results.begin(), results.end());
        EXPECT_EQ(results[0], (std::pair<int, std::string>{0, "10.0.0.9"}));
        EXPECT_NE(results[1].first, 0);

        gate->open = false;
        lookup.StartLookup("pending", [&results](int error, const std::string& address) { results.emplace_back(error, address); });
    } // destroyed with a lookup that never ends by itself
    EXPECT_EQ(results.size(), 3u);
    const std::lock_guard lock(gate->mutex);
    gate->open = true;
    gate->changed.notify_all();
}

} // namespace
} // namespace quornel
