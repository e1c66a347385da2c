#pragma once

#include <optional>
#include <string>

namespace quornel {

// The system clipboard as plain text in the locale's encoding.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // nullopt when the clipboard holds no text. Raises "Cannot open clipboard"
    // when it cannot be read.
    virtual std::optional<std::string> Text() = 0;
    // Whether the clipboard holds text, without reading it.
    virtual bool HasText() { return Text().has_value(); }
    // Replaces the clipboard's content. Raises "Cannot open clipboard" on failure.
    virtual void SetText(const std::string& text) = 0;
};

} // namespace quornel
