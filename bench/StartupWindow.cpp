// The program's start-up (as in src/ui/main.cpp) up to the main window's first paint.

#include "QuitOnFirstPaint.h"

#include "ui/QtClipboard.h"
#include "ui/QtDialogs.h"
#include "ui/QtHostLookup.h"
#include "ui/TForm1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(quornel::ui::TForm1::kTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(quornel::ui::TForm1::kTitle));

    quornel::ui::QtDialogs dialogs;
    quornel::ui::QtHostLookup lookup;
    quornel::ui::QtClipboard clipboard;
    quornel::ui::TForm1 form(dialogs, lookup, clipboard);
    dialogs.SetParent(&form);
    QuitOnFirstPaint quit(&form);
    form.show();
    return app.exec();
}
