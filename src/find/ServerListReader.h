#pragma once

#include "find/FoundServer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quornel::find {

struct ServerListAnswer {
    std::vector<FoundServer> servers;
    // Entries without a usable "addr" (no IPv4 address and port), left out.
    size_t unreadable = 0;
    // Every entry of the list, whatever became of it.
    size_t entries = 0;
    // Entries of another region than the one asked for, left out.
    size_t otherRegion = 0;
    // Entries of a server listed before, left out: each server is kept once.
    size_t duplicates = 0;
    // Entries past the servers kept, counted only.
    size_t pastLimit = 0;
    // Whether the answer held a list at all ({"response":{}} holds none).
    bool listed = false;
};

struct ServerListOptions {
    // Servers kept at most; those after them are read and counted only, so
    // that a hostile answer of millions costs no more than `keep` of them.
    // 0: every one.
    size_t keep = 0;
    // Only the servers of this region byte are kept; 0xFF: any.
    uint8_t region = 0xFF;
};

// Reads the Web API's GetServerList answer,
// {"response":{"servers":[{"addr":"1.2.3.4:27015","name":...},...]}}, as a
// stream of events: no document tree is built, so 20,000 servers cost about
// what they keep. Unknown keys and nested values are skipped; a field of the
// wrong type keeps its default; control characters in texts become blanks.
// A body without "servers" has none (listed false). Raises QuornelError when
// the text is not JSON, not an object, holds no "response" object, or its
// "servers" is not a list.
ServerListAnswer ReadServerList(std::string_view json, const ServerListOptions& options = {});

} // namespace quornel::find
