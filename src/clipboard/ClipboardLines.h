#pragma once

#include <string_view>
#include <vector>

namespace quornel {

// Walks clipboard text line by line without copying it. The text ends at its
// first NUL; CR LF, CR alone and LF alone each end a line, so LF CR is two
// line ends. A final line end leaves no empty last line.
class ClipboardLines final {
public:
    explicit ClipboardLines(std::string_view text);

    // The next line (a view into the text), or false after the last one.
    bool Next(std::string_view& line);

private:
    std::string_view text_;
    size_t pos_ = 0;
};

std::vector<std::string_view> SplitClipboardLines(std::string_view text);

// Whether a line break stands inside the text, between other characters: a
// text of several lines, which the entry box and the add command hand to the
// paste (each line a row) instead of taking it as one line. Line breaks at
// either end only are blanks of one line.
bool HoldsSeveralLines(std::string_view text);

} // namespace quornel
