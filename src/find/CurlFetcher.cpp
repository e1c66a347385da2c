/*
 * Fetches a URL by HTTP GET through libcurl and follows redirects itself, so that each hop can be
 * checked before it is fetched. Get parses the URL with PartsOf and refuses it in CheckAllowed
 * unless it is https, or http to a loopback dotted quad. It then loops: each round makes an easy
 * handle and runs it, with Write and Progress sharing one Transfer. libcurl's failures become
 * QuornelError or AbortError, and on a 3xx with a Location the target's scheme, host and port are
 * compared with the first URL's before the loop asks again.
 */
#include "find/CurlFetcher.h"

#include "common/DottedQuad.h"
#include "common/Errors.h"
#include "common/Translate.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace quornel::find {

namespace {

// Redirects followed in one fetch (to the same scheme, host and port only).
constexpr int kMostRedirects = 5;
// Connecting may take at most this long even when the request's own time-out is longer (see the
// CONNECTTIMEOUT option in Get).
constexpr long kMostConnectMs = 15'000;

struct UrlParts {
    std::string scheme;
    std::string host;
    std::string port; // the scheme's own when the URL gives none
};

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// Gives one component of a parsed URL, or an empty string when libcurl has none for it; the copy
// lets libcurl's buffer be freed at once.
std::string Part(CURLU* url, CURLUPart which, unsigned flags = 0)
{
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK || !text)
        return {};
    std::string part(text);
    curl_free(text);
    return part;
}

// The scheme and host of a URL; raises when it is none. The message never
// holds the URL itself.
UrlParts PartsOf(const std::string& text)
{
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // Any scheme is read, so that one this libcurl lacks (Windows' is built
    // for HTTP only) is refused with the same message as any other.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        throw QuornelError(Tr("find", "the address of the Web API is not a URL"));
    UrlParts parts{Part(url.get(), CURLUPART_SCHEME), Part(url.get(), CURLUPART_HOST), Part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    // Scheme and host are lowercased in ASCII so the redirect checks in Get ignore case: HTTPS and
    // https match.
    for (std::string* text : {&parts.scheme, &parts.host}) {
        for (char& c : *text)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return parts;
}

bool IsLoopback(const std::string& host)
{
    const std::optional<uint32_t> address = ParseDottedQuad(host);
    // Only a host written as a dotted quad whose top byte is 127 counts; a host given by name
    // never does.
    return address && (*address >> 24) == 127;
}

void CheckAllowed(const UrlParts& url)
{
    if (url.scheme == "https")
        return;
    if (url.scheme == "http" && IsLoopback(url.host))
        return;
    // The message names scheme and host only, never the path or query of the URL.
    throw QuornelError(Fill(Tr("find", "only https:// is used to fetch the server list (%1 refused)"), {url.scheme + "://" + url.host}));
}

// Shared by Write and Progress through libcurl's user pointer for one round of Get; overCeiling
// tells a size refusal apart from other write errors.
struct Transfer {
    const HttpRequest* request;
    std::string body;
    bool overCeiling = false;
};

size_t Write(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before appending, so body never grows past maxBody: with a 1 MiB ceiling, a chunk
    // that would bring it to 1 MiB plus one byte is refused whole.
    if (t->body.size() + n > t->request->maxBody) {
        t->overCeiling = true;
        return 0; // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* t = static_cast<Transfer*>(user);
    // Polled by libcurl during the transfer, so a stop set from another thread ends it at the next
    // progress call; Get turns the resulting abort into AbortError.
    if (t->request->stop && t->request->stop->load())
        return 1; // ends the transfer
    if (t->request->progress)
        t->request->progress(t->body.size());
    return 0;
}

std::string DurationText(std::chrono::milliseconds time)
{
    const auto ms = static_cast<long long>(time.count());
    // Whole seconds show as seconds: 30000 ms gives "30 s", while 1500 ms gives "1500 ms".
    return ms % 1000 == 0 ? Fill(Tr("find", "%1 s"), {std::to_string(ms / 1000)}) : Fill(Tr("find", "%1 ms"), {std::to_string(ms)});
}

void GlobalInit()
{
    static std::once_flag once;
    // libcurl's global setup must run once before any easy handle is made; call_once keeps
    // concurrent first calls from racing.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpReply CurlFetcher::Get(const HttpRequest& request)
{
    GlobalInit();
    std::string url = request.url;
    UrlParts first = PartsOf(url);
    CheckAllowed(first);
    // redirects counts the hops followed so far; the check at the bottom refuses the next one once
    // it reaches kMostRedirects.
    for (int redirects = 0;; ++redirects) {
        // Each hop gets its own handle and Transfer, both freed when the round ends.
        std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
        if (!easy)
            throw QuornelError(Tr("find", "can't start an HTTP request"));
        CURL* e = easy.get();
        Transfer transfer{&request, {}};
        char error[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // libcurl follows no redirect itself: the loop does, after checking each target against
        // the first URL.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        // NOSIGNAL keeps libcurl's time-outs from relying on signals, which matters when Get runs
        // off the main thread.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // The connect time-out is the smaller of 15 s and the whole request's: a 5 s request must
        // connect within 5 s, a 60 s one within 15 s.
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min<long>(kMostConnectMs, static_cast<long>(request.timeout.count())));
        // An empty string accepts every encoding libcurl can decode; Write receives the decoded
        // bytes, so the ceiling applies to them.
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Quornel");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, error);
        const CURLcode code = curl_easy_perform(e);
        const std::string& host = first.host;
        // Order matters: a stop ends as AbortError, and a body over the ceiling, which libcurl
        // reports only as a write error, gets its own message before the generic one.
        if (code == CURLE_ABORTED_BY_CALLBACK)
            throw AbortError();
        if (transfer.overCeiling)
            throw QuornelError(Fill(Tr("find", "the answer from %1 is longer than %2 MiB"), {host, std::to_string(request.maxBody >> 20)}));
        if (code == CURLE_OPERATION_TIMEDOUT)
            throw QuornelError(Fill(Tr("find", "%1 did not answer within %2"), {host, DurationText(request.timeout)}));
        if (code != CURLE_OK)
            throw QuornelError(Fill(Tr("find", "can't fetch the server list from %1: %2"), {host, error[0] ? error : curl_easy_strerror(code)}));
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        // Any status outside 3xx, 4xx and 5xx included, is returned with its body for the caller
        // to judge; a 3xx without a Location also ends here.
        if (status < 300 || status >= 400)
            return {status, std::move(transfer.body)};
        char* location = nullptr;
        curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &location);
        if (!location)
            return {status, std::move(transfer.body)};
        const UrlParts next = PartsOf(location);
        // The key goes along in the query: only to where it was sent first.
        if (next.host != first.host)
            throw QuornelError(Fill(Tr("find", "%1 sent the request on to another host (%2), which is not followed"), {host, next.host}));
        if (next.scheme != first.scheme)
            throw QuornelError(Fill(Tr("find", "%1 sent the request on to %2:// on the same host, which is not followed: give the address "
                                               "that starts with %2:// yourself"),
                                    {host, next.scheme}));
        if (next.port != first.port)
            throw QuornelError(Fill(Tr("find", "%1 sent the request on to another port (%2), which is not followed"), {host, next.port}));
        if (redirects >= kMostRedirects)
            throw QuornelError(Fill(Tr("find", "%1 sends the request round in circles"), {host}));
        // The next round fetches the target as given, query included; host, scheme and port were
        // checked to be the first URL's.
        url = location;
    }
}

} // namespace quornel::find

namespace quornel::find {

std::unique_ptr<HttpFetcher> SystemHttpFetcher()
{
    return std::make_unique<CurlFetcher>();
}

} // namespace quornel::find
