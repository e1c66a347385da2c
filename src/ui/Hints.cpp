/*
 * Stores a widget's hint in a dynamic property and splits it at the first "|": the part before the
 * bar is the tooltip, and the part after it goes to the status bar. NearestHint walks up from a
 * widget to its window and returns the first non-empty hint it finds.
 */
#include "ui/Hints.h"

#include <QVariant>
#include <QWidget>

namespace quornel::ui {

namespace {

constexpr const char* kHintProperty = "quornelHint";

QString WithLineBreaks(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

QString ShortHint(const QString& hint)
{
    // For example, "add|adds a server" gives "add" here and "adds a server" from LongHint; a hint
    // without a bar is whole in both.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget* widget, const QString& hint, bool withTooltip)
{
    widget->setProperty(kHintProperty, hint);
    // Only the short part becomes the tooltip, with its CR LF breaks turned into plain line feeds.
    if (withTooltip)
        widget->setToolTip(WithLineBreaks(ShortHint(hint)));
}

QString NearestHint(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QString hint = widget->property(kHintProperty).toString();
        if (!hint.isEmpty())
            return hint;
        // The walk stops at the widget's own window, so a dialog never shows the hint of the
        // window behind it.
        if (widget->isWindow())
            break;
    }
    return QString();
}

} // namespace quornel::ui
