// An empty Qt Widgets window of the main window's size: the yardstick for
// the main window's start-up.

#include "QuitOnFirstPaint.h"

#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(446, 270);
    QuitOnFirstPaint quit(&window);
    window.show();
    return app.exec();
}
