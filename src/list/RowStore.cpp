/*
 * Keeps a list of rows whose texts sit together in one byte string, each row holding only the
 * offset of its record there, plus a linear-probing hash index from address to row position + 1.
 * Append stores the record, grows the rows and then either writes the slot the caller's probe
 * found or rebuilds the index when it must grow. Renames write a new record and count the old one
 * as waste, which CompactIfWasteful reclaims by rewriting the arena. Removals and reorders keep
 * the index in step by rebuilding it or remapping each entry's position, and big buffers get
 * huge-page advice before their first write.
 */
#include "list/RowStore.h"

#include "common/Errors.h"
#include "common/Translate.h"

#include <algorithm>
#include <functional>
#include <limits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quornel {

namespace {

// Fresh memory is expensive to touch page by page; transparent huge pages
// make a big buffer's first touch several times cheaper. Call it before the
// buffer is written.
void AdviseHugePages([[maybe_unused]] const void* data, [[maybe_unused]] size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // 2 MiB; blocks under 4 MiB are skipped.
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    if (bytes < 2 * kHugePage)
        return;
    // The whole huge pages inside the block, reached from its own pointer
    // (the optimiser loses track of a pointer made back from an integer).
    const uintptr_t address = reinterpret_cast<uintptr_t>(data);
    // Rounds the start up and the end down to huge-page boundaries, e.g. a block at 0x300000 of 5
    // MiB advises 0x400000..0x800000.
    const uintptr_t begin = (address + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (address + bytes) & ~(kHugePage - 1);
    if (end > begin)
        ::madvise(static_cast<char*>(const_cast<void*>(data)) + (begin - address), end - begin, MADV_HUGEPAGE);
#endif
}

// Seven bits per byte: 127 takes 1 byte, 300 takes 2 (300 >> 7 = 2).
size_t VarintSize(uint64_t value)
{
    size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

// Low seven bits first, the top bit marking that more follow: 300 is written as 0xAC 0x02.
char* PutVarint(char* out, uint64_t value)
{
    while (value >= 0x80) {
        *out++ = static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<char>(value);
    return out;
}

} // namespace

// Must match the layout StoreRecord writes, since it is used for waste counts and for reserving
// room before renames.
size_t RowStore::RecordSize(const Texts& texts)
{
    return VarintSize(texts.address.size()) + VarintSize(texts.name.size()) + texts.address.size() + texts.name.size();
}

// Only grows. A reserve that reallocates moves the arena, so every string_view taken from it
// before is stale afterwards.
void RowStore::ReserveArena(size_t bytes)
{
    if (bytes <= arena_.capacity())
        return;
    arena_.reserve(bytes);
    AdviseHugePages(arena_.data(), arena_.capacity());
}

void RowStore::ReserveRows(size_t rows)
{
    if (rows <= rows_.capacity())
        return;
    rows_.reserve(rows);
    AdviseHugePages(rows_.data(), rows_.capacity() * sizeof(Row));
}

uint64_t RowStore::StoreRecord(std::string_view address, std::string_view name)
{
    // Lengths fit 32 bits, so each varint takes at most 5 bytes and head[20] has room for both.
    constexpr size_t kMaxText = std::numeric_limits<uint32_t>::max();
    if (address.size() > kMaxText || name.size() > kMaxText)
        throw QuornelError(Tr("list", "text too long"));
    char head[20];
    char* end = PutVarint(PutVarint(head, address.size()), name.size());
    const size_t size = static_cast<size_t>(end - head) + address.size() + name.size();
    // std::less gives a total order even for pointers outside the arena, so the range test is well
    // defined for any text.
    if (arena_.size() + size > arena_.capacity()) {
        // Growing moves the arena: texts taken from it must be copied out first.
        const std::less<const char*> before;
        const auto inArena = [&](std::string_view text) {
            return !text.empty() && !before(text.data(), arena_.data()) && before(text.data(), arena_.data() + arena_.size());
        };
        if (inArena(address) || inArena(name))
            return StoreRecord(std::string(address), std::string(name));
        // At least doubles, e.g. capacity 1000, size 990, record 30 gives max(1020, 2000) = 2000.
        ReserveArena(std::max(arena_.size() + size, 2 * arena_.capacity()));
    }
    const uint64_t offset = arena_.size();
    arena_.append(head, end);
    arena_.append(address);
    arena_.append(name);
    return offset;
}

void RowStore::SetName(size_t pos, std::string_view name)
{
    Row& row = rows_[pos];
    // The old record stays in the arena; only its bytes are counted as waste until the next
    // compaction.
    const Texts old = RecordAt(row.record);
    wastedBytes_ += RecordSize(old);
    row.record = StoreRecord(old.address, name);
}

void RowStore::Rename(size_t pos, std::string_view name)
{
    // Room first, so that the address does not move while it is copied.
    ReserveArena(arena_.size() + RenamedSize(pos, name));
    SetName(pos, name);
    CompactIfWasteful();
}

void RowStore::Prefetch([[maybe_unused]] std::string_view address) const
{
#if defined(__GNUC__) || defined(__clang__)
    if (!index_.empty())
        __builtin_prefetch(&index_[HomeSlot(HashAddress(address), index_.size())]);
#endif
}

// Keeps at least two slots per row plus two, e.g. 100 rows need 202; the old table is freed before
// the new one is reserved and advised, and resize then zero-fills it, marking every slot empty.
void RowStore::ReserveIndex(size_t rows)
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

void RowStore::RebuildIndex()
{
    std::fill(index_.begin(), index_.end(), 0);
    const size_t capacity = index_.size();
    if (capacity == 0)
        return;
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        const std::string_view address = Address(pos);
        size_t slot;
        uint64_t hash;
        // Find reads the partly rebuilt table, so a row whose address an earlier row already holds
        // gets no entry.
        if (mayHoldDuplicates_) {
            // Later duplicates must not hide the first row with that address.
            const Probe probe = Find(address);
            if (probe.pos)
                continue;
            slot = probe.slot;
            hash = probe.hash;
        } else {
            hash = HashAddress(address);
            slot = HomeSlot(hash, capacity);
            // With the load at most one half an empty slot always exists, so this loop ends.
            while (index_[slot] != 0)
                slot = NextSlot(slot, capacity);
        }
        index_[slot] = Fragment(hash) | (pos + 1);
    }
}

void RowStore::Append(std::string_view address, std::string_view name, const Probe& probe)
{
    // Position + 1 must fit in the low 32 bits with 0 kept for empty.
    if (rows_.size() >= std::numeric_limits<uint32_t>::max() - 1)
        throw QuornelError(Tr("list", "too many rows"));
    const Row row{StoreRecord(address, name), 0, 0};
    if (rows_.size() == rows_.capacity())
        ReserveRows(std::max<size_t>(16, 2 * rows_.size()));
    rows_.push_back(row);
    if (probe.pos)
        mayHoldDuplicates_ = true;
    // The probe must come from a Find made with no change since; growing instead rebuilds from
    // scratch, which indexes the new row anyway.
    if (index_.size() < 2 * (rows_.size() + 1))
        ReserveIndex(rows_.size()); // indexes the new row too
    else if (!probe.pos)
        index_[probe.slot] = Fragment(probe.hash) | rows_.size();
}

void RowStore::AfterRemoval()
{
    // Compaction changes offsets and removal shifts positions, so the index is rebuilt afterwards.
    CompactIfWasteful();
    RebuildIndex();
}

void RowStore::Clear()
{
    rows_.clear();
    rows_.shrink_to_fit();
    arena_.clear();
    arena_.shrink_to_fit();
    index_.clear();
    index_.shrink_to_fit();
    wastedBytes_ = 0;
    mayHoldDuplicates_ = false;
}

void RowStore::Permute(const std::vector<uint32_t>& order)
{
    std::vector<Row> reordered;
    reordered.reserve(rows_.size());
    // Advised after reserve and before push_back first writes the memory.
    AdviseHugePages(reordered.data(), rows_.size() * sizeof(Row));
    for (const uint32_t from : order)
        reordered.push_back(rows_.at(from));
    rows_.swap(reordered);
    // With duplicates the first row in the new order must win, which only a rebuild settles.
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

void RowStore::Reserve(size_t rows, size_t textBytes)
{
    ReserveRows(rows);
    ReserveArena(textBytes);
    ReserveIndex(rows);
}

void RowStore::CompactIfWasteful()
{
    // Needs at least 1 MiB of waste that is also half the arena or more: 1.5 MiB wasted of 3 MiB
    // compacts, 1 MiB of 3 MiB does not.
    if (wastedBytes_ < (1u << 20) || wastedBytes_ < arena_.size() / 2)
        return;
    std::string packed;
    packed.reserve(arena_.size() - wastedBytes_);
    // Reads from the old arena while writing a separate buffer, so the views stay valid until the
    // swap.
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
