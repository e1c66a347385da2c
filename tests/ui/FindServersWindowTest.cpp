// The find servers window against a Web API of the tests' own and game
// servers on loopback.
#include "find/FakeSources.h"
#include "find/FindCache.h"
#include "find/KeyStore.h"
#include "settings/FindSettings.h"
#include "settings/SettingsFile.h"
#include "status/FakeA2sServers.h"
#include "ui/find/FindRunner.h"
#include "ui/find/FindServersWindow.h"
#include "ui/find/FoundModel.h"
#include "ui/find/KeyDialog.h"
#include "ui/list/ServerListModel.h"
#include "ui/status/ServerDetailsPane.h"
#include "ui/status/StatusController.h"
#include "support/TempFolder.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace quornel::ui {
namespace {

using quornel::testing::FakeA2sServers;
using quornel::testing::FakeHttpServer;
using quornel::testing::FakeServerSpec;

// A well-formed key for the tests that need one. Tests write it into the memory key store before a
// find so that no key dialog opens, and the dialog tests type it in.
constexpr const char* kKey = "0123456789ABCDEF0123456789ABCDEF";

// Builds a fake game server that answers with the given name and player count, with no bots.
// Crowded passes 40 players against 32 slots, which the find's suspect check is expected to catch.
FakeServerSpec Answering(const char* name, uint8_t players, uint8_t maxPlayers)
{
    FakeServerSpec server;
    server.info.name = name;
    server.info.players = players;
    server.info.maxPlayers = maxPlayers;
    server.info.bots = 0;
    return server;
}

// The desktop's handler of links, scripted.
class FakeUrlOpener final : public UrlOpener {
public:
    bool Open(const QString& url) override
    {
        opened.push_back(url.toStdString());
        return true;
    }
    std::vector<std::string> opened;
};

// Marks a server as passworded by setting visibility to 1, and gives it one listed player, Ann.
// The padlock test and the details pane test read these back from Zeta.
FakeServerSpec Locked(FakeServerSpec server)
{
    server.info.visibility = 1;
    server.players = {{"Ann", 3, 61.5f}};
    return server;
}

// A keyring that does not answer.
class NoKeyring final : public find::KeyStore {
public:
    // Reading throws KeyringUnavailable, so the window sees a keyring that fails, not one that is
    // merely empty. The key dialog then offers to keep the key for this run only.
    std::optional<std::string> Read() override { throw find::KeyringUnavailable("no Secret Service runs"); }
    void Write(const std::string&) override { throw find::KeyringUnavailable("no Secret Service runs"); }
    // Erase does nothing, so any clear of the key store succeeds quietly.
    void Erase() override {}
};

// Builds one Web API server entry as JSON. The name is inserted as it is, so the caller must
// escape any JSON quotes itself, as SetUp does for the honest server's name.
std::string Entry(const std::string& address, const std::string& name)
{
    return R"({"addr":")" + address + R"(","name":")" + name + R"(","map":"de_dust2","players":1,"max_players":20})";
}

// Each test gets a fresh window with its own fake Web API and fake game servers. Its blacklist and
// last-found files sit in a temporary folder of its own.
class FindServersWindowTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        // An honest server, one that claims more players than slots, and a
        // second port of the honest one's address (past a cap of 1).
        servers = std::make_unique<FakeA2sServers>(
            std::vector<FakeServerSpec>{Answering("Honest \"one\"", 2, 20), Answering("Crowded", 40, 32), Locked(Answering("Zeta", 1, 10))});
        // Every API request is answered through Answer, so the hold and failing flags set by a
        // test shape the reply.
        api = std::make_unique<FakeHttpServer>([this](const std::string& target) { return Answer(target); });
        // Six entries: the honest and crowded servers, a link-local relay, an address on the
        // blacklist, Zeta, and Zeta's address at port 1, where no server listens. Each later
        // filter, cap and sort expectation follows from this mix.
        answer = R"({"response":{"servers":[)" + Entry(servers->Address(0), "Honest \\\"one\\\"") + "," +
                 Entry(servers->Address(1), "Crowded") + "," + Entry("169.254.1.2:27015", "relay") + "," +
                 Entry("127.0.0.9:27015", "listed") + "," + Entry(servers->Address(2), "Zeta") + "," +
                 Entry(Host(2) + ":1", "Zeta's twin") + "]}}";
        testing::WriteBytes(folder / "blacklist.txt", "127.0.0.9\n");
        ASSERT_TRUE(ShowWindow());
        // Ctrl+F on the main form opens the find window, which is then looked up by its object
        // name.
        QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
        window = form->findChild<FindServersWindow*>(QStringLiteral("FindServersWindow"));
        ASSERT_NE(window, nullptr);
        // The window is pointed at the fixture's key store, API URL and file places before any
        // find runs. This keeps every test off the real keyring and away from the user's files.
        window->UseKeyStore(keys);
        window->SetApiBase(api->Url());
        window->SetPlaces({(folder / "blacklist.txt").string(), (folder / "found.json").string()});
        status::QueryOptions options;
        // A 300 ms timeout with a single try bounds how long the silent twin at port 1 holds up
        // each find.
        options.timeoutMs = 300;
        options.tries = 1;
        window->SetQueryOptions(options);
        // The results view shows the filter model's rows. Hidden suspects and rows past the ping
        // ceiling are therefore missing from it, and its order follows the sort.
        results = testing::Child<QTreeView>(*window, "resultsView");
    }
    void TearDown() override
    {
        // Setting release before the fixture tears down lets a held handler in Answer return at
        // once. Otherwise it could wait up to its full five seconds.
        release = true;
        WindowFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::string Answer(const std::string&)
    {
        // While hold is set, the reply waits in steps of 10 ms for up to 500 steps, about 5 s, or
        // until release. The stop test clicks Stop during this wait.
        for (int i = 0; hold && !release && i < 500; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Set by a test, this makes the API answer HTTP 500 with an empty body, which drives the
        // last-list offer.
        if (failing)
            return FakeHttpServer::Reply(500, "");
        return FakeHttpServer::Reply(200, answer);
    }
    std::string Host(size_t server) const { return servers->Address(server).substr(0, servers->Address(server).find(':')); }

    template <typename T = QWidget>
    T* W(const char* name)
    {
        // Looks up a named child of the find window with the requested widget type.
        return testing::Child<T>(*window, name);
    }
    void RunFind()
    {
        // Clicks Find and waits up to 10 s for the runner to finish. The key must already be
        // stored, or a key dialog opens and the wait fails.
        QTest::mouseClick(W<QPushButton>("findButton"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running(); }, 10000));
    }
    // Reads a cell's display text through the view's model, so row numbers follow the current sort
    // and filter.
    QString Cell(int row, int column) const { return results->model()->index(row, column).data().toString(); }
    // Collects one column top to bottom over the rows now shown, for comparing whole orders at
    // once.
    std::vector<QString> Column(int column) const
    {
        std::vector<QString> cells;
        for (int row = 0; row < results->model()->rowCount(); ++row)
            cells.push_back(Cell(row, column));
        return cells;
    }
    void SelectAll()
    {
        // The view gets focus before every row is selected. The add button then acts on all shown
        // rows.
        results->setFocus();
        results->selectAll();
    }

    // The folder name joins gtest's random seed and this fixture's address, which keeps parallel
    // or repeated runs apart.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("quornel-find-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                    std::to_string(reinterpret_cast<uintptr_t>(this)));
    // What the API's handler reads, before the API, so that it outlives it.
    std::string answer;
    // Atomic so the API handler can read these while the test sets them.
    std::atomic<bool> hold{false};
    std::atomic<bool> release{false};
    std::atomic<bool> failing{false};
    std::unique_ptr<FakeA2sServers> servers;
    std::unique_ptr<FakeHttpServer> api;
    find::MemoryKeyStore keys;
    FindServersWindow* window = nullptr;
    QTreeView* results = nullptr;

private:
    // Member initializers run before SetUp. The folder therefore exists when SetUp writes
    // blacklist.txt into it.
    bool made = std::filesystem::create_directories(folder);
};

TEST_F(FindServersWindowTest, FindsWithTheFilterLeavesOutFakesAndHidesSuspects)
{
    keys.Write(kKey);
    W<QLineEdit>("mapEdit")->setText(QStringLiteral("de_dust2"));
    W<QCheckBox>("notEmptyCheck")->setChecked(true);
    W<QLineEdit>("rawFilterEdit")->setText(QStringLiteral("\\nor\\1\\map\\de_aztec"));
#ifdef _WIN32
    // Under Wine the fake servers share 127.0.0.1 (FakeA2sServers.h): a cap
    // of 3 leaves out the fourth of that address, Zeta's twin.
    const int cap = 3;
#else
    // Outside Wine each fake server has a loopback address of its own. A cap of 1 therefore leaves
    // out only Zeta's twin, which shares Zeta's host.
    const int cap = 1;
#endif
    W<QSpinBox>("maxPerIpSpin")->setValue(cap);
    RunFind();

    const auto targets = api->Targets();
    ASSERT_EQ(targets.size(), 1u);
    // %5C is a URL-encoded backslash. The filter sent is the map field, then the not-empty flag,
    // then the raw filter text appended as typed, in that order.
    EXPECT_NE(targets[0].find("%5Cmap%5Cde_dust2%5Cempty%5C1%5Cnor%5C1%5Cmap%5Cde_aztec"), std::string::npos) << targets[0];
    // The honest server and one of Zeta's address; the crowded one is hidden.
    const QString counts = W<QLabel>("countsLabel")->text();
    EXPECT_TRUE(counts.contains(QStringLiteral("1 link-local, 1 blacklisted, 1 past %1 per IP address").arg(cap))) << counts.toStdString();
    EXPECT_TRUE(counts.contains(QStringLiteral("1 suspect (hidden)"))) << counts.toStdString();
    EXPECT_EQ(results->model()->rowCount(), 2);

    // Showing suspects brings Crowded back without a new find, so the check only changes the
    // filter model.
    W<QCheckBox>("showSuspectCheck")->setChecked(true);
    ASSERT_EQ(results->model()->rowCount(), 3);
    // Sorted by any column, again reversed.
    results->sortByColumn(FoundModel::ColumnName, Qt::AscendingOrder);
    EXPECT_EQ(Column(FoundModel::ColumnName), (std::vector<QString>{"Crowded", "Honest \"one\"", "Zeta"}));
    // Crowded is the first row by name. It claims 40 of 32 slots and lists no players, so both
    // reasons are shown, joined by a comma.
    EXPECT_EQ(Cell(0, FoundModel::ColumnSuspect), QStringLiteral("more players than slots, players claimed but none listed"));
    EXPECT_EQ(Cell(0, FoundModel::ColumnPlayers), QStringLiteral("40/32"));
    // By players, descending gives 40, 2, 1, that is Crowded, Honest and Zeta. Ascending reverses
    // this to Zeta, Honest and Crowded.
    results->sortByColumn(FoundModel::ColumnPlayers, Qt::DescendingOrder);
    EXPECT_EQ(Column(FoundModel::ColumnName), (std::vector<QString>{"Crowded", "Honest \"one\"", "Zeta"}));
    results->sortByColumn(FoundModel::ColumnPlayers, Qt::AscendingOrder);
    EXPECT_EQ(Column(FoundModel::ColumnName), (std::vector<QString>{"Zeta", "Honest \"one\"", "Crowded"}));
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(Cell(row, FoundModel::ColumnPing).isEmpty());

    // One window: Ctrl+F again raises it.
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    // Only one find window is ever a child of the form.
    EXPECT_EQ(form->findChildren<FindServersWindow*>().size(), 1);
}

TEST_F(FindServersWindowTest, AddsToFavouritesWithoutRepeatsAndBlacklists)
{
    keys.Write(kKey);
    RunFind();
    // With the default cap, Zeta's twin is kept. The three rows are Honest, Zeta and the twin.
    ASSERT_EQ(results->model()->rowCount(), 3); // none past 4 per IP address; the crowded one hidden
    // Zeta's address is already in the main list under the name "mine", so adding it again must
    // neither repeat it nor rename it.
    testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{{servers->Address(2), "mine"}});
    SelectAll();
    QTest::mouseClick(W<QPushButton>("addButton"), Qt::LeftButton);
    EXPECT_EQ(form->Session().List().size(), 3u);
    std::vector<std::string> names;
    for (size_t i = 0; i < form->Session().List().size(); ++i)
        names.emplace_back(form->Session().List().Name(i));
    // The added name has its double quotes turned into single ones.
    EXPECT_NE(std::find(names.begin(), names.end(), "Honest 'one'"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "mine"), names.end());
    // Three rows are selected and one is already listed, so 2 are added and the list grows from 1
    // to 3. Clicking Add a second time adds none.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("hintLabel"))->text(), QStringLiteral("found servers: 2 added to the list, 1 already there"));
    W<QPushButton>("addButton")->click();
    EXPECT_EQ(form->Session().List().size(), 3u);

    // A ping ceiling hides the servers that did not answer (the twin's port is silent).
    W<QSpinBox>("maxPingSpin")->setValue(1000);
    EXPECT_EQ(results->model()->rowCount(), 2);
    W<QSpinBox>("maxPingSpin")->setValue(0);
    ASSERT_EQ(results->model()->rowCount(), 3);

    // Blacklisting a server: into the file, out of the results.
    results->sortByColumn(FoundModel::ColumnName, Qt::AscendingOrder);
    results->selectionModel()->select(results->model()->index(2, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    testing::Child<QAction>(*window, "blacklistAction")->trigger();
    EXPECT_EQ(testing::ReadBytes(folder / "blacklist.txt"), "127.0.0.9\n" + Host(2) + ":1\n");
    EXPECT_EQ(Column(FoundModel::ColumnName), (std::vector<QString>{"Honest \"one\"", "Zeta"}));

    // Row 0 is Honest after the sort, so its address reaches the fixture's clipboard.
    results->selectionModel()->select(results->model()->index(0, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    testing::Child<QAction>(*window, "copyAddressAction")->trigger();
    EXPECT_EQ(clipboard.text, servers->Address(0));
}

TEST_F(FindServersWindowTest, AsksForTheKeyAndKeepsIt)
{
    // With no key stored, Find opens the key dialog instead of asking the API.
    QTest::mouseClick(W<QPushButton>("findButton"), Qt::LeftButton);
    auto* dialog = window->findChild<KeyDialog*>(QStringLiteral("keyDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("keyPageLabel"))->text().contains(QLatin1String(KeyDialog::kKeyPage)));
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("keyEdit"));
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // A malformed key is refused. The dialog stays open and no request reaches the API.
    edit->setText(QStringLiteral("not a key!"));
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(api->Targets().empty());
    edit->setText(QString::fromLatin1(kKey));
    dialog->accept();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running() && !api->Targets().empty(); }, 10000));
    EXPECT_EQ(keys.Read(), kKey);
    // The key travels in the API request's target, but the message the user sees never quotes it.
    EXPECT_NE(api->Targets()[0].find(kKey), std::string::npos);
    EXPECT_FALSE(W<QLabel>("messageLabel")->text().contains(QLatin1String(kKey)));
}

TEST_F(FindServersWindowTest, WithoutAKeyringTheKeyLastsThisRun)
{
    NoKeyring none;
    window->UseKeyStore(none);
    QTest::mouseClick(W<QPushButton>("findButton"), Qt::LeftButton);
    auto* dialog = window->findChild<KeyDialog*>(QStringLiteral("keyDialog"));
    ASSERT_NE(dialog, nullptr);
    // Said at once, before a key is typed.
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("keyWhyLabel"))->text().contains(QStringLiteral("No keyring answered (no Secret Service runs)")));
    bool offered = false;
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        offered = offered || button->text() == QStringLiteral("keep for this run only");
    EXPECT_TRUE(offered);
    dialog->findChild<QLineEdit*>(QStringLiteral("keyEdit"))->setText(QString::fromLatin1(kKey));
    dialog->accept();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running() && !api->Targets().empty(); }, 10000));
    EXPECT_TRUE(W<QLabel>("messageLabel")->text().contains(QStringLiteral("kept for this run only")));
    // The next find asks no more.
    RunFind();
    EXPECT_EQ(api->Targets().size(), 2u);
    EXPECT_EQ(window->findChild<KeyDialog*>(QStringLiteral("keyDialog")), nullptr);
}

TEST_F(FindServersWindowTest, AFailedSourceOffersTheLastListFound)
{
    keys.Write(kKey);
    find::FoundServer kept;
    // The last-found file holds the honest server under the name "kept". After the list is asked
    // again, the server's own answer replaces that name.
    kept.endpoint = std::get<status::Endpoint>(status::ReadTarget(servers->Address(0)));
    kept.name = "kept";
    kept.detailed = true;
    find::WriteLastFound((folder / "found.json").string(), {kept});
    // Failing the API makes the window report the HTTP status and show the button that loads the
    // last list found.
    failing = true;
    RunFind();
    EXPECT_TRUE(W<QLabel>("messageLabel")->text().contains(QStringLiteral("HTTP 500"))) << W<QLabel>("messageLabel")->text().toStdString();
    auto* last = W<QPushButton>("lastListButton");
    ASSERT_TRUE(last->isVisible());
    last->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running(); }, 10000));
    ASSERT_EQ(results->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, FoundModel::ColumnAddress).toStdString(), servers->Address(0));
    EXPECT_EQ(Cell(0, FoundModel::ColumnName), QStringLiteral("Honest \"one\"")); // its answer's name
}

// The last list says where it came from, and today's blacklist holds for it.
TEST_F(FindServersWindowTest, TheLastListSaysWhereItCameFromAndTakesTodaysBlacklist)
{
    keys.Write(kKey);
    find::FoundServer first;
    first.endpoint = std::get<status::Endpoint>(status::ReadTarget(servers->Address(0)));
    find::FoundServer since = first;
    since.endpoint = std::get<status::Endpoint>(status::ReadTarget(servers->Address(2)));
    // The last list records its source, filter, region and one more number. The button text shows
    // the filter only from \map on and names the region.
    find::WriteLastFound((folder / "found.json").string(), {first, since}, {"Steam Web API", "\\appid\\10\\gamedir\\cstrike\\map\\de_dust2", "europe", 1765738800});
    // Today's blacklist holds Zeta's exact host:port. Zeta is left out of the old list, and 1 row
    // remains.
    testing::WriteBytes(folder / "blacklist.txt", "127.0.0.9\n" + servers->Address(2) + "\n");
    failing = true;
    RunFind();
    auto* last = W<QPushButton>("lastListButton");
    ASSERT_TRUE(last->isVisible());
    EXPECT_TRUE(last->text().contains(QStringLiteral("Steam Web API; filter \\map\\de_dust2; region europe"))) << last->text().toStdString();
    last->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running(); }, 10000));
    ASSERT_EQ(results->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, FoundModel::ColumnAddress).toStdString(), servers->Address(0));
    EXPECT_TRUE(W<QLabel>("countsLabel")->text().contains(QStringLiteral("1 blacklisted"))) << W<QLabel>("countsLabel")->text().toStdString();
}

TEST_F(FindServersWindowTest, StopEndsAFindThatWaits)
{
    keys.Write(kKey);
    // Holding the reply keeps the find running, so Stop must end it well before the handler's
    // five-second wait is up. The 4 s limit below enforces that.
    hold = true;
    QTest::mouseClick(W<QPushButton>("findButton"), Qt::LeftButton);
    EXPECT_TRUE(window->Running());
    EXPECT_TRUE(W<QPushButton>("stopButton")->isEnabled());
    EXPECT_TRUE(W<QProgressBar>("findProgress")->isVisible());
    QTest::mouseClick(W<QPushButton>("stopButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Running(); }, 4000));
    EXPECT_EQ(W<QLabel>("messageLabel")->text(), QStringLiteral("Stopped."));
    EXPECT_TRUE(W<QPushButton>("findButton")->isEnabled());
    // No results reach the view from a stopped find.
    EXPECT_EQ(results->model()->rowCount(), 0);
}

TEST_F(FindServersWindowTest, AsksMastersAndKeepsThemInTheSettings)
{
    // A fake master lists the honest server and Zeta by address alone.
    testing::FakeMasterSpec list;
    list.servers = {std::get<status::Endpoint>(status::ReadTarget(servers->Address(0))),
                    std::get<status::Endpoint>(status::ReadTarget(servers->Address(2)))};
    testing::FakeMaster master(list);
    W<QRadioButton>("mastersRadio")->setChecked(true);
    W<QLineEdit>("mastersEdit")->setText(QString::fromStdString(master.Address()));
    RunFind();
    EXPECT_TRUE(api->Targets().empty());
    ASSERT_EQ(master.Requests().size(), 1u);
    // The master query carries the app id and game folder filter. The Web API receives no request.
    EXPECT_NE(master.Requests()[0].find("\\appid\\10\\gamedir\\cstrike"), std::string::npos);
    ASSERT_EQ(results->model()->rowCount(), 2);
    results->sortByColumn(FoundModel::ColumnName, Qt::AscendingOrder);
    // A master names addresses only: the names are the servers' own answers.
    EXPECT_EQ(Column(FoundModel::ColumnName), (std::vector<QString>{"Honest \"one\"", "Zeta"}));

    // The master choice and address are saved in the settings file's Find section. All other Find
    // fields keep their defaults.
    SettingsFile file(form->SettingsFileName());
    FindSettings expected;
    expected.useMasters = true;
    expected.masters = master.Address();
    EXPECT_EQ(ReadFindSettings(file), expected);
}

// A master's pacing holds its next page back (300 ms): the servers of the
// first page are asked meanwhile, not after the list's end.
TEST_F(FindServersWindowTest, AsksAMastersServersWhileItsListComes)
{
    testing::FakeMasterSpec list;
    list.servers = {std::get<status::Endpoint>(status::ReadTarget(servers->Address(0))),
                    std::get<status::Endpoint>(status::ReadTarget(servers->Address(2)))};
    // With one server per page, the two servers take three master requests, as asserted below.
    list.pageSize = 1;
    testing::FakeMaster master(list);
    W<QRadioButton>("mastersRadio")->setChecked(true);
    W<QLineEdit>("mastersEdit")->setText(QString::fromStdString(master.Address()));
    auto* runner = window->findChild<FindRunner*>();
    ASSERT_NE(runner, nullptr);
    // Connecting through a local context object removes both connections when the test ends,
    // before events, which the lambdas capture by reference, goes out of scope.
    QObject context;
    std::vector<std::string> events;
    QObject::connect(runner, &FindRunner::answers, &context, [&] { events.push_back("answers"); });
    QObject::connect(runner, &FindRunner::sourceFinished, &context, [&] { events.push_back("list's end"); });
    RunFind();
    ASSERT_EQ(master.Requests().size(), 3u);
    ASSERT_FALSE(events.empty());
    // If the first event is "answers", a server answered before the runner's sourceFinished signal
    // fired.
    EXPECT_EQ(events.front(), "answers");
    ASSERT_EQ(results->model()->rowCount(), 2);
    results->sortByColumn(FoundModel::ColumnName, Qt::AscendingOrder);
    EXPECT_EQ(Column(FoundModel::ColumnName), (std::vector<QString>{"Honest \"one\"", "Zeta"}));
    // The progress bar is hidden again once the find is over.
    EXPECT_FALSE(W<QProgressBar>("findProgress")->isVisible());
}

// An import takes the good lines and names the bad ones; the find reports
// the blacklist's own bad lines (a byte-order mark is none of them).
TEST_F(FindServersWindowTest, ImportsTheGoodLinesOfABlacklistAndNamesTheBad)
{
    testing::WriteBytes(folder / "theirs.txt", "# from a friend\n10.0.0.0/8\n1.2.3.4:27015\n");
    testing::WriteBytes(folder / "broken.txt", "\xEF\xBB\xBF" "10.0.0.1\nnot an address\n");
    // The fake file dialog gives these paths to the two import clicks in turn, as the blacklist
    // contents after each click show.
    dialogs.openFiles = {(folder / "broken.txt").string(), (folder / "theirs.txt").string()};
    QTest::mouseClick(W<QPushButton>("importBlacklistButton"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    const QString message = W<QLabel>("messageLabel")->text();
    // The bad line is named in the message label by file and line number, not in a message box,
    // and the good line is still appended.
    EXPECT_TRUE(message.contains(QStringLiteral("broken.txt, line 2: 'not an address' is no address"))) << message.toStdString();
    EXPECT_EQ(testing::ReadBytes(folder / "blacklist.txt"), "127.0.0.9\n10.0.0.1\n");
    QTest::mouseClick(W<QPushButton>("importBlacklistButton"), Qt::LeftButton);
    // The second import appends the other file whole, including its comment line, after what was
    // there.
    EXPECT_EQ(testing::ReadBytes(folder / "blacklist.txt"), "127.0.0.9\n10.0.0.1\n# from a friend\n10.0.0.0/8\n1.2.3.4:27015\n");

    testing::WriteBytes(folder / "blacklist.txt", "\xEF\xBB\xBF" "127.0.0.9\n1.2.3.0/40\n");
    keys.Write(kKey);
    RunFind();
    const QString found = W<QLabel>("messageLabel")->text();
    EXPECT_TRUE(found.contains(QStringLiteral("blacklist.txt, line 2: '1.2.3.0/40'"))) << found.toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("line 1"))) << found.toStdString();
    EXPECT_TRUE(W<QLabel>("countsLabel")->text().contains(QStringLiteral("1 blacklisted")));
}

// The one sort rule of the status columns: in the main list and in the
// results alike, a server that did not answer goes last, either way.
TEST_F(FindServersWindowTest, BothWindowsSortASilentServerLastEitherWay)
{
    // Port 1 on Zeta's host has no server, so this entry never answers.
    const std::string silent = Host(2) + ":1"; // Zeta's twin: no server there
    testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{
                                 {silent, "twin"}, {servers->Address(0), "honest"}, {servers->Address(2), "zeta"}});
    auto* hint = form->findChild<QLabel*>(QStringLiteral("hintLabel"));
    QTest::keyClick(form.get(), Qt::Key_F5);
    // The hint label ends with "servers answered" once the main list's query is done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint->text().endsWith(QStringLiteral("servers answered")); }, 10000));
    const auto listNames = [&] {
        std::vector<std::string> names;
        for (size_t i = 0; i < form->Session().List().size(); ++i)
            names.emplace_back(form->Session().List().Name(i));
        return names;
    };
    // The first click sorts players ascending, giving Zeta (1) then Honest (2). The second click
    // gives Honest then Zeta. The silent twin stays last both times.
    ClickHeader(ColumnPlayers);
    EXPECT_EQ(listNames(), (std::vector<std::string>{"zeta", "honest", "twin"}));
    ClickHeader(ColumnPlayers);
    EXPECT_EQ(listNames(), (std::vector<std::string>{"honest", "zeta", "twin"}));
    for (int click = 0; click < 2; ++click) {
        ClickHeader(ColumnPing);
        EXPECT_EQ(listNames().back(), "twin") << click;
    }

    keys.Write(kKey);
    RunFind();
    W<QCheckBox>("showSuspectCheck")->setChecked(true);
    // Suspects shown and no cap hit, so all four loopback servers are listed: Honest, Crowded,
    // Zeta and the twin.
    ASSERT_EQ(results->model()->rowCount(), 4);
    results->sortByColumn(FoundModel::ColumnPlayers, Qt::AscendingOrder);
    EXPECT_EQ(Column(FoundModel::ColumnName), (std::vector<QString>{"Zeta", "Honest \"one\"", "Crowded", "Zeta's twin"}));
    results->sortByColumn(FoundModel::ColumnPlayers, Qt::DescendingOrder);
    EXPECT_EQ(Column(FoundModel::ColumnName), (std::vector<QString>{"Crowded", "Honest \"one\"", "Zeta", "Zeta's twin"}));
    // Whatever the column and direction, the twin stays in row 3 and its ping cell shows
    // FoundModel's no-answer text.
    for (const int column : {FoundModel::ColumnPing, FoundModel::ColumnMap, FoundModel::ColumnBots}) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            results->sortByColumn(column, order);
            EXPECT_EQ(Cell(3, FoundModel::ColumnName), QStringLiteral("Zeta's twin")) << column << " " << order;
            EXPECT_EQ(Cell(3, FoundModel::ColumnPing), FoundModel::NoAnswerText());
        }
    }
}

// A result's details in the main list's pane (Ctrl+I, then following the
// focus row), its join on Enter and on a double-click, the whole name and
// the padlock of a passworded server in their hints.
TEST_F(FindServersWindowTest, ResultsShowDetailsJoinAndMarks)
{
    FakeUrlOpener opener;
    // The main form's status controller opens join links, so the fake opener records what Enter
    // and a double-click join.
    form->Status().SetUrlOpener(opener);
    keys.Write(kKey);
    RunFind();
    results->sortByColumn(FoundModel::ColumnName, Qt::AscendingOrder);
    ASSERT_EQ(Column(FoundModel::ColumnName), (std::vector<QString>{"Honest \"one\"", "Zeta", "Zeta's twin"}));
    const QAbstractItemModel& shown = *results->model();
    // The name's tooltip is the whole name, even when the column cuts it short.
    EXPECT_EQ(shown.index(0, FoundModel::ColumnName).data(Qt::ToolTipRole).toString(), QStringLiteral("Honest \"one\""));
    // The padlock where the server asks for a password; an open one keeps its room.
    EXPECT_FALSE(shown.index(1, FoundModel::ColumnPlayers).data(Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_EQ(shown.index(1, FoundModel::ColumnPlayers).data(Qt::ToolTipRole).toString(), QStringLiteral("the server asks for a password"));
    EXPECT_TRUE(shown.index(0, FoundModel::ColumnPlayers).data(Qt::ToolTipRole).isNull());
    EXPECT_TRUE(shown.index(2, FoundModel::ColumnPlayers).data(Qt::DecorationRole).isNull()); // silent

    // Ctrl+I opens the pane on the focus row; a click on another row shows that one.
    auto* pane = window->findChild<ServerDetailsPane*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isVisible());
    // Clicks the centre of column 1 of the given row, which moves the view's current row.
    const auto click = [&](int row) {
        QTest::mouseClick(results->viewport(), Qt::LeftButton, Qt::NoModifier, results->visualRect(shown.index(row, 1)).center());
    };
    click(0);
    QTest::keyClick(results, Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->Server(), servers->Address(0));
    click(1);
    EXPECT_EQ(pane->Server(), servers->Address(2));
    auto* players = testing::Child<QTreeWidget>(*pane, "detailsPlayers");
    // The player list arrives after the pane's own query, so the test waits for Ann.
    ASSERT_TRUE(QTest::qWaitFor([&] { return players->topLevelItemCount() == 1; }, 5000));
    EXPECT_EQ(players->topLevelItem(0)->text(0), QStringLiteral("Ann"));
    QTest::keyClick(results, Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(pane->isVisible());

    // Enter joins the focus row's server, and so does a double-click.
    results->setFocus();
    // Enter joins the current row, which the last click left on Zeta.
    QTest::keyClick(results, Qt::Key_Return);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], "steam://connect/" + servers->Address(2));
    click(0);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, Qt::NoModifier, results->visualRect(shown.index(0, 1)).center());
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[1], "steam://connect/" + servers->Address(0));
    EXPECT_TRUE(dialogs.messageBoxes.empty());
}

// The main list's query marks a server whose own answer gives it away, and
// a server the find marked suspect keeps the find's reasons in the main list.
TEST_F(FindServersWindowTest, SuspectServersAreMarkedInTheMainList)
{
    testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{{servers->Address(1), "typed"}, {servers->Address(0), "honest"}});
    auto* hint = form->findChild<QLabel*>(QStringLiteral("hintLabel"));
    const auto query = [&] {
        hint->clear();
        // The action is fired directly, since F5 would go to whichever window is active.
        form->Status().QueryAction()->trigger(); // F5, whichever window is active
        return QTest::qWaitFor([&] { return hint->text().endsWith(QStringLiteral("servers answered")); }, 10000);
    };
    const auto rowOf = [&](const std::string& address) {
        for (size_t i = 0; i < form->Session().List().size(); ++i) {
            if (form->Session().List().Address(i) == address)
                return static_cast<int>(i);
        }
        return -1;
    };
    // Looks up a server's name cell in the main list's view by address, so the list's own order
    // does not matter.
    const auto mark = [&](size_t server, int role) { return view->model()->index(rowOf(servers->Address(server)), ColumnName).data(role); };
    EXPECT_TRUE(mark(1, Qt::DecorationRole).isNull());
    ASSERT_TRUE(query());
    EXPECT_FALSE(mark(1, Qt::DecorationRole).value<QPixmap>().isNull());
    // Crowded's own answer claims more players than slots, which the main list's query can see.
    EXPECT_TRUE(mark(1, Qt::ToolTipRole).toString().contains(QStringLiteral("more players than slots")));
    // The list's query asks for no player lists.
    EXPECT_FALSE(mark(1, Qt::ToolTipRole).toString().contains(QStringLiteral("players claimed but none listed")));
    EXPECT_TRUE(mark(0, Qt::DecorationRole).isNull());
    EXPECT_TRUE(mark(0, Qt::ToolTipRole).isNull());

    keys.Write(kKey);
    RunFind();
    W<QCheckBox>("showSuspectCheck")->setChecked(true);
    results->sortByColumn(FoundModel::ColumnName, Qt::AscendingOrder);
    ASSERT_EQ(Cell(0, FoundModel::ColumnName), QStringLiteral("Crowded"));
    const QModelIndex crowded = results->model()->index(0, FoundModel::ColumnSuspect);
    EXPECT_FALSE(crowded.data(Qt::DecorationRole).value<QPixmap>().isNull());
    // The find asked for player lists, so it also caught that Crowded lists none.
    EXPECT_TRUE(crowded.data(Qt::ToolTipRole).toString().contains(QStringLiteral("players claimed but none listed")));
    results->selectionModel()->select(results->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    W<QPushButton>("addButton")->click();
    // Crowded was already in the main list as "typed". Adding it changes no count but carries the
    // find's reasons over to its row.
    ASSERT_EQ(form->Session().List().size(), 2u); // there before
    EXPECT_TRUE(mark(1, Qt::ToolTipRole).toString().contains(QStringLiteral("players claimed but none listed")));
    // Kept past the next query, which cannot see it.
    ASSERT_TRUE(query());
    // The next list query cannot see the missing player list, yet the reason stays on the row.
    EXPECT_TRUE(mark(1, Qt::ToolTipRole).toString().contains(QStringLiteral("players claimed but none listed")));
    EXPECT_TRUE(mark(0, Qt::DecorationRole).isNull());
}

// The filter as left, in the settings' Find section, comes back with the
// next run's window.
TEST_F(FindServersWindowTest, KeepsTheFilterBetweenRuns)
{
    W<QLineEdit>("mapEdit")->setText(QStringLiteral("de_inferno"));
    W<QLineEdit>("nameEdit")->setText(QStringLiteral("*public*"));
    W<QCheckBox>("notFullCheck")->setChecked(true);
    W<QCheckBox>("noPasswordCheck")->setChecked(true);
    W<QComboBox>("regionCombo")->setCurrentIndex(W<QComboBox>("regionCombo")->findData(QStringLiteral("europe")));
    W<QSpinBox>("maxPingSpin")->setValue(120);
    // Closing the window writes the filter into the settings file's Find section.
    window->close();
    FindSettings stored = ReadFindSettings(SettingsFile(form->SettingsFileName()));
    EXPECT_EQ(stored.map, "de_inferno");
    EXPECT_EQ(stored.region, "europe");

    // A new window, opened as in SetUp, reads the filter back from the same settings file.
    ASSERT_TRUE(ShowWindow());
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    window = form->findChild<FindServersWindow*>(QStringLiteral("FindServersWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(W<QLineEdit>("mapEdit")->text(), QStringLiteral("de_inferno"));
    EXPECT_EQ(W<QLineEdit>("nameEdit")->text(), QStringLiteral("*public*"));
    EXPECT_FALSE(W<QCheckBox>("notEmptyCheck")->isChecked());
    EXPECT_TRUE(W<QCheckBox>("notFullCheck")->isChecked());
    EXPECT_TRUE(W<QCheckBox>("noPasswordCheck")->isChecked());
    EXPECT_EQ(W<QComboBox>("regionCombo")->currentData().toString(), QStringLiteral("europe"));
    EXPECT_EQ(W<QSpinBox>("maxPingSpin")->value(), 120);
}

// At its first size every column shows, the name taking the room left.
TEST_F(FindServersWindowTest, EveryColumnShowsAtTheFirstSize)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QHeaderView* head = results->header();
    // The header fits inside the viewport, so no horizontal scroll bar is needed.
    EXPECT_LE(head->length(), results->viewport()->width());
    EXPECT_FALSE(results->horizontalScrollBar()->isVisible());
    EXPECT_GT(results->columnWidth(FoundModel::ColumnName), results->columnWidth(FoundModel::ColumnMap));
    const int before = results->columnWidth(FoundModel::ColumnName);
    // The name column takes the whole extra width: a window 100 pixels wider gives a name column
    // exactly 100 pixels wider.
    window->resize(window->width() + 100, window->height());
    QApplication::processEvents();
    EXPECT_EQ(results->columnWidth(FoundModel::ColumnName), before + 100);
}

TEST_F(FindServersWindowTest, TheKeyDialogShowsTheKeyOnRequestAndTheLinkWhole)
{
    // Opening the dialog through ChangeKey needs no find and no API.
    window->ChangeKey();
    auto* dialog = window->findChild<KeyDialog*>(QStringLiteral("keyDialog"));
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("keyEdit"));
    auto* show = dialog->findChild<QAction*>(QStringLiteral("showKeyAction"));
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // The show action switches the key field between Password and Normal echo, one press at a
    // time.
    show->trigger();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
    show->trigger();
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    auto* link = dialog->findChild<QLabel*>(QStringLiteral("keyPageLabel"));
    // The key page link does not wrap, so its address shows whole on one line.
    EXPECT_FALSE(link->wordWrap());
    EXPECT_TRUE(link->text().contains(QLatin1String(KeyDialog::kKeyPage)));
    dialog->reject();
}

// Twenty thousand rows arrive as batches, each one insertion, and sort.
TEST(FoundModelTest, TakesBigListsInBatches)
{
    FoundModel model;
    FoundFilter filter;
    // Sorting goes through the filter model, as it does in the window.
    filter.setSourceModel(&model);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    std::vector<find::FoundServer> servers(20'000);
    for (size_t i = 0; i < servers.size(); ++i) {
        servers[i].endpoint = {0x0A000000u + static_cast<uint32_t>(i), 27015};
        servers[i].name = "server " + std::to_string(i);
    }
    for (size_t begin = 0; begin < servers.size(); begin += FindRunner::kBatch)
        model.Append(std::span<const find::FoundServer>(servers.data() + begin, FindRunner::kBatch));
    EXPECT_EQ(inserted.size(), static_cast<qsizetype>(servers.size() / FindRunner::kBatch));
    EXPECT_EQ(filter.rowCount(), 20'000);
    filter.sort(FoundModel::ColumnAddress, Qt::DescendingOrder);
    // The last server, 19999, is 78 × 256 + 31, which gives 10.0.78.31. It sorts first in
    // descending order because addresses are compared as numbers. Compared as text, "10.0.9…"
    // would come before it.
    EXPECT_EQ(filter.index(0, FoundModel::ColumnAddress).data().toString(), QStringLiteral("10.0.78.31:27015"));
    EXPECT_EQ(filter.index(19'999, FoundModel::ColumnAddress).data().toString(), QStringLiteral("10.0.0.0:27015"));
}

// An answer changes its own row; every row is judged again only when a
// crowd of one name forms, as that marks the rows answered before too.
TEST(FoundModelTest, AnswersChangeTheirRowsAndACrowdItsOwn)
{
    FoundModel model;
    std::vector<find::FoundServer> servers(10'000);
    // Each in a network of its own: one name on five networks is a crowd.
    for (size_t i = 0; i < servers.size(); ++i)
        servers[i].endpoint = {0x0A000000u + (static_cast<uint32_t>(i) << 8), 27015};
    // With no answers yet, no row has a name, so no crowd exists before TakeAnswers.
    model.Append(servers);
    const auto answer = [&](int row, const std::string& name) {
        // Builds an answer for one row, keyed by the row's address, with a name and 10 slots.
        FoundModel::Answer a;
        a.address = servers[static_cast<size_t>(row)].Address();
        a.status.state = status::ServerState::Answered;
        a.status.name = name;
        a.status.maxPlayers = 10;
        return a;
    };
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Turns each dataChanged signal into its first and last row, then empties the spy for the next
    // step.
    const auto spans = [&] {
        std::vector<std::pair<int, int>> rows;
        for (const QList<QVariant>& signal : changed)
            rows.emplace_back(signal[0].toModelIndex().row(), signal[1].toModelIndex().row());
        changed.clear();
        return rows;
    };
    model.TakeAnswers({answer(120, "Crowd"), answer(100, "Crowd"), answer(130, "Alone")});
    // One batch gives one signal spanning its lowest to its highest changed row, 100 to 130,
    // including the unchanged rows between.
    EXPECT_EQ(spans(), (std::vector<std::pair<int, int>>{{100, 130}}));
    model.TakeAnswers({answer(140, "Crowd"), answer(150, "Crowd")});
    EXPECT_EQ(spans(), (std::vector<std::pair<int, int>>{{140, 150}}));
    // Four rows named Crowd are still one short of a crowd, so nothing is suspect yet.
    EXPECT_EQ(model.SuspectCount(), 0u);

    model.TakeAnswers({answer(9'000, "Crowd")}); // the fifth of one name
    // Row 9000 is the fifth Crowd on its own network, so rows 100, 120, 140, 150 and 9000 all turn
    // suspect. Row 130, named Alone, does not.
    EXPECT_EQ(model.SuspectCount(), 5u);
    EXPECT_TRUE(model.Suspect(100));
    EXPECT_FALSE(model.Suspect(130));
    const std::vector<std::pair<int, int>> crowd = spans();
    ASSERT_FALSE(crowd.empty());
    // The crowd's change signals reach back to row 100, which had answered in an earlier batch.
    EXPECT_LE(crowd.front().first, 100);
    EXPECT_GE(crowd.back().second, 9'000);
    model.TakeAnswers({answer(9'001, "Crowd")});
    // A sixth Crowd joins a crowd that already exists, so only its own row changes, and the count
    // rises to 6.
    EXPECT_EQ(spans(), (std::vector<std::pair<int, int>>{{9'001, 9'001}}));
    EXPECT_EQ(model.SuspectCount(), 6u);
}

} // namespace
} // namespace quornel::ui
