/*
 * Checks how the CodePage value of the [Status] section is read and written through a
 * SettingsFile. Section and key match regardless of case, and an alias such as CP1250 or gbk reads
 * as its windows-NNNN name. An absent, empty or unoffered value reads as "auto". Writing appends a
 * [Status] section after the sections already in the file.
 */
#include "settings/CodePageSettings.h"

#include "TempSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace quornel {
namespace {

class CodePageSettingsTest : public testing::TempSettingsTest {};

TEST_F(CodePageSettingsTest, TheChoiceIsAutoOrAnOfferedCodePage)
{
    // Each pair is file text and the choice expected from it; the first, an empty file, shows the
    // default.
    const std::pair<const char*, const char*> read[] = {
        {"", "auto"},
        {"[Status]\r\nCodePage=windows-1251\r\n", "windows-1251"},
        {"[status]\r\ncodepage=CP1250\r\n", "windows-1250"},
        {"[Status]\r\nCodePage=gbk\r\n", "windows-936"},
        {"[Status]\r\nCodePage=auto\r\n", "auto"},
        {"[Status]\r\nCodePage=koi8-r\r\n", "auto"},
        {"[Status]\r\nCodePage=\r\n", "auto"},
    };
    for (const auto& [text, choice] : read) {
        Put(text);
        EXPECT_EQ(ReadCodePageChoice(SettingsFile(path)), choice) << text;
    }

    // Written into a file of other sections, which stay as they are.
    Put("[Language]\r\nLanguage=ru\r\n");
    const std::string before = Get();
    {
        SettingsFile file(path);
        WriteCodePageChoice(file, "windows-1254");
        file.UpdateFile();
    }
    // The earlier text stays as an exact prefix, and the new section follows after two more line
    // breaks.
    EXPECT_EQ(Get(), before + "\r\n\r\n[Status]\r\nCodePage=windows-1254\r\n");
    EXPECT_EQ(ReadCodePageChoice(SettingsFile(path)), "windows-1254");
    {
        SettingsFile file(path);
        WriteCodePageChoice(file, "nonsense");
        file.UpdateFile();
    }
    // Writing accepts the unoffered name, but reading it back still maps it to "auto".
    EXPECT_EQ(ReadCodePageChoice(SettingsFile(path)), "auto");
}

} // namespace
} // namespace quornel
