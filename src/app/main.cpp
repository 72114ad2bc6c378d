// Program entry. The start-up sequence grows here as the shell is built;
// for now it wires the shared services together and opens the main window.
#include "Branding.h"
#include "Languages.h"
#include "Resources.h"
#include "Wiring.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    wireServices();
    modDoMorvane::doMorvane();
    modLanguages::setMessages();

    frmMain::instance();
    const int code = app.exec();
    delete frmMain::existing();
    // Texts, sounds and cursors go while the application object still exists.
    Res::releaseAll();
    return code;
}
