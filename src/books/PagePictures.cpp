#include "PagePictures.h"

#include "BookFile.h"
#include "Filler.h"
#include "UsefulFunctions.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace PagePictures {

namespace {
const QByteArray kStateTag = QByteArrayLiteral("CBPAGESTATE1");

// Reads only the header: a known kind of picture whose size the decoder
// would allocate. QImage::fromData refuses a picture over the reader's
// allocation limit, so such a header is no page we can show.
bool headerFits(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return false;
    const QImage::Format format = reader.imageFormat();
    const int bits = format == QImage::Format_Invalid
        ? 32
        : std::max(1, int(QImage::toPixelFormat(format).bitsPerPixel()));
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const qint64 needed = (qint64(size.width()) * bits + 7) / 8 * size.height();
    return limit <= 0 || needed <= limit;
}
} // namespace

bool isPicture(const QByteArray &bytes, Check check)
{
    if (bytes.trimmed().isEmpty())
        return false;
    if (!headerFits(bytes) && !headerFits(bytes.trimmed()))
        return false;
    return check == Check::Quick || !decode(bytes).isNull();
}

QImage decodeState(const QByteArray &bytes)
{
    if (!bytes.startsWith(kStateTag))
        return decode(bytes);
    // Tag, width, height, then runs: a count (1 to 65535) and a pixel, each
    // little-endian; runs never cross a row's end.
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + kStateTag.size();
    const auto *end = reinterpret_cast<const uchar *>(bytes.constData()) + bytes.size();
    if (end - p < 8)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(p);
    const quint32 height = qFromLittleEndian<quint32>(p + 4);
    p += 8;
    if (width == 0 || height == 0 || quint64(width) * height > (quint64(1) << 28))
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < int(height); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        quint32 x = 0;
        while (x < width) {
            if (end - p < 6)
                return {};
            const quint32 count = qFromLittleEndian<quint16>(p);
            const QRgb pixel = qFromLittleEndian<quint32>(p + 2);
            p += 6;
            if (count == 0 || count > width - x)
                return {};
            std::fill(row + x, row + x + count, pixel);
            x += count;
        }
    }
    return p == end ? image : QImage();
}

QImage decode(const QByteArray &bytes)
{
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        const QByteArray trimmed = bytes.trimmed();
        if (trimmed.size() != bytes.size())
            image = QImage::fromData(trimmed);
    }
    return image;
}

namespace {
// Outline and shading made from a page already at its size; the working
// picture starts as the uncoloured page.
Page prepare(const QImage &fitted, Filler &filler)
{
    Page result;
    result.shade = fitted.convertToFormat(QImage::Format_RGB32);
    result.outline = result.shade.copy();
    filler.MakeBW(result.outline, 3);
    filler.MakeBorder(result.shade);
    filler.MakeBorder(result.outline);
    result.work = result.shade.copy();
    return result;
}

bool sameRgb(QRgb a, QRgb b)
{
    return ((a ^ b) & 0xFFFFFF) == 0;
}

bool isWhite(QRgb c)
{
    return (c & 0xFFFFFF) == 0xFFFFFF;
}

// A line pixel coloured over: the colour that was multiplied into it there,
// multiplied into this size's line pixel, so the line keeps its own greys
// (a pure black line stays black).
QRgb retint(QRgb coloured, QRgb line, QRgb here)
{
    const auto channel = [](int c, int l, int h) {
        const int colour = l == 0 ? 255 : std::min(255, (c * 255 + l / 2) / l);
        return colour * h / 255;
    };
    return qRgb(channel(qRed(coloured), qRed(line), qRed(here)),
                channel(qGreen(coloured), qGreen(line), qGreen(here)),
                channel(qBlue(coloured), qBlue(line), qBlue(here)));
}

// For each pixel along one side of `to`, the nearest pixel of `from`.
std::vector<int> nearest(int to, int from)
{
    std::vector<int> map(std::size_t(std::max(0, to)));
    for (int i = 0; i < to; ++i)
        map[std::size_t(i)] = int(std::min<qint64>(from - 1, (2 * qint64(i) + 1) * from / (2 * qint64(to))));
    return map;
}

std::optional<Page> fitted(const QImage &page, QSize canvas, Filler &filler)
{
    if (page.isNull())
        return std::nullopt;
    const QImage image = modUsefulFunctions::resizeImage(page, canvas.width(), canvas.height(),
                                                         true, canvas.width(), canvas.height());
    if (image.isNull())
        return std::nullopt;
    return prepare(image, filler);
}
} // namespace

QRect mapArea(QRect area, QSize from, QSize to)
{
    area = area.intersected(QRect(QPoint(0, 0), from));
    if (area.isEmpty() || to.isEmpty())
        return {};
    // Generous by a pixel on each side; a pixel outside is left as it was.
    const auto lo = [](int v, int f, int t) { return int(qint64(v) * t / f) - 1; };
    const auto hi = [](int v, int f, int t) { return int((qint64(v) + 1) * t / f) + 1; };
    return QRect(QPoint(lo(area.left(), from.width(), to.width()),
                        lo(area.top(), from.height(), to.height())),
                 QPoint(hi(area.right(), from.width(), to.width()),
                        hi(area.bottom(), from.height(), to.height())))
        .intersected(QRect(QPoint(0, 0), to));
}

void carry(const Page &from, Page &to, const QImage *unchanged, QRect area)
{
    const QSize fs = from.work.size(), ts = to.work.size();
    if (fs.isEmpty() || ts.isEmpty() || from.outline.size() != fs || from.shade.size() != fs
        || to.outline.size() != ts || to.shade.size() != ts
        || (unchanged && unchanged->size() != fs))
        return;
    area = area.isEmpty() ? QRect(QPoint(0, 0), ts) : area.intersected(QRect(QPoint(0, 0), ts));
    if (area.isEmpty())
        return;
    const QImage fWork = from.work.convertToFormat(QImage::Format_RGB32);
    const QImage fLine = from.outline.convertToFormat(QImage::Format_RGB32);
    const QImage fShade = from.shade.convertToFormat(QImage::Format_RGB32);
    const QImage tLine = to.outline.convertToFormat(QImage::Format_RGB32);
    const QImage tShade = to.shade.convertToFormat(QImage::Format_RGB32);
    const QImage before = unchanged ? unchanged->convertToFormat(QImage::Format_RGB32) : QImage();
    if (to.work.format() != QImage::Format_RGB32)
        to.work = to.work.convertToFormat(QImage::Format_RGB32);
    const std::vector<int> cols = nearest(ts.width(), fs.width());
    const std::vector<int> rows = nearest(ts.height(), fs.height());
    const auto at = [](const QImage &image, int x, int y) {
        return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
    };
    // Where a white pixel here meets a line there, the nearest white pixel
    // there, by distance from this pixel's true place, within about one
    // pixel of this size.
    const int reachX = std::max(1, (fs.width() + ts.width() - 1) / ts.width());
    const int reachY = std::max(1, (fs.height() + ts.height() - 1) / ts.height());
    const auto nearestWhite = [&](int tx, int ty, int sx, int sy, QPoint &found) {
        const double px = (tx + 0.5) * fs.width() / ts.width() - 0.5;
        const double py = (ty + 0.5) * fs.height() / ts.height() - 0.5;
        double best = -1;
        for (int y = std::max(0, sy - reachY); y <= std::min(fs.height() - 1, sy + reachY); ++y)
            for (int x = std::max(0, sx - reachX); x <= std::min(fs.width() - 1, sx + reachX); ++x) {
                if (!isWhite(at(fLine, x, y)))
                    continue;
                const double d = (x - px) * (x - px) + (y - py) * (y - py);
                if (best < 0 || d < best) {
                    best = d;
                    found = QPoint(x, y);
                }
            }
        return best >= 0;
    };

    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        auto *out = reinterpret_cast<QRgb *>(to.work.scanLine(ty));
        const auto *line = reinterpret_cast<const QRgb *>(tLine.constScanLine(ty));
        const auto *shade = reinterpret_cast<const QRgb *>(tShade.constScanLine(ty));
        const int sy = rows[std::size_t(ty)];
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            const int sx = cols[std::size_t(tx)];
            QPoint s(sx, sy);
            if (isWhite(line[tx])) {
                if (!isWhite(at(fLine, sx, sy)) && !nearestWhite(tx, ty, sx, sy, s))
                    continue;
            } else if (isWhite(at(fLine, sx, sy))) {
                continue; // a line here, colour there: the line stays
            }
            const QRgb v = at(fWork, s.x(), s.y());
            if (unchanged && sameRgb(v, at(before, s.x(), s.y())))
                continue;
            const QRgb was = at(fShade, s.x(), s.y());
            if (sameRgb(v, was))
                out[tx] = shade[tx];
            else if (isWhite(line[tx]))
                out[tx] = v | 0xFF000000;
            else
                out[tx] = retint(v, was, shade[tx]);
        }
    }
}

std::optional<Page> loadFromMaster(const QByteArray &pageBytes, const Page &master,
                                   QSize canvas, Filler &filler)
{
    if (canvas.width() < 1 || canvas.height() < 1)
        return std::nullopt;
    auto result = fitted(decode(pageBytes), canvas, filler);
    if (!result || master.work.isNull())
        return result;
    if (master.work.size() == result->work.size())
        result->work = master.work.convertToFormat(QImage::Format_RGB32);
    else
        carry(master, *result);
    return result;
}

std::optional<Page> load(const QByteArray &pageBytes, const QByteArray &state, QSize canvas,
                         Filler &filler, Page *master)
{
    if (master)
        *master = Page{};
    if (canvas.width() < 1 || canvas.height() < 1)
        return std::nullopt;
    const QImage page = decode(pageBytes);
    auto result = fitted(page, canvas, filler);
    const QImage stored = result && !state.isEmpty() ? decodeState(state) : QImage();
    if (stored.isNull())
        return result;
    if (stored.size() == result->work.size()) {
        result->work = stored.convertToFormat(QImage::Format_RGB32);
        return result;
    }
    // Coloured at another canvas size: the page at the colouring's own size
    // (scaled as a fit to that size is) is its master.
    const QImage image =
        modUsefulFunctions::resizeImage(page, stored.width(), stored.height(), false, 0, 0);
    if (image.isNull())
        return result;
    Page own = prepare(image, filler);
    own.work = stored.convertToFormat(QImage::Format_RGB32);
    carry(own, *result);
    if (master)
        *master = std::move(own);
    return result;
}

QByteArray encodeState(const QImage &work)
{
    // The page's pixels in runs of one colour: a page turn stores the page
    // it leaves, and a coloured page is mostly flat areas. Packing runs is
    // many times faster than a PNG or zlib encoder, and the state never
    // leaves the program.
    const QImage pixels = work.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    bytes.reserve(kStateTag.size() + 8 + pixels.height() * 64);
    bytes += kStateTag;
    uchar number[6];
    qToLittleEndian<quint32>(quint32(pixels.width()), number);
    bytes.append(reinterpret_cast<const char *>(number), 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), number);
    bytes.append(reinterpret_cast<const char *>(number), 4);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        int x = 0;
        while (x < pixels.width()) {
            const QRgb pixel = row[x] | 0xFF000000;
            int run = 1;
            while (x + run < pixels.width() && run < 0xFFFF && (row[x + run] | 0xFF000000) == pixel)
                ++run;
            qToLittleEndian<quint16>(quint16(run), number);
            qToLittleEndian<quint32>(pixel, number + 2);
            bytes.append(reinterpret_cast<const char *>(number), 6);
            x += run;
        }
    }
    return bytes;
}

std::optional<QList<QByteArray>> bookPages(const QByteArray &book, Check check)
{
    auto pages = BookFile::readPages(book);
    if (!pages || pages->isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < pages->size(); ++i)
        if (!isPicture(pages->at(i), i == 0 ? Check::Full : check))
            return std::nullopt;
    return pages;
}

} // namespace PagePictures
