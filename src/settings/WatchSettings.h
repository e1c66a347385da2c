#pragma once

#include "settings/SettingsFile.h"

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
    static constexpr int kDefaultEverySeconds = 30;
    // Watched servers are asked no more often than this.
    static constexpr int kLeastEverySeconds = 5;

    int everySeconds = kDefaultEverySeconds;
    std::vector<StoredWatch> watches;

    bool operator==(const WatchSettings&) const = default;
};

// The "Watches" section: Every=S, and for the n-th watch (from 1) WatchN=ADDRESS,
// WatchNPlayers=COUNT and WatchNName1=NAME, WatchNName2=NAME, ... Reading stops
// at the first number without an address; an interval below the least is the least.
WatchSettings ReadWatches(const SettingsFile& file);

// Replaces the "Watches" section in memory; the other sections stay as they are.
void WriteWatches(SettingsFile& file, const WatchSettings& settings);

} // namespace quornel
