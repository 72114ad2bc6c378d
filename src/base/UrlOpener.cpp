/*
 * Passes an address to the installed browser hook only when it is an absolute http or https
 * address with a host; a local file goes to the same hook as a file URL without that check.
 */
#include "UrlOpener.h"

#include "Hooks.h"

namespace UrlOpener {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

bool open(const QString &address)
{
    // StrictMode makes a malformed address invalid instead of repairing it, so isWebAddress
    // refuses it.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!isWebAddress(url)) {
        qWarning("Refused to open an address that is not http or https: %s",
                 qUtf8Printable(address.left(200)));
        return false;
    }
    if (!browser) {
        Hooks::missing("UrlOpener::browser");
        return false;
    }
    return browser(url);
}

bool openFile(const QString &path)
{
    Q_ASSERT_X(browser, "UrlOpener::openFile", "no browser installed");
    if (!browser || path.isEmpty())
        return false;
    return browser(QUrl::fromLocalFile(path));
}

} // namespace UrlOpener
