#include "PagePictures.h"

#include "BookFile.h"
#include "Filler.h"
#include "UsefulFunctions.h"

#include <QBuffer>
#include <QImageReader>

namespace PagePictures {

namespace {
QImage decodeExactly(const QByteArray &bytes)
{
    QImage image;
    image.loadFromData(bytes);
    return image;
}
bool canRead(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead();
}

// Reads only the file's header, so a whole book is checked without decoding it.
bool looksLikePicture(const QByteArray &bytes)
{
    return canRead(bytes) || canRead(bytes.trimmed());
}
} // namespace

QImage decode(const QByteArray &bytes)
{
    QImage image = decodeExactly(bytes);
    if (image.isNull()) {
        const QByteArray trimmed = bytes.trimmed();
        if (trimmed.size() != bytes.size())
            image = decodeExactly(trimmed);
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

    QImage stored = state.isEmpty() ? QImage() : decode(state);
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Light compression: a page turn stores the page it leaves, and a
    // coloured page is mostly flat areas that compress well at any level.
    work.save(&buffer, "PNG", 80);
    return bytes;
}

std::optional<QList<QByteArray>> bookPages(const QByteArray &book)
{
    auto pages = BookFile::readPages(book);
    if (!pages || pages->isEmpty())
        return std::nullopt;
    for (const QByteArray &page : *pages)
        if (!looksLikePicture(page))
            return std::nullopt;
    return pages;
}

} // namespace PagePictures
