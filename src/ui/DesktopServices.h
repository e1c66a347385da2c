#pragma once

#include <QString>

#include <functional>

class QSystemTrayIcon;
class QWidget;

namespace quornel::ui {

// Opens a link in the program the desktop registered for its scheme.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when no program took the link.
    virtual bool Open(const QString& url) = 0;
};

// QDesktopServices.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool Open(const QString& url) override;
};

// Tells the user of something that happened while they may be elsewhere.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Notify(const QString& title, const QString& text) = 0;
};

// A desktop notification from the program's tray icon when the desktop has a
// tray (the icon appears with the first one; a click on the message brings
// the window up), else the fallback, the window's status bar.
class DesktopNotifier final : public Notifier {
public:
    DesktopNotifier(QWidget& window, std::function<void(const QString&)> fallback);
    void Notify(const QString& title, const QString& text) override;

private:
    QWidget& window_;
    std::function<void(const QString&)> fallback_;
    QSystemTrayIcon* tray_ = nullptr; // a child of the window
};

} // namespace quornel::ui
