#include "PagePictures.h"

#include "BookFile.h"
#include "Filler.h"
#include "UsefulFunctions.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace PagePictures {

namespace {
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
// picture starts as the uncoloured page (sharing the shading's pixels until
// it is first coloured).
Page prepare(const QImage &fitted, Filler &filler)
{
    Page result;
    result.shade = fitted.convertToFormat(QImage::Format_RGB32);
    result.outline = result.shade.copy();
    filler.MakeBW(result.outline, 3);
    filler.MakeBorder(result.shade);
    filler.MakeBorder(result.outline);
    result.work = result.shade;
    return result;
}

} // namespace

std::optional<Page> fit(const QImage &page, QSize canvas, Filler &filler)
{
    if (page.isNull() || canvas.width() < 1 || canvas.height() < 1)
        return std::nullopt;
    const QImage image = modUsefulFunctions::resizeImage(page, canvas.width(), canvas.height(),
                                                         true, canvas.width(), canvas.height());
    if (image.isNull())
        return std::nullopt;
    return prepare(image, filler);
}

std::optional<Page> atSize(const QImage &page, QSize size, Filler &filler)
{
    if (page.isNull() || size.isEmpty())
        return std::nullopt;
    const QImage image =
        modUsefulFunctions::resizeImage(page, size.width(), size.height(), false, 0, 0);
    if (image.size() != size)
        return std::nullopt;
    return prepare(image, filler);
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
