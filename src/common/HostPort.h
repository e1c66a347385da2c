#pragma once

#include <optional>
#include <string_view>

namespace quornel {

// An address is HOST[:PORT]: the host is the text before the first ':', the
// port all that follows it. A host holds no ':' (an IPv6 address is none of
// the list's); an address with more than one ':' has a port that is no number.
struct HostAndPort {
    std::string_view host;
    std::optional<std::string_view> port; // none without a ':'
};

inline HostAndPort SplitAtPort(std::string_view address)
{
    const size_t colon = address.find(':');
    if (colon == std::string_view::npos)
        return {address, std::nullopt};
    return {address.substr(0, colon), address.substr(colon + 1)};
}

} // namespace quornel
