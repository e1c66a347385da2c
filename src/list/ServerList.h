#pragma once

#include "list/RowStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quornel {

// A run of rows: positions first .. first + count - 1.
struct RowRun {
    size_t first = 0;
    size_t count = 0;

    bool operator==(const RowRun&) const = default;
};

// What one change did to the rows, so that a view can follow it row by row.
struct ListChange {
    enum class Kind : uint8_t {
        Appended,     // rows [first, first + count) are new, at the end
        Removed,      // the rows in removed (positions before the change, ascending) are gone
        Reordered,    // the row at old position order[i] is now at position i
        Cleared,      // every row is gone
        LinesChanged, // line numbers changed within rows [first, first + count)
        NamesChanged, // names changed within rows [first, first + count)
        Selected,     // rows within [first, first + count) became selected
        Deselected,   // rows within [first, first + count) stopped being selected
    };
    Kind kind = Kind::Appended;
    size_t first = 0;
    size_t count = 0;
    std::span<const RowRun> removed;
    std::span<const uint32_t> order;
};

// Told about the changes of a list. Rows that move or go away (Removed,
// Reordered, Cleared) are reported at once, both just before and just after
// the change, so that positions always mean the same to the list and to the
// observer. Appended rows and changes in place are gathered and reported,
// after the fact, at the end of the outermost ChangeScope or just before a
// change that moves rows: until then the new rows are not announced, and the
// observer must treat the list as having only the rows reported so far.
class ServerListObserver {
public:
    virtual ~ServerListObserver() = default;
    // Around the outermost ChangeScope.
    virtual void ListAboutToChange() {}
    virtual void ListChanged() {}
    // Before rows move or go away: the change as RowsChanged will tell it.
    virtual void RowsAboutToChange(const ListChange&) {}
    virtual void RowsChanged(const ListChange&) {}
};

class ServerList;

// Told of every change to the rows' contents and order, just before it is
// made (an append: just after), so that an edit history can keep what the
// change takes away. Selection is not a change.
class ListRecorder {
public:
    virtual ~ListRecorder() = default;
    virtual void RowAppended(const ServerList& list, size_t pos) = 0;
    virtual void NameChanging(const ServerList& list, size_t pos) = 0;
    // The selected rows are about to get a new name.
    virtual void SelectedRenaming(const ServerList& list) = 0;
    // The selected rows are about to go.
    virtual void SelectedRemoving(const ServerList& list) = 0;
    virtual void Clearing(const ServerList& list) = 0;
    // Line numbers are about to change.
    virtual void LinesChanging(const ServerList& list) = 0;
    virtual void Permuting(const ServerList& list, const std::vector<uint32_t>& order) = 0;
};

// One row of the list, as a plain value (for tests and small hand-overs).
struct ServerEntry {
    std::string line;     // decimal text, empty until the next renumbering
    std::string address;
    std::string name;
    bool selected = false;

    bool operator==(const ServerEntry&) const = default;
};

// The rows of the list in display order, and the list's rules: merging,
// appending, selection, removal, renaming and line numbers. The rows live in
// a RowStore, which makes MergeIntoExisting O(1) on average for lists of a
// million rows. Every address and name given to it, also one looked up, is
// taken as its RowText, so that no row holds a text that a favourites file
// cannot carry, whichever command brought it. Addresses are unique (compared
// byte by byte) as long as rows come in through MergeIntoExisting first.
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
    // The first row with exactly this address.
    std::optional<size_t> Find(std::string_view address) const;
    // MergeIntoExisting, then AppendEntry when nothing was found. True when a row was appended.
    bool MergeOrAppend(std::string_view address, std::string_view name);
    // A hint that this address is about to be merged: starts loading the part
    // of the index that the merge will look at. Callers that merge in batches
    // hint the whole batch first, so the memory waits overlap.
    void PrefetchAddress(std::string_view address) const;

    void SetSelected(size_t pos, bool selected);
    void SetSelectedRange(size_t first, size_t last, bool selected); // inclusive
    void SelectAll(bool selected = true);
    size_t SelectedCount() const;
    std::optional<size_t> FirstSelected() const;

    // Removes the selected rows; then selects the row now at the position of
    // the first removed one, or the last row when that position is gone.
    // Returns the number of rows removed.
    size_t RemoveSelected();
    void Clear();
    // Gives every selected row this name.
    void RenameSelected(std::string_view name);
    // Gives the row at pos this name.
    void Rename(size_t pos, std::string_view name);

    // Sets one row's line number (0: none).
    void SetLine(size_t pos, uint32_t line);
    // True when every row's line number is its position plus 1.
    bool LinesAreSequential() const;
    // Writes 1..n as line numbers in display order.
    void NumberLines();
    // Reorders the rows: the row at old position order[i] moves to position i.
    // order must be a permutation of 0..size()-1.
    void Permute(const std::vector<uint32_t>& order);

    void Reserve(size_t rows, size_t textBytes);

    // The observer starts from the rows as they are now.
    void SetObserver(ServerListObserver* observer);
    // Told of every change from now on; nullptr: none.
    void SetRecorder(ListRecorder* recorder) { recorder_ = recorder; }
    ListRecorder* Recorder() const { return recorder_; }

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

    // The bounding rows of one kind of change in place, not yet reported.
    struct Touched {
        size_t first = SIZE_MAX;
        size_t last = 0;
        void Add(size_t pos)
        {
            first = std::min(first, pos);
            last = std::max(last, pos);
        }
        bool empty() const { return first == SIZE_MAX; }
    };
    enum TouchedKind { kLines, kNames, kSelected, kDeselected, kTouchedKinds };

    void Write(size_t pos, bool selected)
    {
        RowStore::Row& row = rows_[pos];
        if ((row.selected != 0) != selected) {
            row.selected = selected ? 1 : 0;
            touched_[selected ? kSelected : kDeselected].Add(pos);
        }
    }
    void ReportAhead(const ListChange& change);
    void Report(const ListChange& change);
    // Reports the rows appended and the changes in place gathered so far.
    void ReportPending();
    void ForgetPending();

    RowStore rows_;
    ServerListObserver* observer_ = nullptr;
    ListRecorder* recorder_ = nullptr;
    int changeDepth_ = 0;
    // Rows at and after this position were appended since the last report.
    size_t reportedRows_ = 0;
    Touched touched_[kTouchedKinds];
};

} // namespace quornel
