#pragma once

#include "favorites/FavoritesCopies.h"
#include "favorites/KeyValues.h"
#include "list/EditSession.h"

#include <optional>
#include <string>
#include <vector>

namespace quornel {

// A server of the "history" block of Steam's favourites file: the servers
// the player played on, which Steam's own History tab shows.
struct PlayedServer {
    std::string address;
    std::string name;
    std::optional<SystemTime> lastPlayed; // nothing when never ("0") or unreadable

    bool operator==(const PlayedServer&) const = default;
};

// The entries of every "history" block of the game of appid and the
// untagged ones (every game's when appid is empty), newest first; those
// without a time last, in file order.
std::vector<PlayedServer> PlayedServers(const KeyValues& document, const std::string& appid);

// The same from the file at path; FileOpenError when it cannot be read.
std::vector<PlayedServer> ReadPlayedServers(const std::string& path, const std::string& appid);

// "add to favourites" in the recently played window: the servers merged
// into the session's list as an import does. Returns the rows added.
size_t AddPlayedServers(EditSession& session, const std::vector<PlayedServer>& servers);

} // namespace quornel
