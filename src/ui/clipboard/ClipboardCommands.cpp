/*
 * Runs the main window's copy and paste commands through the guard. A paste comes from the real
 * clipboard or from dropped text wrapped in an in-memory clipboard. Any lines that fail to paste
 * are added to the error log window, which is then shown.
 */
#include "ui/clipboard/ClipboardCommands.h"

#include "clipboard/Clipboard.h"
#include "clipboard/CopyText.h"
#include "clipboard/ErrorLog.h"
#include "clipboard/MemoryClipboard.h"
#include "clipboard/Paste.h"
#include "ui/clipboard/PasteErrorLogWindow.h"
#include "ui/qt/QtText.h"

#include <utility>

namespace quornel::ui {

ClipboardCommands::ClipboardCommands(EditSession& session, HostLookup& lookup, Clipboard& clipboard, Dialogs& dialogs,
                                     Guard guard, QWidget* window)
    : QObject(window), session_(session), lookup_(lookup), clipboard_(clipboard), dialogs_(dialogs), guard_(std::move(guard)),
      errorLog_(new PasteErrorLogWindow(window))
{
}

void ClipboardCommands::CopySelected(CopyForm form)
{
    guard_([this, form] { CopySelectedRows(session_.List(), form, clipboard_, dialogs_); });
}

void ClipboardCommands::Paste(Clipboard& source)
{
    guard_([this, &source] {
        HostNameResolver resolver(lookup_);
        const PasteResult result = quornel::PasteFromClipboard(session_, resolver, source, dialogs_);
        if (!result.failedText.empty()) {
            errorLog_->Show();
            // The failed lines go after what the log already holds, so earlier failures stay
            // visible and the caret lands on the newest.
            errorLog_->SetText(AppendToErrorLog(errorLog_->Text(), result.failedText));
            errorLog_->MoveCaretToEnd();
        }
    });
}

void ClipboardCommands::PasteFromClipboard()
{
    Paste(clipboard_);
}

void ClipboardCommands::PasteText(const QString& text)
{
    // The busy check comes before the memory clipboard is built, so a drop during an add or a
    // paste only beeps.
    if (session_.Busy()) {
        dialogs_.Beep(mb::IconWarning);
        return;
    }
    MemoryClipboard dropped(FromQt(text));
    Paste(dropped);
}

void ClipboardCommands::ShowErrorLog()
{
    guard_([this] { errorLog_->Show(); });
}

} // namespace quornel::ui
