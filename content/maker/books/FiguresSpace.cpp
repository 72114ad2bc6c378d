#include "FiguresSpace.h"
#include "Tube.h"

#include <cmath>

using namespace Draw;

namespace Cosmos {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Lines drawn only inside a shape, so they meet its outline cleanly.
void linesInside(Page &pg, const QPainterPath &shape, const QList<QPainterPath> &lines, double pen = kLine)
{
    pg.painter().save();
    pg.painter().setClipPath(shape);
    for (const QPainterPath &l : lines) pg.line(l, pen);
    pg.painter().restore();
}

} // namespace

void rocket(Page &pg, QPointF c, double s)
{
    QTransform t;
    t.translate(c.x(), c.y());
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Flame first, with a calm inner flame well inside it.
    QPainterPath flame;
    flame.moveTo(-s * 0.36, s * 1.3);
    flame.cubicTo(-s * 0.6, s * 1.8, -s * 0.2, s * 2.0, 0, s * 2.35);
    flame.cubicTo(s * 0.2, s * 2.0, s * 0.6, s * 1.8, s * 0.36, s * 1.3);
    flame.closeSubpath();
    pg.shape(M(flame));
    QPainterPath inner;
    inner.moveTo(-s * 0.14, s * 1.55);
    inner.cubicTo(-s * 0.24, s * 1.8, -s * 0.05, s * 1.9, 0, s * 2.05);
    inner.cubicTo(s * 0.05, s * 1.9, s * 0.24, s * 1.8, s * 0.14, s * 1.55);
    inner.closeSubpath();
    pg.shape(M(inner));
    // Nozzle, fins, then the body over their roots.
    pg.shape(M(polygon({QPointF(-s * 0.3, s * 1.0), QPointF(s * 0.3, s * 1.0), QPointF(s * 0.4, s * 1.38), QPointF(-s * 0.4, s * 1.38)})));
    for (double sx : {-1.0, 1.0}) {
        QPainterPath fin;
        fin.moveTo(sx * s * 0.45, s * 0.15);
        fin.quadTo(sx * s * 1.0, s * 0.55, sx * s * 1.0, s * 1.3);
        fin.quadTo(sx * s * 0.75, s * 1.12, sx * s * 0.45, s * 1.1);
        fin.closeSubpath();
        pg.shape(M(fin));
    }
    // The body rounds over at the nose instead of ending in a needle point.
    QPainterPath body;
    body.moveTo(-s * 0.46, s * 1.12);
    body.cubicTo(-s * 0.62, s * 0.4, -s * 0.62, -s * 0.6, -s * 0.12, -s * 1.5);
    body.quadTo(0, -s * 1.68, s * 0.12, -s * 1.5);
    body.cubicTo(s * 0.62, -s * 0.6, s * 0.62, s * 0.4, s * 0.46, s * 1.12);
    body.closeSubpath();
    pg.shape(M(body));
    linesInside(pg, M(body), {M(arc(QPointF(0, -s * 0.7), s, s * 0.18, 180, 180))});
    pg.shape(M(circle(QPointF(0, -s * 0.08), s * 0.3)));
    pg.line(M(arc(QPointF(0, -s * 0.08), s * 0.19, s * 0.19, 100, 70)), kDetail);   // a shine on the glass: one porthole, no thin ring round it
    pg.shape(M(roundRect(QRectF(-s * 0.12, s * 0.45, s * 0.24, s * 0.55), s * 0.1)));   // the fin facing us
}

QPainterPath planet(Page &pg, QPointF c, double r, Look look, double tilt)
{
    const QPainterPath disc = circle(c, r);
    if (look == Look::Ring || look == Look::WideRing) {
        const bool wide = look == Look::WideRing;
        // The hole is wider than the planet, so the ring's inner edge leaves the
        // planet's outline on both sides and goes round behind it unbroken.
        const QPainterPath outer = rotated(ellipse(c, r * (wide ? 2.15 : 1.8), r * (wide ? 0.7 : 0.45)), c, tilt);
        const QPainterPath band = outer.subtracted(rotated(ellipse(c, r * (wide ? 1.5 : 1.3), r * (wide ? 0.38 : 0.25)), c, tilt));   // the wide hole is tall enough that its ends are cells to fill
        pg.shape(band);
        pg.shape(disc);
        // Only the part crossing in front of the planet is redrawn (clipped just
        // past its outline), so no cut shows across the ring's ends.
        QPainterPath front;
        front.addRect(QRectF(c.x() - r * 2.2, c.y(), r * 4.4, r * 2));
        pg.painter().save();
        pg.painter().setClipPath(rotated(front, c, tilt).intersected(circle(c, r + kLine)));
        pg.shape(band);
        pg.painter().restore();
        return outer.united(disc);
    }
    pg.shape(disc);
    // Craters and land turn with `tilt`, so no two planets of a look match.
    const auto T = [&](const QPainterPath &p) { return rotated(p, c, tilt); };
    switch (look) {
    case Look::Bands:
        linesInside(pg, disc, {rotated(wave(c.y() - r * 0.42, c.x() - r, c.x() + r, r * 0.06, 1.5), c, tilt),
                               rotated(wave(c.y() + r * 0.02, c.x() - r, c.x() + r, r * 0.07, 1.5, 1.2), c, tilt),
                               rotated(wave(c.y() + r * 0.46, c.x() - r, c.x() + r, r * 0.06, 1.5, 2.4), c, tilt)});
        break;
    case Look::Storm:
        linesInside(pg, disc, {rotated(wave(c.y() - r * 0.5, c.x() - r, c.x() + r, r * 0.05, 1), c, tilt),
                               rotated(wave(c.y() + r * 0.28, c.x() - r, c.x() + r, r * 0.05, 1, 2), c, tilt)});
        pg.shape(rotated(ellipse(c + QPointF(-r * 0.05, -r * 0.11), std::max(r * 0.3, 48.0), std::max(r * 0.16, 32.0)), c, tilt));   // the storm between the bands, not on one
        break;
    case Look::Spots: {   // sizes and places drawn from the page's own dice
        QList<QPair<QPointF, double>> spots;
        for (int tries = 0; spots.size() < 5 && tries < 600; ++tries) {
            // One big spot off the middle, smaller ones round the rim.
            const double sr = spots.isEmpty() ? r * 0.3 : pg.rand(std::max(r * 0.2, 31.0), std::max(r * 0.24, 36.0));
            const QPointF q = polar(c, spots.isEmpty() ? r * 0.3 : r - sr - std::max(r * 0.12, 16.0), pg.rand(0, 360));
            bool clash = false;
            for (const auto &[o, orad] : spots)
                if (std::hypot(o.x() - q.x(), o.y() - q.y()) < sr + orad + 16) clash = true;
            if (clash) continue;
            spots.append({q, sr});
            pg.shape(ellipse(q, sr, sr * pg.rand(0.82, 0.95)));
        }
        break;
    }
    case Look::Swirl: {   // one spiral of cloud, ending free well inside the rim
        QPainterPath sp;
        const double turns = 1.75, a0 = tilt * kPi / 180;
        for (int i = 0; i <= 80; ++i) {
            const double t = i / 80.0, a = a0 + t * turns * 2 * kPi, rr = r * (0.1 + 0.62 * t);
            const QPointF q = c + QPointF(rr * std::cos(a), rr * 0.8 * std::sin(a));
            i ? sp.lineTo(q) : sp.moveTo(q);
        }
        linesInside(pg, disc, {sp});
        break;
    }
    case Look::Phase: {   // the night side behind a curved line, craters in the light
        QPainterPath edge;
        edge.moveTo(c + QPointF(0, -r * 1.1));
        edge.cubicTo(c + QPointF(r * 0.62, -r * 0.6), c + QPointF(r * 0.62, r * 0.6), c + QPointF(0, r * 1.1));
        linesInside(pg, disc, {T(edge)});
        pg.shape(T(ellipse(c + QPointF(-r * 0.35, -r * 0.32), std::max(r * 0.3, 32.0), std::max(r * 0.25, 28.0))));
        pg.shape(T(ellipse(c + QPointF(-r * 0.24, r * 0.42), std::max(r * 0.26, 30.0), std::max(r * 0.22, 27.0))));
        break;
    }
    case Look::Earth: {   // continents well inside the rim
        const auto blob = [&](QPointF m, double w, double h, double turn) {
            QList<QPointF> pts;
            const double k[] = {1.0, 0.7, 0.95, 0.8, 1.05, 0.65, 0.9};
            for (int i = 0; i < 7; ++i) {
                const double a = (turn + i * 360.0 / 7) * kPi / 180;
                pts << c + QPointF(r * (m.x() + w * k[i] * std::cos(a)), r * (m.y() + h * k[i] * std::sin(a)));
            }
            return smoothClosed(pts);
        };
        pg.shape(T(blob(QPointF(-0.32, -0.22), 0.42, 0.34, 10)));
        if (r >= 120) pg.shape(T(blob(QPointF(0.38, 0.38), 0.3, 0.26, 40)));   // on a small Earth it would be a speck
        break;
    }
    case Look::Belt:   // one broad wavy belt round the middle
        linesInside(pg, disc, {T(wave(c.y() - r * 0.24, c.x() - r, c.x() + r, r * 0.08, 1.2)),
                               T(wave(c.y() + r * 0.26, c.x() - r, c.x() + r, r * 0.08, 1.2, 0.8))});
        break;
    case Look::Ice:   // a wavy cap at each pole
        linesInside(pg, disc, {T(wave(c.y() - r * 0.5, c.x() - r, c.x() + r, r * 0.09, 2)),
                               T(wave(c.y() + r * 0.55, c.x() - r, c.x() + r, r * 0.08, 2.5, 1))});
        break;
    default: break;
    }
    return disc;
}

void asteroid(Page &pg, QPointF c, double r, int seed)
{
    // Long and knobbly, turned a little, so it reads as a rock and not a blob.
    QList<QPointF> pts;
    const double k[] = {1.0, 0.82, 0.93, 0.74, 0.97, 0.86, 1.04, 0.78, 0.9, 0.8};
    for (int i = 0; i < 10; ++i) {
        const double a = (i * 36.0 + seed * 7) * kPi / 180, kk = k[(i + seed) % 10];
        pts << c + QPointF(r * 1.35 * kk * std::cos(a), r * 0.78 * kk * std::sin(a));
    }
    const double turn = -20 + seed * 3;
    pg.shape(rotated(smoothClosed(pts), c, turn));
    // One big crater low down and a smaller one high up, so they never pair up like eyes.
    pg.shape(rotated(ellipse(c + QPointF(-r * 0.42, r * 0.16), r * 0.38, r * 0.3), c, turn));
    pg.shape(rotated(ellipse(c + QPointF(r * 0.5, -r * 0.22), r * 0.28, r * 0.24), c, turn));   // big enough to fill
}

void boulder(Page &pg, QPointF base, double w, double h, int seed)
{
    // Each seed gives another rock: leaning the other way, taller or squatter,
    // with a broken face or a crack.
    const double sx = seed % 2 ? -1 : 1, lift = 0.1 * (seed % 3);
    const auto P = [&](double x, double y) { return base + QPointF(sx * x * w, -y * h); };
    QPainterPath rock = smoothClosed({P(-0.5, 0.05), P(-0.46, 0.55 + lift), P(-0.2, 0.95), P(0.15, 1.0 - lift),
                                      P(0.42, 0.7), P(0.52, 0.15), P(0.2, -0.02), P(-0.2, -0.02)});
    pg.shape(rock);
    QPainterPath mark;
    if (seed % 3 == 2) {   // a crack down from the top
        mark.moveTo(P(-0.05, 1.0));
        mark.lineTo(P(0.02, 0.72));
        mark.lineTo(P(-0.08, 0.55));
        mark.lineTo(P(0.0, 0.35));
    } else {   // a flat face where a piece broke off
        mark.moveTo(P(-0.05, 0.96 - lift * 0.5));
        mark.lineTo(P(0.08, 0.45));
        mark.lineTo(P(0.5, 0.42));
    }
    linesInside(pg, rock, {mark}, kDetail);
}

void sleepyMoon(Page &pg, QPointF c, double r)
{
    pg.shape(circle(c, r));
    pg.shape(ellipse(c + QPointF(-r * 0.52, -r * 0.5), r * 0.17, r * 0.14));
    pg.shape(ellipse(c + QPointF(r * 0.5, r * 0.5), r * 0.22, r * 0.17));
    pg.shape(ellipse(c + QPointF(r * 0.62, -r * 0.38), r * 0.11, r * 0.09));
    pg.shape(ellipse(c + QPointF(-r * 0.6, r * 0.5), r * 0.1, r * 0.08));
    face(pg, c + QPointF(-r * 0.05, r * 0.05), r * 0.5, 1);
    // A nightcap pulled over the top, its tip flopping over with a pompom.
    const auto P = [&](double x, double y) { return c + QPointF(x * r, y * r); };
    QPainterPath cap;
    cap.moveTo(polar(c, r, -116));
    cap.cubicTo(P(-0.35, -1.3), P(-0.1, -1.42), P(0.15, -1.36));
    cap.cubicTo(P(0.55, -1.3), P(0.95, -1.05), P(1.1, -0.56));   // the tip flops down past the moon's shoulder
    cap.cubicTo(P(0.98, -0.78), P(0.82, -0.9), polar(c, r, -50));
    cap.closeSubpath();
    pg.shape(cap.subtracted(circle(c, r * 0.93)).simplified());   // its foot hides under the brim
    QPainterPath brim;
    brim.arcMoveTo(QRectF(c.x() - r * 0.98, c.y() - r * 0.98, r * 1.96, r * 1.96), 118);
    brim.arcTo(QRectF(c.x() - r * 0.98, c.y() - r * 0.98, r * 1.96, r * 1.96), 118, -70);
    pg.shape(tube(brim, r * 0.16));
    pg.shape(circle(P(1.1, -0.56), r * 0.12));
}

void comet(Page &pg, QPointF head, double r, double deg)
{
    QTransform t = placing(head, deg);
    QPainterPath tail;   // widening away from the head, ending in three round tongues
    tail.moveTo(0, -r * 0.95);
    tail.cubicTo(r * 2, -r * 1.3, r * 4, -r * 1.8, r * 6.0, -r * 1.9);
    tail.quadTo(r * 7.2, -r * 1.9, r * 6.8, -r * 1.2);
    tail.quadTo(r * 6.4, -r * 0.7, r * 5.6, -r * 0.62);
    tail.quadTo(r * 7.4, -r * 0.5, r * 7.3, 0);
    tail.quadTo(r * 7.4, r * 0.5, r * 5.6, r * 0.62);
    tail.quadTo(r * 6.4, r * 0.7, r * 6.8, r * 1.2);
    tail.quadTo(r * 7.2, r * 1.9, r * 6.0, r * 1.9);
    tail.cubicTo(r * 4, r * 1.8, r * 2, r * 1.3, 0, r * 0.95);
    tail.closeSubpath();
    pg.shape(t.map(tail));
    pg.shape(circle(head, r * 1.05));
    face(pg, head, r, 0);   // a plain smile: an open mouth this small is a speck
}

void shootingStar(Page &pg, QPointF c, double r)
{
    // Three streaks out behind, along the notch between two points, stopping short of the star.
    const double deg = -46;
    const QPointF across = polar(QPointF(), 1, deg + 90);
    for (const double k : {-0.4, 0.0, 0.4}) {
        QPainterPath streak;
        streak.moveTo(polar(c, r * 1.25, deg) + across * (k * r));
        streak.lineTo(polar(c, r * (3.2 - 1.6 * std::abs(k)), deg) + across * (k * r * 1.3));
        pg.line(streak, kLine);
    }
    pg.shape(star(c, r, r * 0.5, 5, -90 + 8));
}

void lander(Page &pg, QPointF feet, double s)
{
    const auto P = [&](double x, double y) { return feet + QPointF(x * s, y * s); };
    // Legs and pads.
    for (double sx : {-1.0, 1.0}) {
        pg.shape(tube(segment(P(sx * 1.0, -1.5), P(sx * 1.75, -0.18)), s * 0.34));
        pg.shape(ellipse(P(sx * 1.78, -0.16), s * 0.4, s * 0.2));
    }
    // Engine bell under the middle.
    pg.shape(polygon({P(-0.35, -1.3), P(0.35, -1.3), P(0.55, -0.8), P(-0.55, -0.8)}));
    // Descent stage in three foil panels.
    const QPainterPath box = polygon({P(-1.25, -2.3), P(1.25, -2.3), P(1.35, -2.05), P(1.35, -1.4), P(1.2, -1.2), P(-1.2, -1.2), P(-1.35, -1.4), P(-1.35, -2.05)});
    pg.shape(box);
    linesInside(pg, box, {segment(P(-0.45, -2.4), P(-0.45, -1.0)), segment(P(0.45, -2.4), P(0.45, -1.0))}, kDetail);
    // Cabin with a round window and a pilot looking out.
    QPainterPath cabin = smoothClosed({P(-1.0, -2.3), P(-1.05, -3.0), P(-0.5, -3.55), P(0.5, -3.55), P(1.05, -3.0), P(1.0, -2.3)});
    pg.shape(tube(segment(P(0.65, -3.4), P(0.95, -4.05)), s * 0.2));
    QPainterPath dish;   // a deep bowl, wide enough inside to colour
    dish.moveTo(P(0.5, -4.3));
    dish.cubicTo(P(0.55, -3.75), P(1.4, -3.75), P(1.45, -4.3));
    dish.closeSubpath();
    pg.shape(dish);
    pg.shape(cabin);
    pg.shape(circle(P(-0.25, -2.92), s * 0.46));
    face(pg, P(-0.25, -2.9), s * 0.52, 0);
    pg.shape(roundRect(QRectF(P(0.38, -3.1), P(0.8, -2.55)), s * 0.1));   // hatch
}

void station(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    for (double sx : {-1.0, 1.0}) {
        for (double sy : {-1.0, 1.0}) {
            const QRectF panel = QRectF(P(sx * 1.55, sy * 0.1), P(sx * 3.35, sy * 1.55)).normalized();
            pg.shape(panel);
            QPainterPath pane;
            pane.addRect(panel);
            linesInside(pg, pane, {segment(P(sx * 2.45, -2), P(sx * 2.45, 2))}, kDetail);
        }
    }
    pg.shape(roundRect(QRectF(P(-3.5, -0.2), P(3.5, 0.2)), s * 0.1));   // the truss the wings hang on
    for (double sx : {-1.0, 1.0})
        pg.shape(roundRect(QRectF(P(sx * 0.25, -0.45), P(sx * 1.45, 0.45)).normalized(), s * 0.3));
    // Dish on a mast above the hub, docking port below.
    pg.shape(tube(segment(P(0, -1.1), P(0.3, -1.85)), s * 0.22));
    QPainterPath dish;
    dish.moveTo(P(-0.25, -2.25));
    dish.quadTo(P(0.1, -1.55), P(0.85, -1.8));
    dish.closeSubpath();
    pg.shape(dish);
    pg.shape(roundRect(QRectF(P(-0.35, 1.0), P(0.35, 1.55)), s * 0.12));
    const QRectF hub(P(-0.65, -1.2), P(0.65, 1.2));
    pg.shape(roundRect(hub, s * 0.55));
    // A big round window with a crew member smiling out, a small one below.
    pg.shape(circle(P(0, -0.42), s * 0.42));
    face(pg, P(0, -0.4), s * 0.3, 0);
    pg.shape(circle(P(0, 0.6), s * 0.2));
}

void spacewalker(Page &pg, QPointF c, double s, double deg)
{
    QTransform t = placing(c, deg, s);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Legs bent a little, as if swimming; arms out, one reaching up.
    QPainterPath legL, legR, armL, armR;
    legL.moveTo(-0.25, 0.4);
    legL.quadTo(-0.45, 0.9, -0.3, 1.3);
    legR.moveTo(0.25, 0.4);
    legR.quadTo(0.55, 0.8, 0.7, 1.15);
    armL.moveTo(-0.4, -0.3);
    armL.quadTo(-0.9, -0.4, -1.05, -0.95);
    armR.moveTo(0.4, -0.25);
    armR.quadTo(0.85, -0.05, 1.1, 0.25);
    for (const QPainterPath &limb : {legL, legR, armL, armR}) pg.shape(M(tube(limb, 0.56)));   // chubby enough for a small hand to colour
    pg.shape(M(ellipse(QPointF(-0.3, 1.4), 0.34, 0.24)));    // boots
    pg.shape(M(ellipse(QPointF(0.78, 1.26), 0.34, 0.24)));
    pg.shape(M(circle(QPointF(-1.08, -1.02), 0.28)));        // gloves
    pg.shape(M(circle(QPointF(1.15, 0.3), 0.28)));
    pg.shape(M(roundRect(QRectF(-0.5, -0.55, 1.0, 1.15), 0.3)));   // the suit
    pg.shape(M(roundRect(QRectF(-0.32, -0.24, 0.64, 0.48), 0.1)));  // the chest panel
    pg.shape(M(circle(QPointF(0, -1.02), 0.6)));                // a round glass helmet, the face looking out through it
    pg.line(M(arc(QPointF(0, -1.02), 0.44, 0.44, 20, 50)), kDetail);   // shine on the glass
    face(pg, t.map(QPointF(0, -0.98)), s * 0.38, 0);
}

void landedUfo(Page &pg, QPointF feet, double s)
{
    const auto P = [&](double x, double y) { return feet + QPointF(x * s, y * s); };
    // Three sturdy legs, their tops hidden under the belly.
    for (double sx : {-1.0, 1.0}) {
        pg.shape(tube(segment(P(sx * 0.55, -0.9), P(sx * 1.02, -0.14)), s * 0.28));
        pg.shape(ellipse(P(sx * 1.05, -0.08), s * 0.24, s * 0.09));
    }
    pg.shape(tube(segment(P(0, -0.85), P(0, -0.15)), s * 0.28));
    pg.shape(ellipse(P(0, -0.08), s * 0.24, s * 0.09));
    pg.shape(ellipse(P(0, -0.98), s * 0.8, s * 0.3));   // the round belly under the rim
    // Glass dome with the pilot sitting inside: shoulders go down behind the rim.
    QPainterPath above;
    above.addRect(QRectF(P(-1, -2.7), P(1, -1.2)));
    pg.shape(ellipse(P(0, -1.45), s * 0.72, s * 0.98).intersected(above));
    const QPointF h = P(0, -1.98);
    const double hr = s * 0.27;
    pg.shape(ellipse(P(0, -1.55), s * 0.36, s * 0.26));
    // Round ears set into the head, so no pocket is shut between ear and head.
    for (double sx : {-1.0, 1.0}) pg.shape(circle(P(sx * 0.3, -2.11), s * 0.1));
    pg.shape(ellipse(h, hr * 1.05, hr));
    for (double sx : {-1.0, 1.0}) {
        const QPointF e = h + QPointF(sx * hr * 0.42, -hr * 0.12);
        pg.shape(ellipse(e, hr * 0.32, hr * 0.38), kDetail);
        pg.solid(ellipse(e + QPointF(sx * hr * 0.05, hr * 0.1), hr * 0.13, hr * 0.17));
    }
    pg.line(arc(h + QPointF(0, hr * 0.3), hr * 0.32, hr * 0.2, 200, 140), kDetail);
    pg.line(arc(P(0, -1.45), s * 0.6, s * 0.86, 14, 18), kDetail);   // shine on the glass
    // The rim in front, with lights round it.
    pg.shape(ellipse(P(0, -1.3), s * 1.3, s * 0.34));
    for (int i = -2; i <= 2; ++i) pg.shape(ellipse(P(i * 0.4, -1.24 + std::abs(i) * 0.01), s * 0.13, s * 0.095));   // the end ones well in from the rim
}

void astronaut(Page &pg, QPointF feet, double h)
{
    const double u = h / 10;   // one unit; the figure is ten units tall
    const QPointF neck = feet + QPointF(0, -u * 6.4);
    const QPointF head = neck + QPointF(0, -u * 1.7);
    const auto P = [&](double x, double y) { return neck + QPointF(x * u, y * u); };
    // Two legs with a clear gap between them, boots well apart.
    for (double sx : {-1.0, 1.0}) {
        pg.shape(roundRect(QRectF(P(sx * 0.35, 2.8), P(sx * 1.55, 5.7)).normalized(), u * 0.45));
        pg.shape(roundRect(QRectF(P(sx * 0.3, 5.5), P(sx * 1.85, 6.4)).normalized(), u * 0.4));
    }
    // Arms start well inside the body, so only the part outside shows: the left
    // one bends up at the elbow to wave, the right one comes down to the flag.
    QPainterPath la, ra;
    la.moveTo(P(-0.8, 1.0));
    la.lineTo(P(-2.3, 1.2));
    la.cubicTo(P(-3.15, 1.3), P(-3.0, 0.5), P(-2.95, -0.75));
    ra.moveTo(P(0.8, 1.0));
    ra.cubicTo(P(2.4, 1.0), P(3.3, 1.1), P(3.3, 2.0));
    ra.lineTo(P(3.3, 2.9));   // the forearm straight down the flagpole, wider than it, hiding it
    pg.shape(tube(la, u * 1.1));
    pg.shape(tube(ra, u * 1.1));
    pg.shape(ellipse(P(-2.95, -1.15), u * 0.72, u * 0.62));   // waving mitten
    pg.shape(ellipse(P(3.32, 3.25), u * 0.66, u * 0.6));      // the hand round the flagpole
    const QRectF body(P(-1.75, 0.15), P(1.75, 3.6));
    pg.shape(roundRect(body, u * 1.0));
    pg.shape(roundRect(QRectF(P(-1.0, 0.85), P(1.0, 2.25)), u * 0.3));   // chest pack
    for (double sx : {-1.0, 1.0}) pg.shape(circle(P(sx * 0.45, 1.55), u * 0.32), kDetail);
    pg.shape(roundRect(QRectF(P(-1.15, -0.4), P(1.15, 0.45)), u * 0.38));   // collar
    pg.shape(circle(head, u * 1.6));
    pg.shape(roundRect(QRectF(head.x() - u * 1.25, head.y() - u * 0.95, u * 2.5, u * 1.95), u * 0.85));
    face(pg, head + QPointF(0, u * 0.05), u * 0.95, 0);
    pg.line(arc(head, u * 1.38, u * 1.38, 125, 35), kDetail);   // shine on the glass
}

void sun(Page &pg, QPointF c, double r)
{
    QList<QPointF> ring;
    for (int i = 0; i < 28; ++i) ring << polar(c, r * (i % 2 ? 1.18 : 1.42), i * 360.0 / 28);
    pg.shape(smoothClosed(ring));
    pg.shape(circle(c, r));
    face(pg, c + QPointF(0, r * 0.08), r * 1.15, 1);   // a face that fills the disc
}

void ground(Page &pg, double top, const QList<QPointF> &craters, double craterR, int bumps, double phase)
{
    const double w = pg.width();
    if (bumps == 0) {
        pg.shape(ellipse(QPointF(w / 2, top + w * 1.2), w * 1.3, w * 1.2));
    } else {   // rolling hills, the rise of the world still showing
        QList<QPointF> pts;
        for (int i = 0; i <= 24; ++i) {
            const double x = -80 + (w + 160) * i / 24.0, t = (x - w / 2) / (w / 2);
            pts << QPointF(x, top + t * t * 90 - 30 * std::sin(bumps * kPi * i / 24.0 + phase));
        }
        QPainterPath land;
        land.moveTo(pts.first());
        for (int i = 1; i < pts.size(); ++i) {
            const QPointF m = (pts[i - 1] + pts[i]) / 2;
            land.quadTo(pts[i - 1], m);
        }
        land.lineTo(pts.last());
        land.lineTo(w + 80, pg.height() + 80);
        land.lineTo(-80, pg.height() + 80);
        land.closeSubpath();
        pg.shape(land);
    }
    for (int i = 0; i < craters.size(); ++i) {   // round bowls with a lip inside
        const double r = craterR * (i % 2 ? 0.8 : 1.0);
        pg.shape(ellipse(craters[i], r, r * 0.45));
        pg.line(arc(craters[i] + QPointF(0, r * 0.08), r * 0.5, r * 0.2, 210, 120), kDetail);
    }
}

void crescent(Page &pg, QPointF c, double r, double deg)
{
    const QPainterPath moon = circle(c, r).subtracted(circle(c + QPointF(r * 0.62, -r * 0.22), r * 0.76));   // plump, room for a face
    pg.shape(rotated(moon, c, deg));
    // A big sleepy eye and smile on the inner edge.
    const QPointF e = c + QPointF(-r * 0.5, -r * 0.12);
    pg.line(rotated(arc(e, r * 0.18, r * 0.13, 200, 140), c, deg), kLine);
    pg.line(rotated(arc(e + QPointF(r * 0.14, r * 0.42), r * 0.2, r * 0.14, 200, 140), c, deg), kLine);
}

void stars(Page &pg, int n, QRectF area, const std::function<bool(QPointF, double)> &free)
{
    QList<QPair<QPointF, double>> placed;
    for (int tries = 0; placed.size() < n && tries < 2000; ++tries) {
        const double r = pg.rand(50, 64);
        const QPointF c(pg.rand(area.left() + r, area.right() - r), pg.rand(area.top() + r, area.bottom() - r));
        bool clash = !free(c, r + 25);
        for (const auto &[q, rq] : placed)
            if (std::hypot(q.x() - c.x(), q.y() - c.y()) < r + rq + 90) clash = true;
        if (clash) continue;
        pg.shape(star(c, r, r * 0.5, placed.size() % 3 == 0 ? 4 : 5, pg.rand(-100, -80)));
        placed.append({c, r});
    }
}

} // namespace Cosmos
