/*
 * Decodes UTF-8 into UTF-16 with a streaming state machine and feeds it from a stream buffer to a
 * writer callback. Utf8ToUtf16 carries a partial character across Convert calls in codePoint_,
 * needed_ and seen_, together with the allowed range of the next continuation byte. WideTextBuffer
 * fills a 4 KiB array, and Send converts it, resets the put area and passes the text on.
 */
#include "platform/ConsoleText.h"

namespace quornel {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void Append(char32_t codePoint, std::u16string& out)
{
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    codePoint -= 0x10000;
    // Beyond the BMP, for example U+1F600: subtracting 0x10000 gives 0xF600, so the high unit is
    // 0xD800+0x3D=0xD83D and the low unit is 0xDC00+0x200=0xDE00.
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

} // namespace

void Utf8ToUtf16::Reset()
{
    codePoint_ = 0;
    needed_ = 0;
    seen_ = 0;
    lower_ = 0x80;
    upper_ = 0xBF;
}

void Utf8ToUtf16::Convert(std::string_view bytes, std::u16string& out)
{
    out.reserve(out.size() + bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (needed_ == 0) {
            ++i;
            if (byte < 0x80) {
                out.push_back(byte);
            } else if (byte >= 0xC2 && byte <= 0xDF) {
                // 0xC0 and 0xC1 are left out because they could only start overlong two-byte
                // forms.
                needed_ = 1;
                codePoint_ = byte & 0x1F;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                // No overlong forms, no surrogates.
                if (byte == 0xE0)
                    lower_ = 0xA0;
                else if (byte == 0xED)
                    upper_ = 0x9F;
                needed_ = 2;
                codePoint_ = byte & 0x0F;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                // No overlong forms, nothing past U+10FFFF.
                if (byte == 0xF0)
                    lower_ = 0x90;
                else if (byte == 0xF4)
                    upper_ = 0x8F;
                needed_ = 3;
                codePoint_ = byte & 0x07;
            } else {
                out.push_back(kReplacement);
            }
            continue;
        }
        // lower_ and upper_ narrow only the first continuation byte after E0, ED, F0 or F4, so E0
        // 80 fails here because 0x80 < 0xA0. i is not advanced, so the rejected byte is decoded
        // again as a lead byte.
        if (byte < lower_ || byte > upper_) {
            // The cut sequence counts as one; this byte starts afresh.
            Reset();
            out.push_back(kReplacement);
            continue;
        }
        ++i;
        lower_ = 0x80;
        upper_ = 0xBF;
        codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
        if (++seen_ == needed_) {
            Append(codePoint_, out);
            Reset();
        }
    }
}

void Utf8ToUtf16::Finish(std::u16string& out)
{
    if (needed_ != 0)
        out.push_back(kReplacement);
    Reset();
}

WideTextBuffer::WideTextBuffer(Writer write) : write_(std::move(write))
{
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

WideTextBuffer::~WideTextBuffer()
{
    Send(true);
}

WideTextBuffer::int_type WideTextBuffer::overflow(int_type ch)
{
    // The full array is drained before ch is stored, so the reset put area has room for it.
    if (!Send(false))
        return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int WideTextBuffer::sync()
{
    return Send(false) ? 0 : -1;
}

bool WideTextBuffer::Send(bool end)
{
    text_.clear();
    decoder_.Convert(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())), text_);
    if (end)
        decoder_.Finish(text_);
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    // A character cut at the array's end stays in decoder_, so only whole characters reach write_,
    // and an empty result skips the call.
    return text_.empty() || write_(text_);
}

} // namespace quornel
