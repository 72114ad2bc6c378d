// Insects for the insect pages.
#include "FiguresInsects.h"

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

void eye(Page &pg, QPointF c, double r)
{
    pg.solid(circle(c, r));
    pg.painter().setPen(Qt::NoPen);
    pg.painter().setBrush(Qt::white);
    pg.painter().drawEllipse(c + QPointF(r * 0.3, -r * 0.35), r * 0.32, r * 0.32);
}

} // namespace

void grasshopper(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    // Far legs first, a little behind the body.
    pg.line(band({P(0.25, 0.15), P(0.2, 0.55), P(0.1, 0.62)}, s * 0.07), kDetail);
    pg.line(band({P(0.5, 0.1), P(0.6, 0.55), P(0.7, 0.6)}, s * 0.07), kDetail);
    // Feelers sweeping back over the body.
    QPainterPath feeler;
    feeler.moveTo(P(0.95, -0.35));
    feeler.cubicTo(P(0.7, -0.9), P(0.2, -1.0), P(-0.2, -0.85));
    pg.line(feeler, kLine);
    feeler = QPainterPath();
    feeler.moveTo(P(1.05, -0.35));
    feeler.cubicTo(P(0.95, -1.0), P(0.5, -1.2), P(0.1, -1.15));
    pg.line(feeler, kLine);
    // The long body, banded towards the tail.
    QList<QPointF> body;
    for (const QPointF p : {QPointF(-1.1, -0.02), QPointF(-0.8, -0.2), QPointF(-0.2, -0.25), QPointF(0.5, -0.28), QPointF(0.75, -0.1),
                            QPointF(0.6, 0.18), QPointF(-0.1, 0.22), QPointF(-0.8, 0.15)})
        body << c + p * s;
    const QPainterPath trunk = smoothClosed(body);
    pg.shape(trunk);
    pg.painter().save();
    pg.painter().setClipPath(trunk);
    for (double x : {-0.75, -0.5, -0.25})
        pg.line(segment(P(x, -0.4), P(x + 0.05, 0.4)), kDetail);
    pg.painter().restore();
    pg.line(trunk, kLine);
    // The wing lying along the back.
    pg.shape(leaf(P(0.5, -0.22), P(-1.2, -0.2), s * 0.2));
    // The near jumping leg over the wing: a big drumstick thigh up to a knee
    // high above the back, the shin folded back down to the stalk.
    pg.shape(band({P(-0.47, -0.56), P(-0.72, 0.32), P(-0.5, 0.38)}, s * 0.09), kDetail);
    pg.shape(smoothClosed({P(0.3, 0.16), P(0.0, 0.14), P(-0.32, -0.16), P(-0.52, -0.52), P(-0.44, -0.64),
                           P(-0.2, -0.52), P(0.12, -0.28), P(0.34, -0.04)}));
    // Two near front legs.
    pg.shape(band({P(0.6, 0.1), P(0.75, 0.5), P(0.9, 0.55)}, s * 0.075), kDetail);
    pg.shape(band({P(0.4, 0.15), P(0.35, 0.55), P(0.48, 0.6)}, s * 0.075), kDetail);
    // Saddle and head.
    pg.shape(smoothClosed({P(0.35, -0.3), P(0.7, -0.32), P(0.82, 0.0), P(0.6, 0.16), P(0.35, 0.1)}));
    const QPointF head = P(0.98, -0.08);
    pg.shape(rotated(ellipse(head, s * 0.26, s * 0.3), head, -20));
    eye(pg, head + QPointF(s * 0.04, -s * 0.1), s * 0.07);
    pg.line(arc(head + QPointF(s * 0.08, s * 0.1), s * 0.1, s * 0.07, 200, 140), 6);
}

void beetle(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    // Six legs, three a side, each with a bend.
    for (double sx : {-1.0, 1.0}) {
        pg.shape(band({P(sx * 0.35, -0.25), P(sx * 0.85, -0.45), P(sx * 0.95, -0.8)}, s * 0.08), kDetail);
        pg.shape(band({P(sx * 0.45, 0.05), P(sx * 0.95, 0.1), P(sx * 1.1, 0.4)}, s * 0.08), kDetail);
        pg.shape(band({P(sx * 0.4, 0.4), P(sx * 0.8, 0.7), P(sx * 0.8, 1.05)}, s * 0.08), kDetail);
        QPainterPath feeler;
        feeler.moveTo(P(sx * 0.12, -0.95));
        feeler.quadTo(P(sx * 0.35, -1.15), P(sx * 0.45, -1.05));
        pg.line(feeler, kLine);
    }
    // The horn, the head, the shield behind it and the two wing cases.
    // A stout horn, forked at the tip like a rhinoceros beetle's.
    pg.shape(polygon({P(-0.14, -0.9), P(-0.08, -1.3), P(-0.2, -1.52), P(-0.02, -1.4), P(0, -1.36), P(0.02, -1.4),
                      P(0.2, -1.52), P(0.08, -1.3), P(0.14, -0.9)}));
    pg.shape(ellipse(P(0, -0.85), s * 0.3, s * 0.22));
    pg.shape(smoothClosed({P(-0.5, -0.55), P(0, -0.78), P(0.5, -0.55), P(0.55, -0.3), P(0, -0.22), P(-0.55, -0.3)}));
    for (double sx : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(P(0, -0.3));
        wing.cubicTo(P(sx * 0.8, -0.35), P(sx * 0.75, 0.7), P(0, 1.0));
        wing.closeSubpath();
        pg.shape(wing);
        pg.line(arc(P(sx * 0.28, 0.25), s * 0.12, s * 0.35, sx < 0 ? 100 : -80, 160), kDetail);
    }
    for (double sx : {-1.0, 1.0}) eye(pg, P(sx * 0.17, -0.88), s * 0.06);
}

void firefly(Page &pg, QPointF c, double s, double rot)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(rot);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto P = [&](double x, double y) { return QPointF(x * s, y * s); };
    // The glow: rays round the tail.
    const QPointF tail = P(0.85, 0.05);
    for (int k = 0; k < 7; ++k) {
        const double a = -90 + k * 30;
        const double rad = a * 3.14159265358979 / 180;
        const QPointF d(std::cos(rad), std::sin(rad));
        pg.line(M(segment(tail + d * s * 0.5, tail + d * s * 0.75)), kDetail);
    }
    // Far wing raised behind.
    pg.shape(M(rotated(ellipse(P(0.1, -0.6), s * 0.45, s * 0.2), P(0.0, -0.2), -70)));
    // Six legs below the middle.
    for (int k = 0; k < 3; ++k) {
        const double x = -0.25 + k * 0.25;
        pg.shape(M(band({P(x, 0.1), P(x - 0.12, 0.45), P(x - 0.22, 0.52)}, s * 0.07)), kDetail);
    }
    // Body: head, chest, and the tail end that lights up.
    pg.shape(M(ellipse(P(0.45, 0.02), s * 0.5, s * 0.24)));
    pg.shape(M(circle(tail, s * 0.3)));
    pg.line(M(arc(P(0.45, 0.02), s * 0.14, s * 0.24, 90, 180)), kDetail);
    pg.shape(M(ellipse(P(-0.25, -0.02), s * 0.28, s * 0.22)));
    // Near wing.
    pg.shape(M(rotated(ellipse(P(0.25, -0.5), s * 0.5, s * 0.22), P(0.0, -0.2), -25)));
    // Head with feelers.
    const QPointF head = P(-0.6, 0.0);
    pg.line(M(segment(head + P(-0.05, -0.15), head + P(-0.35, -0.6))), kLine);
    pg.line(M(segment(head + P(0.05, -0.17), head + P(-0.1, -0.65))), kLine);
    pg.shape(M(circle(head, s * 0.22)));
    eye(pg, t.map(head + P(-0.07, -0.04)), s * 0.06);
    pg.line(M(arc(head + P(-0.06, 0.06), s * 0.08, s * 0.06, 200, 140)), 6);
}

} // namespace BugLife
