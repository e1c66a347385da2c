// UTF-8 into UTF-16 for a console's wide API: whole characters only, in
// whatever pieces the bytes come.
#include "platform/ConsoleText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quornel {
namespace {

std::u16string Converted(std::string_view bytes)
{
    Utf8ToUtf16 decoder;
    std::u16string text;
    decoder.Convert(bytes, text);
    decoder.Finish(text);
    return text;
}

TEST(Utf8ToUtf16, ValidAndBrokenText)
{
    const struct {
        const char* bytes;
        std::u16string text;
    } cases[] = {
        {"", u""},
        {"a\tb\r\n", u"a\tb\r\n"},
        {"\xD0\xA1\xD0\xB5rver", u"\u0421\u0435rver"},
        {"\xE2\x82\xAC 5", u"\u20AC 5"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        // Outside the first plane: a surrogate pair.
        {"\xF0\x9F\x98\x80!", u"\U0001F600!"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        // A name in a legacy code page: each byte one replacement, the ASCII kept.
        {"Sch\xF6n \xC4rger", u"Sch\uFFFDn \uFFFDrger"},
        {"\x80\xBF", u"\uFFFD\uFFFD"},
        {"\xFF\xFE", u"\uFFFD\uFFFD"},
        // Overlong forms, surrogates and code points past U+10FFFF.
        {"\xC0\xAF", u"\uFFFD\uFFFD"},
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        // A cut sequence counts once, and the byte that cut it is read afresh.
        {"\xE2\x82" "A", u"\uFFFD" "A"},
        {"\xF0\x9F\x98\xD0\x96", u"\uFFFD\u0416"},
        {"x\xE2\x82", u"x\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Converted(c.bytes), c.text) << c.bytes;
}

TEST(Utf8ToUtf16, PiecesCutAnywhereGiveTheSameText)
{
    const std::string bytes = "a\xD0\xA1\xE2\x82\xAC\xF0\x9F\x98\x80\xFF\xE2\x82z";
    const std::u16string whole = Converted(bytes);
    ASSERT_EQ(whole, u"a\u0421\u20AC\U0001F600\uFFFD\uFFFDz");
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        Utf8ToUtf16 decoder;
        std::u16string text;
        decoder.Convert(std::string_view(bytes).substr(0, cut), text);
        decoder.Convert(std::string_view(bytes).substr(cut), text);
        decoder.Finish(text);
        EXPECT_EQ(text, whole) << "cut at " << cut;
    }
    // One byte at a time.
    Utf8ToUtf16 decoder;
    std::u16string text;
    for (const char byte : bytes)
        decoder.Convert(std::string_view(&byte, 1), text);
    decoder.Finish(text);
    EXPECT_EQ(text, whole);
}

// What a console would have been handed, write by write.
struct WritesSeen {
    std::vector<std::u16string> writes;
    bool fail = false;

    WideTextBuffer::Writer Writer()
    {
        return [this](std::u16string_view text) {
            if (fail)
                return false;
            writes.emplace_back(text);
            return true;
        };
    }
    std::u16string All() const
    {
        std::u16string all;
        for (const auto& write : writes)
            all += write;
        return all;
    }
};

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

TEST(WideTextBuffer, WritesWholeCharactersWhenFullOnFlushAndAtTheEnd)
{
    WritesSeen seen;
    std::u16string expected;
    {
        WideTextBuffer buffer(seen.Writer());
        std::ostream out(&buffer);
        // Longer than the buffer, with characters of every length across its edges.
        for (int i = 0; i < 3000; ++i) {
            out << "\xF0\x9F\x98\x80\xD0\x96x\xE2\x82\xAC";
            expected += u"\U0001F600\u0416x\u20AC";
        }
        out << "\n";
        expected += u"\n";
        EXPECT_GT(seen.writes.size(), 1u);
        out << "end" << std::flush;
        expected += u"end";
        EXPECT_EQ(seen.All(), expected);
        // A character cut when the stream ends shows as a replacement.
        out << "\xD0";
        EXPECT_TRUE(out.good());
    }
    expected += u"\uFFFD";
    EXPECT_EQ(seen.All(), expected);
    for (const auto& write : seen.writes) {
        ASSERT_FALSE(write.empty());
        EXPECT_FALSE(IsHighSurrogate(write.back()));
    }
}

TEST(WideTextBuffer, AFailedWriteFailsTheStream)
{
    WritesSeen seen;
    WideTextBuffer buffer(seen.Writer());
    std::ostream out(&buffer);
    out << "kept" << std::flush;
    EXPECT_TRUE(out.good());
    seen.fail = true;
    out << "lost" << std::flush;
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(seen.All(), u"kept");
}

} // namespace
} // namespace quornel
