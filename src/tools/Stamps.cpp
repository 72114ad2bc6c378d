#include "Stamps.h"

#include "UsefulFunctions.h"

#include <QPainter>

namespace Stamps {

namespace {
int fitSide(int size)
{
    return size == 0 ? 64 : size == 2 ? 256 : 0;
}
} // namespace

QImage withMask(const QImage &picture, const QImage &mask)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (mask.isNull() || result.isNull())
        return result;
    const QImage grey = mask.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(result.width(), grey.width());
    const int h = std::min(result.height(), grey.height());
    for (int y = 0; y < h; ++y) {
        QRgb *dst = reinterpret_cast<QRgb *>(result.scanLine(y));
        const QRgb *src = reinterpret_cast<const QRgb *>(grey.constScanLine(y));
        for (int x = 0; x < w; ++x)
            dst[x] = (dst[x] & RGB_MASK) | (QRgb(255 - qGray(src[x])) << 24);
    }
    return result;
}

QImage prepare(const QImage &stamp, const QImage &mask, int size)
{
    if (stamp.isNull())
        return {};
    const int side = fitSide(size);
    if (side == 0)
        return withMask(stamp, mask);
    using modUsefulFunctions::resizeImage;
    return withMask(resizeImage(stamp, side, side, true, 0, 0),
                    mask.isNull() ? QImage() : resizeImage(mask, side, side, true, 0, 0));
}

QPoint corner(QPoint click, int size)
{
    const int half = size == 0 ? 32 : size == 2 ? 128 : 64;
    return click - QPoint(half, half);
}

QRect draw(QImage &page, const QImage &prepared, QPoint corner)
{
    if (page.isNull() || prepared.isNull())
        return {};
    QPainter painter(&page);
    painter.drawImage(corner, prepared);
    painter.end();
    return QRect(corner, prepared.size()).intersected(page.rect());
}

} // namespace Stamps
