/*
 * Builds the text of the copy commands. FormatCopyText walks the list top to bottom, skips rows
 * that are not selected, and has AppendRowText write each kept row in the chosen form.
 * CopySelectedRows beeps instead when nothing is selected.
 */
#include "clipboard/CopyText.h"

namespace quornel {

void AppendRowText(std::string& out, std::string_view address, std::string_view name, CopyForm form)
{
    switch (form) {
    case CopyForm::WholeRows:
        out.append(address);
        if (!name.empty()) {
            out.push_back('\t');
            out.append(name);
        }
        break;
    case CopyForm::Addresses:
        out.append(address);
        break;
    case CopyForm::Names:
        out.append(name);
        break;
    }
}

std::string FormatCopyText(const ServerList& list, CopyForm form)
{
    std::string text;
    bool first = true;
    for (size_t pos = 0; pos < list.size(); ++pos) {
        if (!list.Selected(pos))
            continue;
        if (!first)
            text.append("\r\n");
        first = false;
        AppendRowText(text, list.Address(pos), list.Name(pos), form);
    }
    return text;
}

void CopySelectedRows(const ServerList& list, CopyForm form, Clipboard& clipboard, Dialogs& dialogs)
{
    if (list.SelectedCount() == 0) {
        dialogs.Beep(mb::IconWarning);
        return;
    }
    clipboard.SetText(FormatCopyText(list, form));
}

} // namespace quornel
