/*
 * Checks that SplitClipboardLines ends a line at CR LF, a lone CR or a lone LF, adds no empty line
 * after a final break, stops at the first NUL, and returns views into the text.
 */
#include "clipboard/ClipboardLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quornel {
namespace {

TEST(SplitClipboardLines, LineEnds)
{
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // "\n\r" is an LF and then a lone CR, two breaks, which gives the empty line; "\r\r\n" is a CR
    // and then a CR LF.
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n\r", {"", ""}},
        {"\r\r\n", {"", ""}},
        {"\r\n\r\n", {"", ""}},
        {"  \r\n\t", {"  ", "\t"}},
        {"a\0b\nc"s, {"a"}},
        {"a\r\0\nb"s, {"a"}},
        {"\0a"s, {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> got = SplitClipboardLines(c.text);
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.lines) << testing::PrintToString(c.text);
    }
}

TEST(SplitClipboardLines, LinesAreViewsIntoTheText)
{
    const std::string text = "first\r\nsecond";
    const std::vector<std::string_view> lines = SplitClipboardLines(text);
    ASSERT_EQ(lines.size(), 2u);
    // Offset 7 is the five letters of "first" plus CR and LF.
    EXPECT_EQ(lines[1].data(), text.data() + 7);
}

} // namespace
} // namespace quornel
