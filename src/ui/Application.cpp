#include "ui/Application.h"

#include "favorites/LastList.h"
#include "platform/RunningMark.h"
#include "settings/SettingsFile.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/qt/QtClipboard.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtHostLookup.h"
#include "ui/qt/QtText.h"
#include "ui/widgets/ProgramIcon.h"

#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace quornel::ui {

namespace {

// --help and --version are answered before the application object exists, so
// that they work without a display. Anything else is left to QApplication
// (its own options such as -platform) and checked again once it has run.
std::optional<int> AnswerInformationOptions(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Keeps the list of favourite servers of the CS server browser."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(arguments);
    if (parser.isSet(version)) {
        std::printf("quornel %s\n", kVersion);
        return 0;
    }
    if (parser.isSet(help)) {
        // Without an application object the parser cannot name the program.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("quornel"))), stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace

SettingsLocation ProgramSettingsLocation()
{
    const std::string programDir = FromQt(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quornel");
    const std::string cacheFolder = UserCacheFolder();
    return {programDir, ChooseSettingsFile(programDir, FromQt(QDir::toNativeSeparators(configDir))),
            cacheFolder.empty() ? std::string() : LastListFileName(cacheFolder)};
}

int RunApplication(int argc, char** argv, const std::function<void(MainWindow&)>& beforeShow)
{
    if (const std::optional<int> exitCode = AnswerInformationOptions(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    // For the installer and the uninstaller: the program's files are in use.
    const RunningMark running;
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    {
        QCommandLineParser parser;
        parser.addHelpOption();
        parser.addVersionOption();
        if (!parser.parse(QApplication::arguments())) {
            std::fprintf(stderr, "quornel: %s\n", qPrintable(parser.errorText()));
            return 2;
        }
    }
    // No display name: the platform would append it to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Quornel"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quornel.Quornel"));
    QApplication::setWindowIcon(ProgramIcon());

    // The language is read before any window exists; a change in the
    // window's menu puts another in place at once.
    const SettingsLocation settings = ProgramSettingsLocation();
    Translations translations(PickLanguage(StoredLanguage(SettingsFile(settings.file)), QLocale::system().uiLanguages()));

    QtDialogs dialogs;
    QtHostLookup lookup;
    QtClipboard clipboard;
    MainWindow form(dialogs, lookup, clipboard, settings);
    dialogs.SetParent(&form);
    form.SetLanguageSwitch([&translations](const QString& choice) {
        translations.Switch(PickLanguage(choice, QLocale::system().uiLanguages()));
    });
    if (beforeShow)
        beforeShow(form);
    form.show();
    return app.exec();
}

} // namespace quornel::ui
