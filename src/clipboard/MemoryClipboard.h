#pragma once

#include "clipboard/Clipboard.h"

#include <optional>
#include <string>
#include <utility>

namespace quornel {

// A clipboard in memory holding one text, such as a drop onto the list or the
// command line's input, for the paste to read as if it were the system's.
// The first read hands the text over without a copy; the clipboard is empty
// after it until the next SetText.
class MemoryClipboard final : public Clipboard {
public:
    explicit MemoryClipboard(std::string text) : text_(std::move(text)) {}

    std::optional<std::string> Text() override { return std::exchange(text_, std::nullopt); }
    bool HasText() override { return text_.has_value(); }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::optional<std::string> text_;
};

} // namespace quornel
