#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quornel {

// Steam keeps one favourites file for every game of an account and tags each
// entry with the game's Steam number (its "appid") and the account's. An
// entry without an appid, or with 0, was written by the game's own browser
// or an older export: it counts as the game's whose file is being edited.

// The appid of a game folder: "cstrike" 10, "czero" 80, "csource" 240 (any
// letter case); nothing for another folder.
std::optional<std::string> AppIdOfGameDir(std::string_view gameDir);

// An appid value as decimal text without leading zeros; "" for a missing,
// blank or zero one (an untagged entry); a value that is no number stays as
// it is, trimmed, so that it never matches a game's.
std::string NormalAppId(std::optional<std::string_view> value);

// Decimal texts in numeric order, other texts after them in byte order.
struct AppIdLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// How many entries of each other game were left alone, by appid.
using AppIdCounts = std::map<std::string, size_t, AppIdLess>;

// "240: 1, 440: 2"
std::string DescribeAppIdCounts(const AppIdCounts& counts);

size_t TotalOf(const AppIdCounts& counts);

// The game whose favourites an export writes, and what its new entries carry.
struct FavoritesGame {
    std::string appid = "10";    // NormalAppId form, never ""
    std::string accountId = "0"; // the Steam account's number
    // New entries carry "LastPlayed", "appid" and "accountid" even where no
    // old entry shows which keys the file's entries have.
    bool steamAccountFile = false;
};

// The game of appid for the file at path: its account is the name of the
// "userdata/<digits>" folder the file lies in ("0" when it lies in none),
// and such a file, or one named serverbrowser_hist.vdf, is a Steam account's.
FavoritesGame GameForFile(std::string appid, std::string_view path);

// Whether an entry tagged with appid (NormalAppId form) is the game's.
inline bool IsGamesEntry(const std::string& entryAppId, const std::string& gameAppId)
{
    return entryAppId.empty() || entryAppId == gameAppId;
}

} // namespace quornel
