/*
 * Adds the three button kinds to a flat tool button. A drop-down press is taken before the base
 * class sees it, and a repeat press starts a timer whose first shot comes after kRepeatDelay; Tick
 * then shortens the timer to kRepeatInterval.
 */
#include "ui/SpeedButton.h"

#include <QEvent>
#include <QMouseEvent>

namespace quornel::ui {

SpeedButton::SpeedButton(Kind kind, QWidget* parent) : QToolButton(parent), kind_(kind)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    connect(&repeatTimer_, &QTimer::timeout, this, &SpeedButton::Tick);
}

void SpeedButton::mousePressEvent(QMouseEvent* event)
{
    // The press is consumed so the base never arms a click; a disabled button still swallows it.
    if (kind_ == Kind::DropDown) {
        event->accept();
        if (isEnabled())
            emit dropDownPressed(event->button() == Qt::LeftButton);
        return;
    }
    QToolButton::mousePressEvent(event);
    if (kind_ == Kind::Repeat && event->button() == Qt::LeftButton && isDown()) {
        repeatTimer_.setInterval(kRepeatDelay);
        repeatTimer_.start();
    }
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        repeatTimer_.stop();
    if (kind_ == Kind::DropDown) {
        event->accept();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
}

void SpeedButton::changeEvent(QEvent* event)
{
    // A disabled button sees no release, so the repeat must end here.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        repeatTimer_.stop();
    QToolButton::changeEvent(event);
}

void SpeedButton::Tick()
{
    // Held for 800 ms over the button, timeouts at 500, 600, 700 and 800 ms give four repeated
    // signals.
    if (repeatTimer_.interval() != kRepeatInterval)
        repeatTimer_.setInterval(kRepeatInterval);
    // The button is down only while the pointer is over it.
    if (isDown())
        emit repeated();
}

} // namespace quornel::ui
