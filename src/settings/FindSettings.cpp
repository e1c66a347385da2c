/*
 * Maps FindSettings to and from the "Find" section, where flags are 0 or 1 and Source is "masters"
 * or "webapi". Reading falls back to defaults for bad counts, and writing erases the section
 * first, so keys that are no longer written do not linger.
 */
#include "settings/FindSettings.h"

#include <algorithm>

namespace quornel {

FindSettings ReadFindSettings(const SettingsFile& file)
{
    FindSettings settings;
    // Anything but exactly "masters", a missing key included, leaves useMasters false.
    settings.useMasters = file.ReadString(ini::Find, "Source") == "masters";
    settings.masters = file.ReadString(ini::Find, "Masters");
    const int cap = file.ReadInteger(ini::Find, "MaxPerIp", FindSettings::kDefaultMaxPerAddress);
    // A negative cap such as -5 becomes the default 0, no cap; a missing or unparsable value also
    // gives the default.
    settings.maxPerAddress = cap < 0 ? FindSettings::kDefaultMaxPerAddress : cap;
    settings.map = file.ReadString(ini::Find, "Map");
    settings.name = file.ReadString(ini::Find, "Name");
    settings.notEmpty = file.ReadInteger(ini::Find, "NotEmpty", 0) != 0;
    settings.notFull = file.ReadInteger(ini::Find, "NotFull", 0) != 0;
    settings.noPassword = file.ReadInteger(ini::Find, "NoPassword", 0) != 0;
    // The field's own initial "all" is the fallback for a missing Region.
    settings.region = file.ReadString(ini::Find, "Region", settings.region);
    settings.maxPing = std::max(file.ReadInteger(ini::Find, "MaxPing", 0), 0);
    return settings;
}

void WriteFindSettings(SettingsFile& file, const FindSettings& settings)
{
    file.EraseSection(ini::Find);
    file.WriteString(ini::Find, "Source", settings.useMasters ? "masters" : "webapi");
    file.WriteString(ini::Find, "Masters", settings.masters);
    file.WriteInteger(ini::Find, "MaxPerIp", settings.maxPerAddress);
    file.WriteString(ini::Find, "Map", settings.map);
    file.WriteString(ini::Find, "Name", settings.name);
    file.WriteInteger(ini::Find, "NotEmpty", settings.notEmpty ? 1 : 0);
    file.WriteInteger(ini::Find, "NotFull", settings.notFull ? 1 : 0);
    file.WriteInteger(ini::Find, "NoPassword", settings.noPassword ? 1 : 0);
    file.WriteString(ini::Find, "Region", settings.region);
    file.WriteInteger(ini::Find, "MaxPing", settings.maxPing);
}

} // namespace quornel
