#pragma once

#include <string>
#include <string_view>

namespace quornel {

// A row's address and name as the list keeps them: texts that every
// favourites file carries and that every reader of one gives back byte for
// byte. The game's export writes them between quotes as they stand, its
// reader (the load) takes a line's value up to the next quote and trims it,
// and the KeyValues reader (the import) takes \" \\ \n \t as escapes. So:
//
// - a control character (codes 0..31 but TAB: a line break, NUL, Ctrl+Z)
//   becomes a space;
// - a double quote becomes an apostrophe;
// - blanks (codes 0..32) at either end go;
// - a backslash that would start an escape (one before another backslash,
//   an "n" or a "t", or at the end, where the closing quote follows) becomes
//   a slash.
//
// Every other byte stays as it is (UTF-8, braces, TAB inside, other
// backslashes), so a text that is already one is not changed.
bool IsRowText(std::string_view text);
std::string RowText(std::string_view text);

// The text itself when it is a row's text, else its RowText kept in scratch.
inline std::string_view AsRowText(std::string_view text, std::string& scratch)
{
    if (IsRowText(text))
        return text;
    scratch = RowText(text);
    return scratch;
}

} // namespace quornel
