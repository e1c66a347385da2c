#pragma once

#include "clipboard/Clipboard.h"
#include "common/Dialogs.h"
#include "list/ServerList.h"

#include <string>
#include <string_view>

namespace quornel {

enum class CopyForm { WholeRows, Addresses, Names };

// What one row contributes: the address, then a TAB and the name when the
// name is not empty; or the address; or the name.
void AppendRowText(std::string& out, std::string_view address, std::string_view name, CopyForm form);

// The selected rows, top to bottom, in that form, joined by CR LF, with
// nothing after the last.
std::string FormatCopyText(const ServerList& list, CopyForm form);

// The copy commands: the exclamation beep when no row is selected (the
// clipboard keeps its content), otherwise the text on the clipboard.
void CopySelectedRows(const ServerList& list, CopyForm form, Clipboard& clipboard, Dialogs& dialogs);

} // namespace quornel
