/*
 * Runs the main window against loopback game servers from FakeA2sServers and checks the status
 * columns, sorting, the list menu's actions, join links, the details pane and watched servers.
 * StatusWindowTest starts three servers, two answering and one silent, shows the window with a
 * FakeUrlOpener, and fills the list with their addresses as rows a, b and c. F5 queries every row,
 * and QueryEnded polls the hint label until it ends with "servers answered". WatchWindowTest
 * shortens the watch interval and records notifications, and Watch feeds the fake input dialog a
 * player count and names before triggering the watch action.
 */
#include "ui/MainWindow.h"

#include "settings/SettingsFile.h"
#include "settings/WatchSettings.h"
#include "status/FakeA2sServers.h"
#include "support/FakeDialogs.h"
#include "support/FakeHostLookup.h"
#include "ui/list/ServerListView.h"
#include "ui/qt/DesktopServices.h"
#include "ui/status/ServerDetailsPane.h"
#include "ui/status/StatusController.h"
#include "ui/status/WatchController.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quornel::ui {
namespace {

using quornel::testing::Behaviour;
using quornel::testing::FakeA2sServers;
using quornel::testing::FakeServerSpec;

// Builds a server that answers with the given name, map, players and bots out of 32 slots; a
// password sets visibility to 1. players counts the bots too: 7 players with 1 bot show as 6/32
// (+1 bot).
FakeServerSpec Answering(const char* name, const char* map, uint8_t players, uint8_t bots = 1, bool password = false)
{
    FakeServerSpec spec;
    spec.info.name = name;
    spec.info.map = map;
    spec.info.players = players;
    spec.info.maxPlayers = 32;
    spec.info.bots = bots;
    spec.info.visibility = password ? 1 : 0;
    return spec;
}

// The desktop's handler of links, scripted.
class FakeUrlOpener final : public UrlOpener {
public:
    bool Open(const QString& url) override
    {
        opened.push_back(url.toStdString());
        return handled;
    }
    std::vector<std::string> opened;
    bool handled = true;
};

// The main window against loopback game servers: two that answer, one silent.
class StatusWindowTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        // The control character in the name is shown as a space when names are taken from the
        // answers.
        FakeServerSpec alpha = Answering("Alpha\x07 server", "de_dust2", 7);
        alpha.info.extraData = true; // the game listens on another port than the query
        alpha.info.gamePort = 27999;
        // Each player is a name, a score and seconds played: 3723.4 seconds shows as 1:02:03, 65
        // as 1:05 and 5 as 0:05.
        alpha.players = {{"Kate", 10, 3723.4f}, {"zed", 9, 65}, {"Rookie", 100, 5}};
        alpha.rules = {{"mp_timelimit", "30"}, {"sv_gravity", "800"}};
        // From the second request on, Alpha reports 20 players, which a Shift+F5 shows as 19/32
        // (+1 bot).
        alpha.laterInfo = alpha.info; // asked again, it has filled up
        alpha.laterInfo->players = 20;
        servers = std::make_unique<FakeA2sServers>(
            std::vector<FakeServerSpec>{alpha, FakeServerSpec{Behaviour::Silent}, Answering("Beta", "cs_office", 3, 2, true)});
        ASSERT_TRUE(ShowWindow());
        form->Status().SetUrlOpener(urlOpener);
        hint = form->findChild<QLabel*>(QStringLiteral("hintLabel"));
        testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{
                                     {servers->Address(0), "a"}, {servers->Address(1), "b"}, {servers->Address(2), "c"}});
    }
    // The window and its query go before the servers they talk to.
    void TearDown() override { WindowFixture::TearDown(); }

    // Display text of a cell in the view's current row order.
    QString Cell(int row, int column) const { return view->model()->index(row, column).data().toString(); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // Row names in list order, so a sort shows as a change of order here.
        for (size_t i = 0; i < form->Session().List().size(); ++i)
            names.emplace_back(form->Session().List().Name(i));
        return names;
    }
    // Found by objectName; a missing item is recorded as a failure but lets the test go on.
    QAction* MenuItem(const char* name)
    {
        for (QAction* item : form->findChild<QMenu*>("listMenu")->actions()) {
            if (item->objectName() == QLatin1String(name))
                return item;
        }
        ADD_FAILURE() << name << " is not in the list's menu";
        return nullptr;
    }
    void OpenListMenu()
    {
        QMenu* menu = form->findChild<QMenu*>("listMenu");
        // Emitting aboutToShow makes the menu refresh its items' enabled states without a real
        // popup.
        emit menu->aboutToShow();
        emit menu->aboutToHide();
    }
    // The hint ends with this text only once a query has finished.
    bool QueryEnded() const { return hint->text().endsWith(QStringLiteral("servers answered")); }
    void QueryAll()
    {
        QTest::keyClick(form.get(), Qt::Key_F5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QueryEnded(); }, 10000)) << hint->text().toStdString();
    }
    // The text before the first colon, for building a link with another port.
    std::string Host(size_t server) const { return servers->Address(server).substr(0, servers->Address(server).find(':')); }

    std::unique_ptr<FakeA2sServers> servers;
    QLabel* hint = nullptr;
    FakeUrlOpener urlOpener;
};

TEST_F(StatusWindowTest, TheGrownWindowStaysOnTheScreen)
{
    // The status columns widen it at the right edge.
    const QRect area = form->screen()->availableGeometry();
    // Puts the window flush against the right edge of the screen's available area.
    form->move(area.right() + 1 - form->frameGeometry().width(), area.top() + 10);
    const int width = form->frameGeometry().width();
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QueryEnded(); }, 10000));
    // The new status columns widen the window, which stays inside the area with its top unchanged,
    // so it is moved left.
    EXPECT_GT(form->frameGeometry().width(), width);
    EXPECT_TRUE(area.contains(form->frameGeometry())) << form->frameGeometry().x() << "+" << form->frameGeometry().width();
    EXPECT_EQ(form->frameGeometry().top(), area.top() + 10);

    // The details pane makes it taller at the bottom edge.
    form->move(form->x(), area.bottom() + 1 - form->frameGeometry().height());
    const int height = form->frameGeometry().height();
    ClickRow(0);
    QTest::keyClick(view, Qt::Key_I, Qt::ControlModifier);
    ASSERT_NE(form->Details(), nullptr);
    EXPECT_GT(form->frameGeometry().height(), height);
    EXPECT_TRUE(area.contains(form->frameGeometry())) << form->frameGeometry().y() << "+" << form->frameGeometry().height();
}

TEST_F(StatusWindowTest, TheDetailsPaneFitsAWindowAsTallAsTheScreen)
{
    // A window as tall as the screen (large scale, a small screen, or the
    // user's own choice) has no room to grow: the pane takes it from the list.
    const QRect area = form->screen()->availableGeometry();
    // margins is the frame's height minus the client height, so the frame fills the whole
    // available height.
    const int margins = form->frameGeometry().height() - form->height();
    form->setGeometry(form->x(), area.top() + margins, form->width(), area.height() - margins);
    QueryAll();
    ClickRow(0);
    QTest::keyClick(view, Qt::Key_I, Qt::ControlModifier);
    ASSERT_NE(form->Details(), nullptr);
    // Layout requests are posted, so they are sent now before any size is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_TRUE(form->Details()->isVisible());
    const QRect frame = form->frameGeometry();
    EXPECT_GE(frame.top(), area.top()) << frame.y() << "+" << frame.height();
    EXPECT_LE(frame.bottom(), area.bottom()) << frame.y() << "+" << frame.height();
    // The pane takes its room from the list but keeps at least four lines of text.
    EXPECT_GE(form->Details()->height(), 4 * form->Details()->fontMetrics().height());
}

TEST_F(StatusWindowTest, NarrowedTheNamesKeepTheirRoomAndTheMapsTheirs)
{
    QueryAll();
    QHeaderView* head = view->header();
    auto* list = static_cast<ServerListView*>(view);
    // The map column is as wide as its longest map, not a fixed width.
    const int mapText = view->fontMetrics().horizontalAdvance(QStringLiteral("cs_office"));
    // At least as wide as cs_office, the longest map, and under 40 pixels wider.
    EXPECT_GE(head->sectionSize(ColumnMap), mapText);
    EXPECT_LT(head->sectionSize(ColumnMap), mapText + 40);

    // At the narrowest window the names keep a readable width; the list scrolls sideways.
    form->resize(form->minimumWidth(), form->height());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // At the minimum width the name column stops at its minimum of at least 16 average characters,
    // and the list scrolls instead.
    EXPECT_GE(head->sectionSize(ColumnName), 16 * view->fontMetrics().averageCharWidth());
    EXPECT_EQ(head->sectionSize(ColumnName), list->NameColumnMinimum());

    // Widened, the names take all the room the other columns leave.
    form->resize(form->minimumWidth() + 600, form->height());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    int others = 0;
    for (int section = 0; section < head->count(); ++section)
        others += section == ColumnName ? 0 : head->sectionSize(section);
    EXPECT_GT(head->sectionSize(ColumnName), list->NameColumnMinimum());
    // Widened, the name column gets the view's width minus every other column and 24 pixels.
    EXPECT_EQ(head->sectionSize(ColumnName), view->width() - 24 - others);
}

TEST_F(StatusWindowTest, F5ShowsPingPlayersAndMapAndTheMenuActsOnTheAnswers)
{
    // Only the three list columns until the first query.
    ASSERT_EQ(view->model()->columnCount(), 3); // as before any query

    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("querying "))) << hint->text().toStdString();
    // The second F5 is ignored while a query runs, so Alpha sees a single request.
    QTest::keyClick(form.get(), Qt::Key_F5); // a second F5 while one runs does nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return QueryEnded(); }, 10000)) << hint->text().toStdString();
    // The silent server is counted but does not answer.
    EXPECT_EQ(hint->text(), "2 of 3 servers answered");
    EXPECT_EQ(servers->Requests(0), 1);

    ASSERT_EQ(view->model()->columnCount(), 6);
    EXPECT_EQ(view->model()->headerData(3, Qt::Horizontal).toString(), "Ping");
    EXPECT_EQ(view->model()->headerData(4, Qt::Horizontal).toString(), "Players");
    EXPECT_EQ(view->model()->headerData(5, Qt::Horizontal).toString(), "Map");
    // Human players, the bots apart; a padlock for the password.
    EXPECT_EQ(Cell(0, 4), "6/32 (+1 bot)");
    // Beta has 3 players with 2 bots, so 1 human.
    EXPECT_EQ(Cell(2, 4), "1/32 (+2 bots)");
    const QImage open = view->model()->index(0, 4).data(Qt::DecorationRole).value<QPixmap>().toImage();
    const QImage locked = view->model()->index(2, 4).data(Qt::DecorationRole).value<QPixmap>().toImage();
    ASSERT_FALSE(locked.isNull());
    // The password column's padlock icon differs from the open server's.
    EXPECT_NE(open, locked);
    EXPECT_EQ(Cell(0, 5), "de_dust2");
    bool isNumber = false;
    // Ping is a plain number of milliseconds for an answering server.
    Cell(0, 3).toUInt(&isNumber);
    EXPECT_TRUE(isNumber) << Cell(0, 3).toStdString();
    EXPECT_EQ(Cell(1, 3), "no answer");
    // Only the silent row has a foreground colour, the grey.
    EXPECT_TRUE(view->model()->index(1, 3).data(Qt::ForegroundRole).isValid()); // greyed
    EXPECT_FALSE(view->model()->index(0, 3).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"})); // rows did not move

    // Players: numerically by human players, the silent server last either way.
    view->header()->sectionClicked(4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "a", "b"}));
    view->header()->sectionClicked(4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(Cell(0, 0), "1");

    OpenListMenu();
    // Selecting silent servers picks only b, now the last row, which Delete then removes.
    ASSERT_TRUE(MenuItem("selectSilentAction")->isEnabled());
    MenuItem("selectSilentAction")->trigger();
    ASSERT_EQ(form->Session().List().SelectedCount(), 1u);
    EXPECT_TRUE(form->Session().List().Selected(2));
    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_EQ(form->Session().List().size(), 2u);

    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    OpenListMenu();
    ASSERT_TRUE(MenuItem("takeNamesAction")->isEnabled());
    MenuItem("takeNamesAction")->trigger();
    // Taking names replaces the rows' names with what the servers call themselves.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha  server", "Beta"})); // control characters became spaces
}

TEST_F(StatusWindowTest, JoinOpensTheServersConnectLinkByMenuEnterOrDoubleClick)
{
    // Before any query: the row's own port.
    ClickRow(2);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(urlOpener.opened.size(), 1u);
    EXPECT_EQ(urlOpener.opened[0], "steam://connect/" + servers->Address(2));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"})); // nothing else happened to the rows

    // After it: the game port the server told.
    QueryAll();
    ClickRow(0);
    OpenListMenu();
    ASSERT_TRUE(MenuItem("joinAction")->isEnabled());
    MenuItem("joinAction")->trigger();
    ASSERT_EQ(urlOpener.opened.size(), 2u);
    // After the query Alpha's link uses the game port it sent, 27999, not the query port.
    EXPECT_EQ(urlOpener.opened[1], "steam://connect/" + Host(0) + ":27999");

    const QRect row1 = view->visualRect(view->model()->index(1, 1));
    // As the system sends a double-click: a click, then the second press as a double-click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    ASSERT_EQ(urlOpener.opened.size(), 3u);
    // The silent server never sent a game port, so its link keeps the row's address.
    EXPECT_EQ(urlOpener.opened[2], "steam://connect/" + servers->Address(1));
    EXPECT_TRUE(dialogs.messageBoxes.empty());

    // No program takes steam:// links: the user is told.
    urlOpener.handled = false;
    ClickRow(0);
    // With the desktop refusing the link, a message box quotes it and says Steam is needed.
    QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_NE(dialogs.messageBoxes[0].text.find("steam://connect/" + Host(0) + ":27999"), std::string::npos)
        << dialogs.messageBoxes[0].text;
    EXPECT_NE(dialogs.messageBoxes[0].text.find("needs Steam installed"), std::string::npos);

    // Nothing selected: nothing to join from the menu.
    form->Session().List().SelectAll(false);
    OpenListMenu();
    // With nothing selected the join item is disabled.
    EXPECT_FALSE(MenuItem("joinAction")->isEnabled());
}

TEST_F(StatusWindowTest, SelectingSilentServersLeavesRowsThatWereNotAskedAndTheLanAlone)
{
    // An IPv6 row is added as row 3; the query skips it.
    testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{{"[::1]:27015", "v6"}});
    QueryAll();
    OpenListMenu();
    MenuItem("selectSilentAction")->trigger();
    EXPECT_EQ(form->Session().List().SelectedCount(), 1u);
    // Only the silent b is selected; the hint explains why the IPv6 row was left out.
    EXPECT_TRUE(form->Session().List().Selected(1));
    EXPECT_EQ(hint->text(), "servers that did not answer: 1 selected; 1 row whose server was not asked stays: IPv6 is not supported (1)");
    EXPECT_TRUE(dialogs.messageBoxes.empty());

    // Only loopback servers answered: an internet server's silence tells nothing.
    testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{{"203.0.113.7:27015", "far"}});
    status::ServerStatus silent;
    silent.state = status::ServerState::NoAnswer;
    // Injects a no-answer status for the internet address without any network traffic.
    form->Status().TakeAnswer("203.0.113.7:27015", silent);
    OpenListMenu();
    MenuItem("selectSilentAction")->trigger();
    // A silent server outside private and loopback networks makes the action refuse with a
    // message.
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_NE(dialogs.messageBoxes[0].text.find("outside private and loopback networks"), std::string::npos)
        << dialogs.messageBoxes[0].text;
    EXPECT_EQ(form->Session().List().SelectedCount(), 1u); // as it was
}

TEST_F(StatusWindowTest, JoinRefusesARowThatIsNoAddress)
{
    // The row has more than an address after the port, so no link is built from it.
    testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{{"1.2.3.4:27015/pw +exec evil", "evil"}});
    ClickRow(3);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(urlOpener.opened.empty());
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_NE(dialogs.messageBoxes[0].text.find("no link to join \"1.2.3.4:27015/pw +exec evil\""), std::string::npos)
        << dialogs.messageBoxes[0].text;
}

TEST_F(StatusWindowTest, ShiftF5AsksTheSelectedRowsAndKeepsTheOthersAnswers)
{
    QueryAll();
    ClickRow(0);
    QApplication::processEvents(); // as between two presses of a user
    // Shift+F5 asks only the selected row: zero of one at the start.
    QTest::keyClick(form.get(), Qt::Key_F5, Qt::ShiftModifier);
    ASSERT_TRUE(hint->text().startsWith(QStringLiteral("querying 0 of 1 ")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QueryEnded(); }, 10000)) << hint->text().toStdString();
    EXPECT_EQ(hint->text(), "1 of 1 servers answered");
    // Alpha has been asked twice and Beta only once.
    EXPECT_EQ(servers->Requests(0), 2);
    EXPECT_EQ(servers->Requests(2), 1);
    EXPECT_EQ(Cell(0, 4), "19/32 (+1 bot)"); // the new answer
    // The other rows keep their earlier answers.
    EXPECT_EQ(Cell(1, 3), "no answer");      // the others' stay
    EXPECT_EQ(Cell(2, 5), "cs_office");

    // The silent one asked again; F5 asks every row afresh.
    ClickRow(1);
    OpenListMenu();
    MenuItem("querySelectedAction")->trigger();
    ASSERT_TRUE(hint->text().startsWith(QStringLiteral("querying ")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QueryEnded(); }, 10000)) << hint->text().toStdString();
    // The silent server, asked alone, still gives no answer.
    EXPECT_EQ(hint->text(), "0 of 1 servers answered");
    EXPECT_EQ(Cell(0, 4), "19/32 (+1 bot)");
    QueryAll();
    EXPECT_EQ(hint->text(), "2 of 3 servers answered");

    // Nothing selected: nothing to ask.
    form->Session().List().SelectAll(false);
    QApplication::processEvents();
    // Both the action and the menu item are disabled with nothing selected.
    EXPECT_FALSE(form->Status().QuerySelectedAction()->isEnabled());
    EXPECT_FALSE(MenuItem("querySelectedAction")->isEnabled());
}

// Texts of one column in the tree's current order, so a sort shows as a changed vector.
std::vector<std::string> Column(const QTreeWidget* tree, int column)
{
    std::vector<std::string> texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.push_back(tree->topLevelItem(i)->text(column).toStdString());
    return texts;
}

std::string Field(const QTreeWidget* fields, const char* name)
{
    const QList<QTreeWidgetItem*> found = fields->findItems(QString::fromLatin1(name), Qt::MatchExactly, 0);
    // A missing field gives "(none)", so a failed comparison shows the absence instead of
    // crashing.
    return found.isEmpty() ? "(none)" : found[0]->text(1).toStdString();
}

TEST_F(StatusWindowTest, DetailsPaneShowsTheFocusServersAnswerPlayersAndRulesAndAsksOnlyWhileOpen)
{
    // The pane and its splitter are created only when the pane is first opened.
    EXPECT_EQ(form->findChild<ServerDetailsPane*>(), nullptr); // the window as before until first opened
    EXPECT_EQ(form->findChild<QSplitter*>(), nullptr);

    ClickRow(0);
    QTest::keyClick(view, Qt::Key_I, Qt::ControlModifier);
    ServerDetailsPane* pane = form->Details();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());
    EXPECT_TRUE(form->DetailsAction()->isChecked());
    auto* fields = testing::Child<QTreeWidget>(*pane, "detailsFields");
    auto* players = testing::Child<QTreeWidget>(*pane, "detailsPlayers");
    auto* rules = testing::Child<QTreeWidget>(*pane, "detailsRules");
    // Players arrive with their own query after the info; three rows mean that answer is in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return players->topLevelItemCount() == 3; }, 5000));
    EXPECT_EQ(Field(fields, "name"), "Alpha  server");
    EXPECT_EQ(Field(fields, "players"), "6/32 (+1 bot)");
    EXPECT_EQ(Field(fields, "password"), "no");
    EXPECT_EQ(Field(fields, "game port"), "27999");
    EXPECT_EQ(Field(fields, "tags"), "secure,dust");
    EXPECT_EQ(Field(fields, "SteamID"), "not sent");
    EXPECT_EQ(Column(players, 0), (std::vector<std::string>{"Kate", "zed", "Rookie"})); // the server's order
    EXPECT_EQ(Column(players, 2), (std::vector<std::string>{"1:02:03", "1:05", "0:05"}));
    // Scores sort as numbers, times as durations.
    players->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(players, 0), (std::vector<std::string>{"zed", "Kate", "Rookie"}));
    // Times descending as durations: 3723, 65 and 5 seconds.
    players->sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(Column(players, 0), (std::vector<std::string>{"Kate", "zed", "Rookie"}));
    EXPECT_EQ(Column(rules, 0), (std::vector<std::string>{"mp_timelimit", "sv_gravity"}));
    EXPECT_EQ(Column(rules, 1), (std::vector<std::string>{"30", "800"}));

    // It follows the focus row; a password shows.
    ClickRow(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Field(fields, "name") == "Beta"; }, 5000));
    EXPECT_EQ(Field(fields, "password"), "yes");
    EXPECT_EQ(Field(fields, "game port"), "not sent");
    // Beta has no players, so the list empties.
    EXPECT_EQ(players->topLevelItemCount(), 0);

    // While open it asks again, one query at a time; hidden, it asks nothing.
    pane->SetRefreshInterval(50);
    const int before = servers->DetailRequests(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return servers->DetailRequests(2) >= before + 6; }, 5000));
    QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(pane->isVisible());
    EXPECT_FALSE(form->DetailsAction()->isChecked());
    QTest::qWait(100); // a query under way ends
    const int hidden = servers->DetailRequests(2);
    QTest::qWait(300);
    // No more detail requests reach Beta while the pane is hidden.
    EXPECT_EQ(servers->DetailRequests(2), hidden);

    // "refresh" asks at once; the list menu opens it again.
    OpenListMenu();
    MenuItem("detailsAction")->trigger();
    ASSERT_TRUE(pane->isVisible());
    // Waits for the query the reopening started, so the count below is not raised by it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->Querying(); }, 5000));
    // Back to the default interval so no timer request is counted as the refresh.
    pane->SetRefreshInterval(ServerDetailsPane::kRefreshMs);
    const int shown = servers->Requests(2);
    testing::Child<QPushButton>(*pane, "detailsRefresh")->click();
    // The refresh button adds exactly one request to Beta.
    ASSERT_TRUE(QTest::qWaitFor([&] { return servers->Requests(2) == shown + 1 && !pane->Querying(); }, 5000));
}

TEST_F(StatusWindowTest, EscStopsAQueryAndTheWindowStaysEditable)
{
    // Only the silent server: the query would wait two timeouts for it.
    {
        // Rows 0 and 2 are removed, leaving only the silent server.
        const ServerList::ChangeScope scope(form->Session().List());
        form->Session().List().SetSelected(0, true);
        form->Session().List().SetSelected(2, true);
        form->Session().List().RemoveSelected();
    }
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_TRUE(hint->text().startsWith(QStringLiteral("querying ")));
    // A row added while the query runs.
    testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{{"10.0.0.1:27015", "added meanwhile"}});
    QTest::keyClick(form.get(), Qt::Key_Escape);
    // Escape ends the query within 1.5 seconds, before the waits for the silent server would end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QueryEnded(); }, 1500)) << hint->text().toStdString();
    // The added row is kept, and since it was never asked its ping cell stays empty.
    EXPECT_EQ(form->Session().List().size(), 2u);
    EXPECT_EQ(Cell(1, 3), ""); // never asked
}

// The notifications, recorded.
class FakeNotifier final : public Notifier {
public:
    // Only the text is kept; the title is dropped.
    void Notify(const QString&, const QString& text) override { texts.push_back(text.toStdString()); }
    std::vector<std::string> texts;
};

// Watched servers: one that gets players, one that fills up while a friend
// joins, one that comes back after not answering.
class WatchWindowTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        // Empty answers with no players at first and 3 later.
        FakeServerSpec empty = Answering("Empty", "de_dust2", 0, 0);
        empty.laterInfo = Answering("Empty", "de_dust2", 3, 0).info;
        FakeServerSpec filling = Answering("Filling", "cs_office", 5, 1);
        filling.players = {{"Rookie", 1, 10}};
        // Filling reaches 13 players with 1 bot, 12 humans, and Kate joins.
        filling.laterInfo = Answering("Filling", "cs_office", 13, 1).info;
        filling.laterPlayers = {{"Rookie", 1, 40}, {"Kate", 0, 5}};
        FakeServerSpec back = Answering("Back", "de_nuke", 2, 0);
        back.silentRequests = 2; // both tries of the first round
        servers = std::make_unique<FakeA2sServers>(std::vector<FakeServerSpec>{empty, filling, back});
        ASSERT_TRUE(Start());
        testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{
                                     {servers->Address(0), "e"}, {servers->Address(1), "f"}, {servers->Address(2), "b"}});
    }

    // Each start makes a new window, so the notifier and the 100 ms interval are set again.
    bool Start()
    {
        if (!ShowWindow())
            return false;
        form->Watches().SetNotifier(notifier);
        form->Watches().SetIntervalMs(100);
        return true;
    }
    QAction* WatchItem()
    {
        QMenu* menu = form->findChild<QMenu*>("listMenu");
        emit menu->aboutToShow();
        emit menu->aboutToHide();
        // The menu is refreshed first so the action's enabled and checked states match the focus
        // row.
        return form->Watches().WatchAction();
    }
    void Watch(int row, const char* count, const char* names)
    {
        // The fake servers change from their second request on: none is lost to a round cut short.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Watches().Asking(); }, 5000));
        ClickRow(row);
        // The fake input dialog gets the player count first, then the names.
        dialogs.inputs = {std::string(count), std::string(names)};
        ASSERT_TRUE(WatchItem()->isEnabled());
        ASSERT_FALSE(WatchItem()->isChecked());
        WatchItem()->trigger();
        // Both inputs were asked for.
        EXPECT_TRUE(dialogs.inputs.empty());
    }
    QString Cell(int row, int column) const { return view->model()->index(row, column).data().toString(); }
    // Reads the watches straight from the file on disk, so the tests see what the window has
    // already written.
    WatchSettings Stored() const { return ReadWatches(SettingsFile(form->SettingsFileName())); }
    bool Told(const std::string& text) const
    {
        return std::find(notifier.texts.begin(), notifier.texts.end(), text) != notifier.texts.end();
    }

    std::unique_ptr<FakeA2sServers> servers;
    FakeNotifier notifier;
};

TEST_F(WatchWindowTest, WatchedServersAreAskedAgainAndTheirChangesTold)
{
    ASSERT_EQ(view->model()->columnCount(), 3);
    Watch(0, "", "");
    // The first watch brings in the status columns.
    ASSERT_EQ(view->model()->columnCount(), 6); // the first watch brings the status columns
    Watch(1, "12", "Kate, Nobody");
    Watch(2, "", "");
    // A watched row is marked with an icon and a "watched" tooltip in the ping column.
    EXPECT_FALSE(view->model()->index(0, 3).data(Qt::DecorationRole).value<QPixmap>().isNull()); // marked
    EXPECT_EQ(view->model()->index(0, 3).data(Qt::ToolTipRole).toString(), "watched");

    const std::string e = "Empty (" + servers->Address(0) + ")";
    const std::string f = "Filling (" + servers->Address(1) + ")";
    const std::string b = "Back (" + servers->Address(2) + ")";
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifier.texts.size() >= 4; }, 10000)) << ::testing::PrintToString(notifier.texts);
    EXPECT_TRUE(Told(e + " has players: 3"));
    // Filling's 13 players with 1 bot make 12 humans, the count asked for; Nobody never joins and
    // is never told.
    EXPECT_TRUE(Told(f + " has reached 12 players"));
    EXPECT_TRUE(Told("Kate is playing on " + f));
    // Back is silent on both tries of the first round, so its later answer is told.
    EXPECT_TRUE(Told(b + " answers again"));
    QTest::qWait(300); // more rounds tell nothing new
    EXPECT_EQ(notifier.texts.size(), 4u);
    EXPECT_EQ(Cell(0, 4), "3/32"); // the rounds' answers show in the list
    EXPECT_EQ(Cell(2, 5), "de_nuke");

    // Stored under a section of their own, and there at the next start.
    const std::vector<StoredWatch> stored{{servers->Address(0), 0, {}},
                                          {servers->Address(1), 12, {"Kate", "Nobody"}},
                                          {servers->Address(2), 0, {}}};
    // Empty inputs are stored as a count of 0 and no names.
    EXPECT_EQ(Stored().watches, stored);
    // A new window reads the watches from the file.
    ASSERT_TRUE(Start());
    testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{{servers->Address(1), "f"}});
    EXPECT_EQ(view->model()->columnCount(), 6);
    // A watch stays although its server's row is no longer in the list.
    EXPECT_TRUE(form->Watches().Watched(servers->Address(2)));

    // Toggled off, and gone from the file.
    ClickRow(0);
    ASSERT_TRUE(WatchItem()->isChecked());
    WatchItem()->trigger();
    EXPECT_FALSE(form->Watches().Watched(servers->Address(1)));
    // Unwatching removes the entry from the file at once.
    EXPECT_EQ(Stored().watches.size(), 2u);
    EXPECT_FALSE(view->model()->index(0, 3).data(Qt::DecorationRole).isValid());
}

// The tray's messages, recorded.
class FakeTray final : public TrayMessages {
public:
    bool Available() override { return available; }
    void Show(const QString& title, const QString& markup) override { shown.emplace_back(title.toStdString(), markup.toStdString()); }
    bool available = true;
    std::vector<std::pair<std::string, std::string>> shown;
};

TEST(DesktopNotifierTest, WhatServersCallThemselvesReachesTheTrayEscaped)
{
    QWidget window;
    FakeTray tray;
    std::vector<std::string> statusBar;
    // The notifier gets the window, a status bar callback and the fake tray.
    DesktopNotifier notifier(window, [&statusBar](const QString& text) { statusBar.push_back(text.toStdString()); }, &tray);
    notifier.Notify(QStringLiteral("Quornel: a watched server"), QStringLiteral("<b>Fr&ee</b> <a href=\"x\">x</a> answers again"));
    ASSERT_EQ(tray.shown.size(), 1u);
    // Tray text is shown as markup, so the server's name is HTML-escaped there.
    EXPECT_EQ(tray.shown[0].second, "&lt;b&gt;Fr&amp;ee&lt;/b&gt; &lt;a href=&quot;x&quot;&gt;x&lt;/a&gt; answers again");
    EXPECT_EQ(statusBar, (std::vector<std::string>{"<b>Fr&ee</b> <a href=\"x\">x</a> answers again"})); // a plain-text label

    tray.available = false;
    notifier.Notify(QStringLiteral("t"), QStringLiteral("<i>plain</i>"));
    // With no tray, a notification goes only to the status bar.
    EXPECT_EQ(tray.shown.size(), 1u);
    EXPECT_EQ(statusBar.back(), "<i>plain</i>");
}

TEST_F(WatchWindowTest, CancelOrABadCountStartsNoWatch)
{
    ClickRow(0);
    // nullopt cancels the input dialog, which shows no message.
    dialogs.inputs = {std::nullopt};
    WatchItem()->trigger();
    dialogs.inputs = {std::string("lots")};
    WatchItem()->trigger();
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    // A count that is not a number gives the only message box.
    EXPECT_EQ(dialogs.messageBoxes[0].text, "\"lots\" is not a number of players.");
    EXPECT_FALSE(form->Watches().Watching());
    EXPECT_FALSE(WatchItem()->isChecked());
    // No watch started, so the status columns never appear and nothing is stored.
    EXPECT_EQ(view->model()->columnCount(), 3);
    EXPECT_TRUE(Stored().watches.empty());
}

} // namespace
} // namespace quornel::ui
