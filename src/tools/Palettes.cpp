#include "Palettes.h"

namespace Palettes {

const std::array<Palette, 4> &fixedPalettes()
{
    static const std::array<Palette, 4> palettes = {{
        {qRgb(255, 0, 0), qRgb(255, 102, 102), qRgb(255, 100, 0), qRgb(255, 150, 80),
         qRgb(255, 255, 0), qRgb(255, 255, 102), qRgb(0, 255, 0), qRgb(117, 255, 117),
         qRgb(115, 60, 230), qRgb(150, 111, 230), qRgb(0, 0, 255), qRgb(120, 120, 255),
         qRgb(139, 69, 19), qRgb(254, 254, 254), qRgb(190, 190, 190), qRgb(2, 2, 2)},
        {qRgb(255, 130, 255), qRgb(255, 185, 255), qRgb(230, 150, 0), qRgb(225, 180, 100),
         qRgb(180, 220, 65), qRgb(200, 225, 145), qRgb(0, 255, 130), qRgb(145, 255, 200),
         qRgb(200, 45, 220), qRgb(190, 115, 200), qRgb(120, 175, 230), qRgb(0, 210, 255),
         qRgb(139, 69, 19), qRgb(254, 254, 254), qRgb(190, 190, 190), qRgb(2, 2, 2)},
        {qRgb(128, 0, 0), qRgb(189, 0, 0), qRgb(128, 64, 0), qRgb(64, 32, 0),
         qRgb(128, 128, 0), qRgb(128, 128, 51), qRgb(0, 128, 0), qRgb(0, 128, 64),
         qRgb(64, 0, 128), qRgb(128, 0, 128), qRgb(0, 0, 128), qRgb(0, 64, 128),
         qRgb(139, 69, 19), qRgb(254, 254, 254), qRgb(190, 190, 190), qRgb(2, 2, 2)},
        {qRgb(255, 102, 127), qRgb(255, 102, 204), qRgb(255, 153, 102), qRgb(255, 90, 150),
         qRgb(255, 230, 102), qRgb(204, 255, 102), qRgb(156, 235, 0), qRgb(127, 255, 102),
         qRgb(112, 41, 255), qRgb(153, 102, 255), qRgb(102, 127, 255), qRgb(102, 204, 255),
         qRgb(153, 102, 0), qRgb(254, 254, 254), qRgb(204, 204, 255), qRgb(2, 2, 2)},
    }};
    return palettes;
}

Palette drawRandom(QRandomGenerator &generator)
{
    Palette palette{};
    for (QRgb &colour : palette) {
        // bounded() excludes its upper bound: 2 to 255 inclusive.
        const int red = generator.bounded(2, 256);
        const int green = generator.bounded(2, 256);
        const int blue = generator.bounded(2, 256);
        colour = qRgb(red, green, blue);
    }
    return palette;
}

QRandomGenerator &generator()
{
    static QRandomGenerator instance = QRandomGenerator::securelySeeded();
    return instance;
}

} // namespace Palettes
