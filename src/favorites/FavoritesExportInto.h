#pragma once

#include "favorites/FavoritesComposer.h"
#include "favorites/FavoritesCopies.h"
#include "favorites/SteamProcess.h"
#include "list/ServerList.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quornel {

struct ExportIntoOptions {
    FavoritesGame game;
    bool removeMissing = false; // drop the game's entries that the list lacks
    bool dryRun = false;        // work out the changes, write nothing
    bool force = false;         // write even while the Steam that owns the file runs
    // Where the file as it was is kept before it is changed (CopiesRootIn);
    // empty: no copy.
    std::string copiesRoot;
    SystemTime now;             // names the copy
};

struct ExportIntoResult {
    FavoritesChanges changes;
    size_t written = 0;     // the game's servers in the file's favourites now
    bool created = false;   // the file did not exist before
    bool unchanged = false; // the file already was so: nothing written, no copy
    std::string copy;       // the copy of the file as it was; empty when none was made
};

// Brings the game's favourites in the file at path in step with the list
// (ComposeFavoritesInto), or creates the file in the Steam client's layout
// (ComposeSteamFavoritesFile), with the missing folders of a Steam account.
// Before an existing file is changed, it is kept as a copy (KeepCopy). The
// file is replaced atomically and keeps its permissions; a link is followed
// to its file. Nothing is written when the file cannot be read whole, holds
// more than one "favorites" block, its copy cannot be kept, and, unless
// force is set, when path lies in a Steam folder whose Steam is running
// (SteamRunningError). A dry run only reads.
ExportIntoResult ExportFavoritesInto(const std::string& path, const ServerList& list, const ExportIntoOptions& options,
                                     const SteamProcessCheck& steam);

// "wrote 3 servers into serverbrowser_hist.vdf", or "created
// serverbrowser_hist.vdf with 3 servers", with what was kept; path may carry
// folders.
std::string ExportIntoHint(const ExportIntoResult& result, std::string_view path);

} // namespace quornel
