#include "FiguresButterflies.h"

#include <QTransform>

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
    case Kind::Swallowtail:
        p.moveTo(0, -0.05);
        p.cubicTo(0.25, -0.6, 0.7, -0.95, 1.08, -0.9);
        p.cubicTo(0.98, -0.5, 0.78, -0.1, 0, 0.02);
        break;
    case Kind::Monarch:
        p.moveTo(0, -0.05);
        p.cubicTo(0.2, -0.8, 0.9, -1.05, 1.1, -0.82);
        p.cubicTo(1.02, -0.3, 0.6, 0.02, 0, 0.02);
        break;
    case Kind::Heart: {
        // No boolean operations here: in these small units they would flatten the curves.
        const QPointF c(0.48, -0.42);
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(std::atan2(-c.y(), -c.x()) * 180 / kPi - 90);   // the point of the heart at the body
        t.translate(-c.x(), -c.y());
        p = t.map(heart(c, 0.55));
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
        p.cubicTo(0.55, 0.0, 0.82, 0.35, 0.62, 0.56);
        p.cubicTo(0.56, 0.62, 0.52, 0.72, 0.46, 1.02);   // the tail
        p.cubicTo(0.32, 0.8, 0.2, 0.62, 0, 0.15);
        break;
    case Kind::Monarch:
        p.cubicTo(0.7, 0.0, 0.85, 0.5, 0.55, 0.72);
        p.cubicTo(0.35, 0.85, 0.1, 0.55, 0, 0.15);
        break;
    case Kind::Heart:
        p.cubicTo(0.5, 0.02, 0.62, 0.4, 0.42, 0.55);
        p.cubicTo(0.25, 0.66, 0.08, 0.45, 0, 0.15);
        break;
    case Kind::Round:
        p.cubicTo(0.6, 0.05, 0.85, 0.45, 0.6, 0.7);
        p.cubicTo(0.4, 0.9, 0.1, 0.6, 0, 0.15);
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
    case Kind::Round: break;
    }
    return {{0.42, 0.38}, 0.14};
}

} // namespace

void butterfly(Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, bool withFace)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(rot);
    t.scale(s, s);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto wingWithin = [&](const QPainterPath &wing, const std::function<void()> &inside) {
        pg.shape(M(wing));
        pg.painter().save();
        pg.painter().setClipPath(M(wing));
        inside();
        pg.painter().restore();
        pg.line(M(wing), kLine);
    };
    for (double side : {1.0, -1.0}) {
        QTransform m;
        m.scale(side, 1);
        const QPainterPath upper = m.map(upperWing(kind)), lower = m.map(lowerWing(kind));
        for (const bool isUpper : {false, true}) {
            const QPainterPath &wing = isUpper ? upper : lower;
            wingWithin(wing, [&] {
                switch (marks) {
                case Marks::Spots: {
                    const Spot sp = isUpper ? upperSpot(kind) : lowerSpot(kind);
                    pg.shape(M(circle(QPointF(side * sp.at.x(), sp.at.y()), sp.r)), kDetail);
                    break;
                }
                case Marks::Hearts: {
                    const Spot sp = isUpper ? upperSpot(kind) : lowerSpot(kind);
                    pg.shape(M(heart(QPointF(side * sp.at.x(), sp.at.y()), sp.r * 1.05)), kDetail);
                    break;
                }
                case Marks::Border: {   // an edge band all round the wing
                    QTransform in;
                    in.translate(side * 0.06, 0);
                    in.scale(0.6, 0.6);
                    pg.shape(M(in.map(wing)), kDetail);
                    break;
                }
                case Marks::Veins: {   // a few veins in from the edge; they stop short of the body so cut no wedges
                    const QList<double> angles = isUpper ? QList<double>{-30} : QList<double>{38};
                    for (double a : angles) {
                        const double ar = a * kPi / 180;
                        pg.line(M(segment(QPointF(side * 0.34 * std::cos(ar), 0.34 * std::sin(ar)),
                                          QPointF(side * 1.6 * std::cos(ar), 1.6 * std::sin(ar)))), kDetail);
                    }
                    break;
                }
                case Marks::Plain:
                    break;
                }
            });
        }
        // Antennae with solid knobs (a knob that small could not be filled
        // anyway), standing nearly upright so they stay in the gap between the
        // upper wings and never cut across a wing.
        // Heart wings rise close to the head, so theirs stand straighter.
        const QPointF tip = kind == Kind::Heart ? QPointF(side * 0.06, -0.84) : QPointF(side * 0.13, -0.86);
        QPainterPath ant;
        ant.moveTo(side * 0.03, -0.3);
        ant.quadTo(side * 0.03, -0.66, tip.x(), tip.y());
        pg.line(M(ant), kDetail);
        pg.solid(M(circle(tip, 14 / s)));
    }
    // Body: a long abdomen, a round thorax and the head.
    pg.shape(M(Draw::ellipse(QPointF(0, 0.22), 0.085, 0.36)));
    pg.shape(M(Draw::ellipse(QPointF(0, -0.1), 0.1, 0.14)));
    const double headR = withFace ? 0.14 : 0.095;
    pg.shape(M(circle(QPointF(0, -0.3 - headR * 0.6), headR)));
    if (withFace)
        face(pg, t.map(QPointF(0, -0.3 - headR * 0.6)), headR * s * 0.85, 1);
}

} // namespace Butterflies
