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
    body.moveTo(P(-0.7, 0));   // the tail tucked under the shell: a thin tail is a sliver
    body.cubicTo(P(-0.6, -0.35), P(0.6, -0.4), P(1.1, -0.6));
    body.cubicTo(P(1.2, -1.3), P(2.1, -1.3), P(2.05, -0.55));
    body.cubicTo(P(2.0, -0.15), P(1.7, 0), P(1.3, 0));
    body.closeSubpath();
    pg.shape(M(body), kLine);
    pg.solid(M(circle(P(1.75, -0.75), s * 0.1)));
    pg.line(M(arc(P(1.65, -0.55), s * 0.22, s * 0.14, 200, 140)), kDetail);
    // The shell on its back, a spiral line winding out from the middle.
    const QPointF c = P(0.05, -0.94);   // down over the foot's sole, so no sliver runs under it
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

} // namespace Garden
