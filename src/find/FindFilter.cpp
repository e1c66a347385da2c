/*
 * Turns a FindFilter into Valve's backslash-separated filter string, checks a server's own answer
 * against the parts a master may not have applied, and maps region words to the master's region
 * byte and back, through one table, kRegions.
 */
#include "find/FindFilter.h"

#include "common/Errors.h"
#include "common/Translate.h"

#include <algorithm>
#include <iterator>

namespace quornel::find {

namespace {

// noBackslash and noNul: the messages (marked for translation).
void AppendPair(std::string& text, const char* key, std::string_view value, const char* noBackslash, const char* noNul)
{
    // A backslash would open a key of its own and a NUL would end the request early; the messages
    // arrive untranslated and are translated only when thrown.
    if (value.find('\\') != std::string_view::npos)
        throw QuornelError(Tr("find", noBackslash));
    if (value.find('\0') != std::string_view::npos)
        throw QuornelError(Tr("find", noNul));
    text += '\\';
    text += key;
    text += '\\';
    text.append(value);
}

struct RegionWord {
    Region region;
    const char* name;
};
// RegionNamed and RegionName both search this one table, so each direction of the mapping reads
// the same pairs.
constexpr RegionWord kRegions[] = {
    {Region::UsEast, "us-east"}, {Region::UsWest, "us-west"},         {Region::SouthAmerica, "south-america"},
    {Region::Europe, "europe"},  {Region::Asia, "asia"},              {Region::Australia, "australia"},
    {Region::MiddleEast, "middle-east"}, {Region::Africa, "africa"}, {Region::All, "all"},
};

} // namespace

std::string FilterText(const FindFilter& filter)
{
    // Pairs follow in a fixed order: map "de_dust2" with notEmpty gives
    // \appid\10\gamedir\cstrike\map\de_dust2\empty\1.
    std::string text = "\\appid\\10\\gamedir\\cstrike";
    if (!filter.map.empty())
        AppendPair(text, "map", filter.map, QUORNEL_TEXT_NOOP("find", "the map name can't hold a backslash"),
                   QUORNEL_TEXT_NOOP("find", "the map name can't hold a NUL character"));
    if (!filter.nameMatch.empty())
        AppendPair(text, "name_match", filter.nameMatch, QUORNEL_TEXT_NOOP("find", "the name pattern can't hold a backslash"),
                   QUORNEL_TEXT_NOOP("find", "the name pattern can't hold a NUL character"));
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
            throw QuornelError(Tr("find", "the raw filter can't hold a NUL character"));
        // A raw filter given without its leading backslash gets one, so "nor\2" and "\nor\2" are
        // appended alike.
        if (filter.raw.front() != '\\')
            text += '\\';
        text += filter.raw;
    }
    return text;
}

bool PassesFilter(const FindFilter& filter, const FilterFacts& facts)
{
    if (!filter.map.empty()) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        // Map names must match whole and case-insensitively in ASCII: DE_DUST2 passes for
        // de_dust2, but de_dust does not.
        if (filter.map.size() != facts.map.size() || !std::equal(filter.map.begin(), filter.map.end(), facts.map.begin(),
                                                                  [&](char a, char b) { return lower(a) == lower(b); }))
            return false;
    }
    if (filter.notEmpty && facts.players <= 0)
        return false;
    // Full is judged only when the server gives a maximum: 10 of 10 fails, while 10 players with a
    // maximum of 0 passes.
    if (filter.notFull && facts.maxPlayers > 0 && facts.players >= facts.maxPlayers)
        return false;
    // A password fails the filter only when the source tells whether there is one.
    if (filter.noPassword && facts.passwordKnown && facts.password)
        return false;
    return true;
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
    // A region byte missing from the table names as all.
    return "all";
}

const char* RegionNames()
{
    return "us-east us-west south-america europe asia australia middle-east africa all";
}

} // namespace quornel::find
