#pragma once

class QLineEdit;

namespace quornel::ui {

// The windows were drawn with boxes lower than the style's size hints. A box
// keeps its drawn height as long as its line of text fits, and grows with a
// larger font to what the line needs.
int CompactEditHeight(const QLineEdit& edit, int designHeight);

} // namespace quornel::ui
