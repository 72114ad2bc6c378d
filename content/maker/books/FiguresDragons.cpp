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

    // The tail runs on from the rump along the ground and curls up at the end.
    QPainterPath tail;
    tail.moveTo(s * 3.3, -s * 0.35);
    tail.cubicTo(s * 4.0, -s * 0.05, s * 4.75, -s * 0.2, s * 4.7, -s * 0.95);
    pg.shape(M(tube(tail, s * 0.38)), kLine);
    pg.shape(M(heart(tail.pointAtPercent(1) + QPointF(0, -s * 0.3), s * 0.36)), kLine);

    // A long body along the ground behind the head, spikes down its back.
    QPainterPath ridge;
    ridge.moveTo(s * 1.0, -s * 1.2);
    ridge.quadTo(s * 2.1, -s * 1.45, s * 3.4, -s * 0.9);
    spikes(pg, t, ridge, {0.62, 0.8, 0.97}, s);
    const QPainterPath body = ellipse(QPointF(s * 2.05, -s * 0.6), s * 1.7, s * 0.62);
    pg.shape(M(body), kLine);
    // Belly scales along the bottom.
    const QPainterPath belly = body.intersected(ellipse(QPointF(s * 2.0, s * 0.1), s * 1.75, s * 0.5));
    stripes(pg, M(belly), s * 0.4, 90, kDetail, kLine);
    // The back leg: a round haunch, the foot flat in front of it.
    pg.shape(M(ellipse(QPointF(s * 2.95, -s * 0.62), s * 0.6, s * 0.5)), kLine);
    dragonFoot(pg, t, QPointF(s * 2.6, -s * 0.2), s, 0);
    foldedWing(pg, t, QPointF(s * 1.0, -s * 1.0), QPointF(s * 2.3, -s * 1.65), s);

    // The head at the front, chin resting on the front paws.
    dragonHead(pg, t, QPointF(0, -s * 0.98), d);
    for (const double dx : {-0.55, 0.55})
        dragonFoot(pg, t, QPointF(dx * s, -s * 0.12), s * 0.95, 0);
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
