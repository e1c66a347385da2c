/*
 * Benchmarks favourites files at 1,000 to 1,000,000 entries: reading into an empty list, reading
 * the same file again into the full list, writing to disk and composing the text in memory. The
 * files are produced by ComposeFavoritesFile from lists built with the deterministic addresses and
 * names, so the reader parses what the writer side emits. Each benchmark reports wall time, since
 * file input and output are part of what is measured.
 */
#include "BenchCold.h"
#include "BenchData.h"

#include "list/ServerList.h"
#include "favorites/FavoritesReader.h"
#include "favorites/FavoritesWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using quornel::bench::BenchAddress;
using quornel::bench::BenchName;

quornel::ServerList GeneratedList(int64_t n)
{
    quornel::ServerList list;
    for (int64_t i = 0; i < n; ++i)
        list.AppendEntry(BenchAddress(static_cast<uint64_t>(i)), BenchName(static_cast<uint64_t>(i)));
    return list;
}

fs::path TempPath(const std::string& stem)
{
    // The process id and the stem keep files of concurrent runs and of different sizes apart, for
    // example quornel-favbench-<pid>-1000.vdf for n = 1000.
    return fs::temp_directory_path() / ("quornel-favbench-" + std::to_string(getpid()) + "-" + stem + ".vdf");
}

// A favourites file of n entries, removed when the benchmark ends.
class GeneratedFile final {
public:
    // Records the composed text's byte count for the bytes-per-second counters instead of asking
    // the file system.
    explicit GeneratedFile(int64_t n) : path_(TempPath(std::to_string(n)))
    {
        const std::string text = quornel::ComposeFavoritesFile(GeneratedList(n), "cstrike");
        std::ofstream(path_, std::ios::binary) << text;
        size_ = text.size();
    }
    ~GeneratedFile() { fs::remove(path_); }
    // Not copyable: each copy's destructor would remove the same file.
    GeneratedFile(const GeneratedFile&) = delete;
    GeneratedFile& operator=(const GeneratedFile&) = delete;

    std::string Path() const { return path_.string(); }
    int64_t Size() const { return static_cast<int64_t>(size_); }

private:
    fs::path path_;
    size_t size_ = 0;
};

void BM_ReadFavoritesFile(benchmark::State& state)
{
    // The file is written once per size, outside the timed loop; a fresh list per iteration makes
    // each read start empty.
    const GeneratedFile file(state.range(0));
    for (auto _ : state) {
        quornel::bench::StartCold(state);
        quornel::ServerList list;
        quornel::ReadFavoritesFile(file.Path(), list);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetBytesProcessed(file.Size() * state.iterations());
    state.SetItemsProcessed(state.range(0) * state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadFavoritesFile)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();

// Loading the same file again: every entry merges into an existing row.
void BM_ReadFavoritesFileAgain(benchmark::State& state)
{
    const GeneratedFile file(state.range(0));
    quornel::ServerList list;
    // This untimed first read fills the list, so every timed read meets rows already present.
    quornel::ReadFavoritesFile(file.Path(), list);
    for (auto _ : state) {
        quornel::ReadFavoritesFile(file.Path(), list);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetBytesProcessed(file.Size() * state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadFavoritesFileAgain)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();

// Composing and writing, including the flush to disk and the rename.
void BM_WriteFavoritesFile(benchmark::State& state)
{
    const quornel::ServerList list = GeneratedList(state.range(0));
    const fs::path path = TempPath("out");
    int64_t bytes = 0;
    for (auto _ : state) {
        quornel::bench::StartCold(state);
        quornel::WriteFavoritesFile(path.string(), list, "cstrike");
        // Sums each written file's size on disk, as the same path is overwritten every iteration.
        bytes += static_cast<int64_t>(fs::file_size(path));
    }
    // Removed only after the loop, since every iteration rewrites the same path.
    fs::remove(path);
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.range(0) * state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteFavoritesFile)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();

void BM_ComposeFavoritesFile(benchmark::State& state)
{
    const quornel::ServerList list = GeneratedList(state.range(0));
    for (auto _ : state) {
        quornel::bench::StartCold(state);
        // Only the size is kept from being optimised away; the composed string is freed each
        // iteration.
        benchmark::DoNotOptimize(quornel::ComposeFavoritesFile(list, "cstrike").size());
    }
    state.SetItemsProcessed(state.range(0) * state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ComposeFavoritesFile)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();

} // namespace
