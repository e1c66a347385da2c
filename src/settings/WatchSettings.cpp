/*
 * Maps WatchSettings to and from numbered keys of the Watches section: reading walks Watch1,
 * Watch2 and onward until an empty address, and writing rebuilds the section with dense numbers so
 * that the read finds every watch.
 */
#include "settings/WatchSettings.h"

#include <algorithm>

namespace quornel {

namespace {

// Far more than anyone watches, so that a damaged file cannot make reading endless.
constexpr int kMostWatches = 1000;
constexpr int kMostNames = 100;

// Example: Key(3) is Watch3, Key(3, "Players") is Watch3Players and Key(3, "Name", 2) is
// Watch3Name2; a name index of 0 adds no number.
std::string Key(int watch, const char* what = "", int name = 0)
{
    std::string key = "Watch" + std::to_string(watch) + what;
    if (name > 0)
        key += std::to_string(name);
    return key;
}

} // namespace

WatchSettings ReadWatches(const SettingsFile& file)
{
    WatchSettings settings;
    settings.everySeconds = status::WatchEverySeconds(file.ReadInteger(ini::Watches, "Every", status::kWatchEverySeconds));
    for (int n = 1; n <= kMostWatches; ++n) {
        StoredWatch watch;
        watch.address = file.ReadString(ini::Watches, Key(n));
        if (watch.address.empty())
            break;
        // A negative stored count reads as 0, no count.
        watch.playersAtLeast = std::max(0, file.ReadInteger(ini::Watches, Key(n, "Players"), 0));
        for (int i = 1; i <= kMostNames; ++i) {
            std::string name = file.ReadString(ini::Watches, Key(n, "Name", i));
            if (name.empty())
                break;
            watch.playerNames.push_back(std::move(name));
        }
        settings.watches.push_back(std::move(watch));
    }
    return settings;
}

void WriteWatches(SettingsFile& file, const WatchSettings& settings)
{
    // Erasing first drops the keys of a longer earlier list: otherwise a leftover Watch3 after
    // writing two watches would be read back as a third.
    file.EraseSection(ini::Watches);
    file.WriteInteger(ini::Watches, "Every", settings.everySeconds);
    int n = 0;
    for (const StoredWatch& watch : settings.watches) {
        // Empty addresses and names are skipped without using up a number, since a gap would end
        // the read there.
        if (watch.address.empty())
            continue;
        ++n;
        file.WriteString(ini::Watches, Key(n), watch.address);
        file.WriteInteger(ini::Watches, Key(n, "Players"), watch.playersAtLeast);
        int i = 0;
        for (const std::string& name : watch.playerNames) {
            if (!name.empty())
                file.WriteString(ini::Watches, Key(n, "Name", ++i), name);
        }
    }
}

} // namespace quornel
