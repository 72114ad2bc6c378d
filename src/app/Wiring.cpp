#include "Wiring.h"

#include "Branding.h"
#include "Hooks.h"
#include "Languages.h"
#include "ProgramSpecific.h"
#include "Resources.h"
#include "ShellWidgets.h"
#include "Startup.h"
#include "TranslationTemplate.h"
#include "UrlOpener.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QDesktopServices>

namespace {
// Every hook the program must install. A new hook gets a row here and its
// installation in wireServices().
struct Hook {
    const char *name;
    bool (*installed)();
};
const Hook kHooks[] = {
    {"modLanguages::helpENHook", [] { return bool(modLanguages::helpENHook); }},
    {"modLanguages::setMessagesLocalHook", [] { return bool(modLanguages::setMessagesLocalHook); }},
    {"UrlOpener::browser", [] { return bool(UrlOpener::browser); }},
    {"modDoMorvane::splashLauncher", [] { return bool(modDoMorvane::splashLauncher); }},
    {"modStartup::mainWindow", [] { return bool(modStartup::mainWindow); }},
    {"modProgramSpecific::templateWindows", [] { return !modProgramSpecific::templateWindows.empty(); }},
};
} // namespace

QStringList unsetHooks()
{
    QStringList names;
    for (const Hook &hook : kHooks)
        if (!hook.installed())
            names.append(QString::fromLatin1(hook.name));
    return names;
}

void wireServices()
{
    // The built-in English help comes from the resource catalogue, read once.
    modLanguages::helpENHook = [] { return QString::fromUtf8(Res::HelpEN()); };
    // The product's default messages join the built-in message table.
    modLanguages::setMessagesLocalHook = modProgramSpecific::setMessagesLocal;
    // The start-up ends in the splash window, which hands over to the main window.
    modDoMorvane::splashLauncher = [] { ShellWidgets::bringToFront(frmSplash::instance()); };
    modStartup::mainWindow = []() -> QWidget * { return frmMain::instance(); };
    // The product's own windows whose captions the translation template holds.
    modProgramSpecific::templateWindows = {{QStringLiteral("FRMMAIN"), modStartup::mainWindow}};

    // Every link the program opens goes to the system's browser, and only
    // http and https addresses get that far.
    UrlOpener::browser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    for (const QString &name : unsetHooks())
        Hooks::missing(name.toLatin1().constData());
}
