#include "find/FindFilter.h"

#include "common/Errors.h"

#include <iterator>

namespace quornel::find {

namespace {

void AppendPair(std::string& text, const char* key, std::string_view value, const char* what)
{
    if (value.find('\\') != std::string_view::npos)
        throw QuornelError(std::string(what) + " can't hold a backslash");
    if (value.find('\0') != std::string_view::npos)
        throw QuornelError(std::string(what) + " can't hold a NUL character");
    text += '\\';
    text += key;
    text += '\\';
    text.append(value);
}

struct RegionWord {
    Region region;
    const char* name;
};
constexpr RegionWord kRegions[] = {
    {Region::UsEast, "us-east"}, {Region::UsWest, "us-west"},         {Region::SouthAmerica, "south-america"},
    {Region::Europe, "europe"},  {Region::Asia, "asia"},              {Region::Australia, "australia"},
    {Region::MiddleEast, "middle-east"}, {Region::Africa, "africa"}, {Region::All, "all"},
};

} // namespace

std::string FilterText(const FindFilter& filter)
{
    std::string text = "\\appid\\10\\gamedir\\cstrike";
    if (!filter.map.empty())
        AppendPair(text, "map", filter.map, "the map name");
    if (!filter.nameMatch.empty())
        AppendPair(text, "name_match", filter.nameMatch, "the name pattern");
    if (filter.notEmpty)
        text += "\\empty\\1";
    if (filter.notFull)
        text += "\\full\\1";
    if (filter.noPassword)
        text += "\\password\\0";
    if (filter.secure)
        text += "\\secure\\1";
    if (filter.dedicated)
        text += "\\dedicated\\1";
    if (!filter.raw.empty()) {
        // Its backslashes are its own syntax; a NUL would still cut the request.
        if (filter.raw.find('\0') != std::string::npos)
            throw QuornelError("the raw filter can't hold a NUL character");
        if (filter.raw.front() != '\\')
            text += '\\';
        text += filter.raw;
    }
    return text;
}

std::optional<Region> RegionNamed(std::string_view name)
{
    for (const RegionWord& word : kRegions) {
        if (name == word.name)
            return word.region;
    }
    return std::nullopt;
}

const char* RegionName(Region region)
{
    for (const RegionWord& word : kRegions) {
        if (word.region == region)
            return word.name;
    }
    return "all";
}

const char* RegionNames()
{
    return "us-east us-west south-america europe asia australia middle-east africa all";
}

} // namespace quornel::find
