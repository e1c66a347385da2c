/*
 * Applies the list's rules on top of a RowStore and turns each change into observer reports and
 * recorder calls. Every changing method opens a ChangeScope; nested scopes share changeDepth_, so
 * only the outermost one announces ListAboutToChange and, when it closes, reports the appends and
 * in-place changes gathered in reportedRows_ and touched_. Changes that move rows first flush
 * those pending reports, then tell the observer before and after the move. Addresses and names
 * pass through AsRowText before any lookup or store, so they match the stored form.
 */
#include "list/ServerList.h"

#include "list/RowText.h"

#include <algorithm>

namespace quornel {

namespace {

// Serves as the predicate for counting, finding and RemoveWhere.
bool IsSelected(const RowStore::Row& row)
{
    return row.selected != 0;
}

ListChange RowsChange(ListChange::Kind kind, size_t first, size_t count)
{
    ListChange change;
    change.kind = kind;
    change.first = first;
    change.count = count;
    return change;
}

} // namespace

ServerList::ChangeScope::ChangeScope(ServerList& list) : list_(list)
{
    // Post-increment: only the scope that raises the depth from 0 announces.
    if (list_.changeDepth_++ == 0 && list_.observer_)
        list_.observer_->ListAboutToChange();
}

ServerList::ChangeScope::~ChangeScope()
{
    if (--list_.changeDepth_ != 0)
        return;
    // Pending row reports come before ListChanged.
    list_.ReportPending();
    if (list_.observer_)
        list_.observer_->ListChanged();
}

void ServerList::SetObserver(ServerListObserver* observer)
{
    // Marks the current rows as already known, so the new observer is told only of later changes.
    ForgetPending();
    observer_ = observer;
}

void ServerList::ReportAhead(const ListChange& change)
{
    if (observer_)
        observer_->RowsAboutToChange(change);
}

void ServerList::Report(const ListChange& change)
{
    if (observer_)
        observer_->RowsChanged(change);
}

void ServerList::ForgetPending()
{
    // Touched{} is empty because its first is SIZE_MAX.
    reportedRows_ = rows_.size();
    std::fill(std::begin(touched_), std::end(touched_), Touched{});
}

void ServerList::ReportPending()
{
    // With nobody to tell, the gathered state is only reset.
    if (!observer_) {
        ForgetPending();
        return;
    }
    // Taken first: the observer may change the list while it is told.
    const size_t appendedFrom = reportedRows_;
    Touched touched[kTouchedKinds];
    std::copy(std::begin(touched_), std::end(touched_), std::begin(touched));
    ForgetPending();

    // e.g. reportedRows_ 10 and 13 rows give Appended first 10, count 3.
    if (appendedFrom < rows_.size())
        Report(RowsChange(ListChange::Kind::Appended, appendedFrom, rows_.size() - appendedFrom));
    constexpr ListChange::Kind kinds[kTouchedKinds] = {ListChange::Kind::LinesChanged, ListChange::Kind::NamesChanged,
                                                       ListChange::Kind::Selected, ListChange::Kind::Deselected};
    // Each kind goes out as one bounding range: names touched at 4 and 9 report first 4, count 6,
    // though rows between may be unchanged.
    for (int k = 0; k < kTouchedKinds; ++k) {
        if (!touched[k].empty())
            Report(RowsChange(kinds[k], touched[k].first, touched[k].last - touched[k].first + 1));
    }
}

std::string ServerList::Line(size_t pos) const
{
    const uint32_t line = rows_[pos].line;
    return line == 0 ? std::string() : std::to_string(line);
}

ServerEntry ServerList::Entry(size_t pos) const
{
    return ServerEntry{Line(pos), std::string(Address(pos)), std::string(Name(pos)), Selected(pos)};
}

std::vector<ServerEntry> ServerList::Entries() const
{
    std::vector<ServerEntry> entries;
    entries.reserve(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i)
        entries.push_back(Entry(i));
    return entries;
}

void ServerList::MergeInto(size_t pos, std::string_view name)
{
    // Only a row without a name takes one; a scope still opens when the converted name is empty.
    if (Name(pos).empty()) {
        std::string scratch;
        name = AsRowText(name, scratch);
        ChangeScope scope(*this);
        if (!name.empty()) {
            if (recorder_)
                recorder_->NameChanging(*this, pos);
            rows_.SetName(pos, name);
            touched_[kNames].Add(pos);
        }
    }
}

// The caller has already converted the address; the recorder hears of the row after it exists, at
// its new position.
void ServerList::Append(std::string_view address, std::string_view name, const RowStore::Probe& probe)
{
    ChangeScope scope(*this);
    std::string scratch;
    rows_.Append(address, AsRowText(name, scratch), probe);
    if (recorder_)
        recorder_->RowAppended(*this, rows_.size() - 1);
}

std::optional<size_t> ServerList::Find(std::string_view address) const
{
    std::string scratch;
    return rows_.Find(AsRowText(address, scratch)).pos;
}

// True whenever the address is found, whether or not the name changed.
bool ServerList::MergeIntoExisting(std::string_view address, std::string_view name)
{
    std::string scratch;
    const RowStore::Probe probe = rows_.Find(AsRowText(address, scratch));
    if (!probe.pos)
        return false;
    MergeInto(*probe.pos, name);
    return true;
}

void ServerList::AppendEntry(std::string_view address, std::string_view name)
{
    std::string scratch;
    address = AsRowText(address, scratch);
    // If the address is already present, the store marks that it may hold duplicates.
    Append(address, name, rows_.Find(address));
}

bool ServerList::MergeOrAppend(std::string_view address, std::string_view name)
{
    std::string scratch;
    address = AsRowText(address, scratch);
    // One probe serves both the merge and the insertion.
    const RowStore::Probe probe = rows_.Find(address);
    if (probe.pos) {
        MergeInto(*probe.pos, name);
        return false;
    }
    // The probe is still current, since nothing changed after the Find.
    Append(address, name, probe);
    return true;
}

void ServerList::PrefetchAddress(std::string_view address) const
{
    rows_.Prefetch(address);
}

void ServerList::SetSelected(size_t pos, bool selected)
{
    ChangeScope scope(*this);
    Write(pos, selected);
}

void ServerList::SetSelectedRange(size_t first, size_t last, bool selected)
{
    ChangeScope scope(*this);
    // Clamped to the row count; first greater than last writes nothing.
    for (size_t pos = first; pos <= last && pos < rows_.size(); ++pos)
        Write(pos, selected);
}

void ServerList::SelectAll(bool selected)
{
    ChangeScope scope(*this);
    for (size_t pos = 0; pos < rows_.size(); ++pos)
        Write(pos, selected);
}

size_t ServerList::SelectedCount() const
{
    return static_cast<size_t>(std::count_if(rows_.begin(), rows_.end(), IsSelected));
}

std::optional<size_t> ServerList::FirstSelected() const
{
    const auto it = std::find_if(rows_.begin(), rows_.end(), IsSelected);
    if (it == rows_.end())
        return std::nullopt;
    return static_cast<size_t>(it - rows_.begin());
}

size_t ServerList::RemoveSelected()
{
    const std::optional<size_t> first = FirstSelected();
    if (!first)
        return 0;
    // Flushing first means the removed positions refer to rows the observer already knows.
    ChangeScope scope(*this);
    ReportPending();
    std::vector<RowRun> runs;
    if (observer_) {
        // Runs are built only for an observer: selected rows 2, 3, 5 give {2,2} and {5,1}.
        for (size_t pos = *first; pos < rows_.size(); ++pos) {
            if (!IsSelected(rows_[pos]))
                continue;
            if (!runs.empty() && runs.back().first + runs.back().count == pos)
                ++runs.back().count;
            else
                runs.push_back(RowRun{pos, 1});
        }
    }
    ListChange change;
    change.kind = ListChange::Kind::Removed;
    // The span points into runs, which lives until this method returns.
    change.removed = runs;
    ReportAhead(change);
    if (recorder_)
        recorder_->SelectedRemoving(*this);
    const size_t removed = rows_.RemoveWhere(IsSelected);
    // ReportPending set this to the old size; without the reset, rows appended later below the old
    // size would never be reported as appended.
    reportedRows_ = rows_.size();
    Report(change);
    // Reported as Selected when the scope closes.
    if (*first < rows_.size())
        Write(*first, true);
    else if (!rows_.empty())
        Write(rows_.size() - 1, true);
    return removed;
}

void ServerList::Clear()
{
    ChangeScope scope(*this);
    ListChange change;
    change.kind = ListChange::Kind::Cleared;
    ReportAhead(change);
    if (recorder_)
        recorder_->Clearing(*this);
    rows_.Clear();
    // The pending ranges and appended rows refer to positions that no longer exist.
    ForgetPending();
    Report(change);
}

void ServerList::RenameSelected(std::string_view name)
{
    // The scope opens before the check, so an empty selection still brings ListAboutToChange and
    // ListChanged.
    ChangeScope scope(*this);
    const std::optional<size_t> first = FirstSelected();
    if (!first)
        return;
    std::string scratch;
    if (recorder_)
        recorder_->SelectedRenaming(*this);
    rows_.RenameWhere(IsSelected, AsRowText(name, scratch));
    size_t last = rows_.size() - 1;
    // Stops at or before *first, which is selected.
    while (!IsSelected(rows_[last]))
        --last;
    touched_[kNames].Add(*first);
    touched_[kNames].Add(last);
}

void ServerList::Rename(size_t pos, std::string_view name)
{
    ChangeScope scope(*this);
    std::string scratch;
    if (recorder_)
        recorder_->NameChanging(*this, pos);
    rows_.Rename(pos, AsRowText(name, scratch));
    touched_[kNames].Add(pos);
}

bool ServerList::LinesAreSequential() const
{
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        if (rows_[pos].line != pos + 1)
            return false;
    }
    return true;
}

void ServerList::SetLine(size_t pos, uint32_t line)
{
    ChangeScope scope(*this);
    // An unchanged number neither notifies the recorder nor marks a row.
    if (rows_[pos].line == line)
        return;
    if (recorder_)
        recorder_->LinesChanging(*this);
    rows_[pos].line = line;
    touched_[kLines].Add(pos);
}

void ServerList::NumberLines()
{
    ChangeScope scope(*this);
    // The recorder is told once, and only when some line will change.
    if (recorder_ && !LinesAreSequential())
        recorder_->LinesChanging(*this);
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        const auto line = static_cast<uint32_t>(pos + 1);
        if (rows_[pos].line != line) {
            rows_[pos].line = line;
            touched_[kLines].Add(pos);
        }
    }
}

void ServerList::Permute(const std::vector<uint32_t>& order)
{
    ChangeScope scope(*this);
    // Pending ranges are sent while their positions still mean the old order.
    ReportPending();
    ListChange change;
    change.kind = ListChange::Kind::Reordered;
    change.order = order;
    ReportAhead(change);
    if (recorder_)
        recorder_->Permuting(*this, order);
    rows_.Permute(order);
    Report(change);
}

void ServerList::Reserve(size_t rows, size_t textBytes)
{
    // Makes room only; nothing is reported.
    rows_.Reserve(rows, textBytes);
}

} // namespace quornel
