#pragma once

#include <stdexcept>
#include <string>

// Format strings checked where the compiler can; MinGW's C++ runtime formats
// like glibc (%zu and all), which its default "printf" check does not know.
#if defined(__MINGW32__)
#define QUORNEL_PRINTF_FORMAT(f, a) __attribute__((format(gnu_printf, f, a)))
#elif defined(__GNUC__)
#define QUORNEL_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define QUORNEL_PRINTF_FORMAT(f, a)
#endif

namespace quornel {

// Every failure that reaches the user carries the text to show; the window
// layer catches these once and shows them in the default error display.
class QuornelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ends an operation without any message.
class AbortError : public QuornelError {
public:
    AbortError() : QuornelError("") {}
};

// The text the default error display shows for a message: a full stop is
// appended when the last character sorts after ".".
std::string DefaultErrorDisplayText(const std::string& message);

// printf-style formatting into a std::string.
std::string Format(const char* format, ...) QUORNEL_PRINTF_FORMAT(1, 2);

} // namespace quornel
