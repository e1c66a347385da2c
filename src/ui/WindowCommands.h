#pragma once

#include "common/Dialogs.h"
#include "ui/Guard.h"
#include "ui/qt/Platform.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace quornel::ui {

// The window's own commands, "Stay on Top" and "contact info ...": in the
// system menu where the platform has one to extend, otherwise in a menu that
// a right-click on the window's background opens.
class WindowCommands final : public QObject {
    Q_OBJECT
public:
    WindowCommands(QWidget& window, Dialogs& dialogs, Guard guard);

    // Puts the commands into the system menu, or makes the background menu
    // offer them where there is none. Needs the window's native handle.
    void AttachToSystemMenu();

    bool StaysOnTop() const { return stayOnTop_; }
    // None does nothing.
    void Run(WindowCommand command);

    // True while the commands live in the background menu.
    bool HasBackgroundMenu() const;
    // Opens the background menu at a point of the screen.
    void PopupBackgroundMenu(const QPoint& globalPos);

    // Checks the language choice as stored: kSystemLanguage or a code.
    void ShowLanguageChoice(const QString& choice);
    // Puts a submenu at the language menu's end, after a separator.
    void AddToLanguageMenu(QMenu* menu);

signals:
    // A language was chosen in the language menu; it applies from the next start.
    void languageChosen(const QString& choice);

private:
    QWidget& window_;
    Dialogs& dialogs_;
    Guard guard_;
    bool stayOnTop_ = false;
    const QString stayOnTopCaption_ = tr("Stay on Top");
    const QString contactInfoCaption_ = tr("contact info ...");
    //: The menu item that opens the list of languages.
    const QString languageCaption_ = tr("language");
    QMenu* menu_ = nullptr;
    QAction* stayOnTopItem_ = nullptr;
    QAction* contactInfoItem_ = nullptr;
    QMenu* languageMenu_ = nullptr; // "system" and every language, each in its own words

};

} // namespace quornel::ui
