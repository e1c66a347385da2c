#include "ui/widgets/CompactSize.h"

#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace quornel::ui {

int CompactEditHeight(const QLineEdit& edit, int designHeight)
{
    const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
    const QMargins text = edit.textMargins();
    // QLineEdit keeps one pixel free above and below its line.
    const int needed = edit.fontMetrics().height() + 2 + text.top() + text.bottom() + 2 * frame;
    return std::max(designHeight, needed);
}

} // namespace quornel::ui
