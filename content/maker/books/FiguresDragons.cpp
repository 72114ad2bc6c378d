#include "FiguresDragons.h"

#include <cmath>

using namespace Draw;

namespace Dragons {
namespace {

// A thick tube along a curve, outlined, with a round end.
QPainterPath tube(const QPainterPath &curve, double width)
{
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(Qt::RoundCap);
    return st.createStroke(curve).simplified();
}

// A wing folded flat along the back: the arm bone along the top, scallops
// below, two ribs. root: where it joins the shoulder; tip: the top of the fold.
void foldedWing(Page &pg, const QTransform &t, QPointF root, QPointF tip, double s)
{
    const QPointF a = tip + QPointF(-s * 0.1, s * 0.6), b = root + QPointF(s * 0.7, s * 0.45);
    QPainterPath w;
    w.moveTo(root);
    w.quadTo((root + tip) / 2 + QPointF(0, -s * 0.3), tip);
    w.quadTo(tip + QPointF(-s * 0.3, s * 0.35), a);
    w.quadTo((a + b) / 2 + QPointF(-s * 0.1, -s * 0.2), b);
    w.quadTo(b + QPointF(-s * 0.45, -s * 0.05), root + QPointF(0, s * 0.35));
    w.closeSubpath();
    pg.shape(t.map(w), kLine);
    pg.line(t.map(segment(root + QPointF(s * 0.05, s * 0.1), a)), kDetail);
    pg.line(t.map(segment(root + QPointF(s * 0.05, s * 0.15), b)), kDetail);
}

// A row of back spikes, drawn before the body so it covers their bases.
void spikes(Page &pg, const QTransform &t, const QPainterPath &ridge, std::initializer_list<double> at, double s)
{
    for (const double p : at) {
        const QPointF q = ridge.pointAtPercent(p);
        const double a = -ridge.angleAtPercent(p) - 90;   // out from the back
        const QPointF dir(std::cos(a * 3.14159265358979 / 180), std::sin(a * 3.14159265358979 / 180));
        pg.shape(t.map(leaf(q - dir * s * 0.15, q + dir * s * 0.45, s * 0.24)), kLine);
    }
}

} // namespace

void lying(Page &pg, QPointF chin, double s)
{
    QTransform t;
    t.translate(chin.x(), chin.y());
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    Dragon d;
    d.size = s;

    // One long body behind the head with the tail running on from it along the
    // ground and curling up at the end: a single outline, so it reads as one animal.
    const QPointF bc(s * 2.1, -s * 0.6);
    const double rx = s * 1.75, ry = s * 0.7;   // the belly a little into the grass
    for (const double deg : {46.0, 29.0, 12.0}) {   // spikes along the back, behind the wing
        const double a = deg * 3.14159265358979 / 180;
        const QPointF p = bc + QPointF(rx * std::cos(a), -ry * std::sin(a));
        QPointF n(std::cos(a) / rx, -std::sin(a) / ry);
        n /= std::hypot(n.x(), n.y());
        pg.shape(M(leaf(p - n * s * 0.15, p + n * s * 0.48, s * 0.26)), kLine);
    }
    QPainterPath tail;
    tail.moveTo(s * 3.4, -s * 0.3);
    tail.cubicTo(s * 4.2, -s * 0.05, s * 4.85, -s * 0.25, s * 4.8, -s * 1.0);
    const QPainterPath body = ellipse(bc, rx, ry).united(tube(tail, s * 0.4));
    pg.shape(M(body), kLine);
    pg.shape(M(heart(tail.pointAtPercent(1) + QPointF(0, -s * 0.32), s * 0.38)), kLine);
    // The back foot flat on the ground under the rump.
    dragonFoot(pg, t, QPointF(s * 3.05, -s * 0.1), s * 0.95, 0);
    // A wing folded back along the top, its scalloped edge lying on the back.
    QPainterPath w;
    const auto P = [&](double x, double y) { return QPointF(s * x, s * y); };
    w.moveTo(P(1.25, -1.05));
    w.cubicTo(P(1.6, -1.75), P(2.3, -1.9), P(2.8, -1.62));
    w.quadTo(P(2.45, -1.45), P(2.35, -1.15));
    w.quadTo(P(2.05, -1.25), P(1.85, -1.0));
    w.quadTo(P(1.55, -1.1), P(1.4, -0.8));
    w.closeSubpath();
    pg.shape(M(w), kLine);
    pg.line(M(segment(P(1.32, -1.05), P(2.35, -1.15))), kDetail);

    // The head at the front, chin resting on the front paws.
    dragonHead(pg, t, QPointF(0, -s * 0.98), d);
    for (const double dx : {-0.55, 0.55})
        dragonFoot(pg, t, QPointF(dx * s, -s * 0.12), s * 0.95, 0);
}

void bird(Page &pg, QPointF c, double s, bool facingLeft)
{
    QTransform t;
    t.translate(c.x(), c.y());
    if (facingLeft) t.scale(-1, 1);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // A round little bird: body and head one shape, a fan tail, a wing raised
    // in flight, a beak and one eye.
    pg.shape(M(polygon({QPointF(-s * 0.8, -s * 0.05), QPointF(-s * 1.55, -s * 0.45), QPointF(-s * 1.45, s * 0.35)})), kLine);
    const QPainterPath body = ellipse(QPointF(0, 0), s * 0.95, s * 0.6).united(circle(QPointF(s * 0.75, -s * 0.35), s * 0.45));
    pg.shape(M(polygon({QPointF(s * 1.1, -s * 0.48), QPointF(s * 1.55, -s * 0.3), QPointF(s * 1.12, -s * 0.15)})), kLine);
    pg.shape(M(body), kLine);
    pg.shape(M(leaf(QPointF(s * 0.25, -s * 0.15), QPointF(-s * 0.55, -s * 1.25), s * 0.6)), kLine);
    pg.solid(M(circle(QPointF(s * 0.85, -s * 0.45), s * 0.09)));
}

void curledUp(Page &pg, QPointF base, double s)
{
    QTransform t;
    t.translate(base.x(), base.y());
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    Dragon d;
    d.size = s;
    d.asleep = true;

    // A round back with spikes along it and the wing folded on top, the back
    // leg tucked in at the rump.
    QPainterPath ridge;
    ridge.moveTo(-s * 0.6, -s * 1.55);
    ridge.cubicTo(s * 0.4, -s * 1.95, s * 1.7, -s * 1.75, s * 2.3, -s * 0.75);
    spikes(pg, t, ridge, {0.55, 0.75, 0.93}, s);
    pg.shape(M(ellipse(QPointF(s * 0.6, -s * 0.85), s * 1.65, s * 0.85)), kLine);
    foldedWing(pg, t, QPointF(s * 0.15, -s * 1.3), QPointF(s * 1.6, -s * 1.95), s);
    pg.shape(M(ellipse(QPointF(s * 1.55, -s * 0.62), s * 0.62, s * 0.52)), kLine);

    // The tail wraps round the front to the paws, the heart tip turned up.
    QPainterPath tail;
    tail.moveTo(s * 2.1, -s * 0.55);
    tail.cubicTo(s * 2.5, -s * 0.05, s * 1.8, -s * 0.12, s * 1.0, -s * 0.14);
    tail.cubicTo(s * 0.7, -s * 0.15, s * 0.45, -s * 0.2, s * 0.4, -s * 0.45);
    pg.shape(M(tube(tail, s * 0.36)), kLine);
    pg.shape(M(heart(tail.pointAtPercent(1) + QPointF(0, -s * 0.3), s * 0.36)), kLine);

    // The head at the front, asleep on its paws.
    const QPointF head(-s * 1.25, -s * 0.98);
    dragonHead(pg, t, head, d);
    for (const double dx : {-0.55, 0.55})
        dragonFoot(pg, t, QPointF(head.x() + dx * s, -s * 0.12), s * 0.95, 0);
}

} // namespace Dragons
