#pragma once

#include "list/ServerList.h"

#include <QAccessible>
#include <QItemSelectionModel>

#include <cstdint>
#include <vector>

namespace quornel::ui {

class ServerListModel;

// The view's selection model, whose selection is the list's Selected flags
// and nothing else: select() writes them, following Qt's rules for the
// Clear, Select, Deselect, Toggle and Current flags, and selectionChanged is
// emitted for every change of the flags, whether made here or by a command.
//
// While an assistive technology is active (QAccessible::isActive),
// QItemSelectionModel's own ranges mirror the flags, one range for each run
// of selected rows, so that its non-virtual queries (isSelected,
// selectedRows, hasSelection), and the assistive tools that ask them, tell
// the truth. The mirror is written once at the end of each change of the
// flags, and emptied while rows go or move, so that Qt keeps no per-row
// record through a removal or a sort of a million rows. Without an
// assistive technology the ranges stay empty: a mirror of a million scattered
// rows costs Qt about two seconds a change and a linear search each painted
// cell. RowSelected is the quick query: the view paints and decides its
// clicks with it.
class ListSelectionModel final : public QItemSelectionModel, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    ListSelectionModel(ServerList& list, ServerListModel* model, QObject* parent = nullptr);
    ~ListSelectionModel() override;

    bool RowSelected(int row) const;

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    void clear() override;
    void reset() override;

signals:
    // A command, not the view, selected rows within first..last.
    void listSelected(int first, int last);

private:
    // The rows that the last Select, Deselect or Toggle wrote, with the flags
    // they had before: a following command with the Current flag replaces
    // what it did, as a Shift+click moves the end of the selection.
    struct Operation {
        std::vector<RowRun> rows;
        std::vector<uint8_t> before;
    };

    Operation Apply(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command);
    void Undo(const Operation& operation);
    void ListSelectionChanged(int first, int last, bool selected);
    // Writes the flags into QItemSelectionModel's ranges while an assistive
    // technology is active, or empties them.
    void MirrorFlags();
    void accessibilityActiveChanged(bool active) override;
    void ClearMirror();

    ServerList& list_;
    const ServerListModel* model_;
    Operation last_;
    bool writing_ = false;
    bool mirrored_ = false;
    // What the last activation report said, or whether accessibility was active at creation.
    bool accessible_ = QAccessible::isActive();
};

} // namespace quornel::ui
