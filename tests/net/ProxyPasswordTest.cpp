/*
 * Checks how ProxyPassword moves between the preference store and the fixture's fake keyring: an
 * old stored password that moves to the keyring, reading only when proxy credentials are on, typed
 * passwords, and a keyring answer that arrives after the user has typed. The fixture resets
 * ProxyPassword and attaches the fake keyring before each test.
 */
#include "NetFixture.h"

using Keeping = ProxyPassword::Keeping;

class ProxyPasswordTest : public NetTest {};

TEST_F(ProxyPasswordTest, APasswordLeftInTheStoreMovesToTheKeyring)
{
    for (bool keyringWorks : {true, false}) {
        SCOPED_TRACE(keyringWorks);
        // Reset and reattached on each pass because start on the previous pass already changed the
        // password state.
        ProxyPassword::reset();
        ProxyPassword::setStore(&keyring);
        keyring.works = keyringWorks;
        keyring.secrets.clear();
        pref("sProxyPass", QStringLiteral("old secret"));
        ProxyPassword::start();
        EXPECT_EQ(ProxyPassword::value(), "old secret");
        // When the keyring refuses the write, the password is kept for this run only and stays in
        // the store.
        EXPECT_EQ(ProxyPassword::keeping(), keyringWorks ? Keeping::Keyring : Keeping::ThisRunOnly);
        // Out of the store only once the keyring holds it.
        EXPECT_EQ(pref("sProxyPass"), keyringWorks ? QString() : QStringLiteral("old secret"));
        EXPECT_EQ(keyring.secrets["proxy password"], keyringWorks ? QStringLiteral("old secret") : QString());
    }
}

TEST_F(ProxyPasswordTest, APasswordIsReadFromTheKeyringOnlyWhenCredentialsAreOn)
{
    keyring.secrets["proxy password"] = QStringLiteral("kept");
    ProxyPassword::start();
    EXPECT_EQ(keyring.reads, 0);
    EXPECT_EQ(ProxyPassword::value(), QString());

    // With both preferences set, start makes exactly one keyring read, and the value also reaches
    // readProxySettings.
    pref("bProxyAuth", QStringLiteral("True"));
    pref("iProxy", QStringLiteral("3"));
    ProxyPassword::start();
    EXPECT_EQ(keyring.reads, 1);
    EXPECT_EQ(ProxyPassword::value(), "kept");
    EXPECT_EQ(readProxySettings().password, "kept");
    EXPECT_EQ(ProxyPassword::keeping(), Keeping::Keyring);
}

TEST_F(ProxyPasswordTest, ANewPasswordIsUsedAtOnceAndNeverWrittenToTheStore)
{
    int changes = 0;
    ProxyPassword::changed = [&] { ++changes; };
    // An empty password makes no keyring write.
    ProxyPassword::set(QString()); // nothing typed: nothing to keep
    EXPECT_EQ(keyring.writes, 0);
    keyring.works = false;
    ProxyPassword::set(QStringLiteral("typed"));
    EXPECT_EQ(ProxyPassword::value(), "typed");
    EXPECT_EQ(ProxyPassword::keeping(), Keeping::ThisRunOnly);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(pref("sProxyPass"), "<none>");

    keyring.works = true;
    ProxyPassword::set(QStringLiteral("typed again"));
    ProxyPassword::set(QStringLiteral("typed again"));
    EXPECT_EQ(keyring.writes, 2);
    EXPECT_EQ(ProxyPassword::keeping(), Keeping::Keyring);
    EXPECT_EQ(keyring.secrets["proxy password"], "typed again");
}

TEST_F(ProxyPasswordTest, ALateKeyringAnswerNeverOverwritesATypedPassword)
{
    pref("bProxyAuth", QStringLiteral("True"));
    keyring.secrets["proxy password"] = QStringLiteral("stale");
    // Holding queues the keyring's answers. start's read of "stale" is answered only at release,
    // after "fresh" was set, and the queued write of "fresh" then runs after it.
    keyring.holding = true;
    ProxyPassword::start();
    ProxyPassword::set(QStringLiteral("fresh"));
    keyring.release();
    EXPECT_EQ(ProxyPassword::value(), "fresh");
    EXPECT_EQ(keyring.secrets["proxy password"], "fresh");
    EXPECT_EQ(ProxyPassword::keeping(), Keeping::Keyring);
}
