#pragma once

#include "find/FoundServer.h"

#include <optional>
#include <string>
#include <vector>

namespace quornel::find {

// The file of the last list found, in the user's cache folder
// (UserCacheFolder).
std::string LastFoundFile(const std::string& cacheFolder);

// Keeps a list found, in the Web API's own layout (so that one reader reads
// both), made atomically; the folder is made when missing. Raises
// FileWriteError when it can't be written.
void WriteLastFound(const std::string& path, const std::vector<FoundServer>& servers);

// The list kept there; nullopt when there is none or it does not read.
std::optional<std::vector<FoundServer>> ReadLastFound(const std::string& path);

} // namespace quornel::find
