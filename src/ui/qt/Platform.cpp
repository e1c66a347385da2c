/*
 * Window-system helpers, with one Windows build and one for other platforms. On Windows, three
 * commands are appended to the system menu under identifiers equal to the WindowCommand values.
 * The same identifiers are recognised again in native messages and used to recaption or check the
 * items, so the set and check calls act only on items that the append call added. Stay on top uses
 * SetWindowPos where there is a real HWND and Qt's window flags otherwise.
 */
#include "ui/qt/Platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <string>
#include <utility>

#include <windows.h>
#endif

namespace quornel::ui {

#ifdef Q_OS_WIN

namespace {

// Qt gives the UTF-16 wide string that the W functions of the Windows API take.
std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

// The menu identifiers are the enum values themselves, so a received command casts straight back
// to WindowCommand.
constexpr UINT_PTR kStayOnTopId = static_cast<UINT_PTR>(WindowCommand::StayOnTop);
constexpr UINT_PTR kContactInfoId = static_cast<UINT_PTR>(WindowCommand::ContactInfo);
constexpr UINT_PTR kLanguageId = static_cast<UINT_PTR>(WindowCommand::Language);

// The window's handle, or none on a platform other than Windows' own (the
// offscreen one of the tests): there a window id is no HWND.
HWND WindowHandle(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    // winId makes Qt create the native window if the widget has none yet.
    return reinterpret_cast<HWND>(window->winId());
}

} // namespace

// The global qualifier reaches the Windows function of the same name; without it this function
// would call itself.
void MessageBeep(unsigned type)
{
    ::MessageBeep(type);
}

bool AppendSystemMenuCommands(QWidget* window, const QString& stayOnTopCaption, const QString& contactInfoCaption,
                              const QString& languageCaption)
{
    const HWND handle = WindowHandle(window);
    HMENU menu = handle ? ::GetSystemMenu(handle, FALSE) : nullptr;
    // With no handle or no system menu nothing is appended, and the false tells the caller so.
    if (!menu)
        return false;
    const std::wstring stayOnTop = Wide(stayOnTopCaption);
    const std::wstring contactInfo = Wide(contactInfoCaption);
    const std::wstring language = Wide(languageCaption);
    // Windows draws every separator it is given, two in a row as well as one
    // after the last item: one sets the commands apart from the system's own.
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kStayOnTopId, stayOnTop.c_str());
    ::AppendMenuW(menu, MF_STRING, kContactInfoId, contactInfo.c_str());
    ::AppendMenuW(menu, MF_STRING, kLanguageId, language.c_str());
    return true;
}

WindowCommand SystemMenuCommand(const QByteArray& eventType, const void* message)
{
    // Only the Windows generic message type carries a MSG; any other type, or no message, is no
    // command.
    if (!message || eventType != "windows_generic_MSG")
        return WindowCommand::None;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_SYSCOMMAND)
        return WindowCommand::None;
    // The whole value counts: the low four bits are not masked off.
    const WPARAM command = msg->wParam;
    // For example, a wParam of 1043 gives StayOnTop, while any other system command, such as
    // moving the window, gives None.
    if (command == kStayOnTopId || command == kContactInfoId || command == kLanguageId)
        return static_cast<WindowCommand>(command);
    return WindowCommand::None;
}

void SetSystemMenuCheck(QWidget* window, const QString& stayOnTopCaption, bool checked)
{
    const HWND handle = WindowHandle(window);
    HMENU menu = handle ? ::GetSystemMenu(handle, FALSE) : nullptr;
    if (!menu)
        return;
    // ModifyMenuW replaces the item's text too, so the caption is passed again even when only the
    // check mark changes.
    const std::wstring caption = Wide(stayOnTopCaption);
    ::ModifyMenuW(menu, static_cast<UINT>(kStayOnTopId), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED), kStayOnTopId,
                  caption.c_str());
}

void SetSystemMenuCaptions(QWidget* window, const QString& stayOnTopCaption, bool stayOnTopChecked,
                           const QString& contactInfoCaption, const QString& languageCaption)
{
    SetSystemMenuCheck(window, stayOnTopCaption, stayOnTopChecked);
    const HWND handle = WindowHandle(window);
    HMENU menu = handle ? ::GetSystemMenu(handle, FALSE) : nullptr;
    if (!menu)
        return;
    // Each pair holds its own converted caption for its pass of the loop, so the pointer handed to
    // ModifyMenuW stays valid.
    for (const auto& [id, caption] : {std::pair{kContactInfoId, Wide(contactInfoCaption)}, std::pair{kLanguageId, Wide(languageCaption)}})
        ::ModifyMenuW(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_STRING, id, caption.c_str());
}

void SetStayOnTop(QWidget* window, bool onTop)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    const HWND handle = WindowHandle(window);
    if (!handle) {
        // As elsewhere: through QWidget the window would be re-created and shown again.
        if (QWindow* platformWindow = window->windowHandle()) {
            window->overrideWindowFlags(flags);
            platformWindow->setFlags(flags);
        } else {
            window->setWindowFlags(flags);
        }
        return;
    }
    ::SetWindowPos(handle, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The hint is recorded without Qt re-creating the window, so windowFlags reports the new
    // state.
    window->overrideWindowFlags(flags);
}

#else

void MessageBeep(unsigned)
{
    // The beep type is ignored here, and Qt's own beep stands in.
    QApplication::beep();
}

bool AppendSystemMenuCommands(QWidget*, const QString&, const QString&, const QString&)
{
    return false;
}

WindowCommand SystemMenuCommand(const QByteArray&, const void*)
{
    return WindowCommand::None;
}

void SetSystemMenuCheck(QWidget*, const QString&, bool) {}

void SetSystemMenuCaptions(QWidget*, const QString&, bool, const QString&, const QString&) {}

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
