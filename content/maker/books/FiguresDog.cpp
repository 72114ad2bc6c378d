// A dog out for a walk, seen from the side.
#include "FiguresDog.h"

using namespace Draw;

namespace Walkies {

namespace {

QPainterPath band(QPointF a, QPointF b, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(segment(a, b)).simplified();
}

} // namespace

QPointF dog(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    // Far legs, the wagging tail, then the body and near legs.
    pg.shape(band(P(-0.5, 0.2), P(-0.62, 0.95), s * 0.26));
    pg.shape(band(P(0.55, 0.2), P(0.7, 0.95), s * 0.26));
    QPainterPath tail;
    tail.moveTo(P(0.85, -0.15));
    tail.cubicTo(P(1.2, -0.3), P(1.25, -0.7), P(1.15, -0.95));
    tail.cubicTo(P(1.35, -0.75), P(1.4, -0.2), P(0.9, 0.1));
    tail.closeSubpath();
    pg.shape(tail);
    pg.shape(roundRect(QRectF(c.x() - s, c.y() - s * 0.4, s * 2, s * 0.8), s * 0.4));
    for (double x : {-0.35, 0.75}) {
        pg.shape(band(P(x, 0.2), P(x - 0.05, 1.0), s * 0.28));
        pg.shape(ellipse(P(x - 0.15, 1.04), s * 0.2, s * 0.1));
    }
    // A patch on the back to colour.
    pg.shape(ellipse(P(0.2, -0.12), s * 0.32, s * 0.22), kDetail);
    // Neck, head with a long snout, the collar, and a floppy ear over it.
    const QPointF head = P(-1.05, -0.75);
    pg.shape(band(P(-0.7, -0.1), head + QPointF(s * 0.1, s * 0.1), s * 0.5));
    pg.shape(ellipse(head, s * 0.42, s * 0.38));
    pg.shape(roundRect(QRectF(head.x() - s * 0.75, head.y() - s * 0.02, s * 0.5, s * 0.32), s * 0.15));
    pg.solid(ellipse(head + QPointF(-s * 0.73, s * 0.03), s * 0.09, s * 0.07));
    pg.line(arc(head + QPointF(-s * 0.5, s * 0.2), s * 0.14, s * 0.08, 200, 140), 6);
    pg.solid(circle(head + QPointF(-s * 0.15, -s * 0.1), s * 0.06));
    const QPainterPath collar = band(head + QPointF(s * 0.18, s * 0.3), head + QPointF(s * 0.42, s * 0.62), s * 0.14);
    pg.shape(collar, kDetail);
    const QPointF tag = head + QPointF(s * 0.25, s * 0.55);
    pg.shape(circle(tag + QPointF(-s * 0.02, s * 0.12), s * 0.09), kDetail);
    QPainterPath ear;
    ear.moveTo(head + QPointF(-s * 0.0, -s * 0.3));
    ear.cubicTo(head + QPointF(s * 0.45, -s * 0.4), head + QPointF(s * 0.5, s * 0.2), head + QPointF(s * 0.3, s * 0.45));
    ear.cubicTo(head + QPointF(s * 0.15, s * 0.5), head + QPointF(s * 0.05, s * 0.1), head + QPointF(-s * 0.0, -s * 0.3));
    ear.closeSubpath();
    pg.shape(ear);
    return tag;
}

} // namespace Walkies
