#pragma once

#include "list/EditSession.h"
#include "list/Ordering.h"
#include "list/ServerList.h"
#include "favorites/KeyValues.h"
#include "favorites/SteamGames.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quornel {

// One server found in a favourites file, its texts trimmed.
struct ImportedServer {
    std::string_view address;
    std::string_view name;

    bool operator==(const ImportedServer&) const = default;
};

struct FavoritesImportResult {
    size_t added = 0;
    size_t alreadyInList = 0; // merged into a row with the same address
    std::optional<KeyValuesFault> fault;
    AppIdCounts otherGames; // entries of other games left out, by appid
};

// The servers of one game: its appid (NormalAppId form); every game's when empty.
struct GameServers {
    std::vector<ImportedServer> servers;
    AppIdCounts otherGames; // left out, by appid
};

// The servers of every "favorites" block (any letter case, any depth, file
// order), then, when withHistory is set, those of every "history" block. Each
// finished child block of such a block is a server with its "name" and
// "address" values (any letter case); one without an address is skipped.
std::vector<ImportedServer> ExtractFavorites(const KeyValues& document, bool withHistory);

// The same, taking only the entries of the game of appid and the untagged
// ones (SteamGames.h); every entry when appid is empty.
GameServers ExtractGameFavorites(const KeyValues& document, bool withHistory, const std::string& appid);

// Brings the servers of document of the game of appid (every game's when
// empty) into list as a load does: MergeIntoExisting, AppendEntry when
// nothing was found, then RenumberLines; observers hear of it once.
FavoritesImportResult ImportFavorites(ServerList& list, const SortState& sort, const KeyValues& document, bool withHistory,
                                      const std::string& appid = {});

// A dropped file: reads it and imports it. A file that cannot be read raises
// FileOpenError (the load's error) before the list is touched.
FavoritesImportResult ImportFavoritesFile(const std::string& path, EditSession& session, bool withHistory, const std::string& appid = {});

// The status bar's hint after an import, e.g.
// "imported 17 servers from ServerBrowser.vdf, 3 already in the list", then
// the entries of other games left out, by appid.
// path may carry folders; only the file's name is shown.
std::string ImportHint(const FavoritesImportResult& result, std::string_view path);

} // namespace quornel
