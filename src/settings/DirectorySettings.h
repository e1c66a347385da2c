#pragma once

#include "common/Dialogs.h"
#include "settings/DirectoryMenu.h"
#include "settings/SettingsFile.h"

#include <string>

namespace quornel {

namespace ini {
constexpr const char* FileName = "Quornel.ini";
constexpr const char* CsDirs = "CS Dirs";
constexpr const char* DirHistory = "Dir History";
constexpr const char* CsInstDir = "CSInstDir";
constexpr const char* CsczInstDir = "CSCZInstDir";
constexpr const char* CssInstDir = "CSSInstDir";
} // namespace ini

// IniFileName: "Quornel.ini" in the executable's directory.
std::string SettingsFileName(const std::string& executableDir, char separator = NativeSeparator);

// The install directories (CS:S read, then emptied) and the values of
// "Dir History" in file order, whatever their key names.
StoredDirectories ReadDirectories(const SettingsFile& file);

// Replaces "CS Dirs" and "Dir History" in memory; no "Dir History" section
// for an empty history.
void WriteDirectories(SettingsFile& file, const StoredDirectories& stored);

// At a first start (no settings file yet): the install directories found on
// this machine become the menu's, and the file takes them at once, as the
// predefined paths window's close would leave them. CS:S stays empty. Returns
// whether any was found; raises SettingsWriteError when the file cannot be
// written (the menu has them then all the same).
bool TakeFoundInstallDirs(SettingsFile& file, DirectoryMenu& menu, const InstallDirList& found);

// At the main window's close: stores the menu's directories together with
// the placement saved at the close request in one replacement of the file.
// When that fails the user is asked "Do you still want to exit?"; returns
// whether the close goes on (true also without a failure).
bool CloseSettings(SettingsFile& file, const DirectoryMenu& menu, Dialogs& dialogs);

} // namespace quornel
