/*
 * Answers folder locations from per-folder overrides and falls back to the platform's standard
 * locations when an override is empty. One static instance holds the overrides: useRoot sets all
 * five at once below a single root, the setters change one each, and reset clears them all.
 */
#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

Folders &Folders::instance()
{
    static Folders folders;
    return folders;
}

QString Folders::resources() const
{
    QString path = m_resources;
    if (path.isEmpty()) {
        QDir dir(QCoreApplication::applicationDirPath());
        // An executable in the filesystem root has no parent folder to climb to, so no Resources
        // folder is found.
        if (!dir.cdUp())
            return {};
        path = dir.filePath(QStringLiteral("Resources"));
    }
    // The check runs on each call, an override included, so a missing folder gives an empty
    // string, not a path that does not exist.
    return QDir(path).exists() ? QDir(path).absolutePath() : QString();
}

QString Folders::applicationData() const
{
    if (!m_appData.isEmpty())
        return m_appData;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString Folders::sharedApplicationData() const
{
    return m_sharedData.isEmpty() ? applicationData() : m_sharedData;
}

QString Folders::defaultFolder() const
{
    return m_default.isEmpty() ? QDir::currentPath() : m_default;
}

QString Folders::configuration() const
{
    if (!m_config.isEmpty())
        return m_config;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void Folders::useRoot(const QString &root)
{
    QDir dir(root);
    m_resources = dir.filePath(QStringLiteral("Resources"));
    m_appData = dir.filePath(QStringLiteral("AppData"));
    m_sharedData = dir.filePath(QStringLiteral("SharedData"));
    m_default = dir.filePath(QStringLiteral("Default"));
    m_config = dir.filePath(QStringLiteral("Config"));
    for (const QString &p : {m_appData, m_sharedData, m_default, m_config})
        QDir().mkpath(p);
}

void Folders::reset()
{
    m_resources.clear();
    m_appData.clear();
    m_sharedData.clear();
    m_default.clear();
    m_config.clear();
}
