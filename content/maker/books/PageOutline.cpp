#include "PageOutline.h"

namespace PageOutline {

// Stand-in until the engine's clean-up is available here.
QImage make(const QImage &page)
{
    QImage out = page.convertToFormat(QImage::Format_RGB32);
    const int w = out.width(), h = out.height();
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x] & 0xFFFFFF;
            if (c != 0xFFFFFF && c != 0 && qRed(c) + qGreen(c) + qBlue(c) >= 400)
                row[x] = 0xFFFFFFFF;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                row[x] = 0xFF000000;
        }
    }
    return out;
}

} // namespace PageOutline
