/*
 * Reads whole files under a size cap and writes them all at once. openRegular accepts only regular
 * files (on Unix by checking the opened descriptor with fstat), read builds on it and reads up to
 * maxBytes + 1 bytes so a file that grew after its size was taken still trips the cap, and write
 * goes through QSaveFile so the target changes only on commit. A test hook kept in a
 * function-local static can make write fail for chosen paths.
 */
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace WholeFile {
namespace {

void say(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

std::function<bool(const QString &)> &failingWrites()
{
    static std::function<bool(const QString &)> failsFor;
    return failsFor;
}

QString shown(const QString &path) { return QFileInfo(path).fileName(); }

QString notRegular(const QString &path)
{
    return QStringLiteral("\"%1\" is not an ordinary file and cannot be read.").arg(shown(path));
}

QString unreadable(const QString &path)
{
    return QStringLiteral("Could not read \"%1\".").arg(shown(path));
}

} // namespace

bool openRegular(QFile &file, const QString &path, QString *why)
{
#ifdef Q_OS_UNIX
    // Checked on the opened descriptor, so the file cannot be swapped for a
    // pipe between the check and the read; O_NONBLOCK keeps the open of a
    // pipe from waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        say(why, unreadable(path));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        say(why, notRegular(path));
        return false;
    }
    // The descriptor was made non-blocking only to guard the open; blocking mode is restored for
    // the reads through QFile, and if F_GETFL fails the flag simply stays.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Once QFile has opened it, AutoCloseHandle makes QFile close the descriptor; if that open
    // fails the descriptor is still ours and is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        say(why, unreadable(path));
        return false;
    }
    return true;
#else
    if (!QFileInfo(path).isFile()) {
        say(why, QFileInfo::exists(path) ? notRegular(path) : unreadable(path));
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(why, unreadable(path));
        return false;
    }
    return true;
#endif
}

std::optional<QByteArray> read(const QString &path, QString *why, qint64 maxBytes)
{
    QFile file;
    if (!openRegular(file, path, why))
        return std::nullopt;
    const auto tooLarge = [&] {
        say(why, QStringLiteral("\"%1\" is too large to read (more than %2 MB).")
                     .arg(shown(path))
                     .arg(maxBytes / (1024 * 1024)));
        return std::nullopt;
    };
    const qint64 size = file.size();
    if (size > maxBytes)
        return tooLarge();
    // One read of the size the file has now, then more while it keeps
    // growing, still held to the cap.
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 have = 0;
    for (;;) {
        if (have == bytes.size()) {
            // With maxBytes 100 and a 100-byte file the buffer starts at 100, fills, grows to 101,
            // and a read of 0 ends the loop with have 100; one extra byte would make have 101 and
            // trip the cap.
            if (have >= maxBytes + 1)
                break;
            bytes.resize(std::min(maxBytes + 1, have + (qint64(1) << 16)));
        }
        const qint64 got = file.read(bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            say(why, unreadable(path));
            return std::nullopt;
        }
        if (got == 0)
            break;
        have += got;
    }
    if (have > maxBytes)
        return tooLarge();
    bytes.truncate(have);
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes, Folder folder)
{
    if (folder == Folder::Make)
        QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Checked after open so that cancelWriting discards the save file's temporary, just as a real
    // failed write does.
    if (failingWrites() && failingWrites()(path)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

namespace testing {
void failWrites(std::function<bool(const QString &path)> failsFor)
{
    failingWrites() = std::move(failsFor);
}
} // namespace testing

} // namespace WholeFile
