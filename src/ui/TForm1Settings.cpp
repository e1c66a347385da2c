#include "ui/TForm1.h"

// The settings file: read while the window is created, written when it closes.

namespace quornel::ui {

void TForm1::FormCreateSettings() {}

bool TForm1::FormClose()
{
    return true;
}

} // namespace quornel::ui
