#pragma once

#include "address/HostLookup.h"
#include "clipboard/CopyText.h"
#include "common/Dialogs.h"
#include "list/EditSession.h"
#include "ui/Guard.h"

#include <QObject>
#include <QString>

class QWidget;

namespace quornel {
class Clipboard;
}

namespace quornel::ui {

class PasteErrorLogWindow;

// The clipboard commands of the main window: copying the selected rows in
// one of three forms, pasting lines (from the clipboard or dropped onto the
// list), and the pasting error log window, which it creates hidden.
class ClipboardCommands final : public QObject {
    Q_OBJECT
public:
    ClipboardCommands(EditSession& session, HostLookup& lookup, Clipboard& clipboard, Dialogs& dialogs, Guard guard,
                      QWidget* window);

    // The copy button copies whole rows; the list menu's items say their form.
    void CopySelected(CopyForm form = CopyForm::WholeRows);
    void PasteFromClipboard();
    // Text dropped onto the list, or lines entered in the entry box, is pasted
    // as if it came from the clipboard; nothing while an add or a paste waits.
    void PasteText(const QString& text);
    void ShowErrorLog();

    PasteErrorLogWindow& ErrorLog() const { return *errorLog_; }

private:
    void Paste(Clipboard& source);

    EditSession& session_;
    HostLookup& lookup_;
    Clipboard& clipboard_;
    Dialogs& dialogs_;
    Guard guard_;
    PasteErrorLogWindow* errorLog_;
};

} // namespace quornel::ui
