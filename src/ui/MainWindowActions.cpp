/*
 * The list commands and the window commands, each run through RunGuarded. RunGuarded catches what
 * the operation throws and shows the list state. It then shows any error in a message box, and
 * closes the window once a close left pending can go ahead and nothing waits for lookups. Add
 * gives the typed line to the session with a resolver over the host lookup, and puts the entry
 * text it returns back in the box.
 */
#include "ui/MainWindow.h"

#include "address/AddressLine.h"
#include "common/Errors.h"
#include "ui/Platform.h"
#include "ui/QtText.h"
#include "ui/ServerListModel.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>

#include <exception>
#include <optional>
#include <string>

namespace quornel::ui {

namespace {

// The text that the contact info window command shows in an information box.
const char* const kContactInfo =
    "Quornel v1.6\r\n"
    "coded by  ][ Moltrix ][\r\n"
    "\r\n"
    "favourite servers list editor for CS";

} // namespace

void MainWindow::RunGuarded(const std::function<void()>& operation)
{
    std::optional<std::string> failure;
    // An AbortError ends the operation silently; a standard exception keeps its own text, and
    // anything else gets a fixed text.
    try {
        operation();
    } catch (const AbortError&) {
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    // Shown before any error box, so the count and the commands are current while the box is up,
    // also after an abort.
    ShowListState();
    if (failure)
        ShowDefaultError(*failure);
    // Queued, so that the close runs only after this operation has returned to the event loop.
    if (closePending_ && !Busy()) {
        closePending_ = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void MainWindow::ShowDefaultError(const std::string& message)
{
    try {
        UserDialogs.ShowMessageBox(DefaultErrorDisplayText(message), kTitle, mb::Ok | mb::IconError);
    } catch (...) {
        // Nothing may cross the event loop, not even a failing message box.
    }
}

void MainWindow::AddTypedLine()
{
    RunGuarded([this] {
        HostNameResolver resolver(Lookup);
        const AddResult result = quornel::AddTypedLine(session_, FromQt(addressEdit->text()), resolver);
        addressEdit->setText(ToQt(result.entryText));
        addressEdit->setFocus(Qt::OtherFocusReason);
        addressEdit->selectAll();
        // Rethrown only after the box is updated, focused and selected, so a failed add still
        // leaves the returned text ready to edit.
        if (result.failure)
            std::rethrow_exception(result.failure);
    });
}

void MainWindow::RemoveSelected()
{
    RunGuarded([this] { session_.RemoveSelected(); });
}

void MainWindow::ClearList()
{
    RunGuarded([this] { session_.ClearList(UserDialogs); });
}

void MainWindow::RenameSelected()
{
    RunGuarded([this] { session_.RenameSelected(UserDialogs); });
}

void MainWindow::SortByColumn(int column)
{
    RunGuarded([this, column] {
        // The ping column and those after it sort by status; the address and name columns first
        // drop the status sort, and the model hears of it only when the session reports that the
        // order changed.
        if (column >= ColumnPing) {
            SortByStatus(column);
            return;
        }
        if (column == ColumnAddress || column == ColumnName) {
            statusSort_ = {};
            model_->SetStatusSort(statusSort_);
        }
        if (session_.SortByColumn(column))
            model_->SortStateChanged();
    });
}

void MainWindow::UpdateListMenu()
{
    // The copy items and rename follow the copy button, which is on only when there is something
    // to copy.
    const bool enabled = copyButton->isEnabled();
    for (QAction* item : {copyWholeAction, copyAddressesAction, copyNamesAction, renameAction})
        item->setEnabled(enabled);
}

void MainWindow::RunWindowCommand(int command)
{
    RunGuarded([this, command] {
        // The flag, the menu item's check, the system menu's check and the window's top placement
        // are all changed together.
        if (command == kStayOnTopCommand) {
            StayOnTop = !StayOnTop;
            StayOnTopItem->setChecked(StayOnTop);
            SetSystemMenuCheck(this, StayOnTopCaption, StayOnTop);
            SetStayOnTop(this, StayOnTop);
        } else if (command == kContactInfoCommand) {
            UserDialogs.ShowMessageBox(kContactInfo, "Information", mb::Ok | mb::IconInformation);
        }
    });
}

void MainWindow::ShowHint(const QString& hint)
{
    // The panel has one line.
    QString line = hint;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    hintLabel->setText(line);
}

} // namespace quornel::ui
