#pragma once

#include "settings/SettingsFile.h"

#include <string>
#include <string_view>

namespace quornel {

namespace ini {
constexpr const char* Status = "Status";
constexpr const char* CodePage = "CodePage";
} // namespace ini

// The "Status" section's CodePage: the code page the window reads the
// servers' texts that are not UTF-8 in, status::kAutomaticCodePage ("auto":
// by the window's language) or one of status::LegacyCodePages' names. What
// names none of them ("cp1251" too) reads as that code page's name, anything
// else as "auto".
std::string ReadCodePageChoice(const SettingsFile& file);

// Writes the choice in memory, the same way; the other keys stay as they are.
void WriteCodePageChoice(SettingsFile& file, std::string_view choice);

} // namespace quornel
