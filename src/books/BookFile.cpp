#include "BookFile.h"

#include "Conversions.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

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

// The page count, read by the program's one text-to-integer rule, which
// skips the line ends around the digits.
int toPageCount(QByteArrayView field)
{
    return modUsefulFunctions::cInt(QString::fromLatin1(field));
}

// Where the first three separators begin in the bytes seen so far, found
// without splitting anything past them.
struct HeaderScan {
    qsizetype at[3] = {-1, -1, -1};
    int found = 0;
    qsizetype searchFrom = 0;

    // Looks for the remaining separators in bytes [searchFrom, end of bytes).
    bool advance(QByteArrayView bytes)
    {
        while (found < 3) {
            const qsizetype hit = bytes.indexOf(kSeparator, searchFrom);
            if (hit < 0) {
                // A separator may straddle the end of what was read so far.
                searchFrom = std::max(searchFrom, bytes.size() - kSeparator.size() + 1);
                return false;
            }
            at[found++] = hit;
            searchFrom = hit + kSeparator.size();
        }
        return true;
    }

    // fileSize: the whole file's, of which bytes may be the start. nullopt
    // when the page count is below 0 or more than the rest of the file could
    // hold: every page needs at least its separator.
    std::optional<Header> header(QByteArrayView bytes, qint64 fileSize) const
    {
        const qsizetype sep = kSeparator.size();
        Header h;
        h.name = QString::fromUtf8(stripLineEnds(bytes.first(at[0]).toByteArray(), false, true));
        h.pageCount = toPageCount(bytes.sliced(at[0] + sep, at[1] - at[0] - sep));
        const qint64 mostPages = std::max<qint64>(0, fileSize - (at[2] + sep)) / sep;
        if (h.pageCount < 0 || h.pageCount > mostPages)
            return std::nullopt;
        h.thumbnail = bytes.sliced(at[1] + sep, at[2] - at[1] - sep).toByteArray();
        return h;
    }

    // Whether the file ends as a whole book does: its last separator, then
    // line ends only (one, as written; a few more do no harm), and that
    // separator after the thumbnail's when pages are promised. A book cut
    // short (a copy that stopped half-way) ends inside a page. tail: the
    // file's last bytes, kTailBytes or all.
    bool endsWhole(QByteArrayView tail, qint64 fileSize, int pageCount) const
    {
        qsizetype end = tail.size();
        while (end > 0 && (tail[end - 1] == '\n' || tail[end - 1] == '\r'))
            --end;
        if (!tail.first(end).endsWith(kSeparator))
            return false;
        const qint64 lastSeparator = fileSize - (tail.size() - end) - kSeparator.size();
        return pageCount == 0 || lastSeparator > at[2];
    }
};

// Enough of a file's end for endsWhole: a separator and line ends.
constexpr qint64 kTailBytes = 32;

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

std::optional<QByteArray> readFile(const QString &path, QString *why)
{
    return WholeFile::read(path, why);
}

QString writeBook(const QString &target, const Content &content)
{
    if (QString why = check(content); !why.isEmpty())
        return why;
    if (!WholeFile::write(target, assemble(content)))
        return QStringLiteral("Could not write the book \"%1\".").arg(target);
    return {};
}

QString writeBook(const QString &target, const QString &name, const QString &thumbnailPath,
                  const QStringList &pagePaths)
{
    Content content;
    content.name = name;
    QString why;
    const auto thumb = readFile(thumbnailPath, &why);
    if (!thumb)
        return QStringLiteral("Could not read the thumbnail picture. %1").arg(why);
    content.thumbnail = *thumb;
    for (const QString &path : pagePaths) {
        const auto page = readFile(path, &why);
        if (!page)
            return why;
        content.pages.append(*page);
    }
    return writeBook(target, content);
}

std::optional<Header> readHeader(const QByteArray &file)
{
    HeaderScan scan;
    if (!scan.advance(file))
        return std::nullopt;
    auto header = scan.header(file, file.size());
    if (!header || !scan.endsWhole(QByteArrayView(file).last(std::min<qsizetype>(file.size(), kTailBytes)),
                                   file.size(), header->pageCount))
        return std::nullopt;
    return header;
}

std::optional<Header> readHeaderFile(const QString &path, QString *why)
{
    const auto fail = [&](const QString &text) -> std::optional<Header> {
        if (why)
            *why = text.arg(QFileInfo(path).fileName());
        return std::nullopt;
    };
    const QString notABook = QStringLiteral("\"%1\" is not a book.");
    QFile file;
    if (!WholeFile::openRegular(file, path, why))
        return std::nullopt;
    // Reads on only until the thumbnail's closing separator: the pages,
    // most of a book, are never read.
    constexpr qint64 kChunk = qint64(1) << 16;
    QByteArray bytes;
    HeaderScan scan;
    while (!scan.advance(bytes)) {
        if (bytes.size() >= WholeFile::kMaxBytes)
            return fail(notABook);
        const qsizetype have = bytes.size();
        bytes.resize(have + kChunk);
        const qint64 got = file.read(bytes.data() + have, kChunk);
        bytes.truncate(have + std::max<qint64>(got, 0));
        if (got < 0)
            return fail(QStringLiteral("Could not read \"%1\"."));
        if (got == 0)
            return fail(notABook);
    }
    const qint64 size = file.size();
    const auto header = scan.header(bytes, size);
    if (!header)
        return fail(notABook);
    // Only the last bytes, to tell a whole book from one cut short.
    const qint64 tailAt = std::max<qint64>(0, size - kTailBytes);
    if (!file.seek(tailAt))
        return fail(QStringLiteral("Could not read \"%1\"."));
    const QByteArray tail = file.read(size - tailAt);
    if (tail.size() != size - tailAt)
        return fail(QStringLiteral("Could not read \"%1\"."));
    if (!scan.endsWhole(tail, size, header->pageCount))
        return fail(QStringLiteral("\"%1\" is not complete: the end of the book is missing."));
    return header;
}

bool isWhole(const QByteArray &file)
{
    // The pages are the pieces between the thumbnail's separator and the
    // last one; counted without copying them. The separator cannot overlap
    // itself, so every occurrence counted is one readPages splits at.
    const auto header = readHeader(file);
    return header && file.count(kSeparator) - 3 >= header->pageCount;
}

std::optional<QList<QByteArray>> readPages(const QByteArray &file)
{
    // The header's own test, as for the chooser, save that a book cut short
    // still gives the pages it has.
    HeaderScan scan;
    if (!scan.advance(file) || !scan.header(file, file.size()))
        return std::nullopt;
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
