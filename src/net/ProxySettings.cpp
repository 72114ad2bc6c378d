/*
 * Keeps the proxy password in memory for the run and in a SecretStore keyring, and reads the other
 * proxy settings from the preference store. start(), set() and the keyring callbacks share the
 * globals below. Each new password bumps g_generation, and a callback applies its answer only when
 * the generation it captured is still current. setStore is meant to come before start(), which
 * either moves a password left in the preference store into the keyring or reads the keyring. Each
 * visible change of the password or of how it is kept is reported through ProxyPassword::changed.
 */
#include "ProxySettings.h"

#include "Tallowin.h"
#include "UsefulFunctions.h"

namespace {
const QString kPassKey = QStringLiteral("sProxyPass");
const QString kKeyringKey = QStringLiteral("proxy password");

SecretStore *g_store = nullptr;
QString g_password;
ProxyPassword::Keeping g_keeping = ProxyPassword::Keeping::Unknown;
// Bumped by every set() so an older keyring answer never overwrites a newer password.
int g_generation = 0;

void notify()
{
    if (ProxyPassword::changed)
        ProxyPassword::changed();
}

// With no store, the password is marked as kept this run only and then(false) runs at once,
// synchronously. With a store, the answer arrives later.
void writeToKeyring(const QString &password, std::function<void(bool)> then = {})
{
    if (!g_store) {
        g_keeping = ProxyPassword::Keeping::ThisRunOnly;
        notify();
        if (then)
            then(false);
        return;
    }
    const int generation = g_generation;
    g_store->write(kKeyringKey, password, [generation, then](bool ok) {
        // A stale answer leaves keeping alone, but then still runs, so start() clears the old
        // preference entry whenever that write succeeded.
        if (generation == g_generation) {
            g_keeping = ok ? ProxyPassword::Keeping::Keyring : ProxyPassword::Keeping::ThisRunOnly;
            notify();
        }
        if (then)
            then(ok);
    });
}
} // namespace

ProxySettings readProxySettings()
{
    ProxySettings s;
    modUsefulFunctions::getProxySettings(s.useProxy, s.server, s.port, s.useAuth, s.user, s.password);
    return s;
}

namespace modUsefulFunctions {
void getProxySettings(bool &useProxy, QString &server, int &port, bool &useAuth, QString &user,
                      QString &password)
{
    using modTallowin::getPrefsData;
    // Outside mode 3, useAuth comes from an exact "True" comparison.
    useAuth = getPrefsData(QStringLiteral("bProxyAuth"), QStringLiteral("False")) == QLatin1String("True");
    user = getPrefsData(QStringLiteral("sProxyUser"), QString());
    password = ProxyPassword::value();
    const QString mode = getPrefsData(QStringLiteral("iProxy"), QStringLiteral("1"));
    // No stored mode counts as "1". Modes 0 and 1 leave server and port as the caller gave them.
    if (mode == QLatin1String("0") || mode == QLatin1String("1")) {
        // Auto-detection finds no proxy on this platform.
        useProxy = false;
    } else if (mode == QLatin1String("3")) {
        useProxy = true;
        server = getPrefsData(QStringLiteral("sProxyServer"), QString());
        // Port 80 is used when none is stored.
        port = cInt(getPrefsData(QStringLiteral("iProxyPort"), QStringLiteral("80")));
        useAuth = cBool(getPrefsData(QStringLiteral("bProxyAuth"), QStringLiteral("False")));
    }
}
} // namespace modUsefulFunctions

namespace ProxyPassword {

void setStore(SecretStore *store)
{
    g_store = store;
}

void start()
{
    const QString legacy = modTallowin::getPrefsData(kPassKey, QString());
    if (!legacy.isEmpty()) {
        g_password = legacy;
        // The bump makes any keyring answer still pending from earlier ignore its result.
        ++g_generation;
        notify();
        // Out of the store only once the keyring holds it, so nothing is lost.
        writeToKeyring(legacy, [](bool ok) {
            if (ok)
                modTallowin::savePrefsData(kPassKey, QString());
        });
        return;
    }
    // With credentials off the keyring is not read, and keeping stays Unknown.
    if (!modUsefulFunctions::cBool(modTallowin::getPrefsData(QStringLiteral("bProxyAuth"), QStringLiteral("False"))))
        return;
    if (!g_store) {
        g_keeping = Keeping::ThisRunOnly;
        notify();
        return;
    }
    const int generation = g_generation;
    g_store->read(kKeyringKey, [generation](bool ok, const QString &stored) {
        if (generation != g_generation)
            return; // the user typed a new password meanwhile
        // A failed read keeps whatever password is already in memory.
        if (ok)
            g_password = stored;
        g_keeping = ok ? Keeping::Keyring : Keeping::ThisRunOnly;
        notify();
    });
}

QString value()
{
    return g_password;
}

void set(const QString &password)
{
    // Nothing new to keep: no keyring call (an empty password never typed
    // needs none either).
    if (password == g_password && (g_keeping != Keeping::Unknown || password.isEmpty()))
        return;
    // Memory comes first, so value() returns the new password before the keyring has answered.
    g_password = password;
    ++g_generation;
    notify();
    writeToKeyring(password);
}

Keeping keeping()
{
    return g_keeping;
}

void reset()
{
    g_store = nullptr;
    g_password.clear();
    g_keeping = Keeping::Unknown;
    // Pending keyring answers from before the reset no longer change the password or keeping.
    ++g_generation;
    changed = nullptr;
}

} // namespace ProxyPassword
