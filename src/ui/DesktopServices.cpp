#include "ui/DesktopServices.h"

#include <QDesktopServices>
#include <QUrl>

namespace quornel::ui {

bool DesktopUrlOpener::Open(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

} // namespace quornel::ui
