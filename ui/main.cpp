// The program's entry: the application object and the program block.

// own
#include "ui/startup/program.h"

// Qt
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return RunProgram();
}
