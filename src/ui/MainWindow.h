#pragma once

#include "Version.h"
#include "address/HostLookup.h"
#include "common/Dialogs.h"
#include "list/EditSession.h"
#include "list/ServerList.h"
#include "settings/SettingsLocation.h"

#include "ui/Guard.h"
#include "ui/list/ServerListModel.h"
#include "ui/qt/Platform.h"
#include "ui/widgets/SpeedButton.h"

#include <QAction>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;

namespace quornel {
class Clipboard;
}

namespace quornel::ui {

class Bevel;
class ServerDetailsPane;
class ServerListModel;
class ServerTextEncodingMenu;
class StatusController;
class WatchController;
class DesktopNotifier;
class ServerListView;
class ClipboardCommands;
class DirectoryMenuController;
class FindServersWindow;
class FileCommands;
class LastListController;
class PredefinedPathsWindow;
class RecentlyPlayedWindow;
class WindowCommands;
class WindowSettings;

// The main window: the entry box and the buttons above the server list, the
// status bar below it, the list's menu, and the server details pane under the
// list once first opened. It owns the editing session, runs the list commands
// under its guard and shows the list's state as the model reports it; its
// controllers own the rest: the file commands, the clipboard commands, the
// directory menu, the last run's list, the server status, the watched
// servers, the find servers window, the window commands with the language
// menu, and the settings.
class MainWindow final : public QWidget, private BusyListener {
    Q_OBJECT
    // First, so that it outlives everything that shows it.
    EditSession session_;

public:
    static constexpr const char* kTitle = kProgramTitle;
    static constexpr int kClientWidth = 446;
    static constexpr int kClientHeight = 270;

    MainWindow(Dialogs& dialogs, HostLookup& lookup, Clipboard& clipboard, const SettingsLocation& settings,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs one user operation, whose changes to the list are one edit that
    // undo takes back. Every error that escapes it is shown in the default
    // error display; an AbortError shows nothing.
    void RunGuarded(const std::function<void()>& operation);

    // True while an add or a paste waits for lookups.
    bool Busy() const { return session_.Busy(); }
    EditSession& Session() { return session_; }
    DirectoryMenuController& Directories() { return *directories_; }
    FileCommands& Files() { return *files_; }
    ClipboardCommands& ClipboardActions() { return *clipboardCommands_; }
    StatusController& Status() { return *status_; }
    WatchController& Watches() { return *watches_; }
    LastListController& LastList() { return *lastList_; }
    // Ctrl+I and the list menu's "server details": shows or hides the pane.
    QAction* DetailsAction() const { return detailsAction_; }
    // Ctrl+F and the list menu's "find servers...": opens the find servers window.
    QAction* FindAction() const { return findAction_; }
    // Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z), first in the list's menu: "undo: remove 37 servers".
    QAction* UndoAction() const { return undoAction_; }
    QAction* RedoAction() const { return redoAction_; }
    // The find servers window, created hidden when first needed.
    FindServersWindow& FindServers();
    // The details pane; null until first opened.
    ServerDetailsPane* Details() const { return details_; }
    // Shows the session's count and turns the commands on or off to match.
    // The model's row signals call it; a change the model has not reported
    // yet needs it called.
    void ShowListState();
    // The predefined paths window, created hidden when first needed.
    PredefinedPathsWindow& PredefinedPaths();
    // The list menu's "recently played...", created hidden when first needed.
    RecentlyPlayedWindow& RecentlyPlayed();
    void ShowRecentlyPlayed();

    // What puts a language chosen in the language menu in place: the
    // program's translations (Application); kSystemLanguage or a code.
    void SetLanguageSwitch(std::function<void(const QString& choice)> switchLanguage)
    {
        switchLanguage_ = std::move(switchLanguage);
    }

    bool StaysOnTop() const;
    const std::string& SettingsFileName() const;
    // False once a stored placement was restored: the first show does not centre.
    bool CentresOnFirstShow() const;

public slots:
    // List commands.
    void AddTypedLine();
    void RemoveSelected();
    void ClearList();
    void RenameSelected();
    void UndoEdit();
    void RedoEdit();
    void SortByColumn(int column);
    // "Stay on Top" and "contact info ..."; None does nothing.
    void RunWindowCommand(WindowCommand command);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The system menu's window commands arrive here (RunWindowCommand).
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void CreateControls();
    // The address box, the buttons and the separators between their groups.
    void CreateEntryRow();
    void CreateButtons();
    void CreateListView();
    // The count panel and the hint panel.
    void CreateStatusBar();
    void CreateMenus();
    void CreateUndoActions();
    // The undo and redo items' names and states, as the history stands.
    void UpdateUndoActions();
    // RunGuarded without making an edit of it.
    void RunGuardedOutsideEdit(const std::function<void()>& operation);
    void LayOutControls();
    // The heights that follow the font: the address box and the status bar.
    void FitToFont();
    // The controllers of the file commands and the directory menu.
    void CreateFileCommands();
    // RunGuarded, for the controllers.
    Guard OperationGuard();
    void CreateClipboardCommands();
    // The last run's list: kept while the window runs, and the list menu's item that brings it back.
    void CreateLastList(const std::string& fileName);
    void CreateStatusCommands();
    // F5, Shift+F5 and Esc in the window, and the status commands in the list's menu.
    void AddStatusActions();
    // Ctrl+I, the list menu's "server details", and the pane following the focus row.
    void CreateDetailsCommand();
    // Ctrl+F: one find servers window, raised when open.
    void CreateFindCommand(const std::string& lastListFile);
    // The first query's columns widen the window.
    void ShowStatusColumns();
    // Grows the window by the wanted size, as far as the screen has room, and keeps it on the screen.
    void GrowOnScreen(const QSize& wanted);
    void KeepOnScreen();
    // The open details pane within the screen's height.
    void FitDetailsOnScreen();
    void UpdateListMenu();
    // The watched servers, after the settings.
    void CreateWatchCommands();
    // Shows the details pane (made and placed under the list the first time) or hides it.
    void ShowDetails(bool shown);
    // The pane under the list, the two in a splitter; the window grows by the pane.
    void CreateDetailsPane();
    // The pane follows the focus row.
    void ShowDetailsOf(std::optional<size_t> row);
    // The row the list menu's one-server commands act on: the focus row when
    // it is selected, else the first selected row.
    std::optional<size_t> MenuRow() const;
    // The status bar's hint panel shows a menu's highlighted item's status tip.
    void WatchMenuHints(QMenu* menu);
    void ShowHint(const QString& hint);
    // The hint panel's tooltip: the whole hint when the panel cuts it.
    void FitHintToPanel();
    // The language menu's choice: spoken at once and stored.
    void ChooseLanguage(const QString& choice);
    // The code page of the servers' texts that are not UTF-8, as stored, in
    // the language menu's "server text encoding".
    void CreateServerTextEncodingChoice();
    // Its choice: stored, and read from the next query on.
    void ChooseServerTextEncoding(const QString& choice);
    // Every text of the window and its controllers in the window's language;
    // at the start and on Qt's LanguageChange.
    void Retranslate();
    // The count panel's text for so many rows.
    static QString CountText(size_t rows);
    void ShowDefaultError(const std::string& message);
    void BusyChanged(bool busy) override;
    void SetBusyCursor(bool busy);

    Dialogs& dialogs_;
    HostLookup& lookup_;
    Clipboard& clipboard_;

    QLineEdit* addressEdit_ = nullptr;
    SpeedButton* addButton_ = nullptr;
    SpeedButton* removeButton_ = nullptr;
    SpeedButton* clearButton_ = nullptr;
    Bevel* editSeparator_ = nullptr;
    SpeedButton* copyButton_ = nullptr;
    SpeedButton* pasteButton_ = nullptr;
    Bevel* clipboardSeparator_ = nullptr;
    SpeedButton* loadButton_ = nullptr;
    SpeedButton* exportButton_ = nullptr;
    SpeedButton* backupButton_ = nullptr;
    SpeedButton* restoreButton_ = nullptr;
    Bevel* fileSeparator_ = nullptr;
    SpeedButton* errorLogButton_ = nullptr;
    SpeedButton* installDirsButton_ = nullptr;
    ServerListView* serverListView_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QMenu* listMenu_ = nullptr; // the list's context menu
    QAction* copyWholeAction_ = nullptr;
    QAction* copyAddressesAction_ = nullptr;
    QAction* copyNamesAction_ = nullptr;
    QAction* listMenuSeparator_ = nullptr;
    QAction* renameAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* recentlyPlayedAction_ = nullptr;
    RecentlyPlayedWindow* recentlyPlayed_ = nullptr;
    QAction* detailsAction_ = nullptr;
    QAction* findAction_ = nullptr;
    FindServersWindow* findWindow_ = nullptr;
    std::string findCacheFile_;
    QHBoxLayout* listRow_ = nullptr;
    ServerDetailsPane* details_ = nullptr;
    WatchController* watches_ = nullptr;
    std::unique_ptr<DesktopNotifier> notifier_;

    ServerListModel* model_ = nullptr;
    QPalette entryPalette_;
    bool busyCursor_ = false;
    DirectoryMenuController* directories_ = nullptr;
    FileCommands* files_ = nullptr;
    ClipboardCommands* clipboardCommands_ = nullptr;
    StatusController* status_ = nullptr;
    WindowCommands* windowCommands_ = nullptr;
    ServerTextEncodingMenu* encodingMenu_ = nullptr;
    WindowSettings* settings_ = nullptr;
    LastListController* lastList_ = nullptr;
    std::function<void(const QString&)> switchLanguage_;
    bool shown_ = false;
    bool closePending_ = false;
    bool selectionUpdatePosted_ = false;
};

} // namespace quornel::ui
