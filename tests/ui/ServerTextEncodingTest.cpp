/*
 * Checks how the main window decodes the names and maps that servers send in a single-byte code
 * page, using fake A2S servers: the first sends Windows-1251 bytes and the second sends UTF-8.
 * SetUp creates the servers. Start writes a settings file, opens a fresh window and fills the
 * list. QueryAll presses F5 and waits for the answer count. TakeNames selects every row and
 * triggers the take-names action. StoredChoice reads the saved code page back from the settings
 * file. The cases cover the automatic choice by interface language, a choice made in the menu that
 * is saved and used by the next query, and a name kept because it could not be decoded.
 */
#include "settings/CodePageSettings.h"
#include "settings/SettingsFile.h"
#include "status/FakeA2sServers.h"
#include "ui/status/ServerTextEncoding.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quornel::ui {
namespace {

using quornel::testing::Behaviour;
using quornel::testing::FakeA2sServers;
using quornel::testing::FakeServerSpec;

// Row 0's name both before and after taking names, so only the hint shows whether the name was
// taken or kept.
const QString kRussianName = QStringLiteral("[RU] Сервер для своих");

// The main window against a Russian server that sends its name and map in
// Windows-1251, its settings file written before the window starts.
class ServerTextEncodingTest : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        FakeServerSpec russian;
        russian.info.name = "[RU] \xD1\xE5\xF0\xE2\xE5\xF0 \xE4\xEB\xFF \xF1\xE2\xEE\xE8\xF5"; // Сервер для своих
        russian.info.map = "\xEA\xE0\xF0\xF2\xE0";                                             // карта
        FakeServerSpec ukrainian; // UTF-8 already
        ukrainian.info.name = "[UA] Сервер";
        ukrainian.info.map = "de_dust2";
        // The order in this vector sets the server addresses: Address(0) is the Windows-1251
        // server and Address(1) the UTF-8 one.
        servers = std::make_unique<FakeA2sServers>(std::vector<FakeServerSpec>{russian, ukrainian});
    }

    // Starts the window with these settings, the two servers in its list
    // under their names as the user typed them.
    void Start(const std::string& settingsText)
    {
        // The old window is destroyed before the file is written, so the settings it saves on
        // closing cannot overwrite the new ones.
        form.reset(); // a window that goes writes its settings
        QFile file(QString::fromStdString(testing::SettingsIn(settingsDir).file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settingsText.data(), static_cast<qint64>(settingsText.size()));
        file.close();
        ASSERT_TRUE(ShowWindow());
        hint = form->findChild<QLabel*>(QStringLiteral("hintLabel"));
        // Row 1 starts as "old name", so taking names visibly replaces it with "[UA] Сервер".
        testing::FillList(*form, std::vector<std::pair<std::string, std::string>>{{servers->Address(0), "[RU] Сервер для своих"},
                                                                                  {servers->Address(1), "old name"}});
    }
    void QueryAll()
    {
        QTest::keyClick(form.get(), Qt::Key_F5);
        // Waits up to 10000 ms for the hint to end with "servers answered". On timeout the message
        // shows the hint it had reached.
        ASSERT_TRUE(QTest::qWaitFor([&] { return hint->text().endsWith(QStringLiteral("servers answered")); }, 10000))
            << hint->text().toStdString();
    }
    QString Cell(int row, int column) const { return view->model()->index(row, column).data().toString(); }
    void TakeNames()
    {
        // Selects every row, so the action applies to both servers.
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QAction* take = testing::Child<QAction>(*form, "takeNamesAction");
        QMenu* menu = testing::Child<QMenu>(*form, "listMenu");
        // Emits aboutToShow without opening the menu, letting the menu update its actions as if it
        // had been opened. The next line then expects the take-names action to be enabled.
        emit menu->aboutToShow();
        ASSERT_TRUE(take->isEnabled());
        take->trigger();
    }
    std::string StoredChoice() const
    {
        return ReadCodePageChoice(SettingsFile(testing::SettingsIn(settingsDir).file));
    }

    std::unique_ptr<FakeA2sServers> servers;
    QLabel* hint = nullptr;
};

// Index of the map column. The name column is the literal 2 used below.
constexpr int kMapColumn = 5;

TEST_F(ServerTextEncodingTest, AutomaticFollowsTheWindowsLanguage)
{
    // Pairs of settings text and the expected map cell. Under ru and uk the map decodes to the
    // Cyrillic text. Under pl it reads the same as after the explicit windows-1250 choice below,
    // and under de the same as automatic under German.
    const std::pair<const char*, const char*> cases[] = {
        {"[Language]\r\nLanguage=ru\r\n", "карта"},
        {"[Language]\r\nLanguage=uk\r\n", "карта"},
        {"[Language]\r\nLanguage=pl\r\n", "ęŕđňŕ"},
        {"[Language]\r\nLanguage=de\r\n", "êàðòà"},
    };
    // Each pass opens a fresh window on its own settings. The UTF-8 server's map reads unchanged
    // in every pass.
    for (const auto& [settings, map] : cases) {
        Start(settings);
        QueryAll();
        EXPECT_EQ(Cell(0, kMapColumn), QString::fromUtf8(map)) << settings;
        EXPECT_EQ(Cell(1, kMapColumn), "de_dust2") << settings;
    }
    // The menu names what automatic comes to.
    Start("[Language]\r\nLanguage=ru\r\n");
    EXPECT_EQ(testing::Child<QAction>(*form, "Encoding_auto")->text(), "automatic: Cyrillic (Windows-1251)");
    EXPECT_TRUE(testing::Child<QAction>(*form, "Encoding_auto")->isChecked());
}

TEST_F(ServerTextEncodingTest, TheChoiceInTheLanguageMenuIsKeptAndReadFromTheNextQuery)
{
    // The saved CodePage takes precedence over the German language, and the Cyrillic map shows
    // that.
    Start("[Language]\r\nLanguage=de\r\n[Status]\r\nCodePage=windows-1251\r\n");
    EXPECT_TRUE(testing::Child<QAction>(*form, "Encoding_windows-1251")->isChecked());
    QueryAll();
    EXPECT_EQ(Cell(0, kMapColumn), "карта");
    TakeNames();
    EXPECT_EQ(Cell(0, 2), kRussianName);
    EXPECT_EQ(Cell(1, 2), "[UA] Сервер");

    // The language menu's submenu.
    QMenu* languages = testing::Child<QMenu>(*form, "LanguageMenu");
    QMenu* encodings = testing::Child<QMenu>(*form, "ServerTextEncodingMenu");
    ASSERT_TRUE(languages && encodings);
    EXPECT_TRUE(languages->actions().contains(encodings->menuAction()));
    testing::Child<QAction>(*form, "Encoding_windows-1250")->trigger();
    // The choice is written to the settings file as soon as it is triggered, while the window is
    // still open.
    EXPECT_EQ(StoredChoice(), "windows-1250");
    EXPECT_TRUE(testing::Child<QAction>(*form, "Encoding_windows-1250")->isChecked());
    QueryAll();
    EXPECT_EQ(Cell(0, kMapColumn), "ęŕđňŕ");

    testing::Child<QAction>(*form, "Encoding_auto")->trigger();
    EXPECT_EQ(StoredChoice(), "auto");
    QueryAll();
    EXPECT_EQ(Cell(0, kMapColumn), "êàðòà"); // German: Windows-1252
}

TEST_F(ServerTextEncodingTest, TakeNamesKeepsANameThatCouldNotBeRead)
{
    // GBK cannot read the Russian name whole: it keeps the name it had.
    Start("[Status]\r\nCodePage=windows-936\r\n");
    QueryAll();
    TakeNames();
    EXPECT_EQ(Cell(0, 2), kRussianName);
    EXPECT_EQ(Cell(1, 2), "[UA] Сервер");
    // One name was kept, the Russian one. The Ukrainian name was still taken.
    EXPECT_EQ(hint->text(), "kept 1 name that the server sent in an unknown encoding");
}

} // namespace
} // namespace quornel::ui
