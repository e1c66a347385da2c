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

WindowCommands::WindowCommands(QWidget& window, Dialogs& dialogs, Guard guard)
    : QObject(&window), window_(window), dialogs_(dialogs), guard_(std::move(guard)), menu_(new QMenu(&window))
{
    menu_->setObjectName(QStringLiteral("WindowMenu"));
    stayOnTopItem_ = menu_->addAction(stayOnTopCaption_);
    stayOnTopItem_->setObjectName(QStringLiteral("StayOnTopItem"));
    stayOnTopItem_->setCheckable(true);
    contactInfoItem_ = menu_->addAction(contactInfoCaption_);
    contactInfoItem_->setObjectName(QStringLiteral("ContactInfoItem"));
    for (const auto& [item, command] : {std::pair{stayOnTopItem_, WindowCommand::StayOnTop},
                                        std::pair{contactInfoItem_, WindowCommand::ContactInfo}}) {
        item->setVisible(false); // shown only where there is no system menu
        connect(item, &QAction::triggered, this, [this, command = command] { Run(command); });
    }

    // A submenu of the background menu; the system menu's item opens it on its own.
    languageMenu_ = new QMenu(languageCaption_, menu_);
    languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
    languageMenu_->menuAction()->setObjectName(QStringLiteral("LanguageItem"));
    languageMenu_->menuAction()->setStatusTip(tr("the language of the window, from the next start"));
    languageMenu_->menuAction()->setVisible(false);
    menu_->addMenu(languageMenu_);
    auto* group = new QActionGroup(languageMenu_);
    const auto choice = [this, group](const QString& code, const QString& caption) {
        QAction* item = languageMenu_->addAction(caption);
        item->setObjectName(QStringLiteral("Language_") + code);
        item->setData(code);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] { emit languageChosen(code); });
    };
    //: The language menu's first item: follow the system's language.
    choice(QString::fromLatin1(kSystemLanguage), tr("system"));
    languageMenu_->addSeparator();
    for (const Language& language : Languages())
        choice(QString::fromLatin1(language.code), QString::fromUtf8(language.name));
}

void WindowCommands::ShowLanguageChoice(const QString& choice)
{
    for (QAction* item : languageMenu_->actions()) {
        if (item->isCheckable())
            item->setChecked(item->data().toString() == choice);
    }
}

void WindowCommands::AddToLanguageMenu(QMenu* menu)
{
    languageMenu_->addSeparator();
    languageMenu_->addMenu(menu);
}

void WindowCommands::AttachToSystemMenu()
{
    if (!AppendSystemMenuCommands(&window_, stayOnTopCaption_, contactInfoCaption_, languageCaption_ + QStringLiteral(" ..."))) {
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
            languageMenu_->popup(QCursor::pos());
            break;
        default:
            break;
        }
    });
}

bool WindowCommands::HasBackgroundMenu() const
{
    return stayOnTopItem_->isVisible();
}

void WindowCommands::PopupBackgroundMenu(const QPoint& globalPos)
{
    stayOnTopItem_->setChecked(stayOnTop_);
    menu_->popup(globalPos);
}

} // namespace quornel::ui
