#pragma once

#include "common/Dialogs.h"
#include "address/HostLookup.h"
#include "list/EditSession.h"
#include "list/Ordering.h"
#include "list/ServerList.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"
#include "settings/WindowPlacement.h"

#include "ui/Guard.h"
#include "ui/ServerListModel.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QMenu;
class QShortcut;
class QStatusBar;

namespace quornel {
class Clipboard;
}

namespace quornel::ui {

class Bevel;
class HintFilter;
class ServerListModel;
class StatusController;
class ServerListView;
class PasteErrorLogWindow;
class ClipboardCommands;
class DirectoryMenuController;
class FileCommands;
class PredefinedPathsWindow;

// The main window: the entry box and the buttons above the server list, the
// status bar below it. It owns the editing session and shows its state; the
// file commands, the clipboard commands, the directory menu and the server
// status each have a controller of their own (MainWindowControllers.cpp,
// MainWindowStatus.cpp), and the settings are read and written in
// MainWindowSettings.cpp.
class MainWindow final : public QWidget, private BusyListener {
    Q_OBJECT
    // First, so that it outlives everything that shows it.
    EditSession session_;

public:
    static constexpr const char* kTitle = "Quornel v1.6";
    static constexpr const char* kCaption = "Quornel v1.6 - coded by  ][ Moltrix ][";
    static constexpr int kClientWidth = 446;
    static constexpr int kClientHeight = 270;

    MainWindow(Dialogs& dialogs, HostLookup& lookup, Clipboard& clipboard, const SettingsLocation& settings,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs one user operation. Every error that escapes it is shown in the
    // default error display; an AbortError shows nothing. Then the list's
    // state is shown again.
    void RunGuarded(const std::function<void()>& operation);

    // True while an add or a paste waits for lookups.
    bool Busy() const { return session_.Busy(); }
    EditSession& Session() { return session_; }
    DirectoryMenuController& Directories() { return *directories_; }
    FileCommands& Files() { return *files_; }
    ClipboardCommands& ClipboardActions() { return *clipboardCommands_; }
    // Shows the session's count and turns the commands on or off to match.
    void ShowListState();
    // The predefined paths window, created hidden when first needed.
    PredefinedPathsWindow& PredefinedPaths();

    bool StaysOnTop() const { return StayOnTop; }
    const std::string& SettingsFileName() const { return IniFileName; }
    // False once a stored placement was restored: the first show does not centre.
    bool CentresOnFirstShow() const { return CentreOnFirstShow; }

public slots:
    // List commands.
    void AddTypedLine();
    void RemoveSelected();
    void ClearList();
    void RenameSelected();
    void SortByColumn(int column);
    // Server status (MainWindowStatus.cpp): F5 asks every row's server, Esc stops.
    void QueryServers();
    void StopQuery();
    void SelectSilentServers();
    void TakeServerNames();
    // Window commands (1043 "Stay on Top", 1045 "contact info ..."); other values do nothing.
    void RunWindowCommand(int command);
    void ShowPredefinedPaths();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The system menu's window commands arrive here (RunWindowCommand).
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Settings (MainWindowSettings.cpp): read at creation, written at close.
    void ReadSettings(const SettingsLocation& location);
    // False keeps the window open.
    bool SaveSettingsAtClose();
    void RestorePlacement();
    void SaveSettingsAtDestroy();

    void CreateControls();
    void CreateMenus();
    void LayOutControls();
    // The heights that follow the font: the address box and the status bar.
    void FitToFont();
    // The controllers of the file commands, the clipboard commands and the directory menu.
    void CreateControllers();
    // RunGuarded, for the controllers.
    Guard OperationGuard();
    void CreateClipboardCommands();
    void CreateStatusCommands();
    void SortByStatus(int column);
    void UpdateListMenu();
    void ShowHint(const QString& hint);
    void ShowDefaultError(const std::string& message);
    void BusyChanged(bool busy) override;
    void SetBusyCursor(bool busy);

    Dialogs& UserDialogs;
    HostLookup& Lookup;
    Clipboard& SystemClipboard;

    bool StayOnTop = false;
    const QString StayOnTopCaption = QStringLiteral("Stay on Top");
    const QString ContactInfoCaption = QStringLiteral("contact info ...");
    std::string IniFileName;
    std::unique_ptr<SettingsFile> IniFile;
    bool CentreOnFirstShow = true;
    // The window placement kept in IniFile: restored at the first show, saved at close.
    std::unique_ptr<quornel::WindowPlacementStore> Placement;

    QLineEdit* addressEdit = nullptr;
    SpeedButton* addButton = nullptr;
    SpeedButton* removeButton = nullptr;
    SpeedButton* clearButton = nullptr;
    Bevel* editSeparator = nullptr;
    SpeedButton* copyButton = nullptr;
    SpeedButton* pasteButton = nullptr;
    Bevel* clipboardSeparator = nullptr;
    SpeedButton* loadButton = nullptr;
    SpeedButton* exportButton = nullptr;
    SpeedButton* backupButton = nullptr;
    SpeedButton* restoreButton = nullptr;
    Bevel* fileSeparator = nullptr;
    SpeedButton* errorLogButton = nullptr;
    SpeedButton* installDirsButton = nullptr;
    ServerListView* serverListView = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* countLabel = nullptr;
    QLabel* hintLabel = nullptr;
    QMenu* listMenu = nullptr; // the list's context menu
    QAction* copyWholeAction = nullptr;
    QAction* copyAddressesAction = nullptr;
    QAction* copyNamesAction = nullptr;
    QAction* listMenuSeparator = nullptr;
    QAction* renameAction = nullptr;
    QAction* queryAction = nullptr;
    QAction* selectSilentAction = nullptr;
    QAction* takeNamesAction = nullptr;
    PredefinedPathsWindow* PathsWindow = nullptr; // null until PredefinedPaths() first runs
    // Where the platform has no system menu to extend, the window commands
    // open from a right-click on the window's background and status bar.
    QMenu* WindowMenu = nullptr;
    QAction* StayOnTopItem = nullptr;
    QAction* ContactInfoItem = nullptr;

    ServerListModel* model_ = nullptr;
    StatusController* status_ = nullptr;
    StatusSort statusSort_;
    HintFilter* hints_ = nullptr;
    QPalette entryPalette_;
    bool busyCursor_ = false;
    DirectoryMenuController* directories_ = nullptr;
    FileCommands* files_ = nullptr;
    ClipboardCommands* clipboardCommands_ = nullptr;
    bool shown_ = false;
    bool closePending_ = false;
};

} // namespace quornel::ui
