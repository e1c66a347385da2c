#pragma once

#include "settings/SettingsFile.h"
#include "status/WatchChanges.h"

#include <string>
#include <vector>

namespace quornel {

namespace ini {
constexpr const char* Watches = "Watches";
} // namespace ini

// A server the window watches, by the address text of its row.
struct StoredWatch {
    std::string address;
    int playersAtLeast = 0;               // 0: no count
    std::vector<std::string> playerNames; // told when one of them joins

    bool operator==(const StoredWatch&) const = default;
};

struct WatchSettings {
    int everySeconds = status::kWatchEverySeconds;
    std::vector<StoredWatch> watches;

    bool operator==(const WatchSettings&) const = default;
};

// The "Watches" section: Every=S, and for the n-th watch (from 1) WatchN=ADDRESS,
// WatchNPlayers=COUNT and WatchNName1=NAME, WatchNName2=NAME, ... Reading stops
// at the first number without an address; an interval below the least
// (status::kWatchLeastEverySeconds) is the least.
WatchSettings ReadWatches(const SettingsFile& file);

// Replaces the "Watches" section in memory; the other sections stay as they are.
void WriteWatches(SettingsFile& file, const WatchSettings& settings);

} // namespace quornel
