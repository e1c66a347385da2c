#pragma once

#include "find/FoundServer.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace quornel::find {

struct ServerListAnswer {
    std::vector<FoundServer> servers;
    // Entries without a usable "addr" (no IPv4 address and port), left out.
    size_t unreadable = 0;
};

// Reads the Web API's GetServerList answer,
// {"response":{"servers":[{"addr":"1.2.3.4:27015","name":...},...]}}, as a
// stream of events: no document tree is built, so 20,000 servers cost about
// what they keep. Unknown keys and nested values are skipped; a field of the
// wrong type keeps its default; control characters in texts become blanks.
// An answer without "servers" has none. Raises QuornelError when the text
// is not JSON or not an object.
ServerListAnswer ReadServerList(std::string_view json);

} // namespace quornel::find
