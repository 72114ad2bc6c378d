/*
 * Prepares a stamp for drawing: the mask is applied to its transparency, and it is fitted to 64 or
 * 256 pixels square or left at its own size. The prepared stamp is then painted onto a page, and
 * the changed rectangle is returned clipped to the page.
 */
#include "Stamps.h"

#include "Resources.h"
#include "UsefulFunctions.h"

#include <QPainter>

namespace Stamps {

namespace {
int fitSide(int size)
{
    // 0 means "keep its own size" and covers every size other than 0 and 2.
    return size == 0 ? 64 : size == 2 ? 256 : 0;
}
} // namespace

QImage withMask(const QImage &picture, const QImage &mask)
{
    // Converting to ARGB32 gives the mask an alpha channel to write into.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (!mask.isNull() && !result.isNull())
        Res::drawMask(result, mask);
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
    // Size 1 is centred as if the stamp were 128 pixels square.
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
    // Clipping reports only the part on the page. For example, a 64-pixel stamp at corner (-32,
    // -32) gives the rectangle (0, 0, 32, 32).
    return QRect(corner, prepared.size()).intersected(page.rect());
}

} // namespace Stamps
