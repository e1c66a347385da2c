#pragma once

#include "find/FoundServer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quornel::find {

// Reads an environment variable; nullopt when it is not set.
using EnvironmentFn = std::function<std::optional<std::string>(const char* name)>;
// The process's own environment.
std::optional<std::string> ProcessEnvironment(const char* name);

// The user's cache folder for Quornel: $XDG_CACHE_HOME/Quornel, else
// ~/.cache/Quornel on Linux; %LOCALAPPDATA%\Quornel on Windows. Empty when
// the environment tells none.
std::string CacheFolder(const EnvironmentFn& environment = ProcessEnvironment);

// The file of the last list found, in that folder.
std::string LastFoundFile(const std::string& cacheFolder);

// Keeps a list found, in the Web API's own layout (so that one reader reads
// both), made atomically; the folder is made when missing. Raises
// FileWriteError when it can't be written.
void WriteLastFound(const std::string& path, const std::vector<FoundServer>& servers);

// The list kept there; nullopt when there is none or it does not read.
std::optional<std::vector<FoundServer>> ReadLastFound(const std::string& path);

} // namespace quornel::find
