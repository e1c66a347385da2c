#pragma once

#include "clipboard/Clipboard.h"
#include "list/Ordering.h"
#include "settings/DirectorySettings.h"
#include "settings/SettingsLocation.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QTreeView>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

// A main window over scripted fakes, its settings in a folder of its own.
struct WindowOverFakes {
    // Creates and shows the window; false when it did not appear.
    bool ShowWindow()
    {
        form = std::make_unique<ui::MainWindow>(dialogs, lookup, clipboard, SettingsIn(settingsDir));
        form->show();
        view = form->findChild<QTreeView*>(QStringLiteral("serverListView"));
        return QTest::qWaitForWindowExposed(form.get()) && view;
    }

    FakeDialogs dialogs;
    FakeHostLookup lookup;
    NoClipboard clipboard;
    QTemporaryDir settingsDir;
    std::unique_ptr<ui::MainWindow> form;
    QTreeView* view = nullptr;
};

// The positions of the list's selected rows.
inline std::vector<size_t> SelectedRows(const ServerList& list)
{
    std::vector<size_t> rows;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list.Selected(i))
            rows.push_back(i);
    }
    return rows;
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

// How the list draws each row that it shows: highlighted as selected, and
// framed as the focus row. Read from the pixels, so it tells what the user
// sees, whatever the view keeps inside.
struct RowLook {
    int row = -1;
    bool highlighted = false;
    bool framed = false;

    bool operator==(const RowLook&) const = default;
};

inline void PrintTo(const RowLook& look, std::ostream* out)
{
    *out << "row " << look.row << (look.highlighted ? " highlighted" : "") << (look.framed ? " framed" : "");
}

inline std::vector<RowLook> DrawnRows(QTreeView* view)
{
    const QImage image = view->viewport()->grab().toImage();
    const QAbstractItemModel* model = view->model();
    const int lastColumn = model->columnCount() - 1;
    // Near enough: the style may shade the row under the pointer.
    const auto highlight = [&](QColor color) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor h = view->palette().color(group, QPalette::Highlight);
            if (std::abs(color.red() - h.red()) + std::abs(color.green() - h.green()) + std::abs(color.blue() - h.blue()) < 40)
                return true;
        }
        return false;
    };
    std::vector<RowLook> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QRect rect = view->visualRect(model->index(row, lastColumn));
        if (rect.bottom() < 0 || rect.top() >= image.height() / image.devicePixelRatio())
            continue;
        // Right of the last column's text, and at the row's left edge, where the focus frame runs.
        const QColor fill = image.pixelColor(rect.right() - 6, rect.center().y());
        const QColor edge = image.pixelColor(0, rect.center().y());
        rows.push_back(RowLook{row, highlight(fill), edge != fill});
    }
    return rows;
}

// The rows drawn highlighted.
inline std::vector<int> HighlightedRows(QTreeView* view)
{
    std::vector<int> rows;
    for (const RowLook& look : DrawnRows(view)) {
        if (look.highlighted)
            rows.push_back(look.row);
    }
    return rows;
}

} // namespace quornel::testing
