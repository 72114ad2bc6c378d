#include "frmSplash.h"

#include "Branding.h"
#include "ControlRegistry.h"
#include "Hooks.h"
#include "Resources.h"
#include "ShellWidgets.h"
#include "Startup.h"

#include <QPointer>

namespace {
QPointer<frmSplash> g_window;
}

frmSplash *frmSplash::instance()
{
    return ShellWidgets::single(g_window, [] { return new frmSplash; });
}

frmSplash *frmSplash::existing()
{
    return g_window.data();
}

frmSplash::frmSplash()
{
    // No close, minimise or maximise box, and a fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ShellWidgets::placeCentred(this, 480, 320);
    setFixedSize(480, 320);
    imgSplash = ControlRegistry::of(this).add(
        ShellWidgets::picture(this, Res::programsplash(), {0, 0, 480, 320}),
        QStringLiteral("imgSplash"), ControlKind::ImageWell);

    timSplash.setSingleShot(true);
    timSplash.setInterval(delayMs);
    connect(&timSplash, &QTimer::timeout, this, &frmSplash::timSplash_Action);
    timSplash.start();
}

void frmSplash::eventOpen()
{
    setWindowTitle(modMorvane::mvProgName);
}

void frmSplash::timSplash_Action()
{
    timSplash.stop();
    if (!modStartup::mainWindow)
        Hooks::missing("modStartup::mainWindow");
    QWidget *main = modStartup::mainWindow ? modStartup::mainWindow() : nullptr;
    // Without a main window the splash stays, so the program never runs on
    // with no window at all.
    if (!main)
        return;
    ShellWidgets::bringToFront(main);
    hide();
}
