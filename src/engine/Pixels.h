#pragma once
// Comparing page pixels: a QImage pixel carries an alpha byte, which never
// counts; only red, green and blue do.
#include <QRgb>

namespace Pixels {
constexpr QRgb kRgbMask = 0x00FFFFFF;

inline bool sameRgb(QRgb a, QRgb b)
{
    return ((a ^ b) & kRgbMask) == 0;
}

inline bool isWhite(QRgb p)
{
    return (p & kRgbMask) == kRgbMask;
}
} // namespace Pixels
