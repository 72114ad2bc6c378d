// Everyday things, flowers, groovy patterns, insects, people.
#include "FiguresButterflies.h"
#include "FiguresFlora.h"
#include "FiguresGarden.h"
#include "FiguresGroovy.h"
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
        bell.moveTo(b + QPointF(-r * 0.36, r * 0.08));
        bell.cubicTo(b + QPointF(-r * 0.36, -r * 0.42), b + QPointF(r * 0.36, -r * 0.42), b + QPointF(r * 0.36, r * 0.08));
        bell.closeSubpath();
        pg.shape(circle(b + QPointF(std::sin(dx * 35 * kPi / 180), -std::cos(dx * 35 * kPi / 180)) * r * 0.36, r * 0.08));
        pg.shape(rotated(bell, b, dx * 35));
        pg.shape(rotated(roundRect(QRectF(b.x() - r * 0.42, b.y() + r * 0.02, r * 0.84, r * 0.12), r * 0.05), b, dx * 35));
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
    for (int i = 0; i < 12; ++i)
        pg.shape(circle(polar(c, r * 0.66, i * 30), i % 3 ? r * 0.062 : r * 0.085), kDetail);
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
    pg.line(wave(c.y() + s * 0.1, c.x() - s * 0.95, c.x() + s * 0.95, s * 0.08, 3));
    pg.shape(heart(c + QPointF(0, s * 0.42), s * 0.15));
}

void cup(Page &pg, QPointF c, double s)
{
    pg.shape(ellipse(c + QPointF(0, s * 0.75), s * 0.95, s * 0.2));
    QPainterPath handle = ellipse(c + QPointF(s * 0.7, s * 0.1), s * 0.3, s * 0.3).subtracted(circle(c + QPointF(s * 0.7, s * 0.1), s * 0.16));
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
    pg.shape(circle(base + QPointF(s * 0.12, -s * 0.35), s * 0.04), 5);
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

void bookStack(Page &pg, QPointF base, double s)
{
    for (int i = 0; i < 3; ++i) {
        const double w = s * (1.2 - i * 0.15), h = s * 0.25;
        const double x = base.x() - w / 2 + (i == 1 ? s * 0.08 : 0);
        const double y = base.y() - h * (i + 1);
        pg.shape(roundRect(QRectF(x, y, w, h), 6));
        pg.shape(roundRect(QRectF(x + w * 0.35, y + h * 0.28, w * 0.3, h * 0.44), 6), kDetail);   // a title label, roomy to colour
    }
}

void ball(Page &pg, QPointF c, double r)
{
    pg.shape(circle(c, r));
    pg.line(arc(c + QPointF(-r * 0.9, 0), r * 0.6, r * 0.95, -60, 120));
    pg.line(arc(c + QPointF(r * 0.9, 0), r * 0.6, r * 0.95, 120, 120));
}

} // namespace

QList<QImage> everydayThings()
{
    QList<QImage> out;
    {   Page pg(kWide, kTall, 601);
        pg.shape(roundRect(QRectF(100, 1050, 1400, 70), 20));   // on a shelf
        clock(pg, QPointF(800, 610), 360);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 602);
        pg.shape(roundRect(QRectF(80, 900, 1440, 60), 20));
        pg.shape(roundRect(QRectF(160, 960, 60, 210), 10));
        pg.shape(roundRect(QRectF(1380, 960, 60, 210), 10));
        pg.shape(QRectF(-20, 1150, 1640, 100));   // the floor the legs stand on
        teapot(pg, QPointF(560, 662), 300);   // standing on the table top
        cup(pg, QPointF(1200, 740), 170);
        for (int i = 0; i < 3; ++i) {
            QPainterPath steam;
            steam.moveTo(1150 + i * 50, 520);
            steam.cubicTo(1120 + i * 50, 470, 1180 + i * 50, 430, 1150 + i * 50, 380);
            pg.line(steam);
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 603);
        cloudShape(pg, QPointF(300, 170), 380, 170);
        cloudShape(pg, QPointF(1350, 150), 320, 150);
        hills(pg, 1000, 30, 63);
        house(pg, QPointF(700, 1010), 420);
        tree(pg, QPointF(1250, 1020), 620);
        pg.shape(roundRect(QRectF(150, 880, 30, 160), 6));
        flower(pg, QPointF(165, 860), 60, 6, 1);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 604);
        hills(pg, 1030, 10, 64);
        car(pg, QPointF(800, 760), 560);
        cloudShape(pg, QPointF(330, 200), 400, 180);
        cloudShape(pg, QPointF(1250, 230), 380, 170);
        out << pg.finish(); }
    {   // Rain falls round the umbrella, never under it; boots wait by the puddle.
        Page pg(kWide, kTall, 605);
        cloudShape(pg, QPointF(300, 150), 400, 180);
        cloudShape(pg, QPointF(1300, 150), 400, 180);
        pg.shape(ellipse(QPointF(800, 1110), 620, 70));
        umbrella(pg, QPointF(800, 300), 500);
        for (int i = 0; i < 8; ++i) {
            const double x = i < 4 ? 110 + (i % 2) * 110 : 1380 + (i % 2) * 110;
            drop(pg, QPointF(x, 360 + (i % 4) * 150 + (i % 2) * 40), 40);
        }
        for (int i = 0; i < 2; ++i) {   // a pair of wellington boots, toes clear of each other
            const double x = 1040 + i * 230;
            QPainterPath boot;
            boot.moveTo(x, 760);
            boot.lineTo(x + 110, 760);
            boot.lineTo(x + 110, 960);
            boot.cubicTo(x + 190, 960, x + 200, 1050, x + 160, 1050);
            boot.lineTo(x - 10, 1050);
            boot.closeSubpath();
            pg.shape(boot);
            pg.shape(roundRect(QRectF(x - 12, 740, 134, 50), 14));
            { QPainterPath below; below.addRect(QRectF(x - 30, 990, 260, 100)); pg.shape(boot.intersected(below).simplified()); }   // a thick sole, following the toe
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 606);
        // Bedtime: the moon in the window, a lamp, books and a cup on the table.
        const QRectF win(760, 80, 640, 430);
        pg.shape(roundRect(win, 16));
        QPainterPath moon = circle(QPointF(1000, 230), 95).subtracted(circle(QPointF(1050, 190), 80));
        pg.shape(moon);
        starShape(pg, QPointF(1220, 180), 45);
        starShape(pg, QPointF(1300, 400), 35);
        starShape(pg, QPointF(880, 410), 35);
        pg.shape(roundRect(QRectF(win.left() - 30, win.bottom() - 10, win.width() + 60, 40), 12));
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
        pg.shape(roundRect(QRectF(650, 30, 860, 36), 14));
        table(pg, 860, 120, 1480);
        pg.shape(QRectF(-20, 1150, 1640, 100));   // the floor the legs stand on
        lamp(pg, QPointF(420, 850), 360);
        bookStack(pg, QPointF(850, 858), 300);
        cup(pg, QPointF(1240, 760), 110);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 607);
        // Toys on the rug: a teddy, blocks, a ball, a boat on the shelf.
        pg.line(segment(QPointF(0, 820), QPointF(1600, 820)), kLine);
        pg.shape(ellipse(QPointF(800, 1030), 760, 150));
        pg.shape(ellipse(QPointF(800, 1030), 620, 100));
        pg.shape(roundRect(QRectF(1060, 300, 480, 34), 10));   // shelf with a boat
        pg.shape(polygon({QPointF(1300, 80), QPointF(1300, 260), QPointF(1440, 260)}));
        pg.shape(polygon({QPointF(1285, 110), QPointF(1285, 260), QPointF(1180, 260)}));
        pg.shape(polygon({QPointF(1140, 250), QPointF(1480, 250), QPointF(1430, 300), QPointF(1190, 300)}));
        ToyBox::teddy(pg, QPointF(790, 650), 170);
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
        balloon(pg, QPointF(300, 230), 100, QPointF(330, 580));
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 608);
        // Bath time: a rubber duck on the bubbles, big tiles on the wall.
        for (int i = 1; i < 5; ++i) pg.line(segment(QPointF(i * 320, 0), QPointF(i * 320, 560)), kDetail);
        pg.line(segment(QPointF(0, 280), QPointF(1600, 280)), kDetail);
        pg.line(segment(QPointF(0, 560), QPointF(1600, 560)), kLine);
        pg.shape(roundRect(QRectF(1300, 140, 40, 420), 12));   // tap and pipe
        pg.shape(roundRect(QRectF(1200, 120, 160, 60), 24));
        pg.shape(ellipse(QPointF(1230, 230), 40, 30));
        for (double x : {340.0, 1260.0}) pg.shape(ellipse(QPointF(x, 1120), 70, 60));   // feet
        ToyBox::rubberDuck(pg, QPointF(800, 440), 250);
        pg.shape(cloud(QPointF(800, 660), 1240, 280));   // bubbles above the water
        pg.shape(roundRect(QRectF(180, 700, 1240, 400), 150));
        pg.shape(roundRect(QRectF(150, 680, 1300, 70), 30));
        for (const QPointF p : {QPointF(160, 140), QPointF(480, 130), QPointF(1050, 150), QPointF(1470, 410), QPointF(170, 420)}) {
            const double r = 40 + int(p.x()) % 3 * 8;
            pg.shape(circle(p, r));
            pg.line(arc(p, r * 0.6, r * 0.6, 100, 70), 6);
        }
        heartShape(pg, QPointF(800, 900), 80);
        for (double x : {430.0, 1170.0}) starShape(pg, QPointF(x, 900), 60);
        out << pg.finish(); }
    return out;
}

namespace {

// A tulip on its stem, leaning a little: 0 a crown of three points, 1 a
// closed cup with a petal in front, 2 open with its petals spread.
void tulip(Page &pg, double x, double headY, double groundY, int style, double lean, double k, bool leafLeft)
{
    const QPointF base(x + (headY - groundY) * std::sin(lean * kPi / 180) * 0.5, headY);
    // The stem: a green band wide enough to colour, down into the ground.
    QPainterPath spine;
    spine.moveTo(x, pg.height() + 20);
    spine.lineTo(x, groundY);
    spine.quadTo(x, (headY + groundY) / 2, base.x(), headY);
    // The leaf grows from the stem a little above the ground; the stem,
    // drawn after it, covers its root.
    const double side = leafLeft ? -1 : 1;
    QPointF root = spine.pointAtPercent(1);
    for (int i = 0; i <= 100; ++i) {
        const QPointF q = spine.pointAtPercent(i / 100.0);
        if (q.y() <= groundY - 140 * k) {
            root = q;
            break;
        }
    }
    pg.shape(leaf(root, root + QPointF(side * 150 * k, -230 * k), 46 * k));
    QPainterPathStroker band;
    band.setWidth(44);
    band.setCapStyle(Qt::FlatCap);
    pg.shape(band.createStroke(spine).simplified());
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
    } else if (style == 3) {   // a cup whose three petals end in round lobes
        QPainterPath cup;
        cup.moveTo(-120, -150);
        cup.cubicTo(-150, 10, -50, 30, 0, 30);
        cup.cubicTo(50, 30, 150, 10, 120, -150);
        cup.cubicTo(115, -205, 45, -205, 40, -150);
        cup.cubicTo(35, -215, -35, -215, -40, -150);
        cup.cubicTo(-45, -205, -115, -205, -120, -150);
        cup.closeSubpath();
        pg.shape(t.map(cup));
    } else if (style == 4) {   // a closed egg-shaped bud, the petals' seams showing
        pg.shape(t.map(Draw::ellipse(QPointF(0, -85), 105, 125)));
        QPainterPath seam;
        seam.moveTo(0, 38);
        seam.cubicTo(-60, -20, -50, -140, 0, -208);
        pg.line(t.map(seam), kDetail);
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

// The page with its unfillable specks inked.
QImage finishedPage(Page &pg)
{
    PageTidy::inkSpecks(pg);
    return pg.finish();
}

} // namespace

QList<QImage> flowers()
{
    QList<QImage> out;
    {   // A big dahlia on four leaves.
        Page pg(kWide, kTall, 701);
        for (int k = 0; k < 4; ++k)
            pg.shape(leaf(QPointF(800, 600), polar(QPointF(800, 600), 760, 45 + k * 90), 150));
        for (int k = 0; k < 4; ++k)
            pg.line(segment(polar(QPointF(800, 600), 520, 45 + k * 90), polar(QPointF(800, 600), 700, 45 + k * 90)), kDetail);
        Flora::dahlia(pg, QPointF(800, 600), 500, 12);
        out << finishedPage(pg); }
    {   // Five tulips, no two alike, and a snail on its way past.
        Page pg(kWide, kTall, 702);
        const double heads[] = {420, 330, 470, 350, 430}, leans[] = {-10, 6, -3, 8, -6}, sizes[] = {0.95, 0.9, 1.0, 0.9, 0.95};
        const int styles[] = {0, 2, 1, 3, 4};
        // Every leaf to the right, into the gap before the next stem, so no two cross.
        for (int i = 0; i < 5; ++i)
            tulip(pg, 165 + i * 315, heads[i], 1060, styles[i], leans[i], sizes[i], false);
        hills(pg, 990, 25, 72);   // drawn over the stems, so they go down into the ground
        Garden::snail(pg, QPointF(640, 1180), 80);
        out << finishedPage(pg); }
    {   // A tall smiling sunflower and two younger ones.
        Page pg(kWide, kTall, 703);
        Flora::cloud(pg, QPointF(1250, 150), 420, 120, 4, 703);
        // Straight stems, so each leaf's root lies under its stem; each stem
        // narrower than the petal that hangs over its top.
        Flora::stemLeaf(pg, QPointF(560, 900), QPointF(260, 760), 80);
        Flora::stemLeaf(pg, QPointF(560, 990), QPointF(860, 870), 80);
        pg.shape(Flora::stem(QPointF(560, 1230), QPointF(560, 500), 48, 0));
        Flora::sunflower(pg, QPointF(560, 450), 370, 18, true);
        Flora::stemLeaf(pg, QPointF(1210, 950), QPointF(1440, 850), 60);
        pg.shape(Flora::stem(QPointF(1210, 1230), QPointF(1210, 650), 40, 0));
        Flora::sunflower(pg, QPointF(1210, 600), 200, 12);
        hills(pg, 1060, 25, 73);   // over the stems' feet
        out << finishedPage(pg); }
    {   // A garden bucket of spring flowers on the grass, every stem its own green band.
        Page pg(kWide, kTall, 704);
        const struct { double bx, hx, hy, r; Flora::Kind kind; } fl[] = {
            {580, 260, 470, 170, Flora::Kind::Daisy}, {690, 500, 255, 140, Flora::Kind::Tulip}, {800, 820, 360, 170, Flora::Kind::Poppy},
            {910, 1080, 220, 135, Flora::Kind::Tulip}, {1020, 1330, 430, 165, Flora::Kind::Daisy}};
        int i = 0;
        for (const auto &f : fl) {
            if (i == 0 || i == 4)
                Flora::stemLeaf(pg, QPointF(f.bx + (f.hx - f.bx) * 0.35, 780 - (780 - f.hy) * 0.35), QPointF(f.bx + (f.hx - f.bx) * 0.35 + (i ? 150 : -150), 700), 40);
            pg.shape(Flora::stem(QPointF(f.bx, 800), QPointF(f.hx, f.hy + f.r * 0.3), 40, (i - 2) * -20));
            ++i;
        }
        i = 0;
        for (const auto &f : fl) {
            if (f.kind == Flora::Kind::Daisy) Flora::daisy(pg, QPointF(f.hx, f.hy), f.r, 10 + i / 4, i ? 25 : -25, 0.82, 1.15);
            else if (f.kind == Flora::Kind::Tulip) Flora::tulip(pg, QPointF(f.hx, f.hy), f.r, i == 1 ? -10 : 10, i == 1 ? 4 : 6);
            else Flora::poppy(pg, QPointF(f.hx, f.hy), f.r, 45);
            ++i;
        }
        hills(pg, 1090, 15, 74);
        // The bucket: a tapering pail with a rolled rim and two pressed ridges round it.
        const auto side = [](double y, double s) { return 800 + s * (290 - 50 * (y - 760) / 380); };
        pg.shape(polygon({QPointF(side(760, -1), 760), QPointF(side(760, 1), 760), QPointF(side(1140, 1), 1140), QPointF(side(1140, -1), 1140)}));
        for (const double y : {900.0, 1020.0})
            pg.line(segment(QPointF(side(y, -1), y), QPointF(side(y, 1), y)), kLine);
        pg.shape(roundRect(QRectF(480, 725, 640, 70), 35));
        out << finishedPage(pg); }
    {   // A bouquet of roses and poppies in a round jug.
        Page pg(kWide, kTall, 705);
        const struct { double bx, hx, hy, r; int kind; } fl[] = {
            {640, 330, 470, 125, 0}, {700, 520, 240, 120, 1}, {790, 800, 300, 150, 0}, {880, 1070, 230, 120, 1}, {950, 1270, 470, 125, 0}};
        int i = 0;
        for (const auto &f : fl) {
            if (i == 0 || i == 4)   // the outer stems' leaves droop outwards, clear of the other stems
                Flora::stemLeaf(pg, QPointF(f.bx + (f.hx - f.bx) * 0.5, 780 - (780 - f.hy - f.r * 0.3) * 0.5), QPointF(f.bx + (f.hx - f.bx) * 0.5 + (i ? 170 : -170), 700), 44);
            pg.shape(Flora::stem(QPointF(f.bx, 780), QPointF(f.hx, f.hy + f.r * 0.3), 40, 0));   // straight, so each leaf's root lies under its stem
            ++i;
        }
        i = 0;
        for (const auto &f : fl) {
            if (f.kind == 0) Flora::rose(pg, QPointF(f.hx, f.hy), f.r, i * 12, 5 + i / 2);
            else Flora::poppy(pg, QPointF(f.hx, f.hy), f.r, i == 1 ? 36 : 10, i == 1 ? 5 : 4);
            ++i;
        }
        // The jug: a round belly, a wide mouth, a handle on the right.
        QPainterPath handle;
        handle.moveTo(1010, 820);
        handle.cubicTo(1190, 800, 1190, 1030, 1000, 1040);
        handle.lineTo(990, 980);
        handle.cubicTo(1110, 975, 1110, 870, 1000, 880);
        handle.closeSubpath();
        pg.shape(handle);
        QPainterPath jug;
        jug.moveTo(590, 760);
        jug.cubicTo(560, 860, 500, 900, 520, 1020);
        jug.cubicTo(540, 1150, 1060, 1150, 1080, 1020);
        jug.cubicTo(1100, 900, 1040, 860, 1010, 760);
        jug.closeSubpath();
        pg.shape(jug);
        pg.shape(roundRect(QRectF(570, 730, 460, 60), 24));
        pg.line(wave(960, 540, 1060, 24, 3), kLine);
        // The table it stands on, under a cloth with a scalloped hem.
        QPainterPath cloth;
        cloth.moveTo(-20, 1112);
        cloth.lineTo(1620, 1112);
        cloth.lineTo(1620, 1150);
        for (int k = 0; k < 10; ++k) {
            const double x1 = 1620 - (k + 1) * 164;
            cloth.cubicTo(1620 - k * 164, 1200, x1, 1200, x1, 1150);
        }
        cloth.closeSubpath();
        pg.shape(cloth);
        out << finishedPage(pg); }
    {   // A wreath of roses and daisies on a green band, leaves growing from it.
        Page pg(kWide, kTall, 706);
        const QPointF c(800, 600);
        for (int i = 0; i < 6; ++i) {
            const double a = i * 60;
            Flora::stemLeaf(pg, polar(c, 385, a - 8), polar(c, 540, a + 6), 60);
            Flora::stemLeaf(pg, polar(c, 365, a + 8), polar(c, 220, a - 6), 55);
        }
        QPainterPath band;
        band.addEllipse(c, 410, 410);
        band.addEllipse(c, 340, 340);
        pg.shape(band);
        for (int i = 0; i < 6; ++i) {
            const QPointF f = polar(c, 375, i * 60 - 90);
            // Few broad petals, big enough to fill; each flower its own count.
            if (i % 2) Flora::daisy(pg, f, 140, 8 + i / 2, i == 3 ? 2 : 7 + i * 4, 0.9, 1);
            else Flora::rose(pg, f, 135, 30 + i * 20, 5 + i / 2);
        }
        out << finishedPage(pg); }
    {   // Flowers growing tall behind a picket fence.
        Page pg(kWide, kTall, 707);
        // Each stem rises from behind a picket's sloping top, to one side of
        // its point, so the flower grows behind the fence rather than on it.
        const struct { int picket; double y, r, off; Flora::Kind kind; } fl[] = {
            {0, 340, 165, 30, Flora::Kind::Sunflower}, {2, 300, 150, -30, Flora::Kind::Tulip},
            {4, 330, 160, 30, Flora::Kind::Poppy}, {6, 330, 165, -30, Flora::Kind::Rose}};
        for (const auto &f : fl) {
            const double x = 105 + f.picket * 210 + 65 + f.off;
            const double leafY = std::min(620.0, f.y + f.r + 80);   // clear of the head and of the picket tips
            Flora::stemLeaf(pg, QPointF(x, leafY - 10), QPointF(x - 135, leafY - 70), 46);
            Flora::stemLeaf(pg, QPointF(x, leafY + 10), QPointF(x + 135, leafY - 50), 46);
            pg.shape(Flora::stem(QPointF(x, 800), QPointF(x, f.y + f.r * 0.3), 40, 0));
            switch (f.kind) {
            case Flora::Kind::Sunflower: Flora::sunflower(pg, QPointF(x, f.y), f.r, 10); break;
            case Flora::Kind::Tulip: Flora::tulip(pg, QPointF(x, f.y), f.r, 0, 7); break;
            case Flora::Kind::Poppy: Flora::poppy(pg, QPointF(x, f.y), f.r, 20); break;
            default: Flora::rose(pg, QPointF(x, f.y), f.r, 25, 7); break;
            }
        }
        // Rails behind the pickets, their ends hidden by the first and last.
        pg.shape(roundRect(QRectF(145, 800, 1310, 44), 8));
        pg.shape(roundRect(QRectF(145, 950, 1310, 44), 8));
        for (int i = 0; i < 7; ++i) {
            const double x = 105 + i * 210;
            pg.shape(polygon({QPointF(x, 1110), QPointF(x, 720), QPointF(x + 65, 665), QPointF(x + 130, 720), QPointF(x + 130, 1110)}));
        }
        hills(pg, 1090, 12, 77);
        out << finishedPage(pg); }
    {   // Three big flowers growing in a window box.
        Page pg(kWide, kTall, 708);
        // Leaves only on the outer sides, so no leaf crosses a neighbour's stem.
        Flora::stemLeaf(pg, QPointF(420, 760), QPointF(250, 640), 50);
        Flora::stemLeaf(pg, QPointF(1180, 760), QPointF(1350, 640), 50);
        Flora::stemLeaf(pg, QPointF(800, 700), QPointF(960, 600), 46);
        pg.shape(Flora::stem(QPointF(420, 900), QPointF(441, 560), 40, -12));   // up to the bud's foot
        pg.shape(Flora::stem(QPointF(800, 900), QPointF(800, 390), 36, 20));
        pg.shape(Flora::stem(QPointF(1180, 900), QPointF(1180, 500), 36, 20));
        Flora::tulip(pg, QPointF(420, 440), 175, -8, 0);
        Flora::daisy(pg, QPointF(800, 330), 210, 13, -1, 1);   // one petal straight down over the stem
        Flora::poppy(pg, QPointF(1180, 440), 185, 0, 6);
        pg.shape(roundRect(QRectF(260, 900, 1080, 240), 30));   // over the stems' feet
        pg.shape(roundRect(QRectF(220, 860, 1160, 80), 20));
        for (const double x : {620.0, 980.0}) pg.line(segment(QPointF(x, 940), QPointF(x, 1140)), kLine);
        for (const double x : {440.0, 800.0, 1160.0}) pg.shape(circle(QPointF(x, 1040), 60));   // a round knot-hole plaque on each board
        out << finishedPage(pg); }
    return out;
}

QList<QImage> groovy()
{
    QList<QImage> out;
    {   // A smiling sun that the wavy stripes flow round, top and bottom.
        Page pg(kWide, kTall, 801);
        const QPointF c(800, 600);
        // Each stripe is pushed away from the sun by a smooth bump, squeezed
        // evenly towards the page edge, so stripes never cross or touch it.
        const auto bump = [](double dx) { return std::abs(dx) < 700 ? 300 * (1 + std::cos(kPi * dx / 700)) / 2 : 0.0; };
        for (int i = 0; i < 6; ++i) {
            const double base = 150 + i * 180;
            pg.line(Groovy::traced([&](double t) {
                const double x = -20 + t * 1640;
                const double y = base + 35 * std::sin(x / 1600 * 2 * kPi * 1.5 + i * 0.4);
                const double dy = y - c.y(), h = bump(x - c.x());
                const double yy = c.y() + (dy < 0 ? -1 : 1) * (h + std::abs(dy) * (450 - h) / 450);
                return QPointF(x, yy);
            }), 12);
        }
        Groovy::flowerPower(pg, c, 240, 12, 0, 0, 0, 0.62);   // the sun's rim of round flames
        face(pg, c, 120, 2);
        out << pg.finish(); }
    {   // Peace and love on a polka-dot ground.
        Page pg(kWide, kTall, 802);
        const QPointF sign(470, 600), love(1170, 640);
        QPainterPath bigHeart = heart(love, 300);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 10; ++col) {
                const QPointF d(90 + col * 180 + (row % 2) * 90, 95 + row * 168);
                const double r = 42;
                if (d.x() < r + 40 || d.x() > kWide - r - 40 || d.y() < r + 40 || d.y() > kTall - r - 40) continue;
                if (std::hypot(d.x() - sign.x(), d.y() - sign.y()) < 330 + r + 40) continue;
                if (bigHeart.intersects(circle(d, r + 45))) continue;
                pg.shape(circle(d, r), 11);
            }
        Groovy::peace(pg, sign, 330);
        pg.shape(bigHeart, 12);
        pg.shape(heart(love + QPointF(0, 10), 180), 11);
        out << pg.finish(); }
    {   // Flower power: flowers with echo rings round them, like a wallpaper.
        Page pg(kWide, kTall, 803);
        Groovy::flowerPower(pg, QPointF(430, 430), 220, 8, 0, 2, 55);
        Groovy::flowerPower(pg, QPointF(1180, 720), 240, 6, 15, 2, 55);
        Groovy::flowerPower(pg, QPointF(1420, 190), 95, 5, -18, 1, 45);
        Groovy::flowerPower(pg, QPointF(250, 1000), 95, 7, 10, 1, 45);
        Groovy::flowerPower(pg, QPointF(900, 175), 80, 6, 0, 1, 40);
        Groovy::flowerPower(pg, QPointF(700, 1040), 75, 5, 20, 1, 40);
        out << pg.finish(); }
    {   // A checkerboard swelling in the middle, as if seen through a lens.
        Page pg(kWide, kTall, 804);
        const QPointF c(800, 600);
        const auto lens = [&](QPointF p) {
            const QPointF v = p - c;
            const double u = (v.x() * v.x() + v.y() * v.y()) / (400.0 * 400.0);
            return c + v * (1 + 0.4 * std::exp(-u));
        };
        for (int k = 0; k < 8; ++k) {   // lines at 800 +- 90, 270, 450, 630
            const double x = 170 + k * 180;
            pg.line(Groovy::traced([&](double t) { return lens(QPointF(x, -40 + t * 1280)); }), 12);
        }
        for (int k = 0; k < 6; ++k) {
            const double y = 150 + k * 180;
            pg.line(Groovy::traced([&](double t) { return lens(QPointF(-40 + t * 1680, y)); }), 12);
        }
        out << pg.finish(); }
    {   // Sunburst: a smiling sun in a ring of even zigzag flames, rays from every flame.
        Page pg(kWide, kTall, 805);
        const QPointF c(800, 600);
        for (int i = 0; i < 16; ++i)
            pg.line(segment(polar(c, 330, -90 + 11.25 + i * 22.5), polar(c, 1300, -90 + 11.25 + i * 22.5)), 12);
        for (int i = 0; i < 16; ++i)
            for (const double r : {610.0, 880.0}) {
                const QPointF p = polar(c, r, -90 + i * 22.5);
                const double rr = r > 700 ? 80 : 62;
                if (p.x() < rr + 45 || p.x() > kWide - rr - 45 || p.y() < rr + 45 || p.y() > kTall - rr - 45) continue;
                pg.shape(circle(p, rr), 12);
                if (r > 700) pg.shape(circle(p, rr * 0.45), 11);
            }
        pg.shape(star(c, 400, 330, 16, -90), 12);
        pg.shape(circle(c, 285), 12);
        face(pg, c, 215, 1);
        out << pg.finish(); }
    {   // Two lava lamps on a shelf and a flower-power flower in a pot.
        Page pg(kWide, kTall, 806);
        Groovy::lavaLamp(pg, QPointF(800, 1100), 1000, 0);
        Groovy::lavaLamp(pg, QPointF(1340, 1100), 560, 1);
        pg.shape(leaf(QPointF(330, 900), QPointF(190, 800), 40));
        pg.shape(leaf(QPointF(330, 860), QPointF(470, 770), 40));
        pg.shape(roundRect(QRectF(314, 640, 32, 340), 12));
        Groovy::flowerPower(pg, QPointF(330, 600), 140, 9, 0);
        pg.shape(polygon({QPointF(220, 960), QPointF(440, 960), QPointF(410, 1100), QPointF(250, 1100)}));
        pg.shape(roundRect(QRectF(205, 940, 250, 50), 14));
        pg.shape(roundRect(QRectF(120, 1100, 1360, 46), 16));
        out << pg.finish(); }
    {   // Rainbow waves, each band with its own motif turning with the wave.
        Page pg(kWide, kTall, 807);
        const auto waveY = [](double x, double base) { return base - 70 * std::sin(x / 1600 * 2 * kPi * 1.2); };
        const auto slope = [](double x) { return std::atan(-70 * 2 * kPi * 1.2 / 1600 * std::cos(x / 1600 * 2 * kPi * 1.2)) * 180 / kPi; };
        for (int i = 0; i < 6; ++i)
            pg.line(Groovy::traced([&](double t) { const double x = -20 + t * 1640; return QPointF(x, waveY(x, 100 + i * 200)); }), 12);
        for (int band = 0; band < 5; ++band)
            for (int k = 0; k < 6; ++k) {
                const double x = 150 + k * 260 + (band % 2) * 130;
                if (x > kWide - 110) continue;
                const QPointF p(x, waveY(x, 200 + band * 200));
                const double a = slope(x);
                QTransform t;
                t.translate(p.x(), p.y());
                t.rotate(a);
                t.translate(-p.x(), -p.y());
                switch (band) {
                case 0: Groovy::flowerPower(pg, p, 60, 6, a, 0, 0, 0.42, false); break;
                case 1: pg.shape(t.map(heart(p + QPointF(0, -4), 58)), 11); break;
                case 2: pg.shape(circle(p, 60), 11); pg.shape(circle(p, 26), 11); break;
                case 3: pg.shape(t.map(star(p + QPointF(0, 6), 68, 32, 5)), 11); break;
                default: pg.shape(t.map(polygon({p + QPointF(0, -72), p + QPointF(52, 0), p + QPointF(0, 72), p + QPointF(-52, 0)})), 11); break;
                }
            }
        out << pg.finish(); }
    {   // A 1970s rainbow: round arches standing on one band, a flower under them.
        Page pg(kWide, kTall, 808);
        const QPointF foot(800, 1000);
        for (const double r : {720.0, 620.0, 520.0, 420.0, 320.0}) {
            QPainterPath arch;
            arch.moveTo(foot + QPointF(-r, 10));
            arch.arcTo(QRectF(foot.x() - r, foot.y() - r, 2 * r, 2 * r), 180, -180);
            arch.lineTo(foot + QPointF(r, 10));
            pg.line(arch, 12);
        }
        pg.shape(roundRect(QRectF(40, 1000, 1520, 70), 30), 12);
        Groovy::flowerPower(pg, QPointF(800, 850), 105, 5, -90, 0, 0, 0.5);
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
