#include "FiguresButterflies.h"
#include "FiguresFlora.h"
#include "Tube.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Draw;

namespace Butterflies {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The right-hand wings of each kind, upright, body along the y axis, in units
// of s (scaled later).
QPainterPath upperWing(Kind kind)
{
    QPainterPath p;
    switch (kind) {
    case Kind::Round:
        p.moveTo(0, -0.05);
        p.cubicTo(0.3, -0.95, 1.1, -1.05, 0.98, -0.45);
        p.cubicTo(0.92, -0.08, 0.5, 0.05, 0, 0.02);
        break;
    case Kind::Swallowtail:   // a full sail, its tip rounded and its outer edge bowed
        p.moveTo(0, -0.05);
        p.cubicTo(0.18, -0.7, 0.72, -0.98, 1.02, -0.88);
        p.cubicTo(1.12, -0.62, 0.96, -0.14, 0, 0.03);
        break;
    case Kind::Monarch:
        p.moveTo(0, -0.05);
        p.cubicTo(0.2, -0.8, 0.9, -1.05, 1.1, -0.82);
        p.cubicTo(1.02, -0.3, 0.6, 0.02, 0, 0.02);
        break;
    case Kind::Longtail:
        p.moveTo(0, -0.05);
        p.cubicTo(0.3, -0.7, 0.85, -0.95, 1.0, -0.7);
        p.cubicTo(1.05, -0.35, 0.7, 0.0, 0, 0.02);
        break;
    case Kind::Moth:
        p.moveTo(0, -0.02);   // from the thorax, well clear of the head
        p.cubicTo(0.35, -0.38, 0.85, -0.62, 1.12, -0.55);
        p.cubicTo(1.2, -0.35, 1.0, 0.02, 0.75, 0.12);
        p.cubicTo(0.5, 0.2, 0.2, 0.15, 0, 0.12);
        break;
    case Kind::Scallop:
        p.moveTo(0, -0.05);
        p.cubicTo(0.2, -0.7, 0.55, -0.98, 0.82, -0.94);
        p.quadTo(0.98, -0.82, 0.9, -0.66);
        p.quadTo(1.02, -0.5, 0.9, -0.36);
        p.quadTo(0.96, -0.16, 0.7, -0.06);
        p.cubicTo(0.45, 0.04, 0.2, 0.04, 0, 0.02);
        break;
    case Kind::Hook:
        p.moveTo(0, -0.05);
        p.cubicTo(0.3, -0.75, 0.75, -0.95, 1.08, -1.0);
        p.cubicTo(0.92, -0.82, 1.02, -0.4, 0.8, -0.14);
        p.cubicTo(0.6, 0.02, 0.3, 0.04, 0, 0.02);
        break;
    case Kind::Glider:
        p.moveTo(0, -0.05);
        p.cubicTo(0.35, -0.45, 0.9, -0.72, 1.16, -0.64);
        p.cubicTo(1.24, -0.5, 0.9, -0.12, 0, 0.02);
        break;
    case Kind::Skipper:
        p.moveTo(0, -0.05);
        p.lineTo(0.62, -0.78);
        p.quadTo(0.8, -0.86, 0.82, -0.66);
        p.lineTo(0.7, -0.12);
        p.quadTo(0.4, 0.05, 0, 0.02);
        break;
    case Kind::BigHind:
        p.moveTo(0, -0.05);
        p.cubicTo(0.15, -0.6, 0.6, -0.8, 0.72, -0.55);
        p.cubicTo(0.8, -0.3, 0.5, -0.05, 0, 0.02);
        break;
    case Kind::Fan:
        p.moveTo(0, -0.05);
        p.lineTo(0.7, -0.92);
        p.quadTo(0.98, -0.82, 1.0, -0.55);
        p.lineTo(0.92, -0.2);
        p.quadTo(0.5, 0.05, 0, 0.02);
        break;
    case Kind::Lobed:
        p.moveTo(0, -0.05);
        p.cubicTo(0.1, -0.8, 0.6, -0.9, 0.95, -0.8);
        p.cubicTo(1.1, -0.55, 1.0, -0.15, 0.7, -0.05);
        p.cubicTo(0.4, 0.04, 0.2, 0.04, 0, 0.02);
        break;
    case Kind::Morpho:
        p.moveTo(0, -0.05);
        p.cubicTo(0.25, -0.9, 1.0, -1.1, 1.1, -0.75);
        p.cubicTo(1.12, -0.4, 0.8, -0.05, 0, 0.02);
        break;
    case Kind::Blue:
        p.moveTo(0, -0.05);
        p.cubicTo(0.2, -0.75, 0.75, -0.95, 0.92, -0.7);
        p.cubicTo(1.0, -0.4, 0.6, -0.02, 0, 0.02);
        break;
    case Kind::Luna:   // a straight leading edge, the tip swept back
        p.moveTo(0, -0.04);
        p.cubicTo(0.3, -0.55, 0.75, -0.85, 1.02, -0.8);
        p.cubicTo(1.08, -0.5, 0.85, -0.1, 0.55, 0.05);
        p.cubicTo(0.35, 0.1, 0.15, 0.06, 0, 0.06);
        break;
    case Kind::Heart: {
        // No boolean operations here: in these small units they would flatten the curves.
        const QPointF c(0.48, -0.42);
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(std::atan2(-c.y(), -c.x()) * 180 / kPi - 90);   // the point of the heart at the body
        t.translate(-c.x(), -c.y());
        // A heart whose cleft is a soft dip rather than a sharp notch.
        const double r = 0.55;
        QPainterPath h;
        h.moveTo(c + QPointF(0, 0.9 * r));
        h.cubicTo(c + QPointF(-1.2 * r, 0.1 * r), c + QPointF(-0.9 * r, -0.9 * r), c + QPointF(-0.14 * r, -0.44 * r));
        h.quadTo(c + QPointF(0, -0.3 * r), c + QPointF(0.14 * r, -0.44 * r));
        h.cubicTo(c + QPointF(0.9 * r, -0.9 * r), c + QPointF(1.2 * r, 0.1 * r), c + QPointF(0, 0.9 * r));
        h.closeSubpath();
        p = t.map(h);
        break;
    }
    }
    p.closeSubpath();
    return p;
}

QPainterPath lowerWing(Kind kind)
{
    QPainterPath p;
    p.moveTo(0, 0.02);
    switch (kind) {
    case Kind::Swallowtail:
        p.cubicTo(0.5, -0.02, 0.8, 0.2, 0.76, 0.42);
        p.cubicTo(0.73, 0.54, 0.64, 0.6, 0.58, 0.63);   // round, then running smoothly on into a tail
        p.cubicTo(0.6, 0.72, 0.62, 0.8, 0.62, 0.88);
        p.cubicTo(0.62, 0.98, 0.48, 0.98, 0.48, 0.88);   // its tip a round spoon
        p.cubicTo(0.48, 0.8, 0.46, 0.74, 0.42, 0.68);
        p.cubicTo(0.26, 0.66, 0.1, 0.5, 0, 0.15);
        break;
    case Kind::Monarch:
        p.cubicTo(0.7, 0.0, 0.85, 0.5, 0.55, 0.72);
        p.cubicTo(0.35, 0.85, 0.1, 0.55, 0, 0.15);
        break;
    case Kind::Heart:
        p.cubicTo(0.5, 0.02, 0.62, 0.4, 0.42, 0.55);
        p.cubicTo(0.25, 0.66, 0.08, 0.45, 0, 0.15);
        break;
    case Kind::Longtail:
        p.cubicTo(0.55, 0.0, 0.75, 0.3, 0.55, 0.55);
        p.cubicTo(0.5, 0.66, 0.5, 0.85, 0.56, 1.0);   // the ribbon tail, ending in a round paddle
        p.cubicTo(0.6, 1.14, 0.4, 1.18, 0.38, 1.04);
        p.cubicTo(0.32, 0.8, 0.2, 0.6, 0, 0.15);
        break;
    case Kind::Moth:
        p.moveTo(0, 0.1);
        p.cubicTo(0.4, 0.12, 0.62, 0.3, 0.5, 0.5);
        p.cubicTo(0.38, 0.66, 0.12, 0.55, 0, 0.3);
        break;
    case Kind::Morpho:   // a scalloped edge
        p.cubicTo(0.6, 0.0, 0.95, 0.2, 0.9, 0.42);
        p.quadTo(0.85, 0.6, 0.7, 0.62);
        p.quadTo(0.62, 0.8, 0.45, 0.76);
        p.quadTo(0.3, 0.85, 0.2, 0.7);
        p.cubicTo(0.1, 0.55, 0.03, 0.4, 0, 0.15);
        break;
    case Kind::Blue:
        p.cubicTo(0.6, 0.02, 0.82, 0.35, 0.62, 0.6);
        p.cubicTo(0.45, 0.78, 0.12, 0.6, 0, 0.15);
        break;
    case Kind::Luna:   // a broad round wing, a slender tail tapering from its back edge
        p.moveTo(0, 0.06);
        p.cubicTo(0.5, -0.02, 0.84, 0.2, 0.78, 0.46);
        p.cubicTo(0.74, 0.62, 0.62, 0.7, 0.5, 0.74);
        p.cubicTo(0.54, 0.86, 0.6, 0.98, 0.62, 1.08);
        p.quadTo(0.63, 1.16, 0.56, 1.12);
        p.cubicTo(0.5, 1.0, 0.44, 0.88, 0.37, 0.76);
        p.cubicTo(0.22, 0.72, 0.06, 0.5, 0, 0.2);
        break;
    case Kind::Round:   // its top edge tucked up under the upper wing, so no sliver pinches between them
        p.cubicTo(0.5, -0.16, 0.85, 0.3, 0.6, 0.7);
        p.cubicTo(0.45, 0.94, 0.1, 0.66, 0, 0.15);   // leaving the bottom along the same line, no corner
        break;
    case Kind::Scallop:
        p.cubicTo(0.5, 0.0, 0.75, 0.2, 0.7, 0.38);
        p.quadTo(0.72, 0.56, 0.52, 0.6);
        p.quadTo(0.42, 0.8, 0.24, 0.66);
        p.cubicTo(0.1, 0.55, 0.04, 0.4, 0, 0.15);
        break;
    case Kind::Hook:
        p.cubicTo(0.5, 0.0, 0.78, 0.25, 0.78, 0.55);   // a small point at the back
        p.cubicTo(0.55, 0.72, 0.15, 0.6, 0, 0.15);
        break;
    case Kind::Glider:
        p.cubicTo(0.4, 0.0, 0.58, 0.3, 0.4, 0.46);
        p.cubicTo(0.24, 0.58, 0.06, 0.38, 0, 0.15);
        break;
    case Kind::Skipper:
        p.lineTo(0.55, 0.12);
        p.quadTo(0.66, 0.3, 0.48, 0.44);
        p.lineTo(0, 0.15);
        break;
    case Kind::BigHind:
        p.cubicTo(0.7, -0.05, 1.0, 0.4, 0.78, 0.78);
        p.cubicTo(0.55, 1.05, 0.12, 0.75, 0, 0.15);
        break;
    case Kind::Fan:
        p.lineTo(0.8, 0.2);
        p.quadTo(0.84, 0.62, 0.55, 0.72);
        p.lineTo(0, 0.15);
        break;
    case Kind::Lobed:
        p.cubicTo(0.55, 0.0, 0.8, 0.15, 0.74, 0.38);
        p.cubicTo(0.7, 0.5, 0.58, 0.54, 0.5, 0.52);   // the first lobe rounding under into a soft dip
        p.cubicTo(0.44, 0.51, 0.42, 0.56, 0.42, 0.62);
        p.cubicTo(0.4, 0.76, 0.3, 0.8, 0.2, 0.72);
        p.cubicTo(0.08, 0.6, 0.03, 0.4, 0, 0.15);
        break;
    }
    p.closeSubpath();
    return p;
}

// Where a spot sits on each wing, and how big it is.
struct Spot {
    QPointF at;
    double r;
};
Spot upperSpot(Kind kind)
{
    switch (kind) {
    case Kind::Swallowtail: return {{0.62, -0.58}, 0.17};
    case Kind::Monarch: return {{0.66, -0.6}, 0.17};
    case Kind::Heart: return {{0.4, -0.35}, 0.15};   // clear of the notch between the lobes
    case Kind::Longtail: return {{0.58, -0.45}, 0.17};
    case Kind::Moth: return {{0.7, -0.26}, 0.15};
    case Kind::Scallop: return {{0.52, -0.5}, 0.18};
    case Kind::Hook: return {{0.6, -0.5}, 0.16};
    case Kind::Glider: return {{0.72, -0.42}, 0.12};
    case Kind::Skipper: return {{0.5, -0.42}, 0.14};
    case Kind::BigHind: return {{0.42, -0.4}, 0.14};
    case Kind::Fan: return {{0.6, -0.5}, 0.17};
    case Kind::Lobed: return {{0.58, -0.46}, 0.2};
    case Kind::Morpho: return {{0.68, -0.55}, 0.13};
    case Kind::Blue: return {{0.5, -0.45}, 0.15};
    case Kind::Luna: return {{0.6, -0.42}, 0.12};
    case Kind::Round: break;
    }
    return {{0.6, -0.48}, 0.21};
}
Spot lowerSpot(Kind kind)
{
    switch (kind) {
    case Kind::Swallowtail: return {{0.4, 0.32}, 0.13};
    case Kind::Monarch: return {{0.45, 0.36}, 0.14};
    case Kind::Heart: return {{0.3, 0.3}, 0.11};
    case Kind::Longtail: return {{0.36, 0.3}, 0.12};
    case Kind::Moth: return {{0.3, 0.34}, 0.1};
    case Kind::Scallop: return {{0.4, 0.32}, 0.13};
    case Kind::Hook: return {{0.42, 0.3}, 0.13};
    case Kind::Glider: return {{0.28, 0.28}, 0.1};
    case Kind::Skipper: return {{0.32, 0.22}, 0.09};
    case Kind::BigHind: return {{0.48, 0.44}, 0.2};
    case Kind::Fan: return {{0.46, 0.36}, 0.14};
    case Kind::Lobed: return {{0.42, 0.26}, 0.12};
    case Kind::Morpho: return {{0.52, 0.34}, 0.12};
    case Kind::Blue: return {{0.36, 0.32}, 0.13};
    case Kind::Luna: return {{0.4, 0.3}, 0.1};
    case Kind::Round: break;
    }
    return {{0.42, 0.38}, 0.14};
}

} // namespace

namespace {

// A caterpillar's face: two bead eyes set wide and a small smile, no cheeks.
void caterpillarFace(Page &pg, QPointF c, double r)
{
    for (const double sx : {-1.0, 1.0})
        pg.solid(circle(c + QPointF(sx * r * 0.38, -r * 0.12), std::max(5.0, r * 0.15)));
    pg.line(arc(c + QPointF(0, r * 0.12), r * 0.3, r * 0.24, 200, 140), std::max(4.0, r * 0.08));
}

// The eye-spot or the edge band's panel: the wing shrunk about a point inside it.
QPainterPath panel(const QPainterPath &wing, double k, double shiftX = 0)
{
    const QPointF m = wing.boundingRect().center();
    QTransform in;
    in.translate(m.x() + shiftX, m.y());
    in.scale(k, k);
    in.translate(-m.x(), -m.y());
    return in.map(wing);
}

void openWings(Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, bool withFace, double farScale, double raise = 0)
{
    QTransform t = placing(c, rot, s);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto wingWithin = [&](const QPainterPath &wing, const std::function<void()> &inside) {
        pg.shape(M(wing));
        pg.painter().save();
        pg.painter().setClipPath(M(wing));
        inside();
        pg.painter().restore();
        pg.line(M(wing), kLine);
    };
    // An edge band cut into cells by veins running out from a panel inside.
    // A tailed hind wing gets a round panel in its round part, so the band
    // never runs down the tail as a sliver.
    const bool tailed = kind == Kind::Swallowtail || kind == Kind::Longtail;
    const auto cells = [&](const QPainterPath &wing, bool isUpper, double side, QPointF spot) {
        const bool round = tailed && !isUpper;
        const QPointF mid = round ? spot : wing.boundingRect().center();
        // a tailed hind wing's veins run out to its edge, never down the tail, so the spot is no lollipop
        const QList<double> angles = isUpper ? QList<double>{-105, -50, 0} : round ? QList<double>{0, 40} : QList<double>{25, 80};
        for (double a : angles)
            pg.line(M(segment(mid, mid + QPointF(side * std::cos(a * kPi / 180), std::sin(a * kPi / 180)) * 2.0)), kDetail);
        pg.shape(M(round ? Draw::ellipse(spot, 0.17, 0.15) : panel(wing, 0.56, side * 0.04)), kDetail);   // clear of the body
    };
    // A monarch's veins: a middle cell, and veins from it out to the edge
    // that split the rest of the wing into a fan of cells.
    const auto veined = [&](const QPainterPath &wing, bool isUpper, double side) {
        // A small cell near the body, the veins fanning out from it right to the edge.
        const QPointF o(side * (isUpper ? 0.3 : 0.26), isUpper ? -0.24 : 0.22);
        QTransform in;
        in.translate(o.x(), o.y());
        in.scale(0.36, 0.36);
        in.translate(-o.x(), -o.y());
        // few enough veins that the wing stays a handful of big cells
        const QList<double> angles = isUpper ? QList<double>{-80, -32, 10} : QList<double>{22, 80};
        for (double a : angles)
            pg.line(M(segment(o, o + QPointF(side * std::cos(a * kPi / 180), std::sin(a * kPi / 180)) * 2.0)), kDetail);
        pg.shape(M(in.map(wing)), kDetail);
    };
    // Stripes across the fore wing from its front edge, one down the hind
    // wing, and a round spot at the tail's root.
    const auto stripes = [&](bool isUpper, double side, QPointF spot) {
        const QList<double> xs = isUpper ? QList<double>{0.3, 0.62} : QList<double>{0.3};
        for (double x : xs) {   // each bowed a little outwards, as a tiger's stripes follow the wing's curve
            QPainterPath stripe(QPointF(side * (x + 0.2), -1.2));
            stripe.quadTo(QPointF(side * (x + 0.16), -0.15), QPointF(side * (x - 0.12), 0.9));
            pg.line(M(stripe), kDetail);
        }
        if (!isUpper)
            pg.shape(M(circle(spot + QPointF(side * 0.12, 0.14), 0.09)), kDetail);
    };
    const bool moth = kind == Kind::Moth || kind == Kind::Luna;
    for (double side : {-1.0, 1.0}) {
        if (side > 0 && farScale != 1)
            continue;   // the near wings come after the body
        QTransform m, mh;   // raised wings swing up about their roots, the hind ones less
        m.translate(side * raise / 150, raise / 300);   // their roots apart, so the feelers have room between them
        m.rotate(-side * raise);
        m.scale(side * (side < 0 ? farScale : 1), 1);
        mh.rotate(-side * raise * 0.6);
        mh.scale(side * (side < 0 ? farScale : 1), 1);
        const QPainterPath upper = m.map(upperWing(kind)), lower = mh.map(lowerWing(kind));
        for (const bool isUpper : {false, true}) {
            const QPainterPath &wing = isUpper ? upper : lower;
            wingWithin(wing, [&] {
                const Spot sp = isUpper ? upperSpot(kind) : lowerSpot(kind);
                const QPointF at = (isUpper ? m : mh).map(sp.at);
                switch (marks) {
                case Marks::Spots:
                    pg.shape(M(circle(at, sp.r)), kDetail);
                    break;
                case Marks::Hearts:
                    pg.shape(M(heart(at, sp.r * 1.05)), kDetail);
                    break;
                case Marks::Border: {   // an edge band all round the wing
                    QTransform in = placing(QPointF(side * 0.06, 0), 0, 0.6);
                    pg.shape(M(in.map(wing)), kDetail);
                    break;
                }
                case Marks::Cells:
                    cells(wing, isUpper, side, at);
                    break;
                case Marks::Eyes:
                    pg.shape(M(circle(at, sp.r * 1.3)), kDetail);
                    if (sp.r * 0.6 * s >= 22)   // the eye's pupil only where it is big enough to fill
                        pg.shape(M(circle(at, sp.r * 0.6)), kDetail);
                    break;
                case Marks::Veins: {   // a few veins in from the edge; they stop short of the body so cut no wedges
                    const QList<double> angles = isUpper ? QList<double>{-30} : QList<double>{38};
                    for (double a : angles) {
                        const double ar = a * kPi / 180;
                        pg.line(M(segment(QPointF(side * 0.34 * std::cos(ar), 0.34 * std::sin(ar)),
                                          QPointF(side * 1.6 * std::cos(ar), 1.6 * std::sin(ar)))), kDetail);
                    }
                    break;
                }
                case Marks::Veined:
                    veined(wing, isUpper, side);
                    break;
                case Marks::Stripes:
                    stripes(isUpper, side, at);
                    break;
                case Marks::Plain:
                    break;
                }
            });
        }
    }
    for (double side : {1.0, -1.0}) {
        if (moth) {   // a moth's feelers: a shaft with a comb of barbs each side, open at their tips
            const QPointF a0(side * 0.03, -0.3), a1(side * 0.1, -0.62), a2(side * 0.44, -0.8);
            QPainterPath ant;
            ant.moveTo(a0);
            ant.quadTo(a1, a2);
            pg.line(M(ant), 9);
            const QPointF w0 = t.map(a0), w2 = t.map(a2);
            const double len = std::hypot(w2.x() - w0.x(), w2.y() - w0.y());
            const int n = int(len / 24);
            for (int i = 2; i < n; ++i) {
                const double u = i / double(n);
                const QPointF at = t.map(ant.pointAtPercent(u));
                const QPointF ahead = t.map(ant.pointAtPercent(std::min(1.0, u + 0.02)));
                QPointF d = ahead - at;
                d /= std::hypot(d.x(), d.y());
                const QPointF nrm(-d.y(), d.x());
                const double bl = 34 * (1 - 0.7 * u);
                for (double k : {-1.0, 1.0})
                    pg.line(segment(at, at + (nrm * k + d * 0.7) * bl), 6);
            }
            continue;
        }
        // Antennae with solid knobs (a knob that small could not be filled
        // anyway), standing nearly upright so they stay in the gap between the
        // upper wings and never cut across a wing.
        // Heart wings rise close to the head, so theirs stand straighter.
        // Raised wings close over the head, so the feelers stay short between them.
        const QPointF tip = raise > 0 ? QPointF(side * 0.11, -0.7) : kind == Kind::Heart ? QPointF(side * 0.11, -0.84) : QPointF(side * 0.13, -0.86);
        QPainterPath ant;
        ant.moveTo(side * 0.03, -0.3);
        ant.quadTo(side * 0.03, -0.66, tip.x(), tip.y());
        // Each kind ends its feelers its own way: a round knob, a long club, or a tip curled outwards.
        switch (int(kind) % 3) {
        case 0:
            pg.line(M(ant), kDetail);
            pg.solid(M(circle(tip, 14 / s)));
            break;
        case 1: {
            pg.line(M(ant), kDetail);
            const QPointF d = t.map(tip) - t.map(QPointF(side * 0.03, -0.66));
            const double deg = std::atan2(d.y(), d.x()) * 180 / kPi;
            pg.solid(rotated(Draw::ellipse(t.map(tip), 17, 11), t.map(tip), deg));   // a plump club, never a flat paddle
            break;
        }
        default:
            ant.quadTo(tip.x() + side * 0.1, tip.y() - 0.04, tip.x() + side * 0.09, tip.y() + 0.05);
            pg.line(M(ant), kDetail);
            pg.solid(M(circle(QPointF(tip.x() + side * 0.09, tip.y() + 0.05), 10 / s)));
            break;
        }
    }
    if (farScale != 1) {   // the near wings, their roots under the body drawn next
        for (const bool isUpper : {false, true}) {
            const QPainterPath wing = isUpper ? upperWing(kind) : lowerWing(kind);
            QTransform shift = placing(QPointF(0.04, 0), -raise * (isUpper ? 1 : 0.6));
            const QPainterPath w = shift.map(wing);
            wingWithin(w, [&] {
                const Spot sp = isUpper ? upperSpot(kind) : lowerSpot(kind);
                const QPointF at = shift.map(sp.at);
                switch (marks) {
                case Marks::Spots: pg.shape(M(circle(at, sp.r)), kDetail); break;
                case Marks::Hearts: pg.shape(M(heart(at, sp.r * 1.05)), kDetail); break;
                case Marks::Eyes:
                    pg.shape(M(circle(at, sp.r * 1.3)), kDetail);
                    pg.shape(M(circle(at, sp.r * 0.6)), kDetail);
                    break;
                case Marks::Cells: cells(w, isUpper, 1, at); break;
                case Marks::Veined: veined(w, isUpper, 1); break;
                case Marks::Stripes: stripes(isUpper, 1, at); break;
                default: pg.shape(M(panel(w, 0.55)), kDetail); break;
                }
            });
        }
    }
    // Body: a long abdomen, a round thorax and the head. A moth's is fat and furry.
    if (moth) {
        const QPainterPath belly = Draw::ellipse(QPointF(0, 0.2), 0.13, 0.34);
        pg.shape(M(belly));
        pg.painter().save();
        pg.painter().setClipPath(M(belly));
        for (double y : {0.12, 0.3})
            if (s >= 250)   // on a small moth the furry bands would be too narrow to fill
                pg.line(M(arc(QPointF(0, y), 0.2, 0.06, 200, 140)), kDetail);
        pg.painter().restore();
        pg.line(M(belly), kLine);
        pg.shape(M(Draw::ellipse(QPointF(0, -0.1), 0.14, 0.15)));
    } else {
        // Each kind has its own build and each kind and marking its own number
        // of rings round the abdomen, so no two butterflies share a body.
        constexpr double bellyW[] = {0.085, 0.11, 0.095, 0.1, 0.065, 0.13, 0.11, 0.075, 0.06, 0.12, 0.09, 0.08, 0.1, 0.1, 0.1, 0.13};
        constexpr double bellyH[] = {0.36, 0.38, 0.33, 0.3, 0.45, 0.34, 0.38, 0.4, 0.46, 0.3, 0.42, 0.36, 0.35, 0.38, 0.3, 0.34};
        const QPainterPath belly = Draw::ellipse(QPointF(0, 0.22), bellyW[int(kind)], bellyH[int(kind)]);
        pg.shape(M(belly));
        // No band narrower than a crayon's width.
        // A slim abdomen stays whole: its bands would be too small to fill.
        const int rings = 2 * bellyW[int(kind)] * s < 56 ? 0 : std::min((int(kind) * 2 + int(marks)) % 5, int(2 * bellyH[int(kind)] * s / 62) - 1);
        pg.painter().save();
        pg.painter().setClipPath(M(belly));
        // Spaced evenly from under the thorax to the tail, so no band is a sliver against the thorax.
        const double top = farScale != 1 ? 0.1 : 0.04, bottom = 0.22 + bellyH[int(kind)];
        for (int i = 1; i <= rings; ++i) {
            const double y = top + (bottom - top) * i / (rings + 1);
            pg.line(M(segment(QPointF(-0.2, y), QPointF(0.2, y))), kDetail);
        }
        pg.painter().restore();
        pg.line(M(belly), kLine);
        // In flight the thorax reaches down over the far wings' roots, so no
        // speck is left between them, the abdomen and the near wings.
        pg.shape(M(farScale != 1 ? Draw::ellipse(QPointF(0, -0.07), 0.1, 0.17) : Draw::ellipse(QPointF(0, -0.1), 0.1, 0.14)));
    }
    // The head overlaps the thorax well: where two rounds just touch, the
    // wings' edges close them into specks.
    const double headR = withFace ? 0.14 : std::max(farScale != 1 ? 0.11 : 0.095, 22.0 / s);   // a flyer's bigger over its long thorax; a small one's head still big enough to fill
    const QPointF head(0, -0.24 - headR * 0.7);
    pg.shape(M(circle(head, headR)));
    if (withFace) {   // a butterfly's own face: big tall eyes looking up with a shine, and a small grin
        const QPointF hc = t.map(head);
        const double fr = headR * s * 0.85;
        for (const double sx : {-1.0, 1.0}) {
            const QPointF e = hc + QPointF(sx * fr * 0.36, -fr * 0.1);
            pg.solid(Draw::ellipse(e, fr * 0.17, fr * 0.25));
            pg.painter().setPen(Qt::NoPen);
            pg.painter().setBrush(Qt::white);
            pg.painter().drawEllipse(e + QPointF(fr * 0.05, -fr * 0.1), fr * 0.07, fr * 0.07);
        }
        QPainterPath grin;
        grin.moveTo(hc + QPointF(-fr * 0.26, fr * 0.28));
        grin.quadTo(hc + QPointF(0, fr * 0.55), hc + QPointF(fr * 0.26, fr * 0.28));
        pg.line(grin, std::max(6.0, fr * 0.07));
    }
}

} // namespace

void butterfly(Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, bool withFace)
{
    openWings(pg, c, s, rot, kind, marks, withFace, 1);
}

void flying(Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, double farScale, double raise)
{
    openWings(pg, c, s, rot, kind, marks, false, farScale, raise);
}

void bentLeaf(Page &pg, QPointF root, QPointF tip, double width, double bend, double roundness, bool rib)
{
    // The spine curves off the straight line by bend (a share of the length);
    // the edges follow it, broadest a little past the middle.
    const QPointF d = tip - root;
    const double len = std::hypot(d.x(), d.y());
    const QPointF nrm(-d.y() / len, d.x() / len);
    const QPointF ctl = root + d * 0.5 + nrm * bend * len;
    const auto spine = [&](double u) { return root * (1 - u) * (1 - u) + ctl * 2 * u * (1 - u) + tip * u * u; };
    const auto across = [&](double u) {
        const QPointF tg = (ctl - root) * 2 * (1 - u) + (tip - ctl) * 2 * u;
        const double l = std::hypot(tg.x(), tg.y());
        return QPointF(-tg.y() / l, tg.x() / l);
    };
    // broadest before the middle, narrowing to a point at the tip
    const QList<double> us = {0.1, 0.28, 0.46, 0.64, 0.8, 0.92};
    const auto half = [&](double u) { return width * std::pow(std::sin(kPi * std::pow(u, 0.85)), roundness); };
    QList<QPointF> pts{root};
    for (const double u : us)
        pts << spine(u) + across(u) * half(u);
    pts << tip;
    for (auto it = us.crbegin(); it != us.crend(); ++it)
        pts << spine(*it) - across(*it) * half(*it);
    pg.shape(smoothClosed(pts));
    if (!rib)
        return;
    QPainterPath midrib;   // along the curve, from clear of the stem to short of the tip
    midrib.moveTo(spine(0.22));
    for (double u = 0.3; u <= 0.76; u += 0.08)
        midrib.lineTo(spine(u));
    pg.line(midrib, kDetail);
}

void meadow(Page &pg, Meadow kind, QPointF head, double groundY, double r, double tilt, int variant)
{
    // The variant picks the petal count and shape, the middle's markings and
    // the blades' lengths, so no two flowers in the book repeat.
    const int va = variant % 3, vb = (variant / 3) % 3, vc = (variant / 9) % 3;
    // Grass blades from the stem's foot, one each side, curving away so they
    // never cross the stem or a neighbour.
    const QPointF foot(head.x() + (variant % 2 ? -1 : 1) * r * 0.15, groundY + 30);
    // Never so short that the blade above the ground is a sliver.
    const double reach = std::min(r * 0.9, 130.0), tall = std::max(std::min(groundY - head.y() - r * 1.2, r * 1.6 + 60), 130.0);
    // Each kind wears its own foliage: grass round a buttercup, a leaf up a
    // cosmos or coneflower stem.
    const auto up = [&](double f) { return QPointF(foot.x() + (head.x() - foot.x()) * f * f, foot.y() + (head.y() - foot.y()) * f); };
    const double sideOne = variant % 2 ? 1 : -1;
    if (kind == Meadow::Cosmos || kind == Meadow::Coneflower) {
        const double stemLen = foot.y() - head.y();
        // a short stem has room for one leaf only, clear of the petals hanging over it
        const QList<double> sides = kind == Meadow::Coneflower && stemLen > 320 ? QList<double>{-1.0, 1.0}
                                  : kind == Meadow::Coneflower ? QList<double>{1.0} : QList<double>{sideOne};
        for (const double side : sides) {
            const double f = kind == Meadow::Coneflower ? (side > 0 ? 0.24 : 0.34) : 0.26;
            const QPointF root = up(f);
            const double len = std::clamp(stemLen * 0.36, 110.0, 160.0);
            const double lift = kind == Meadow::Coneflower ? 0.5 : 0.6;
            if (kind == Meadow::Coneflower)   // a plain rough lance
                bentLeaf(pg, root, root + QPointF(side * len, -len * lift), 36 + 4 * vb, side * 0.12, 1.4, false);
            else   // a ribbed oval, broad or slim and bowed its own way with each variant
                bentLeaf(pg, root, root + QPointF(side * len, -len * (lift - 0.1 * vc)), 44 + 6 * vb, -side * (0.06 + 0.06 * vc), 0.6 + 0.3 * va);
        }
    }
    for (const double side : {-1.0, 1.0}) {
        if (kind != Meadow::Buttercup)   // a lupin's hand-shaped leaves are the page's to place
            break;
        const double k = side > 0 ? 1.1 - 0.12 * vb : 0.88 + 0.1 * va;   // never so low that the ground cuts a pocket off its root
        const QPointF tip = foot + QPointF(side * reach * k, -tall * k);
        QPainterPath blade;
        blade.moveTo(foot + QPointF(-side * 6, 0));
        if (vb == 2) {   // long grass arching over, its tip bowed out and down
            const QPointF bowed = foot + QPointF(side * reach * 1.35, -tall * 0.5 * k);
            blade.quadTo(foot + QPointF(side * reach * 0.15, -tall * 1.05 * k), bowed);
            blade.quadTo(foot + QPointF(side * reach * 0.45, -tall * 0.6 * k), foot + QPointF(side * 62, 0));
        } else {
            blade.quadTo(foot + QPointF(side * reach * 0.1, -tall * 0.6 * k), tip);
            blade.quadTo(foot + QPointF(side * reach * 0.5, -tall * 0.45 * k), foot + QPointF(side * 62, 0));
        }
        blade.closeSubpath();
        pg.shape(blade);
    }
    QPainterPath spine;
    spine.moveTo(foot);
    spine.quadTo(QPointF(foot.x(), (foot.y() + head.y()) / 2), head);
    pg.shape(band(spine, std::clamp(r * 0.3, 40.0, 52.0)));

    // The variant picks the petal count, the middle's size and how far the
    // head is tipped back, so no two flowers on a page or in the book repeat.
    const double mid = 0.24 + 0.07 * vb;
    const double squash = 1 - 0.13 * vc;
    QTransform t = placing(head, tilt, r, r * (kind == Meadow::Coneflower ? 1 : squash));
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // The middle: plain, ringed, or dotted with seeds.
    const auto middle = [&](double rr) {
        pg.shape(M(circle(QPointF(0, 0), rr)));
        if (vc == 1)
            pg.shape(M(circle(QPointF(0, 0), rr * 0.5)), kDetail);
        else if (vc == 2)
            for (int i = 0; i < 5; ++i)
                pg.solid(M(circle(QPointF(rr * 0.5 * std::cos(i * 2 * kPi / 5), rr * 0.5 * std::sin(i * 2 * kPi / 5)), 9 / r)));
    };
    switch (kind) {
    case Meadow::Buttercup: {
        const int n = 5 + va;
        for (int i = 0; i < n; ++i) {   // round petals overlapping well, one hiding the stem's top
            const double a = 90 - tilt + i * 360.0 / n;
            QTransform pt;
            pt.rotate(a);
            const double w = 0.48 * 5.0 / n;
            if (vb == 0)
                pg.shape(M(pt.map(Draw::ellipse(QPointF(0.58, 0), 0.44, w))));
            else if (vb == 1)   // a heart-shaped petal, dipped at its tip
                pg.shape(M(pt.map(smoothClosed({QPointF(0.12, 0), QPointF(0.4, -w * 0.95), QPointF(0.85, -w * 0.9), QPointF(1.0, -w * 0.4),
                                                QPointF(0.9, 0), QPointF(1.0, w * 0.4), QPointF(0.85, w * 0.9), QPointF(0.4, w * 0.95)}))));
            else   // a broad fan, square at the tip
                pg.shape(M(pt.map(smoothClosed({QPointF(0.12, 0), QPointF(0.5, -w * 0.9), QPointF(0.95, -w * 1.05), QPointF(1.02, -w * 0.3),
                                                QPointF(1.02, w * 0.3), QPointF(0.95, w * 1.05), QPointF(0.5, w * 0.9)}))));
        }
        middle(mid + 0.04);
        break;
    }
    case Meadow::Cosmos: {
        const int n = 7 + va;
        const double w = 0.22 * 8 / n;
        for (int i = 0; i < n; ++i) {   // broad petals, three teeth at the tip
            QPainterPath p;
            p.moveTo(0.2, -0.1);
            p.quadTo(0.55, -w * 1.35, 0.98, -w);
            if (vb == 0) {   // three teeth
                p.lineTo(0.93, -w * 0.4);
                p.lineTo(1.02, 0);
                p.lineTo(0.93, w * 0.4);
            } else if (vb == 1) {   // one notch
                p.lineTo(0.9, 0);
            } else {   // a round tip
                p.quadTo(1.12, 0, 0.98, w);
            }
            p.lineTo(0.98, w);
            p.quadTo(0.55, w * 1.35, 0.2, 0.1);
            p.closeSubpath();
            QTransform pt;
            pt.rotate(90 - tilt + i * 360.0 / n);
            pg.shape(M(pt.map(p)));
        }
        middle(mid + 0.06);
        break;
    }
    case Meadow::Coneflower: {
        // Seen from the side: a tall cone with many narrow petals hanging down
        // and out from under it, like a skirt.
        const int n = 7 + 2 * (va % 2);   // odd, so the middle petal hangs over the stem
        const double spread = 150 + 14 * va;
        QList<int> order;   // the outer petals first, the middle one last, in front
        for (int k = 0; k < n / 2; ++k)
            order << k << n - 1 - k;
        order << n / 2;
        for (const int i : order) {
            const double a = 90 - spread / 2 + i * spread / (n - 1);
            const double len = (0.95 + 0.1 * vc) * (1 - 0.12 * std::abs(i - n / 2) / (n / 2));   // the side ones seen end on, shorter
            pg.shape(M(petal(QPointF(0, 0.08), a, 0.05, len, 0.17 + 0.03 * vb)));
        }
        const double top = -0.34 - 0.2 * mid;   // the cone's tip
        QPainterPath cone;
        cone.moveTo(-0.4, 0.12);
        cone.cubicTo(-0.42, top * 0.4, -0.18, top, 0, top);
        cone.cubicTo(0.18, top, 0.42, top * 0.4, 0.4, 0.12);
        cone.quadTo(0, 0.36, -0.4, 0.12);   // a round base over the petals' crowded roots
        cone.closeSubpath();
        pg.shape(M(cone));
        if (vc == 1)
            pg.line(M(arc(QPointF(0, 0.1), 0.4, 0.16, 200, 140)), kDetail);
        break;
    }
    case Meadow::Lupin: {
        // A tapering spike of pea flowers: pairs of round florets, the lower
        // ones over the ones above, narrowing up to a bud at the tip.
        const int rows = 4 + va % 2;
        const double bot = 0.85, top = -1.05;
        const auto half = [&](double y) { return 0.2 + (0.22 + 0.05 * vb + 0.06 * va) * (y - top) / (bot - top); };
        const double rowH = (bot - top) / rows;
        pg.shape(M(Draw::ellipse(QPointF(0, top - rowH * 0.1), half(top) * 0.75, rowH * 0.7)));   // the bud
        for (int i = rows - 1; i >= 0; --i) {
            const double y = bot - (i + 0.5) * rowH, w = half(y);
            const double lean = (i % 2 ? 1 : -1) * 0.04;   // each row set a little off the last, as they grow round the spike
            for (const double side : {-1.0, 1.0}) {
                const QPointF at(side * w * 0.5 + lean, y);
                QTransform ft;
                ft.translate(at.x(), at.y());
                ft.rotate(side * 16);
                pg.shape(M(ft.map(Draw::ellipse(QPointF(0, 0), w * 0.62, rowH * 0.66))));
            }
        }
        break;    }
    }
}

namespace {

// Seen from the side with the wings shut over the back (open 0) or parted in
// flight (open: degrees between the near and the far pair). Facing +1 looks
// right; feet: where the legs grip, or none in flight.
void sideView(Page &pg, QPointF thorax, double s, double facing, double tilt, double open,
              const QList<QPointF> &feet, QPointF sip, int pattern)
{
    QTransform t = placing(thorax, tilt, facing * s, s);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto V = [&](QPointF d) { return t.map(d) - t.map(QPointF(0, 0)); };   // a direction on the page
    // Legs first, their roots under the thorax: each bends up at its knee, and
    // its foot turns along what it holds.
    const QPointF roots[] = {QPointF(0.08, 0.08), QPointF(0.0, 0.1), QPointF(-0.08, 0.08)};
    for (int i = 0; i < 3; ++i) {
        const QPointF r = t.map(roots[i]);
        const double out = 1 - i;   // the front leg reaches forward, the hind one back
        QPainterPath leg;
        leg.moveTo(r);
        if (i < feet.size()) {
            const QPointF f = feet[i];
            // one smooth bend out from the body down to the foot, no stool-like corners
            const QPointF knee = r + (f - r) * 0.5 + V(QPointF(out == 0 ? -0.05 : out * 0.1, -0.03));
            leg.quadTo(knee, f);
        } else {   // in flight they fold flat under the body, out of sight
            continue;
        }
        pg.line(leg, 7);
    }
    if (!sip.isNull()) {   // the tongue uncurled, down into the flower
        QPainterPath tongue;
        tongue.moveTo(t.map(QPointF(0.2, 0.05)));
        tongue.quadTo(t.map(QPointF(0.3, 0.12)), sip);
        pg.line(tongue, 6);
    }
    const double headR = std::max(0.1, 24.0 / s), thoraxR = std::max(0.11, headR * 1.2);   // a small one's thorax still bigger than its head
    const QPointF head(thoraxR * 0.92 + headR, -0.01);   // clear of the fore wing's root
    // The feelers: the far one first, behind the head, the near one after it.
    const auto feeler = [&](QPointF root, QPointF tip) {
        QPainterPath ant;
        ant.moveTo(root);
        ant.quadTo(QPointF(root.x() + (tip.x() - root.x()) * 0.3, root.y() + (tip.y() - root.y()) * 0.6), tip);
        pg.line(M(ant), kDetail);
        pg.solid(circle(t.map(tip), std::max(9.0, s * 0.03)));
    };
    // In flight they reach forward, clear of the far wing.
    const QPointF farTip = open > 0 ? QPointF(0.38, -0.3) : QPointF(0.36, -0.62), nearTip = open > 0 ? QPointF(0.46, -0.06) : QPointF(0.54, -0.5);
    feeler(head + QPointF(-0.01, -headR * 0.8), head + farTip);
    QPainterPath fore, hind;
    QList<std::pair<QPointF, double>> foreRings, hindRings;   // eye rings on the underside
    QPainterPath band;   // a line across the fore wing, or none
    if (pattern == 0) {   // broad, the fore wing's tip squared off
        fore = smoothClosed({QPointF(0.02, -0.03), QPointF(0.1, -0.4), QPointF(0.26, -0.78), QPointF(0.17, -1.0), QPointF(-0.07, -0.93),
                             QPointF(-0.3, -0.65), QPointF(-0.42, -0.3), QPointF(-0.1, 0.0)});
        hind = smoothClosed({QPointF(-0.05, 0.0), QPointF(-0.1, -0.42), QPointF(-0.4, -0.6), QPointF(-0.72, -0.52), QPointF(-0.9, -0.28),
                             QPointF(-0.82, -0.04), QPointF(-0.5, 0.08), QPointF(-0.15, 0.08)});
        foreRings = {{QPointF(0.04, -0.77), 0.095}};
        hindRings = {{QPointF(-0.64, -0.3), 0.11}};
        band.moveTo(0.5, -0.55);
        band.quadTo(0.0, -0.5, -0.35, -0.9);
    } else if (pattern == 1) {   // a blue's: round all over, the hind wing short
        fore = smoothClosed({QPointF(0.02, -0.03), QPointF(0.16, -0.5), QPointF(0.18, -0.9), QPointF(-0.05, -0.98), QPointF(-0.3, -0.8),
                             QPointF(-0.42, -0.45), QPointF(-0.1, 0.0)});
        hind = smoothClosed({QPointF(-0.05, 0.0), QPointF(-0.05, -0.4), QPointF(-0.32, -0.56), QPointF(-0.62, -0.46), QPointF(-0.74, -0.2),
                             QPointF(-0.56, 0.06), QPointF(-0.2, 0.08)});
        foreRings = {{QPointF(-0.04, -0.62), 0.15}};
        hindRings = {{QPointF(-0.56, -0.23), 0.115}};
    } else if (pattern == 3) {   // a hairstreak's: the fore wing pointed, a little tail on the hind wing
        fore = smoothClosed({QPointF(0.02, -0.03), QPointF(0.13, -0.45), QPointF(0.27, -0.93), QPointF(0.08, -0.88), QPointF(-0.2, -0.62),
                             QPointF(-0.4, -0.3), QPointF(-0.1, 0.0)});
        hind = smoothClosed({QPointF(-0.05, 0.0), QPointF(-0.08, -0.38), QPointF(-0.35, -0.52), QPointF(-0.62, -0.42), QPointF(-0.72, -0.2),
                             QPointF(-0.9, -0.04), QPointF(-0.68, 0.01), QPointF(-0.5, 0.08), QPointF(-0.2, 0.08)});
        foreRings = {{QPointF(0.0, -0.52), 0.13}};
        hindRings = {{QPointF(-0.56, -0.24), 0.095}};
    } else {   // big rounded wings, the hind one scalloped, eyes all along it
        fore = smoothClosed({QPointF(0.02, -0.03), QPointF(0.2, -0.5), QPointF(0.3, -0.9), QPointF(0.1, -1.05), QPointF(-0.22, -0.95),
                             QPointF(-0.42, -0.62), QPointF(-0.44, -0.3), QPointF(-0.1, 0.0)});
        hind = smoothClosed({QPointF(-0.05, 0.0), QPointF(-0.12, -0.45), QPointF(-0.45, -0.64), QPointF(-0.78, -0.56), QPointF(-0.97, -0.4),
                             QPointF(-0.9, -0.24), QPointF(-0.99, -0.08), QPointF(-0.8, 0.04), QPointF(-0.55, 0.1), QPointF(-0.25, 0.08)});
        foreRings = {{QPointF(-0.06, -0.6), 0.12}};
        hindRings = {{QPointF(-0.64, -0.36), 0.09}, {QPointF(-0.8, -0.12), 0.075}};
    }
    const auto wing = [&](const QPainterPath &w, const QList<std::pair<QPointF, double>> &rings, const QPainterPath &line) {
        pg.shape(M(w));
        pg.painter().save();
        pg.painter().setClipPath(M(w));
        if (!line.isEmpty())
            pg.line(M(line), kDetail);
        for (const auto &[c, r] : rings) {
            pg.shape(M(circle(c, r)), kDetail);
            if (r * s >= 44)   // a pupil only where the ring round it stays wide enough to fill
                pg.solid(M(circle(c, r * 0.35)));
        }
        pg.painter().restore();
        pg.line(M(w), kLine);
    };
    if (open > 0) {   // the far pair swung forward: its fore wing shows ahead of the near one
        QTransform far;
        far.translate(0.0, -0.14);   // its root hidden behind the near wing, its lower edge clear of the head
        far.rotate(open);
        wing(far.map(fore), {}, {});
    }
    QTransform nearT;   // the near pair stays upright over the back
    const auto turned = [&](QList<std::pair<QPointF, double>> rings) {
        for (auto &ring : rings)
            ring.first = nearT.map(ring.first);
        return rings;
    };
    // The body: a slim abdomen tapering back under the wings, the thorax over
    // the wings' roots, a round head with a big eye.
    // A small kind's abdomen is shorter and stouter, so it stays under its short hind wing.
    // At rest the abdomen lies along the closed hind wing's lower edge, in front of it, drawn stouter so it reads as a body.
    const double bl = pattern == 1 || pattern == 3 ? 0.8 : 0.85, bw = (pattern == 1 || pattern == 3 ? 1.15 : 1.1) * (open == 0 ? 1.3 : 1);
    const QPainterPath belly = smoothClosed({QPointF(-0.06, -0.05 * bw), QPointF(-0.3 * bl, -0.01 * bw), QPointF(-0.5 * bl, 0.07 * bw),
                                             QPointF(-0.63 * bl, 0.16 * bw), QPointF(-0.55 * bl, 0.2 * bw), QPointF(-0.3 * bl, 0.16 * bw),
                                             QPointF(-0.06, 0.12 * bw)});
    const auto abdomen = [&] {
        pg.shape(M(belly));
        if (0.17 * s >= 50) {   // rings only where the bands stay wide enough to fill
            pg.painter().save();
            pg.painter().setClipPath(M(belly));
            // even bands from behind the thorax to the tail, none a sliver
            const double back = -0.02 - thoraxR * 1.25, tail = -0.6 * bl;
            const int bands = (back - tail) * s >= 150 ? 3 : 2;
            for (int k = 1; k < bands; ++k) {
                const double x = back + (tail - back) * k / bands;
                pg.line(M(segment(QPointF(x + 0.02, -0.1), QPointF(x - 0.02, 0.25))), kDetail);
            }
            pg.painter().restore();
            pg.line(M(belly), kLine);
        }
    };
    // The abdomen in front of the wings' lower edge, whole from thorax to tail.
    wing(nearT.map(hind), turned(hindRings), {});
    wing(nearT.map(fore), turned(foreRings), nearT.map(band));
    abdomen();
    pg.shape(M(ellipse(QPointF(-0.02, 0.03), thoraxR * 1.25, thoraxR)));   // longer than the round head
    pg.shape(M(circle(head, headR)));
    pg.solid(M(circle(head + QPointF(headR * 0.34, headR * 0.08), headR * 0.36)));   // the eye low at the front
    feeler(head + QPointF(-headR * 0.15, -headR * 0.95), head + nearTip);   // from the top of the head, behind the eye
    if (open > 0 && sip.isNull()) {   // in flight the tongue is rolled up under the head, one open curl
        QPainterPath curl;
        const QPointF o = head + QPointF(headR * 0.55, headR * 1.9);
        const double cr = headR * 0.95;
        curl.moveTo(head + QPointF(headR * 0.35, headR * 0.85));
        curl.quadTo(o + QPointF(-cr * 1.2, -cr * 0.2), o + QPointF(-cr * 0.2, cr));
        curl.quadTo(o + QPointF(cr * 1.1, cr * 1.1), o + QPointF(cr, 0));
        curl.quadTo(o + QPointF(cr * 0.8, -cr * 0.6), o + QPointF(cr * 0.1, -cr * 0.3));
        pg.line(M(curl), 6);
    }
}

} // namespace

void restingSide(Page &pg, QPointF thorax, double s, double facing, double tilt,
                 const QList<QPointF> &feet, QPointF sip, int pattern)
{
    sideView(pg, thorax, s, facing, tilt, 0, feet, sip, pattern);
}

void flyingSide(Page &pg, QPointF thorax, double s, double facing, double tilt, double open, int pattern)
{
    sideView(pg, thorax, s, facing, tilt, open, {}, QPointF(), pattern);
}

void chrysalis(Page &pg, QPointF hang, double s)
{
    pg.line(segment(hang + QPointF(0, -10), hang + QPointF(0, s * 0.14)), kLine);   // the silk stalk
    const auto P = [&](double x, double y) { return hang + QPointF(x * s, y * s); };
    const QPainterPath body = smoothClosed({P(0, 0.12), P(0.2, 0.22), P(0.27, 0.5), P(0.2, 0.84), P(0, 1.0),
                                            P(-0.2, 0.84), P(-0.27, 0.5), P(-0.2, 0.22)});
    pg.shape(body);
    pg.painter().save();
    pg.painter().setClipPath(body);
    pg.line(arc(hang + QPointF(0, s * 0.3), s * 0.34, s * 0.08, 190, 160), kDetail);   // the crown
    QPainterPath fold;   // the wing folded inside
    fold.moveTo(P(-0.3, 0.42));
    fold.cubicTo(P(-0.05, 0.5), P(0.14, 0.72), P(0, 1.0));   // down to the tip, a wing case from edge to point
    pg.line(fold, kDetail);
    pg.painter().restore();
    pg.line(body, kLine);
}

void stripedCaterpillar(Page &pg, const QPainterPath &spine, double r)
{
    const QPainterPath body = tube(spine, 2 * r);
    const QPointF head = spine.pointAtPercent(1);
    const auto dirAt = [&](double u) {
        const QPointF a = spine.pointAtPercent(std::max(0.0, u - 0.01)), b = spine.pointAtPercent(std::min(1.0, u + 0.01));
        const QPointF d = b - a;
        return d / std::hypot(d.x(), d.y());
    };
    // Feelers on the head only, drawn after the body: a plain round tail, so it has one clear face end.
    const auto feelers = [&](QPointF at, QPointF d, double len) {
        QPointF up(d.y(), -d.x());
        if (up.y() > 0)
            up = -up;
        for (double k : {-0.35, 0.35}) {
            QPainterPath f;
            f.moveTo(at + up * r * 0.5);
            f.quadTo(at + up * len * 0.8 + d * k * len * 0.3, at + up * len + d * (k * len * 0.9));
            pg.line(f, kDetail);
        }
    };
    // Stubby dark feet under the body, their tops hidden by it, so it walks rather than lies.
    for (double d = r * 1.6; d < spine.length() - r * 1.2; d += r * 1.55) {
        const double u = spine.percentAtLength(d);
        const QPointF dd = dirAt(u);
        QPointF down(-dd.y(), dd.x());
        if (down.y() < 0)
            down = -down;
        pg.solid(Draw::ellipse(spine.pointAtPercent(u) + down * r * 1.2, r * 0.3, r * 0.42));
    }
    pg.shape(body);
    pg.painter().save();
    pg.painter().setClipPath(body);
    const double length = spine.length();
    for (double d = r * 1.8; d < length - r * 2.4; d += r * 1.55) {   // bands across, wide enough to colour
        const double u = spine.percentAtLength(d);
        const QPointF at = spine.pointAtPercent(u), dd = dirAt(u);
        const QPointF n(-dd.y(), dd.x());
        pg.line(segment(at - n * r * 1.5, at + n * r * 1.5), kDetail);
    }
    pg.painter().restore();
    pg.line(body, kLine);
    const QPointF hd = head + dirAt(1) * r * 0.3;
    feelers(hd, dirAt(1), r * 2.0);
    pg.shape(circle(hd, r * 1.1));
    caterpillarFace(pg, hd, r * 0.9);
}

void bluebellArch(Page &pg, QPointF base, double h, int bells)
{
    QPainterPath mid;   // a slender stalk: up, over and drooping at the tip
    mid.moveTo(base);
    mid.cubicTo(base + QPointF(0, -h * 0.95), base + QPointF(h * 0.4, -h * 1.2), base + QPointF(h * 0.8, -h * 0.82));
    const double br = h * 0.09;
    for (int i = 0; i < bells; ++i) {
        // Only where the arch runs level or falls, so every bell hangs clear of the stalk.
        const double u = 0.42 + 0.42 * i / std::max(1, bells - 1);
        const QPointF at = mid.pointAtPercent(u);
        const QPointF hang = at + QPointF(h * 0.03, h * (0.12 + 0.03 * (i % 2)));
        QPainterPath stalk;
        stalk.moveTo(at);
        stalk.quadTo(at + QPointF(h * 0.035, h * 0.03), hang);
        pg.line(stalk, kDetail);
        const auto B = [&](double x, double y) { return hang + QPointF(x * br, y * br); };
        QPainterPath bell;   // round-shouldered, its mouth flaring into three curled-back tips
        bell.moveTo(B(-0.55, 0.1));
        bell.cubicTo(B(-0.8, 0.5), B(-0.75, 1.1), B(-1.15, 1.5));
        bell.quadTo(B(-0.75, 1.25), B(-0.38, 1.55));
        bell.quadTo(B(0, 1.3), B(0.38, 1.55));
        bell.quadTo(B(0.75, 1.25), B(1.15, 1.5));
        bell.cubicTo(B(0.75, 1.1), B(0.8, 0.5), B(0.55, 0.1));
        bell.cubicTo(B(0.4, -0.3), B(-0.4, -0.3), B(-0.55, 0.1));
        bell.closeSubpath();
        pg.shape(bell);
    }
    pg.line(mid, kLine + 4);
    pg.shape(circle(mid.pointAtPercent(1) + QPointF(0, h * 0.03), h * 0.045));   // a round bud still closed at the stalk's tip
    // Two broad leaves wrapped round the stalk's foot, the stalk rising out from between them.
    bentLeaf(pg, base, base + QPointF(-h * 0.16, -h * 0.56), h * 0.1, -0.1, 0.9);
    bentLeaf(pg, base + QPointF(h * 0.02, 0), base + QPointF(h * 0.22, -h * 0.42), h * 0.08, 0.1, 0.9);
}

void lantern(Page &pg, QPointF c, double s)
{
    pg.line(segment(QPointF(c.x(), -20), c + QPointF(0, -s * 1.45)), kLine);
    pg.shape(circle(c + QPointF(0, -s * 1.5), s * 0.14));
    QPainterPath cap;
    cap.moveTo(c + QPointF(-s * 0.75, -s * 0.9));
    cap.lineTo(c + QPointF(-s * 0.2, -s * 1.36));
    cap.lineTo(c + QPointF(s * 0.2, -s * 1.36));
    cap.lineTo(c + QPointF(s * 0.75, -s * 0.9));
    cap.closeSubpath();
    pg.shape(cap);
    pg.shape(roundRect(QRectF(c.x() - s * 0.6, c.y() - s * 0.9, s * 1.2, s * 1.7), s * 0.08));
    // Two glass panes and a candle with its flame between them.
    pg.shape(roundRect(QRectF(c.x() - s * 0.45, c.y() - s * 0.75, s * 0.9, s * 1.35), s * 0.1), kDetail);
    pg.shape(QRectF(c.x() - s * 0.14, c.y() + s * 0.05, s * 0.28, s * 0.45), kDetail);
    QPainterPath flame;
    // The flame stands on the candle's wick, its foot over the candle's top.
    flame.moveTo(c + QPointF(0, -s * 0.38));
    flame.cubicTo(c + QPointF(s * 0.2, -s * 0.1), c + QPointF(s * 0.14, s * 0.1), c + QPointF(0, s * 0.1));
    flame.cubicTo(c + QPointF(-s * 0.14, s * 0.1), c + QPointF(-s * 0.2, -s * 0.1), c + QPointF(0, -s * 0.38));
    pg.shape(flame, kDetail);
    pg.shape(roundRect(QRectF(c.x() - s * 0.72, c.y() + s * 0.8, s * 1.44, s * 0.22), s * 0.08));
}

} // namespace Butterflies
