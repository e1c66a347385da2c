#pragma once

#include "common/Dialogs.h"
#include "settings/FindSettings.h"
#include "settings/SettingsFile.h"
#include "settings/WatchSettings.h"
#include "settings/SettingsLocation.h"
#include "settings/WindowPlacement.h"
#include "ui/Guard.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QWidget;

namespace quornel::ui {

class DirectoryMenuController;
class PredefinedPathsWindow;

// The main window's settings file: the directory menu's install directories
// and history, read when the window is created (at the first start, without
// a file, the install directories are looked for in Steam's libraries), and the window's placement,
// restored at its first show. Both are written when the window closes. Also
// the predefined paths window, which edits the install directories.
class WindowSettings final : public QObject {
    Q_OBJECT
public:
    WindowSettings(QWidget& window, DirectoryMenuController& directories, Dialogs& dialogs, Guard guard,
                   const SettingsLocation& location);
    ~WindowSettings() override;

    const std::string& FileName() const { return fileName_; }
    // False once a stored placement was restored: the first show does not centre.
    bool CentresOnFirstShow() const { return centreOnFirstShow_; }

    // At the window's first show.
    void RestorePlacement();
    // When the window is asked to close; false keeps it open.
    bool SaveAtClose();
    // When the window goes.
    void SaveAtDestroy();

    // The watched servers as stored.
    WatchSettings Watches() const;
    // Stores them at once, the file's other sections as they are; raises
    // SettingsWriteError when the file cannot be written.
    void SaveWatches(const WatchSettings& watches);
    // The find servers window's source and cap, as stored; saved the same way.
    FindSettings Find() const;
    void SaveFind(const FindSettings& find);

    // The language chosen in the window's menu: kSystemLanguage or a code.
    QString Language() const;
    // Stores it at once, the file's other sections as they are; raises
    // SettingsWriteError when the file cannot be written.
    void SaveLanguage(const QString& choice);

    // The code page chosen for the servers' texts that are not UTF-8:
    // status::kAutomaticCodePage or a code page's name ([Status] CodePage).
    std::string CodePageChoice() const;
    // Stores it at once, as SaveLanguage does.
    void SaveCodePageChoice(const std::string& choice);

    // The predefined paths window, created hidden when first needed.
    PredefinedPathsWindow& PredefinedPaths();
    // Shows it, then the directory menu takes the install directories it set.
    void ShowPredefinedPaths();

private:
    // A first start takes the games' folders that Steam's libraries hold as the install directories.
    void TakeSteamInstallDirs();

    QWidget& window_;
    DirectoryMenuController& directories_;
    Dialogs& dialogs_;
    Guard guard_;
    std::string fileName_;
    std::unique_ptr<SettingsFile> file_;
    // The window placement kept in file_: restored at the first show, saved at close.
    std::unique_ptr<WindowPlacementStore> placement_;
    bool centreOnFirstShow_ = true;
    PredefinedPathsWindow* pathsWindow_ = nullptr; // null until PredefinedPaths() first runs
};

} // namespace quornel::ui
