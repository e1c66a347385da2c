#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quornel::find {

// What the user asks the sources for. Empty texts and false flags ask for
// nothing; the game (appid 10, gamedir cstrike) is always asked for.
struct FindFilter {
    std::string map;
    std::string nameMatch; // '*' matches any run of characters
    bool notEmpty = false;
    bool notFull = false;
    bool noPassword = false;
    bool secure = false;
    bool dedicated = false;
    // Appended as it stands, for those who know the syntax (\nor\2\map\x\...).
    std::string raw;
};

// The filter in Valve's syntax, the same for the master servers and the Web
// API: "\appid\10\gamedir\cstrike" and a "\key\value" pair per wish. Raises
// QuornelError when a value holds a backslash (it would start a key of its
// own) or a NUL (it would end the master's request early).
std::string FilterText(const FindFilter& filter);

// What a server tells of itself that a filter asks about.
struct FilterFacts {
    std::string_view map;
    int players = 0;
    int maxPlayers = 0;
    bool password = false;
    bool passwordKnown = false; // the Web API's list does not tell it
};

// Whether a server's own answer passes the filter's map, not empty, not full
// and no password (a community master may not have applied them). The name
// pattern, secure, dedicated and the raw filter are the source's to apply.
bool PassesFilter(const FindFilter& filter, const FilterFacts& facts);

// The master servers' region byte.
enum class Region : uint8_t {
    UsEast = 0x00,
    UsWest = 0x01,
    SouthAmerica = 0x02,
    Europe = 0x03,
    Asia = 0x04,
    Australia = 0x05,
    MiddleEast = 0x06,
    Africa = 0x07,
    All = 0xFF,
};

// "us-east", "us-west", "south-america", "europe", "asia", "australia",
// "middle-east", "africa", "all"; nullopt for any other word.
std::optional<Region> RegionNamed(std::string_view name);
const char* RegionName(Region region);
// The names above, space-separated, for messages and help.
const char* RegionNames();

} // namespace quornel::find
