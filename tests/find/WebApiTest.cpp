/*
 * Tests FindOnWebApi against a scripted HttpFetcher that records each requested URL and then
 * either throws a set failure or returns a set reply. The checks cover the exact URL built from
 * base, key, percent-encoded filter and limit, and the error message for each kind of failed
 * answer. They also check that a key that could alter the URL stops the call before any request is
 * made.
 */
#include "common/Errors.h"
#include "find/WebApiSource.h"

#include <gtest/gtest.h>

namespace quornel::find {
namespace {

constexpr const char* kKey = "0123456789ABCDEF0123456789ABCDEF";

class ScriptedHttp final : public HttpFetcher {
public:
    // The URL is recorded before any throw, so a test can tell whether a request was made even
    // when it fails.
    HttpReply Get(const HttpRequest& request) override
    {
        urls.push_back(request.url);
        if (!failure.empty())
            throw QuornelError(failure);
        return reply;
    }
    // Unless a case replaces it, the reply is HTTP 200 with one server named "a".
    HttpReply reply{200, R"({"response":{"servers":[{"addr":"1.2.3.4:27015","name":"a"}]}})"};
    std::string failure;
    std::vector<std::string> urls;
};

WebApiRequest Request()
{
    WebApiRequest r;
    r.base = "https://api.example/";
    r.key = kKey;
    // The filter holds backslashes, stars, a space and an ampersand, which the URL must carry as
    // %5C, %2A, %20 and %26.
    r.filter = "\\appid\\10\\name_match\\*a b&c*";
    r.limit = 500;
    return r;
}

TEST(WebApi, AsksGetServerListWithKeyFilterAndLimit)
{
    ScriptedHttp http;
    const ServerListAnswer answer = FindOnWebApi(http, Request());
    ASSERT_EQ(http.urls.size(), 1u);
    EXPECT_EQ(http.urls[0], "https://api.example/IGameServersService/GetServerList/v1/?key=0123456789ABCDEF0123456789ABCDEF"
                            "&filter=%5Cappid%5C10%5Cname_match%5C%2Aa%20b%26c%2A&limit=500");
    ASSERT_EQ(answer.servers.size(), 1u);
    EXPECT_EQ(answer.servers[0].name, "a");
}

TEST(WebApi, FailuresSayWhatHappenedAndNeverShowTheKey)
{
    struct Case {
        HttpReply reply;
        std::string failure;
        const char* message;
    };
    // Each failure must say what went wrong. In the last case the transport error's text contains
    // the key, and the message must show *** in its place.
    const Case cases[] = {
        {{403, "<html><body>Forbidden</body></html>"}, "", "the Steam Web API refused the key (HTTP 403)"},
        {{500, "oops"}, "", "the Steam Web API answered HTTP 500"},
        {{200, "<html>"}, "", "the server list's answer is not JSON (at byte 0)"},
        {{}, std::string("can't fetch https://api.example/?key=") + kKey + ": refused", "can't fetch https://api.example/?key=***: refused"},
    };
    for (const Case& c : cases) {
        ScriptedHttp http;
        http.reply = c.reply;
        http.failure = c.failure;
        try {
            FindOnWebApi(http, Request());
            ADD_FAILURE() << c.message;
        } catch (const QuornelError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(WebApi, AKeyThatCouldChangeTheUrlIsNotSent)
{
    // Empty, short, or carrying "&" or a space, each key is refused before Get runs, so urls stays
    // empty.
    for (const char* key : {"", "short", "0123456789ABCDEF0123456789ABCDEF&limit=1", "0123456789ABCDEF 0123456789ABCDEF"}) {
        ScriptedHttp http;
        WebApiRequest r = Request();
        r.key = key;
        EXPECT_THROW(FindOnWebApi(http, r), QuornelError) << key;
        EXPECT_TRUE(http.urls.empty());
    }
    EXPECT_TRUE(LooksLikeWebApiKey(kKey));
}

} // namespace
} // namespace quornel::find
