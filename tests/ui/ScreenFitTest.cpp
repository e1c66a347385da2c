#include "WindowTestSupport.h"

#include "status/StatusResults.h"
#include "ui/Language.h"
#include "ui/find/FindServersWindow.h"
#include "ui/list/ServerListModel.h"
#include "ui/status/ServerDetailsPane.h"
#include "ui/status/StatusController.h"
#include "ui/widgets/ScreenFit.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStatusTipEvent>

namespace quornel::testing {
namespace {

// Rectangles as (left, top, width, height); the area is a 1366x768 screen at
// 150% with its taskbar: 911x485 from (0, 0).
TEST(ScreenFit, AFrameLiesInsideTheFreeAreaAsLargeAsItCanBe)
{
    const QRect area(0, 0, 911, 485);
    const struct {
        QRect frame;
        QSize least;
        QRect expected;
    } cases[] = {
        {{100, 50, 460, 300}, {0, 0}, {100, 50, 460, 300}},  // fits: stays as it is
        {{300, 300, 460, 300}, {0, 0}, {300, 185, 460, 300}}, // past the bottom: moves up
        {{700, 50, 460, 300}, {0, 0}, {451, 50, 460, 300}},   // past the right edge: moves left
        {{-40, -20, 460, 300}, {0, 0}, {0, 0, 460, 300}},     // past the left and top: moves in
        {{50, 40, 830, 570}, {0, 0}, {50, 0, 830, 485}},      // taller than the area: as tall as it
        {{50, 40, 1000, 300}, {0, 0}, {0, 40, 911, 300}},     // wider: as wide
        {{50, 40, 460, 600}, {460, 520}, {50, 0, 460, 520}},  // never below its least: the title bar stays in reach
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::FitFrame(c.frame, area, c.least), c.expected) << c.frame.x() << "," << c.frame.y();
    // A second screen to the right of the first.
    EXPECT_EQ(ui::FitFrame({2500, 600, 500, 300}, {1366, 0, 1366, 728}, {}), QRect(2232, 428, 500, 300));
}

TEST(ScreenFit, GrowingStopsAtTheScreensEdges)
{
    const QRect area(0, 0, 911, 485);
    // Room for all of it.
    EXPECT_EQ(ui::GrowFrame({100, 50, 460, 300}, {0, 120}, area), QRect(100, 50, 460, 420));
    // Room for some of it: as tall as the area and moved up to its top, never past the bottom.
    EXPECT_EQ(ui::GrowFrame({100, 100, 460, 300}, {0, 250}, area), QRect(100, 0, 460, 485));
    // Wider too, and moved back from the right edge.
    EXPECT_EQ(ui::GrowFrame({600, 50, 460, 300}, {200, 0}, area), QRect(251, 50, 660, 300));
    // As large as the area already: no growth.
    EXPECT_EQ(ui::GrowFrame({0, 0, 911, 485}, {0, 100}, area), QRect(0, 0, 911, 485));
}

class ScreenFitWindowTest : public WindowFixture {};

// The test platform's screen is 800x600; ctest runs this again on a screen
// of 1366x728 (768 less a taskbar) at 100% and at 150%, where it is 911x485.
TEST_F(ScreenFitWindowTest, TheFindWindowAndTheDetailsOpenInsideTheScreen)
{
    ASSERT_TRUE(ShowWindow());
    const QRect area = form->screen()->availableGeometry();
    ui::FindServersWindow& find = form->FindServers();
    find.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&find));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_TRUE(area.contains(find.frameGeometry())) << find.frameGeometry().width() << "x" << find.frameGeometry().height();
    // The results take the room that is left; the counts below them stay in the window.
    auto* counts = Child<QLabel>(find, "countsLabel");
    EXPECT_LE(counts->mapTo(&find, QPoint(0, counts->height())).y(), find.height());

    FillList(*form, std::vector<std::pair<std::string, std::string>>{{"1.2.3.4:27015", "a"}});
    form->activateWindow();
    form->DetailsAction()->trigger(); // Ctrl+I
    ASSERT_NE(form->Details(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect frame = form->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.y() << "+" << frame.height() << " in " << area.height();
}

TEST_F(ScreenFitWindowTest, ThePlayersColumnHoldsTheLongestCountOfTheLanguage)
{
    const ui::Translations russian(QStringLiteral("ru"));
    ASSERT_TRUE(russian.Loaded());
    ASSERT_TRUE(ShowWindow());
    FillList(*form, std::vector<std::pair<std::string, std::string>>{{"1.2.3.4:27015", "a"}, {"5.6.7.8:27015", "b"}});
    emit form->Status().started(2); // the status columns, as a query's start brings them
    status::ServerStatus full;
    full.state = status::ServerState::Answered;
    full.pingMs = 20;
    full.players = 32;
    full.maxPlayers = 32;
    full.bots = 10;
    full.password = true;
    full.map = "de_dust2";
    form->Status().TakeAnswer("1.2.3.4:27015", full);
    QCoreApplication::processEvents();
    const QString shown = view->model()->index(0, ui::ColumnPlayers).data().toString();
    EXPECT_EQ(shown, QStringLiteral("22/32 (+10 ботов)"));
    const QFontMetrics metrics = view->fontMetrics();
    const int column = view->header()->sectionSize(ui::ColumnPlayers);
    EXPECT_GE(column, static_cast<QAbstractItemView*>(view)->sizeHintForColumn(ui::ColumnPlayers));
    EXPECT_GE(column, metrics.horizontalAdvance(shown) + metrics.height()); // the text and the padlock

    // Counts wider than a full server's widen the column as they come.
    status::ServerStatus large = full;
    large.players = 200;
    large.maxPlayers = 255;
    large.bots = 100;
    form->Status().TakeAnswer("5.6.7.8:27015", large);
    QCoreApplication::processEvents();
    EXPECT_GE(view->header()->sectionSize(ui::ColumnPlayers), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(ui::ColumnPlayers));
}

TEST_F(ScreenFitWindowTest, AHintLongerThanTheStatusBarShowsWholeInItsTooltip)
{
    ASSERT_TRUE(ShowWindow());
    auto* hint = Find<QLabel>("hintLabel");
    const QString longHint = QStringLiteral("a hint much longer than the status bar of the narrowest window can ever show on its one line");
    QStatusTipEvent tip(longHint);
    QCoreApplication::sendEvent(form.get(), &tip);
    EXPECT_EQ(hint->text(), longHint);
    EXPECT_EQ(hint->toolTip(), longHint);
    QStatusTipEvent shortTip(QStringLiteral("short"));
    QCoreApplication::sendEvent(form.get(), &shortTip);
    EXPECT_EQ(hint->toolTip(), QString());
    // A wider window shows it whole: the tooltip goes.
    QCoreApplication::sendEvent(form.get(), &tip);
    form->resize(4000, form->height());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(hint->toolTip(), QString());
}

} // namespace
} // namespace quornel::testing
