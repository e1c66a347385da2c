#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>

namespace quornel {

// Reads UTF-8 that arrives in pieces as UTF-16, for a console's wide API.
// A character cut at the end of a piece waits for the rest. Bytes that start
// no valid character (a server name in a legacy code page, say) become
// U+FFFD each, the longest start of a valid sequence counting as one, so
// the text around them still shows.
class Utf8ToUtf16 {
public:
    // Appends the UTF-16 of bytes to out.
    void Convert(std::string_view bytes, std::u16string& out);
    // The text ends: a character still cut becomes U+FFFD.
    void Finish(std::u16string& out);

private:
    void Reset();

    char32_t codePoint_ = 0;
    int needed_ = 0;
    int seen_ = 0;
    unsigned char lower_ = 0x80;
    unsigned char upper_ = 0xBF;
};

// A stream buffer that takes UTF-8 bytes and hands them to write as UTF-16
// text, in whole characters, when it is full, when the stream flushes and at
// its end. write returns false when the text could not be written; the
// stream then fails as it would on a full disk.
class WideTextBuffer final : public std::streambuf {
public:
    using Writer = std::function<bool(std::u16string_view)>;

    explicit WideTextBuffer(Writer write);
    ~WideTextBuffer() override;

    WideTextBuffer(const WideTextBuffer&) = delete;
    WideTextBuffer& operator=(const WideTextBuffer&) = delete;

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool Send(bool end);

    Writer write_;
    Utf8ToUtf16 decoder_;
    std::array<char, 4096> bytes_{};
    std::u16string text_;
};

} // namespace quornel
