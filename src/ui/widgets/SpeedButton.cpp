/*
 * Sets up a flat, focusless tool button by kind. For DropDown it takes over the mouse, so the base
 * class never sees a press.
 */
#include "ui/widgets/SpeedButton.h"

#include <QMouseEvent>

namespace quornel::ui {

SpeedButton::SpeedButton(Kind kind, QWidget* parent) : QToolButton(parent), kind_(kind)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
    if (kind_ == Kind::Repeat) {
        setAutoRepeat(true);
        setAutoRepeatDelay(kRepeatDelay);
        setAutoRepeatInterval(kRepeatInterval);
    }
}

void SpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (kind_ == Kind::DropDown) {
        // Press and release are both swallowed for DropDown, so QToolButton never enters its
        // pressed state and never emits clicked.
        event->accept();
        if (isEnabled())
            emit dropDownPressed(event->button() == Qt::LeftButton);
        return;
    }
    QToolButton::mousePressEvent(event);
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (kind_ == Kind::DropDown) {
        event->accept();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
}

} // namespace quornel::ui
