#pragma once

#include "clipboard/Clipboard.h"
#include "list/Ordering.h"
#include "settings/DirectorySettings.h"
#include "settings/SettingsLocation.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "ui/MainWindow.h"
#include "ui/qt/QtText.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QToolButton>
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

// The settings of a window under test: a file in a folder of the test's own,
// never beside the test program, so that no test sees another's window
// placement. The folder also stands for the program's folder.
inline SettingsLocation SettingsIn(const QTemporaryDir& folder)
{
    const std::string dir = ui::FromQt(QDir::toNativeSeparators(folder.path()));
    return {dir, SettingsFileName(dir)};
}

// A clipboard in memory: what the window copied, and what a paste takes, read as often as asked.
class TestClipboard final : public Clipboard {
public:
    std::optional<std::string> Text() override { return text; }
    void SetText(const std::string& value) override { text = value; }
    std::optional<std::string> text;
};

// The window tests' fixture: a main window over scripted fakes, its settings
// in a folder of its own.
class WindowFixture : public ::testing::Test {
protected:
    // Creates and shows the window (again, when one is there already); false
    // when it did not appear. Other dialogs or another clipboard than the
    // fixture's stand in when given.
    bool ShowWindow(Dialogs* otherDialogs = nullptr, Clipboard* otherClipboard = nullptr)
    {
        form.reset();
        form = std::make_unique<ui::MainWindow>(otherDialogs ? *otherDialogs : dialogs, lookup,
                                                otherClipboard ? *otherClipboard : clipboard, SettingsIn(settingsDir));
        form->show();
        view = form->findChild<QTreeView*>(QStringLiteral("serverListView"));
        return QTest::qWaitForWindowExposed(form.get()) && view;
    }

    void TearDown() override
    {
        form.reset();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    template <typename T = QWidget>
    T* Find(const char* name)
    {
        return Child<T>(*form, name);
    }
    QToolButton* Button(const char* name) { return Find<QToolButton>(name); }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect rect = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    void ClickHeader(int column)
    {
        QHeaderView* header = view->header();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    FakeDialogs dialogs;
    FakeHostLookup lookup;
    TestClipboard clipboard;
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
