/*
 * Tests AppendToErrorLog, which puts new error text under the old log with a line of stars
 * between, and NormaliseLineBreaks, which turns every break into CR LF.
 */
#include "clipboard/ErrorLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quornel {
namespace {

TEST(AppendToErrorLog, SeparatorInItsThreeCases)
{
    struct Case {
        std::string oldText, errorText, expected;
    };
    // Old text ending in a break gets an empty line, the stars and an empty line. Old text ending
    // mid-line gets a break, an empty line and the stars, with no empty line after them.
    const std::vector<Case> cases = {
        {"", "x y\r\n", "x y\r\n"},
        {"a\r\nb\r\n", "c\r\n", "a\r\nb\r\n\r\n**********\r\n\r\nc\r\n"},
        {"a\r\nedited", "c\r\n", "a\r\nedited\r\n\r\n**********\r\nc\r\n"},
        // What the text box holds is always CR LF, also after lone breaks.
        {"a\n", "b\r\rc\n\r", "a\r\n\r\n**********\r\n\r\nb\r\n\r\nc\r\n\r\n"},
        {"a\r", "b\r\n", "a\r\n\r\n**********\r\n\r\nb\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppendToErrorLog(c.oldText, c.errorText), c.expected) << testing::PrintToString(c.oldText);
}

TEST(NormaliseLineBreaks, LoneBreaksBecomeCrLf)
{
    EXPECT_EQ(NormaliseLineBreaks("a\rb\nc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\n\r\ne");
    // A CR followed by a CR LF is two breaks, and the final LF is a third.
    EXPECT_EQ(NormaliseLineBreaks("\r\r\n\n"), "\r\n\r\n\r\n");
    EXPECT_EQ(NormaliseLineBreaks(""), "");
}

} // namespace
} // namespace quornel
