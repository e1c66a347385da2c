/*
 * Hands the arguments to RunApplication and returns its exit code.
 */
#include "ui/Application.h"

int main(int argc, char** argv)
{
    return quornel::ui::RunApplication(argc, argv);
}
