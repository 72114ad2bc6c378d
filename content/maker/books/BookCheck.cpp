/*
 * Judges a page image for filling with a bucket. Pure-white pixels form a mask, which label splits
 * into 4-connected areas, and the other functions measure those areas. check counts big and small
 * areas and the background's share. It finds leaks by eroding the white and looking for areas that
 * split into several big pieces, and it collects pockets from pockets, which looks for thin white
 * points of different areas facing each other across a little ink. shapes reduces each enclosed
 * area to a box, a centre and an 8 x 8 cover grid, and sharedFigures matches groups of those
 * between pages.
 */
#include "BookCheck.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace BookCheck {

// Builds one line of text: the counts and the background share always, the limit on the share only
// when it is exceeded, then one clause per leak and per pocket, in list order.
QString Report::describe() const
{
    QString s = QStringLiteral("%1 areas of %2 px or more (need %3), %4 smaller (at most %5), background %6 %")
                    .arg(bigAreas).arg(kMinArea).arg(kMinAreas).arg(smallAreas).arg(maxSmallAreas)
                    .arg(qRound(biggestShare * 100));
    if (biggestShare > kMaxBiggestShare)
        s += QStringLiteral(" (at most %1 %)").arg(qRound(kMaxBiggestShare * 100));
    for (const Leak &l : leaks)
        s += QStringLiteral("; gap near (%1,%2): an area of %3 px splits into %4 pieces")
                 .arg(l.where.x()).arg(l.where.y()).arg(l.areaSize).arg(l.bigPieces);
    for (const Pocket &p : pockets)
        s += QStringLiteral("; lines touch at (%1,%2), sealing off a pocket of %3 px")
                 .arg(p.where.x()).arg(p.where.y()).arg(p.size);
    return s;
}

// Flood-fills with an explicit stack instead of recursion, so a page-sized area cannot overflow
// the call stack. Labels are handed out in the raster order of each area's first pixel. mask must
// hold at least width * height entries.
Labels label(const std::vector<unsigned char> &mask, int width, int height)
{
    Labels out;
    out.width = width;
    out.height = height;
    out.label.assign(size_t(width) * size_t(height), 0);
    // One placeholder for label 0, so each later push_back lands at sizes[label].
    out.sizes.assign(1, 0);
    std::vector<int> stack;
    stack.reserve(4096);
    int next = 0;
    for (int start = 0; start < width * height; ++start) {
        if (!mask[start] || out.label[start])
            continue;
        ++next;
        int size = 0;
        // A pixel is labelled when pushed, not when popped, so it enters the stack at most once
        // and is counted once in size.
        out.label[start] = next;
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++size;
            const int x = i % width;
            const auto visit = [&](int j) {
                if (mask[j] && !out.label[j]) {
                    out.label[j] = next;
                    stack.push_back(j);
                }
            };
            // The x tests keep i - 1 and i + 1 from wrapping onto the previous or next row; the
            // index tests keep i - width and i + width inside the image.
            if (x > 0) visit(i - 1);
            if (x + 1 < width) visit(i + 1);
            if (i >= width) visit(i - width);
            if (i + width < width * height) visit(i + width);
        }
        out.sizes.push_back(size);
    }
    return out;
}

// Anything not already 32-bit RGB or ARGB is converted first, so each scanline can be read as QRgb
// words.
std::vector<unsigned char> whiteMask(const QImage &picture)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    std::vector<unsigned char> mask(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        // Alpha is ignored: the low 24 bits must all be set, so a pixel counts only when red,
        // green and blue are each 255.
        for (int x = 0; x < w; ++x)
            mask[size_t(y) * w + x] = (row[x] & 0xFFFFFF) == 0xFFFFFF;
    }
    return mask;
}

// A pixel survives only if no non-member lies within radius of it along its row, then along its
// column, which together give the square of side 2 radius + 1. Radius 0 leaves the mask unchanged.
std::vector<unsigned char> erode(const std::vector<unsigned char> &mask, int width, int height,
                                 int radius)
{
    // A square is separable: erode the rows, then the columns.
    std::vector<unsigned char> rows(mask.size()), out(mask.size());
    for (int y = 0; y < height; ++y) {
        const unsigned char *m = &mask[size_t(y) * width];
        unsigned char *r = &rows[size_t(y) * width];
        int lastHole = -1000000;  // last non-member seen at or left of x + radius
        // Preload the holes in the first radius pixels, so that when x = 0 looks ahead to x +
        // radius the window already covers 0..radius.
        for (int x = 0; x < std::min(radius, width); ++x)
            if (!m[x]) lastHole = x;
        for (int x = 0; x < width; ++x) {
            const int ahead = x + radius;
            if (ahead < width && !m[ahead])
                lastHole = ahead;
            // lastHole is the rightmost hole at or before x + radius, so if it lies left of x -
            // radius the whole window is clear. With radius 2 and one hole at 5, pixels 3 to 7 are
            // cleared and 8 survives, because 5 < 6.
            r[x] = m[x] && lastHole < x - radius;
        }
    }
    // Columns: for each x, scan down keeping the last hole.
    std::vector<int> lastHole(width, -1000000);
    // The same preload per column, over the first radius rows of the row-eroded mask.
    for (int y = 0; y < std::min(radius, height); ++y)
        for (int x = 0; x < width; ++x)
            if (!rows[size_t(y) * width + x]) lastHole[x] = y;
    for (int y = 0; y < height; ++y) {
        const int ahead = y + radius;
        // Rows past the bottom add no holes, just as columns past the right edge did in the row
        // pass; this is why outside pixels act as members.
        if (ahead < height) {
            const unsigned char *r = &rows[size_t(ahead) * width];
            for (int x = 0; x < width; ++x)
                if (!r[x]) lastHole[x] = ahead;
        }
        const unsigned char *r = &rows[size_t(y) * width];
        unsigned char *o = &out[size_t(y) * width];
        // A pixel stays only when it survived the row pass and its column has no hole from y -
        // radius to y + radius.
        for (int x = 0; x < width; ++x)
            o[x] = r[x] && lastHole[x] < y - radius;
    }
    return out;
}

namespace {

// The mask with everything narrower than 2 radius + 1 pixels (a square) taken away.
std::vector<unsigned char> open(const std::vector<unsigned char> &mask, int width, int height, int radius)
{
    // Eroding the complement and complementing again dilates the eroded mask by the same square,
    // so this erode-then-dilate keeps only white that a whole square fits in.
    auto out = erode(mask, width, height, radius);
    for (auto &m : out) m = !m;
    out = erode(out, width, height, radius);
    for (auto &m : out) m = !m;
    // The final AND keeps the result inside the original mask, so opening never adds a pixel.
    for (size_t i = 0; i < out.size(); ++i) out[i] = out[i] && mask[i];
    return out;
}

} // namespace

// Works in stages. White narrower than 7 px is labelled into runs, and the parts of long runs that
// narrow under 3 px become needles. Each needle gives one or two tips, each with a position, a
// direction and an area. Tips of different areas that face each other across ink make a pocket.
QList<Pocket> pockets(const QImage &outline)
{
    const int w = outline.width(), h = outline.height();
    const auto white = whiteMask(outline);
    const Labels areas = label(white, w, h);
    // Thin white, and the thin runs in it: the points.
    const auto wide = open(white, w, h, kThinPoint / 2);
    const auto notNeedle = open(white, w, h, 1);
    std::vector<unsigned char> thin(white.size());
    for (size_t i = 0; i < thin.size(); ++i) thin[i] = white[i] && !wide[i];
    const Labels runs = label(thin, w, h);
    const size_t n = runs.sizes.size();
    // Per-run bounding boxes start inverted (left at w, right at -1), so the first pixel sets
    // them; entry 0 is never touched.
    std::vector<int> left(n, w), top(n, h), right(n, -1), bottom(n, -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int r = runs.label[size_t(y) * w + x];
            if (!r) continue;
            left[r] = std::min(left[r], x);
            right[r] = std::max(right[r], x);
            top[r] = std::min(top[r], y);
            bottom[r] = std::max(bottom[r], y);
        }
    // A point: a long thin run that narrows to under 3 pixels. Each stretch
    // of needle (under 3 pixels) in it is a tip, aiming from the thin white
    // round it towards the needle.
    std::vector<unsigned char> needles(white.size());
    for (size_t i = 0; i < needles.size(); ++i) {
        const int r = runs.label[i];
        // The run's longer box side, counted in pixels, must reach kPointLength: a run spanning x
        // 20..23 and y 50..61 gives max(3, 11) + 1 = 12, which qualifies.
        needles[i] = r && !notNeedle[i] && std::max(right[r] - left[r], bottom[r] - top[r]) + 1 >= kPointLength;
    }
    const Labels needleLabels = label(needles, w, h);
    const size_t nn = needleLabels.sizes.size();
    // Each needle's middle and long axis.
    std::vector<double> mx(nn, 0), my(nn, 0), mxx(nn, 0), mxy(nn, 0), myy(nn, 0);
    // Sums of x, y and their products per needle give the centroid and the covariance used for the
    // long axis.
    for (int i = 0; i < w * h; ++i)
        if (const int t = needleLabels.label[size_t(i)]) {
            const double x = i % w, y = i / w;
            mx[t] += x; my[t] += y; mxx[t] += x * x; mxy[t] += x * y; myy[t] += y * y;
        }
    // Label 0 keeps these defaults; lo and hi start far out, so any projection replaces them.
    std::vector<double> ux(nn, 1), uy(nn, 0), lo(nn, 1e9), hi(nn, -1e9);
    std::vector<int> loAt(nn, 0), hiAt(nn, 0);
    for (size_t t = 1; t < nn; ++t) {
        const double k = needleLabels.sizes[t];
        mx[t] /= k; my[t] /= k;
        const double cxx = mxx[t] / k - mx[t] * mx[t], cxy = mxy[t] / k - mx[t] * my[t], cyy = myy[t] / k - my[t] * my[t];
        // Half the atan2 of the covariance terms is the angle of the principal axis, the direction
        // in which the pixels spread most; for a horizontal needle cxy is 0 and cxx > cyy, so the
        // angle is 0.
        const double angle = 0.5 * std::atan2(2 * cxy, cxx - cyy);
        ux[t] = std::cos(angle);
        uy[t] = std::sin(angle);
    }
    // Project each needle pixel on its axis and keep the pixels at both extremes: the needle's two
    // ends.
    for (int i = 0; i < w * h; ++i)
        if (const int t = needleLabels.label[size_t(i)]) {
            const double along = (i % w - mx[t]) * ux[t] + (i / w - my[t]) * uy[t];
            if (along < lo[t]) { lo[t] = along; loAt[t] = i; }
            if (along > hi[t]) { hi[t] = along; hiAt[t] = i; }
        }
    // A short needle is one tip, aiming from the thin white round it; a long
    // one (a hairline between two lines) is a tip at each end, aiming along it.
    struct Tip { double x = 0, y = 0, dx = 0, dy = 0; int area = 0; };
    std::vector<Tip> tips;
    constexpr int kNear = kPointLength / 2;
    for (size_t t = 1; t < nn; ++t) {
        const int at = hiAt[t];
        const int area = areas.label[size_t(at)];
        // A needle at least kThinPoint long along its axis gives two tips pointing outward from
        // its ends, and both take the area under the hi end's pixel.
        if (hi[t] - lo[t] >= kThinPoint) {
            tips.push_back({double(hiAt[t] % w), double(hiAt[t] / w), ux[t], uy[t], area});
            tips.push_back({double(loAt[t] % w), double(loAt[t] / w), -ux[t], -uy[t], area});
            continue;
        }
        // A short needle aims from the centroid of its run's pixels within kNear (5) px of the
        // needle's middle towards that middle, out of the wider thin white round it.
        const int run = runs.label[size_t(at)];
        double sx = 0, sy = 0;
        int count = 0;
        for (int y = std::max(0, int(my[t]) - kNear); y <= std::min(h - 1, int(my[t]) + kNear); ++y)
            for (int x = std::max(0, int(mx[t]) - kNear); x <= std::min(w - 1, int(mx[t]) + kNear); ++x)
                if (runs.label[size_t(y) * w + x] == run) {
                    sx += x;
                    sy += y;
                    ++count;
                }
        tips.push_back({mx[t], my[t], mx[t] - sx / count, my[t] - sy / count, area});
    }
    // Nothing but ink on the way from one tip to the other.
    const auto acrossInk = [&](int x0, int y0, int x1, int y1) {
        // Samples the straight line at integer steps, skipping both ends; up to two samples may
        // fall on white of any area before the path stops counting as ink.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        int white = 0;
        for (int s = 1; s < steps; ++s) {
            const int x = x0 + (x1 - x0) * s / steps, y = y0 + (y1 - y0) * s / steps;
            if (areas.label[size_t(y) * w + x] && ++white > 2) return false;
        }
        return true;
    };
    // Does the tip aim at (x, y)? Ahead of it, and off to the side by no
    // more than about a line's width: the two points of a touch are a line
    // apart across it.
    const auto aims = [&](const Tip &t, double x, double y) {
        // A zero direction, as when the nearby run centroid coincides with the needle's middle,
        // never aims.
        const double len = std::hypot(t.dx, t.dy);
        if (len == 0) return false;
        const double ux = t.dx / len, uy = t.dy / len, ex = x - t.x, ey = y - t.y;
        const double ahead = ux * ex + uy * ey, aside = std::abs(ux * ey - uy * ex);
        // ahead is the distance along the tip's direction and aside the distance off it; the
        // allowed aside grows with distance, so 40 px ahead allows 10 + 0.25 * 40 = 20 px aside.
        return ahead > 0 && aside <= kPointAside + ahead * kPointSpread;
    };
    // Keyed by the two area labels, smaller first, so each pair of areas yields at most one pocket
    // and the list comes out ordered by those labels.
    std::map<std::pair<int, int>, Pocket> found;
    for (size_t i = 0; i < tips.size(); ++i)
        for (size_t j = i + 1; j < tips.size(); ++j) {
            const Tip &p = tips[i], &q = tips[j];
            int a0 = p.area, a1 = q.area;
            // Tips of one area cannot seal it off from itself, and tips more than kPointsApart
            // apart on either axis are dropped before the costlier tests.
            if (a0 == a1 || std::abs(p.x - q.x) > kPointsApart || std::abs(p.y - q.y) > kPointsApart) continue;
            if (a0 > a1) std::swap(a0, a1);
            // The first qualifying pair of tips for two areas wins; later pairs for them are
            // skipped.
            if (found.count({a0, a1})) continue;
            // Points that end side by side are too close to tell where they aim.
            const bool close = std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)) < kThinPoint;
            if (!close && !(aims(p, q.x, q.y) && aims(q, p.x, p.y))) continue;
            if (!acrossInk(int(p.x), int(p.y), int(q.x), int(q.y))) continue;
            // The pocket sits midway between the tips and reports the smaller and larger of the
            // two area sizes.
            found[{a0, a1}] = {QPoint(int((p.x + q.x) / 2), int((p.y + q.y) / 2)),
                               std::min(areas.sizes[size_t(a0)], areas.sizes[size_t(a1)]),
                               std::max(areas.sizes[size_t(a0)], areas.sizes[size_t(a1)])};
        }
    QList<Pocket> out;
    for (const auto &[pair, p] : found) out << p;
    return out;
}

QString sizeProblem(const QImage &page)
{
    // Only the exact landscape size passes, giving an empty string.
    if (page.width() == kPageWidth && page.height() == kPageHeight)
        return {};
    return QStringLiteral("the page is %1 x %2, not landscape %3 x %4")
        .arg(page.width()).arg(page.height()).arg(kPageWidth).arg(kPageHeight);
}

namespace {

// The cell of offset i in a box `length` pixels long cut into kShapeGrid.
int gridCell(int i, int length) { return i * kShapeGrid / length; }

// The summed difference of two shapes' cells, one of them mirrored left to right.
int coverDifference(const Shape &a, const Shape &b, bool mirrored)
{
    // Each cell differs by at most 255, so the sum runs from 0 to 64 * 255 = 16320; kCoverSlack
    // works out to 979 of that. mirrored reads b's columns from the right.
    int diff = 0;
    for (int r = 0; r < kShapeGrid; ++r)
        for (int c = 0; c < kShapeGrid; ++c)
            diff += std::abs(int(a.cover[size_t(r * kShapeGrid + c)])
                             - int(b.cover[size_t(r * kShapeGrid + (mirrored ? kShapeGrid - 1 - c : c))]));
    return diff;
}

// Shapes drawn alike differ by a pixel here and there; drawn at another scale,
// their lines keep their width, so small areas change a little more.
constexpr int kCoverSlack = kShapeGrid * kShapeGrid * 255 * 6 / 100;
// Used as a relative tolerance on scales and box sides, here and in sharedFigures.
constexpr double kScaleSlack = 0.05;

// The scale that turns a into b, or 0 when they are not one shape.
double sameShape(const Shape &a, const Shape &b, bool mirrored)
{
    // A white area is its outline less half a line all round, and the line
    // keeps its width at any scale: scale the boxes with a line added.
    const double aw = a.box.width() + kFigureLine, ah = a.box.height() + kFigureLine;
    const double bw = b.box.width() + kFigureLine, bh = b.box.height() + kFigureLine;
    // The scale compares summed sides: a 90 x 40 box against a 190 x 90 one gives (200 + 100) /
    // (100 + 50) = 2.
    const double scale = (bw + bh) / (aw + ah);
    // Scales beyond kMaxFigureScale with 5 % slack either way, above 2.1 or below 1 / 2.1, are
    // refused.
    if (scale > kMaxFigureScale * (1 + kScaleSlack) || scale * kMaxFigureScale * (1 + kScaleSlack) < 1)
        return 0;
    // Each side on its own must also match the scale to within 2 px plus 5 % of the target, so a
    // long thin box cannot match a squat one with the same perimeter.
    const auto near = [&](double from, double to) { return std::abs(to - from * scale) <= 2 + kScaleSlack * to; };
    if (!near(aw, bw) || !near(ah, bh))
        return 0;
    // A nonzero result means a match; callers treat 0 as false, and a real scale is never 0
    // because boxes have positive sides.
    return coverDifference(a, b, mirrored) <= kCoverSlack ? scale : 0;
}

} // namespace

// Describes the enclosed white areas of a page, skipping the biggest area, areas under kMinArea
// and areas whose box comes within 1 px of the page edge.
PageShapes shapes(const QImage &outline)
{
    PageShapes out;
    const int w = outline.width(), h = outline.height();
    const Labels areas = label(whiteMask(outline), w, h);
    const size_t n = areas.sizes.size();
    std::vector<int> left(n, w), top(n, h), right(n, -1), bottom(n, -1);
    std::vector<double> sx(n, 0), sy(n, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = areas.label[size_t(y) * w + x];
            if (!a) continue;
            left[a] = std::min(left[a], x);
            right[a] = std::max(right[a], x);
            top[a] = std::min(top[a], y);
            bottom[a] = std::max(bottom[a], y);
            sx[a] += x;
            sy[a] += y;
        }
    size_t biggest = 0;
    for (size_t a = 1; a < n; ++a)
        if (!biggest || areas.sizes[a] > areas.sizes[biggest]) biggest = a;
    for (size_t a = 1; a < n; ++a) {
        // Areas cut by the page edge change with the figure's place on the page.
        if (a == biggest || areas.sizes[a] < kMinArea || left[a] <= 1 || top[a] <= 1 || right[a] >= w - 2
            || bottom[a] >= h - 2)
            continue;
        Shape s;
        s.size = areas.sizes[a];
        s.box = QRect(QPoint(left[a], top[a]), QPoint(right[a], bottom[a]));
        s.cx = sx[a] / s.size;
        s.cy = sy[a] / s.size;
        const int bw = s.box.width(), bh = s.box.height();
        // columns[c] and rows[r] count how many box columns and rows fall in each grid cell, so
        // their product is a cell's pixel count even when a side does not divide evenly by 8.
        std::array<int, kShapeGrid> columns{}, rows{};
        for (int x = 0; x < bw; ++x) ++columns[size_t(gridCell(x, bw))];
        for (int y = 0; y < bh; ++y) ++rows[size_t(gridCell(y, bh))];
        std::array<int, kShapeGrid * kShapeGrid> count{}, ellipse{};
        const double rx = bw / 2.0, ry = bh / 2.0;
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
                const size_t cell = size_t(gridCell(y, bh) * kShapeGrid + gridCell(x, bw));
                // Only this area's pixels count as cover; ink and other areas inside the box do
                // not.
                if (areas.label[size_t(top[a] + y) * w + left[a] + x] == int(a)) ++count[cell];
                const double ex = (x + 0.5 - rx) / rx, ey = (y + 0.5 - ry) / ry;
                // The ellipse inscribed in the box, sampled at pixel centres, is the disc this
                // area is compared with.
                if (ex * ex + ey * ey <= 1) ++ellipse[cell];
            }
        Shape disc;
        for (int r = 0; r < kShapeGrid; ++r)
            for (int c = 0; c < kShapeGrid; ++c) {
                const size_t cell = size_t(r * kShapeGrid + c);
                // Cells no pixel maps to, as when a side is under 8 px, would divide by zero;
                // max(1, ...) gives them a cover of 0.
                const int all = std::max(1, columns[size_t(c)] * rows[size_t(r)]);
                s.cover[cell] = std::uint8_t(count[cell] * 255 / all);
                disc.cover[cell] = std::uint8_t(ellipse[cell] * 255 / all);
            }
        // Plain means the area fills at least 96 % of its box, or its cover lies within
        // kCoverSlack of the inscribed ellipse's.
        s.plain = s.size * 100 >= bw * bh * 96 || coverDifference(s, disc, false) <= kCoverSlack;
        out.shapes.push_back(s);
    }
    return out;
}

// First collects every shape match between areas of different pages. Then, for each page pair and
// mirror setting, it repeatedly takes the largest group of matches that agree on one scale and
// offset and hang together. This stops when no group is left or the best group is not a figure.
QList<SharedFigure> sharedFigures(const std::vector<PageShapes> &pages)
{
    struct Ref { int page, index; };
    std::vector<Ref> all;
    for (int p = 0; p < int(pages.size()); ++p)
        for (int i = 0; i < int(pages[size_t(p)].shapes.size()); ++i) all.push_back({p, i});
    const auto shape = [&](const Ref &r) -> const Shape & { return pages[size_t(r.page)].shapes[size_t(r.index)]; };
    // Sorting by size lets the inner loop stop at the first area too big to be the same figure.
    std::sort(all.begin(), all.end(), [&](const Ref &a, const Ref &b) { return shape(a).size < shape(b).size; });

    // Matching areas of two pages, and the scale from the first to the second.
    struct Match { int a, b; double scale; };
    std::map<std::pair<int, int>, std::array<std::vector<Match>, 2>> matches;
    for (size_t i = 0; i < all.size(); ++i) {
        const Shape &si = shape(all[i]);
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Shape &sj = shape(all[j]);
            // Small areas grow faster than their figure: the line does not.
            if (sj.size > si.size * 3 * kMaxFigureScale * kMaxFigureScale) break;
            if (all[i].page == all[j].page) continue;
            // Matches run from the lower page index to the higher, so each page pair has one key
            // and scale runs from pageA to pageB.
            const bool firstIsA = all[i].page < all[j].page;
            const Ref &ra = firstIsA ? all[i] : all[j], &rb = firstIsA ? all[j] : all[i];
            const Shape &a = shape(ra), &b = shape(rb);
            for (int mirrored = 0; mirrored < 2; ++mirrored)
                if (const double scale = sameShape(a, b, mirrored))
                    matches[{ra.page, rb.page}][size_t(mirrored)].push_back({ra.index, rb.index, scale});
        }
    }

    QList<SharedFigure> out;
    for (auto &[pair, both] : matches) {
        const PageShapes &pa = pages[size_t(pair.first)], &pb = pages[size_t(pair.second)];
        QList<SharedFigure> found;
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            const double flip = mirrored ? -1 : 1;
            std::vector<Match> left = both[size_t(mirrored)];
            while (!left.empty()) {
                // The placing most areas agree on, each area counted once: the
                // areas sit round the seed's as they do on the other page.
                std::vector<size_t> best;
                int bestSize = 0;
                double bestScale = 1;
                for (size_t first = 0; first < left.size(); ++first) {
                    const Match &seed = left[first];
                    // A disc or box matches too much to anchor a figure, so it never seeds one,
                    // though it may join one.
                    if (pa.shapes[size_t(seed.a)].plain) continue;
                    const Shape &a0 = pa.shapes[size_t(seed.a)], &b0 = pb.shapes[size_t(seed.b)];
                    std::vector<size_t> members;
                    std::vector<int> usedA, usedB;
                    int size = 0;
                    for (size_t k = 0; k < left.size(); ++k) {
                        const Match &m = left[k];
                        if (std::abs(m.scale - seed.scale) > kScaleSlack * seed.scale) continue;
                        const Shape &a = pa.shapes[size_t(m.a)], &b = pb.shapes[size_t(m.b)];
                        // The expected offset is the seed's offset on page A, scaled and, when
                        // mirrored, flipped in x; page B must agree within 4 px plus 3 % of that
                        // distance.
                        const double ax = flip * seed.scale * (a.cx - a0.cx), ay = seed.scale * (a.cy - a0.cy);
                        const double slack = 4 + 0.03 * std::hypot(ax, ay);
                        // Each area of either page joins at most once; the first match in list
                        // order takes it.
                        if (std::abs(b.cx - b0.cx - ax) > slack || std::abs(b.cy - b0.cy - ay) > slack
                            || std::count(usedA.begin(), usedA.end(), m.a) || std::count(usedB.begin(), usedB.end(), m.b))
                            continue;
                        usedA.push_back(m.a);
                        usedB.push_back(m.b);
                        members.push_back(k);
                    }
                    // A figure hangs together: its areas next to each other,
                    // a line apart, on both pages. Keep the seed's group.
                    const auto linked = [&](size_t i, size_t j) {
                        const auto close = [](const QRect &r, const QRect &q) {
                            return r.adjusted(-kFigureLink, -kFigureLink, kFigureLink, kFigureLink).intersects(q);
                        };
                        return close(pa.shapes[size_t(left[i].a)].box, pa.shapes[size_t(left[j].a)].box)
                            && close(pb.shapes[size_t(left[i].b)].box, pb.shapes[size_t(left[j].b)].box);
                    };
                    // A breadth-first walk from the seed over members whose boxes are within
                    // kFigureLink on both pages; members it does not reach are dropped.
                    std::vector<size_t> group{first};
                    for (size_t g = 0; g < group.size(); ++g)
                        for (size_t k : members)
                            if (std::find(group.begin(), group.end(), k) == group.end() && linked(group[g], k))
                                group.push_back(k);
                    // Sorted indices let the erase at the end run from the back.
                    std::sort(group.begin(), group.end());
                    members = group;
                    for (size_t k : members) size += pa.shapes[size_t(left[k].a)].size;
                    // More areas win; on equal counts, more page-A pixels win.
                    if (members.size() > best.size() || (members.size() == best.size() && size > bestSize)) {
                        best = members;
                        bestSize = size;
                        bestScale = seed.scale;
                    }
                }
                if (best.empty())
                    break;
                // A row of one shape (pickets, flags, petals round a middle)
                // is a pattern, not a figure: it takes two different shapes,
                // one of them more than a disc or a box.
                int notPlain = 0;
                std::vector<const Shape *> kinds;
                // The boxes start empty and grow by union with each member's box.
                SharedFigure f{pair.first, pair.second, {}, {}, int(best.size()), bestSize, bool(mirrored), bestScale};
                for (size_t k : best) {
                    const Shape &a = pa.shapes[size_t(left[k].a)], &b = pb.shapes[size_t(left[k].b)];
                    f.boxA |= a.box;
                    f.boxB |= b.box;
                    notPlain += !a.plain;
                    // An area adds a kind only when no earlier kind matches it at scale 1 within 5
                    // %; sameShape's 0 for no match is far from 1.
                    if (std::none_of(kinds.begin(), kinds.end(), [&](const Shape *s) {
                            return std::abs(sameShape(*s, a, false) - 1) < kScaleSlack;
                        }))
                        kinds.push_back(&a);
                }
                // A failing best group ends the search for this page pair and mirror setting,
                // leaving the rest of its matches untried.
                if (f.areas < kFigureAreas || f.size < kFigureSize || notPlain < 1 || kinds.size() < 2)
                    break;
                // A figure alike both ways, or drawn more than once on one of
                // the pages, is found once for the two pages.
                const bool seen = std::any_of(found.begin(), found.end(), [&](const SharedFigure &g) {
                    return g.boxA.intersects(f.boxA) || g.boxB.intersects(f.boxB);
                });
                // A figure overlapping one already found on either page is not reported again, but
                // its matches are still removed.
                if (!seen) found << f;
                // Erasing from the highest index keeps the lower indices valid; each round removes
                // at least one match, so the loop ends.
                for (auto k = best.rbegin(); k != best.rend(); ++k) left.erase(left.begin() + std::ptrdiff_t(*k));
            }
        }
        out << found;
    }
    return out;
}

// QStringList::value gives an empty name for a page index outside names.
QString describe(const SharedFigure &f, const QStringList &names)
{
    const auto box = [](const QRect &r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1 %2 and %3 %4: %5 areas, %6 px, %7 %8")
        .arg(names.value(f.pageA), box(f.boxA), names.value(f.pageB), box(f.boxB))
        .arg(f.areas).arg(f.size)
        .arg(f.mirrored ? QStringLiteral("mirrored,") : QStringLiteral("not mirrored,"))
        .arg(QStringLiteral("scale %1").arg(f.scale, 0, 'f', 2));
}

Report check(const QImage &outline, Reader reader)
{
    Report report;
    // Young readers get the lower limit on small areas; any other reader gets the default.
    report.maxSmallAreas = reader == Reader::Young ? kMaxSmallAreasYoung : kMaxSmallAreas;
    const int w = outline.width(), h = outline.height();
    const auto white = whiteMask(outline);
    const Labels areas = label(white, w, h);
    int biggest = 0;
    for (size_t i = 1; i < areas.sizes.size(); ++i) {
        if (areas.sizes[i] >= kMinArea)
            ++report.bigAreas;
        else
            ++report.smallAreas;
        biggest = std::max(biggest, areas.sizes[i]);
    }
    // An empty image gives a share of 0 instead of dividing by zero.
    report.biggestShare = w > 0 && h > 0 ? double(biggest) / (double(w) * h) : 0;

    // Eroding the white by kThicken thickens every line by 2 px on each side. White bridges
    // narrower than 5 px vanish, so an area joined only through such a gap falls apart.
    const Labels pieces = label(erode(white, w, h, kThicken), w, h);
    // Each piece lies inside exactly one area: count the big pieces per area.
    std::vector<int> bigPieces(areas.sizes.size(), 0);
    std::vector<int> where(areas.sizes.size(), -1);
    // seen counts each piece once, at its first pixel in raster order.
    std::vector<char> seen(pieces.sizes.size(), 0);
    for (int i = 0; i < w * h; ++i) {
        const int p = pieces.label[i];
        if (!p || seen[p])
            continue;
        seen[p] = 1;
        // Pieces under kMinLeak pixels are ignored; only two or more big pieces in one area make a
        // leak.
        if (pieces.sizes[p] < kMinLeak)
            continue;
        const int a = areas.label[i];
        // where keeps the first pixel of an area's second big piece, which is reported as the
        // leak's position.
        if (++bigPieces[a] == 2)
            where[a] = i;
    }
    for (size_t a = 1; a < bigPieces.size(); ++a)
        if (bigPieces[a] >= 2)
            report.leaks.append({QPoint(where[a] % w, where[a] / w), areas.sizes[a], bigPieces[a]});
    report.pockets = pockets(outline);
    return report;
}

} // namespace BookCheck
