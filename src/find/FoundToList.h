#pragma once

#include "find/FoundServer.h"
#include "list/EditSession.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quornel::find {

// Merges the servers into the session's list as a paste would, their names
// kept as the list keeps every name (as take-names takes them): a row already
// there is not repeated (it gets the name only when it has none), the others
// are appended in order, and the rows are sorted and numbered again as the
// list's order says. Returns the rows appended.
size_t AddFoundServers(EditSession& session, std::span<const FoundServer> servers);

} // namespace quornel::find
