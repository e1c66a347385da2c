#include "ui/TForm1.h"

#include "clipboard/Clipboard.h"
#include "clipboard/CopyText.h"
#include "clipboard/Paste.h"
#include "core/Errors.h"
#include "ui/QtText.h"
#include "ui/ServerListView.h"
#include "ui/TForm2.h"
#include "vdf/FavoritesImport.h"
#include "vdf/FileOpenError.h"

#include <QLabel>

#include <optional>
#include <string>
#include <utility>

// The clipboard commands, the error log window and the drops onto the list.

namespace quornel::ui {

namespace {

// Dropped text, read by the paste as if it were on the clipboard.
class DroppedText final : public Clipboard {
public:
    explicit DroppedText(std::string text) : text_(std::move(text)) {}
    std::optional<std::string> Text() override { return text_; }
    void SetText(const std::string&) override { throw QuornelError("Cannot open clipboard"); }

private:
    std::string text_;
};

} // namespace

void TForm1::CreateClipboardWindow()
{
    Form2 = new TForm2(this);
    // Queued, so that the drag source is released before an import shows a box
    // or a paste waits for a lookup.
    connect(lvSvrList, &ServerListView::filesDropped, this, &TForm1::lvSvrListDropFiles, Qt::QueuedConnection);
    connect(lvSvrList, &ServerListView::textDropped, this, &TForm1::lvSvrListDropText, Qt::QueuedConnection);
}

void TForm1::rxsbCopyClick()
{
    RunGuarded([this] { CopySelectedRows(List, CopyForm::WholeRows, SystemClipboard, UserDialogs); });
}

void TForm1::pmiCopy1Click()
{
    rxsbCopyClick();
}

void TForm1::pmiCopy23Click(QAction* item)
{
    const int tag = item ? item->data().toInt() : 0;
    RunGuarded([this, tag] { CopySelectedRows(List, CopyFormForTag(tag), SystemClipboard, UserDialogs); });
}

void TForm1::rxsbPasteClick()
{
    RunGuarded([this] {
        HostNameResolver resolver(Lookup);
        quornel::rxsbPasteClick(Controls(), List, Sort, resolver, SystemClipboard, UserDialogs, *Form2);
    });
}

void TForm1::rxsbErrorLogClick()
{
    RunGuarded([this] { Form2->Show(); });
}

void TForm1::lvSvrListDropFiles(const QStringList& paths)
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
                const FavoritesImportResult result = ImportFavoritesFile(file, List, Sort, Controls(), false);
                StatusPanel1->setText(ToQt(ImportStatusText(result, file)));
            } catch (const FileOpenError& error) {
                UserDialogs.Beep(mb::IconError);
                UserDialogs.ShowMessageBox(error.what(), "Error", mb::IconError | mb::Ok);
            }
        });
    }
}

void TForm1::lvSvrListDropText(const QString& text)
{
    if (Busy()) {
        UserDialogs.Beep(mb::IconWarning);
        return;
    }
    RunGuarded([this, &text] {
        DroppedText dropped(FromQt(text));
        HostNameResolver resolver(Lookup);
        quornel::rxsbPasteClick(Controls(), List, Sort, resolver, dropped, UserDialogs, *Form2);
    });
}

} // namespace quornel::ui
