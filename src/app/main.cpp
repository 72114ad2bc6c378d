// Program entry: wires the services together, prepares them (eventAppOpen)
// and lets the start-up controller choose the first window.
#include "AppOpen.h"
#include "PictureLimit.h"
#include "Resources.h"
#include "Startup.h"
#include "Wiring.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PictureLimit::apply();
    wireServices();

    modMorvane::eventAppOpen();
    startStoredServices();
    frmStartup::instance();
    const int code = app.exec();
    delete frmMain::existing();
    // Texts, sounds and cursors go while the application object still exists.
    Res::releaseAll();
    return code;
}
