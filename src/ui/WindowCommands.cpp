/*
 * Builds the window's own commands: a background menu with "Stay on Top", "contact info ..." and a
 * language submenu, all hidden until AttachToSystemMenu finds no system menu. Run carries out a
 * command inside the guard it was given. Every language menu, the background menu's first, is kept
 * in languageMenus_. This lets Retranslate and ShowLanguageChoice update all of them at once, and
 * AddLanguageMenu copies its checks from the first. Choosing a language only emits languageChosen.
 */
#include "ui/WindowCommands.h"

#include "Version.h"

#include "ui/Language.h"
#include "ui/qt/QtText.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QWidget>

namespace quornel::ui {

namespace {

// The program's name and its author stay as they are in every language; %1
// is the version.
const char* const kContactInfo = QT_TRANSLATE_NOOP("quornel::ui::WindowCommands",
    "Quornel v%1\r\n"
    "coded by  ][ Moltrix ][\r\n"
    "\r\n"
    "favourite servers list editor for CS");

} // namespace

// The menu and this object are both children of the window and go with it.
WindowCommands::WindowCommands(QWidget& window, Dialogs& dialogs, Guard guard)
    : QObject(&window), window_(window), dialogs_(dialogs), guard_(std::move(guard)), menu_(new QMenu(&window))
{
    menu_->setObjectName(QStringLiteral("WindowMenu"));
    // Captions stay empty until Retranslate, which the constructor calls at its end.
    stayOnTopItem_ = menu_->addAction(QString());
    stayOnTopItem_->setObjectName(QStringLiteral("StayOnTopItem"));
    stayOnTopItem_->setCheckable(true);
    contactInfoItem_ = menu_->addAction(QString());
    contactInfoItem_->setObjectName(QStringLiteral("ContactInfoItem"));
    for (const auto& [item, command] : {std::pair{stayOnTopItem_, WindowCommand::StayOnTop},
                                        std::pair{contactInfoItem_, WindowCommand::ContactInfo}}) {
        item->setVisible(false); // shown only where there is no system menu
        // The init-capture copies the structured binding, which a lambda cannot name directly.
        connect(item, &QAction::triggered, this, [this, command = command] { Run(command); });
    }

    // A submenu of the background menu; the system menu's item opens it on its own.
    languageMenu_ = NewLanguageMenu(menu_, QString());
    languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
    languageMenu_->menuAction()->setVisible(false);
    menu_->addMenu(languageMenu_);
    // The texts are set here, once every menu and item exists.
    Retranslate();
}

QMenu* WindowCommands::NewLanguageMenu(QWidget* parent, const QString& prefix)
{
    auto* languages = new QMenu(parent);
    // The names come from the prefix: a prefix "List" gives "ListLanguageItem", and each item is
    // "List" + "Language_" + its code.
    languages->menuAction()->setObjectName(prefix + QStringLiteral("LanguageItem"));
    auto* group = new QActionGroup(languages);
    const auto choice = [this, languages, group, &prefix](const QString& code, const QString& caption) {
        QAction* item = languages->addAction(caption);
        item->setObjectName(prefix + QStringLiteral("Language_") + code);
        item->setData(code);
        item->setCheckable(true);
        group->addAction(item);
        // The code is copied into the slot, which outlives this call.
        connect(item, &QAction::triggered, this, [this, code] { emit languageChosen(code); });
    };
    // The system choice must stay the first action: Retranslate gives actions().front() its
    // "system" text.
    choice(QString::fromLatin1(kSystemLanguage), QString());
    // The separator is an action too, but it is not checkable, so the check loops pass over it.
    languages->addSeparator();
    for (const Language& language : Languages())
        choice(language.code, language.name);
    // The first menu registered is the background menu's, made in the constructor.
    languageMenus_.push_back(languages);
    return languages;
}

void WindowCommands::AddLanguageMenu(QMenu* menu, const QString& prefix)
{
    QMenu* languages = NewLanguageMenu(menu, prefix);
    menu->addMenu(languages);
    // Checked as the first one is.
    const QList<QAction*> from = languageMenus_.front()->actions();
    const QList<QAction*> to = languages->actions();
    for (qsizetype i = 0; i < from.size() && i < to.size(); ++i)
        to[i]->setChecked(from[i]->isChecked());
    // Gives the new menu its texts; the other menus are set again unchanged.
    Retranslate();
}

void WindowCommands::Retranslate()
{
    stayOnTopCaption_ = tr("Stay on Top");
    contactInfoCaption_ = tr("contact info ...");
    //: The menu item that opens the list of languages.
    languageCaption_ = tr("language");
    stayOnTopItem_->setText(stayOnTopCaption_);
    contactInfoItem_->setText(contactInfoCaption_);
    for (QMenu* languages : languageMenus_) {
        languages->setTitle(languageCaption_);
        languages->menuAction()->setStatusTip(tr("the language of the window"));
        //: The language menu's first item: follow the system's language.
        languages->actions().front()->setText(tr("system"));
    }
    // The system menu's captions are changed only after AttachToSystemMenu put the commands there.
    if (inSystemMenu_)
        SetSystemMenuCaptions(&window_, stayOnTopCaption_, stayOnTop_, contactInfoCaption_, languageCaption_ + QStringLiteral(" ..."));
}

void WindowCommands::ShowLanguageChoice(const QString& choice)
{
    for (QMenu* languages : languageMenus_) {
        for (QAction* item : languages->actions()) {
            // A choice matching no item's data leaves every item unchecked.
            if (item->isCheckable())
                item->setChecked(item->data().toString() == choice);
        }
    }
}

void WindowCommands::AddToLanguageMenu(QMenu* menu)
{
    languageMenu_->addSeparator();
    languageMenu_->addMenu(menu);
}

void WindowCommands::AttachToSystemMenu()
{
    // Falls back to the background menu when the system menu cannot take the commands.
    inSystemMenu_ = AppendSystemMenuCommands(&window_, stayOnTopCaption_, contactInfoCaption_, languageCaption_ + QStringLiteral(" ..."));
    if (!inSystemMenu_) {
        stayOnTopItem_->setVisible(true);
        contactInfoItem_->setVisible(true);
        languageMenu_->menuAction()->setVisible(true);
    }
}

void WindowCommands::Run(WindowCommand command)
{
    guard_([this, command] {
        switch (command) {
        case WindowCommand::StayOnTop:
            stayOnTop_ = !stayOnTop_;
            stayOnTopItem_->setChecked(stayOnTop_);
            SetSystemMenuCheck(&window_, stayOnTopCaption_, stayOnTop_);
            SetStayOnTop(&window_, stayOnTop_);
            break;
        case WindowCommand::ContactInfo:
            //: The caption of the contact info's message box.
            dialogs_.ShowMessageBox(FromQt(tr(kContactInfo).arg(QString::fromLatin1(kVersion))), FromQt(tr("Information")), mb::Ok | mb::IconInformation);
            break;
        case WindowCommand::Language:
            // Opens at the mouse, the way the system menu's "language ..." item shows the submenu.
            languageMenu_->popup(QCursor::pos());
            break;
        default:
            break;
        }
    });
}

bool WindowCommands::HasBackgroundMenu() const
{
    // Visible only after AttachToSystemMenu fell back to the background menu.
    return stayOnTopItem_->isVisible();
}

void WindowCommands::PopupBackgroundMenu(const QPoint& globalPos)
{
    // The check is set from stayOnTop_ before each popup.
    stayOnTopItem_->setChecked(stayOnTop_);
    menu_->popup(globalPos);
}

} // namespace quornel::ui
