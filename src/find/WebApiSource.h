#pragma once

#include "find/FindFilter.h"
#include "find/HttpFetch.h"
#include "find/ServerListReader.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quornel::find {

inline constexpr const char* kSteamWebApi = "https://api.steampowered.com";

// Whether a text can be a Steam Web API key: letters and digits only (Steam
// issues 32 hexadecimal digits), so that it can't change the URL it goes in.
bool LooksLikeWebApiKey(std::string_view key);

// GetServerList's URL under base (the key in its query: never show it).
std::string ServerListUrl(std::string_view base, std::string_view key, std::string_view filter, size_t limit);

struct WebApiRequest {
    std::string base = kSteamWebApi;
    std::string key;
    std::string filter; // FilterText's result
    size_t limit = 10'000; // asked of the source
    ServerListOptions read; // what is kept of its answer
    std::chrono::milliseconds timeout{60'000};
    const std::atomic<bool>* stop = nullptr;
    std::function<void(size_t received)> progress = {};
};

// Asks the Web API for the servers that pass the filter. Bytes that are not
// UTF-8 in the answer become U+FFFD, as in the servers' own texts. Raises
// QuornelError for a refused key (HTTP 403), any other failed answer and one
// that does not read; no message holds the key.
ServerListAnswer FindOnWebApi(HttpFetcher& http, const WebApiRequest& request);

} // namespace quornel::find
