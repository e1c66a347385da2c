#pragma once

#include "clipboard/Clipboard.h"
#include "list/Ordering.h"
#include "settings/DirectorySettings.h"
#include "settings/SettingsLocation.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quornel::testing {

// A widget or action of a window, found by its object name.
template <typename T>
T* Child(QObject& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class NoClipboard final : public Clipboard {
public:
    std::optional<std::string> Text() override { return std::nullopt; }
    void SetText(const std::string&) override {}
};

// The settings of a window under test: a file in a folder of the test's own,
// never beside the test program, so that no test sees another's window
// placement. The folder also stands for the program's folder.
inline SettingsLocation SettingsIn(const QTemporaryDir& folder)
{
    const std::string dir = ui::FromQt(QDir::toNativeSeparators(folder.path()));
    return {dir, SettingsFileName(dir)};
}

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
