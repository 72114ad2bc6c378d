// Program entry: wires the services together, prepares them (eventAppOpen)
// and lets the start-up controller choose the first window.
#include "AppOpen.h"
#include "Branding.h"
#include "Languages.h"
#include "ProgramSpecific.h"
#include "Resources.h"
#include "ShellWidgets.h"
#include "Startup.h"
#include "TranslationTemplate.h"
#include "UrlOpener.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QDesktopServices>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    modLanguages::helpENHook = [] { return QString::fromUtf8(Res::HelpEN()); };
    modLanguages::setMessagesLocalHook = modProgramSpecific::setMessagesLocal;
    UrlOpener::browser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    modDoMorvane::splashLauncher = [] { ShellWidgets::bringToFront(frmSplash::instance()); };
    modStartup::mainWindow = []() -> QWidget * { return frmMain::instance(); };
    modProgramSpecific::templateWindows = {{QStringLiteral("FRMMAIN"), modStartup::mainWindow}};

    modMorvane::eventAppOpen();
    frmStartup::instance();
    const int code = app.exec();
    delete frmMain::existing();
    // Texts, sounds and cursors go while the application object still exists.
    Res::releaseAll();
    return code;
}
