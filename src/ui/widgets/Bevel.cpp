/*
 * Paints two one-pixel vertical lines down the left edge: the palette's dark colour in column 0
 * and its light colour in column 1, each the full height with square ends.
 */
#include "ui/widgets/Bevel.h"

#include <QPainter>

namespace quornel::ui {

Bevel::Bevel(QWidget* parent) : QWidget(parent) {}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(1, 0, 1, height() - 1);
}

} // namespace quornel::ui
