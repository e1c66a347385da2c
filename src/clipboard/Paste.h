#pragma once

#include "clipboard/Clipboard.h"
#include "common/Dialogs.h"
#include "address/HostLookup.h"
#include "list/EditSession.h"

#include <cstddef>

#include <string>
#include <string_view>

namespace quornel {

struct PasteResult {
    bool pasted = false;    // false: the clipboard held no text (a beep)
    size_t rowsAdded = 0;
    size_t failedLines = 0; // lines whose host did not resolve
    // Those lines as read, each ending in CR LF: the window appends them to
    // its error log, the command line prints them.
    std::string failedText;
};

// The paste: every line of the clipboard text read as an address line and
// merged into the list; lines whose host did not resolve come back in the
// result. A lookup that cannot be started ends the paste at once (rows of
// earlier lines stay, the collected failures are dropped) and its error is
// raised after the busy state has been left and the list renumbered.
PasteResult PasteFromClipboard(EditSession& session, HostNameResolver& resolver, Clipboard& clipboard, Dialogs& dialogs);

} // namespace quornel
