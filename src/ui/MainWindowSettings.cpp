/*
 * Reads the settings file while the window is created, writes it at close, and converts between Qt
 * geometry and the stored placement record. ReadSettings must run first: it creates IniFile, which
 * the directory model, the placement store and CloseSettings all read. PlacementOf stores the
 * normal rectangle relative to the screen's work area, and RestorePlacement adds that origin back.
 */
#include "ui/MainWindow.h"

#include "settings/DirectorySettings.h"
#include "ui/DirectoryMenuController.h"
#include "ui/QtText.h"
#include "ui/PredefinedPathsWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

// The settings file: read while the window is created, written when it closes.

namespace quornel::ui {

namespace {

// When Qt reports no primary screen, a default-constructed size goes to the placement store.
ScreenSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->geometry().width(), screen->geometry().height()};
}

// Placements are kept in work-area coordinates, as the system's placement record gives them.
QPoint WorkAreaOrigin(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry().topLeft() : QPoint();
}

// showCmd is 2 when minimized, 3 when maximized, otherwise 1; a minimized or maximized window
// stores its normal geometry, the one it returns to. The rectangle is kept as left, top, right,
// bottom: a 400x300 window at (10,20) in the work area gives right 410, bottom 320.
WindowPlacement PlacementOf(const QWidget& window)
{
    WindowPlacement p;
    p.flags = 0;
    p.showCmd = window.isMinimized() ? 2 : window.isMaximized() ? 3 : 1;
    if (const QScreen* screen = window.screen())
        p.pixelsPerInch = qRound(screen->logicalDotsPerInch());
    p.minX = p.minY = p.maxX = p.maxY = -1;
    QRect normal = window.geometry();
    if ((window.isMinimized() || window.isMaximized()) && window.normalGeometry().isValid())
        normal = window.normalGeometry();
    normal.translate(-WorkAreaOrigin(window));
    p.normal = {normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    return p;
}

} // namespace

// Both dialog start folders begin at the program folder, and the settings file's folder is created
// before the file object is made.
void MainWindow::ReadSettings(const SettingsLocation& location)
{
    directories_->DialogDirs() = {location.programDir, location.programDir};
    IniFileName = location.file;
    QDir().mkpath(QFileInfo(ToQt(IniFileName)).absolutePath());
    IniFile = std::make_unique<SettingsFile>(IniFileName);
    directories_->Model().Load(ReadDirectories(*IniFile));
    directories_->Sync();

    Placement = std::make_unique<WindowPlacementStore>(*IniFile);
}

// Created on first use, with this window as its Qt owner, and given the model's installDirs.
PredefinedPathsWindow& MainWindow::PredefinedPaths()
{
    if (!PathsWindow)
        PathsWindow = new PredefinedPathsWindow(directories_->Model().installDirs, UserDialogs, this);
    return *PathsWindow;
}

// With no store or no stored placement the window keeps its geometry; otherwise CentreOnFirstShow
// is cleared so the first showing does not move it.
void MainWindow::RestorePlacement()
{
    if (!Placement)
        return;
    const std::optional<WindowPlacement> stored = Placement->Restore(PrimaryScreenSize(), PlacementOf(*this));
    if (!stored)
        return;
    CentreOnFirstShow = false;
    const PlacementRect& r = stored->normal;
    setGeometry(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top).translated(WorkAreaOrigin(*this)));
}

void MainWindow::ShowPredefinedPaths()
{
    RunGuarded([this] {
        PredefinedPaths().exec();
        directories_->Model().ApplyInstallDirs();
        directories_->Sync();
    });
}

bool MainWindow::SaveSettingsAtClose()
{
    if (Placement)
        Placement->SaveAtCloseRequest(PlacementOf(*this), PrimaryScreenSize());
    return CloseSettings(*IniFile, directories_->Model(), UserDialogs);
}

// The store is released before the file it was built on.
void MainWindow::SaveSettingsAtDestroy()
{
    delete PathsWindow;
    PathsWindow = nullptr;
    if (Placement)
        RunGuarded([this] { Placement->SaveAtDestroy(PlacementOf(*this), PrimaryScreenSize()); });
    Placement.reset();
    IniFile.reset();
}

} // namespace quornel::ui
