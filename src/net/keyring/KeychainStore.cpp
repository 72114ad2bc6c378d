/*
 * Implements SecretStore over QtKeychain jobs for the service name given at construction. Each
 * call creates a job that deletes itself after finishing, refuses the insecure fallback, and
 * answers through done from the job's finished signal.
 */
#include "KeychainStore.h"

#include <qt6keychain/keychain.h>

void KeychainStore::read(const QString &key, std::function<void(bool, const QString &)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    // done is moved into the handler, which calls it exactly once when the job finishes.
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job *j) {
        auto *reader = static_cast<QKeychain::ReadPasswordJob *>(j);
        // A keyring without the entry works; it simply holds no password yet.
        if (reader->error() == QKeychain::EntryNotFound)
            done(true, QString());
        else
            done(reader->error() == QKeychain::NoError, reader->textData());
    });
    job->start();
}

void KeychainStore::write(const QString &key, const QString &value, std::function<void(bool)> done)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job *j) {
        done(j->error() == QKeychain::NoError);
    });
    job->start();
}
