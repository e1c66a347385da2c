#pragma once

#include "core/Dialogs.h"
#include "core/ListControls.h"
#include "core/ServerList.h"

namespace quornel {

// Removes the selected rows, selects the row that took the first one's place
// (or the last row), and refreshes the count and the buttons.
void rxsbSubClick(ServerList& list, MainControls& controls);

// Empties the list after the "are you sure?" question (No is the default).
void rxsbClrAllClick(ServerList& list, MainControls& controls, Dialogs& dialogs);

// Gives every selected row one new name, asked for in an input dialog; asks
// "multi edit?" first when several rows are selected. Beeps when none is.
void pmiCSNClick(ServerList& list, Dialogs& dialogs);

} // namespace quornel
