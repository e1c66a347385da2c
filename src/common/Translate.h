#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quornel {

// The program's own texts in the user's language. The window installs the
// translation of its language; without one (quornel-cli, the tests) every
// text stays as it is written, in English.
//
// Tr's and TrCount's calls are collected as Qt's translate(CONTEXT, TEXT,
// DISAMBIGUATION, N) calls are (lupdate -tr-function-alias
// translate+=Tr,translate+=TrCount), so their texts must be literals. Parts that vary (names, numbers, the system's words) go
// in as %1..%9 through Fill, after the translation; a count as %n through N,
// which picks the language's plural form.
// Marks a literal for translation where it is written, when Tr translates it
// elsewhere (collected as Qt's QT_TRANSLATE_NOOP).
#define QUORNEL_TEXT_NOOP(context, text) text

using Translator = std::string (*)(const char* context, const char* text, const char* disambiguation, int n);

// Installed by the window at its start, before any command runs.
void SetTranslator(Translator translator);
Translator CurrentTranslator();

std::string Tr(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);

// A count as Tr's n, at most the largest int.
int CountOf(size_t n);

// A text with a count in it (%n). In English, one is the text for 1 and many
// the text for every other count; a translation is found by one (many is
// its translators' comment) and gives its language's form for n.
std::string TrCount(const char* context, const char* one, const char* many, size_t n);

// pattern with each %1..%9 replaced by that argument, in one pass (an
// argument's own "%2" stays as it is), as Qt's QString::arg does.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace quornel
