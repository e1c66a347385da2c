#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quornel {

// Told around every change of the rows, so that a view can refresh once per
// change. Changes nest: only the outermost one is reported.
class ServerListObserver {
public:
    virtual ~ServerListObserver() = default;
    virtual void ListAboutToChange() = 0;
    virtual void ListChanged() = 0;
};

// One row of the list, as a plain value (for tests and small hand-overs).
struct ServerEntry {
    std::string Line;     // decimal text, empty until the next renumbering
    std::string Address;
    std::string Name;
    bool Selected = false;

    bool operator==(const ServerEntry&) const = default;
};

// The rows of the list in display order.
//
// Built for lists of a million rows: every text lives in one byte arena and a
// row is a 16-byte record holding the offset of its texts there, so a row
// costs no allocation of its own. An open-addressing index from address to
// row makes MergeIntoExisting O(1) on average. Addresses are unique (compared
// byte by byte) as long as rows come in through MergeIntoExisting first.
class ServerList final {
public:
    ServerList() = default;

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    std::string_view Address(size_t pos) const;
    std::string_view Name(size_t pos) const;
    uint32_t LineNumber(size_t pos) const { return rows_[pos].line; } // 0 while empty
    std::string Line(size_t pos) const;
    bool Selected(size_t pos) const { return rows_[pos].selected != 0; }
    ServerEntry Entry(size_t pos) const;
    std::vector<ServerEntry> Entries() const;

    // Tells whether a row with exactly this address exists; fills in its name
    // when it has none (even with an empty name).
    bool MergeIntoExisting(std::string_view address, std::string_view name);
    // A new row at the end: no line number, not selected.
    void AppendEntry(std::string_view address, std::string_view name);
    // MergeIntoExisting, then AppendEntry when nothing was found. True when a row was appended.
    bool MergeOrAppend(std::string_view address, std::string_view name);
    // A hint that this address is about to be merged: starts loading the part
    // of the index that the merge will look at. Callers that merge in batches
    // hint the whole batch first, so the memory waits overlap.
    void PrefetchAddress(std::string_view address) const;

    void SetSelected(size_t pos, bool selected) { rows_[pos].selected = selected ? 1 : 0; }
    void SetSelectedRange(size_t first, size_t last, bool selected); // inclusive
    void SelectAll(bool selected = true);
    size_t SelectedCount() const;
    std::optional<size_t> FirstSelected() const;

    // Removes the selected rows; then selects the row now at the position of
    // the first removed one, or the last row when that position is gone.
    // Returns the number of rows removed.
    size_t RemoveSelected();
    void Clear();
    // Gives every selected row this name, exactly as given.
    void RenameSelected(std::string_view name);

    // True when every row's line number is its position plus 1.
    bool LinesAreSequential() const;
    // Writes 1..n as line numbers in display order.
    void NumberLines();
    // Reorders the rows: the row at old position order[i] moves to position i.
    // order must be a permutation of 0..size()-1.
    void Permute(const std::vector<uint32_t>& order);

    void Reserve(size_t rows, size_t textBytes);

    void SetObserver(ServerListObserver* observer) { observer_ = observer; }

    // Groups several changes into one report to the observer.
    class ChangeScope final {
    public:
        explicit ChangeScope(ServerList& list);
        ~ChangeScope();
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;

    private:
        ServerList& list_;
    };

private:
    // A row's texts are one record in the arena: the address length and the
    // name length as LEB128 numbers, then the address bytes, then the name
    // bytes. A new name writes a new record.
    struct Row {
        uint64_t record;
        uint32_t line;
        uint32_t selected;
    };
    struct Texts {
        std::string_view address;
        std::string_view name;
    };
    // Where an address is in the index, or the empty slot that would take it.
    struct Probe {
        std::optional<size_t> pos;
        size_t slot = 0;
    };

    Texts RecordAt(uint64_t offset) const;
    static size_t RecordSize(const Texts& texts);
    uint64_t StoreRecord(std::string_view address, std::string_view name);
    void ReserveArena(size_t bytes);
    void ReserveRows(size_t rows);
    Probe Find(std::string_view address, uint64_t hash) const;
    void Append(std::string_view address, std::string_view name, uint64_t hash, const Probe& probe);
    void SetName(Row& row, std::string_view name);
    // The merge into a row found by its address: fills in the name when it has none.
    void MergeInto(Row& row, std::string_view name);
    void RebuildIndex();
    void ReserveIndex(size_t rows);
    void CompactIfWasteful();

    std::vector<Row> rows_;
    std::string arena_;
    size_t wastedBytes_ = 0;
    // Each slot: high 32 bits a hash fragment, low 32 bits the row position + 1 (0 = empty).
    std::vector<uint64_t> index_;
    // Set once AppendEntry has added an address that a row already has.
    bool mayHoldDuplicates_ = false;
    ServerListObserver* observer_ = nullptr;
    int changeDepth_ = 0;
};

} // namespace quornel
