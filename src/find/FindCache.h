#pragma once

#include "find/FoundServer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quornel::find {

// Where a list kept came from, so that it is never mistaken for another.
struct FoundWhere {
    std::string source; // the masters asked ("HOST:PORT, ..."), or the Web API's address
    std::string filter; // FilterText's result
    std::string region; // RegionName's
    int64_t time = 0;   // when it was found, in seconds since 1970 (UTC); 0: not known
};

struct LastFound {
    std::vector<FoundServer> servers;
    FoundWhere where;
};

// The file of the last list found, in the user's cache folder
// (UserCacheFolder).
std::string LastFoundFile(const std::string& cacheFolder);

// Keeps a list found, in the Web API's own layout (so that one reader reads
// both) with where it came from on its first line, made atomically; the
// folder is made when missing. Raises FileWriteError when it can't be
// written.
void WriteLastFound(const std::string& path, const std::vector<FoundServer>& servers, const FoundWhere& where = {});

// The list kept there; nullopt when there is none or it does not read.
std::optional<LastFound> ReadLastFound(const std::string& path);

// Where a list came from in a line for the user: its source, its filter
// (without the game's part every find asks for) and its region.
std::string WhereText(const FoundWhere& where);

} // namespace quornel::find
