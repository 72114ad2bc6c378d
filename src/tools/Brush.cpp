#include "Brush.h"

#include "Filler.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace Brush {

namespace {
// Distance between successive discs of a stroke of this radius. Half a
// radius apart, the discs' union is a band at least 1.9 radii wide all
// along the segment, so the stroke reads as one line.
int discSpacing(int radius)
{
    return std::max(1, radius / 2);
}
} // namespace

int radiusOf(int size)
{
    if (size < 0 || size >= kSizeCount)
        return -1;
    return kRadius[std::size_t(size)];
}

QRect paintStroke(Filler &filler, QPoint from, QPoint to, QRgb color, QImage &dest,
                  const QImage &source, int radius)
{
    const QPoint delta = to - from;
    const double length = std::hypot(double(delta.x()), double(delta.y()));
    const int steps = std::max(1, int(std::ceil(length / discSpacing(radius))));
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPoint at(from.x() + int(std::lround(delta.x() * t)),
                        from.y() + int(std::lround(delta.y() * t)));
        filler.Paint(at.x(), at.y(), color, dest, source, radius);
    }
    // Corners taken apart: Qt 6's normalized() would drop a row and a column
    // of a stroke going left or up.
    const QRect span(QPoint(std::min(from.x(), to.x()) - radius, std::min(from.y(), to.y()) - radius),
                     QPoint(std::max(from.x(), to.x()) + radius, std::max(from.y(), to.y()) + radius));
    return span.intersected(dest.rect());
}

} // namespace Brush
