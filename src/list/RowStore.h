#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quornel {

// The storage of a big list of rows, each an address and a name.
//
// Built for a million rows: every text lives in one byte arena and a row is a
// 16-byte record holding the offset of its texts there, so a row costs no
// allocation of its own. An open-addressing index from address to row finds
// an address in O(1) on average. The store keeps no rules of its own: which
// row to add or change is the caller's decision.
class RowStore final {
public:
    // One row. line and selected belong to the owner of the store; they travel
    // with the row so that a reordering or a removal moves 16 bytes a row.
    struct Row {
        uint64_t record;
        uint32_t line;
        uint32_t selected;
    };

    // Where an address is in the index, or the empty slot that would take it.
    struct Probe {
        std::optional<size_t> pos;
        size_t slot = 0;
        uint64_t hash = 0;
    };

    RowStore() = default;

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    Row& operator[](size_t pos) { return rows_[pos]; }
    const Row& operator[](size_t pos) const { return rows_[pos]; }
    std::vector<Row>::iterator begin() { return rows_.begin(); }
    std::vector<Row>::iterator end() { return rows_.end(); }
    std::vector<Row>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Row>::const_iterator end() const { return rows_.end(); }

    std::string_view Address(size_t pos) const { return RecordAt(rows_[pos].record).address; }
    std::string_view Name(size_t pos) const { return RecordAt(rows_[pos].record).name; }

    // The first row with exactly this address, compared byte by byte.
    // Inline, so that the memory waits of lookups made one after another
    // can overlap.
    Probe Find(std::string_view address) const
    {
        Probe probe;
        probe.hash = HashAddress(address);
        const size_t capacity = index_.size();
        if (capacity == 0)
            return probe;
        for (size_t slot = HomeSlot(probe.hash, capacity);; slot = NextSlot(slot, capacity)) {
            const uint64_t entry = index_[slot];
            if (entry == 0) {
                probe.slot = slot;
                return probe;
            }
            if (Fragment(entry) == Fragment(probe.hash)) {
                const size_t pos = (entry & kPositionMask) - 1;
                if (Address(pos) == address) {
                    probe.pos = pos;
                    probe.slot = slot;
                    return probe;
                }
            }
        }
    }
    // Starts loading the part of the index that Find will look at for this
    // address. Callers that look up many addresses hint a batch first, so
    // the memory waits overlap.
    void Prefetch(std::string_view address) const;

    // A new row at the end, with line and selected 0; probe is what Find gave
    // for its address just before. The address may already be in the store.
    void Append(std::string_view address, std::string_view name, const Probe& probe);
    void SetName(size_t pos, std::string_view name);
    // SetName with room made first and the arena compacted when wasteful.
    void Rename(size_t pos, std::string_view name);
    // Gives every row for which pick(row) holds this name.
    template <typename Pick>
    void RenameWhere(Pick pick, std::string_view name);
    // Removes every row for which pick(row) holds; returns how many.
    template <typename Pick>
    size_t RemoveWhere(Pick pick);
    // The row at old position order[i] moves to position i. order must be a
    // permutation of 0..size()-1.
    void Permute(const std::vector<uint32_t>& order);
    void Clear();
    void Reserve(size_t rows, size_t textBytes);

private:
    static constexpr uint64_t kPositionMask = 0xffffffffu;

    static uint64_t HashAddress(std::string_view address) { return std::hash<std::string_view>{}(address); }
    static uint64_t Fragment(uint64_t hash) { return hash & ~kPositionMask; }
    // The first slot to try: the low half of the hash mapped onto the capacity,
    // which need not be a power of two, so the index can be sized to the rows.
    static size_t HomeSlot(uint64_t hash, size_t capacity)
    {
        if (capacity <= kPositionMask)
            return static_cast<size_t>(((hash & kPositionMask) * capacity) >> 32);
        return static_cast<size_t>(hash % capacity);
    }
    static size_t NextSlot(size_t slot, size_t capacity) { return slot + 1 == capacity ? 0 : slot + 1; }

    // A row's texts are one record in the arena: the address length and the
    // name length as LEB128 numbers, then the address bytes, then the name
    // bytes. A new name writes a new record.
    struct Texts {
        std::string_view address;
        std::string_view name;
    };

    // Inline: every lookup and every sort comparison reads a record.
    Texts RecordAt(uint64_t offset) const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(arena_.data() + offset);
        const uint64_t addressLength = GetVarint(p);
        const uint64_t nameLength = GetVarint(p);
        const char* address = reinterpret_cast<const char*>(p);
        return Texts{std::string_view(address, addressLength), std::string_view(address + addressLength, nameLength)};
    }
    static uint64_t GetVarint(const unsigned char*& in)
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
    static size_t RecordSize(const Texts& texts);
    uint64_t StoreRecord(std::string_view address, std::string_view name);
    void ReserveArena(size_t bytes);
    void ReserveRows(size_t rows);
    void ReserveIndex(size_t rows);
    void RebuildIndex();
    void CompactIfWasteful();
    // What a removal or a rename leaves behind in the arena.
    void AddWaste(size_t pos) { wastedBytes_ += RecordSize(RecordAt(rows_[pos].record)); }
    size_t RenamedSize(size_t pos, std::string_view name) const { return RecordSize(Texts{Address(pos), name}); }
    void AfterRemoval();

    std::vector<Row> rows_;
    std::string arena_;
    size_t wastedBytes_ = 0;
    // Each slot: high 32 bits a hash fragment, low 32 bits the row position + 1 (0 = empty).
    std::vector<uint64_t> index_;
    // Set once Append has added an address that a row already has.
    bool mayHoldDuplicates_ = false;
};

template <typename Pick>
void RowStore::RenameWhere(Pick pick, std::string_view name)
{
    // Room for every new record first, so that no address moves while it is copied.
    size_t bytes = 0;
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        if (pick(rows_[pos]))
            bytes += RenamedSize(pos, name);
    }
    ReserveArena(arena_.size() + bytes);
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        if (pick(rows_[pos]))
            SetName(pos, name);
    }
    CompactIfWasteful();
}

template <typename Pick>
size_t RowStore::RemoveWhere(Pick pick)
{
    const size_t before = rows_.size();
    for (size_t pos = 0; pos < rows_.size(); ++pos) {
        if (pick(rows_[pos]))
            AddWaste(pos);
    }
    std::erase_if(rows_, pick);
    AfterRemoval();
    return before - rows_.size();
}

} // namespace quornel
