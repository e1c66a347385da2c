#pragma once

#include "find/HttpFetch.h"

namespace quornel::find {

// HTTP GET through libcurl: HTTPS with the certificate and host name
// checked; plain http:// only to a loopback address (the tests' own
// servers). A redirect is followed only to the same scheme, host and port; the
// body's ceiling and the time-out of the request hold.
class CurlFetcher final : public HttpFetcher {
public:
    HttpReply Get(const HttpRequest& request) override;
};

} // namespace quornel::find
