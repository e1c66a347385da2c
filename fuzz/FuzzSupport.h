#pragma once

#include "address/HostLookup.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace quornel::fuzz {

// A broken property is a crash, so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                     \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

inline std::string_view AsText(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own below the system's temporary folder,
// removed at exit.
inline const std::filesystem::path& ScratchDir()
{
    static const std::filesystem::path dir = [] {
        // Memory-backed when the system has it: every input goes through a file.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        auto path = base / ("quornel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchDir(), ec);
        });
        return path;
    }();
    return dir;
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline uint64_t Fnv1a(std::string_view text)
{
    uint64_t hash = 1469598103934665603ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A deterministic resolver: a host resolves when its hash is even, to an
// address derived from the hash; the empty host cannot be looked up.
// Completions arrive on the next pass of the event loop.
class ScriptedLookup final : public HostLookup {
public:
    static std::string AddressFor(const std::string& host)
    {
        const uint64_t h = Fnv1a(host);
        if (h % 2 != 0)
            return {};
        return "10." + std::to_string((h >> 8) & 0xff) + "." + std::to_string((h >> 16) & 0xff) + "." +
               std::to_string((h >> 24) & 0xff);
    }

    void StartLookup(const std::string& host, Completion done) override
    {
        if (host.empty())
            ThrowInvalidHostName();
        pending_ = std::move(done);
        host_ = host;
        ++lookups;
    }
    void ProcessEvents() override
    {
        FUZZ_CHECK(pending_);
        auto done = std::move(pending_);
        pending_ = nullptr;
        const std::string address = AddressFor(host_);
        done(address.empty() ? 11001 : 0, address);
    }

    int lookups = 0;

private:
    Completion pending_;
    std::string host_;
};

} // namespace quornel::fuzz
