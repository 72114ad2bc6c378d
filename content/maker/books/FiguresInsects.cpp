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
    // Far legs behind the body.
    pg.shape(band({P(0.55, 0.12), P(0.72, 0.38), P(0.9, 0.46)}, s * 0.07), kDetail);
    pg.shape(band({P(0.1, 0.15), P(-0.05, 0.38), P(0.05, 0.46)}, s * 0.07), kDetail);
    // Both feelers grow from the top of the head and sweep back.
    const QPointF head = P(0.95, -0.12);
    for (const double dx : {-0.02, 0.08}) {
        QPainterPath feeler;
        feeler.moveTo(head + QPointF(dx * s, -s * 0.1));
        feeler.cubicTo(P(0.9 + dx, -0.75), P(0.5 + dx, -0.95), P(0.05 + dx * 3, -0.9 - dx));
        pg.line(feeler, kLine);
    }
    // One body from the tail to the neck, the wing lying along its back.
    pg.shape(smoothClosed({P(-1.15, 0.02), P(-0.9, -0.17), P(-0.3, -0.25), P(0.3, -0.28), P(0.72, -0.26), P(0.86, -0.02),
                           P(0.7, 0.2), P(0.2, 0.22), P(-0.4, 0.19), P(-0.95, 0.13)}));
    pg.shape(smoothClosed({P(0.3, -0.33), P(0.72, -0.33), P(0.84, 0.0), P(0.62, 0.17), P(0.32, 0.12)}));
    pg.shape(leaf(P(0.32, -0.2), P(-1.05, -0.1), s * 0.17));
    // The big jumping leg: a thick thigh up to a knee standing above the back,
    // the shin folded down behind to the ground.
    pg.shape(band({P(-0.6, -0.55), P(-0.98, 0.46)}, s * 0.08), kDetail);
    pg.shape(ellipse(P(-1.02, 0.48), s * 0.1, s * 0.05), kDetail);
    const QPointF hip = P(0.12, 0.05), knee = P(-0.6, -0.55);
    const QPointF d = (knee - hip) / std::hypot((knee - hip).x(), (knee - hip).y());
    const QPointF n(-d.y(), d.x());
    pg.shape(smoothClosed({hip - d * s * 0.12, hip + n * s * 0.15, (hip + knee) / 2 + n * s * 0.12, knee + n * s * 0.05, knee + d * s * 0.07,
                           knee - n * s * 0.05, (hip + knee) / 2 - n * s * 0.12, hip - n * s * 0.15}));
    // Near front and middle legs.
    pg.shape(band({P(0.62, 0.12), P(0.78, 0.4), P(0.98, 0.47)}, s * 0.075), kDetail);
    pg.shape(band({P(0.3, 0.17), P(0.24, 0.4), P(0.36, 0.47)}, s * 0.075), kDetail);
    pg.shape(rotated(ellipse(head, s * 0.24, s * 0.28), head, -20));
    eye(pg, head + QPointF(s * 0.04, -s * 0.08), s * 0.07);
    pg.line(arc(head + QPointF(s * 0.06, s * 0.1), s * 0.1, s * 0.07, 200, 140), 6);
}

void beetle(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    // Six legs, three a side, each with a bend.
    for (double sx : {-1.0, 1.0}) {
        // Legs as wide as a crayon tip, so each can be coloured inside its lines.
        pg.shape(band({P(sx * 0.35, -0.25), P(sx * 0.85, -0.45), P(sx * 0.95, -0.8)}, s * 0.14));
        pg.shape(band({P(sx * 0.45, 0.05), P(sx * 0.95, 0.1), P(sx * 1.1, 0.4)}, s * 0.14));
        pg.shape(band({P(sx * 0.4, 0.4), P(sx * 0.8, 0.7), P(sx * 0.8, 1.05)}, s * 0.14));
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
        // Spread apart so each leg keeps its own outline.
        const double x = -0.3 + k * 0.32;
        pg.shape(M(band({P(x, 0.1), P(x - 0.06, 0.42), P(x - 0.18, 0.5)}, s * 0.11)));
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

void butterfly(Page &pg, QPointF c, double s, double rot)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(rot);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto P = [&](double x, double y) { return QPointF(x * s, y * s); };
    // Feelers first, so the head covers where they start; round tips big enough to colour.
    for (double sx : {-1.0, 1.0}) {
        QPainterPath feeler;
        feeler.moveTo(P(sx * 0.05, -0.6));
        feeler.quadTo(P(sx * 0.12, -0.9), P(sx * 0.32, -0.98));
        pg.line(M(feeler), kLine);
        pg.shape(M(circle(P(sx * 0.34, -0.98), s * 0.08)));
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
    pg.shape(M(circle(P(0, -0.52), s * 0.17)));
    face(pg, t.map(P(0, -0.52)), s * 0.13, 0);
}

} // namespace BugLife
