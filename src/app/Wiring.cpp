#include "Wiring.h"

#include "Hooks.h"
#include "Languages.h"
#include "Resources.h"

namespace {
// Every hook the program must install. A new hook gets a row here and its
// installation in wireServices().
struct Hook {
    const char *name;
    bool (*installed)();
};
const Hook kHooks[] = {
    {"modLanguages::helpENHook", [] { return bool(modLanguages::helpENHook); }},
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

    for (const QString &name : unsetHooks())
        Hooks::missing(name.toLatin1().constData());
}
