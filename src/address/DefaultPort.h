#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quornel {

// The port of an address written without one: the game servers' usual port.
inline constexpr uint16_t kDefaultPort = 27015;

namespace detail {
struct PortSuffix {
    char text[7] = {};
    size_t size = 0;
};
constexpr PortSuffix MakePortSuffix(unsigned port)
{
    char digits[5] = {};
    size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + port % 10);
        port /= 10;
    } while (port != 0);
    PortSuffix suffix;
    suffix.text[suffix.size++] = ':';
    while (count > 0)
        suffix.text[suffix.size++] = digits[--count];
    return suffix;
}
inline constexpr PortSuffix kDefaultPortSuffixText = MakePortSuffix(kDefaultPort);
} // namespace detail

// What an address without a port gets appended: ":27015".
inline constexpr std::string_view kDefaultPortSuffix{detail::kDefaultPortSuffixText.text, detail::kDefaultPortSuffixText.size};

} // namespace quornel
