#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quornel {

// Whether a whole number may carry a sign ("+5", "-5"): the settings file's
// values may, what the user types on the command line or into an address
// may not.
enum class Sign { None, Allowed };

// A whole number written in decimal digits, from least to most; nullopt for
// any other text (empty, a blank, a letter, a number out of the range,
// however many digits it has). Leading zeros are digits like any other.
std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t least, int64_t most, Sign sign = Sign::None);

} // namespace quornel
