#pragma once

// Deterministic rows for the benchmarks and the comparison script: the same
// addresses and names on every run, shaped like those of a real master list.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quornel::bench {

// Distinct for every i below 2^32 (multiplication by an odd number is a
// bijection), in a scrambled order so that no list starts out sorted.
inline std::string BenchAddress(uint64_t i)
{
    const uint32_t v = static_cast<uint32_t>(i) * 2654435761u;
    std::string text;
    text.reserve(21);
    text += std::to_string(v >> 24);
    text += '.';
    text += std::to_string((v >> 16) & 255);
    text += '.';
    text += std::to_string((v >> 8) & 255);
    text += '.';
    text += std::to_string(v & 255);
    text += ':';
    text += std::to_string(27015 + i % 7);
    return text;
}

// Names of mixed length and letter case; one row in five has none.
inline std::string BenchName(uint64_t i)
{
    static constexpr std::array<std::string_view, 8> kTags = {"][ Moltrix ][ ", "[EU] ", "|DE| ", "", "~PRO~ ", "[US-East] ", "", "#1 "};
    static constexpr std::array<std::string_view, 8> kMaps = {"Dust2 Only", "de_inferno 24/7", "Public CS Server", "aim_map FFA",
                                                              "Office & Italy", "Zombie Mod", "GunGame", "cs_assault Classic"};
    if (i % 5 == 4)
        return {};
    std::string name(kTags[(i / 5) % kTags.size()]);
    name += kMaps[(i * 7 / 3) % kMaps.size()];
    name += " #";
    name += std::to_string(i % 1000);
    return name;
}

} // namespace quornel::bench
