/*
 * Scans the KeyValues bytes left to right from pos_, one token for each Next call. Next skips
 * blanks, comments and condition tags. It returns braces itself and leaves strings to Quoted or
 * Unquoted. Token offsets count bytes from the start of data, byte order mark included.
 */
#include "favorites/KeyValuesTokenizer.h"

#include "common/Text.h"
#include "common/Translate.h"

#include <cstring>

namespace quornel {

namespace {

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool EndsUnquoted(char c)
{
    return IsTrimmable(c) || c == '"' || c == '{' || c == '}';
}

} // namespace

KeyValuesTokenizer::KeyValuesTokenizer(std::string_view data, std::deque<std::string>& unescaped)
    : data_(data), unescaped_(unescaped)
{
    if (data_.substr(0, 3) == "\xEF\xBB\xBF")
        pos_ = 3;
}

void KeyValuesTokenizer::SkipBlankAndComments()
{
    for (;;) {
        while (pos_ < data_.size() && IsTrimmable(data_[pos_]))
            ++pos_;
        // A comment stops before its line end, and the loop then starts again at that byte.
        if (data_.compare(pos_, 2, "//") != 0)
            return;
        while (pos_ < data_.size() && !IsLineEnd(data_[pos_]))
            ++pos_;
    }
}

KeyValuesTokenizer::Token KeyValuesTokenizer::Next()
{
    for (;;) {
        SkipBlankAndComments();
        if (pos_ >= data_.size())
            return {Kind::End, {}, data_.size()};
        const size_t start = pos_;
        const char c = data_[pos_];
        if (c == '{' || c == '}') {
            ++pos_;
            return {c == '{' ? Kind::Open : Kind::Close, data_.substr(start, 1), start};
        }
        if (c == '"')
            return Quoted();
        // Only [$ or [! starts a condition tag; any other [ begins an unquoted string. A tag must
        // close on its own line, or reading faults.
        if (c == '[' && pos_ + 1 < data_.size() && (data_[pos_ + 1] == '$' || data_[pos_ + 1] == '!')) {
            size_t end = pos_ + 1;
            while (end < data_.size() && data_[end] != ']' && !IsLineEnd(data_[end]))
                ++end;
            if (end >= data_.size() || data_[end] != ']')
                return {Kind::Fault, QUORNEL_TEXT_NOOP("favorites", "unclosed condition tag"), start};
            pos_ = end + 1;
            continue;
        }
        return Unquoted();
    }
}

KeyValuesTokenizer::Token KeyValuesTokenizer::Quoted()
{
    const size_t open = pos_;
    const size_t first = open + 1;
    size_t end = first;
    // Fast path: a string without a backslash is a view into data and needs no storage.
    while (end < data_.size() && data_[end] != '"' && data_[end] != '\\')
        ++end;
    if (end < data_.size() && data_[end] == '"') {
        pos_ = end + 1;
        return {Kind::String, data_.substr(first, end - first), open};
    }
    if (end >= data_.size())
        return {Kind::Fault, QUORNEL_TEXT_NOOP("favorites", "unclosed quote"), open};

    std::string text(data_.substr(first, end - first));
    while (end < data_.size() && data_[end] != '"') {
        const char c = data_[end];
        // A backslash as the last byte is kept as it is, and the loop then ends at the end of
        // data, which gives an unclosed quote.
        if (c != '\\' || end + 1 >= data_.size()) {
            text.push_back(c);
            ++end;
            continue;
        }
        switch (data_[end + 1]) {
        case '"': text.push_back('"'); break;
        case '\\': text.push_back('\\'); break;
        case 'n': text.push_back('\n'); break;
        case 't': text.push_back('\t'); break;
        // An unknown escape keeps both bytes, so \q stays \q; an escaped quote never ends the
        // string.
        default: text.append(data_.substr(end, 2)); break;
        }
        end += 2;
    }
    if (end >= data_.size())
        return {Kind::Fault, QUORNEL_TEXT_NOOP("favorites", "unclosed quote"), open};
    pos_ = end + 1;
    // A deque keeps its earlier strings in place as it grows, so views handed out before stay
    // valid.
    unescaped_.push_back(std::move(text));
    return {Kind::String, unescaped_.back(), open};
}

KeyValuesTokenizer::Token KeyValuesTokenizer::Unquoted()
{
    // Called only when the byte at pos_ does not end an unquoted string, so the token holds at
    // least one byte.
    const size_t start = pos_;
    while (pos_ < data_.size() && !EndsUnquoted(data_[pos_]))
        ++pos_;
    return {Kind::String, data_.substr(start, pos_ - start), start};
}

} // namespace quornel
