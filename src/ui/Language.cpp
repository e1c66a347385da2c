#include "ui/Language.h"

#include "common/Translate.h"
#include "ui/qt/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <utility>

namespace quornel::ui {

namespace {

// The languages' names in their own words, for the menu. A translation
// without a name here shows the one Qt knows.
constexpr std::pair<const char*, const char*> kOwnNames[] = {
    {"en", "English"},
    {"ru", "Русский"},
    {"uk", "Українська"},
    {"pt_BR", "Português (Brasil)"},
    {"pl", "Polski"},
    {"tr", "Türkçe"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"zh_CN", "简体中文"},
};

const QString kTranslationsFolder = QStringLiteral(":/i18n");

QString OwnName(const QString& code)
{
    for (const auto& [known, name] : kOwnNames) {
        if (code == QLatin1String(known))
            return QString::fromUtf8(name);
    }
    return QLocale(code).nativeLanguageName();
}

bool Known(const QString& code)
{
    const std::vector<Language>& languages = Languages();
    return std::any_of(languages.begin(), languages.end(), [&](const Language& language) { return language.code == code; });
}

// One of ours for a language tag, or none: the language in the tag's own
// region, else in its script.
QString Translation(const QString& tag)
{
    const QLocale wanted(tag);
    if (wanted.language() == QLocale::C)
        return QString();
    QString sameScript;
    for (const Language& language : Languages()) {
        const QLocale ours(language.code);
        if (ours.language() != wanted.language() || ours.script() != wanted.script())
            continue;
        if (ours.territory() == wanted.territory())
            return language.code;
        if (sameScript.isEmpty())
            sameScript = language.code;
    }
    return sameScript;
}

// The dates and numbers of the window's language: the system's when it speaks
// that language (its region's forms), else the language's own.
QLocale WindowLocale(const QString& language)
{
    const QLocale locale(language);
    return QLocale::system().language() == locale.language() ? QLocale::system() : locale;
}

// Qt's own translations: its translations folder on Linux; on Windows the
// folder beside the program that the zip and the installer bring.
QString QtTranslationsFolder()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// The core's texts (Tr) through the window's translators.
std::string TranslateWithQt(const char* context, const char* text, const char* disambiguation, int n)
{
    return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

} // namespace

const std::vector<Language>& Languages()
{
    static const std::vector<Language> languages = [] {
        std::vector<Language> found{{QStringLiteral("en"), OwnName(QStringLiteral("en"))}};
        const QStringList files = QDir(kTranslationsFolder).entryList({QStringLiteral("quornel_*.qm")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            const QString code = file.mid(8, file.size() - 8 - 3); // quornel_CODE.qm
            found.push_back({code, OwnName(code)});
        }
        return found;
    }();
    return languages;
}

QString StoredLanguage(const SettingsFile& file)
{
    const QString choice = ToQt(file.ReadString(ini::LanguageSection, ini::LanguageKey)).trimmed();
    return Known(choice) ? choice : QString::fromLatin1(kSystemLanguage);
}

void StoreLanguage(SettingsFile& file, const QString& choice)
{
    file.WriteString(ini::LanguageSection, ini::LanguageKey, FromQt(Known(choice) ? choice : QString::fromLatin1(kSystemLanguage)));
}

QString PickLanguage(const QString& stored, const QStringList& uiLanguages)
{
    if (Known(stored))
        return stored;
    for (const QString& tag : uiLanguages) {
        if (QString code = Translation(tag); !code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

Translations::Translations(const QString& language)
{
    Switch(language);
}

Translations::~Translations()
{
    Remove();
}

void Translations::Switch(const QString& language)
{
    Remove();
    if (Known(language))
        QLocale::setDefault(WindowLocale(language));
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || language == QLatin1String("en") || !Known(language))
        return;
    const QLocale locale(language);
    const auto install = [this, app, &locale](const QString& name, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(locale, name, QStringLiteral("_"), folder))
            return false;
        app->installTranslator(translator.get());
        translators_.push_back(std::move(translator));
        return true;
    };
    // The core's texts are asked for as soon as Qt's event reaches a window.
    SetTranslator(&TranslateWithQt);
    loaded_ = install(QStringLiteral("quornel"), kTranslationsFolder);
    install(QStringLiteral("qtbase"), QtTranslationsFolder());
    if (!loaded_)
        SetTranslator(nullptr);
}

void Translations::Remove()
{
    QLocale::setDefault(previousLocale_);
    SetTranslator(nullptr);
    loaded_ = false;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        for (const auto& translator : translators_)
            app->removeTranslator(translator.get());
    }
    translators_.clear();
}

} // namespace quornel::ui
