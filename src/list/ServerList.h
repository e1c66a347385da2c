#pragma once

#include "list/RowStore.h"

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

// The rows of the list in display order, and the list's rules: merging,
// appending, selection, removal, renaming and line numbers. The rows live in
// a RowStore, which makes MergeIntoExisting O(1) on average for lists of a
// million rows. Addresses are unique (compared byte by byte) as long as rows
// come in through MergeIntoExisting first.
class ServerList final {
public:
    ServerList() = default;

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    std::string_view Address(size_t pos) const { return rows_.Address(pos); }
    std::string_view Name(size_t pos) const { return rows_.Name(pos); }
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
    // Gives the row at pos this name, exactly as given.
    void Rename(size_t pos, std::string_view name);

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
    // The merge into a row found by its address: fills in the name when it has none.
    void MergeInto(size_t pos, std::string_view name);
    void Append(std::string_view address, std::string_view name, const RowStore::Probe& probe);

    RowStore rows_;
    ServerListObserver* observer_ = nullptr;
    int changeDepth_ = 0;
};

} // namespace quornel
