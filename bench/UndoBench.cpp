#include "BenchData.h"

#include "list/EditSession.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using quornel::EditSession;
using quornel::ServerList;

constexpr uint64_t kRows = 1000000;
constexpr uint64_t kRemoved = 100000;

void Fill(ServerList& list)
{
    ServerList::ChangeScope scope(list);
    for (uint64_t i = 0; i < kRows; ++i)
        list.AppendEntry(quornel::bench::BenchAddress(i), quornel::bench::BenchName(i));
    list.NumberLines();
}

// 100,000 rows removed from a million, one row in ten (the worst case for
// the runs the removal keeps), then undone: the time of both and the memory
// the history holds for the removal, against what the list's rows hold.
void BM_UndoRemovalOfATenthOfAMillion(benchmark::State& state)
{
    EditSession session;
    ServerList& list = session.List();
    Fill(list);
    if (state.range(0) != 0)
        session.SortBy(quornel::SortKey::Name);
    size_t rowBytes = 0;
    for (size_t pos = 0; pos < list.size(); ++pos)
        rowBytes += list.Address(pos).size() + list.Name(pos).size() + 16;
    size_t historyBytes = 0;
    for (auto _ : state) {
        {
            ServerList::ChangeScope scope(list);
            list.SelectAll(false);
            for (size_t pos = 0; pos < kRows; pos += kRows / kRemoved)
                list.SetSelected(pos, true);
        }
        {
            const EditSession::Edit edit(session);
            session.RemoveSelected();
        }
        historyBytes = session.History().MemoryBytes();
        session.Undo();
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["history_bytes"] = static_cast<double>(historyBytes);
    state.counters["history_bytes_per_removed_row"] = static_cast<double>(historyBytes) / kRemoved;
    state.counters["list_row_bytes"] = static_cast<double>(rowBytes);
    state.SetLabel(state.range(0) != 0 ? "sorted by name" : "unsorted");
}
BENCHMARK(BM_UndoRemovalOfATenthOfAMillion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
