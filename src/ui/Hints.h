#pragma once

#include <QString>

class QWidget;

namespace quornel::ui {

// The part of a hint shown as tooltip: before the first "|", or the whole hint.
QString ShortHint(const QString& hint);
// The part shown in the status bar: after the first "|", or the whole hint.
QString LongHint(const QString& hint);

// Gives a widget its hint: the tooltip (unless withTooltip is false) and the
// text that the status bar shows while the pointer is over it.
void SetHint(QWidget* widget, const QString& hint, bool withTooltip = true);
// The widget's own hint, or the nearest parent's non-empty one.
QString NearestHint(const QWidget* widget);

} // namespace quornel::ui
