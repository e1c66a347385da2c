#include "favorites/LastList.h"
#include "ui/files/LastListController.h"
#include "ui/MainWindow.h"

#include "WindowTestSupport.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace quornel::ui {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using Rows = std::vector<std::pair<std::string, std::string>>;

Rows RowsOf(const ServerList& list)
{
    Rows rows;
    for (size_t i = 0; i < list.size(); ++i)
        rows.emplace_back(list.Address(i), list.Name(i));
    return rows;
}

// Windows one after the other, as runs of the program, with the last list
// kept in a cache folder of the test's own.
class LastListWindowTest : public testing::WindowFixture {
protected:
    void Start()
    {
        form.reset();
        // Away from the window: a control under the pointer would show its own hint.
        QCursor::setPos(-1000, -1000);
        SettingsLocation location = testing::SettingsIn(settingsDir);
        location.lastListFile = keptFile;
        form = std::make_unique<MainWindow>(dialogs, lookup, clipboard, location);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        view = form->findChild<QTreeView*>(QStringLiteral("serverListView"));
    }
    QAction* BringBack()
    {
        // The item follows the list each time the menu opens.
        emit Child<QMenu>(*form, "listMenu")->aboutToShow();
        return Child<QAction>(*form, "bringBackAction");
    }
    QString Hint() { return Child<QLabel>(*form, "hintLabel")->text(); }

    std::string keptFile = (fs::path(settingsDir.path().toStdString()) / "cache" / "Quornel" / "LastList.txt").string();
};

TEST_F(LastListWindowTest, AListClosedWithoutAnExportComesBackOnlyWhenAsked)
{
    const Rows rows = {{"1.2.3.4:27015", "first"}, {"5.6.7.8:27016", "name\twith a tab"}, {"9.9.9.9:27015", ""}};
    Start();
    EXPECT_FALSE(BringBack()->isVisible());
    EXPECT_TRUE(Hint().isEmpty());
    testing::FillList(*form, rows);
    EXPECT_FALSE(BringBack()->isVisible());
    ASSERT_TRUE(form->close());
    EXPECT_EQ(KeptLastListSize(keptFile), 3u);

    // The next run starts empty, says that a list is kept and offers it.
    Start();
    EXPECT_TRUE(form->Session().List().empty());
    EXPECT_EQ(Hint(), QStringLiteral("last list kept (3 servers): right-click the list"));
    ASSERT_TRUE(BringBack()->isVisible());
    ASSERT_TRUE(BringBack()->isEnabled());
    // The pointer over the list replaces the start's line with the list's hint, which tells it too.
    EXPECT_EQ(view->statusTip(), QStringLiteral("right click: bring back the last list (3 servers)"));
    BringBack()->trigger();
    EXPECT_EQ(view->statusTip(), QStringLiteral("right click for popup menu"));
    EXPECT_EQ(RowsOf(form->Session().List()), rows);
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(Hint(), QStringLiteral("brought back 3 servers of the last list"));
    EXPECT_FALSE(BringBack()->isVisible());

    // A change is kept within seconds, without a close.
    testing::FillList(*form, Rows{{"2.2.2.2:27015", "new"}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return KeptLastListSize(keptFile) == 4u; }, 10000));

    // Emptied, the list still offers the kept one.
    form->Session().List().Clear();
    form->ShowListState();
    EXPECT_TRUE(BringBack()->isVisible());
}

// Every server that did not answer removed while the network was down, then
// the window closed at once: the next run can still bring the list back.
TEST_F(LastListWindowTest, ABigRemovalThenACloseKeepsTheListBeforeIt)
{
    Start();
    Rows rows;
    for (int i = 1; i <= 12; ++i)
        rows.emplace_back("10.0.0." + std::to_string(i) + ":27015", "n" + std::to_string(i));
    testing::FillList(*form, rows);
    ClickRow(0);
    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(KeptLastListSize(keptFile), 11u) << "a removal of one row is kept at the close";

    Start();
    BringBack()->trigger();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_TRUE(form->Session().List().empty());
    EXPECT_EQ(KeptLastListSize(keptFile), 11u);
    testing::FillList(*form, Rows{{"2.2.2.2:27015", "new"}});
    ASSERT_TRUE(form->close());
    EXPECT_EQ(KeptLastListSize(keptFile), 11u) << "held for a minute, even at the close";
}

TEST_F(LastListWindowTest, NothingKeptNothingOffered)
{
    Start();
    EXPECT_TRUE(Hint().isEmpty());
    EXPECT_FALSE(BringBack()->isVisible());
    ASSERT_TRUE(form->close());
    EXPECT_FALSE(fs::exists(keptFile)); // an empty list writes nothing
}

} // namespace
} // namespace quornel::ui
