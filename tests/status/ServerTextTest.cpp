#include "status/ServerText.h"

#include <unicode/ucnv.h>

#include <gtest/gtest.h>

#include <regex>

namespace quornel::status {
namespace {

// "[RU] Сервер для своих" as a Russian server sends it (Windows-1251).
const std::string kRussian1251 = "[RU] \xD1\xE5\xF0\xE2\xE5\xF0 \xE4\xEB\xFF \xF1\xE2\xEE\xE8\xF5";
// "[PL] Serwer Łódź" in Windows-1250.
const std::string kPolish1250 = "[PL] Serwer \xA3\xF3" "d\x9F";
// "中文服务器" in GBK.
const std::string kChineseGbk = "\xD6\xD0\xCE\xC4\xB7\xFE\xCE\xF1\xC6\xF7";
const std::string kFffd = "\xEF\xBF\xBD";

std::string Made(std::string text, std::string_view codePage)
{
    MakeServerTextUtf8(text, codePage);
    return text;
}

TEST(MakeServerTextUtf8, ReadsWhatIsNotUtf8InTheCodePage)
{
    struct Case {
        std::string bytes;
        std::string codePage;
        std::string shown;
    };
    const Case cases[] = {
        {kRussian1251, "windows-1251", "[RU] Сервер для своих"},
        {kRussian1251, "windows-1252", "[RU] Ñåðâåð äëÿ ñâîèõ"}, // the wrong code page: wrong letters, none lost
        {kRussian1251, "windows-1250", "[RU] Ńĺđâĺđ äë˙ ńâîčő"},
        {kRussian1251, "", "[RU] " + kFffd + kFffd + kFffd + kFffd + kFffd + kFffd + " " + kFffd + kFffd + kFffd + " " + kFffd + kFffd + kFffd +
                               kFffd + kFffd},
        {kPolish1250, "windows-1250", "[PL] Serwer Łódź"},
        {kPolish1250, "windows-1251", "[PL] Serwer Јуdџ"},
        {kChineseGbk, "windows-936", "中文服务器"},
        {"T\xFCrk Sunucusu \xFE", "windows-1254", "Türk Sunucusu ş"},
        {"\xD1" "and\xFA", "windows-1252", "Ñandú"},
        // Well-formed UTF-8 stays, whatever the code page.
        {"[RU] Сервер для своих", "windows-1251", "[RU] Сервер для своих"},
        {"Łódź 中文 😀", "windows-1252", "Łódź 中文 😀"},
        {"plain", "", "plain"},
        // Control characters are blanked after the reading: C0, and what
        // the code page reads as C1 (1251 has no character for 0x98).
        {"\x1B[31m\xC8\xE3\xF0\xEE\xEA\x07\x98", "windows-1251", " [31mИгрок  "},
        {"\xC8\xE3\r\n", "windows-1251", "Иг  "},
        // A code page that cannot be opened leaves U+FFFD in place of each byte.
        {"\xC8" "a", "no-such-code-page", kFffd + "a"},
        // GBK's bytes that do not form a character.
        {"\xD6\xD0\x81", "windows-936", "中" + kFffd},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Made(c.bytes, c.codePage), c.shown) << ::testing::PrintToString(c.bytes) << " in " << c.codePage;
}

TEST(MakeServerTextUtf8, TellsWhatWasNotReadRight)
{
    EXPECT_TRUE(HoldsReplacementCharacter(Made(kRussian1251, "")));
    EXPECT_FALSE(HoldsReplacementCharacter(Made(kRussian1251, "windows-1251")));
    EXPECT_FALSE(HoldsReplacementCharacter("plain"));
}

TEST(CodePageForLanguage, FollowsTheLanguageOfTheLocaleName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ru", "windows-1251"},          {"ru_RU.UTF-8", "windows-1251"}, {"uk_UA", "windows-1251"},  {"be_BY.CP1251", "windows-1251"},
        {"pl", "windows-1250"},          {"pl_PL.UTF-8", "windows-1250"}, {"cs-CZ", "windows-1250"},  {"tr_TR.UTF-8", "windows-1254"},
        {"zh_CN.UTF-8", "windows-936"},  {"zh-CN", "windows-936"},        {"zh_CN", "windows-936"},   {"el_GR", "windows-1253"},
        {"th_TH", "windows-874"},        {"vi", "windows-1258"},          {"de_DE.UTF-8", "windows-1252"}, {"pt_BR", "windows-1252"},
        {"es_ES@euro", "windows-1252"},  {"en", "windows-1252"},          {"C", "windows-1252"},       {"POSIX", "windows-1252"},
        {"C.UTF-8", "windows-1252"},     {"", "windows-1252"},            {"RU_ru", "windows-1251"},   {"rus", "windows-1252"},
    };
    for (const auto& [language, codePage] : cases)
        EXPECT_EQ(CodePageForLanguage(language), codePage) << language;
}

TEST(CodePageNamed, AcceptsTheUsualNamesOfTheOffered)
{
    const std::pair<const char*, const char*> named[] = {
        {"windows-1251", "windows-1251"}, {"Windows-1251", "windows-1251"}, {"CP1251", "windows-1251"}, {"1251", "windows-1251"},
        {"cp1250", "windows-1250"},       {"GBK", "windows-936"},           {"cp936", "windows-936"},   {"874", "windows-874"},
    };
    for (const auto& [name, codePage] : named)
        EXPECT_EQ(CodePageNamed(name), codePage) << name;
    for (const char* name : {"auto", "", "utf-8", "koi8-r", "windows-", "cp", "windows-1251x", "1259", "big5", "windows-950"})
        EXPECT_EQ(CodePageNamed(name), std::nullopt) << name;

    EXPECT_EQ(ChosenCodePage("auto", "ru_RU.UTF-8"), "windows-1251");
    EXPECT_EQ(ChosenCodePage("", "pl"), "windows-1250");
    EXPECT_EQ(ChosenCodePage("nonsense", "tr"), "windows-1254");
    EXPECT_EQ(ChosenCodePage("cp1250", "ru"), "windows-1250");
}

// The Windows build carries only some of ICU's converters: each code page
// offered must open, and be one of those kept.
TEST(LegacyCodePages, AreTheConvertersTheWindowsBuildKeeps)
{
    const std::regex kept("ibm-534[6-9]_.*|ibm-5350_.*|ibm-5354_.*|ibm-944[7-9]_.*|windows-874-.*|windows-936-.*");
    for (const CodePage& page : LegacyCodePages()) {
        UErrorCode error = U_ZERO_ERROR;
        UConverter* converter = ucnv_open(page.name, &error);
        ASSERT_TRUE(U_SUCCESS(error)) << page.name;
        const char* canonical = ucnv_getName(converter, &error);
        EXPECT_TRUE(std::regex_match(canonical, kept)) << page.name << " is " << canonical;
        ucnv_close(converter);
        EXPECT_EQ(CodePageNamed(page.name), page.name);
    }
    for (const char* language : {"ru", "pl", "tr", "zh", "th", "de"})
        EXPECT_TRUE(CodePageNamed(CodePageForLanguage(language))) << language;
}

} // namespace
} // namespace quornel::status
