// Opens the main window at a given content size and saves a picture of it:
//   mainwindow_shot <width> <height> <file.png> [panel]
// where panel (canCrayon, canColors, canSongs or canStamps) is shown in the
// group box, as the program shows it: alone.
// For a person to look at the window under a virtual display.
#include "Branding.h"
#include "Languages.h"
#include "ShotPanel.h"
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
    const QString panel = argc == 5 ? QString::fromLatin1(argv[4]) : QString();
    if (!panel.isEmpty() && !ShotPanel::kNames.contains(panel)) {
        std::fprintf(stderr, "mainwindow_shot: no panel %s (%s)\n", argv[4],
                     qPrintable(ShotPanel::kNames.join(QStringLiteral(", "))));
        return 2;
    }
    modDoMorvane::doMorvane();
    modLanguages::setMessages();
    frmMain *w = frmMain::instance();
    w->showNormal();
    w->resizeContent(QString::fromLatin1(argv[1]).toInt(), QString::fromLatin1(argv[2]).toInt());
    if (!panel.isEmpty())
        ShotPanel::show(*w, panel);
    QTimer::singleShot(800, [&] {
        const bool saved = w->grab().save(QString::fromLocal8Bit(argv[3]));
        if (!saved)
            std::fprintf(stderr, "mainwindow_shot: cannot write %s\n", argv[3]);
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
