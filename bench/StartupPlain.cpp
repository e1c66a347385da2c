// A plain Qt Widgets window of the main window's size and kind: an entry box,
// a three-column list with its header and a status label, so that it loads
// the same fonts and draws text as the main window does. The yardstick for
// the main window's start-up beyond what Qt itself costs.

#include "QuitOnFirstPaint.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    window.resize(446, 270);
    auto* entry = new QLineEdit(&window);
    auto* list = new QTreeWidget(&window);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("line"), QStringLiteral("Server Address"), QStringLiteral("Server Name")});
    auto* label = new QLabel(QStringLiteral(" addr # : 0"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(entry);
    layout->addWidget(list, 1);
    layout->addWidget(label);
    entry->setFocus();
    QuitOnFirstPaint quit(&window);
    window.show();
    return app.exec();
}
