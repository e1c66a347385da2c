#pragma once

#include "settings/SettingsFile.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace quornel::ui {

// A language the window speaks: its code as the translations' files name it
// (quornel_pt_BR.qm) and its name in its own words.
struct Language {
    QString code;
    QString name;
};

// English first, then every translation the program carries (the .qm files
// under :/i18n, one for each .ts file of the sources), by code.
const std::vector<Language>& Languages();

// The stored choice that follows the system's languages.
inline constexpr const char* kSystemLanguage = "system";

namespace ini {
constexpr const char* LanguageSection = "Language";
constexpr const char* LanguageKey = "Language";
} // namespace ini

// The choice in the settings file: kSystemLanguage when none is stored.
QString StoredLanguage(const SettingsFile& file);
// Writes the choice in memory; the file's other sections stay as they are.
void StoreLanguage(SettingsFile& file, const QString& choice);

// The language the window speaks: a stored choice of one of Languages(),
// else the first of the system's languages (most wanted first, as
// QLocale::uiLanguages gives them: "pt-BR", "zh-Hans-CN") that has a
// translation, else English. A language takes a translation of its own
// region first, else one in the same script ("pt" and "pt-PT" read
// Brazil's); Chinese in traditional characters is not given the simplified
// ones.
QString PickLanguage(const QString& stored, const QStringList& uiLanguages);

// The program's texts and Qt's own (the Yes and No of a message box, the
// file dialogs) in one language, and its forms of dates and numbers
// (QLocale's default), installed for as long as this lives, with the core's
// texts (Tr) through them. English, or a language without files, installs
// nothing. Installing another sends every window Qt's LanguageChange, on
// which it sets its texts again.
class Translations final {
public:
    explicit Translations(const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Puts the translations of another language in place of these.
    void Switch(const QString& language);

    // True when the program's own texts were found.
    bool Loaded() const { return loaded_; }

private:
    void Remove();

    std::vector<std::unique_ptr<QTranslator>> translators_;
    QLocale previousLocale_;
    bool loaded_ = false;
};

} // namespace quornel::ui
