#include "BookThumbnail.h"

#include "PagePictures.h"
#include "UsefulFunctions.h"

#include <QBuffer>
#include <QImageReader>

namespace BookThumbnail {
namespace {
QImage fitted(const QImage &picture)
{
    if (picture.isNull())
        return {};
    return modUsefulFunctions::resizeImage(picture, kSide, kSide, true, 0, 0);
}
} // namespace

QImage fromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size from the picture's header: a hostile one claiming a huge
    // picture is refused before anything is allocated. The program's own
    // limit, which every reader shares, is left as it is.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
        return {};
    return fitted(reader.read());
}

QByteArray pngFromBytes(const QByteArray &bytes)
{
    const QImage picture = fitted(PagePictures::decode(bytes));
    if (picture.isNull())
        return {};
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "PNG");
    return png;
}
} // namespace BookThumbnail
