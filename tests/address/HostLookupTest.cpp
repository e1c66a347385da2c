#include "address/AsioHostLookup.h"
#include "address/HostLookup.h"
#include "common/Errors.h"
#include "support/FakeHostLookup.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(resolver.LookupDone);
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

TEST(AsioHostLookup, ResolvesLikeTheSystem)
{
    AsioHostLookup lookup;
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

} // namespace
} // namespace quornel
