/*
 * Carries out every download as a chain of blocking GETs. fetch calls fetchOnce, which builds an
 * HttpGet request from the current proxy settings and timeout, and sends it only to http or https
 * addresses. A 301 or 302 with a usable Location calls fetch again with the hop count raised, and
 * the final result passes back up through each level. FetchResult keeps the outcome, and text and
 * getPictureSource turn it into the callers' text or picture. Program windows are reached only
 * through the hook functions; a missing hook is reported through Hooks::missing.
 */
#include "Fetch.h"

#include "HttpGet.h"
#include "Hooks.h"
#include "Languages.h"
#include "MessageBoxes.h"
#include "ProxySettings.h"
#include "UrlOpener.h"

#include <QNetworkInterface>
#include <QUrl>

#include <algorithm>

namespace modNet {

namespace {
const QString kConnectionError = QStringLiteral("Connection Error");

// Tells the user the program waits while a request blocks it, and that the
// wait is over on every way out.
class Waiting {
public:
    Waiting() { show(true); }
    ~Waiting() { show(false); }
    Waiting(const Waiting &) = delete;
    Waiting &operator=(const Waiting &) = delete;

private:
    // A missing hook is reported only on entry, so each request reports it once.
    static void show(bool waiting)
    {
        if (showWaiting)
            showWaiting(waiting);
        else if (waiting)
            Hooks::missing("modNet::showWaiting");
    }
};

// Example: port 0 becomes 1 and 70000 becomes 65535; an empty host after trimming means a direct
// connection.
HttpGet::Proxy proxyFor(const ProxySettings &settings, QString *log)
{
    using modUsefulFunctions::outputToTextarea;
    HttpGet::Proxy proxy;
    if (!settings.useProxy) {
        outputToTextarea(QStringLiteral("Proxy: None"), log);
        return proxy;
    }
    proxy.host = settings.server.trimmed();
    proxy.port = std::clamp(settings.port, 1, 65535);
    outputToTextarea(QStringLiteral("Proxy Server: ") + settings.server, log);
    outputToTextarea(QStringLiteral("Proxy Port: ") + QString::number(proxy.port), log);
    // Without a server the request goes direct, so credentials go nowhere.
    if (settings.useAuth && !proxy.host.isEmpty()) {
        proxy.sendCredentials = true;
        proxy.user = settings.user;
        proxy.password = settings.password;
        // Only a masked line reaches the log; the credentials go into the request alone.
        outputToTextarea(QStringLiteral("Proxy Authorization: Basic ********"), log);
    }
    return proxy;
}

// The message is shown first, then the proxy window if a hook is installed.
void askForProxySettings()
{
    MessageBoxes::current().show(modLanguages::getCaption(QStringLiteral("MSG_CONNECTION03")));
    if (showProxyWindow)
        showProxyWindow();
    else
        Hooks::missing("modNet::showProxyWindow");
}

FetchResult fetchOnce(const QString &url, QString *log, int redirects, int timeoutSeconds)
{
    FetchResult result;
    result.url = url;

    HttpGet::Request request;
    request.url = url;
    // Settings are read again for each hop, so a change made between requests takes effect.
    request.proxy = proxyFor(readProxySettings(), log);
    // The test override wins over the caller's value; otherwise 0 or fewer seconds becomes 1
    // second, i.e. 1000 ms.
    request.timeout = timeoutOverride ? *timeoutOverride
                                      : std::chrono::milliseconds(std::max(1, timeoutSeconds) * 1000LL);
    request.caBundle = caBundle;

    HttpGet::Reply reply;
    // Any other scheme is never sent, and the empty reply makes the outcome NoReply. The Waiting
    // scope closes before the 407 message is shown.
    if (UrlOpener::isWebAddress(QUrl(url))) {
        Waiting waiting;
        reply = HttpGet::get(request);
    }
    if (!reply.answered)
        return result; // NoReply

    result.status = reply.status;
    // Only 301 and 302 count as redirects; any other status, such as 303, comes back as a Reply
    // with its body.
    if (reply.status == 301 || reply.status == 302) {
        const QUrl next = reply.location.isEmpty()
                              ? QUrl()
                              : QUrl(url).resolved(QUrl::fromEncoded(reply.location));
        if (next.isEmpty() || !UrlOpener::isWebAddress(next))
            result.outcome = FetchResult::Outcome::BadRedirect;
        else if (next == QUrl(url))
            result.outcome = FetchResult::Outcome::SelfRedirect;
        else if (redirects >= kMaxRedirects)
            result.outcome = FetchResult::Outcome::TooManyRedirects;
        else
            return fetch(next.toString(QUrl::FullyEncoded), log, redirects + 1, timeoutSeconds);
        return result;
    }
    if (reply.status == 407) {
        result.outcome = FetchResult::Outcome::ProxyAuthentication;
        askForProxySettings();
        return result;
    }
    result.outcome = FetchResult::Outcome::Reply;
    result.body = std::move(reply.body);
    return result;
}
} // namespace

// For an outcome other than Reply, the status and any body are ignored.
QString FetchResult::text() const
{
    switch (outcome) {
    case Outcome::Reply:
        return QString::fromUtf8(body);
    case Outcome::TooManyRedirects:
        return modLanguages::getCaption(QStringLiteral("MSG_CONNECTION01"));
    case Outcome::SelfRedirect:
        return modLanguages::getCaption(QStringLiteral("MSG_CONNECTION02"));
    case Outcome::ProxyAuthentication:
        return modLanguages::getCaption(QStringLiteral("MSG_CONNECTION04"));
    case Outcome::NoReply:
    case Outcome::BadRedirect:
        break;
    }
    return kConnectionError;
}

FetchResult fetch(const QString &url, QString *log, int redirects, int timeoutSeconds)
{
    FetchResult result = fetchOnce(url, log, redirects, timeoutSeconds);
    // Each fetch adds two empty lines and then the result text to the log.
    modUsefulFunctions::outputToTextarea(QString(), log);
    modUsefulFunctions::outputToTextarea(QString(), log);
    modUsefulFunctions::outputToTextarea(result.text(), log);
    return result;
}

} // namespace modNet

namespace modUsefulFunctions {

QString getURLSource(const QString &url, QString *log, int redirects, int timeoutSeconds)
{
    return modNet::fetch(url, log, redirects, timeoutSeconds).text();
}

QImage getPictureSource(const QString &url, QString *log, int redirects, int timeoutSeconds)
{
    const modNet::FetchResult result = modNet::fetch(url, log, redirects, timeoutSeconds);
    // The status is not checked: any Reply body is decoded, and a body that is not a picture gives
    // a null image.
    return result.isReply() ? QImage::fromData(result.body) : QImage();
}

bool isConnected()
{
    // An installed hook replaces the interface scan below.
    if (modNet::networkAvailable)
        return modNet::networkAvailable();
    const auto interfaces = QNetworkInterface::allInterfaces();
    return std::any_of(interfaces.begin(), interfaces.end(), [](const QNetworkInterface &i) {
        const auto flags = i.flags();
        return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack);
    });
}

void outputToTextarea(const QString &text, QString *log)
{
    if (log)
        log->append(text + QLatin1Char('\n'));
}

} // namespace modUsefulFunctions
