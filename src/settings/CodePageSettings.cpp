/*
 * Reads and writes the Status section's CodePage key through Choice, so a name CodePageNamed does
 * not know becomes the automatic choice in memory and in the file.
 */
#include "settings/CodePageSettings.h"

#include "status/ServerText.h"

namespace quornel {

namespace {

std::string Choice(std::string_view text)
{
    return status::CodePageNamed(text).value_or(std::string(status::kAutomaticCodePage));
}

} // namespace

std::string ReadCodePageChoice(const SettingsFile& file)
{
    return Choice(file.ReadString(ini::Status, ini::CodePage));
}

void WriteCodePageChoice(SettingsFile& file, std::string_view choice)
{
    file.WriteString(ini::Status, ini::CodePage, Choice(choice));
}

} // namespace quornel
