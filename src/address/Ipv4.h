#pragma once

#include "common/Errors.h"

#include <string>
#include <string_view>

namespace quornel {

// A failed internal assertion: "message (file, line n)".
class AssertionError : public QuornelError {
public:
    using QuornelError::QuornelError;
};

// An ordinary rejection carrying just the check's message.
class PlainError : public QuornelError {
public:
    using QuornelError::QuornelError;
};

// Returns for a strict dotted-quad IPv4 address (four decimal pieces 0..255,
// no leading zeros, nothing else); raises AssertionError or PlainError otherwise.
void ValidateIPAddress(std::string_view text);

// True when ValidateIPAddress accepts the text. Quick, raises nothing.
bool IsStrictIPv4(std::string_view text);

namespace ipaddr {
std::string IPStrToTriplets(std::string_view text);
void CheckTriplets(std::string_view triplets, std::string_view dotted);
std::string ExtractPiece(std::string_view text, int n, char delimiter);
int CountChar(std::string_view text, char c);
bool IsDigitsOnly(std::string_view text);
} // namespace ipaddr

} // namespace quornel
