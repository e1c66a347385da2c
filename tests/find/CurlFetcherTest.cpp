/*
 * Tests CurlFetcher against FakeHttpServer on loopback, covering the status it reports, redirects,
 * size and time limits, stopping, and which URLs it refuses. MessageOf turns each failure into
 * text, so every test compares the message a user would see, or "stopped" for an abort.
 */
#include "common/Errors.h"
#include "find/CurlFetcher.h"
#include "find/FakeSources.h"

#include <gtest/gtest.h>

namespace quornel::find {
namespace {

using namespace std::chrono_literals;
using testing::FakeHttpServer;

// Catches AbortError before the general QuornelError so a stop reads as "stopped"; any other
// exception escapes and fails the test.
std::string MessageOf(HttpFetcher& http, const HttpRequest& request)
{
    try {
        http.Get(request);
    } catch (const AbortError&) {
        return "stopped";
    } catch (const QuornelError& e) {
        return e.what();
    }
    return "no failure";
}

TEST(CurlFetcher, FetchesFromALoopbackServerAndGivesTheStatus)
{
    FakeHttpServer server([](const std::string& target) {
        if (target == "/forbidden?key=K")
            return FakeHttpServer::Reply(403, "<html><body>Forbidden</body></html>", "Content-Type: text/html\r\n");
        return FakeHttpServer::Reply(200, "{\"target\":\"" + target + "\"}");
    });
    CurlFetcher http;
    HttpRequest request;
    size_t progressSeen = 0;
    request.url = server.Url() + "/list?filter=%5Cappid";
    request.progress = [&](size_t received) { progressSeen = std::max(progressSeen, received); };
    const HttpReply ok = http.Get(request);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "{\"target\":\"/list?filter=%5Cappid\"}");
    request.url = server.Url() + "/forbidden?key=K";
    // A 403 comes back as a status in the reply, not as an exception.
    EXPECT_EQ(http.Get(request).status, 403);
}

TEST(CurlFetcher, FollowsARedirectOnlyOnTheSameSchemeHostAndPort)
{
    std::string otherHost;
    std::string otherPort;
    FakeHttpServer elsewhere([](const std::string& target) { return FakeHttpServer::Reply(200, "took " + target); });
    // The lambda captures otherHost and otherPort by reference because they can only be filled in
    // once the servers exist and their ports are known.
    FakeHttpServer server([&](const std::string& target) {
        if (target == "/port")
            return FakeHttpServer::Reply(302, "", "Location: " + otherPort + "/here?key=SECRET\r\n");
        if (target == "/secure")
            return FakeHttpServer::Reply(301, "", "Location: https://127.0.0.1/here?key=SECRET\r\n");
        if (target == "/moved")
            return FakeHttpServer::Reply(302, "", "Location: /here\r\n");
        if (target == "/away")
            return FakeHttpServer::Reply(302, "", "Location: " + otherHost + "/here?key=SECRET\r\n");
        if (target == "/circle")
            return FakeHttpServer::Reply(301, "", "Location: /circle\r\n");
        return FakeHttpServer::Reply(200, "arrived at " + target);
    });
    // Another loopback address is another host, though the same server answers there.
    otherHost = "http://127.0.0.2:" + std::to_string(server.Port());
    otherPort = elsewhere.Url();
    CurlFetcher http;
    HttpRequest request;
    request.url = server.Url() + "/moved";
    // A Location naming only a path stays on the same scheme, host and port, so it is followed and
    // the final body is returned.
    EXPECT_EQ(http.Get(request).body, "arrived at /here");
    request.url = server.Url() + "/away";
    EXPECT_EQ(MessageOf(http, request), "127.0.0.1 sent the request on to another host (127.0.0.2), which is not followed");
    request.url = server.Url() + "/circle";
    EXPECT_EQ(MessageOf(http, request), "127.0.0.1 sends the request round in circles");
    request.url = server.Url() + "/port";
    EXPECT_EQ(MessageOf(http, request), "127.0.0.1 sent the request on to another port (" + std::to_string(elsewhere.Port()) +
                                            "), which is not followed");
    request.url = server.Url() + "/secure";
    EXPECT_EQ(MessageOf(http, request),
              "127.0.0.1 sent the request on to https:// on the same host, which is not followed: give the address that starts with https:// "
              "yourself");
    // None of the refused redirects reached the other server, and no request with the SECRET query
    // arrived here either: each refusal happened before anything was sent on.
    EXPECT_TRUE(elsewhere.Targets().empty());
    for (const std::string& target : server.Targets())
        EXPECT_EQ(target.find("SECRET"), std::string::npos);
}

TEST(CurlFetcher, AHugeOrSlowAnswerEndsWithAMessage)
{
    FakeHttpServer server([](const std::string& target) {
        if (target == "/slow") {
            std::this_thread::sleep_for(1500ms);
            return FakeHttpServer::Reply(200, "late");
        }
        // 3 << 20 bytes is 3 MiB, three times the 1 << 20 maxBody set below.
        return FakeHttpServer::Reply(200, std::string(3 << 20, 'x'));
    });
    CurlFetcher http;
    HttpRequest request;
    request.url = server.Url() + "/huge";
    request.maxBody = 1 << 20;
    // The limit appears in the message as "1 MiB", worked out from maxBody.
    EXPECT_EQ(MessageOf(http, request), "the answer from 127.0.0.1 is longer than 1 MiB");
    request.url = server.Url() + "/slow";
    request.timeout = 300ms;
    // The handler sleeps 1500 ms against a 300 ms timeout. The server's destructor then waits for
    // that sleep to end before joining.
    EXPECT_EQ(MessageOf(http, request), "127.0.0.1 did not answer within 300 ms");
}

TEST(CurlFetcher, StopsWhenAsked)
{
    FakeHttpServer server([](const std::string&) {
        std::this_thread::sleep_for(1s);
        return FakeHttpServer::Reply(200, "late");
    });
    CurlFetcher http;
    std::atomic<bool> stop{false};
    HttpRequest request;
    request.url = server.Url() + "/";
    request.stop = &stop;
    // Sets the flag 100 ms into a reply that takes 1 s, so Get must notice the flag while waiting
    // and throw AbortError.
    std::thread stopper([&] {
        std::this_thread::sleep_for(100ms);
        stop = true;
    });
    EXPECT_EQ(MessageOf(http, request), "stopped");
    stopper.join();
}

TEST(CurlFetcher, PlainHttpGoesOnlyToLoopback)
{
    CurlFetcher http;
    HttpRequest request;
    // Refused before any connection is tried.
    for (const char* url : {"http://192.0.2.1/list", "http://localhost.example/", "ftp://127.0.0.1/", "file:///etc/passwd"}) {
        request.url = url;
        const std::string message = MessageOf(http, request);
        // rfind with position 0 checks only the start of the message, a starts-with test.
        EXPECT_EQ(message.rfind("only https:// is used", 0), 0u) << url << ": " << message;
    }
    request.url = "not a url at all";
    // Input that isn't a URL must fail in some way; the wording isn't checked.
    EXPECT_NE(MessageOf(http, request), "no failure");
}

} // namespace
} // namespace quornel::find
