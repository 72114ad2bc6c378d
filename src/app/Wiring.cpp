#include "Wiring.h"

#include "Hooks.h"
#include "Languages.h"
#include "Resources.h"
#include "UrlOpener.h"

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
    {"UrlOpener::browser", [] { return bool(UrlOpener::browser); }},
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

    // Every link the program opens goes to the system's browser, and only
    // http and https addresses get that far.
    UrlOpener::browser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    for (const QString &name : unsetHooks())
        Hooks::missing(name.toLatin1().constData());
}
