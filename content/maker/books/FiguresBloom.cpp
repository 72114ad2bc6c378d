#include "FiguresBloom.h"

#include "FiguresFlora.h"

#include <algorithm>
#include <cmath>

using namespace Draw;

namespace Bloom {
namespace {

QTransform about(QPointF c, double deg, double s)
{
    QTransform t = placing(c, deg, s);
    return t;
}

const QPointF O(0, 0);

// A round petal between two angles: narrow at the root, broad and round at the rim.
QPainterPath roundPetal(double deg, double span, double root, double rim, double notch = 0)
{
    QList<QPointF> pts;
    pts << polar(O, root, deg - span * 0.35) << polar(O, rim * 0.78, deg - span * 0.5) << polar(O, rim, deg - span * 0.28);
    if (notch > 0) pts << polar(O, rim - notch, deg);
    else pts << polar(O, rim * 1.03, deg);
    pts << polar(O, rim, deg + span * 0.28) << polar(O, rim * 0.78, deg + span * 0.5) << polar(O, root, deg + span * 0.35);
    return smoothClosed(pts);
}

} // namespace

void cosmos(Page &pg, QPointF c, double r, double tilt)
{
    const QTransform t = about(c, tilt, r);
    for (int i = 0; i < 8; ++i) {
        QPainterPath p;   // along +x, three teeth at the tip
        p.moveTo(0.15, -0.1);
        p.cubicTo(0.45, -0.22, 0.8, -0.3, 0.95, -0.27);
        p.lineTo(0.9, -0.12);
        p.lineTo(1.0, 0.0);
        p.lineTo(0.9, 0.12);
        p.lineTo(0.95, 0.27);
        p.cubicTo(0.8, 0.3, 0.45, 0.22, 0.15, 0.1);
        p.closeSubpath();
        QTransform rot;
        rot.rotate(i * 45.0 + 10);
        pg.shape(t.map(rot.map(p)));
    }
    pg.shape(t.map(circle(O, 0.27)));
}

void anemone(Page &pg, QPointF c, double r, double tilt)
{
    const QTransform t = about(c, tilt, r);
    for (int i = 0; i < 6; ++i)
        pg.shape(t.map(roundPetal(i * 60.0 - 90 + (i % 2) * 6, 78, 0.1, i % 2 ? 0.92 : 1.0)));
    pg.shape(t.map(circle(O, 0.34)));
    pg.solid(t.map(circle(O, 0.16)));
}

void wildRose(Page &pg, QPointF c, double r, double tilt)
{
    const QTransform t = about(c, tilt, r);
    for (int i = 0; i < 5; ++i)
        pg.shape(t.map(roundPetal(i * 72.0 - 90, 84, 0.1, 1.0, 0.2)));
    pg.shape(t.map(circle(O, 0.27)));
    for (int i = 0; i < 9; ++i)   // the stamens, a ring of dots round the middle
        pg.solid(t.map(circle(polar(O, 0.4, i * 40.0), 0.045)));
}

void periwinkle(Page &pg, QPointF c, double r, double tilt)
{
    const QTransform t = about(c, tilt, r);
    for (int i = 0; i < 5; ++i) {   // five petals turning like a pinwheel, each cut square across its tip
        const double d = i * 72.0 - 90;
        QList<QPointF> pts;
        pts << polar(O, 0.12, d - 22) << polar(O, 0.6, d - 34) << polar(O, 1.0, d - 22) << polar(O, 1.02, d + 4)
            << polar(O, 0.96, d + 18) << polar(O, 0.55, d + 26) << polar(O, 0.12, d + 28);
        pg.shape(t.map(smoothClosed(pts)));
    }
    pg.shape(t.map(circle(O, 0.24)));
    pg.solid(t.map(circle(O, 0.08)));
}

void pansy(Page &pg, QPointF c, double r, double tilt)
{
    const QTransform t = about(c, tilt, r);
    pg.shape(t.map(roundPetal(-118, 95, 0.05, 1.0)));   // the two at the back, up
    pg.shape(t.map(roundPetal(-62, 95, 0.05, 1.0)));
    pg.shape(t.map(roundPetal(175, 85, 0.05, 0.86)));   // the two at the sides
    pg.shape(t.map(roundPetal(5, 85, 0.05, 0.86)));
    pg.shape(t.map(roundPetal(90, 110, 0.05, 0.95)));   // the big one in front, below
    // The dark face: a blotch on the front petal round a small eye.
    // The dark lines that run out of its eye onto the big lower petal.
    for (const double a : {68.0, 90.0, 112.0})
        pg.line(t.map(segment(polar(O, 0.24, a), polar(O, a == 90 ? 0.55 : 0.45, a))), kDetail);   // clear of the eye, so no specks where they would meet
    pg.solid(t.map(circle(QPointF(0, 0.02), 0.13)));   // big enough to cover where the petals meet
}

void marigold(Page &pg, QPointF c, double r)
{
    // Frilled rings, each drawn over the last.
    const struct { double outer, inner; int n; } rings[] = {{1.0, 0.86, 13}, {0.74, 0.62, 10}, {0.48, 0.4, 7}};
    for (const auto &g : rings) {
        QList<QPointF> pts;
        for (int i = 0; i < 2 * g.n; ++i)
            pts << polar(O, i % 2 ? g.inner : g.outer, i * 180.0 / g.n + g.n * 7);
        pg.shape(about(c, 0, r).map(smoothClosed(pts)));
    }
    pg.shape(circle(c, r * 0.2));
}

void hibiscus(Page &pg, QPointF c, double r, double tilt)
{
    const QTransform t = about(c, tilt, r);
    for (int i = 0; i < 5; ++i) {
        const double d = i * 72.0 - 90;
        QList<QPointF> pts;
        pts << polar(O, 0.08, d - 30) << polar(O, 0.6, d - 40) << polar(O, 0.95, d - 27) << polar(O, 1.02, d - 8)
            << polar(O, 0.93, d + 6) << polar(O, 1.0, d + 20) << polar(O, 0.78, d + 40) << polar(O, 0.08, d + 32);
        pg.shape(t.map(smoothClosed(pts)));
    }
    pg.shape(t.map(circle(O, 0.16)));
    // The long stamen along a petal's middle: one stroke ending in a spray
    // of pollen dots, so it makes no little cells and no round head to read as a bud.
    const QPointF tip = polar(O, 0.62, -18);
    QPainterPath col;
    col.moveTo(polar(O, 0.12, -18));
    col.quadTo(polar(O, 0.4, -22), tip);
    pg.line(t.map(col), kLine);
    for (int k = 0; k < 5; ++k)
        pg.solid(t.map(circle(tip + polar(O, k == 2 ? 0.07 : 0.09, -18 + (k - 2) * 42), 0.032)));
    pg.shape(t.map(circle(O, 0.16)));
}

void morningGlory(Page &pg, QPointF c, double r, double tilt)
{
    // Seen a little from the side: the long tube runs back (down, before
    // tilting) to the stem, the round face tips towards us.
    const QTransform t = about(c, tilt, r);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    QPainterPath tube;
    tube.moveTo(-0.112, 1.25);   // its foot as wide as the stem, so the two run on as one
    tube.cubicTo(-0.16, 0.9, -0.4, 0.6, -0.6, 0.3);
    tube.lineTo(0.6, 0.3);
    tube.cubicTo(0.4, 0.6, 0.16, 0.9, 0.112, 1.25);
    tube.closeSubpath();
    pg.shape(M(tube));
    pg.shape(M(ellipse(O, 1.0, 0.72)));
    const QPointF throat(0, 0.08);
    for (int i = 0; i < 5; ++i) {   // the five pleats from the throat to the rim
        const double a = (-90 + i * 72.0) * 3.14159265358979323846 / 180;
        pg.line(M(segment(throat + QPointF(std::cos(a) * 0.22, std::sin(a) * 0.17), QPointF(std::cos(a), std::sin(a) * 0.72))), kDetail);
    }
    pg.shape(M(ellipse(throat, 0.22, 0.17)));
}

void iris(Page &pg, QPointF c, double r)
{
    const QTransform t = about(c, 0, r);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Three standards upright, the middle one in front.
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath p;
        p.moveTo(0, -0.1);
        p.cubicTo(sx * 0.1, -0.6, sx * 0.55, -0.95, sx * 0.42, -1.2);
        p.cubicTo(sx * 0.3, -1.3, sx * 0.05, -1.0, 0, -0.5);
        p.closeSubpath();
        pg.shape(M(p));
    }
    QPainterPath mid;
    mid.moveTo(-0.1, -0.1);
    mid.cubicTo(-0.35, -0.5, -0.3, -1.15, 0, -1.3);
    mid.cubicTo(0.3, -1.15, 0.35, -0.5, 0.1, -0.1);
    mid.closeSubpath();
    pg.shape(M(mid));
    // Three falls hanging down, the front one last, each with its beard.
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath p;
        p.moveTo(0, -0.2);
        p.cubicTo(sx * 0.5, -0.45, sx * 1.0, -0.25, sx * 0.95, 0.2);
        p.cubicTo(sx * 0.9, 0.55, sx * 0.65, 0.7, sx * 0.55, 0.55);
        p.cubicTo(sx * 0.45, 0.3, sx * 0.25, 0.1, 0, 0.05);
        p.closeSubpath();
        pg.shape(M(p));
        QPainterPath beard;
        beard.moveTo(sx * 0.22, -0.12);
        beard.cubicTo(sx * 0.5, -0.2, sx * 0.7, -0.05, sx * 0.72, 0.2);
        pg.line(M(beard), kDetail);
    }
    QPainterPath front;
    front.moveTo(-0.22, -0.2);
    front.cubicTo(-0.42, 0.2, -0.3, 0.62, 0, 0.72);
    front.cubicTo(0.3, 0.62, 0.42, 0.2, 0.22, -0.2);
    front.cubicTo(0.1, -0.28, -0.1, -0.28, -0.22, -0.2);
    front.closeSubpath();
    pg.shape(M(front));
    pg.line(M(segment(QPointF(0, -0.1), QPointF(0, 0.35))), kDetail);
}

void calla(Page &pg, QPointF c, double r, double tilt)
{
    const QTransform t = about(c, tilt, r);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // A slim funnel up from the stem, flaring to a wide round mouth; the back
    // of the mouth rises into one pointed tip that curls out at the top.
    const auto left = [](QPainterPath &p) { p.cubicTo(-0.14, -0.3, -0.2, -0.75, -0.55, -1.0); };
    const auto right = [](QPainterPath &p) { p.cubicTo(0.2, -0.75, 0.14, -0.3, 0, 0); };
    QPainterPath spathe(QPointF(0, 0));
    left(spathe);
    spathe.cubicTo(-0.6, -1.3, -0.2, -1.45, 0.05, -1.75);   // the back, up to the tip
    spathe.cubicTo(0.08, -1.5, 0.5, -1.35, 0.55, -1.0);
    right(spathe);
    spathe.closeSubpath();
    pg.shape(M(spathe));
    // The open mouth: the front lip dips towards us, the inside of the back above it.
    QPainterPath lip(QPointF(-0.55, -1.0));
    lip.cubicTo(-0.3, -0.78, 0.3, -0.78, 0.55, -1.0);
    QPainterPath mouth = lip;
    mouth.cubicTo(0.35, -1.22, -0.35, -1.22, -0.55, -1.0);
    mouth.closeSubpath();
    pg.shape(M(mouth));
    pg.shape(M(roundRect(QRectF(-0.08, -1.42, 0.16, 0.6), 0.08)));   // the rod standing up inside, its foot hidden by the front
    QPainterPath front = lip;
    right(front);
    left(front);
    front.closeSubpath();
    pg.shape(M(front));
}

void carnation(Page &pg, QPointF c, double r, double tilt)
{
    const QTransform t = about(c, tilt, r);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // A fan of petals opening up out of the calyx, its top in round frills;
    // a second, lower frill across the same fan, so the sides stay one line.
    const auto frill = [](QPainterPath &p, QPointF mid, double R, double from, double to, int n) {
        for (int k = 0; k < n; ++k) {
            const double a0 = from + (to - from) * k / n, a1 = from + (to - from) * (k + 1) / n;
            p.quadTo(polar(mid, R * 1.24, (a0 + a1) / 2), polar(mid, R, a1));
        }
    };
    const QPointF back(0, -0.3);
    QPainterPath fan(QPointF(-0.14, 0.02));
    fan.lineTo(polar(back, 0.68, 205));
    frill(fan, back, 0.68, 205, 335, 6);
    fan.lineTo(0.14, 0.02);
    fan.closeSubpath();
    pg.shape(M(fan));
    const QPointF front(0, -0.14);
    QPainterPath below(polar(front, 0.44, 170));
    frill(below, front, 0.44, 170, 370, 5);
    below.lineTo(1.0, 1.0);
    below.lineTo(-1.0, 1.0);
    below.closeSubpath();
    pg.shape(M(fan).intersected(M(below)));   // cut at page size, so its curves stay smooth
    // The calyx: a short plump cup, notched at its top.
    QPainterPath cup;
    cup.moveTo(-0.12, 0.42);
    cup.lineTo(-0.22, 0.0);
    cup.lineTo(-0.14, -0.08);
    cup.lineTo(-0.07, 0.02);
    cup.lineTo(0.0, -0.1);
    cup.lineTo(0.07, 0.02);
    cup.lineTo(0.14, -0.08);
    cup.lineTo(0.22, 0.0);
    cup.lineTo(0.12, 0.42);
    cup.closeSubpath();
    pg.shape(M(cup));
}

void clematis(Page &pg, QPointF c, double r, double tilt)
{
    const QTransform t = about(c, tilt, r);
    for (int i = 0; i < 6; ++i) {   // six broad pointed petals, each a little over the one before
        const double d = i * 60.0 - 90;
        QList<QPointF> pts;
        pts << polar(O, 0.12, d - 24) << polar(O, 0.55, d - 33) << polar(O, 0.88, d - 16) << polar(O, 1.0, d)
            << polar(O, 0.88, d + 16) << polar(O, 0.55, d + 33) << polar(O, 0.12, d + 24);
        pg.shape(t.map(smoothClosed(pts)));
    }
    pg.shape(t.map(circle(O, 0.3)));
    pg.solid(t.map(circle(O, 0.11)));
}

void sunflower(Page &pg, QPointF c, double r, int petals, bool withFace)
{
    // One ring of pointed petals, well apart, so no scrap of a petal shows
    // between two others; one hangs straight down over the top of the stem.
    for (int i = 0; i < petals; ++i) {
        const double d = 90 + i * 360.0 / petals;
        const QTransform rot = QTransform().translate(c.x(), c.y()).rotate(d).scale(r, r);
        pg.shape(rot.map(smoothClosed({QPointF(0.4, 0), QPointF(0.52, -0.08), QPointF(0.68, -0.105), QPointF(0.86, -0.075),
                                       QPointF(1.0, 0), QPointF(0.86, 0.075), QPointF(0.68, 0.105), QPointF(0.52, 0.08)})));
    }
    pg.shape(circle(c, r * 0.5));
    if (withFace) {
        face(pg, c, r * 0.42, 1);
        return;
    }
    pg.shape(circle(c, r * 0.3), kDetail);
    for (int i = 0; i < 9; ++i)   // seeds in a ring round the middle
        pg.solid(circle(polar(c, r * 0.4, i * 40 + 20), std::max(6.0, r * 0.035)));
}

void foxglove(Page &pg, QPointF base, double height, int bells, bool left, double from)
{
    const double sx = left ? -1 : 1;
    const QPointF top = base + QPointF(0, -height);
    // Two long leaves where the spike leaves the fence, the stem over their roots.
    const QPointF low = base + (top - base) * from;
    // The flatter one under the first (biggest) bell.
    Flora::bentLeaf(pg, low, low + QPointF(sx * height * 0.19, -height * 0.04), height * 0.05, 0.13);
    Flora::bentLeaf(pg, low + QPointF(0, -height * 0.03), low + QPointF(-sx * height * 0.17, -height * 0.08), height * 0.045, -0.04);
    // Bells from side to side up the spike, well apart, each its own size,
    // bigger at the foot: each hangs mouth down from a short arching stalk,
    // swung out a little from the stem, its rim in round scallops and its
    // lower half freckled.
    constexpr double sizes[] = {1.0, 0.86, 0.93, 0.74, 0.8, 0.62};
    const double first = from + 0.25, last = 0.84;
    for (int i = 0; i < bells; ++i) {
        const double f = first + (last - first) * i / std::max(1, bells - 1);
        const QPointF at = base + (top - base) * f;
        const double L = height * 0.19 * sizes[(i + (left ? 1 : 0)) % 6] * (1 - 0.2 * i / std::max(1, bells - 1));
        const double side = (i % 2 ? -1 : 1) * sx;
        const QPointF hang = at + QPointF(side * (22 + 0.3 * L + 24), 0.06 * L);
        QPainterPath stalk(at);
        stalk.quadTo(at + QPointF(side * (0.3 * L + 30), -0.12 * L), hang);
        pg.line(stalk, kLine);
        QTransform t;
        t.translate(hang.x(), hang.y());
        t.rotate(-side * (18 + 4 * (i % 2)));   // its mouth swung out from the stem
        QPainterPath bell(QPointF(0, 0));   // along +y: a dome, a waist, then flaring to the rim
        bell.cubicTo(-0.32 * L, 0, -0.3 * L, 0.28 * L, -0.28 * L, 0.5 * L);
        bell.cubicTo(-0.27 * L, 0.72 * L, -0.36 * L, 0.86 * L, -0.5 * L, 0.94 * L);
        for (int k = 0; k < 3; ++k) {
            const double x0 = -0.5 * L + k * L / 3;
            bell.quadTo(x0 + L / 6, 1.14 * L, x0 + L / 3, 0.94 * L);
        }
        bell.cubicTo(0.36 * L, 0.86 * L, 0.27 * L, 0.72 * L, 0.28 * L, 0.5 * L);
        bell.cubicTo(0.3 * L, 0.28 * L, 0.32 * L, 0, 0, 0);
        bell.closeSubpath();
        pg.shape(t.map(bell));
        for (int k = 0; k < 4; ++k)   // freckles
            pg.solid(t.map(circle(QPointF((k - 1.5) * 0.15 * L, (0.68 + 0.07 * (k % 2)) * L), std::max(6.0, L * 0.03))));
    }
    // Two buds hanging either side near the tip, the stem over their roots.
    for (int k = 0; k < 2; ++k)
        pg.shape(ellipse(base + (top - base) * (0.9 + 0.04 * k) + QPointF((k ? -1 : 1) * sx * 44, 20), 28, 38));
    pg.shape(Flora::stem(base, top, 44, 0));
    pg.shape(ellipse(top + QPointF(0, 10), 26, 36));
}

void hollyhock(Page &pg, QPointF base, double height, int flowers, int seed, double from)
{
    const QPointF top = base + QPointF(0, -height);
    const QPointF low = base + (top - base) * from;
    Flora::bentLeaf(pg, low, low + QPointF(-height * 0.17, -height * 0.03), height * 0.05, -0.03);   // drooping, clear of the lowest cup
    Flora::bentLeaf(pg, low + QPointF(0, -height * 0.05), low + QPointF(height * 0.17, -height * 0.15), height * 0.045, 0.09);
    // Open cups up the stem, turning from side to side, smaller near the top;
    // the stem ends inside the top one, so the spike finishes in a flower.
    struct Cup { QPointF c; double rr, turn; };
    QList<Cup> cups;
    for (int i = 0; i < flowers; ++i) {
        // Far enough apart that the stem shows between them, each cup to one side of it.
        const double f = from + 0.17 + (0.85 - from - 0.17) * i / std::max(1, flowers - 1);
        const double rr = height * (0.092 - 0.016 * i / std::max(1, flowers - 1));
        const double side = ((i + seed) % 2 ? -1 : 1) * (i == flowers - 1 ? 0.25 : 0.75);
        cups << Cup{base + (top - base) * f + QPointF(side * rr, 0), rr, seed * 11.0 + i * 17};
    }
    pg.shape(Flora::stem(base, QPointF(base.x(), cups.last().c.y()), 44, 0));
    for (const Cup &u : cups) {
        QList<QPointF> pts;
        for (int k = 0; k < 10; ++k)
            pts << polar(u.c, u.rr * (k % 2 ? 0.9 : 1.0), k * 36.0 + u.turn);
        pg.shape(smoothClosed(pts));
        for (int k = 0; k < 5; ++k)   // the creases between its five petals
            pg.line(segment(polar(u.c, u.rr * 0.34, k * 72.0 + 36 + u.turn), polar(u.c, u.rr * 0.88, k * 72.0 + 36 + u.turn)), kDetail);
        pg.shape(circle(u.c, u.rr * 0.34));
    }
}

} // namespace Bloom
