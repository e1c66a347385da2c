/*
 * Keeps the window's one encoding setting in a function-local static: the code page chosen, the
 * one the window's language suggests, and the one the choice comes to. The setters recompute all
 * three from the choice and the stored language. BackgroundQuery and StatusController read
 * ServerTextCodePage when they start a query. ServerTextEncodingMenu adds one checkable action per
 * choice to an action group and marks the current choice through ShowChoice.
 */
#include "ui/status/ServerTextEncoding.h"

#include "status/ServerText.h"
#include "ui/qt/QtText.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

namespace quornel::ui {

namespace {

// The window's one setting of it (the window's thread only).
struct Encoding {
    std::string choice{status::kAutomaticCodePage};
    std::string automatic = status::CodePageForLanguage("en"); // the window's language's
    std::string codePage = automatic;
    std::string language = "en";
};

Encoding& Current()
{
    // Built on first use, so the defaults computed by CodePageForLanguage do not depend on the
    // order in which other files' globals are initialized.
    static Encoding encoding;
    return encoding;
}

} // namespace

void SetServerTextEncoding(const std::string& choice, const QString& windowLanguage)
{
    Current().language = FromQt(windowLanguage);
    SetServerTextEncoding(choice);
}

void SetServerTextEncoding(const std::string& choice)
{
    Encoding& current = Current();
    // A name that CodePageNamed does not know falls back to automatic instead of being kept.
    current.choice = status::CodePageNamed(choice).value_or(std::string(status::kAutomaticCodePage));
    // Both derived values are recomputed even when only the choice changed, since the two-argument
    // overload may have just set a new language.
    current.automatic = status::CodePageForLanguage(current.language);
    current.codePage = status::ChosenCodePage(current.choice, current.language);
}

std::string ServerTextEncodingChoice()
{
    return Current().choice;
}

std::string ServerTextCodePage()
{
    return Current().codePage;
}

QString CodePageCaption(const std::string& codePage)
{
    for (const status::CodePage& page : status::LegacyCodePages()) {
        if (codePage == page.name)
            return QCoreApplication::translate("codepage", page.caption);
    }
    // A name not among the legacy code pages is shown as it is, untranslated.
    return ToQt(codePage);
}

ServerTextEncodingMenu::ServerTextEncodingMenu(QWidget* parent) : QMenu(parent)
{
    //: The menu of the code pages that servers' names, maps and players are read in when they are not UTF-8.
    setTitle(tr("server text encoding"));
    setObjectName(QStringLiteral("ServerTextEncodingMenu"));
    menuAction()->setObjectName(QStringLiteral("ServerTextEncodingItem"));
    menuAction()->setStatusTip(tr("the code page of the servers' names, maps and players that are not UTF-8"));
    group_ = new QActionGroup(this);
    const auto choice = [this](const std::string& name, const QString& caption) {
        QAction* item = addAction(caption);
        // The object name ties the action to its choice, and ShowChoice matches on it to check the
        // right item.
        item->setObjectName(QStringLiteral("Encoding_") + ToQt(name));
        item->setCheckable(true);
        group_->addAction(item);
        const QString chosenName = ToQt(name);
        connect(item, &QAction::triggered, this, [this, chosenName] { emit chosen(chosenName); });
        return item;
    };
    automatic_ = choice(std::string(status::kAutomaticCodePage), QString());
    addSeparator();
    for (const status::CodePage& page : status::LegacyCodePages())
        choice(page.name, QCoreApplication::translate("codepage", page.caption));
    ShowChoice();
}

void ServerTextEncodingMenu::ShowChoice()
{
    //: The encoding menu's first item: the code page that the window's language suggests, named in %1.
    automatic_->setText(tr("automatic: %1").arg(CodePageCaption(Current().automatic)));
    const QString name = QStringLiteral("Encoding_") + ToQt(ServerTextEncodingChoice());
    for (QAction* item : group_->actions())
        item->setChecked(item->objectName() == name);
}

} // namespace quornel::ui
