/*
 * Appid helpers for favourites files: mapping a game folder to its appid, bringing tagged values
 * to one form, ordering and counting them, and telling from a file's path which account owns it.
 * NormalAppId's form is what AppIdLess and IsGamesEntry expect, because both rely on numbers
 * having no leading zeros.
 */
#include "favorites/SteamGames.h"

#include "common/Text.h"
#include "favorites/KeyValues.h"

#include <algorithm>
#include <vector>

namespace quornel {

namespace {

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// The pieces of a path between separators of either kind.
std::vector<std::string_view> PiecesOf(std::string_view path)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Running to path.size() inclusive flushes the last piece. Empty pieces from leading, doubled
    // or trailing separators are dropped: "//a\\b/" gives "a" and "b".
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || IsSeparator(path[i])) {
            if (i > start)
                pieces.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

} // namespace

std::optional<std::string> AppIdOfGameDir(std::string_view gameDir)
{
    if (EqualsIgnoringCase(gameDir, "cstrike"))
        return "10";
    if (EqualsIgnoringCase(gameDir, "czero"))
        return "80";
    if (EqualsIgnoringCase(gameDir, "csource"))
        return "240";
    return std::nullopt;
}

std::string NormalAppId(std::optional<std::string_view> value)
{
    // A missing value becomes "", which is not digits and comes back as "". "  0080 " gives "80",
    // "000" gives "", and " abc " gives "abc".
    const std::string_view text = Trimmed(value.value_or(""));
    if (!AllDigits(text))
        return std::string(text);
    const size_t first = text.find_first_not_of('0');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

bool AppIdLess::operator()(const std::string& a, const std::string& b) const
{
    const bool numberA = AllDigits(a), numberB = AllDigits(b);
    // Numbers sort before other texts, so "" and "abc" come after every number.
    if (numberA != numberB)
        return numberA;
    // Without leading zeros a longer number is larger: "80" comes before "240", though bytes alone
    // put "240" first.
    if (numberA && a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::string DescribeAppIdCounts(const AppIdCounts& counts)
{
    std::string text;
    // The map is ordered by AppIdLess, so the text lists numbers in numeric order; an empty map
    // gives "".
    for (const auto& [appid, count] : counts) {
        if (!text.empty())
            text += ", ";
        text += appid + ": " + std::to_string(count);
    }
    return text;
}

size_t TotalOf(const AppIdCounts& counts)
{
    size_t total = 0;
    for (const auto& entry : counts)
        total += entry.second;
    return total;
}

FavoritesGame GameForFile(std::string appid, std::string_view path)
{
    FavoritesGame game;
    game.appid = std::move(appid);
    const std::vector<std::string_view> pieces = PiecesOf(path);
    // The pair needs at least one piece after the digits, so a path ending in "userdata/42" gives
    // no account. When several pairs occur, the last one sets the account; with none it stays "0".
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (EqualsIgnoringCase(pieces[i], "userdata") && AllDigits(pieces[i + 1]) && i + 2 < pieces.size()) {
            game.accountId = std::string(pieces[i + 1]);
            game.steamAccountFile = true;
        }
    }
    // The file name alone marks a Steam account's file, even outside a userdata folder.
    if (!pieces.empty() && EqualsIgnoringCase(pieces.back(), "serverbrowser_hist.vdf"))
        game.steamAccountFile = true;
    return game;
}

} // namespace quornel
