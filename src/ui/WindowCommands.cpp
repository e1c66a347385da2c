#include "ui/WindowCommands.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace quornel::ui {

namespace {

const char* const kContactInfo =
    "Quornel v1.6\r\n"
    "coded by  ][ Moltrix ][\r\n"
    "\r\n"
    "favourite servers list editor for CS";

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
        connect(item, &QAction::triggered, this, [this, command] { Run(command); });
    }
}

void WindowCommands::AttachToSystemMenu()
{
    if (!AppendSystemMenuCommands(&window_, stayOnTopCaption_, contactInfoCaption_)) {
        stayOnTopItem_->setVisible(true);
        contactInfoItem_->setVisible(true);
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
            dialogs_.ShowMessageBox(kContactInfo, "Information", mb::Ok | mb::IconInformation);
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
