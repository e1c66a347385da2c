#pragma once

#include <QMenu>
#include <QString>

#include <string>

class QActionGroup;

namespace quornel::ui {

// The code page in which the window reads the servers' texts that are not
// UTF-8 (status::MakeServerTextUtf8): the one chosen, or for
// status::kAutomaticCodePage the window's language's. The main window sets
// it from its settings and language at its start and when either changes;
// every query the window starts reads it then. The window's thread only.
void SetServerTextEncoding(const std::string& choice, const QString& windowLanguage);
// Another choice, the window's language as it was set.
void SetServerTextEncoding(const std::string& choice);
// status::kAutomaticCodePage or a code page's name.
std::string ServerTextEncodingChoice();
// The ICU converter name that the choice comes to.
std::string ServerTextCodePage();

// The window's name of a code page ("Cyrillic (Windows-1251)"), translated.
QString CodePageCaption(const std::string& codePage);

// The "server text encoding" menu: "automatic" (with the code page it comes
// to) and every code page offered, the choice checked. A choice emits chosen.
class ServerTextEncodingMenu final : public QMenu {
    Q_OBJECT
public:
    explicit ServerTextEncodingMenu(QWidget* parent = nullptr);

    // Checks the choice as ServerTextEncodingChoice gives it, and names what
    // "automatic" comes to.
    void ShowChoice();

signals:
    // status::kAutomaticCodePage or a code page's name.
    void chosen(const QString& choice);

private:
    QActionGroup* group_ = nullptr;
    QAction* automatic_ = nullptr;
};

} // namespace quornel::ui
