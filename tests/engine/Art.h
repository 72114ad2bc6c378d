#pragma once
// Pictures drawn as text for the engine tests, one string per row:
//   '#' black, '.' white, '1'..'9' greys (see kGreys), 'R' red, 'G' green,
//   'B' blue, 'r' dark red (128, 0, 0).
// In an expected result, '*' stands for "the new colour multiplied with the
// shade picture at this pixel".

#include "Filler.h"

#include <QImage>

#include <string>
#include <vector>

namespace art {

using Rows = std::vector<std::string>;

inline constexpr QRgb kRed = 0xFF0000;
inline constexpr QRgb kGreen = 0x00FF00;
inline constexpr QRgb kBlue = 0x0000FF;
inline constexpr QRgb kWhite = 0xFFFFFF;
inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kDarkRed = 0x800000;
inline constexpr int kGreys[10] = {0, 30, 60, 90, 110, 128, 150, 180, 210, 230};

inline QRgb grey(int v)
{
    return static_cast<QRgb>(v) * 0x010101;
}

inline bool same(QRgb a, QRgb b)
{
    return ((a ^ b) & 0xFFFFFF) == 0;
}

inline QRgb colourOf(char c)
{
    switch (c) {
    case '#':
        return kBlack;
    case '.':
        return kWhite;
    case 'R':
        return kRed;
    case 'G':
        return kGreen;
    case 'B':
        return kBlue;
    case 'r':
        return kDarkRed;
    default:
        if (c >= '1' && c <= '9')
            return grey(kGreys[c - '0']);
        return 0x123456; // a colour no test expects
    }
}

inline QImage picture(const Rows &rows)
{
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, 0xFF000000 | colourOf(rows[y][x]));
    return img;
}

// Draws `actual` back as text against `expected`: a pixel that matches shows
// the expected character, any other shows what it is ('*' for the shaded new
// colour, '?' for a colour without a character), so a failing comparison
// prints the two pictures one above the other.
inline std::string render(const QImage &actual, const Rows &expected, const QImage &shade = {},
                          QRgb newColor = kRed)
{
    static const std::string kChars = "#.123456789RGBr";
    std::string out;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb shaded = shade.isNull() ? newColor : Filler::Multiply(shade.pixel(x, y), newColor);
            const char e = (y < static_cast<int>(expected.size()) && x < static_cast<int>(expected[y].size()))
                ? expected[y][x]
                : ' ';
            const QRgb want = e == '*' ? shaded : colourOf(e);
            char c = '?';
            if (same(a, want)) {
                c = e;
            } else if (same(a, shaded)) {
                c = '*';
            } else {
                for (char k : kChars)
                    if (same(a, colourOf(k))) {
                        c = k;
                        break;
                    }
            }
            out += c;
        }
        out += '\n';
    }
    return out;
}

inline std::string join(const Rows &rows)
{
    std::string out;
    for (const auto &r : rows)
        out += r + '\n';
    return out;
}

inline int countRgb(const QImage &img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += same(img.pixel(x, y), colour);
    return n;
}

// A picture w x h, white inside a one-pixel black frame.
inline QImage framed(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFFFFFFFF);
    for (int x = 0; x < w; ++x) {
        img.setPixel(x, 0, 0xFF000000);
        img.setPixel(x, h - 1, 0xFF000000);
    }
    for (int y = 0; y < h; ++y) {
        img.setPixel(0, y, 0xFF000000);
        img.setPixel(w - 1, y, 0xFF000000);
    }
    return img;
}

} // namespace art
