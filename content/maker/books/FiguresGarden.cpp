#include "FiguresGarden.h"

#include <cmath>

using namespace Draw;

namespace Garden {

void snail(Page &pg, QPointF foot, double s)
{
    QTransform t;
    t.translate(foot.x(), foot.y());
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto P = [&](double x, double y) { return QPointF(s * x, s * y); };
    // Eye stalks first, so the head covers their roots.
    for (const QPointF tip : {P(1.45, -1.75), P(1.85, -1.55)}) {
        pg.line(M(segment(P(1.55, -0.95), tip)), kLine);
        pg.solid(M(circle(tip, s * 0.12)));
    }
    // The soft body: a long foot along the ground rising into the head.
    QPainterPath body;
    body.moveTo(P(-1.5, 0));
    body.cubicTo(P(-1.3, -0.35), P(0.6, -0.4), P(1.1, -0.6));
    body.cubicTo(P(1.2, -1.3), P(2.1, -1.3), P(2.05, -0.55));
    body.cubicTo(P(2.0, -0.15), P(1.7, 0), P(1.3, 0));
    body.closeSubpath();
    pg.shape(M(body), kLine);
    pg.solid(M(circle(P(1.75, -0.75), s * 0.1)));
    pg.line(M(arc(P(1.65, -0.55), s * 0.22, s * 0.14, 200, 140)), kDetail);
    // The shell on its back, a spiral line winding out from the middle.
    const QPointF c = P(0.05, -1.0);
    pg.shape(M(circle(c, s)), kLine);
    QPainterPath spiral;
    for (int i = 0; i <= 80; ++i) {
        const double a = i / 80.0 * 1.6 * 2 * 3.14159265358979;   // few turns, a wide path to colour
        const double r = s * (0.08 + 0.72 * i / 80.0);
        const QPointF p = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0) spiral.moveTo(p); else spiral.lineTo(p);
    }
    pg.line(M(spiral), kDetail);
}

void bee(Page &pg, QPointF c, double s)
{
    QTransform t;
    t.translate(c.x(), c.y());
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    const auto P = [&](double x, double y) { return QPointF(s * x, s * y); };
    // Wings behind the body, standing up.
    pg.shape(M(rotated(ellipse(P(-0.3, -0.85), s * 0.35, s * 0.6), P(-0.3, -0.85), -25)), kLine);
    pg.shape(M(rotated(ellipse(P(0.2, -0.9), s * 0.35, s * 0.6), P(0.2, -0.9), 20)), kLine);
    // Antennae behind the head.
    for (const QPointF tip : {P(1.2, -1.0), P(1.6, -0.85)}) {
        pg.line(M(segment(P(1.25, -0.3), tip)), kDetail);
        pg.solid(M(circle(tip, s * 0.1)));
    }
    // The body with its sting, banded by three curved lines.
    QPainterPath body = ellipse(QPointF(0, 0), s, s * 0.7);
    body = body.united(polygon({P(-0.85, -0.25), P(-1.35, 0), P(-0.85, 0.25)}));
    pg.shape(M(body), kLine);
    for (const double x : {-0.45, 0.0, 0.45}) {   // each band line runs rim to rim
        const double h = 0.7 * std::sqrt(1 - x * x);
        pg.line(M(segment(P(x, -h), P(x, h))), kLine);
    }
    // The head in front, eye and smile.
    pg.shape(M(circle(P(1.15, -0.1), s * 0.45)), kLine);
    pg.solid(M(circle(P(1.25, -0.2), s * 0.08)));
    pg.line(M(arc(P(1.22, 0.0), s * 0.18, s * 0.12, 200, 140)), kDetail);
}

} // namespace Garden
