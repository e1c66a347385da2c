// The program's start-up up to the main window's first paint.

#include "QuitOnFirstPaint.h"

#include "ui/Application.h"
#include "ui/MainWindow.h"

#include <memory>

int main(int argc, char** argv)
{
    std::unique_ptr<QuitOnFirstPaint> quit;
    return quornel::ui::RunApplication(argc, argv, [&quit](quornel::ui::MainWindow& form) {
        quit = std::make_unique<QuitOnFirstPaint>(&form);
    });
}
