#pragma once

#include "settings/SettingsFile.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

class QTranslator;

namespace quornel::ui {

// A language the window speaks: its code as the translations' files name it
// (quornel_pt_BR.qm) and its name in its own words, UTF-8.
struct Language {
    const char* code;
    const char* name;
};

// English first, then the translations.
std::span<const Language> Languages();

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
// translation, else English. A language without its region takes ours
// ("pt" is Brazil's); Chinese in traditional characters is not given the
// simplified ones.
QString PickLanguage(const QString& stored, const QStringList& uiLanguages);

// The program's texts and Qt's own (the Yes and No of a message box, the
// file dialogs) in one language, and its forms of dates and numbers
// (QLocale's default), installed for as long as this lives.
// English, or a language without files, installs nothing.
class Translations final {
public:
    explicit Translations(const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // True when the program's own texts were found.
    bool Loaded() const { return loaded_; }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
    QLocale previousLocale_;
    bool loaded_ = false;
};

} // namespace quornel::ui
