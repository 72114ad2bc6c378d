#pragma once
// Thumbnails of books: decoded from memory, never through a work file, and
// fitted so the longer side is 100 pixels.
#include <QByteArray>
#include <QImage>

namespace BookThumbnail {
inline constexpr int kSide = 100;

// The picture in bytes fitted to kSide; a null image when the bytes are not
// a picture (or one too large to decode safely).
QImage fromBytes(const QByteArray &bytes);
// PNG bytes of fromBytes(bytes); empty when the bytes are not a picture.
QByteArray pngFromBytes(const QByteArray &bytes);
} // namespace BookThumbnail
