// Opens the main window at a given content size and saves a picture of it:
//   mainwindow_shot <width> <height> <file.png> [panel]
// where panel (canCrayon, canColors, canSongs or canStamps) is shown in the
// group box.
// For a person to look at the window under a virtual display.
#include "Branding.h"
#include "Languages.h"
#include "frmMain.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: mainwindow_shot <width> <height> <file.png> [panel]\n");
        return 2;
    }
    modDoMorvane::doMorvane();
    modLanguages::setMessages();
    frmMain *w = frmMain::instance();
    w->showNormal();
    w->resizeContent(QString::fromLatin1(argv[1]).toInt(), QString::fromLatin1(argv[2]).toInt());
    if (argc == 5)
        if (QWidget *panel = w->control<QWidget>(QString::fromLatin1(argv[4])))
            panel->show();
    QTimer::singleShot(800, [&] {
        const bool saved = w->grab().save(QString::fromLocal8Bit(argv[3]));
        if (!saved)
            std::fprintf(stderr, "mainwindow_shot: cannot write %s\n", argv[3]);
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
