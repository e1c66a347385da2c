/*
 * Reads and writes the system clipboard as plain text, converting between std::string and QString;
 * each call fetches the application's clipboard anew.
 */
#include "ui/qt/QtClipboard.h"

#include "common/Errors.h"
#include "ui/qt/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quornel::ui {

namespace {

QClipboard& SystemClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Each call throws a translated QuornelError when Qt gives no clipboard.
    if (!clipboard)
        throw QuornelError(FromQt(QCoreApplication::translate("QtClipboard", "Cannot open clipboard")));
    return *clipboard;
}

} // namespace

std::optional<std::string> QtClipboard::Text()
{
    const QMimeData* data = SystemClipboard().mimeData();
    // No data, or data without text, gives nullopt, which callers can tell apart from an empty
    // text.
    if (!data || !data->hasText())
        return std::nullopt;
    return FromQt(data->text());
}

bool QtClipboard::HasText()
{
    const QMimeData* data = SystemClipboard().mimeData();
    return data && data->hasText();
}

void QtClipboard::SetText(const std::string& text)
{
    SystemClipboard().setText(ToQt(text));
}

} // namespace quornel::ui
