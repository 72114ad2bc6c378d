#pragma once
// The proxy every download goes through. The mode, server, port, switch and
// user name live in the preference store; the password lives in the system
// keyring (SecretStore) and in memory for the run, never in the store.
#include <QString>
#include <functional>

struct ProxySettings {
    bool useProxy = false;
    QString server;
    int port = 0;
    bool useAuth = false;
    QString user;
    QString password;
};

// The settings as the fetch uses them, read afresh from the store.
ProxySettings readProxySettings();

namespace modUsefulFunctions {
// Fills the six values from the store; the caller starts them as false,
// empty and 0. A stored mode other than "0", "1" and "3" leaves the first
// three as given.
void getProxySettings(bool &useProxy, QString &server, int &port, bool &useAuth,
                      QString &user, QString &password);
} // namespace modUsefulFunctions

// A keyring: asynchronous, as the system's are; each call answers once
// through its callback, on the event-loop thread.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual void read(const QString &key, std::function<void(bool ok, const QString &value)> done) = 0;
    virtual void write(const QString &key, const QString &value, std::function<void(bool ok)> done) = 0;
};

namespace ProxyPassword {
enum class Keeping {
    Unknown,     // nothing stored or read yet this run
    Keyring,     // the keyring holds it
    ThisRunOnly, // no keyring answered: kept in memory until the program ends
};

// The keyring in use (the caller keeps ownership); nullptr: none.
void setStore(SecretStore *store);
// Start of the run: moves a password an older version left in the preference
// store into the keyring (and out of the store once the keyring holds it),
// else reads the keyring when credentials are switched on.
void start();
// The password for this run.
QString value();
// Takes a new password: at once for this run, and into the keyring.
void set(const QString &password);
Keeping keeping();
// Called whenever value() or keeping() changes.
inline std::function<void()> changed;
// Forgets the password and the keyring (tests).
void reset();
} // namespace ProxyPassword
