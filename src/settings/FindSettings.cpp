#include "settings/FindSettings.h"

namespace quornel {

FindSettings ReadFindSettings(const SettingsFile& file)
{
    FindSettings settings;
    settings.useMasters = file.ReadString(ini::Find, "Source") == "masters";
    settings.masters = file.ReadString(ini::Find, "Masters");
    const int cap = file.ReadInteger(ini::Find, "MaxPerIp", FindSettings::kDefaultMaxPerAddress);
    settings.maxPerAddress = cap < 0 ? FindSettings::kDefaultMaxPerAddress : cap;
    return settings;
}

void WriteFindSettings(SettingsFile& file, const FindSettings& settings)
{
    file.EraseSection(ini::Find);
    file.WriteString(ini::Find, "Source", settings.useMasters ? "masters" : "webapi");
    file.WriteString(ini::Find, "Masters", settings.masters);
    file.WriteInteger(ini::Find, "MaxPerIp", settings.maxPerAddress);
}

} // namespace quornel
