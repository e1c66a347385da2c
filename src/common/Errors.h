#pragma once

#include <stdexcept>
#include <string>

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
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace quornel
