#include "ui/Language.h"

#include "common/Translate.h"
#include "ui/qt/QtText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace quornel::ui {

namespace {

constexpr std::array kLanguages{
    Language{"en", "English"},
    Language{"ru", "Русский"},
    Language{"uk", "Українська"},
    Language{"pt_BR", "Português (Brasil)"},
    Language{"pl", "Polski"},
    Language{"tr", "Türkçe"},
    Language{"de", "Deutsch"},
    Language{"es", "Español"},
    Language{"zh_CN", "简体中文"},
};

bool Known(const QString& code)
{
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code))
            return true;
    }
    return false;
}

// One of ours for a language tag, or none.
QString Translation(const QString& tag)
{
    const QLocale locale(tag);
    switch (locale.language()) {
    case QLocale::English:
        return QStringLiteral("en");
    case QLocale::Russian:
        return QStringLiteral("ru");
    case QLocale::Ukrainian:
        return QStringLiteral("uk");
    case QLocale::Portuguese:
        return QStringLiteral("pt_BR");
    case QLocale::Polish:
        return QStringLiteral("pl");
    case QLocale::Turkish:
        return QStringLiteral("tr");
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::Spanish:
        return QStringLiteral("es");
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? QString() : QStringLiteral("zh_CN");
    default:
        return QString();
    }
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

std::span<const Language> Languages()
{
    return kLanguages;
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
    if (Known(language))
        QLocale::setDefault(WindowLocale(language));
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || language == QLatin1String("en") || !Known(language))
        return;
    const auto install = [this, app](const QString& name, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(name, folder))
            return false;
        app->installTranslator(translator.get());
        translators_.push_back(std::move(translator));
        return true;
    };
    loaded_ = install(QStringLiteral("quornel_") + language, QStringLiteral(":/i18n"));
    install(QStringLiteral("qtbase_") + language, QtTranslationsFolder());
    if (loaded_)
        SetTranslator(&TranslateWithQt);
}

Translations::~Translations()
{
    QLocale::setDefault(previousLocale_);
    if (loaded_)
        SetTranslator(nullptr);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        for (const auto& translator : translators_)
            app->removeTranslator(translator.get());
    }
}

} // namespace quornel::ui
