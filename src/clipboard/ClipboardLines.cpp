/*
 * Splits clipboard text into lines. It ends the text at the first NUL and accepts CR, LF or CRLF
 * as a line end. The reader moves a position forward and yields views into the caller's text,
 * which must outlive them.
 */
#include "clipboard/ClipboardLines.h"

#include "common/Text.h"

namespace quornel {

ClipboardLines::ClipboardLines(std::string_view text) : text_(text.substr(0, text.find('\0')))
{
}

bool ClipboardLines::Next(std::string_view& line)
{
    const size_t size = text_.size();
    // A final line end adds no empty line: "a\n" yields only "a".
    if (pos_ >= size)
        return false;
    const char* const data = text_.data();
    size_t end = pos_;
    while (end < size && data[end] != '\r' && data[end] != '\n')
        ++end;
    line = text_.substr(pos_, end - pos_);
    // CRLF counts as one break, but LF then CR counts as two: "a\n\rb" yields "a", "", "b".
    if (end < size && data[end] == '\r')
        ++end;
    if (end < size && data[end] == '\n')
        ++end;
    pos_ = end;
    return true;
}

std::vector<std::string_view> SplitClipboardLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    ClipboardLines reader(text);
    for (std::string_view line; reader.Next(line);)
        lines.push_back(line);
    return lines;
}

bool HoldsSeveralLines(std::string_view text)
{
    // Trimmed first, so one line with a trailing newline does not count as several.
    return Trimmed(text).find_first_of("\r\n") != std::string_view::npos;
}

} // namespace quornel
