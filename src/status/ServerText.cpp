/*
 * Turns the texts a server sends into UTF-8 that is safe to show. MakeServerTextUtf8 keeps
 * well-formed UTF-8 as it is and converts any other text through an ICU converter that is cached
 * per thread; either way BlankControlCharacters then cleans the result. The code page names all
 * come from the fixed table kCodePages. CodePageNamed turns a user's spelling into one of those
 * names, CodePageForLanguage picks one from a language or locale code, and ChosenCodePage tries
 * the first and falls back to the second.
 */
#include "status/ServerText.h"

#include "common/Translate.h"
#include "status/A2sProtocol.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace quornel::status {

namespace {

// Every name here must start with "windows-", because CodePageNamed compares the eight characters
// after that prefix with the user's number.
constexpr std::array kCodePages{
    CodePage{"windows-1250", QUORNEL_TEXT_NOOP("codepage", "Central European (Windows-1250)")},
    CodePage{"windows-1251", QUORNEL_TEXT_NOOP("codepage", "Cyrillic (Windows-1251)")},
    CodePage{"windows-1252", QUORNEL_TEXT_NOOP("codepage", "Western European (Windows-1252)")},
    CodePage{"windows-1253", QUORNEL_TEXT_NOOP("codepage", "Greek (Windows-1253)")},
    CodePage{"windows-1254", QUORNEL_TEXT_NOOP("codepage", "Turkish (Windows-1254)")},
    CodePage{"windows-1255", QUORNEL_TEXT_NOOP("codepage", "Hebrew (Windows-1255)")},
    CodePage{"windows-1256", QUORNEL_TEXT_NOOP("codepage", "Arabic (Windows-1256)")},
    CodePage{"windows-1257", QUORNEL_TEXT_NOOP("codepage", "Baltic (Windows-1257)")},
    CodePage{"windows-1258", QUORNEL_TEXT_NOOP("codepage", "Vietnamese (Windows-1258)")},
    CodePage{"windows-874", QUORNEL_TEXT_NOOP("codepage", "Thai (Windows-874)")},
    CodePage{"windows-936", QUORNEL_TEXT_NOOP("codepage", "Chinese Simplified (GBK, Windows-936)")},
};

// Languages (ISO 639 codes) whose servers use a code page other than
// Windows-1252. Chinese servers send GBK, the code page of Windows in
// simplified Chinese; traditional Chinese (Big5) has no converter here, and
// the other languages without one read as Windows-1252.
struct LanguageCodePage {
    std::string_view language;
    std::string_view codePage;
};
// Looked up only with the lowercased code before the first "_", "-", "." or "@", so entries must
// be lowercase two-letter codes; a code missing here reads as kWestern.
constexpr LanguageCodePage kLanguages[] = {
    {"ru", "windows-1251"}, {"uk", "windows-1251"}, {"be", "windows-1251"}, {"bg", "windows-1251"}, {"sr", "windows-1251"},
    {"mk", "windows-1251"}, {"kk", "windows-1251"}, {"ky", "windows-1251"}, {"tg", "windows-1251"}, {"mn", "windows-1251"},
    {"pl", "windows-1250"}, {"cs", "windows-1250"}, {"sk", "windows-1250"}, {"hu", "windows-1250"}, {"sl", "windows-1250"},
    {"hr", "windows-1250"}, {"bs", "windows-1250"}, {"ro", "windows-1250"}, {"sq", "windows-1250"},
    {"tr", "windows-1254"}, {"az", "windows-1254"},
    {"el", "windows-1253"}, {"he", "windows-1255"}, {"iw", "windows-1255"}, {"yi", "windows-1255"},
    {"ar", "windows-1256"}, {"fa", "windows-1256"}, {"ur", "windows-1256"},
    {"lt", "windows-1257"}, {"lv", "windows-1257"}, {"et", "windows-1257"},
    {"vi", "windows-1258"}, {"th", "windows-874"}, {"zh", "windows-936"},
};
constexpr std::string_view kWestern = "windows-1252";

// Lowercases only ASCII letters, so the result does not depend on the process locale as
// std::tolower's does.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    return lowered;
}

// U8_NEXT sets c negative at the first ill-formed sequence. For example, a lone "\xC3" at the end
// fails, while "\xC3\xA9" reads as one code point. ICU indexes with int32_t, so a text longer than
// INT32_MAX counts as not well-formed.
bool IsWellFormedUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    if (static_cast<size_t>(length) != text.size())
        return false;
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

struct ConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

// The converter last opened on this thread: a query reads many texts in one
// code page, and each thread needs its own.
UConverter* ConverterFor(std::string_view codePage)
{
    // A failed open leaves converter empty, so the next call opens it again even when the name has
    // not changed.
    thread_local std::string name;
    thread_local Converter converter;
    if (!converter || name != codePage) {
        UErrorCode error = U_ZERO_ERROR;
        converter.reset(ucnv_open(std::string(codePage).c_str(), &error));
        if (U_FAILURE(error))
            converter.reset();
        name = codePage;
    }
    // Clears any state an earlier text left behind, such as half of a GBK double-byte sequence, so
    // that each text converts on its own.
    if (converter)
        ucnv_reset(converter.get());
    return converter.get();
}

// The text read in the code page, as UTF-8; none when the converter cannot
// be opened or fails.
std::optional<std::string> Converted(std::string_view text, std::string_view codePage)
{
    UConverter* converter = ConverterFor(codePage);
    // The limit keeps length * 3 + 1 within int32_t for the buffer size passed to ICU.
    if (!converter || text.size() > INT32_MAX / 4)
        return std::nullopt;
    const auto length = static_cast<int32_t>(text.size());
    // Each byte gives at most one character of at most three UTF-8 bytes.
    std::string out(static_cast<size_t>(length) * 3 + 1, '\0');
    UErrorCode error = U_ZERO_ERROR;
    // Converts from the converter's code page straight to UTF-8. For example, a 4-byte text gets a
    // 13-byte buffer, and 4 Cyrillic letters of 2 UTF-8 bytes each make written 8. A buffer that
    // is too small would be a failure and give none.
    const int32_t written =
        ucnv_toAlgorithmic(UCNV_UTF8, converter, out.data(), static_cast<int32_t>(out.size()), text.data(), length, &error);
    if (U_FAILURE(error))
        return std::nullopt;
    // Drops the spare room, including the byte kept for the terminator.
    out.resize(static_cast<size_t>(written));
    return out;
}

} // namespace

std::span<const CodePage> LegacyCodePages()
{
    return kCodePages;
}

std::string CodePageForLanguage(std::string_view language)
{
    // For example, "ru_RU.UTF-8" gives "ru" and windows-1251, and "pt-BR" gives "pt", which is not
    // listed, so windows-1252. An empty text or "C" also falls through to windows-1252.
    const std::string code = Lowered(language.substr(0, language.find_first_of("_-.@")));
    for (const LanguageCodePage& known : kLanguages) {
        if (code == known.language)
            return std::string(known.codePage);
    }
    return std::string(kWestern);
}

std::optional<std::string> CodePageNamed(std::string_view name)
{
    std::string number = Lowered(name);
    // Rewritten before the prefix is stripped, so that "gbk" matches windows-936 the way "936"
    // does.
    if (number == "gbk")
        number = "936";
    // Only the first prefix that matches is removed. For example, "CP1251" is lowercased to
    // "cp1251", becomes "1251", and matches "windows-1251". A text such as "auto" matches nothing
    // and gives none.
    for (const std::string_view prefix : {"windows-", "cp"}) {
        if (number.starts_with(prefix)) {
            number.erase(0, prefix.size());
            break;
        }
    }
    for (const CodePage& page : kCodePages) {
        if (number == std::string_view(page.name).substr(8))
            return std::string(page.name);
    }
    return std::nullopt;
}

// kAutomaticCodePage is not a code page name, so it reaches the language's code page here.
std::string ChosenCodePage(std::string_view choice, std::string_view language)
{
    if (std::optional<std::string> named = CodePageNamed(choice))
        return *named;
    return CodePageForLanguage(language);
}

void MakeServerTextUtf8(std::string& text, std::string_view codePage)
{
    // Conversion must come before blanking, which would turn the legacy bytes into U+FFFD for
    // good. When codePage is empty or the conversion fails, the original bytes go on to
    // BlankControlCharacters.
    if (!codePage.empty() && !IsWellFormedUtf8(text)) {
        if (std::optional<std::string> converted = Converted(text, codePage))
            text = std::move(*converted);
    }
    BlankControlCharacters(text);
}

// Looks for the UTF-8 encoding of U+FFFD.
bool HoldsReplacementCharacter(std::string_view text)
{
    return text.find("\xEF\xBF\xBD") != std::string_view::npos;
}

} // namespace quornel::status
