#pragma once

#include "list/Ordering.h"
#include "list/ServerList.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quornel {

// Told just before rows go from the list by a command (not by an undo), with
// the list as it still is. It must not throw.
class RemovalListener {
public:
    virtual ~RemovalListener() = default;
    virtual void RowsRemoving(const ServerList& list, size_t rows) noexcept = 0;
};

// The undo and redo history of one list. Each command that changes the list
// is one edit, kept as what it changed (the rows it added or took away, the
// names it replaced, the line numbers and the order it changed), never as a
// copy of the list: an edit costs memory in proportion to its change.
//
// Sorting is a view, not an edit. A sort (any change the history was not
// told of) leaves the positions it keeps out of date; the edits kept until
// then find their rows by address instead, put rows that come back at the
// end, and the list is sorted again by its key.
class EditHistory final : public ListRecorder {
public:
    static constexpr size_t kDepth = 100;

    EditHistory(ServerList& list, const SortState& sort);
    ~EditHistory() override;
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // The changes made between Begin and the matching End are one edit;
    // pairs nest. An edit that changed nothing is not kept.
    void Begin();
    void End();
    bool Recording() const { return depth_ > 0 && outside_ == 0; }

    // Changes made during its lifetime are no edit (a sort), even inside one.
    class Outside final {
    public:
        explicit Outside(EditHistory& history) : history_(history) { ++history_.outside_; }
        ~Outside() { --history_.outside_; }
        Outside(const Outside&) = delete;
        Outside& operator=(const Outside&) = delete;

    private:
        EditHistory& history_;
    };

    bool CanUndo() const { return !undo_.empty() && depth_ == 0; }
    bool CanRedo() const { return !redo_.empty() && depth_ == 0; }
    // What the next undo or redo changes back ("remove 37 servers"); empty when there is none.
    std::string UndoName() const;
    std::string RedoName() const;
    // False when there was nothing to undo or redo.
    bool Undo();
    bool Redo();

    void SetRemovalListener(RemovalListener* listener) { removalListener_ = listener; }

    // The bytes the kept edits hold.
    size_t MemoryBytes() const;

    // ListRecorder
    void RowAppended(const ServerList& list, size_t pos) override;
    void NameChanging(const ServerList& list, size_t pos) override;
    void SelectedRenaming(const ServerList& list) override;
    void SelectedRemoving(const ServerList& list) override;
    void Clearing(const ServerList& list) override;
    void LinesChanging(const ServerList& list) override;
    void Permuting(const ServerList& list, const std::vector<uint32_t>& order) override;

private:
    // Rows as packed texts: address, name and line number each.
    class PackedRows {
    public:
        void Add(std::string_view address, std::string_view name, uint32_t line);
        size_t size() const { return lines_.size(); }
        std::string_view Address(size_t i) const;
        std::string_view Name(size_t i) const;
        uint32_t Line(size_t i) const { return lines_[i]; }
        size_t MemoryBytes() const;

    private:
        std::string bytes_;
        std::vector<size_t> offsets_;
        std::vector<uint32_t> addressLengths_;
        std::vector<uint32_t> lines_;
    };

    // Rows that one side of the edit has and the other lacks, at these
    // positions while in the list (ascending).
    struct RowsStep {
        std::vector<RowRun> at;
        PackedRows rows;
        bool present = true;
        bool appending = false; // rows still being appended at the end
    };
    // Rows whose names the edit changed; names holds the other side's names.
    struct NamesStep {
        std::vector<uint32_t> at;
        PackedRows names;
    };
    // A run of rows whose values go up by step from first.
    struct ValueRun {
        uint32_t first;
        uint32_t count;
        uint32_t step;
    };
    // Every row's line number on the other side of the edit.
    struct LinesStep {
        std::vector<ValueRun> lines;
    };
    // The edit's reordering: the row at old position order[i] went to position i.
    struct OrderStep {
        std::vector<ValueRun> order;
        bool applied = true;
    };
    using Step = std::variant<RowsStep, NamesStep, LinesStep, OrderStep>;

    struct Edit {
        std::vector<Step> steps;
        size_t added = 0;
        size_t removed = 0;
        size_t renamed = 0;
        bool cleared = false;
        // Its positions still hold: nothing the history was not told of happened since.
        bool exact = true;
        std::string Name() const;
    };

    static std::vector<ValueRun> Runs(size_t count, const auto& valueAt);
    static std::vector<uint32_t> Expand(const std::vector<ValueRun>& runs);
    static size_t MemoryOf(const Step& step);

    Edit& Open();
    void ListChangedElsewhere();
    // Undoes (back) or redoes the edit's steps.
    void Replay(Edit& edit, bool back);
    void Toggle(RowsStep& step, bool exact);
    void Swap(NamesStep& step, bool back, bool exact);
    void Swap(LinesStep& step);
    void Toggle(OrderStep& step);
    void RemoveRows(RowsStep& step, bool exact);
    void InsertRows(RowsStep& step, bool exact);

    ServerList& list_;
    const SortState& sort_;
    int depth_ = 0;
    int outside_ = 0;
    RemovalListener* removalListener_ = nullptr;
    Edit open_;
    std::deque<Edit> undo_;
    std::deque<Edit> redo_;
};

} // namespace quornel
