/*
 * Keeps one application-wide hint in step with the pointer. Enter and mouse moves give the long
 * hint of the widget under the pointer, or of its nearest parent that has one. Leave falls back to
 * the parent, or clears the hint at a window's edge. An open menu reports through WatchMenu
 * instead. SetHint drops repeats, so hintChanged_ runs only on a real change. Tooltips are shown
 * by this filter, with kHintHidePause as their time.
 */
#include "ui/HintFilter.h"

#include "ui/Hints.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

namespace quornel::ui {

HintFilter::HintFilter(std::function<void(const QString&)> hintChanged, QObject* parent)
    : QObject(parent), hintChanged_(std::move(hintChanged))
{
    // Installed on the application object, so the filter sees the events of every widget,
    // including the windows of open menus.
    qApp->installEventFilter(this);
}

HintFilter::~HintFilter()
{
    // Removed here so the application no longer calls into a destroyed filter.
    qApp->removeEventFilter(this);
}

void HintFilter::WatchMenu(QMenu* menu)
{
    connect(menu, &QMenu::hovered, this, [this](QAction* action) { SetHint(LongHint(action->statusTip())); });
    // A closing menu clears the hint; the next Enter or mouse move on a control sets one again.
    connect(menu, &QMenu::aboutToHide, this, [this] { SetHint(QString()); });
}

void HintFilter::SetHint(const QString& hint)
{
    if (hint == hint_)
        return;
    hint_ = hint;
    if (hintChanged_)
        hintChanged_(hint_);
}

void HintFilter::FollowWidget(const QWidget* widget)
{
    SetHint(LongHint(NearestHint(widget)));
}

bool HintFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Events of objects that are not widgets pass through untouched.
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A menu's hint is that of its highlighted item, reported by WatchMenu.
    const bool inMenu = qobject_cast<QMenu*>(widget->window()) != nullptr;
    switch (event->type()) {
    case QEvent::ToolTip:
        // Returning true consumes the event, so Qt does not show its own tooltip with the default
        // time. Widgets without a tooltip, and widgets in a menu, fall through to Qt.
        if (!widget->toolTip().isEmpty() && !inMenu) {
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kHintHidePause);
            return true;
        }
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        // While a mouse button is held, for example during a drag, the hint stays as it is.
        if (!inMenu && !QApplication::mouseButtons())
            FollowWidget(widget);
        break;
    case QEvent::Leave:
        // The pointer went to the parent, or to a sibling whose Enter follows.
        if (inMenu || widget->isWindow())
            SetHint(QString());
        else
            FollowWidget(widget->parentWidget());
        break;
    default:
        break;
    }
    // Every other event passes on; only the tooltips shown above are consumed.
    return false;
}

} // namespace quornel::ui
