#include "Wiring.h"

#include "Banner.h"
#include "Branding.h"
#include "Fetch.h"
#include "Hooks.h"
#include "KeychainStore.h"
#include "Languages.h"
#include "ProxySettings.h"
#include "Resources.h"
#include "frmProxy.h"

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
    {"modNet::showProxyWindow", [] { return bool(modNet::showProxyWindow); }},
    {"modBanner::openUrl", [] { return bool(modBanner::openUrl); }},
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

    // A reply asking for proxy credentials brings up the proxy settings.
    modNet::showProxyWindow = [] {
        frmProxy *window = frmProxy::instance();
        window->show();
        window->raise();
        window->activateWindow();
    };
    // The banner checks its links are http or https before it opens one.
    modBanner::openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // The proxy password lives in the system keyring. start() reads it (and
    // moves an old clear-text one out of the preference store): it belongs
    // right after the store is located.
    static KeychainStore keyring(modMorvane::mvProgName);
    ProxyPassword::setStore(&keyring);
    ProxyPassword::start();

    for (const QString &name : unsetHooks())
        Hooks::missing(name.toLatin1().constData());
}
