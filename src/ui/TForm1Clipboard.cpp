#include "ui/TForm1.h"

// The clipboard commands. They do nothing until the clipboard exchange is in
// place; the buttons and menu items are already wired to them.

namespace quornel::ui {

void TForm1::rxsbCopyClick() {}

void TForm1::pmiCopy1Click()
{
    rxsbCopyClick();
}

void TForm1::pmiCopy23Click(QAction*) {}

void TForm1::rxsbPasteClick() {}

void TForm1::rxsbErrorLogClick() {}

} // namespace quornel::ui
