// The program block: starts the application and its main window.

// Qt
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorvane");
    QLabel window("Quorvane");
    window.setMinimumSize(640, 480);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}
