/*
 * Keeps windows inside a screen's free area. FitFrame clamps a frame's size and then its position.
 * GrowFrame adds as much of a wanted size as the area has room for, then passes the result through
 * FitFrame. FitOnScreen applies FitFrame to a shown window's outer frame.
 */
#include "ui/widgets/ScreenFit.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quornel::ui {

QRect FitFrame(QRect frame, const QRect& area, const QSize& least)
{
    // Least wins over the area. With a frame 1200 wide, an area 1000 wide and least 1100, the
    // width becomes 1100; the left-edge move below then leaves 100 sticking out on the right.
    frame.setWidth(std::max(std::min(frame.width(), area.width()), least.width()));
    frame.setHeight(std::max(std::min(frame.height(), area.height()), least.height()));
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    return frame;
}

QRect GrowFrame(const QRect& frame, const QSize& wanted, const QRect& area)
{
    // Room and wanted both count as zero when negative, so nothing is taken away here. Example:
    // area 1000, frame 800, wanted 300 adds only 200; a frame already wider than the area is still
    // cut to it by FitFrame.
    const QSize room = (area.size() - frame.size()).expandedTo(QSize(0, 0));
    QRect grown = frame;
    grown.setWidth(frame.width() + std::clamp(wanted.width(), 0, room.width()));
    grown.setHeight(frame.height() + std::clamp(wanted.height(), 0, room.height()));
    return FitFrame(grown, area, QSize(0, 0));
}

void FitOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    const QRect fitted = FitFrame(frame, screen->availableGeometry(), window.minimumSize().grownBy(margins));
    if (fitted == frame)
        return;
    // resize takes the client size, so the frame margins come off again.
    if (fitted.size() != frame.size())
        window.resize(fitted.size().shrunkBy(margins));
    window.move(fitted.topLeft()); // a top-level window's position is its frame's
}

} // namespace quornel::ui
