#pragma once

#include "status/StatusEndpoint.h"

#include <cstdint>
#include <string>

namespace quornel::find {

// One server a source named. A master names the address only (detailed
// false); the Web API tells the rest too. Kept small: a window holds tens of
// thousands of them.
struct FoundServer {
    status::Endpoint endpoint; // where it answers queries
    std::string name;
    std::string map;
    std::string version;
    uint64_t steamId = 0;
    int32_t players = 0;
    int32_t maxPlayers = 0;
    int32_t bots = 0;
    uint16_t gamePort = 0;
    uint8_t region = 0xFF;
    char os = 0; // 'l', 'w', 'm' as the API tells it; 0 when it does not
    bool secure = false;
    bool dedicated = false;
    bool detailed = false;

    std::string Address() const { return endpoint.ToString(); }
};

} // namespace quornel::find
