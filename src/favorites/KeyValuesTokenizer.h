#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace quornel {

// Splits KeyValues text into strings and braces. Skips white space, "//"
// comments to the end of the line, a UTF-8 byte order mark at the start and
// [$...] condition tags. Quoted strings take the escapes \" \\ \n \t; any
// other backslash stays as it is. Unquoted strings end at white space, a
// quote or a brace.
class KeyValuesTokenizer final {
public:
    enum class Kind { String, Open, Close, End, Fault };
    struct Token {
        Kind kind;
        // The string (for Fault: what is wrong).
        std::string_view text;
        size_t offset;
    };

    // Strings with escapes are unescaped into new entries of unescaped.
    KeyValuesTokenizer(std::string_view data, std::deque<std::string>& unescaped);

    Token Next();

private:
    void SkipBlankAndComments();
    Token Quoted();
    Token Unquoted();

    std::string_view data_;
    std::deque<std::string>& unescaped_;
    size_t pos_ = 0;
};

} // namespace quornel
