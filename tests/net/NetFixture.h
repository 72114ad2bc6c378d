#pragma once
// Every net test starts from a started program: branding, messages and an
// empty preference store, all folders in a temporary one, message boxes
// recorded, the proxy window replaced by a counter, short waits.
#include "Branding.h"
#include "Fetch.h"
#include "Folders.h"
#include "Languages.h"
#include "ProxySettings.h"
#include "QStringPrinter.h"
#include "RecordingMessageBoxes.h"
#include "Tallowin.h"
#include "TestDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <vector>

// A keyring for tests: answers at once (or later, when told to hold answers).
class FakeSecretStore : public SecretStore {
public:
    void read(const QString &key, std::function<void(bool, const QString &)> done) override
    {
        ++reads;
        auto answer = [this, key, done] { done(works, works ? secrets[key] : QString()); };
        holding ? held.push_back(answer) : answer();
    }
    void write(const QString &key, const QString &value, std::function<void(bool)> done) override
    {
        ++writes;
        auto answer = [this, key, value, done] {
            if (works)
                secrets[key] = value;
            done(works);
        };
        holding ? held.push_back(answer) : answer();
    }
    void release()
    {
        auto answers = std::move(held);
        held.clear();
        for (auto &a : answers)
            a();
    }

    bool works = true;
    bool holding = false;
    int reads = 0;
    int writes = 0;
    std::map<QString, QString> secrets;
    std::vector<std::function<void()>> held;
};

class NetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        modDoMorvane::doMorvane();
        modLanguages::resetState();
        modLanguages::setMessages();
        modTallowin::setDBPaths();
        modTallowin::createDatabase();
        ProxyPassword::reset();
        ProxyPassword::setStore(&keyring);
        modNet::showProxyWindow = [this] {
            ++proxyWindowShown;
            proxyWindowShownWaiting = waiting != 0;
        };
        modNet::showWaiting = [this](bool on) {
            waitCalls.push_back(on);
            waiting += on ? 1 : -1;
        };
        modNet::networkAvailable = [this] { return network; };
        modNet::timeoutOverride = std::chrono::milliseconds(5000);
        modNet::caBundle.clear();
    }
    void TearDown() override
    {
        ProxyPassword::reset();
        modNet::showProxyWindow = nullptr;
        modNet::showWaiting = nullptr;
        modNet::networkAvailable = nullptr;
        modNet::timeoutOverride.reset();
        modNet::caBundle.clear();
        modTallowin::DBPrefs.clear();
        modLanguages::resetState();
        Folders::instance().reset();
    }
    static void pref(const char *key, const QString &value)
    {
        modTallowin::savePrefsData(QString::fromLatin1(key), value);
    }
    static QString pref(const char *key) { return modTallowin::getPrefsData(QString::fromLatin1(key), QStringLiteral("<none>")); }

    TestDir dir;
    RecordingMessageBoxes boxes;
    FakeSecretStore keyring;
    int proxyWindowShown = 0;
    bool proxyWindowShownWaiting = false;
    // The wait shown by the fetch: every call in order, and how many are on
    // now (read by the loopback server's thread too).
    std::vector<bool> waitCalls;
    std::atomic<int> waiting{0};
    bool network = true;
};
