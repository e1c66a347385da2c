#include "platform/UserLanguage.h"

#include <windows.h>

namespace quornel {

namespace {

// One of the locale's ISO names (ASCII: "ru", "RU"), empty when it has none.
std::string LocaleName(LCID locale, LCTYPE what)
{
    wchar_t name[16] = {};
    if (GetLocaleInfoW(locale, what, name, 16) == 0)
        return {};
    std::string text;
    for (const wchar_t* c = name; *c; ++c)
        text.push_back(*c < 0x80 ? static_cast<char>(*c) : '?');
    return text;
}

} // namespace

std::string SystemUserLanguage()
{
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    std::string language = LocaleName(locale, LOCALE_SISO639LANGNAME);
    if (const std::string country = LocaleName(locale, LOCALE_SISO3166CTRYNAME); !language.empty() && !country.empty())
        language += "_" + country;
    return language;
}

} // namespace quornel
