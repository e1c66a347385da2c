/*
 * Puts the desktop's link opening and notifications behind the UrlOpener and Notifier interfaces.
 * DesktopNotifier builds its tray icon at the first notification, and it always passes the text to
 * the fallback as well.
 */
#include "ui/DesktopServices.h"

#include <QDesktopServices>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace quornel::ui {

bool DesktopUrlOpener::Open(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

DesktopNotifier::DesktopNotifier(QWidget& window, std::function<void(const QString&)> fallback)
    : window_(window), fallback_(std::move(fallback))
{
}

void DesktopNotifier::Notify(const QString& title, const QString& text)
{
    // Without a tray that can show messages only the fallback runs, and it gets the text without
    // the title.
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages()) {
        fallback_(text);
        return;
    }
    if (!tray_) {
        // The icon is a child of the window, so it is deleted with it, and it uses the window's
        // icon and title.
        tray_ = new QSystemTrayIcon(window_.windowIcon(), &window_);
        tray_->setToolTip(window_.windowTitle());
        QObject::connect(tray_, &QSystemTrayIcon::messageClicked, &window_, [this] {
            window_.showNormal();
            window_.raise();
            window_.activateWindow();
        });
        tray_->show();
    }
    // The message asks to stay up for 15000 ms; the desktop may still choose its own timing.
    tray_->showMessage(title, text, QSystemTrayIcon::Information, 15000);
    // The status bar keeps the last one for a user who was looking away.
    fallback_(text);
}

} // namespace quornel::ui
