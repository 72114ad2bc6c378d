#include "FiguresAngels.h"
#include "Tube.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>

using namespace Draw;

namespace Angels {
namespace {

// A wing from its root, spreading up and out to `side`, with a scalloped lower edge.
QPainterPath wingPath(QPointF root, double s, double side)
{
    QPainterPath w;
    w.moveTo(root);
    w.cubicTo(root + QPointF(side * 0.4 * s, -1.6 * s), root + QPointF(side * 2.2 * s, -2.0 * s), root + QPointF(side * 2.6 * s, -1.1 * s));
    const QPointF a = root + QPointF(side * 2.6 * s, -1.1 * s), b = root + QPointF(side * 0.25 * s, 0.9 * s);
    const int n = 4;
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = a + (b - a) * (double(i) / n), p1 = a + (b - a) * (double(i + 1) / n);
        w.quadTo((p0 + p1) / 2 + QPointF(side * 0.25 * s, 0.35 * s), p1);
    }
    w.closeSubpath();
    return w;
}

void wing(Page &pg, QPointF root, double s, double side, double turn = 0)
{
    const QTransform t = QTransform().translate(root.x(), root.y()).rotate(turn).translate(-root.x(), -root.y());
    // A plain wing: its scalloped edge says "feathers"; inner strokes only read as
    // loose lines beside the shoulder once the body covers the wing's root.
    pg.shape(t.map(wingPath(root, s, side)));
}

// An arm in a sleeve from the shoulder to the hand: an upper arm and a forearm
// of about equal length meeting at an elbow that bends towards `bend`, the
// sleeve widening a little to its cuff and the hand peeping out of it.
void arm(Page &pg, QPointF shoulder, QPointF hand, double s, QPointF bend)
{
    const QPointF d = hand - shoulder;
    const double dist = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF along = d / dist;
    // Each bone is at least 0.85 s long; a reach longer than that straightens the arm.
    const double bone = std::max(s * 0.85, dist * 0.51);
    const double out = std::sqrt(std::max(0.0, bone * bone - dist * dist / 4));
    QPointF n(-along.y(), along.x());
    if (n.x() * bend.x() + n.y() * bend.y() < 0) n = -n;
    const QPointF elbow = (shoulder + hand) / 2 + n * out;
    // The wrist sits a hand's width short of the hand's middle, along the forearm.
    const QPointF fd = hand - elbow;
    const double fl = std::max(1.0, std::hypot(fd.x(), fd.y()));
    const QPointF fu = fd / fl, fn(-fu.y(), fu.x());
    const QPointF wrist = hand - fu * s * 0.16;
    pg.shape(ellipse(hand, s * 0.19, s * 0.19));
    const double w = s * 0.34, cuff = s * 0.48;
    QPainterPath sleeve = tube(shoulder, elbow, w);
    sleeve = sleeve.united(polygon({elbow + fn * w / 2, wrist + fn * cuff / 2, wrist - fn * cuff / 2, elbow - fn * w / 2}));
    sleeve = sleeve.united(circle(elbow, w / 2));
    pg.shape(sleeve.simplified());
}

// The hair behind the head (long hair falls to the shoulders).
void hairBack(Page &pg, QPointF c, double s, Hair hair)
{
    if (hair == Hair::Long) {
        QPainterPath h;
        h.moveTo(c + QPointF(-s * 0.9, -s * 0.3));
        h.cubicTo(c + QPointF(-s * 1.1, s * 0.8), c + QPointF(-s * 1.2, s * 1.5), c + QPointF(-s * 0.8, s * 1.6));
        h.lineTo(c + QPointF(s * 0.8, s * 1.6));
        h.cubicTo(c + QPointF(s * 1.2, s * 1.5), c + QPointF(s * 1.1, s * 0.8), c + QPointF(s * 0.9, -s * 0.3));
        h.closeSubpath();
        pg.shape(h);
    } else if (hair == Hair::Curls) {
        for (int i = 0; i < 7; ++i)
            pg.shape(circle(c + QPointF(std::cos(M_PI + i * M_PI / 6) * s * 0.95, std::sin(M_PI + i * M_PI / 6) * s * 0.8 + s * 0.05), s * 0.32));
    } else {
        QPainterPath h;
        h.moveTo(c + QPointF(-s * 1.15, s * 0.55));
        h.cubicTo(c + QPointF(-s * 1.4, -s * 1.75), c + QPointF(s * 1.4, -s * 1.75), c + QPointF(s * 1.15, s * 0.55));
        h.closeSubpath();
        pg.shape(h);
    }
}

// The head over everything: face, fringe or curls, and the halo.
void headFront(Page &pg, QPointF c, double s, Hair hair, int mood)
{
    pg.shape(circle(c, s));
    if (hair == Hair::Curls) {
        for (int i = 0; i < 3; ++i)
            pg.shape(circle(c + QPointF((i - 1) * s * 0.45, -s * 0.8), s * 0.3));
    } else {
        QPainterPath fringe;
        fringe.moveTo(c + QPointF(-s * 0.98, s * 0.1));
        fringe.cubicTo(c + QPointF(-s * 1.05, -s * 1.3), c + QPointF(s * 1.05, -s * 1.3), c + QPointF(s * 0.98, s * 0.1));
        if (hair == Hair::Long) {
            fringe.quadTo(c + QPointF(s * 0.7, -s * 0.5), c + QPointF(s * 0.1, -s * 0.45));
            fringe.quadTo(c + QPointF(-s * 0.3, -s * 0.6), c + QPointF(-s * 0.98, s * 0.1));
        } else {
            fringe.quadTo(c + QPointF(s * 0.85, -s * 0.45), c + QPointF(s * 0.5, -s * 0.42));
            fringe.lineTo(c + QPointF(-s * 0.5, -s * 0.42));
            fringe.quadTo(c + QPointF(-s * 0.85, -s * 0.45), c + QPointF(-s * 0.98, s * 0.1));
        }
        fringe.closeSubpath();
        pg.shape(fringe);
    }
    face(pg, c + QPointF(0, s * 0.2), s * 0.7, mood);
    // A broad ring, wide enough to colour all round.
    QPainterPath halo = ellipse(c + QPointF(0, -s * 1.5), s * 0.85, s * 0.3);
    halo = halo.subtracted(ellipse(c + QPointF(0, -s * 1.5), s * 0.5, s * 0.1));
    pg.shape(halo);
}

// A long robe from the neck (under c) to a scalloped hem, little feet below it.
void robe(Page &pg, QPointF c, double s, bool collar = true)
{
    for (double side : {-1.0, 1.0})
        pg.shape(ellipse(c + QPointF(side * s * 0.45, s * 3.85), s * 0.36, s * 0.24));
    QPainterPath r;
    r.moveTo(c + QPointF(-s * 0.5, s * 0.85));
    r.quadTo(c + QPointF(0, s * 0.7), c + QPointF(s * 0.5, s * 0.85));
    r.cubicTo(c + QPointF(s * 0.85, s * 0.95), c + QPointF(s * 0.95, s * 1.25), c + QPointF(s * 0.95, s * 1.5));
    r.cubicTo(c + QPointF(s * 1.1, s * 2.3), c + QPointF(s * 1.45, s * 3.2), c + QPointF(s * 1.5, s * 3.6));
    for (int i = 0; i < 5; ++i) {
        const double x0 = 1.5 - i * 0.6, x1 = 1.5 - (i + 1) * 0.6;
        r.quadTo(c + QPointF(s * (x0 + x1) / 2, s * 3.9), c + QPointF(s * x1, s * 3.6));
    }
    r.cubicTo(c + QPointF(-s * 1.45, s * 3.2), c + QPointF(-s * 1.1, s * 2.3), c + QPointF(-s * 0.95, s * 1.5));
    r.cubicTo(c + QPointF(-s * 0.95, s * 1.25), c + QPointF(-s * 0.85, s * 0.95), c + QPointF(-s * 0.5, s * 0.85));
    r.closeSubpath();
    pg.shape(r);
    if (collar)   // seen from the side when flying, a collar would read as a stray line
        pg.line(arc(c + QPointF(0, s * 0.95), s * 0.45, s * 0.35, 200, 140));
}

// The elbow of an arm from `shoulder` to `hand` bends away from the body.
QPointF outwards(QPointF shoulder, QPointF hand, double side)
{
    const QPointF d = hand - shoulder;
    QPointF n(-d.y(), d.x());
    if (std::abs(n.x()) < 0.3 * std::hypot(n.x(), n.y()))
        return n.y() > 0 ? n : -n;   // a level arm: the elbow hangs
    return n.x() * side > 0 ? n : -n;
}

void harp(Page &pg, QPointF base, double h)
{
    const QPointF top = base + QPointF(-0.5 * h, -0.8 * h), pillarTop = base + QPointF(0.12 * h, -1.0 * h);
    QPainterPath box;
    box.moveTo(base);
    box.lineTo(top);
    QPainterPath pillar;
    pillar.moveTo(base);
    pillar.lineTo(pillarTop);
    QPainterPath neck;
    neck.moveTo(pillarTop);
    neck.cubicTo(pillarTop + QPointF(-0.2 * h, -0.2 * h), top + QPointF(0.25 * h, 0.1 * h), top);
    // Few strings, far apart: each gap is a field a child can fill.
    for (int k = 1; k <= 3; ++k) {
        const QPointF t = neck.pointAtPercent(k / 4.0);
        const double along = (t.x() - base.x()) / (top.x() - base.x());
        pg.line(segment(t, QPointF(t.x(), base.y() + along * (top.y() - base.y()))), kDetail);
    }
    pg.shape(tube(box, 0.14 * h).united(tube(pillar, 0.08 * h)).united(tube(neck, 0.08 * h)));
}

} // namespace

std::pair<QPointF, QPointF> shoulders(QPointF c, double s)
{
    return {c + QPointF(-s * 0.7, s * 1.2), c + QPointF(s * 0.7, s * 1.2)};
}

void wand(Page &pg, QPointF hand, QPointF tip, double s)
{
    pg.line(segment(hand, tip), s * 0.1);
    pg.shape(star(tip, s * 0.45, s * 0.2, 5));
}

void standing(Page &pg, QPointF c, double s, const Standing &a)
{
    for (double side : {-1.0, 1.0}) wing(pg, c + QPointF(0, s * 1.3), s, side);
    hairBack(pg, c, s, a.hair);
    robe(pg, c, s);
    if (a.held) a.held();
    const auto [ls, rs] = shoulders(c, s);
    arm(pg, ls, a.leftHand, s, outwards(ls, a.leftHand, -1));
    arm(pg, rs, a.rightHand, s, outwards(rs, a.rightHand, 1));
    headFront(pg, c, s, a.hair, a.asleep ? 1 : 0);
}

void flying(Page &pg, QPointF c, double s, Hair hair)
{
    const QPointF neck = c + QPointF(0, s * 0.85);
    const QTransform t = QTransform().translate(neck.x(), neck.y()).rotate(68);
    // Both wings rise from the back, one behind the other.
    const QPointF root = t.map(QPointF(0, s * 0.55));
    wing(pg, root, s, -1, 40);
    wing(pg, root, s, -1, 10);
    hairBack(pg, c, s, hair);
    pg.painter().save();
    pg.painter().setTransform(t, true);
    robe(pg, QPointF(0, -s * 0.85), s, false);
    pg.painter().restore();
    const QPointF hand = neck + QPointF(s * 1.6, s * 0.45);
    wand(pg, hand, hand + QPointF(s * 0.75, -s * 0.55), s);
    // The arm leaves the body well behind the head, so it reads as a shoulder, not a neck.
    arm(pg, t.map(QPointF(s * 0.35, s * 1.0)), hand, s, QPointF(0, 1));
    headFront(pg, c, s, hair, 0);
}

void kneeling(Page &pg, QPointF c, double s, double groundY, Hair hair)
{
    const auto at = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    const auto g = [&](double x, double y) { return QPointF(c.x() + x * s, groundY + y * s); };  // from the ground
    wing(pg, at(-0.35, 1.35), s * 1.05, -1);
    hairBack(pg, c, s, hair);
    // Sitting back on the heels: the sole of a foot shows behind, toes on the ground.
    pg.shape(smoothClosed({g(-0.75, -0.05), g(-1.3, -0.02), g(-1.55, -0.25), g(-1.35, -0.5), g(-0.8, -0.45)}));
    // The robe: the back rounds over the seat, the lap runs forward to a round knee.
    QPainterPath r;
    r.moveTo(at(-0.45, 0.85));
    r.cubicTo(at(-0.8, 1.3), at(-0.95, 2.0), g(-1.0, -0.75));
    r.cubicTo(g(-1.05, -0.4), g(-1.0, -0.1), g(-0.75, 0.0));
    r.lineTo(g(1.35, 0.0));
    r.cubicTo(g(1.75, 0.0), g(1.85, -0.5), g(1.7, -0.7));
    r.cubicTo(g(1.55, -0.95), g(1.2, -0.98), g(0.9, -0.95));
    r.lineTo(g(0.55, -0.95));
    r.cubicTo(at(0.6, 1.9), at(0.65, 1.2), at(0.45, 0.85));
    r.quadTo(at(0, 0.7), at(-0.45, 0.85));
    r.closeSubpath();
    pg.shape(r);
    // The fold where the thigh lies on the shin.
    QPainterPath fold;
    fold.moveTo(g(0.55, -0.95));
    fold.cubicTo(g(0.3, -0.7), g(0.2, -0.3), g(0.35, 0.0));
    pg.line(fold, kDetail);
    pg.line(arc(c + QPointF(0, s * 0.95), s * 0.45, s * 0.35, 200, 140));
    // Hands pressed together in front of the chest, fingers up.
    const QPointF hands = at(1.15, 1.55);
    arm(pg, at(0.05, 1.25), hands + QPointF(-s * 0.12, s * 0.18), s, QPointF(0, 1));
    pg.shape(leaf(hands + QPointF(-s * 0.08, s * 0.3), hands + QPointF(s * 0.18, -s * 0.45), s * 0.34));
    headFront(pg, c, s, hair, 0);
}

void harpist(Page &pg, QPointF c, double s, Hair hair)
{
    // The harp stands at her right, leaning on her shoulder: one hand holds it
    // against her, the other plays the strings.
    Standing a;
    a.hair = hair;
    const QPointF harpBase = c + QPointF(s * 2.0, s * 3.1);
    a.leftHand = c + QPointF(s * 1.12, s * 1.75);   // on the harp's frame
    a.rightHand = c + QPointF(s * 1.75, s * 2.05);
    a.held = [&] { harp(pg, harpBase, s * 2.6); };
    standing(pg, c, s, a);
    cloudShape(pg, c + QPointF(s * 0.6, s * 3.5), s * 6.2, s * 1.4);
}

void sleeping(Page &pg, QPointF c, double s, Hair hair)
{
    const auto at = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    // A wing rising from her back.
    wing(pg, at(2.0, -0.7), s, 1, -25);
    // Her feet peep out at the far end.
    pg.shape(ellipse(at(5.2, -0.05), s * 0.32, s * 0.22));
    pg.shape(ellipse(at(5.3, 0.42), s * 0.32, s * 0.22));
    pg.shape(roundRect(QRectF(c.x() - s * 1.8, c.y() + s * 0.3, s * 2.7, s * 0.95), s * 0.4));   // pillow
    // The blanket over her body lying on her side: shoulder and hip show
    // through it, its edge hangs down onto the cloud.
    QPainterPath blanket;
    blanket.moveTo(at(0.7, 1.05));
    blanket.cubicTo(at(0.65, 0.2), at(0.85, -0.8), at(1.5, -0.85));
    blanket.cubicTo(at(2.0, -0.9), at(2.2, -0.55), at(2.6, -0.6));
    blanket.cubicTo(at(3.0, -1.1), at(3.7, -1.05), at(4.1, -0.5));
    blanket.cubicTo(at(4.5, -0.25), at(5.0, -0.35), at(5.1, 0.1));
    blanket.cubicTo(at(5.2, 0.5), at(5.15, 0.8), at(5.1, 1.1));
    for (int i = 0; i < 5; ++i) {   // the hem, softly waved
        const double x0 = 5.1 - i * 0.88, x1 = 5.1 - (i + 1) * 0.88;
        blanket.quadTo(at((x0 + x1) / 2, 1.22), at(x1, 1.1));
    }
    blanket.closeSubpath();
    pg.shape(blanket);
    // Its top turned down under her chin, and a few spots.
    QPainterPath fold;
    fold.moveTo(at(2.0, -0.82));
    fold.cubicTo(at(1.6, -0.3), at(1.5, 0.5), at(1.65, 1.1));
    pg.line(fold, kLine);
    for (const QPointF d : {QPointF(2.6, 0.4), QPointF(3.45, -0.2), QPointF(3.5, 0.65), QPointF(4.45, 0.35)})
        pg.shape(circle(at(d.x(), d.y()), s * 0.14));
    hairBack(pg, c, s, hair);
    // Her hand holds the turned-down edge, near her cheek.
    pg.shape(circle(at(1.25, 0.55), s * 0.2));
    headFront(pg, c, s, hair, 1);
}

} // namespace Angels
