#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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
    Ipv6,
    LookupTimedOut,
    // The system refused to send: a local failure, not the server's.
    NetworkUnreachable,
    HostUnreachable,
    NetworkDown,
    SendNotPermitted,
    NoBufferSpace,
    SendFailed,
};
// In English; Tr("status", ReasonText(reason)) gives the user's language.
const char* ReasonText(NotQueried reason);
// A reason that says nothing about the server, only about this machine or its network.
bool IsLocalFailure(NotQueried reason);

// Splits "host:port" as every address is split (SplitAtPort); no ':' gives
// the default port 27015. Returns false when the port is not a number from 0
// to 65535.
bool SplitHostPort(std::string_view text, std::string_view& host, uint16_t& port);
// The addresses never sent to; nullopt when the endpoint may be asked.
std::optional<NotQueried> RefusedTarget(Endpoint endpoint);

// What an address text asks for: an endpoint, a host name to look up first
// (with its port), or a reason not to ask.
struct HostToLookUp {
    std::string_view host;
    uint16_t port = 0;
};
using Target = std::variant<Endpoint, HostToLookUp, NotQueried>;
Target ReadTarget(std::string_view text);

} // namespace quornel::status
