#pragma once

#include "clipboard/Clipboard.h"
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
        ServerList::ChangeScope scope(form.Session().List());
        for (const auto& [address, name] : rows)
            form.Session().List().AppendEntry(address, name);
        RenumberLines(form.Session().List(), form.Session().Sort());
    }
    form.ShowListState();
}

} // namespace quornel::testing
