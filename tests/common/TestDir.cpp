/*
 * Writes test files inside the temporary folder, creating parent folders first, and returns the
 * full path even when the file could not be opened.
 */
#include "TestDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestDir::TestDir() = default;
TestDir::~TestDir() = default;

QString TestDir::write(const QString &relative, const QByteArray &bytes) const
{
    const QString full = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return full;
}
