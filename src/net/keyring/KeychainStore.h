#pragma once
// The system keyring (Secret Service or KWallet) through QtKeychain. Never
// falls back to a plain file.
#include "ProxySettings.h"

class KeychainStore : public SecretStore {
public:
    explicit KeychainStore(const QString &service) : m_service(service) {}
    void read(const QString &key, std::function<void(bool ok, const QString &value)> done) override;
    void write(const QString &key, const QString &value, std::function<void(bool ok)> done) override;

private:
    QString m_service;
};
