#include "FiguresAngels.h"
#include "Tube.h"

#include <QPainterPathStroker>
#include <QTransform>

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
    pg.shape(t.map(wingPath(root, s, side)));
    // Two rows of feathers.
    for (int k = 1; k <= 2; ++k)
        pg.line(t.map(arc(root + QPointF(side * s * 0.9, -s * 0.5), s * 0.35 * k, s * 0.25 * k, side > 0 ? 200 : -20, side > 0 ? 100 : -100)));
}

// An arm in a wide sleeve from the shoulder to the hand, bent at the elbow
// towards `bend` (a direction), and the hand.
void arm(Page &pg, QPointF shoulder, QPointF hand, double s, QPointF bend)
{
    const QPointF d = hand - shoulder;
    const double len = std::hypot(d.x(), d.y());
    const double bl = std::hypot(bend.x(), bend.y());
    const QPointF elbow = (shoulder + hand) / 2 + (bl > 0 ? bend / bl : QPointF()) * len * 0.2;
    QPainterPath c;
    c.moveTo(shoulder);
    c.quadTo(elbow * 2 - (shoulder + hand) / 2, hand - d / len * s * 0.12);
    pg.shape(tube(c, s * 0.36));
    pg.shape(circle(hand, s * 0.17));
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
    QPainterPath halo = ellipse(c + QPointF(0, -s * 1.45), s * 0.8, s * 0.22);
    halo = halo.subtracted(ellipse(c + QPointF(0, -s * 1.45), s * 0.55, s * 0.1));
    pg.shape(halo);
}

// A long robe from the neck (under c) to a scalloped hem, little feet below it.
void robe(Page &pg, QPointF c, double s)
{
    for (double side : {-1.0, 1.0})
        pg.shape(ellipse(c + QPointF(side * s * 0.45, s * 3.72), s * 0.32, s * 0.18));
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
    // A collar.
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
    for (int k = 1; k <= 4; ++k) {
        const QPointF t = neck.pointAtPercent(k / 5.0);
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
    // The far arm reaches ahead from behind the head.
    arm(pg, t.map(QPointF(-s * 0.7, s * 0.35)), neck + QPointF(s * 1.75, -s * 0.6), s, QPointF(0, -1));
    hairBack(pg, c, s, hair);
    pg.painter().save();
    pg.painter().setTransform(t, true);
    robe(pg, QPointF(0, -s * 0.85), s);
    pg.painter().restore();
    const QPointF hand = neck + QPointF(s * 1.6, s * 0.45);
    wand(pg, hand, hand + QPointF(s * 0.75, -s * 0.55), s);
    arm(pg, t.map(QPointF(s * 0.7, s * 0.35)), hand, s, QPointF(0, 1));
    headFront(pg, c, s, hair, 0);
}

void kneeling(Page &pg, QPointF c, double s, double groundY, Hair hair)
{
    wing(pg, c + QPointF(-s * 0.3, s * 1.35), s * 1.05, -1);
    hairBack(pg, c, s, hair);
    // The soles of the feet peep out behind.
    pg.shape(rotated(ellipse(QPointF(c.x() - s * 1.35, groundY - s * 0.2), s * 0.16, s * 0.26), QPointF(c.x() - s * 1.35, groundY - s * 0.2), -20));
    QPainterPath r;
    r.moveTo(c + QPointF(-s * 0.45, s * 0.85));
    r.cubicTo(c + QPointF(-s * 0.8, s * 1.3), c + QPointF(-s * 0.9, groundY - c.y() - s * 1.0), QPointF(c.x() - s * 0.95, groundY - s * 0.55));
    r.cubicTo(QPointF(c.x() - s * 1.15, groundY - s * 0.45), QPointF(c.x() - s * 1.45, groundY - s * 0.1), QPointF(c.x() - s * 1.2, groundY));
    r.lineTo(QPointF(c.x() + s * 1.6, groundY));
    r.cubicTo(QPointF(c.x() + s * 1.9, groundY), QPointF(c.x() + s * 1.95, groundY - s * 0.7), QPointF(c.x() + s * 1.5, groundY - s * 0.75));
    r.cubicTo(QPointF(c.x() + s * 0.9, groundY - s * 0.75), QPointF(c.x() + s * 0.55, groundY - s * 0.75), QPointF(c.x() + s * 0.5, groundY - s * 0.95));
    r.cubicTo(c + QPointF(s * 0.65, s * 1.6), c + QPointF(s * 0.7, s * 1.0), c + QPointF(s * 0.45, s * 0.85));
    r.quadTo(c + QPointF(0, s * 0.7), c + QPointF(-s * 0.45, s * 0.85));
    r.closeSubpath();
    pg.shape(r);
    // Hands together in front of the chest.
    const QPointF hands = c + QPointF(s * 1.2, s * 1.75);
    arm(pg, c + QPointF(s * 0.15, s * 1.2), hands + QPointF(-s * 0.1, s * 0.1), s, QPointF(0, 1));
    pg.shape(leaf(hands + QPointF(-s * 0.05, s * 0.25), hands + QPointF(s * 0.1, -s * 0.45), s * 0.3));
    headFront(pg, c, s, hair, 0);
}

void harpist(Page &pg, QPointF c, double s, Hair hair)
{
    Standing a;
    a.hair = hair;
    const QPointF harpBase = c + QPointF(s * 2.95, s * 3.0);
    a.leftHand = c + QPointF(s * 1.55, s * 1.55);
    a.rightHand = c + QPointF(s * 2.05, s * 2.05);
    a.held = [&] { harp(pg, harpBase, s * 3.0); };
    standing(pg, c, s, a);
    cloudShape(pg, c + QPointF(s * 0.8, s * 3.35), s * 6.4, s * 1.5);
}

void sleeping(Page &pg, QPointF c, double s, Hair hair)
{
    const auto at = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    wing(pg, at(1.5, -0.2), s, 1, -8);
    // A pillow under the head.
    pg.shape(roundRect(QRectF(c.x() - s * 1.7, c.y() + s * 0.45, s * 2.2, s * 0.55), s * 0.27));
    pg.shape(smoothClosed({at(0.5, -0.1), at(1.4, -0.55), at(2.3, -0.6), at(3.0, -0.5), at(3.8, -0.3), at(4.2, 0.3),
                           at(3.9, 0.8), at(2.5, 0.85), at(1.0, 0.85), at(0.4, 0.5)}));
    // A blanket over the legs, its top turned down.
    const QPainterPath blanket = smoothClosed({at(2.0, -0.72), at(2.9, -0.74), at(3.7, -0.62), at(4.35, -0.2), at(4.5, 0.4),
                                               at(4.15, 0.97), at(3.0, 1.0), at(2.0, 0.98), at(1.8, 0.15)});
    pg.shape(blanket);
    pg.painter().save();
    pg.painter().setClipPath(blanket);
    pg.line(segment(at(2.4, -1.0), at(2.3, 1.1)));
    pg.painter().restore();
    pg.line(blanket, kLine);
    heartShape(pg, at(3.4, 0.2), s * 0.45);
    hairBack(pg, c, s, hair);
    arm(pg, at(0.95, 0.1), at(2.05, -0.3), s, QPointF(0, 1));
    headFront(pg, c, s, hair, 1);
}

} // namespace Angels
