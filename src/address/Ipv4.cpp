#include "address/Ipv4.h"

#include <algorithm>

// Assertions here are part of the check's contract and stay active in every build.
#define QUORNEL_IP_ASSERT(condition, message)                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            throw AssertionError(Format("%s (%s, line %d)", std::string(message).c_str(), __FILE_NAME__, __LINE__)); \
    } while (false)

namespace quornel {

namespace ipaddr {

std::string ExtractPiece(std::string_view text, int n, char delimiter)
{
    std::string_view rest = text;
    std::string_view piece;
    for (int pass = 0; pass < n; ++pass) {
        if (rest.empty())
            return std::string();
        const size_t p = rest.find(delimiter);
        if (p == std::string_view::npos) {
            piece = rest;
            rest = std::string_view();
        } else {
            piece = rest.substr(0, p);
            rest.remove_prefix(p + 1);
        }
    }
    return std::string(piece);
}

int CountChar(std::string_view text, char c)
{
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}

bool IsDigitsOnly(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string IPStrToTriplets(std::string_view text)
{
    const std::string t(text);
    QUORNEL_IP_ASSERT(t.size() <= 15, Format("Illegal length for IPString![%s(%d)]", t.c_str(), static_cast<int>(t.size())));
    QUORNEL_IP_ASSERT(CountChar(t, '.') == 3, Format("Must include exactly 3 dots! [%s]", t.c_str()));
    std::string result;
    for (int n = 1; n <= 4; ++n) {
        std::string piece = ExtractPiece(t, n, '.');
        if (piece.empty() || piece.size() > 3)
            throw PlainError(Format("IPAddress must include 4 pieces of length 1..3. IPAddressString[%s]", t.c_str()));
        if (piece.size() > 1 && piece[0] == '0')
            throw PlainError(Format("Leading zero not allowed. IPAddressString[%s]", t.c_str()));
        piece.insert(0, 3 - piece.size(), '0');
        result += piece;
    }
    return result;
}

void CheckTriplets(std::string_view triplets, std::string_view dotted)
{
    const std::string t(dotted);
    QUORNEL_IP_ASSERT(triplets.size() == 12,
                      Format("Illegal length for IPString![%s (Length:%d) ]", t.c_str(), static_cast<int>(triplets.size())));
    for (int n = 1; n <= 4; ++n) {
        const std::string_view d = triplets.substr(static_cast<size_t>(3 * (n - 1)), 3);
        if (!IsDigitsOnly(d))
            throw PlainError(Format("%s. IPAddressString[%s]", "IP Address contains illegal symbols", t.c_str()));
        const int value = (d[0] - '0') * 100 + (d[1] - '0') * 10 + (d[2] - '0');
        if (value < 0 || value > 255)
            throw PlainError(Format("Triplets must be of range 0..255  IPAddressString[%s]", t.c_str()));
    }
}

} // namespace ipaddr

void ValidateIPAddress(std::string_view text)
{
    ipaddr::CheckTriplets(ipaddr::IPStrToTriplets(text), text);
}

bool IsStrictIPv4(std::string_view text)
{
    // Same acceptance as ValidateIPAddress, without building messages.
    if (text.size() > 15)
        return false;
    int pieces = 0;
    size_t start = 0;
    while (true) {
        const size_t end = std::min(text.find('.', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (piece.empty() || piece.size() > 3 || !ipaddr::IsDigitsOnly(piece))
            return false;
        if (piece.size() > 1 && piece[0] == '0')
            return false;
        int value = 0;
        for (const char c : piece)
            value = value * 10 + (c - '0');
        if (value > 255)
            return false;
        ++pieces;
        if (end == text.size())
            break;
        start = end + 1;
    }
    return pieces == 4;
}

} // namespace quornel
