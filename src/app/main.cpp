// Program entry. The start-up sequence grows here as the shell is built;
// for now it wires the shared services together and opens the program's
// one window.
#include "Resources.h"
#include "Wiring.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    wireServices();

    int code = 0;
    {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("ZVK Zirudave Zevu"));
        window.resize(1024, 768);
        window.show();
        code = app.exec();
    }
    // Texts, sounds and cursors go while the application object still exists.
    Res::releaseAll();
    return code;
}
