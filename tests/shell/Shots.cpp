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

#include <functional>
#include <vector>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir profile;
    Folders::instance().useRoot(profile.path());
    Folders::instance().setResources(QString());
    wireServices();
    UrlOpener::browser = [](const QUrl &) { return true; }; // no browser for pictures
    frmSplash::delayMs = 1500;

    auto save = [&](QWidget *window, const char *name) {
        window->grab().save(out.filePath(QString::fromLatin1(name) + ".png"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            out.filePath(QString::fromLatin1(name) + "-screen.png"));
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
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (next < steps.size())
            steps[next++]();
    });
    pace.start(900);
    const int code = app.exec();
    delete frmMain::existing();
    Res::releaseAll();
    return code;
}
