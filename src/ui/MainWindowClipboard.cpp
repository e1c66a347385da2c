#include "ui/MainWindow.h"

#include "clipboard/Clipboard.h"
#include "clipboard/CopyText.h"
#include "clipboard/MemoryClipboard.h"
#include "clipboard/Paste.h"
#include "common/Errors.h"
#include "ui/QtText.h"
#include "ui/ServerListView.h"
#include "ui/PasteErrorLogWindow.h"
#include "favorites/FavoritesImport.h"
#include "favorites/FileOpenError.h"

#include <QLabel>

#include <optional>
#include <string>
#include <utility>

// The clipboard commands, the error log window and the drops onto the list.

namespace quornel::ui {

void MainWindow::CreateClipboardWindow()
{
    ErrorLogWindow = new PasteErrorLogWindow(this);
    // Queued, so that the drag source is released before an import shows a box
    // or a paste waits for a lookup.
    connect(serverListView, &ServerListView::filesDropped, this, &MainWindow::ImportDroppedFiles, Qt::QueuedConnection);
    connect(serverListView, &ServerListView::textDropped, this, &MainWindow::PasteDroppedText, Qt::QueuedConnection);
}

void MainWindow::CopyToClipboard()
{
    RunGuarded([this] { CopySelectedRows(session_.List(), CopyForm::WholeRows, SystemClipboard, UserDialogs); });
}

void MainWindow::CopyWholeRows()
{
    CopyToClipboard();
}

void MainWindow::CopyColumn(QAction* item)
{
    const int tag = item ? item->data().toInt() : 0;
    RunGuarded([this, tag] { CopySelectedRows(session_.List(), CopyFormForTag(tag), SystemClipboard, UserDialogs); });
}

void MainWindow::PasteFromClipboard()
{
    RunGuarded([this] {
        HostNameResolver resolver(Lookup);
        quornel::PasteFromClipboard(session_, resolver, SystemClipboard, UserDialogs, *ErrorLogWindow);
    });
}

void MainWindow::ShowErrorLog()
{
    RunGuarded([this] { ErrorLogWindow->Show(); });
}

void MainWindow::ImportDroppedFiles(const QStringList& paths)
{
    // The load is not possible during an add or a paste, nor is a drop.
    if (Busy()) {
        UserDialogs.Beep(mb::IconWarning);
        return;
    }
    for (const QString& path : paths) {
        const std::string file = FromQt(path);
        RunGuarded([this, &file] {
            try {
                const FavoritesImportResult result = ImportFavoritesFile(file, session_, false);
                hintLabel->setText(ToQt(ImportStatusText(result, file)));
            } catch (const FileOpenError& error) {
                UserDialogs.Beep(mb::IconError);
                UserDialogs.ShowMessageBox(error.what(), "Error", mb::IconError | mb::Ok);
            }
        });
    }
}

void MainWindow::PasteDroppedText(const QString& text)
{
    if (Busy()) {
        UserDialogs.Beep(mb::IconWarning);
        return;
    }
    RunGuarded([this, &text] {
        MemoryClipboard dropped(FromQt(text));
        HostNameResolver resolver(Lookup);
        quornel::PasteFromClipboard(session_, resolver, dropped, UserDialogs, *ErrorLogWindow);
    });
}

} // namespace quornel::ui
