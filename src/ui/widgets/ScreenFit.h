#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace quornel::ui {

// A window's outer rectangle (frame) placed inside the screen's free area
// (without the taskbar): as large as it is where the area has room, else as
// large as the area but never below least; then moved back from the right
// and bottom edges, and from the left and top ones, which win, so that the
// title bar stays within reach.
QRect FitFrame(QRect frame, const QRect& area, const QSize& least);

// The frame grown by wanted, as far as the area has room below and beside
// it, and then kept inside the area.
QRect GrowFrame(const QRect& frame, const QSize& wanted, const QRect& area);

// A shown top-level window within its screen's free area (FitFrame), its
// frame counted; no screen, nothing to do.
void FitOnScreen(QWidget& window);

} // namespace quornel::ui
