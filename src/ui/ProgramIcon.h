#pragma once

#include <QIcon>

namespace quornel::ui {

// The program's icon, for its windows. Its pictures are read when the
// platform first asks for one, not before: reading the first image makes Qt
// load its image format plugins, which costs the start-up more than the main
// window's own widgets, and a platform that shows no window icon (offscreen,
// a test run) never asks.
QIcon ProgramIcon();

} // namespace quornel::ui
