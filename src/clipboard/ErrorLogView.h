#pragma once

#include <string>

namespace quornel {

// The error log window as the paste sees it. The window implements it with
// PasteErrorLogWindow and its text box; the command line with standard error.
class ErrorLogView {
public:
    virtual ~ErrorLogView() = default;
    // Shows the window, not modal; brings it to the front when already visible.
    virtual void Show() = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Caret at the end of the text, no selection, scrolled into view.
    virtual void MoveCaretToEnd() = 0;
};

} // namespace quornel
