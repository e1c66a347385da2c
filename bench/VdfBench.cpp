/*
 * Times reading, rereading, composing and writing favourites files at 1,000, 100,000 and 1,000,000
 * rows, measured in wall-clock time because disk work is part of the cost. GeneratedList makes the
 * same rows for a given n on every run. GeneratedFile composes those rows once per benchmark into
 * a temporary file and deletes it when it goes out of scope. The read benchmarks report bytes per
 * second, and the first read benchmark also reports rows per second. The write benchmark counts
 * the bytes actually on disk after each write.
 */
#include "core/ServerList.h"
#include "vdf/FavoritesReader.h"
#include "vdf/FavoritesWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The same rows on every run: distinct, scrambled addresses and names of mixed length.
quornel::ServerList GeneratedList(int64_t n)
{
    quornel::ServerList list;
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t v = static_cast<uint32_t>(i) * 2654435761u;
        list.AppendEntry(std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 255) + "." + std::to_string((v >> 8) & 255) + "." +
                             std::to_string(v & 255) + ":" + std::to_string(27015 + i % 7),
                         i % 5 == 0 ? std::string() : "Server " + std::string(static_cast<size_t>(i % 23), 'x') + std::to_string(i));
    }
    return list;
}

// A favourites file of n entries, removed when the benchmark ends.
class GeneratedFile final {
public:
    explicit GeneratedFile(int64_t n)
        : path_(fs::temp_directory_path() / ("quornel-vdfbench-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".vdf"))
    {
        const std::string text = quornel::ComposeFavoritesFile(GeneratedList(n), "cstrike");
        // The temporary ofstream is closed at the end of this statement, so the file is complete
        // before any benchmark reads it.
        std::ofstream(path_, std::ios::binary) << text;
        size_ = text.size();
    }
    ~GeneratedFile() { fs::remove(path_); }
    GeneratedFile(const GeneratedFile&) = delete;
    GeneratedFile& operator=(const GeneratedFile&) = delete;

    std::string Path() const { return path_.string(); }
    size_t Size() const { return size_; }

private:
    fs::path path_;
    size_t size_ = 0;
};

void BM_ReadFavoritesFile(benchmark::State& state)
{
    const GeneratedFile file(state.range(0));
    for (auto _ : state) {
        quornel::ServerList list;
        quornel::ReadFavoritesFile(file.Path(), list);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(file.Size()) * state.iterations());
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(BM_ReadFavoritesFile)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading the same file again: every entry merges into an existing row.
void BM_ReadFavoritesFileAgain(benchmark::State& state)
{
    const GeneratedFile file(state.range(0));
    quornel::ServerList list;
    // An untimed first load; without it the first timed iteration would append rows instead of
    // merging.
    quornel::ReadFavoritesFile(file.Path(), list);
    for (auto _ : state) {
        quornel::ReadFavoritesFile(file.Path(), list);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(file.Size()) * state.iterations());
}
BENCHMARK(BM_ReadFavoritesFileAgain)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Composing and writing, including the flush to disk and the rename.
void BM_WriteFavoritesFile(benchmark::State& state)
{
    const quornel::ServerList list = GeneratedList(state.range(0));
    const fs::path path = fs::temp_directory_path() / ("quornel-vdfbench-out-" + std::to_string(::getpid()) + ".vdf");
    size_t bytes = 0;
    for (auto _ : state) {
        quornel::WriteFavoritesFile(path.string(), list, "cstrike");
        // Summing each iteration's file size gives the bytes processed; the file_size call runs
        // inside the timed loop and counts in the time.
        bytes += static_cast<size_t>(fs::file_size(path));
    }
    // One output path, overwritten by every iteration and removed once after the loop.
    fs::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(BM_WriteFavoritesFile)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ComposeFavoritesFile(benchmark::State& state)
{
    const quornel::ServerList list = GeneratedList(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(quornel::ComposeFavoritesFile(list, "cstrike").size());
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(BM_ComposeFavoritesFile)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
