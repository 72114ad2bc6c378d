#include "FiguresButterflies.h"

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
    case Kind::Longtail:
        p.moveTo(0, -0.05);
        p.cubicTo(0.3, -0.7, 0.85, -0.95, 1.0, -0.7);
        p.cubicTo(1.05, -0.35, 0.7, 0.0, 0, 0.02);
        break;
    case Kind::Moth:
        p.moveTo(0, -0.1);
        p.cubicTo(0.35, -0.45, 0.85, -0.62, 1.12, -0.55);
        p.cubicTo(1.2, -0.35, 1.0, 0.02, 0.75, 0.12);
        p.cubicTo(0.5, 0.2, 0.2, 0.15, 0, 0.12);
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
    case Kind::Longtail: return {{0.58, -0.45}, 0.17};
    case Kind::Moth: return {{0.7, -0.26}, 0.15};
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
    case Kind::Round: break;
    }
    return {{0.42, 0.38}, 0.14};
}

} // namespace

namespace {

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

void openWings(Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, bool withFace, double farScale)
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
    // An edge band cut into cells by veins running out from a panel inside.
    // A tailed hind wing gets a round panel in its round part, so the band
    // never runs down the tail as a sliver.
    const bool tailed = kind == Kind::Swallowtail || kind == Kind::Longtail;
    const auto cells = [&](const QPainterPath &wing, bool isUpper, double side, QPointF spot) {
        const bool round = tailed && !isUpper;
        const QPointF mid = round ? spot : wing.boundingRect().center();
        const QList<double> angles = isUpper ? QList<double>{-105, -50, 0} : QList<double>{25, 80};
        for (double a : angles)
            pg.line(M(segment(mid, mid + QPointF(side * std::cos(a * kPi / 180), std::sin(a * kPi / 180)) * 2.0)), kDetail);
        pg.shape(M(round ? Draw::ellipse(spot, 0.17, 0.15) : panel(wing, 0.56, side * 0.04)), kDetail);   // clear of the body
    };
    for (double side : {-1.0, 1.0}) {
        if (side > 0 && farScale != 1)
            continue;   // the near wings come after the body
        QTransform m;
        m.scale(side * (side < 0 ? farScale : 1), 1);
        const QPainterPath upper = m.map(upperWing(kind)), lower = m.map(lowerWing(kind));
        for (const bool isUpper : {false, true}) {
            const QPainterPath &wing = isUpper ? upper : lower;
            wingWithin(wing, [&] {
                const Spot sp = isUpper ? upperSpot(kind) : lowerSpot(kind);
                const QPointF at = m.map(sp.at);
                switch (marks) {
                case Marks::Spots:
                    pg.shape(M(circle(at, sp.r)), kDetail);
                    break;
                case Marks::Hearts:
                    pg.shape(M(heart(at, sp.r * 1.05)), kDetail);
                    break;
                case Marks::Border: {   // an edge band all round the wing
                    QTransform in;
                    in.translate(side * 0.06, 0);
                    in.scale(0.6, 0.6);
                    pg.shape(M(in.map(wing)), kDetail);
                    break;
                }
                case Marks::Cells:
                    cells(wing, isUpper, side, at);
                    break;
                case Marks::Eyes:
                    pg.shape(M(circle(at, sp.r * 1.3)), kDetail);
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
                case Marks::Plain:
                    break;
                }
            });
        }
    }
    for (double side : {1.0, -1.0}) {
        if (kind == Kind::Moth) {   // feathery antennae: narrow leaves
            const QPointF root(side * 0.03, -0.3), tip(side * 0.3, -0.8);
            pg.shape(M(leaf(root, tip, 0.07)), kDetail);
            continue;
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
    // Body: a long abdomen, a round thorax and the head. A moth's is fat and furry.
    if (kind == Kind::Moth) {
        const QPainterPath belly = Draw::ellipse(QPointF(0, 0.2), 0.13, 0.34);
        pg.shape(M(belly));
        pg.painter().save();
        pg.painter().setClipPath(M(belly));
        for (double y : {0.12, 0.3})
            pg.line(M(arc(QPointF(0, y), 0.2, 0.06, 200, 140)), kDetail);
        pg.painter().restore();
        pg.line(M(belly), kLine);
        pg.shape(M(Draw::ellipse(QPointF(0, -0.1), 0.14, 0.15)));
    } else {
        // Each kind has its own build and each kind and marking its own number
        // of rings round the abdomen, so no two butterflies share a body.
        constexpr double bellyW[] = {0.085, 0.07, 0.095, 0.1, 0.065, 0.13};
        constexpr double bellyH[] = {0.36, 0.42, 0.33, 0.3, 0.45, 0.34};
        const QPainterPath belly = Draw::ellipse(QPointF(0, 0.22), bellyW[int(kind)], bellyH[int(kind)]);
        pg.shape(M(belly));
        // No band narrower than a crayon's width.
        const int rings = std::min((int(kind) * 2 + int(marks)) % 5, int(2 * bellyH[int(kind)] * s / 50) - 1);
        pg.painter().save();
        pg.painter().setClipPath(M(belly));
        for (int i = 1; i <= rings; ++i)
            pg.line(M(segment(QPointF(-0.2, 0.22 + 0.6 * (i / double(rings + 1) - 0.5)), QPointF(0.2, 0.22 + 0.6 * (i / double(rings + 1) - 0.5)))), kDetail);
        pg.painter().restore();
        pg.line(M(belly), kLine);
        pg.shape(M(Draw::ellipse(QPointF(0, -0.1), 0.1, 0.14)));
    }
    // The head overlaps the thorax well: where two rounds just touch, the
    // wings' edges close them into specks.
    const double headR = withFace ? 0.14 : 0.095;
    const QPointF head(0, -0.24 - headR * 0.7);
    pg.shape(M(circle(head, headR)));
    if (withFace)
        face(pg, t.map(head), headR * s * 0.85, 1);
    if (farScale != 1) {   // the near wings over the body
        QTransform m;
        m.scale(1, 1);
        for (const bool isUpper : {false, true}) {
            const QPainterPath wing = isUpper ? upperWing(kind) : lowerWing(kind);
            QTransform shift;
            shift.translate(0.04, 0);
            const QPainterPath w = shift.map(wing);
            wingWithin(w, [&] {
                const Spot sp = isUpper ? upperSpot(kind) : lowerSpot(kind);
                const QPointF at = sp.at + QPointF(0.04, 0);
                switch (marks) {
                case Marks::Spots: pg.shape(M(circle(at, sp.r)), kDetail); break;
                case Marks::Hearts: pg.shape(M(heart(at, sp.r * 1.05)), kDetail); break;
                case Marks::Eyes:
                    pg.shape(M(circle(at, sp.r * 1.3)), kDetail);
                    pg.shape(M(circle(at, sp.r * 0.6)), kDetail);
                    break;
                case Marks::Cells: cells(w, isUpper, 1, at); break;
                default: pg.shape(M(panel(w, 0.55)), kDetail); break;
                }
            });
        }
    }
}

} // namespace

void butterfly(Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, bool withFace)
{
    openWings(pg, c, s, rot, kind, marks, withFace, 1);
}

void flying(Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, double farScale)
{
    openWings(pg, c, s, rot, kind, marks, false, farScale);
}

void resting(Page &pg, QPointF feet, double s, Marks marks, bool left)
{
    QTransform t;
    t.translate(feet.x(), feet.y());
    t.scale(left ? -s : s, s);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Legs first, then the far wing's edge peeking out behind the near one.
    for (const double x : {-0.22, 0.0, 0.2})
        pg.line(M(segment(QPointF(x * 0.6, -0.2), QPointF(x, 0))), kDetail);
    // Wings closed: the far pair hides exactly behind the near pair. The
    // hind wing rounds off behind, the fore wing stands up from the thorax.
    QPainterPath lower;
    lower.moveTo(0.02, -0.27);
    lower.cubicTo(-0.45, -0.22, -0.92, -0.3, -0.86, -0.56);
    lower.cubicTo(-0.8, -0.8, -0.45, -0.86, -0.2, -0.66);
    lower.closeSubpath();
    QPainterPath upper;
    upper.moveTo(0.06, -0.27);
    upper.cubicTo(0.2, -0.55, 0.3, -0.95, 0.2, -1.12);
    upper.cubicTo(-0.15, -1.1, -0.5, -0.85, -0.5, -0.6);
    upper.cubicTo(-0.45, -0.4, -0.2, -0.3, 0.06, -0.27);
    upper.closeSubpath();
    for (const QPainterPath *w : {&lower, &upper}) {
        pg.shape(M(*w));
        pg.painter().save();
        pg.painter().setClipPath(M(*w));
        const bool up = w == &upper;
        switch (marks) {
        case Marks::Spots:
        case Marks::Eyes:
            pg.shape(M(circle(up ? QPointF(-0.08, -0.78) : QPointF(-0.68, -0.5), up ? 0.14 : 0.09)), kDetail);
            if (marks == Marks::Eyes)
                pg.shape(M(circle(up ? QPointF(-0.08, -0.78) : QPointF(-0.68, -0.5), up ? 0.065 : 0.04)), kDetail);
            break;
        default:
            pg.shape(M(panel(*w, 0.55)), kDetail);
            break;
        }
        pg.painter().restore();
        pg.line(M(*w), kLine);
    }
    // The body lies along under the wings: head forward, abdomen back.
    pg.shape(M(Draw::ellipse(QPointF(-0.22, -0.24), 0.3, 0.065)));
    pg.shape(M(Draw::ellipse(QPointF(0.12, -0.26), 0.1, 0.085)));
    pg.shape(M(circle(QPointF(0.28, -0.3), 0.08)));
    pg.solid(M(circle(QPointF(0.31, -0.31), 0.025)));
    QPainterPath ant;
    ant.moveTo(0.3, -0.37);
    ant.quadTo(0.4, -0.6, 0.58, -0.7);
    pg.line(M(ant), kDetail);
    pg.solid(M(circle(QPointF(0.58, -0.7), 12 / s)));
}

void caterpillar(Page &pg, QPointF tail, QPointF head, double r, int segments)
{
    const QPointF d = (head - tail) / segments;
    const double len = std::hypot(d.x(), d.y());
    QPointF up = QPointF(d.y(), -d.x()) / len;   // away from what it crawls on
    if (up.y() > 0)
        up = -up;
    // Segments overlap well, each in front of the one behind it; the middle ones hump up.
    for (int i = 0; i < segments; ++i) {
        const double hump = std::sin(kPi * i / (segments - 1)) * r * 0.5;
        const QPointF at = tail + d * i + up * hump;
        pg.shape(circle(at, r * (i % 2 ? 1.0 : 0.94)));
        pg.line(segment(at - up * r * 0.9, at - up * r * 1.35), kLine);   // a stubby leg
    }
    const QPointF h = head + up * r * 0.35;
    for (double side : {-0.45, 0.45}) {
        const QPointF root = h + up * r * 0.9 + d / len * side * r;
        pg.line(segment(root, root + up * r * 0.7 + d / len * side * r * 0.6), kDetail);
        pg.solid(circle(root + up * r * 0.7 + d / len * side * r * 0.6, std::max(8.0, r * 0.14)));
    }
    pg.shape(circle(h, r * 1.2));
    face(pg, h, r * 0.95, 0);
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
    flame.moveTo(c + QPointF(0, -s * 0.45));
    flame.cubicTo(c + QPointF(s * 0.2, -s * 0.15), c + QPointF(s * 0.14, s * 0.0), c + QPointF(0, s * 0.0));
    flame.cubicTo(c + QPointF(-s * 0.14, s * 0.0), c + QPointF(-s * 0.2, -s * 0.15), c + QPointF(0, -s * 0.45));
    pg.shape(flame, kDetail);
    pg.shape(roundRect(QRectF(c.x() - s * 0.72, c.y() + s * 0.8, s * 1.44, s * 0.22), s * 0.08));
}

} // namespace Butterflies
