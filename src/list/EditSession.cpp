/*
 * Runs the list commands on one session that owns the list, its sort state and the edit history,
 * returning what happened instead of showing it. Busyness is a depth counter shared by nested
 * BusyScope objects, and the listener hears only the outermost start and end. Undo and Redo refuse
 * to run while busy. The dialog commands change the list only after the user confirms.
 */
#include "list/EditSession.h"

#include "common/Translate.h"

#include <optional>

namespace quornel {

ListState EditSession::State() const
{
    // While busy, hasRows is reported false whatever the list holds, so the row commands stay off
    // until the wait ends.
    if (Busy())
        return ListState{false, true};
    return ListState{!list_.empty(), false};
}

EditSession::BusyScope::BusyScope(EditSession& session) : session_(session)
{
    // Post-increment tests the old depth: only the scope that lifts it from 0 to 1 notifies, so
    // two nested scopes send one BusyChanged(true).
    if (session_.busyDepth_++ > 0)
        return;
    if (session_.listener_)
        session_.listener_->BusyChanged(true);
}

EditSession::BusyScope::~BusyScope()
{
    // Only the scope that brings the depth back to 0 sends BusyChanged(false).
    if (--session_.busyDepth_ > 0)
        return;
    if (session_.listener_)
        session_.listener_->BusyChanged(false);
}

bool EditSession::Undo()
{
    if (Busy())
        return false;
    return history_.Undo();
}

bool EditSession::Redo()
{
    if (Busy())
        return false;
    return history_.Redo();
}

size_t EditSession::RemoveSelected()
{
    return list_.RemoveSelected();
}

bool EditSession::ClearList(Dialogs& dialogs)
{
    const DialogAnswer answer =
        dialogs.ShowMessageBox(Tr("list", "are you sure?"), Tr("list", "deleting all list..."), mb::YesNo | mb::IconQuestion | mb::DefaultButton2);
    // Only an explicit Yes clears: a box closed some other way keeps the list.
    if (answer != DialogAnswer::Yes)
        return false;
    list_.Clear();
    return true;
}

bool EditSession::RenameSelected(Dialogs& dialogs)
{
    const std::optional<size_t> first = list_.FirstSelected();
    // With nothing selected the user gets a warning beep and no dialog opens.
    if (!first) {
        dialogs.Beep(mb::IconWarning);
        return false;
    }
    if (list_.SelectedCount() >= 2) {
        const DialogAnswer answer = dialogs.ShowMessageBox(Tr("list", "multi edit?"), Tr("list", "Confirm"), mb::YesNo | mb::IconQuestion);
        // Only No or Cancel abort; Yes or any other answer goes on to the name dialog.
        if (answer == DialogAnswer::No || answer == DialogAnswer::Cancel)
            return false;
    }
    // The dialog is prefilled with the first selected row's name.
    const std::string proposal(list_.Name(*first));
    const std::optional<std::string> name = dialogs.InputText(Tr("list", "changing server name..."), Tr("list", "new server name :"), proposal, 255);
    // No value from the dialog means nothing is renamed.
    if (!name)
        return false;
    list_.RenameSelected(*name);
    return true;
}

bool EditSession::SortBy(SortKey key, const StatusOrdering* status)
{
    // The guard spans the whole sort, including the renumbering inside quornel::SortBy.
    EditHistory::Outside outside(history_);
    return quornel::SortBy(list_, sort_, key, status);
}

void EditSession::RenumberLines()
{
    quornel::RenumberLines(list_, sort_);
}

} // namespace quornel
