#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace quornel::ui {

// The window commands, by their identifiers in the system menu.
enum class WindowCommand : int { None = 0, StayOnTop = 1043, ContactInfo = 1045, Language = 1047 };

// The system's message beep of the given type (0x30 exclamation, 0x10 stop).
void MessageBeep(unsigned type);

// Appends a separator and the window commands to the window's system menu.
// Returns false where there is no system menu to extend.
bool AppendSystemMenuCommands(QWidget* window, const QString& stayOnTopCaption, const QString& contactInfoCaption,
                              const QString& languageCaption);

// The window command carried by a native message of the window: one of the
// commands when it is a system command of exactly that value, otherwise None. Meant for the
// window's own nativeEvent, which sees each message once; a global native
// filter sees a posted message twice (before dispatch and in the window
// procedure), which would flip "Stay on Top" back at once.
WindowCommand SystemMenuCommand(const QByteArray& eventType, const void* message);

// Shows or hides the check mark of "Stay on Top" in the system menu.
void SetSystemMenuCheck(QWidget* window, const QString& stayOnTopCaption, bool checked);

// Gives the window commands of the system menu new captions (another
// language), "Stay on Top" checked or not.
void SetSystemMenuCaptions(QWidget* window, const QString& stayOnTopCaption, bool stayOnTopChecked,
                           const QString& contactInfoCaption, const QString& languageCaption);

// Puts the window into or takes it out of the top-most band, without moving
// or resizing it.
void SetStayOnTop(QWidget* window, bool onTop);

} // namespace quornel::ui
