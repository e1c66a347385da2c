#pragma once

#include "favorites/SteamGames.h"
#include "list/ServerList.h"

#include <vector>

#include <string>
#include <string_view>

// The texts that an export into a favourites file writes, made without
// touching any file.
namespace quornel {

// One server an export adds, renames or finds missing from the list.
struct FavoriteChange {
    std::string address;
    std::string name;    // the list's name; for a missing one the file's
    std::string oldName; // the file's name of a renamed one

    bool operator==(const FavoriteChange&) const = default;
};

// What an export into a favourites file changes, in the file's order (added
// ones in the list's).
struct FavoritesChanges {
    std::vector<FavoriteChange> added;
    std::vector<FavoriteChange> renamed;
    // The game's entries whose address is not in the list: removed when
    // missingRemoved, else kept as they are.
    std::vector<FavoriteChange> missing;
    bool missingRemoved = false;
    // The entries of other games, left byte for byte, by appid.
    AppIdCounts otherGames;

    size_t OtherGamesCount() const;
};

struct ComposedFavorites {
    std::string text;
    FavoritesChanges changes;
};

// The text of a favourites file, of any of the layouts the import reads, with
// the game's favourites brought in step with the list; every byte outside
// what changes stays as it is in original (a NUL byte and all after it
// included).
//
// The target is the block keyed "favorites" (any letter case, any depth).
// Its entries of other games (SteamGames.h) are never touched. An entry of
// the game whose address a row has keeps its key, its place and every value
// but "name", which becomes the row's; one whose address no row has stays
// as it is, or is dropped (with its lines) when removeMissing is set. Each
// row no entry of the game has becomes a new entry at the block's end, keyed
// one past the highest decimal key in use (from "1" in an empty block), with
// "name" and "address" as the first old entry spells them, then that entry's
// other keys whose values are decimal numbers: "appid" the game's, "accountid"
// the game's account and the others "0". Indentation and the key/value
// separator follow the first old entry (else the block's indentation plus a
// tab, and two tabs); line ends follow the file. A file without such a block
// gets one as the last child of its first top-level block.
//
// Raises QuornelError, naming fileName, when original cannot be read whole
// (with the fault's line) or holds more than one "favorites" block: a guess
// there could lose another game's favourites. (No row holds a NUL byte,
// which would cut the file short for every reader: the list keeps none.)
ComposedFavorites ComposeFavoritesInto(std::string_view original, const ServerList& list, const FavoritesGame& game, bool removeMissing,
                                       std::string_view fileName = "the file");

// A new favourites file in the Steam client's layout: "Filters" holding a
// "favorites" block and an empty "history" block, entries with "name",
// "address", "LastPlayed" ("0"), "appid" and "accountid" (the game's), tabs
// and LF line ends.
std::string ComposeSteamFavoritesFile(const ServerList& list, const FavoritesGame& game);

} // namespace quornel
