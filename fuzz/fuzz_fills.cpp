// The engine's fills on small pictures of any layout: nothing reads or writes
// outside a picture, every fill ends with an empty stack, and the plain fills
// colour exactly the area a direct reading of their rule gives.
#include "Filler.h"
#include "FuzzInput.h"

#include <cstdlib>
#include <vector>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

// The palette holds fully and half transparent colours, so two pixels can match in RGB and still
// differ in alpha.
constexpr QRgb kPalette[] = {0xFFFFFFFF, 0xFF000000, 0xFF808080, 0xFFFF0000, 0x00FFFFFF, 0x80000000};
// Some formats drop alpha or colour, so a picture may change on conversion; the checks compare
// against the converted picture.
constexpr QImage::Format kFormats[] = {
    QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
    QImage::Format_RGBA8888, QImage::Format_RGB888, QImage::Format_Grayscale8};

// Compares RGB only and ignores alpha.
bool same(QRgb a, QRgb b) { return ((a ^ b) & 0xFFFFFF) == 0; }

QImage picture(FuzzInput &in, int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, kPalette[in.below(std::size(kPalette))]);
    // Once the input runs out, below returns 0, so every further pixel is white and the format is
    // RGB32.
    return img.convertToFormat(kFormats[in.below(std::size(kFormats))]);
}

// The pixels 4-connected to the seed for which inside(x, y) holds.
std::vector<char> area(int w, int h, int sx, int sy, auto inside)
{
    std::vector<char> in(size_t(w * h), 0);
    if (!inside(sx, sy))
        return in;
    // A depth-first stack; each pixel is marked before it is pushed, so none is pushed twice.
    std::vector<std::pair<int, int>> todo{{sx, sy}};
    in[size_t(sy * w + sx)] = 1;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        const int nx[4] = {x + 1, x - 1, x, x}, ny[4] = {y, y, y + 1, y - 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h || in[size_t(ny[k] * w + nx[k])]
                || !inside(nx[k], ny[k]))
                continue;
            in[size_t(ny[k] * w + nx[k])] = 1;
            todo.push_back({nx[k], ny[k]});
        }
    }
    return in;
}

// The fill coloured exactly the wanted area; with nothing wanted, the
// picture is left exactly as it was, its layout included.
void checkArea(const QImage &target, const QImage &before, const QImage &seen,
               const std::vector<char> &want, QRgb newColor)
{
    bool any = false;
    for (char c : want)
        any = any || c;
    // When nothing is wanted, even the format must stay as it was.
    if (!any) {
        require(target.format() == before.format() && target == before);
        return;
    }
    // Otherwise, compared in ARGB32: wanted pixels must be opaque newColor, and every other pixel
    // must match the picture from before the fill.
    const QImage now = target.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            require(want[size_t(y * now.width() + x)] ? now.pixel(x, y) == (0xFF000000 | newColor)
                                                      : now.pixel(x, y) == seen.pixel(x, y));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    // Sizes run from 1 to 24, and seeds from -1 to w or h, so seeds just off the picture are tried
    // too.
    const int w = 1 + in.below(24), h = 1 + in.below(24);
    const int op = in.below(4);
    const int sx = in.below(w + 2) - 1, sy = in.below(h + 2) - 1;
    const QRgb newColor = kPalette[in.below(std::size(kPalette))] & 0xFFFFFF;
    const QRgb oldColor = kPalette[in.below(std::size(kPalette))] & 0xFFFFFF;
    QImage target = picture(in, w, h);
    const QImage other = picture(in, w, h);
    const QImage before = target.copy();
    // The picture from before the fill in ARGB32, used both for the rule and for the pixels that
    // must not change.
    const QImage seen = before.convertToFormat(QImage::Format_ARGB32);
    Filler f;

    switch (op) {
    case 0:
        // Cases 0 and 2 are held only to the shared stack and size checks at the end.
        f.FillNew4(sx, sy, newColor, oldColor, target, other, picture(in, w, h), in.below(4));
        break;
    case 1: {
        f.Fill(sx, sy, newColor, oldColor, target, other, false, false);
        const QImage b = other.convertToFormat(QImage::Format_ARGB32);
        // The rule this case holds Fill to: the seed is on the picture, matches oldColor in target
        // and white in other, and the new colour differs from the old. The area then spreads over
        // pixels where other is oldColor.
        const bool starts = sx >= 0 && sy >= 0 && sx < w && sy < h && same(seen.pixel(sx, sy), oldColor)
            && same(b.pixel(sx, sy), 0xFFFFFF) && !same(newColor, oldColor);
        // starts is tested first, so a seed off the picture never reads a pixel.
        const auto want = area(w, h, sx, sy, [&](int x, int y) { return starts && same(b.pixel(x, y), oldColor); });
        checkArea(target, before, seen, want, newColor);
        break;
    }
    case 2:
        f.PaintFill(sx, sy, newColor, oldColor, target, in.below(30) - 2);
        break;
    default: {
        // The tolerance goes up to 299, above the channel range of 255, so high values take in
        // every connected pixel.
        const int tolerance = in.below(300);
        f.FillWithTolerance(sx, sy, newColor, oldColor, tolerance, target);
        auto within = [&](int x, int y) {
            const QRgb p = seen.pixel(x, y);
            return std::abs(qRed(p) - qRed(oldColor)) <= tolerance
                && std::abs(qGreen(p) - qGreen(oldColor)) <= tolerance
                && std::abs(qBlue(p) - qBlue(oldColor)) <= tolerance;
        };
        const bool starts = sx >= 0 && sy >= 0 && sx < w && sy < h;
        const auto want = area(w, h, sx, sy, [&](int x, int y) { return starts && within(x, y); });
        checkArea(target, before, seen, want, newColor);
        break;
    }
    }
    // Every operation, whatever its input, must leave the fill stack empty.
    require(f.mFillStackPtr == 0);
    require(target.size() == before.size());
    return 0;
}
