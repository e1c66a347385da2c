#include "core/ListOrdering.h"
#include "core/ServerList.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> DistinctAddresses(int64_t n)
{
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
        // A fixed scramble so that the list is not already in address order.
        const uint32_t v = static_cast<uint32_t>(i) * 2654435761u;
        out.push_back(std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 255) + "." + std::to_string((v >> 8) & 255) + "." +
                      std::to_string(v & 255) + ":" + std::to_string(27015 + i % 7));
    }
    return out;
}

void BM_MergeDistinct(benchmark::State& state)
{
    const std::vector<std::string> addresses = DistinctAddresses(state.range(0));
    for (auto _ : state) {
        quornel::ServerList list;
        for (const std::string& a : addresses) {
            if (!list.MergeIntoExisting(a, "server"))
                list.AppendEntry(a, "server");
        }
        benchmark::DoNotOptimize(list.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeDistinct)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MergeRepeated(benchmark::State& state)
{
    const std::vector<std::string> addresses = DistinctAddresses(state.range(0));
    quornel::ServerList list;
    for (const std::string& a : addresses)
        list.AppendEntry(a, "");
    for (auto _ : state) {
        for (const std::string& a : addresses)
            benchmark::DoNotOptimize(list.MergeIntoExisting(a, "server"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeRepeated)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ResortByAddress(benchmark::State& state)
{
    const std::vector<std::string> addresses = DistinctAddresses(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        quornel::ServerList list;
        for (const std::string& a : addresses)
            list.AppendEntry(a, "");
        quornel::SortState sort;
        state.ResumeTiming();
        quornel::lvSvrListColumnClick(list, sort, quornel::ColumnAddress);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResortByAddress)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_ResortByName(benchmark::State& state)
{
    const std::vector<std::string> addresses = DistinctAddresses(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        quornel::ServerList list;
        for (size_t i = 0; i < addresses.size(); ++i)
            list.AppendEntry(addresses[i], "Server " + std::to_string((i * 7919) % addresses.size()));
        quornel::SortState sort;
        state.ResumeTiming();
        quornel::lvSvrListColumnClick(list, sort, quornel::ColumnName);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResortByName)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

} // namespace
