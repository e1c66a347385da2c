#include "list/RowText.h"

#include "common/Text.h"

namespace quornel {

namespace {

bool IsControl(char c)
{
    return static_cast<unsigned char>(c) < 32 && c != '\t';
}

// A backslash at i of text starts an escape for the KeyValues reader.
bool StartsEscape(std::string_view text, size_t i)
{
    if (i + 1 == text.size())
        return true;
    const char next = text[i + 1];
    return next == '\\' || next == 'n' || next == 't' || next == '"';
}

} // namespace

bool IsRowText(std::string_view text)
{
    if (!text.empty() && (IsTrimmable(text.front()) || IsTrimmable(text.back())))
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // One test for the bytes that never need a look: most of them.
        if (static_cast<unsigned char>(c) > '"' && c != '\\')
            continue;
        if (IsControl(c) || c == '"' || (c == '\\' && StartsEscape(text, i)))
            return false;
    }
    return true;
}

std::string RowText(std::string_view text)
{
    std::string blanked(text);
    for (char& c : blanked) {
        if (IsControl(c))
            c = ' ';
        else if (c == '"')
            c = '\'';
    }
    std::string out(Trimmed(blanked));
    // Left to right, each backslash judged by the byte that followed it: of
    // "\\" the first becomes a slash, the second is judged by what comes next.
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\\' && StartsEscape(out, i))
            out[i] = '/';
    }
    return out;
}

} // namespace quornel
