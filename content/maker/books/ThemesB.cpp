// Everyday things, flowers, groovy patterns, insects, people.
#include "FiguresButterflies.h"
#include "FiguresGarden.h"
#include "PageTidy.h"
#include "Themes.h"
#include "Tube.h"
#include "FiguresInsects.h"
#include "FiguresPeople.h"
#include "FiguresToys.h"

#include <cmath>

using namespace Draw;

namespace {

constexpr double kPi = 3.14159265358979323846;
QPointF polar(QPointF c, double r, double deg) { return c + QPointF(r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180)); }

void clock(Page &pg, QPointF c, double r)
{
    // Two dome bells with a hammer between them, a carrying handle, splayed legs.
    // The carrying handle: an outlined band a child can colour, its ends hidden by the bells.
    pg.shape(tube(arc(c + QPointF(0, -r * 1.0), r * 0.55, r * 0.3, 15, 150), r * 0.1));
    pg.line(segment(c + QPointF(0, -r), c + QPointF(0, -r * 1.2)), 16);
    pg.shape(circle(c + QPointF(0, -r * 1.22), r * 0.08));
    for (double dx : {-1.0, 1.0}) {
        const QPointF b = c + QPointF(dx * r * 0.62, -r * 0.93);
        QPainterPath bell;
        // The bell's mouth reaches well in behind the clock, so only the dome shows.
        bell.moveTo(b + QPointF(-r * 0.36, r * 0.3));
        bell.lineTo(b + QPointF(-r * 0.36, r * 0.08));
        bell.cubicTo(b + QPointF(-r * 0.36, -r * 0.42), b + QPointF(r * 0.36, -r * 0.42), b + QPointF(r * 0.36, r * 0.08));
        bell.lineTo(b + QPointF(r * 0.36, r * 0.3));
        bell.closeSubpath();
        pg.shape(circle(b + QPointF(std::sin(dx * 35 * kPi / 180), -std::cos(dx * 35 * kPi / 180)) * r * 0.36, r * 0.08));
        pg.shape(rotated(bell, b, dx * 35));
        QPainterPath leg;
        leg.moveTo(c + QPointF(dx * r * 0.5, r * 0.8));
        leg.lineTo(c + QPointF(dx * r * 0.78, r * 1.18));
        QPainterPathStroker band;
        band.setWidth(r * 0.14);
        band.setCapStyle(Qt::RoundCap);
        pg.shape(band.createStroke(leg).simplified());
    }
    pg.shape(circle(c, r));
    pg.shape(circle(c, r * 0.82));
    // Big dots at twelve, three, six and nine; plain ticks between, so no hour
    // leaves a spot too small to colour.
    for (int i = 0; i < 12; ++i) {
        if (i % 3) pg.line(segment(polar(c, r * 0.6, i * 30), polar(c, r * 0.72, i * 30)), 12);
        else pg.shape(circle(polar(c, r * 0.64, i * 30), r * 0.1), kLine);
    }
    pg.line(segment(c, polar(c, r * 0.4, -90)), 14);
    pg.line(segment(c, polar(c, r * 0.55, 0)), 10);
    pg.shape(circle(c, r * 0.06));
}

void teapot(Page &pg, QPointF c, double s)
{
    QPainterPath spout;
    spout.moveTo(c + QPointF(-s * 0.8, s * 0.1));
    spout.cubicTo(c + QPointF(-s * 1.2, 0), c + QPointF(-s * 1.2, -s * 0.4), c + QPointF(-s * 1.5, -s * 0.6));
    spout.lineTo(c + QPointF(-s * 1.35, -s * 0.72));
    spout.cubicTo(c + QPointF(-s * 1.0, -s * 0.4), c + QPointF(-s * 0.9, -s * 0.35), c + QPointF(-s * 0.75, -s * 0.3));
    spout.closeSubpath();
    pg.shape(spout);
    QPainterPath handle = ellipse(c + QPointF(s * 0.95, -s * 0.05), s * 0.4, s * 0.45).subtracted(ellipse(c + QPointF(s * 0.95, -s * 0.05), s * 0.25, s * 0.3));
    pg.shape(handle);
    pg.shape(ellipse(c, s, s * 0.8));
    pg.shape(ellipse(c + QPointF(0, -s * 0.72), s * 0.55, s * 0.15));
    pg.shape(circle(c + QPointF(0, -s * 0.92), s * 0.13));
    pg.painter().save();
    pg.painter().setClipPath(ellipse(c, s, s * 0.8));
    pg.line(wave(c.y() + s * 0.1, c.x() - s * 1.1, c.x() + s * 1.1, s * 0.08, 3.5), kLine);
    pg.painter().restore();
    pg.shape(heart(c + QPointF(0, s * 0.42), s * 0.15));
}

void cup(Page &pg, QPointF c, double s)
{
    pg.shape(ellipse(c + QPointF(0, s * 0.75), s * 0.95, s * 0.2));
    // A solid ear of a handle: a ring this small would leave only a slit and a pocket.
    const QPainterPath handle = ellipse(c + QPointF(s * 0.72, s * 0.1), s * 0.3, s * 0.28);
    pg.shape(handle);
    QPainterPath body;
    body.moveTo(c + QPointF(-s * 0.7, -s * 0.3));
    body.lineTo(c + QPointF(s * 0.7, -s * 0.3));
    body.cubicTo(c + QPointF(s * 0.7, s * 0.5), c + QPointF(s * 0.4, s * 0.7), c + QPointF(0, s * 0.7));
    body.cubicTo(c + QPointF(-s * 0.4, s * 0.7), c + QPointF(-s * 0.7, s * 0.5), c + QPointF(-s * 0.7, -s * 0.3));
    body.closeSubpath();
    pg.shape(body);
    pg.shape(ellipse(c + QPointF(0, -s * 0.3), s * 0.7, s * 0.15));
}

void house(Page &pg, QPointF base, double s)
{
    pg.shape(roundRect(QRectF(base.x() + s * 0.35, base.y() - s * 1.75, s * 0.25, s * 0.5), 4));
    pg.shape(roundRect(QRectF(base.x() - s * 0.8, base.y() - s * 1.2, s * 1.6, s * 1.2), 4));
    pg.shape(polygon({base + QPointF(-s, -s * 1.15), base + QPointF(0, -s * 2.0), base + QPointF(s, -s * 1.15)}));
    pg.shape(roundRect(QRectF(base.x() - s * 0.2, base.y() - s * 0.7, s * 0.4, s * 0.7), 6));
    pg.shape(circle(base + QPointF(s * 0.1, -s * 0.35), s * 0.065), kDetail);   // a knob big enough to colour
    for (double dx : {-1.0, 1.0}) {
        const QRectF w(base.x() + dx * s * 0.52 - s * 0.16, base.y() - s * 0.95, s * 0.32, s * 0.32);
        pg.shape(roundRect(w, 4));
        pg.line(segment(QPointF(w.center().x(), w.top()), QPointF(w.center().x(), w.bottom())));
        pg.line(segment(QPointF(w.left(), w.center().y()), QPointF(w.right(), w.center().y())));
    }
    pg.shape(circle(base + QPointF(0, -s * 1.45), s * 0.16));
}

void car(Page &pg, QPointF c, double s)
{
    QPainterPath top;
    top.moveTo(c + QPointF(-s * 0.55, -s * 0.3));
    top.lineTo(c + QPointF(-s * 0.35, -s * 0.75));
    top.lineTo(c + QPointF(s * 0.4, -s * 0.75));
    top.lineTo(c + QPointF(s * 0.65, -s * 0.3));
    top.closeSubpath();
    pg.shape(top);
    pg.shape(polygon({c + QPointF(-s * 0.4, -s * 0.35), c + QPointF(-s * 0.28, -s * 0.65), c + QPointF(-s * 0.02, -s * 0.65), c + QPointF(-s * 0.02, -s * 0.35)}), kDetail);
    pg.shape(polygon({c + QPointF(s * 0.08, -s * 0.35), c + QPointF(s * 0.08, -s * 0.65), c + QPointF(s * 0.35, -s * 0.65), c + QPointF(s * 0.5, -s * 0.35)}), kDetail);
    pg.shape(roundRect(QRectF(c.x() - s, c.y() - s * 0.35, s * 2, s * 0.6), s * 0.2));
    pg.shape(ellipse(c + QPointF(s * 0.9, -s * 0.15), s * 0.08, s * 0.1));
    for (double dx : {-0.55, 0.55}) {
        pg.shape(circle(c + QPointF(dx * s, s * 0.28), s * 0.25));
        pg.shape(circle(c + QPointF(dx * s, s * 0.28), s * 0.1));
    }
}

// groundY > 0: a beach umbrella, its pole straight down into the sand.
void umbrella(Page &pg, QPointF top, double s, double groundY = 0)
{
    // The shaft ends in a hook curling up: an outlined band, so it can be coloured.
    QPainterPath handle;
    handle.moveTo(top);
    if (groundY > 0) {
        handle.lineTo(top.x(), groundY);
    } else {
        handle.lineTo(top + QPointF(0, s * 1.45));
        handle.arcTo(QRectF(top.x() - s * 0.36, top.y() + s * 1.27, s * 0.36, s * 0.36), 0, -180);
        handle.lineTo(top + QPointF(-s * 0.36, s * 1.38));
    }
    QPainterPathStroker band;
    band.setWidth(std::max(16.0, s * 0.07));
    band.setCapStyle(Qt::RoundCap);
    pg.shape(band.createStroke(handle).simplified());
    pg.shape(roundRect(QRectF(top.x() - s * 0.025, top.y() - s * 0.2, s * 0.05, s * 0.2), s * 0.02));   // the tip
    QPainterPath canopy;
    canopy.moveTo(top + QPointF(-s, s * 0.55));
    canopy.cubicTo(top + QPointF(-s, -s * 0.3), top + QPointF(s, -s * 0.3), top + QPointF(s, s * 0.55));
    for (int i = 0; i < 4; ++i)
        canopy.quadTo(top + QPointF(s - s * 0.5 * i - s * 0.25, s * 0.35), top + QPointF(s - s * 0.5 * (i + 1), s * 0.55));
    canopy.closeSubpath();
    pg.shape(canopy);
    // Ribs from the very top of the canopy down to the points of its edge.
    const QPointF apex = top + QPointF(0, -s * 0.0875);
    for (double dx : {-0.5, 0.0, 0.5}) {
        QPainterPath rib;
        rib.moveTo(apex);
        rib.quadTo(top + QPointF(dx * s * 0.85, s * 0.02), top + QPointF(dx * s, s * 0.55));
        pg.line(rib);
    }
}

void drop(Page &pg, QPointF c, double s)
{
    QPainterPath d;
    d.moveTo(c + QPointF(0, -s));
    d.cubicTo(c + QPointF(s * 0.3, -s * 0.4), c + QPointF(s * 0.6, 0), c + QPointF(s * 0.6, s * 0.3));
    d.cubicTo(c + QPointF(s * 0.6, s * 0.7), c + QPointF(-s * 0.6, s * 0.7), c + QPointF(-s * 0.6, s * 0.3));
    d.cubicTo(c + QPointF(-s * 0.6, 0), c + QPointF(-s * 0.3, -s * 0.4), c + QPointF(0, -s));
    d.closeSubpath();
    pg.shape(d);
}

void lamp(Page &pg, QPointF base, double s)
{
    pg.shape(ellipse(base, s * 0.45, s * 0.12));
    pg.shape(roundRect(QRectF(base.x() - s * 0.06, base.y() - s * 1.2, s * 0.12, s * 1.15), 4));
    pg.shape(polygon({base + QPointF(-s * 0.3, -s * 1.8), base + QPointF(s * 0.3, -s * 1.8), base + QPointF(s * 0.55, -s * 1.15), base + QPointF(-s * 0.55, -s * 1.15)}));
}

void ball(Page &pg, QPointF c, double r)
{
    pg.shape(circle(c, r));
    pg.line(arc(c + QPointF(-r * 0.9, 0), r * 0.6, r * 0.95, -60, 120));
    pg.line(arc(c + QPointF(r * 0.9, 0), r * 0.6, r * 0.95, 120, 120));
}

// A cloud with a row of puffs on top and smaller ones below, each its own: bumps
// gives the puffs' radii from left to right as fractions of the height.
void flatCloud(Page &pg, QPointF bottomMid, double w, double h, std::initializer_list<double> bumps)
{
    const QList<double> r(bumps);
    QPainterPath c = roundRect(QRectF(bottomMid.x() - w / 2, bottomMid.y() - h * 0.45, w, h * 0.45), h * 0.22);
    for (int i = 0; i < r.size(); ++i) {
        const double x = bottomMid.x() - w / 2 + w * (i + 0.5) / r.size();
        c = c.united(circle(QPointF(x, bottomMid.y() - h * 0.45), h * r[i]));
    }
    // The bottom is puffed too, in fewer, smaller bumps than the top.
    const int under = int(r.size());
    for (int i = 0; i < under; ++i)
        c = c.united(circle(QPointF(bottomMid.x() - w / 2 + w * (i + 0.5) / under, bottomMid.y() - h * 0.14), h * 0.28));
    pg.shape(c.simplified());
}

// A garden parasol over the boots: a low dome of six scallops on a pole
// standing in the wet ground, a ball on top, ribs out to each point.
void parasol(Page &pg, QPointF top, double s, double groundY)
{
    pg.shape(roundRect(QRectF(top.x() - s * 0.055, top.y(), s * 0.11, groundY - top.y()), s * 0.05));
    QPainterPath canopy;
    canopy.moveTo(top + QPointF(-s, s * 0.45));
    canopy.cubicTo(top + QPointF(-s * 0.85, -s * 0.2), top + QPointF(s * 0.85, -s * 0.2), top + QPointF(s, s * 0.45));
    for (int i = 0; i < 6; ++i)
        canopy.quadTo(top + QPointF(s - s / 3 * i - s / 6, s * 0.62), top + QPointF(s - s / 3 * (i + 1), s * 0.45));
    canopy.closeSubpath();
    pg.shape(canopy);
    pg.painter().save();
    pg.painter().setClipPath(canopy);
    for (int i = 1; i < 6; ++i) {
        QPainterPath rib;
        rib.moveTo(top + QPointF(0, -s * 0.05));
        rib.quadTo(top + QPointF((-1 + i / 3.0) * s * 0.7, s * 0.05), top + QPointF((-1 + i / 3.0) * s, s * 0.45));
        pg.line(rib, kLine);
    }
    pg.painter().restore();
    pg.shape(circle(top + QPointF(0, -s * 0.06), s * 0.06));
}

// A bedside lamp: a round foot, a short stem and a bell-shaped shade.
void bedsideLamp(Page &pg, QPointF base, double s)
{
    QPainterPath foot;
    foot.moveTo(base + QPointF(-s * 0.4, 0));
    foot.cubicTo(base + QPointF(-s * 0.4, -s * 0.35), base + QPointF(s * 0.4, -s * 0.35), base + QPointF(s * 0.4, 0));
    foot.closeSubpath();
    pg.shape(roundRect(QRectF(base.x() - s * 0.07, base.y() - s * 1.05, s * 0.14, s * 0.85), s * 0.05));
    pg.shape(foot);
    QPainterPath shade;
    shade.moveTo(base + QPointF(-s * 0.22, -s * 1.75));
    shade.lineTo(base + QPointF(s * 0.22, -s * 1.75));
    shade.cubicTo(base + QPointF(s * 0.3, -s * 1.3), base + QPointF(s * 0.6, -s * 1.25), base + QPointF(s * 0.6, -s * 1.0));
    shade.lineTo(base + QPointF(-s * 0.6, -s * 1.0));
    shade.cubicTo(base + QPointF(-s * 0.6, -s * 1.25), base + QPointF(-s * 0.3, -s * 1.3), base + QPointF(-s * 0.22, -s * 1.75));
    shade.closeSubpath();
    pg.shape(shade);
    pg.shape(roundRect(QRectF(base.x() - s * 0.64, base.y() - s * 1.08, s * 1.28, s * 0.14), s * 0.07));   // its trim
}

// A fir tree: a trunk under three stacked tiers.
void firTree(Page &pg, QPointF base, double h)
{
    pg.shape(QRectF(base.x() - h * 0.06, base.y() - h * 0.25, h * 0.12, h * 0.27));
    for (int i = 0; i < 3; ++i) {
        const double top = base.y() - h * (0.55 + i * 0.2) - h * 0.25, bottom = base.y() - h * (0.2 + i * 0.22), half = h * (0.36 - i * 0.08);
        QPainterPath tier;
        tier.moveTo(base.x(), top);
        tier.quadTo(base.x() + half * 0.4, bottom - h * 0.12, base.x() + half, bottom);
        tier.quadTo(base.x(), bottom + h * 0.05, base.x() - half, bottom);
        tier.quadTo(base.x() - half * 0.4, bottom - h * 0.12, base.x(), top);
        pg.shape(tier);
    }
}

} // namespace

QList<QImage> everydayThings()
{
    QList<QImage> out;
    {   Page pg(kWide, kTall, 601);
        for (const double x : {260.0, 1340.0})   // brackets holding the shelf to the wall
            pg.shape(polygon({QPointF(x - 50, 1100), QPointF(x + 50, 1100), QPointF(x - 50, 1165)}));
        pg.shape(roundRect(QRectF(100, 1050, 1400, 70), 20));   // on a shelf
        clock(pg, QPointF(800, 610), 360);
        {   // Beside the clock: a plant in a pot and two books lying one on the other.
            // The leaves as one clump, so no slivers open where they cross.
            pg.shape(leaf(QPointF(285, 900), QPointF(170, 690), 100).united(leaf(QPointF(285, 900), QPointF(400, 680), 100))
                         .united(leaf(QPointF(285, 900), QPointF(290, 630), 100)).simplified());
            pg.shape(polygon({QPointF(190, 880), QPointF(380, 880), QPointF(350, 1050), QPointF(220, 1050)}));
            pg.shape(roundRect(QRectF(175, 860, 220, 50), 14));
            pg.shape(roundRect(QRectF(1180, 970, 300, 80), 12));
            pg.shape(roundRect(QRectF(1210, 890, 250, 80), 12));
            for (const double y : {970.0, 890.0}) pg.line(segment(QPointF(y > 900 ? 1240 : 1265, y + 20), QPointF(y > 900 ? 1240 : 1265, y + 60)), kLine);   // spines
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 602);
        pg.shape(roundRect(QRectF(80, 900, 1440, 60), 20));
        pg.shape(roundRect(QRectF(160, 960, 60, 210), 10));
        pg.shape(roundRect(QRectF(1380, 960, 60, 210), 10));
        pg.shape(QRectF(-20, 1150, 1640, 100));   // the floor the legs stand on
        teapot(pg, QPointF(560, 662), 300);   // standing on the table top
        cup(pg, QPointF(1200, 712), 200);
        {   // A little picture on the wall: a sun over a hill in a wide frame.
            const QRectF frame(1180, 60, 340, 250), inner = frame.adjusted(34, 34, -34, -34);
            pg.shape(roundRect(frame, 16));
            pg.shape(inner);
            QPainterPath hill;
            hill.moveTo(inner.bottomLeft());
            hill.quadTo(QPointF(inner.center().x(), inner.top() + 40), inner.bottomRight());
            hill.closeSubpath();
            pg.shape(hill);
            pg.shape(circle(QPointF(inner.left() + 62, inner.top() + 52), 30));
        }
        for (int i = 0; i < 2; ++i) {
            QPainterPath steam;
            steam.moveTo(1160 + i * 80, 540);
            steam.cubicTo(1110 + i * 80, 480, 1210 + i * 80, 430, 1160 + i * 80, 360);
            pg.line(steam, kLine);
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 603);
        flatCloud(pg, QPointF(300, 250), 360, 170, {0.45, 0.7, 0.55});
        flatCloud(pg, QPointF(1080, 170), 280, 130, {0.6, 0.5});
        hills(pg, 1000, 30, 63);
        house(pg, QPointF(640, 1010), 420);
        firTree(pg, QPointF(1320, 1020), 640);
        // A tulip by the path: a stem with a leaf, and a cup of three petals.
        pg.line(segment(QPointF(192, 820), QPointF(192, 1020)), 14);   // the stem, a bold stroke
        pg.shape(leaf(QPointF(192, 990), QPointF(80, 870), 56));
        QPainterPath cup;
        cup.moveTo(112, 690);
        cup.lineTo(152, 745);
        cup.lineTo(192, 680);
        cup.lineTo(232, 745);
        cup.lineTo(272, 690);
        cup.cubicTo(285, 790, 250, 840, 192, 840);
        cup.cubicTo(134, 840, 99, 790, 112, 690);
        cup.closeSubpath();
        pg.shape(cup);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 604);
        // The road: its far edge runs behind the wheels, the near edge below them.
        pg.line(segment(QPointF(-20, 990), QPointF(1620, 990)), kLine);
        pg.line(segment(QPointF(-20, 1140), QPointF(1620, 1140)), kLine);
        for (int i = 0; i < 5; ++i) pg.solid(roundRect(QRectF(40 + i * 340, 1098, 170, 18), 9));   // dashes clear of the tyres
        car(pg, QPointF(800, 760), 560);
        // The door edges run right from the body's top to its bottom, clipped to it.
        pg.painter().save();
        pg.painter().setClipPath(roundRect(QRectF(800 - 560, 760 - 0.35 * 560, 2 * 560, 0.6 * 560), 0.2 * 560));
        for (const double x : {-0.02, 0.08}) pg.line(segment(QPointF(800 + x * 560, 760 - 0.4 * 560), QPointF(800 + x * 560, 760 + 0.3 * 560)), kLine);
        pg.painter().restore();
        for (const double x : {-0.2, 0.3}) pg.shape(roundRect(QRectF(800 + x * 560 - 45, 760 - 0.2 * 560 - 8, 90, 54), 22));   // handles
        flatCloud(pg, QPointF(330, 300), 420, 150, {0.4, 0.55, 0.75, 0.5});
        flatCloud(pg, QPointF(1260, 260), 320, 170, {0.7, 0.5});
        out << pg.finish(); }
    {   // Rain falls round the umbrella, never under it; boots wait by the puddle.
        Page pg(kWide, kTall, 605);
        flatCloud(pg, QPointF(820, 200), 320, 160, {0.5, 0.75, 0.6});
        flatCloud(pg, QPointF(1330, 270), 300, 170, {0.65, 0.45, 0.7});
        pg.shape(ellipse(QPointF(760, 1110), 640, 70));
        // The parasol leans a little, planted left of the puddle's middle.
        pg.painter().save();
        pg.painter().translate(600, 1110);
        pg.painter().rotate(-6);
        pg.painter().translate(-600, -1110);
        parasol(pg, QPointF(600, 360), 460, 1110);
        pg.painter().restore();
        for (const auto &[x, y] : {std::pair{1120.0, 430.0}, std::pair{1250.0, 600.0},
                                   std::pair{1420.0, 420.0}, std::pair{1520.0, 640.0}, std::pair{1360.0, 800.0}, std::pair{1530.0, 900.0}})
            drop(pg, QPointF(x, y), 56);
        for (int i = 0; i < 2; ++i) {   // a pair of wellington boots out in the rain, one a step ahead
            const double x = 900 + i * 250, y = 40 + i * 30;   // standing down in the puddle
            QPainterPath boot;
            boot.moveTo(x, 760 + y);
            boot.lineTo(x + 110, 760 + y);
            boot.lineTo(x + 110, 960 + y);
            boot.cubicTo(x + 190, 960 + y, x + 200, 1050 + y, x + 160, 1050 + y);
            boot.lineTo(x - 10, 1050 + y);
            boot.closeSubpath();
            pg.shape(boot);
            pg.shape(roundRect(QRectF(x - 12, 740 + y, 134, 50), 14));
            { QPainterPath below; below.addRect(QRectF(x - 30, 990 + y, 260, 100)); pg.shape(boot.intersected(below).simplified()); }   // a thick sole, following the toe
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 606);
        // Bedtime: the moon in the window, a lamp, books and a cup on the table.
        const QRectF win(760, 50, 640, 460);
        pg.shape(roundRect(win, 16));
        pg.shape(circle(QPointF(1010, 240), 100));   // a full moon with two craters
        pg.shape(ellipse(QPointF(978, 212), 34, 26));
        pg.shape(star(QPointF(1200, 170), 48, 22, 5));
        pg.shape(star(QPointF(1190, 390), 38, 17, 5, -80));
        pg.shape(star(QPointF(960, 420), 36, 16, 5, -100));
        pg.shape(roundRect(QRectF(win.left() - 30, win.bottom() - 16, win.width() + 60, 56), 14));
        for (double sx : {-1.0, 1.0}) {   // curtains
            const double x = sx < 0 ? win.left() - 40 : win.right() + 40;
            QPainterPath c;
            c.moveTo(x, 50);
            c.lineTo(x - sx * 160, 50);
            c.cubicTo(x - sx * 60, 250, x - sx * 160, 450, x - sx * 40, 560);
            c.lineTo(x, 560);
            c.closeSubpath();
            pg.shape(c);   // plain curtains: stripes on them came out too thin to fill
        }
        pg.shape(roundRect(QRectF(650, 14, 860, 52), 20));
        // A low sideboard with two drawers, standing on the floor.
        pg.shape(QRectF(-20, 1150, 1640, 100));
        pg.shape(QRectF(170, 905, 1260, 255));
        pg.shape(roundRect(QRectF(120, 860, 1360, 56), 14));
        for (const double x : {220.0, 840.0}) {
            pg.shape(roundRect(QRectF(x, 955, 540, 150), 10));
            pg.shape(circle(QPointF(x + 270, 1030), 24));
        }
        bedsideLamp(pg, QPointF(420, 872), 380);
        // Books standing in a row, spines to us, each with two bands.
        double bx = 740;
        for (const auto &[w, h] : {std::pair{80.0, 270.0}, std::pair{95.0, 220.0}, std::pair{70.0, 290.0}, std::pair{100.0, 240.0}}) {
            const QRectF b(bx, 875 - h, w, h);
            pg.shape(roundRect(b, 8));
            for (const double f : {0.2, 0.75}) pg.line(segment(QPointF(b.left(), b.top() + h * f), QPointF(b.right(), b.top() + h * f)), kDetail);
            bx += w;
        }
        // A glass of milk for the night.
        const QPainterPath glass = polygon({QPointF(1175, 620), QPointF(1315, 620), QPointF(1298, 875), QPointF(1192, 875)});
        pg.shape(glass);
        pg.line(segment(QPointF(1178, 670), QPointF(1312, 670)), kLine);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 607);
        // Toys on the rug: a teddy, blocks, a ball, a boat on the shelf.
        pg.line(segment(QPointF(0, 600), QPointF(1600, 600)), kLine);   // the wall's foot, above the paws
        pg.shape(ellipse(QPointF(800, 1020), 740, 165));
        pg.shape(roundRect(QRectF(1060, 300, 480, 34), 10));   // shelf with a boat
        pg.shape(polygon({QPointF(1300, 80), QPointF(1300, 260), QPointF(1440, 260)}));
        pg.shape(polygon({QPointF(1285, 110), QPointF(1285, 260), QPointF(1180, 260)}));
        pg.shape(polygon({QPointF(1140, 250), QPointF(1480, 250), QPointF(1430, 300), QPointF(1190, 300)}));
        ToyBox::teddy(pg, QPointF(790, 710), 170);
        // Blocks stacked edge to edge, so no gaps open between them.
        for (int i = 0; i < 3; ++i) {
            pg.shape(roundRect(QRectF(80 + i * 150, 880, 150, 150), 6));
            if (i == 0) starShape(pg, QPointF(155, 960), 52);
            if (i == 1) heartShape(pg, QPointF(305, 955), 48);
            if (i == 2) pg.shape(circle(QPointF(455, 955), 48));
        }
        for (int i = 0; i < 2; ++i) {
            pg.shape(roundRect(QRectF(155 + i * 150, 730, 150, 150), 6));
            pg.shape(polygon({QPointF(230 + i * 150, 760), QPointF(290 + i * 150, 855), QPointF(170 + i * 150, 855)}));
        }
        pg.shape(roundRect(QRectF(230, 580, 150, 150), 6));
        pg.shape(circle(QPointF(305, 655), 48));
        ball(pg, QPointF(1270, 930), 150);
        balloon(pg, QPointF(300, 230), 100, QPointF(528, 652));   // the teddy holds the string
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 608);
        // Bath time: a rubber duck on the bubbles, big tiles on the wall.
        // Big tiles whose grout keeps clear of the duck and the shower.
        for (const double x : {330.0, 1090.0}) pg.line(segment(QPointF(x, 0), QPointF(x, 560)), kDetail);
        pg.line(segment(QPointF(0, 215), QPointF(1600, 215)), kDetail);
        pg.line(segment(QPointF(0, 560), QPointF(1600, 560)), kLine);
        // The shower: a riser down the wall, an arm over the tub, a round head, a tap.
        pg.shape(roundRect(QRectF(1440, 120, 64, 540), 26));
        pg.shape(roundRect(QRectF(1260, 112, 244, 60), 28));
        QPainterPath head;
        head.moveTo(1230, 250);
        head.cubicTo(1230, 190, 1270, 160, 1300, 160);
        head.cubicTo(1330, 160, 1370, 190, 1370, 250);
        head.closeSubpath();
        pg.shape(head);
        for (int i = 0; i < 3; ++i) pg.line(segment(QPointF(1255 + i * 45, 285), QPointF(1240 + i * 45 + (i - 1) * 20, 380)), kLine);   // spray
        pg.shape(circle(QPointF(1472, 380), 56));
        for (double x : {300.0, 1300.0}) pg.shape(ellipse(QPointF(x, 1080), 70, 55));   // feet
        // Foam heaped along the water, the little duck riding on it.
        QPainterPath foam;
        const double fr[] = {55, 80, 65, 90, 60, 85, 70, 95, 60, 80, 70};
        for (int i = 0; i < 11; ++i) foam = foam.united(circle(QPointF(170 + i * 126, 640 - (i % 2) * 20), fr[i]));
        pg.shape(foam.simplified());
        ToyBox::rubberDuck(pg, QPointF(780, 520), 165);
        const QPainterPath tub = roundRect(QRectF(120, 660, 1360, 380), 150);
        pg.shape(tub);
        pg.painter().save();
        pg.painter().setClipPath(tub);
        for (int i = 0; i < 5; ++i) pg.shape(star(QPointF(300 + i * 250, 860 + (i % 2) * 40), 52, 24, 5, -90 + i * 9));   // stars on the tub's side
        pg.painter().restore();
        pg.shape(roundRect(QRectF(90, 640, 1420, 70), 30));
        for (const QPointF p : {QPointF(160, 110), QPointF(520, 110), QPointF(900, 110), QPointF(1200, 470), QPointF(170, 400)}) {
            const double r = 40 + int(p.x()) % 3 * 8;
            pg.shape(circle(p, r));
            pg.line(arc(p, r * 0.6, r * 0.6, 100, 70), 6);
        }
        out << pg.finish(); }
    return out;
}

namespace {

// A tulip on its stem, leaning a little: 0 a crown of three points, 1 a
// closed cup with a petal in front, 2 open with its petals spread.
void tulip(Page &pg, double x, double headY, double groundY, int style, double lean, double k, bool leafLeft)
{
    const QPointF base(x + (headY - groundY) * std::sin(lean * kPi / 180) * 0.5, headY);
    QPainterPath stem;
    stem.moveTo(x - 10, pg.height() + 20);   // down into the ground and off the page
    stem.lineTo(x - 10, groundY);
    stem.quadTo(x - 10, (headY + groundY) / 2, base.x() - 10, headY);
    stem.lineTo(base.x() + 10, headY);
    stem.quadTo(x + 10, (headY + groundY) / 2, x + 10, groundY);
    stem.lineTo(x + 10, pg.height() + 20);
    stem.closeSubpath();
    pg.shape(stem);
    const double side = leafLeft ? -1 : 1;
    pg.shape(leaf(QPointF(x, groundY - 20), QPointF(x + side * 130 * k, groundY - 260 * k), 42 * k));
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(lean);
    t.scale(k, k);
    if (style == 1) {
        QPainterPath cup;
        cup.moveTo(-110, -150);
        cup.cubicTo(-140, 10, -50, 30, 0, 30);
        cup.cubicTo(50, 30, 140, 10, 110, -150);
        cup.cubicTo(60, -200, -60, -200, -110, -150);
        cup.closeSubpath();
        pg.shape(t.map(cup));
        pg.shape(t.map(leaf(QPointF(0, 30), QPointF(0, -178), 72)));
    } else if (style == 2) {
        pg.shape(t.map(leaf(QPointF(-10, 25), QPointF(-150, -170), 60)));
        pg.shape(t.map(leaf(QPointF(10, 25), QPointF(150, -170), 60)));
        pg.shape(t.map(leaf(QPointF(0, 35), QPointF(0, -210), 80)));
    } else {
        QPainterPath crown;
        crown.moveTo(-125, -180);
        crown.lineTo(-62, -95);
        crown.lineTo(0, -195);
        crown.lineTo(62, -95);
        crown.lineTo(125, -180);
        crown.cubicTo(150, -10, 55, 30, 0, 30);
        crown.cubicTo(-55, 30, -150, -10, -125, -180);
        crown.closeSubpath();
        pg.shape(t.map(crown));
    }
}

// A flower on a stem whose leaves sit where they are asked to, clear of
// whatever stands behind.
void flowerOnStem(Page &pg, QPointF head, double groundY, double r, int petals, int style, double leafY)
{
    QPainterPath stem;
    stem.moveTo(head.x() - 10, groundY + 40);
    stem.lineTo(head.x() - 10, head.y());
    stem.lineTo(head.x() + 10, head.y());
    stem.lineTo(head.x() + 10, groundY + 40);
    stem.closeSubpath();
    pg.shape(stem);
    pg.shape(leaf(QPointF(head.x() - 8, leafY), QPointF(head.x() - 120, leafY - 70), 32));
    pg.shape(leaf(QPointF(head.x() + 8, leafY + 30), QPointF(head.x() + 120, leafY - 40), 32));
    flower(pg, head, r, petals, style);
}

// The page with its unfillable specks inked.
QImage finishedPage(Page &pg)
{
    PageTidy::inkSpecks(pg);
    return pg.finish();
}

} // namespace

namespace {

// A round-petalled flower as one scalloped outline with lines between the
// petals, so petals never overlap and leave no thin crescents; a plain eye,
// or an eye with one ring when ringed.
void scallopFlower(Page &pg, QPointF c, double r, int petals, double rot = 0, bool ringed = false)
{
    const double step = 360.0 / petals;
    const double notch = r * 0.72;
    QPainterPath outline;
    outline.moveTo(polar(c, notch, rot));
    for (int i = 0; i < petals; ++i) {
        const double a = rot + i * step;
        outline.cubicTo(polar(c, r * 1.12, a + step * 0.1), polar(c, r * 1.12, a + step * 0.9), polar(c, notch, a + step));
    }
    outline.closeSubpath();
    pg.shape(outline, 12);
    for (int i = 0; i < petals; ++i)
        pg.line(segment(c, polar(c, notch, rot + i * step)), 10);
    pg.shape(circle(c, r * 0.36), 12);
    if (ringed) pg.line(circle(c, r * 0.2), 10);
}

} // namespace

QList<QImage> flowers()
{
    QList<QImage> out;
    {   Page pg(kWide, kTall, 701);
        for (int k = 0; k < 4; ++k)
            pg.shape(leaf(QPointF(800, 600), polar(QPointF(800, 600), 760, 45 + k * 90), 150));
        flower(pg, QPointF(800, 600), 500, 10, 0);
        flower(pg, QPointF(800, 600), 200, 8, 1, 20);
        out << finishedPage(pg); }
    {   // Five tulips, no two alike.
        Page pg(kWide, kTall, 702);
        const double heads[] = {560, 430, 600, 470, 540}, leans[] = {-8, 5, -3, 8, -6}, sizes[] = {1.0, 0.9, 1.1, 0.95, 1.0};
        const int styles[] = {0, 2, 1, 0, 2};
        for (int i = 0; i < 5; ++i)
            tulip(pg, 220 + i * 290, heads[i], 1060, styles[i], leans[i], sizes[i], i % 2);
        hills(pg, 1020, 30, 72);   // drawn over the stems, so they go down into the ground
        Garden::snail(pg, QPointF(585, 1182), 82);
        out << finishedPage(pg); }
    {   Page pg(kTall, kWide, 703);
        // A sunflower, tall, smiling.
        hills(pg, 1380, 30, 73);
        QPainterPath stem = roundRect(QRectF(575, 620, 50, 1000), 20);
        pg.shape(stem);
        flower(pg, QPointF(170, 1440), 95, 7, 0);
        flower(pg, QPointF(1030, 1460), 90, 6, 0);
        pg.shape(leaf(QPointF(600, 1150), QPointF(280, 950), 90));
        pg.shape(leaf(QPointF(600, 1000), QPointF(920, 850), 90));
        // One ring of petals just touching, round a big seed disc: no slivers.
        flower(pg, QPointF(600, 480), 400, 12, 0);
        pg.shape(circle(QPointF(600, 480), 165));
        face(pg, QPointF(600, 480), 110, 1);
        out << finishedPage(pg); }
    {   Page pg(kWide, kTall, 704);
        // A pot of daisies.
        // The stems first, running down behind the rim into the pot.
        for (int i = 0; i < 5; ++i) {
            const QPointF h(360 + i * 220, 330 + (i % 2 ? -90 : 60));
            pg.line(segment(QPointF(800 + (i - 2) * 40, 800), h), 16);
        }
        pg.shape(polygon({QPointF(520, 760), QPointF(1080, 760), QPointF(1000, 1160), QPointF(600, 1160)}));
        pg.shape(roundRect(QRectF(480, 720, 640, 100), 20));
        for (int i = 0; i < 3; ++i) heartShape(pg, QPointF(660 + i * 140, 960), 50);
        for (int i = 0; i < 5; ++i)
            flower(pg, QPointF(360 + i * 220, 330 + (i % 2 ? -90 : 60)), 128, 8 + i % 2, i % 3, i * 12);
        out << finishedPage(pg); }
    {   Page pg(kTall, kWide, 705);
        // A bouquet in a vase, every flower inside the page.
        QPainterPath vase;
        vase.moveTo(440, 900);
        vase.cubicTo(220, 1150, 300, 1520, 600, 1540);
        vase.cubicTo(900, 1520, 980, 1150, 760, 900);
        vase.closeSubpath();
        const QPointF root(600, 1000);
        const double angles[] = {-135, -112.5, -90, -67.5, -45}, reach[] = {560, 760, 560, 760, 560};
        for (int i = 0; i < 5; ++i) {
            pg.line(segment(root, polar(root, reach[i], angles[i])), 14);   // through the leaf's base
            pg.shape(leaf(polar(root, 200, angles[i]), polar(root, 400, angles[i] + (i < 2 ? -18 : 18)), 55));
        }
        for (int i = 0; i < 5; ++i)
            flower(pg, polar(root, reach[i], angles[i]), 150, 6 + i % 3, i % 2, i * 20);
        pg.shape(vase);
        pg.line(wave(1250, 320, 880, 25, 3));
        out << finishedPage(pg); }
    {   Page pg(kWide, kTall, 706);
        // A wreath.
        // One vine round, a leaf out and a leaf in between each two flowers:
        // no band for the flowers to chop into pieces.
        pg.line(circle(QPointF(800, 600), 380), kLine + 4);
        for (int i = 0; i < 8; ++i) {
            const double a = i * 45 + 22.5;
            pg.shape(leaf(polar(QPointF(800, 600), 395, a), polar(QPointF(800, 600), 540, a), 62));
            pg.shape(leaf(polar(QPointF(800, 600), 365, a), polar(QPointF(800, 600), 235, a), 56));
        }
        for (int i = 0; i < 8; ++i) {
            const QPointF c = polar(QPointF(800, 600), 380, i * 45);
            if (i % 2) scallopFlower(pg, c, 118, 6, i * 15);   // round petals as one outline: no crescents
            else flower(pg, c, 120, 6 + i % 4 / 2, 0, i * 15);
        }
        heartShape(pg, QPointF(800, 620), 130);
        out << finishedPage(pg); }
    {   Page pg(kWide, kTall, 707);
        // A garden with a low fence, the flowers standing tall above it.
        Garden::bee(pg, QPointF(1470, 130), 70);
        cloudShape(pg, QPointF(880, 150), 420, 170);
        pg.shape(roundRect(QRectF(-20, 680, 1640, 44), 8));
        pg.shape(roundRect(QRectF(-20, 800, 1640, 44), 8));
        for (int i = 0; i < 8; ++i)   // every picket whole inside the page
            pg.shape(polygon({QPointF(i * 190 + 20, 920), QPointF(i * 190 + 20, 640), QPointF(i * 190 + 65, 590), QPointF(i * 190 + 110, 640), QPointF(i * 190 + 110, 920)}));
        // Each flower stands in a gap between two pickets, and the ground covers its stem's foot.
        for (int i = 0; i < 4; ++i)
            flowerOnStem(pg, QPointF(160 + i * 380, 370 - (i % 2) * 50), 1000, 105, 6 + i % 3, 0, 565);   // leaves above the pickets
        hills(pg, 920, 15, 77);
        out << finishedPage(pg); }
    {   Page pg(kWide, kTall, 708);
        // Three big flowers growing in a window box.
        const QPointF heads[] = {{420, 440}, {800, 320}, {1180, 440}};
        const int petals[] = {8, 10, 7}, styles[] = {0, 2, 0};
        for (int i = 0; i < 3; ++i)
            flowerOnStem(pg, heads[i], 900, 195, petals[i], styles[i], 780);
        pg.shape(roundRect(QRectF(260, 900, 1080, 240), 30));   // over the stems' feet
        pg.shape(roundRect(QRectF(220, 860, 1160, 80), 20));
        for (const double x : {620.0, 980.0}) pg.line(segment(QPointF(x, 940), QPointF(x, 1140)), kLine);
        out << finishedPage(pg); }
    return out;
}

QList<QImage> groovy()
{
    QList<QImage> out;
    {   // Wavy stripes.
        Page pg(kWide, kTall, 801);
        for (int i = 0; i < 9; ++i) pg.line(wave(70 + i * 135, -20, 1620, 45, 2.5, i * 0.5), 12);
        // A big smiling face riding the waves, daisies either side.
        pg.shape(circle(QPointF(800, 600), 330), 12);
        face(pg, QPointF(800, 600), 260, 2);
        flower(pg, QPointF(250, 330), 170, 8, 0);
        flower(pg, QPointF(1350, 870), 170, 8, 0);
        out << pg.finish(); }
    {   // Two targets side by side, a heart where they meet: the rings never cross.
        Page pg(kWide, kTall, 802);
        for (const QPointF c : {QPointF(400, 600), QPointF(1200, 600)})
            for (int i = 1; i <= 5; ++i) pg.line(circle(c, i * 76), 11);
        for (const QPointF c : {QPointF(120, 120), QPointF(1480, 120), QPointF(120, 1080), QPointF(1480, 1080)})
            flower(pg, c, 95, 8, 0);
        pg.shape(heart(QPointF(800, 620), 300), 14);
        pg.line(heart(QPointF(800, 620), 190), 11);
        out << pg.finish(); }
    {   // Flower power.
        Page pg(kWide, kTall, 803);
        scallopFlower(pg, QPointF(420, 420), 340, 8, 0, true);
        scallopFlower(pg, QPointF(1180, 760), 380, 8, 20, true);
        scallopFlower(pg, QPointF(1270, 190), 150, 6);
        scallopFlower(pg, QPointF(290, 1030), 150, 6);   // whole inside the page
        out << pg.finish(); }
    {   // A warped checkerboard of big squares, in the book's bold line.
        Page pg(kWide, kTall, 804);
        for (int i = 0; i <= 5; ++i) {
            QPainterPath v;
            for (int k = 0; k <= 120; ++k) {
                const double y = -20 + k * 1240.0 / 120;
                const double x = i * 320 + 70 * std::sin(y / 1200 * 2 * kPi + i * 0.6) * std::sin(i * kPi / 5);
                if (k == 0) v.moveTo(x, y); else v.lineTo(x, y);
            }
            pg.line(v, 14);
        }
        for (int j = 0; j <= 4; ++j) {
            QPainterPath h;
            for (int k = 0; k <= 160; ++k) {
                const double x = -20 + k * 1640.0 / 160;
                const double y = j * 300 + 60 * std::sin(x / 1600 * 2 * kPi + j) * std::sin(j * kPi / 4);
                if (k == 0) h.moveTo(x, y); else h.lineTo(x, y);
            }
            pg.line(h, 14);
        }
        pg.shape(star(QPointF(800, 600), 500, 245, 5), 14);   // a big star over the warped squares
        face(pg, QPointF(800, 640), 160, 0);
        out << pg.finish(); }
    {   // Sunburst: a smiling sun, a zigzag ring of flames, circles and hearts between the rays.
        Page pg(kWide, kTall, 805);
        const QPointF c(800, 600);
        for (int i = 0; i < 16; ++i)
            pg.line(segment(c, polar(c, 1200, i * 22.5)), 12);
        for (int i = 0; i < 16; ++i)
            for (const double r : {640.0, 900.0}) {
                const QPointF p = polar(c, r, i * 22.5 + 11.25);
                if (p.x() < 100 || p.x() > kWide - 100 || p.y() < 90 || p.y() > kTall - 90) continue;
                if ((i + (r > 700)) % 2) pg.shape(circle(p, r > 700 ? 75 : 70), 12);
                else heartShape(pg, p, r > 700 ? 62 : 60);
            }
        pg.shape(circle(c, 420), 12);
        pg.line(star(c, 418, 334, 16, -90 + 11.25), 12);
        pg.shape(circle(c, 330), 12);
        face(pg, c, 240, 1);
        out << pg.finish(); }
    {   // A lava lamp, filling the page: a narrow cap, a glass that swells and
        // pinches in at its waist, a base flaring out to the table, round blobs
        // floating clear of the glass.
        Page pg(kTall, kWide, 806);
        const double cx = 600;
        QPainterPath glass;
        glass.moveTo(cx - 120, 250);
        glass.lineTo(cx + 120, 250);
        glass.cubicTo(cx + 330, 480, cx + 420, 900, cx + 190, 1150);
        glass.lineTo(cx - 190, 1150);
        glass.cubicTo(cx - 420, 900, cx - 330, 480, cx - 120, 250);
        glass.closeSubpath();
        QPainterPath base;
        base.moveTo(cx - 190, 1150);
        base.lineTo(cx + 190, 1150);
        base.cubicTo(cx + 260, 1300, cx + 360, 1400, cx + 370, 1470);
        base.lineTo(cx - 370, 1470);
        base.cubicTo(cx - 360, 1400, cx - 260, 1300, cx - 190, 1150);
        base.closeSubpath();
        pg.shape(base);
        pg.shape(roundRect(QRectF(cx - 420, 1460, 840, 80), 30));
        pg.shape(glass);
        QPainterPath cap;
        cap.moveTo(cx - 120, 255);
        cap.lineTo(cx - 70, 90);
        cap.quadTo(cx, 60, cx + 70, 90);
        cap.lineTo(cx + 120, 255);
        cap.closeSubpath();
        pg.shape(cap);
        const struct { QPointF c; double r; } blobs[] = {
            {{585, 420}, 70}, {{690, 610}, 115}, {{480, 820}, 125}, {{700, 990}, 100}, {{520, 1060}, 55}};
        for (int i = 0; i < 5; ++i) {
            QList<QPointF> pts;
            for (int k = 0; k < 8; ++k) {
                const double a = k * 45.0;
                // a little taller than wide, like wax rising
                const QPointF p = polar(blobs[i].c, blobs[i].r * (1 + 0.1 * std::sin(k * 1.9 + i)), a);
                pts << QPointF(p.x(), blobs[i].c.y() + (p.y() - blobs[i].c.y()) * 1.15);
            }
            pg.shape(smoothClosed(pts));
        }
        for (const QPointF h : {QPointF(150, 300), QPointF(1050, 300), QPointF(130, 900), QPointF(1070, 900)})
            heartShape(pg, h, 70);
        flower(pg, QPointF(150, 1240), 95, 6, 1);
        flower(pg, QPointF(1050, 1240), 95, 6, 1);
        out << pg.finish(); }
    {   // Rainbow waves with stars, hearts and dots riding along them.
        Page pg(kWide, kTall, 807);
        const auto waveY = [](double x, double base) { return base - 80 * std::sin(x / 1600 * 2 * kPi * 1.2); };
        for (int i = 0; i < 7; ++i) {
            QPainterPath p;
            for (int k = 0; k <= 100; ++k) {
                const double x = -20 + k * 16.4;
                if (k == 0) p.moveTo(x, waveY(x, 150 + i * 150)); else p.lineTo(x, waveY(x, 150 + i * 150));
            }
            pg.line(p, 12);
        }
        // Each band between two waves carries one kind of shape, kept clear of both lines.
        for (int band = 1; band <= 6; ++band) {
            const double base = 75 + band * 150;
            for (int k = 0; k < 5; ++k) {
                const double x = 160 + k * 300 + (band % 2) * 120;
                const QPointF p(x, waveY(x, base));
                switch (band % 3) {
                case 1: starShape(pg, p + QPointF(0, 6), 50); break;
                case 2: heartShape(pg, p + QPointF(0, -4), 46); break;
                default: pg.shape(circle(p, 40)); break;
                }
            }
        }
        out << pg.finish(); }
    {   // Turning squares, each one clear inside the last.
        Page pg(kWide, kTall, 808);
        double half = 555;
        for (int i = 0; i < 4; ++i, half *= 0.7)
            pg.shape(rotated(roundRect(QRectF(800 - half, 600 - half, 2 * half, 2 * half), 24), QPointF(800, 600), i * 15), 11);
        for (const QPointF c : {QPointF(115, 115), QPointF(1485, 115), QPointF(115, 1085), QPointF(1485, 1085)})
            scallopFlower(pg, c, 85, 6);
        scallopFlower(pg, QPointF(800, 600), 150, 6, 45);   // a flower at the heart of the squares, room round it
        out << pg.finish(); }
    return out;
}

namespace {

void ladybird(Page &pg, QPointF c, double s)
{
    for (double sx : {-1.0, 1.0})
        for (int k = -1; k <= 1; ++k)
            pg.line(segment(c + QPointF(sx * s * 0.6, k * s * 0.4), c + QPointF(sx * s * 1.2, k * s * 0.6 + s * 0.1)), std::max(7.0, s * 0.05));
    // Feelers, then the head tucked under the front of the shell so the two read as one bug.
    for (double sx : {-1.0, 1.0}) {
        QPainterPath feeler;
        feeler.moveTo(c + QPointF(sx * s * 0.18, -s * 1.15));
        feeler.quadTo(c + QPointF(sx * s * 0.3, -s * 1.45), c + QPointF(sx * s * 0.45, -s * 1.45));
        pg.line(feeler, kLine);
        pg.shape(circle(c + QPointF(sx * s * 0.47, -s * 1.45), s * 0.07), kDetail);
    }
    const QPointF head = c + QPointF(0, -s * 0.88);
    pg.shape(ellipse(head, s * 0.52, s * 0.4));
    pg.shape(ellipse(c, s, s * 0.95));
    pg.line(segment(c + QPointF(0, -s * 0.95), c + QPointF(0, s * 0.95)), kLine);
    // Spots kept clear of the middle line, each a whole round to colour.
    for (const QPointF d : {QPointF(-0.5, -0.35), QPointF(0.5, -0.35), QPointF(-0.5, 0.4), QPointF(0.5, 0.4), QPointF(-0.26, 0.03), QPointF(0.26, 0.03)})
        pg.shape(circle(c + d * s, s * 0.15));
    for (double sx : {-1.0, 1.0}) {
        pg.solid(circle(head + QPointF(sx * s * 0.2, -s * 0.2), s * 0.065));
        pg.painter().setPen(Qt::NoPen);
        pg.painter().setBrush(Qt::white);
        pg.painter().drawEllipse(head + QPointF(sx * s * 0.2 + s * 0.02, -s * 0.225), s * 0.022, s * 0.022);
    }
}

void bee(Page &pg, QPointF c, double s, double rot)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(rot);
    for (double sx : {-1.0, 1.0})
        pg.shape(t.map(ellipse(QPointF(sx * s * 0.35, -s * 0.7), s * 0.3, s * 0.5)));
    QPainterPath body = ellipse(QPointF(0, 0), s * 0.9, s * 0.6);
    pg.shape(t.map(body));
    // Stripes as bands with outlines, to colour black or brown.
    pg.painter().save();
    pg.painter().setClipPath(t.map(body));
    for (double x : {-0.2, 0.3})
        pg.shape(t.map(roundRect(QRectF(x * s, -s, s * 0.27, s * 2), 1)), kDetail);
    pg.painter().restore();
    pg.line(t.map(body), kLine);
    pg.shape(t.map(polygon({QPointF(s * 0.85, -s * 0.1), QPointF(s * 1.15, 0), QPointF(s * 0.85, s * 0.1)})));
    pg.shape(t.map(circle(QPointF(-s * 0.85, 0), s * 0.45)));
    for (double sx : {-1.0, 1.0}) {
        pg.line(t.map(segment(QPointF(-s * 0.95 + sx * s * 0.1, -s * 0.4), QPointF(-s * 1.1 + sx * s * 0.2, -s * 0.8))));
        pg.shape(t.map(circle(QPointF(-s * 1.1 + sx * s * 0.2, -s * 0.85), s * 0.11)));
    }
    face(pg, t.map(QPointF(-s * 0.85, s * 0.02)), s * 0.3, 0);
}

void caterpillar(Page &pg, QPointF tail, double s, int n)
{
    for (int i = 0; i < n; ++i) {
        const QPointF c = tail + QPointF(i * s * 1.3, -std::abs(std::sin(i * 0.9)) * s * 0.5);
        pg.shape(ellipse(c + QPointF(0, s * 0.85), s * 0.18, s * 0.12));
        pg.shape(circle(c, s * 0.8));
    }
    const QPointF h = tail + QPointF(n * s * 1.3, -s * 0.4);
    for (double sx : {-1.0, 1.0}) {
        pg.line(segment(h + QPointF(sx * s * 0.3, -s * 0.8), h + QPointF(sx * s * 0.5, -s * 1.5)));
        pg.shape(circle(h + QPointF(sx * s * 0.5, -s * 1.55), s * 0.14));
    }
    pg.shape(circle(h, s));
    face(pg, h, s * 0.75, 0);
}

void dragonfly(Page &pg, QPointF c, double s)
{
    for (double sx : {-1.0, 1.0}) {
        pg.shape(rotated(ellipse(c + QPointF(sx * s * 0.8, -s * 0.15), s * 0.8, s * 0.22), c, sx * -12));
        pg.shape(rotated(ellipse(c + QPointF(sx * s * 0.7, s * 0.3), s * 0.7, s * 0.2), c, sx * 15));
    }
    pg.shape(roundRect(QRectF(c.x() - s * 0.1, c.y() - s * 0.1, s * 0.2, s * 1.6), s * 0.1));
    for (int i = 1; i < 5; ++i) pg.line(segment(c + QPointF(-s * 0.1, i * s * 0.3), c + QPointF(s * 0.1, i * s * 0.3)));
    pg.shape(ellipse(c, s * 0.16, s * 0.25));
    pg.shape(circle(c + QPointF(0, -s * 0.35), s * 0.25));
    face(pg, c + QPointF(0, -s * 0.35), s * 0.2, 0);
}

void ant(Page &pg, QPointF c, double s)
{
    // Six legs from the middle part: three on the far side, three on the near.
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k) {
            const QPointF b = c + QPointF(-s * 0.2 + k * s * 0.2, s * 0.15);
            const QPointF knee = b + QPointF((k - 1) * s * 0.35 + (side ? s * 0.12 : -s * 0.12), side ? s * 0.3 : s * 0.2);
            QPainterPath leg;
            leg.moveTo(b);
            leg.lineTo(knee);
            leg.lineTo(knee + QPointF((k - 1) * s * 0.15, side ? s * 0.45 : s * 0.5));
            pg.line(leg, kDetail);
        }
    pg.shape(ellipse(c + QPointF(-s * 0.9, 0), s * 0.55, s * 0.42));
    pg.shape(ellipse(c, s * 0.35, s * 0.28));
    pg.line(segment(c + QPointF(s * 0.8, -s * 0.4), c + QPointF(s * 0.95, -s * 0.95)));
    pg.line(segment(c + QPointF(s * 0.55, -s * 0.4), c + QPointF(s * 0.5, -s * 1.0)));
    pg.shape(circle(c + QPointF(s * 0.75, -s * 0.1), s * 0.38));
    face(pg, c + QPointF(s * 0.8, -s * 0.1), s * 0.28, 0);
}

} // namespace

QList<QImage> insects()
{
    QList<QImage> out;
    {   Page pg(kWide, kTall, 901);
        pg.shape(leaf(QPointF(150, 1100), QPointF(1500, 200), 380));
        pg.line(segment(QPointF(150, 1100), QPointF(1500, 200)));
        ladybird(pg, QPointF(800, 680), 300);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 902);
        hills(pg, 1000, 35, 92);
        for (int i = 0; i < 3; ++i)
            stemFlower(pg, QPointF(300 + i * 500, 760 + (i % 2) * 90), 1000, 110, 7, i % 2);   // petals big enough to fill
        bee(pg, QPointF(560, 400), 230, -10);
        bee(pg, QPointF(1250, 360), 170, 10);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 903);
        pg.shape(leaf(QPointF(40, 1050), QPointF(1560, 950), 230));
        caterpillar(pg, QPointF(260, 830), 150, 5);
        BugLife::butterfly(pg, QPointF(640, 345), 290, -8);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 904);
        cloudShape(pg, QPointF(300, 170), 400, 180);
        // Grass first, so the ground's edge hides where the blades start.
        for (int i = 0; i < 4; ++i)
            pg.shape(leaf(QPointF(300 + i * 330, 960), QPointF(260 + i * 330, 720), 50));
        pg.shape(ellipse(QPointF(800, 1100), 900, 200));
        dragonfly(pg, QPointF(800, 430), 380);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 905);
        // Ants marching home to their hill, leaves on their backs.
        hills(pg, 600, 30, 95);
        cloudShape(pg, QPointF(300, 160), 380, 170);
        QPainterPath hill;
        hill.moveTo(1170, 1010);
        hill.cubicTo(1220, 360, 1510, 360, 1560, 1010);
        hill.closeSubpath();
        pg.shape(hill);
        pg.shape(ellipse(QPointF(1365, 660), 80, 55));
        for (int i = 0; i < 2; ++i) {
            const QPointF c(380 + i * 560, 930 - i * 20);
            const double s = 210 - i * 20;
            ant(pg, c, s);
            pg.shape(leaf(c + QPointF(-s * 1.3, -s * 0.3), c + QPointF(-s * 0.2, -s * 1.9), s * 0.45));
            pg.line(segment(c + QPointF(-s * 1.3, -s * 0.3), c + QPointF(-s * 0.2, -s * 1.9)));
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 906);
        // A grasshopper on a stalk of grass in the sun.
        cloudShape(pg, QPointF(300, 170), 380, 170);
        // Tufts clear of the blade's pointed ends, growing out of the ground (which hides their roots).
        for (const double x : {55.0, 1548.0})
            pg.shape(leaf(QPointF(x, 1080), QPointF(x + (x < 800 ? -25 : 20), 760), 40));
        hills(pg, 1020, 25, 96);
        // A broad blade of grass to stand on.
        pg.shape(leaf(QPointF(140, 900), QPointF(1500, 790), 130));
        BugLife::grasshopper(pg, QPointF(800, 580), 440);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 907);
        // A horned beetle climbing over a log by two toadstools.
        hills(pg, 980, 20, 97);
        // The log ends well short of the toadstools, so none of them overlap.
        pg.shape(roundRect(QRectF(320, 780, 930, 260), 120));
        // Bark: short lines along the log that never reach its outline.
        for (const QLineF &b : {QLineF(420, 835, 640, 835), QLineF(710, 850, 960, 850), QLineF(1000, 830, 1110, 830),
                                QLineF(390, 930, 580, 930), QLineF(950, 940, 1110, 940), QLineF(470, 990, 760, 990), QLineF(820, 995, 1100, 995)})
            pg.line(wave(b.y1(), b.x1(), b.x2(), 8, (b.x2() - b.x1()) / 160));
        // The cut end with its growth rings.
        pg.shape(ellipse(QPointF(1240, 910), 80, 130));
        pg.shape(ellipse(QPointF(1240, 910), 52, 88), kDetail);
        pg.shape(ellipse(QPointF(1240, 910), 24, 44), kDetail);
        for (int i = 0; i < 2; ++i) {
            const double x = 165 + i * 1285, h = 230 - i * 40;
            pg.shape(roundRect(QRectF(x - 30, 1060 - h * 0.6, 60, h * 0.6 + 20), 20));
            QPainterPath cap;
            cap.moveTo(x - h * 0.5, 1060 - h * 0.55);
            cap.cubicTo(x - h * 0.5, 1060 - h * 1.25, x + h * 0.5, 1060 - h * 1.25, x + h * 0.5, 1060 - h * 0.55);
            cap.closeSubpath();
            pg.shape(cap);
            pg.shape(circle(QPointF(x, 1060 - h * 0.9), h * 0.11), kDetail);
        }
        BugLife::beetle(pg, QPointF(800, 560), 300);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 908);
        // Fireflies at night over the meadow, their tails aglow.
        QPainterPath moon = circle(QPointF(1380, 200), 140).subtracted(circle(QPointF(1440, 150), 120));
        pg.shape(moon);
        hills(pg, 1000, 50, 98);
        BugLife::firefly(pg, QPointF(480, 380), 300, -15);
        BugLife::firefly(pg, QPointF(1080, 600), 240, 10);
        for (int i = 0; i < 3; ++i)
            stemFlower(pg, QPointF(220 + i * 560, 940 + (i % 2) * 40), 1120, 110, 6, 1);
        out << pg.finish(); }
    return out;
}

namespace {

void apple(Page &pg, QPointF c, double r)
{
    pg.shape(leaf(c + QPointF(0, -r * 0.9), c + QPointF(r * 0.8, -r * 1.4), r * 0.25), kDetail);
    pg.shape(circle(c, r));
    pg.line(segment(c + QPointF(0, -r * 0.8), c + QPointF(-r * 0.1, -r * 1.3)));
}

void sofa(Page &pg, QRectF r)
{
    pg.shape(roundRect(QRectF(r.left() + 60, r.top(), r.width() - 120, r.height() * 0.6), 50));
    pg.shape(roundRect(QRectF(r.left() + 60, r.top() + r.height() * 0.5, r.width() - 120, r.height() * 0.5), 30));
    for (double x : {r.left(), r.right() - 160})
        pg.shape(roundRect(QRectF(x, r.top() + r.height() * 0.3, 160, r.height() * 0.7), 60));
}

} // namespace

QList<QImage> people()
{
    QList<QImage> out;
    {   // Flying a kite.
        Page pg(kWide, kTall, 1101);
        scene(pg, 1050, 111, false);
        Person girl; girl.height = 720; girl.hair = 1; girl.dress = true; girl.rightArm = 125; girl.top = 3;
        Person boy; boy.height = 680; boy.hair = 3; boy.leftArm = 125; boy.top = 1;
        person(pg, QPointF(330, 1120), boy);
        const auto hands = person(pg, QPointF(700, 1120), girl);
        Outings::kite(pg, QPointF(1250, 100), 250);
        QPainterPath str;
        str.moveTo(hands.second);
        str.cubicTo(hands.second + QPointF(250, -60), QPointF(1120, 600), QPointF(1250, 500));
        pg.line(str, kDetail);
        stemFlower(pg, QPointF(1050, 900), 1080, 100, 6, 1);
        stemFlower(pg, QPointF(1400, 950), 1090, 100, 6, 1);
        out << pg.finish(); }
    {   // A picnic.
        Page pg(kWide, kTall, 1102);
        hills(pg, 760, 20, 112);
        // One tall tree between the two, its crown well above their heads.
        Outings::parkTree(pg, QPointF(800, 910), 380, 230);
        stripes(pg, polygon({QPointF(180, 900), QPointF(1420, 900), QPointF(1560, 1170), QPointF(40, 1170)}), 110, 0);   // a striped blanket
        Person mum; mum.height = 980; mum.grownUp = true; mum.hair = 6; mum.top = 3; mum.sitting = true;
        mum.leftArm = 20; mum.rightArm = 50;
        person(pg, QPointF(360, 1080), mum);
        Person kid; kid.height = 760; kid.hair = 6; kid.top = 1; kid.sitting = true; kid.leftArm = 50; kid.rightArm = 20;
        const auto kh = person(pg, QPointF(1200, 1100), kid);
        apple(pg, kh.first + QPointF(0, -20), 45);
        // The basket, apples peeping over its rim.
        pg.line(arc(QPointF(790, 950), 120, 120, 0, 180), 16);
        apple(pg, QPointF(725, 905), 42);
        apple(pg, QPointF(850, 900), 42);
        const QPainterPath basket = roundRect(QRectF(640, 940, 300, 150), 24);
        pg.shape(basket);
        stripes(pg, basket, 38, 90);
        pg.shape(roundRect(QRectF(620, 925, 340, 40), 14));
        out << pg.finish(); }
    {   // The playground: a swing and a slide.
        Page pg(kWide, kTall, 1103);
        cloudShape(pg, QPointF(760, 150), 360, 160);
        hills(pg, 1080, 15, 113);
        // Swing frame.
        for (double x : {90.0, 690.0})
            pg.shape(polygon({QPointF(x, 150), QPointF(x + 40, 150), QPointF(x + 80, 1110), QPointF(x - 40, 1110)}));
        pg.shape(roundRect(QRectF(60, 120, 700, 50), 20));
        Person kid; kid.height = 640; kid.hair = 2; kid.dress = true; kid.top = 0; kid.sitting = true; kid.leftArm = 110; kid.rightArm = 110;
        const QPointF feet(410, 950);
        const double seatY = feet.y() - 640 * 0.28 * 0.55 + 25;
        for (double dx : {-196.0, 196.0}) pg.line(segment(QPointF(410 + dx, 170), QPointF(410 + dx, seatY)), 9);
        person(pg, feet, kid);
        pg.shape(roundRect(QRectF(180, seatY - 5, 460, 40), 14));
        // Slide: ladder, platform, chute.
        for (double x : {1000.0, 1120.0}) pg.shape(roundRect(QRectF(x, 420, 28, 690), 10));
        for (int i = 0; i < 6; ++i) pg.shape(roundRect(QRectF(1010, 500 + i * 100, 128, 24), 8));
        pg.shape(roundRect(QRectF(980, 400, 240, 50), 16));
        QPainterPath chute;
        chute.moveTo(1200, 420);
        chute.cubicTo(1320, 460, 1340, 1000, 1530, 1040);
        chute.lineTo(1530, 1110);
        chute.cubicTo(1300, 1080, 1260, 520, 1160, 450);
        chute.closeSubpath();
        pg.shape(chute);
        Person boy; boy.height = 560; boy.hair = 4; boy.top = 4; boy.leftArm = 130; boy.rightArm = 120;
        person(pg, QPointF(1350, 1170), boy);
        out << pg.finish(); }
    {   // At the beach.
        Page pg(kWide, kTall, 1104);
        Outings::petalSun(pg, QPointF(1370, 220), 110);
        QPainterPath sea;
        sea.addPath(wave(560, -20, 1620, 14, 5));
        sea.lineTo(1620, 760);
        for (int i = 0; i < 8; ++i) sea.quadTo(1620 - i * 205 - 102, 700, 1620 - (i + 1) * 205, 760);
        sea.closeSubpath();
        pg.shape(sea);
        pg.line(wave(640, 100, 600, 12, 3));
        pg.line(wave(650, 900, 1300, 12, 3));
        // A little sailing boat sitting in the water.
        pg.line(segment(QPointF(1090, 545), QPointF(1090, 370)), kLine);
        pg.shape(polygon({QPointF(1102, 380), QPointF(1102, 520), QPointF(1210, 520)}));
        pg.shape(polygon({QPointF(1078, 400), QPointF(1078, 520), QPointF(1000, 520)}));
        pg.shape(polygon({QPointF(960, 535), QPointF(1230, 535), QPointF(1190, 595), QPointF(1000, 595)}));
        umbrella(pg, QPointF(290, 420), 250, 1120);
        Person kid; kid.height = 700; kid.hair = 5; kid.dress = true; kid.top = 1; kid.rightArm = 40; kid.leftArm = 60;
        const auto hands = person(pg, QPointF(650, 1130), kid);
        // A bucket in one hand, a spade in the other.
        const QPointF b = hands.second + QPointF(0, 60);
        pg.shape(tube(arc(b + QPointF(0, 10), 70, 80, 0, 180), 22));   // a handle wide enough to colour
        pg.shape(circle(hands.second, 700 * 0.038));   // the hand holding it
        pg.shape(polygon({b + QPointF(-75, 0), b + QPointF(75, 0), b + QPointF(55, 130), b + QPointF(-55, 130)}));
        pg.line(segment(hands.first, hands.first + QPointF(-40, 150)), 14);
        pg.shape(leaf(hands.first + QPointF(-40, 140), hands.first + QPointF(-60, 260), 35));
        // Sandcastle and starfish.
        for (int i = 0; i < 3; ++i) {
            const double x = 1080 + i * 140, h = i == 1 ? 260 : 170;
            pg.shape(roundRect(QRectF(x, 1120 - h, 120, h), 8));
            for (int k = 0; k < 2; ++k) pg.shape(roundRect(QRectF(x + k * 72, 1120 - h - 45, 48, 55), 8));
        }
        pg.shape(roundRect(QRectF(1050, 980, 440, 140), 10));
        pg.shape(roundRect(QRectF(1240, 1040, 60, 80), 28));
        pg.line(segment(QPointF(1280, 860 - 30), QPointF(1280, 760)));   // the flag between the battlements
        pg.shape(polygon({QPointF(1280, 760), QPointF(1360, 785), QPointF(1280, 810)}));
        starShape(pg, QPointF(975, 1085), 58);
        starShape(pg, QPointF(120, 1100), 45, false);
        out << pg.finish(); }
    {   // Baking in the kitchen.
        Page pg(kWide, kTall, 1105);
        pg.shape(roundRect(QRectF(560, 90, 480, 320), 20));   // window
        pg.line(segment(QPointF(800, 90), QPointF(800, 410)));
        pg.line(segment(QPointF(560, 250), QPointF(1040, 250)));
        jarShelf(pg, QPointF(1140, 300), 3);
        Person mum; mum.height = 900; mum.grownUp = true; mum.hair = 5; mum.glasses = true; mum.top = 5; mum.leftArm = 30; mum.rightArm = 35;
        Person kid; kid.height = 780; kid.hair = 0; kid.top = 5; kid.leftArm = 60; kid.rightArm = 60;
        person(pg, QPointF(400, 1150), mum);
        const auto kh = person(pg, QPointF(1250, 1150), kid);
        table(pg, 900, 40, 1560);
        pg.shape(QRectF(-20, 1160, 1640, 100));   // the floor, where the table legs stand
        mixingBowl(pg, QPointF(430, 900), 200);
        Outings::pie(pg, QPointF(835, 900), 320);
        // The rolling pin, a hand on each handle.
        const double pinY = (kh.first.y() + kh.second.y()) / 2;
        pg.shape(roundRect(QRectF(kh.first.x() + 45, pinY - 22, kh.second.x() - kh.first.x() - 90, 44), 22));
        for (const QPointF &h : {kh.first, kh.second}) {
            pg.shape(roundRect(QRectF(h.x() - 35, pinY - 13, 70, 26), 13));
            pg.shape(circle(h, 780 * 0.038));
        }
        out << pg.finish(); }
    {   // Gardening with Grandma: the can waters the flowers.
        Page pg(kWide, kTall, 1106);
        hills(pg, 980, 20, 114);
        Outings::parkTree(pg, QPointF(1230, 1000), 520, 180);
        Person g; g.height = 900; g.grownUp = true; g.hair = 5; g.glasses = true; g.dress = true; g.top = 4; g.rightArm = 55;
        const auto gh = person(pg, QPointF(300, 1140), g);
        // The can: body, handle, and a spout leaning down to the flowers.
        // The can hangs from her hand by its handle; the spout leans down to the flowers.
        const QPointF h = gh.second;
        const QRectF can(h.x() - 80, h.y() + 45, 190, 140);
        const QPointF tip(can.right() + 110, can.top() + 10);
        pg.shape(polygon({QPointF(can.right() - 20, can.bottom() - 60), tip + QPointF(-8, -18), tip + QPointF(8, 14), QPointF(can.right() - 10, can.bottom() - 15)}));
        pg.shape(rotated(ellipse(tip + QPointF(8, 0), 22, 38), tip + QPointF(8, 0), -35));
        pg.line(arc(QPointF(can.center().x(), can.top() + 5), 75, 52, 0, 180), 14);
        pg.shape(roundRect(can, 30));
        pg.shape(circle(h, 900 * 0.038));
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k) drop(pg, tip + QPointF(55 + k * 65 + i * 15, 60 + i * 75 + k * 30), 24);
        for (int i = 0; i < 2; ++i) stemFlower(pg, QPointF(tip.x() + 80 + i * 210, 900 + (i % 2) * 40), 1100, 95, 6, 1);
        Person k; k.height = 600; k.hair = 1; k.top = 4; k.leftArm = 20; k.rightArm = 140;
        person(pg, QPointF(1420, 1150), k);
        out << pg.finish(); }
    {   // Making music.
        Page pg(kWide, kTall, 1107);
        hills(pg, 1060, 10, 115);
        Person a; a.height = 800; a.hair = 6; a.top = 0; a.leftArm = 24; a.rightArm = 24;
        const auto ah = person(pg, QPointF(470, 1100), a);
        // A drum in front, sticks in the hands.
        const QPointF d((ah.first.x() + ah.second.x()) / 2, ah.first.y() + 45);
        const QPainterPath drum = roundRect(QRectF(d.x() - 170, d.y(), 340, 200), 20);
        pg.shape(drum);
        pg.painter().save();
        pg.painter().setClipPath(drum);
        QPainterPath zig;
        zig.moveTo(d.x() - 170, d.y() + 30);
        for (int i = 1; i <= 6; ++i) zig.lineTo(d.x() - 170 + i * 340 / 6.0, d.y() + (i % 2 ? 170 : 30));
        pg.line(zig);
        pg.painter().restore();
        pg.line(drum, kLine);
        pg.shape(roundRect(QRectF(d.x() - 180, d.y() + 160, 360, 40), 14));
        pg.shape(ellipse(d, 170, 42));
        for (const QPointF &h : {ah.first, ah.second}) {
            const double in = h.x() < d.x() ? 1 : -1;
            pg.line(segment(h, h + QPointF(in * 80, 40)), 12);
            pg.shape(circle(h + QPointF(in * 80, 40), 12), kDetail);
            pg.shape(circle(h, 800 * 0.038));
        }
        Person b; b.height = 800; b.hair = 2; b.dress = true; b.top = 3; b.leftArm = 150; b.rightArm = 150; b.mood = 2;
        const auto bh = person(pg, QPointF(1130, 1140), b);
        for (const QPointF &h : {bh.first, bh.second}) {   // maracas
            pg.line(segment(h, h + QPointF(0, -70)), 14);
            pg.shape(ellipse(h + QPointF(0, -115), 42, 55));
            pg.line(wave(h.y() - 115, h.x() - 40, h.x() + 40, 8, 1.5), kDetail);
            pg.shape(circle(h, 800 * 0.038));
        }
        stemFlower(pg, QPointF(1460, 960), 1100, 100, 6, 1);
        stemFlower(pg, QPointF(150, 990), 1100, 100, 6, 1);
        musicNote(pg, QPointF(800, 470), 90);
        musicNote(pg, QPointF(1000, 200), 70);
        musicNote(pg, QPointF(160, 330), 80);
        musicNote(pg, QPointF(1440, 420), 80);
        out << pg.finish(); }
    {   // Reading a story together.
        Page pg(kWide, kTall, 1108);
        pg.shape(roundRect(QRectF(620, 80, 360, 280), 10));
        heartShape(pg, QPointF(800, 220), 80);
        lamp(pg, QPointF(1390, 1110), 340);
        sofa(pg, QRectF(40, 700, 1160, 440));
        Person gp; gp.height = 820; gp.grownUp = true; gp.hair = 7; gp.glasses = true; gp.moustache = true; gp.top = 4;
        gp.sitting = true; gp.leftArm = 15; gp.rightArm = 40;
        // Both sit on the seat cushion: hips at its top, the child's feet dangling.
        const auto gh = person(pg, QPointF(430, 1120), gp);
        Person kid; kid.height = 680; kid.hair = 3; kid.dress = true; kid.top = 3; kid.sitting = true; kid.leftArm = 45; kid.rightArm = 15;
        const auto kh = person(pg, QPointF(830, 1035), kid);
        openBook(pg, (gh.second + kh.first) / 2 + QPointF(0, -30), 170);
        out << pg.finish(); }
    {   // Painting pictures at the easel.
        Page pg(kWide, kTall, 1109);
        pg.line(segment(QPointF(-20, 900), QPointF(1620, 900)));
        pg.shape(roundRect(QRectF(80, 80, 300, 240), 10));       // a framed picture on the wall
        pg.shape(polygon({QPointF(110, 290), QPointF(210, 160), QPointF(300, 290)}));
        pg.shape(circle(QPointF(310, 150), 36));
        // The easel and its picture: a house under a rainbow.
        for (const double dx : {-200.0, 200.0})
            pg.shape(polygon({QPointF(800 + dx * 0.4 - 15, 160), QPointF(800 + dx * 0.4 + 15, 160), QPointF(800 + dx + 15, 1120), QPointF(800 + dx - 15, 1120)}));
        const QRectF canvas(560, 240, 480, 400);
        pg.shape(canvas);
        pg.shape(roundRect(QRectF(540, 640, 520, 40), 10));
        rainbow(pg, QPointF(800, 600), 200, 35, 3);
        pg.shape(QRectF(700, 480, 200, 140));
        pg.shape(polygon({QPointF(680, 485), QPointF(800, 400), QPointF(920, 485)}));
        pg.shape(QRectF(780, 540, 40, 80));
        Person a; a.height = 760; a.hair = 6; a.top = 5; a.rightArm = 100; a.leftArm = 30;   // arm clear of the hair
        const auto ah = person(pg, QPointF(300, 1150), a);
        pg.line(segment(ah.second, ah.second + QPointF(90, -80)), 12);     // the brush
        pg.shape(leaf(ah.second + QPointF(90, -80), ah.second + QPointF(140, -125), 14), kDetail);
        Person b; b.height = 700; b.hair = 2; b.dress = true; b.top = 3; b.leftArm = 60; b.rightArm = 30; b.mood = 2;
        const auto bh = person(pg, QPointF(1300, 1150), b);
        // A palette in her hand.
        const QPointF pc = bh.first + QPointF(-105, -15);
        pg.shape(ellipse(pc, 120, 80));
        for (int i = 0; i < 4; ++i) pg.shape(circle(pc + QPointF(-75 + i * 45, -25 + (i % 2) * 20), 18), kDetail);
        pg.shape(circle(bh.first, 700 * 0.038));   // her hand gripping the rim
        // Paint pots on the floor.
        for (int i = 0; i < 3; ++i) {
            const QRectF pot(1020 + i * 130 - (i == 2 ? 780 : 0), 1060, 100, 110);
            pg.shape(roundRect(pot, 14));
            pg.shape(ellipse(QPointF(pot.center().x(), pot.top()), 50, 16), kDetail);
        }
        out << pg.finish(); }
    {   // Walking the dog.
        Page pg(kWide, kTall, 1110);
        hills(pg, 1000, 30, 115);
        Outings::parkTree(pg, QPointF(1415, 1000), 400, 160);
        pg.shape(roundRect(QRectF(30, 700, 230, 60), 20));   // a bench
        for (double x : {55.0, 205.0}) pg.shape(QRectF(x, 760, 30, 240));
        pg.shape(roundRect(QRectF(30, 560, 230, 90), 20));
        Person k; k.height = 760; k.hair = 6; k.top = 1; k.leftArm = 20; k.rightArm = 40;
        const auto hands = person(pg, QPointF(400, 1130), k);
        const QPointF collar = Outings::dachshund(pg, QPointF(1050, 985), 100);
        QPainterPath leash;
        leash.moveTo(hands.second);
        leash.quadTo(QPointF((hands.second.x() + collar.x()) / 2, collar.y() + 120), collar);
        pg.line(leash, 6);
        out << pg.finish(); }
    {   // Building a snowman.
        Page pg(kWide, kTall, 1111);
        hills(pg, 950, 40, 117);
        for (const QPointF &f : {QPointF(170, 190), QPointF(460, 340), QPointF(760, 170), QPointF(1390, 190), QPointF(210, 560)})
            Outings::snowflake(pg, f, 110, f.x() / 10);
        pg.shape(circle(QPointF(1100, 900), 200));
        pg.shape(circle(QPointF(1100, 610), 140));
        pg.shape(circle(QPointF(1100, 390), 100));
        for (double sx : {-1.0, 1.0}) pg.solid(ellipse(QPointF(1100 + sx * 32, 355), 10, 13));   // coal eyes
        pg.line(arc(QPointF(1100, 410), 38, 22, 200, 140), kDetail);
        pg.shape(roundRect(QRectF(1020, 250, 160, 40), 10));
        pg.shape(roundRect(QRectF(1045, 160, 110, 100), 10));
        for (int i = 0; i < 3; ++i) pg.solid(circle(QPointF(1100, 540 + i * 55), 14));
        for (double sx : {-1.0, 1.0}) {   // stick arms with twig fingers
            const QPointF from(1100 + sx * 130, 580), to(1100 + sx * 300, 470);
            pg.line(segment(from, to), 14);
            pg.line(segment(to, to + QPointF(sx * 50, -40)), 10);
            pg.line(segment(to, to + QPointF(sx * 10, -60)), 10);
        }
        pg.shape(polygon({QPointF(1096, 372), QPointF(1185, 388), QPointF(1096, 400)}), kDetail);   // carrot nose
        pg.shape(roundRect(QRectF(990, 470, 220, 50), 20));   // scarf
        pg.shape(roundRect(QRectF(1130, 490, 55, 130), 20));
        Person k; k.height = 720; k.hair = 4; k.top = 1; k.rightArm = 70; k.leftArm = 20;
        person(pg, QPointF(500, 1130), k);
        out << pg.finish(); }
    return out;
}
