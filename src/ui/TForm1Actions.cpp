/*
 * Runs the main window's list and window commands. Each handler wraps its work in RunGuarded,
 * which catches what escapes the operation and shows it in an error box, then runs a close that
 * was held back while an add or a paste waited. The list handlers pass controls_, List and Sort to
 * the free functions of the same names.
 */
#include "ui/TForm1.h"

#include "core/AddressLine.h"
#include "core/Errors.h"
#include "core/ListCommands.h"
#include "ui/Platform.h"
#include "ui/QtText.h"
#include "ui/ServerListModel.h"
#include "ui/SpeedButton.h"
#include "ui/WidgetControls.h"

#include <QAction>
#include <QLabel>
#include <QMetaObject>

#include <exception>

namespace quornel::ui {

namespace {

const char* const kContactInfo =
    "Quornel v1.6\r\n"
    "coded by  ][ Moltrix ][\r\n"
    "\r\n"
    "favourite servers list editor for CS";

} // namespace

void TForm1::RunGuarded(const std::function<void()>& operation)
{
    // An AbortError ends the operation silently; any other exception becomes a message box.
    try {
        operation();
    } catch (const AbortError&) {
    } catch (const std::exception& error) {
        ShowDefaultError(error.what());
    } catch (...) {
        ShowDefaultError("unknown error");
    }
    // A close that was held back runs only once nothing waits any more; queued, it runs after this
    // handler returns.
    if (closePending_ && !Busy()) {
        closePending_ = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void TForm1::ShowDefaultError(const std::string& message)
{
    // The message box is wrapped too, so a failure while showing the error cannot escape the
    // handler.
    try {
        UserDialogs.ShowMessageBox(DefaultErrorDisplayText(message), kTitle, mb::Ok | mb::IconError);
    } catch (...) {
        // Nothing may cross the event loop, not even a failing message box.
    }
}

void TForm1::rxsbAddClick()
{
    RunGuarded([this] {
        HostNameResolver resolver(Lookup);
        quornel::rxsbAddClick(*controls_, List, Sort, resolver);
    });
}

void TForm1::rxsbSubClick()
{
    RunGuarded([this] { quornel::rxsbSubClick(List, *controls_); });
}

void TForm1::rxsbClrAllClick()
{
    RunGuarded([this] { quornel::rxsbClrAllClick(List, *controls_, UserDialogs); });
}

void TForm1::pmiCSNClick()
{
    RunGuarded([this] { quornel::pmiCSNClick(List, UserDialogs); });
}

void TForm1::lvSvrListColumnClick(int column)
{
    RunGuarded([this, column] {
        quornel::lvSvrListColumnClick(List, Sort, column);
        // The model is told only after the list function has updated Sort.
        model_->SortStateChanged();
    });
}

void TForm1::PopupMenu2Popup()
{
    // The context menu's copy items follow the copy button; the separator N1 is left alone.
    const bool enabled = rxsbCopy->isEnabled();
    for (QAction* item : {pmiCopy1, pmiCopy2, pmiCopy3, pmiCSN})
        item->setEnabled(enabled);
}

void TForm1::ApplicationEventsMessage(int command)
{
    RunGuarded([this, command] {
        if (command == kStayOnTopCommand) {
            // A toggle updates the background menu's check, the system menu's check and the window
            // flag together.
            StayOnTop = !StayOnTop;
            StayOnTopItem->setChecked(StayOnTop);
            SetSystemMenuCheck(this, StayOnTopCaption, StayOnTop);
            SetStayOnTop(this, StayOnTop);
        } else if (command == kContactInfoCommand) {
            UserDialogs.ShowMessageBox(kContactInfo, "Information", mb::Ok | mb::IconInformation);
        }
    });
}

void TForm1::ApplicationEventsHint(const QString& hint)
{
    // The panel has one line.
    QString line = hint;
    // Only "\r\n" pairs are joined: "a\r\nb" becomes "a b", while a lone "\n" stays.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    StatusPanel1->setText(line);
}

} // namespace quornel::ui
