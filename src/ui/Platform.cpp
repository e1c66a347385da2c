/*
 * Gives the window platform calls behind one interface. On Windows it appends two commands to the
 * system menu, routes their clicks through a native event filter, checks one of them, beeps and
 * sets the topmost state through Win32; elsewhere the menu calls do nothing and only Qt's flags
 * and beep are used. One filter is installed at a time, held in a function-local static.
 */
#include "ui/Platform.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>

#include <memory>

#include <windows.h>
#endif

namespace quornel::ui {

#ifdef Q_OS_WIN

namespace {

class SystemCommandFilter final : public QAbstractNativeEventFilter {
public:
    explicit SystemCommandFilter(std::function<void(int)> onCommand) : onCommand_(std::move(onCommand)) {}

    // The filter returns false for every message, so Qt and the window still handle each one, the
    // two commands included.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // The whole value counts: the low four bits are not masked off.
        const WPARAM command = msg->wParam;
        if (msg->message == WM_SYSCOMMAND && (command == WPARAM(kStayOnTopCommand) || command == WPARAM(kContactInfoCommand)))
            onCommand_(static_cast<int>(command));
        return false; // the window's own handling goes on
    }

private:
    std::function<void(int)> onCommand_;
};

std::unique_ptr<SystemCommandFilter>& Filter()
{
    static std::unique_ptr<SystemCommandFilter> filter;
    return filter;
}

std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

} // namespace

void MessageBeep(unsigned type)
{
    ::MessageBeep(type);
}

bool AppendSystemMenuCommands(QWidget* window, const QString& stayOnTopCaption, const QString& contactInfoCaption,
                              std::function<void(int command)> onCommand)
{
    // FALSE asks for the window's own system menu to change; winId() gives the native handle.
    HMENU menu = ::GetSystemMenu(reinterpret_cast<HWND>(window->winId()), FALSE);
    if (!menu)
        return false;
    const std::wstring stayOnTop = Wide(stayOnTopCaption);
    const std::wstring contactInfo = Wide(contactInfoCaption);
    ::AppendMenuW(menu, MF_SEPARATOR, 0, L"");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, L"");
    ::AppendMenuW(menu, MF_STRING, kStayOnTopCommand, stayOnTop.c_str());
    ::AppendMenuW(menu, MF_STRING, kContactInfoCommand, contactInfo.c_str());
    ::AppendMenuW(menu, MF_SEPARATOR, 0, L"");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, L"");
    // A later call replaces the earlier filter, so only the last onCommand receives clicks.
    if (Filter())
        qApp->removeNativeEventFilter(Filter().get());
    Filter() = std::make_unique<SystemCommandFilter>(std::move(onCommand));
    qApp->installNativeEventFilter(Filter().get());
    // The filter is removed when the window is destroyed, so onCommand is not called for a window
    // that is gone.
    QObject::connect(window, &QObject::destroyed, qApp, [] {
        if (Filter()) {
            qApp->removeNativeEventFilter(Filter().get());
            Filter().reset();
        }
    });
    return true;
}

// ModifyMenuW rewrites the item by its command id, so the caption is passed again with the check
// state.
void SetSystemMenuCheck(QWidget* window, const QString& stayOnTopCaption, bool checked)
{
    HMENU menu = ::GetSystemMenu(reinterpret_cast<HWND>(window->winId()), FALSE);
    if (!menu)
        return;
    const std::wstring caption = Wide(stayOnTopCaption);
    ::ModifyMenuW(menu, kStayOnTopCommand, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED), kStayOnTopCommand,
                  caption.c_str());
}

// The native topmost change is made first; overrideWindowFlags only records the flag in Qt without
// telling the window system.
void SetStayOnTop(QWidget* window, bool onTop)
{
    ::SetWindowPos(reinterpret_cast<HWND>(window->winId()), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE);
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window->overrideWindowFlags(flags);
}

#else

// Off Windows the beep type is ignored and Qt's beep sounds.
void MessageBeep(unsigned)
{
    QApplication::beep();
}

bool AppendSystemMenuCommands(QWidget*, const QString&, const QString&, std::function<void(int)>)
{
    return false;
}

void SetSystemMenuCheck(QWidget*, const QString&, bool) {}

// Before a native window exists, setWindowFlags only stores the flags for when the window is
// created.
void SetStayOnTop(QWidget* window, bool onTop)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow* handle = window->windowHandle()) {
        // Changing the flags through QWidget would re-create and re-show the window.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

#endif

} // namespace quornel::ui
