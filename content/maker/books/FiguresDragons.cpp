#include "FiguresDragons.h"

#include "Tube.h"

#include <algorithm>
#include <cmath>

using namespace Draw;

namespace Dragons {
namespace {

constexpr double kPi = 3.14159265358979323846;

QPointF unit(QPointF v)
{
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(1, 0);
}

// A band along a curve that narrows from w0 to w1: tails and necks.
QPainterPath taper(const QPainterPath &curve, double w0, double w1)
{
    constexpr int n = 48;
    QList<QPointF> left, right;
    for (int i = 0; i <= n; ++i) {
        const double f = double(i) / n;
        const QPointF p = curve.pointAtPercent(f);
        const double a = -curve.angleAtPercent(f) * kPi / 180;
        const QPointF nrm(-std::sin(a), std::cos(a));
        const double w = (w0 + (w1 - w0) * f) / 2;
        left << p + nrm * w;
        right << p - nrm * w;
    }
    QPainterPath band;
    band.moveTo(left.first());
    for (int i = 1; i < left.size(); ++i) band.lineTo(left[i]);
    for (int i = right.size() - 1; i >= 0; --i) band.lineTo(right[i]);
    band.closeSubpath();
    return band.united(circle(curve.pointAtPercent(1), w1 / 2)).united(circle(curve.pointAtPercent(0), w0 / 2)).simplified();
}

// A bat wing with `fingers` fingers, root at (0, 0), pointing up and back; the
// lower fingers fan out from the elbow and are drawn as inner lines.
QPainterPath wingPath(QPainterPath *ribs, int fingers)
{
    const QPointF E(-30, -85), T1(-120, -125), R2(-42, 12);
    QList<QPointF> tips{T1};
    for (int i = 1; i < fingers; ++i) {   // the rest fan out from the elbow, back and down
        const double deg = fingers == 2 ? 145 : 166 - 38.0 * (i - 1) / (fingers - 2);
        const double a = deg * 3.14159265358979 / 180;
        tips << E + QPointF(std::cos(a), std::sin(a)) * (112 - 6.0 * (i - 1));
    }
    QPainterPath w;
    w.moveTo(0, 0);
    w.quadTo(QPointF(-2, -60), E);
    w.quadTo(QPointF(-70, -118), T1);
    for (int i = 1; i < tips.size(); ++i) {   // scallops bow in towards the elbow
        const QPointF m = (tips[i - 1] + tips[i]) / 2;
        w.quadTo(m + (E - m) * 0.3, tips[i]);
    }
    const QPointF m = (tips.last() + R2) / 2;
    w.quadTo(m + (E - m) * 0.3, R2);
    w.closeSubpath();
    if (ribs)
        for (int i = 1; i < tips.size(); ++i) {
            ribs->moveTo(E);
            ribs->quadTo((E + tips[i]) / 2 + QPointF(0, 8), tips[i]);   // right into the tip, no gap
        }
    return w;
}

void wing(Page &pg, const QTransform &t, QPointF root, double deg, double scale, int fingers = 3)
{
    QTransform w = placing(root, deg, scale);
    QPainterPath ribs;
    const QPainterPath shape = wingPath(&ribs, fingers);
    pg.shape(t.map(w.map(shape)));
    pg.line(t.map(w.map(ribs)), kDetail);
}

QPointF knee(QPointF hip, QPointF foot, double a, double b, double bend)
{
    const QPointF d = foot - hip;
    double dist = std::hypot(d.x(), d.y());
    dist = std::clamp(dist, std::abs(a - b) + 1, a + b - 0.5);
    const double alpha = std::acos(std::clamp((a * a + dist * dist - b * b) / (2 * a * dist), -1.0, 1.0)) * bend;
    const QPointF u = unit(d);
    return hip + a * QPointF(u.x() * std::cos(alpha) - u.y() * std::sin(alpha), u.x() * std::sin(alpha) + u.y() * std::cos(alpha));
}

// A leg from hip to foot, bent at the knee; a flat sole on the ground, or a round paw.
void leg(Page &pg, const QTransform &t, QPointF hip, QPointF foot, double len, double width, double bend, bool paw)
{
    // Standing legs are straight columns; a lifted paw bends at the elbow.
    const QPointF k = paw ? knee(hip, foot, len, len, bend) : (hip + foot) / 2;
    QPainterPath c;
    c.moveTo(hip);
    c.lineTo(k);
    c.lineTo(foot + QPointF(0, paw ? 0 : -24));   // the round end stays inside the sole
    pg.shape(t.map(tube(c, width)));
    if (paw) {   // a paw along the lower leg, toes at its end
        const QPointF dir = unit(foot - k);
        const double deg = std::atan2(dir.y(), dir.x()) * 180 / kPi;
        const QPointF pc = foot + dir * width * 0.15;
        pg.shape(t.map(rotated(ellipse(pc, width * 0.72, width * 0.55), pc, deg)));
        for (const double side : {-0.2, 0.2}) {
            const QPointF n(-dir.y(), dir.x());
            pg.line(t.map(segment(pc + dir * width * 0.45 + n * width * side, pc + dir * width * 0.7 + n * width * side)), kDetail);
        }
        return;
    }
    const QPainterPath sole = ellipse(foot + QPointF(10, -12), 25, 14);
    pg.shape(t.map(sole));
    for (const double x : {22.0, 32.0})
        pg.line(t.map(segment(foot + QPointF(x - 4, -4), foot + QPointF(x - 4, -13))), kDetail);
}

// The head in profile about (0, 0), facing +x, mapped by t. face: 0 plain, 1 a mother
// (two swept-back horns, a round muzzle), 2 a cheeky one (a big eye under a
// raised brow, a wide open grin).
QPointF headSide(Page &pg, const QTransform &t, bool eyesClosed, bool mouthOpen, double k, double hornSweep = 0, int face = 0)
{
    const double tip = 100 * k;   // the snout's length sets every feature along it
    if (face == 1) {   // two smooth horns curving back, one behind the other
        for (const auto &[b, e, w] : {std::tuple{QPointF(-22, -30), QPointF(-74, -50), 20.0}, std::tuple{QPointF(-6, -38), QPointF(-50, -78), 22.0}})   // short, so the head stays the bigger shape
            pg.shape(t.map(rotated(leaf(b, e, w), QPointF(0, 0), -hornSweep)));
    } else if (face == 2) {   // two short horns, pricked up, each curling back to a blunt tip
        for (const double deg : {-150.0, -115.0}) {
            const QPointF b = polar(QPointF(0, 0), 30, deg), d = polar(QPointF(0, 0), 1, deg - hornSweep);
            const QPointF back(d.y(), -d.x());   // towards the back of the head
            QPainterPath horn;
            horn.moveTo(b);
            horn.quadTo(b + d * 34, b + d * 48 + back * 16);
            pg.shape(t.map(taper(horn, 30, 12)));
        }
    } else {   // a sleepy baby's two round nubs
        for (const double deg : {-120.0, -80.0}) pg.shape(t.map(circle(polar(QPointF(0, 0), 40, deg), 15)));
    }
    const QPainterPath skull = circle(QPointF(0, 0), 42);
    const QPainterPath snout = ellipse(QPointF(tip / 2, face == 1 ? 10 : 12), tip / 2, face == 1 ? 32 : 27);
    pg.shape(t.map(skull.united(snout)));
    if (face == 1) {   // two round nostrils at the end of a long muzzle
        for (const double dx : {-24.0, -12.0}) pg.solid(t.map(circle(QPointF(tip + dx, 0), 4)));
    } else {
        pg.solid(t.map(ellipse(QPointF(tip - 14, 2), 4, 5.5)));
    }
    if (eyesClosed) {
        pg.line(t.map(arc(QPointF(8, -10), 13, 9, 200, 140)), kLine);
    } else if (face == 1) {   // eyes shut in a happy curve, three long lashes
        pg.line(t.map(arc(QPointF(8, -6), 14, 12, 20, 140)), kLine);
        for (const double deg : {60.0, 95.0, 130.0}) pg.line(t.map(segment(polar(QPointF(8, -6), 14, -deg), polar(QPointF(8, -6), 26, -deg - 10))), kDetail);
    } else {
        const double er = face == 2 ? 1.15 : 1;
        pg.shape(t.map(ellipse(QPointF(8, -12 * er), 13 * er, 16 * er)));
        pg.solid(t.map(circle(QPointF(12, -10 * er), 8 * er)));   // a plain round pupil: a glint this small is a cell no one can fill
    }
    if (mouthOpen) {
        pg.shape(t.map(ellipse(QPointF(tip - 5, 20), 9, 11)));
    } else if (face == 2) {   // a wide grin open under the snout
        QPainterPath grin;
        grin.moveTo(32, 18);   // the whole grin inside the snout, no jaw hanging below it
        grin.quadTo((32 + tip - 10) / 2, 26, tip - 10, 16);
        grin.cubicTo(QPointF(tip - 18, 38), QPointF(42, 38), QPointF(32, 18));
        grin.closeSubpath();
        pg.shape(t.map(grin));
    } else {
        QPainterPath smile;
        smile.moveTo(38, 24);
        smile.quadTo((38 + tip - 12) / 2, 36, tip - 12, 22);
        pg.line(t.map(smile), kDetail);
    }
    return t.map(QPointF(tip + 4, 14));
}

// Belly plates: an oval panel cut across by n - 1 bands, the end plates as deep as the rest.
void belly(Page &pg, const QTransform &t, QPointF c, double rx, double ry, int n)
{
    for (int i = 1; i < n; ++i) {
        const double y = -ry + 2 * ry * i / n;
        const double hx = rx * std::sqrt(1 - y * y / (ry * ry));
        pg.line(t.map(segment(c + QPointF(-hx, y), c + QPointF(hx, y))), kDetail);
    }
}

} // namespace

QPointF side(Page &pg, const Side &d)
{
    QTransform t;
    t.translate(d.at.x(), d.at.y());
    if (d.facingLeft) t.scale(-1, 1);
    t.rotate(d.tilt);
    t.scale(d.size, d.size);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };

    if (d.farWing) wing(pg, t, QPointF(-5, -66), d.wing + 30, d.wingScale * 0.9, d.wingFingers);
    if (d.legs) {
        leg(pg, t, QPointF(30, 25), d.farFrontFoot, 52, 38, -1, d.pawsOnly);
        leg(pg, t, QPointF(-95, 15), d.farHindFoot, 56, 40, 1, d.pawsOnly);
    }
    // The tail, a spade at its tip.
    QPainterPath tail;
    tail.moveTo(-70, 5);
    tail.cubicTo(QPointF(-130, 30), d.tailBend, d.tailTip);
    const QPointF tipDir = unit(d.tailTip - tail.pointAtPercent(0.95));
    {   // a spade with curved barbs on the tail's end, one outline with the tail
        const QPointF b = d.tailTip, across(-tipDir.y(), tipDir.x());
        QPainterPath spade;
        spade.moveTo(b - tipDir * 10 + across * 8);
        spade.quadTo(b - tipDir * 4 + across * 20, b - tipDir * 16 + across * 34);
        spade.quadTo(b + tipDir * 14 + across * 26, b + tipDir * 50);
        spade.quadTo(b + tipDir * 14 - across * 26, b - tipDir * 16 - across * 34);
        spade.quadTo(b - tipDir * 4 - across * 20, b - tipDir * 10 - across * 8);
        spade.closeSubpath();
        pg.shape(M(taper(tail, 62, 18).united(spade)));
    }
    // Neck spikes, then body and neck as one outline.
    QPainterPath neck;
    neck.moveTo(60, -25);
    neck.quadTo(d.neckBend, d.head + QPointF(-12, 18));
    for (const double f : {0.35, 0.7}) {
        if (!d.neckSpikes) break;
        const QPointF p = neck.pointAtPercent(f);
        const double a = (-neck.angleAtPercent(f) + 90) * kPi / 180;
        QPointF out(std::cos(a), std::sin(a));
        if (out.x() > 0.2 || out.y() > 0) out = -out;   // the back of the neck
        pg.shape(M(leaf(p - out * 6, p + out * 62, 36)));
    }
    // A standing front leg goes in under the chest, so its top is hidden in the body
    // and leaves no wedge against the neck.
    const bool frontUnder = d.legs && !d.frontPawUp && !d.pawsOnly;
    if (frontUnder) leg(pg, t, QPointF(70, 30), d.frontFoot, 50, 40, -1, false);
    // The wing rises from behind the back, so its root is hidden by the body.
    wing(pg, t, QPointF(20, -40), d.wing, d.wingScale, d.wingFingers);
    const QPainterPath body = ellipse(QPointF(0, 0), 105, d.bodyRy).united(taper(neck, 72, 56));
    pg.shape(M(body));
    if (d.legs) stripes(pg, M(ellipse(QPointF(0, 0), 105, d.bodyRy).intersected(ellipse(QPointF(38, d.bodyRy - 20), 82, 44))), d.plateWidth * d.size, 90, kDetail, kLine);
    if (d.held) d.held();
    if (d.legs) {
        leg(pg, t, QPointF(-55, 25), d.hindFoot, 54, 42, 1, d.pawsOnly);
        pg.shape(M(rotated(ellipse(QPointF(-58, 22), 40, d.bodyRy * 0.7), QPointF(-58, 22), -15)));   // the haunch
        if (!frontUnder) leg(pg, t, QPointF(70, 30), d.frontFoot, 50, 40, -1, d.frontPawUp || d.pawsOnly);
    }
    else {   // lying down: the hind leg folded along the body, its foot forward on the grass
        pg.shape(M(rotated(ellipse(QPointF(-50, 25), 44, 42), QPointF(-50, 25), -15).united(ellipse(QPointF(-2, 66), 40, 15))
                       .united(circle(QPointF(32, 62), 10)).united(circle(QPointF(34, 72), 9)).simplified()));   // two round toes at its tip
    }
    if (!d.legs && d.tuckedPaws) {   // lying: the foreleg down the front of the chest, elbow on the grass, paw forward
        QPainterPath arm;
        arm.moveTo(82, 0);
        arm.quadTo(QPointF(86, 62), QPointF(132, 62));
        pg.shape(M(taper(arm, 58, 34).united(ellipse(QPointF(150, 63), 36, 18)).united(circle(QPointF(182, 58), 10)).united(circle(QPointF(184, 70), 9)).simplified()));
    }

    QTransform h = t;
    h.translate(d.head.x(), d.head.y());
    h.rotate(d.headTilt);
    h.scale(1.3, 1.3);
    return headSide(pg, h, d.eyesClosed, d.mouthOpen, d.snout, d.hornSweep, d.face);
}

void hatchling(Page &pg, QPointF c, double s)
{
    QTransform t = placing(c, 0, s / 100);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Stubby wings raised high behind the shoulders, clear above the arms.
    for (const double sx : {-1.0, 1.0}) {
        QTransform m;
        m.scale(sx, 1);
        QPainterPath w;
        w.moveTo(55, -95);   // a broad bat wing, two scallops along its edge
        w.quadTo(110, -250, 250, -275);
        w.quadTo(220, -210, 240, -145);
        w.quadTo(195, -160, 180, -105);
        w.quadTo(140, -130, 66, -90);   // its root hidden behind the head
        w.closeSubpath();
        pg.shape(M(m.map(w)));
        // The arm reaches out and down to the shell's rim; hatchlingPaws() puts the paw over it.
        QPainterPath arm;
        arm.moveTo(72, -12);
        arm.lineTo(112, -2);
        pg.shape(M(m.map(tube(arm, 50))));   // low enough to cover the rim beside the tummy
    }
    const QPainterPath tummy = ellipse(QPointF(0, 10), 92, 100);
    pg.shape(M(tummy));
    pg.shape(M(ellipse(QPointF(0, 30), 55, 80).intersected(tummy)));   // the pale front, its plates hidden in the shell
    // The head, under its cap of shell: round eyes over a broad muzzle.
    const QPointF hc(0, -150);
    // The muzzle is part of the head's outline: wide, bulging below the cheeks.
    pg.shape(M(ellipse(hc, 105, 92).united(ellipse(hc + QPointF(0, 52), 78, 52))));
    for (const double sx : {-1.0, 1.0}) {
        const QPointF eye = hc + QPointF(sx * 40, -18);
        pg.shape(M(ellipse(eye, 22, 27)));
        pg.solid(M(ellipse(eye + QPointF(0, 5), 14, 17).subtracted(circle(eye + QPointF(6, -5), 6))));
    }
    // Nostrils as little curled slits on top of the muzzle.
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath n;
        n.moveTo(hc + QPointF(sx * 12, 40));
        n.quadTo(hc + QPointF(sx * 22, 30), hc + QPointF(sx * 30, 38));
        pg.line(M(n), kDetail);
    }
    pg.shape(M(ellipse(hc + QPointF(0, 72), 20, 16)));   // a little "oh!" at the big world
}

void hatchlingPaws(Page &pg, QPointF c, double s)
{
    const QTransform t = placing(c, 0, s / 100);
    for (const double sx : {-1.0, 1.0}) {
        const QPointF p(sx * 116, -6);
        pg.shape(t.map(ellipse(p, 32, 28)));   // over the arm's end, meeting the tummy
        for (const double dx : {-9.0, 9.0})   // claws curled over the edge
            pg.line(t.map(segment(p + QPointF(dx, 6), p + QPointF(dx, 22))), kDetail);
    }
}

void curled(Page &pg, QPointF c, double k)
{
    QTransform t = placing(c, 0, k);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Spikes along the top of the shoulders, behind the body.
    for (const double deg : {22.0, 44.0}) {   // on the shoulders, clear of the folded wing
        const double a = deg * kPi / 180;
        const QPointF p(150 * std::cos(a), -50 - 90 * std::sin(a));
        const QPointF n = unit(QPointF(std::cos(a) / 150, -std::sin(a) / 90));
        const QPointF u(-n.y(), n.x());
        QPainterPath spike;   // a cone with curved sides, its tip leaning back towards the tail
        spike.moveTo(p - u * 26 - n * 12);
        spike.quadTo(p - u * 18 + n * 18, p + n * 40 - u * 14);
        spike.quadTo(p + u * 14 + n * 20, p + u * 26 - n * 12);
        spike.closeSubpath();
        pg.shape(M(spike));
    }
    // One tail, its root hidden behind the rump, curled along the rug round the front of the
    // body and narrowing to a spade that rests just short of the front paws.
    QPainterPath tail;
    tail.moveTo(-110, -30);
    tail.cubicTo(QPointF(-175, 0), QPointF(-165, 50), QPointF(-90, 50));
    tail.cubicTo(QPointF(-10, 54), QPointF(30, 64), QPointF(62, 66));   // well below the belly, short of the paws
    pg.shape(M(taper(tail, 50, 24)));   // wide enough to colour all the way to the tip
    const QPointF dir = unit(tail.pointAtPercent(1) - tail.pointAtPercent(0.95));
    {   // a round-lobed spade over the tail's end
        const QPointF tip = tail.pointAtPercent(1), across(-dir.y(), dir.x());
        QPainterPath spade;
        spade.moveTo(tip - dir * 8 + across * 10);
        spade.cubicTo(tip - dir * 24 + across * 36, tip + dir * 18 + across * 32, tip + dir * 50);
        spade.cubicTo(tip + dir * 18 - across * 32, tip - dir * 24 - across * 36, tip - dir * 8 - across * 10);
        spade.closeSubpath();
        pg.shape(M(spade));
    }
    pg.shape(M(ellipse(QPointF(0, -50), 150, 90)));
    {   // the wing folded flat along the back: a long arm bone on top, the skin hanging in scallops below it
        const QPointF R(60, -95), W(-10, -150), T(-125, -150), P1(-80, -100), P2(-20, -90);
        QPainterPath w;
        w.moveTo(R);
        w.quadTo(QPointF(40, -150), W);
        w.quadTo(QPointF(-70, -172), T);
        for (const auto &[a, b] : {std::pair{T, P1}, std::pair{P1, P2}, std::pair{P2, R}}) {
            const QPointF m = (a + b) / 2;
            w.quadTo(m + QPointF(0, -16), b);   // each scallop bows up towards the bone
        }
        w.closeSubpath();
        pg.shape(M(w));
        QPainterPath ribs;
        for (const QPointF f : {P1, P2}) {
            ribs.moveTo(W);
            ribs.quadTo((W + f) / 2 + QPointF(-6, 0), f);
        }
        pg.line(M(ribs), kDetail);
    }
    pg.shape(M(ellipse(QPointF(-80, -12), 62, 50)));                 // the haunch, leg tucked under
    // The head resting on the front paws at the front.
    for (const double x : {175.0, 240.0}) pg.shape(M(ellipse(QPointF(x, 30), 34, 15)));
    QTransform h = t;
    h.translate(185, -30);
    h.rotate(8);
    h.scale(1.3, 1.3);
    headSide(pg, h, true, false, 0.85);   // a sleepy, short-nosed head
}

void puffCloud(Page &pg, QPointF c, double w, double h, int bumps, double lean)
{
    // A flat base with round ends, and round puffs well overlapped along its
    // top, the middle ones biggest, so the outline has no thin spurs.
    // Each cloud takes its own proportions from where it sits on the page, so
    // no two clouds in the book share an outline.
    const auto jitter = [&](double k) {
        const double v = std::sin(k * 12.9898 + c.x() * 0.0781 + c.y() * 0.1373) * 43758.5453;
        return v - std::floor(v);
    };
    const bool roundBase = jitter(7) > 0.5;
    const double base = h * (0.36 + 0.14 * jitter(5)), yb = c.y() + h / 2, top = yb - base;
    QPainterPath p = roundBase ? ellipse(QPointF(c.x(), top + base / 2), w / 2, base / 2)
                               : roundRect(QRectF(c.x() - w / 2, top, w, base), base / 2);
    double total = 0;
    QList<double> weight;
    for (int i = 0; i < bumps; ++i) {
        weight << (1 + 0.6 * (1 - std::abs(i - (bumps - 1) / 2.0) / bumps)) * (0.65 + 0.7 * jitter(i + 1));
        total += weight.last();
    }
    double x = c.x() - w / 2 + base * 0.5;
    const double span = w - base;
    for (int i = 0; i < bumps; ++i) {
        const double bw = span * weight[i] / total;
        const double r = std::min(bw * 0.72, h * 0.5);
        p = p.united(circle(QPointF(x + bw / 2, yb - r - 10), r));
        x += bw;
    }
    pg.shape(rotated(p.simplified(), c, lean));
}

void smokePuffs(Page &pg, QPointF from, QPointF dir, double r)
{
    const QPointF u = unit(dir);
    double at = r * 1.2;
    for (int i = 0; i < 3; ++i) {
        const double ri = r * (1 + 0.35 * i);
        const QPointF side(-u.y(), u.x());
        pg.shape(circle(from + u * (at + ri) + side * (i == 1 ? r * 0.4 : 0), ri));
        at += 2 * ri + 16;
    }
}

void tulip(Page &pg, QPointF head, double groundY, double r, bool leafLeft, int tips)
{
    QPainterPath stem;
    stem.moveTo(head);
    stem.quadTo(head + QPointF(leafLeft ? 12 : -12, (groundY - head.y()) / 2), QPointF(head.x(), groundY));
    const double sx = leafLeft ? -1 : 1;
    const QPointF lb(head.x(), groundY - 10);
    pg.shape(leaf(lb, lb + QPointF(sx * r * 1.5, -r * 1.2), r * 0.6));
    pg.shape(tube(stem, 44));   // wide enough to colour
    const auto P = [&](double x, double y) { return head + QPointF(x * r, y * r); };
    QPainterPath cup;
    cup.moveTo(P(-0.8, -0.75));
    for (int i = 1; i < 2 * tips - 1; ++i)   // points and notches along the rim
        cup.lineTo(P(-0.8 + 1.6 * i / (2 * tips - 2), i % 2 ? -0.25 : -0.95));
    cup.lineTo(P(0.8, -0.75));
    cup.cubicTo(P(0.95, 0.4), P(0.5, 0.75), P(0, 0.75));
    cup.cubicTo(P(-0.5, 0.75), P(-0.95, 0.4), P(-0.8, -0.75));
    cup.closeSubpath();
    pg.shape(cup);
    QPainterPath mid;   // a petal's edge down from each notch
    for (int i = 1; i < 2 * tips - 1; i += 2) {
        const double x = -0.8 + 1.6 * i / (2 * tips - 2);
        mid.moveTo(P(x, -0.25));
        mid.quadTo(P(x * 0.85, 0.45), P(0, 0.75));
    }
    pg.line(mid, kDetail);
}

void firTree(Page &pg, QPointF base, double h, int tiers, double spread)
{
    // A trunk wide enough to colour, then tiers stacked up it, each narrower.
    const double tw = std::max(52.0, h * 0.17);
    pg.shape(QRectF(base.x() - tw / 2, base.y() - h * 0.25, tw, h * 0.25 + 10));
    const double step = 0.78 / tiers;
    for (int i = 0; i < tiers; ++i) {
        const double bottom = base.y() - h * (0.18 + i * step), w = h * spread * (0.42 - i * 0.27 / tiers);
        const double top = bottom - h * (0.16 + step);
        QPainterPath tier;
        tier.moveTo(base.x(), top);
        tier.quadTo(base.x() + w * 0.5, bottom - h * 0.2, base.x() + w, bottom);
        tier.quadTo(base.x(), bottom + h * 0.06, base.x() - w, bottom);
        tier.quadTo(base.x() - w * 0.5, bottom - h * 0.2, base.x(), top);
        tier.closeSubpath();
        pg.shape(tier);
    }
}


void soaring(Page &pg, QPointF c, double k, double tilt)
{
    QTransform t = placing(c, tilt, k);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Both wings spread out from the shoulders, three panels each between the fingers.
    for (const double sx : {-1.0, 1.0}) {
        QTransform m;
        m.scale(sx, 1);
        // a broad wing: a high swept tip, then four shallow scallops back to the flank
        const QPointF W(175, -175), T(390, -205), F0(395, -40), F1(320, 70), F2(195, 120), R(50, 70);
        QPainterPath w;
        w.moveTo(40, -75);
        w.quadTo(85, -190, W.x(), W.y());
        w.quadTo(290, -250, T.x(), T.y());
        for (const auto &[a, b] : {std::pair{T, F0}, std::pair{F0, F1}, std::pair{F1, F2}, std::pair{F2, R}}) {
            const QPointF mid = (a + b) / 2;
            w.quadTo(mid + (W - mid) * 0.18, b);
        }
        w.closeSubpath();
        pg.shape(M(m.map(w)));
        QPainterPath ribs;
        for (const QPointF f : {F0, F2}) {   // two ribs, spread wide where they meet at the wrist
            ribs.moveTo(W);
            ribs.quadTo((W + f) / 2 + QPointF(10, 0), f);
        }
        pg.line(M(m.map(ribs)), kDetail);
    }
    // The tail hangs down behind and swings to one side, a spade at its end.
    QPainterPath tail;
    tail.moveTo(0, 100);
    tail.cubicTo(QPointF(0, 260), QPointF(70, 300), QPointF(40, 390));   // down between the feet, clear of both
    const QPointF tipDir = unit(tail.pointAtPercent(1) - tail.pointAtPercent(0.92));
    pg.shape(M(taper(tail, 80, 26)));
    pg.shape(M(leaf(tail.pointAtPercent(1) - tipDir * 24, tail.pointAtPercent(1) + tipDir * 92, 66)));   // the spade over the tail's end
    QPainterPath neck;
    neck.moveTo(0, -80);
    neck.lineTo(0, -215);   // a stout neck
    for (const double sx : {-1.0, 1.0}) {   // the arm curves down from the shoulder, the paw tucked in at the chest
        QPainterPath arm;
        arm.moveTo(sx * 60, -70);
        arm.quadTo(QPointF(sx * 120, -30), QPointF(sx * 100, 40));
        pg.shape(M(tube(arm, 50)));
    }
    const QPainterPath body = ellipse(QPointF(0, 0), 100, 136);
    pg.shape(M(body.united(taper(neck, 126, 104))));
    // Hind legs hanging from round thighs, the soles of the feet turned to us.
    for (const double sx : {-1.0, 1.0}) {
        const QPointF hip(sx * 96, 96), foot(sx * 120, 205);
        pg.shape(M(tube(hip, foot, 62)));
        pg.shape(M(rotated(ellipse(hip, 46, 64), hip, -sx * 18)));
        QPainterPath sole = ellipse(foot + QPointF(0, 20), 46, 34);   // three short claws along its lower edge, one outline
        for (const double dx : {-26.0, 0.0, 26.0}) sole = sole.united(polygon({foot + QPointF(dx - 12, 44), foot + QPointF(dx + dx * 0.3, 74), foot + QPointF(dx + 12, 44)}));
        pg.shape(M(sole));
    }
    // It carries home one big round apple in front of its tummy, a paw on each side of it.
    {
        const QPointF a(0, 52);   // low enough to hide the bottom of the tummy
        pg.shape(M(leaf(a + QPointF(6, -80), a + QPointF(42, -112), 30)));   // clear of the neck's edge
        pg.shape(M(smoothClosed({a + QPointF(0, -66), a + QPointF(42, -86), a + QPointF(86, -58), a + QPointF(98, 0), a + QPointF(76, 60), a + QPointF(34, 86), a + QPointF(0, 90),
                                 a + QPointF(-34, 86), a + QPointF(-76, 60), a + QPointF(-98, 0), a + QPointF(-86, -58), a + QPointF(-42, -86)})));   // round, a dimple at the stalk
        pg.line(M(segment(a + QPointF(0, -70), a + QPointF(8, -106))), kLine);   // its stalk
        QPainterPath shine;   // a curved gleam on its shoulder, so it reads as an apple and not as the tummy
        shine.moveTo(a + QPointF(-64, -14));   // stopping well clear of the paw
        shine.quadTo(a + QPointF(-62, -44), a + QPointF(-32, -60));
        pg.line(M(shine), kDetail);
    }
    for (const double sx : {-1.0, 1.0}) {   // the paws cupped round its sides
        const QPointF paw(sx * 100, 50);
        pg.shape(M(rotated(ellipse(paw, 30, 38), paw, sx * 12)));
    }
    // The head looking down at us: two curved horns on a round skull, no ears, a broad
    // muzzle laughing open with the wind in its face.
    const QPointF h(0, -255);
    for (const double sx : {-1.0, 1.0}) {   // curving out and back like a goat's, narrowing to a blunt tip
        QPainterPath horn;
        horn.moveTo(h + QPointF(sx * 32, -50));
        horn.quadTo(h + QPointF(sx * 40, -135), h + QPointF(sx * 110, -140));
        pg.shape(M(taper(horn, 36, 16)));
    }
    pg.shape(M(ellipse(h, 80, 70).united(ellipse(h + QPointF(0, 48), 60, 42))));
    for (const double sx : {-1.0, 1.0}) {
        const QPointF eye = h + QPointF(sx * 34, -12);
        pg.shape(M(ellipse(eye, 22, 26)));   // eye whites big enough to colour round the pupil
        pg.solid(M(ellipse(eye + QPointF(0, 7), 10, 13)));
        pg.solid(M(ellipse(h + QPointF(sx * 16, 48), 5, 4)));
    }
    QPainterPath mouth;
    mouth.moveTo(h + QPointF(-40, 60));
    mouth.quadTo(h + QPointF(0, 68), h + QPointF(40, 60));
    mouth.cubicTo(h + QPointF(34, 104), h + QPointF(-34, 104), h + QPointF(-40, 60));
    mouth.closeSubpath();
    pg.shape(M(mouth));
}


void upright(Page &pg, QPointF c, double k, const std::function<void(QPointF, QPointF)> &hug)
{
    const QTransform t = placing(c, 0, k);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Folded wings rising behind the shoulders.
    for (const double sx : {-1.0, 1.0}) {
        QTransform m = t;
        m.scale(sx, 1);
        wing(pg, m, QPointF(-100, -30), 8, 1.75, 4);
    }
    // The tail curls round on the ground to the left, its spade turned up.
    QPainterPath tail;
    tail.moveTo(-60, 70);   // its root tucked up behind the belly
    tail.cubicTo(QPointF(-180, 190), QPointF(-300, 170), QPointF(-320, 60));
    const QPointF tipDir = unit(tail.pointAtPercent(1) - tail.pointAtPercent(0.92)), across(-tipDir.y(), tipDir.x());
    {   // a barbed arrowhead on the tail's tip, one outline with the tail
        const QPointF b = tail.pointAtPercent(1);
        pg.shape(M(taper(tail, 80, 26).united(polygon({b - tipDir * 6 + across * 12, b - tipDir * 18 + across * 42, b + tipDir * 78, b - tipDir * 18 - across * 42, b - tipDir * 6 - across * 12}))));
    }
    const QPointF pawL(-58, 20), pawR(58, 20);
    pg.shape(M(ellipse(QPointF(0, 0), 118, 140).united(ellipse(QPointF(0, 70), 138, 92))));
    pg.shape(M(ellipse(QPointF(0, 22), 70, 112)));
    if (!hug) belly(pg, t, QPointF(0, 22), 70, 112, 5);
    // Haunches either side, big feet turned out, three toes each.
    for (const double sx : {-1.0, 1.0}) {
        const QPointF hip(sx * 130, 86);
        pg.shape(M(rotated(ellipse(hip, 58, 80), hip, sx * 12)));
        const QPointF foot(sx * 140, 168);   // three fat round toes along its front edge, one outline
        QPainterPath f = rotated(ellipse(foot, 66, 32), foot, sx * 10);
        for (const double dx : {-34.0, 0.0, 34.0}) f = f.united(circle(foot + QPointF(sx * (dx + 10), 24 + sx * dx * 0.17), 24));
        pg.shape(M(f));
    }
    // Both paws held in front.
    if (hug) hug(t.map(pawL), t.map(pawR));
    for (const double sx : {-1.0, 1.0}) {
        const QPointF sh(sx * 92, -62), paw = sx < 0 ? pawL : pawR;
        QPainterPath arm;
        arm.moveTo(sh);
        arm.quadTo(QPointF(sx * 130, 20), paw + QPointF(sx * 20, 10));
        pg.shape(M(tube(arm, 54)));
        pg.shape(M(ellipse(paw, 34, 30)));
        for (const double dy : {-10.0, 10.0}) pg.line(M(segment(paw + QPointF(-sx * 18, dy), paw + QPointF(-sx * 32, dy))), kDetail);
    }
    // The head: a crest spike and two long horns curving out and up like a bull's, a wide muzzle under big eyes.
    const QPointF h(0, -225);
    pg.shape(M(leaf(h + QPointF(0, -60), h + QPointF(0, -125), 40)));
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath horn;
        horn.moveTo(h + QPointF(sx * 60, -45));
        horn.quadTo(h + QPointF(sx * 150, -60), h + QPointF(sx * 150, -150));
        pg.shape(M(taper(horn, 44, 12)));
    }
    pg.shape(M(ellipse(h, 98, 80).united(ellipse(h + QPointF(0, 52), 76, 48))));
    for (const double sx : {-1.0, 1.0}) {
        const QPointF eye = h + QPointF(sx * 42, -18);   // tall eyes looking down at the gem in its paws
        pg.shape(M(ellipse(eye, 20, 28)));
        pg.solid(M(ellipse(eye + QPointF(-sx * 3, 12), 12, 13)));
        QPainterPath n;   // flared nostrils
        n.moveTo(h + QPointF(sx * 12, 42));
        n.quadTo(h + QPointF(sx * 24, 28), h + QPointF(sx * 34, 40));
        pg.line(M(n), kDetail);
    }
    QPainterPath grin;   // a wide pleased grin, one open shape
    grin.moveTo(h + QPointF(-60, 62));
    grin.quadTo(h + QPointF(0, 76), h + QPointF(60, 62));
    grin.cubicTo(h + QPointF(44, 98), h + QPointF(-44, 98), h + QPointF(-60, 62));
    grin.closeSubpath();
    pg.shape(M(grin));
}

void shyBaby(Page &pg, QPointF c, double k, const std::function<void(QPointF)> &held)
{
    const QTransform t = placing(c, 0, k);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Little round-lobed wings peeping up behind the shoulders, one rib each.
    for (const double sx : {-1.0, 1.0}) {
        const QPointF root(sx * 60, -30), tip(sx * 205, -175), notch(sx * 175, -85), end(sx * 110, -5);
        QPainterPath w;
        w.moveTo(root);
        w.quadTo(QPointF(sx * 110, -150), tip);
        w.cubicTo(tip + QPointF(sx * 30, 40), notch + QPointF(sx * 40, -5), notch);
        w.cubicTo(notch + QPointF(sx * 35, 20), end + QPointF(sx * 40, 5), end);
        w.closeSubpath();
        pg.shape(M(w));
        pg.line(M(segment(root + QPointF(sx * 30, -20), notch)), kDetail);
    }
    // Its tail curls out along the ground and ends in a heart.
    QPainterPath tail;
    tail.moveTo(60, 170);
    tail.cubicTo(QPointF(170, 240), QPointF(250, 220), QPointF(255, 120));
    pg.shape(M(taper(tail, 70, 30)));
    pg.shape(M(rotated(heart(QPointF(258, 80), 52), QPointF(258, 80), 6)));
    // One pear-shaped body, broad where it sits, a plated tummy down its front.
    const QPainterPath body = smoothClosed({QPointF(0, -45), QPointF(85, -30), QPointF(122, 35), QPointF(142, 125), QPointF(120, 195), QPointF(0, 215),
                                            QPointF(-120, 195), QPointF(-142, 125), QPointF(-122, 35), QPointF(-85, -30)});
    pg.shape(M(body));
    const QPointF bc(0, 68);
    const double brx = 72, bry = 72;
    pg.shape(M(ellipse(bc, brx, bry)));
    for (const double y : {-20.0, 22.0}) {   // each plate line runs right to the tummy's edge
        const double hx = brx * std::sqrt(1 - y * y / (bry * bry));
        QPainterPath plate;
        plate.moveTo(bc + QPointF(-hx, y));
        plate.quadTo(bc + QPointF(0, y + 22), bc + QPointF(hx, y));
        pg.line(M(plate), kDetail);
    }
    // Two big feet poking out in front, three round toes on each.
    for (const double sx : {-1.0, 1.0}) {
        const QPointF f(sx * 60, 212);   // the two feet overlapping, no gap between them
        QPainterPath foot = rotated(ellipse(f, 64, 34), f, -sx * 10);
        for (const double dx : {-38.0, 0.0, 38.0}) foot = foot.united(circle(f + QPointF(dx, 22 - sx * dx * 0.18), 22));
        pg.shape(M(foot));
    }
    // The far arm hangs down its side, the paw resting on its foot.
    QPainterPath rest;
    rest.moveTo(88, -22);
    rest.quadTo(QPointF(150, 60), QPointF(128, 160));
    pg.shape(M(tube(rest, 50)));
    pg.shape(M(ellipse(QPointF(126, 168), 36, 30)));
    // The near arm reaches out with the flower; held() draws the stem before the paw closes on it.
    const QPointF paw(-195, -45);
    QPainterPath reach;
    reach.moveTo(-80, 22);   // from low on the shoulder, clear of the chin
    reach.quadTo(QPointF(-155, 30), paw);
    pg.shape(M(tube(reach, 52)));
    if (held) held(t.map(paw));
    pg.shape(M(circle(paw, 34)));   // a plain round fist over the stem: any crease inside it would read as the stem going through
    // A big round head on top, turned a little towards Mummy.
    const QPointF h(0, -128);   // its chin well down over the shoulders
    QTransform ht = t;
    ht.translate(h.x(), h.y());
    ht.rotate(-8);
    ht.translate(-h.x(), -h.y());
    const auto H = [&](const QPainterPath &p) { return ht.map(p); };
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath horn;   // a little curved horn
        horn.moveTo(h + QPointF(sx * 48, -80));
        horn.quadTo(h + QPointF(sx * 56, -135), h + QPointF(sx * 88, -155));
        pg.shape(H(taper(horn, 40, 12)));
        pg.shape(H(rotated(ellipse(h + QPointF(sx * 128, -22), 46, 26), h + QPointF(sx * 128, -22), -sx * 25)));   // a round ear fin
    }
    pg.shape(H(ellipse(h, 125, 102)));
    pg.shape(H(ellipse(h + QPointF(0, 52), 78, 48)));   // the muzzle
    for (const double sx : {-1.0, 1.0}) {
        const QPointF eye = h + QPointF(sx * 46, -28);   // big eyes looking across at Mummy
        pg.shape(H(ellipse(eye, 26, 32)));
        pg.solid(H(ellipse(eye + QPointF(-9, 4), 12, 15)));
        pg.solid(H(ellipse(h + QPointF(sx * 18, 36), 6, 5)));
    }
    QPainterPath smile;
    smile.moveTo(h + QPointF(-36, 64));
    smile.cubicTo(h + QPointF(-20, 84), h + QPointF(20, 84), h + QPointF(36, 64));
    pg.line(H(smile), kLine);
}

QPointF eastern(Page &pg, const QPainterPath &spine, double width, bool faceLeft, const std::function<double(double)> &groundAt)
{
    const auto normal = [&](double f) {
        const double a = -spine.angleAtPercent(f) * kPi / 180;
        return QPointF(-std::sin(a), std::cos(a));
    };
    const auto along = [&](double f) { return unit(spine.pointAtPercent(std::min(1.0, f + 0.01)) - spine.pointAtPercent(std::max(0.0, f - 0.01))); };
    const double back = normal(0.1).y() < 0 ? 1 : -1;   // the side the crest grows on
    const auto widthAt = [&](double f) { return width * (1 - 0.55 * f); };
    const double len = spine.length();
    // A small bat wing raised off the shoulders, swept back towards the tail.
    {
        const double f = 0.5;
        const QPointF p = spine.pointAtPercent(f), u = along(f), v = normal(f) * back;
        const double s = width / 140, w = widthAt(f) / 2;   // big enough to read as a wing, its root well down in the back
        const auto L = [&](double x, double y) { return p + u * (x * s) + v * (w - 40 + y * s); };
        const QPointF W = L(-20, 210), T1 = L(190, 270), T2 = L(215, 160), T3 = L(165, 70), R2 = L(90, 0);
        QPainterPath wg;
        wg.moveTo(L(-40, 0));
        wg.cubicTo(L(-60, 80), L(-45, 160), W);
        wg.quadTo(L(80, 300), T1);
        for (const auto &[a, b] : {std::pair{T1, T2}, std::pair{T2, T3}, std::pair{T3, R2}}) {
            const QPointF m = (a + b) / 2;
            wg.quadTo(m + (W - m) * 0.28, b);
        }
        wg.closeSubpath();
        pg.shape(wg);
        QPainterPath ribs;
        for (const QPointF e : {T2, T3}) {
            ribs.moveTo(W);
            ribs.quadTo((W + e) / 2 + v * (12 * s), e);
        }
        pg.line(ribs, kDetail);
    }
    // Legs where the body dips lowest: two near the front, two near the tail, down to clawed feet.
    QList<double> lows;
    for (int i = 1; i < 99; ++i) {
        const double f = i / 100.0;
        if (spine.pointAtPercent(f).y() >= spine.pointAtPercent(f - 0.01).y() && spine.pointAtPercent(f).y() > spine.pointAtPercent(f + 0.01).y()) lows << f;
    }
    const double fwd = faceLeft ? -1 : 1;
    for (const double low : lows)
        for (const double df : {-0.06, 0.06}) {
            const double f = low + df;
            const QPointF p = spine.pointAtPercent(f);
            const double w = std::max(76.0, widthAt(f) * 0.5);   // sturdy enough to stand on
            const double g = groundAt(p.x() + 10);
            const QPointF ankle(p.x() + 10, g - w * 0.5);
            QPainterPath l;   // a thick thigh narrowing to the ankle, the knee bent forward
            l.moveTo(p);
            l.quadTo(QPointF(p.x() + fwd * w * 0.5, (p.y() + ankle.y()) / 2), ankle);
            // cut off square along the spine so the thigh's round top never pokes out past a thin tail
            const QPointF a = along(f), n = normal(f) * back;
            QPolygonF below;
            below << p - a * 400 << p + a * 400 << p + a * 400 - n * 600 << p - a * 400 - n * 600;
            QPainterPath keep;
            keep.addPolygon(below);
            keep.closeSubpath();
            pg.shape(taper(l, w * 1.7, w * 1.25).intersected(keep).simplified());
            // a rounded foot standing on the grass, the grass's edge passing behind it, three round toes bunched at the front
            const QPointF heel(ankle.x() + fwd * w * 0.15, g + w * 0.35);
            QPainterPath pad = ellipse(heel + QPointF(0, -w * 0.4), w * 0.8, w * 0.4);
            for (const auto &[x, y] : {std::pair{0.82, -0.22}, std::pair{0.72, -0.52}, std::pair{0.48, -0.72}})
                pad = pad.united(circle(heel + QPointF(fwd * w * x, w * y), w * 0.21));
            pg.shape(pad);
        }
    const QPainterPath body = taper(spine, width, width * 0.45);
    pg.shape(body);
    // The tail ends in a tuft of three flames fanning out from its tip, one outline.
    const QPointF tip = spine.pointAtPercent(1), tipDir = unit(tip - spine.pointAtPercent(0.96));
    {
        const double r = width * 0.3, a0 = std::atan2(tipDir.y(), tipDir.x()) * 180 / kPi;
        QPainterPath tuft;
        for (const double da : {-40.0, 0.0, 40.0})
            tuft = tuft.united(leaf(tip - tipDir * 6, polar(tip, r * (da == 0 ? 2.3 : 1.8), a0 + da), r * 0.9));
        pg.shape(tuft.simplified());
    }
    // Pale belly plates along the underside only; the back stays smooth.
    {
        const double f0 = 0.13;   // starting clear of the head, so no wedge is left between the head and the first plate
        QList<QPointF> in, out;
        for (int i = 0; i <= 60; ++i) {
            const double f = f0 + (0.94 - f0) * i / 60;
            const QPointF p = spine.pointAtPercent(f), n = normal(f) * -back;
            const double w = widthAt(f) / 2;
            in << p + n * (w * 0.25);
            out << p + n * (w + 20);
        }
        QPolygonF poly;
        for (const QPointF &q : in) poly << q;
        for (int i = out.size() - 1; i >= 0; --i) poly << out[i];
        QPainterPath strip;
        strip.addPolygon(poly);
        strip.closeSubpath();
        pg.shape(strip.intersected(body).simplified());
        for (double f = f0 + 105 / len; f < 0.92; f += 105 / len) {   // plates broad enough to colour
            const QPointF p = spine.pointAtPercent(f), n = normal(f) * -back;
            const double w = widthAt(f) / 2;
            pg.line(segment(p + n * (w * 0.25), p + n * (w + 4)), kDetail);
        }
    }
    // The head at the front end of the spine, looking the way the body comes from.
    QTransform t;
    const QPointF h = spine.pointAtPercent(0);
    t.translate(h.x(), h.y());
    if (faceLeft) t.scale(-1, 1);
    const double k = width / 105;
    t.scale(k, k);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Two simple horns rising off the brow, swept back.
    for (const auto &[x0, lean] : {std::pair{-30.0, -52.0}, std::pair{12.0, -40.0}}) {
        QPainterPath horn;
        horn.moveTo(x0, -30);
        horn.quadTo(QPointF(x0 - 4, -85), QPointF(x0 + lean, -112));
        pg.shape(M(taper(horn, 34, 12)));
    }
    // A round brow and a short, blunt snout, the mouth shut in a long smile.
    const QPainterPath head = ellipse(QPointF(0, 0), 58, 50).united(smoothClosed({QPointF(20, -40), QPointF(80, -38), QPointF(112, -48), QPointF(136, -28),
                                                                                 QPointF(134, 8), QPointF(100, 26), QPointF(55, 38), QPointF(20, 44)}));
    pg.shape(M(head));
    QPainterPath smile;
    smile.moveTo(118, 2);
    smile.quadTo(QPointF(86, 24), QPointF(46, 18));
    smile.quadTo(QPointF(38, 16), QPointF(36, 8));   // curling up at the cheek
    pg.line(M(smile), kDetail);
    pg.solid(M(ellipse(QPointF(116, -24), 8, 6)));   // the nostril
    pg.shape(M(ellipse(QPointF(8, -14), 18, 16)));   // a narrow, bright eye
    pg.solid(M(ellipse(QPointF(12, -12), 9, 12)));
    return t.map(QPointF(136, -10));
}

QPointF strider(Page &pg, QPointF c, double k)
{
    QTransform t = placing(c, 0, k);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // A foot flat on the ground, three flat round toes along its front, all one outline.
    const auto foot = [&](QPointF ankle, double w) {
        QPainterPath f;
        f.moveTo(ankle + QPointF(-w * 0.55, 0));
        f.cubicTo(ankle + QPointF(-w * 0.6, w * 0.6), ankle + QPointF(w * 1.1, w * 0.7), ankle + QPointF(w * 1.05, w * 0.25));
        f.cubicTo(ankle + QPointF(w * 1.0, -w * 0.2), ankle + QPointF(w * 0.2, -w * 0.3), ankle + QPointF(-w * 0.55, 0));
        f.closeSubpath();
        for (const auto &[x, y] : {std::pair{1.0, 0.08}, std::pair{1.12, 0.3}, std::pair{1.0, 0.52}})
            f = f.united(rotated(ellipse(ankle + QPointF(w * x, w * y), w * 0.26, w * 0.17), ankle + QPointF(w * x, w * y), 10));
        pg.shape(M(f));
    };
    // The far legs each just behind its near one, a little higher up the page because they are further off.
    for (const auto &[hip, ankle] : {std::pair{QPointF(-55, 50), QPointF(-55, 140)}, std::pair{QPointF(42, 50), QPointF(50, 140)}}) {
        QPainterPath l;
        l.moveTo(hip);
        l.lineTo(ankle + QPointF(8, -20));   // its round end well inside the foot, clear of the sole
        pg.shape(M(taper(l, 80, 66)));
        foot(ankle, 44);
    }
    // The tail sweeping up behind, a spade at its end.
    QPainterPath tail;
    tail.moveTo(-130, 0);
    tail.cubicTo(QPointF(-250, 135), QPointF(-320, 40), QPointF(-320, -110));   // its underside down on the grass, over the grass's far edge
    pg.shape(M(taper(tail, 92, 24)));   // tapering to a plain round tip
    // The wing raised high off the shoulders: a clawed wrist at the front, the skin scalloped between three fingers behind.
    {
        const QPointF R1(35, -75), W(15, -290), T1(-140, -325), T2(-205, -235), T3(-185, -140), R2(-75, -72);   // its root on the back, behind the neck
        QPainterPath w;
        w.moveTo(R1);
        w.cubicTo(QPointF(60, -150), QPointF(45, -235), W);
        w.quadTo(QPointF(-40, -330), T1);
        for (const auto &[a, b] : {std::pair{T1, T2}, std::pair{T2, T3}, std::pair{T3, R2}}) {
            const QPointF m = (a + b) / 2;
            w.quadTo(m + (W - m) * 0.25, b);
        }
        w.closeSubpath();
        pg.shape(M(w));
        QPainterPath ribs;
        for (const QPointF f : {T2, T3}) {
            ribs.moveTo(W);
            ribs.quadTo((W + f) / 2 + QPointF(0, -12), f);
        }
        pg.line(M(ribs), kDetail);
    }
    // Near legs: sturdy columns coming out from under the body, which covers their tops.
    const auto nearLeg = [&](QPointF top, QPointF ankle, double w0, double w) {
        QPainterPath l;
        l.moveTo(top);
        l.lineTo(ankle + QPointF(w * 0.15, -w * 0.15));
        pg.shape(M(taper(l, w0, w)));
        foot(ankle, w * 0.8);   // a foot not much longer than the leg is wide, not a slipper
    };
    nearLeg(QPointF(-100, 40), QPointF(-125, 152), 104, 80);   // the hind leg pushing off behind
    nearLeg(QPointF(140, 40), QPointF(172, 152), 94, 74);     // the front leg reaching forward
    // Body and neck in one outline: a long round body swelling at the haunch, the neck rising from its front end.
    QPainterPath neck;
    neck.moveTo(110, -10);
    neck.quadTo(QPointF(215, -60), QPointF(205, -200));
    const QPainterPath body = smoothClosed({QPointF(-188, -5), QPointF(-120, -72), QPointF(10, -80), QPointF(110, -62), QPointF(175, -10),
                                            QPointF(170, 45), QPointF(110, 78), QPointF(0, 88), QPointF(-105, 100), QPointF(-172, 62)})   // the haunch rounded into the body's own outline
                                  .united(taper(neck, 140, 100)).simplified();
    pg.shape(M(body));
    // Pale plates down the front of the neck, ending at the shoulder.
    const QPainterPath throat = body.intersected(rotated(ellipse(QPointF(262, -110), 72, 150), QPointF(262, -110), 12));
    pg.shape(M(throat));
    stripes(pg, M(throat), 56 * k, 25, kDetail, kLine);
    // The head, calling hello: a long square snout, the jaw dropped open, two curved horns.
    const QPointF h(205, -235);
    for (const auto &[b, m, e] : {std::tuple{h + QPointF(15, -42), h + QPointF(25, -120), h + QPointF(-25, -165)}, std::tuple{h + QPointF(-22, -34), h + QPointF(-55, -100), h + QPointF(-115, -112)}}) {
        QPainterPath horn;
        horn.moveTo(b);
        horn.quadTo(m, e);
        pg.shape(M(taper(horn, 40, 10)));
    }
    const QPainterPath head = ellipse(h, 60, 52).united(smoothClosed({h + QPointF(10, -46), h + QPointF(100, -44), h + QPointF(150, -30), h + QPointF(156, 0), h + QPointF(120, 10), h + QPointF(40, 22)}))
                                  .united(smoothClosed({h + QPointF(20, 20), h + QPointF(120, 14), h + QPointF(132, 48), h + QPointF(80, 72), h + QPointF(25, 52)}));
    pg.shape(M(head.simplified()));
    QPainterPath mouth;   // wide open in one simple shape
    mouth.moveTo(h + QPointF(50, 14));
    mouth.quadTo(h + QPointF(100, 10), h + QPointF(138, 6));
    mouth.cubicTo(h + QPointF(128, 44), h + QPointF(95, 54), h + QPointF(70, 46));
    mouth.quadTo(h + QPointF(52, 36), h + QPointF(50, 14));
    mouth.closeSubpath();
    pg.shape(M(mouth));
    pg.shape(M(ellipse(h + QPointF(8, -16), 17, 24)));   // a tall oval eye
    pg.solid(M(ellipse(h + QPointF(12, -12), 10, 15)));
    pg.solid(M(ellipse(h + QPointF(136, -24), 7, 5)));
    return t.map(h + QPointF(156, -10));
}
void partyBody(Page &pg, const PartyDragon &d)
{
    QTransform t = placing(d.c, 0, d.k);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Wings like fans behind the shoulders, three round-tipped ribs each.
    for (const double sx : {-1.0, 1.0}) {
        QTransform m = t;
        m.scale(sx, 1);
        QPainterPath w;
        w.moveTo(60, -110);   // its root hidden behind the head, so no wedge is left between them
        w.cubicTo(QPointF(150, -230), QPointF(260, -250), QPointF(330, -200));
        w.quadTo(QPointF(290, -160), QPointF(320, -110));
        w.quadTo(QPointF(260, -100), QPointF(270, -40));
        w.quadTo(QPointF(200, -60), QPointF(150, 20));
        w.closeSubpath();
        pg.shape(m.map(w));
        QPainterPath ribs;
        const QPointF wrist(217, -222);   // on the top edge: each rib runs from it out to a point between two scallops
        for (const QPointF tip : {QPointF(320, -110), QPointF(270, -40)}) {
            ribs.moveTo(wrist);
            ribs.quadTo((wrist + tip) / 2 + QPointF(-10, 0), tip);
        }
        pg.line(m.map(ribs), kDetail);
    }
    const QPainterPath body = ellipse(QPointF(0, 40), 150, 150);
    pg.shape(M(body));
    pg.shape(M(ellipse(QPointF(0, 60), 78, 100)));
    belly(pg, t, QPointF(0, 60), 78, 100, 4);
    // Upper arms down to the table; the paws come later, on top of it.
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath arm;
        arm.moveTo(sx * 118, -10);   // a gentle curve from shoulder to paw, no kink at the elbow
        arm.quadTo(QPointF(sx * 158, 50), QPointF(sx * 163, 130));
        pg.shape(M(tube(arm, 60)));
    }
    // The head: two horns, a wide muzzle with round nostrils, laughing.
    const QPointF h(0, -175);
    for (const double sx : {-1.0, 1.0}) pg.shape(M(leaf(h + QPointF(sx * 60, -60), h + QPointF(sx * 130, -130), 34)));
    pg.shape(M(ellipse(h, 122, 92).united(ellipse(h + QPointF(0, 58), 92, 54))));
    for (const double sx : {-1.0, 1.0}) {
        pg.line(M(arc(h + QPointF(sx * 50, -18), 22, 16, 20, 140)), kLine);   // happy shut eyes
        pg.solid(M(ellipse(h + QPointF(sx * 26, 30), 9, 7)));   // nostrils as dots, no specks
    }
    QPainterPath mouth;   // laughing wide open
    mouth.moveTo(h + QPointF(-52, 62));
    mouth.quadTo(h + QPointF(0, 72), h + QPointF(52, 62));
    mouth.cubicTo(h + QPointF(40, 118), h + QPointF(-40, 118), h + QPointF(-52, 62));
    mouth.closeSubpath();
    pg.shape(M(mouth));
    // A striped party hat tipped on its head, a pompom on top.
    QTransform ht = t;
    ht.translate(h.x() + 20, h.y() - 82);
    ht.rotate(12);
    QPainterPath hat;
    hat.moveTo(-62, 0);
    hat.lineTo(0, -150);
    hat.lineTo(62, 0);
    hat.quadTo(0, 16, -62, 0);
    hat.closeSubpath();
    pg.shape(ht.map(circle(QPointF(0, -160), 26)));
    pg.shape(ht.map(hat));
    for (const double f : {0.55}) {   // one broad band round the middle
        const double y = -150 * (1 - f), x = 62 * f;
        pg.line(ht.map(segment(QPointF(-x + 2, y + 12), QPointF(x - 2, y - 12))), kDetail);
    }
}

void partyPaws(Page &pg, const PartyDragon &d)
{
    QTransform t = placing(d.c, 0, d.k);
    for (const double sx : {-1.0, 1.0}) {   // round hands gripping the table's front edge, fingers over it
        const QPointF p(sx * 165, 140);
        QPainterPath paw = ellipse(p, 44, 34);
        for (const double dx : {-26.0, 0.0, 26.0}) paw = paw.united(circle(p + QPointF(dx, 30), 15));   // fingers curled over the edge
        pg.shape(t.map(paw));
    }
}

void camper(Page &pg, QPointF seat, double k, const std::function<void(QPointF)> &held)
{
    QTransform t = placing(seat, 0, k);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // The log, its cut end towards us with rings.
    pg.shape(M(roundRect(QRectF(-150, 0, 360, 120), 60)));   // its far end rounded like bark, not a box
    pg.shape(M(ellipse(QPointF(-150, 60), 40, 60)));
    pg.line(M(ellipse(QPointF(-150, 60), 18, 30)), kDetail);
    // The tail lies along the top of the log in front of it and curls up past its end.
    QPainterPath tail;
    tail.moveTo(-60, -40);
    tail.cubicTo(QPointF(-130, 0), QPointF(-210, -4), QPointF(-270, -40));
    const QPointF tipDir = unit(tail.pointAtPercent(1) - tail.pointAtPercent(0.94));
    pg.shape(M(taper(tail, 64, 24).united(leaf(tail.pointAtPercent(1) - tipDir * 20, tail.pointAtPercent(1) + tipDir * 64, 50))));   // a spade on the tail's end, one outline
    // The wing half folded on its back, behind the body.
    wing(pg, t, QPointF(-30, -170), -10, 1.15, 3);
    {   // the arm reaching out to the fire, its shoulder hidden by the chest
        QPainterPath arm;
        arm.moveTo(40, -175);
        arm.quadTo(QPointF(110, -130), QPointF(170, -150));
        pg.shape(M(tube(arm, 52)));
    }
    const QPainterPath body = smoothClosed({QPointF(-75, -10), QPointF(-90, -120), QPointF(-55, -215), QPointF(10, -265), QPointF(75, -235),
                                            QPointF(95, -130), QPointF(80, -30), QPointF(20, 8)});
    pg.shape(M(body));
    // A pale belly down its front, one smooth plate (no bands to leave wedges under the chin).
    pg.shape(M(body.intersected(ellipse(QPointF(100, -98), 62, 132))));
    // The far hind leg just behind, its foot a step back on the grass.
    pg.shape(M(taper(segment(QPointF(14, -5), QPointF(18, 100)), 66, 52)));   // sturdy, narrowing to the ankle
    pg.shape(M(ellipse(QPointF(30, 114), 44, 16)));
    // The near hind leg: a round thigh along the log, the shin down to a flat foot on the grass.
    pg.shape(M(taper(segment(QPointF(100, -10), QPointF(116, 98)), 72, 56)));
    QPainterPath foot;
    foot.moveTo(88, 110);
    foot.cubicTo(QPointF(85, 140), QPointF(190, 142), QPointF(185, 118));
    foot.cubicTo(QPointF(180, 96), QPointF(120, 96), QPointF(88, 110));
    foot.closeSubpath();
    pg.shape(M(foot));
    pg.shape(M(rotated(ellipse(QPointF(40, -22), 82, 44), QPointF(40, -22), 8)));
    // The head up and forward: a round crown with three spikes, a short snout, smiling.
    const QPointF h(60, -325);
    for (const double deg : {200.0, 235.0, 270.0}) {
        const QPointF b = polar(h, 50, deg);
        pg.shape(M(leaf(b, polar(h, 108, deg - 6), 32)));
    }
    pg.shape(M(circle(h, 64).united(ellipse(h + QPointF(68, 22), 68, 42))));
    pg.shape(M(ellipse(h + QPointF(8, -12), 16, 20)));
    pg.solid(M(ellipse(h + QPointF(14, -10), 10, 13)));
    pg.line(M(arc(h + QPointF(8, -26), 22, 14, 40, 110)), kDetail);   // a raised brow: it is watching the marshmallow
    pg.solid(M(ellipse(h + QPointF(118, 10), 6, 7)));
    QPainterPath smile;   // a cheeky tongue poking out of the smile: it can't wait
    smile.moveTo(h + QPointF(50, 36));
    smile.quadTo(h + QPointF(85, 54), h + QPointF(122, 38));
    QPainterPath tongue;
    tongue.moveTo(h + QPointF(76, 45));
    tongue.cubicTo(h + QPointF(72, 104), h + QPointF(124, 104), h + QPointF(118, 42));
    tongue.closeSubpath();
    pg.shape(M(tongue));
    pg.line(M(smile), kDetail);
    // The paw round the stick; the arm reaches out from behind the chest.
    const QPointF paw = t.map(QPointF(178, -152));
    if (held) held(paw);
    pg.shape(M(ellipse(QPointF(178, -152), 32, 30)));   // a plain fist: finger creases in line with the stick read as the stick going through
}

void knight(Page &pg, QPointF feet, double h)
{
    QTransform t = placing(feet, 0, h / 300);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // Sturdy legs in armour, boots with their toes turned out, standing on the grass.
    for (const double sx : {-1.0, 1.0}) {
        pg.shape(M(tube(QPointF(sx * 24, -100), QPointF(sx * 26, -30), 36)));
        pg.shape(M(roundRect(QRectF(sx > 0 ? 6 : -64, -36, 58, 36), 16)));
    }
    // One arm up, waving hello with a big mitten.
    QPainterPath arm;
    arm.moveTo(-36, -172);
    arm.quadTo(QPointF(-84, -184), QPointF(-80, -244));   // raised high and close, so the mitten stays off anything beside him
    pg.shape(M(tube(arm, 32)));
    pg.shape(M(ellipse(QPointF(-80, -262), 22, 26).united(rotated(ellipse(QPointF(-101, -254), 12, 8), QPointF(-101, -254), 40))));   // the thumb out to the side
    // The tunic over the armour, flaring to its hem, a belt round the middle.
    QPainterPath tunic;
    tunic.moveTo(-44, -190);
    tunic.lineTo(44, -190);
    tunic.lineTo(62, -92);
    tunic.quadTo(0, -80, -62, -92);
    tunic.closeSubpath();
    pg.shape(M(tunic));
    pg.line(M(segment(QPointF(-53, -128), QPointF(53, -128))), kLine);
    // A round shield held in front of his other side, a cross on it.
    const QPointF sc(32, -136);
    pg.shape(M(circle(sc, 46)));
    pg.line(M(segment(sc + QPointF(0, -46), sc + QPointF(0, 46))), kDetail);
    pg.line(M(segment(sc + QPointF(-46, 0), sc + QPointF(46, 0))), kDetail);
    // His face smiling out under a round helmet with a plume.
    const QPointF hc(0, -228);
    pg.shape(M(leaf(hc + QPointF(4, -40), hc + QPointF(-34, -88), 30)));
    pg.shape(M(circle(hc, 40)));
    QPainterPath helmet;   // the dome over the top of his head, its brim straight across his brow
    helmet.moveTo(hc + QPointF(-46, -6));
    helmet.cubicTo(hc + QPointF(-50, -64), hc + QPointF(50, -64), hc + QPointF(46, -6));
    helmet.closeSubpath();
    pg.shape(M(helmet));
    for (const double sx : {-1.0, 1.0}) pg.solid(M(circle(hc + QPointF(sx * 14, 10), 4.5)));
    QPainterPath smile;
    smile.moveTo(hc + QPointF(-14, 22));
    smile.quadTo(hc + QPointF(0, 32), hc + QPointF(14, 22));
    pg.line(M(smile), kDetail);
}

} // namespace Dragons

namespace Dragons {

void castle(Page &pg, QPointF base, double s)
{
    const auto battlements = [&](double x0, double x1, double top, int n) {
        const double w = (x1 - x0) / (2 * n - 1);
        for (int i = 0; i < n; ++i) pg.shape(QRectF(x0 + i * 2 * w, top - w * 0.9, w, w * 0.9 + 14));
    };
    const QRectF wall(base.x() - s * 1.5, base.y() - s * 1.3, s * 3, s * 1.3);
    battlements(wall.left() + s * 0.3, wall.right() - s * 0.3, wall.top(), 5);
    pg.shape(wall);
    QPainterPath gate;
    gate.moveTo(base + QPointF(-s * 0.38, 0));
    gate.lineTo(base + QPointF(-s * 0.38, -s * 0.5));
    gate.arcTo(QRectF(base.x() - s * 0.38, base.y() - s * 0.88, s * 0.76, s * 0.76), 180, -180);
    gate.lineTo(base + QPointF(s * 0.38, 0));
    gate.closeSubpath();
    pg.shape(gate);
    for (const double dx : {-0.13, 0.13})   // planks
        pg.line(segment(base + QPointF(dx * s, -s * 0.84), base + QPointF(dx * s, 0)), kDetail);
    pg.solid(circle(base + QPointF(s * 0.25, -s * 0.32), s * 0.04));
    // A few big stones in the wall either side of the gate, each standing clear of the rest.
    for (const auto &[x, y] : {std::pair{-0.96, -0.88}, std::pair{-0.8, -0.48}, std::pair{0.5, -0.76}, std::pair{0.66, -0.32}})
        pg.shape(roundRect(QRectF(base.x() + x * s, base.y() + y * s, s * 0.3, s * 0.17), s * 0.06));
    for (const double dx : {-1.0, 1.0}) {
        const QRectF tower(base.x() + dx * s * 1.5 - s * 0.42, base.y() - s * 2.1, s * 0.84, s * 2.1);
        pg.shape(tower);
        // The roof sits on the tower with an overhang; a flag on a pole at its point.
        const double top = tower.top() - s * 1.0;
        pg.line(segment(QPointF(tower.center().x(), top - s * 0.6), QPointF(tower.center().x(), top + 10)), kLine);   // one firm stroke: no sliver inside
        pg.shape(polygon({QPointF(tower.center().x(), top - s * 0.6), QPointF(tower.center().x() + s * 0.5, top - s * 0.45), QPointF(tower.center().x(), top - s * 0.28)}));
        QPainterPath roof;
        roof.moveTo(tower.center().x(), top);
        roof.quadTo(tower.center().x() + s * 0.2, tower.top() - s * 0.4, tower.right() + s * 0.14, tower.top() + 4);
        roof.lineTo(tower.left() - s * 0.14, tower.top() + 4);
        roof.quadTo(tower.center().x() - s * 0.2, tower.top() - s * 0.4, tower.center().x(), top);
        roof.closeSubpath();
        pg.shape(roof);
        QPainterPath window;
        window.moveTo(tower.center().x() - s * 0.14, tower.top() + s * 0.75);
        window.lineTo(tower.center().x() - s * 0.14, tower.top() + s * 0.5);
        window.arcTo(QRectF(tower.center().x() - s * 0.14, tower.top() + s * 0.36, s * 0.28, s * 0.28), 180, -180);
        window.lineTo(tower.center().x() + s * 0.14, tower.top() + s * 0.75);
        window.closeSubpath();
        pg.shape(window);
    }
}

} // namespace Dragons
