/*
 * Builds test inputs in memory: RIFF/WAVE bytes assembled from little-endian chunks, images of one
 * colour or of given grey levels, and an image's PNG or JPG file bytes. wavFile nests wavFormat
 * and a data body inside riffChunk and then riffWave, so each layer's size field counts exactly
 * the bytes it wraps.
 */
#include "TestFiles.h"

#include <QBuffer>
#include <QtEndian>

namespace {

// RIFF size and format fields are stored low byte first, whatever the host's byte order.
QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

QByteArray le16(quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
}

} // namespace

QByteArray riffChunk(const char id[4], const QByteArray &body)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    // An odd body gets one pad byte that the size field does not count: "abc" gives size 3 and 4 +
    // 4 + 3 + 1 = 12 bytes.
    if (body.size() % 2)
        c += '\0';
    return c;
}

QByteArray riffWave(const QByteArray &chunks)
{
    // The RIFF size covers "WAVE" and the chunks but not the 8-byte "RIFF" header itself.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray wavFormat(quint16 format, int channels, int sampleRate, int bitsPerSample)
{
    // Bytes per frame: 2 channels of 16 bits give 4, so 44100 Hz gives a byte rate of 176400. The
    // fields add up to the 16-byte body 2 + 2 + 4 + 4 + 2 + 2.
    const int blockAlign = channels * bitsPerSample / 8;
    return le16(format) + le16(quint16(channels)) + le32(quint32(sampleRate))
           + le32(quint32(sampleRate * blockAlign)) + le16(quint16(blockAlign)) + le16(quint16(bitsPerSample));
}

QByteArray wavFile(int channels, int sampleRate, int bitsPerSample, int frames)
{
    // The format code is always 1. With the defaults, the silent data body is 64 × 1 × 16 / 8 =
    // 128 zero bytes.
    return riffWave(riffChunk("fmt ", wavFormat(1, channels, sampleRate, bitsPerSample))
                    + riffChunk("data", QByteArray(frames * channels * bitsPerSample / 8, '\0')));
}

QImage filled(int width, int height, QRgb colour, QImage::Format format)
{
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

QImage greys(const std::initializer_list<std::initializer_list<int>> &rows)
{
    const int height = int(rows.size());
    // The width comes from the first row, and an empty list gives a 0×0 image.
    const int width = height ? int(rows.begin()->size()) : 0;
    QImage image(width, height, QImage::Format_RGB32);
    int y = 0;
    for (const auto &row : rows) {
        int x = 0;
        for (int g : row)
            image.setPixel(x++, y, qRgb(g, g, g));
        ++y;
    }
    return image;
}

QByteArray encoded(const QImage &image, const char *fileName)
{
    const QByteArray name(fileName);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A name ending in ".jpg" gives JPG at quality 100. Any other name gives PNG at the default
    // quality (-1). The buffer appends into bytes as the image is saved.
    image.save(&buffer, name.endsWith(".jpg") ? "JPG" : "PNG", name.endsWith(".jpg") ? 100 : -1);
    return bytes;
}
