/*
 * Stands in for the system clipboard. locked makes Text and SetText throw QuornelError, as when
 * another program holds the clipboard.
 */
#pragma once

#include "clipboard/Clipboard.h"
#include "common/Errors.h"

#include <optional>
#include <string>

namespace quornel::testing {

class FakeClipboard final : public Clipboard {
public:
    std::optional<std::string> text;
    bool locked = false; // another program holds it
    int reads = 0;
    int writes = 0;

    std::optional<std::string> Text() override
    {
        // A read counts before the lock check, so a failed read still counts. A write counts only
        // once it succeeds.
        ++reads;
        if (locked)
            throw QuornelError("Cannot open clipboard");
        return text;
    }
    bool HasText() override { return text.has_value(); }
    void SetText(const std::string& value) override
    {
        if (locked)
            throw QuornelError("Cannot open clipboard");
        ++writes;
        text = value;
    }
};

} // namespace quornel::testing
