#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quornel::status {

// An IPv4 address and port, both in host order.
struct Endpoint {
    uint32_t address = 0;
    uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
    std::string ToString() const; // "1.2.3.4:27015"
};

// Why a server was not asked.
enum class NotQueried : uint8_t {
    NotAnAddress,
    Unresolved,
    UnspecifiedAddress,
    BroadcastAddress,
    MulticastAddress,
    PortZero,
};
const char* ReasonText(NotQueried reason);

// Reads "a.b.c.d" (strict dotted decimal, no leading zeros); nothing else.
std::optional<uint32_t> ParseDottedIPv4(std::string_view text);
// Splits "host:port" at the last ':'; no ':' gives the default port 27015.
// Returns false when the port is not a number from 0 to 65535.
bool SplitHostPort(std::string_view text, std::string_view& host, uint16_t& port);
// The addresses never sent to; nullopt when the endpoint may be asked.
std::optional<NotQueried> RefusedTarget(Endpoint endpoint);

} // namespace quornel::status
