// Toys and household things for the everyday pages.
#include "FiguresToys.h"

#include <cmath>

using namespace Draw;

namespace ToyBox {

namespace {

// Stitches: a dashed seam, as sewn on a soft toy.
void seam(Page &pg, const QPainterPath &path, double pen)
{
    QPen dashed(Qt::black, pen, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    dashed.setDashPattern({1.6, 1.8});
    pg.painter().setPen(dashed);
    pg.painter().setBrush(Qt::NoBrush);
    pg.painter().drawPath(path);
}

} // namespace

void buttonEye(Page &pg, QPointF c, double r)
{
    pg.solid(circle(c, r));
    pg.painter().setPen(Qt::NoPen);
    pg.painter().setBrush(Qt::white);
    pg.painter().drawEllipse(c + QPointF(r * 0.3, -r * 0.35), r * 0.3, r * 0.3);
}

void teddy(Page &pg, QPointF c, double s)
{
    const double D = kDetail;
    const QPointF head = c + QPointF(0, -s * 1.55);
    // Ears with a round inside.
    for (double sx : {-1.0, 1.0}) {
        const QPointF e = head + QPointF(sx * s * 0.78, -s * 0.72);
        pg.shape(circle(e, s * 0.36));
        pg.shape(circle(e + QPointF(-sx * s * 0.04, s * 0.04), s * 0.19), D);
    }
    // The body, then the legs sitting out in front with big foot pads.
    // Body and thighs are one outline, so no slivers open where they meet.
    QPainterPath body = ellipse(c, s * 1.0, s * 1.12);
    for (double sx : {-1.0, 1.0}) {
        const QPointF hip = c + QPointF(sx * s * 0.55, s * 0.75);
        body = body.united(rotated(ellipse(hip + QPointF(sx * s * 0.25, s * 0.2), s * 0.42, s * 0.62), hip, sx * -35));
    }
    pg.shape(body.simplified());
    for (double sx : {-1.0, 1.0}) {
        const QPointF hip = c + QPointF(sx * s * 0.55, s * 0.75);
        const QPointF foot = hip + QPointF(sx * s * 0.55, s * 0.52);
        pg.shape(ellipse(foot, s * 0.42, s * 0.48));
        pg.shape(ellipse(foot + QPointF(0, s * 0.04), s * 0.25, s * 0.3), D);
    }
    // A sewn-on patch and the seam down the tummy.
    const QRectF patch(c.x() + s * 0.2, c.y() - s * 0.15, s * 0.5, s * 0.45);
    pg.shape(roundRect(patch, s * 0.06), D);
    QPainterPath ticks;
    for (int i = 0; i < 3; ++i) {
        const double t = patch.left() + patch.width() * (0.22 + i * 0.28);
        ticks.moveTo(t, patch.top() - s * 0.07);
        ticks.lineTo(t, patch.top() + s * 0.07);
        ticks.moveTo(t, patch.bottom() - s * 0.07);
        ticks.lineTo(t, patch.bottom() + s * 0.07);
    }
    pg.line(ticks, 5);
    QPainterPath tummy;
    tummy.moveTo(c + QPointF(-s * 0.02, -s * 0.95));
    tummy.quadTo(c + QPointF(-s * 0.12, 0), c + QPointF(0, s * 1.0));
    seam(pg, tummy, 6);
    // Arms reaching out a little, paws with pads.
    for (double sx : {-1.0, 1.0}) {
        const QPointF sh = c + QPointF(sx * s * 0.72, -s * 0.65);
        const QPointF paw = sh + QPointF(sx * s * 0.72, s * 0.5);
        QPainterPathStroker arm;
        arm.setWidth(s * 0.56);
        arm.setCapStyle(Qt::RoundCap);
        QPainterPath bent;   // a soft arm with a little droop at the elbow, not a straight bar
        bent.moveTo(sh);
        bent.quadTo((sh + paw) / 2 + QPointF(-sx * s * 0.08, s * 0.26), paw);
        pg.shape(arm.createStroke(bent).simplified());
        pg.shape(circle(paw + QPointF(sx * s * 0.02, s * 0.04), s * 0.15), D);
    }
    // The head with its muzzle, nose and button eyes.
    const QPainterPath skull = ellipse(head, s * 1.0, s * 0.9);
    pg.shape(skull);
    QPainterPath top;
    top.moveTo(head + QPointF(0, -s * 0.88));
    top.quadTo(head + QPointF(s * 0.06, -s * 0.5), head + QPointF(0, -s * 0.08));
    seam(pg, top, 6);
    const QPointF muzzle = head + QPointF(0, s * 0.35);
    pg.shape(ellipse(muzzle, s * 0.45, s * 0.34), D + 1);
    QPainterPath nose;
    nose.moveTo(muzzle + QPointF(-s * 0.16, -s * 0.14));
    nose.quadTo(muzzle + QPointF(0, -s * 0.22), muzzle + QPointF(s * 0.16, -s * 0.14));
    nose.quadTo(muzzle + QPointF(s * 0.1, s * 0.02), muzzle + QPointF(0, s * 0.04));
    nose.quadTo(muzzle + QPointF(-s * 0.1, s * 0.02), muzzle + QPointF(-s * 0.16, -s * 0.14));
    pg.solid(nose);
    QPainterPath mouth;
    mouth.moveTo(muzzle + QPointF(0, s * 0.02));
    mouth.lineTo(muzzle + QPointF(0, s * 0.12));
    mouth.moveTo(muzzle + QPointF(-s * 0.2, s * 0.1));
    mouth.quadTo(muzzle + QPointF(-s * 0.1, s * 0.22), muzzle + QPointF(0, s * 0.12));
    mouth.quadTo(muzzle + QPointF(s * 0.1, s * 0.22), muzzle + QPointF(s * 0.2, s * 0.1));
    pg.line(mouth, 6);
    for (double sx : {-1.0, 1.0})
        buttonEye(pg, head + QPointF(sx * s * 0.38, -s * 0.12), s * 0.1);
    // A bow tie at the neck.
    const QPointF neck = c + QPointF(0, -s * 0.72);
    for (double sx : {-1.0, 1.0})
        pg.shape(polygon({neck, neck + QPointF(sx * s * 0.5, -s * 0.26), neck + QPointF(sx * s * 0.5, s * 0.26)}), D + 1);
    pg.shape(circle(neck, s * 0.17), D);
}

void rubberDuck(Page &pg, QPointF c, double s)
{
    // Body: a round boat with the tail flicked up behind.
    QList<QPointF> pts;
    for (const QPointF p : {QPointF(-1.0, 0.0), QPointF(-0.9, 0.4), QPointF(-0.5, 0.66), QPointF(0.3, 0.7), QPointF(0.85, 0.48),
                            QPointF(1.1, 0.05), QPointF(1.25, -0.55), QPointF(1.02, -0.52), QPointF(0.72, -0.32), QPointF(0.2, -0.4),
                            QPointF(-0.4, -0.44), QPointF(-0.85, -0.3)})
        pts << c + p * s;
    pg.shape(smoothClosed(pts));
    // The wing folded on its side.
    QPainterPath wing;
    wing.moveTo(c + QPointF(-0.3 * s, 0.0));
    wing.cubicTo(c + QPointF(-0.25 * s, 0.42 * s), c + QPointF(0.4 * s, 0.42 * s), c + QPointF(0.6 * s, -0.04 * s));
    wing.cubicTo(c + QPointF(0.35 * s, 0.06 * s), c + QPointF(0.05 * s, -0.12 * s), c + QPointF(-0.3 * s, 0.0));
    pg.shape(wing);
    // The head, then the beak: one broad round-tipped shape, its smile a line that stops
    // short of the edge, so the beak stays one place to colour.
    const QPointF head = c + QPointF(-0.45 * s, -0.88 * s);
    const double r = 0.55 * s;
    QPainterPath beak;
    beak.moveTo(head + QPointF(-r * 0.6, -r * 0.2));
    beak.cubicTo(head + QPointF(-r * 1.2, -r * 0.4), head + QPointF(-r * 1.75, -r * 0.15), head + QPointF(-r * 1.6, r * 0.22));
    beak.cubicTo(head + QPointF(-r * 1.5, r * 0.6), head + QPointF(-r * 1.0, r * 0.6), head + QPointF(-r * 0.55, r * 0.45));
    beak.closeSubpath();
    pg.shape(beak);
    QPainterPath smile;
    smile.moveTo(head + QPointF(-r * 1.4, r * 0.2));
    smile.quadTo(head + QPointF(-r * 1.15, r * 0.3), head + QPointF(-r * 0.95, r * 0.2));
    pg.line(smile, kDetail);
    pg.shape(circle(head, r));
    pg.line(arc(head + QPointF(-r * 0.15, r * 0.05), r * 0.55, r * 0.55, 95, 60), kDetail);   // cheek
    buttonEye(pg, head + QPointF(-r * 0.3, -r * 0.2), r * 0.16);
}

} // namespace ToyBox
