#pragma once
// One place that answers every "where is ..." question of the program.
// The program uses the real locations; tests point them all at a temporary
// folder with useRoot() so nothing touches the real home folder.
#include <QString>

class Folders {
public:
    static Folders &instance();

    // "Resources" beside the executable's own folder, looked up afresh each
    // call; empty when that folder does not exist.
    QString resources() const;
    // The per-user application-data folder (writable).
    QString applicationData() const;
    // The all-users application-data folder. Linux has no standard writable
    // one, so it is the per-user folder unless set otherwise.
    QString sharedApplicationData() const;
    // The default folder: the working directory.
    QString defaultFolder() const;
    // The per-user configuration folder, e.g. ~/.config.
    QString configuration() const;

    // Points every folder below root: root/Resources, root/AppData,
    // root/SharedData, root/Default and root/Config (created as needed,
    // Resources excepted).
    void useRoot(const QString &root);
    void setResources(const QString &path) { m_resources = path; }
    void setApplicationData(const QString &path) { m_appData = path; }
    void setSharedApplicationData(const QString &path) { m_sharedData = path; }
    void setDefaultFolder(const QString &path) { m_default = path; }
    void setConfiguration(const QString &path) { m_config = path; }
    // Back to the real locations.
    void reset();

private:
    Folders() = default;
    QString m_resources, m_appData, m_sharedData, m_default, m_config;
};
