/*
 * Reads a user's server text as an Endpoint to query, a host name to look up, or a NotQueried
 * reason, and gives each reason a text to show. ReadTarget splits off the port and parses a dotted
 * quad. RefusedTarget rejects endpoints that are never queried. IsLocalFailure separates failures
 * of lookup or sending from reasons about the address itself.
 */
#include "status/StatusEndpoint.h"

#include "address/DefaultPort.h"
#include "common/DottedQuad.h"
#include "common/HostPort.h"
#include "common/Translate.h"
#include "common/WholeNumber.h"

#include <algorithm>

namespace quornel::status {

std::string Endpoint::ToString() const
{
    return std::to_string(address >> 24) + "." + std::to_string(address >> 16 & 0xFF) + "." + std::to_string(address >> 8 & 0xFF) +
           "." + std::to_string(address & 0xFF) + ":" + std::to_string(port);
}

const char* ReasonText(NotQueried reason)
{
    switch (reason) {
    case NotQueried::NotAnAddress:
        return QUORNEL_TEXT_NOOP("status", "not an address");
    case NotQueried::Unresolved:
        return QUORNEL_TEXT_NOOP("status", "host name does not resolve");
    case NotQueried::UnspecifiedAddress:
        return QUORNEL_TEXT_NOOP("status", "address 0.0.0.0");
    case NotQueried::BroadcastAddress:
        return QUORNEL_TEXT_NOOP("status", "broadcast address");
    case NotQueried::MulticastAddress:
        return QUORNEL_TEXT_NOOP("status", "multicast address");
    case NotQueried::PortZero:
        return QUORNEL_TEXT_NOOP("status", "port 0");
    case NotQueried::Ipv6:
        return QUORNEL_TEXT_NOOP("status", "IPv6 is not supported");
    case NotQueried::LookupTimedOut:
        return QUORNEL_TEXT_NOOP("status", "host lookup timed out");
    case NotQueried::NetworkUnreachable:
        return QUORNEL_TEXT_NOOP("status", "network is unreachable");
    case NotQueried::HostUnreachable:
        return QUORNEL_TEXT_NOOP("status", "no route to host");
    case NotQueried::NetworkDown:
        return QUORNEL_TEXT_NOOP("status", "network is down");
    case NotQueried::SendNotPermitted:
        return QUORNEL_TEXT_NOOP("status", "sending not permitted");
    case NotQueried::NoBufferSpace:
        return QUORNEL_TEXT_NOOP("status", "no buffer space to send");
    case NotQueried::SendFailed:
        return QUORNEL_TEXT_NOOP("status", "sending failed");
    }
    // Reached only for a value that is none of the enumerators.
    return "";
}

// Only the reasons that arise from lookup or sending count here; the reasons about the text,
// address or port fall to default and give false.
bool IsLocalFailure(NotQueried reason)
{
    switch (reason) {
    case NotQueried::LookupTimedOut:
    case NotQueried::NetworkUnreachable:
    case NotQueried::HostUnreachable:
    case NotQueried::NetworkDown:
    case NotQueried::SendNotPermitted:
    case NotQueried::NoBufferSpace:
    case NotQueried::SendFailed:
        return true;
    default:
        return false;
    }
}

bool SplitHostPort(std::string_view text, std::string_view& host, uint16_t& port)
{
    const HostAndPort parts = SplitAtPort(text);
    host = parts.host;
    // When the text names no port, kDefaultPort is used.
    if (!parts.port) {
        port = kDefaultPort;
        return true;
    }
    // Port 0 passes here; RefusedTarget is what reports it as PortZero.
    const std::optional<int64_t> value = ParseWholeNumber(*parts.port, 0, 65535);
    if (!value)
        return false;
    port = static_cast<uint16_t>(*value);
    return true;
}

std::optional<NotQueried> RefusedTarget(Endpoint endpoint)
{
    if (endpoint.address == 0)
        return NotQueried::UnspecifiedAddress;
    if (endpoint.address == 0xFFFFFFFFu)
        return NotQueried::BroadcastAddress;
    if ((endpoint.address >> 28) == 0xE)
        return NotQueried::MulticastAddress;
    if (endpoint.port == 0)
        return NotQueried::PortZero;
    return std::nullopt;
}

Target ReadTarget(std::string_view text)
{
    // An IPv6 address has colons of its own, bracketed or not; no host name has one.
    if (text.find('[') != std::string_view::npos || std::count(text.begin(), text.end(), ':') > 1)
        return NotQueried::Ipv6;
    std::string_view host;
    uint16_t port = 0;
    // A port that is out of range or malformed, or an empty host, is not an address.
    if (!SplitHostPort(text, host, port) || host.empty())
        return NotQueried::NotAnAddress;
    // A dotted quad becomes an Endpoint without a lookup; any other host goes to a lookup with the
    // port already read.
    if (const auto address = ParseDottedQuad(host))
        return Endpoint{*address, port};
    return HostToLookUp{host, port};
}

} // namespace quornel::status
