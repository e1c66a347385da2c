/*
 * Stores the server list compactly. Every address and name lives in one text arena, and each row
 * keeps offsets and lengths into it, plus its line number and selection. An open-addressed hash
 * index maps an address to the first row holding it and is rebuilt whenever rows move. Dropped
 * text is only counted as waste until CompactIfWasteful repacks the arena.
 */
#include "core/ServerList.h"

#include "core/Errors.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace quornel {

namespace {

uint64_t HashAddress(std::string_view address)
{
    return std::hash<std::string_view>{}(address);
}

// An index entry holds the upper 32 bits of the address hash and, in its lower 32 bits, the row
// position plus one, so 0 marks an empty slot.
constexpr uint64_t kPositionMask = 0xffffffffu;

uint64_t Fragment(uint64_t hash)
{
    return hash & ~kPositionMask;
}

} // namespace

ServerList::ChangeScope::ChangeScope(ServerList& list) : list_(list)
{
    // Scopes nest through changeDepth_. Only the outermost open and close reach the observer, so
    // many appends inside one outer scope notify once.
    if (list_.changeDepth_++ == 0 && list_.observer_)
        list_.observer_->ListAboutToChange();
}

ServerList::ChangeScope::~ChangeScope()
{
    if (--list_.changeDepth_ == 0 && list_.observer_)
        list_.observer_->ListChanged();
}

std::string_view ServerList::Text(uint64_t offset, uint32_t length) const
{
    // Views point into arena_; any later Store or compaction that reallocates it makes them
    // dangle.
    return std::string_view(arena_.data() + offset, length);
}

std::string_view ServerList::Address(size_t pos) const
{
    const Row& row = rows_[pos];
    return Text(row.addressOffset, row.addressLength);
}

std::string_view ServerList::Name(size_t pos) const
{
    const Row& row = rows_[pos];
    return Text(row.nameOffset, row.nameLength);
}

std::string ServerList::Line(size_t pos) const
{
    const uint32_t line = rows_[pos].line;
    // A line of 0 means the row has no number and shows as empty text.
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

uint64_t ServerList::Store(std::string_view text)
{
    // Lengths are kept in 32 bits, so a longer text is refused before anything is stored.
    if (text.size() > std::numeric_limits<uint32_t>::max())
        throw QuornelError("text too long");
    const uint64_t offset = arena_.size();
    arena_.append(text);
    return offset;
}

std::optional<size_t> ServerList::Find(std::string_view address, uint64_t hash) const
{
    if (index_.empty())
        return std::nullopt;
    const size_t mask = index_.size() - 1;
    // Linear probing over an index at most half full, so an empty slot ends every search. A
    // matching fragment is confirmed by comparing the full address.
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint64_t entry = index_[slot];
        if (entry == 0)
            return std::nullopt;
        if (Fragment(entry) == Fragment(hash)) {
            const size_t pos = (entry & kPositionMask) - 1;
            if (Address(pos) == address)
                return pos;
        }
    }
}

void ServerList::IndexInsert(size_t pos, uint64_t hash)
{
    const size_t mask = index_.size() - 1;
    size_t slot = hash & mask;
    while (index_[slot] != 0)
        slot = (slot + 1) & mask;
    index_[slot] = Fragment(hash) | (pos + 1);
}

void ServerList::GrowIndex()
{
    // Keep the load factor at or below one half.
    if (index_.size() >= 2 * (rows_.size() + 1) && !index_.empty())
        return;
    // The capacity stays a power of two, starting at 16. With 20 rows it must reach 42, so it
    // doubles from 16 to 64.
    size_t capacity = index_.empty() ? 16 : index_.size();
    while (capacity < 2 * (rows_.size() + 1))
        capacity *= 2;
    index_.assign(capacity, 0);
    RebuildIndex();
}

void ServerList::RebuildIndex()
{
    std::fill(index_.begin(), index_.end(), 0);
    // Later duplicates (only possible through AppendEntry without a merge)
    // must not hide the first row with that address.
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        const uint64_t hash = HashAddress(Address(pos));
        if (!Find(Address(pos), hash))
            IndexInsert(pos, hash);
    }
}

bool ServerList::MergeIntoExisting(std::string_view address, std::string_view name)
{
    const std::optional<size_t> pos = Find(address, HashAddress(address));
    if (!pos)
        return false;
    Row& row = rows_[*pos];
    // A name already present is kept; only an empty name is filled in. The scope opens only then,
    // so a merge that changes nothing notifies no one.
    if (row.nameLength == 0) {
        ChangeScope scope(*this);
        row.nameOffset = Store(name);
        row.nameLength = static_cast<uint32_t>(name.size());
    }
    return true;
}

void ServerList::AppendEntry(std::string_view address, std::string_view name)
{
    ChangeScope scope(*this);
    // Positions are stored plus one in 32 bits, which caps the number of rows below the largest
    // uint32.
    if (rows_.size() >= std::numeric_limits<uint32_t>::max() - 1)
        throw QuornelError("too many rows");
    Row row{};
    row.addressOffset = Store(address);
    row.addressLength = static_cast<uint32_t>(address.size());
    row.nameOffset = Store(name);
    row.nameLength = static_cast<uint32_t>(name.size());
    const uint64_t hash = HashAddress(address);
    // Looked up before the row is added, so a row repeating an address stays out of the index, on
    // both paths below.
    const bool duplicate = Find(address, hash).has_value();
    rows_.push_back(row);
    if (index_.size() < 2 * (rows_.size() + 1))
        GrowIndex(); // indexes the new row too
    else if (!duplicate)
        IndexInsert(rows_.size() - 1, hash);
}

bool ServerList::MergeOrAppend(std::string_view address, std::string_view name)
{
    if (MergeIntoExisting(address, name))
        return false;
    AppendEntry(address, name);
    return true;
}

void ServerList::SetSelectedRange(size_t first, size_t last, bool selected)
{
    // Inclusive at both ends and cut at the list's end; a first beyond last selects nothing.
    for (size_t pos = first; pos <= last && pos < rows_.size(); ++pos)
        rows_[pos].selected = selected ? 1 : 0;
}

void ServerList::SelectAll(bool selected)
{
    for (Row& row : rows_)
        row.selected = selected ? 1 : 0;
}

size_t ServerList::SelectedCount() const
{
    return static_cast<size_t>(std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.selected != 0; }));
}

std::optional<size_t> ServerList::FirstSelected() const
{
    const auto it = std::find_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.selected != 0; });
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
    const size_t before = rows_.size();
    for (const Row& row : rows_) {
        // The removed rows' bytes are counted first, because the arena keeps their text until a
        // compaction.
        if (row.selected)
            wastedBytes_ += row.addressLength + row.nameLength;
    }
    std::erase_if(rows_, [](const Row& row) { return row.selected != 0; });
    const size_t removed = before - rows_.size();
    // Example: with five rows and rows 1 and 2 selected, the row that was 3 moves to 1 and becomes
    // the only selected row. If the selection ran to the end, the new last row is selected.
    if (*first < rows_.size())
        rows_[*first].selected = 1;
    else if (!rows_.empty())
        rows_.back().selected = 1;
    CompactIfWasteful();
    // Positions have shifted, so the index is rebuilt after any compaction.
    RebuildIndex();
    return removed;
}

void ServerList::Clear()
{
    ChangeScope scope(*this);
    rows_.clear();
    rows_.shrink_to_fit();
    arena_.clear();
    arena_.shrink_to_fit();
    index_.clear();
    index_.shrink_to_fit();
    wastedBytes_ = 0;
}

void ServerList::RenameSelected(std::string_view name)
{
    ChangeScope scope(*this);
    if (SelectedCount() == 0)
        return;
    // One copy of the new name serves every selected row.
    const uint64_t offset = Store(name);
    for (Row& row : rows_) {
        if (!row.selected)
            continue;
        // Each selected row's old name counts as waste, and all those rows then share the one
        // stored copy.
        wastedBytes_ += row.nameLength;
        row.nameOffset = offset;
        row.nameLength = static_cast<uint32_t>(name.size());
    }
    CompactIfWasteful();
}

bool ServerList::LinesAreSequential() const
{
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        // True only for the numbers 1, 2, 3 and so on in row order; an empty list counts as
        // sequential.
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
    std::vector<Row> reordered;
    reordered.reserve(rows_.size());
    // order[i] is the old position of new row i. at throws on a position out of range before rows_
    // is touched.
    for (const uint32_t from : order)
        reordered.push_back(rows_.at(from));
    rows_.swap(reordered);
    RebuildIndex();
}

void ServerList::Reserve(size_t rows, size_t textBytes)
{
    rows_.reserve(rows);
    arena_.reserve(textBytes);
}

void ServerList::CompactIfWasteful()
{
    // Repacks only when the waste is at least 1 MiB and at least half the arena, so 1.5 MiB of
    // waste in a 4 MiB arena is left alone.
    if (wastedBytes_ < (1u << 20) || wastedBytes_ < arena_.size() / 2)
        return;
    std::string packed;
    packed.reserve(arena_.size() - wastedBytes_);
    // Rows are copied in order, each address followed by its name, so rows that shared a name get
    // their own copies.
    for (Row& row : rows_) {
        const uint64_t address = packed.size();
        packed.append(Text(row.addressOffset, row.addressLength));
        const uint64_t name = packed.size();
        packed.append(Text(row.nameOffset, row.nameLength));
        row.addressOffset = address;
        row.nameOffset = name;
    }
    arena_.swap(packed);
    wastedBytes_ = 0;
}

} // namespace quornel
