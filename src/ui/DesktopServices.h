#pragma once

#include <QString>

class QStatusBar;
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

} // namespace quornel::ui
