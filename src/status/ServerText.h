#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The texts that servers send (their name, map, players, rules) as UTF-8.
// Many of the game's servers send them in the Windows code page of their
// country (Russian ones in Windows-1251) rather than in UTF-8: a text that is
// well-formed UTF-8 is taken as such, any other is read in a code page that
// the user chose or that the user's language suggests.
namespace quornel::status {

// A code page offered for the texts that are not UTF-8: its ICU converter
// name, the one stored and accepted on the command line, and what the window
// shows (translated with the context "codepage").
struct CodePage {
    const char* name;    // "windows-1251"
    const char* caption; // "Cyrillic (Windows-1251)"
};

// Every code page offered, Windows' single-byte ones and GBK (the Windows
// build carries ICU's converters of exactly these).
std::span<const CodePage> LegacyCodePages();

// The stored choice and the command line's name for "by the language".
inline constexpr std::string_view kAutomaticCodePage = "auto";

// The code page that a user's servers most likely use, from a language code
// or a locale name as the system gives it ("ru", "ru_RU.UTF-8", "pt-BR",
// "zh_CN"): Windows-1251 for Russian, Ukrainian and the other Cyrillic
// languages, 1250 for Polish, Czech and Central Europe, 1254 for Turkish,
// GBK for Chinese, the others of LegacyCodePages for their languages, and
// Windows-1252 for the rest ("C", English, German, Portuguese, ...).
std::string CodePageForLanguage(std::string_view language);

// The code page that a user's name for one means, as one of LegacyCodePages'
// names: "windows-1251", "Windows-1251", "cp1251" and "1251" alike; "gbk",
// "cp936" and "936" for windows-936. None for any other text.
std::optional<std::string> CodePageNamed(std::string_view name);

// The code page to read texts in: the one chosen (CodePageNamed), else for
// kAutomaticCodePage, an empty or unknown choice, the language's.
std::string ChosenCodePage(std::string_view choice, std::string_view language);

// Makes a server's text safe to show and UTF-8: well-formed UTF-8 stays as
// it is; any other text is read in codePage (an ICU converter's name), and
// each ill-formed sequence becomes U+FFFD when codePage is empty or cannot
// be opened. Then, as BlankControlCharacters does, control characters and
// the line and paragraph separators become spaces.
void MakeServerTextUtf8(std::string& text, std::string_view codePage);

// True when the text still holds U+FFFD: a text that was not read right.
bool HoldsReplacementCharacter(std::string_view text);

} // namespace quornel::status
