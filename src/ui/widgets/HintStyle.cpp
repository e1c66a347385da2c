/*
 * Wraps the application's style in a QProxyStyle that answers the tooltip wake-up delay itself and
 * passes every other hint on.
 */
#include "ui/widgets/HintStyle.h"

#include <QApplication>

namespace quornel::ui {

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return kHintPause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void HintStyle::Install()
{
    // Keeps a second Install from wrapping the style again.
    if (!qobject_cast<HintStyle*>(QApplication::style()))
        QApplication::setStyle(new HintStyle);
}

} // namespace quornel::ui
