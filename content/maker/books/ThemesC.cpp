// Scribbles, space, stained glass, symmetry.
#include "Themes.h"
#include "BookCheck.h"
#include "Books.h"
#include "FiguresGroovy.h"


#include <cmath>

using namespace Draw;

namespace {

constexpr double kPi = 3.14159265358979323846;
QPointF polar(QPointF c, double r, double deg) { return c + QPointF(r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180)); }


} // namespace

QList<QImage> scribbles()
{
    // Each page scribbles its own way, in big bold shapes kept inside the
    // page: loops, a spirograph, rings with a wave, loop-the-loops, a star,
    // bubbles, zig-zag ribbons, loops in loops.
    QList<QImage> out;
    const double pen = 12;
    const QPointF mid(800, 600);
    {   // One long loopy line: three loops across and two down, all joined.
        Page pg(kWide, kTall, 4201);
        pg.line(Groovy::traced([&](double t) {
            const double a = t * 2 * kPi;
            return mid + QPointF(660 * std::cos(3 * a), 470 * std::sin(4 * a));
        }, 720), pen);
        out << pg.finish(); }
    {   // A ring of loops, like a curly telephone cord, drawn in one go.
        Page pg(kWide, kTall, 1202);
        pg.line(Groovy::traced([&](double t) {
            const double a = t * 2 * kPi;
            return mid + QPointF(520 * std::cos(a) + 185 * std::cos(9 * a), 330 * std::sin(a) + 185 * std::sin(9 * a));
        }, 1600), pen);
        for (const double k : {1.0, 0.5})   // two rings in the middle, clear of the loops
            pg.line(Draw::ellipse(mid, 235 * k, 105 * k), pen);
        out << pg.finish(); }
    {   // Wobbly rings one inside another, a wave running through their middle.
        Page pg(kWide, kTall, 1203);
        for (int k = 0; k < 4; ++k) {
            const double rx = 190 + k * 150, ry = 125 + k * 122;
            pg.line(Groovy::traced([&](double t) {
                const double a = t * 2 * kPi;
                const double w = 1 + (k % 2 ? -0.06 : 0.06) * std::cos(5 * a);   // upright at the sides, where the wave crosses
                return mid + QPointF(rx * w * std::cos(a), ry * w * std::sin(a));
            }, 360), pen);
        }
        pg.line(wave(600, -20, 1620, 28, 1.5), pen);
        QPainterPath upright;
        for (int i = 0; i <= 200; ++i) {
            const double y = -20 + i * 1240.0 / 200;
            const QPointF q(800 + 60 * std::sin(y / 1200 * 2 * kPi), y);
            if (i == 0) upright.moveTo(q); else upright.lineTo(q);
        }
        pg.line(upright, pen);
        out << pg.finish(); }
    {   // A snail-shell spiral sliced like a cake by three lines out from a hub;
        // the spiral starts well clear of the hub, and starts and ends on a line.
        Page pg(kWide, kTall, 1204);
        const double step = 84, r0 = 150, a0 = 28 * kPi / 180, a1 = (3 * 360 + 152) * kPi / 180, sx = 1.35;
        pg.line(Groovy::traced([&](double t) {
            const double a = a0 + t * (a1 - a0), r = r0 + step * (a - a0) / (2 * kPi);
            return mid + QPointF(sx * r * std::cos(a), r * std::sin(a));
        }, 1400), pen);
        const double hub = 62;
        pg.line(Draw::ellipse(mid, sx * hub, hub), pen);
        for (const double deg : {90.0, 28.0, 152.0})
            for (const double side : {1.0, -1.0}) {
                const QPointF u(side * sx * std::cos(deg * kPi / 180), side * std::sin(deg * kPi / 180));
                pg.line(segment(mid + u * hub, mid + u * 1100), pen);
            }
        out << pg.finish(); }
    {   // Three long loops crossing like an atom's, a round middle.
        Page pg(kWide, kTall, 1205);
        for (int i = 0; i < 3; ++i)
            pg.line(rotated(Draw::ellipse(mid, 600, 210), mid, i * 60), pen);
        pg.line(circle(mid, 95), pen);
        out << pg.finish(); }
    {   // Bubbles of every size, inside the page: two either overlap well or keep
        // apart, and no three lines meet near one point.
        Page pg(kWide, kTall, 13206);
        QList<QPair<QPointF, double>> placed;
        const auto crossings = [](QPointF c1, double r1, QPointF c2, double r2) {
            QList<QPointF> pts;
            const double d = std::hypot(c2.x() - c1.x(), c2.y() - c1.y());
            if (d >= r1 + r2 || d <= std::abs(r1 - r2)) return pts;
            const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d), h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
            const QPointF u = (c2 - c1) / d, m = c1 + u * a, n(-u.y(), u.x());
            return QList<QPointF>{m + n * h, m - n * h};
        };
        for (int tries = 0; placed.size() < 15 && tries < 12000; ++tries) {
            const double r = pg.rand(110, 290);
            const QPointF c(pg.rand(r + 50, kWide - r - 50), pg.rand(r + 50, kTall - r - 50));
            bool ok = true;
            for (const auto &[q, rq] : placed) {
                const double d = std::hypot(q.x() - c.x(), q.y() - c.y());
                // Either well apart, or crossing steeply: the two circles' radii
                // at a crossing meet at a wide angle.
                if (d > r + rq + 40) continue;
                const double cosA = (r * r + rq * rq - d * d) / (2 * r * rq);
                if (d < std::abs(r - rq) + 40 || std::abs(cosA) > 0.45) ok = false;
            }
            if (!ok) continue;
            for (int i = 0; ok && i < placed.size(); ++i) {   // no crossing close to a third circle
                for (const QPointF x : crossings(c, r, placed[i].first, placed[i].second))
                    for (int j = 0; j < placed.size(); ++j)
                        if (j != i && std::abs(std::hypot(x.x() - placed[j].first.x(), x.y() - placed[j].first.y()) - placed[j].second) < 70)
                            ok = false;
                for (int j = 0; j < i; ++j)
                    for (const QPointF x : crossings(placed[i].first, placed[i].second, placed[j].first, placed[j].second))
                        if (std::abs(std::hypot(x.x() - c.x(), x.y() - c.y()) - r) < 70)
                            ok = false;
            }
            if (!ok) continue;
            placed.append({c, r});
            pg.line(circle(c, r), pen);
        }
        out << pg.finish(); }
    {   // A zig-zag ribbon with round ends woven over three dotted uprights; each
        // bend sits halfway between two uprights, so no upright ends at a bend.
        Page pg(kWide, kTall, 1207);
        QPainterPathStroker band;
        band.setWidth(130);
        band.setCapStyle(Qt::RoundCap);
        band.setJoinStyle(Qt::RoundJoin);
        const QList<double> ups{340.0, 800.0, 1260.0};
        QPainterPath across;
        for (int i = 0; i < 4; ++i) {
            const QPointF q(110 + i * 460, i % 2 ? 880 : 320);
            if (i == 0) across.moveTo(q); else across.lineTo(q);
        }
        const QPainterPath ribbon = band.createStroke(across).simplified();
        for (const double x : ups) {
            QPainterPath d;
            d.moveTo(x, -100);
            d.lineTo(x, 1300);
            pg.shape(band.createStroke(d).simplified(), pen);
            for (double y = 95; y < 1150; y += 150)   // dots in the upright, clear of the ribbon
                if (!ribbon.intersects(circle(QPointF(x, y), 34 + 40))) pg.shape(circle(QPointF(x, y), 34), pen);
        }
        pg.shape(ribbon, pen);
        out << pg.finish(); }
    {   // Shapes in shapes: a big flower in the middle and a ring of other shapes
        // round it, each with smaller shapes of other kinds inside.
        Page pg(kWide, kTall, 2208);
        // A round shape with n lobes (0: a circle), amp how deep they go.
        const auto blob = [](QPointF c, double r, int n, double amp, double rot) {
            return Groovy::traced([=](double t) {
                const double a = t * 2 * kPi;
                return c + QPointF(std::cos(a), std::sin(a)) * r * (1 + amp * std::cos(n * (a - rot * kPi / 180)));
            }, 360);
        };
        struct Kind { int n; double amp, rot; };
        const QList<Kind> kinds{{6, 0.13, -90}, {0, 0, 0}, {3, 0.14, -90}, {4, 0.09, 45}, {5, 0.16, -90}, {8, 0.07, 0}, {3, 0.14, 90}};
        struct Spot { QPointF c; double r; int outer; };
        const QList<Spot> spots{{mid, 290, 0}, {{230, 235}, 165, 2}, {{1370, 235}, 165, 3}, {{230, 965}, 165, 4},
                                {{1370, 965}, 165, 5}, {{800, 120}, 78, 1}, {{800, 1080}, 78, 1},
                                {{175, 600}, 105, 5}, {{1425, 600}, 105, 2}};
        for (int i = 0; i < spots.size(); ++i) {
            const Spot &s = spots[i];
            const double ks[] = {1.0, 0.6, 0.26};
            const int layers = s.r > 140 ? 3 : 2;   // a third inside a small shape would be too small to fill
            for (int k = 0; k < layers; ++k) {
                const Kind &kd = kinds[(s.outer + k * 3) % kinds.size()];
                pg.line(blob(s.c, s.r * ks[k] * (k ? 0.95 : 1.0), kd.n, kd.amp, kd.rot), pen);
            }
        }
        out << pg.finish(); }
    return out;
}

namespace {

void rocket(Page &pg, QPointF c, double s, double rot)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(rot);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    QPainterPath flame;
    flame.moveTo(-s * 0.35, s * 1.2);
    flame.cubicTo(-s * 0.5, s * 1.7, -s * 0.1, s * 1.8, 0, s * 2.2);
    flame.cubicTo(s * 0.1, s * 1.8, s * 0.5, s * 1.7, s * 0.35, s * 1.2);
    flame.closeSubpath();
    pg.shape(M(flame));
    pg.shape(M(ellipse(QPointF(0, s * 1.45), s * 0.15, s * 0.25)));
    for (double sx : {-1.0, 1.0})
        pg.shape(M(polygon({QPointF(sx * s * 0.4, s * 0.4), QPointF(sx * s * 0.9, s * 1.2), QPointF(sx * s * 0.9, s * 1.45), QPointF(sx * s * 0.4, s * 1.15)})));
    QPainterPath body;
    body.moveTo(0, -s * 1.6);
    body.cubicTo(s * 0.7, -s * 1.0, s * 0.55, s * 0.6, s * 0.45, s * 1.25);
    body.lineTo(-s * 0.45, s * 1.25);
    body.cubicTo(-s * 0.55, s * 0.6, -s * 0.7, -s * 1.0, 0, -s * 1.6);
    body.closeSubpath();
    pg.shape(M(body));
    pg.painter().save();
    pg.painter().setClipPath(M(body));
    pg.line(M(segment(QPointF(-s, -s * 0.95), QPointF(s, -s * 0.95))), kLine);
    pg.line(M(segment(QPointF(-s, s * 0.95), QPointF(s, s * 0.95))), kLine);
    pg.painter().restore();
    pg.shape(M(circle(QPointF(0, -s * 0.35), s * 0.3)));
    pg.shape(M(circle(QPointF(0, -s * 0.35), s * 0.2)));
    pg.shape(M(circle(QPointF(0, s * 0.45), s * 0.15)));
    pg.shape(M(roundRect(QRectF(-s * 0.08, s * 1.1, s * 0.16, s * 0.6), s * 0.08)));
}

void planet(Page &pg, QPointF c, double r, bool ring, double tilt = -15)
{
    QPainterPath band = ellipse(c, r * 1.8, r * 0.45).subtracted(ellipse(c, r * 1.3, r * 0.25));
    band = rotated(band, c, tilt);
    if (ring) pg.shape(band);
    pg.shape(circle(c, r));
    if (ring) {
        // Only the part crossing in front of the planet is redrawn (clipped just
        // past its outline), so no cut shows across the ring's ends.
        QPainterPath front;
        front.addRect(QRectF(c.x() - r * 2, c.y(), r * 4, r * 2));
        pg.painter().save();
        pg.painter().setClipPath(rotated(front, c, tilt).intersected(circle(c, r + kLine)));
        pg.shape(band);
        pg.painter().restore();
    } else {
        pg.shape(circle(c + QPointF(-r * 0.35, -r * 0.3), r * 0.2));
        pg.shape(circle(c + QPointF(r * 0.35, r * 0.25), r * 0.28));
        if (r >= 150) pg.shape(circle(c + QPointF(r * 0.1, -r * 0.6), r * 0.12));   // too small to fill on little planets
    }
}

void moonFace(Page &pg, QPointF c, double r)
{
    pg.shape(circle(c, r));
    pg.shape(circle(c + QPointF(-r * 0.5, -r * 0.5), r * 0.15));
    pg.shape(circle(c + QPointF(r * 0.55, r * 0.45), r * 0.18));
    pg.shape(circle(c + QPointF(r * 0.6, -r * 0.4), r * 0.1));
    face(pg, c + QPointF(-r * 0.05, r * 0.05), r * 0.5, 1);
}

void stars(Page &pg, int n, QRectF area, const QList<QRectF> &avoid)
{
    QList<QPair<QPointF, double>> placed;
    for (int tries = 0; placed.size() < n && tries < 600; ++tries) {
        const double r = pg.rand(40, 60);
        const QPointF c(pg.rand(area.left() + r, area.right() - r), pg.rand(area.top() + r, area.bottom() - r));
        bool clash = false;
        for (const QRectF &a : avoid)
            if (a.adjusted(-r - 25, -r - 25, r + 25, r + 25).contains(c)) clash = true;
        for (const auto &[q, rq] : placed)
            if (std::hypot(q.x() - c.x(), q.y() - c.y()) < r + rq + 40) clash = true;
        if (clash) continue;
        pg.shape(star(c, r, r * 0.45, placed.size() % 3 == 0 ? 4 : 5, pg.rand(-100, -80)));
        placed.append({c, r});
    }
}

// A little alien: a round head with two antennae, big eyes and a smile.
// c: the middle of the head, s: its radius.
void alien(Page &pg, QPointF c, double s)
{
    for (double sx : {-1.0, 1.0}) {
        QPainterPath stalk;
        stalk.moveTo(c + QPointF(sx * s * 0.35, -s * 0.7));
        stalk.quadTo(c + QPointF(sx * s * 0.45, -s * 1.2), c + QPointF(sx * s * 0.75, -s * 1.35));
        pg.line(stalk, kLine);
        pg.shape(circle(c + QPointF(sx * s * 0.78, -s * 1.38), s * 0.2));
    }
    QPainterPath head;
    head.moveTo(c + QPointF(0, -s * 0.9));
    head.cubicTo(c + QPointF(s * 0.75, -s * 0.9), c + QPointF(s * 1.05, -s * 0.35), c + QPointF(s * 0.95, s * 0.1));
    head.cubicTo(c + QPointF(s * 0.85, s * 0.6), c + QPointF(s * 0.4, s * 0.85), c + QPointF(0, s * 0.85));
    head.cubicTo(c + QPointF(-s * 0.4, s * 0.85), c + QPointF(-s * 0.85, s * 0.6), c + QPointF(-s * 0.95, s * 0.1));
    head.cubicTo(c + QPointF(-s * 1.05, -s * 0.35), c + QPointF(-s * 0.75, -s * 0.9), c + QPointF(0, -s * 0.9));
    head.closeSubpath();
    pg.shape(head);
    for (double sx : {-1.0, 1.0}) {
        const QPointF e = c + QPointF(sx * s * 0.38, -s * 0.15);
        pg.shape(rotated(ellipse(e, s * 0.26, s * 0.34), e, sx * 15), kDetail);
        pg.solid(ellipse(e + QPointF(sx * s * 0.04, s * 0.06), s * 0.12, s * 0.16));
    }
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(-s * 0.3, s * 0.38));
    mouth.quadTo(c + QPointF(0, s * 0.68), c + QPointF(s * 0.3, s * 0.38));
    pg.line(mouth, kDetail);
}

// A flying saucer with the alien in its dome; the saucer sits low enough that
// the alien's smile shows.
void ufo(Page &pg, QPointF c, double s)
{
    pg.shape(ellipse(c + QPointF(0, -s * 0.25), s * 0.55, s * 0.55));
    alien(pg, c + QPointF(0, -s * 0.3), s * 0.3);
    pg.shape(ellipse(c + QPointF(0, s * 0.3), s * 1.2, s * 0.35));
    pg.shape(ellipse(c + QPointF(0, s * 0.2), s * 0.8, s * 0.12));
    for (int i = -2; i <= 2; ++i) pg.shape(circle(c + QPointF(i * s * 0.4, s * 0.46), s * 0.08));
}

// A sun of its own for the space pages: a round face in a ruffled ring of flames.
void spaceSun(Page &pg, QPointF c, double r)
{
    QList<QPointF> ring;
    for (int i = 0; i < 24; ++i) ring << polar(c, r * (i % 2 ? 1.2 : 1.5), i * 15);
    pg.shape(smoothClosed(ring));
    pg.shape(circle(c, r));
    face(pg, c, r * 0.8, 1);
}

// A spaceman in a puffy suit: helmet with a face behind the visor, backpack,
// chest panel, belt, gloves and boots. One arm waves. feet: between the boots.
void astronaut(Page &pg, QPointF feet, double h)
{
    const double u = h / 10;   // one unit; the figure is ten units tall
    const QPointF neck = feet + QPointF(0, -u * 6.4);
    const QPointF head = neck + QPointF(0, -u * 1.6);
    QPainterPathStroker sleeve;
    sleeve.setWidth(u * 1.15);
    sleeve.setCapStyle(Qt::RoundCap);
    sleeve.setJoinStyle(Qt::RoundJoin);
    pg.shape(roundRect(QRectF(neck.x() - u * 2.1, neck.y() + u * 0.1, u * 4.2, u * 3.2), u * 0.6));   // backpack
    for (double sx : {-1.0, 1.0}) {   // legs and boots
        pg.shape(roundRect(QRectF(feet.x() + (sx < 0 ? -u * 1.45 : u * 0.15), feet.y() - u * 3.0, u * 1.3, u * 2.6), u * 0.5));
        pg.shape(roundRect(QRectF(feet.x() + (sx < 0 ? -u * 1.7 : u * 0.05), feet.y() - u * 0.8, u * 1.65, u * 0.8), u * 0.35));
    }
    // Arms: the left one waves, the right one hangs.
    const QPointF ls = neck + QPointF(-u * 1.5, u * 0.8), rs = neck + QPointF(u * 1.5, u * 0.8);
    QPainterPath la, ra;
    la.moveTo(ls); la.lineTo(ls + QPointF(-u * 1.3, -u * 0.3)); la.lineTo(ls + QPointF(-u * 1.7, -u * 1.7));
    ra.moveTo(rs); ra.lineTo(rs + QPointF(u * 0.9, u * 1.2)); ra.lineTo(rs + QPointF(u * 1.1, u * 2.5));
    pg.shape(sleeve.createStroke(la).simplified());
    pg.shape(sleeve.createStroke(ra).simplified());
    pg.shape(circle(ls + QPointF(-u * 1.75, -u * 1.95), u * 0.6));
    pg.shape(circle(rs + QPointF(u * 1.15, u * 2.75), u * 0.6));
    // Body, belt and chest panel.
    const QRectF body(neck.x() - u * 1.7, neck.y() + u * 0.2, u * 3.4, u * 3.6);
    pg.shape(roundRect(body, u * 0.9));
    pg.shape(roundRect(QRectF(body.left() - u * 0.05, body.bottom() - u * 1.05, body.width() + u * 0.1, u * 0.6), u * 0.2));
    pg.shape(roundRect(QRectF(neck.x() - u * 0.9, neck.y() + u * 0.9, u * 1.8, u * 1.1), u * 0.2));
    for (int i = -1; i <= 1; ++i) pg.shape(circle(neck + QPointF(i * u * 0.55, u * 1.45), u * 0.2), kDetail);
    // Helmet, visor and the face inside.
    pg.shape(roundRect(QRectF(neck.x() - u * 1.1, neck.y() - u * 0.35, u * 2.2, u * 0.7), u * 0.3));   // collar
    pg.shape(circle(head, u * 1.55));
    pg.shape(roundRect(QRectF(head.x() - u * 1.1, head.y() - u * 0.85, u * 2.2, u * 1.75), u * 0.75));
    face(pg, head + QPointF(0, u * 0.05), u * 0.75, 0);
    pg.line(arc(head, u * 1.3, u * 1.3, 120, 40), kDetail);   // shine on the glass
}
} // namespace

namespace {

// The curve of a little world along the bottom of the page, with craters.
void moonGround(Page &pg, double top, int seed)
{
    const double w = pg.width(), h = pg.height();
    pg.shape(ellipse(QPointF(w / 2, top + w * 1.2), w * 1.3, w * 1.2));
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.12 + i * 0.25) + ((seed + i) % 3 - 1) * 40;
        const double y = top + (h - top) * 0.55 + (i % 2) * 40 + std::abs(x - w / 2) * -0.04;
        pg.shape(ellipse(QPointF(x, y), 80 - (i % 2) * 20, 26 - (i % 2) * 6));
    }
}

} // namespace

QList<QImage> space()
{
    QList<QImage> out;
    {   // A rocket lifting off a little world.
        Page pg(kTall, kWide, 1301);
        moonGround(pg, 1400, 1);
        planet(pg, QPointF(230, 230), 100, true, -20);
        stars(pg, 5, QRectF(60, 60, 1080, 1200), {QRectF(230, 60, 740, 1400), QRectF(0, 100, 380, 260)});
        rocket(pg, QPointF(600, 640), 330, 0);
        out << pg.finish(); }
    {   // A ringed planet with a smile and two moons.
        Page pg(kWide, kTall, 1302);
        planet(pg, QPointF(800, 600), 360, true);
        face(pg, QPointF(800, 530), 210, 0);
        planet(pg, QPointF(210, 210), 120, false);
        planet(pg, QPointF(1380, 990), 130, false);
        pg.shape(star(QPointF(1380, 220), 120, 55, 5));
        face(pg, QPointF(1380, 230), 50, 1);
        stars(pg, 4, QRectF(60, 60, 1480, 1080), {QRectF(150, 220, 1300, 760), QRectF(60, 60, 300, 300), QRectF(1250, 850, 350, 350), QRectF(1200, 20, 400, 450)});
        out << pg.finish(); }
    {   // The moon, asleep, and a rocket going round it.
        Page pg(kWide, kTall, 1303);
        moonFace(pg, QPointF(640, 620), 470);
        rocket(pg, QPointF(1380, 420), 150, 30);
        stars(pg, 5, QRectF(60, 60, 1480, 1080), {QRectF(120, 100, 1040, 1040), QRectF(1100, 100, 460, 700)});
        out << pg.finish(); }
    {   // The planets round the sun.
        Page pg(kWide, kTall, 1304);
        spaceSun(pg, QPointF(450, 600), 280);
        planet(pg, QPointF(1010, 220), 135, false);
        planet(pg, QPointF(1240, 610), 165, true);
        planet(pg, QPointF(960, 1000), 140, false);
        planet(pg, QPointF(1430, 1040), 95, false);
        stars(pg, 5, QRectF(60, 60, 1480, 1080), {QRectF(20, 130, 860, 940), QRectF(860, 60, 300, 320), QRectF(800, 830, 340, 340), QRectF(900, 430, 700, 360), QRectF(1310, 920, 260, 260)});
        out << pg.finish(); }
    {   // A rocket to the moon.
        Page pg(kWide, kTall, 1305);
        moonFace(pg, QPointF(1280, 300), 260);
        planet(pg, QPointF(1260, 920), 230, false);   // clear of the flame
        rocket(pg, QPointF(720, 620), 240, 45);
        stars(pg, 5, QRectF(60, 60, 1480, 1080), {QRectF(350, 200, 700, 850), QRectF(1000, 20, 560, 600), QRectF(1000, 660, 600, 540), QRectF(250, 700, 320, 420)});
        out << pg.finish(); }
    {   // An astronaut waving on a little world.
        Page pg(kWide, kTall, 1306);
        pg.shape(ellipse(QPointF(800, 1300), 1100, 340));
        pg.shape(ellipse(QPointF(280, 1080), 100, 28));
        pg.shape(ellipse(QPointF(1320, 1100), 120, 30));
        // A flag planted beside, its pole in the hanging hand.
        pg.shape(roundRect(QRectF(1008, 380, 24, 680), 10));
        pg.shape(polygon({QPointF(1032, 390), QPointF(1300, 470), QPointF(1032, 550)}));
        astronaut(pg, QPointF(760, 1080), 980);
        planet(pg, QPointF(1330, 260), 110, true, 10);
        stars(pg, 6, QRectF(60, 60, 1480, 860), {QRectF(330, 60, 800, 1100), QRectF(1080, 100, 500, 660)});
        out << pg.finish(); }
    {   // A friendly visitor landing.
        Page pg(kWide, kTall, 1307);
        moonGround(pg, 960, 7);
        planet(pg, QPointF(1310, 230), 130, true, 15);
        // Its beam shines down from under the saucer onto a round pool of light.
        QPainterPath beam;
        beam.moveTo(600, 700);
        beam.lineTo(840, 700);
        beam.lineTo(1000, 1010);
        beam.arcTo(QRectF(440, 960, 560, 100), 0, -180);
        beam.closeSubpath();
        pg.shape(beam);
        ufo(pg, QPointF(720, 440), 470);
        stars(pg, 4, QRectF(60, 60, 1480, 800), {QRectF(150, 150, 1150, 700), QRectF(1200, 40, 400, 360)});
        out << pg.finish(); }
    {   // Busy space: everything at once.
        Page pg(kWide, kTall, 1308);
        planet(pg, QPointF(1260, 300), 170, true, 20);
        moonFace(pg, QPointF(260, 260), 200);
        rocket(pg, QPointF(760, 560), 180, 25);
        planet(pg, QPointF(300, 930), 170, false);
        ufo(pg, QPointF(1230, 880), 260);
        stars(pg, 6, QRectF(60, 60, 1480, 1080), {QRectF(850, 60, 750, 500), QRectF(40, 40, 450, 450), QRectF(500, 200, 560, 800), QRectF(100, 730, 420, 420), QRectF(880, 650, 700, 500)});
        out << pg.finish(); }
    return out;
}

namespace {

// Cuts a region into glass cells around the seeds, with thick leads between them.
void glassCells(Page &pg, const QPainterPath &region, const QList<QPointF> &seeds, int lead = 5)
{
    const int w = pg.width(), h = pg.height();
    QImage inside(w, h, QImage::Format_Grayscale8);
    inside.fill(0);
    {
        QPainter p(&inside);
        p.fillPath(region, Qt::white);
    }
    std::vector<int> cell(size_t(w) * h, -1);
    for (int y = 0; y < h; ++y) {
        const uchar *row = inside.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (!row[x]) continue;
            double best = 1e18;
            int bi = 0;
            for (int i = 0; i < seeds.size(); ++i) {
                const double dx = x - seeds[i].x(), dy = y - seeds[i].y();
                const double d = dx * dx + dy * dy;
                if (d < best) { best = d; bi = i; }
            }
            cell[size_t(y) * w + x] = bi;
        }
    }
    // Not a border = member; thicken the borders by eroding that.
    std::vector<unsigned char> keep(size_t(w) * h, 1);
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const int c = cell[size_t(y) * w + x];
            if (c < 0) continue;
            const int r = cell[size_t(y) * w + x + 1], d = cell[size_t(y + 1) * w + x];
            if ((r >= 0 && r != c) || (d >= 0 && d != c)) keep[size_t(y) * w + x] = 0;
        }
    const auto kept = BookCheck::erode(keep, w, h, lead);
    pg.pixels([&](QImage &img) {
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                if (!kept[size_t(y) * w + x] && cell[size_t(y) * w + x] >= 0)
                    row[x] = 0xFF000000;
        }
    });
    pg.line(region, 16);
}

QPainterPath archWindow(QRectF r)
{
    QPainterPath p;
    p.moveTo(r.left(), r.bottom());
    p.lineTo(r.left(), r.top() + r.width() / 2);
    p.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    p.lineTo(r.right(), r.bottom());
    p.closeSubpath();
    return p;
}

} // namespace

namespace {

// One piece of a glass picture: a shape cut into a few panes.
struct Pane {
    QPainterPath shape;
    int pieces = 1;
    QList<QPointF> seeds = {};   // where the cuts fall, when they must (else random)
};

QList<QPointF> seedsIn(Page &pg, const QPainterPath &shape, int n)
{
    QList<QPointF> seeds;
    const QRectF b = shape.boundingRect();
    for (int tries = 0; seeds.size() < n && tries < 5000; ++tries) {
        const QPointF p(pg.rand(b.left(), b.right()), pg.rand(b.top(), b.bottom()));
        if (shape.contains(p)) seeds << p;
    }
    if (seeds.isEmpty()) seeds << b.center();
    return seeds;
}

// A picture in glass: the panes (back to front, later ones cut out of earlier
// ones), the rest of the frame cut into `background` panes around them.
// `around` are extra background seeds: one in a small pane keeps leads from running into it.
void glassPicture(Page &pg, const QPainterPath &frame, int background, const QList<Pane> &panes,
                  const QList<QPointF> &around = {})
{
    QPainterPath covered;
    QList<QPainterPath> visible;
    for (qsizetype i = panes.size() - 1; i >= 0; --i) {
        visible.prepend(panes[i].shape.intersected(frame).subtracted(covered).simplified());
        covered = covered.united(panes[i].shape);
    }
    const QPainterPath rest = frame.subtracted(covered).simplified();
    glassCells(pg, rest, seedsIn(pg, rest, background) + around);
    for (qsizetype i = 0; i < panes.size(); ++i)
        if (!visible[i].isEmpty())
            glassCells(pg, visible[i], panes[i].seeds.isEmpty() ? seedsIn(pg, visible[i], panes[i].pieces) : panes[i].seeds);
}

QPainterPath rect(QRectF r)
{
    QPainterPath p;
    p.addRoundedRect(r, 40, 40);
    return p;
}

} // namespace

QList<QImage> stainedGlass()
{
    QList<QImage> out;
    {   // A flower in an arched window.
        Page pg(kTall, kWide, 3401);
        const QPointF c(600, 620);
        QList<Pane> panes{{roundRect(QRectF(565, 700, 70, 820), 24), 2},
                          {leaf(QPointF(600, 1250), QPointF(330, 1020), 110), 2},
                          {leaf(QPointF(600, 1150), QPointF(880, 930), 110), 2}};
        for (int i = 0; i < 8; ++i) panes << Pane{petal(c, i * 45, 90, 330, 150), 1};
        panes << Pane{circle(c, 120), 1, {c}};   // whole: a lead across it reads as a no-entry sign
        glassPicture(pg, archWindow(QRectF(160, 100, 880, 1420)), 12, panes);
        out << pg.finish(); }
    {   // Rose window.
        Page pg(kWide, kTall, 1402);
        QList<QPointF> seeds{QPointF(800, 600)};
        for (int ring = 1; ring <= 3; ++ring)
            for (int i = 0; i < 6 * ring; ++i)
                seeds << polar(QPointF(800, 600), ring * 150, i * 360.0 / (6 * ring) + ring * 7);
        glassCells(pg, circle(QPointF(800, 600), 540), seeds);
        out << pg.finish(); }
    {   // The sun over the hills.
        Page pg(kWide, kTall, 11403);
        const QPointF c(800, 470);
        // A glow round the sun keeps the background's leads away from the rays.
        QList<Pane> panes{{circle(c, 445), 1, {c}}};
        for (int i = 0; i < 12; ++i)
            panes << Pane{polygon({polar(c, 250, i * 30 - 11), polar(c, 395, i * 30), polar(c, 250, i * 30 + 11)}), 1};
        panes << Pane{circle(c, 240), 1};   // one pane: a lead across the sun leaves odd slivers
        QPainterPath hill1, hill2;
        hill1.moveTo(40, 1160);
        hill1.cubicTo(200, 700, 700, 760, 900, 1160);
        hill1.closeSubpath();
        hill2.moveTo(600, 1160);
        hill2.cubicTo(900, 760, 1400, 700, 1560, 1160);
        hill2.closeSubpath();
        panes << Pane{hill1, 3} << Pane{hill2, 3};
        glassPicture(pg, rect(QRectF(40, 40, 1520, 1120)), 12, panes);
        out << pg.finish(); }
    {   // Butterfly of glass.
        Page pg(kWide, kTall, 12404);
        QPainterPath wings;
        for (double side : {1.0, -1.0}) {
            QTransform m;
            m.translate(800, 600);
            m.scale(side * 560, 560);
            QPainterPath u;
            u.moveTo(0, -0.05);
            u.cubicTo(0.3, -0.9, 1.1, -1.0, 0.95, -0.45);
            u.cubicTo(0.9, -0.1, 0.5, 0.05, 0, 0.02);
            u.closeSubpath();
            QPainterPath l;
            l.moveTo(0, 0.02);
            l.cubicTo(0.6, 0.05, 0.85, 0.45, 0.6, 0.7);
            l.cubicTo(0.4, 0.9, 0.1, 0.6, 0, 0.15);
            l.closeSubpath();
            wings = wings.united(m.map(u)).united(m.map(l));
        }
        QList<QPointF> seeds;
        for (int i = 0; i < 10; ++i) {
            const QPointF p(pg.rand(830, 1330), pg.rand(120, 1000));
            seeds << p << QPointF(1600 - p.x(), p.y());
        }
        glassCells(pg, wings.simplified(), seeds);
        // Body and antennae in the same heavy line as the leads.
        pg.line(segment(QPointF(780, 320), QPointF(700, 160)), 16);
        pg.line(segment(QPointF(820, 320), QPointF(900, 160)), 16);
        pg.shape(circle(QPointF(700, 150), 30), 16);
        pg.shape(circle(QPointF(900, 150), 30), 16);
        pg.shape(ellipse(QPointF(800, 650), 50, 260), 16);
        pg.shape(circle(QPointF(800, 370), 65), 16);
        out << pg.finish(); }
    {   // A striped fish among bubbles and weed.
        Page pg(kWide, kTall, 8405);
        const QPointF c(720, 560);
        QList<Pane> panes{{leaf(QPointF(1310, 1160), QPointF(1250, 830), 80), 1},   // below the tail, clear of it
                          {leaf(QPointF(200, 1160), QPointF(260, 640), 80), 2},
                          {polygon({c + QPointF(380, 0), c + QPointF(640, -240), c + QPointF(640, 240)}), 1},
                          {leaf(c + QPointF(-60, -250), c + QPointF(180, -420), 90), 1},
                          // Cut across, so the body reads as a head and two stripes.
                          {ellipse(c, 450, 290), 3, {c + QPointF(-300, 0), c + QPointF(-30, 0), c + QPointF(250, 0)}},
                          {circle(c + QPointF(-290, -60), 60), 1}};
        const QList<QPointF> bubbles{QPointF(220, 310), QPointF(330, 150), QPointF(1200, 200)};
        for (const QPointF b : bubbles)
            panes << Pane{circle(b, 55), 1};
        glassPicture(pg, rect(QRectF(40, 40, 1520, 1120)), 9, panes, bubbles);
        pg.solid(circle(c + QPointF(-290, -60), 26));
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(-445, 40));
        mouth.quadTo(c + QPointF(-400, 70), c + QPointF(-370, 40));
        pg.line(mouth, kLine);
        out << pg.finish(); }
    {   // Flower window.
        Page pg(kWide, kTall, 1406);
        QPainterPath bg;
        bg.addRoundedRect(QRectF(60, 60, 1480, 1080), 60, 60);
        pg.shape(bg, 16);
        for (int i = 0; i < 8; ++i) {
            const QPainterPath pet = petal(QPointF(800, 600), i * 45, 120, 480, 130);
            glassCells(pg, pet, {polar(QPointF(800, 600), 220, i * 45 - 8), polar(QPointF(800, 600), 380, i * 45 + 8)});
        }
        // The centre whole and on top, covering the petals' inner tips.
        pg.shape(circle(QPointF(800, 600), 130), 16);
        // Corner jewels: a diamond cut corner to corner into four facets.
        for (const QPointF c : {QPointF(210, 210), QPointF(1390, 210), QPointF(210, 990), QPointF(1390, 990)})
            glassCells(pg, polygon({c + QPointF(0, -120), c + QPointF(120, 0), c + QPointF(0, 120), c + QPointF(-120, 0)}),
                       {c + QPointF(-40, -40), c + QPointF(40, -40), c + QPointF(40, 40), c + QPointF(-40, 40)});
        out << pg.finish(); }
    {   // A cat under the moon.
        Page pg(kWide, kTall, 1407);
        const QPointF head(700, 470);   // ears clear of the arch
        QPainterPath tail;
        tail.moveTo(900, 1000);
        tail.cubicTo(1150, 1050, 1250, 850, 1150, 700);
        QPainterPathStroker st;
        st.setWidth(90);
        st.setCapStyle(Qt::RoundCap);
        QList<Pane> panes{{circle(QPointF(1130, 330), 110), 1},
                          {st.createStroke(tail).simplified(), 2},
                          {ellipse(QPointF(700, 860), 300, 290), 4},
                          {polygon({head + QPointF(-210, -80), head + QPointF(-170, -300), head + QPointF(-40, -190)}), 1},
                          {polygon({head + QPointF(210, -80), head + QPointF(170, -300), head + QPointF(40, -190)}), 1},
                          {circle(head, 230), 1}};   // one pane: no lead across the face
        glassPicture(pg, archWindow(QRectF(160, 40, 1280, 1120)), 10, panes);
        for (double sx : {-1.0, 1.0}) pg.solid(ellipse(head + QPointF(sx * 85, -20), 26, 38));
        pg.solid(polygon({head + QPointF(-28, 60), head + QPointF(28, 60), head + QPointF(0, 90)}));
        out << pg.finish(); }
    {   // A sailing boat on the waves under the sun: the detailed one.
        Page pg(kWide, kTall, 1408);
        const QRectF frame(40, 40, 1520, 1120);
        QPainterPath sea;
        sea.moveTo(0, 1200);
        for (int i = 0; i <= 100; ++i) sea.lineTo(i * 16, 900 + 35 * std::sin(i * 0.25));
        sea.lineTo(1600, 1200);
        sea.closeSubpath();
        QPainterPath deep;
        deep.moveTo(0, 1200);
        for (int i = 0; i <= 100; ++i) deep.lineTo(i * 16, 1040 + 30 * std::sin(i * 0.25 + 2));
        deep.lineTo(1600, 1200);
        deep.closeSubpath();
        const QPainterPath hull = polygon({QPointF(470, 780), QPointF(1170, 780), QPointF(1050, 940), QPointF(590, 940)});
        const QPointF sunC(310, 310);
        QList<Pane> panes{{circle(sunC, 150), 1},
                          {cloud(QPointF(1320, 230), 340, 170), 1},
                          {polygon({QPointF(830, 190), QPointF(830, 740), QPointF(480, 740)}), 2, {QPointF(740, 560), QPointF(640, 700)}},
                          {polygon({QPointF(870, 240), QPointF(870, 740), QPointF(1130, 740)}), 1},
                          {roundRect(QRectF(832, 150, 36, 640), 14), 1},
                          {polygon({QPointF(868, 150), QPointF(1000, 185), QPointF(868, 220)}), 1},
                          {sea, 5},
                          {hull, 3, {QPointF(700, 860), QPointF(820, 860), QPointF(940, 860)}},
                          {deep, 4}};
        for (int i = 0; i < 8; ++i) {
            const double a = i * 45;
            panes.prepend(Pane{polygon({polar(sunC, 130, a - 15), polar(sunC, 245, a), polar(sunC, 130, a + 15)}), 1});
        }
        glassPicture(pg, rect(frame), 12, panes);
        for (int i = 0; i < 3; ++i) pg.shape(circle(QPointF(650 + i * 170, 860), 32), kLine);   // portholes, clear of the leads
        out << pg.finish(); }
    return out;
}

namespace {

// Draws a shape and its mirror image across the upright line x = axis.
void mirrorPair(Page &pg, const QPainterPath &p, double axis = 800, double pen = kLine)
{
    pg.shape(p, pen);
    pg.shape(mirroredX(p, axis), pen);
}

// A round flower of petal rings inside a scalloped border.
void flowerMandala(Page &pg, QPointF c)
{
    for (int i = 0; i < 12; ++i) pg.shape(circle(polar(c, 470, i * 30 + 15), 70));
    pg.shape(circle(c, 470));
    for (int i = 0; i < 12; ++i) pg.shape(petal(c, i * 30, 200, 430, 80));
    for (int i = 0; i < 12; ++i) pg.shape(circle(polar(c, 390, i * 30 + 15), 34));
    pg.shape(circle(c, 205));
    for (int i = 0; i < 8; ++i) pg.shape(petal(c, i * 45 + 22.5, 70, 195, 40));
    pg.shape(circle(c, 78));
}

// A snowflake on a round window of sky: six arms, each with one pair of
// long branches (short stubs would be too small to fill) and a pointed tip.
void snowflake(Page &pg, QPointF c)
{
    pg.shape(circle(c, 555));
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60 - 90;
        for (const double side : {-1.0, 1.0}) {
            const QPointF b = polar(c, 250, a);
            pg.shape(rotated(roundRect(QRectF(b.x() - 32, b.y() - 32, 210, 64), 32), b, a + side * 40));
        }
    }
    for (int i = 0; i < 6; ++i)
        pg.shape(rotated(roundRect(QRectF(c.x() + 100, c.y() - 42, 380, 84), 42), c, i * 60 - 90));
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60 - 90;
        pg.shape(polygon({polar(c, 420, a), polar(c, 470, a - 8), polar(c, 525, a), polar(c, 470, a + 8)}));
        pg.shape(circle(polar(c, 480, a + 30), 40));
    }
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        const QPointF q = polar(c, 180, i * 60 - 90);
        if (i == 0) hex.moveTo(q); else hex.lineTo(q);
    }
    hex.closeSubpath();
    pg.shape(hex);
    pg.shape(circle(c, 80));
}

// A butterfly with matching spots on both wings.
void mirrorButterfly(Page &pg, QPointF c, double s)
{
    QPainterPath upper, lower;
    upper.moveTo(c.x() + 10, c.y() - s * 0.05);
    upper.cubicTo(c.x() + s * 0.3, c.y() - s * 0.95, c.x() + s * 1.15, c.y() - s * 1.0, c.x() + s * 0.98, c.y() - s * 0.42);
    upper.cubicTo(c.x() + s * 0.92, c.y() - s * 0.08, c.x() + s * 0.5, c.y() + s * 0.05, c.x() + 10, c.y() + s * 0.02);
    upper.closeSubpath();
    lower.moveTo(c.x() + 10, c.y());
    lower.cubicTo(c.x() + s * 0.62, c.y() + s * 0.02, c.x() + s * 0.88, c.y() + s * 0.45, c.x() + s * 0.62, c.y() + s * 0.72);
    lower.cubicTo(c.x() + s * 0.4, c.y() + s * 0.92, c.x() + s * 0.1, c.y() + s * 0.62, c.x() + 10, c.y() + s * 0.15);
    lower.closeSubpath();
    mirrorPair(pg, lower, c.x());
    mirrorPair(pg, upper, c.x());
    mirrorPair(pg, circle(c + QPointF(s * 0.58, -s * 0.5), s * 0.2), c.x());
    mirrorPair(pg, circle(c + QPointF(s * 0.58, -s * 0.5), s * 0.09), c.x());
    mirrorPair(pg, circle(c + QPointF(s * 0.28, -s * 0.22), s * 0.08), c.x());
    mirrorPair(pg, circle(c + QPointF(s * 0.72, -s * 0.2), s * 0.07), c.x());   // well inside the wing
    mirrorPair(pg, heart(c + QPointF(s * 0.45, s * 0.4), s * 0.15), c.x());
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath feeler;
        feeler.moveTo(c + QPointF(sx * 15, -s * 0.42));
        feeler.quadTo(c + QPointF(sx * 40, -s * 0.7), c + QPointF(sx * 150, -s * 0.8));
        pg.line(feeler, kLine);
        pg.shape(circle(c + QPointF(sx * 160, -s * 0.8), 30));
    }
    pg.shape(ellipse(c + QPointF(0, s * 0.1), 48, s * 0.5));
    pg.shape(circle(c + QPointF(0, -s * 0.42), 62));
}

// Square tiles in rows, each with a four-fold pattern; the two kinds are
// laid out so the page mirrors both ways.
void tiles(Page &pg)
{
    const double t = 330, x0 = 800 - 2 * t, y0 = 600 - 1.5 * t;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const QRectF r(x0 + col * t, y0 + row * t, t, t);
            const QPointF m = r.center();
            pg.shape(r);
            if ((std::min(col, 3 - col) + row) % 2 == 0) {
                pg.shape(polygon({m + QPointF(0, -t * 0.42), m + QPointF(t * 0.42, 0), m + QPointF(0, t * 0.42), m + QPointF(-t * 0.42, 0)}));
                pg.shape(circle(m, t * 0.17));
            } else {
                pg.shape(circle(m, t * 0.4));
                for (int i = 0; i < 4; ++i) pg.shape(petal(m, i * 90 + 45, t * 0.06, t * 0.36, t * 0.12));
                pg.shape(circle(m, t * 0.08));
            }
        }
}

// A folk-art heart: a border band, a heart in the middle and tulips either side.
void folkHeart(Page &pg, QPointF c)
{
    pg.shape(heart(c, 640));
    pg.shape(heart(c + QPointF(0, 30), 540));
    // Tulips on stems that spring from the point of the heart.
    QPainterPath stem;
    stem.moveTo(c + QPointF(0, 430));
    stem.quadTo(c + QPointF(40, 200), c + QPointF(250, 90));
    pg.line(stem, kLine);
    pg.line(mirroredX(stem, c.x()), kLine);
    mirrorPair(pg, leaf(c + QPointF(25, 330), c + QPointF(230, 290), 45), c.x());
    QPainterPath cup;
    const QPointF tc = c + QPointF(260, 10);
    cup.moveTo(tc + QPointF(-95, -80));
    cup.lineTo(tc + QPointF(-45, -20));
    cup.lineTo(tc + QPointF(0, -100));
    cup.lineTo(tc + QPointF(45, -20));
    cup.lineTo(tc + QPointF(95, -80));
    cup.cubicTo(tc + QPointF(105, 40), tc + QPointF(50, 100), tc + QPointF(0, 100));
    cup.cubicTo(tc + QPointF(-50, 100), tc + QPointF(-105, 40), tc + QPointF(-95, -80));
    cup.closeSubpath();
    mirrorPair(pg, rotated(cup, tc, 12), c.x());
    pg.shape(heart(c + QPointF(0, -90), 170));
    pg.shape(heart(c + QPointF(0, -80), 80));
    for (const QPointF k : {QPointF(170, 160), QPointF(1430, 160), QPointF(170, 1040), QPointF(1430, 1040)})
        pg.shape(heart(k, 100));
}

// A king's crown on a cushion, with jewels and sparkles the same on both sides.
void crownOnCushion(Page &pg)
{
    const double ax = 800;
    // A plump cushion with a tassel hanging from each bottom corner: a knot and a bell-shaped skirt.
    pg.shape(smoothClosed({QPointF(270, 850), QPointF(800, 810), QPointF(1330, 850), QPointF(1370, 955), QPointF(1330, 1055),
                           QPointF(800, 1095), QPointF(270, 1055), QPointF(230, 955)}));
    for (const double sx : {-1.0, 1.0}) {
        const QPointF k(ax + sx * 530, 1050);
        QPainterPath skirt;
        skirt.moveTo(k + QPointF(-20, 0));
        skirt.cubicTo(k + QPointF(-24, 50), k + QPointF(-56, 80), k + QPointF(-56, 125));
        skirt.lineTo(k + QPointF(56, 125));
        skirt.cubicTo(k + QPointF(56, 80), k + QPointF(24, 50), k + QPointF(20, 0));
        skirt.closeSubpath();
        pg.shape(skirt);
        pg.shape(circle(k, 30));
    }
    QPainterPath body;
    body.moveTo(440, 720);
    body.lineTo(410, 300);
    body.lineTo(610, 510);
    body.lineTo(ax, 240);
    body.lineTo(990, 510);
    body.lineTo(1190, 300);
    body.lineTo(1160, 720);
    body.closeSubpath();
    pg.shape(body);
    mirrorPair(pg, circle(QPointF(410, 270), 50));
    pg.shape(circle(QPointF(ax, 200), 60));
    pg.shape(heart(QPointF(ax, 470), 90));
    mirrorPair(pg, circle(QPointF(560, 610), 42));
    pg.shape(roundRect(QRectF(400, 700, 800, 160), 40));                 // band
    pg.shape(ellipse(QPointF(ax, 780), 80, 52));
    mirrorPair(pg, circle(QPointF(610, 780), 42));
    mirrorPair(pg, polygon({QPointF(470, 740), QPointF(500, 780), QPointF(470, 820), QPointF(440, 780)}));
    // Sparkles round it: plain four-point stars.
    mirrorPair(pg, star(QPointF(200, 300), 80, 30, 4));
    mirrorPair(pg, star(QPointF(210, 620), 55, 22, 4));
}

} // namespace

QList<QImage> symmetry()
{
    QList<QImage> out;
    const QPointF c(800, 600);
    {   // A flower of petal rings.
        Page pg(kWide, kTall, 1501);
        flowerMandala(pg, c);
        out << pg.finish(); }
    {   // A snowflake.
        Page pg(kWide, kTall, 1502);
        snowflake(pg, c);
        out << pg.finish(); }
    {   // A butterfly with matching wings.
        Page pg(kWide, kTall, 1503);
        mirrorButterfly(pg, QPointF(800, 560), 600);
        out << pg.finish(); }
    {   // Tiles.
        Page pg(kWide, kTall, 1504);
        tiles(pg);
        out << pg.finish(); }
    {   // A folk-art heart with tulips.
        Page pg(kWide, kTall, 1505);
        folkHeart(pg, QPointF(800, 500));
        out << pg.finish(); }
    {   // A crown on a cushion.
        Page pg(kWide, kTall, 1506);
        crownOnCushion(pg);
        out << pg.finish(); }
    {   // A quilt block: one quarter drawn, mirrored into the other three.
        Page pg(kWide, kTall, 1507);
        const QPointF c(800, 600);
        pg.shape(roundRect(QRectF(60, 40, 1480, 1120), 60));
        const auto mirrored4 = [&](const QPainterPath &quarter) {
            for (int q = 0; q < 4; ++q) {
                QTransform t;
                if (q & 1) t = t * QTransform(-1, 0, 0, 1, 1600, 0);
                if (q & 2) t = t * QTransform(1, 0, 0, -1, 0, 1200);
                pg.shape(t.map(quarter));
            }
        };
        mirrored4(roundRect(QRectF(60, 40, 260, 220), 60));                            // corner blocks
        mirrored4(circle(QPointF(190, 150), 70));
        mirrored4(heart(QPointF(430, 300), 150));                                       // hearts, points to the middle row
        mirrored4(leaf(QPointF(790, 140), QPointF(560, 60), 50));                        // leaves along the edges
        mirrored4(leaf(QPointF(120, 590), QPointF(250, 380), 50));
        pg.shape(circle(c, 300));
        for (int i = 0; i < 8; ++i) pg.shape(petal(c, i * 45, 70, 280, 75));
        pg.shape(circle(c, 85));
        for (int i = 0; i < 4; ++i) {   // diamonds on the axes
            const QPointF p = polar(c, 420, i * 90);
            pg.shape(polygon({polar(p, 70, i * 90), polar(p, 45, i * 90 + 90), polar(p, 70, i * 90 + 180), polar(p, 45, i * 90 - 90)}));
        }
        out << pg.finish();
    }
    {   // A mirrored vase with a spray of leaves.
        Page pg(kTall, kWide, 1508);
        const double dy = 90;   // room above the leaves
        QPainterPath half;
        half.moveTo(600, 250 + dy);
        half.lineTo(760, 250 + dy);
        half.cubicTo(700, 400 + dy, 1000, 600 + dy, 950, 900 + dy);
        half.cubicTo(900, 1200 + dy, 760, 1300 + dy, 800, 1450 + dy);
        half.lineTo(600, 1450 + dy);
        half.closeSubpath();
        // Three leaves a side fanned well apart and one upright: no thin overlaps.
        for (int i = 0; i < 3; ++i) {
            const QPainterPath l = leaf(QPointF(620, 250 + dy), polar(QPointF(620, 250 + dy), 240, -12 - i * 28), 55);
            pg.shape(l);
            pg.shape(mirroredX(l, 600));
        }
        pg.shape(leaf(QPointF(600, 250 + dy), QPointF(600, 250 + dy - 260), 55));
        pg.shape(half.united(mirroredX(half, 600)).simplified());
        for (int i = 0; i < 4; ++i) {
            const QPointF p(680 + i * 20, 500 + dy + i * 250);
            const QPainterPath m = i % 2 ? heart(p, 60) : circle(p, 50);
            pg.shape(m);
            pg.shape(mirroredX(m, 600));
        }
        pg.line(segment(QPointF(600, 250 + dy), QPointF(600, 1450 + dy)), kLine);
        pg.shape(circle(QPointF(600, 220 + dy), 70));
        out << pg.finish();
    }
    return out;
}
