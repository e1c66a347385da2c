#pragma once

#include <functional>

namespace quornel::ui {

// Runs one user operation and shows whatever error escapes it; the main
// window's guard, handed to the controllers it owns.
using Guard = std::function<void(const std::function<void()>&)>;

} // namespace quornel::ui
