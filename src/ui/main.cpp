#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quornel v1.6");
    QMainWindow window;
    window.setWindowTitle("Quornel v1.6 - coded by  ][ Moltrix ][");
    window.resize(446, 270);
    window.show();
    return app.exec();
}
