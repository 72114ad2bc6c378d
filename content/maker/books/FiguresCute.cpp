#include "FiguresCute.h"
#include "Tube.h"

#include <algorithm>
#include <cmath>

using namespace Draw;

namespace Sweet {
namespace {

constexpr double kPi = 3.14159265358979323846;
} // namespace

void cloud(Page &pg, QPointF c, double w, double h, int bumps, double turn)
{
    // turn shifts the puffs round and sizes them unevenly, so no two clouds match.
    // Neighbouring puffs always overlap, so they meet in clear notches and no flat run of
    // the middle shows between them underneath.
    QPainterPath p = ellipse(c, w * 0.4, h * 0.32);
    const double gap = 2 * kPi * std::sqrt((std::pow(w * 0.38, 2) + std::pow(h * 0.3, 2)) / 2) / bumps;
    for (int i = 0; i < bumps; ++i) {
        const double a = i * 2 * kPi / bumps + turn;
        const double wobble = 1 + 0.15 * std::sin(i * 2.3 + turn * 3);
        const double r = std::sin(a) < 0 ? h * 0.3 * wobble : std::max(h * 0.27 * wobble, gap * 0.62);   // bigger puffs on top
        p = p.united(circle(c + QPointF(std::cos(a) * w * 0.38, std::sin(a) * h * 0.3), r));
    }
    pg.shape(p.simplified());
}

void cupcake(Page &pg, QPointF base, double s)
{
    const auto P = [&](double x, double y) { return base + QPointF(x * s, y * s); };
    // The stand: foot, stem, plate.
    pg.shape(ellipse(P(0, -0.05), s * 0.45, s * 0.1));
    pg.shape(roundRect(QRectF(P(-0.1, -0.5), P(0.1, -0.05)), s * 0.05));
    pg.shape(ellipse(P(0, -0.55), s * 1.25, s * 0.16));
    // Wrapper with pleats.
    const QPainterPath cup = polygon({P(-0.85, -1.45), P(0.85, -1.45), P(0.65, -0.6), P(-0.65, -0.6)});
    pg.shape(cup);
    pg.painter().save();
    pg.painter().setClipPath(cup);
    for (int i = -2; i <= 2; ++i) pg.line(segment(P(i * 0.3, -1.5), P(i * 0.23, -0.5)), kLine);
    pg.painter().restore();
    // Swirl: three tiers, each narrower, the top one curling to a point.
    // The curl goes down first, so the top tier hides its flat foot.
    QPainterPath curl;
    curl.moveTo(P(-0.42, -2.4));   // a soft peak, both sides round, the tip leaning a little
    curl.cubicTo(P(-0.4, -2.72), P(-0.08, -2.78), P(0.06, -2.93));
    curl.cubicTo(P(0.22, -2.78), P(0.44, -2.68), P(0.42, -2.4));
    curl.closeSubpath();
    pg.shape(curl);
    const double tiers[][3] = {{-1.55, 1.05, 0.3}, {-1.95, 0.8, 0.28}, {-2.3, 0.52, 0.25}};
    for (const auto &t : tiers) pg.shape(roundRect(QRectF(P(-t[1], t[0] - t[2]), P(t[1], t[0] + t[2])), s * t[2]));
    face(pg, P(0, -1.55), s * 0.36, 0);
    for (const QPointF d : {QPointF(-0.5, -1.98), QPointF(0.45, -1.92), QPointF(-0.15, -2.3), QPointF(0.2, -2.35), QPointF(-0.05, -1.9)})
        pg.solid(rotated(roundRect(QRectF(P(d.x() - 0.06, d.y() - 0.02), P(d.x() + 0.06, d.y() + 0.02)), s * 0.02), P(d.x(), d.y()), d.x() * 90));
}

void heartFriend(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    // Legs and shoes under the point, arms out from the sides.
    for (double sx : {-1.0, 1.0}) {
        pg.shape(tube(P(sx * 0.18, 0.6), P(sx * 0.26, 1.05), s * 0.1));
        pg.shape(ellipse(P(sx * 0.32, 1.08), s * 0.16, s * 0.08));
        QPainterPath arm;   // shoulder, a round elbow, forearm to the hand: the raised one bent up, the other held out
        arm.moveTo(P(sx * 0.78, 0.12));
        if (sx < 0) arm.cubicTo(P(-1.0, 0.24), P(-1.16, 0.16), P(-1.15, -0.3));
        else arm.cubicTo(P(0.95, 0.2), P(1.1, 0.22), P(1.15, 0.34));
        pg.shape(tube(arm, s * 0.13));
        const QPointF hand = P(sx * 1.15, sx < 0 ? -0.34 : 0.34);   // a mitten: the thumb part of one outline, no cell of its own
        pg.shape(circle(hand, s * 0.1).united(circle(hand + QPointF(s * 0.075, -s * 0.07), s * 0.055)).simplified());
    }
    const auto heartPath = [&](double k, QPointF o) {
        const auto Q = [&](double x, double y) { return o + QPointF(x * s * k, y * s * k); };
        QPainterPath p;
        p.moveTo(Q(0, -0.45));
        p.cubicTo(Q(-0.15, -0.85), Q(-0.95, -0.9), Q(-0.95, -0.25));
        p.cubicTo(Q(-0.95, 0.25), Q(-0.35, 0.55), Q(0, 0.95));
        p.cubicTo(Q(0.35, 0.55), Q(0.95, 0.25), Q(0.95, -0.25));
        p.cubicTo(Q(0.95, -0.9), Q(0.15, -0.85), Q(0, -0.45));
        p.closeSubpath();
        return p;
    };
    pg.shape(heartPath(1.0, c), 12);
    pg.line(heartPath(0.8, P(0, 0.02)), kLine);
    face(pg, P(0, 0.0), s * 0.36, 0);   // a smile, no thin open mouth to colour
    // A bow tied on top of the left lobe.
    const QPointF knot = P(-0.5, -0.77);   // on the outline, the loops crossing it steeply
    QPainterPath bow;
    for (double sx : {-1.0, 1.0}) bow = bow.united(rotated(ellipse(knot + QPointF(sx * s * 0.19, 0), s * 0.2, s * 0.12), knot, -20 + sx * 20));
    bow = bow.united(circle(knot, s * 0.09));   // loops and knot one outline: no pocket where they meet
    pg.shape(bow.simplified());
    pg.shape(circle(knot, s * 0.09));
}

void bird(Page &pg, QPointF c, double r)
{
    // A plump round bird: a fan tail, a head grown from the body, a wing
    // folded on its side and a beak big enough to colour.
    QPainterPath tail;
    tail.moveTo(c + QPointF(r * 0.6, -r * 0.1));
    tail.quadTo(c + QPointF(r * 1.3, -r * 0.9), c + QPointF(r * 1.7, -r * 0.55));
    tail.quadTo(c + QPointF(r * 1.45, -r * 0.1), c + QPointF(r * 1.75, r * 0.25));
    tail.quadTo(c + QPointF(r * 1.2, r * 0.45), c + QPointF(r * 0.6, r * 0.35));
    tail.closeSubpath();
    pg.shape(tail);
    pg.shape(polygon({c + QPointF(-r * 1.0, -r * 0.9), c + QPointF(-r * 1.95, -r * 0.45), c + QPointF(-r * 0.95, -r * 0.05)}));   // beak
    pg.shape(ellipse(c, r * 1.05, r * 0.85).united(circle(c + QPointF(-r * 0.6, -r * 0.5), r * 0.58)).simplified());
    QPainterPath wing;
    wing.moveTo(c + QPointF(-r * 0.25, -r * 0.05));
    wing.cubicTo(c + QPointF(r * 0.1, -r * 0.55), c + QPointF(r * 0.8, -r * 0.35), c + QPointF(r * 0.75, r * 0.1));
    wing.cubicTo(c + QPointF(r * 0.55, r * 0.5), c + QPointF(-r * 0.1, r * 0.45), c + QPointF(-r * 0.25, -r * 0.05));
    pg.shape(wing);
    pg.solid(ellipse(c + QPointF(-r * 0.72, -r * 0.62), r * 0.1, r * 0.12));
}

void rainbow(Page &pg, QPointF c, double r, double band, int bands)
{
    for (int i = 0; i < bands; ++i) {
        const double ro = r - i * band, ri = ro - band;
        QPainterPath outer, inner;
        outer.moveTo(c.x() - ro, c.y());
        outer.arcTo(QRectF(c.x() - ro, c.y() - ro, 2 * ro, 2 * ro), 180, -180);
        outer.closeSubpath();
        inner.moveTo(c.x() - ri, c.y());
        inner.arcTo(QRectF(c.x() - ri, c.y() - ri, 2 * ri, 2 * ri), 180, -180);
        inner.closeSubpath();
        pg.shape(outer.subtracted(inner));
    }
}

void jellyfish(Page &pg, QPointF c, double s)
{
    // Three broad wavy ribbons, wide enough for a crayon.
    for (int i = 0; i < 3; ++i) {
        const double x = (-0.5 + i * 0.5) * s;   // apart enough that the sea between them is no sliver
        QPainterPath t;
        t.moveTo(c + QPointF(x, s * 0.1));
        t.cubicTo(c + QPointF(x + s * 0.18, s * 0.45), c + QPointF(x - s * 0.18, s * 0.7), c + QPointF(x + s * 0.05, s * 1.05));
        pg.shape(tube(t, s * 0.27));
    }
    QPainterPath bell;
    bell.moveTo(c + QPointF(-s * 0.75, s * 0.15));
    bell.cubicTo(c + QPointF(-s * 0.8, -s * 0.85), c + QPointF(s * 0.8, -s * 0.85), c + QPointF(s * 0.75, s * 0.15));
    for (int i = 0; i < 5; ++i) {
        const double x0 = 0.75 - i * 0.3, x1 = x0 - 0.3;
        bell.quadTo(c + QPointF((x0 + x1) / 2 * s, s * 0.35), c + QPointF(x1 * s, s * 0.15));
    }
    bell.closeSubpath();
    pg.shape(bell);
    face(pg, c + QPointF(0, -s * 0.2), s * 0.35, 1);
}

void succulent(Page &pg, QPointF base, double s)
{
    const auto P = [&](double x, double y) { return base + QPointF(x * s, y * s); };
    for (const double deg : {-150.0, -30.0, -122.0, -58.0, -90.0})
        pg.shape(leaf(P(0, -0.95), polar(P(0, -0.95), s * (deg == -90.0 ? 0.85 : 0.75), deg), s * 0.3));
    QPainterPath pot;
    pot.moveTo(P(-0.7, -1.0));
    pot.lineTo(P(0.7, -1.0));
    pot.cubicTo(P(0.7, -0.35), P(0.55, 0), P(0.35, 0));   // a flat foot to stand on
    pot.lineTo(P(-0.35, 0));
    pot.cubicTo(P(-0.55, 0), P(-0.7, -0.35), P(-0.7, -1.0));
    pot.closeSubpath();
    pg.shape(pot);
    pg.shape(roundRect(QRectF(P(-0.8, -1.12), P(0.8, -0.88)), s * 0.08));
    pg.painter().save();
    pg.painter().setClipPath(pot);
    pg.line(wave(base.y() - s * 0.45, base.x() - s, base.x() + s, s * 0.06, 3), kLine);
    pg.painter().restore();
}

void balloon(Page &pg, QPointF c, double r, QPointF tail, int kind)
{
    // kind 0: an egg, shine on the left; 1: a round one, shine on the right; 2: a heart.
    const double k = std::max(r * 0.27, 42.0);   // a knot big enough to colour, however small the balloon
    const QPointF knot = c + QPointF(0, kind == 1 ? r * 1.0 : r * 1.2);
    QPainterPath string;
    string.moveTo(knot);
    const QPointF d = tail - knot;
    string.cubicTo(knot + d * 0.3 + QPointF(r * 0.4, 0), knot + d * 0.6 - QPointF(r * 0.4, 0), tail);
    pg.line(string, kDetail);
    pg.shape(roundRect(QRectF(knot.x() - k * 0.75, knot.y() - k * 0.4, k * 1.5, k * 1.6), k * 0.4));   // a fat knot, well clear of the balloon's edge
    if (kind == 1) {
        pg.shape(circle(c, r * 1.0));
        pg.line(arc(c, r * 0.7, r * 0.7, 20, 55), kDetail);
    } else if (kind == 2) {
        pg.shape(heart(c + QPointF(0, r * 0.1), r * 1.15));
        pg.line(arc(c + QPointF(-r * 0.35, -r * 0.05), r * 0.28, r * 0.28, 110, 70), kDetail);
    } else {
        QPainterPath egg;
        egg.moveTo(c + QPointF(0, -r * 1.05));
        egg.cubicTo(c + QPointF(r * 1.3, -r * 1.05), c + QPointF(r * 0.9, r * 1.0), c + QPointF(0, r * 1.2));
        egg.cubicTo(c + QPointF(-r * 0.9, r * 1.0), c + QPointF(-r * 1.3, -r * 1.05), c + QPointF(0, -r * 1.05));
        egg.closeSubpath();
        pg.shape(egg);
        pg.line(arc(c, r * 0.65, r * 0.75, 110, 50), kDetail);   // shine
    }
}

void cactusFlower(Page &pg, QPointF c, double r)
{
    // Five broad round petals in one outline round a big middle: nothing too small to colour.
    QPainterPath petals;
    for (int i = 0; i < 5; ++i) petals = petals.united(circle(polar(c, r * 0.62, -90 + i * 72), r * 0.52));
    pg.shape(petals.simplified());
    pg.shape(circle(c, r * 0.45));
}

} // namespace Sweet
