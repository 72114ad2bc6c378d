// Walks a first start in a temporary profile and saves a picture of each
// window on the way (agreement, chooser, splash, main window, About, Help),
// and of the whole screen at each step:
//   shell_shots <folder>
// For a person to look at the windows under a virtual display.
#include "AppOpen.h"
#include "Folders.h"
#include "Resources.h"
#include "Startup.h"
#include "UrlOpener.h"
#include "Wiring.h"
#include "frmAbout.h"
#include "frmAgreement.h"
#include "frmHelp.h"
#include "frmLangs.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "modMainForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // QApplication takes argc by reference and removes the Qt options it recognises, so the count
    // checked here is what is left once those are gone.
    if (argc != 2) {
        std::fprintf(stderr, "usage: shell_shots <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") makes the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "shell_shots: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    // The temporary profile is deleted when main returns, so every preference written during the
    // walk goes with it.
    QTemporaryDir profile;
    Folders::instance().useRoot(profile.path());
    Folders::instance().setResources(QString());
    wireServices();
    UrlOpener::browser = [](const QUrl &) { return true; }; // no browser for pictures
    // The pace timer below ticks every 900 ms. The chooser's OK is pressed at the second tick
    // (about 1800 ms), so a 1500 ms wait would end near 3300 ms. The empty fourth step lets that
    // pass before the main window is pictured at the fifth tick (about 4500 ms).
    frmSplash::delayMs = 1500;

    bool saved = true;
    // A picture that fails to write is reported, and the walk goes on. The failure only turns the
    // final exit code into 1.
    auto save = [&](QWidget *window, const char *name) {
        const QString file = out.filePath(QString::fromLatin1(name) + ".png");
        const QString screen = out.filePath(QString::fromLatin1(name) + "-screen.png");
        // Each call makes two pictures: the window rendered alone, and grabWindow(0), which grabs
        // the whole primary screen.
        for (const auto &[picture, path] :
             {std::pair{window->grab().toImage(), file},
              std::pair{QGuiApplication::primaryScreen()->grabWindow(0).toImage(), screen}}) {
            if (!picture.save(path)) {
                std::fprintf(stderr, "shell_shots: cannot write %s\n", qPrintable(path));
                saved = false;
            }
        }
    };
    std::vector<std::function<void()>> steps = {
        [&] { save(frmAgreement::existing(), "agreement");
              frmAgreement::existing()->chkUser->setChecked(true);
              frmAgreement::existing()->cmdNext->click(); },
        [&] { save(frmLangs::existing(), "chooser"); frmLangs::existing()->cmdOK->click(); },
        [&] { save(frmSplash::existing(), "splash"); },
        [] {},
        [&] { save(frmMain::existing(), "main"); modMainForm::handleMenuGlobal("mnuAboutThis"); },
        [&] { save(frmAbout::existing(), "about"); modMainForm::handleMenuGlobal("mnuViewHelp"); },
        [&] { save(frmHelp::existing(), "help"); app.quit(); },
    };
    modMorvane::eventAppOpen();
    frmStartup::instance();
    std::size_t next = 0;
    QTimer pace;
    // Each tick runs the next step. The last step calls quit, and any tick after that finds no
    // step left and does nothing.
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (next < steps.size())
            steps[next++]();
    });
    pace.start(900);
    const int code = app.exec();
    // The main window is deleted before the shared resources are released.
    delete frmMain::existing();
    Res::releaseAll();
    // A nonzero code from the event loop is returned first. Otherwise the result is 0 only if
    // every picture was saved, and 1 if any failed.
    return code != 0 ? code : saved ? 0 : 1;
}
