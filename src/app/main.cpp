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
#include "frmSplash.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QPointer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    modLanguages::helpENHook = [] { return QString::fromUtf8(Res::HelpEN()); };
    modLanguages::setMessagesLocalHook = modProgramSpecific::setMessagesLocal;
    UrlOpener::browser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    modDoMorvane::splashLauncher = [] { ShellWidgets::bringToFront(frmSplash::instance()); };
    static QPointer<QMainWindow> mainWindow;
    modStartup::mainWindow = []() -> QWidget * {
        if (!mainWindow) {
            mainWindow = new QMainWindow;
            mainWindow->setAttribute(Qt::WA_DeleteOnClose);
            mainWindow->setWindowTitle(modMorvane::mvProgName);
            mainWindow->resize(1024, 768);
        }
        return mainWindow;
    };
    modProgramSpecific::templateWindows = {{QStringLiteral("FRMMAIN"), modStartup::mainWindow}};

    modMorvane::eventAppOpen();
    frmStartup::instance();
    const int code = app.exec();
    // Texts, sounds and cursors go while the application object still exists.
    Res::releaseAll();
    return code;
}
