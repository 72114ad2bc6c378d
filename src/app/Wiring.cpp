#include "Wiring.h"

#include "Banner.h"
#include "Branding.h"
#include "Fetch.h"
#include "Hooks.h"
#include "KeychainStore.h"
#include "LanguageDownloads.h"
#include "LanguageFileDownloads.h"
#include "Languages.h"
#include "MainBannerHost.h"
#include "ProductProfile.h"
#include "ProxySettings.h"
#include "Resources.h"
#include "ShellWidgets.h"
#include "Startup.h"
#include "TranslationTemplate.h"
#include "UrlOpener.h"
#include "frmMain.h"
#include "frmMakeZevu.h"
#include "frmOpenZevu.h"
#include "frmProxy.h"
#include "frmSplash.h"

#include <QDesktopServices>
#include <QGuiApplication>

#include <memory>

namespace {
// The language chooser's and the help window's downloads, through the fetch.
class NetLanguageDownloads : public LanguageDownloads {
public:
    bool createLanguageFiles() override { return modLanguages::createLanguageFiles(); }
    bool downloadLanguageFiles() override { return modLanguages::downloadLanguageFiles(); }
    bool downloadLanguageHelp() override { return modLanguages::DownloadLanguageHelp(); }
    Fetched fetchText(const QString &url) override
    {
        const modNet::FetchResult result = modNet::fetch(url, nullptr, 0, 30);
        return {result.text(), !result.isReply()};
    }
    QString serviceAddress() const override { return TranslationService::address(QString()); }
};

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
    {"modNet::showProxyWindow", [] { return bool(modNet::showProxyWindow); }},
    {"modNet::showWaiting", [] { return bool(modNet::showWaiting); }},
    {"modBannerService::feed", [] { return bool(modBannerService::feed); }},
    {"LanguageDownloads", [] { return LanguageDownloads::installed(); }},
};
} // namespace

void startStoredServices()
{
    // The proxy password lives in the system keyring. start() reads it (and
    // moves an old clear-text one out of the preference store), so it runs
    // once the store is located and the branding names the keyring's service.
    static KeychainStore keyring(modMorvane::mvProgName);
    ProxyPassword::setStore(&keyring);
    ProxyPassword::start();
}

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
    modProgramSpecific::templateWindows = {
        {QStringLiteral("FRMMAIN"), modStartup::mainWindow},
        {QStringLiteral("FRMMAKEBOOK"), []() -> QWidget * { return &frmMakeZevu::instance(); }},
        {QStringLiteral("FRMOPENBOOK"), []() -> QWidget * { return &frmOpenZevu::instance(); }},
    };
    // The language chooser and the help window download through the fetch.
    static NetLanguageDownloads downloads;
    LanguageDownloads::setCurrent(&downloads);

    // Every link the program opens goes to the system's browser, and only
    // http and https addresses get that far.
    UrlOpener::browser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    // A reply asking for proxy credentials brings up the proxy settings.
    modNet::showProxyWindow = [] { ShellWidgets::bringToFront(frmProxy::instance()); };
    // The wait cursor over every window of the program while a request blocks
    // it. The event loop, which would pass the new cursor on to the display
    // server, does not run until the request is over: sync() sends it now.
    // Override cursors stack, so requests inside requests restore in turn.
    modNet::showWaiting = [](bool waiting) {
        if (waiting) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            QGuiApplication::sync();
        } else {
            QGuiApplication::restoreOverrideCursor();
        }
    };
    // The banner, placed in the main window (it shows only when the branding
    // switches it on).
    modBannerService::feed = std::make_unique<NetBanner>(mainBannerHost());

    for (const QString &name : unsetHooks())
        Hooks::missing(name.toLatin1().constData());
}
