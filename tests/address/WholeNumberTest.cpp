/*
 * Checks ParseWholeNumber against a table of texts, each with inclusive bounds and a sign policy,
 * where every row expects either the parsed value or no value at all. The rows cover the bounds
 * themselves, leading zeros, digit runs far past 64 bits, stray spaces, letters and a hex prefix,
 * signs that are accepted only under Sign::Allowed, and the exact limits of int and int64_t.
 */
#include "common/WholeNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace quornel {
namespace {

// The one reading of a whole number: the settings' integers, the command
// line's numbers and an address's port all go through it.
TEST(WholeNumber, DigitsWithinTheRange)
{
    // An empty value means the text must be refused.
    struct Case {
        const char* text;
        int64_t least;
        int64_t most;
        Sign sign;
        std::optional<int64_t> value;
    };
    // A row can fail on range alone: "4" has valid digits but is refused because least is 5. "-0"
    // under Sign::Allowed with least 0 parses to 0, since the sign does not make zero negative.
    const Case cases[] = {
        {"0", 0, 10, Sign::None, 0},
        {"10", 0, 10, Sign::None, 10},
        {"11", 0, 10, Sign::None, std::nullopt},
        {"4", 5, 10, Sign::None, std::nullopt},
        {"007", 0, 10, Sign::None, 7},
        {"00000000000000000000000000007", 0, 10, Sign::None, 7},
        {"99999999999999999999999999999", 0, 10, Sign::None, std::nullopt},
        {"", 0, 10, Sign::None, std::nullopt},
        {" 5", 0, 10, Sign::None, std::nullopt},
        {"5 ", 0, 10, Sign::None, std::nullopt},
        {"5x", 0, 10, Sign::None, std::nullopt},
        {"0x5", 0, 10, Sign::None, std::nullopt},
        {"+5", 0, 10, Sign::None, std::nullopt},
        {"-5", -10, 10, Sign::None, std::nullopt},
        {"+5", 0, 10, Sign::Allowed, 5},
        {"-5", -10, 10, Sign::Allowed, -5},
        {"-5", 0, 10, Sign::Allowed, std::nullopt},
        {"-0", 0, 10, Sign::Allowed, 0},
        {"-", -10, 10, Sign::Allowed, std::nullopt},
        {"+-5", -10, 10, Sign::Allowed, std::nullopt},
        {"2147483647", INT_MIN, INT_MAX, Sign::Allowed, INT_MAX},
        {"2147483648", INT_MIN, INT_MAX, Sign::Allowed, std::nullopt},
        {"-2147483648", INT_MIN, INT_MAX, Sign::Allowed, INT_MIN},
        {"-2147483649", INT_MIN, INT_MAX, Sign::Allowed, std::nullopt},
        {"9223372036854775807", INT64_MIN, INT64_MAX, Sign::Allowed, INT64_MAX},
        {"-9223372036854775808", INT64_MIN, INT64_MAX, Sign::Allowed, INT64_MIN},
        {"18446744073709551616", INT64_MIN, INT64_MAX, Sign::Allowed, std::nullopt},
    };
    // The trace prints the text and its range, so a failing row can be found among the others.
    for (const Case& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text, c.least, c.most, c.sign), c.value) << c.text << " in " << c.least << ".." << c.most;
}

} // namespace
} // namespace quornel
