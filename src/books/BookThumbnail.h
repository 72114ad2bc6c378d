#pragma once
// Thumbnails of books: decoded from memory, never through a work file, and
// fitted so the longer side is 100 pixels.
#include <QByteArray>
#include <QImage>

namespace BookThumbnail {
inline constexpr int kSide = 100;
// The largest thumbnail a book may carry, in pixels: 4096 x 4096. Larger
// ones are refused from their size alone, before anything is decoded.
inline constexpr qint64 kMaxPixels = qint64(4096) * 4096;

// A book's thumbnail, from its bytes, fitted to kSide; a null image when the
// bytes are not a picture or one of more than kMaxPixels.
QImage fromBytes(const QByteArray &bytes);
// PNG bytes of a thumbnail made from any picture the program shows, a page
// of any size included; empty when the bytes are not a picture.
QByteArray pngFromBytes(const QByteArray &bytes);
} // namespace BookThumbnail
