#pragma once
// Stamps: a stamp picture with its mask, prepared at one of three sizes, and
// put on the page around a click.
#include <QImage>
#include <QPoint>

namespace Stamps {

inline constexpr int kCount = 40;
inline constexpr int kSizeCount = 3; // 0 small, 1 own size, 2 large
inline constexpr int kDefaultSize = 1;

// A copy of picture whose transparency comes from mask, read from the
// top-left corner at its own size: black lets the picture through, white
// hides it, greys in between. Pixels the mask does not cover keep the
// picture's own transparency. A null mask leaves that as it is.
QImage withMask(const QImage &picture, const QImage &mask);

// The stamp with its mask, ready to draw at the given size: size 0 fitted
// to 64 x 64, size 1 as it is, size 2 fitted to 256 x 256 (proportions
// kept). A size outside 0 to 2 is taken as 1. Null when stamp is null.
QImage prepare(const QImage &stamp, const QImage &mask, int size);

// The top-left corner of a stamp of this size for a click at `click`; a
// stamp of 64, 128 or 256 pixels square is centred.
QPoint corner(QPoint click, int size);

// Draws a prepared stamp with its top-left corner at `corner`, honouring
// its mask; what falls outside the page is cut off. Returns the rectangle
// of the page that may have changed.
QRect draw(QImage &page, const QImage &prepared, QPoint corner);

} // namespace Stamps
