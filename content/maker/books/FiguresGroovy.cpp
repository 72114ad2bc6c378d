#include "FiguresGroovy.h"

#include <algorithm>
#include <cmath>

using namespace Draw;

namespace Groovy {
namespace {

constexpr double kPi = 3.14159265358979323846;

QPainterPath scallop(QPointF c, double r, int petals, double rot)
{
    const double step = 360.0 / petals;
    QPainterPath p;
    p.moveTo(polar(c, r * 0.72, rot));
    for (int i = 0; i < petals; ++i) {
        const double a = rot + i * step;
        // The lobes leave each notch at a wide V, so no sliver runs into it.
        p.cubicTo(polar(c, r * 1.08, a + step * 0.22), polar(c, r * 1.08, a + step * 0.78), polar(c, r * 0.72, a + step));
    }
    p.closeSubpath();
    return p;
}

} // namespace

QPainterPath traced(const std::function<QPointF(double)> &f, int steps)
{
    QPainterPath p;
    p.moveTo(f(0));
    for (int i = 1; i <= steps; ++i)
        p.lineTo(f(double(i) / steps));
    return p;
}

void flowerPower(Page &pg, QPointF c, double r, int petals, double rot, int echoes, double gap, double middle, bool petalLines)
{
    // Each echo grows with the petals, so the ring between two is never
    // thinner than most of the gap.
    for (int k = echoes; k >= 1; --k)
        pg.shape(scallop(c, r + k * gap, petals, rot), 12);
    pg.shape(scallop(c, r, petals, rot), 12);
    for (int i = 0; petalLines && i < petals; ++i)
        pg.line(segment(c, polar(c, r * 0.72, rot + i * 360.0 / petals)), 10);
    pg.shape(circle(c, r * middle), 12);
}

void peace(Page &pg, QPointF c, double r)
{
    pg.shape(circle(c, r), 12);
    const double inner = r * 0.78, bar = r * 0.12;   // strips broad enough to fill
    QPainterPath bars;
    bars.addRect(QRectF(c.x() - bar, c.y() - r, 2 * bar, 2 * r));
    for (const double a : {45.0, 135.0}) {   // the legs, down left and down right
        QPainterPath leg;
        leg.addRect(QRectF(0, -bar, r, 2 * bar));
        QTransform t = placing(c, a);
        bars = bars.united(t.map(leg));
    }
    QPainterPath disc;
    disc.addEllipse(c, inner, inner);
    pg.shape(disc, 12);
    pg.shape(bars.intersected(disc), 12);
}

void lavaLamp(Page &pg, QPointF base, double h, int seed)
{
    // In units of h. Even seeds: the glass swells and pinches in at its
    // waist, the foot flares out to the table. Odd seeds: a rocket, the glass
    // tapering straight up from a broad shoulder over a cone of a foot.
    const auto P = [&](double x, double y) { return base + QPointF(x * h, -y * h); };
    const bool rocket = seed % 2;
    QPainterPath foot;
    if (rocket) {
        foot = polygon({P(-0.17, 0.3), P(0.17, 0.3), P(0.25, 0.05), P(-0.25, 0.05)});
    } else {
        foot.moveTo(P(-0.14, 0.3));
        foot.lineTo(P(0.14, 0.3));
        foot.cubicTo(P(0.19, 0.2), P(0.26, 0.1), P(0.27, 0.05));
        foot.lineTo(P(-0.27, 0.05));
        foot.cubicTo(P(-0.26, 0.1), P(-0.19, 0.2), P(-0.14, 0.3));
        foot.closeSubpath();
    }
    pg.shape(foot);
    // The plinth never thinner than a crayon's width, however small the lamp.
    pg.shape(roundRect(QRectF(P(-0.31, 0.0) - QPointF(0, std::max(0.06 * h, 58.0)), P(0.31, 0.0)).normalized(), h * 0.02));
    QPainterPath glass;
    if (rocket) {
        glass.moveTo(P(-0.08, 0.9));
        glass.lineTo(P(0.08, 0.9));
        glass.lineTo(P(0.2, 0.36));
        glass.quadTo(P(0.21, 0.3), P(0.17, 0.3));
        glass.lineTo(P(-0.17, 0.3));
        glass.quadTo(P(-0.21, 0.3), P(-0.2, 0.36));
    } else {
        glass.moveTo(P(-0.09, 0.9));
        glass.lineTo(P(0.09, 0.9));
        glass.cubicTo(P(0.24, 0.74), P(0.31, 0.45), P(0.14, 0.3));
        glass.lineTo(P(-0.14, 0.3));
        glass.cubicTo(P(-0.31, 0.45), P(-0.24, 0.74), P(-0.09, 0.9));
    }
    glass.closeSubpath();
    pg.shape(glass);
    QPainterPath cap;
    cap.moveTo(P(-0.09, 0.895));
    cap.lineTo(P(-0.05, 1.0));
    cap.quadTo(P(0, 1.02), P(0.05, 1.0));
    cap.lineTo(P(0.09, 0.895));
    cap.closeSubpath();
    pg.shape(cap);
    // Blobs of wax floating clear of the glass and of each other.
    struct Blob { double x, y, r; };
    const QList<Blob> blobs[3] = {
        {{-0.02, 0.78, 0.045}, {0.06, 0.62, 0.075}, {-0.08, 0.48, 0.08}, {0.05, 0.37, 0.045}},
        {{0.0, 0.79, 0.045}, {0.03, 0.63, 0.065}, {-0.04, 0.44, 0.07}},   // fewer and bigger in the slim rocket
        {{-0.01, 0.76, 0.05}, {0.08, 0.58, 0.06}, {-0.06, 0.52, 0.06}, {0.0, 0.37, 0.045}}};
    for (const auto &b : blobs[seed % 3]) {
        QList<QPointF> pts;
        for (int k = 0; k < 8; ++k) {
            const QPointF q = polar(QPointF(0, 0), b.r * h * (1 + 0.12 * std::sin(k * 1.9 + seed)), k * 45.0);
            pts << P(b.x, b.y) + QPointF(q.x(), q.y() * 1.15);   // taller than wide, like rising wax
        }
        pg.shape(smoothClosed(pts));
    }
}

void discoBall(Page &pg, QPointF c, double r)
{
    pg.line(segment(QPointF(c.x(), -20), c + QPointF(0, -r - 40)), 12);
    pg.shape(roundRect(QRectF(c.x() - r * 0.16, c.y() - r - 50, r * 0.32, 62), 14), 12);
    const QPainterPath ball = circle(c, r);
    pg.shape(ball, 12);
    // Rows of mirror tiles. Seen a little from above, each row's edge is the
    // front half of a flat ellipse; it runs a little past the rim and is cut
    // off by it, so it meets the rim at a clean angle. Each row's seams sit
    // half a tile along from the last, like bricks, and lean in along the
    // ball's curve; the outermost stay well inside the rim, so no tile is a sliver.
    constexpr int rows = 7;
    // The outer edges flatter, so they still cross the rim steeply.
    const auto flat = [&](int i) { return i == 1 || i == rows - 1 ? 0.05 : 0.14; };
    const double h = 2 * r / rows;
    const auto halfWidth = [&](double y) { return std::sqrt(std::max(0.0, r * r - (y - c.y()) * (y - c.y()))); };
    const auto edgeY = [&](int i, double x) {   // where row edge i passes x
        const double y = c.y() - r + i * h, w = halfWidth(y) * 1.08, u = (x - c.x()) / w;
        return y + flat(i) * w * std::sqrt(std::max(0.0, 1 - u * u));
    };
    pg.painter().save();
    pg.painter().setClipPath(ball);
    for (int i = 1; i < rows; ++i) {
        const double y = c.y() - r + i * h, w = halfWidth(y) * 1.08;
        pg.line(arc(QPointF(c.x(), y), w, w * flat(i), 180, 180), 12);
    }
    pg.painter().restore();
    for (int i = 1; i < rows - 1; ++i) {
        const double wTop = halfWidth(c.y() - r + i * h), wBottom = halfWidth(c.y() - r + (i + 1) * h);
        const double phase = i % 2 ? 0 : 11.25;
        for (double a = -56.25 + phase; a <= 56.3; a += 22.5) {
            const double sa = std::sin(a * kPi / 180);
            const double xTop = c.x() + wTop * sa, xBottom = c.x() + wBottom * sa;
            pg.line(segment(QPointF(xTop, edgeY(i, xTop)), QPointF(xBottom, edgeY(i + 1, xBottom))), 12);
        }
    }
    // A glint flashing off the lit side, just clear of the ball so it cuts no tile.
    pg.shape(star(c + QPointF(-r * 0.98, -r * 0.9), r * 0.24, r * 0.07, 4, -90), 12);
}

} // namespace Groovy
