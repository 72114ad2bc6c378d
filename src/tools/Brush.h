#pragma once
// The crayon: its five sizes and the stroke a drag paints.
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <array>

class Filler;
class QImage;

namespace Brush {

// Radius in pixels of sizes 0 (Small) to 4 (Enormous).
inline constexpr std::array<int, 5> kRadius = {5, 10, 20, 50, 100};
inline constexpr int kSizeCount = int(kRadius.size());

// The radius of a size, or -1 for a size outside 0 to 4.
int radiusOf(int size);

// Paints the stroke from `from` to `to` (the disc at `from` is taken as
// painted already): discs of the given radius along the segment, close
// enough together that the stroke has no gap however fast the pointer
// moved. Returns the rectangle of pixels that may have changed (clipped to
// the picture).
QRect paintStroke(Filler &filler, QPoint from, QPoint to, QRgb color, QImage &dest,
                  const QImage &source, int radius);

} // namespace Brush
