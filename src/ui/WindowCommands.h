#pragma once

#include "common/Dialogs.h"
#include "ui/Guard.h"
#include "ui/qt/Platform.h"

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace quornel::ui {

// The window's own commands, "Stay on Top", "contact info ..." and the
// language menu: in the system menu where the platform has one to extend,
// otherwise in a menu that a right-click on the window's background opens.
// The language menu is also offered to other menus (the list's).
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
    // Appends a language menu of its own to another menu; its items' object
    // names start with prefix.
    void AddLanguageMenu(QMenu* menu, const QString& prefix);

    // The texts in the window's language, again after a change of it.
    void Retranslate();

signals:
    // A language was chosen in a language menu.
    void languageChosen(const QString& choice);

private:
    QWidget& window_;
    Dialogs& dialogs_;
    Guard guard_;
    // A language menu: "system" and every language, each in its own words.
    QMenu* NewLanguageMenu(QWidget* parent, const QString& prefix);

    bool stayOnTop_ = false;
    bool inSystemMenu_ = false;
    QString stayOnTopCaption_;
    QString contactInfoCaption_;
    QString languageCaption_;
    QMenu* menu_ = nullptr;
    QAction* stayOnTopItem_ = nullptr;
    QAction* contactInfoItem_ = nullptr;
    QMenu* languageMenu_ = nullptr; // the background menu's
    std::vector<QMenu*> languageMenus_; // every language menu, the background menu's first
};

} // namespace quornel::ui
