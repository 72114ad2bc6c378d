#pragma once
// The one way the program reads a whole file (books, language and help files,
// shipped texts, anything a user picks): only a regular file, only up to a
// size cap, and never blocking on a pipe or reading a device without end.
// Writing a whole file is here too: all of it or nothing.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QFile;

namespace WholeFile {

// Larger than any book, picture or text the program has a use for.
inline constexpr qint64 kMaxBytes = qint64(1) << 30;

// Opens path for reading when it is a regular file (links followed); a pipe,
// a device or a folder is refused at once. On failure *why, when given, holds
// a message for the user.
bool openRegular(QFile &file, const QString &path, QString *why = nullptr);

// The file's bytes; nullopt, with *why set, when it is not a regular file,
// cannot be read or holds more than maxBytes.
std::optional<QByteArray> read(const QString &path, QString *why = nullptr,
                               qint64 maxBytes = kMaxBytes);

// Whether write() may make a missing folder: work files may, while a file the
// user placed (a book, a saved page) fails when its folder has gone.
enum class Folder { MustExist, Make };

// Writes bytes as the whole of path. The file is replaced only once
// everything is written, so a failure leaves no half file. True when the file
// holds bytes afterwards.
bool write(const QString &path, const QByteArray &bytes, Folder folder = Folder::MustExist);

namespace testing {
// Makes write() fail for every path failsFor accepts, as a full disk would,
// leaving nothing behind; an empty function ends it.
void failWrites(std::function<bool(const QString &path)> failsFor);
} // namespace testing

} // namespace WholeFile
