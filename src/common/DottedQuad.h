#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quornel {

// The one reading of a strict dotted-quad IPv4 address: four decimal pieces
// 0..255 joined by dots, no leading zeros, nothing before or after. Gives the
// address as one number, the first piece in the high byte. It lives here,
// below every feature, because the list's address order needs it as much as
// the address check and the status queries do. Inline: sorting calls it for
// every row of lists with millions of rows.
inline std::optional<uint32_t> ParseDottedQuad(std::string_view text)
{
    uint32_t address = 0;
    size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (pos >= text.size() || text[pos] != '.')
                return std::nullopt;
            ++pos;
        }
        const size_t start = pos;
        uint32_t value = 0;
        while (pos < text.size() && pos - start < 3 && text[pos] >= '0' && text[pos] <= '9')
            value = value * 10 + static_cast<uint32_t>(text[pos++] - '0');
        const size_t digits = pos - start;
        if (digits == 0 || value > 255 || (digits > 1 && text[start] == '0'))
            return std::nullopt;
        address = address << 8 | value;
    }
    if (pos != text.size())
        return std::nullopt;
    return address;
}

} // namespace quornel
