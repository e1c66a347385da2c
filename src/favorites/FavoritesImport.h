#pragma once

#include "list/EditSession.h"
#include "list/Ordering.h"
#include "list/ServerList.h"
#include "favorites/KeyValues.h"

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
};

// The servers of every "favorites" block (any letter case, any depth, file
// order), then, when withHistory is set, those of every "history" block. Each
// finished child block of such a block is a server with its "name" and
// "address" values (any letter case); one without an address is skipped.
std::vector<ImportedServer> ExtractFavorites(const KeyValues& document, bool withHistory);

// Brings the servers of document into list as a load does: MergeIntoExisting,
// AppendEntry when nothing was found, then RenumberLines; observers hear of it
// once.
FavoritesImportResult ImportFavorites(ServerList& list, const SortState& sort, const KeyValues& document, bool withHistory);

// A dropped file: reads it and imports it. A file that cannot be read raises
// FileOpenError (the load's error) before the list is touched.
FavoritesImportResult ImportFavoritesFile(const std::string& path, EditSession& session, bool withHistory);

// The status bar's hint after an import, e.g.
// "imported 17 servers from ServerBrowser.vdf, 3 already in the list".
// path may carry folders; only the file's name is shown.
std::string ImportHint(const FavoritesImportResult& result, std::string_view path);

} // namespace quornel
