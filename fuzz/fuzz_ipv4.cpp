// ValidateIPAddress accepts exactly the strict dotted quads, and rejects
// everything else with its own errors in the documented order.
#include "FuzzSupport.h"

#include "address/Ipv4.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace quornel;

namespace {

// Written from the definition, sharing nothing with the module.
bool IsDottedQuad(std::string_view text)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Splits at every dot and keeps empty pieces, so "1..2.3" gives four pieces, one of them
    // empty, and "1.2.3.4." gives five; both fail below.
    for (;;) {
        const size_t dot = text.find('.', start);
        pieces.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (pieces.size() != 4)
        return false;
    for (const std::string_view piece : pieces) {
        // A lone "0" passes while "01" fails; the three-digit cap keeps value at most 999 before
        // the 255 test.
        if (piece.empty() || piece.size() > 3 || (piece.size() > 1 && piece[0] == '0'))
            return false;
        int value = 0;
        for (const char c : piece) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    std::optional<std::string> rejection;
    bool assertion = false;
    try {
        ValidateIPAddress(text);
    } catch (const AssertionError& e) {
        rejection = e.what();
        assertion = true;
    } catch (const PlainError& e) {
        rejection = e.what();
    }

    const bool expected = IsDottedQuad(text);
    // The module must accept exactly the texts the model accepts, whatever error it throws for the
    // others.
    FUZZ_CHECK(expected == !rejection.has_value());
    FUZZ_CHECK(IsStrictIPv4(text) == expected);
    if (text.size() > 15)
        FUZZ_CHECK(assertion && rejection->starts_with("Illegal length for IPString!["));
    else if (std::count(text.begin(), text.end(), '.') != 3)
        FUZZ_CHECK(assertion && rejection->starts_with("Must include exactly 3 dots! ["));
    else if (rejection)
        FUZZ_CHECK(!assertion);
    return 0;
}
