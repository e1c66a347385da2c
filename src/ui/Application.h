#pragma once

#include "settings/SettingsLocation.h"

#include <functional>

namespace quornel::ui {

class MainWindow;

// The program's settings: beside the executable, or in ~/.config/Quornel where
// the executable's folder is not the user's to write (ChooseSettingsFile); the
// last run's list in the user's cache folder.
SettingsLocation ProgramSettingsLocation();

// The program: the application object, the Qt implementations of the outside
// world, the main window shown, and the event loop until it ends. beforeShow
// sees the window just before it is shown.
int RunApplication(int argc, char** argv, const std::function<void(MainWindow&)>& beforeShow = {});

} // namespace quornel::ui
