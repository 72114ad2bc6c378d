// Program entry. The start-up sequence grows here as the shell is built;
// for now it opens the program's one window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ZVK Zirudave Zevu"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
