#pragma once

#include <cstddef>
#include <cstdint>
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
    Probe Find(std::string_view address) const;
    // Starts loading the part of the index that Find will look at for this
    // address. Callers that look up many addresses hint a batch first, so
    // the memory waits overlap.
    void Prefetch(std::string_view address) const;

    // A new row at the end, with line and selected 0; probe is what Find gave
    // for its address just before. The address may already be in the store.
    void Append(std::string_view address, std::string_view name, const Probe& probe);
    void SetName(size_t pos, std::string_view name);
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
    // A row's texts are one record in the arena: the address length and the
    // name length as LEB128 numbers, then the address bytes, then the name
    // bytes. A new name writes a new record.
    struct Texts {
        std::string_view address;
        std::string_view name;
    };

    Texts RecordAt(uint64_t offset) const;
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
