// Insects for the insect pages.
#include "FiguresInsects.h"

#include "FiguresAnimals.h"
#include "Tube.h"

#include <array>
#include <cmath>

using namespace Draw;

namespace BugLife {

namespace {

// A leg or feeler as a band with an outline, so it stays one piece to colour.
QPainterPath band(const QList<QPointF> &pts, double width)
{
    QPainterPath p(pts.first());
    for (qsizetype i = 1; i < pts.size(); ++i) p.lineTo(pts[i]);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(p).simplified();
}

// A figure's own frame: centred on its middle, turned by rot, measured in its size s.
struct Frame {
    QTransform t;
    double s;
    Frame(QPointF c, double size, double rot) : s(size) { t.translate(c.x(), c.y()); t.rotate(rot); }
    QPointF at(double x, double y) const { return {x * s, y * s}; }
};

// A claw: tapering from width w at root to a point, along d (unit) for len, its tip bent sideways by bend.
QPainterPath thorn(QPointF root, QPointF d, double len, double w, double bend)
{
    const QPointF n(-d.y(), d.x()), tip = root + d * len + n * bend;
    QPainterPath p(root + n * w / 2);
    p.quadTo(root + d * len * 0.55 + n * (w * 0.35 + bend * 0.45), tip);
    p.quadTo(root + d * len * 0.45 - n * (w * 0.4 - bend * 0.25), root - n * w / 2);
    p.closeSubpath();
    return p;
}

// How an insect's foot ends: one hooked claw, or two small claws spread apart.
enum class Foot { Hook, Pair };

// A jointed leg: the shin and its foot as one piece, then the thigh laid over the knee so the joint shows.
// The foot points from the ankle towards toe; bend curls its tip (positive: clockwise on the page).
void jointedLeg(Page &pg, QPointF hip, QPointF knee, QPointF ankle, QPointF toe, double w, Foot foot, double bend)
{
    const double len = std::hypot((toe - ankle).x(), (toe - ankle).y());
    const QPointF d = (toe - ankle) / len;
    QPainterPath shin = band({knee, ankle}, w * 0.78);
    if (foot == Foot::Hook) {
        shin = shin.united(thorn(ankle - d * w * 0.2, d, len + w * 0.2, w * 0.7, bend));
    } else {
        // a short foot along to the toe, two little claws curling down from its end
        shin = shin.united(band({ankle, toe}, w * 0.6));
        const double side = bend < 0 ? -1 : 1;
        for (const auto &[turn, size] : {std::pair{0.45, 1.0}, std::pair{1.2, 0.8}}) {
            const double a = side * turn;
            const QPointF r(d.x() * std::cos(a) - d.y() * std::sin(a), d.x() * std::sin(a) + d.y() * std::cos(a));
            shin = shin.united(thorn(toe - r * w * 0.1, r, w * 1.05 * size, w * 0.55, bend));
        }
    }
    pg.shape(shin.simplified());
    pg.shape(band({hip, knee}, w));
}

void eye(Page &pg, QPointF c, double r)
{
    // All black: a white glint this small would only be a speck a crayon cannot reach.
    pg.solid(circle(c, r));
}

} // namespace

void beetle(Page &pg, QPointF c, double s, double groundY)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    const double w = s * 0.1, g = (groundY - c.y()) / s - 0.01;   // feet flat on the ground line, hiding it
    // The near three legs, all from under the front of the body, each bent at the knee, spread so none
    // cross; their tops hide under the body. Each foot ends in two small claws dug into the bark.
    for (const auto &[hip, knee, ankle] : {std::array{P(0.32, 0.2), P(0.58, 0.46), P(0.7, g)}, std::array{P(0.18, 0.24), P(0.3, 0.46), P(0.2, g)},
                                           std::array{P(-0.05, 0.26), P(-0.36, 0.46), P(-0.5, g)}}) {
        const double dir = knee.x() < hip.x() ? -1 : 1;
        jointedLeg(pg, hip, knee, ankle, ankle + QPointF(dir * s * 0.12, 0), w * 1.2, Foot::Pair, dir * s * 0.03);
    }
    // The domed wing cases, the rim of the near one running along its side from end to end.
    const QPainterPath shell = smoothClosed({P(-0.95, 0.12), P(-0.85, -0.3), P(-0.5, -0.6), P(0.0, -0.68), P(0.3, -0.52), P(0.38, -0.1),
                                             P(0.3, 0.26), P(-0.3, 0.32), P(-0.8, 0.28)});
    pg.shape(shell);
    pg.painter().save();
    pg.painter().setClipPath(shell);
    QPainterPath rim(P(0.5, -0.02));
    rim.cubicTo(P(0.0, -0.1), P(-0.6, -0.08), P(-1.05, 0.1));
    pg.line(rim, kDetail);
    // the split between the two wing cases, the far one showing as a band along the top
    QPainterPath split(P(0.42, -0.42));
    split.cubicTo(P(0.0, -0.52), P(-0.6, -0.44), P(-1.02, 0.0));
    pg.line(split, kDetail);
    pg.painter().restore();
    pg.line(shell, kLine);
    // a few big round spots on the near wing case
    for (const auto &[x, y, r] : {std::array{0.06, -0.28, 0.1}, std::array{-0.3, -0.25, 0.1}, std::array{-0.62, -0.15, 0.07}})
        pg.shape(circle(P(x, y), s * r), kDetail);
    // The shield over its chest, then the horn curving up and back from the front of the head.
    pg.shape(rotated(ellipse(P(0.5, -0.08), s * 0.24, s * 0.3), P(0.5, -0.08), 10));
    // Broad where it grows from the head, so it reads as part of it rather than stuck on.
    QPainterPath horn(P(0.82, -0.02));
    horn.cubicTo(P(0.86, -0.22), P(0.9, -0.42), P(0.84, -0.6));
    horn.cubicTo(P(1.1, -0.5), P(1.2, -0.18), P(1.1, 0.06));
    horn.closeSubpath();
    pg.shape(horn);
    // Two short feelers from under the head, then the head over their roots.
    for (const double k : {0.0, 0.08}) {
        QPainterPath f(P(0.98 + k * 0.4, 0.16));
        f.quadTo(P(1.14 + k, 0.22 + k), P(1.2 + k, 0.12 + k));
        pg.line(f, kLine);
    }
    const QPointF head = P(0.86, 0.1);
    pg.shape(ellipse(head, s * 0.23, s * 0.19));
    // a big round eye looking ahead, its pupil to the front
    pg.shape(circle(head + QPointF(s * 0.06, -s * 0.05), s * 0.075), kDetail);
    eye(pg, head + QPointF(s * 0.085, -s * 0.05), s * 0.04);
    pg.line(arc(head + QPointF(s * 0.03, s * 0.06), s * 0.07, s * 0.045, 200, 140), 6);
}

void firefly(Page &pg, QPointF c, double s, double rot)
{
    const Frame f(c, s, rot);
    const QTransform &t = f.t;
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto P = [&](double x, double y) { return f.at(x, y); };
    // The glow: short rays shining out from the tail end.
    for (int k = 0; k < 5; ++k) {
        const double a = (-60 + k * 30) * M_PI / 180;
        const QPointF d(std::cos(a), std::sin(a));
        pg.line(M(segment(P(0.9, 0.04) + d * s * 0.2, P(0.9, 0.04) + d * s * 0.42)), kLine);
    }
    // Far wing raised behind.
    pg.shape(M(rotated(ellipse(P(0.1, -0.7), s * 0.45, s * 0.2), P(0.0, -0.3), -70)));
    // The near legs all from under the chest, splayed apart so each keeps its own outline.
    // Hanging in flight, each foot a small hook curled under.
    for (const auto &[hip, knee, ankle, toe] : {std::array{P(-0.36, 0.16), P(-0.52, 0.42), P(-0.46, 0.63), P(-0.6, 0.67)},
                                                std::array{P(-0.2, 0.18), P(-0.18, 0.45), P(-0.24, 0.66), P(-0.38, 0.7)},
                                                std::array{P(-0.08, 0.14), P(0.12, 0.4), P(0.14, 0.62), P(0.0, 0.66)}})
        jointedLeg(pg, t.map(hip), t.map(knee), t.map(ankle), t.map(toe), s * 0.16, Foot::Hook, -s * 0.08);
    // Body: head, chest, and the tail end that lights up.
    // The rear tapers to its lamp, the last segments marked off by a curve.
    const QPainterPath rear = M(smoothClosed({P(-0.05, -0.18), P(0.4, -0.25), P(0.78, -0.17), P(0.9, 0.03), P(0.78, 0.22), P(0.4, 0.27), P(-0.05, 0.2)}));
    pg.shape(rear);
    pg.painter().save();   // the lamp marked off at its end, the mark kept inside the body
    pg.painter().setClipPath(rear);
    pg.line(M(arc(P(0.6, 0.03), s * 0.1, s * 0.28, 90, 180)), kDetail);
    pg.painter().restore();
    pg.line(rear, kLine);
    pg.shape(M(ellipse(P(-0.25, -0.02), s * 0.28, s * 0.22)));
    // Near wing.
    pg.shape(M(rotated(ellipse(P(0.25, -0.5), s * 0.5, s * 0.22), P(0.0, -0.2), -25)));
    // Head with feelers.
    const QPointF head = P(-0.6, 0.0);
    // Feelers arching forward from the top of the head, each with its own bend.
    for (const auto &[root, bend, tip] : {std::tuple{P(-0.08, -0.14), P(-0.22, -0.4), P(-0.5, -0.42)}, std::tuple{P(0.02, -0.18), P(-0.05, -0.5), P(-0.32, -0.62)}}) {
        QPainterPath fl(head + root);
        fl.quadTo(head + bend, head + tip);
        pg.line(M(fl), kLine);
    }
    pg.shape(M(circle(head, s * 0.22)));
    eye(pg, t.map(head + P(-0.07, -0.04)), s * 0.06);
    pg.line(M(arc(head + P(-0.06, 0.06), s * 0.08, s * 0.06, 200, 140)), 6);
}

void butterfly(Page &pg, QPointF c, double s, double rot)
{
    const Frame f(c, s, rot);
    const QTransform &t = f.t;
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto P = [&](double x, double y) { return f.at(x, y); };
    // Feelers first, so the head covers where they start; round tips big enough to colour.
    for (double sx : {-1.0, 1.0}) {
        QPainterPath feeler;
        feeler.moveTo(P(sx * 0.05, -0.6));
        feeler.quadTo(P(sx * 0.12, -0.9), P(sx * 0.32, -0.98));
        pg.line(M(feeler), kLine);
        pg.shape(M(circle(P(sx * 0.35, -0.99), s * 0.1)));
    }
    // Lower wings under the upper ones, each with one big round spot.
    for (double sx : {-1.0, 1.0}) {
        pg.shape(M(smoothClosed({P(sx * 0.08, 0.02), P(sx * 0.62, 0.06), P(sx * 0.86, 0.42), P(sx * 0.62, 0.8), P(sx * 0.2, 0.62)})));
        pg.shape(M(circle(P(sx * 0.5, 0.4), s * 0.14)));
    }
    for (double sx : {-1.0, 1.0}) {
        pg.shape(M(smoothClosed({P(sx * 0.08, -0.08), P(sx * 0.42, -0.72), P(sx * 0.92, -0.8), P(sx * 1.05, -0.42), P(sx * 0.72, 0.04),
                                 P(sx * 0.1, 0.08)})));
        pg.shape(M(circle(P(sx * 0.62, -0.42), s * 0.18)));
    }
    pg.shape(M(roundRect(QRectF(-s * 0.11, -s * 0.4, s * 0.22, s * 1.05), s * 0.11)));
    pg.shape(M(circle(P(0, -0.54), s * 0.21)));   // a head big enough for its smile to read
    Beasts::cheeryFace(pg, t.map(P(0, -0.54)), s * 0.165);
}

} // namespace BugLife

namespace BugLife {

namespace {

// A thigh: thick and round at the hip, thinning straight to a round knee (two circles and the band that joins them).
QPainterPath thigh(QPointF hip, QPointF knee, double wHip, double wKnee)
{
    const double len = std::hypot((knee - hip).x(), (knee - hip).y()), r1 = wHip / 2, r2 = wKnee / 2, sa = (r1 - r2) / len, ca = std::sqrt(1 - sa * sa);
    const QPointF d = (knee - hip) / len, n(-d.y(), d.x()), up = d * sa + n * ca, down = d * sa - n * ca;
    QPainterPath p = circle(hip, r1).united(circle(knee, r2));
    return p.united(polygon({hip + up * r1, knee + up * r2, knee + down * r2, hip + down * r1})).simplified();
}

void pupilEye(Page &pg, QPointF c, double r, QPointF look)
{
    pg.shape(circle(c, r), kDetail);
    pg.solid(circle(c + look * r * 0.35, r * 0.5));
}

} // namespace

void longHopper(Page &pg, QPointF c, double s, double groundY)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    const double lw = s * 0.07, g = (groundY - c.y()) / s + 0.02;
    // Feelers springing from the top of the head and sweeping back over the body.
    for (const double k : {0.0, 0.1}) {
        QPainterPath f;
        f.moveTo(P(0.8 + k, -0.26));
        f.cubicTo(P(0.78 + k, -0.62), P(0.45 + k * 2, -0.82), P(0.0 + k * 3, -0.78 - k));
        pg.line(f, kLine);
    }
    // The long body behind the chest, tapering to a blunt tail, ringed along its back half.
    const QPainterPath body = smoothClosed({P(0.45, -0.17), P(0.0, -0.19), P(-0.5, -0.15), P(-0.86, -0.06), P(-0.92, 0.03),
                                            P(-0.82, 0.1), P(-0.4, 0.15), P(0.0, 0.17), P(0.45, 0.15)});
    pg.shape(body);
    pg.painter().save();
    pg.painter().setClipPath(body);
    pg.line(arc(P(-0.84, 0.0), s * 0.05, s * 0.2, -90, 180), kDetail);
    pg.painter().restore();
    pg.line(body, kLine);
    // The folded wing along the front of the back, its tip tucked under the jumping leg.
    pg.shape(smoothClosed({P(0.42, -0.26), P(0.1, -0.31), P(-0.16, -0.24), P(-0.12, -0.08), P(0.1, -0.04), P(0.42, 0.0)}));
    // Near front and middle legs, bent at the knee, a hooked foot each.
    jointedLeg(pg, P(0.62, 0.1), P(0.76, 0.3), P(0.8, g - 0.045), P(0.94, g - 0.035), lw, Foot::Hook, s * 0.07);
    jointedLeg(pg, P(0.5, 0.12), P(0.46, 0.32), P(0.38, g - 0.045), P(0.52, g - 0.035), lw, Foot::Hook, s * 0.07);
    // The chest (a saddle behind the head), then the head: tall, with a big eye and a smile.
    pg.shape(smoothClosed({P(0.34, -0.3), P(0.66, -0.3), P(0.72, 0.0), P(0.64, 0.17), P(0.4, 0.2), P(0.32, 0.0)}));
    const QPointF head = P(0.84, -0.08);
    pg.shape(rotated(ellipse(head, s * 0.17, s * 0.23), head, -18));
    pupilEye(pg, head + QPointF(s * 0.02, -s * 0.08), s * 0.075, QPointF(0.6, 0));
    pg.line(arc(head + QPointF(s * 0.05, s * 0.09), s * 0.07, s * 0.05, 200, 140), 6);
    // The big jumping leg: a striped drumstick of a thigh rising from the chest to a knee high over
    // the tail, and the shin folded down in front of the tail to a long foot on the ground.
    const QPointF hip = P(0.2, 0.02), knee = P(-0.72, -0.38);
    const QPainterPath th = thigh(hip, knee, s * 0.25, s * 0.1);
    pg.shape(band({knee, P(-0.4, g - 0.045)}, lw * 0.8).united(thorn(P(-0.38, g - 0.045), QPointF(-1, 0), s * 0.2, lw * 0.7, -s * 0.07)).simplified());
    pg.shape(th);
    pg.painter().save();
    pg.painter().setClipPath(th);
    const QPointF d = (knee - hip) / std::hypot((knee - hip).x(), (knee - hip).y()), n(-d.y(), d.x());
    for (const double t : {0.32, 0.58}) {
        const QPointF m = hip + (knee - hip) * t;
        QPainterPath v(m + n * s * 0.16 - d * s * 0.09);
        v.lineTo(m);
        v.lineTo(m - n * s * 0.16 - d * s * 0.09);
        pg.line(v, kDetail);
    }
    pg.painter().restore();
    pg.line(th, kLine);
}

void fireflyAbove(Page &pg, QPointF c, double s, double rot)
{
    const Frame f(c, s, rot);
    const auto M = [&](const QPainterPath &p) { return f.t.map(p); };
    const auto P = [&](double x, double y) { return f.at(x, y); };
    // Rays of light round the lamp at its tail.
    for (int k = 0; k < 7; ++k) {
        const double a = (20 + k * 23.3) * M_PI / 180;
        const QPointF d(std::cos(a), std::sin(a));
        pg.line(M(segment(P(0, 0.95) + d * s * 0.42, P(0, 0.95) + d * s * 0.62)), kLine);
    }
    // Thin hind wings fanned out wide behind the wing cases.
    for (const double sx : {-1.0, 1.0})
        pg.shape(M(rotated(ellipse(P(sx * 0.52, 0.36), s * 0.52, s * 0.2), P(sx * 0.52, 0.36), sx * 25)));   // roots under the wing cases
    // The lamp: the round tail end.
    pg.shape(M(ellipse(P(0, 0.78), s * 0.26, s * 0.3)));
    // Two wing cases meeting down the back.
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath wc;
        wc.moveTo(P(0, -0.22));
        wc.cubicTo(P(sx * 0.38, -0.24), P(sx * 0.36, 0.5), P(0, 0.7));
        wc.closeSubpath();
        pg.shape(M(wc));
    }
    // The shield over its head, the head peeping out in front, feelers curling out.
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath fl;
        fl.moveTo(P(sx * 0.06, -0.62));
        fl.quadTo(P(sx * 0.12, -0.95), P(sx * 0.38, -0.98));
        pg.line(M(fl), kLine);
    }
    pg.shape(M(ellipse(P(0, -0.6), s * 0.21, s * 0.17)));   // a head with room round its eyes
    pg.shape(M(ellipse(P(0, -0.34), s * 0.3, s * 0.18)));
    for (const double sx : {-1.0, 1.0}) eye(pg, f.t.map(P(sx * 0.09, -0.64)), s * 0.04);
}

void carrierAnt(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    const double groundY = 0.48;   // in the ant's own measure
    const QPointF head = P(0.74, -0.1);
    // The leaf goes first, so the jaws close over the foot of its stalk. The stalk rises forward from
    // the jaws, clear of the head, and the leaf leans back over the ant, high over its feelers.
    const QPointF base = P(1.28, -0.54);
    pg.shape(tube(P(1.0, 0.02), base + QPointF(-s * 0.05, -s * 0.01), std::max(26.0, s * 0.06)));   // its top end hidden in the leaf
    pg.shape(leaf(base, P(0.26, -1.22), s * 0.46));
    pg.line(segment(base, P(0.39, -1.13)), kDetail);   // its midrib, stopping a little short of the tip
    // The near three legs, all from the chest, spread well apart so none cross, each bent at the
    // knee and standing on the tip of a small hooked foot.
    const double w = std::max(22.0, s * 0.085), g = groundY - 0.03;
    for (const auto &[hip, knee, ankle, toe] : {std::array{P(0.32, 0.08), P(0.5, 0.27), P(0.66, g - 0.02), P(0.78, g + 0.03)},
                                                std::array{P(0.22, 0.1), P(0.27, 0.3), P(0.2, g - 0.02), P(0.32, g + 0.03)},
                                                std::array{P(0.13, 0.08), P(-0.02, 0.28), P(-0.26, g - 0.02), P(-0.38, g + 0.03)}}) {
        const double dir = toe.x() < ankle.x() ? -1 : 1;
        jointedLeg(pg, hip, knee, ankle, toe, w, Foot::Hook, dir * s * 0.04);
    }
    // Rear, waist, chest: three parts that overlap, so they read as one ant.
    pg.shape(rotated(ellipse(P(-0.46, -0.06), s * 0.3, s * 0.22), P(-0.46, -0.06), -14));
    pg.shape(circle(P(-0.12, 0.0), s * 0.1));
    pg.shape(rotated(ellipse(P(0.22, -0.01), s * 0.28, s * 0.18), P(0.22, -0.01), -8));
    // Short feelers bent back over the head, clear of the load.
    for (const double k : {0.0, 0.12}) {
        QPainterPath f;
        f.moveTo(head + QPointF(s * (-0.04 + k), -s * 0.2));
        f.quadTo(head + QPointF(s * (0.0 + k), -s * 0.36), head + QPointF(s * (-0.14 + k), -s * 0.38));
        pg.line(f, kLine);
    }
    pg.shape(ellipse(head, s * 0.26, s * 0.24));
    // Two short dark jaws closed on the stalk.
    for (const double sy : {-1.0, 1.0}) {
        QPainterPath jaw;
        const QPointF j0 = head + QPointF(s * 0.2, sy * s * 0.08 + s * 0.05);
        jaw.moveTo(j0);
        jaw.quadTo(j0 + QPointF(s * 0.14, sy * s * 0.05), j0 + QPointF(s * 0.2, -sy * s * 0.03));
        pg.solid(tube(jaw, std::max(10.0, s * 0.035)));
    }
    pg.solid(circle(head + QPointF(s * 0.08, -s * 0.06), s * 0.06));
    pg.line(arc(head + QPointF(s * 0.04, s * 0.08), s * 0.08, s * 0.045, 200, 140), 6);
}

void dragonflyAbove(Page &pg, QPointF c, double s, double rot)
{
    const Frame f(c, s, rot);
    const QTransform &t = f.t;
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto P = [&](double x, double y) { return f.at(x, y); };
    // Four long wings straight out from the chest, the hind pair broader.
    for (const double sy : {-1.0, 1.0}) {
        const QPainterPath hind = smoothClosed({P(-0.02, 0), P(-0.1, sy * 0.15), P(-0.16, sy * 0.4), P(-0.1, sy * 0.52), P(0.0, sy * 0.45), P(0.04, sy * 0.12)});
        const QPainterPath fore = smoothClosed({P(0.05, 0), P(0.05, sy * 0.15), P(0.08, sy * 0.45), P(0.16, sy * 0.52), P(0.2, sy * 0.4), P(0.1, sy * 0.09)});
        pg.shape(M(hind));
        pg.shape(M(fore));
    }
    // The long tail in segments, the chest, and a head that is mostly eyes.
    const QPainterPath tail = roundRect(QRectF(P(-0.68, -0.035), P(-0.02, 0.035)), s * 0.035);
    pg.shape(M(tail));
    for (const double x : {-0.54, -0.4, -0.26, -0.13}) pg.line(M(segment(P(x, -0.035), P(x, 0.035))), kDetail);
    pg.shape(M(ellipse(P(0.08, 0), s * 0.11, s * 0.07)));
    for (const double sy : {-1.0, 1.0}) pg.shape(M(circle(P(0.24, sy * 0.058), s * 0.07)));
    for (const double sy : {-1.0, 1.0}) pg.solid(M(circle(P(0.262, sy * 0.064), s * 0.03)));
}

namespace {

// A bee's fuzzy outline: an oval with soft, even bumps all round, like fur.
QPainterPath fuzzyOval(QPointF c, double rx, double ry, int bumps)
{
    QList<QPointF> fur;
    for (int k = 0; k < bumps * 2; ++k) {
        const double a = k * M_PI / bumps, rr = k % 2 ? 0.98 : 1.02;
        fur << c + QPointF(rx * rr * std::cos(a), ry * rr * std::sin(a));
    }
    return smoothClosed(fur);
}

} // namespace

void honeybee(Page &pg, QPointF c, double s, double rot)
{
    const Frame f(c, s, rot);
    const QTransform &t = f.t;
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto P = [&](double x, double y) { return f.at(x, y); };
    // Far wing, short legs tucked under, then the round fuzzy body.
    pg.shape(M(rotated(ellipse(P(0.22, -0.62), s * 0.2, s * 0.34), P(0.22, -0.62), 28)));
    for (int k = 0; k < 3; ++k) {   // folded up under the body in flight, the feet tucked back
        const double x = -0.2 + k * 0.35;
        jointedLeg(pg, t.map(P(x, 0.34)), t.map(P(x - 0.03, 0.6)), t.map(P(x + 0.14, 0.71)), t.map(P(x + 0.24, 0.69)), s * 0.17, Foot::Hook, s * 0.03);
    }
    pg.solid(M(polygon({P(0.82, -0.07), P(1.04, 0.02), P(0.82, 0.1)})));   // a small dark sting
    const QPainterPath body = M(fuzzyOval(P(0.22, 0.0), s * 0.66, s * 0.5, 16));
    pg.shape(body);
    pg.painter().save();
    pg.painter().setClipPath(body);
    for (const double x : {0.1, 0.5}) {   // bands bowed round the plump body
        QPainterPath stripe(P(x - 0.16, -0.62));
        stripe.quadTo(P(x + 0.3, 0.0), P(x - 0.16, 0.62));
        stripe.lineTo(P(x + 0.04, 0.62));
        stripe.quadTo(P(x + 0.5, 0.0), P(x + 0.04, -0.62));
        stripe.closeSubpath();
        pg.shape(M(stripe), kDetail);
    }
    pg.painter().restore();
    pg.line(body, kLine);
    // Head with feelers and a big eye, facing left.
    const QPointF head = P(-0.58, -0.04);
    // Two feelers fanning apart, one forward and one up.
    for (const auto &[from, bend, tip] : {std::array<QPointF, 3>{QPointF(-0.1, -0.22), QPointF(-0.2, -0.5), QPointF(-0.44, -0.52)},
                                          std::array<QPointF, 3>{QPointF(0.06, -0.24), QPointF(0.04, -0.56), QPointF(-0.1, -0.7)}}) {
        QPainterPath fl(head + P(from.x(), from.y()));
        fl.quadTo(head + P(bend.x(), bend.y()), head + P(tip.x(), tip.y()));
        pg.line(M(fl), kLine);
    }
    // seen side on: longer than tall, the eye and smile towards its front
    pg.shape(M(rotated(ellipse(head, s * 0.33, s * 0.26), head, 12)));
    pg.solid(M(ellipse(head + P(-0.15, -0.07), s * 0.055, s * 0.08)));
    pg.line(M(arc(head + P(-0.2, 0.09), s * 0.07, s * 0.045, 220, 120)), 6);
    // Near wing raised over the back.
    pg.shape(M(rotated(ellipse(P(0.02, -0.66), s * 0.22, s * 0.36), P(0.02, -0.66), -22)));
}

void beeAbove(Page &pg, QPointF c, double s, double rot)
{
    const Frame f(c, s, rot);
    const auto M = [&](const QPainterPath &p) { return f.t.map(p); };
    const auto P = [&](double x, double y) { return f.at(x, y); };
    // Four wings out from the chest, the front pair large, a smaller pair tucked behind.
    for (const double sx : {-1.0, 1.0}) {
        pg.shape(M(rotated(ellipse(P(sx * 0.56, 0.2), s * 0.36, s * 0.2), P(sx * 0.56, 0.2), sx * 28)));
        pg.shape(M(rotated(ellipse(P(sx * 0.62, -0.26), s * 0.5, s * 0.26), P(sx * 0.62, -0.26), sx * -22)));
    }
    // A dark sting at the tail, then the furry striped rear seen from above.
    pg.solid(M(polygon({P(-0.08, 0.86), P(0.0, 1.1), P(0.08, 0.86)})));
    const QPainterPath rear = M(fuzzyOval(P(0, 0.45), s * 0.4, s * 0.48, 12));
    pg.shape(rear);
    pg.painter().save();
    pg.painter().setClipPath(rear);
    for (const double y : {0.22, 0.56}) pg.shape(M(QPainterPath(roundRect(QRectF(P(-0.6, y), P(0.6, y + 0.17)), 2))), kDetail);   // bands to colour, wide as the gaps
    pg.painter().restore();
    pg.line(rear, kLine);
    // The round furry chest, the head in front with feelers curling out.
    pg.shape(M(fuzzyOval(P(0, -0.14), s * 0.3, s * 0.26, 10)));
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath fl(P(sx * 0.08, -0.6));
        fl.quadTo(P(sx * 0.12, -0.9), P(sx * 0.36, -0.95));
        pg.line(M(fl), kLine);
    }
    pg.shape(M(ellipse(P(0, -0.5), s * 0.24, s * 0.2)));
    for (const double sx : {-1.0, 1.0}) pg.solid(M(ellipse(P(sx * 0.1, -0.54), s * 0.045, s * 0.06)));
    pg.line(M(arc(P(0, -0.47), s * 0.08, s * 0.05, 200, 140)), 6);
}

void wildflower(Page &pg, QPointF base, double h, int kind, double lean)
{
    const QPointF head = base + QPointF(lean, -h);
    const double r = h * 0.27;
    QPainterPath stem;
    stem.moveTo(base);
    stem.quadTo(base + QPointF(lean * 0.1, -h * 0.5), head);
    // Leaves first, so the stem covers where they join it.
    if (kind == 5) {   // the primrose: one long leaf halfway up, reaching up beside the stem
        const QPointF lp = stem.pointAtPercent(0.36);
        const double side = lean >= 0 ? -1 : 1;
        pg.shape(leaf(lp, lp + QPointF(side * h * 0.2, -h * 0.26), h * 0.08));
    } else {
        const QPointF lp = stem.pointAtPercent(0.36);
        pg.shape(leaf(lp, lp + QPointF(h * 0.3, -h * 0.15), h * 0.095));
        const QPointF up = stem.pointAtPercent(0.54);
        pg.shape(leaf(up, up + QPointF(-h * 0.27, -h * 0.17), h * 0.085));
    }
    // Bluebells hang from the stem's own arch: one band from the ground to the last bell.
    const double sx = lean >= 0 ? 1 : -1;
    QPainterPath arch(head);
    // the arch leaves the stem along its own line, so the stalk bends over like a crook, not a corner
    arch.cubicTo(head + QPointF(sx * r * 0.1, -r * 0.9), head + QPointF(sx * r * 2.0, -r * 1.0), head + QPointF(sx * r * 2.4, r * 0.2));
    if (kind == 2) stem.cubicTo(head + QPointF(sx * r * 0.1, -r * 0.9), head + QPointF(sx * r * 2.0, -r * 1.0), head + QPointF(sx * r * 2.4, r * 0.2));
    // The bells go first, so the stem covers the tops of their stalks.
    if (kind == 2) {
        // Each bell hangs on its own short stalk from the arch, well apart from the next.
        for (int k = 0; k < 3; ++k) {
            const QPointF on = arch.pointAtPercent(0.36 + k * 0.32);
            const double q = r * (0.58 + k * 0.06);
            const QPointF b = on + QPointF(0, r * 0.5);   // hung low enough that the stalk leaves open room both sides
            QPainterPath stalk(on);
            stalk.quadTo(on + QPointF(sx * r * 0.08, r * 0.15), b);
            pg.line(stalk, kLine);
            QPainterPath bell;
            bell.moveTo(b + QPointF(-q * 0.2, -q * 0.05));
            bell.cubicTo(b + QPointF(-q * 0.45, q * 0.1), b + QPointF(-q * 0.4, q * 0.6), b + QPointF(-q * 0.55, q * 0.75));
            bell.quadTo(b + QPointF(0, q * 0.6), b + QPointF(q * 0.55, q * 0.75));
            bell.cubicTo(b + QPointF(q * 0.4, q * 0.6), b + QPointF(q * 0.45, q * 0.1), b + QPointF(q * 0.2, -q * 0.05));
            bell.closeSubpath();
            pg.shape(bell);
        }
    }
    pg.shape(tube(stem, 38));   // wide enough to colour
    if (kind == 1) {   // poppy: four broad petals seen from the front, a dark heart ringed by stamens
        QPainterPath petals;
        for (int k = 0; k < 4; ++k) {
            const double a = (45 + k * 90) * M_PI / 180;
            petals = petals.united(circle(head + QPointF(std::cos(a), std::sin(a)) * r * 0.5, r * 0.62));
        }
        pg.shape(petals.simplified());
        pg.shape(circle(head, r * 0.42), kDetail);
        pg.solid(circle(head, r * 0.2));
    } else if (kind == 5) {   // a primrose: five broad petals, each with a notch in its tip, round a round middle
        for (int k = 0; k < 5; ++k) {
            const double a = (-90 + k * 72) * M_PI / 180;
            const QPointF d(std::cos(a), std::sin(a)), side(-d.y(), d.x());
            QList<QPointF> petal;
            for (const QPointF &q : {QPointF(0.2, 0), QPointF(0.5, -0.4), QPointF(0.92, -0.4), QPointF(1.05, -0.16), QPointF(0.86, 0),
                                     QPointF(1.05, 0.16), QPointF(0.92, 0.4), QPointF(0.5, 0.4)})
                petal << head + (d * q.x() + side * q.y()) * r;
            pg.shape(smoothClosed(petal));
        }
        pg.shape(circle(head, r * 0.32));
    }
}

} // namespace BugLife
