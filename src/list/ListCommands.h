#pragma once

#include "common/Dialogs.h"
#include "list/ListControls.h"
#include "list/ServerList.h"

namespace quornel {

// Removes the selected rows, selects the row that took the first one's place
// (or the last row), and refreshes the count and the buttons.
void RemoveSelected(ServerList& list, MainControls& controls);

// Empties the list after the "are you sure?" question (No is the default).
void ClearList(ServerList& list, MainControls& controls, Dialogs& dialogs);

// Gives every selected row one new name, asked for in an input dialog; asks
// "multi edit?" first when several rows are selected. Beeps when none is.
void RenameSelected(ServerList& list, Dialogs& dialogs);

} // namespace quornel
