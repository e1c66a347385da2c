#pragma once

#include "clipboard/Clipboard.h"
#include "list/ListControls.h"
#include "list/Ordering.h"
#include "ui/MainWindow.h"

#include <optional>
#include <string>

namespace quornel::testing {

class NoClipboard final : public Clipboard {
public:
    std::optional<std::string> Text() override { return std::nullopt; }
    void SetText(const std::string&) override {}
};

// Rows of (address, name) straight into the window's list as one change,
// numbered, with the controls refreshed.
template <typename Rows>
void FillList(ui::MainWindow& form, const Rows& rows)
{
    {
        ServerList::ChangeScope scope(form.List);
        for (const auto& [address, name] : rows)
            form.List.AppendEntry(address, name);
        RenumberLines(form.List, form.Sort);
    }
    UpdateListControls(form.Controls(), form.List.size());
}

} // namespace quornel::testing
