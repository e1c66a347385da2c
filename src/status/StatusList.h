#pragma once

#include "status/StatusResults.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quornel {
class ServerList;
}

namespace quornel::status {

enum class StatusKey { Ping, Players, Map };

// The rows in the order of their servers' status, for ServerList::Permute:
// rows whose server answered first, by ping or human players (bots left out;
// as numbers) or by map
// (in the names' order), ascending or descending; then every other row (no
// answer, not queried, not asked) in its present order.
std::vector<uint32_t> StatusOrder(const ServerList& list, const StatusResults& results, StatusKey key, bool ascending);

// Selects exactly the rows whose server gave no answer or was not queried,
// except for a local failure (the system refused to send, a host lookup timed
// out); returns how many. Raises QuornelError, selecting nothing, when not one
// of two or more servers asked answered.
size_t SelectSilentRows(ServerList& list, const StatusResults& results);

// Names every row whose server answered by the server's own name (only the
// selected rows when selectedOnly), as the list keeps every name (RowText:
// each double quote in it an apostrophe, among others); returns how many rows
// were named.
size_t TakeServerNames(ServerList& list, const StatusResults& results, bool selectedOnly);

// The link that starts the game on a server: steam://connect/ADDRESS:PORT,
// the port the game listens on when the server's answer told it, else the
// row's port (27015 when the row gives none).
std::string ConnectUrl(std::string_view address, const std::optional<ServerStatus>& status);

} // namespace quornel::status
