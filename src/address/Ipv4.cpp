#include "address/Ipv4.h"

#include "common/DottedQuad.h"
#include "common/Translate.h"

#include <algorithm>
#include <array>
#include <string>

namespace quornel {

namespace ipv4 {

bool IsDigitsOnly(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// Assertions here are part of the check's contract and stay active in every
// build. Their message ends in the source file and line of the check that
// failed: "message (Ipv4.cpp, line 42)". (The compiler's builtins, not
// std::source_location, which the fuzzers' clang does not have.)
[[noreturn]] void FailAssertion(const std::string& message, const char* fileName = __builtin_FILE(), int line = __builtin_LINE())
{
    std::string_view file = fileName;
    file.remove_prefix(std::min(file.size(), file.find_last_of("/\\") + 1));
    throw AssertionError(Fill(Tr("address", "%1 (%2, line %3)"), {message, file, std::to_string(line)}));
}

// The faults a text can have, in the order the check looks for them.
enum class Fault { None, Length, Dots, PieceLength, LeadingZero, Symbols, Range };
using Pieces = std::array<std::string_view, 4>;

// The layout of the text: its length, its dots, then each piece's length and
// leading zero; on success pieces holds the four pieces.
Fault LayoutFault(std::string_view text, Pieces& pieces)
{
    if (text.size() > 15)
        return Fault::Length;
    if (std::count(text.begin(), text.end(), '.') != 3)
        return Fault::Dots;
    size_t start = 0;
    for (std::string_view& piece : pieces) {
        const size_t end = std::min(text.find('.', start), text.size());
        piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty() || piece.size() > 3)
            return Fault::PieceLength;
        if (piece.size() > 1 && piece[0] == '0')
            return Fault::LeadingZero;
    }
    return Fault::None;
}

// The value of one piece of up to three characters, zero-padded or not.
Fault ValueFault(std::string_view piece)
{
    if (!IsDigitsOnly(piece))
        return Fault::Symbols;
    int value = 0;
    for (const char c : piece)
        value = value * 10 + (c - '0');
    return value > 255 ? Fault::Range : Fault::None;
}

} // namespace

std::string PaddedPieces(std::string_view dotted)
{
    const std::string t(dotted);
    Pieces pieces;
    switch (LayoutFault(dotted, pieces)) {
    case Fault::Length:
        FailAssertion(Fill(Tr("address", "Illegal length for IPString![%1(%2)]"), {t, std::to_string(t.size())}));
    case Fault::Dots:
        FailAssertion(Fill(Tr("address", "Must include exactly 3 dots! [%1]"), {t}));
    case Fault::PieceLength:
        throw PlainError(Fill(Tr("address", "IPAddress must include 4 pieces of length 1..3. IPAddressString[%1]"), {t}));
    case Fault::LeadingZero:
        throw PlainError(Fill(Tr("address", "Leading zero not allowed. IPAddressString[%1]"), {t}));
    default:
        break;
    }
    std::string result;
    for (const std::string_view piece : pieces) {
        result.append(3 - piece.size(), '0');
        result.append(piece);
    }
    return result;
}

void CheckPaddedPieces(std::string_view padded, std::string_view dotted)
{
    const std::string t(dotted);
    if (padded.size() != 12)
        FailAssertion(Fill(Tr("address", "Illegal length for IPString![%1 (Length:%2) ]"), {t, std::to_string(padded.size())}));
    for (size_t at = 0; at < 12; at += 3) {
        switch (ValueFault(padded.substr(at, 3))) {
        case Fault::Symbols:
            throw PlainError(Fill(Tr("address", "IP Address contains illegal symbols. IPAddressString[%1]"), {t}));
        case Fault::Range:
            throw PlainError(Fill(Tr("address", "Triplets must be of range 0..255  IPAddressString[%1]"), {t}));
        default:
            break;
        }
    }
}

} // namespace ipv4

void ValidateIPAddress(std::string_view text)
{
    ipv4::CheckPaddedPieces(ipv4::PaddedPieces(text), text);
}

bool IsStrictIPv4(std::string_view text)
{
    return ParseDottedQuad(text).has_value();
}

} // namespace quornel
