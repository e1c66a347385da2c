/*
 * Google Benchmark timings of the server list's two heavy paths, bringing rows in by merge and
 * resorting, over growing row counts. Each benchmark builds its addresses from BenchAddress once,
 * outside the timed loop. Each reports items per second and a complexity fit against the row count
 * given to SetComplexityN. The merge cases build a fresh ServerList inside each iteration, so its
 * construction and destruction are timed. The sort case builds its list with timing paused.
 */
#include "BenchCold.h"
#include "BenchData.h"

#include "list/Ordering.h"
#include "list/ServerList.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using quornel::bench::BenchAddress;
using quornel::bench::BenchName;

// Row i takes address number i / repeats, so each address appears repeats times in a row: n=8,
// repeats=4 gives numbers 0,0,0,0,1,1,1,1, two distinct addresses.
std::vector<std::string> Addresses(int64_t n, int64_t repeats = 1)
{
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i)
        out.push_back(BenchAddress(static_cast<uint64_t>(i / repeats)));
    return out;
}

// The path of every command that brings rows in: MergeIntoExisting, then
// AppendEntry when nothing was found.
void MergeAll(quornel::ServerList& list, const std::vector<std::string>& addresses)
{
    for (const std::string& a : addresses) {
        if (!list.MergeIntoExisting(a, "server"))
            list.AppendEntry(a, "server");
    }
}

// Merges the n addresses, each one repeats times in a row, into a fresh list.
void MergeBench(benchmark::State& state, int64_t repeats)
{
    const std::vector<std::string> addresses = Addresses(state.range(0), repeats);
    for (auto _ : state) {
        quornel::bench::StartCold(state);
        quornel::ServerList list;
        MergeAll(list, addresses);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetComplexityN(state.range(0));
    // Items are the n merge calls of an iteration, found or not, not the distinct rows that end up
    // in the list.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MergeDistinct(benchmark::State& state)
{
    MergeBench(state, 1);
}
// RangeMultiplier(10) with Range(1000, 1000000) runs n = 1,000, 10,000, 100,000 and 1,000,000;
// Complexity() fits the times against those n.
BENCHMARK(BM_MergeDistinct)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// Every address four times in a row: three of four merges find a row.
void BM_MergeRepeated(benchmark::State& state)
{
    MergeBench(state, 4);
}
BENCHMARK(BM_MergeRepeated)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// The same addresses again into a full list, as a second load of a file does.
void BM_MergeIntoFullList(benchmark::State& state)
{
    const std::vector<std::string> addresses = Addresses(state.range(0));
    // Filled once, untimed, with empty names; every iteration merges the same addresses again into
    // these rows.
    quornel::ServerList list;
    for (const std::string& a : addresses)
        list.AppendEntry(a, "");
    for (auto _ : state) {
        for (const std::string& a : addresses)
            benchmark::DoNotOptimize(list.MergeIntoExisting(a, "server"));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeIntoFullList)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

void SortBenchmark(benchmark::State& state, quornel::SortKey key)
{
    const int64_t n = state.range(0);
    const std::vector<std::string> addresses = Addresses(n);
    for (auto _ : state) {
        // A fresh list each iteration, so every sort starts from the appended order; pausing keeps
        // the build and the SortState out of the time.
        state.PauseTiming();
        quornel::ServerList list;
        for (int64_t i = 0; i < n; ++i)
            list.AppendEntry(addresses[static_cast<size_t>(i)], BenchName(static_cast<uint64_t>(i)));
        const quornel::SortState sort{key, true};
        state.ResumeTiming();
        quornel::bench::StartCold(state);
        quornel::ResortList(list, sort);
        // Reading row 0 keeps the sorted list observable, so the optimizer cannot drop the resort.
        benchmark::DoNotOptimize(list.Address(0));
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_ResortByAddress(benchmark::State& state)
{
    SortBenchmark(state, quornel::SortKey::Address);
}
BENCHMARK(BM_ResortByAddress)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ResortByName(benchmark::State& state)
{
    SortBenchmark(state, quornel::SortKey::Name);
}
BENCHMARK(BM_ResortByName)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
