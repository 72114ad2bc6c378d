#include "PagePictures.h"

#include "BookFile.h"
#include "Filler.h"
#include "UsefulFunctions.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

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

std::optional<Page> load(const QByteArray &pageBytes, const QByteArray &state, QSize canvas,
                         Filler &filler)
{
    if (canvas.width() < 1 || canvas.height() < 1)
        return std::nullopt;
    const QImage page = decode(pageBytes);
    if (page.isNull())
        return std::nullopt;

    const QImage fitted = modUsefulFunctions::resizeImage(page, canvas.width(), canvas.height(),
                                                          true, canvas.width(), canvas.height());
    if (fitted.isNull())
        return std::nullopt;
    Page result;
    result.shade = fitted.convertToFormat(QImage::Format_RGB32);
    result.outline = result.shade.copy();
    filler.MakeBW(result.outline, 3);
    filler.MakeBorder(result.shade);
    filler.MakeBorder(result.outline);

    QImage stored = state.isEmpty() ? QImage() : decodeState(state);
    if (stored.isNull()) {
        result.work = result.shade.copy();
    } else {
        // The canvas may have changed size since the state was stored: the
        // engine needs its three pictures at one size.
        if (stored.size() != result.shade.size())
            stored = stored.scaled(result.shade.size(), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
        result.work = stored.convertToFormat(QImage::Format_RGB32);
    }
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
