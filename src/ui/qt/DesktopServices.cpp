/*
 * Qt backs the desktop services here: links open through QDesktopServices, and notifications go
 * through a tray icon made with the first message. DesktopNotifier asks its tray whether messages
 * can be shown, shows the HTML-escaped title and text there, and then always passes the plain text
 * to its fallback.
 */
#include "ui/qt/DesktopServices.h"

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

bool SystemTrayMessages::Available()
{
    return QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages();
}

void SystemTrayMessages::Show(const QString& title, const QString& markup)
{
    // The icon is made once, as a child of the window, and reused for every later message.
    if (!tray_) {
        tray_ = new QSystemTrayIcon(window_.windowIcon(), &window_);
        tray_->setToolTip(window_.windowTitle());
        QObject::connect(tray_, &QSystemTrayIcon::messageClicked, &window_, [this] {
            window_.showNormal();
            window_.raise();
            window_.activateWindow();
        });
        tray_->show();
    }
    tray_->showMessage(title, markup, QSystemTrayIcon::Information, 15000);
}

DesktopNotifier::DesktopNotifier(QWidget& window, std::function<void(const QString&)> fallback, TrayMessages* tray)
    : fallback_(std::move(fallback)), systemTray_(window), tray_(tray ? *tray : systemTray_)
{
}

void DesktopNotifier::Notify(const QString& title, const QString& text)
{
    if (tray_.Available())
        tray_.Show(title.toHtmlEscaped(), text.toHtmlEscaped());
    // The status bar, plain text, keeps the last one for a user who was looking away.
    fallback_(text);
}

} // namespace quornel::ui
