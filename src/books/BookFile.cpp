#include "BookFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace BookFile {
namespace {

QList<QByteArray> split(const QByteArray &file)
{
    QList<QByteArray> pieces;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = file.indexOf(kSeparator, from);
        if (at < 0)
            break;
        pieces.append(file.mid(from, at - from));
        from = at + kSeparator.size();
    }
    pieces.append(file.mid(from));
    return pieces;
}

bool startsWith(const QByteArray &b, qsizetype from, const char *s)
{
    return QByteArrayView(b).sliced(from).startsWith(s);
}

// Strips one CR LF, LF or CR from each end (the caller asks which ends).
QByteArray stripLineEnds(const QByteArray &piece, bool front, bool back)
{
    qsizetype begin = 0;
    qsizetype end = piece.size();
    if (front) {
        if (startsWith(piece, 0, "\r\n"))
            begin = 2;
        else if (end > 0 && (piece[0] == '\n' || piece[0] == '\r'))
            begin = 1;
    }
    if (back && end > begin) {
        if (end - begin >= 2 && piece[end - 2] == '\r' && piece[end - 1] == '\n')
            end -= 2;
        else if (piece[end - 1] == '\n' || piece[end - 1] == '\r')
            end -= 1;
    }
    return piece.mid(begin, end - begin);
}

int toPageCount(const QByteArray &field)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    if (!ok || std::isnan(v))
        return 0;
    if (v >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace

QString check(const Content &content)
{
    const QByteArray name = content.name.toUtf8();
    if (name.contains('\n') || name.contains('\r'))
        return QStringLiteral("The book's name must be on one line.");
    if (name.contains(kSeparator))
        return QStringLiteral("The book's name may not contain \"%1\".")
            .arg(QString::fromLatin1(kSeparator.toByteArray()));
    if (content.thumbnail.contains(kSeparator))
        return QStringLiteral("The thumbnail picture cannot be stored in a book.");
    for (qsizetype i = 0; i < content.pages.size(); ++i)
        if (content.pages[i].contains(kSeparator))
            return QStringLiteral("Page %1 cannot be stored in a book.").arg(i + 1);
    return {};
}

QByteArray assemble(const Content &content)
{
    qsizetype size = content.name.size() * 4 + content.thumbnail.size() + 64;
    for (const QByteArray &p : content.pages)
        size += p.size() + kSeparator.size() + 4;
    QByteArray out;
    out.reserve(size);
    out += content.name.toUtf8();
    out += kLineEnd;
    out += kSeparator;
    out += kLineEnd;
    out += QByteArray::number(content.pages.size());
    out += kLineEnd;
    out += kSeparator;
    out += content.thumbnail;
    out += kSeparator;
    out += kLineEnd;
    for (const QByteArray &page : content.pages) {
        out += page;
        out += kLineEnd;
        out += kSeparator;
        out += kLineEnd;
    }
    return out;
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

QString writeBook(const QString &target, const QString &name, const QString &thumbnailPath,
                  const QStringList &pagePaths)
{
    Content content;
    content.name = name;
    const auto thumb = readFile(thumbnailPath);
    if (!thumb)
        return QStringLiteral("Could not read the thumbnail picture \"%1\".").arg(thumbnailPath);
    content.thumbnail = *thumb;
    for (const QString &path : pagePaths) {
        const auto page = readFile(path);
        if (!page)
            return QStringLiteral("Could not read the picture \"%1\".").arg(QFileInfo(path).fileName());
        content.pages.append(*page);
    }
    if (QString why = check(content); !why.isEmpty())
        return why;

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("Could not write the book \"%1\".").arg(target);
    const QByteArray bytes = assemble(content);
    if (out.write(bytes) != bytes.size() || !out.commit())
        return QStringLiteral("Could not write the book \"%1\".").arg(target);
    return {};
}

std::optional<Header> readHeader(const QByteArray &file)
{
    const QList<QByteArray> pieces = split(file);
    if (pieces.size() < 4)
        return std::nullopt;
    Header h;
    h.name = QString::fromUtf8(stripLineEnds(pieces[0], false, true));
    h.pageCount = toPageCount(pieces[1]);
    h.thumbnail = pieces[2];
    return h;
}

std::optional<QList<QByteArray>> readPages(const QByteArray &file)
{
    const QList<QByteArray> pieces = split(file);
    if (pieces.size() < 4)
        return std::nullopt;
    QList<QByteArray> pages;
    pages.reserve(pieces.size() - 4);
    for (qsizetype i = 3; i + 1 < pieces.size(); ++i)
        pages.append(stripLineEnds(pieces[i], true, true));
    return pages;
}

} // namespace BookFile
