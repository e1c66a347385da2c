/*
 * Reads a decimal whole number inside a range without overflowing. A leading sign is accepted only
 * when the caller allows one.
 */
#include "common/WholeNumber.h"

#include <cstdint>

namespace quornel {

std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t least, int64_t most, Sign sign)
{
    bool negative = false;
    if (sign == Sign::Allowed && !text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude stops growing past the range's widest end, so no count of
    // digits overflows it.
    uint64_t widest = 0;
    // For a negative number the limit is -(least + 1) + 1, so least = INT64_MIN gives 2^63 without
    // negating INT64_MIN. A minus sign with least >= 0 leaves the limit at 0, so only "-0" can
    // pass.
    if (negative && least < 0)
        widest = static_cast<uint64_t>(-(least + 1)) + 1;
    else if (!negative && most > 0)
        widest = static_cast<uint64_t>(most);
    uint64_t magnitude = 0;
    bool beyond = false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        if (beyond)
            continue;
        // Example: with most = 255, "256" reaches 25, which is not above 25; then 256 exceeds 255
        // and the text is refused. Digits after that are still checked, but no longer added.
        beyond = magnitude > widest / 10;
        magnitude = beyond ? magnitude : magnitude * 10 + static_cast<uint64_t>(c - '0');
        beyond = beyond || magnitude > widest;
    }
    if (beyond)
        return std::nullopt;
    // Negating as -(m - 1) - 1 turns 2^63 into INT64_MIN without overflow.
    const int64_t value = negative ? (magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1) : static_cast<int64_t>(magnitude);
    if (value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace quornel
