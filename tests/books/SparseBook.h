#pragma once
// A large book that costs no disk: one page, most of it a hole in the file.
#include "BookFile.h"

#include <QFile>

namespace BookTestKit {
// Writes at path a whole book of size bytes: the name, a page count of 1,
// the thumbnail, then zeros, then a book's end. The path, or empty when it
// could not be written.
inline QString writeSparseBook(const QString &path, const QByteArray &name,
                               const QByteArray &thumb, qint64 size)
{
    const QByteArray sep = BookFile::kSeparator.toByteArray();
    const QByteArray start = name + "\r\n" + sep + "\r\n1\r\n" + sep + thumb + sep + "\r\n";
    const QByteArray end = "\r\n" + sep + "\r\n";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(start) != start.size()
        || !f.seek(size - end.size()) || f.write(end) != end.size())
        return {};
    return path;
}
} // namespace BookTestKit
