#include "BookCheck.h"

#include <algorithm>
#include <map>

namespace BookCheck {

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
    return s;
}

Labels label(const std::vector<unsigned char> &mask, int width, int height)
{
    Labels out;
    out.width = width;
    out.height = height;
    out.label.assign(size_t(width) * size_t(height), 0);
    out.sizes.assign(1, 0);
    std::vector<int> stack;
    stack.reserve(4096);
    int next = 0;
    for (int start = 0; start < width * height; ++start) {
        if (!mask[start] || out.label[start])
            continue;
        ++next;
        int size = 0;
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
            if (x > 0) visit(i - 1);
            if (x + 1 < width) visit(i + 1);
            if (i >= width) visit(i - width);
            if (i + width < width * height) visit(i + width);
        }
        out.sizes.push_back(size);
    }
    return out;
}

std::vector<unsigned char> whiteMask(const QImage &picture)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    std::vector<unsigned char> mask(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x)
            mask[size_t(y) * w + x] = (row[x] & 0xFFFFFF) == 0xFFFFFF;
    }
    return mask;
}

std::vector<unsigned char> erode(const std::vector<unsigned char> &mask, int width, int height,
                                 int radius)
{
    // A square is separable: erode the rows, then the columns.
    std::vector<unsigned char> rows(mask.size()), out(mask.size());
    for (int y = 0; y < height; ++y) {
        const unsigned char *m = &mask[size_t(y) * width];
        unsigned char *r = &rows[size_t(y) * width];
        int lastHole = -1000000;  // last non-member seen at or left of x + radius
        for (int x = 0; x < std::min(radius, width); ++x)
            if (!m[x]) lastHole = x;
        for (int x = 0; x < width; ++x) {
            const int ahead = x + radius;
            if (ahead < width && !m[ahead])
                lastHole = ahead;
            r[x] = m[x] && lastHole < x - radius;
        }
    }
    // Columns: for each x, scan down keeping the last hole.
    std::vector<int> lastHole(width, -1000000);
    for (int y = 0; y < std::min(radius, height); ++y)
        for (int x = 0; x < width; ++x)
            if (!rows[size_t(y) * width + x]) lastHole[x] = y;
    for (int y = 0; y < height; ++y) {
        const int ahead = y + radius;
        if (ahead < height) {
            const unsigned char *r = &rows[size_t(ahead) * width];
            for (int x = 0; x < width; ++x)
                if (!r[x]) lastHole[x] = ahead;
        }
        const unsigned char *r = &rows[size_t(y) * width];
        unsigned char *o = &out[size_t(y) * width];
        for (int x = 0; x < width; ++x)
            o[x] = r[x] && lastHole[x] < y - radius;
    }
    return out;
}

Report check(const QImage &outline, Reader reader)
{
    Report report;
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
    report.biggestShare = w > 0 && h > 0 ? double(biggest) / (double(w) * h) : 0;

    const Labels pieces = label(erode(white, w, h, kThicken), w, h);
    // Each piece lies inside exactly one area: count the big pieces per area.
    std::vector<int> bigPieces(areas.sizes.size(), 0);
    std::vector<int> where(areas.sizes.size(), -1);
    std::vector<char> seen(pieces.sizes.size(), 0);
    for (int i = 0; i < w * h; ++i) {
        const int p = pieces.label[i];
        if (!p || seen[p])
            continue;
        seen[p] = 1;
        if (pieces.sizes[p] < kMinLeak)
            continue;
        const int a = areas.label[i];
        if (++bigPieces[a] == 2)
            where[a] = i;
    }
    for (size_t a = 1; a < bigPieces.size(); ++a)
        if (bigPieces[a] >= 2)
            report.leaks.append({QPoint(where[a] % w, where[a] / w), areas.sizes[a], bigPieces[a]});
    return report;
}

} // namespace BookCheck
