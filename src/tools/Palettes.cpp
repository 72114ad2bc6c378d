/*
 * Holds the four fixed sixteen-colour palettes in one static table built on first use, and draws
 * random palettes. Every colour is packed as 0x00RRGGBB with no alpha byte. drawRandom takes its
 * generator by reference, so the program can pass the single seeded one from generator() and a
 * caller can pass its own.
 */
#include "Palettes.h"

namespace Palettes {

namespace {
// Colours as the program holds them: 0x00RRGGBB.
constexpr QRgb rgb(int r, int g, int b)
{
    // For channels 0 to 255, rgb(255, 102, 102) gives 0x00FF6666.
    return QRgb(r) << 16 | QRgb(g) << 8 | QRgb(b);
}
} // namespace

const std::array<Palette, 4> &fixedPalettes()
{
    static const std::array<Palette, 4> palettes = {{
        {rgb(255, 0, 0), rgb(255, 102, 102), rgb(255, 100, 0), rgb(255, 150, 80),
         rgb(255, 255, 0), rgb(255, 255, 102), rgb(0, 255, 0), rgb(117, 255, 117),
         rgb(115, 60, 230), rgb(150, 111, 230), rgb(0, 0, 255), rgb(120, 120, 255),
         rgb(139, 69, 19), rgb(254, 254, 254), rgb(190, 190, 190), rgb(2, 2, 2)},
        {rgb(255, 130, 255), rgb(255, 185, 255), rgb(230, 150, 0), rgb(225, 180, 100),
         rgb(180, 220, 65), rgb(200, 225, 145), rgb(0, 255, 130), rgb(145, 255, 200),
         rgb(200, 45, 220), rgb(190, 115, 200), rgb(120, 175, 230), rgb(0, 210, 255),
         rgb(139, 69, 19), rgb(254, 254, 254), rgb(190, 190, 190), rgb(2, 2, 2)},
        {rgb(128, 0, 0), rgb(189, 0, 0), rgb(128, 64, 0), rgb(64, 32, 0),
         rgb(128, 128, 0), rgb(128, 128, 51), rgb(0, 128, 0), rgb(0, 128, 64),
         rgb(64, 0, 128), rgb(128, 0, 128), rgb(0, 0, 128), rgb(0, 64, 128),
         rgb(139, 69, 19), rgb(254, 254, 254), rgb(190, 190, 190), rgb(2, 2, 2)},
        {rgb(255, 102, 127), rgb(255, 102, 204), rgb(255, 153, 102), rgb(255, 90, 150),
         rgb(255, 230, 102), rgb(204, 255, 102), rgb(156, 235, 0), rgb(127, 255, 102),
         rgb(112, 41, 255), rgb(153, 102, 255), rgb(102, 127, 255), rgb(102, 204, 255),
         rgb(153, 102, 0), rgb(254, 254, 254), rgb(204, 204, 255), rgb(2, 2, 2)},
    }};
    return palettes;
}

Palette drawRandom(QRandomGenerator &generator)
{
    // Zero-initialised, then every one of the sixteen entries is overwritten below.
    Palette palette{};
    for (QRgb &colour : palette) {
        // bounded() excludes its upper bound: 2 to 255 inclusive.
        const int red = generator.bounded(2, 256);
        // Channels are drawn in the order red, green, blue, so one generator state always gives
        // the same palette.
        const int green = generator.bounded(2, 256);
        const int blue = generator.bounded(2, 256);
        colour = rgb(red, green, blue);
    }
    return palette;
}

QRandomGenerator &generator()
{
    // Seeded once, on the first call; a function-local static is initialised only once, even
    // across threads.
    static QRandomGenerator instance = QRandomGenerator::securelySeeded();
    return instance;
}

} // namespace Palettes
