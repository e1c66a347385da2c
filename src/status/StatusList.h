#pragma once

#include "list/Ordering.h"
#include "status/StatusResults.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quornel {
class ServerList;
}

namespace quornel::status {

// The rows in the order of their servers' status, for ServerList::Permute:
// rows whose server answered first, by ping or human players (bots left out;
// as numbers) or by map
// (in the names' order), ascending or descending; then every other row (no
// answer, not queried, not asked) in its present order.
// Any other key leaves the rows in their order.
std::vector<uint32_t> StatusOrder(const ServerList& list, const StatusResults& results, SortKey key, bool ascending);

// How two servers' answers compare by a status key: ping, human players,
// bots (as numbers) or map (in the names' order). Negative, zero or positive;
// 0 for any other key.
int CompareAnswers(const ServerStatus& a, const ServerStatus& b, SortKey key);

// The one rule of a sort by a status column, in the main list and in the find
// window alike: whether the row of status a goes before the row of status b.
// Rows whose server answered come first, by CompareAnswers, ascending or
// descending; every other row (no answer, not queried, not asked: null or not
// Answered) after them in either direction, equal among themselves.
bool StatusBefore(const ServerStatus* a, const ServerStatus* b, SortKey key, bool ascending);

// What the selection of silent servers did: how many rows it selected, and
// the rows it left alone because their server was not asked (no address, a
// host that did not resolve, IPv6, a send the system refused, a row added
// after the query), counted by why.
struct SilentSelection {
    size_t selected = 0;
    // why (in English, Tr("status", why) gives the user's language), rows; in the order first met
    std::vector<std::pair<std::string, size_t>> notAsked;

    size_t NotAskedCount() const;
    // "2 rows whose server was not asked stay: IPv6 is not supported (1), not an address (1)",
    // in the user's language; empty when every row was asked.
    std::string DescribeNotAsked() const;
};

// Selects exactly the rows whose server was asked and stayed silent. Raises
// QuornelError, selecting nothing, when the silence more likely means that
// the network is down than that the servers are gone: not one of two or more
// servers asked answered, or servers outside private and loopback networks
// (host names among them) were asked and not one of them answered.
SilentSelection SelectSilentRows(ServerList& list, const StatusResults& results);

// What TakeServerNames did: the rows named, and the rows that kept their
// name because the server's name was not read right (it holds U+FFFD: sent
// in a code page other than the one chosen).
struct NamesTaken {
    size_t named = 0;
    size_t kept = 0;
};

// Names every row whose server answered by the server's own name (only the
// selected rows when selectedOnly), as the list keeps every name (RowText:
// each double quote in it an apostrophe, among others), except with a name
// that holds U+FFFD.
NamesTaken TakeServerNames(ServerList& list, const StatusResults& results, bool selectedOnly);

// The link that starts the game on a server: steam://connect/ADDRESS:PORT,
// the port the game listens on when the server's answer told it, else the
// row's port (27015 when the row gives none). Raises QuornelError, naming the
// row's address, unless that is an IPv4 address or host name with a port
// from 1 to 65535 (or none).
std::string ConnectUrl(std::string_view address, const std::optional<ServerStatus>& status);

} // namespace quornel::status
