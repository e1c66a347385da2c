/*
 * Keeps the main window's settings file. The constructor makes the file's folder, opens the file,
 * loads the directory menu, and at a first start fills the install directories from Steam. It then
 * builds the placement store over the same file. The Save methods write their section and update
 * the file at once. SaveAtClose writes the placement and the remaining settings, and its result
 * decides the close. SaveAtDestroy frees the paths window, then the placement store, then the
 * file; the getters return defaults after that.
 */
#include "ui/WindowSettings.h"

#include "favorites/SteamFiles.h"
#include "settings/CodePageSettings.h"
#include "settings/DirectorySettings.h"
#include "status/ServerText.h"
#include "ui/files/DirectoryMenuController.h"
#include "ui/files/PredefinedPathsWindow.h"
#include "ui/Language.h"
#include "ui/qt/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quornel::ui {

namespace {

ScreenSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size stays default-constructed.
    if (!screen)
        return {};
    return {screen->geometry().width(), screen->geometry().height()};
}

// Placements are kept in work-area coordinates, as the system's placement record gives them.
QPoint WorkAreaOrigin(const QWidget& window)
{
    const QScreen* screen = window.screen();
    // Without a screen the origin is (0, 0), so coordinates stay as they are.
    return screen ? screen->availableGeometry().topLeft() : QPoint();
}

WindowPlacement PlacementOf(const QWidget& window)
{
    WindowPlacement p;
    p.flags = 0;
    // Minimized maps to 2, maximized to 3, any other state to 1.
    p.showCmd = window.isMinimized() ? 2 : window.isMaximized() ? 3 : 1;
    if (const QScreen* screen = window.screen())
        p.pixelsPerInch = qRound(screen->logicalDotsPerInch());
    p.minX = p.minY = p.maxX = p.maxY = -1;
    QRect normal = window.geometry();
    // When minimized or maximized, normalGeometry holds the restored size and place, which is what
    // gets stored.
    if ((window.isMinimized() || window.isMaximized()) && window.normalGeometry().isValid())
        normal = window.normalGeometry();
    normal.translate(-WorkAreaOrigin(window));
    // Right and bottom lie one past the edge: at (110, 50) with a 446×270 size and a work area
    // starting at (10, 0), this gives left 100, top 50, right 546, bottom 320.
    p.normal = {normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    return p;
}

} // namespace

WindowSettings::WindowSettings(QWidget& window, DirectoryMenuController& directories, Dialogs& dialogs, Guard guard,
                               const SettingsLocation& location)
    : QObject(&window), window_(window), directories_(directories), dialogs_(dialogs), guard_(std::move(guard)),
      fileName_(location.file)
{
    // Both file dialogs start in the program's directory.
    directories_.DialogDirs() = {location.programDir, location.programDir};
    // The folder must exist before SettingsFile opens the file in it.
    QDir().mkpath(QFileInfo(ToQt(fileName_)).absolutePath());
    file_ = std::make_unique<SettingsFile>(fileName_);
    // A first start: no file yet, or only the language that the Windows
    // setup wrote into it; the install directories are written at once.
    const bool firstStart = file_->ReadSectionValues(quornel::ini::CsDirs).empty();
    directories_.Model().Load(ReadDirectories(*file_));
    // Steam is searched only when the stored CsDirs section is empty.
    if (firstStart)
        TakeSteamInstallDirs();
    // Run after the model has been loaded and filled, so the menu shows the result.
    directories_.Sync();
    placement_ = std::make_unique<WindowPlacementStore>(*file_);
}

WindowSettings::~WindowSettings() = default;

void WindowSettings::TakeSteamInstallDirs()
{
    try {
        // Steam folders lead to libraries, and libraries to game folders; the third install
        // directory is passed empty.
        const SteamGameFolders games = FindSteamGameFolders(FindSteamLibraries(FindSteamFolders()));
        TakeFoundInstallDirs(*file_, directories_.Model(), {games.cs, games.czero, std::string()});
    } catch (const std::exception&) {
        // An unreadable Steam folder offers nothing; an unwritable settings
        // file leaves the directories to the close, which asks about it.
    }
}

WatchSettings WindowSettings::Watches() const
{
    // Once SaveAtDestroy has dropped the file, the defaults are returned.
    return file_ ? ReadWatches(*file_) : WatchSettings{};
}

void WindowSettings::SaveWatches(const WatchSettings& watches)
{
    if (!file_)
        return;
    // Kept in memory too, so that the write at close keeps them.
    WriteWatches(*file_, watches);
    file_->UpdateFile();
}

FindSettings WindowSettings::Find() const
{
    return file_ ? ReadFindSettings(*file_) : FindSettings{};
}

void WindowSettings::SaveFind(const FindSettings& find)
{
    // An unchanged value is not written again.
    if (!file_ || ReadFindSettings(*file_) == find)
        return;
    WriteFindSettings(*file_, find);
    file_->UpdateFile();
}

QString WindowSettings::Language() const
{
    return file_ ? StoredLanguage(*file_) : QString::fromLatin1(kSystemLanguage);
}

void WindowSettings::SaveLanguage(const QString& choice)
{
    if (!file_)
        return;
    StoreLanguage(*file_, choice);
    file_->UpdateFile();
}

std::string WindowSettings::CodePageChoice() const
{
    return file_ ? ReadCodePageChoice(*file_) : std::string(status::kAutomaticCodePage);
}

void WindowSettings::SaveCodePageChoice(const std::string& choice)
{
    if (!file_)
        return;
    WriteCodePageChoice(*file_, choice);
    file_->UpdateFile();
}

PredefinedPathsWindow& WindowSettings::PredefinedPaths()
{
    // Created on first use, as a child of the window, over the model's install directories.
    if (!pathsWindow_)
        pathsWindow_ = new PredefinedPathsWindow(directories_.Model().installDirs, dialogs_, &window_);
    return *pathsWindow_;
}

void WindowSettings::ShowPredefinedPaths()
{
    guard_([this] {
        PredefinedPaths().exec();
        // Runs after the modal window closes, so the menu takes what was edited there.
        directories_.Model().ApplyInstallDirs();
        directories_.Sync();
    });
}

void WindowSettings::RestorePlacement()
{
    if (!placement_)
        return;
    // The current placement and the screen size go to the store; no value means there is nothing
    // to apply.
    const std::optional<WindowPlacement> stored = placement_->Restore(PrimaryScreenSize(), PlacementOf(window_));
    if (!stored)
        return;
    centreOnFirstShow_ = false;
    const PlacementRect& r = stored->normal;
    // Converts back from work-area coordinates: right 546 minus left 100 gives width 446.
    window_.setGeometry(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top).translated(WorkAreaOrigin(window_)));
}

bool WindowSettings::SaveAtClose()
{
    if (placement_)
        placement_->SaveAtCloseRequest(PlacementOf(window_), PrimaryScreenSize());
    // A false result from CloseSettings keeps the window open.
    return CloseSettings(*file_, directories_.Model(), dialogs_);
}

void WindowSettings::SaveAtDestroy()
{
    delete pathsWindow_;
    pathsWindow_ = nullptr;
    // Guarded, so a failing write at destruction cannot escape.
    if (placement_)
        guard_([this] { placement_->SaveAtDestroy(PlacementOf(window_), PrimaryScreenSize()); });
    // placement_ goes before file_, since it was built over *file_.
    placement_.reset();
    file_.reset();
}

} // namespace quornel::ui
