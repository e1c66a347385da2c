#pragma once

#include "list/ServerList.h"
#include "favorites/SteamProcess.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quornel {

struct ExportIntoResult {
    size_t written = 0;   // servers now in the file's favourites
    bool created = false; // the file did not exist before
};

// Writes the list into the favourites file at path, in place
// (ComposeFavoritesInto), or creates it in the Steam client's layout
// (ComposeSteamFavoritesFile), with the missing folders of a Steam account. The file is replaced atomically and
// keeps its permissions; a link is followed to its file. Nothing is written
// when the file cannot be read whole, and, unless force is set, when path lies
// in a Steam folder whose Steam is running (SteamRunningError).
ExportIntoResult ExportFavoritesInto(const std::string& path, const ServerList& list, const SteamProcessCheck& steam, bool force);

// "wrote 3 servers into serverbrowser_hist.vdf", or "created
// serverbrowser_hist.vdf with 3 servers"; path may carry folders.
std::string ExportIntoHint(const ExportIntoResult& result, std::string_view path);

} // namespace quornel
