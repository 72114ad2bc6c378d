#include "FiguresAnimals.h"
#include "Tube.h"

#include <cmath>

using namespace Draw;

namespace Beasts {
namespace {

// A point of a figure: o plus (x, y) times its size.
struct At {
    QPointF o;
    double s;
    QPointF operator()(double x, double y) const { return o + QPointF(x * s, y * s); }
};

// A solid eye: a white shine this small would be a speck no crayon fits.
void eye(Page &pg, QPointF c, double r)
{
    pg.solid(ellipse(c, r, r * 1.15));
}


void limb(Page &pg, QPointF a, QPointF b, double w) { pg.shape(tube(a, b, w)); }

} // namespace

void cheeryFace(Page &pg, QPointF c, double s)
{
    for (const double sx : {-1.0, 1.0}) pg.solid(ellipse(c + QPointF(sx * 0.36 * s, -0.08 * s), 0.11 * s, 0.13 * s));
    pg.line(arc(c + QPointF(0, 0.12 * s), 0.28 * s, 0.22 * s, 200, 140), std::max(5.0, s * 0.06));
}

void cat(Page &pg, QPointF head, double s)
{
    const At p{head, s};
    QPainterPath tail;
    tail.moveTo(p(0.8, 2.6));
    tail.cubicTo(p(1.9, 2.8), p(2.0, 1.6), p(1.6, 1.0));
    pg.shape(tube(tail, s * 0.32));
    pg.shape(smoothClosed({p(-0.55, 0.6), p(0.55, 0.6), p(1.05, 1.6), p(1.25, 2.55), p(0.9, 2.95), p(0, 3.0),
                           p(-0.9, 2.95), p(-1.25, 2.55), p(-1.05, 1.6)}));
    for (double sx : {-1.0, 1.0}) {
        pg.shape(ellipse(p(sx * 1.02, 2.85), s * 0.32, s * 0.19));   // back paws, well apart from the front ones
        pg.line(arc(p(sx * 0.72, 2.45), s * 0.42, s * 0.55, 90, sx < 0 ? 75 : -75));   // haunch
        // Front legs drawn as lines down the chest, so they grow out of the body.
        QPainterPath leg;
        leg.moveTo(p(sx * 0.5, 1.75));
        leg.quadTo(p(sx * 0.62, 2.3), p(sx * 0.58, 2.8));
        pg.line(leg, kLine);
        pg.shape(polygon({p(sx * 0.92, -0.25), p(sx * 0.78, -1.3), p(sx * 0.2, -0.86)}));   // ears
    }
    pg.line(segment(p(0, 2.25), p(0, 2.8)), kLine);
    // The two front paws side by side as one shape, the chest line ending in it.
    pg.shape(ellipse(p(-0.28, 2.88), s * 0.3, s * 0.17).united(ellipse(p(0.28, 2.88), s * 0.3, s * 0.17)).simplified());
    pg.shape(circle(head, s));
    cheeryFace(pg, p(0, 0.1), s * 0.75);
    pg.solid(polygon({p(-0.09, 0.12), p(0.09, 0.12), p(0, 0.22)}));
    for (double sx : {-1.0, 1.0}) {
        pg.line(segment(p(sx * 0.97, 0.25), p(sx * 1.45, 0.12)));
        pg.line(segment(p(sx * 0.95, 0.35), p(sx * 1.45, 0.5)));
    }
    for (double x : {-0.25, 0.0, 0.25}) pg.line(segment(p(x, -0.99 + std::abs(x) * 0.1), p(x, -0.72)));
}

void dog(Page &pg, QPointF body, double s)
{
    // Paws on the ground at body.y + 1.5 s. One outline for body, neck, head,
    // legs and tail, so the head sits on a real neck and each leg is one piece;
    // the far legs stand a little behind, clear of the near ones.
    const At p{body, s};
    const QPointF h0 = p(-1.45, -1.15);
    for (const double x : {-0.5, 1.08}) {   // far legs half behind the near ones (no strip of ground between), a step higher
        pg.shape(tube(p(x, 0.2), p(x, 1.16), s * 0.4).united(ellipse(p(x, 1.32), s * 0.27, s * 0.15)).simplified());
    }
    QPainterPath tail;
    tail.moveTo(p(1.3, -0.3));
    tail.cubicTo(p(1.75, -0.5), p(1.95, -0.95), p(1.85, -1.4));
    QPainterPath dogShape = tube(tail, s * 0.26);
    // A deep chest rounding out in front of the front leg, so chest and leg read as two parts.
    dogShape = dogShape.united(smoothClosed({p(-1.35, -0.15), p(-0.8, -0.5), p(0.3, -0.46), p(1.3, -0.52), p(1.6, 0.0),
                                             p(1.3, 0.5), p(0.3, 0.45), p(-0.8, 0.55), p(-1.3, 0.45), p(-1.5, 0.15)}));
    dogShape = dogShape.united(tube(p(-0.95, -0.05), h0 + QPointF(s * 0.1, s * 0.2), s * 0.72));   // the neck
    dogShape = dogShape.united(circle(h0, s * 0.62));
    dogShape = dogShape.united(ellipse(h0 + QPointF(-s * 0.6, s * 0.22), s * 0.46, s * 0.3));   // the muzzle
    for (const double x : {-0.86, 0.72})   // near legs
        dogShape = dogShape.united(tube(p(x, 0.2), p(x, 1.26), s * 0.42)).united(ellipse(p(x - 0.1, 1.4), s * 0.31, s * 0.15));   // the leg's round end inside the paw
    pg.shape(dogShape.simplified());
    pg.shape(ellipse(p(0.15, -0.1), s * 0.36, s * 0.25));   // a patch on its back
    // Face: muzzle line, nose, smile, eye and a floppy ear hanging at the back.
    pg.solid(ellipse(h0 + QPointF(-s * 1.0, s * 0.1), s * 0.13, s * 0.1));
    pg.line(arc(h0 + QPointF(-s * 0.62, s * 0.3), s * 0.18, s * 0.1, 200, 140));
    eye(pg, h0 + QPointF(-s * 0.18, -s * 0.2), s * 0.09);
    pg.shape(rotated(ellipse(h0 + QPointF(s * 0.3, s * 0.02), s * 0.22, s * 0.4), h0 + QPointF(s * 0.3, s * 0.02), -15));
}

void lion(Page &pg, QPointF body, double s)
{
    // Standing side-on, facing right: a long body on four sturdy legs, each far
    // leg half hidden behind its near one (no strip of ground between them),
    // the tail curling up behind; paws on the ground at body.y + 1.5 s.
    const At p{body, s};
    QPainterPath tail;
    tail.moveTo(p(-1.4, -0.1));
    tail.cubicTo(p(-2.0, -0.1), p(-2.2, -0.6), p(-2.0, -1.05));
    pg.shape(tube(tail, s * 0.22));
    pg.shape(leaf(p(-2.02, -0.95), p(-1.9, -1.55), s * 0.4));   // the tuft
    auto leg = [&](double x, double top, double foot) {
        pg.shape(tube(p(x, top), p(x, foot - 0.1), s * 0.5).united(ellipse(p(x + 0.1, foot), s * 0.34, s * 0.16)).simplified());
    };
    for (const double x : {-0.68, 0.82}) leg(x, 0.0, 1.4);   // far legs, half behind the near ones and a step higher
    pg.shape(smoothClosed({p(-1.55, -0.25), p(-0.9, -0.62), p(0.3, -0.6), p(1.2, -0.55), p(1.5, 0.05),
                           p(1.1, 0.55), p(0.2, 0.5), p(-0.8, 0.58), p(-1.5, 0.3)}));
    for (const double x : {-1.15, 0.35}) leg(x, 0.2, 1.5);   // near legs
    pg.line(arc(p(-0.95, 0.2), s * 0.5, s * 0.55, 20, 130));   // the haunch
    const At h{p(1.35, -0.9), s};
    QPainterPath mane = circle(h(0, 0), s * 0.92);
    for (int i = 0; i < 11; ++i) {
        const double a = i * 2 * M_PI / 11;
        mane = mane.united(circle(h(std::cos(a) * 0.9, std::sin(a) * 0.9), s * 0.34));
    }
    pg.shape(mane.simplified());
    for (double sx : {-1.0, 1.0}) pg.shape(circle(h(sx * 0.5, -0.52), s * 0.25));   // ears inside the mane's ring
    pg.shape(circle(h(0, 0), s * 0.7));
    for (double sx : {-1.0, 1.0}) eye(pg, h(sx * 0.26, -0.14), s * 0.085);
    for (double sx : {-1.0, 1.0}) pg.shape(ellipse(h(sx * 0.2, 0.34), s * 0.25, s * 0.2));   // whisker pads
    pg.solid(polygon({h(-0.18, 0.06), h(0.18, 0.06), h(0, 0.26)}));
}

void rabbit(Page &pg, QPointF body, double s)
{
    const At p{body, s};
    const At h{p(-0.75, -1.05), s};
    for (const auto &[base, tip] : {std::pair{h(0.3, -0.45), h(0.75, -1.95)}, std::pair{h(-0.3, -0.5), h(-0.3, -2.0)}}) {
        pg.shape(leaf(base, tip, s * 0.4));
        pg.line(leaf(base + (tip - base) * 0.25, tip - (tip - base) * 0.12, s * 0.18));
    }
    pg.shape(circle(p(1.05, 0.35), s * 0.33));   // the tail
    // Two plump front legs a step apart under the chest, each ending in one round paw, and the
    // long hind foot under the haunch: all drawn before the body, so only their lower parts show.
    for (const auto &[x, w] : {std::pair{-0.22, 0.42}, std::pair{-0.84, 0.44}})
        pg.shape(tube(p(x, 0.3), p(x, 0.92), s * w).united(ellipse(p(x - 0.06, 1.04), s * 0.24, s * 0.12)).simplified());
    pg.shape(ellipse(p(0.56, 0.9), s * 0.48, s * 0.26));
    pg.shape(ellipse(p(0, -0.05), s * 1.1, s * 0.88));
    pg.line(arc(p(0.4, 0.3), s * 0.6, s * 0.5, 20, 180));   // the haunch
    pg.shape(circle(h(0, 0), s * 0.75));
    cheeryFace(pg, h(-0.05, 0.08), s * 0.55);
    const QPointF nose = h(-0.05, 0.08);
    pg.solid(smoothClosed({nose + QPointF(-s * 0.085, -s * 0.035), nose + QPointF(s * 0.085, -s * 0.035), nose + QPointF(0, s * 0.075)}));   // a soft button nose
}

void bear(Page &pg, QPointF head, double s, const std::function<void(QPointF)> &held)
{
    const At p{head, s};
    for (double sx : {-1.0, 1.0}) {
        pg.shape(circle(p(sx * 0.76, -0.72), s * 0.4));
        pg.shape(circle(p(sx * 0.76, -0.72), s * 0.21));
    }
    pg.shape(ellipse(p(0, 1.95), s * 1.25, s * 1.2));
    for (double sx : {-1.0, 1.0}) {   // legs out in front, soles to us
        pg.shape(ellipse(p(sx * 0.85, 2.85), s * 0.48, s * 0.55));
        pg.shape(ellipse(p(sx * 0.85, 2.92), s * 0.26, s * 0.3));
    }
    if (held) held(p(0, 2.25));
    for (double sx : {-1.0, 1.0}) limb(pg, p(sx * 0.95, 1.3), p(sx * 0.55, 2.2), s * 0.46);
    pg.shape(circle(head, s));
    pg.shape(ellipse(p(0, 0.38), s * 0.42, s * 0.3));
    pg.solid(ellipse(p(0, 0.25), s * 0.16, s * 0.11));
    pg.line(arc(p(0, 0.42), s * 0.15, s * 0.1, 200, 140));
    for (double sx : {-1.0, 1.0}) eye(pg, p(sx * 0.38, -0.12), s * 0.1);
}

void frog(Page &pg, QPointF body, double s)
{
    // Sitting: big round thighs each side, long flat feet pointing out, short
    // front legs with paddle hands; no toes small enough to fiddle with.
    const At p{body, s};
    for (double sx : {-1.0, 1.0}) {
        pg.shape(leaf(p(sx * 0.95, 1.12), p(sx * 1.6, 1.02), s * 0.3));   // back foot, pointed, not a pad
        pg.shape(ellipse(p(sx * 0.95, 0.62), s * 0.55, s * 0.44));  // thigh
    }
    pg.shape(ellipse(p(0, 0.35), s * 1.0, s * 0.72));
    pg.line(arc(p(0, 0.45), s * 0.5, s * 0.36, 200, 140));   // the pale tummy
    for (double sx : {-1.0, 1.0}) pg.shape(ellipse(p(sx * 0.38, 1.08), s * 0.25, s * 0.18));   // hands
    pg.shape(ellipse(p(0, -0.45), s * 1.05, s * 0.62));
    for (double sx : {-1.0, 1.0}) {
        pg.shape(circle(p(sx * 0.55, -1.0), s * 0.36));
        eye(pg, p(sx * 0.55, -1.02), s * 0.16);
    }
    pg.line(arc(p(0, -0.6), s * 0.6, s * 0.28, 200, 140));
}

void sheep(Page &pg, QPointF body, double s)
{
    const At p{body, s};
    // Four sturdy legs spread along the body, far ones a little higher.
    for (double x : {-0.3, 1.0}) limb(pg, p(x, 0.4), p(x, 1.3), s * 0.38);
    for (double x : {-0.9, 0.4}) limb(pg, p(x, 0.5), p(x, 1.4), s * 0.38);
    {   // a woolly coat: an oval edged all round with round curls
        QPainterPath wool = ellipse(body, s * 1.3, s * 0.72);
        for (int k = 0; k < 14; ++k) {
            const double a = k * 2 * M_PI / 14 + 0.1;
            wool = wool.united(circle(body + QPointF(std::cos(a) * s * 1.3, std::sin(a) * s * 0.72), s * 0.3));
        }
        pg.shape(wool.simplified());
    }
    const At h{p(-1.45, -0.35), s};
    pg.shape(leaf(h(-0.15, -0.3), h(-0.78, -0.08), s * 0.3));   // the ear, broad enough to colour
    // A long face, narrowing to the muzzle, under a cap of three curls.
    pg.shape(smoothClosed({h(-0.32, -0.3), h(0.32, -0.3), h(0.3, 0.2), h(0.12, 0.62), h(-0.12, 0.62), h(-0.3, 0.2)}));
    QPainterPath cap;
    for (const double x : {-0.26, 0.0, 0.26}) cap = cap.united(circle(h(x, -0.36 - (x == 0.0 ? 0.06 : 0.0)), s * 0.17));
    pg.shape(cap.simplified());
    for (double sx : {-1.0, 1.0}) pg.solid(circle(h(sx * 0.15, -0.02), s * 0.07));
    pg.line(arc(h(0, 0.36), s * 0.12, s * 0.08, 200, 140));
}

void pig(Page &pg, QPointF head, double s)
{
    // A round pig facing us: chunky legs wide enough to fill, perky ears, a
    // big snout, and the tail one open curl of line so it makes no pocket.
    const At p{head, s};
    const QPointF body = p(0, 1.35);
    QPainterPath tail;
    tail.moveTo(body + QPointF(s * 1.18, -s * 0.05));
    for (int i = 0; i <= 30; ++i) {
        const double a = (200 - i * 10) * M_PI / 180, r = s * (0.2 - i * 0.003);
        tail.lineTo(body + QPointF(s * 1.42, -s * 0.12) + QPointF(std::cos(a) * r, -std::sin(a) * r));
    }
    pg.line(tail, kLine);
    for (const double sx : {-1.0, 1.0})   // hind legs, further back, half behind the front ones
        pg.shape(tube(body + QPointF(sx * s * 1.0, s * 0.3), body + QPointF(sx * s * 1.0, s * 0.8), s * 0.44));
    for (const double sx : {-1.0, 1.0}) {
        pg.shape(tube(body + QPointF(sx * s * 0.62, s * 0.3), body + QPointF(sx * s * 0.66, s * 1.0), s * 0.5));
        pg.line(segment(body + QPointF(sx * s * 0.66, s * 1.08), body + QPointF(sx * s * 0.66, s * 1.25)), kDetail);   // the split hoof
    }
    pg.shape(ellipse(body, s * 1.25, s * 0.82));
    for (const double sx : {-1.0, 1.0}) pg.shape(leaf(p(sx * 0.45, -0.7), p(sx * 0.95, -1.25), s * 0.5));
    pg.shape(circle(p(0, 0), s));
    for (const double sx : {-1.0, 1.0}) {
        eye(pg, p(sx * 0.35, -0.25), s * 0.1);
    }
    pg.shape(ellipse(p(0, 0.25), s * 0.42, s * 0.3));
    for (const double sx : {-1.0, 1.0}) pg.solid(ellipse(p(sx * 0.14, 0.25), s * 0.07, s * 0.1));
    pg.line(arc(p(0, 0.55), s * 0.2, s * 0.12, 200, 140));
}

void duck(Page &pg, QPointF body, double s)
{
    // Swimming to the left: the bill a real duck's, flat and rounded, growing from the head.
    const At p{body, s};
    const At h{p(-0.75, -0.85), s};
    QPainterPath bill;
    bill.moveTo(h(-0.2, -0.14));   // broad where it grows from the face, a round tip tilted up a little
    bill.cubicTo(h(-0.55, -0.2), h(-0.9, -0.12), h(-1.02, 0.02));
    bill.cubicTo(h(-1.1, 0.14), h(-0.98, 0.26), h(-0.84, 0.26));
    bill.cubicTo(h(-0.6, 0.27), h(-0.4, 0.36), h(-0.2, 0.32));
    bill.closeSubpath();
    pg.shape(bill);
    pg.solid(ellipse(h(-0.72, -0.02), s * 0.045, s * 0.028));   // a nostril
    // Body, neck and head in one outline, so the neck flows into both with no stubs of line.
    pg.shape(smoothClosed({p(-1.05, -0.05), p(-0.7, 0.45), p(0.3, 0.6), p(1.1, 0.3), p(1.45, -0.6), p(0.9, -0.25),
                           p(0, -0.35), p(-0.7, -0.4)}).united(tube(p(-0.6, -0.15), h(0.05, 0.15), s * 0.5)).united(circle(h(0, 0), s * 0.46)).simplified());
    pg.shape(leaf(p(-0.3, 0.12), p(0.9, 0.1), s * 0.36));   // well below the back, so no sliver opens between them
    eye(pg, h(-0.12, -0.12), s * 0.08);
}

void turtle(Page &pg, QPointF shell, double s)
{
    const At p{shell, s};
    // Neck and head one outline: no little pockets where they would meet.
    pg.shape(tube(p(-0.6, -0.25), p(-1.3, -0.55), s * 0.45).united(circle(p(-1.45, -0.62), s * 0.4)).simplified());
    eye(pg, p(-1.6, -0.72), s * 0.07);
    pg.line(arc(p(-1.55, -0.55), s * 0.15, s * 0.1, 200, 140));
    pg.shape(tube(p(1.0, 0.0), p(1.42, 0.1), s * 0.34));   // a tail plump enough to colour
    // Stubby legs tucked under the shell, feet flat on the ground.
    for (const auto &[top, foot] : {std::pair{p(-0.7, -0.05), p(-0.85, 0.2)}, std::pair{p(0.7, -0.05), p(0.85, 0.2)}})
        pg.shape(tube(top, foot, s * 0.42).united(ellipse(foot + QPointF(0, s * 0.18), s * 0.32, s * 0.2)).simplified());
    QPainterPath dome;
    dome.moveTo(p(-1.15, 0));
    dome.cubicTo(p(-1.1, -1.3), p(1.1, -1.3), p(1.15, 0));
    dome.closeSubpath();
    pg.shape(dome);
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        const QPointF q = p(0, -0.5) + QPointF(std::cos(i * M_PI / 3) * s * 0.45, std::sin(i * M_PI / 3) * s * 0.2);
        if (i == 0) hex.moveTo(q); else hex.lineTo(q);
    }
    hex.closeSubpath();
    pg.painter().save();
    pg.painter().setClipPath(dome);
    for (int i : {0, 3, 4, 5}) {   // the lower corners would cut small tiles off the rim
        const QPointF q = p(0, -0.5) + QPointF(std::cos(i * M_PI / 3) * s * 0.45, std::sin(i * M_PI / 3) * s * 0.2);
        pg.line(segment(q, p(0, -0.5) + (q - p(0, -0.5)) * 4), kDetail);
    }
    pg.painter().restore();
    pg.shape(hex, kDetail);
    pg.line(dome, kLine);
    pg.shape(roundRect(QRectF(shell.x() - s * 1.25, shell.y() - s * 0.05, s * 2.5, s * 0.3), s * 0.15));   // a rim broad enough to fill
}

void elephant(Page &pg, QPointF body, double s)
{
    // Standing, facing right, its trunk raised in a happy toot; head and body one outline,
    // the big ear lying over where they join.
    const At p{body, s};
    pg.line(segment(p(-1.25, -0.1), p(-1.5, 0.5)), kLine);
    pg.shape(leaf(p(-1.5, 0.42), p(-1.62, 0.95), s * 0.34));   // one soft hairy tuft at its end, big enough to fill
    for (double x : {-0.5, 0.75}) limb(pg, p(x, 0.3), p(x, 1.35), s * 0.5);
    for (double x : {-0.85, 0.4}) limb(pg, p(x, 0.4), p(x, 1.45), s * 0.52);
    const At h{p(1.05, -0.45), s};
    QPainterPath trunk;
    trunk.moveTo(h(0.3, 0.2));
    trunk.cubicTo(h(1.0, 0.3), h(1.25, -0.3), h(1.12, -0.92));
    pg.shape(tube(trunk, s * 0.32));
    pg.shape(ellipse(body, s * 1.3, s * 0.95).united(circle(h(0, 0), s * 0.75)).simplified());
    pg.shape(rotated(ellipse(h(-0.62, 0.12), s * 0.52, s * 0.76), h(-0.62, 0.12), -8));   // the ear, back from the face
    eye(pg, h(0.28, -0.2), s * 0.09);
    pg.line(arc(h(0.22, 0.3), s * 0.14, s * 0.1, 200, 140));
}

void owl(Page &pg, QPointF head, double s)
{
    const QPointF b = head + QPointF(0, s * 0.9);
    const auto at = [&](double x, double y) { return head + QPointF(x * s, y * s); };
    for (double sx : {-1.0, 1.0})
        pg.shape(ellipse(b + QPointF(sx * s * 0.35, s * 1.25), s * 0.28, s * 0.14));
    // Body and ear tufts are one outline, so the tufts grow out of the head.
    // A round head wider than the egg of a body, ear tufts pricked up at its corners.
    QPainterPath body = ellipse(b, s * 1.05, s * 1.3).united(ellipse(at(0, -0.08), s * 0.98, s * 0.68));
    for (double sx : {-1.0, 1.0})
        body = body.united(smoothClosed({at(sx * 0.4, -0.55), at(sx * 0.72, -0.8), at(sx * 0.86, -1.02), at(sx * 0.92, -0.6), at(sx * 0.8, -0.3)}));
    pg.shape(body.simplified());
    for (int i = 0; i < 3; ++i)   // breast feathers
        for (int j = 0; j < 3 - (i % 2); ++j)
            pg.line(arc(b + QPointF((j - (2 - (i % 2)) / 2.0) * s * 0.35, s * (0.2 + i * 0.28)), s * 0.14, s * 0.1, 200, 140));
    for (double sx : {-1.0, 1.0})   // wings folded down the sides, pointed like feathers
        pg.shape(leaf(b + QPointF(sx * s * 0.78, -s * 0.35), b + QPointF(sx * s * 1.12, s * 0.85), s * 0.42));
    // Eye rings well apart, the beak between and below them, so no lens or sliver opens.
    for (double sx : {-1.0, 1.0}) {
        pg.shape(circle(at(sx * 0.4, -0.05), s * 0.32));
        pg.solid(ellipse(at(sx * 0.33, -0.08), s * 0.1, s * 0.12));   // looking at us; the beak is its mouth
    }
    pg.shape(polygon({at(-0.13, 0.26), at(0.13, 0.26), at(0, 0.56)}));
}

void penguin(Page &pg, QPointF feet, double s)
{
    const At p{feet, s};
    for (double sx : {-1.0, 1.0}) pg.shape(ellipse(p(sx * 0.44, 0.02), s * 0.28, s * 0.12));
    pg.shape(ellipse(p(0, -1.15), s * 0.95, s * 1.22));
    // The white front: a mask round the eyes running down into the belly.
    const QPainterPath front = ellipse(p(0, -0.86), s * 0.6, s * 0.7).united(circle(p(-0.27, -1.72), s * 0.36)).united(circle(p(0.27, -1.72), s * 0.36));
    pg.shape(front.simplified());
    for (double sx : {-1.0, 1.0}) {
        // Flippers: round-ended paddles, the left one raised to wave hello.
        const QPointF root = p(sx * 0.78, -1.3), tip = sx < 0 ? p(-1.5, -1.85) : p(1.3, -0.5);
        const QPointF d = (tip - root) / std::hypot((tip - root).x(), (tip - root).y()), n(-d.y(), d.x());
        const double w = s * 0.18;
        pg.shape(smoothClosed({root + n * w * 0.8, (root + tip) / 2 + n * w, tip - d * w * 0.6 + n * w * 0.75, tip, tip - d * w * 0.6 - n * w * 0.75,
                               (root + tip) / 2 - n * w, root - n * w * 0.8}));
        eye(pg, p(sx * 0.26, -1.78), s * 0.09);
    }
    pg.shape(polygon({p(-0.2, -1.6), p(0, -1.7), p(0.2, -1.6), p(0, -1.34)}));   // beak, roomy enough to colour
}

void fish(Page &pg, QPointF c, double s)
{
    const At p{c, s};
    QPainterPath tail;
    tail.moveTo(p(0.95, 0));
    tail.quadTo(p(1.35, -0.35), p(1.8, -0.8));
    tail.quadTo(p(1.55, 0), p(1.8, 0.8));
    tail.quadTo(p(1.35, 0.35), p(0.95, 0));
    pg.shape(tail);
    QPainterPath fin;
    fin.moveTo(p(-0.5, -0.6));
    fin.quadTo(p(-0.1, -1.35), p(0.75, -1.05));
    fin.quadTo(p(0.55, -0.75), p(0.6, -0.45));
    fin.closeSubpath();
    pg.shape(fin);
    pg.shape(leaf(p(0.1, 0.62), p(0.55, 1.05), s * 0.28));   // the fin underneath
    const QPainterPath body = smoothClosed({p(-1.35, 0.05), p(-1.0, -0.6), p(-0.2, -0.85), p(0.7, -0.55), p(1.1, 0), p(0.7, 0.55), p(-0.2, 0.8), p(-1.0, 0.55)});
    pg.shape(body);
    pg.painter().save();
    pg.painter().setClipPath(body);
    for (const double x : {-0.45, 0.4}) {   // two broad stripes
        QPainterPath band;
        band.moveTo(p(x - 0.12, -1.0));
        band.quadTo(p(x + 0.1, 0), p(x - 0.12, 1.0));
        band.lineTo(p(x + 0.15, 1.0));
        band.quadTo(p(x + 0.37, 0), p(x + 0.15, -1.0));
        band.closeSubpath();
        pg.shape(band);
    }
    pg.painter().restore();
    pg.line(body, kLine);
    pg.shape(leaf(p(-0.1, 0.2), p(0.25, 0.45), s * 0.22), kDetail);   // side fin
    pg.shape(circle(p(-0.82, -0.18), s * 0.2));
    eye(pg, p(-0.84, -0.18), s * 0.1);
    pg.line(arc(p(-1.12, 0.22), s * 0.13, s * 0.09, 200, 130));
}

} // namespace Beasts
