/*
 * Fetches the Web API server list through an HttpFetcher and reads it with ReadServerList.
 * FindOnWebApi checks the key's form, builds the URL, turns HTTP failures into messages and passes
 * the body on. Any error text that leaves it has the key masked.
 */
#include "find/WebApiSource.h"

#include "common/Errors.h"
#include "common/Translate.h"
#include "status/A2sProtocol.h"

#include <algorithm>

namespace quornel::find {

namespace {

std::string UrlEncoded(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Unreserved characters stay as they are; every other byte, including each byte of a
        // multi-byte character, becomes %XX in capitals, so a backslash becomes %5C.
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '_' || b == '.' || b == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

// A message with every copy of the key blotted out: whatever a library or a
// server put in it, the key is not shown.
std::string WithoutKey(std::string message, std::string_view key)
{
    // An empty key would be found at every position, so the message is returned unchanged.
    if (key.empty())
        return message;
    for (size_t at = message.find(key); at != std::string::npos; at = message.find(key, at))
        message.replace(at, key.size(), "***");
    return message;
}

} // namespace

bool LooksLikeWebApiKey(std::string_view key)
{
    return key.size() >= 16 && key.size() <= 64 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

std::string ServerListUrl(std::string_view base, std::string_view key, std::string_view filter, size_t limit)
{
    // Trailing slashes are dropped, so a base written with or without one gives the same path.
    while (!base.empty() && base.back() == '/')
        base.remove_suffix(1);
    return std::string(base) + "/IGameServersService/GetServerList/v1/?key=" + UrlEncoded(key) + "&filter=" + UrlEncoded(filter) +
           "&limit=" + std::to_string(limit);
}

ServerListAnswer FindOnWebApi(HttpFetcher& http, const WebApiRequest& request)
{
    // Checked before any request, so a key of the wrong form is never sent.
    if (!LooksLikeWebApiKey(request.key))
        throw QuornelError(Tr("find", "that is not a Steam Web API key (it is 32 letters and digits)"));
    HttpRequest get;
    get.url = ServerListUrl(request.base, request.key, request.filter, request.limit);
    get.stop = request.stop;
    get.progress = request.progress;
    get.timeout = request.timeout;
    try {
        HttpReply reply = http.Get(get);
        if (reply.status == 403)
            throw QuornelError(Tr("find", "the Steam Web API refused the key (HTTP 403)"));
        if (reply.status != 200)
            throw QuornelError(Fill(Tr("find", "the Steam Web API answered HTTP %1"), {std::to_string(reply.status)}));
        // One name's stray byte would otherwise make the whole answer unreadable.
        status::BlankControlCharacters(reply.body);
        return ReadServerList(reply.body, request.read);
    } catch (const AbortError&) {
        throw;
    } catch (const std::exception& e) {
        // Any std::exception from the fetch or the reading is rethrown as a QuornelError with
        // every copy of the key masked.
        throw QuornelError(WithoutKey(e.what(), request.key));
    }
}

} // namespace quornel::find
