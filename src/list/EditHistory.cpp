/*
 * Keeps undo and redo for a ServerList by registering as its recorder. While an edit is open
 * (between the outermost Begin and End, and with no Outside alive), each hook the list calls adds
 * a compact step to the open edit; at any other time a hook only marks the kept edits inexact. End
 * pushes a non-empty edit onto the undo stack. Undo and Redo move an edit between the two stacks
 * and replay its steps with the recorder detached, in reverse order for an undo. Each step flips
 * itself when replayed, so the same step replays the other way next time.
 */
#include "list/EditHistory.h"

#include "common/Translate.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quornel {

namespace {

// Replays with the recorder off, so that an undo is not itself recorded.
class RecorderOff final {
public:
    // Saves and detaches the current recorder; the destructor restores it, even when a replay
    // throws.
    explicit RecorderOff(ServerList& list) : list_(list), recorder_(list.Recorder()) { list_.SetRecorder(nullptr); }
    ~RecorderOff() { list_.SetRecorder(recorder_); }
    RecorderOff(const RecorderOff&) = delete;
    RecorderOff& operator=(const RecorderOff&) = delete;

private:
    ServerList& list_;
    ListRecorder* recorder_;
};

template <typename T>
size_t VectorBytes(const std::vector<T>& v)
{
    // Counts capacity rather than size, because reserved memory is held too.
    return v.capacity() * sizeof(T);
}

} // namespace

void EditHistory::PackedRows::Add(std::string_view address, std::string_view name, uint32_t line)
{
    offsets_.push_back(bytes_.size());
    addressLengths_.push_back(static_cast<uint32_t>(address.size()));
    lines_.push_back(line);
    bytes_.append(address);
    bytes_.append(name);
}

std::string_view EditHistory::PackedRows::Address(size_t i) const
{
    return std::string_view(bytes_).substr(offsets_[i], addressLengths_[i]);
}

std::string_view EditHistory::PackedRows::Name(size_t i) const
{
    const size_t begin = offsets_[i] + addressLengths_[i];
    const size_t end = i + 1 < offsets_.size() ? offsets_[i + 1] : bytes_.size();
    return std::string_view(bytes_).substr(begin, end - begin);
}

size_t EditHistory::PackedRows::MemoryBytes() const
{
    return bytes_.capacity() + VectorBytes(offsets_) + VectorBytes(addressLengths_) + VectorBytes(lines_);
}

// Compresses values into runs with step 0 or 1, which the second value of each run fixes. For
// example, 5,6,7,9,9,9 gives {5,3,1} and {9,3,0}. Falling values each start a new run.
std::vector<EditHistory::ValueRun> EditHistory::Runs(size_t count, const auto& valueAt)
{
    std::vector<ValueRun> runs;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t value = valueAt(i);
        if (!runs.empty()) {
            ValueRun& run = runs.back();
            if (run.count == 1 && (value == run.first || value == run.first + 1)) {
                run.step = value - run.first;
                ++run.count;
                continue;
            }
            if (run.count > 1 && value == run.first + run.count * run.step) {
                ++run.count;
                continue;
            }
        }
        runs.push_back(ValueRun{value, 1, 0});
    }
    runs.shrink_to_fit();
    return runs;
}

// Reverses Runs, for example turning {5,3,1} back into 5,6,7.
std::vector<uint32_t> EditHistory::Expand(const std::vector<ValueRun>& runs)
{
    std::vector<uint32_t> values;
    for (const ValueRun& run : runs) {
        for (uint32_t i = 0; i < run.count; ++i)
            values.push_back(run.first + i * run.step);
    }
    return values;
}

size_t EditHistory::MemoryOf(const Step& step)
{
    if (const auto* rows = std::get_if<RowsStep>(&step))
        return VectorBytes(rows->at) + rows->rows.MemoryBytes();
    if (const auto* names = std::get_if<NamesStep>(&step))
        return VectorBytes(names->at) + names->names.MemoryBytes();
    if (const auto* lines = std::get_if<LinesStep>(&step))
        return VectorBytes(lines->lines);
    return VectorBytes(std::get<OrderStep>(step).order);
}

// The first matching case wins. An edit that removed 3 rows and added 2, or cleared and then
// added, is named "change the list".
std::string EditHistory::Edit::Name() const
{
    if (cleared && added == 0)
        return Tr("list", "clear the list");
    if (removed > 0 && added == 0)
        return TrCount("list", "remove %n server", "remove %n servers", removed);
    if (added > 0 && removed == 0)
        return TrCount("list", "add %n server", "add %n servers", added);
    if (renamed > 0 && added == 0 && removed == 0)
        return TrCount("list", "rename %n server", "rename %n servers", renamed);
    return Tr("list", "change the list");
}

EditHistory::EditHistory(ServerList& list, const SortState& sort) : list_(list), sort_(sort)
{
    // The destructor detaches only while this history is still the recorder.
    list_.SetRecorder(this);
}

EditHistory::~EditHistory()
{
    if (list_.Recorder() == this)
        list_.SetRecorder(nullptr);
}

void EditHistory::Begin()
{
    // Only the outermost Begin starts a fresh edit; nested pairs add to the same one.
    if (depth_++ == 0)
        open_ = Edit{};
}

void EditHistory::End()
{
    if (--depth_ > 0)
        return;
    // An edit with no steps is dropped, and the redo stack then survives.
    if (open_.steps.empty())
        return;
    for (Step& step : open_.steps) {
        if (auto* rows = std::get_if<RowsStep>(&step))
            rows->appending = false;
    }
    undo_.push_back(std::move(open_));
    open_ = Edit{};
    // A new edit makes the redone future unreachable; past kDepth (100), the oldest edits are
    // dropped.
    redo_.clear();
    while (undo_.size() > kDepth)
        undo_.pop_front();
}

std::string EditHistory::UndoName() const
{
    return undo_.empty() ? std::string() : undo_.back().Name();
}

std::string EditHistory::RedoName() const
{
    return redo_.empty() ? std::string() : redo_.back().Name();
}

// Counts the kept edits only, not the open one, and uses capacities.
size_t EditHistory::MemoryBytes() const
{
    size_t bytes = 0;
    for (const std::deque<Edit>* edits : {&undo_, &redo_}) {
        for (const Edit& edit : *edits) {
            bytes += sizeof(Edit) + VectorBytes(edit.steps);
            for (const Step& step : edit.steps)
                bytes += MemoryOf(step);
        }
    }
    return bytes;
}

// Inexact edits find rows by address when replayed. The open edit is marked only if it already
// holds steps.
void EditHistory::ListChangedElsewhere()
{
    for (std::deque<Edit>* edits : {&undo_, &redo_}) {
        for (Edit& edit : *edits)
            edit.exact = false;
    }
    if (!open_.steps.empty())
        open_.exact = false;
}

EditHistory::Edit& EditHistory::Open()
{
    return open_;
}

// Called with the row already at pos. Extends this edit's appending RowsStep when pos continues
// its last run, looking back past at most one NamesStep. For example, steps [Rows {10,2}, Names]
// with pos 12 extend the run to {10,3}.
void EditHistory::RowAppended(const ServerList& list, size_t pos)
{
    if (!Recording())
        return ListChangedElsewhere();
    Edit& edit = Open();
    ++edit.added;
    // Names filled in between appends touch earlier rows only, so the
    // appends stay one step before the names.
    std::vector<Step>& steps = edit.steps;
    RowsStep* tail = nullptr;
    for (size_t back = 1; back <= 2 && back <= steps.size(); ++back) {
        auto* rows = std::get_if<RowsStep>(&steps[steps.size() - back]);
        if (rows && rows->appending && rows->at.back().first + rows->at.back().count == pos) {
            tail = rows;
            break;
        }
        if (!std::holds_alternative<NamesStep>(steps[steps.size() - back]))
            break;
    }
    // Otherwise starts a run of count 0, which the increment below makes 1.
    if (!tail) {
        RowsStep step;
        step.appending = true;
        step.at.push_back(RowRun{pos, 0});
        steps.emplace_back(std::move(step));
        tail = &std::get<RowsStep>(steps.back());
    }
    ++tail->at.back().count;
    tail->rows.Add(list.Address(pos), list.Name(pos), list.LineNumber(pos));
}

// Called before the rename, so the old name is kept. Consecutive renames share one NamesStep; the
// line number 0 passed to Add is never read back.
void EditHistory::NameChanging(const ServerList& list, size_t pos)
{
    if (!Recording())
        return ListChangedElsewhere();
    Edit& edit = Open();
    ++edit.renamed;
    if (edit.steps.empty() || !std::holds_alternative<NamesStep>(edit.steps.back()))
        edit.steps.emplace_back(NamesStep{});
    auto& names = std::get<NamesStep>(edit.steps.back());
    names.at.push_back(static_cast<uint32_t>(pos));
    names.names.Add(list.Address(pos), list.Name(pos), 0);
}

// Records one entry per selected row, in list order.
void EditHistory::SelectedRenaming(const ServerList& list)
{
    if (!Recording())
        return ListChangedElsewhere();
    for (size_t pos = 0; pos < list.size(); ++pos) {
        if (list.Selected(pos))
            NameChanging(list, pos);
    }
}

void EditHistory::SelectedRemoving(const ServerList& list)
{
    // The listener hears of every removal command, even when no edit is open.
    if (removalListener_)
        removalListener_->RowsRemoving(list, list.SelectedCount());
    if (!Recording())
        return ListChangedElsewhere();
    RowsStep step;
    step.present = false;
    // Selected positions become ascending runs; for example, 2,3,4,7 gives {2,3} and {7,1}. With
    // nothing selected, no step is added.
    for (size_t pos = 0; pos < list.size(); ++pos) {
        if (!list.Selected(pos))
            continue;
        if (!step.at.empty() && step.at.back().first + step.at.back().count == pos)
            ++step.at.back().count;
        else
            step.at.push_back(RowRun{pos, 1});
        step.rows.Add(list.Address(pos), list.Name(pos), list.LineNumber(pos));
    }
    if (step.at.empty())
        return;
    Edit& edit = Open();
    edit.removed += step.rows.size();
    edit.steps.emplace_back(std::move(step));
}

void EditHistory::Clearing(const ServerList& list)
{
    if (removalListener_ && !list.empty())
        removalListener_->RowsRemoving(list, list.size());
    if (!Recording())
        return ListChangedElsewhere();
    if (list.empty())
        return;
    RowsStep step;
    step.present = false;
    // One run covers every row, and cleared lets Name report "clear the list".
    step.at.push_back(RowRun{0, list.size()});
    for (size_t pos = 0; pos < list.size(); ++pos)
        step.rows.Add(list.Address(pos), list.Name(pos), list.LineNumber(pos));
    Edit& edit = Open();
    edit.removed += list.size();
    edit.cleared = true;
    edit.steps.emplace_back(std::move(step));
}

void EditHistory::LinesChanging(const ServerList& list)
{
    if (!Recording())
        return ListChangedElsewhere();
    Edit& edit = Open();
    // Numbered again with no other change between: the lines kept already come first.
    if (!edit.steps.empty() && std::holds_alternative<LinesStep>(edit.steps.back()))
        return;
    // Typical numbering 1,2,3,… compresses to a single run.
    edit.steps.emplace_back(LinesStep{Runs(list.size(), [&](size_t pos) { return list.LineNumber(pos); })});
}

void EditHistory::Permuting(const ServerList&, const std::vector<uint32_t>& order)
{
    if (!Recording())
        return ListChangedElsewhere();
    // applied is true, so the first replay applies the inverse order.
    Open().steps.emplace_back(OrderStep{Runs(order.size(), [&](size_t i) { return order[i]; }), true});
}

bool EditHistory::Undo()
{
    if (!CanUndo())
        return false;
    Edit edit = std::move(undo_.back());
    undo_.pop_back();
    Replay(edit, true);
    redo_.push_back(std::move(edit));
    return true;
}

bool EditHistory::Redo()
{
    if (!CanRedo())
        return false;
    Edit edit = std::move(redo_.back());
    redo_.pop_back();
    Replay(edit, false);
    undo_.push_back(std::move(edit));
    return true;
}

// exact is read up front because a throw changes it. Selection is cleared so the rows a replay
// touches end up selected. Line and order steps replay only when exact; otherwise the list is
// sorted again and renumbered instead.
void EditHistory::Replay(Edit& edit, bool back)
{
    const bool exact = edit.exact;
    try {
        RecorderOff off(list_);
        ServerList::ChangeScope scope(list_);
        list_.SelectAll(false);
        const auto apply = [&](Step& step) {
            if (auto* rows = std::get_if<RowsStep>(&step))
                Toggle(*rows, exact);
            else if (auto* names = std::get_if<NamesStep>(&step))
                Swap(*names, back, exact);
            else if (auto* lines = std::get_if<LinesStep>(&step); lines && exact)
                Swap(*lines);
            else if (auto* order = std::get_if<OrderStep>(&step); order && exact)
                Toggle(*order);
        };
        // An undo runs backwards because each step's positions assume that the steps before it
        // have already been applied.
        if (back)
            std::for_each(edit.steps.rbegin(), edit.steps.rend(), apply);
        else
            std::for_each(edit.steps.begin(), edit.steps.end(), apply);
        if (!exact) {
            ResortList(list_, sort_);
            list_.NumberLines();
        }
    } catch (...) {
        // After a throw, no kept position can be trusted.
        ListChangedElsewhere();
        edit.exact = false;
        throw;
    }
    // Positions kept by the other edits no longer hold after a replay by address.
    if (!exact)
        ListChangedElsewhere();
}

void EditHistory::Toggle(RowsStep& step, bool exact)
{
    if (step.present)
        RemoveRows(step, exact);
    else
        InsertRows(step, exact);
    step.present = !step.present;
}

// When exact, the recorded runs are selected. Otherwise rows are matched by address, and rows no
// longer present are skipped.
void EditHistory::RemoveRows(RowsStep& step, bool exact)
{
    list_.SelectAll(false);
    if (exact) {
        for (const RowRun& run : step.at)
            list_.SetSelectedRange(run.first, run.first + run.count - 1, true);
    } else {
        for (size_t i = 0; i < step.rows.size(); ++i) {
            if (const std::optional<size_t> pos = list_.Find(step.rows.Address(i)))
                list_.SetSelected(*pos, true);
        }
    }
    list_.RemoveSelected();
    list_.SelectAll(false);
}

// Rows are appended at the end and selected. When exact, their lines are restored and a
// permutation moves them back. For example, with 3 rows and at = {1,2}, the rows are appended at 3
// and 4, and order becomes [0,3,4,1,2].
void EditHistory::InsertRows(RowsStep& step, bool exact)
{
    const size_t before = list_.size();
    for (size_t i = 0; i < step.rows.size(); ++i) {
        // Back by address: a row that came back some other way meanwhile stays one row.
        if (!exact && list_.Find(step.rows.Address(i)))
            continue;
        list_.AppendEntry(step.rows.Address(i), step.rows.Name(i));
        const size_t pos = list_.size() - 1;
        if (exact)
            list_.SetLine(pos, step.rows.Line(i));
        list_.SetSelected(pos, true);
    }
    if (!exact)
        return;
    // The appended rows go to their old positions; the others keep their order.
    const size_t total = list_.size();
    std::vector<uint32_t> order(total);
    uint32_t kept = 0;
    auto inserted = static_cast<uint32_t>(before);
    size_t pos = 0;
    for (const RowRun& run : step.at) {
        for (; pos < run.first && pos < total; ++pos)
            order[pos] = kept++;
        for (size_t i = 0; i < run.count && pos < total; ++i, ++pos)
            order[pos] = inserted++;
    }
    for (; pos < total; ++pos)
        order[pos] = kept++;
    // The identity order, as when the rows belonged at the end, needs no Permute.
    bool moved = false;
    for (size_t i = 0; i < total && !moved; ++i)
        moved = order[i] != i;
    if (moved)
        list_.Permute(order);
}

// Each row gets the stored name, and its current name is kept in its place. An undo walks
// backwards, so a row renamed A→B→C (stored A,B) ends as A; afterwards the step holds B,C. A row
// that cannot be found keeps its stored name.
void EditHistory::Swap(NamesStep& step, bool back, bool exact)
{
    const size_t n = step.at.size();
    std::vector<std::string> current(n);
    for (size_t k = 0; k < n; ++k) {
        const size_t i = back ? n - 1 - k : k;
        std::optional<size_t> pos;
        if (exact && step.at[i] < list_.size())
            pos = step.at[i];
        else if (!exact)
            pos = list_.Find(step.names.Address(i));
        if (!pos) {
            current[i] = step.names.Name(i);
            continue;
        }
        current[i] = list_.Name(*pos);
        list_.Rename(*pos, step.names.Name(i));
        list_.SetSelected(*pos, true);
    }
    PackedRows swapped;
    for (size_t i = 0; i < n; ++i)
        swapped.Add(step.names.Address(i), current[i], 0);
    step.names = std::move(swapped);
}

void EditHistory::Swap(LinesStep& step)
{
    // The current lines are saved first; only the positions both sides have are set.
    const std::vector<uint32_t> lines = Expand(step.lines);
    step.lines = Runs(list_.size(), [&](size_t pos) { return list_.LineNumber(pos); });
    for (size_t pos = 0; pos < lines.size() && pos < list_.size(); ++pos)
        list_.SetLine(pos, lines[pos]);
}

// Applies the inverse when the order is applied; for example, [2,0,1] has the inverse [1,2,0]. If
// the size differs, nothing happens.
void EditHistory::Toggle(OrderStep& step)
{
    const std::vector<uint32_t> order = Expand(step.order);
    if (order.size() != list_.size())
        return;
    if (step.applied) {
        std::vector<uint32_t> inverse(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            inverse[order[i]] = static_cast<uint32_t>(i);
        list_.Permute(inverse);
    } else {
        list_.Permute(order);
    }
    step.applied = !step.applied;
}

} // namespace quornel
