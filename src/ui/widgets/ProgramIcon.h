#pragma once

#include <QIcon>

namespace quornel::ui {

// The program's icon, for its windows. Its pictures are read when the
// platform first asks for one, not before: a platform that shows no window
// icon (offscreen, a test run) never asks, and one that does asks when the
// window is first shown.
QIcon ProgramIcon();

} // namespace quornel::ui
