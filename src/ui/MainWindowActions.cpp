#include "ui/MainWindow.h"

#include "address/AddressLine.h"
#include "common/Errors.h"
#include "list/ListCommands.h"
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

void MainWindow::RunGuarded(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const AbortError&) {
    } catch (const std::exception& error) {
        ShowDefaultError(error.what());
    } catch (...) {
        ShowDefaultError("unknown error");
    }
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
        quornel::AddTypedLine(*controls_, List, Sort, resolver);
    });
}

void MainWindow::RemoveSelected()
{
    RunGuarded([this] { quornel::RemoveSelected(List, *controls_); });
}

void MainWindow::ClearList()
{
    RunGuarded([this] { quornel::ClearList(List, *controls_, UserDialogs); });
}

void MainWindow::RenameSelected()
{
    RunGuarded([this] { quornel::RenameSelected(List, UserDialogs); });
}

void MainWindow::SortByColumn(int column)
{
    RunGuarded([this, column] {
        if (column >= ColumnPing) {
            SortByStatus(column);
            return;
        }
        if (column == ColumnAddress || column == ColumnName) {
            statusSort_ = {};
            model_->SetStatusSort(statusSort_);
        }
        quornel::SortByColumn(List, Sort, column);
        model_->SortStateChanged();
    });
}

void MainWindow::UpdateListMenu()
{
    const bool enabled = copyButton->isEnabled();
    for (QAction* item : {copyWholeAction, copyAddressesAction, copyNamesAction, renameAction})
        item->setEnabled(enabled);
}

void MainWindow::RunWindowCommand(int command)
{
    RunGuarded([this, command] {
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
