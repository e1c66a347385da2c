#include "ui/list/ListSelectionModel.h"

#include "ui/list/ServerListModel.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>

namespace quornel::ui {

namespace {

// The rows of a selection as runs, in order, each row once: the list selects
// whole rows, whatever columns the ranges name.
std::vector<RowRun> RowsOf(const QItemSelection& selection, const QAbstractItemModel* model)
{
    const int rowCount = model->rowCount();
    std::vector<RowRun> runs;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.model() != model || range.parent().isValid())
            continue;
        const int top = std::max(range.top(), 0);
        const int bottom = std::min(range.bottom(), rowCount - 1);
        if (top <= bottom)
            runs.push_back(RowRun{static_cast<size_t>(top), static_cast<size_t>(bottom - top + 1)});
    }
    std::sort(runs.begin(), runs.end(), [](const RowRun& a, const RowRun& b) { return a.first < b.first; });
    std::vector<RowRun> merged;
    for (const RowRun& run : runs) {
        if (!merged.empty() && run.first <= merged.back().first + merged.back().count) {
            RowRun& last = merged.back();
            last.count = std::max(last.first + last.count, run.first + run.count) - last.first;
        } else {
            merged.push_back(run);
        }
    }
    return merged;
}

} // namespace

ListSelectionModel::ListSelectionModel(ServerList& list, ServerListModel* model, QObject* parent)
    : QItemSelectionModel(model, parent), list_(list), model_(model)
{
    connect(model, &ServerListModel::rowsSelected, this, &ListSelectionModel::ListSelectionChanged);
    // Positions change: what the last operation wrote can no longer be undone.
    const auto forget = [this] { last_ = Operation{}; };
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, forget);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forget);
    // Emptied before Qt's own handlers see the change, written again once it is done.
    connect(model, &ServerListModel::rowsAboutToShift, this, &ListSelectionModel::ClearMirror);
    connect(model, &ServerListModel::rowsShifted, this, &ListSelectionModel::MirrorFlags);
    connect(model, &QAbstractItemModel::modelReset, this, &ListSelectionModel::MirrorFlags);
    connect(model, &QAbstractItemModel::columnsInserted, this, &ListSelectionModel::MirrorFlags);
    QAccessible::installActivationObserver(this);
}

ListSelectionModel::~ListSelectionModel()
{
    QAccessible::removeActivationObserver(this);
}

void ListSelectionModel::accessibilityActiveChanged(bool active)
{
    accessible_ = active;
    MirrorFlags();
}

bool ListSelectionModel::RowSelected(int row) const
{
    if (row < 0 || row >= model_->rowCount())
        return false;
    const size_t pos = model_->ListRow(row);
    return pos < list_.size() && list_.Selected(pos);
}

void ListSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    if (command == NoUpdate)
        return;
    const QScopedValueRollback<bool> writing(writing_, true);
    // One report of the list, and so one repaint, for the whole command.
    const ServerList::ChangeScope scope(list_);
    if (command & Clear) {
        list_.SelectAll(false);
        last_ = Operation{};
    }
    // Without Current the last operation's rows stay as they are.
    if (!(command & Current))
        last_ = Operation{};
    if (!(command & (Select | Deselect | Toggle)))
        return;
    Undo(last_);
    last_ = Apply(selection, command);
}

ListSelectionModel::Operation ListSelectionModel::Apply(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    Operation operation;
    operation.rows = RowsOf(selection, model());
    for (const RowRun& run : operation.rows) {
        for (size_t row = run.first; row < run.first + run.count; ++row) {
            const bool before = list_.Selected(row);
            operation.before.push_back(before ? 1 : 0);
            // As QItemSelection::merge ranks them: Deselect, then Toggle, then Select.
            const bool after = (command & Deselect) ? false : (command & Toggle) ? !before : true;
            if (after != before)
                list_.SetSelected(row, after);
        }
    }
    return operation;
}

void ListSelectionModel::Undo(const Operation& operation)
{
    auto before = operation.before.begin();
    for (const RowRun& run : operation.rows) {
        for (size_t row = run.first; row < run.first + run.count; ++row)
            list_.SetSelected(row, *before++ != 0);
    }
}

void ListSelectionModel::clear()
{
    select(QItemSelection(), Clear);
    clearCurrentIndex();
}

void ListSelectionModel::reset()
{
    // The model was reset: there is no current row any more. The rows, and
    // their flags, are the list's business.
    const QSignalBlocker blocker(this);
    last_ = Operation{};
    clearCurrentIndex();
}

void ListSelectionModel::ClearMirror()
{
    if (!mirrored_)
        return;
    mirrored_ = false;
    // selectionChanged comes from the flags' own reports.
    const QSignalBlocker blocker(this);
    QItemSelectionModel::select(QItemSelection(), Clear);
}

void ListSelectionModel::MirrorFlags()
{
    ClearMirror();
    if (!accessible_)
        return;
    const int rows = model_->rowCount();
    const int lastColumn = model_->columnCount() - 1;
    QItemSelection runs;
    for (int row = 0; row < rows; ++row) {
        if (!RowSelected(row))
            continue;
        const int first = row;
        while (row + 1 < rows && RowSelected(row + 1))
            ++row;
        runs.append(QItemSelectionRange(model_->index(first, 0), model_->index(row, lastColumn)));
    }
    if (runs.isEmpty())
        return;
    mirrored_ = true;
    const QSignalBlocker blocker(this);
    // Without Current, on an empty selection: Qt appends the runs without comparing them.
    QItemSelectionModel::select(runs, Select);
}

void ListSelectionModel::ListSelectionChanged(int first, int last, bool selected)
{
    MirrorFlags();
    const QItemSelection rows(model()->index(first, 0), model()->index(last, model()->columnCount() - 1));
    if (selected)
        emit selectionChanged(rows, QItemSelection());
    else
        emit selectionChanged(QItemSelection(), rows);
    if (writing_)
        return;
    last_ = Operation{};
    if (selected)
        emit listSelected(first, last);
}

} // namespace quornel::ui
