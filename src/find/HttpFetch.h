#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace quornel::find {

struct HttpRequest {
    std::string url;
    // The body's ceiling: a longer answer fails rather than fill the memory.
    size_t maxBody = size_t{64} << 20;
    // For the whole exchange, connection and body included.
    std::chrono::milliseconds timeout{60'000};
    // Set from another thread to end the exchange (it then raises AbortError).
    const std::atomic<bool>* stop = nullptr;
    // The body's bytes so far, now and then.
    std::function<void(size_t received)> progress = {};
};

struct HttpReply {
    long status = 0;
    std::string body;
};

// One HTTP GET. Raises QuornelError when no answer arrives (the message
// names the host, never the URL: its query may carry a key).
class HttpFetcher {
public:
    virtual ~HttpFetcher() = default;
    virtual HttpReply Get(const HttpRequest& request) = 0;
};

// The system's HTTPS: libcurl (CurlFetcher).
std::unique_ptr<HttpFetcher> SystemHttpFetcher();

} // namespace quornel::find
