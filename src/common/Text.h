#pragma once

#include <string_view>

namespace quornel {

// The characters a line's ends lose when it is trimmed: codes 0..32.
inline bool IsTrimmable(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// The text without characters 0..32 at either end. Inline: readers call it
// for every line of files with millions of lines.
inline std::string_view Trimmed(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsTrimmable(text[begin]))
        ++begin;
    while (end > begin && IsTrimmable(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace quornel
