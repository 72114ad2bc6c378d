// Speed of the colouring engine on page-sized pictures.
// Every benchmark reports "px/s": pixels coloured (or, for the clean-up,
// pixels processed) per second.
#include "Filler.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

// Fills alternate between these two colours.
constexpr QRgb kColours[2] = {0xE03020, 0x2050D0};

QImage whitePage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFFFFFFFF);
    return img;
}

// A perfect maze: 3-pixel black walls around 5-pixel corridors, every
// corridor reachable from every other.
QImage maze(int side)
{
    // pitch is 8. For side 4096, cells = 4093 / 8 = 511, which covers 3 + 511 * 8 = 4091 pixels;
    // the last 5 rows and columns stay black.
    constexpr int wall = 3, corridor = 5, pitch = wall + corridor;
    const int cells = (side - wall) / pitch;
    QImage img(side, side, QImage::Format_RGB32);
    // Everything starts as wall, and only the corridors are carved white.
    img.fill(0xFF000000);
    auto carve = [&](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                img.setPixel(x, y, 0xFFFFFFFF);
    };
    // Iterative depth-first backtracking. The explicit stack replaces recursion that could go up
    // to cells² (261,121) levels deep.
    std::vector<char> seen(static_cast<std::size_t>(cells * cells), 0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    // A fixed seed gives the same maze on every run, so timings compare.
    std::mt19937 rng(7);
    seen[0] = 1;
    carve(wall, wall, corridor, corridor);
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        std::pair<int, int> options[4];
        int n = 0;
        for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int nx = cx + dx, ny = cy + dy;
            if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !seen[ny * cells + nx])
                options[n++] = {nx, ny};
        }
        // Dead end: step back to the previous cell.
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        // Picks one of the n unvisited neighbours at random.
        const auto [nx, ny] = options[rng() % n];
        seen[ny * cells + nx] = 1;
        // Cell (nx, ny) has its top-left corner at wall + n * pitch on each axis.
        carve(wall + nx * pitch, wall + ny * pitch, corridor, corridor);
        // The wall between the two cells.
        carve(wall + std::min(cx, nx) * pitch + (cx != nx ? corridor : 0),
              wall + std::min(cy, ny) * pitch + (cy != ny ? corridor : 0), cx != nx ? wall : corridor,
              cy != ny ? wall : corridor);
        stack.push_back({nx, ny});
    }
    return img;
}

// A colouring page as the program gets it: anti-aliased black strokes of
// several widths, thin grey hatching and a filled grey shape.
QImage drawnPage(int w, int h)
{
    QImage img = whitePage(w, h);
    QPainter p(&img);
    // Antialiasing leaves grey edge pixels along every stroke, as real pages have.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 5));
    // Ground and hills.
    QPainterPath ground;
    // Positions scale with the page size; the radii given in pixels do not.
    ground.moveTo(0, h * 0.75);
    ground.cubicTo(w * 0.25, h * 0.6, w * 0.5, h * 0.9, w, h * 0.7);
    p.drawPath(ground);
    // Sun with rays.
    p.drawEllipse(QPointF(w * 0.85, h * 0.15), 90, 90);
    // Twelve rays at 30° steps, each running from 105 to 150 pixels from the sun's centre, just
    // outside its radius of 90.
    for (int i = 0; i < 12; ++i) {
        // save and restore stop each ray's translate and rotate from piling up on the next ray.
        p.save();
        p.translate(w * 0.85, h * 0.15);
        p.rotate(i * 30);
        p.drawLine(QPointF(105, 0), QPointF(150, 0));
        p.restore();
    }
    // House.
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(QRectF(w * 0.1, h * 0.4, w * 0.3, h * 0.3));
    p.drawPolygon(QPolygonF({QPointF(w * 0.08, h * 0.4), QPointF(w * 0.25, h * 0.22), QPointF(w * 0.42, h * 0.4)}));
    p.drawRect(QRectF(w * 0.15, h * 0.47, w * 0.07, h * 0.08));
    p.drawRect(QRectF(w * 0.28, h * 0.5, w * 0.07, h * 0.2));
    // Tree and flowers.
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(QRectF(w * 0.6, h * 0.45, w * 0.04, h * 0.25));
    // Seven leaf ellipses, 0.9 radians apart, around (0.62w, 0.38h).
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(w * 0.62 + 70 * std::cos(i * 0.9), h * 0.38 + 60 * std::sin(i * 0.9)), 60, 50);
    // Six flowers; every odd one sits 2% of the height lower.
    for (int f = 0; f < 6; ++f) {
        const QPointF c(w * (0.45 + 0.08 * f), h * (0.85 + 0.02 * (f % 2)));
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 60);
            p.drawEllipse(QPointF(18, 0), 14, 7);
            p.restore();
        }
        p.drawEllipse(c, 7, 7);
    }
    // Grey shading and thin hatching.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    // Forty short grey lines, 12 pixels apart.
    for (int i = 0; i < 40; ++i)
        p.drawLine(QPointF(w * 0.1 + i * 12, h * 0.72), QPointF(w * 0.1 + i * 12 + 20, h * 0.8));
    // The brush is set here, so only this last ellipse is filled.
    p.setBrush(QColor(160, 160, 160));
    p.drawEllipse(QPointF(w * 0.25, h * 0.12), 80, 30);
    p.end();
    return img;
}

// The three pictures of a page, prepared as the program prepares them.
struct Page {
    QImage target, outline, shade;
    explicit Page(const QImage &drawing)
        : target(drawing.copy()), outline(drawing.copy()), shade(drawing.copy())
    {
        // Only the outline goes through MakeBW; each of the three pictures then gets MakeBorder.
        Filler f;
        f.MakeBW(outline, 3);
        f.MakeBorder(shade);
        f.MakeBorder(outline);
        f.MakeBorder(target);
    }
};

// Compares pixel by pixel over a's size. Callers pass two pictures of equal size.
int countDifferent(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

void runBucket(benchmark::State &state, Page &page, int x, int y)
{
    Filler filler;
    // Warm up (the stack grows to its size) and count what one fill colours.
    const QImage before = page.target.copy();
    // Untimed first fill. The colour under the seed is passed as the colour to replace, and the
    // pixels that changed give the area's size.
    filler.FillNew4(x, y, kColours[1], page.target.pixel(x, y), page.target, page.outline, page.shade, 3);
    const int filled = countDifferent(before, page.target);
    std::size_t i = 0;
    for (auto _ : state) {
        // Alternate two colours so every fill recolours the whole area.
        const QRgb colour = kColours[i++ & 1];
        filler.FillNew4(x, y, colour, page.target.pixel(x, y), page.target, page.outline, page.shade, 3);
        benchmark::DoNotOptimize(page.target.constBits());
    }
    // kIsRate divides by elapsed time: pixels coloured per fill, times passes, per second.
    state.counters["px/s"] =
        benchmark::Counter(static_cast<double>(filled) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["filled"] = filled;
}

void FillNew4_BlankPage4096(benchmark::State &state)
{
    Page page(whitePage(4096, 4096));
    // Seed at the centre; the blank page is one area, so each fill covers the whole 4096 x 4096
    // page inside its border.
    runBucket(state, page, 2048, 2048);
}
BENCHMARK(FillNew4_BlankPage4096)->Unit(benchmark::kMillisecond);

void FillNew4_Maze4096(benchmark::State &state)
{
    Page page(maze(4096));
    // (5, 5) lies inside the first corridor cell (3 to 7). Every corridor is connected, so the
    // fill runs through the whole maze.
    runBucket(state, page, 5, 5);
}
BENCHMARK(FillNew4_Maze4096)->Unit(benchmark::kMillisecond);

void FillNew4_DrawnPage1600x1200(benchmark::State &state)
{
    Page page(drawnPage(1600, 1200));
    // Seed near the top-left corner, in the open area above the drawing.
    runBucket(state, page, 20, 20);
}
BENCHMARK(FillNew4_DrawnPage1600x1200)->Unit(benchmark::kMillisecond);

void Paint_Radius100(benchmark::State &state)
{
    Page page(drawnPage(1600, 1200));
    Filler filler;
    const int radius = 100;
    int disc = 0;
    // Counts the whole-pixel points within the radius, about 31,400 for radius 100.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            disc += dx * dx + dy * dy <= radius * radius;
    std::size_t i = 0;
    for (auto _ : state) {
        // The dab sits at the centre of the 1600 x 1200 page.
        filler.Paint(800, 600, kColours[i++ & 1], page.target, page.outline, radius);
        benchmark::DoNotOptimize(page.target.constBits());
    }
    state.counters["px/s"] = benchmark::Counter(static_cast<double>(disc) * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(Paint_Radius100)->Unit(benchmark::kMicrosecond);

void MakeBW_MakeBorder1600x1200(benchmark::State &state)
{
    const QImage drawing = drawnPage(1600, 1200);
    QImage outline = drawing.copy();
    Filler filler;
    for (auto _ : state) {
        // The untouched drawing is copied back outside the timing, so each pass cleans the same
        // picture. A byte copy works because outline was copied from drawing and has the same size
        // and format.
        state.PauseTiming();
        std::copy_n(drawing.constBits(), drawing.sizeInBytes(), outline.bits());
        state.ResumeTiming();
        filler.MakeBW(outline, 3);
        filler.MakeBorder(outline);
        benchmark::DoNotOptimize(outline.constBits());
    }
    // Each pass processes all 1600 * 1200 = 1,920,000 pixels.
    state.counters["px/s"] = benchmark::Counter(1600.0 * 1200.0 * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(MakeBW_MakeBorder1600x1200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
