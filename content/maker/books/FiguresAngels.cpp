#include "FiguresAngels.h"
#include "Tube.h"

#include <algorithm>
#include <cmath>

using namespace Draw;

namespace Angels {
namespace {

constexpr double kPi = 3.14159265358979323846;

QPointF unit(QPointF v)
{
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF(1, 0);
}

QPointF at(QPointF c, double s, double x, double y) { return c + QPointF(x * s, y * s); }

double degreesOf(QPointF v) { return std::atan2(v.y(), v.x()) * 180 / kPi; }

// A cord, sash or seam across the body: from a through a gentle sag towards mid to b.
void across(Page &pg, QPointF a, QPointF mid, QPointF b, double pen = kLine)
{
    QPainterPath p;
    p.moveTo(a);
    p.quadTo(mid, b);
    pg.line(p, pen);
}

// A cord right round a garment: drawn past its sides and cut at its outline, so it
// meets both edges and the waist band is an area of its own.
void cordAcross(Page &pg, const QPainterPath &garment, QPointF a, QPointF mid, QPointF b)
{
    pg.painter().save();
    pg.painter().setClipPath(garment);
    const QPointF out = (b - a) * 0.25;
    across(pg, a - out, mid, b + out);
    pg.painter().restore();
}

// An arm whose centre line curves from the shoulder through a soft elbow to
// the hand; the hand is an oval along the forearm, drawn last so it lies on
// whatever it holds.
QPainterPath arm(Page &pg, QPointF shoulder, QPointF hand, double s, QPointF bend)
{
    const QPointF d = hand - shoulder;
    const double dist = std::max(1.0, std::hypot(d.x(), d.y()));
    const double bone = std::max(s * 1.0, dist * 0.51);
    const double out = std::sqrt(std::max(0.0, bone * bone - dist * dist / 4));
    QPointF n(-d.y() / dist, d.x() / dist);
    if (n.x() * bend.x() + n.y() * bend.y() < 0) n = -n;
    const QPointF elbow = (shoulder + hand) / 2 + n * out * 0.22;   // a gentle bend, not a hose or a hoop
    QPainterPath c;
    c.moveTo(shoulder);
    c.quadTo(2 * elbow - (shoulder + hand) / 2, hand);   // through the elbow
    pg.shape(tube(c, s * 0.42));   // chubby, and wide enough to colour along
    const QPointF dir = unit(hand - c.pointAtPercent(0.85));
    const QPointF h = hand + dir * s * 0.06;
    const QPainterPath palm = rotated(ellipse(h, s * 0.33, s * 0.28), h, degreesOf(dir));   // big enough to colour
    pg.shape(palm);
    return palm;
}

// A feathered wing from its root behind the shoulder, out and up towards `side`,
// the lower edge in feathers. The top edge leaves the back sideways before it
// rises, so the wing reads as growing from the shoulders, not from the head.
// lift turns it up about the root. Styles: 0 round feathers, 1 long pointed
// feathers, 2 a small round wing, 3 a tall wing swept up, 4 two round lobes.
void wing(Page &pg, QPointF root, double s, double side, double lift, int feathers, int style = 0)
{
    QPainterPath w;
    w.moveTo(root);
    if (style == 2) s *= 0.78;
    const QPointF tip = root + (style == 3 ? QPointF(side * 1.7 * s, -1.9 * s) : QPointF(side * 2.2 * s, -1.25 * s));
    if (style == 3)
        w.cubicTo(root + QPointF(side * 0.7 * s, -0.35 * s), root + QPointF(side * 0.9 * s, -2.1 * s), tip);
    else
        w.cubicTo(root + QPointF(side * 0.9 * s, -0.3 * s), root + QPointF(side * 1.5 * s, -1.6 * s), tip);
    const QPointF end = root + QPointF(side * 0.15 * s, 0.4 * s);   // tucked behind the body, short below the root, clear of the arms
    if (style == 4) {   // an upper lobe and a smaller lower one, a notch between
        const QPointF notch = root + QPointF(side * 1.15 * s, 0.05 * s);
        w.cubicTo(tip + QPointF(side * 0.45 * s, 0.6 * s), notch + QPointF(side * 0.6 * s, -0.1 * s), notch);
        w.cubicTo(notch + QPointF(side * 0.7 * s, 0.3 * s), end + QPointF(side * 0.6 * s, 0.55 * s), end);
        w.closeSubpath();
        pg.shape(rotated(w, root, -side * lift));
        return;
    }
    for (int i = 0; i < feathers; ++i) {
        const QPointF p0 = tip + (end - tip) * (double(i) / feathers), p1 = tip + (end - tip) * (double(i + 1) / feathers);
        if (style == 1) {   // pointed feathers: each edge bows in, so the tips are sharp
            const QPointF out = QPointF(side * 0.5 * s, 0.4 * s) * (3.0 / feathers);
            w.cubicTo(p0 + out * 0.9, p1 + out * 0.15, p1);
        } else {
            w.quadTo((p0 + p1) / 2 + QPointF(side * 0.5 * s, 0.35 * s) * (3.0 / feathers), p1);
        }
    }
    w.closeSubpath();
    pg.shape(rotated(w, root, -side * lift));
}

void halo(Page &pg, QPointF c, double rx, double tilt)
{
    // A hole only where it is deep enough to fill; a small child's halo is one band.
    const QPainterPath ring = rx < 125 ? ellipse(c, rx, rx * 0.36) : ellipse(c, rx, rx * 0.4).subtracted(ellipse(c, rx * 0.55, rx * 0.2));
    pg.shape(rotated(ring, c, tilt));
}

// Hair behind the head, seen from the front.
void hairBack(Page &pg, QPointF c, double s, Hair hair)
{
    switch (hair) {
    case Hair::Pigtails:
        for (const double sx : {-1.0, 1.0}) {
            const QPointF b = at(c, s, sx * 1.2, 0.55);   // hanging below the ears, so they read as plaits
            pg.shape(rotated(ellipse(b, s * 0.34, s * 0.6), b, sx * 25));
        }
        break;
    case Hair::Puffs: {   // a cloud of curls round the top of the head, one outline
        QPainterPath curls;
        for (int i = 0; i < 7; ++i) {
            const double a = kPi * (1.05 + i * 0.9 / 6);
            curls = curls.united(circle(c + QPointF(std::cos(a) * s * 1.02, std::sin(a) * s * 0.98 + s * 0.05), s * 0.34));
        }
        pg.shape(curls.simplified());
        break;
    }
    case Hair::Bun:   // off to one side, clear of the halo
        pg.shape(circle(at(c, s, 0.78, -0.82), s * 0.36));
        break;
    case Hair::Long: {
        QPainterPath h;
        h.moveTo(at(c, s, -0.95, -0.55));
        h.cubicTo(at(c, s, -1.5, 0.5), at(c, s, -1.55, 1.3), at(c, s, -1.1, 1.75));
        h.quadTo(at(c, s, -0.5, 1.45), at(c, s, 0, 1.6));
        h.quadTo(at(c, s, 0.5, 1.45), at(c, s, 1.1, 1.75));
        h.cubicTo(at(c, s, 1.55, 1.3), at(c, s, 1.5, 0.5), at(c, s, 0.95, -0.55));
        h.closeSubpath();
        pg.shape(h);
        break;
    }
    case Hair::Ponytail: {
        QPainterPath p;
        p.moveTo(at(c, s, 0.6, -0.8));
        p.cubicTo(at(c, s, 1.5, -1.0), at(c, s, 1.7, 0.2), at(c, s, 1.45, 0.9));
        p.cubicTo(at(c, s, 1.3, 0.3), at(c, s, 1.1, -0.1), at(c, s, 0.7, -0.2));
        p.closeSubpath();
        pg.shape(p);
        break;
    }
    case Hair::Bob: {
        // Round over the crown, following the fringe's line, cut off above the shoulders...
        QPainterPath crown;
        crown.moveTo(at(c, s, -1.15, 0.75));
        crown.cubicTo(at(c, s, -1.4, -1.55), at(c, s, 1.4, -1.55), at(c, s, 1.15, 0.75));
        crown.closeSubpath();
        QPainterPath above;
        above.addRect(QRectF(at(c, s, -2, -2), at(c, s, 2, 0.5)));
        crown = crown.intersected(above);
        // ...where the ends turn softly in under the ears; the rest is hidden by the face.
        QPainterPath ends;
        ends.moveTo(at(c, s, -1.16, 0.35));
        ends.lineTo(at(c, s, 1.16, 0.35));
        ends.cubicTo(at(c, s, 1.17, 0.72), at(c, s, 0.98, 0.76), at(c, s, 0.8, 0.62));
        ends.lineTo(at(c, s, 0, 0.3));
        ends.lineTo(at(c, s, -0.8, 0.62));
        ends.cubicTo(at(c, s, -0.98, 0.76), at(c, s, -1.17, 0.72), at(c, s, -1.16, 0.35));
        ends.closeSubpath();
        const QPainterPath b = crown.united(ends).simplified();
        pg.shape(b);
        break;
    }
    case Hair::Braid:   // drawn over the shoulder, with the clothes
    case Hair::Tuft:    // a baby's curl sits on the crown, nothing behind
        break;
    case Hair::Curls: {   // short curls close round the head
        QPainterPath curls;
        for (int i = 0; i < 9; ++i) {
            const double a = kPi * (0.92 + i * 1.16 / 8);
            curls = curls.united(circle(c + QPointF(std::cos(a), std::sin(a)) * s * 1.04, s * 0.33));   // a band wide enough to colour
        }
        pg.shape(curls.simplified());
        break;
    }
    case Hair::Nightcap:   // the cap is drawn over the head
        break;
    case Hair::Spiky:
        break;
    }
}

// The head, the hair over the forehead and the face.
void headFront(Page &pg, QPointF c, double s, Hair hair, const Face &f)
{
    pg.shape(circle(c, s));
    QPainterPath top;
    switch (hair) {
    case Hair::Spiky:
        top.moveTo(at(c, s, -1.0, 0.0));
        for (int i = 0; i <= 8; ++i) {
            const double a = (188 + i * 20.5) * kPi / 180, r = i % 2 ? 1.05 : 1.32;
            top.lineTo(c + QPointF(std::cos(a), std::sin(a)) * r * s);
        }
        top.lineTo(at(c, s, 1.0, 0.0));
        top.quadTo(at(c, s, 0.6, -0.3), at(c, s, 0.35, -0.5));
        top.lineTo(at(c, s, 0.05, -0.32));
        top.lineTo(at(c, s, -0.3, -0.52));
        top.quadTo(at(c, s, -0.65, -0.3), at(c, s, -1.0, 0.0));
        break;
    case Hair::Pigtails:
    case Hair::Puffs:   // a centre parting
        top.moveTo(at(c, s, -0.99, 0.1));
        top.cubicTo(at(c, s, -1.08, -1.3), at(c, s, 1.08, -1.3), at(c, s, 0.99, 0.1));
        top.quadTo(at(c, s, 0.75, -0.55), at(c, s, 0, -0.62));
        top.quadTo(at(c, s, -0.75, -0.55), at(c, s, -0.99, 0.1));
        break;
    case Hair::Bun:
    case Hair::Ponytail:   // swept to one side
        top.moveTo(at(c, s, -0.99, 0.15));
        top.cubicTo(at(c, s, -1.08, -1.3), at(c, s, 1.08, -1.3), at(c, s, 0.99, 0.0));
        top.cubicTo(at(c, s, 0.6, -0.5), at(c, s, -0.3, -0.2), at(c, s, -0.55, -0.5));
        top.quadTo(at(c, s, -0.8, -0.2), at(c, s, -0.99, 0.15));
        break;
    case Hair::Long:   // parted off the middle, curtains either side
        top.moveTo(at(c, s, -0.99, 0.15));
        top.cubicTo(at(c, s, -1.08, -1.3), at(c, s, 1.08, -1.3), at(c, s, 0.99, 0.15));
        top.quadTo(at(c, s, 0.75, -0.45), at(c, s, 0.3, -0.72));
        top.quadTo(at(c, s, -0.55, -0.45), at(c, s, -0.99, 0.15));
        break;
    case Hair::Curls:   // a row of curls over the forehead
        top.moveTo(at(c, s, -0.99, 0.0));
        top.cubicTo(at(c, s, -1.08, -1.3), at(c, s, 1.08, -1.3), at(c, s, 0.99, 0.0));
        for (int i = 0; i < 4; ++i) {
            const double x0 = 0.99 - i * 0.495, x1 = x0 - 0.495;
            top.quadTo(at(c, s, (x0 + x1) / 2, i == 0 || i == 3 ? -0.1 : -0.2), at(c, s, x1, i == 3 ? 0.0 : -0.55));
        }
        break;
    case Hair::Tuft:   // a baby's single curl on the crown
        top = circle(at(c, s, 0.2, -1.22), s * 0.24).united(leaf(at(c, s, -0.12, -0.82), at(c, s, 0.35, -1.3), s * 0.3));
        break;
    case Hair::Nightcap:   // a floppy cap pulled over the crown, its tip falling back behind her
        top.moveTo(at(c, s, -1.08, -0.1));
        top.quadTo(at(c, s, 0, -0.55), at(c, s, 1.08, -0.1));
        top.cubicTo(at(c, s, 1.12, -1.0), at(c, s, 0.2, -1.3), at(c, s, -0.7, -1.15));   // snug over the crown, not a bag
        top.cubicTo(at(c, s, -1.1, -1.07), at(c, s, -1.45, -0.88), at(c, s, -1.6, -0.6));
        top.quadTo(at(c, s, -1.3, -0.78), at(c, s, -1.1, -0.72));   // the flop meets the cap's side at a clear corner
        top.quadTo(at(c, s, -1.16, -0.4), at(c, s, -1.08, -0.1));
        break;
    case Hair::Braid:   // swept back from a side parting
        top.moveTo(at(c, s, -0.99, 0.1));
        top.cubicTo(at(c, s, -1.08, -1.3), at(c, s, 1.08, -1.3), at(c, s, 0.99, 0.1));
        top.cubicTo(at(c, s, 0.8, -0.5), at(c, s, 0.0, -0.75), at(c, s, -0.35, -0.72));
        top.quadTo(at(c, s, -0.85, -0.5), at(c, s, -0.99, 0.1));
        break;
    case Hair::Bob:   // a straight fringe
        top.moveTo(at(c, s, -0.99, 0.15));
        top.cubicTo(at(c, s, -1.08, -1.3), at(c, s, 1.08, -1.3), at(c, s, 0.99, 0.15));
        top.quadTo(at(c, s, 0.85, -0.35), at(c, s, 0.6, -0.35));
        top.lineTo(at(c, s, -0.6, -0.35));
        top.quadTo(at(c, s, -0.85, -0.35), at(c, s, -0.99, 0.15));
        break;
    }
    top.closeSubpath();
    pg.shape(top.simplified());
    if (hair == Hair::Nightcap) {   // the turned-up brim and the pompom
        QPainterPath brim;
        brim.moveTo(at(c, s, -1.02, -0.42));
        brim.quadTo(at(c, s, 0, -0.85), at(c, s, 1.05, -0.42));
        pg.line(brim, kLine);
        pg.shape(circle(at(c, s, -1.42, -0.6), s * 0.4));   // over the flop's corner: no wedge left beside it
    }
    // The features slide the way the head turns; the far eye is a little smaller.
    const double t = f.turn * 0.28;
    const auto F = [&](double x, double y) { return at(c, s, x + t, y); };
    const double lw = std::max(7.0, s * 0.07);
    for (const double sx : {-1.0, 1.0}) {
        const double k = 1 - 0.15 * std::max(0.0, -sx * f.turn);
        const QPointF eye = F(sx * 0.36 * k, 0.08);
        if (f.cheeks) pg.tone(circle(F(sx * 0.6 * k, 0.36), s * 0.15 * k), 215);
        const bool shut = f.eyes == Eyes::Closed || (f.eyes == Eyes::Wink && sx > 0);
        if (shut) {
            pg.line(arc(eye, s * 0.14 * k, s * 0.09, 200, 140), lw);
        } else if (f.eyes == Eyes::Shiny) {   // big round eyes with a catch-light
            pg.solid(ellipse(eye, s * 0.13 * k, s * 0.16).subtracted(circle(eye + QPointF(s * 0.04, -s * 0.06), s * 0.045)));
        } else if (f.eyes == Eyes::Lashes) {   // an oval and two lashes to the outside
            pg.solid(ellipse(eye, s * 0.09 * k, s * 0.13));
            for (const double a : {-40.0, -10.0})
                pg.line(segment(eye + QPointF(sx * s * 0.07 * k, -s * 0.07), eye + QPointF(sx * std::cos(a * kPi / 180) * s * 0.2 * k, std::sin(a * kPi / 180) * s * 0.2 - s * 0.05)), 6);
        } else {
            pg.solid(ellipse(eye, s * 0.085 * k, s * 0.12));
        }
        if (f.freckles)
            for (int i = 0; i < 3; ++i) pg.solid(circle(F(sx * (0.5 + 0.12 * i) * k, 0.3 + 0.06 * (i % 2)), s * 0.03));
    }
    if (f.nose) pg.line(arc(F(0.02 + 0.1 * f.turn, 0.24), s * 0.09, s * 0.07, 20 + 140 * (f.turn < 0), 180), lw);
    const double w = std::max(6.0, s * 0.06);
    switch (f.mouth) {
    case Mouth::Open: {
        QPainterPath m;
        m.moveTo(F(-0.3, 0.42));
        m.cubicTo(F(-0.25, 0.78), F(0.25, 0.78), F(0.3, 0.42));
        m.closeSubpath();
        pg.shape(m, w);
        break;
    }
    case Mouth::Grin: {   // a wide grin with a tongue
        QPainterPath m;
        m.moveTo(F(-0.38, 0.4));
        m.quadTo(F(0, 0.5), F(0.38, 0.4));
        m.cubicTo(F(0.3, 0.8), F(-0.3, 0.8), F(-0.38, 0.4));
        m.closeSubpath();
        pg.shape(m, w);
        pg.line(arc(F(0.02, 0.72), s * 0.15, s * 0.12, 20, 140), w);
        break;
    }
    case Mouth::Oh:   // blowing, or singing
        pg.shape(ellipse(F(0, 0.52), s * 0.17, s * 0.21), w);   // round enough to colour inside
        break;
    case Mouth::Small:
        pg.line(arc(F(0, 0.42), s * 0.13, s * 0.08, 210, 120), w);
        break;
    case Mouth::Smile:
        pg.line(arc(F(0, 0.36), s * 0.24, s * 0.15, 200, 140), w);
        break;
    }
    const bool tall = hair == Hair::Bun || hair == Hair::Puffs || hair == Hair::Spiky || hair == Hair::Curls || hair == Hair::Tuft;
    halo(pg, at(c, s, 0.1 * f.turn, hair == Hair::Nightcap ? -1.65 : hair == Hair::Tuft ? -1.95 : tall ? -1.72 : -1.45), s * 0.78, (int(hair) % 3 - 1) * 7.0 + 8 * f.turn);   // each child's halo sits at its own slant
}

// Two legs apart, each ending in a shoe that is one outline with it, the toes
// turned out a little: no stick between them, no oval laid over a leg's end.
template <class Map>
void legs(Page &pg, const Map &P, double s, double top, double bottom, double w, double x, double footX, double footY, double rx, double ry, double turn, double hem)
{
    for (const double sx : {-1.0, 1.0}) {
        const QPointF f = P(sx * footX, footY);
        QPainterPath leg = tube(P(sx * x, top), P(sx * (x + 0.04), bottom), s * w);
        leg = leg.united(rotated(ellipse(f, s * rx, s * ry), f, sx * turn));
        pg.shape(leg.simplified());
        // The shoe's top straight across the leg, where the leg shows long enough
        // above it to colour on its own.
        const double ankle = footY - ry - 0.02;
        if (P(0, ankle).y() - P(0, hem).y() < 70) continue;
        const QPointF k = P(sx * (x + 0.04 * (ankle - top) / (bottom - top)), ankle);
        pg.line(segment(k - QPointF(s * w / 2, 0), k + QPointF(s * w / 2, 0)), kDetail);
    }
}

// Clothes and feet, from the neck down; returns the ground under the feet.
// The body below the neck is stretched by tall and wide: an older child is longer and slimmer.
double bodyY(double y, double tall) { return y < 0.88 ? y : 0.88 + (y - 0.88) * tall; }

double clothes(Page &pg, QPointF c, double s, Clothes kind, bool feet, int cut, double tall, double wide)
{
    const auto P = [&](double x, double y) { return at(c, s, x * wide, bodyY(y, tall)); };
    switch (kind) {
    case Clothes::Robe: {
        if (feet)   // legs side by side below the hem, touching: no thin gap between them
            {
            if (cut) legs(pg, P, s, 2.9, 3.6, 0.4, 0.38, 0.5, 3.74, 0.36, 0.22, 8, 3.2);   // the flared robe: feet straight
            else legs(pg, P, s, 2.85, 3.55, 0.44, 0.4, 0.56, 3.72, 0.36, 0.24, 14, 3.2);      // sturdy legs, toes turned out
        }
        QPainterPath r;
        r.moveTo(P(-0.35, 0.88));
        r.cubicTo(P(-0.8, 1.0), P(-0.95, 1.3), P(-1.0, 1.7));
        const double flare = 1.35 + 0.25 * cut, hem = feet ? (cut ? 3.1 : 2.95) : 3.45;   // the plain robe shows its legs long enough to colour
        r.cubicTo(P(-1.15, 2.4), P(-flare + 0.05, hem - 0.3), P(-flare, hem));
        r.quadTo(P(0, hem + 0.2), P(flare, hem));
        r.cubicTo(P(flare - 0.05, hem - 0.3), P(1.15, 2.4), P(1.0, 1.7));
        r.cubicTo(P(0.95, 1.3), P(0.8, 1.0), P(0.35, 0.88));
        r.closeSubpath();
        pg.shape(r);
        const double y = 1.95 + 0.45 * cut;   // a cord tied at the waist
        cordAcross(pg, r, P(-1.0 - 0.1 * cut, y), P(0, y + 0.17), P(1.0 + 0.1 * cut, y));
        return c.y() + s * bodyY(3.96, tall);
    }
    case Clothes::Dress: {
        if (feet)
            legs(pg, P, s, 2.7, 3.58, 0.42, 0.38, 0.52, 3.74, 0.38, 0.22, 10, 3.2);
        QPainterPath d;
        d.moveTo(P(-0.35, 0.88));
        d.cubicTo(P(-0.75, 0.95), P(-0.78, 1.4), P(-0.58, 1.95));   // a bodice drawn in at the waist
        d.cubicTo(P(-0.95, 2.25), P(-1.3, 2.7), P(-1.35, 2.95));
        for (int i = 0; i < 4; ++i) {   // a scalloped hem
            const double x0 = -1.35 + i * 0.675, x1 = x0 + 0.675;
            d.quadTo(P((x0 + x1) / 2, 3.25), P(x1, 2.95));
        }
        d.cubicTo(P(1.3, 2.7), P(0.95, 2.25), P(0.58, 1.95));
        d.cubicTo(P(0.78, 1.4), P(0.75, 0.95), P(0.35, 0.88));
        d.closeSubpath();
        pg.shape(d);
        across(pg, P(-0.6, 1.95), P(0, 2.18), P(0.6, 1.95));   // the waist, dipping in front
        return c.y() + s * bodyY(3.96, tall);
    }
    case Clothes::Smock: {   // a short smock from the shoulders, a round collar and a pocket
        if (feet)
            legs(pg, P, s, 2.6, 3.5, 0.44, 0.4, 0.55, 3.68, 0.36, 0.24, 16, 2.85);
        QPainterPath m;
        m.moveTo(P(-0.35, 0.88));
        m.cubicTo(P(-0.8, 0.95), P(-0.95, 1.3), P(-0.95, 1.6));
        m.lineTo(P(-1.25, 2.75));
        m.quadTo(P(0, 2.9), P(1.25, 2.75));
        m.lineTo(P(0.95, 1.6));
        m.cubicTo(P(0.95, 1.3), P(0.8, 0.95), P(0.35, 0.88));
        m.closeSubpath();
        pg.shape(m);
        pg.shape(roundRect(QRectF(P(-0.9, 1.98), QSizeF(s * 0.6, s * 0.52)), s * 0.12));   // one pocket, on the side a plait never hangs
        for (const double sx : {-1.0, 1.0}) pg.shape(ellipse(P(sx * 0.27, 1.12), s * 0.42, s * 0.32));   // a round collar big enough to colour
        return c.y() + s * bodyY(3.92, tall);
    }
    case Clothes::Gown: {   // a long gown to the ground, a ribbon high under the arms, a V at the neck
        if (feet)
            for (const double sx : {-1.0, 1.0}) {   // only the toes peep out under the hem
                const QPointF f = P(sx * 0.45, 3.86);
                pg.shape(rotated(ellipse(f, s * 0.38, s * 0.25), f, sx * 10));
            }
        QPainterPath g;
        g.moveTo(P(-0.35, 0.88));
        g.cubicTo(P(-0.8, 0.95), P(-0.92, 1.3), P(-0.9, 1.6));
        g.cubicTo(P(-1.05, 2.3), P(-1.35, 3.1), P(-1.5, 3.62));
        g.quadTo(P(0, 3.82), P(1.5, 3.62));
        g.cubicTo(P(1.35, 3.1), P(1.05, 2.3), P(0.9, 1.6));
        g.cubicTo(P(0.92, 1.3), P(0.8, 0.95), P(0.35, 0.88));
        g.closeSubpath();
        pg.shape(g);
        across(pg, P(-0.9, 1.62), P(0, 1.78), P(0.9, 1.62));   // the ribbon
        pg.line(polygon({P(-0.36, 0.9), P(0, 1.4), P(0.36, 0.9)}), kDetail);   // the V of the neckline, deep enough to colour
        across(pg, P(0.25, 1.85), P(0.45, 2.7), P(0.4, 3.55), kDetail);   // one long fold down the skirt
        return c.y() + s * bodyY(4.08, tall);
    }
    case Clothes::Tunic: {
        if (feet)
            legs(pg, P, s, 2.4, 3.45, 0.44, 0.45, 0.6, 3.64, 0.38, 0.22, 12, 2.7 + 0.3 * cut);   // apart enough to colour between
        QPainterPath t;
        t.moveTo(P(-0.35, 0.88));
        t.cubicTo(P(-0.8, 0.95), P(-0.95, 1.3), P(-0.95, 1.7));
        const double hem = 2.65 + 0.3 * cut;
        t.lineTo(P(-1.05 - 0.1 * cut, hem));
        t.quadTo(P(0, hem + 0.15), P(1.05 + 0.1 * cut, hem));
        t.lineTo(P(0.95, 1.7));
        t.cubicTo(P(0.95, 1.3), P(0.8, 0.95), P(0.35, 0.88));
        t.closeSubpath();
        pg.shape(t);
        pg.shape(roundRect(QRectF(P(-1.0 - 0.05 * cut, 1.8 + 0.35 * cut), P(1.0 + 0.05 * cut, 2.22 + 0.35 * cut)), s * 0.1));   // a belt wide enough to colour
        return c.y() + s * bodyY(3.86, tall);
    }
    }
    return c.y() + s * bodyY(3.7, tall);
}

} // namespace

namespace {
std::pair<QPointF, QPointF> shoulders(const Child &a)
{
    // Low and out on the chest's sides, under the clothes, so each arm comes out of a shoulder, not the neck.
    return {at(a.c, a.s, -0.62 * a.wide, bodyY(1.32, a.tall)), at(a.c, a.s, 0.62 * a.wide, bodyY(1.32, a.tall))};
}
} // namespace

void standOn(Child &a, double x, double groundY)
{
    a.c = QPointF(x, 0);
    a.c.setY(groundY - groundOf(a));
}

double groundOf(const Child &a)
{
    const auto g = [&](double y) { return a.c.y() + a.s * bodyY(y, a.tall); };
    switch (a.clothes) {
    case Clothes::Robe: return g(3.96);
    case Clothes::Dress: return g(3.96);
    case Clothes::Tunic: return g(3.86);
    case Clothes::Smock: return g(3.92);
    case Clothes::Gown: return g(4.08);
    }
    return g(3.7);
}

// Arms from the shoulders to the hands, the elbows bent outwards and down as arms do;
// returns the two hands, to go back on top once whatever they hold is drawn.
std::pair<QPainterPath, QPainterPath> arms(Page &pg, const Child &a)
{
    const auto [ls, rs] = shoulders(a);
    const auto bendFor = [&](QPointF sh, QPointF hand, double side) {
        const QPointF d = hand - sh;
        return QPointF(side, 0.6) * 1.0 + QPointF(0, d.y() < -a.s * 0.5 ? 0.6 : 0);
    };
    return {arm(pg, ls, a.leftHand, a.s, bendFor(ls, a.leftHand, -1)), arm(pg, rs, a.rightHand, a.s, bendFor(rs, a.rightHand, 1))};
}

void child(Page &pg, const Child &a)
{
    const QPointF c = a.c;
    const double s = a.s;
    const int feathers = 3 + int(a.hair) % 2;
    for (const double side : {-1.0, 1.0}) wing(pg, at(c, s, side * 0.35 * a.wide, bodyY(a.wingRoot, a.tall)), s, side, a.wingLift, feathers, a.wingStyle);
    hairBack(pg, c, s, a.hair);
    // The arms go in before the clothes, so each comes out of the body's side at the
    // shoulder instead of starting as a round cap on the chest; the hands go back on
    // top once whatever they hold is drawn.
    const auto [leftHand, rightHand] = arms(pg, a);
    clothes(pg, c, s, a.clothes, a.feet, a.cut, a.tall, a.wide);
    if (a.hair == Hair::Braid) {   // one plait over the right shoulder, three beads and a tuft
        QPainterPath b;
        for (int i = 0; i < 3; ++i) b = b.united(ellipse(at(c, s, 0.78 + 0.04 * i, 0.75 + 0.52 * i), s * (0.3 - 0.02 * i), s * 0.3));
        b = b.united(leaf(at(c, s, 0.86, 1.9), at(c, s, 0.9, 2.45), s * 0.34));
        pg.shape(b.simplified());
    }
    if (a.held) a.held();
    pg.shape(leftHand);
    pg.shape(rightHand);
    headFront(pg, c, s, a.hair, a.face);
}

void childBack(Page &pg, const Child &a)
{
    const QPointF c = a.c;
    const double s = a.s;
    // From behind: arms first (they reach round to the front), the clothes, the back of
    // the head with all its hair, then the wings over the shoulder blades.
    const auto [leftHand, rightHand] = arms(pg, a);
    clothes(pg, c, s, a.clothes, a.feet, a.cut, a.tall, a.wide);
    if (a.held) a.held();
    pg.shape(leftHand);
    pg.shape(rightHand);
    pg.shape(circle(c, s));
    hairBack(pg, c, s, a.hair);
    // The hair over the whole back of the head, the nape showing under it.
    pg.shape(circle(at(c, s, 0, -0.04), s * 1.06).subtracted(ellipse(at(c, s, 0, 1.15), s * 0.62, s * 0.5)));
    for (const auto &[top, bend, end] : {std::tuple{QPointF(0.05, -0.95), QPointF(-0.2, -0.3), QPointF(0.1, 0.3)},   // strands combed down
                                         std::tuple{QPointF(-0.4, -0.8), QPointF(-0.62, -0.3), QPointF(-0.5, 0.2)},
                                         std::tuple{QPointF(0.5, -0.75), QPointF(0.68, -0.25), QPointF(0.55, 0.15)}})
        across(pg, at(c, s, top.x(), top.y()), at(c, s, bend.x(), bend.y()), at(c, s, end.x(), end.y()), kDetail);
    for (const double side : {-1.0, 1.0})
        wing(pg, at(c, s, side * 0.3 * a.wide, bodyY(1.45, a.tall)), s * 0.72, side, a.wingLift, 3, a.wingStyle);   // from the shoulder blades out beside the head, the back of the tunic showing below
    halo(pg, at(c, s, 0, a.hair == Hair::Bun || a.hair == Hair::Puffs ? -1.78 : -1.5), s * 0.78, 5);
}

void profileHead(Page &pg, QPointF c, double s, Hair hair, bool closed, bool blowing)
{
    const auto P = [&](double x, double y) { return at(c, s, x, y); };
    // Hair behind the head.
    switch (hair) {
    case Hair::Ponytail: {
        QPainterPath p;
        p.moveTo(P(-0.6, -0.75));
        p.cubicTo(P(-1.6, -0.9), P(-2.0, 0.0), P(-1.8, 0.9));
        p.cubicTo(P(-1.5, 0.3), P(-1.2, -0.05), P(-0.75, 0.0));
        p.closeSubpath();
        pg.shape(p);
        break;
    }
    case Hair::Bun: pg.shape(circle(P(-0.85, -0.6), s * 0.42)); break;
    case Hair::Puffs: pg.shape(circle(P(-0.55, -0.85), s * 0.52)); break;
    case Hair::Pigtails: pg.shape(rotated(ellipse(P(-1.1, 0.45), s * 0.33, s * 0.5), P(-1.1, 0.45), -20)); break;
    case Hair::Long: {
        QPainterPath h;
        h.moveTo(P(-0.2, -0.9));
        h.cubicTo(P(-1.3, -0.8), P(-1.4, 0.9), P(-1.0, 1.6));
        h.quadTo(P(-0.7, 1.3), P(-0.3, 1.45));
        h.lineTo(P(0.0, 0.3));
        h.closeSubpath();
        pg.shape(h);
        break;
    }
    default: break;
    }
    pg.shape(circle(c, s).united(circle(P(0.93, 0.14), s * 0.17)));
    // The hair over the top and back: a hairline sweeps from the forehead back
    // behind the ear to the nape, so the face is the front of the head itself.
    QPainterPath cap;
    cap.moveTo(P(0.6, -0.8));
    cap.cubicTo(P(0.3, -0.42), P(-0.1, -0.45), P(-0.3, -0.05));
    cap.cubicTo(P(-0.4, 0.3), P(-0.4, 0.66), P(-0.5, 0.87));
    cap.arcTo(QRectF(c - QPointF(s * 1.07, s * 1.07), QSizeF(s * 2.14, s * 2.14)), 243.4, -190.3);
    cap.closeSubpath();
    if (hair == Hair::Spiky)
        for (int i = 0; i < 4; ++i) {
            const double a = (200 + i * 25) * kPi / 180;
            const QPointF b = P(-0.12, -0.1) + QPointF(std::cos(a), std::sin(a)) * s * 0.95;
            cap = cap.united(leaf(b, b + QPointF(std::cos(a), std::sin(a)) * s * 0.5, s * 0.3));
        }
    // A small plain ear at the hairline, its back half under the hair, well behind the eye and cheek.
    pg.shape(ellipse(P(-0.2, 0.22), s * 0.19, s * 0.24));
    pg.shape(cap.simplified());
    pg.tone(circle(P(0.4, 0.38), s * 0.15), 215);
    if (closed) pg.line(arc(P(0.45, 0.0), s * 0.13, s * 0.08, 200, 140), std::max(7.0, s * 0.07));
    else pg.solid(ellipse(P(0.48, -0.02), s * 0.08, s * 0.12));
    if (!blowing) pg.line(arc(P(0.62, 0.42), s * 0.2, s * 0.12, 220, 110), std::max(6.0, s * 0.06));
    const bool tall = hair == Hair::Bun || hair == Hair::Puffs || hair == Hair::Spiky;
    halo(pg, P(-0.1, tall ? -1.7 : -1.45), s * 0.72, -10);
}

void lamb(Page &pg, QPointF c, double s, double groundY)
{
    const auto P = [&](double x, double y) { return at(c, s, x, y); };
    for (const double x : {-0.8, -0.35, 0.45, 0.9}) {
        const QPointF top = P(x, 0.3);
        pg.shape(tube(top, QPointF(top.x(), groundY - s * 0.12), s * 0.3));
    }
    // A woolly body: an oval with a scalloped edge all round.
    QPainterPath wool;
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * kPi * i / n;
        const QPointF p = c + QPointF(std::cos(a) * s * 1.25, std::sin(a) * s * 0.8);
        if (i == 0) { wool.moveTo(p); continue; }
        const double am = 2 * kPi * (i - 0.5) / n;
        wool.quadTo(c + QPointF(std::cos(am) * s * 1.55, std::sin(am) * s * 1.05), p);
    }
    wool.closeSubpath();
    pg.shape(wool.simplified());
    lambHead(pg, c, s);
}

void lambHead(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return at(c, s, x, y); };
    // The head at the front, ears out, a tuft of wool on top.
    const QPointF h = P(-1.35, -0.55);
    for (const double sx : {-1.0, 1.0}) pg.shape(rotated(leaf(h + QPointF(sx * s * 0.3, -s * 0.15), h + QPointF(sx * s * 0.95, s * 0.05), s * 0.3), h, -15));
    pg.shape(rotated(ellipse(h, s * 0.45, s * 0.55), h, -15));
    pg.shape(circle(h + QPointF(s * 0.05, -s * 0.55), s * 0.25));
    for (const double sx : {-1.0, 1.0}) pg.solid(ellipse(h + QPointF(sx * s * 0.18, -s * 0.02), s * 0.06, s * 0.09));
    pg.line(arc(h + QPointF(-s * 0.03, s * 0.25), s * 0.13, s * 0.08, 200, 140), kDetail);
}

void sitting(Page &pg, const Child &a, double seatY)
{
    const QPointF c = a.c;
    const double s = a.s;
    const auto P = [&](double x, double y) { return at(c, s, x, y); };
    const auto S = [&](double x, double dy) { return QPointF(c.x() + x * s, seatY + dy * s); };
    for (const double side : {-1.0, 1.0}) wing(pg, P(side * 0.4, a.wingRoot), s, side, a.wingLift, 3, a.wingStyle);
    hairBack(pg, c, s, a.hair);
    const auto [leftHand, rightHand] = arms(pg, a);
    // Chubby legs hanging over the edge, apart enough to colour between, the
    // soles of the feet towards us.
    for (const double sx : {-1.0, 1.0}) {
        const QPointF f = S(sx * 0.56, 0.9);
        pg.shape(tube(S(sx * 0.42, -0.1), S(sx * 0.5, 0.78), s * 0.48).united(rotated(ellipse(f, s * 0.27, s * 0.3), f, sx * 18)).simplified());
        const QPointF k = S(sx * 0.48, 0.6);   // the shoe's top
        pg.line(segment(k - QPointF(s * 0.24, 0), k + QPointF(s * 0.24, 0)), kDetail);
    }
    // A short dress, its hem spread over the lap and the seat.
    QPainterPath d;
    d.moveTo(P(-0.35, 0.88));
    d.cubicTo(P(-0.8, 0.95), P(-0.9, 1.3), P(-0.85, 1.65));
    d.cubicTo(P(-1.0, 1.9), S(-1.12, -0.45), S(-1.1, 0.0));   // not so wide that the arms crowd its sides
    d.quadTo(S(-0.55, 0.18), S(0, 0.08));
    d.quadTo(S(0.55, 0.18), S(1.1, 0.0));
    d.cubicTo(S(1.12, -0.45), P(1.0, 1.9), P(0.85, 1.65));
    d.cubicTo(P(0.9, 1.3), P(0.8, 0.95), P(0.35, 0.88));
    d.closeSubpath();
    pg.shape(d);
    if (a.held) a.held();
    pg.shape(leftHand);
    pg.shape(rightHand);
    headFront(pg, c, s, a.hair, a.face);
}

void trumpeter(Page &pg, QPointF c, double s, double groundY)
{
    const auto P = [&](double x, double y) { return at(c, s, x, y); };
    wing(pg, P(-0.3, 1.5), s * 1.05, -1, 6, 4, 1);   // long pointed feathers, rooted well inside the robe so no edge shows below it
    // Two legs under the hem, each with its shoe in one outline: one foot flat,
    // the other stepped forward tapping the beat, its heel on the cloud, its toe up.
    const QPointF flat(c.x() - s * 0.2, groundY - s * 0.22), tap(c.x() + s * 1.0, groundY - s * 0.2);
    pg.shape(tube(QPointF(c.x() - s * 0.35, groundY - s * 1.2), flat + QPointF(-s * 0.12, 0), s * 0.44)
                 .united(ellipse(flat, s * 0.4, s * 0.22)).simplified());
    pg.shape(tube(QPointF(c.x() + s * 0.3, groundY - s * 1.2), tap + QPointF(-s * 0.2, s * 0.05), s * 0.44)
                 .united(rotated(ellipse(tap, s * 0.4, s * 0.22), tap, -22)).simplified());
    // The lips where the head, tipped back, has its mouth (under the nose, not at it).
    const double tip = -12 * kPi / 180;
    const QPointF mouth(0.93, 0.46);
    const QPointF lips = P(mouth.x() * std::cos(tip) - mouth.y() * std::sin(tip), mouth.x() * std::sin(tip) + mouth.y() * std::cos(tip));
    const QPointF bell = lips + QPointF(2.15 * s, -0.45 * s);
    const QPointF u = unit(bell - lips), n(-u.y(), u.x());
    // The arm comes up from under the trumpet; its hand closes round it.
    const QPointF grip = lips + u * (1.05 * s) + n * s * 0.1;   // well out along the trumpet, clear of the chin
    const QPainterPath fist = arm(pg, P(0.45, 1.3), grip, s, QPointF(1, 1));   // out of the robe at the front shoulder
    QPainterPath r;   // a robe that swings out to a wavy hem
    r.moveTo(P(-0.35, 0.85));
    r.cubicTo(P(-0.8, 1.2), P(-0.9, 2.0), QPointF(c.x() - s * 1.3, groundY - s * 0.95));
    for (int i = 0; i < 4; ++i) {
        const double x0 = -1.3 + i * 0.675, x1 = x0 + 0.675;
        r.quadTo(QPointF(c.x() + (x0 + x1) / 2 * s, groundY - s * (i % 2 ? 0.7 : 0.77)), QPointF(c.x() + x1 * s, groundY - s * (0.95 + 0.04 * i)));
    }
    r.cubicTo(P(1.0, 2.2), P(0.7, 1.2), P(0.35, 0.85));
    r.quadTo(P(0, 0.72), P(-0.35, 0.85));
    r.closeSubpath();
    pg.shape(r);
    // The trumpet from the lips, its bell up and forward, the hand round it.
    cordAcross(pg, r, P(-0.86, 2.1), P(0.05, 2.3), P(0.84, 2.1));   // a cord round the waist
    pg.shape(tube(lips - u * s * 0.1, bell - u * s * 0.2, s * 0.22));
    // The flare and the bell's round rim in one outline: no thin wedge between them.
    pg.shape(polygon({bell - u * s * 0.35 + n * s * 0.13, bell + n * s * 0.55, bell - n * s * 0.55, bell - u * s * 0.35 - n * s * 0.13})
                 .united(rotated(ellipse(bell, s * 0.16, s * 0.55), bell, degreesOf(u))).simplified());
    pg.shape(fist);   // the same hand again, over the trumpet
    pg.painter().save();   // chin up, blowing
    pg.painter().translate(c);
    pg.painter().rotate(-12);
    pg.painter().translate(-c);
    profileHead(pg, c, s, Hair::Bun, false, true);
    pg.painter().restore();
}

void sleeper(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return at(c, s, x, y); };
    // Curled up on her side, facing us: a wing folded up behind her shoulder,
    // then the pillow, then the blanket over the body, so its top follows her:
    // the shoulder, a dip at the waist, the round hip, the knees drawn up and
    // the feet making a last small bump at the end.
    wing(pg, P(1.45, -0.4), s * 1.05, 1, 20, 4, 0);   // from behind her shoulder, by the pillow
    // The pillow reaches out on both sides of the head, which sinks into its middle.
    const QPointF hc = P(-0.3, -0.38);
    pg.shape(roundRect(QRectF(P(-2.3, -0.22), P(1.7, 1.35)), s * 0.6));
    QPainterPath blanket;
    blanket.moveTo(P(0.85, 1.4));
    blanket.cubicTo(P(0.45, 0.6), P(0.9, -0.6), P(1.85, -0.6));    // over the shoulder
    blanket.cubicTo(P(2.6, -0.6), P(2.8, -0.2), P(3.3, -0.2));     // the waist
    blanket.cubicTo(P(3.75, -0.2), P(3.8, -1.05), P(4.6, -1.05));  // the hip
    blanket.cubicTo(P(5.3, -1.05), P(5.5, 0.05), P(5.95, 0.1));    // down the thigh to the knee
    blanket.cubicTo(P(6.2, 0.1), P(6.2, -0.45), P(6.65, -0.45));   // the feet, a bump of their own
    blanket.cubicTo(P(7.3, -0.45), P(7.35, 1.0), P(6.9, 1.4));
    blanket.quadTo(P(3.9, 1.6), P(0.85, 1.4));
    blanket.closeSubpath();
    pg.shape(blanket);
    for (const auto &[x, y, r] : {std::tuple{3.2, 0.65, 0.42}, std::tuple{4.55, 0.2, 0.46}}) pg.shape(star(P(x, y), s * r, s * r * 0.5, 5, -90 + 12 * x));
    // Her head on the pillow, tipped onto her cheek.
    pg.painter().save();
    pg.painter().translate(hc);
    pg.painter().rotate(-22);
    pg.painter().translate(-hc);
    hairBack(pg, hc, s, Hair::Nightcap);
    Face asleep;
    asleep.eyes = Eyes::Closed;
    asleep.mouth = Mouth::Small;
    asleep.nose = true;
    headFront(pg, hc, s, Hair::Nightcap, asleep);
    pg.painter().restore();
}

void softCloud(Page &pg, QPointF c, double w, double h, int rolls, double phase)
{
    const double xl = c.x() - w / 2, base = c.y() + h * 0.1;
    const double dx = (w - h * 0.4) / rolls;
    QPainterPath p;
    p.moveTo(xl + h * 0.2, base);
    for (int i = 0; i < rolls; ++i) {
        const double x0 = xl + h * 0.2 + i * dx, x1 = x0 + dx;
        const double env = std::sin(kPi * (i + 0.5) / rolls);
        const double hb = std::min(dx * 0.42, h * (0.22 + 0.3 * env)) * (1 + 0.12 * std::sin(phase + i * 2.1));
        const double y1 = i + 1 < rolls ? base - h * 0.18 * env : base;
        p.cubicTo(QPointF(x0 + dx * 0.06, base - hb * 1.3), QPointF(x1 - dx * 0.06, base - hb * 1.3), QPointF(x1, y1));
    }
    p.cubicTo(QPointF(c.x() + w / 2 + h * 0.1, base + h * 0.1), QPointF(c.x() + w / 2 - h * 0.1, c.y() + h * 0.45), QPointF(c.x() + w / 2 - h * 0.5, c.y() + h * 0.45));
    p.quadTo(QPointF(c.x(), c.y() + h * 0.55), QPointF(xl + h * 0.5, c.y() + h * 0.45));
    p.cubicTo(QPointF(xl + h * 0.1, c.y() + h * 0.45), QPointF(xl - h * 0.1, base + h * 0.1), QPointF(xl + h * 0.2, base));
    p.closeSubpath();
    pg.shape(p);
}

void puffCloud(Page &pg, QPointF c, double w, double h, int puffs, double phase)
{
    QPainterPath p = roundRect(QRectF(c.x() - w / 2, c.y() - h * 0.1, w, h * 0.42), h * 0.2);
    QPainterPath above;   // the puffs stop inside the base, so its flat bottom stays flat
    above.addRect(QRectF(c.x() - w, c.y() - h * 2, w * 2, h * 2.2));
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        const double r = h * (0.26 + 0.26 * std::sin(kPi * t)) * (1 + 0.12 * std::sin(phase + i * 1.9));
        const double x = c.x() - w / 2 + h * 0.2 + (w - h * 0.4) * t;
        p = p.united(circle(QPointF(x, c.y() + h * 0.12 - r * 0.55), r).intersected(above));
    }
    pg.shape(p.simplified());
}

void starWand(Page &pg, QPointF hand, QPointF tip, double r)
{
    const QPointF u = unit(tip - hand);
    pg.shape(tube(hand - u * r * 0.3, tip, std::max(30.0, r * 0.3)));
    pg.shape(star(tip, r, r * 0.48, 5, degreesOf(u)));
}

void starFlower(Page &pg, QPointF head, double groundY, double r, bool leafLeft, int petalCount)
{
    const double sx = leafLeft ? -1 : 1;
    const QPointF lb(head.x(), groundY - (groundY - head.y()) * 0.3);
    pg.shape(leaf(lb, lb + QPointF(sx * r * 1.35, -r * 0.42), r * 0.5));   // held out low, clear of the petals
    pg.shape(tube(head, QPointF(head.x(), groundY), 54));
    QPainterPath petals;
    for (int i = 0; i < petalCount; ++i) {
        // With an even count, no petal hangs straight down over the stem.
        const double a = -90 + (i + (petalCount % 2 ? 0 : 0.5)) * 360.0 / petalCount;
        const QPointF pc = head + QPointF(std::cos(a * kPi / 180), std::sin(a * kPi / 180)) * r * 0.62;
        petals = petals.united(rotated(ellipse(pc, r * 0.5, r * 0.36), pc, a));
    }
    pg.shape(petals.simplified());
    pg.shape(circle(head, r * 0.42));   // a middle big enough to colour
}

void bellFlower(Page &pg, QPointF head, double groundY, double r)
{
    for (const double sx : {-1.0, 1.0}) {   // two leaves from the foot of the stem
        const QPointF b(head.x(), groundY - r * 0.1);
        pg.shape(leaf(b, b + QPointF(sx * r * 1.2, -r * 1.1), r * 0.45));
    }
    pg.shape(tube(head, QPointF(head.x(), groundY), 54));
    QPainterPath cup;   // rounded underneath, three points along its rim
    cup.moveTo(head + QPointF(-r, -r * 0.55));
    cup.cubicTo(head + QPointF(-r, r * 0.9), head + QPointF(r, r * 0.9), head + QPointF(r, -r * 0.55));
    cup.lineTo(head + QPointF(r * 0.55, -r * 0.1));
    cup.lineTo(head + QPointF(r * 0.25, -r * 0.75));
    cup.lineTo(head + QPointF(0, -r * 0.15));
    cup.lineTo(head + QPointF(-r * 0.25, -r * 0.75));
    cup.lineTo(head + QPointF(-r * 0.55, -r * 0.1));
    cup.closeSubpath();
    pg.shape(cup);
}

} // namespace Angels
