#include "ui/Application.h"

#include "ui/QtClipboard.h"
#include "ui/QtDialogs.h"
#include "ui/QtHostLookup.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QIcon>

namespace quornel::ui {

int RunApplication(int argc, char** argv, const std::function<void(TForm1&)>& beforeShow)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(TForm1::kTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(TForm1::kTitle));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quornel.Quornel"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/quornel-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    QtDialogs dialogs;
    QtHostLookup lookup;
    QtClipboard clipboard;
    TForm1 form(dialogs, lookup, clipboard);
    dialogs.SetParent(&form);
    if (beforeShow)
        beforeShow(form);
    form.show();
    return app.exec();
}

} // namespace quornel::ui
