#pragma once

#include "backup/BackupCommands.h"
#include "common/Dialogs.h"
#include "address/HostLookup.h"
#include "list/ListControls.h"
#include "list/Ordering.h"
#include "list/ServerList.h"
#include "settings/DirectoryMenu.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"
#include "settings/WindowPlacement.h"

#include "ui/ServerListModel.h"
#include "ui/SpeedButton.h"

#include <QAction>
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
class PredefinedPathsWindow;
class WidgetControls;

// The main window. Its handlers keep the names of the user's operations; the
// actions of the clipboard, file and settings commands live in their own
// MainWindow*.cpp files.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Quornel v1.6";
    static constexpr const char* kCaption = "Quornel v1.6 - coded by  ][ Moltrix ][";
    static constexpr int kClientWidth = 446;
    static constexpr int kClientHeight = 270;

    MainWindow(Dialogs& dialogs, HostLookup& lookup, Clipboard& clipboard, const SettingsLocation& settings,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs one user operation. Every error that escapes it is shown in the
    // default error display; an AbortError shows nothing.
    void RunGuarded(const std::function<void()>& operation);

    // True while an add or a paste waits (the add button is disabled only then).
    bool Busy() const;
    MainControls& Controls();
    // The predefined paths window (PathsWindow), created hidden when first needed.
    PredefinedPathsWindow& PredefinedPaths();

    // Fields of the window, in their order.
    bool StayOnTop = false;
    const QString StayOnTopCaption = QStringLiteral("Stay on Top");
    const QString ContactInfoCaption = QStringLiteral("contact info ...");
    SortState Sort;
    SpeedButton* DropDownSource = nullptr;
    // directoryMenu's model; it holds SelectedDirIndex and InstallDirs.
    DirectoryMenu DirMenu;
    // The starting directories of OpenDialog and SaveDialog.
    FileDialogDirs DialogDirs;
    BackupCommands Backups; // one backup or restore at a time
    std::string IniFileName;
    std::unique_ptr<SettingsFile> IniFile;
    // Cleared when a stored position is restored, so that the first show does not centre.
    bool CentreOnFirstShow = true;
    // The window placement kept in IniFile: restored at the first show, saved at close.
    std::unique_ptr<quornel::WindowPlacementStore> Placement;

    quornel::ServerList List;
    Dialogs& UserDialogs;
    HostLookup& Lookup;
    Clipboard& SystemClipboard;

    // Controls.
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
    QLabel* countLabel = nullptr; // the count
    QLabel* hintLabel = nullptr; // the hint
    QMenu* directoryMenu = nullptr;    // the directory menu, filled by the directory history
    QMenu* listMenu = nullptr;    // the list's context menu
    QAction* copyWholeAction = nullptr;
    QAction* copyAddressesAction = nullptr;
    QAction* copyNamesAction = nullptr;
    QAction* listMenuSeparator = nullptr;
    QAction* renameAction = nullptr;
    QAction* queryAction = nullptr;
    QAction* selectSilentAction = nullptr;
    QAction* takeNamesAction = nullptr;
    PasteErrorLogWindow* ErrorLogWindow = nullptr; // the pasting error log, created hidden after the main window
    PredefinedPathsWindow* PathsWindow = nullptr; // the predefined paths window, null until PredefinedPaths() first runs
    // Where the platform has no system menu to extend, the window commands
    // open from a right-click on the window's background and status bar.
    QMenu* WindowMenu = nullptr;
    QAction* StayOnTopItem = nullptr;
    QAction* ContactInfoItem = nullptr;

public slots:
    // List commands.
    void AddTypedLine();
    void RemoveSelected();
    void ClearList();
    void RenameSelected();
    void SortByColumn(int column);
    void UpdateListMenu();
    // Server status (MainWindowStatus.cpp): F5 asks every row's server, Esc stops.
    void QueryServers();
    void StopQuery();
    void SelectSilentServers();
    void TakeServerNames();
    // Window commands (1043 "Stay on Top", 1045 "contact info ..."); other values do nothing.
    void RunWindowCommand(int command);
    void ShowHint(const QString& hint);

    // Clipboard commands (MainWindowClipboard.cpp).
    void CopyToClipboard();
    void CopyWholeRows();
    void CopyColumn(QAction* item);
    void PasteFromClipboard();
    void ShowErrorLog();
    // Drops onto the list: each file imported in order, or the text pasted.
    void ImportDroppedFiles(const QStringList& paths);
    void PasteDroppedText(const QString& text);

    // File commands (MainWindowFiles.cpp). A press on a directory menu button runs
    // PrepareDirectoryMenu, then opens directoryMenu below the button.
    void PrepareDirectoryMenu(SpeedButton* sender);
    void LoadFavorites();
    void ExportFavorites();
    void BackupFavorites();
    void RestoreFavorites();
    void ShowPredefinedPaths();
    // A chosen directoryMenu item: presets the dialog of DropDownSource, then runs its command.
    void RunDirectoryMenuItem(int index);

public:
    // Records a folder first in the directory history.
    void RememberDirectory(const std::string& dir);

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

    void CreateControls();
    void CreateMenus();
    void LayOutControls();
    // The heights that follow the font: the address box and the status bar.
    void FitToFont();
    void OpenDirectoryMenu(SpeedButton* button, bool left);
    void ShowDefaultError(const std::string& message);
    // MainWindowClipboard.cpp: PasteErrorLogWindow and the list's drops.
    void CreateClipboardWindow();
    // MainWindowSettings.cpp and MainWindowDirectoryMenu.cpp: PredefinedPathsWindow, the placement, directoryMenu.
    void RestorePlacement();
    void SaveSettingsAtDestroy();
    void CreateStatusCommands();
    void SortByStatus(int column);
    void CreateDirectoryMenu();
    void SyncDirectoryMenu();
    // The load and export buttons' menus end with one item per Steam account.
    void SyncSteamItems();
    void ExportToSteamAccount(const std::string& account, const std::string& path);

    ServerListModel* model_ = nullptr;
    StatusController* status_ = nullptr;
    StatusSort statusSort_;
    HintFilter* hints_ = nullptr;
    std::unique_ptr<WidgetControls> controls_;
    QList<QAction*> steamItems_; // the separator first
    bool shown_ = false;
    bool closePending_ = false;
};

} // namespace quornel::ui
