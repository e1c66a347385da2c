#pragma once

#include "common/Errors.h"

#include <string>
#include <string_view>

namespace quornel {

// A failed check of the text's layout (its length, its dots): the message
// names the fault and the check, "message (Ipv4.cpp, line n)".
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

// True when ValidateIPAddress accepts the text: ParseDottedQuad reads it.
// Quick, raises nothing.
bool IsStrictIPv4(std::string_view text);

// The two steps of ValidateIPAddress, each with its own messages.
namespace ipv4 {
// The four pieces, each zero-padded to three characters ("10.0.12.255" gives
// "010000012255"); raises on a fault of the layout: length, dots, a piece's
// length, a leading zero.
std::string PaddedPieces(std::string_view dotted);
// Raises unless each three-character piece of padded is a number 0..255;
// dotted is the text the pieces came from, for the message.
void CheckPaddedPieces(std::string_view padded, std::string_view dotted);
bool IsDigitsOnly(std::string_view text);
} // namespace ipv4

} // namespace quornel
