#include "list/ServerList.h"

#include <algorithm>

namespace quornel {

namespace {

bool IsSelected(const RowStore::Row& row)
{
    return row.selected != 0;
}

} // namespace

ServerList::ChangeScope::ChangeScope(ServerList& list) : list_(list)
{
    if (list_.changeDepth_++ == 0 && list_.observer_)
        list_.observer_->ListAboutToChange();
}

ServerList::ChangeScope::~ChangeScope()
{
    if (--list_.changeDepth_ == 0 && list_.observer_)
        list_.observer_->ListChanged();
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
    if (Name(pos).empty()) {
        ChangeScope scope(*this);
        if (!name.empty())
            rows_.SetName(pos, name);
    }
}

void ServerList::Append(std::string_view address, std::string_view name, const RowStore::Probe& probe)
{
    ChangeScope scope(*this);
    rows_.Append(address, name, probe);
}

bool ServerList::MergeIntoExisting(std::string_view address, std::string_view name)
{
    const RowStore::Probe probe = rows_.Find(address);
    if (!probe.pos)
        return false;
    MergeInto(*probe.pos, name);
    return true;
}

void ServerList::AppendEntry(std::string_view address, std::string_view name)
{
    Append(address, name, rows_.Find(address));
}

bool ServerList::MergeOrAppend(std::string_view address, std::string_view name)
{
    // One probe serves both the merge and the insertion.
    const RowStore::Probe probe = rows_.Find(address);
    if (probe.pos) {
        MergeInto(*probe.pos, name);
        return false;
    }
    Append(address, name, probe);
    return true;
}

void ServerList::PrefetchAddress(std::string_view address) const
{
    rows_.Prefetch(address);
}

void ServerList::SetSelectedRange(size_t first, size_t last, bool selected)
{
    for (size_t pos = first; pos <= last && pos < rows_.size(); ++pos)
        rows_[pos].selected = selected ? 1 : 0;
}

void ServerList::SelectAll(bool selected)
{
    for (RowStore::Row& row : rows_)
        row.selected = selected ? 1 : 0;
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
    ChangeScope scope(*this);
    const size_t removed = rows_.RemoveWhere(IsSelected);
    if (*first < rows_.size())
        rows_[*first].selected = 1;
    else if (!rows_.empty())
        rows_[rows_.size() - 1].selected = 1;
    return removed;
}

void ServerList::Clear()
{
    ChangeScope scope(*this);
    rows_.Clear();
}

void ServerList::RenameSelected(std::string_view name)
{
    ChangeScope scope(*this);
    if (SelectedCount() == 0)
        return;
    rows_.RenameWhere(IsSelected, name);
}

void ServerList::Rename(size_t pos, std::string_view name)
{
    ChangeScope scope(*this);
    rows_.Rename(pos, name);
}

bool ServerList::LinesAreSequential() const
{
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        if (rows_[pos].line != pos + 1)
            return false;
    }
    return true;
}

void ServerList::NumberLines()
{
    ChangeScope scope(*this);
    for (size_t pos = 0; pos < rows_.size(); ++pos)
        rows_[pos].line = static_cast<uint32_t>(pos + 1);
}

void ServerList::Permute(const std::vector<uint32_t>& order)
{
    ChangeScope scope(*this);
    rows_.Permute(order);
}

void ServerList::Reserve(size_t rows, size_t textBytes)
{
    rows_.Reserve(rows, textBytes);
}

} // namespace quornel
