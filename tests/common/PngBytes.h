#pragma once
// A picture as the bytes of a PNG file, for tests that build books and pages.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

inline QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
