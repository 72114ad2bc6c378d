/*
 * Installs the net library's hooks: the proxy window brought forward, banner links opened by the
 * desktop, and the keyring that holds the proxy password.
 */
#include "NetWiring.h"

#include "Banner.h"
#include "Branding.h"
#include "Fetch.h"
#include "KeychainStore.h"
#include "ProxySettings.h"
#include "frmProxy.h"

#include <QDesktopServices>

void wireNet()
{
    modNet::showProxyWindow = [] {
        frmProxy *window = frmProxy::instance();
        window->show();
        window->raise();
        window->activateWindow();
    };
    modBanner::openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // Static, so the store whose address goes to setStore outlives this call.
    static KeychainStore keyring(modMorvane::mvProgName);
    ProxyPassword::setStore(&keyring);
    ProxyPassword::start();
}
