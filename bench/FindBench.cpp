// Reading the Web API's answer for 20,000 servers (about 7 MB of JSON): the
// time, and the most memory the read holds at once beyond the answer's text,
// counted by the allocator below (reported as peak_MB and peak_per_input).
#include "BenchData.h"

#include "find/ServerListReader.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Bytes currently held through the replaced operator new, counting only the sizes asked for, not
// the headers.
std::atomic<size_t> g_live{0};
// Highest g_live since BM_ReadServerList last reset it.
std::atomic<size_t> g_peak{0};

// Each block carries its size in front of it.
constexpr size_t kHeader = alignof(std::max_align_t);

// Mallocs kHeader extra bytes, stores the size there and returns the address past it, so the
// caller's pointer keeps malloc's alignment; where kHeader is 16, a request of 24 bytes mallocs 40
// and returns block + 16.
void* Allocate(size_t size)
{
    void* block = std::malloc(size + kHeader);
    if (!block)
        throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    // fetch_add returns the total before this block, hence the added size.
    const size_t live = g_live.fetch_add(size) + size;
    size_t peak = g_peak.load();
    // Raises g_peak to live unless another thread has already put it higher; a failed
    // compare_exchange_weak reloads peak, so the loop retries with the current value.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + kHeader;
}

void Release(void* p) noexcept
{
    if (!p)
        return;
    // Steps back to the header to learn how many bytes this block took off g_live.
    void* block = static_cast<char*>(p) - kHeader;
    g_live.fetch_sub(*static_cast<size_t*>(block));
    std::free(block);
}

} // namespace

// Replacing the global forms routes every new and delete of the program through the counters; the
// sized deletes ignore their size and use the header.
void* operator new(size_t size)
{
    return Allocate(size);
}
void* operator new[](size_t size)
{
    return Allocate(size);
}
void operator delete(void* p) noexcept
{
    Release(p);
}
void operator delete[](void* p) noexcept
{
    Release(p);
}
void operator delete(void* p, size_t) noexcept
{
    Release(p);
}
void operator delete[](void* p, size_t) noexcept
{
    Release(p);
}

namespace {

using quornel::bench::BenchAddress;
using quornel::bench::BenchName;

// An answer shaped like GetServerList's: every field it sends, in its order.
std::string ApiAnswer(int64_t servers)
{
    static const char* kMaps[] = {"de_dust2", "de_inferno", "cs_assault", "de_nuke", "aim_map", "fy_iceworld", "de_train", "cs_office"};
    std::string text = "{\"response\":{\"servers\":[";
    for (int64_t i = 0; i < servers; ++i) {
        const auto n = static_cast<uint64_t>(i);
        std::string name = BenchName(n);
        if (name.empty())
            name = "Counter-Strike 1.6 Server #" + std::to_string(i);
        text += i ? "," : "";
        text += "{\"addr\":\"" + BenchAddress(n) + "\",\"gameport\":" + std::to_string(27015 + n % 7) + ",\"steamid\":\"" +
                std::to_string(90071992547409920u + n) + "\",\"name\":\"" + name + " | www.example-community.net | FastDL\",\"appid\":10," +
                "\"gamedir\":\"cstrike\",\"version\":\"1.1.2.7/Stdio\",\"product\":\"cstrike\",\"region\":" + std::to_string(n % 8) +
                ",\"players\":" + std::to_string(n % 33) + ",\"max_players\":32,\"bots\":" + std::to_string(n % 3) + ",\"map\":\"" +
                kMaps[n % 8] + "\",\"secure\":" + (n % 4 ? "true" : "false") + ",\"dedicated\":true,\"os\":\"" + (n % 5 ? "l" : "w") +
                "\",\"gametype\":\"" + (n % 2 ? "secure,empty" : "") + "\"}";
    }
    text += "]}}";
    return text;
}

void BM_ReadServerList(benchmark::State& state)
{
    const std::string answer = ApiAnswer(state.range(0));
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = g_live.load();
        // Resetting the peak to what is already live, the answer's text included, makes peak count
        // only what the read adds.
        g_peak = before;
        quornel::find::ServerListAnswer read = quornel::find::ReadServerList(answer);
        // The largest rise over all iterations, taken while read is still alive.
        peak = std::max(peak, g_peak.load() - before);
        benchmark::DoNotOptimize(read.servers.data());
        if (read.servers.size() != static_cast<size_t>(state.range(0)))
            state.SkipWithError("servers lost");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
    state.counters["input_MB"] = static_cast<double>(answer.size()) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    // A peak of 14 MB over 7 MB of text reports 2.
    state.counters["peak_per_input"] = static_cast<double>(peak) / static_cast<double>(answer.size());
}
BENCHMARK(BM_ReadServerList)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
