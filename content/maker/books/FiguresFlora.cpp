#include "FiguresFlora.h"
#include "Tube.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace Draw;

namespace Flora {
namespace {

constexpr double kPi = 3.14159265358979323846;

QTransform about(QPointF c, double deg, double sx = 1, double sy = 1)
{
    QTransform t = placing(c, deg, sx, sy);
    return t;
}

} // namespace

QPainterPath stem(QPointF base, QPointF top, double w, double bend)
{
    const QPointF d = top - base;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n = QPointF(-d.y(), d.x()) / len;
    const QPointF b = n * bend, h = n * (w / 2);
    QPainterPath p;
    p.moveTo(base - h);
    p.cubicTo(base + d / 3 + b - h, base + d * 2 / 3 + b - h, top - h * 0.8);
    p.lineTo(top + h * 0.8);
    p.cubicTo(base + d * 2 / 3 + b + h, base + d / 3 + b + h, base + h);
    p.closeSubpath();
    return p;
}

void stemLeaf(Page &pg, QPointF root, QPointF tip, double width)
{
    // The root starts a little inside the stem, so the stem covers it and the
    // leaf meets the stem along a clear edge rather than at a point.
    pg.shape(leaf(root, tip, width));
    const QPointF d = tip - root;
    const double len = std::hypot(d.x(), d.y());
    pg.line(segment(root + d / len * 30, root + d * 0.72), kDetail);
}

QPainterPath bentLeafPath(QPointF root, QPointF tip, double width, double curl)
{
    const QPointF d = tip - root;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n = QPointF(-d.y(), d.x()) / len;
    const double bow = (d.x() >= 0 ? -1 : 1) * curl * len;   // the normal points down for a leaf going right
    const auto mid = [&](double t) { return root + d * t + n * (bow * 4 * t * (1 - t)); };
    constexpr int steps = 32;
    QList<QPointF> a, b;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double w = 0.8 * width * std::pow(std::sin(kPi * t), 0.85) * (1 - 0.2 * t);
        a << mid(t) + n * (w * 1.1);   // the outer side of the bow a little fuller
        b << mid(t) - n * (w * 0.9);
    }
    QPainterPath p(a.front());
    for (int i = 1; i <= steps; ++i) p.lineTo(a[i]);
    for (int i = steps - 1; i >= 1; --i) p.lineTo(b[i]);
    p.closeSubpath();
    return p;
}

void bentLeaf(Page &pg, QPointF root, QPointF tip, double width, double curl)
{
    pg.shape(bentLeafPath(root, tip, width, curl));
    const QPointF d = tip - root;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n = QPointF(-d.y(), d.x()) / len;
    const double bow = (d.x() >= 0 ? -1 : 1) * curl * len;
    QPainterPath rib;
    for (int i = 0; i <= 20; ++i) {   // from just outside the stem to three quarters along
        const double t = 30 / len + (0.72 - 30 / len) * i / 20;
        const QPointF q = root + d * t + n * (bow * 4 * t * (1 - t));
        if (i == 0) rib.moveTo(q); else rib.lineTo(q);
    }
    pg.line(rib, kDetail);
}

void tulip(Page &pg, QPointF c, double r, double tilt, int variant)
{
    constexpr int shapes[] = {0, 1, 2, 0, 1, 2, 0, 1};
    constexpr double heights[] = {1, 1, 1, 1.25, 0.8, 1.25, 0.8, 1.25};
    variant = std::clamp(variant, 0, 7);
    const QTransform t = about(c, tilt, r, r * heights[variant]);
    variant = shapes[variant];
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // The back petal peeks up between the two front ones.
    QPainterPath back;
    back.moveTo(-0.5, 0.3);
    back.cubicTo(-0.55, -0.4, -0.2, -0.95, 0, variant == 1 ? -1.25 : -1.1);
    back.cubicTo(0.2, -0.95, 0.55, -0.4, 0.5, 0.3);
    back.closeSubpath();
    pg.shape(M(back));
    for (double side : {-1.0, 1.0}) {
        QPainterPath p;
        p.moveTo(0, 0.85);
        if (variant == 2) {   // a fringed parrot tulip: the tip in two points
            p.cubicTo(side * -0.15, 0.6, side * -0.85, 0.5, side * -0.75, -0.25);
            p.lineTo(side * -0.65, -0.75);
            p.lineTo(side * -0.4, -0.4);
            p.lineTo(side * -0.2, -0.85);
            p.cubicTo(side * 0.1, -0.3, side * 0.25, 0.4, 0, 0.85);
        } else {
            p.cubicTo(side * -0.2, 0.6, side * -0.95, 0.45, side * -0.7, -0.3);
            p.cubicTo(side * -0.6, -0.6, side * -0.45, -0.75, side * -0.3, -0.9);
            p.cubicTo(side * -0.2, -0.3, side * 0.25, 0.4, 0, 0.85);
        }
        p.closeSubpath();
        pg.shape(M(p));
    }
}

void poppy(Page &pg, QPointF c, double r, double tilt, int petals)
{
    const QTransform t = about(c, tilt, r, r);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Four wide round petals, the back pair first, each with a soft dip in
    // its rim; a round seed pod with its cap in the middle.
    const auto petalAt = [&](double deg) {
        QList<QPointF> pts;
        const double span = 400.0 / petals;   // more than its share, so neighbours overlap well
        pts << polar(QPointF(0, 0), 0.15, deg - span * 0.7);
        for (int i = 0; i <= 4; ++i)
            pts << polar(QPointF(0, 0), i == 2 ? 0.9 : (i % 4 ? 1.0 : 0.8), deg - span / 2 + i * span / 4);
        pts << polar(QPointF(0, 0), 0.15, deg + span * 0.7);
        return smoothClosed(pts);
    };
    for (int i = 0; i < petals; ++i)
        pg.shape(M(petalAt(-135 + i * 360.0 / petals)));
    pg.shape(M(circle(QPointF(0, 0), 0.3)));
    if (r * 0.13 >= 26)   // the pod's cap only where it is big enough to fill
        pg.shape(M(circle(QPointF(0, 0), 0.13)), kDetail);
}

void rose(Page &pg, QPointF c, double r, double tilt, int lobes, bool wrapped)
{
    const QTransform t = about(c, tilt, r, r);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Seen from a little above: an outer ring of round petals, a cup of
    // three, and the tight bud in the middle, each layer clear of the next.
    QList<QPointF> outer;
    for (int i = 0; i < 3 * lobes; ++i)
        outer << polar(QPointF(0, 0), i % 3 == 1 ? 1.0 : (i % 3 == 0 ? 0.86 : 0.97), -90 + i * 120.0 / lobes);
    pg.shape(M(smoothClosed(outer)));
    QList<QPointF> cup;
    for (int i = 0; i < 9; ++i)
        cup << polar(QPointF(0, 0.04), i % 3 == 1 ? 0.64 : (i % 3 == 0 ? 0.52 : 0.62), -60 + i * 40);
    pg.shape(M(smoothClosed(cup)));
    QPainterPath bud;
    bud.moveTo(-0.3, 0.05);
    bud.cubicTo(-0.32, -0.3, 0.0, -0.38, 0.12, -0.28);
    bud.cubicTo(0.3, -0.2, 0.34, 0.12, 0.16, 0.22);
    bud.cubicTo(0.0, 0.3, -0.28, 0.25, -0.3, 0.05);
    bud.closeSubpath();
    pg.shape(M(bud));
    if (!wrapped)
        return;
    // One petal wrapped round the bud: a line from rim to rim.
    QPainterPath wrap;
    wrap.moveTo(bud.pointAtPercent(0.12));
    wrap.cubicTo(QPointF(0.12, -0.26), QPointF(0.2, 0.06), QPointF(0.0, 0.08));
    pg.line(M(wrap), kDetail);
}

void sunflower(Page &pg, QPointF c, double r, int petals, bool withFace, double turn)
{
    // Broad petals rooted well inside the middle, so neighbours overlap at
    // the rim and leave no little cells between them.
    // One petal hangs straight down, over the top of the stem, unless the
    // head is turned (by a fraction of a petal) to let the stem run up between two.
    for (int i = 0; i < petals; ++i)
        pg.shape(petal(c, 90 + (i + turn) * 360.0 / petals, r * 0.2, r, r * 2.6 / petals));
    pg.shape(circle(c, r * 0.5));
    if (withFace) {
        face(pg, c, r * 0.42, 1);
        return;
    }
    pg.shape(circle(c, r * 0.3), kDetail);
    for (int i = 0; i < 10; ++i)
        pg.solid(circle(polar(c, r * 0.4, i * 36 + 18), std::max(6.0, r * 0.035)));
}

void daisy(Page &pg, QPointF c, double r, int petals, double tilt, double squash, double width)
{
    const QTransform t = about(c, tilt, 1, squash);
    for (int i = 0; i < petals; ++i) {
        const double a = i * 360.0 / petals + 8;
        // Long round-ended petals: a stadium from the middle outwards.
        QPainterPath p;
        const double w = std::min(r * 0.17, r * 2.4 / petals) * width;
        p.addRoundedRect(QRectF(r * 0.22, -w, r * 0.78, 2 * w), w, w);
        QTransform rot;
        rot.rotate(a);
        pg.shape(t.map(rot.map(p)));
    }
    pg.shape(t.map(circle(QPointF(0, 0), r * 0.3)));
}

void bluebells(Page &pg, QPointF base, double size, int bells, bool left)
{
    const double sx = left ? -1 : 1;
    const auto P = [&](double x, double y) { return base + QPointF(sx * x * size, -y * size); };
    // A long leaf from the ground, then the arching stem.
    stemLeaf(pg, P(0.02, 0.08), P(0.3, 0.5), size * 0.07);
    QPainterPath mid;   // the stem's middle line
    mid.moveTo(P(0, 0));
    mid.cubicTo(P(0.01, 0.62), P(0.2, 1.05), P(0.66, 0.86));
    // Bells along the top of the arch, each hanging from its own stalk; the
    // stem covers the stalks' tops.
    for (int i = 0; i < bells; ++i) {
        // Evenly spaced across the arch, not along it, so no two bells crowd.
        const double x = base.x() + sx * size * (0.2 + 0.44 * i / std::max(1, bells - 1));
        QPointF at = mid.pointAtPercent(1);
        for (int k = 0; k <= 200; ++k) {
            const QPointF q = mid.pointAtPercent(k / 200.0);
            if (sx * (q.x() - x) >= 0) {
                at = q;
                break;
            }
        }
        const QPointF hang = at + QPointF(0, size * (0.06 + 0.04 * (i % 2)));
        pg.line(segment(at, hang), kLine);
        const double br = size * 0.068;
        QPainterPath bell;   // a deep bell, its mouth flaring out to three curled tips
        bell.moveTo(hang + QPointF(-br * 0.5, 0));
        bell.cubicTo(hang + QPointF(-br * 0.75, br * 0.7), hang + QPointF(-br * 0.7, br * 1.1), hang + QPointF(-br * 1.1, br * 1.5));
        bell.quadTo(hang + QPointF(-br * 0.5, br * 1.3), hang + QPointF(0, br * 1.55));
        bell.quadTo(hang + QPointF(br * 0.5, br * 1.3), hang + QPointF(br * 1.1, br * 1.5));
        bell.cubicTo(hang + QPointF(br * 0.7, br * 1.1), hang + QPointF(br * 0.75, br * 0.7), hang + QPointF(br * 0.5, 0));
        bell.closeSubpath();
        pg.shape(bell);
    }
    pg.shape(band(mid, std::max(24.0, size * 0.045)));
    const QPointF tip = mid.pointAtPercent(1);   // a closed bud over the stem's cut end
    pg.shape(ellipse(tip + QPointF(sx * size * 0.006, size * 0.032), size * 0.035, size * 0.05));
}

void dahlia(Page &pg, QPointF c, double r, int petals)
{
    const double step = 360.0 / petals;
    for (int i = 0; i < petals; ++i)   // outer ring: broad petals rooted under the middle
        pg.shape(petal(c, i * step, r * 0.2, r, r * 2.4 / petals));
    for (int i = 0; i < petals; ++i)   // inner ring: between the outer ones
        pg.shape(petal(c, (i + 0.5) * step, r * 0.2, r * 0.68, r * 2.0 / petals));
    pg.shape(circle(c, r * 0.36));
    rose(pg, c, r * 0.26, 10, 4, false);
}

void onStem(Page &pg, Kind kind, QPointF head, double groundY, double r, double tilt, int variant)
{
    const QPointF base(head.x() + (variant % 2 ? -1 : 1) * r * 0.25, groundY);
    const double w = std::clamp(r * 0.22, 24.0, 44.0);
    const double h = groundY - head.y();
    const double side = variant % 2 ? -1 : 1;
    stemLeaf(pg, QPointF(base.x(), groundY - h * 0.28), QPointF(base.x() + side * std::min(h * 0.45, r * 2.0), groundY - h * 0.28 - std::min(h * 0.27, r * 1.2)), std::max(40.0, std::min(h, r * 4) * 0.09));
    if (h > r * 3)
        stemLeaf(pg, QPointF(base.x() + side * r * 0.05, groundY - h * 0.5), QPointF(base.x() - side * std::min(h * 0.38, r * 1.7), groundY - h * 0.5 - std::min(h * 0.24, r * 1.0)), std::max(36.0, std::min(h, r * 4) * 0.08));
    pg.shape(stem(base, head + QPointF(0, r * 0.3), w, side * r * 0.35));
    switch (kind) {
    case Kind::Tulip: tulip(pg, head, r, tilt, variant); break;
    case Kind::Poppy: poppy(pg, head, r, tilt, 4 + variant % 2); break;
    case Kind::Rose: rose(pg, head, r, tilt, 5 + variant % 3); break;
    case Kind::Sunflower: sunflower(pg, head, r, 13 + 2 * variant); break;
    case Kind::Daisy: daisy(pg, head, r, 11 + variant % 4, tilt, 1 - 0.15 * (variant % 3)); break;
    }
}

void cloud(Page &pg, QPointF c, double w, double h, int bumps, int seed)
{
    QRandomGenerator rng{quint32(seed)};
    QPainterPath p;
    const QPointF bl = c + QPointF(-w / 2, h / 2), br = c + QPointF(w / 2, h / 2);
    p.moveTo(br);
    QPointF at = br;
    // Round bumps along the top from right to left, a flat-ish underside.
    for (int i = 0; i < bumps; ++i) {
        const double x1 = c.x() + w / 2 - w * (i + 1) / bumps;
        const QPointF next(x1, c.y() + h / 2 - (i == bumps - 1 ? 0 : h * (0.25 + 0.15 * rng.generateDouble())));
        const double rise = h * (0.9 + 0.45 * rng.generateDouble()) * (i == 0 || i == bumps - 1 ? 0.8 : 1.1);
        p.cubicTo(at + QPointF(0, -rise), next + QPointF(0, -rise), next);
        at = next;
    }
    p.cubicTo(bl + QPointF(-h * 0.3, h * 0.3), br + QPointF(h * 0.3, h * 0.3), br);
    p.closeSubpath();
    pg.shape(p);
}

void daffodil(Page &pg, QPointF c, double r, double tilt, int variant)
{
    const double width = r * (0.42 + 0.08 * (variant % 2));
    for (const int k : {0, 2, 4, 1, 3, 5})   // the back three first
        pg.shape(petal(c, tilt - 90 + k * 60, r * 0.1, r, width));
    // The trumpet: a ruffled rim round a deep middle.
    const int ruffles = 8 + 2 * (variant % 3);
    QList<QPointF> rim;
    for (int i = 0; i < 2 * ruffles; ++i) {
        const double a = (tilt + i * 180.0 / ruffles) * 3.14159265358979323846 / 180;
        const double rr = r * (i % 2 ? 0.38 : 0.46);
        rim << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    pg.shape(smoothClosed(rim));
    pg.shape(circle(c, r * 0.2), kDetail);
}

} // namespace Flora
