// Figures for the people pages.
#include "FiguresPeople.h"

#include "Tube.h"

#include <algorithm>
#include <cmath>

using namespace Draw;

namespace Folk {
namespace {
QPainterPath taper(QPointF a, QPointF bend, QPointF b, double w0, double w1);
}
}

namespace Outings {

using Folk::taper;

QPointF dachshund(Page &pg, QPointF c, double s)
{
    const auto P = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    // Four legs in a walking step, each with its paw in one outline, their tops hidden behind the body.
    const auto leg = [&](double x, double bend, double reach, double w) {
        QPainterPath l = taper(P(x, -0.2), P(x + bend, 0.55), P(x + reach, 1.15), s * w, s * w * 0.8);
        pg.shape(l.united(ellipse(P(x + reach - 0.12, 1.2), s * w * 0.62, s * 0.2)).simplified());
    };
    leg(-0.85, 0.08, 0.22, 0.5);   // the far legs first
    leg(0.75, 0.18, -0.12, 0.52);
    leg(-1.5, -0.04, -0.16, 0.54);
    leg(1.3, 0.22, 0.12, 0.58);
    QPainterPath tail;   // held up and waving
    tail.moveTo(P(1.5, -0.55));
    tail.quadTo(P(2.15, -0.75), P(2.25, -1.45));
    pg.shape(tube(tail, s * 0.28));
    // One outline from rump to chest, the neck rising from the shoulders into the head.
    QList<QPointF> body;
    for (const QPointF &q : {QPointF(1.65, -0.6), QPointF(0.8, -0.85), QPointF(-0.2, -0.82), QPointF(-1.1, -0.9), QPointF(-1.75, -1.5),
                             QPointF(-2.2, -1.9), QPointF(-2.8, -1.55), QPointF(-2.55, -0.6), QPointF(-2.1, 0.35), QPointF(-1.0, 0.48),
                             QPointF(0.2, 0.4), QPointF(1.1, 0.45), QPointF(1.75, 0.2), QPointF(1.9, -0.25)})
        body << P(q.x(), q.y());
    const QPainterPath trunk = smoothClosed(body);
    pg.shape(trunk);
    // A broad collar round the neck, the lead's ring on top at the back of it.
    const QPainterPath collar = tube(P(-1.55, -1.2), P(-2.95, -0.85), s * 0.32).intersected(trunk).simplified();
    pg.shape(collar, kDetail);
    const QPointF ring = P(-1.72, -1.27);
    // The head in one outline with its muzzle, a black nose, an eye, a smile and a short floppy ear.
    const QPointF head = P(-2.6, -2.15);
    const double k = s * 1.28;   // a big head, as on a friendly pup
    QPainterPath skull = ellipse(head, k * 0.62, k * 0.55).united(ellipse(head + QPointF(-k * 0.62, k * 0.2), k * 0.52, k * 0.33));
    pg.shape(skull.simplified());
    pg.solid(ellipse(head + QPointF(-k * 1.04, k * 0.1), k * 0.16, k * 0.13));
    pg.line(arc(head + QPointF(-k * 0.7, k * 0.3), k * 0.2, k * 0.12, 200, 140), kDetail);
    pg.solid(circle(head + QPointF(-k * 0.2, -k * 0.15), k * 0.09));
    QPainterPath ear;
    ear.moveTo(head + QPointF(k * 0.05, -k * 0.5));
    ear.cubicTo(head + QPointF(k * 0.75, -k * 0.6), head + QPointF(k * 0.8, k * 0.15), head + QPointF(k * 0.5, k * 0.32));
    ear.cubicTo(head + QPointF(k * 0.25, k * 0.42), head + QPointF(k * 0.05, k * 0.05), head + QPointF(k * 0.05, -k * 0.5));
    ear.closeSubpath();
    pg.shape(ear);
    return ring;
}

void parkTree(Page &pg, QPointF base, double trunk, double crown)
{
    // A trunk that flares into its roots where it stands on the grass.
    QPainterPath tr;
    tr.moveTo(base + QPointF(-crown * 0.48, 0));
    tr.quadTo(base + QPointF(-crown * 0.2, -crown * 0.04), base + QPointF(-crown * 0.18, -trunk * 0.4));
    tr.lineTo(base + QPointF(-crown * 0.15, -trunk - crown * 0.3));
    tr.lineTo(base + QPointF(crown * 0.15, -trunk - crown * 0.3));
    tr.lineTo(base + QPointF(crown * 0.18, -trunk * 0.4));
    tr.quadTo(base + QPointF(crown * 0.2, -crown * 0.04), base + QPointF(crown * 0.48, 0));
    tr.closeSubpath();
    pg.shape(tr);
    // A broad, uneven crown with a few apples among the leaves.
    const QPointF t = base + QPointF(0, -trunk - crown * 0.55);
    QPainterPath c = circle(t + QPointF(0, -crown * 0.4), crown * 0.6);
    for (const auto &[o, r] : {std::pair{QPointF(-0.7, 0.0), 0.46}, std::pair{QPointF(0.72, 0.05), 0.5}, std::pair{QPointF(-0.38, 0.32), 0.48},
                               std::pair{QPointF(0.34, 0.34), 0.46}, std::pair{QPointF(-0.55, -0.42), 0.4}, std::pair{QPointF(0.52, -0.4), 0.42}})
        c = c.united(circle(t + o * crown, crown * r));
    pg.shape(c.simplified());
    for (const QPointF &a : {QPointF(-0.55, 0.05), QPointF(0.2, -0.45), QPointF(0.6, 0.2)})
        pg.shape(circle(t + a * crown, crown * 0.13));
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

void frostFlake(Page &pg, QPointF c, double r, double turn, int style)
{
    const auto hexagon = [](QPointF m, double R, double a0) {
        QPolygonF pts;
        for (int j = 0; j < 6; ++j) pts << polar(m, R, a0 + j * 60);
        QPainterPath p;
        p.addPolygon(pts);
        p.closeSubpath();
        return p;
    };
    QPainterPath f = style == 1 ? hexagon(c, r * 0.42, turn + 30) : circle(c, r * 0.2);
    for (int k = 0; k < 6; ++k) {
        const double a = turn + k * 60;
        const QPointF d = polar(QPointF(), 1, a);
        switch (style) {
        case 0:   // fern: a long arm, two pairs of branches swept out towards the tip
            f = f.united(tube(c, c + d * r, r * 0.22));
            for (const double at : {0.45, 0.72})
                for (const double sd : {-1.0, 1.0}) {
                    const QPointF m = c + d * r * at;
                    f = f.united(tube(m, polar(m, r * (at < 0.5 ? 0.34 : 0.24), a + sd * 42), r * 0.18));
                }
            break;
        case 1:   // plate: stubby arms, each ending in a small hexagon
            f = f.united(tube(c, c + d * r * 0.72, r * 0.36)).united(hexagon(c + d * r * 0.8, r * 0.26, a));
            break;
        default: {   // arrows: a straight arm under a broad head
            f = f.united(tube(c, c + d * r * 0.66, r * 0.22));
            const QPointF b = c + d * r * 0.62, n(-d.y(), d.x());   // heads far enough apart to leave wide gaps between them
            f = f.united(polygon({b + n * r * 0.21, c + d * r * 1.02, b - n * r * 0.21}));
            break; }
        }
    }
    pg.shape(f.simplified());
}

void snowyFir(Page &pg, QPointF base, double h)
{
    pg.shape(roundRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.14, h * 0.1, h * 0.16), 6));
    for (int i = 0; i < 3; ++i) {   // the lowest tier first, each higher one over it
        const double w = h * (0.42 - i * 0.1), bot = base.y() - h * (0.1 + i * 0.26), top = bot - h * 0.42;
        pg.shape(polygon({QPointF(base.x() - w, bot), QPointF(base.x(), top), QPointF(base.x() + w, bot)}));
        // snow lying along the tier's lower edge, in soft scallops
        QPainterPath snow;
        snow.moveTo(base.x() - w * 0.55, bot - h * 0.17);   // high enough above the edge to leave a band worth colouring
        for (int k = 0; k < 3; ++k) {
            const double x0 = base.x() - w * 0.55 + k * w * 0.367;
            snow.quadTo(x0 + w * 0.18, bot - h * (k % 2 ? 0.14 : 0.2) + h * 0.08, x0 + w * 0.367, bot - h * 0.17);
        }
        pg.line(snow, kDetail);
    }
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
    tail.cubicTo(bottom + QPointF(s * 0.25, s * 0.3), bottom + QPointF(-s * 0.3, s * 0.55), bottom + QPointF(-s * 0.1, s * 0.9));
    pg.line(tail, kLine);
    for (double at : {0.5, 1.0}) {
        const QPointF p = tail.pointAtPercent(at);
        for (double sx : {-1.0, 1.0})
            pg.shape(polygon({p, p + QPointF(sx * s * 0.25, -s * 0.14), p + QPointF(sx * s * 0.25, s * 0.14)}));
        pg.shape(circle(p, s * 0.1));   // the knot, which the string runs into and out of
    }
    pg.shape(polygon({top, top + QPointF(s * 0.55, s * 0.6), bottom, top + QPointF(-s * 0.55, s * 0.6)}));
    // Spars stopping short of the points, so no corner is pinched shut.
    pg.line(segment(top + QPointF(0, s * 0.15), bottom - QPointF(0, s * 0.15)));
    pg.line(segment(top + QPointF(-s * 0.42, s * 0.6), top + QPointF(s * 0.42, s * 0.6)));
}

} // namespace Outings

namespace Folk {

namespace {

QPointF dir(double deg, double sx) { const double a = deg * M_PI / 180; return {sx * std::sin(a), std::cos(a)}; }

// A limb as one smooth tapering outline: from a (width w0) bending through near `bend`
// to b (width w1), rounded at both ends; no joints show.
QPainterPath taper(QPointF a, QPointF bend, QPointF b, double w0, double w1)
{
    const QPointF c = bend + (bend - (a + b) / 2) * 0.7;
    const auto at = [&](double t) { return a * (1 - t) * (1 - t) + c * 2 * t * (1 - t) + b * t * t; };
    const auto tan = [&](double t) { return (c - a) * 2 * (1 - t) + (b - c) * 2 * t; };
    QList<QPointF> left, right;
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        QPointF d = tan(t);
        const double len = std::hypot(d.x(), d.y());
        if (len < 1e-6) continue;
        d /= len;
        const QPointF nrm(-d.y(), d.x());
        const double w = (w0 + (w1 - w0) * t) / 2;
        left << at(t) + nrm * w;
        right << at(t) - nrm * w;
    }
    QPainterPath p;
    p.moveTo(left.first());
    for (int i = 1; i < left.size(); ++i) p.lineTo(left[i]);
    for (int i = right.size() - 1; i >= 0; --i) p.lineTo(right[i]);
    p.closeSubpath();
    return p.united(circle(a, w0 / 2)).united(circle(b, w1 / 2)).simplified();
}

// A limb bent at a joint: a straight upper piece from a (width w0) to the joint k (width wk),
// a round joint, then a straight tapering lower piece to b (width w1).
QPainterPath jointed(QPointF a, QPointF k, QPointF b, double w0, double wk, double w1)
{
    const QPointF d = (k - a) / std::hypot((k - a).x(), (k - a).y()), n(-d.y(), d.x());
    return polygon({a + n * w0 / 2, k + n * wk / 2, k - n * wk / 2, a - n * w0 / 2}).united(circle(a, w0 / 2))
        .united(circle(k, wk / 2)).united(taper(k, (k + b) / 2, b, wk, w1)).simplified();
}

// A straight piece with square ends: a sleeve or a trouser leg that stops at its hem.
QPainterPath hemmed(QPointF a, QPointF b, double w)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n = QPointF(-d.y(), d.x()) / len * (w / 2);
    return polygon({a + n, b + n, b - n, a - n});
}

// The part of an ellipse above a line: a cap of hair.
QPainterPath capAbove(QPointF c, double rx, double ry, double lineY)
{
    QPainterPath box;
    box.addRect(QRectF(c.x() - rx * 2, c.y() - ry * 2, rx * 4, lineY - (c.y() - ry * 2)));
    return ellipse(c, rx, ry).intersected(box).simplified();
}

} // namespace

void grip(Page &pg, const Drawn &d, bool left, QPointF handle)
{
    const QPointF h = left ? d.leftHand : d.rightHand, f = left ? d.leftDir : d.rightDir;
    const double r = d.handR * 1.12;
    QPointF a = handle.isNull() ? QPointF(-f.y(), f.x()) : handle;
    a /= std::hypot(a.x(), a.y());
    // Local x runs along the handle, local y towards the knuckles (away from the wrist).
    double ny = -a.y() * f.x() + a.x() * f.y() >= 0 ? 1 : -1;
    QTransform t = placing(h, std::atan2(a.y(), a.x()) * 180 / M_PI, 1, ny);
    const int n = d.fingers;
    const double pitch = r * 1.84 / n;   // the fingers share the fist's width
    QPainterPath fist;
    if (d.fist == 1) {   // a big square fist, flat knuckles and a short thumb tucked at the side
        fist = roundRect(QRectF(-r * 1.0, -r * 0.85, r * 2.0, r * 1.75), r * 0.35);
        fist = fist.united(roundRect(QRectF(-r * 1.25, -r * 0.7, r * 0.6, r * 0.9), r * 0.28));
    } else if (d.fist == 2) {   // small round knuckles, the thumb over the top of the fingers
        fist = roundRect(QRectF(-r * 0.9, -r * 0.75, r * 1.8, r * 1.4), r * 0.65);
        for (int k = 0; k < n; ++k) fist = fist.united(circle(QPointF((k - (n - 1) / 2.0) * pitch * 0.95, r * 0.55), pitch * 0.5));
        fist = fist.united(ellipse(QPointF(-r * 0.2, -r * 0.55), r * 0.85, r * 0.3));
    } else {   // plump round knuckles, the thumb along the handle on the wrist side
        fist = roundRect(QRectF(-r * 0.95, -r * 0.8, r * 1.9, r * 1.5), r * 0.7);
        for (int k = 0; k < n; ++k) fist = fist.united(circle(QPointF((k - (n - 1) / 2.0) * pitch, r * 0.5), pitch * 0.63));
        fist = fist.united(roundRect(QRectF(-r * 1.15, -r * 0.85, r * 1.15, r * 0.6), r * 0.3));
    }
    pg.shape(t.map(fist.simplified()));
    // Creases between the fingers, open at the wrist end so they part no cells.
    const double creaseTop = d.fist == 1 ? r * 0.9 : r * 0.76, creaseLen = d.fist == 1 ? r * 0.35 : r * 0.46;
    for (int k = 0; k < n - 1; ++k) {
        const double cx = (k - (n - 2) / 2.0) * pitch * (d.fist == 2 ? 0.95 : 1);
        pg.line(t.map(segment(QPointF(cx, creaseTop), QPointF(cx, creaseTop - creaseLen))), 6);
    }
}

Drawn person(Page &pg, QPointF feet, const Body &b)
{
    const double H = b.height, x = feet.x();
    const bool grown = b.age == Age::Adult || b.age == Age::Elder;
    double headF = 0.26, legF = 0.37, swF = 0.27, neckF = 0.012, armF = 0.078, legWF = 0.1, ua = 0.15;
    switch (b.age) {
    case Age::Toddler: headF = 0.33; legF = 0.28; swF = 0.32; neckF = 0; armF = 0.09; legWF = 0.12; ua = 0.12; break;
    case Age::Child: legF = 0.4; break;
    case Age::Adult: headF = 0.17; legF = 0.45; swF = 0.27; neckF = 0.035; armF = 0.065; legWF = 0.09; ua = 0.17; break;
    case Age::Elder: headF = 0.19; legF = 0.39; swF = 0.27; neckF = 0.045; armF = 0.074; legWF = 0.09; ua = 0.16; break;
    }
    // A toddler's head is round, a grown-up's an upright oval.
    static const double widthByAge[] = {1.0, 0.93, 0.8, 0.82};
    const double ry = H * headF / 2, rx = ry * widthByAge[int(b.age)];
    const double L = H * legF, legW = H * legWF * (b.build > 1 ? 1 + (b.build - 1) * 0.6 : 1), armW = H * armF * std::sqrt(b.build);
    const double shw = H * swF / 2 * (b.build > 1 ? 1 + (b.build - 1) * 0.4 : 1), hw = shw * 0.78 * b.build, bw = shw * b.build;
    const double torsoLen = H - L - 2 * ry - H * neckF;
    const double shoeL = legW * (grown ? 1.3 : 1.45), shoeH = legW * 0.92;

    double hipY = feet.y() - L;
    if (b.pose == Pose::Sit) hipY = b.seatY;
    if (b.pose == Pose::Cross) hipY = feet.y() - legW * 1.05;
    if (b.pose == Pose::Splay) hipY = feet.y() - legW * 1.1;
    if (b.pose == Pose::Run) hipY = feet.y() - L * 0.97;
    const double s = b.stride;
    // Each leg: hip joint, knee, ankle; the viewer's left leg first.
    struct Leg { QPointF hip, knee, ankle; double toe; bool show = true; };
    Leg legs[2];
    for (int i = 0; i < 2; ++i) {
        const double sx = i ? 1 : -1;
        Leg &g = legs[i];
        g.hip = QPointF(x + sx * hw * 0.5, hipY);
        g.toe = sx;
        switch (b.pose) {
        case Pose::Stand:
        {   // feet a little apart, so the space between the legs opens out; under a long dress they stay together
            const double apart = b.legs == Legs::Dress ? 0 : 1;
            g.knee = g.hip + QPointF(sx * legW * (0.1 + 0.1 * apart), L * 0.5);
            g.ankle = QPointF(g.hip.x() + sx * legW * (0.24 + 0.18 * apart), feet.y() - shoeH * 0.6);
            break; }
        case Pose::Walk: {
            const bool front = (sx == s);
            g.knee = g.hip + QPointF(front ? s * L * 0.14 : -s * L * 0.04, L * 0.48);
            g.ankle = QPointF(x + (front ? s * L * 0.3 : -s * L * 0.22), feet.y() - shoeH * 0.6);
            g.toe = s;
            break; }
        case Pose::Run: {
            const bool front = (sx == s);
            if (front) { g.knee = g.hip + QPointF(s * L * 0.2, L * 0.4); g.ankle = g.knee + QPointF(s * L * 0.04, L * 0.45); }
            else { g.knee = g.hip + QPointF(-s * L * 0.08, L * 0.48); g.ankle = g.knee + QPointF(-s * L * 0.2, L * 0.38); }   // pushing off, heel up
            g.toe = s;
            break; }
        case Pose::Sit:
            g.knee = g.hip + QPointF(sx * legW * 0.25, legW * 0.55);
            g.ankle = QPointF(g.hip.x() + sx * legW * 0.35, feet.y() - shoeH * 0.6);
            break;
        case Pose::Splay:   // thighs and shins seen end on, short, the feet well apart
            g.knee = g.hip + QPointF(sx * legW * 0.45, legW * 0.5);
            g.ankle = g.hip + QPointF(sx * legW * 1.0, legW * 0.85);
            break;
        case Pose::Cross:   // knees out wide, each shin crossing in front to the foot under the other knee
            g.knee = QPointF(x + sx * hw * 2.0, hipY + legW * 0.25);
            g.ankle = QPointF(x - sx * hw * 0.75, hipY + legW * 0.8);
            g.toe = -sx;
            break;
        }
    }
    const QPointF hip(x, hipY);
    QTransform up;
    up.translate(hip.x(), hip.y());
    up.rotate(b.lean);
    up.translate(-hip.x(), -hip.y());
    const auto U = [&](const QPainterPath &p) { return up.map(p); };
    const auto UP = [&](QPointF p) { return up.map(p); };

    const double shoulderY = hipY - torsoLen;
    // Where an arm leaves the body: a hanging arm sits out at the side, its top rounding off the shoulder.
    const auto shoulderOf = [&](const Arm &a, double sx) {
        const double out = a.shoulder < 25 ? armW * 0.45 : 0;
        return QPointF(x + sx * (shw - armW * 0.5 + out), shoulderY + std::max(armW * 0.6, shw * 0.45 * 0.8));
    };
    const QPointF headC(x, shoulderY - H * neckF - ry + (grown ? 0 : ry * 0.2));
    Drawn out;
    out.head = UP(headC);
    out.headR = ry;
    out.hip = hip;
    out.handR = armW * 0.62;
    out.fingers = b.age == Age::Toddler ? 3 : 4;
    switch (b.age) {
    case Age::Toddler: out.fist = 0; break;
    case Age::Child: out.fist = (int(b.hair) + int(b.top)) % 2 ? 2 : 0; break;
    case Age::Adult: out.fist = 2; break;
    case Age::Elder: out.fist = int(b.hair) % 2 ? 2 : 1; break;
    }

    // Hair that hangs behind the body.
    const QPointF hc = headC;
    // A bob: one rounded silhouette cut off at the jaw; its top half comes again over the face as the fringe.
    const auto bobAbove = [&](double lineY) {
        QPainterPath box;
        box.addRect(QRectF(hc.x() - rx * 3, hc.y() - ry * 3, rx * 6, lineY - (hc.y() - ry * 3)));
        return ellipse(hc + QPointF(0, -ry * 0.05), rx * 1.4, ry * 1.2).intersected(box).simplified();
    };
    // Curls all round the head: the mop seen behind the face.
    const auto curlMop = [&] {
        QPainterPath p = ellipse(hc + QPointF(0, -ry * 0.05), rx * 1.05, ry * 1.02);
        for (int i = 0; i < 10; ++i) {
            const double a = (160 + i * 24) * M_PI / 180;
            p = p.united(circle(hc + QPointF(rx * 1.02 * std::cos(a), ry * 1.0 * std::sin(a)), rx * 0.34));
        }
        return p.simplified();
    };
    auto backHair = [&]() {
        switch (b.hair) {
        case Hair::Bob: pg.shape(U(bobAbove(hc.y() + ry * 0.62))); break;
        case Hair::Long: {
            QPainterPath p;
            // Full hair standing well clear of the fringe all round, so no sliver runs between them.
            p.moveTo(hc + QPointF(-rx * 1.5, -ry * 0.2));
            p.cubicTo(hc + QPointF(-rx * 1.55, -ry * 1.85), hc + QPointF(rx * 1.55, -ry * 1.85), hc + QPointF(rx * 1.5, -ry * 0.2));
            p.cubicTo(hc + QPointF(rx * 1.58, ry * 0.8), hc + QPointF(rx * 1.62, ry * 1.7), hc + QPointF(rx * 1.4, ry * 2.1));
            p.lineTo(hc + QPointF(-rx * 1.4, ry * 2.1));
            p.cubicTo(hc + QPointF(-rx * 1.62, ry * 1.7), hc + QPointF(-rx * 1.58, ry * 0.8), hc + QPointF(-rx * 1.5, -ry * 0.2));
            pg.shape(U(p));
            break; }
        case Hair::Wavy: {
            QList<QPointF> pts;
            for (int i = 0; i <= 12; ++i) {
                const double a = (200 + i * 140.0 / 12) * M_PI / 180;   // from lower left round over the top
                const double r = 1.25 + 0.22 * std::max(0.0, -std::sin(a)) + (i % 2 ? 0.1 : 0);   // fuller on top, clear of the fringe, in waves
                pts << hc + QPointF(rx * r * std::cos(a) * 1.2, ry * r * std::sin(a));
            }
            for (int k = 0; k < 5; ++k) pts << hc + QPointF(rx * (1.62 - (k % 2) * 0.16), ry * (0.05 + k * 0.28));   // waves down each side
            for (int k = 4; k >= 0; --k) pts << hc + QPointF(-rx * (1.62 - (k % 2) * 0.16), ry * (0.05 + k * 0.28));
            pg.shape(U(smoothClosed(pts)));
            break; }
        case Hair::Bun: pg.shape(U(circle(hc + QPointF(0, -ry * 1.12), rx * 0.45))); break;
        case Hair::Ponytail: {
            pg.shape(U(leaf(hc + QPointF(rx * 0.75, -ry * 0.75), hc + QPointF(rx * 1.75, ry * 0.85), rx * 0.75)));
            break; }
        case Hair::Braids: break;   // drawn in front of the shoulders, with the head
        case Hair::Bunches:
            for (double sx : {-1.0, 1.0}) pg.shape(U(leaf(hc + QPointF(sx * rx * 0.8, -ry * 0.45), hc + QPointF(sx * rx * 1.85, ry * 0.1), rx * 0.6)));
            break;
        case Hair::BaldTufts:
            for (double sx : {-1.0, 1.0}) {
                QList<QPointF> t;
                for (int i = 0; i < 7; ++i) {
                    const double a = (-60 + i * 25) * M_PI / 180, r = i % 2 ? 0.4 : 0.54;
                    t << hc + QPointF(sx * (rx * 0.95 + rx * r * std::cos(a)), -ry * 0.25 + ry * r * std::sin(a));
                }
                t << hc + QPointF(sx * rx * 0.7, ry * 0.1) << hc + QPointF(sx * rx * 0.7, -ry * 0.5);
                pg.shape(U(smoothClosed(t)));
            }
            break;
        case Hair::Curls: pg.shape(U(curlMop())); break;
        default: break;
        }
    };

    // Footwear, each kind its own cut. Side-on kinds show the toe turned out (toe: +1 to the right);
    // the front-on kinds (wellies, clogs) face us whichever way the foot turns.
    auto footwear = [&](QPointF at, double toe, double turn) {
        // No two people share a last: length, height and the strap's place vary with who wears them.
        const double vary = std::fmod(H * 0.618 + int(b.hair) * 0.37 + int(b.legs) * 0.21, 1.0);
        const double Lh = shoeL * (1.0 + 0.22 * vary), Hh = shoeH * (1.08 - 0.16 * vary);
        const auto P = [&](double u, double v) { return QPointF(u * Lh, v * Hh); };
        if (b.shoes == Shoes::Wellies || b.shoes == Shoes::Clogs) {
            QTransform t = placing(at, turn * 0.3, 1, 1);
            const double w = legW * (b.shoes == Shoes::Wellies ? 1.25 : 1.35);
            QPainterPath sh;
            if (b.shoes == Shoes::Wellies) {   // a tall rubber boot seen from the front, its foot a broad round toe
                sh = roundRect(QRectF(-w * 0.5, -Hh * 1.9, w, Hh * 2.1), w * 0.18)
                         .united(ellipse(QPointF(0, Hh * 0.1), w * 0.62, Hh * 0.52)).simplified();
                QPainterPath cut;
                cut.addRect(QRectF(-w, Hh * 0.5, 2 * w, Hh));
                sh = sh.subtracted(cut);
                pg.shape(t.map(sh));
                pg.line(t.map(segment(QPointF(-w * 0.5, -Hh * 1.35), QPointF(w * 0.5, -Hh * 1.35))), kDetail);   // the rim's band
            } else {   // a clog from the front: a round-toed dome on a flat sole
                QPainterPath c;
                c.moveTo(-w * 0.62, Hh * 0.5);
                c.cubicTo(-w * 0.7, -Hh * 0.55, w * 0.7, -Hh * 0.55, w * 0.62, Hh * 0.5);
                c.closeSubpath();
                pg.shape(t.map(c));
                pg.line(t.map(arc(QPointF(0, -Hh * 0.14), w * 0.32, Hh * 0.34, 180, 180)), kDetail);   // the instep's edge
            }
            return;
        }
        QTransform t = placing(at, turn, toe, 1);
        QPainterPath sh;
        switch (b.shoes) {
        case Shoes::Trainers:   // long and chunky, the toe rising off a thick sole
            sh.moveTo(P(-0.3, -0.5));
            sh.lineTo(P(0.06, -0.46));
            sh.cubicTo(P(0.36, -0.3), P(0.8, -0.18), P(0.8, 0.22));
            sh.lineTo(P(0.8, 0.5));
            sh.lineTo(P(-0.34, 0.5));
            sh.lineTo(P(-0.34, 0.05));
            sh.closeSubpath();
            break;
        case Shoes::Laced:   // a low, square-toed grown-up's shoe with a heel block
            sh.moveTo(P(-0.3, -0.4));
            sh.lineTo(P(0.1, -0.38));
            sh.lineTo(P(0.5, -0.1));
            sh.quadTo(P(0.72, -0.04), P(0.74, 0.3));
            sh.lineTo(P(0.74, 0.5));
            sh.lineTo(P(-0.36, 0.5));
            sh.lineTo(P(-0.36, -0.1));
            sh.closeSubpath();
            break;
        default: {
            const bool low = b.shoes == Shoes::Slippers, strap = b.shoes == Shoes::Round;
            const double tipU = strap ? 0.56 : 0.72;   // a bar shoe is short and round
            sh.moveTo(P(-0.3, low ? -0.15 : -0.5));
            sh.lineTo(P(0.04, low ? -0.2 : -0.52));
            sh.cubicTo(P(0.3, -0.3), P(tipU - 0.14, -0.12), P(tipU, 0.18));
            sh.cubicTo(P(tipU + 0.04, 0.42), P(tipU - 0.04, 0.5), P(tipU - 0.16, 0.5));
            sh.lineTo(P(-0.3, 0.5));
            sh.cubicTo(P(-0.4, 0.5), P(-0.36, 0.0), P(-0.3, low ? -0.15 : -0.5));
            sh.closeSubpath();
            break; }
        }
        if (b.shoes == Shoes::Boots)   // a shaft up the shin, turned down at the top
            sh = sh.united(roundRect(QRectF(P(-0.34, -1.05), P(0.2, 0.0)), Hh * 0.12)).simplified();
        pg.shape(t.map(sh));
        switch (b.shoes) {
        case Shoes::Round:   // a strap over the instep
            pg.line(t.map(segment(P(0.02 + 0.08 * vary, -0.45), P(0.06 + 0.08 * vary, 0.46))), kDetail);
            break;
        case Shoes::Laced:   // the lacing down the instep
            pg.line(t.map(segment(P(0.1, -0.38), P(0.34, 0.12))), kDetail);
            break;
        case Shoes::Slippers:   // a soft turned-down top
            pg.line(t.map(arc(P(-0.08, -0.17), Lh * 0.24, Hh * 0.42, 200, 140)), kDetail);
            break;
        default: break;
        }
    };
    // Legs, shoes and what covers them.
    const bool bareShins = b.legs == Legs::Shorts || b.legs == Legs::Skirt || b.legs == Legs::Dress;
    // A knee bent hard (a running stride) shows its joint; a straighter leg is one smooth taper.
    const auto legShape = [&](const Leg &g, double w0, double w1) {
        const QPointF t = g.knee - g.hip, sh = g.ankle - g.knee;
        const double bend = std::abs(std::atan2(t.x() * sh.y() - t.y() * sh.x(), t.x() * sh.x() + t.y() * sh.y())) * 180 / M_PI;
        if (bend > 35) return jointed(g.hip + QPointF(0, -legW * 0.3), g.knee, g.ankle, w0, (w0 + w1) / 2, w1);
        return taper(g.hip + QPointF(0, -legW * 0.3), g.knee, g.ankle, w0, w1);
    };
    auto drawLeg = [&](const Leg &g) {
        if (bareShins) {
            pg.shape(legShape(g, legW * 0.8, legW * 0.62));
        } else {   // trousers full enough at the top to carry on from the hips, with no step where they meet
            pg.shape(legShape(g, std::max(legW * 1.1, hw * 1.04), legW * 0.86));
        }
        // The shoe over the ankle, toe turned the way the foot points; it hides the leg's round end.
        const QPointF down = (g.ankle - g.knee) / std::hypot((g.ankle - g.knee).x(), (g.ankle - g.knee).y());
        const double lift = 0.3;
        const QPointF shoe = g.ankle + down * shoeH * lift;
        const double most = b.pose == Pose::Run ? 28.0 : 55.0;   // a foot kicked back still reads as a foot, its sole near the ground
        const double turn = std::clamp(std::atan2(down.x(), down.y()) * -180 / M_PI, -most, most);
        footwear(shoe, g.toe, turn);
    };
    // Whatever lies behind (a horizon, a wall's foot) stops at the legs rather than showing between them.
    if (b.pose == Pose::Stand || b.pose == Pose::Walk || b.pose == Pose::Run) {
        QPainterPath gap = polygon({legs[0].hip, legs[0].knee, legs[0].ankle, QPointF(legs[0].ankle.x(), feet.y()),
                                    QPointF(legs[1].ankle.x(), feet.y()), legs[1].ankle, legs[1].knee, legs[1].hip});
        gap.setFillRule(Qt::WindingFill);
        pg.tone(gap, 255);
    }
    // Likewise between a lowered arm and the body, down to the hand.
    for (const auto &[a, sx] : {std::pair{b.left, -1.0}, std::pair{b.right, 1.0}}) {
        if (a.shoulder >= 60) continue;
        const QPointF S = shoulderOf(a, sx);
        const QPointF E = S + dir(a.shoulder, sx) * H * ua, Hn = E + dir(a.shoulder + a.elbow, sx) * H * ua * 0.92;
        QPainterPath gap = polygon({S, E, Hn, Hn + QPointF(0, armW), QPointF(x, Hn.y() + armW), QPointF(x, S.y())});
        gap.setFillRule(Qt::WindingFill);
        QTransform lean;
        lean.translate(x, hipY);
        lean.rotate(b.lean);
        lean.translate(-x, -hipY);
        pg.tone(lean.map(gap), 255);
    }
    // The leg the body turns from goes first.
    if (b.pose == Pose::Run || b.pose == Pose::Walk) {
        drawLeg(legs[s > 0 ? 0 : 1]);
        drawLeg(legs[s > 0 ? 1 : 0]);
    } else if (b.pose != Pose::Splay && b.pose != Pose::Cross) {
        drawLeg(legs[0]);
        drawLeg(legs[1]);
    }
    if (b.legs == Legs::Shorts && b.pose != Pose::Splay && b.pose != Pose::Cross) {
        // One pair of shorts: a seat across the hips, each leg of it long enough below the top to colour.
        QPainterPath shorts = roundRect(QRectF(x - hw * 0.5 - legW * 0.5, hipY - legW * 0.6, hw + legW * 1.0, legW * 1.4), legW * 0.2);
        for (const Leg &g : legs) {
            const QPointF kd = g.knee - g.hip;
            const double t = std::max(0.7, legW * 1.45 / std::max(1.0, std::hypot(kd.x(), kd.y())));
            shorts = shorts.united(hemmed(g.hip + QPointF(0, -legW * 0.6), g.hip + kd * t, legW * 1.15));
        }
        pg.shape(shorts.simplified());
    }
    if (b.pose == Pose::Sit && !bareShins) {   // the knees come towards us over the seat's edge: one lap, parted between the knees
        const double kr = std::max(legW * 0.68, std::abs(legs[1].knee.x() - legs[0].knee.x()) / 2 + legW * 0.15);
        const double ky = legs[0].knee.y() + legW * 0.15, kx0 = legs[0].knee.x() - kr * 0.85, kx1 = legs[1].knee.x() + kr * 0.85;
        QPainterPath lap;
        lap.moveTo(kx0 + legW * 0.3, ky - legW * 0.5);
        lap.lineTo(kx1 - legW * 0.3, ky - legW * 0.5);
        lap.quadTo(kx1 + legW * 0.05, ky - legW * 0.45, kx1, ky + legW * 0.1);
        lap.quadTo(kx1 - legW * 0.1, ky + legW * 0.55, (kx1 + x) / 2, ky + legW * 0.55);
        lap.quadTo(x + legW * 0.1, ky + legW * 0.55, x, ky + legW * 0.35);
        lap.quadTo(x - legW * 0.1, ky + legW * 0.55, (kx0 + x) / 2, ky + legW * 0.55);
        lap.quadTo(kx0 + legW * 0.1, ky + legW * 0.55, kx0, ky + legW * 0.1);
        lap.quadTo(kx0 - legW * 0.05, ky - legW * 0.45, kx0 + legW * 0.3, ky - legW * 0.5);
        lap.closeSubpath();
        pg.shape(lap);
        pg.line(segment(QPointF(x, ky + legW * 0.35), QPointF(x, ky - legW * 0.05)), kDetail);   // where the thighs meet, open at the top
    }

    backHair();
    // Neck.
    pg.shape(U(roundRect(QRectF(x - rx * 0.35, hc.y() + ry * 0.6, rx * 0.7, shoulderY - hc.y() - ry * 0.6 + H * 0.03), rx * 0.1)));
    // A skirt starts at the waist and flares to the knees; a dress's under the bodice.
    const double waistY = hipY - torsoLen * 0.18;
    const double hemY = b.pose == Pose::Cross ? hipY + legW * 0.5 : (b.pose == Pose::Sit || b.pose == Pose::Splay) ? hipY + legW * 0.8 : hipY + L * 0.42;
    const double flare = hw * 1.8;
    const QPainterPath skirt = [&] {
        QPainterPath p;
        p.moveTo(x - hw * 0.95, waistY);
        p.lineTo(x + hw * 0.95, waistY);
        p.quadTo(x + flare * 0.95, (waistY + hemY) / 2, x + flare, hemY);
        p.quadTo(x, hemY + legW * 0.35, x - flare, hemY);
        p.quadTo(x - flare * 0.95, (waistY + hemY) / 2, x - hw * 0.95, waistY);
        p.closeSubpath();
        return p;
    }();
    if (b.legs == Legs::Dress) pg.shape(skirt);
    // The body: shoulders, a belly as round as the build, hips. Each kind of person has their own
    // outline: a toddler's egg, a child's straight trunk, a slim grown-up's waist, a stout one's
    // barrel, an old one's sloping shoulders and low belly.
    const double top = shoulderY, bot = b.legs == Legs::Dress ? waistY + legW * 0.2 : hipY + legW * 0.4, sr = shw * 0.45;
    double slope = 1.1, c1 = shw, c2 = bw;
    switch (b.age) {
    case Age::Toddler: slope = 1.5; c1 = shw * 1.12; c2 = bw * 1.12; break;
    case Age::Child:
        if (b.build < 0.97) { slope = 0.9; c1 = shw * 0.86; c2 = hw * 1.35; }   // a slight child in a smock that flares to its hem
        else if (b.build > 1.05) { slope = 1.3; c1 = shw * 1.1; c2 = bw * 1.12; }   // a sturdy one, round in the middle
        break;
    case Age::Adult:
        if (b.build > 1.05) { slope = 0.9; c1 = shw * 1.12; c2 = bw * 1.08; }
        else { c1 = shw * 0.62; c2 = hw * 1.45; }
        break;
    case Age::Elder: slope = 1.7; c1 = shw * 1.02; c2 = bw * 1.14; break;
    }
    if (b.belt) { c1 = std::min(c1, shw * 0.92); c2 = std::min(c2, hw * 0.96); }   // a belt pulls in the waist
    QPainterPath torso;
    torso.moveTo(x - shw * 0.35, top);
    torso.lineTo(x + shw * 0.35, top);
    torso.quadTo(x + shw * 0.95, top + sr * 0.1, x + shw, top + sr * slope);
    torso.cubicTo(x + c1, top + torsoLen * 0.45, x + c2, top + torsoLen * 0.75, x + hw, bot);
    torso.lineTo(x - hw, bot);
    torso.cubicTo(x - c2, top + torsoLen * 0.75, x - c1, top + torsoLen * 0.45, x - shw, top + sr * slope);
    torso.quadTo(x - shw * 0.95, top + sr * 0.1, x - shw * 0.35, top);
    torso.closeSubpath();
    pg.shape(U(torso));
    // What the top looks like.
    const double D = kDetail;
    switch (b.top) {
    case Top::Stripes: {
        pg.painter().save();
        pg.painter().setClipPath(U(torso));
        for (double y = top + torsoLen * 0.25; y < bot - torsoLen * 0.1; y += torsoLen * 0.2)
            pg.line(U(segment(QPointF(x - bw * 1.5, y), QPointF(x + bw * 1.5, y))), D);
        pg.painter().restore();
        pg.line(U(torso), kLine);
        break; }
    case Top::Collar: {   // a round collar of two lobes meeting under the chin
        QPainterPath lobes;
        for (double sx : {-1.0, 1.0})
            lobes = lobes.united(rotated(ellipse(QPointF(x + sx * rx * 0.34, top + rx * 0.3), rx * 0.4, rx * 0.27), QPointF(x + sx * rx * 0.34, top + rx * 0.3), sx * 20));
        pg.shape(U(lobes.simplified()), D);
        break; }
    case Top::Buttons:
        for (int k = 0; k < 3; ++k) pg.shape(U(circle(QPointF(x, top + torsoLen * (0.28 + k * 0.22)), std::max(24.0, H * 0.026))), D);
        break;
    case Top::Cardigan:
        pg.line(U(segment(QPointF(x, top), QPointF(x, bot))), D);
        for (int k = 0; k < 3; ++k) pg.shape(U(circle(QPointF(x - rx * 0.35, top + torsoLen * (0.3 + k * 0.22)), std::max(24.0, H * 0.026))), D);
        pg.shape(U(roundRect(QRectF(x + bw * 0.35, top + torsoLen * 0.55, bw * 0.42, torsoLen * 0.25), 10)), D);
        break;
    case Top::Tie:   // the tie first, its knot tucked under the shirt collar's two points
        pg.shape(U(polygon({QPointF(x - rx * 0.24, top + rx * 0.2), QPointF(x + rx * 0.24, top + rx * 0.2), QPointF(x + rx * 0.4, top + torsoLen * 0.6),
                            QPointF(x, top + torsoLen * 0.72), QPointF(x - rx * 0.4, top + torsoLen * 0.6)})), D);
        for (double sx : {-1.0, 1.0})
            pg.shape(U(polygon({QPointF(x, top), QPointF(x + sx * rx * 0.58, top), QPointF(x + sx * rx * 0.62, top + rx * 0.46), QPointF(x, top + rx * 0.34)})), D);
        break;
    case Top::Apron:
        pg.shape(U(roundRect(QRectF(x - shw * 0.6, top + torsoLen * 0.18, shw * 1.2, bot - top - torsoLen * 0.18 + L * 0.25), 24)), D);
        pg.shape(U(roundRect(QRectF(x - shw * 0.35, top + torsoLen * 0.62, shw * 0.7, torsoLen * 0.24), 12)), D);
        break;
    case Top::Jumper:
        { const double hem = std::max(torsoLen * 0.16, 52.0); pg.shape(U(roundRect(QRectF(x - bw * 0.98, bot - hem, bw * 1.96, hem), 12)), D); }
        pg.line(U(arc(QPointF(x, top), rx * 0.5, rx * 0.52, 180, 180)), D);   // a round neckline deep enough to colour
        break;
    case Top::Vest:
        {
            QPainterPath v(QPointF(x - shw * 0.45, top));
            v.lineTo(x, top + torsoLen * 0.4);
            v.lineTo(x + shw * 0.45, top);
            pg.line(U(v), D);
        }
        break;
    case Top::Hoodie: {   // the hood lying round the neck, a pouch pocket across the belly
        QPainterPath hood;
        hood.moveTo(x - rx * 0.95, top + rx * 0.05);
        hood.quadTo(x, top + rx * 1.5, x + rx * 0.95, top + rx * 0.05);
        pg.line(U(hood), D);
        const double py = top + torsoLen * 0.56, ph = torsoLen * 0.3;
        QPainterPath pouch;
        pouch.moveTo(x - bw * 0.45, py);
        pouch.lineTo(x + bw * 0.45, py);
        pouch.lineTo(x + bw * 0.62, py + ph);
        pouch.lineTo(x - bw * 0.62, py + ph);
        pouch.closeSubpath();
        pg.shape(U(pouch), D);
        break; }
    case Top::Plain: break;
    }
    if (b.belt) {   // a belt where the trousers start, a square buckle at the front
        const double by = hipY - torsoLen * 0.12, bh = std::max(44.0, torsoLen * 0.13);
        QPainterPath band;
        band.addRect(QRectF(x - bw * 2, by - bh / 2, bw * 4, bh));
        pg.shape(U(band.intersected(torso).simplified()), D);
        pg.shape(U(roundRect(QRectF(x - bh * 0.75, by - bh * 0.7, bh * 1.5, bh * 1.4), 8)), D);
    }
    if (b.legs == Legs::Skirt) pg.shape(skirt);
    if (b.pose == Pose::Cross) {   // the thighs out to the knees, the far shin, the near shin over it, and the soles turned up
        const double w = legW * (bareShins ? 0.85 : 1.1);
        // The thighs as one lap, and only the near shin across it: the far one is hidden behind, so the legs read
        // as a lap with a shin over it rather than a knot of overlapping shapes.
        QPainterPath lap;
        for (const Leg &g : legs) lap = lap.united(taper(g.hip + QPointF(0, -legW * 0.2), (g.hip + g.knee) / 2 + QPointF(0, -legW * 0.1), g.knee, w * 1.15, w));
        lap = lap.united(ellipse(QPointF(x, hipY + legW * 0.1), hw * 1.0, legW * 0.45));   // no notch between the thighs
        pg.shape(lap.simplified());
        const Leg &near = legs[1];
        pg.shape(taper(near.knee, (near.knee + near.ankle) / 2 + QPointF(0, legW * 0.12), near.ankle, w, w * 0.85));
        for (const Leg &g : legs) {
            const QPointF sole = g.ankle + QPointF(g.toe * legW * 0.3, legW * 0.02);
            pg.shape(rotated(ellipse(sole, legW * 0.62, legW * 0.42), sole, -g.toe * 12));
        }
    }
    if (b.pose == Pose::Splay)   // each leg out to a foot standing on its heel, its sole towards us
        for (const Leg &g : legs) {
            pg.shape(taper(g.hip, g.knee, g.ankle, legW * 1.5, legW * 1.0));   // broad at the hip, so no chink is left at the hem's corner
            const QPointF sole = g.ankle + QPointF(g.toe * legW * 0.12, -legW * 0.1);
            // A bare sole, broad at the toes and narrow at the heel, the toes plump bumps along its top in one outline.
            QPainterPath foot = ellipse(sole + QPointF(0, -legW * 0.06), legW * 0.5, legW * 0.58)
                                    .united(ellipse(sole + QPointF(0, legW * 0.3), legW * 0.36, legW * 0.34));
            for (int k = 0; k < 4; ++k) {
                const double a = (-90 + (k - 1.5) * 26 * -g.toe) * M_PI / 180, rr = legW * (0.2 - 0.025 * k);
                foot = foot.united(circle(sole + QPointF(std::cos(a) * legW * 0.5, -legW * 0.06 + std::sin(a) * legW * 0.56), rr));
            }
            pg.shape(rotated(foot.simplified(), sole, g.toe * 14));
        }
    if (b.legs == Legs::Overalls) {
        // The bib, and below the waist the dungarees fill the body from side to side, so no strip
        // of shirt runs down beside the bib.
        QPainterPath waist;
        waist.addRect(QRectF(x - H, top + torsoLen * 0.62, 2 * H, H));
        const QPainterPath dungarees = roundRect(QRectF(x - shw * 0.55, top + torsoLen * 0.35, shw * 1.1, torsoLen * 0.4), 14)
                                           .united(torso.intersected(waist)).simplified();
        pg.shape(U(dungarees), D);
        for (double sx : {-1.0, 1.0}) {
            const double sw = rx * 0.58, mid = std::max(shw * 0.5, sw / 2 + 24);   // the straps keep well apart
            pg.shape(U(roundRect(QRectF(x + sx * mid - sw / 2, top, sw, torsoLen * 0.37), 8)), D);
        }
    }
    // Arms: an upper arm and a forearm, short sleeves on children, a mitten hand.
    const int kidHand = (int(b.hair) + int(b.top) + int(b.shoes)) % 3;   // children's open hands differ from child to child
    auto arm = [&](const Arm &a, double sx) {
        // Straight upper arm and forearm meeting at a rounded elbow; the arm grows out of the
        // body's side, so no round joint sits on the shoulder.
        const double wU = armW * 1.12, wE = armW * 0.95, wF = armW * 0.82;
        const QPointF S = shoulderOf(a, sx);
        const QPointF E = S + dir(a.shoulder, sx) * H * ua;
        const QPointF Hn = E + dir(a.shoulder + a.elbow, sx) * H * ua * 0.92;
        const QPointF du = (E - S) / std::hypot((E - S).x(), (E - S).y()), nu(-du.y(), du.x());
        // Upper arm and forearm, each tapering, meeting at a rounded elbow.
        const QPainterPath upper = polygon({S + nu * wU / 2, E + nu * wE / 2, E - nu * wE / 2, S - nu * wU / 2}).united(circle(S, wU / 2));
        const QPainterPath limb = upper.subtracted(torso).united(circle(E, wE / 2)).united(taper(E, (E + Hn) / 2, Hn, wE, wF)).simplified();
        pg.shape(U(limb));
        if (b.age == Age::Child && b.top != Top::Jumper && b.top != Top::Cardigan && b.top != Top::Hoodie) {
            // A short sleeve with a straight hem, flaring a little.
            const QPointF hem = S + (E - S) * 0.5;
            QPainterPath sleeve = polygon({S + nu * wU * 0.62, hem + nu * wU * 0.74, hem - nu * wU * 0.74, S - nu * wU * 0.62})
                                      .united(circle(S, wU * 0.62)).subtracted(torso);
            if (a.shoulder < 60) {   // a lowered arm's sleeve hugs the round of the shoulder, no wing standing up off it
                QPainterPathStroker grow;
                grow.setWidth(wU * 1.1);
                grow.setJoinStyle(Qt::RoundJoin);
                sleeve = sleeve.intersected(torso.united(grow.createStroke(torso)));
            }
            pg.shape(U(sleeve.simplified()));
        }
        QPointF f = Hn - E;
        f /= std::hypot(f.x(), f.y());
        (sx < 0 ? out.leftDir : out.rightDir) = up.map(QLineF(Hn, Hn + f)).p2() - UP(Hn);
        if (a.holds) return UP(Hn);   // grip() closes this hand round what it holds
        // An open hand: a palm, fingers as suit the hand's owner (or one pointing), the thumb out towards the body's side.
        const QPointF across(-f.y(), f.x());
        const double side = (across.x() * -sx >= 0) ? 1 : -1;
        const double r = out.handR * 1.1;
        const QPointF palm = Hn + f * r * 0.3;
        QPainterPath hand = circle(palm, r * 0.8);
        const double fa = std::atan2(f.y(), f.x()) * 180 / M_PI;
        if (a.points) {   // the fingers curled in, one finger out straight
            hand = hand.united(tube(palm, palm + f * r * 1.9, std::max(r * 0.48, 24.0)));
            for (int k = 0; k < 3; ++k) hand = hand.united(circle(palm + f * r * 0.45 - across * side * r * (0.05 + k * 0.3), r * 0.34));
        } else if (b.age == Age::Toddler) {   // a chubby mitten: the fingers one round lobe
            hand = hand.united(ellipse(palm + f * r * 0.75, r * 0.85, r * 0.85));
        } else if (b.age == Age::Child && kidHand == 1) {   // fingers held together in a round paddle
            hand = hand.united(rotated(ellipse(palm + f * r * 0.8, r * 0.95, r * 0.72), palm + f * r * 0.8, fa));
        } else if (b.age == Age::Child && kidHand == 2) {   // three plump fingers spread wide
            for (int k = 0; k < 3; ++k)
                hand = hand.united(tube(palm + across * (k - 1) * r * 0.3, polar(palm + across * (k - 1) * r * 0.45, r * (1.35 - std::abs(k - 1) * 0.15), fa + (k - 1) * 24), r * 0.56));
        } else {
            // Fingers fanned, the middle ones longest; a grown-up's longer and slimmer, spread wider.
            const bool old = b.age == Age::Elder;   // an old hand's fingers held closer together
            const double reach = grown ? (old ? 1.5 : 1.65) : 1.45, thick = grown ? 0.42 : 0.46, fan = old ? 8 : grown ? 16 : 12;
            for (int k = 0; k < 4; ++k) {
                const double o = k - 1.5, len = r * (reach - std::abs(o) * 0.18);
                hand = hand.united(tube(palm + across * o * r * 0.2, polar(palm + across * o * r * 0.36, len, fa + o * fan), r * thick));
            }
        }
        if (!a.points) hand = hand.united(tube(palm, polar(palm, r * 1.2, fa + side * 75), r * 0.46));   // a pointing hand keeps its thumb folded
        pg.shape(U(hand.simplified()));
        return UP(Hn);
    };
    out.leftHand = arm(b.left, -1);
    out.rightHand = arm(b.right, 1);
    if (b.scarf) {
        pg.shape(U(roundRect(QRectF(x - rx * 0.9, top - rx * 0.3, rx * 1.8, rx * 0.72), rx * 0.3)));
        pg.shape(U(roundRect(QRectF(x + rx * 0.15, top, rx * 0.58, torsoLen * 0.55), rx * 0.2)));
    }

    if (b.hair == Hair::Braids)   // two plaits falling in front of the shoulders, a ribbon bow near each end
        for (double sx : {-1.0, 1.0}) {
            const QPointF from = hc + QPointF(sx * rx * 0.92, ry * 0.2), to = hc + QPointF(sx * rx * 1.12, ry * 1.75);
            pg.shape(U(taper(from, (from + to) / 2 + QPointF(sx * rx * 0.12, 0), to, rx * 0.5, rx * 0.3)));
            const QPointF bow = from + (to - from) * 0.82;
            QPainterPath ribbon;
            for (const double bx : {-1.0, 1.0})
                ribbon = ribbon.united(polygon({bow, bow + QPointF(bx * rx * 0.58, -ry * 0.3), bow + QPointF(bx * rx * 0.58, ry * 0.3)}));
            pg.shape(U(ribbon.united(circle(bow, rx * 0.1)).simplified()));
        }
    // The head: ears where the hair leaves them out, the face, then the hair over the top.
    const bool ears = (b.hair == Hair::Spiky || b.hair == Hair::Short || b.hair == Hair::Tuft
                       || b.hair == Hair::Bun) && b.hat != Hat::Cap;
    if (ears)
        for (double sx : {-1.0, 1.0})
            {   // small ears that still stand far enough out from the face to colour
            const double er = std::max(rx * 0.18, 24.0);
            if (b.age == Age::Toddler)   // a baby's ears are small, set low and close: round ones high up read as a monkey's
                pg.shape(U(ellipse(hc + QPointF(sx * (rx + er * 0.4), ry * 0.14), er * 0.78, er * 1.2)));
            else
                pg.shape(U(ellipse(hc + QPointF(sx * (rx + er * 0.3), -ry * 0.02), er, std::max(ry * 0.22, er * 1.25))));
        }
    // Each face its own shape: the lower half wider or narrower than the upper.
    double jaw = b.jaw;
    if (jaw <= 0) {
        static const double byHair[] = {0.92, 1.0, 1.06, 0.86, 1.04, 1.1, 0.97, 0.9, 0.95, 1.08, 0.88, 1.02, 0.9, 0.94, 1.0};
        jaw = byHair[int(b.hair)] * (b.build > 1.05 ? 1.06 : 1.0);
    }
    QPainterPath headShape;
    {
        const QRectF upper(hc.x() - rx, hc.y() - ry, rx * 2, ry * 2);
        // An older face has a longer jaw; a toddler's chubby cheeks round out low.
        const double lrx = rx * jaw * (b.age == Age::Toddler ? 1.04 : 1.0);
        const double lry = ry * (b.age == Age::Elder ? 1.14 : b.age == Age::Adult ? 1.08 : jaw < 1 ? 1.06 : 0.96);
        const QRectF lower(hc.x() - lrx, hc.y() - lry, lrx * 2, lry * 2);
        headShape.moveTo(hc.x() + rx, hc.y());
        headShape.arcTo(upper, 0, 180);
        headShape.lineTo(hc.x() - lrx, hc.y());
        headShape.arcTo(lower, 180, 180);
        headShape.closeSubpath();
    }
    pg.shape(U(headShape));
    const double eyeY = hc.y() + (grown ? 0 : ry * 0.1), ex = rx * (b.glasses ? 0.44 : 0.38), er = rx * 0.1;
    const double fw = std::max(6.0, rx * 0.07);
    for (double sx : {-1.0, 1.0}) {
        const QPointF e(x + sx * ex, eyeY);
        pg.tone(U(circle(e + QPointF(sx * rx * 0.15, ry * 0.32), rx * 0.15)), 215);
        const bool wink = b.eyes == Eyes::Wink && sx > 0;
        if (b.eyes == Eyes::Happy || wink) pg.line(U(arc(e + QPointF(0, er * 0.6), er * 1.3, er * 1.1, 20, 140)), fw);
        else if (b.eyes == Eyes::Round) pg.solid(U(circle(e, er * 1.1)));
        else if (b.eyes == Eyes::Ovals) pg.solid(U(ellipse(e, er * 1.05, er * 1.75)));
        else pg.solid(U(ellipse(e, er * 0.8, er * 1.25)));
        if (b.eyes == Eyes::Lashes)   // three lashes fanning up from the outer corner
            for (int k = 0; k < 3; ++k) {
                const double a = (200 + k * 28) * M_PI / 180;
                const QPointF from = e + QPointF(-sx * er * 0.7 * std::cos(a), er * 1.1 * std::sin(a));
                pg.line(U(segment(from, from + QPointF(-sx * er * 1.2 * std::cos(a), er * 1.2 * std::sin(a)))), fw * 0.8);
            }
        if ((b.brows || grown) && !b.glasses && b.eyes != Eyes::Lashes) pg.line(U(arc(e + QPointF(0, -er * 1.6), er * 1.8, er * 0.8, 30, 120)), fw);
        if (b.glasses) pg.line(U(circle(e, rx * 0.31)), kDetail);
        if (b.freckles) for (int k = 0; k < 3; ++k) pg.solid(U(circle(e + QPointF(sx * (k - 1) * rx * 0.12, ry * 0.3 + (k % 2) * ry * 0.06), 4.5)));
    }
    if (b.glasses) pg.line(U(segment(QPointF(x - rx * 0.14, eyeY), QPointF(x + rx * 0.14, eyeY))), kDetail);
    const double noseY = eyeY + ry * 0.25;
    if (!b.moustache && grown) {   // a grown-up's nose: a line down from the brow, turning at the tip
        QPainterPath nose;
        nose.moveTo(x - rx * 0.03, eyeY + ry * 0.02);
        nose.quadTo(QPointF(x - rx * 0.1, noseY + ry * 0.06), QPointF(x - rx * 0.04, noseY + ry * 0.1));
        nose.quadTo(QPointF(x + rx * 0.04, noseY + ry * 0.13), QPointF(x + rx * 0.1, noseY + ry * 0.07));
        pg.line(U(nose), fw);
    } else if (!b.moustache) pg.line(U(arc(QPointF(x, noseY), rx * 0.08, rx * 0.07, 200, 140)), fw);
    const QPointF mouth(x, hc.y() + ry * ((grown ? 0.48 : 0.52) + (b.beard ? 0.16 : 0)));   // in a beard, well inside its edge
    if (b.beard) {
        QPainterPath beard;
        beard.moveTo(hc + QPointF(-rx * 1.06, ry * 0.05));   // wider than the face, so it crosses the cheek's outline cleanly
        beard.cubicTo(hc + QPointF(-rx * 1.06, ry * 1.35), hc + QPointF(rx * 1.06, ry * 1.35), hc + QPointF(rx * 1.06, ry * 0.05));
        beard.cubicTo(hc + QPointF(rx * 0.6, ry * 0.5), hc + QPointF(-rx * 0.6, ry * 0.5), hc + QPointF(-rx * 1.06, ry * 0.05));
        pg.shape(U(beard));
    }
    if (!b.moustache) switch (b.mouth) {   // a moustache hides the mouth
    case Mouth::Smile: pg.line(U(arc(mouth + QPointF(0, -ry * 0.1), rx * 0.28, ry * 0.14, 200, 140)), fw); break;
    case Mouth::Grin: pg.line(U(arc(mouth + QPointF(0, -ry * 0.14), rx * 0.38, ry * 0.18, 190, 160)), fw); break;
    case Mouth::Small: pg.solid(U(ellipse(mouth, rx * 0.08, ry * 0.06))); break;
    case Mouth::Laugh: {   // wide open, laughing
        QPainterPath m;
        m.moveTo(mouth + QPointF(-rx * 0.34, -ry * 0.1));
        m.cubicTo(mouth + QPointF(-rx * 0.3, ry * 0.34), mouth + QPointF(rx * 0.3, ry * 0.34), mouth + QPointF(rx * 0.34, -ry * 0.1));
        m.quadTo(mouth + QPointF(0, -ry * 0.04), mouth + QPointF(-rx * 0.34, -ry * 0.1));
        pg.solid(U(m));
        break; }
    case Mouth::Teeth: {   // a grin showing its teeth: one white shape, flat along the top
        QPainterPath m;
        m.moveTo(mouth + QPointF(-rx * 0.42, -ry * 0.12));
        m.quadTo(mouth + QPointF(0, -ry * 0.04), mouth + QPointF(rx * 0.42, -ry * 0.12));
        m.cubicTo(mouth + QPointF(rx * 0.36, ry * 0.3), mouth + QPointF(-rx * 0.36, ry * 0.3), mouth + QPointF(-rx * 0.42, -ry * 0.12));
        m.closeSubpath();
        pg.line(U(m), fw);
        break; }
    case Mouth::Open: {
        QPainterPath m;
        m.moveTo(mouth + QPointF(-rx * 0.22, -ry * 0.06));
        m.cubicTo(mouth + QPointF(-rx * 0.18, ry * 0.2), mouth + QPointF(rx * 0.18, ry * 0.2), mouth + QPointF(rx * 0.22, -ry * 0.06));
        m.closeSubpath();
        pg.solid(U(m));
        break; }
    }

    if (b.age == Age::Elder && !b.beard && !b.moustache)   // smile lines curving round the mouth's corners
        for (double sx : {-1.0, 1.0})
            pg.line(U(arc(mouth + QPointF(sx * rx * 0.5, -ry * 0.08), rx * 0.12, ry * 0.16, sx > 0 ? -60 : 120, 120)), fw);
    if (b.moustache) {   // one bushy shape across the top lip, dipping in the middle
        QList<QPointF> m;
        // Wide and low, its ends drooping past a smile, so it never reads as an open mouth.
        for (const QPointF &q : {QPointF(-0.66, 0.12), QPointF(-0.4, -0.1), QPointF(0, -0.06), QPointF(0.4, -0.1), QPointF(0.66, 0.12),
                                 QPointF(0.36, 0.06), QPointF(0, 0.05), QPointF(-0.36, 0.06)})
            m << mouth + (b.glasses ? QPointF(q.x() * 0.85 * rx, (q.y() * 1.3 + 0.02) * ry)
                                    : QPointF(q.x() * rx, (q.y() * 1.2 + 0.0) * ry));
        pg.solid(U(smoothClosed(m)));   // too thin to colour inside
        pg.line(U(arc(mouth + QPointF(0, ry * 0.2), rx * 0.22, ry * 0.12, 200, 140)), fw);   // the smile under it
    }

    // Hair over the top of the head.
    const QPointF c = hc + QPointF(0, -ry * 0.02);
    switch (b.hair) {
    case Hair::Spiky: {
        // Tousled: a few soft points sticking up and a fringe falling in two locks.
        QPainterPath p;
        p.moveTo(c + QPointF(-rx * 1.05, -ry * 0.1));
        const double tips[] = {205, 228, 252, 276, 300, 324};
        for (double a0 : tips) {
            const double a = a0 * M_PI / 180, m = (a0 + 12) * M_PI / 180;
            p.quadTo(c + QPointF(rx * 1.08 * std::cos(a - 0.15), ry * 1.08 * std::sin(a - 0.15)), c + QPointF(rx * 1.32 * std::cos(a), ry * 1.32 * std::sin(a)));
            p.quadTo(c + QPointF(rx * 1.0 * std::cos(a), ry * 1.0 * std::sin(a)), c + QPointF(rx * 1.1 * std::cos(m), ry * 1.1 * std::sin(m)));
        }
        p.lineTo(c + QPointF(rx * 1.05, -ry * 0.1));
        p.quadTo(c + QPointF(rx * 0.7, -ry * 0.3), c + QPointF(rx * 0.35, -ry * 0.35));
        p.quadTo(c + QPointF(rx * 0.1, -ry * 0.55), c + QPointF(-rx * 0.15, -ry * 0.3));
        p.quadTo(c + QPointF(-rx * 0.55, -ry * 0.6), c + QPointF(-rx * 1.05, -ry * 0.1));
        p.closeSubpath();
        pg.shape(U(p.simplified()));
        break; }
    case Hair::Bob:
        pg.shape(U(bobAbove(hc.y() - ry * 0.42)));
        break;
    case Hair::Long: case Hair::Braids: {
        // A side parting, the fringe swept across the forehead from it.
        const double w = b.hair == Hair::Long ? 1.12 : 1.06, k = b.hair == Hair::Long ? 1 : -1;
        QPainterPath p;
        p.moveTo(c + QPointF(-k * rx * w, -ry * 0.02));
        p.cubicTo(c + QPointF(-k * rx * w * 1.04, -ry * 1.45), c + QPointF(k * rx * w * 1.04, -ry * 1.45), c + QPointF(k * rx * w, -ry * 0.02));
        p.quadTo(c + QPointF(k * rx * 0.9, -ry * 0.6), c + QPointF(k * rx * 0.38, -ry * 0.74));
        p.cubicTo(c + QPointF(k * rx * 0.1, -ry * 0.3), c + QPointF(-k * rx * 0.6, -ry * 0.5), c + QPointF(-k * rx * w, -ry * 0.02));
        p.closeSubpath();
        pg.shape(U(p));
        break; }
    case Hair::Wavy: case Hair::Short: case Hair::Puffs: case Hair::Bunches: {
        QPainterPath p;
        const double line = b.hair == Hair::Short ? 0.5 : 0.35;
        p.moveTo(c + QPointF(-rx * 1.06, -ry * 0.05));
        p.cubicTo(c + QPointF(-rx * 1.1, -ry * 1.45), c + QPointF(rx * 1.1, -ry * 1.45), c + QPointF(rx * 1.06, -ry * 0.05));
        p.quadTo(c + QPointF(rx * 0.85, -ry * line), c + QPointF(rx * 0.2, -ry * line));
        p.quadTo(c + QPointF(-rx * 0.2, -ry * (line + 0.25)), c + QPointF(-rx * 0.5, -ry * (line + 0.05)));
        p.quadTo(c + QPointF(-rx * 0.85, -ry * line), c + QPointF(-rx * 1.06, -ry * 0.05));
        p.closeSubpath();
        pg.shape(U(p));
        break; }
    case Hair::Bun: case Hair::Curls: {
        // Curls: a cap big enough that its edge cuts across the curls round the head.
        QPainterPath p = capAbove(c, rx * 1.06, ry * 1.08, hc.y() - ry * 0.45);
        if (b.hair == Hair::Curls) {   // the mop of curls framing the face, its outline the same as the back's, a fringe of curls
            p = curlMop().subtracted(ellipse(hc + QPointF(0, ry * 0.38), rx * 0.93, ry * 1.02));
            for (int i = 0; i < 4; ++i) p = p.united(circle(c + QPointF(rx * (-0.57 + i * 0.38), -ry * (0.6 - (i % 2) * 0.06)), rx * 0.24));
        }
        if (b.hair == Hair::Bun)
            for (int i = 0; i < 3; ++i) p = p.united(circle(c + QPointF(rx * (-0.5 + i * 0.5), -ry * 0.5), rx * 0.26));
        pg.shape(U(p.simplified()));
        break; }
    case Hair::Mop: {
        QPainterPath p = capAbove(c, rx * 1.05, ry * 1.05, hc.y() - ry * 0.3);
        for (int i = 0; i < 9; ++i) {
            const double a = (180 + i * 22.5) * M_PI / 180;
            p = p.united(circle(c + QPointF(rx * 1.0 * std::cos(a), ry * 0.98 * std::sin(a)), rx * 0.32));
        }
        pg.shape(U(p.simplified()));
        break; }
    case Hair::Ponytail: case Hair::SidePart: {
        QPainterPath p;
        const double k = b.hair == Hair::SidePart ? -1 : 1;
        p.moveTo(c + QPointF(-k * rx * 1.06, -ry * 0.1));
        p.cubicTo(c + QPointF(-k * rx * 1.1, -ry * 1.45), c + QPointF(k * rx * 1.1, -ry * 1.45), c + QPointF(k * rx * 1.06, -ry * 0.1));
        p.cubicTo(c + QPointF(k * rx * 0.7, -ry * 0.55), c + QPointF(-k * rx * 0.2, -ry * 0.45), c + QPointF(-k * rx * 0.55, -ry * 0.75));
        p.quadTo(c + QPointF(-k * rx * 0.85, -ry * 0.45), c + QPointF(-k * rx * 1.06, -ry * 0.1));
        p.closeSubpath();
        pg.shape(U(p));
        break; }
    case Hair::Tuft: {
        if (b.hat != Hat::None) break;   // the curl is under the hat
        QPainterPath curl;
        curl.moveTo(c + QPointF(-rx * 0.05, -ry * 0.98));
        curl.cubicTo(c + QPointF(-rx * 0.1, -ry * 1.35), c + QPointF(rx * 0.35, -ry * 1.35), c + QPointF(rx * 0.25, -ry * 1.15));
        pg.line(U(curl), kLine);
        break; }
    case Hair::BaldTufts: break;
    }
    if (b.hair == Hair::Puffs)   // round puffs tied on top, over the hair they gather
        for (double sx : {-1.0, 1.0}) pg.shape(U(circle(hc + QPointF(sx * rx * 0.95, -ry * 0.9), rx * 0.45)));
    switch (b.hat) {
    case Hat::None: break;
    case Hat::Cap:
        pg.shape(U(ellipse(c + QPointF(rx * 0.55, -ry * 0.36), rx * 0.85, ry * 0.24)));   // the peak, deep enough to colour, crossing the cap's edge steeply
        pg.shape(U(capAbove(c, rx * 1.08, ry * 1.14, hc.y() - ry * 0.42)));
        break;
    case Hat::SunHat:
        pg.shape(U(capAbove(c + QPointF(0, -ry * 0.5), rx * 0.95, ry * 0.95, hc.y() - ry * 0.55)));   // a crown standing well up out of the brim
        pg.shape(U(ellipse(c + QPointF(0, -ry * 0.6), rx * 1.9, ry * 0.28)));
        break;
    case Hat::Chef: {   // a tall toque billowing out over its band
        QList<QPointF> pts;
        for (const QPointF &q : {QPointF(-0.88, -1.15), QPointF(-1.0, -1.55), QPointF(-1.2, -1.9), QPointF(-0.95, -2.25), QPointF(-0.45, -2.3),
                                 QPointF(0, -2.5), QPointF(0.45, -2.3), QPointF(0.95, -2.25), QPointF(1.2, -1.9), QPointF(1.0, -1.55),
                                 QPointF(0.88, -1.15), QPointF(0, -1.05)})
            pts << c + QPointF(q.x() * rx, q.y() * ry);
        pg.shape(U(smoothClosed(pts)));
        pg.shape(U(roundRect(QRectF(c.x() - rx * 0.98, c.y() - ry * 1.28, rx * 1.96, ry * 0.62), ry * 0.12)));
        break; }
    case Hat::Beret:
        pg.shape(U(rotated(ellipse(c + QPointF(rx * 0.15, -ry * 0.85), rx * 1.2, ry * 0.38), c, -8)));
        pg.solid(U(roundRect(QRectF(c.x() + rx * 0.05, c.y() - ry * 1.42, rx * 0.22, ry * 0.25), 6)));   // the stalk, too small to colour
        break;
    case Hat::Beanie: {
        pg.shape(U(circle(c + QPointF(0, -ry * 1.42), rx * 0.32)));
        pg.shape(U(capAbove(c, rx * 1.07, ry * 1.15, hc.y() - ry * 0.5)));
        const QPainterPath band = roundRect(QRectF(c.x() - rx * 1.12, c.y() - ry * 0.78, rx * 2.24, ry * 0.46), ry * 0.18);
        pg.shape(U(band));
        break; }
    case Hat::Flat: {
        QPainterPath p;
        p.moveTo(c + QPointF(-rx * 1.08, -ry * 0.45));
        p.cubicTo(c + QPointF(-rx * 1.1, -ry * 1.35), c + QPointF(rx * 1.2, -ry * 1.35), c + QPointF(rx * 1.15, -ry * 0.6));
        p.quadTo(c + QPointF(rx * 1.35, -ry * 0.45), c + QPointF(rx * 0.6, -ry * 0.4));
        p.lineTo(c + QPointF(-rx * 1.08, -ry * 0.45));
        p.closeSubpath();
        pg.shape(U(p));
        break; }
    }
    return out;
}

void cloud(Page &pg, QPointF c, double w, double h, int bumps, double tilt)
{
    QPainterPath p;
    p.moveTo(c + QPointF(-w / 2, h * 0.3));
    for (int i = 0; i < bumps; ++i) {
        const double x0 = -w / 2 + w * i / bumps, x1 = -w / 2 + w * (i + 1) / bumps;
        const double rise = h * (0.35 + 0.3 * std::sin((i + 0.5) / bumps * M_PI)) * (1 - 0.12 * ((i * 7) % 3));
        const double out = w / bumps * 0.22;
        const double y0 = (i == 0) ? h * 0.3 : h * 0.3 - h * 0.4 * std::sin(double(i) / bumps * M_PI);
        const double y1 = (i == bumps - 1) ? h * 0.3 : h * 0.3 - h * 0.4 * std::sin(double(i + 1) / bumps * M_PI);
        p.cubicTo(c + QPointF(x0 + out * 0.1, y0 - rise), c + QPointF(x1 - out * 0.1, y1 - rise), c + QPointF(x1, y1));
    }
    p.quadTo(c + QPointF(0, h * 0.5), c + QPointF(-w / 2, h * 0.3));
    p.closeSubpath();
    pg.shape(rotated(p, c, tilt));
}

void bloom(Page &pg, QPointF base, double h, int kind, double lean, bool tuft)
{
    const QPointF head = base + QPointF(lean, -h);
    QPainterPath stem;
    stem.moveTo(base);
    stem.quadTo(base + QPointF(lean * 0.2, -h * 0.5), head);
    const QPointF lf = stem.pointAtPercent(0.45);
    const double side = lean > 0 ? -1 : 1;
    // The leaf grows out of the stem: its root starts across the stem's middle, which hides the join.
    pg.shape(leaf(lf - QPointF(side * 14, -6), lf + QPointF(side * h * 0.3, -h * 0.2), h * 0.11));
    pg.shape(tube(stem, 46));   // wide enough to colour
    if (tuft) {   // grass blades either side of the stem's foot, open strokes that part off no cells
        const double tall = 0.85 + 0.1 * kind;
        for (const double sx : {-1.0, 1.0})
            for (const double k : {0.0, 1.0}) {
                const QPointF root = base + QPointF(sx * (50 + k * 38), 0);
                QPainterPath g;
                g.moveTo(root);
                g.quadTo(root + QPointF(sx * 4, -38 * tall), root + QPointF(sx * (20 + k * 10), -(66 - k * 20) * tall));
                pg.line(g, kDetail);
            }
    }
    const double r = h * (kind == 1 ? 0.3 : 0.2);
    switch (kind) {
    case 0: {   // tulip: a cup with three points
        QPainterPath t;
        t.moveTo(head + QPointF(-r, -r * 0.8));
        t.lineTo(head + QPointF(-r * 0.45, -r * 0.35));
        t.lineTo(head + QPointF(0, -r * 1.0));
        t.lineTo(head + QPointF(r * 0.45, -r * 0.35));
        t.lineTo(head + QPointF(r, -r * 0.8));
        t.cubicTo(head + QPointF(r * 1.1, r * 0.3), head + QPointF(r * 0.5, r * 0.6), head);
        t.cubicTo(head + QPointF(-r * 0.5, r * 0.6), head + QPointF(-r * 1.1, r * 0.3), head + QPointF(-r, -r * 0.8));
        t.closeSubpath();
        pg.shape(t);
        break; }
    case 1: {   // a daffodil: six soft points round a frilled trumpet
        QList<QPointF> pts;
        for (int k = 0; k < 12; ++k) {
            const double a = (-90 + k * 30) * M_PI / 180, rr = r * (k % 2 ? 0.8 : 1.3);
            pts << head + QPointF(std::cos(a), std::sin(a)) * rr;
        }
        pg.shape(smoothClosed(pts));
        pg.shape(circle(head, r * 0.55));
        pg.line(circle(head, r * 0.3), kDetail);
        break; }
    case 2: {   // five round petals round a middle
        QPainterPath p;
        for (int k = 0; k < 5; ++k) {
            const double a = (-90 + k * 72) * M_PI / 180;
            p = p.united(circle(head + QPointF(std::cos(a), std::sin(a)) * r * 0.75, r * 0.55));
        }
        pg.shape(p.simplified());
        pg.shape(circle(head, r * 0.42));
        break; }
    default: {  // heart-shaped petals: four of them, joined at the middle
        QPainterPath p;
        for (int k = 0; k < 4; ++k) p = p.united(rotated(heart(head + QPointF(0, -r * 0.55), r * 0.8), head, 45 + k * 90));
        pg.shape(p.simplified());
        pg.shape(circle(head, r * 0.35));
        break; }
    }
}

} // namespace Folk
