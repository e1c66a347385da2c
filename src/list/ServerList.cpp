#include "list/ServerList.h"

#include "common/Errors.h"

#include <algorithm>
#include <functional>
#include <limits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quornel {

namespace {

uint64_t HashAddress(std::string_view address)
{
    return std::hash<std::string_view>{}(address);
}

constexpr uint64_t kPositionMask = 0xffffffffu;

uint64_t Fragment(uint64_t hash)
{
    return hash & ~kPositionMask;
}

// The first slot to try: the low half of the hash mapped onto the capacity,
// which need not be a power of two, so the index can be sized to the rows.
size_t HomeSlot(uint64_t hash, size_t capacity)
{
    if (capacity <= kPositionMask)
        return static_cast<size_t>(((hash & kPositionMask) * capacity) >> 32);
    return static_cast<size_t>(hash % capacity);
}

size_t NextSlot(size_t slot, size_t capacity)
{
    return slot + 1 == capacity ? 0 : slot + 1;
}

// Fresh memory is expensive to touch page by page; transparent huge pages
// make a big buffer's first touch several times cheaper. Call it before the
// buffer is written.
void AdviseHugePages([[maybe_unused]] const void* data, [[maybe_unused]] size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    if (bytes < 2 * kHugePage)
        return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kHugePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

size_t VarintSize(uint64_t value)
{
    size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

char* PutVarint(char* out, uint64_t value)
{
    while (value >= 0x80) {
        *out++ = static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<char>(value);
    return out;
}

uint64_t GetVarint(const unsigned char*& in)
{
    uint64_t value = *in++;
    if (value < 0x80)
        return value;
    value &= 0x7f;
    for (int shift = 7;; shift += 7) {
        const uint64_t byte = *in++;
        value |= (byte & 0x7f) << shift;
        if (byte < 0x80)
            return value;
    }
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

ServerList::Texts ServerList::RecordAt(uint64_t offset) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(arena_.data() + offset);
    const uint64_t addressLength = GetVarint(p);
    const uint64_t nameLength = GetVarint(p);
    const char* address = reinterpret_cast<const char*>(p);
    return Texts{std::string_view(address, addressLength), std::string_view(address + addressLength, nameLength)};
}

size_t ServerList::RecordSize(const Texts& texts)
{
    return VarintSize(texts.address.size()) + VarintSize(texts.name.size()) + texts.address.size() + texts.name.size();
}

std::string_view ServerList::Address(size_t pos) const
{
    return RecordAt(rows_[pos].record).address;
}

std::string_view ServerList::Name(size_t pos) const
{
    return RecordAt(rows_[pos].record).name;
}

std::string ServerList::Line(size_t pos) const
{
    const uint32_t line = rows_[pos].line;
    return line == 0 ? std::string() : std::to_string(line);
}

ServerEntry ServerList::Entry(size_t pos) const
{
    const Texts texts = RecordAt(rows_[pos].record);
    return ServerEntry{Line(pos), std::string(texts.address), std::string(texts.name), Selected(pos)};
}

std::vector<ServerEntry> ServerList::Entries() const
{
    std::vector<ServerEntry> entries;
    entries.reserve(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i)
        entries.push_back(Entry(i));
    return entries;
}

void ServerList::ReserveArena(size_t bytes)
{
    if (bytes <= arena_.capacity())
        return;
    arena_.reserve(bytes);
    AdviseHugePages(arena_.data(), arena_.capacity());
}

void ServerList::ReserveRows(size_t rows)
{
    if (rows <= rows_.capacity())
        return;
    rows_.reserve(rows);
    AdviseHugePages(rows_.data(), rows_.capacity() * sizeof(Row));
}

uint64_t ServerList::StoreRecord(std::string_view address, std::string_view name)
{
    constexpr size_t kMaxText = std::numeric_limits<uint32_t>::max();
    if (address.size() > kMaxText || name.size() > kMaxText)
        throw QuornelError("text too long");
    char head[20];
    char* end = PutVarint(PutVarint(head, address.size()), name.size());
    const size_t size = static_cast<size_t>(end - head) + address.size() + name.size();
    if (arena_.size() + size > arena_.capacity()) {
        // Growing moves the arena: texts taken from it must be copied out first.
        const std::less<const char*> before;
        const auto inArena = [&](std::string_view text) {
            return !text.empty() && !before(text.data(), arena_.data()) && before(text.data(), arena_.data() + arena_.size());
        };
        if (inArena(address) || inArena(name))
            return StoreRecord(std::string(address), std::string(name));
        ReserveArena(std::max(arena_.size() + size, 2 * arena_.capacity()));
    }
    const uint64_t offset = arena_.size();
    arena_.append(head, end);
    arena_.append(address);
    arena_.append(name);
    return offset;
}

void ServerList::SetName(Row& row, std::string_view name)
{
    const Texts old = RecordAt(row.record);
    wastedBytes_ += RecordSize(old);
    row.record = StoreRecord(old.address, name);
}

ServerList::Probe ServerList::Find(std::string_view address, uint64_t hash) const
{
    Probe probe;
    const size_t capacity = index_.size();
    if (capacity == 0)
        return probe;
    for (size_t slot = HomeSlot(hash, capacity);; slot = NextSlot(slot, capacity)) {
        const uint64_t entry = index_[slot];
        if (entry == 0) {
            probe.slot = slot;
            return probe;
        }
        if (Fragment(entry) == Fragment(hash)) {
            const size_t pos = (entry & kPositionMask) - 1;
            if (Address(pos) == address) {
                probe.pos = pos;
                probe.slot = slot;
                return probe;
            }
        }
    }
}

void ServerList::ReserveIndex(size_t rows)
{
    // The load factor stays at or below one half.
    const size_t needed = 2 * (rows + 1);
    if (index_.size() >= needed)
        return;
    const size_t capacity = std::max({needed, 2 * index_.size(), size_t{16}});
    index_.clear();
    index_.shrink_to_fit();
    index_.reserve(capacity);
    AdviseHugePages(index_.data(), capacity * sizeof(uint64_t));
    index_.resize(capacity);
    RebuildIndex();
}

void ServerList::RebuildIndex()
{
    std::fill(index_.begin(), index_.end(), 0);
    const size_t capacity = index_.size();
    if (capacity == 0)
        return;
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        const std::string_view address = Address(pos);
        const uint64_t hash = HashAddress(address);
        size_t slot;
        if (mayHoldDuplicates_) {
            // Later duplicates must not hide the first row with that address.
            const Probe probe = Find(address, hash);
            if (probe.pos)
                continue;
            slot = probe.slot;
        } else {
            slot = HomeSlot(hash, capacity);
            while (index_[slot] != 0)
                slot = NextSlot(slot, capacity);
        }
        index_[slot] = Fragment(hash) | (pos + 1);
    }
}

void ServerList::Append(std::string_view address, std::string_view name, uint64_t hash, const Probe& probe)
{
    ChangeScope scope(*this);
    if (rows_.size() >= std::numeric_limits<uint32_t>::max() - 1)
        throw QuornelError("too many rows");
    const Row row{StoreRecord(address, name), 0, 0};
    if (rows_.size() == rows_.capacity())
        ReserveRows(std::max<size_t>(16, 2 * rows_.size()));
    rows_.push_back(row);
    if (probe.pos)
        mayHoldDuplicates_ = true;
    if (index_.size() < 2 * (rows_.size() + 1))
        ReserveIndex(rows_.size()); // indexes the new row too
    else if (!probe.pos)
        index_[probe.slot] = Fragment(hash) | rows_.size();
}

void ServerList::MergeInto(Row& row, std::string_view name)
{
    if (RecordAt(row.record).name.empty()) {
        ChangeScope scope(*this);
        if (!name.empty())
            SetName(row, name);
    }
}

bool ServerList::MergeIntoExisting(std::string_view address, std::string_view name)
{
    const Probe probe = Find(address, HashAddress(address));
    if (!probe.pos)
        return false;
    MergeInto(rows_[*probe.pos], name);
    return true;
}

void ServerList::AppendEntry(std::string_view address, std::string_view name)
{
    const uint64_t hash = HashAddress(address);
    Append(address, name, hash, Find(address, hash));
}

bool ServerList::MergeOrAppend(std::string_view address, std::string_view name)
{
    // One probe serves both the merge and the insertion.
    const uint64_t hash = HashAddress(address);
    const Probe probe = Find(address, hash);
    if (probe.pos) {
        MergeInto(rows_[*probe.pos], name);
        return false;
    }
    Append(address, name, hash, probe);
    return true;
}

void ServerList::PrefetchAddress([[maybe_unused]] std::string_view address) const
{
#if defined(__GNUC__) || defined(__clang__)
    if (!index_.empty())
        __builtin_prefetch(&index_[HomeSlot(HashAddress(address), index_.size())]);
#endif
}

void ServerList::SetSelectedRange(size_t first, size_t last, bool selected)
{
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
        if (row.selected)
            wastedBytes_ += RecordSize(RecordAt(row.record));
    }
    std::erase_if(rows_, [](const Row& row) { return row.selected != 0; });
    const size_t removed = before - rows_.size();
    if (*first < rows_.size())
        rows_[*first].selected = 1;
    else if (!rows_.empty())
        rows_.back().selected = 1;
    CompactIfWasteful();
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
    mayHoldDuplicates_ = false;
}

void ServerList::RenameSelected(std::string_view name)
{
    ChangeScope scope(*this);
    const size_t count = SelectedCount();
    if (count == 0)
        return;
    // Room for every new record first, so that no address moves while it is copied.
    size_t bytes = 0;
    for (const Row& row : rows_) {
        if (row.selected)
            bytes += RecordSize(Texts{RecordAt(row.record).address, name});
    }
    ReserveArena(arena_.size() + bytes);
    for (Row& row : rows_) {
        if (row.selected)
            SetName(row, name);
    }
    CompactIfWasteful();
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
    std::vector<Row> reordered;
    reordered.reserve(rows_.size());
    AdviseHugePages(reordered.data(), rows_.size() * sizeof(Row));
    for (const uint32_t from : order)
        reordered.push_back(rows_.at(from));
    rows_.swap(reordered);
    if (mayHoldDuplicates_) {
        RebuildIndex();
        return;
    }
    // Without duplicates every row keeps its slot; only its position changes.
    std::vector<uint32_t> moved(order.size());
    for (size_t to = 0; to < order.size(); ++to)
        moved[order[to]] = static_cast<uint32_t>(to);
    for (uint64_t& entry : index_) {
        if (entry != 0)
            entry = Fragment(entry) | (uint64_t{moved[(entry & kPositionMask) - 1]} + 1);
    }
}

void ServerList::Reserve(size_t rows, size_t textBytes)
{
    ReserveRows(rows);
    ReserveArena(textBytes);
    ReserveIndex(rows);
}

void ServerList::CompactIfWasteful()
{
    if (wastedBytes_ < (1u << 20) || wastedBytes_ < arena_.size() / 2)
        return;
    std::string packed;
    packed.reserve(arena_.size() - wastedBytes_);
    for (Row& row : rows_) {
        const Texts texts = RecordAt(row.record);
        const uint64_t offset = packed.size();
        char head[20];
        char* end = PutVarint(PutVarint(head, texts.address.size()), texts.name.size());
        packed.append(head, end);
        packed.append(texts.address);
        packed.append(texts.name);
        row.record = offset;
    }
    arena_.swap(packed);
    wastedBytes_ = 0;
}

} // namespace quornel
