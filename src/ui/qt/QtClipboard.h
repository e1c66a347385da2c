#pragma once

#include "clipboard/Clipboard.h"

namespace quornel::ui {

// The system clipboard as plain text.
class QtClipboard final : public Clipboard {
public:
    std::optional<std::string> Text() override;
    bool HasText() override;
    void SetText(const std::string& text) override;
};

} // namespace quornel::ui
