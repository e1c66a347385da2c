/*
 * Path helpers for the directory settings: an existence test, the config folder's relative path,
 * and a case-blind comparison that uses Unicode case folding when both texts are valid UTF-8 and
 * ASCII folding otherwise.
 */
#include "settings/PathRules.h"
#include "platform/Paths.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <filesystem>
#include <system_error>

namespace quornel {

namespace {

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        // U8_NEXT advances i past one code point and gives a negative value for an ill-formed
        // sequence.
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

icu::UnicodeString Folded(std::string_view text)
{
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.foldCase();
    return unicode;
}

} // namespace

bool IsExistingDirectory(const std::string& directory)
{
    std::error_code error;
    // The error_code overload keeps a failed check from throwing, so it counts as no directory.
    return !directory.empty() && std::filesystem::is_directory(PathOf(directory), error);
}

std::string ConfigFolder(char separator)
{
    std::string folder;
    folder += separator;
    folder += "platform";
    folder += separator;
    folder += "config";
    return folder;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    if (IsUtf8(a) && IsUtf8(b))
        return Folded(a) == Folded(b);
    // In the byte fallback only A to Z are folded, so every other byte must match exactly.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

} // namespace quornel
