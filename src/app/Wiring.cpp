#include "Wiring.h"

#include "Banner.h"
#include "Branding.h"
#include "Fetch.h"
#include "Hooks.h"
#include "KeychainStore.h"
#include "Languages.h"
#include "ProxySettings.h"
#include "Resources.h"
#include "MainBannerHost.h"
#include "UrlOpener.h"
#include "frmProxy.h"

#include <QDesktopServices>

#include <memory>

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
    {"modNet::showProxyWindow", [] { return bool(modNet::showProxyWindow); }},
    {"modBannerService::feed", [] { return bool(modBannerService::feed); }},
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

    // A reply asking for proxy credentials brings up the proxy settings.
    modNet::showProxyWindow = [] {
        frmProxy *window = frmProxy::instance();
        window->show();
        window->raise();
        window->activateWindow();
    };
    // The banner, placed in the main window (it shows only when the branding
    // switches it on).
    modBannerService::feed = std::make_unique<NetBanner>(mainBannerHost());
    // The proxy password lives in the system keyring. start() reads it (and
    // moves an old clear-text one out of the preference store): it belongs
    // right after the store is located.
    static KeychainStore keyring(modMorvane::mvProgName);
    ProxyPassword::setStore(&keyring);
    ProxyPassword::start();

    for (const QString &name : unsetHooks())
        Hooks::missing(name.toLatin1().constData());
}
