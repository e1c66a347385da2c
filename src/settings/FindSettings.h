#pragma once

#include "settings/SettingsFile.h"

#include <string>

namespace quornel {

namespace ini {
constexpr const char* Find = "Find";
} // namespace ini

// What the find servers window keeps between runs: the source it asks and
// the masters it would ask, and its cap of servers per IP address. The key
// is never among them: it lives in the system's keyring.
struct FindSettings {
    // No cap: hosting companies put many real servers on one address.
    static constexpr int kDefaultMaxPerAddress = 0;

    bool useMasters = false;
    std::string masters; // "HOST:PORT" texts, separated by blanks or commas
    int maxPerAddress = kDefaultMaxPerAddress; // 0: no cap
    // The filter as last used.
    std::string map;
    std::string name;
    bool notEmpty = false;
    bool notFull = false;
    bool noPassword = false;
    std::string region = "all"; // a region's name (RegionName)
    int maxPing = 0; // milliseconds; 0: any

    bool operator==(const FindSettings&) const = default;
};

// The "Find" section: Source=masters|webapi, Masters=TEXT, MaxPerIp=N (a
// negative count reads as the default), and the filter: Map=TEXT,
// Name=TEXT, NotEmpty=0|1, NotFull=0|1, NoPassword=0|1, Region=NAME,
// MaxPing=MS (a negative one reads as any).
FindSettings ReadFindSettings(const SettingsFile& file);

// Replaces the "Find" section in memory; the other sections stay as they are.
void WriteFindSettings(SettingsFile& file, const FindSettings& settings);

} // namespace quornel
