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

// Where a desktop notification goes: the program's tray icon.
class TrayMessages {
public:
    virtual ~TrayMessages() = default;
    // False where the desktop has no tray that shows messages.
    virtual bool Available() = 0;
    // The text is shown as markup by some notification daemons.
    virtual void Show(const QString& title, const QString& markup) = 0;
};

// QSystemTrayIcon: the icon appears with the first message, and a click on a
// message brings the window up.
class SystemTrayMessages final : public TrayMessages {
public:
    explicit SystemTrayMessages(QWidget& window) : window_(window) {}
    bool Available() override;
    void Show(const QString& title, const QString& markup) override;

private:
    QWidget& window_;
    QSystemTrayIcon* tray_ = nullptr; // a child of the window
};

// A desktop notification from the program's tray icon when the desktop has a
// tray, else the fallback, the window's status bar. The texts are plain:
// what servers and players call themselves reaches the tray escaped.
class DesktopNotifier final : public Notifier {
public:
    // tray: the system's unless a test gives another; it must outlive the notifier.
    DesktopNotifier(QWidget& window, std::function<void(const QString&)> fallback, TrayMessages* tray = nullptr);
    void Notify(const QString& title, const QString& text) override;

private:
    std::function<void(const QString&)> fallback_;
    SystemTrayMessages systemTray_;
    TrayMessages& tray_;
};

} // namespace quornel::ui
