// Program entry: wires the shared services together and opens the main
// window.
#include "Branding.h"
#include "Languages.h"
#include "Resources.h"
#include "UrlOpener.h"
#include "frmMain.h"

#include <QApplication>
#include <QDesktopServices>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    modLanguages::helpENHook = [] { return QString::fromUtf8(Res::HelpEN()); };
    UrlOpener::browser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    modDoMorvane::doMorvane();
    modLanguages::setMessages();

    frmMain::instance();
    const int code = app.exec();
    delete frmMain::existing();
    // Texts, sounds and cursors go while the application object still exists.
    Res::releaseAll();
    return code;
}
