#pragma once

#include "core/Dialogs.h"
#include "core/HostLookup.h"
#include "core/ListControls.h"
#include "core/ListOrdering.h"
#include "core/ServerList.h"
#include "settings/DirectoryMenu.h"
#include "settings/FormPlacement.h"
#include "settings/SettingsFile.h"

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
class QStatusBar;

namespace quornel {
class Clipboard;
}

namespace quornel::ui {

class Bevel;
class HintFilter;
class ServerListModel;
class ServerListView;
class TForm2;
class TForm3;
class WidgetControls;

// The main window. Its handlers keep the names of the user's operations; the
// actions of the clipboard, file and settings commands live in their own
// TForm1*.cpp files.
class TForm1 final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Quornel v1.6";
    static constexpr const char* kCaption = "Quornel v1.6 - coded by  ][ Moltrix ][";
    static constexpr int kClientWidth = 446;
    static constexpr int kClientHeight = 270;

    TForm1(Dialogs& dialogs, HostLookup& lookup, Clipboard& clipboard, QWidget* parent = nullptr);
    ~TForm1() override;

    // Runs one user operation. Every error that escapes it is shown in the
    // default error display; an AbortError shows nothing.
    void RunGuarded(const std::function<void()>& operation);

    // True while an add or a paste waits (the add button is disabled only then).
    bool Busy() const;
    MainControls& Controls();
    // The predefined paths window (Form3), created hidden when first needed.
    TForm3& PredefinedPathsWindow();

    // Fields of the window, in their order.
    bool StayOnTop = false;
    const QString StayOnTopCaption = QStringLiteral("Stay on Top");
    const QString ContactInfoCaption = QStringLiteral("contact info ...");
    SortState Sort;
    SpeedButton* DropDownSource = nullptr;
    // PopupMenu1's model; it holds SelectedDirIndex and InstallDirs.
    DirectoryMenu DirMenu;
    // The starting directories of OpenDialog and SaveDialog.
    FileDialogDirs DialogDirs;
    std::string IniFileName;
    std::unique_ptr<SettingsFile> IniFile;
    // Cleared when a stored position is restored, so that the first show does not centre.
    bool CentreOnFirstShow = true;
    // The window placement kept in IniFile: restored at the first show, saved at close.
    std::unique_ptr<quornel::FormPlacement> Placement;

    quornel::ServerList List;
    Dialogs& UserDialogs;
    HostLookup& Lookup;
    Clipboard& SystemClipboard;

    // Controls.
    QLineEdit* edAddr = nullptr;
    SpeedButton* rxsbAdd = nullptr;
    SpeedButton* rxsbSub = nullptr;
    SpeedButton* rxsbClrAll = nullptr;
    Bevel* Bevel1 = nullptr;
    SpeedButton* rxsbCopy = nullptr;
    SpeedButton* rxsbPaste = nullptr;
    Bevel* Bevel2 = nullptr;
    SpeedButton* rxsbLoad = nullptr;
    SpeedButton* rxsbSave = nullptr;
    SpeedButton* rxsbBackup = nullptr;
    SpeedButton* rxsbRestore = nullptr;
    Bevel* Bevel3 = nullptr;
    SpeedButton* rxsbErrorLog = nullptr;
    SpeedButton* rxsbPreDirs = nullptr;
    ServerListView* lvSvrList = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* StatusPanel0 = nullptr; // the count
    QLabel* StatusPanel1 = nullptr; // the hint
    QMenu* PopupMenu1 = nullptr;    // the directory menu, filled by the directory history
    QMenu* PopupMenu2 = nullptr;    // the list's context menu
    QAction* pmiCopy1 = nullptr;
    QAction* pmiCopy2 = nullptr;
    QAction* pmiCopy3 = nullptr;
    QAction* N1 = nullptr;
    QAction* pmiCSN = nullptr;
    TForm2* Form2 = nullptr; // the pasting error log, created hidden after the main window
    TForm3* Form3 = nullptr; // the predefined paths window, null until PredefinedPathsWindow() first runs
    // Where the platform has no system menu to extend, the window commands
    // open from a right-click on the window's background and status bar.
    QMenu* WindowMenu = nullptr;
    QAction* StayOnTopItem = nullptr;
    QAction* ContactInfoItem = nullptr;

public slots:
    // List commands.
    void rxsbAddClick();
    void rxsbSubClick();
    void rxsbClrAllClick();
    void pmiCSNClick();
    void lvSvrListColumnClick(int column);
    void PopupMenu2Popup();
    // Window commands (1043 "Stay on Top", 1045 "contact info ..."); other values do nothing.
    void ApplicationEventsMessage(int command);
    void ApplicationEventsHint(const QString& hint);

    // Clipboard commands (TForm1Clipboard.cpp).
    void rxsbCopyClick();
    void pmiCopy1Click();
    void pmiCopy23Click(QAction* item);
    void rxsbPasteClick();
    void rxsbErrorLogClick();
    // Drops onto the list: each file imported in order, or the text pasted.
    void lvSvrListDropFiles(const QStringList& paths);
    void lvSvrListDropText(const QString& text);

    // File commands (TForm1Files.cpp). A press on a directory menu button runs
    // rxsbMouseDown, then opens PopupMenu1 below the button.
    void rxsbMouseDown(SpeedButton* sender);
    void rxsbLoadClick();
    void rxsbSaveClick();
    void rxsbBackupClick();
    void rxsbRestoreClick();
    void rxsbPreDirsClick();
    // A chosen PopupMenu1 item: presets the dialog of DropDownSource, then runs its command.
    void PopupMenuItemClick(int index);

public:
    // Records a folder first in the directory history.
    void RememberDirectory(const std::string& dir);
    // Where the settings file lies instead of the executable's directory (tests); empty: no override.
    static void SetSettingsDirectory(const QString& dir);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The system menu's window commands arrive here (ApplicationEventsMessage).
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Settings (TForm1Settings.cpp): read at creation, written at close.
    void FormCreateSettings();
    // False keeps the window open.
    bool FormClose();

    void CreateControls();
    void CreateMenus();
    void PlaceControls();
    void OpenDirectoryMenu(SpeedButton* button, bool left);
    void ShowDefaultError(const std::string& message);
    // TForm1Clipboard.cpp: TForm2 and the list's drops.
    void CreateClipboardWindow();
    // TForm1Settings.cpp and TForm1DirMenu.cpp: TForm3, the placement, PopupMenu1.
    void RestorePlacement();
    void FormDestroy();
    void CreateDirectoryMenu();
    void SyncDirectoryMenu();

    ServerListModel* model_ = nullptr;
    HintFilter* hints_ = nullptr;
    std::unique_ptr<WidgetControls> controls_;
    bool shown_ = false;
    bool closePending_ = false;
};

} // namespace quornel::ui
