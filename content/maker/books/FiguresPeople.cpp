// Figures for the people pages.
#include "FiguresPeople.h"

#include "Tube.h"

#include <cmath>

using namespace Draw;

namespace Outings {

QPointF dachshund(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    // Far legs peep out behind the near ones; the tail curls up behind.
    for (double x : {-1.55, 1.3}) pg.shape(tube(P(x + 0.3, 0.3), P(x + 0.34, 1.05), s * 0.42));
    QPainterPath tail;
    tail.moveTo(P(2.1, -0.2));
    tail.quadTo(P(2.7, -0.4), P(2.85, -1.2));
    pg.shape(tube(tail, s * 0.3));
    // The neck goes under the body and the head, so both cover its ends.
    const QPointF neckFrom = P(-2.0, -0.2), neckTo = P(-2.55, -1.3);
    const QPainterPath neck = tube(neckFrom, neckTo, s * 0.85);
    pg.shape(neck);
    pg.shape(roundRect(QRectF(c.x() - s * 2.4, c.y() - s * 0.75, s * 4.8, s * 1.5), s * 0.75));
    for (double x : {-1.55, 1.3}) {
        pg.shape(tube(P(x, 0.3), P(x - 0.05, 1.1), s * 0.45));
        pg.shape(ellipse(P(x - 0.2, 1.2), s * 0.38, s * 0.2));
    }
    // A collar right round the neck, the ring at the throat.
    const QPointF d = (neckTo - neckFrom) / std::hypot((neckTo - neckFrom).x(), (neckTo - neckFrom).y());
    const QPointF n(d.y(), -d.x());   // points to the throat (left, down)
    const QPointF mid = neckFrom + (neckTo - neckFrom) * 0.42;
    const QPainterPath collar = tube(mid - n * s * 0.6, mid + n * s * 0.6, s * 0.26).intersected(neck).simplified();
    pg.shape(collar, kDetail);
    const QPointF ring = mid + n * s * 0.55;
    pg.shape(circle(ring, s * 0.2), kDetail);
    // Head with a long muzzle, a black nose, an eye and a long ear.
    const QPointF head = P(-2.75, -1.55);
    pg.shape(roundRect(QRectF(head.x() - s * 1.55, head.y() - s * 0.15, s * 1.4, s * 0.6), s * 0.3));
    pg.shape(ellipse(head, s * 0.7, s * 0.62));
    pg.solid(ellipse(head + QPointF(-s * 1.5, s * 0.05), s * 0.17, s * 0.14));
    pg.line(arc(head + QPointF(-s * 1.05, s * 0.3), s * 0.22, s * 0.12, 200, 140), kDetail);
    pg.solid(circle(head + QPointF(-s * 0.25, -s * 0.15), s * 0.11));
    QPainterPath ear;
    ear.moveTo(head + QPointF(s * 0.05, -s * 0.55));
    ear.cubicTo(head + QPointF(s * 0.75, -s * 0.65), head + QPointF(s * 0.75, s * 0.55), head + QPointF(s * 0.45, s * 0.75));
    ear.cubicTo(head + QPointF(s * 0.15, s * 0.8), head + QPointF(s * 0.05, s * 0.2), head + QPointF(s * 0.05, -s * 0.55));
    ear.closeSubpath();
    pg.shape(ear);
    return ring;
}

void parkTree(Page &pg, QPointF base, double trunk, double crown)
{
    pg.shape(polygon({base + QPointF(-crown * 0.28, 0), base + QPointF(-crown * 0.18, -trunk - crown * 0.3),
                      base + QPointF(crown * 0.18, -trunk - crown * 0.3), base + QPointF(crown * 0.28, 0)}));
    const QPointF t = base + QPointF(0, -trunk - crown * 0.55);
    QPainterPath c = circle(t + QPointF(0, -crown * 0.35), crown * 0.62);
    for (const QPointF o : {QPointF(-0.62, 0.05), QPointF(0.62, 0.05), QPointF(-0.3, 0.3), QPointF(0.3, 0.3)})
        c = c.united(circle(t + o * crown, crown * 0.5));
    pg.shape(c.simplified());
}

void petalSun(Page &pg, QPointF c, double r)
{
    QList<QPointF> halo;
    for (int i = 0; i < 20; ++i) {
        const double a = i * 18.0 * M_PI / 180, rr = r * (i % 2 ? 1.18 : 1.5);
        halo << c + QPointF(rr * std::cos(a), rr * std::sin(a));
    }
    pg.shape(smoothClosed(halo));
    pg.shape(circle(c, r));
    face(pg, c, r * 0.8, 1);
}

void snowflake(Page &pg, QPointF c, double r, double turn)
{
    QPainterPath arms = circle(c, r * 0.36);
    for (int k = 0; k < 6; ++k) {
        const double a = (turn + k * 60) * M_PI / 180;
        const QPointF d(std::cos(a), std::sin(a));
        // Round tips keep the arms apart and make the flake one shape with no crossing lines.
        arms = arms.united(tube(c, c + d * r * 0.8, r * 0.3)).united(circle(c + d * r * 0.8, r * 0.2));
    }
    pg.shape(arms.simplified());
    pg.shape(circle(c, r * 0.18), kDetail);
}

void pie(Page &pg, QPointF base, double w)
{
    const double top = base.y() - w * 0.2;
    // The crust bulging over the dish, with a crimped rim and steam slits.
    QPainterPath crust;
    crust.moveTo(base.x() - w * 0.5, top + 5);
    crust.cubicTo(base.x() - w * 0.45, top - w * 0.38, base.x() + w * 0.45, top - w * 0.38, base.x() + w * 0.5, top + 5);
    crust.closeSubpath();
    pg.shape(crust);
    for (int i = -1; i <= 1; ++i) {
        QPainterPath slit;
        slit.moveTo(base.x() + i * w * 0.17 - w * 0.03, top - w * 0.2 + std::abs(i) * w * 0.05);
        slit.quadTo(base.x() + i * w * 0.17, top - w * 0.14 + std::abs(i) * w * 0.05, base.x() + i * w * 0.17 + w * 0.03, top - w * 0.2 + std::abs(i) * w * 0.05);
        pg.line(slit);
    }
    pg.shape(polygon({QPointF(base.x() - w * 0.55, top), QPointF(base.x() + w * 0.55, top),
                      QPointF(base.x() + w * 0.42, base.y()), QPointF(base.x() - w * 0.42, base.y())}));
    pg.shape(roundRect(QRectF(base.x() - w * 0.58, top - w * 0.04, w * 1.16, w * 0.09), w * 0.04));
    for (int i = -1; i <= 1; ++i) {   // steam
        QPainterPath steam;
        const double x = base.x() + i * w * 0.2, y = top - w * 0.38;
        steam.moveTo(x, y);
        steam.cubicTo(x - w * 0.07, y - w * 0.1, x + w * 0.07, y - w * 0.16, x, y - w * 0.26);
        pg.line(steam);
    }
}

void kite(Page &pg, QPointF top, double s)
{
    // A wavy tail whose bows are big enough to colour, spaced so they never touch.
    const QPointF bottom = top + QPointF(0, s * 1.6);
    QPainterPath tail;
    tail.moveTo(bottom);
    tail.cubicTo(bottom + QPointF(s * 0.25, s * 0.4), bottom + QPointF(-s * 0.3, s * 0.8), bottom + QPointF(-s * 0.1, s * 1.3));
    pg.line(tail, kLine);
    for (double at : {0.34, 0.67, 1.0}) {
        const QPointF p = tail.pointAtPercent(at);
        for (double sx : {-1.0, 1.0})
            pg.shape(polygon({p, p + QPointF(sx * s * 0.25, -s * 0.14), p + QPointF(sx * s * 0.25, s * 0.14)}));
    }
    pg.shape(polygon({top, top + QPointF(s * 0.55, s * 0.6), bottom, top + QPointF(-s * 0.55, s * 0.6)}));
    pg.line(segment(top, bottom));
    pg.line(segment(top + QPointF(-s * 0.55, s * 0.6), top + QPointF(s * 0.55, s * 0.6)));
}

} // namespace Outings
