#pragma once

#include "common/Dialogs.h"
#include "list/EditHistory.h"
#include "list/Ordering.h"
#include "list/ServerList.h"

#include <cstddef>
#include <string>

namespace quornel {

// What the window shows of the list beside the rows and its count: whether
// the commands that need rows (remove, clear, copy, export) can run.
struct ListState {
    bool hasRows = false;
    // An add or a paste is waiting for host lookups: every list command is off.
    bool busy = false;

    bool operator==(const ListState&) const = default;
};

// Told when the session starts and stops waiting, so that a window can turn
// its commands off and show a busy cursor meanwhile.
class BusyListener {
public:
    virtual ~BusyListener() = default;
    virtual void BusyChanged(bool busy) = 0;
};

// One editing session: the list, its sort order, and whether a command is
// waiting for lookups. The window and quornel-cli hold one each and run the
// same commands on it; the commands return what happened and leave the
// showing of it to the caller.
class EditSession final {
public:
    EditSession() : history_(list_, sort_) {}
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    ServerList& List() { return list_; }
    const ServerList& List() const { return list_; }
    SortState& Sort() { return sort_; }
    const SortState& Sort() const { return sort_; }

    bool Busy() const { return busyDepth_ > 0; }
    void SetBusyListener(BusyListener* listener) { listener_ = listener; }
    ListState State() const;

    // Marks the session busy for its lifetime; scopes nest.
    class BusyScope final {
    public:
        explicit BusyScope(EditSession& session);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        EditSession& session_;
    };

    // The changes made to the list during its lifetime are one edit of the
    // history, which undo takes back as a whole. The window runs every
    // command in one; quornel-cli keeps no history.
    class Edit final {
    public:
        explicit Edit(EditSession& session) : history_(session.history_) { history_.Begin(); }
        ~Edit() { history_.End(); }
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

    private:
        EditHistory& history_;
    };
    const EditHistory& History() const { return history_; }
    void SetRemovalListener(RemovalListener* listener) { history_.SetRemovalListener(listener); }
    // Takes back the last edit, or makes the last one taken back again; the
    // rows it brings back or renames become the selection. Nothing while a
    // command runs. False when there was nothing to do.
    bool Undo();
    bool Redo();

    // Removes the selected rows; the row that took the first one's place (or
    // the last row) becomes selected. Returns the number of rows removed.
    size_t RemoveSelected();
    // Empties the list after the "are you sure?" question (No is the
    // default). True when the list was emptied.
    bool ClearList(Dialogs& dialogs);
    // Gives every selected row one new name, asked for in an input dialog;
    // asks "multi edit?" first when several rows are selected. Beeps when
    // none is. True when the rows were renamed.
    bool RenameSelected(Dialogs& dialogs);
    // Sorts by the key (a header click; again: reverses). A sort is a view of
    // the list, not an edit: undo passes over it. The status keys
    // need the last query's status, which status gives; without it nothing
    // happens. False when the order did not change.
    bool SortBy(SortKey key, const StatusOrdering* status = nullptr);
    // Re-sorts and numbers the rows after rows came in.
    void RenumberLines();

private:
    ServerList list_;
    SortState sort_;
    EditHistory history_;
    BusyListener* listener_ = nullptr;
    int busyDepth_ = 0;
};

} // namespace quornel
