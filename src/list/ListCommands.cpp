/*
 * Free-function versions of the remove, clear and rename commands that act on a list directly.
 * After remove and clear they refresh the count text and list buttons through UpdateListControls.
 * Rename leaves the controls alone because the row count does not change. The dialog texts are
 * passed as they are, without Tr.
 */
#include "list/ListCommands.h"

#include <string>

namespace quornel {

void RemoveSelected(ServerList& list, MainControls& controls)
{
    list.RemoveSelected();
    // Passes the size after removal, so an emptied list turns the four list buttons off.
    UpdateListControls(controls, list.size());
}

void ClearList(ServerList& list, MainControls& controls, Dialogs& dialogs)
{
    const DialogAnswer answer =
        dialogs.ShowMessageBox("are you sure?", "deleting all list...", mb::YesNo | mb::IconQuestion | mb::DefaultButton2);
    // Only an explicit Yes clears: a box closed some other way keeps the list.
    if (answer != DialogAnswer::Yes)
        return;
    list.Clear();
    UpdateListControls(controls, list.size());
}

void RenameSelected(ServerList& list, Dialogs& dialogs)
{
    const std::optional<size_t> first = list.FirstSelected();
    if (!first) {
        dialogs.Beep(mb::IconWarning);
        return;
    }
    if (list.SelectedCount() >= 2) {
        const DialogAnswer answer = dialogs.ShowMessageBox("multi edit?", "Confirm", mb::YesNo | mb::IconQuestion);
        // Only No or Cancel stop here; any other answer goes on to the input dialog.
        if (answer == DialogAnswer::No || answer == DialogAnswer::Cancel)
            return;
    }
    const std::string proposal(list.Name(*first));
    const std::optional<std::string> name = dialogs.InputText("changing server name...", "new server name :", proposal, 255);
    if (!name)
        return;
    list.RenameSelected(*name);
}

} // namespace quornel
