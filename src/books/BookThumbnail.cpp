#include "BookThumbnail.h"

#include "UsefulFunctions.h"

#include <QBuffer>
#include <QImageReader>

namespace BookThumbnail {
namespace {
// A thumbnail never needs more; a hostile header claiming a huge picture is
// refused by the reader instead of allocating it.
constexpr int kAllocationLimitMB = 64;
} // namespace

QImage fromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMB);
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    return modUsefulFunctions::resizeImage(picture, kSide, kSide, true, 0, 0);
}

QByteArray pngFromBytes(const QByteArray &bytes)
{
    const QImage picture = fromBytes(bytes);
    if (picture.isNull())
        return {};
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "PNG");
    return png;
}
} // namespace BookThumbnail
