#include "ui/TForm1.h"

// The file commands. The directory menu buttons call rxsbMouseDown on every
// press; the actions run once a directory menu item is chosen.

namespace quornel::ui {

void TForm1::rxsbMouseDown(SpeedButton* sender)
{
    DropDownSource = sender;
}

void TForm1::rxsbLoadClick() {}

void TForm1::rxsbSaveClick() {}

void TForm1::rxsbBackupClick() {}

void TForm1::rxsbRestoreClick() {}

void TForm1::rxsbPreDirsClick() {}

} // namespace quornel::ui
