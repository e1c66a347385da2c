#pragma once

#include "address/HostLookup.h"
#include "list/ListControls.h"
#include "list/Ordering.h"
#include "list/ServerList.h"

#include <string>
#include <string_view>

namespace quornel {

// Characters 0..32 removed from both ends.
std::string_view Trimmed(std::string_view text);

// Step 1 of reading a line: every "," and then every TAB becomes ";".
std::string RewriteDelimiters(std::string line);

// A rewritten line split at its first ";": the address before it and the name
// after it, both trimmed; no ";" means no name.
struct AddressLineParts {
    std::string_view address;
    std::string_view name;
};
AddressLineParts SplitAddressLine(std::string_view rewritten);

// The host of an address part: the text before its first ":", trimmed.
std::string_view HostText(std::string_view address);

struct AddressOutcome {
    enum class Kind { Nothing, Pair, FailedLookup };
    Kind kind = Kind::Nothing;
    std::string Address;
    std::string Name;
};

// Steps 2 to 6 of reading a line, on a line already rewritten by RewriteDelimiters.
// Raises when a needed lookup cannot be started.
AddressOutcome AddressLine(std::string_view rewritten, HostNameResolver& resolver);

// Whether AddressLine would ask the resolver for this rewritten line.
bool NeedsLookup(std::string_view rewritten);

// The add action: busy state, rewrite of the entry text, merge or append,
// renumbering; raises "host lookup failed !" when the host did not resolve.
void AddTypedLine(MainControls& controls, ServerList& list, const SortState& sort, HostNameResolver& resolver);

} // namespace quornel
