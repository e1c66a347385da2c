/*
 * Tests how the program picks, stores and applies its interface language. PickLanguage is checked
 * against a table pairing a stored choice with the system's language list. StoredLanguage and
 * StoreLanguage are round-tripped through a settings file alongside another section. A
 * Translations object turns the window, Qt's own strings and the command dialogs Russian while it
 * lives, and English returns once it is gone. The menu test routes both language menus through
 * Translations::Switch and checks that shown, hidden and child windows all retranslate and that
 * the choice is saved; last, the carried language list is checked.
 */
#include "WindowTestSupport.h"

#include "settings/SettingsFile.h"
#include "ui/Language.h"
#include "ui/files/FileCommands.h"
#include "ui/files/PredefinedPathsWindow.h"
#include "ui/find/FindServersWindow.h"
#include "ui/find/FoundModel.h"
#include "ui/status/ServerDetailsPane.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace quornel::testing {
namespace {

TEST(LanguageChoice, StoredChoiceThenSystemLanguagesThenEnglish)
{
    // Each case gives the stored setting, the system's UI languages in order of preference, and
    // the code PickLanguage must return. For example, {"fr-FR", "pl-PL", "de-DE"} skips French,
    // finds Polish and never reaches German. An English entry ends the search at "en" even when a
    // later language has a translation.
    const struct {
        const char* stored;
        QStringList system;
        const char* expected;
    } cases[] = {
        {"system", {"ru-RU"}, "ru"},
        {"de", {"ru-RU"}, "de"},              // the menu's choice wins
        {"en", {"ru-RU"}, "en"},
        {"fr", {"uk-UA"}, "uk"},              // an unknown stored value is the system's
        {"system", {"pt-BR"}, "pt_BR"},
        {"system", {"pt"}, "pt_BR"},          // Portuguese without its region reads Brazil's
        {"system", {"pt-PT"}, "pt_BR"},
        {"system", {"zh-Hans-CN"}, "zh_CN"},
        {"system", {"zh-CN"}, "zh_CN"},
        {"system", {"zh-Hant-TW", "en-US"}, "en"}, // traditional characters are not given simplified ones
        {"system", {"fr-FR", "pl-PL", "de-DE"}, "pl"}, // the first language that has a translation
        {"system", {"en-GB", "ru-RU"}, "en"}, // English wanted before Russian
        {"system", {"fr-FR", "ja-JP"}, "en"},
        {"system", {}, "en"},
        {"system", {"C"}, "en"},
    };
    // The streamed stored value and system list name the failing row, which the loop alone would
    // not.
    for (const auto& c : cases) {
        EXPECT_EQ(ui::PickLanguage(QString::fromLatin1(c.stored), c.system), QString::fromLatin1(c.expected))
            << c.stored << " " << c.system.join(QLatin1Char(',')).toStdString();
    }
}

TEST(LanguageChoice, StoredInTheSettingsFileOwnSection)
{
    QTemporaryDir dir;
    // The file sits in a temporary folder that QTemporaryDir removes at the end of the test.
    const std::string fileName = ui::FromQt(dir.filePath(QStringLiteral("Quornel.ini")));
    {
        // The inner scope destroys this SettingsFile before the file is reopened below, so the
        // second read comes from disk.
        SettingsFile file(fileName);
        EXPECT_EQ(ui::StoredLanguage(file), QStringLiteral("system")); // nothing stored yet
        // A value in another section, written first, shows that storing the language leaves the
        // rest of the file alone.
        file.WriteString("Watches", "Every", "30");
        ui::StoreLanguage(file, QStringLiteral("zh_CN"));
        // The file on disk changes only here; without this call the reopened file would read
        // "system".
        file.UpdateFile();
    }
    SettingsFile file(fileName);
    EXPECT_EQ(ui::StoredLanguage(file), QStringLiteral("zh_CN"));
    EXPECT_EQ(file.ReadString("Watches", "Every"), "30");
    // An unknown value under the "Language" key reads back as "system", the same as nothing
    // stored.
    file.WriteString("Language", "Language", "klingon");
    EXPECT_EQ(ui::StoredLanguage(file), QStringLiteral("system"));
}

// WindowFixture supplies the form, view and recorded dialogs used by these tests.
class RussianWindowTest : public WindowFixture {};

TEST_F(RussianWindowTest, ShowsItsTextsAndQtsOwnInRussian)
{
    {
        // The translations apply only for this block; their destruction at the closing brace is
        // what the English checks after it rely on.
        const ui::Translations russian(QStringLiteral("ru"));
        ASSERT_TRUE(russian.Loaded());
        ASSERT_TRUE(ShowWindow());
        // Two rows take the Russian form for 2 to 4: "адреса".
        FillList(*form, std::vector<std::pair<std::string, std::string>>{{"1.2.3.4:27015", "a"}, {"5.6.7.8:27015", "b"}});
        EXPECT_EQ(Find<QLabel>("countLabel")->text(), QStringLiteral(" 2 адреса"));
        // Three more rows make 5, which takes the form "адресов".
        FillList(*form, std::vector<std::pair<std::string, std::string>>(3, {"9.9.9.9:27015", "c"}));
        EXPECT_EQ(Find<QLabel>("countLabel")->text(), QStringLiteral(" 5 адресов"));
        // Large numbers in the language's own form, whatever the system's.
        FillList(*form, std::vector<std::pair<std::string, std::string>>(1229, {"9.9.9.9:27015", "c"}));
        // 1229 more rows make 1234, which ends in 4 and so takes "адреса" again, grouped with a
        // no-break space.
        EXPECT_EQ(Find<QLabel>("countLabel")->text(), QStringLiteral(" 1\u00a0234 адреса"));
        EXPECT_EQ(Button("addButton")->statusTip(), QStringLiteral("добавить адрес сервера"));
        // Only the text from the tooltip's third line onward is compared.
        EXPECT_EQ(Button("copyButton")->toolTip().section(QLatin1Char('\n'), 2),
                  QStringLiteral("Ctrl+A выделяет все строки"));
        EXPECT_EQ(Find<QAction>("queryAction")->text(), QStringLiteral("опросить серверы"));
        // Column 1 holds the server address.
        EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Адрес сервера"));
        EXPECT_EQ(Find<QAction>("LanguageItem")->text(), QStringLiteral("язык"));
        // Qt's own buttons speak the same language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
        // And so do the questions that come from the list's commands.
        dialogs.answers.push_back(DialogAnswer::No);
        // Clearing asks first; the queued No answer is taken and recorded instead of a real dialog
        // opening.
        QTest::mouseClick(Button("clearButton"), Qt::LeftButton);
        ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
        EXPECT_EQ(dialogs.messageBoxes[0].text, "вы уверены?");
        EXPECT_EQ(dialogs.messageBoxes[0].caption, "очистка всего списка...");
    }
    // Gone with the translations: English as it always was.
    ASSERT_TRUE(ShowWindow());
    // The English count reads 0, not the rows filled inside the block.
    EXPECT_EQ(Find<QLabel>("countLabel")->text(), QStringLiteral(" addr # : 0"));
    EXPECT_EQ(Find<QAction>("queryAction")->text(), QStringLiteral("query servers"));
    FillList(*form, std::vector<std::pair<std::string, std::string>>{{"1.2.3.4:27015", "a"}});
    dialogs.answers.push_back(DialogAnswer::No);
    QTest::mouseClick(Button("clearButton"), Qt::LeftButton);
    // The Russian question is still the first entry, so the English one is the second.
    ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
    EXPECT_EQ(dialogs.messageBoxes[1].text, "are you sure?");
}

// The zip code runs in a module loaded on the first restore, with a
// translation hook of its own: it gets the window's.
TEST_F(RussianWindowTest, MessagesOfTheLoadedZipCodeToo)
{
    const ui::Translations russian(QStringLiteral("ru"));
    ASSERT_TRUE(russian.Loaded());
    ASSERT_TRUE(ShowWindow());
    QTemporaryDir dir;
    // The archive to open does not exist, so the restore fails and reports it.
    dialogs.openFiles = {ui::FromQt(dir.filePath(QStringLiteral("FavSvrLst.zip")))}; // not there
    // A save path is queued in case the restore asks for one before it fails.
    dialogs.saveFiles = {ui::FromQt(dir.filePath(QStringLiteral("ServerBrowser.vdf")))};
    form->Files().RestoreFavorites();
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_NE(dialogs.messageBoxes[0].text.find("не удалось открыть архив"), std::string::npos) << dialogs.messageBoxes[0].text;
    // rfind from position 0 returns 0 only when the text begins with "Файл".
    EXPECT_EQ(dialogs.messageBoxes[0].text.rfind("Файл", 0), 0u) << dialogs.messageBoxes[0].text;
}

TEST_F(RussianWindowTest, TheLanguageMenuSwitchesEveryOpenWindowAtOnce)
{
    // The program starts in English.
    ui::Translations translations(QStringLiteral("en"));
    ASSERT_TRUE(ShowWindow());
    // Both menus pass their choice through PickLanguage with a fixed en-US system list, so
    // "system" resolves to "en" on any machine.
    form->SetLanguageSwitch([&](const QString& choice) { translations.Switch(ui::PickLanguage(choice, {QStringLiteral("en-US")})); });
    EXPECT_TRUE(Find<QAction>("Language_system")->isChecked());
    EXPECT_TRUE(Find<QAction>("ListLanguage_system")->isChecked());
    ui::FindServersWindow& find = form->FindServers();
    find.show();
    // The dialog is never shown, yet its texts must follow the language too.
    ui::PredefinedPathsWindow& paths = form->PredefinedPaths(); // a dialog, made but not open
    // Triggering the action creates the details pane that is checked below.
    form->DetailsAction()->trigger();
    ASSERT_NE(form->Details(), nullptr);
    const auto language = [](const ui::FindServersWindow& window) { return window.findChild<QPushButton*>(QStringLiteral("findButton"))->text(); };

    // Chosen in the list's menu: every window speaks it without a restart.
    Find<QAction>("ListLanguage_ru")->trigger();
    // Language changes are delivered as posted events, so they are sent here before any text is
    // read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(Find<QAction>("queryAction")->text(), QStringLiteral("опросить серверы"));
    EXPECT_EQ(Button("addButton")->statusTip(), QStringLiteral("добавить адрес сервера"));
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Адрес сервера"));
    // With no rows the count takes the form for 0: "адресов".
    EXPECT_EQ(Find<QLabel>("countLabel")->text(), QStringLiteral(" 0 адресов"));
    EXPECT_EQ(Find<QAction>("LanguageItem")->text(), QStringLiteral("язык"));
    EXPECT_EQ(Find<QAction>("ListLanguage_system")->text(), QStringLiteral("как в системе"));
    EXPECT_EQ(Child<QPushButton>(*form->Details(), "detailsRefresh")->text(), QStringLiteral("обновить"));
    EXPECT_EQ(find.windowTitle(), QStringLiteral("поиск серверов"));
    EXPECT_EQ(language(find), QStringLiteral("&найти"));
    EXPECT_EQ(find.Model().headerData(ui::FoundModel::ColumnPlayers, Qt::Horizontal).toString(), QStringLiteral("Игроки"));
    EXPECT_EQ(paths.windowTitle(), QStringLiteral("Пути установки"));
    EXPECT_EQ(Child<QLabel>(paths, "csLabel")->text(), QStringLiteral("Папка CS          :"));
    // The core's texts too, and both menus show the choice, which is kept.
    dialogs.answers.push_back(DialogAnswer::No);
    // With one row in the list the clear button asks its question.
    FillList(*form, std::vector<std::pair<std::string, std::string>>{{"1.2.3.4:27015", "a"}});
    QTest::mouseClick(Button("clearButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].text, "вы уверены?");
    EXPECT_TRUE(Find<QAction>("Language_ru")->isChecked());
    EXPECT_TRUE(Find<QAction>("ListLanguage_ru")->isChecked());
    // The choice is read back from the settings file in the fixture's folder.
    EXPECT_EQ(ui::StoredLanguage(SettingsFile(SettingsIn(settingsDir).file)), QStringLiteral("ru"));

    // And back, from the other menu.
    Find<QAction>("Language_system")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(Find<QAction>("queryAction")->text(), QStringLiteral("query servers"));
    // The count shows the single row filled above.
    EXPECT_EQ(Find<QLabel>("countLabel")->text(), QStringLiteral(" addr # : 1"));
    EXPECT_EQ(language(find), QStringLiteral("&find"));
    EXPECT_EQ(Child<QLabel>(paths, "csLabel")->text(), QStringLiteral("CS Install Dir       :"));
    // Choosing "system" stores "system" itself, not the "en" it resolved to.
    EXPECT_EQ(ui::StoredLanguage(SettingsFile(SettingsIn(settingsDir).file)), QStringLiteral("system"));
}

TEST(LanguageList, TheTranslationsCarriedWithEnglishFirst)
{
    const std::vector<ui::Language>& languages = ui::Languages();
    // At least nine languages are carried.
    ASSERT_GE(languages.size(), 9u);
    EXPECT_EQ(languages.front().code, QStringLiteral("en"));
    // An absent code returns an empty name, so the comparison fails instead of the lookup.
    const auto named = [&](const char* code) {
        for (const ui::Language& language : languages) {
            if (language.code == QLatin1String(code))
                return language.name;
        }
        return QString();
    };
    EXPECT_EQ(named("ru"), QStringLiteral("Русский"));
    EXPECT_EQ(named("pt_BR"), QStringLiteral("Português (Brasil)"));
    EXPECT_EQ(named("zh_CN"), QStringLiteral("简体中文"));
}

} // namespace
} // namespace quornel::testing
