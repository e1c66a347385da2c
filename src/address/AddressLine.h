#pragma once

#include "address/DefaultPort.h"
#include "address/HostLookup.h"
#include "common/Text.h"
#include "list/EditSession.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace quornel {

// The first stage of reading a line: every "," and every TAB becomes ";".
// Line ends are not touched, so a whole text rewritten at once reads line by
// line as if each line had been rewritten on its own.
void RewriteDelimitersInPlace(std::string& text);
std::string RewriteDelimiters(std::string line);

// A rewritten line split at its first ";": the address before it and the name
// after it, both trimmed; no ";" means no name.
struct AddressLineParts {
    std::string_view address;
    std::string_view name;
};
AddressLineParts SplitAddressLine(std::string_view rewritten);

// The host of an address part (SplitAtPort), trimmed.
std::string_view HostText(std::string_view address);

struct AddressOutcome {
    enum class Kind { Nothing, Pair, FailedLookup };
    Kind kind = Kind::Nothing;
    std::string address;
    std::string name;
};

// The reading of a rewritten line without any lookup: a line whose host text
// is a literal dotted address gives the same pair as AddressLine, without
// copying the texts; any other host needs a lookup.
struct LiteralAddressLine {
    enum class Kind { Nothing, Pair, NeedsLookup };
    Kind kind = Kind::Nothing;
    std::string_view address; // into the line, or into the scratch buffer
    std::string_view name;    // into the line
};
LiteralAddressLine ReadLiteralAddressLine(std::string_view rewritten, std::string& scratch);

// The whole reading of a line already rewritten by RewriteDelimiters: the
// literal reading, or else the host looked up. Raises when a needed lookup
// cannot be started.
AddressOutcome AddressLine(std::string_view rewritten, HostNameResolver& resolver);

// Whether AddressLine would ask the resolver for this rewritten line.
bool NeedsLookup(std::string_view rewritten);

// What the add command did with the typed line.
struct AddResult {
    std::string entryText; // the line as rewritten: what the entry box keeps
    size_t rowsAdded = 0;  // 0 when the line was empty or merged into a row
    // The failure to report once the entry text is shown ("host lookup
    // failed !" when the host did not resolve); empty when none.
    std::exception_ptr failure;
};

// The add command: rewrites the typed line, looks its host up (busy
// meanwhile), then merges or appends the row and renumbers.
AddResult AddTypedLine(EditSession& session, std::string_view typed, HostNameResolver& resolver);

} // namespace quornel
