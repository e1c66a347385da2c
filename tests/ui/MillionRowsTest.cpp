#include "ui/MainWindow.h"

#include "clipboard/Clipboard.h"
#include "favorites/FavoritesReader.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "ui/list/ServerListModel.h"

#include "WindowTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace quornel::ui {
namespace {

// Times the window's steps on a million rows and prints the figures. It
// asserts only on what the steps must do, never on how long they take: speed
// is measured here and judged by a person (the limit is no stall over 1 s on
// the reference machine). QUORNEL_MILLION_ROWS sets another row count.

class MemoryClipboard final : public Clipboard {
public:
    std::optional<std::string> Text() override { return text; }
    void SetText(const std::string& value) override { text = value; }
    std::optional<std::string> text;
};

size_t RowCount()
{
    const QByteArray value = qgetenv("QUORNEL_MILLION_ROWS");
    return value.isEmpty() ? 1000000 : static_cast<size_t>(value.toULongLong());
}

// A favourites file of n entries with distinct, scrambled addresses.
void WriteFavorites(const std::string& path, size_t n)
{
    std::string text = "\"Filters\"\r\n{\r\n\t\"Favorites\"\r\n\t{\r\n";
    text.reserve(n * 120);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t v = static_cast<uint32_t>(i) * 2654435761u;
        text += "\t\t\"" + std::to_string(i + 1) + "\"\r\n\t\t{\r\n\t\t\t\"name\"\t\t\"Server " + std::to_string((i * 7919) % n) +
                "\"\r\n\t\t\t\"address\"\t\t\"" + std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 255) + "." +
                std::to_string((v >> 8) & 255) + "." + std::to_string(v & 255) + ":27015\"\r\n\t\t\t\"gamedir\"\t\t\"cstrike\"\r\n\t\t}\r\n";
    }
    text += "\t}\r\n}\r\n";
    std::ofstream(path, std::ios::binary) << text;
}

class StepTimer final {
public:
    // Runs the step, lets the window handle what it queued and paint, and records the time.
    void Run(const char* name, const std::function<void()>& step, QWidget* paint)
    {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpu = std::clock();
        step();
        QApplication::processEvents();
        if (paint)
            paint->repaint();
        const auto cpuMs = static_cast<qint64>((std::clock() - cpu) * 1000 / CLOCKS_PER_SEC);
        figures_.push_back({name, timer.elapsed(), cpuMs});
    }

    void Print(size_t rows) const
    {
        // The processor time tells a slow step from one that waited for a busy machine.
        std::printf("\nwindow steps with %zu rows (elapsed, processor):\n", rows);
        for (const Figure& f : figures_)
            std::printf("  %-44s %8lld ms %8lld ms\n", f.name.c_str(), static_cast<long long>(f.ms), static_cast<long long>(f.cpuMs));
        std::fflush(stdout);
    }

private:
    struct Figure {
        std::string name;
        qint64 ms;
        qint64 cpuMs;
    };
    std::vector<Figure> figures_;
};

TEST(MillionRows, WindowStepsAreTimed)
{
    const size_t n = RowCount();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("ServerBrowser.vdf")).toStdString();
    WriteFavorites(path, n);

    testing::FakeDialogs dialogs;
    testing::FakeHostLookup lookup;
    MemoryClipboard clipboard;
    MainWindow form(dialogs, lookup, clipboard, testing::SettingsIn(dir));
    auto* view = form.findChild<QTreeView*>(QStringLiteral("serverListView"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    QHeaderView* header = view->header();
    StepTimer steps;

    steps.Run("show the empty window", [&] { form.show(); ASSERT_TRUE(QTest::qWaitForWindowExposed(&form)); }, view->viewport());
    steps.Run("load the file", [&] { LoadFavoritesFile(path, form.Session()); form.ShowListState(); }, view->viewport());
    ASSERT_EQ(static_cast<size_t>(model->rowCount()), n);

    steps.Run("scroll to the end", [&] { view->scrollToBottom(); }, view->viewport());
    steps.Run("drag the scroll bar to the middle", [&] { view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2); },
              view->viewport());
    steps.Run("20 x Page Up", [&] {
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(view, Qt::Key_PageUp);
    }, view->viewport());

    steps.Run("Ctrl+A", [&] { QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier); }, view->viewport());
    EXPECT_EQ(form.Session().List().SelectedCount(), n);

    const auto clickHeader = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    steps.Run("header click: sort by address", [&] { clickHeader(ColumnAddress); }, view->viewport());
    EXPECT_EQ(form.Session().Sort().key, SortKey::Address);
    steps.Run("header click again: reverse", [&] { clickHeader(ColumnAddress); }, view->viewport());
    steps.Run("header click: sort by name", [&] { clickHeader(ColumnName); }, view->viewport());
    EXPECT_EQ(form.Session().Sort().key, SortKey::Name);

    steps.Run("click the first row", [&] {
        view->scrollToTop();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(model->index(0, 1)).center());
    }, view->viewport());
    EXPECT_EQ(form.Session().List().SelectedCount(), 1u);
    // What a Shift+click on the middle row does after scrolling there.
    steps.Run("select the first half", [&] {
        view->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(static_cast<int>(n / 2) - 1, 2)),
                                       QItemSelectionModel::ClearAndSelect);
    }, view->viewport());
    EXPECT_EQ(form.Session().List().SelectedCount(), n / 2);
    steps.Run("Delete: remove the selected half", [&] { QTest::keyClick(view, Qt::Key_Delete); }, view->viewport());
    EXPECT_EQ(static_cast<size_t>(model->rowCount()), n - n / 2);

    // Every other row of the visible page, then removal: many small ranges.
    steps.Run("Ctrl+click 10 rows, Delete", [&] {
        for (int row = 0; row < 20; row += 2)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(model->index(row, 1)).center());
        QTest::keyClick(view, Qt::Key_Delete);
    }, view->viewport());

    // The file again brings the removed rows back at the end; then a command
    // selects every other row, and the removal leaves many small gaps.
    steps.Run("load the file again", [&] { LoadFavoritesFile(path, form.Session()); form.ShowListState(); }, view->viewport());
    ASSERT_EQ(static_cast<size_t>(model->rowCount()), n);
    steps.Run("a command selects every other row", [&] {
        const ServerList::ChangeScope scope(form.Session().List());
        form.Session().List().SelectAll(false);
        for (size_t row = 0; row < n; row += 2)
            form.Session().List().SetSelected(row, true);
    }, view->viewport());
    steps.Run("Delete: remove every other row", [&] { QTest::keyClick(view, Qt::Key_Delete); }, view->viewport());
    EXPECT_EQ(static_cast<size_t>(model->rowCount()), n / 2);

    steps.Print(n);
}

} // namespace
} // namespace quornel::ui
