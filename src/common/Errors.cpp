/*
 * Two helpers for error texts: the full stop the default error display adds, and printf-style
 * formatting into a std::string.
 */
#include "common/Errors.h"

#include <cstdarg>
#include <cstdio>

namespace quornel {

std::string DefaultErrorDisplayText(const std::string& message)
{
    // Bytes are compared as unsigned, so "x" and any byte from 0x80 up get a full stop, while
    // "done." and "(x)" stay as they are.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // A va_list is used up when read, so the length is measured on a copy. The +1 leaves room for
    // the terminator, which the last resize drops, and a failed or empty format gives an empty
    // string.
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (size > 0) {
        out.resize(static_cast<size_t>(size) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(size));
    }
    va_end(args);
    return out;
}

} // namespace quornel
