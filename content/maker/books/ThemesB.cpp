// Everyday things, flowers, groovy patterns, insects, people.
#include "FiguresBloom.h"
#include "FiguresButterflies.h"
#include "FiguresFlora.h"
#include "FiguresGarden.h"
#include "FiguresGroovy.h"
#include "PageTidy.h"
#include "Themes.h"
#include "Tube.h"
#include "FiguresAnimals.h"
#include "FiguresInsects.h"
#include "FiguresPeople.h"
#include "FiguresToys.h"

#include <QVector3D>
#include <cmath>

using namespace Draw;

namespace {

constexpr double kPi = 3.14159265358979323846;
void clock(Page &pg, QPointF c, double r)
{
    // Two dome bells with a hammer between them, a carrying handle, splayed legs.
    // The carrying handle: an outlined band a child can colour, its ends hidden by the bells.
    pg.shape(tube(arc(c + QPointF(0, -r * 1.05), r * 0.58, r * 0.42, 15, 150), r * 0.15));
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
        pg.shape(circle(b + QPointF(std::sin(dx * 35 * kPi / 180), -std::cos(dx * 35 * kPi / 180)) * r * 0.38, r * 0.11));
        pg.shape(rotated(bell, b, dx * 35));
        QPainterPath leg;
        leg.moveTo(c + QPointF(dx * r * 0.5, r * 0.8));
        leg.lineTo(c + QPointF(dx * r * 0.76, r * 1.14));
        QPainterPathStroker band;
        band.setWidth(r * 0.14);
        band.setCapStyle(Qt::RoundCap);
        pg.shape(band.createStroke(leg).simplified());
        // A flat foot whose sole is the line it stands on.
        pg.shape(roundRect(QRectF(c.x() + dx * r * 0.76 - r * 0.14, c.y() + r * 1.03, r * 0.28, r * 0.2), r * 0.05));   // runs on under the shelf
    }
    pg.shape(circle(c, r));
    pg.shape(circle(c, r * 0.82));
    // Big dots at twelve, three, six and nine; plain ticks between, so no hour
    // leaves a spot too small to colour.
    for (int i = 0; i < 12; ++i) {
        if (i % 3) pg.line(segment(polar(c, r * 0.6, i * 30), polar(c, r * 0.72, i * 30)), 12);
        else pg.shape(circle(polar(c, r * 0.64, i * 30), r * 0.1), kLine);
    }
    // Ten past ten: a short, thick hour hand and a long, thin minute hand, both short of the ticks.
    pg.line(segment(c, polar(c, r * 0.32, -150)), 18);
    pg.line(segment(c, polar(c, r * 0.5, -30)), 10);
    pg.shape(circle(c, r * 0.1));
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
    // A cottage: shutters and a window box at each window, an arched door with a round pane.
    pg.shape(roundRect(QRectF(base.x() + s * 0.35, base.y() - s * 1.75, s * 0.25, s * 0.5), 4));
    pg.shape(roundRect(QRectF(base.x() - s * 0.8, base.y() - s * 1.2, s * 1.6, s * 1.2), 4));
    pg.shape(polygon({base + QPointF(-s, -s * 1.15), base + QPointF(0, -s * 2.0), base + QPointF(s, -s * 1.15)}));
    QPainterPath door;
    const double dw = s * 0.2, dTop = base.y() - s * 0.72;
    door.moveTo(base.x() - dw, base.y());
    door.lineTo(base.x() - dw, dTop + dw);
    door.arcTo(QRectF(base.x() - dw, dTop, 2 * dw, 2 * dw), 180, -180);
    door.lineTo(base.x() + dw, base.y());
    door.closeSubpath();
    pg.shape(door);
    pg.shape(circle(QPointF(base.x(), dTop + dw * 1.05), s * 0.085), kDetail);   // a round pane
    pg.shape(circle(base + QPointF(s * 0.11, -s * 0.3), s * 0.055), kDetail);    // a knob big enough to colour
    for (double dx : {-1.0, 1.0}) {
        const QRectF w(base.x() + dx * s * 0.52 - s * 0.14, base.y() - s * 0.98, s * 0.28, s * 0.3);
        for (const double side : {-1.0, 1.0})   // shutters folded back against the wall
            pg.shape(roundRect(QRectF(side < 0 ? w.left() - s * 0.11 : w.right(), w.top(), s * 0.11, w.height()), 4));
        pg.shape(roundRect(w, 4));
        pg.line(segment(QPointF(w.center().x(), w.top()), QPointF(w.center().x(), w.bottom())));
        pg.line(segment(QPointF(w.left(), w.center().y()), QPointF(w.right(), w.center().y())));
        // A window box with a bushy plant in it: one bumpy outline, no pockets between the bumps.
        QPainterPath plant;
        for (int i = 0; i < 3; ++i) plant = plant.united(circle(QPointF(w.left() + w.width() * (0.12 + 0.38 * i), w.bottom() + s * 0.055), s * 0.075));
        pg.shape(plant.simplified());
        pg.shape(roundRect(QRectF(w.left() - s * 0.06, w.bottom() + s * 0.085, w.width() + s * 0.12, s * 0.11), 6));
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
    pg.shape(polygon({c + QPointF(-s * 0.4, -s * 0.35), c + QPointF(-s * 0.28, -s * 0.65), c + QPointF(-s * 0.02, -s * 0.65), c + QPointF(-s * 0.02, -s * 0.35)}));
    pg.shape(polygon({c + QPointF(s * 0.08, -s * 0.35), c + QPointF(s * 0.08, -s * 0.65), c + QPointF(s * 0.35, -s * 0.65), c + QPointF(s * 0.5, -s * 0.35)}));
    pg.shape(roundRect(QRectF(c.x() - s, c.y() - s * 0.35, s * 2, s * 0.6), s * 0.2));
    for (const double dx : {-1.0, 1.0})   // bumpers, front and back
        pg.shape(roundRect(QRectF(c.x() + (dx > 0 ? s * 0.86 : -s * 1.08), c.y() + s * 0.04, s * 0.22, s * 0.13), s * 0.06));
    // A round headlight set into the nose, well inside its outline.
    pg.shape(circle(c + QPointF(s * 0.84, -s * 0.13), s * 0.08));
    for (double dx : {-0.55, 0.55}) {
        pg.shape(circle(c + QPointF(dx * s, s * 0.28), s * 0.25));
        pg.shape(circle(c + QPointF(dx * s, s * 0.28), s * 0.1));
    }
}

// A raindrop leaning with the wind; slim below 1 draws it narrower.
void drop(Page &pg, QPointF c, double s, double lean = 0, double slim = 1)
{
    const double w = s * 0.6 * slim;
    QPainterPath d;
    d.moveTo(c + QPointF(0, -s));
    d.cubicTo(c + QPointF(w * 0.5, -s * 0.4), c + QPointF(w, 0), c + QPointF(w, s * 0.3));
    d.cubicTo(c + QPointF(w, s * 0.7), c + QPointF(-w, s * 0.7), c + QPointF(-w, s * 0.3));
    d.cubicTo(c + QPointF(-w, 0), c + QPointF(-w * 0.5, -s * 0.4), c + QPointF(0, -s));
    d.closeSubpath();
    pg.shape(rotated(d, c, lean));
}

// A cloud with a row of puffs on top and smaller ones below, each its own: bumps
// gives the puffs' radii from left to right as fractions of the height.
void flatCloud(Page &pg, QPointF bottomMid, double w, double h, std::initializer_list<double> bumps)
{
    // Small round puffs along the bottom, overlapping so they meet in clear notches (no
    // straight run of base between them), a round puff at each end and bigger puffs on top;
    // a core inside them all so no gap opens in the middle.
    const QList<double> r(bumps);
    const double rb = h * 0.28, bottom = bottomMid.y();
    QPainterPath c = ellipse(QPointF(bottomMid.x(), bottom - h * 0.3), w / 2 - rb, h * 0.22);
    const int n = std::max(2, int(std::ceil((w - 2 * rb) / (rb * 1.6))) + 1);
    for (int i = 0; i < n; ++i) {
        const double rr = rb * (i % 2 ? 1.12 : 1.0), x = bottomMid.x() - w / 2 + rb + (w - 2 * rb) * i / (n - 1);
        c = c.united(circle(QPointF(x, bottom + h * 0.32 - rr), rr));   // low enough that the notches sit below every top puff
    }
    for (const double sx : {-1.0, 1.0})
        c = c.united(circle(QPointF(bottomMid.x() + sx * (w / 2 - h * 0.2), bottom - h * 0.3), h * 0.24));
    for (int i = 0; i < r.size(); ++i) {
        const double x = bottomMid.x() - w / 2 + h * 0.25 + (w - h * 0.5) * (i + 0.5) / r.size();
        const double rr = std::max(h * r[i], (w - h * 0.5) / r.size() * 0.62);
        c = c.united(circle(QPointF(x, bottom - h * 0.3 - rr * 0.35), rr));
    }
    pg.shape(c.simplified());
}

// A cloud cut flat along the bottom: puffs given as (x from the left end, radius), each
// sitting on the base line, over a base with round ends.
void flatBaseCloud(Page &pg, QPointF bottomLeft, double w, std::initializer_list<QPointF> puffs)
{
    const double bh = 60;
    QPainterPath c = roundRect(QRectF(bottomLeft.x(), bottomLeft.y() - bh, w, bh), bh / 2);
    for (const QPointF &p : puffs) c = c.united(circle(QPointF(bottomLeft.x() + p.x(), bottomLeft.y() - p.y() * 0.55), p.y()));
    QPainterPath keep;
    keep.addRect(QRectF(bottomLeft.x() - 400, bottomLeft.y() - 1000, w + 800, 1000));
    pg.shape(c.intersected(keep).simplified());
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
        clock(pg, QPointF(800, 610), 360);
        {   // Beside the clock: a flower in a pot and two books lying one on the other.
            const QPointF head(285, 470);
            pg.line(segment(QPointF(285, 870), head), 16);   // the stem, under the head and into the pot
            pg.shape(leaf(QPointF(279, 820), QPointF(140, 700), 54));
            pg.shape(leaf(QPointF(291, 720), QPointF(410, 630), 50));
            QPainterPath petals;
            for (int i = 0; i < 5; ++i) petals = petals.united(circle(polar(head, 62, i * 72 - 90), 52));
            pg.shape(petals.simplified());
            pg.shape(circle(head, 40));
            pg.shape(polygon({QPointF(190, 880), QPointF(380, 880), QPointF(350, 1050), QPointF(220, 1050)}));
            pg.shape(roundRect(QRectF(175, 860, 220, 50), 14));
            pg.shape(roundRect(QRectF(1180, 970, 300, 80), 12));
            pg.shape(roundRect(QRectF(1210, 890, 250, 80), 12));
            for (const double y : {970.0, 890.0}) pg.line(segment(QPointF(y > 900 ? 1240 : 1265, y + 20), QPointF(y > 900 ? 1240 : 1265, y + 60)), kLine);   // spines
        }
        // The shelf last, so the clock's feet and the pot stand on its top edge; brackets hold it to the wall.
        for (const double sx : {-1.0, 1.0}) {   // quarter-round brackets under it, their straight side to the middle
            const QPointF corner(sx < 0 ? 290 : 1310, 1110);
            QPainterPath bracket;
            bracket.moveTo(corner);
            bracket.lineTo(corner + QPointF(sx * 55, 0));
            bracket.arcTo(QRectF(corner - QPointF(55, 55), QSizeF(110, 110)), sx < 0 ? 180 : 0, sx < 0 ? 90 : -90);
            bracket.closeSubpath();
            pg.shape(bracket);
        }
        pg.shape(roundRect(QRectF(100, 1050, 1400, 70), 20));
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 602);
        // A tall table, so the cat under it has room to stretch out.
        pg.shape(roundRect(QRectF(80, 800, 1440, 64), 20));
        for (const double x : {150.0, 1370.0}) pg.shape(roundRect(QRectF(x, 864, 80, 300), 12));
        pg.shape(QRectF(-20, 1150, 1640, 100));   // the floor the legs stand on
        {   // Under the table the cat sleeps on an oval rug, chin on the rug, tail wrapped round.
            pg.shape(ellipse(QPointF(800, 1150), 470, 38));   // the rug lies on the floor line
            QPainterPath body;   // a loaf curled round to the right, its back to the left
            body.moveTo(540, 1140);
            body.cubicTo(500, 1040, 590, 950, 740, 950);
            body.cubicTo(870, 950, 960, 990, 990, 1050);
            body.lineTo(990, 1140);
            body.closeSubpath();
            pg.shape(body);
            QPainterPath haunch;   // the hind leg folded along the side
            haunch.moveTo(590, 1138);
            haunch.cubicTo(590, 1050, 700, 1030, 770, 1080);
            pg.line(haunch, kLine);
            QPainterPath tail;   // wrapped round the front of the body, its tip by the chin
            tail.moveTo(594, 1130);
            tail.cubicTo(680, 1150, 820, 1150, 935, 1118);
            pg.shape(tube(tail, 50));
            const QPointF h(1000, 1070);   // the head laid down at the front, ears and all one outline
            QPainterPath head = ellipse(h, 96, 76);
            for (const double sx : {-1.0, 1.0})
                head = head.united(polygon({h + QPointF(sx * 20, -60), h + QPointF(sx * 62, -128), h + QPointF(sx * 86, -30)}));
            pg.shape(head.simplified());
            for (const double sx : {-1.0, 1.0})   // eyes shut tight
                pg.line(arc(h + QPointF(sx * 38, -8), 22, 14, 200, 140), kLine);
            pg.solid(polygon({h + QPointF(-13, 14), h + QPointF(13, 14), h + QPointF(0, 29)}));
            pg.line(arc(h + QPointF(-11, 31), 11, 10, 180, 180), kDetail);
            pg.line(arc(h + QPointF(11, 31), 11, 10, 180, 180), kDetail);
            for (const double sx : {-1.0, 1.0})   // whiskers, clear of the outline
                for (const double dy : {16.0, 34.0})
                    pg.line(segment(h + QPointF(sx * 44, dy), h + QPointF(sx * 80, dy + (dy - 25) * 0.6)), 6);
            // A big ball of wool rolled away from her.
            const QPointF wool(405, 1080);
            pg.shape(circle(wool, 70));
            pg.line(arc(wool + QPointF(-86, 12), 110, 110, -38, 76), kDetail);
        }
        teapot(pg, QPointF(560, 562), 300);   // standing on the table top
        cup(pg, QPointF(1200, 612), 200);
        {   // A picture on the wall: a sun over a green hill, big and plain.
            const QRectF frame(1140, 30, 360, 230);
            pg.shape(roundRect(frame, 18));
            const QRectF in = frame.adjusted(40, 40, -40, -40);
            pg.shape(roundRect(in, 8));
            QPainterPath hill;
            hill.moveTo(in.left(), in.bottom() - 30);
            hill.cubicTo(in.left() + 120, in.bottom() - 40, in.right() - 110, in.top() + 10, in.right(), in.top() + 50);
            hill.lineTo(in.bottomRight());
            hill.lineTo(in.bottomLeft());
            hill.closeSubpath();
            pg.shape(hill);
            pg.shape(circle(QPointF(in.left() + 56, in.top() + 44), 32));
        }
        for (int i = 0; i < 2; ++i) {
            QPainterPath steam;
            steam.moveTo(1160 + i * 80, 450);
            steam.cubicTo(1110 + i * 80, 400, 1210 + i * 80, 350, 1160 + i * 80, 290);
            pg.line(steam, kLine);
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 603);
        flatCloud(pg, QPointF(300, 250), 360, 170, {0.45, 0.7, 0.55});
        flatCloud(pg, QPointF(1080, 170), 280, 130, {0.6, 0.5});
        hills(pg, 1000, 30, 63);
        {   // A path from the door winding down to the front of the page, wider as it comes near.
            QPainterPath path;
            path.moveTo(560, 1000);
            path.cubicTo(560, 1080, 440, 1110, 430, 1215);
            path.lineTo(800, 1215);
            path.cubicTo(760, 1120, 720, 1070, 720, 1000);
            path.closeSubpath();
            pg.shape(path);
        }
        house(pg, QPointF(640, 1010), 420);
        firTree(pg, QPointF(1380, 1020), 560);
        {   // A sunflower by the house: pointed petals round a big middle, two leaves.
            const QPointF head(152, 700);
            pg.shape(tube(QPointF(152, 760), QPointF(152, 1080), 48));   // the stem, a band over the ground line
            pg.shape(leaf(QPointF(152, 925), QPointF(52, 860), 50));
            pg.shape(leaf(QPointF(152, 895), QPointF(252, 840), 46));
            QPainterPath petals;
            for (int i = 0; i < 15; ++i) petals = petals.united(leaf(head, polar(head, 120, i * 24 - 90), 48));   // many narrow petals, a sunflower's
            pg.shape(petals.simplified());
            pg.shape(circle(head, 54));
            for (int i = 0; i < 7; ++i) pg.solid(circle(i ? polar(head, 28, i * 60 + 15) : head, 7));   // its seeds
            QPainterPath tuft;   // a tuft of grass round the foot of the stem
            for (const double a : {-150.0, -118.0, -90.0, -62.0, -30.0}) tuft = tuft.united(leaf(QPointF(152, 1110), polar(QPointF(152, 1110), a == -90.0 ? 100 : 80, a), 40));
            pg.shape(tuft.simplified());
        }
        {   // The cat of the house, sitting on the grass beside it: smaller than the door,
            // a pear-shaped body, ears that are part of its head, its tail curled round its feet.
            const QPointF h(1090, 985);   // its ears clear of the tree's lowest branch
            QPainterPath tail;   // curled out to the left, its tip well clear of the body
            tail.moveTo(1060, 1148);
            tail.cubicTo(980, 1150, 940, 1120, 960, 1085);
            pg.shape(tube(tail, 40));
            pg.shape(smoothClosed({QPointF(1090, 1010), QPointF(1142, 1066), QPointF(1155, 1140), QPointF(1090, 1168),
                                   QPointF(1025, 1140), QPointF(1038, 1066)}));
            pg.line(segment(QPointF(1090, 1118), QPointF(1090, 1164)), kDetail);   // between the front paws
            QPainterPath head = circle(h, 66);
            for (const double sx : {-1.0, 1.0})
                head = head.united(smoothClosed({h + QPointF(sx * 16, -48), h + QPointF(sx * 52, -98), h + QPointF(sx * 60, -28)}));
            pg.shape(head.simplified());
            for (const double sx : {-1.0, 1.0}) {
                pg.solid(ellipse(h + QPointF(sx * 24, -6), 8, 10));
                for (const double dy : {-4.0, 10.0}) pg.line(segment(h + QPointF(sx * 28, 18 + dy * 0.3), h + QPointF(sx * 47, 15 + dy)), 5);   // whiskers, inside the head and clear of its outline
            }
            pg.solid(polygon({h + QPointF(-9, 12), h + QPointF(9, 12), h + QPointF(0, 22)}));
            QPainterPath mouth;
            mouth.moveTo(h + QPointF(-14, 30));
            mouth.quadTo(h + QPointF(-7, 38), h + QPointF(0, 24));
            mouth.quadTo(h + QPointF(7, 38), h + QPointF(14, 30));
            pg.line(mouth, 5);
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 604);
        // The road: its far edge runs behind the wheels, its near side off the bottom of the page
        // (an edge line down there would only leave a thin strip); painted dashes to colour.
        pg.line(segment(QPointF(-20, 990), QPointF(1620, 990)), kLine);
        for (int i = 0; i < 5; ++i) pg.shape(roundRect(QRectF(40 + i * 340, 1110, 190, 40), 16));   // dashes clear of the tyres
        car(pg, QPointF(800, 760), 560);
        // The door edges run right from the body's top to its bottom, clipped to it.
        pg.painter().save();
        pg.painter().setClipPath(roundRect(QRectF(800 - 560, 760 - 0.35 * 560, 2 * 560, 0.6 * 560), 0.2 * 560));
        for (const double x : {0.03}) pg.line(segment(QPointF(800 + x * 560, 760 - 0.4 * 560), QPointF(800 + x * 560, 760 + 0.3 * 560)), kLine);
        pg.painter().restore();
        for (const double x : {-0.2, 0.3}) pg.shape(roundRect(QRectF(800 + x * 560 - 45, 760 - 0.2 * 560 - 8, 90, 54), 22));   // handles
        {   // Off on holiday: a suitcase strapped on the roof.
            const QRectF bag(650, 200, 330, 140);
            pg.shape(roundRect(QRectF(bag.center().x() - 40, bag.top() - 60, 130, 84), 24));   // the handle, a solid grip
            pg.shape(roundRect(bag, 22));
            pg.shape(roundRect(QRectF(bag.left() + 58, bag.top(), 72, bag.height()), 6), kDetail);   // a strap round it
            pg.shape(circle(QPointF(bag.right() - 90, bag.center().y()), 38), kDetail);   // a sticker
        }
        {   // The family dog rides in the back, looking out of the window, tongue out.
            const QPainterPath win = polygon({QPointF(800 - 0.4 * 560, 760 - 0.35 * 560), QPointF(800 - 0.28 * 560, 760 - 0.65 * 560),
                                              QPointF(800 - 0.02 * 560, 760 - 0.65 * 560), QPointF(800 - 0.02 * 560, 760 - 0.35 * 560)});
            pg.painter().save();
            pg.painter().setClipPath(win);
            const QPointF h(696, 522);
            for (const double sx : {-1.0, 1.0})   // floppy ears, the head drawn over their tops
                pg.shape(rotated(ellipse(h + QPointF(sx * 55, 12), 34, 50), h + QPointF(sx * 55, 12), -sx * 10));
            pg.shape(ellipse(h, 58, 54));
            for (const double sx : {-1.0, 1.0}) pg.solid(circle(h + QPointF(sx * 24, -12), 9));
            pg.solid(ellipse(h + QPointF(0, 12), 15, 10));   // nose
            pg.line(arc(h + QPointF(-11, 26), 11, 9, 180, 180), kDetail);
            pg.line(arc(h + QPointF(11, 26), 11, 9, 180, 180), kDetail);
            pg.painter().restore();
        }
        {   // A sunny day: a round sun with short fat rays, and one long cloud.
            const QPointF sun(230, 210);
            for (int i = 0; i < 8; ++i) pg.shape(rotated(roundRect(QRectF(sun.x() - 20, sun.y() - 170, 40, 62), 20), sun, i * 45 + 22.5));
            pg.shape(circle(sun, 92));
            pg.shape(smoothClosed({QPointF(1100, 250), QPointF(1110, 180), QPointF(1190, 150), QPointF(1250, 95), QPointF(1340, 100),
                                   QPointF(1400, 150), QPointF(1480, 160), QPointF(1520, 215), QPointF(1480, 262), QPointF(1300, 268)}));
        }
        out << pg.finish(); }
    {   // A rainy day: an open umbrella left on the ground to dry, wellies beside it, rain into a puddle.
        Page pg(kWide, kTall, 605);
        flatBaseCloud(pg, QPointF(90, 300), 500, {QPointF(110, 90), QPointF(250, 140), QPointF(400, 100)});
        flatBaseCloud(pg, QPointF(1020, 250), 450, {QPointF(100, 80), QPointF(215, 110), QPointF(330, 120)});
        // The far edge of the path, going in behind the umbrella: none of it shows in the open canopy.
        pg.line(segment(QPointF(-20, 930), QPointF(80, 930)), kLine);
        pg.line(segment(QPointF(420, 930), QPointF(1620, 930)), kLine);
        const QPainterPath puddle = ellipse(QPointF(1440, 1130), 150, 50);
        pg.shape(puddle);
        {   // The umbrella lies tipped over: the edge of its canopy and the crook of its handle on the ground.
            QPainterPath canopy;
            canopy.moveTo(-340, 230);
            canopy.cubicTo(-330, 60, -180, 0, 0, 0);
            canopy.cubicTo(180, 0, 330, 60, 340, 230);
            for (int i = 0; i < 4; ++i) canopy.quadTo(340 - 170 * i - 85, 185, 340 - 170 * (i + 1), 230);
            canopy.closeSubpath();
            QPainterPath stick;   // the shaft out of the canopy and the hooked handle
            stick.moveTo(0, 200);
            stick.lineTo(0, 560);
            stick.cubicTo(0, 660, 130, 660, 130, 575);
            const QPainterPath shaft = tube(stick, 34);
            QTransform t;
            t.rotate(-47);
            // Lift it so its lowest point, the canopy's edge, touches the ground.
            const QRectF box = t.map(canopy.united(shaft)).boundingRect();
            QTransform place = t * QTransform::fromTranslate(372 - box.center().x(), 1110 - box.bottom());
            pg.shape(place.map(shaft));
            pg.shape(place.map(canopy));
            pg.painter().save();
            pg.painter().setClipPath(place.map(canopy));
            for (const double x : {-170.0, 0.0, 170.0}) {
                QPainterPath rib;
                rib.moveTo(0, 0);
                rib.quadTo(QPointF(x * 0.65, 90), QPointF(x, 230));
                pg.line(place.map(rib), kLine);
            }
            pg.painter().restore();
            pg.shape(place.map(roundRect(QRectF(-26, -70, 52, 80), 22)));   // the tip, one fat cap
        }
        // Rain falling with one gentle slant, every drop its own size, plump enough to read as a drop.
        struct Drop { double x, y, s, lean, slim; };
        for (const Drop &d : {Drop{110, 470, 60, 8, 0.95}, Drop{700, 120, 70, 7, 0.9}, Drop{760, 420, 56, 9, 1.0},
                              Drop{960, 330, 78, 8, 0.88}, Drop{1110, 520, 62, 9, 0.95}, Drop{1420, 430, 66, 7, 0.9},
                              Drop{1520, 700, 56, 8, 1.0}, Drop{1280, 870, 72, 8, 0.9}, Drop{1300, 630, 54, 9, 1.05}})
            drop(pg, QPointF(d.x, d.y), d.s, d.lean, d.slim);
        {   // A frog sitting in the puddle, enjoying the rain.
            const QPointF f(1440, 1080);
            pg.shape(ellipse(f, 98, 68));
            for (const double sx : {-1.0, 1.0}) {
                pg.shape(circle(f + QPointF(sx * 54, -64), 42));
                pg.solid(circle(f + QPointF(sx * 54, -60), 15));
            }
            pg.line(arc(f + QPointF(0, -2), 58, 34, 200, 140), kLine);   // a wide smile
        }
        for (int i = 0; i < 2; ++i) {   // wellies side by side on the path, toes to the right
            const double x = 780 + i * 250, top = 700 + i * 12, bot = 1125;
            QPainterPath boot;
            boot.moveTo(x, top);
            boot.lineTo(x + 120, top);
            boot.lineTo(x + 116, bot - 125);
            boot.cubicTo(x + 175, bot - 125, x + 225, bot - 95, x + 225, bot - 40);
            boot.lineTo(x + 225, bot);
            boot.lineTo(x - 8, bot);
            boot.lineTo(x - 8, bot - 60);
            boot.quadTo(x - 8, bot - 150, x, top);
            boot.closeSubpath();
            pg.shape(boot);
            pg.shape(roundRect(QRectF(x - 16, top - 22, 152, 56), 16));   // the cuff
            QPainterPath below;
            below.addRect(QRectF(x - 30, bot - 56, 280, 80));
            pg.shape(boot.intersected(below).simplified());   // a thick sole
            if (i == 0) pg.shape(circle(QPointF(x + 60, top + 130), 42));   // one has a spot, the other a heart
            else pg.shape(heart(QPointF(x + 58, top + 135), 46));
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 606);
        // Bedtime: the moon in the window, a lamp, books and a cup on the table.
        const QRectF win(760, 80, 640, 430);   // the pelmet above it well down from the page top
        pg.shape(roundRect(win, 16));
        pg.shape(circle(QPointF(1010, 240), 110).subtracted(circle(QPointF(1065, 205), 95)));   // a fat crescent moon
        pg.shape(star(QPointF(1225, 190), 60, 28, 5));
        pg.shape(star(QPointF(1250, 380), 56, 26, 5, -80));
        pg.shape(star(QPointF(1070, 420), 52, 24, 5, -100));
        pg.shape(roundRect(QRectF(win.left() - 30, win.bottom() - 16, win.width() + 60, 56), 14));
        for (double sx : {-1.0, 1.0}) {   // curtains
            const double x = sx < 0 ? win.left() - 40 : win.right() + 40;
            QPainterPath c;
            c.moveTo(x, 80);
            c.lineTo(x - sx * 160, 80);
            c.cubicTo(x - sx * 60, 250, x - sx * 160, 450, x - sx * 40, 560);
            c.lineTo(x, 560);
            c.closeSubpath();
            pg.shape(c);   // plain curtains: stripes on them came out too thin to fill
        }
        pg.shape(roundRect(QRectF(650, 44, 860, 52), 20));
        // A low sideboard with two drawers, standing on the floor.
        pg.shape(QRectF(-20, 1150, 1640, 100));
        pg.shape(QRectF(170, 905, 1260, 255));
        pg.shape(roundRect(QRectF(120, 860, 1360, 56), 14));
        for (const double x : {220.0, 840.0}) {
            pg.shape(roundRect(QRectF(x, 955, 540, 150), 10));
            pg.shape(circle(QPointF(x + 270, 1030), 34));
        }
        bedsideLamp(pg, QPointF(420, 861), 380);
        // Books standing in a row, spines to us, each with one band.
        double bx = 740;
        for (const auto &[w, h] : {std::pair{80.0, 270.0}, std::pair{95.0, 220.0}, std::pair{70.0, 290.0}, std::pair{100.0, 240.0}}) {
            const QRectF b(bx, 861 - h, w, h);
            pg.shape(roundRect(b, 8));
            pg.line(segment(QPointF(b.left(), b.top() + h * 0.3), QPointF(b.right(), b.top() + h * 0.3)), kDetail);
            bx += w;
        }
        {   // A goldfish in a round bowl, keeping watch through the night.
            const QPointF c(1285, 719);
            QPainterPath top;
            top.addRect(QRectF(c.x() - 200, c.y() - 100, 400, 300));
            pg.shape(circle(c, 142).intersected(top));
            pg.shape(roundRect(QRectF(c.x() - 112, c.y() - 126, 224, 54), 26));   // its rim
            const QPointF f(c.x() - 20, c.y() + 40);
            pg.shape(polygon({f + QPointF(46, 0), f + QPointF(120, -48), f + QPointF(120, 48)}));   // tail
            pg.shape(ellipse(f, 74, 46));
            pg.solid(circle(f + QPointF(-38, -8), 9));
            pg.line(arc(f + QPointF(-50, 14), 14, 10, 200, 120), kDetail);   // a smile
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 607);
        // Toys on the rug: a teddy, blocks, a ball, a stacking toy on the shelf.
        pg.line(segment(QPointF(0, 645), QPointF(1600, 645)), kLine);   // the wall's foot, above the paws and well clear of the top block's corner
        pg.shape(ellipse(QPointF(800, 1045), 740, 150));   // its edge passes behind the bottom blocks, no sliver
        for (const double x : {1110.0, 1450.0})   // the shelf's brackets, two square blocks fixed to the wall
            pg.shape(roundRect(QRectF(x, 340, 50, 90), 8));
        pg.shape(roundRect(QRectF(1060, 290, 480, 60), 14));   // a shelf with a stacking toy on it
        {   // Rings of three sizes on a peg, a round knob on top.
            const double cx = 1300;
            pg.shape(roundRect(QRectF(cx - 120, 236, 240, 54), 12));   // the base
            const double rw[] = {108, 86, 64};
            for (int i = 0; i < 3; ++i) pg.shape(roundRect(QRectF(cx - rw[i], 190 - i * 50, 2 * rw[i], 58), 29));
            pg.shape(circle(QPointF(cx, 68), 32));
        }
        {   // The teddy holds a balloon by its string; its paw, drawn later, covers the string's end.
            const QPointF b(420, 250), paw(576, 745);
            QPainterPath string;
            string.moveTo(b + QPointF(0, 185));
            string.cubicTo(b + QPointF(40, 260), b + QPointF(90, 330), paw);
            pg.line(string, 6);
            pg.shape(roundRect(QRectF(b.x() - 36, b.y() + 108, 72, 84), 20));   // a fat knot
            pg.shape(ellipse(b, 112, 135));
            pg.line(arc(b + QPointF(-20, -20), 70, 85, 150, 55), kDetail);   // a shine
        }
        ToyBox::teddy(pg, QPointF(820, 770), 170);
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
        {   // A big ball with a wavy band round its middle.
            const QPointF c(1290, 940);
            const QPainterPath ballOutline = circle(c, 150);
            pg.shape(ballOutline);
            pg.painter().save();
            pg.painter().setClipPath(ballOutline);
            for (const double dy : {-44.0, 44.0}) pg.line(wave(c.y() + dy, c.x() - 170, c.x() + 170, 14, 1.5), kLine);
            pg.painter().restore();
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 608);
        // Bath time: a rubber duck on the bubbles, big tiles on the wall.
        // Big tiles whose grout keeps clear of the duck and the shower.
        for (const double x : {400.0, 800.0, 1200.0}) pg.line(segment(QPointF(x, 0), QPointF(x, 660)), kDetail);
        pg.line(segment(QPointF(0, 440), QPointF(1600, 440)), kDetail);   // one row of tall tiles over a low row: no strips along the top
        pg.line(segment(QPointF(0, 900), QPointF(1600, 900)), kLine);   // the wall's foot, hidden behind the tub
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
        // The little duck floats down in the foam heaped along the water: the foam hides its bottom.
        ToyBox::rubberDuck(pg, QPointF(760, 500), 195);
        QPainterPath foam;
        const double fr[] = {55, 80, 65, 90, 60, 58, 70, 95, 60, 80, 70};   // a low bump under the wing
        for (int i = 0; i < 11; ++i) foam = foam.united(circle(QPointF(170 + i * 126, 640 - (i % 2) * 20), fr[i]));
        pg.shape(foam.simplified());
        const QPainterPath tub = roundRect(QRectF(120, 660, 1360, 380), 150);
        pg.shape(tub);
        pg.painter().save();
        pg.painter().setClipPath(tub);
        const double sizes[] = {50, 57, 47, 59, 53};
        for (int i = 0; i < 5; ++i)   // stars on the tub's side, plump ones, no two the same size
            pg.shape(star(QPointF(300 + i * 250, 860 + (i % 2) * 40), sizes[i], sizes[i] * 0.52, 5, -90 + i * 9));
        pg.painter().restore();
        pg.shape(roundRect(QRectF(90, 640, 1420, 70), 30));
        for (const QPointF p : {QPointF(160, 110), QPointF(520, 110), QPointF(900, 110), QPointF(1010, 310), QPointF(170, 300)}) {
            const double r = 40 + int(p.x()) % 3 * 8;
            pg.shape(circle(p, r));
            pg.line(arc(p, r * 0.6, r * 0.6, 100, 70), 6);
        }
        out << pg.finish(); }
    return out;
}

namespace {

// A tulip on its stem, leaning a little: 0 a crown of three points, 1 a
// cup with a petal in front, 2 lily-flowered with pointed flaring tips.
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
    // Each style its own leaves: one or two, to either side, higher or lower
    // on the stem, slimmer or broader, more upright or more spread.
    struct Leaf { double side, rootAt, tipX, tipY, width; };
    static const std::vector<Leaf> leaves[] = {
        {{1, 140, 150, 230, 46}},
        {{-1, 110, 160, 130, 48}},
        {{1, 175, 125, 225, 42}, {-1, 290, 95, 150, 44}},
        {{1, 160, 132, 248, 43}, {-1, 230, 120, 170, 40}},
        {{1, 148, 155, 218, 48}, {-1, 190, 75, 150, 32}}};
    const double flip = leafLeft ? -1 : 1;
    for (const Leaf &l : leaves[std::clamp(style, 0, 4)]) {
        QPointF root = spine.pointAtPercent(1);
        for (int i = 0; i <= 100; ++i) {
            const QPointF q = spine.pointAtPercent(i / 100.0);
            if (q.y() <= groundY - l.rootAt * k) {
                root = q;
                break;
            }
        }
        pg.shape(Flora::bentLeafPath(root, root + QPointF(flip * l.side * l.tipX * k, -l.tipY * k), l.width * k, 0.02 + 0.03 * (style % 3)));
    }
    pg.shape(band(spine, 44));
    QTransform t = placing(base, lean, k);
    if (style == 1) {   // opening: two petals flaring out behind a broad pointed front one
        for (const double sx : {-1.0, 1.0}) {
            QPainterPath p;
            p.moveTo(sx * 10, 25);   // round-topped, cupped close round the front petal
            p.cubicTo(sx * 110, 20, sx * 150, -80, sx * 140, -150);
            p.cubicTo(sx * 135, -205, sx * 75, -210, sx * 58, -160);
            p.cubicTo(sx * 45, -120, sx * 25, -80, 0, -60);
            p.closeSubpath();
            pg.shape(t.map(p));
        }
        QPainterPath front;
        front.moveTo(0, 32);
        front.cubicTo(-120, 30, -125, -90, 0, -200);
        front.cubicTo(125, -90, 120, 30, 0, 32);
        front.closeSubpath();
        pg.shape(t.map(front));
    } else if (style == 2) {   // lily-flowered: a slim cup whose three pointed petals flare out at the tips
        QPainterPath cup;
        cup.moveTo(0, 35);
        cup.cubicTo(-95, 30, -110, -90, -95, -150);
        cup.quadTo(-110, -190, -150, -215);
        cup.cubicTo(-95, -215, -60, -180, -45, -140);
        cup.quadTo(-25, -185, 0, -225);
        cup.quadTo(25, -185, 45, -140);
        cup.cubicTo(60, -180, 95, -215, 150, -215);
        cup.quadTo(110, -190, 95, -150);
        cup.cubicTo(110, -90, 95, 30, 0, 35);
        cup.closeSubpath();
        pg.shape(t.map(cup));
        QPainterPath fold;   // the front petal's two edges
        fold.moveTo(-45, -140);
        fold.cubicTo(-40, -60, -20, 0, 0, 35);
        fold.moveTo(45, -140);
        fold.cubicTo(40, -60, 20, 0, 0, 35);
        pg.line(t.map(fold), kLine);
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
        QPainterPath folds;   // the front petal's edges, down from the notches
        folds.moveTo(-40, -150);
        folds.cubicTo(-45, -80, -30, -10, 0, 30);
        folds.moveTo(40, -150);
        folds.cubicTo(45, -80, 30, -10, 0, 30);
        pg.line(t.map(folds), kLine);
    } else if (style == 4) {   // a closed bud, pointed at the top, one petal wrapped round the other
        QPainterPath bud;
        bud.moveTo(0, 35);
        bud.cubicTo(-125, 30, -110, -130, 10, -225);
        bud.cubicTo(110, -130, 125, 30, 0, 35);
        bud.closeSubpath();
        pg.shape(t.map(bud));
        QPainterPath wrap;   // the front petal, its edge curling up to the tip
        wrap.moveTo(0, 35);
        wrap.cubicTo(-80, 10, -70, -120, 10, -225);
        wrap.cubicTo(10, -120, 60, -20, 0, 35);
        wrap.closeSubpath();
        pg.shape(t.map(wrap));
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
            pg.line(segment(polar(QPointF(800, 600), 515, 45 + k * 90), polar(QPointF(800, 600), 700, 45 + k * 90)), kDetail);   // each midrib clear of the petals and the tip, so the leaf stays one big area
        Flora::dahlia(pg, QPointF(800, 600), 500, 12);
        out << finishedPage(pg); }
    {   // Five tulips, no two alike, and a snail on its way past.
        Page pg(kWide, kTall, 702);
        // Heads staggered up and down, so big heads on shorter stems never crowd a neighbour.
        const double heads[] = {560, 400, 610, 430, 580}, leans[] = {-10, 6, -3, 8, -6}, sizes[] = {1.15, 1.1, 1.2, 1.1, 1.15};
        const int styles[] = {0, 2, 1, 3, 4};
        // Every leaf to the right, into the gap before the next stem, so no two cross.
        const double xs[] = {150, 450, 745, 1095, 1385};   // the fourth well right of the third's flared back petal
        for (int i = 0; i < 5; ++i)
            tulip(pg, xs[i], heads[i], 1060, styles[i], leans[i], sizes[i], false);
        hills(pg, 955, 25, 72);   // drawn over the stems, so they go down into the ground
        Garden::snail(pg, QPointF(880, 1150), 84);   // on the grass, its feelers under the hill's line
        out << finishedPage(pg); }
    {   // A tall smiling sunflower and two younger ones.
        Page pg(kWide, kTall, 703);
        // A puffy cloud: three bumps on top, one smooth curve underneath.
        pg.shape(smoothClosed({QPointF(1080, 195), QPointF(1080, 150), QPointF(1115, 122), QPointF(1155, 118), QPointF(1185, 72),
                               QPointF(1245, 45), QPointF(1305, 65), QPointF(1330, 100), QPointF(1375, 92), QPointF(1420, 118),
                               QPointF(1440, 165), QPointF(1415, 210), QPointF(1260, 228), QPointF(1115, 220)}));
        // Straight stems, so each leaf's root lies under its stem; each stem
        // narrower than the petal that hangs over its top.
        Flora::bentLeaf(pg, QPointF(560, 935), QPointF(255, 860), 80, 0.04);   // clear under the lowest petals
        Flora::bentLeaf(pg, QPointF(560, 990), QPointF(860, 870), 80, -0.06);
        pg.shape(Flora::stem(QPointF(560, 1230), QPointF(560, 500), 48, 0));
        Bloom::sunflower(pg, QPointF(560, 450), 370, 15, true);
        Flora::bentLeaf(pg, QPointF(1210, 950), QPointF(1440, 850), 60, 0.2);
        Flora::bentLeaf(pg, QPointF(1210, 1000), QPointF(1010, 950), 52, -0.12);
        pg.shape(Flora::stem(QPointF(1210, 1230), QPointF(1210, 650), 40, 0));
        Bloom::sunflower(pg, QPointF(1210, 600), 200, 11, false);
        hills(pg, 1060, 25, 73);   // over the stems' feet
        out << finishedPage(pg); }
    {   // A garden bucket of five kinds on the grass (cosmos, carnation, iris, calla, clematis), every stem its own green band.
        Page pg(kWide, kTall, 704);
        // hx, hy: where the head sits on its stem (face-on heads: their middle).
        const struct { double bx, hx, hy, r; } fl[] = {
            {580, 270, 470, 165}, {690, 520, 330, 150}, {800, 815, 360, 160}, {910, 1080, 330, 150}, {1020, 1340, 470, 150}};
        for (int i = 0; i < 5; ++i) {
            const auto &f = fl[i];
            if (i == 0 || i == 4)
                Flora::bentLeaf(pg, QPointF(f.bx + (f.hx - f.bx) * 0.35, 780 - (780 - f.hy) * 0.35), QPointF(f.bx + (f.hx - f.bx) * 0.35 + (i ? 150 : -150), 700), 40, 0.1);
            const double top = (i == 0 || i == 4) ? f.hy + f.r * 0.3 : f.hy;
            if (i == 1)   // straight up the carnation's long calyx, into its foot
                pg.shape(Flora::stem(QPointF(f.bx, 800), QPointF(f.hx, f.hy) + QTransform().rotate(-10).map(QPointF(0, 0.36 * 200)), 30, 0));   // slimmer than the calyx's foot
            else
                pg.shape(Flora::stem(QPointF(f.bx, 800), QPointF(f.hx, top), 40, (i - 2) * -20));
        }
        Bloom::carnation(pg, QPointF(fl[1].hx, fl[1].hy), 200, -10);   // its foot behind the cosmos
        Bloom::cosmos(pg, QPointF(fl[0].hx, fl[0].hy), fl[0].r, 4);
        Bloom::iris(pg, QPointF(fl[2].hx, fl[2].hy), 190);
        Bloom::calla(pg, QPointF(fl[3].hx, fl[3].hy), 175, 10);
        Bloom::clematis(pg, QPointF(fl[4].hx, fl[4].hy), fl[4].r, 12);
        hills(pg, 1090, 15, 74);
        // The bucket: a tapering pail with a rolled rim and a painted band round it.
        const auto side = [](double y, double s) { return 800 + s * (290 - 50 * (y - 760) / 380); };
        pg.shape(polygon({QPointF(side(760, -1), 760), QPointF(side(760, 1), 760), QPointF(side(1140, 1), 1140), QPointF(side(1140, -1), 1140)}));
        for (const double y : {900.0, 1020.0})
            pg.line(segment(QPointF(side(y, -1), y), QPointF(side(y, 1), y)), kLine);
        {   // A painted band of big triangles between the two ridges.
            QPainterPath zig;
            for (int k = 0; k <= 8; ++k) {
                const double y = k % 2 ? 1020 : 900;
                const QPointF p(side(y, -1) + (side(y, 1) - side(y, -1)) * k / 8, y);
                if (k == 0) zig.moveTo(p); else zig.lineTo(p);
            }
            pg.line(zig, kLine);
        }
        pg.shape(roundRect(QRectF(480, 725, 640, 70), 35));
        out << finishedPage(pg); }
    {   // A jug of three big blooms on a table: a hibiscus, a rose and a morning glory.
        Page pg(kWide, kTall, 705);
        const struct { double bx, hx, hy, r; } fl[] = {{680, 400, 430, 200}, {800, 800, 290, 180}, {920, 1200, 430, 180}};
        // The outer leaves grow from their stems, their roots under the stem bands.
        Flora::bentLeaf(pg, QPointF(556, 652), QPointF(400, 700), 46, 0.17);
        Flora::bentLeaf(pg, QPointF(1020, 660), QPointF(1190, 705), 46, -0.05);   // its root on the slanting stem's middle line
        Flora::bentLeaf(pg, QPointF(800, 560), QPointF(940, 520), 40, 0.12);
        for (int i = 0; i < 2; ++i)
            pg.shape(Flora::stem(QPointF(fl[i].bx, 780), QPointF(fl[i].hx, fl[i].hy + fl[i].r * 0.3), 40, 0));
        {   // The morning glory's stem runs on straight from its tube.
            const QTransform tilt = QTransform().rotate(38);
            const QPointF end = QPointF(fl[2].hx, fl[2].hy) + tilt.map(QPointF(0, 1.1 * fl[2].r)), down = tilt.map(QPointF(0, 1));
            pg.shape(Flora::stem(end + down * ((780 - end.y()) / down.y()), end, 40, 0));
        }
        Bloom::hibiscus(pg, QPointF(fl[0].hx, fl[0].hy), fl[0].r, -8);
        Flora::rose(pg, QPointF(fl[1].hx, fl[1].hy), fl[1].r, 12, 6);
        Bloom::morningGlory(pg, QPointF(fl[2].hx, fl[2].hy), fl[2].r, 38);
        // The table under a cloth that runs off the page's foot: its far edge behind the jug, which stands on it.
        pg.shape(QRectF(-20, 1090, 1640, 140));
        // The jug: a round belly, a wide mouth, a looped handle on the right.
        QPainterPath loop;
        loop.moveTo(1000, 860);   // both ends well inside the belly, so the handle leaves it squarely
        loop.cubicTo(1215, 815, 1225, 1045, 1020, 1030);
        QPainterPathStroker handle;
        handle.setWidth(38);
        pg.shape(handle.createStroke(loop).simplified());
        QPainterPath jug;
        jug.moveTo(590, 760);
        jug.cubicTo(560, 860, 500, 900, 520, 1020);
        jug.cubicTo(525, 1080, 570, 1115, 620, 1130);   // a flat foot, standing on the table
        jug.lineTo(980, 1130);
        jug.cubicTo(1030, 1115, 1075, 1080, 1080, 1020);
        jug.cubicTo(1100, 900, 1040, 860, 1010, 760);
        jug.closeSubpath();
        pg.shape(jug);
        // A wavy stripe right round the belly, wall to wall.
        QPainterPath stripe = wave(930, 400, 1200, 22, 3);
        stripe.lineTo(1200, 1010);
        stripe.connectPath(wave(1010, 400, 1200, 22, 3).toReversed());
        stripe.closeSubpath();
        pg.shape(stripe.intersected(jug));
        pg.shape(roundRect(QRectF(570, 730, 460, 60), 24));
        out << finishedPage(pg); }
    {   // A wreath of five flowers on a broad green band, leaves growing from it, a bow at its foot.
        Page pg(kWide, kTall, 706);
        const QPointF c(800, 570);
        for (const double a : {-120.0, -60.0, 0.0, 180.0}) {
            Flora::bentLeaf(pg, polar(c, 385, a - 10), polar(c, 545, a + 8), 60, 0.22);
            Flora::bentLeaf(pg, polar(c, 330, a + 10), polar(c, 160, a - 8), 56, 0.08);   // well in past the band, so it shows as a leaf
        }
        QPainterPath ring;
        ring.addEllipse(c, 450, 450);   // a broad band, showing well between the flowers
        ring.addEllipse(c, 300, 300);
        pg.shape(ring);
        Bloom::anemone(pg, polar(c, 375, -150), 135, 0);
        Flora::daisy(pg, polar(c, 375, -90), 145, 9, 7, 0.95, 1.25);
        Bloom::wildRose(pg, polar(c, 375, -30), 135, 10);
        Flora::poppy(pg, polar(c, 375, 30), 135, 20, 5);
        Flora::rose(pg, polar(c, 375, 150), 125, -20, 5, false);
        // The bow: two tails, two loops, and the knot over them.
        const QPointF k = polar(c, 440, 90);   // low on the band, its loops over the outer edge
        for (const double sx : {-1.0, 1.0}) {
            QPainterPath tail;
            tail.moveTo(k + QPointF(sx * 10, 0));
            tail.lineTo(k + QPointF(sx * 120, 150));
            tail.lineTo(k + QPointF(sx * 85, 135));
            tail.lineTo(k + QPointF(sx * 60, 165));
            tail.lineTo(k + QPointF(sx * -30, 20));
            tail.closeSubpath();
            pg.shape(tail);
        }
        for (const double sx : {-1.0, 1.0}) {
            QPainterPath loop;
            loop.moveTo(k);
            loop.cubicTo(k + QPointF(sx * 60, -110), k + QPointF(sx * 200, -100), k + QPointF(sx * 190, -10));
            loop.cubicTo(k + QPointF(sx * 185, 70), k + QPointF(sx * 70, 60), k);
            loop.closeSubpath();
            pg.shape(loop);
        }
        pg.shape(roundRect(QRectF(k.x() - 42, k.y() - 38, 84, 76), 26));
        out << finishedPage(pg); }
    {   // A foxglove, a hollyhock and tall daisies growing behind a picket fence.
        Page pg(kWide, kTall, 707);
        // Each stem rises straight up from the ground behind the fence's rail;
        // leaves and flowers only above the pickets' points.
        constexpr double half = 52, point = 770;
        // The stems' feet hide behind the rail, so below it only grass shows between the pickets.
        constexpr double foot = 975;
        Bloom::foxglove(pg, QPointF(300, foot), 935, 4, false, (foot - 740) / 935);
        Bloom::hollyhock(pg, QPointF(800, foot), 960, 3, 1, (foot - 740) / 960);
        {   // Tall daisies on the right: a big head on the main stem, a smaller one on a branch.
            Flora::bentLeaf(pg, QPointF(1300, 735), QPointF(1140, 650), 46, 0.16);
            pg.shape(Flora::stem(QPointF(1300, 760), QPointF(1455, 580), 36, -40));
            pg.shape(Flora::stem(QPointF(1300, foot), QPointF(1300, 280), 40, 0));
            Flora::daisy(pg, QPointF(1290, 250), 170, 12, 0, 0.92, 1.25);
            Flora::daisy(pg, QPointF(1460, 545), 115, 8, 12, 0.85, 1.3);
        }
        // Six broad pickets on one rail that ends behind the outer two, so the fence makes
        // few, big areas; each stem grows up through a wide gap between two of them.
        pg.shape(roundRect(QRectF(175, 900, 1250, 90), 12));
        for (const double x : {175.0, 425.0, 675.0, 925.0, 1175.0, 1425.0}) {
            QPainterPath picket(QPointF(x - half, 1110));   // round-topped, so a stem meets its top squarely
            picket.lineTo(x - half, point + half);
            picket.arcTo(QRectF(x - half, point, 2 * half, 2 * half), 180, -180);
            picket.lineTo(x + half, 1110);
            picket.closeSubpath();
            pg.shape(picket);
        }
        hills(pg, 1090, 12, 77);
        out << finishedPage(pg); }
    {   // A pansy, a marigold and a poppy growing in a window box that stands on the window's sill, shutters either side.
        Page pg(kWide, kTall, 708);
        // The window: a row of short panes over three tall ones, the box in front of their feet,
        // a shutter folded back on each side, hinged to the frame.
        for (const double x : {60.0, 1400.0}) {
            pg.shape(roundRect(QRectF(x, 50, 140, 820), 16));
            const double in = x < 800 ? x + 22 : x + 36;   // its panels in the part left showing
            pg.shape(roundRect(QRectF(in, 90, 82, 330), 10));
            pg.shape(roundRect(QRectF(in, 465, 82, 345), 10));
        }
        pg.shape(roundRect(QRectF(190, 40, 1220, 830), 24));
        for (int k = 0; k < 3; ++k) {
            const double x = 235 + k * 395;   // bars as wide as the frame's sides
            pg.shape(roundRect(QRectF(x, 85, 350, 115), 12));
            pg.shape(roundRect(QRectF(x, 245, 350, 580), 12));
            for (const auto &[from, to] : {std::pair(QPointF(x + 255, 108), QPointF(x + 210, 177)), std::pair(QPointF(x + 300, 108), QPointF(x + 275, 147))})
                pg.line(segment(from, to), kDetail);   // a shine on the glass
        }
        // Each flower in the middle of its own pane, its stem down into the soil.
        Flora::bentLeaf(pg, QPointF(395, 600), QPointF(250, 530), 48, 0.18);
        Flora::bentLeaf(pg, QPointF(1195, 590), QPointF(1345, 500), 48, 0.11);
        Flora::bentLeaf(pg, QPointF(795, 575), QPointF(650, 520), 44, 0.06);
        Flora::bentLeaf(pg, QPointF(805, 620), QPointF(945, 555), 44, 0.2);
        pg.shape(Flora::stem(QPointF(395, 700), QPointF(392, 470), 40, -10));
        pg.shape(Flora::stem(QPointF(800, 700), QPointF(800, 425), 40, 14));
        pg.shape(Flora::stem(QPointF(1195, 700), QPointF(1200, 460), 40, 12));
        Bloom::pansy(pg, QPointF(390, 380), 150, -8);
        Bloom::marigold(pg, QPointF(800, 368), 150);   // its frills clear of the short pane above
        Flora::poppy(pg, QPointF(1205, 370), 150, 12, 4);
        {   // Soil heaped in the box: only its top shows over the rim.
            QPainterPath soil(QPointF(150, 720));
            soil.lineTo(150, 640);   // its ends rise square from the rim, clear of the frame's lines
            soil.cubicTo(300, 585, 420, 590, 560, 630);   // one rolling heap, higher round the stems
            soil.cubicTo(700, 665, 880, 585, 1040, 615);
            soil.cubicTo(1180, 640, 1330, 590, 1450, 640);
            soil.lineTo(1450, 720);
            soil.closeSubpath();
            pg.shape(soil);
        }
        // The sill: a stone ledge across the window's foot, its top seen beside the box.
        pg.shape(polygon({QPointF(40, 850), QPointF(1560, 850), QPointF(1580, 905), QPointF(20, 905)}));
        // The box: a rolled rim over a plank front, its foot on the sill's front edge.
        pg.shape(roundRect(QRectF(165, 700, 1270, 215), 18));
        pg.shape(roundRect(QRectF(135, 670, 1330, 62), 24));
        pg.shape(heart(QPointF(800, 815), 70));   // a painted heart on its front
        // Two stone corbels under the ledge, curving in to a round foot.
        for (const double x : {330.0, 1270.0}) {
            QPainterPath corbel(QPointF(x - 70, 960));
            corbel.lineTo(x + 70, 960);
            corbel.lineTo(x + 70, 1000);
            corbel.cubicTo(x + 70, 1040, x + 30, 1035, x + 30, 1070);
            corbel.quadTo(x + 30, 1100, x, 1100);
            corbel.quadTo(x - 30, 1100, x - 30, 1070);
            corbel.cubicTo(x - 30, 1035, x - 70, 1040, x - 70, 1000);
            corbel.closeSubpath();
            pg.shape(corbel);
        }
        pg.shape(roundRect(QRectF(20, 900, 1560, 75), 16));
        out << finishedPage(pg); }
    return out;
}

QList<QImage> groovy()
{
    QList<QImage> out;
    {   // A smiling flower sun whose rays swirl out to the page's edges, a big
        // heart or star riding in every other ray.
        Page pg(kWide, kTall, 801);
        const QPointF c(800, 600);
        // Each ray bends the same way as it runs out, so the wedges between turn like a pinwheel.
        const auto swirl = [](double rho) { return 40 * (rho - 200) / 1000; };
        // Each leaves the flower from a notch between two petals.
        for (int k = 0; k < 12; ++k)
            pg.line(Groovy::traced([&](double t) { const double rho = 200 + t * 1000; return polar(c, rho, k * 30 + swirl(rho)); }), 12);
        for (int k = 0; k < 6; ++k) {
            const double rho = k % 3 == 1 ? 470 : 560, a = k * 60 + 15 + swirl(rho);
            const QPointF d = polar(c, rho, a);
            switch (k) {   // a different motif in each
            case 0: pg.shape(heart(d, 140), 12); break;
            case 1: pg.shape(star(d, 90, 46, 5, a), 12); break;
            case 2: pg.shape(polygon({d + QPointF(0, -95), d + QPointF(70, 0), d + QPointF(0, 95), d + QPointF(-70, 0)}), 12); break;
            case 3: pg.shape(heart(d, 125), 12); break;
            case 4: {   // a crescent moon
                QPainterPath moon = circle(d, 88).subtracted(circle(d + QPointF(40, -30), 76));
                pg.shape(moon, 12);
                break;
            }
            default: pg.shape(star(d, 88, 50, 6, a), 12); break;
            }
        }
        Groovy::flowerPower(pg, c, 275, 12, 0, 0, 0, 0.6);   // the sun's rim of round flames
        {   // A cool sun: round shades on a bridge, a wide grin under them.
            for (const double sx : {-1.0, 1.0})
                pg.shape(ellipse(c + QPointF(sx * 62, -28), 50, 44), 12);
            QPainterPath bridge(c + QPointF(-14, -40));
            bridge.quadTo(c + QPointF(0, -54), c + QPointF(14, -40));
            pg.line(bridge, 10);
            QPainterPath grin(c + QPointF(-62, 52));
            grin.quadTo(c + QPointF(0, 110), c + QPointF(62, 52));
            pg.line(grin, 12);
        }
        out << pg.finish(); }
    {   // Peace and love on a T-shirt pegged to a washing line: the peace sign
        // on its chest, a heart and a star on the sleeves, bands at cuffs and hem.
        Page pg(kWide, kTall, 802);
        // The line runs just under the shoulders' tops, the pegs over it.
        const auto lineY = [](double x) { return 122 + 8 * std::sin(x / 1600 * kPi); };
        pg.line(Groovy::traced([&](double t) { const double x = -20 + t * 1640; return QPointF(x, lineY(x)); }), 12);
        // A garden under the line: a flower either side, their stems behind a
        // rolling lawn that passes behind the shirt.
        pg.shape(leaf(QPointF(195, 885), QPointF(75, 845), 50));   // under the stem, which covers its root
        pg.shape(roundRect(QRectF(175, 740, 40, 280), 14));
        {   // A spotted toadstool on the right, its foot in the grass.
            QPainterPath foot(QPointF(1345, 1000));
            foot.cubicTo(1330, 880, 1350, 760, 1360, 700);
            foot.lineTo(1450, 700);
            foot.cubicTo(1460, 760, 1480, 880, 1465, 1000);
            foot.closeSubpath();
            pg.shape(foot, 12);
        }
        QPainterPath lawn = Groovy::traced([&](double t) { const double x = -20 + t * 1640; return QPointF(x, 960 - 45 * std::cos(x / 1600 * 2 * kPi)); });
        lawn.lineTo(1620, 1220);
        lawn.lineTo(-20, 1220);
        lawn.closeSubpath();
        pg.shape(lawn, 12);
        {   // The washing basket on the grass, the next shirt folded in it, ready for the line.
            pg.shape(smoothClosed({QPointF(610, 1000), QPointF(660, 948), QPointF(760, 930), QPointF(870, 936), QPointF(960, 950),
                                   QPointF(995, 1000)}), kLine);   // the folded washing above the rim
            const QPainterPath tub = polygon({QPointF(565, 1030), QPointF(1035, 1030), QPointF(995, 1160), QPointF(605, 1160)});
            stripes(pg, tub, 44, 0);   // woven bands
            pg.shape(roundRect(QRectF(540, 984, 520, 56), 28));   // the rolled rim
            for (const double x : {585.0, 1015.0}) pg.shape(roundRect(QRectF(x - 28, 997, 56, 30), 15));   // hand holes
        }
        {   // A three-pointed tulip on the left.
            const QPointF h(195, 700);
            QList<QPointF> rim;   // three soft petal tips over a round cup
            for (const QPointF q : {QPointF(-92, -112), QPointF(-46, -58), QPointF(0, -128), QPointF(46, -58), QPointF(92, -112),
                                    QPointF(104, 0), QPointF(0, 76), QPointF(-104, 0)})
                rim << h + q;
            pg.shape(smoothClosed(rim), 12);
        }
        {   // The toadstool's cap: a round dome with a flat rim, big spots on it.
            QPainterPath cap(QPointF(1240, 720));
            cap.cubicTo(1240, 520, 1570, 520, 1570, 720);
            cap.quadTo(1405, 760, 1240, 720);
            cap.closeSubpath();
            pg.shape(cap, 12);
            for (const auto &[x, y, rr] : {std::tuple{1330.0, 640.0, 34.0}, std::tuple{1420.0, 600.0, 30.0}, std::tuple{1500.0, 665.0, 28.0}})
                pg.shape(circle(QPointF(x, y), rr), 11);
        }
        // The shirt hangs well clear of the lawn: drawn full size, then
        // shrunk towards the line it hangs from.
        QTransform t;
        t.translate(800, 110);
        t.scale(0.78, 0.74);
        t.translate(-800, -110);
        QPainterPath tee;
        tee.moveTo(640, 100);
        tee.lineTo(960, 100);   // the back of the collar hides the line
        tee.lineTo(1150, 120);
        tee.lineTo(1470, 400);
        tee.lineTo(1330, 560);
        tee.lineTo(1180, 440);
        tee.lineTo(1180, 1150);
        tee.lineTo(420, 1150);
        tee.lineTo(420, 440);
        tee.lineTo(270, 560);
        tee.lineTo(130, 400);
        tee.lineTo(450, 120);
        tee.closeSubpath();
        pg.shape(t.map(tee), 12);
        QPainterPath collar(QPointF(640, 100));
        collar.quadTo(800, 230, 960, 100);
        pg.line(t.map(collar), 12);
        pg.line(t.map(segment(QPointF(420, 1065), QPointF(1180, 1065))), 12);
        pg.line(t.map(segment(QPointF(1404, 342), QPointF(1268, 510))), 12);
        pg.line(t.map(segment(QPointF(196, 342), QPointF(332, 510))), 12);
        for (const double x : {565.0, 991.0})   // pegs gripping shoulders and line together
            pg.shape(roundRect(QRectF(x, lineY(x + 22) - 72, 44, 130), 16), 12);
        Groovy::peace(pg, t.map(QPointF(800, 640)), 225);
        pg.shape(heart(t.map(QPointF(1240, 378)), 68), 11);
        pg.shape(star(t.map(QPointF(342, 374)), 56, 27, 5), 11);
        out << pg.finish(); }
    {   // Flower power growing in the garden: three big flowers, each in one broad echo ring
        // on long wavy stems, leaves on the stems, rolling hills over their feet.
        Page pg(kWide, kTall, 803);
        const struct { QPointF head; double r; int petals, echoes; double rot, footX, sway; } fl[] = {
            {{360, 400}, 205, 8, 1, 0, 330, 40}, {{800, 640}, 130, 5, 1, -18, 820, -30}, {{1230, 380}, 215, 6, 1, 15, 1260, -45}};
        for (const auto &f : fl) {
            const QPointF top = f.head, foot(f.footX, 1180);
            QPainterPath stem = Groovy::traced([&](double t) {
                return QPointF(top.x() + (foot.x() - top.x()) * t + f.sway * std::sin(t * 2 * kPi), top.y() + (foot.y() - top.y()) * t);
            });
            const QPointF mid = stem.pointAtPercent(f.r < 150 ? 0.4 : 0.62);   // the short one's leaves higher, clear of the hill
            const double side = f.sway > 0 ? 1 : -1;
            pg.shape(leaf(mid, mid + QPointF(side * 190, f.r < 150 ? -10 : -90), 70), 12);
            pg.shape(leaf(mid + QPointF(0, 70), mid + QPointF(-side * 170, -30), 64), 12);   // clear of the hill
            pg.shape(tube(stem, 40), 12);
        }
        QPainterPath hills = Groovy::traced([&](double t) {
            const double x = -20 + t * 1640;
            return QPointF(x, 1060 + 40 * std::sin(x / 1600 * 2.5 * kPi + 0.8));
        });
        hills.lineTo(1620, 1220);
        hills.lineTo(-20, 1220);
        hills.closeSubpath();
        pg.shape(hills, 12);
        for (const auto &f : fl)
            Groovy::flowerPower(pg, f.head, f.r, f.petals, f.rot, f.echoes, 66, f.petals == 5 ? 0.42 : 0.36, f.petals != 5);
        {   // A bee on its way from the small flower to the big ones, its looping path dashed behind it.
            const QPointF b(780, 170);
            for (int k = 0; k < 4; ++k) {   // the trail: short dashes round a loop down to the small flower
                const double t0 = 0.1 + k * 0.12;
                pg.line(Groovy::traced([&](double u) {
                    const double t = t0 + u * 0.06;
                    return QPointF(b.x() - 60 - 90 * std::sin(t * 2 * kPi), b.y() + 40 + 200 * t - 70 * std::cos(t * 2 * kPi) + 70);
                }, 12), 9);
            }
            pg.shape(ellipse(b + QPointF(-24, -62), 40, 54), 12);   // wings over its back
            pg.shape(ellipse(b + QPointF(26, -60), 36, 50), 12);
            QPainterPath body = ellipse(b, 100, 60);
            pg.shape(body, 12);
            pg.painter().save();
            pg.painter().setClipPath(body);
            for (const double x : {-42.0, 28.0})
                pg.solid(roundRect(QRectF(b.x() + x, b.y() - 70, 30, 140), 2));   // two black stripes round it
            pg.painter().restore();
            pg.shape(circle(b + QPointF(136, -6), 38), 12);   // its head, eye and smile
            pg.solid(circle(b + QPointF(146, -14), 7));
            QPainterPath smile(b + QPointF(138, 12));
            smile.quadTo(b + QPointF(152, 22), b + QPointF(162, 8));
            pg.line(smile, 8);
            for (const double dx : {0.0, 26.0}) {
                QPainterPath feeler(b + QPointF(124 + dx, -40));
                feeler.quadTo(b + QPointF(124 + dx, -80), b + QPointF(142 + dx, -92));
                pg.line(feeler, 9);
                pg.solid(circle(b + QPointF(142 + dx, -92), 8));
            }
        }
        out << pg.finish(); }
    {   // A mirror ball over a disco floor of tiles running away from us, glints and notes round the ball.
        Page pg(kWide, kTall, 804);
        Groovy::discoBall(pg, QPointF(800, 430), 320);
        // The floor is a stage seen from the front: its sides and seams run to one
        // vanishing point, its rows grow nearer the front.
        const QPointF vanish(800, 520);
        const double back = 880, front = 1240, x0 = -200, x1 = kWide + 200;   // wall to wall and off the page at the front, no dead corners
        pg.line(segment(QPointF(-20, back), QPointF(kWide + 20, back)), 12);   // the room's back wall meets the floor
        const auto at = [&](double footX, double y) { return vanish + (QPointF(footX, front) - vanish) * ((y - vanish.y()) / (front - vanish.y())); };
        pg.shape(polygon({at(x0, back), at(x1, back), QPointF(x1, front), QPointF(x0, front)}), 12);
        for (int i = 1; i < 6; ++i) {   // big tiles, few enough to fill without tiring
            const double fx = x0 + i * (x1 - x0) / 6;
            pg.line(segment(at(fx, back), QPointF(fx, front)), 12);
        }
        for (const double y : {955.0, 1045.0})
            pg.line(segment(at(x0, y), at(x1, y)), 12);
        for (const QPointF g : {QPointF(270, 260), QPointF(1330, 260)})
            pg.shape(star(g, 95, 30, 4, -90), 12);
        // Two pairs of beamed notes for the music, one rising and one falling.
        {   // On the left two beamed notes, on the right one big note with a curling flag.
            const QPointF a(220, 800), b(370, 770);
            const double up = 200;
            for (const QPointF h : {a, b}) {
                pg.line(segment(h + QPointF(31, -6), h + QPointF(31, -up)), 14);
                pg.shape(rotated(ellipse(h, 38, 27), h, -22), 12);
            }
            pg.solid(polygon({a + QPointF(24, -up - 14), b + QPointF(38, -up - 14), b + QPointF(38, -up + 22), a + QPointF(24, -up + 22)}));
            const QPointF h(1290, 810);
            pg.line(segment(h + QPointF(40, -8), h + QPointF(40, -250)), 14);
            QPainterPath flag;
            flag.moveTo(h + QPointF(40, -250));
            flag.cubicTo(h + QPointF(60, -190), h + QPointF(150, -180), h + QPointF(120, -90));
            flag.cubicTo(h + QPointF(130, -150), h + QPointF(80, -170), h + QPointF(40, -180));
            flag.closeSubpath();
            pg.solid(flag);
            pg.shape(rotated(ellipse(h, 48, 34), h, -22), 12);
        }
        for (const QPointF g : {QPointF(130, 470), QPointF(1470, 470)})
            pg.shape(star(g, 62, 22, 4, -90), 12);
        out << pg.finish(); }
    {   // A camper van off to the sea: a surfboard on its roof, a wavy stripe
        // and a big flower along its side, rolling hills behind the road.
        Page pg(kWide, kTall, 805);
        // Two puffy clouds: a row of round puffs on a flat foot, each its own shape.
        for (const auto &[at, w, seed] : {std::tuple{QPointF(260, 150), 300.0, 0}, std::tuple{QPointF(1290, 120), 360.0, 1}}) {
            QPainterPath puff = roundRect(QRectF(at.x() - w / 2, at.y(), w, w * 0.22), w * 0.11);
            const int n = 3 + seed;
            for (int i = 0; i < n; ++i) {
                const double fx = (i + 0.5) / n - 0.5, rr = w * (i % 2 == seed % 2 ? 0.2 : 0.15);
                puff = puff.united(circle(at + QPointF(fx * w * 0.8, w * 0.1 - rr * 0.8), rr));
            }
            pg.shape(puff.simplified(), 12);
        }
        // Hills first, so the van hides them, each meeting its tail well clear of the
        // stripe so neither reads as the stripe running on; the road's edges run behind the tyres.
        pg.line(Groovy::traced([&](double t) { const double x = -20 + t * 1640; return QPointF(x, 470 - 60 * std::sin(x / 1600 * 1.6 * kPi + 0.4)); }), 12);
        pg.line(Groovy::traced([&](double t) { const double x = -20 + t * 1640; return QPointF(x, 800 - 60 * std::sin(x / 1600 * 2.4 * kPi + 2.0)); }), 12);
        pg.shape(QRectF(-20, 925, 1640, 195), 12);   // the tyres stand well inside its far edge
        for (double x = 70; x + 180 < kWide; x += 300)   // the dashes down the middle of the road, all inside the page
            pg.shape(roundRect(QRectF(x, 1028, 180, 60), 24), 11);
        QPainterPath body;
        body.moveTo(330, 880);
        body.lineTo(1290, 880);
        body.quadTo(1350, 880, 1350, 820);
        body.lineTo(1350, 420);
        body.cubicTo(1350, 355, 1310, 330, 1230, 330);
        body.lineTo(430, 330);
        body.cubicTo(310, 330, 262, 420, 255, 560);
        body.lineTo(255, 820);
        body.quadTo(255, 880, 330, 880);
        body.closeSubpath();
        pg.shape(body, 12);
        // The wavy stripe along its side, from nose to tail.
        const auto wavy = [&](double y) { return Groovy::traced([=](double t) { const double x = 200 + t * 1200; return QPointF(x, y + 18 * std::sin(x / 1200 * 4 * kPi)); }); };
        QPainterPath stripe = wavy(585);
        stripe.lineTo(1400, 660);
        stripe.connectPath(wavy(655).toReversed());
        stripe.closeSubpath();
        pg.shape(stripe.intersected(body), 12);
        // Windows: the windscreen curving round the nose, then a row down the side.
        QPainterPath screen;
        screen.moveTo(440, 385);
        screen.lineTo(440, 525);
        screen.lineTo(285, 525);
        screen.cubicTo(290, 450, 330, 385, 440, 385);
        screen.closeSubpath();
        pg.shape(screen, 11);
        for (int k = 0; k < 4; ++k)
            pg.shape(roundRect(QRectF(500 + k * 205, 385, 170, 140), 26), 11);
        pg.line(segment(QPointF(475, 560), QPointF(475, 860)), 11);   // the front door's back edge
        pg.solid(roundRect(QRectF(395, 688, 60, 26), 13));            // its handle
        Groovy::flowerPower(pg, QPointF(800, 770), 80, 7, 12, 0, 0, 0.42, false);
        pg.shape(ellipse(QPointF(300, 738), 26, 40), 12);              // the headlamp, wholly on the nose, under the stripe
        pg.shape(roundRect(QRectF(210, 834, 100, 54), 24), 12);        // bumpers, over the body's foot and clear of the arches
        pg.shape(roundRect(QRectF(1290, 834, 90, 54), 24), 12);
        // A surfboard strapped on the roof, its nose forward.
        QPainterPath board;
        board.moveTo(380, 312);
        board.cubicTo(480, 262, 1000, 258, 1260, 290);
        board.cubicTo(1300, 298, 1300, 334, 1260, 340);
        board.cubicTo(1000, 366, 480, 362, 380, 312);
        board.closeSubpath();
        pg.shape(board, 12);
        pg.line(segment(QPointF(500, 312), QPointF(1200, 312)), 11);   // its stripe
        for (const double x : {480.0, 1120.0}) {   // wheels in their arches, resting on the road
            const QPointF w(x, 872);   // the tyre's foot a little over the road's edge
            pg.shape(circle(w, 152).intersected(body), 12);
            pg.shape(circle(w, 110), 12);
            pg.shape(circle(w, 52), 12);
        }
        out << pg.finish(); }
    {   // Two lava lamps on a shelf and a flower-power flower in a pot.
        Page pg(kWide, kTall, 806);
        Groovy::lavaLamp(pg, QPointF(800, 1080), 980, 0);
        Groovy::lavaLamp(pg, QPointF(1295, 1080), 560, 1);
        pg.shape(leaf(QPointF(330, 880), QPointF(185, 790), 44));
        pg.shape(leaf(QPointF(330, 840), QPointF(475, 750), 44));
        pg.shape(roundRect(QRectF(308, 640, 44, 300), 16));
        Groovy::flowerPower(pg, QPointF(330, 560), 150, 9, 0, 0, 0, 0.42, false);   // plain round petals, each one big cell
        {   // A poster on the wall above, hung on a string from a nail: a heart on a striped ground.
            const QRectF frame(150, 100, 360, 290);
            QPainterPath string(frame.topLeft() + QPointF(40, 0));
            string.lineTo(330, 40);
            string.lineTo(frame.topRight() + QPointF(-40, 0));
            pg.line(string, kLine);
            pg.solid(circle(QPointF(330, 40), 9));
            pg.shape(roundRect(frame, 14), 12);
            pg.line(Groovy::traced([&](double t) { const double x = frame.left() + t * frame.width(); return QPointF(x, 332 - 12 * std::sin(t * 3 * kPi)); }), 11);
            pg.shape(heart(QPointF(330, 192), 105), 12);
        }
        // A round-bellied pot with a fat rim, standing on a sideboard with splayed legs.
        QPainterPath belly = ellipse(QPointF(330, 950), 135, 100);
        QPainterPath above;
        above.addRect(QRectF(150, 866, 360, 200));
        pg.shape(roundRect(QRectF(280, 1030, 100, 58), 10));   // a foot ring under the belly, so it stands on the shelf, not in it
        pg.shape(belly.intersected(above));
        pg.shape(roundRect(QRectF(230, 846, 200, 44), 20));
        // Short splayed legs with round feet, standing clear of the page's foot.
        pg.shape(polygon({QPointF(160, 1110), QPointF(240, 1110), QPointF(215, 1186), QPointF(160, 1186)}));   // tall enough to colour below the shelf
        pg.shape(polygon({QPointF(1360, 1110), QPointF(1440, 1110), QPointF(1440, 1186), QPointF(1385, 1186)}));
        pg.shape(roundRect(QRectF(100, 1080, 1420, 62), 18));   // the lamp's foot well inside its end
        out << pg.finish(); }
    {   // A big boombox standing on the floor on two feet, sound rings
        // rolling out of its speakers, a handle, push-buttons, a dial and a
        // cassette between the speakers, notes bouncing over it.
        Page pg(kWide, kTall, 807);
        {   // A fringed rug, the feet standing well inside it, clear of its front edge.
            // Seen from above: its back edge hidden behind the box, its sides widening to a fringed front edge.
            const QPainterPath rug = polygon({QPointF(240, 950), QPointF(1360, 950), QPointF(1500, 1140), QPointF(100, 1140)});
            for (int i = 0; i <= 28; ++i) {   // the fringe along the front
                const double x = 120 + i * 1360.0 / 28;
                pg.line(segment(QPointF(x, 1140), QPointF(x, 1178)), 8);
            }
            pg.shape(rug, 12);
        }
        for (const double x : {330.0, 1130.0})
            pg.shape(roundRect(QRectF(x, 960, 140, 130), 22), 12);
        for (const double sx : {-1.0, 1.0}) {   // sound rings round each speaker, open at their ends
            const QPointF c(800 + sx * 320, 757);
            for (const double r : {310.0, 375.0, 440.0}) {
                const double span = 34 - (r - 310) / 10;
                pg.line(arc(c, r, r, sx < 0 ? 180 - span / 2 : -span / 2, span), 14);
            }
        }
        const QRectF body(220, 390, 1160, 610);
        {   // The handle: one thick band, the waves showing through its gap.
            QPainterPath arch(QPointF(460, 460));
            arch.lineTo(460, 300);
            arch.quadTo(460, 240, 540, 240);
            arch.lineTo(1060, 240);
            arch.quadTo(1140, 240, 1140, 300);
            arch.lineTo(1140, 460);
            QPainterPathStroker band;
            band.setWidth(76);
            band.setCapStyle(Qt::FlatCap);
            band.setJoinStyle(Qt::RoundJoin);
            pg.shape(band.createStroke(arch).simplified(), 12);
        }
        // Notes bouncing out of it, each its own size and tilt, with hearts for heads.
        for (const auto &[h, s, a] : {std::tuple{QPointF(150, 270), 1.0, -18.0}, std::tuple{QPointF(1270, 185), 0.9, -10.0}, std::tuple{QPointF(1450, 320), 1.1, -26.0}}) {
            pg.line(segment(h + QPointF(34 * s, -6 * s), h + QPointF(34 * s, -170 * s)), 14);
            QPainterPath flag(h + QPointF(34 * s, -170 * s));
            flag.cubicTo(h + QPointF(50 * s, -120 * s), h + QPointF(120 * s, -110 * s), h + QPointF(96 * s, -40 * s));
            flag.cubicTo(h + QPointF(100 * s, -90 * s), h + QPointF(70 * s, -105 * s), h + QPointF(34 * s, -112 * s));
            flag.closeSubpath();
            pg.solid(flag);
            pg.shape(rotated(heart(h + QPointF(0, 6 * s), 84 * s), h, a * 0.5), 12);   // a heart for a note head
        }
        pg.shape(roundRect(body, 50), 12);
        for (int i = 0; i < 3; ++i)   // push-buttons in a row under the knobs
            pg.shape(roundRect(QRectF(681 + i * 84, 892, 70, 58), 16), 11);
        pg.shape(roundRect(QRectF(320, 450, 960, 62), 30), 12);   // the dial, a needle across it
        pg.line(segment(QPointF(860, 456), QPointF(860, 506)), 11);
        for (const double x : {480.0, 1120.0}) {
            const QPointF c(x, 757);
            pg.shape(circle(c, 190), 12);
            pg.shape(circle(c, 128), 12);
            pg.shape(circle(c, 64), 12);
        }
        pg.shape(roundRect(QRectF(700, 570, 200, 135), 22), 12);   // the cassette and its two reels
        pg.shape(circle(QPointF(752, 637), 32), 11);
        pg.shape(circle(QPointF(848, 637), 32), 11);
        pg.shape(circle(QPointF(745, 830), 42), 12);   // volume and tone knobs
        pg.shape(circle(QPointF(855, 830), 42), 12);
        out << pg.finish(); }
    {   // A high-top roller skate rolling along a groovy floor, speed lines
        // behind its heel and sparkles round it.
        Page pg(kWide, kTall, 808);
        pg.line(Groovy::traced([&](double t) { const double x = -20 + t * 1640; return QPointF(x, 1050 + 10 * std::sin(x / 1600 * 3 * kPi)); }), 12);
        for (const auto &[y, x0] : {std::pair{520.0, 90.0}, std::pair{660.0, 30.0}, std::pair{800.0, 120.0}})
            pg.shape(roundRect(QRectF(x0, y - 24, 265 - x0, 48), 24), 12);   // speed lines trailing well behind the heel
        for (const auto &[g, r] : {std::pair{QPointF(1420, 300), 90.0}, std::pair{QPointF(1180, 110), 55.0}, std::pair{QPointF(190, 250), 75.0}})
            pg.shape(star(g, r, r * 0.62, 8, -90), 12);   // plump eight-pointed twinkles
        // Drawn at a base size, then scaled up from the point under its middle.
        QTransform big;
        big.translate(840, 1050);
        big.scale(1.2, 1.2);
        big.translate(-840, -1050);
        const auto S = [&](const QPainterPath &p) { return big.map(p); };
        // The boot: a tall cuff, the back running down to the heel, the toe
        // rounding down to the sole.
        QPainterPath boot(QPointF(420, 840));
        boot.lineTo(410, 300);
        boot.quadTo(410, 260, 450, 260);
        boot.lineTo(690, 260);
        boot.quadTo(730, 260, 735, 300);
        boot.lineTo(760, 500);
        boot.cubicTo(900, 520, 1190, 540, 1240, 690);
        boot.quadTo(1265, 770, 1240, 840);
        boot.closeSubpath();
        boot = S(boot);
        pg.shape(boot, 12);
        {   // Two wavy stripes round the ankle.
            pg.painter().save();
            pg.painter().setClipPath(boot);
            for (const double y : {365.0, 445.0}) {   // both clear of the bow and the toe
                QPainterPath stripe = wave(y - 22, 380, 800, 12, 1.5);
                stripe.lineTo(800, y + 22);
                stripe.connectPath(wave(y + 22, 380, 800, 12, 1.5).toReversed());
                stripe.closeSubpath();
                pg.shape(S(stripe).intersected(boot), 12);
            }
            pg.painter().restore();
        }
        pg.shape(S(star(QPointF(560, 670), 105, 48, 5, -90)), 12);   // a big star on its side
        // The laces: a bow at the top of the tongue.
        for (const double sx : {-1.0, 1.0}) {
            QPainterPath loop(QPointF(760, 560));
            loop.cubicTo(QPointF(760 + sx * 40, 470), QPointF(760 + sx * 120, 480), QPointF(760 + sx * 100, 560));
            loop.cubicTo(QPointF(760 + sx * 90, 610), QPointF(760 + sx * 30, 590), QPointF(760, 560));
            loop.closeSubpath();
            pg.shape(S(loop), 12);
        }
        pg.shape(S(circle(QPointF(760, 560), 26)), 12);
        // The sole plate, the toe stop, the trucks and two fat wheels resting on the floor.
        for (const double x : {580.0, 1070.0})
            pg.shape(S(polygon({QPointF(x - 70, 870), QPointF(x + 70, 870), QPointF(x + 35, 930), QPointF(x - 35, 930)})), 12);
        pg.shape(S(ellipse(QPointF(1265, 890), 52, 44)), 12);
        pg.shape(S(roundRect(QRectF(395, 825, 880, 56), 26)), 12);
        for (const double x : {580.0, 1070.0}) {
            pg.shape(S(circle(QPointF(x, 955), 110)), 12);
            pg.shape(S(circle(QPointF(x, 955), 48)), 12);
        }
        out << pg.finish(); }
    return out;
}

namespace {

void ladybird(Page &pg, QPointF c, double s)
{
    // Six legs, each bent at the knee and wide enough to colour.
    for (double sx : {-1.0, 1.0})
        for (int k = -1; k <= 1; ++k) {
            QPainterPath leg(c + QPointF(sx * s * 0.6, k * s * 0.4));
            leg.lineTo(c + QPointF(sx * s * 1.08, k * s * 0.5 - s * 0.04));
            leg.lineTo(c + QPointF(sx * s * 1.2, k * s * 0.56 + s * 0.12));
            pg.shape(tube(leg, s * 0.13));
        }
    // Feelers, then the head tucked under the front of the shell so the two read as one bug.
    for (double sx : {-1.0, 1.0}) {
        QPainterPath feeler;
        feeler.moveTo(c + QPointF(sx * s * 0.18, -s * 1.15));
        feeler.quadTo(c + QPointF(sx * s * 0.26, -s * 1.4), c + QPointF(sx * s * 0.38, -s * 1.42));
        pg.line(feeler, kLine);
        pg.solid(circle(c + QPointF(sx * s * 0.4, -s * 1.42), s * 0.06));
    }
    const QPointF head = c + QPointF(0, -s * 0.88);
    pg.shape(ellipse(head, s * 0.52, s * 0.4));
    pg.shape(ellipse(c, s, s * 0.95));
    pg.line(segment(c + QPointF(0, -s * 0.95), c + QPointF(0, s * 0.95)), kLine);
    // Spots kept clear of the middle line, each a whole round to colour.
    for (const QPointF d : {QPointF(-0.5, -0.35), QPointF(0.5, -0.35), QPointF(-0.5, 0.4), QPointF(0.5, 0.4), QPointF(-0.26, 0.03), QPointF(0.26, 0.03)})
        pg.shape(circle(c + d * s, s * 0.15));
    for (double sx : {-1.0, 1.0}) {
        pg.solid(circle(head + QPointF(sx * s * 0.2, -s * 0.24), s * 0.065));
    }
    pg.line(arc(head + QPointF(0, -s * 0.2), s * 0.11, s * 0.07, 210, 120), 6);   // a small smile between the eyes and the shell
}

void caterpillar(Page &pg, QPointF tail, double s, int n)
{
    for (int i = 0; i < n; ++i) {
        const QPointF c = tail + QPointF(i * s * 1.3, -std::abs(std::sin(i * 0.9)) * s * 0.5);
        pg.shape(roundRect(QRectF(c.x() - s * 0.25, c.y() + s * 0.5, s * 0.5, s * 0.72), s * 0.2));   // a stubby leg straight down under each ring, big enough to colour
        pg.shape(circle(c, s * 0.8));
    }
    const QPointF h = tail + QPointF(n * s * 1.3, -s * 0.4);
    for (double sx : {-1.0, 1.0}) {
        pg.line(segment(h + QPointF(sx * s * 0.3, -s * 0.8), h + QPointF(sx * s * 0.5, -s * 1.5)));
        pg.shape(circle(h + QPointF(sx * s * 0.5, -s * 1.6), s * 0.22));
    }
    pg.shape(circle(h, s));
    Beasts::cheeryFace(pg, h, s * 0.75);
}

} // namespace

QList<QImage> insects()
{
    QList<QImage> out;
    {   Page pg(kWide, kTall, 901);
        pg.shape(tube(QPointF(185, 1070), QPointF(60, 1175), 40));   // the stalk, its end hidden under the leaf
        pg.shape(leaf(QPointF(150, 1090), QPointF(1520, 150), 600));
        // One midrib from the stalk nearly to the tip: it goes in under the shell between the
        // lower legs and comes out between the head and the upper legs, stopping short of the tip.
        QPainterPath low(QPointF(150, 1090)), high(QPointF(880, 500));
        low.quadTo(QPointF(400, 1018), QPointF(640, 880));
        high.quadTo(QPointF(1000, 380), QPointF(1400, 232));
        for (const auto &[rib, t, len] : {std::tuple{&low, 0.22, 160.0}, std::tuple{&high, 0.65, 220.0}}) {
            pg.line(*rib);
            for (const double turn : {-48.0, 48.0}) {   // side veins towards the tip, short of the edge
                const QPointF at = rib->pointAtPercent(t);
                const double a = -rib->angleAtPercent(t) * M_PI / 180, r = turn * M_PI / 180;
                const QPointF d(std::cos(a), std::sin(a)), v(d.x() * std::cos(r) - d.y() * std::sin(r), d.x() * std::sin(r) + d.y() * std::cos(r));
                QPainterPath vein(at);
                vein.quadTo(at + v * len * 0.45 + d * len * 0.05, at + v * len * 0.6 + d * len * 0.45);
                pg.line(vein);
            }
        }
        ladybird(pg, QPointF(745, 685), 270);   // the midrib goes in under the shell right where a leg joins it
        {   // a little flower nodding in from the corner, its petals heart-shaped, one leaf on its stem
            const QPointF bloom(1440, 985);
            QPainterPath stem(QPointF(1500, 1215));
            stem.quadTo(QPointF(1500, 1100), bloom);
            pg.shape(leaf(QPointF(1497, 1150), QPointF(1370, 1120), 46));
            pg.shape(tube(stem, 38));
            for (int k = 0; k < 5; ++k) {
                const double a = -90 + k * 72, r = a * M_PI / 180;
                const QPointF at = bloom + QPointF(std::cos(r), std::sin(r)) * 86;
                pg.shape(rotated(heart(at, 55), at, a + 90));
            }
            pg.shape(circle(bloom, 48));
        }
        // Two fat dewdrops resting well inside the leaf, pointed ends up.
        for (const auto &[c, r] : {std::pair{QPointF(1188, 705), 54.0}, std::pair{QPointF(285, 885), 46.0}})
            pg.shape(smoothClosed({c + QPointF(0, -r * 1.9), c + QPointF(r * 0.55, -r * 0.9), c + QPointF(r, 0), c + QPointF(r * 0.7, r * 0.72),
                                   c + QPointF(0, r), c + QPointF(-r * 0.7, r * 0.72), c + QPointF(-r, 0), c + QPointF(-r * 0.55, -r * 0.9)}));
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 902);
        // Honeybees at the meadow flowers.
        // The stems go down into the meadow: the ground is laid over their feet.
        BugLife::wildflower(pg, QPointF(260, 1150), 560, 5, 20);
        BugLife::wildflower(pg, QPointF(720, 1160), 440, 1, -15);
        BugLife::wildflower(pg, QPointF(1130, 1150), 560, 2, 10);
        hills(pg, 1075, 30, 92);
        BugLife::honeybee(pg, QPointF(560, 330), 290, -8);
        BugLife::beeAbove(pg, QPointF(1240, 252), 212, 30);   // a second bee seen from above, flying off
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 903);
        {   // a broad leaf whose top edge runs hidden through the middle of the caterpillar
            QPainterPath lf;
            lf.moveTo(30, 930);
            lf.cubicTo(300, 780, 1200, 740, 1575, 770);
            lf.cubicTo(1350, 1120, 420, 1215, 30, 930);
            lf.closeSubpath();
            pg.shape(lf);
            // Its midrib, out from under the caterpillar's head towards the tip.
            QPainterPath rib(QPointF(1300, 885));
            rib.quadTo(QPointF(1420, 845), QPointF(1505, 792));
            pg.line(rib);
        }
        caterpillar(pg, QPointF(260, 830), 150, 5);
        BugLife::butterfly(pg, QPointF(640, 345), 290, -8);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 904);
        // A dragonfly skims the pond, reeds and lily pads below.
        // Reeds standing on the far bank behind the pond: a clump of two on the left, a single
        // tall one on the right, each between its own leaves. Every stem and leaf grows up out of
        // the bank line itself, so none of them cut the strip of bank above the water into pieces.
        hills(pg, 895, 10, 94);
        const auto bank = [&](double x) { return hillsY(pg, x, 895, 10, 94); };
        auto cattail = [&](double x, QPointF top, double w) {
            pg.line(segment(QPointF(x, bank(x)), top + QPointF(0, -40)), 12);
            // a plump velvet head, fullest in the middle, the stalk's tip poking out of its top
            pg.shape(smoothClosed({top + QPointF(0, 2), top + QPointF(w * 0.55, w * 0.5), top + QPointF(w * 0.68, w * 1.6), top + QPointF(w * 0.5, w * 2.8),
                                   top + QPointF(0, w * 3.2), top + QPointF(-w * 0.5, w * 2.8), top + QPointF(-w * 0.68, w * 1.6), top + QPointF(-w * 0.55, w * 0.5)}));
        };
        // a leaf's foot sits in the bank line, so the line meets its sides cleanly
        auto reedLeaf = [&](double x, QPointF tip, double w) { pg.shape(leaf(QPointF(x, bank(x) + 5), tip, w)); };
        reedLeaf(145, QPointF(55, 690), 52);
        cattail(185, QPointF(160, 500), 56);
        cattail(245, QPointF(285, 600), 48);
        reedLeaf(285, QPointF(420, 720), 46);
        reedLeaf(1432, QPointF(1300, 700), 48);
        cattail(1470, QPointF(1480, 450), 62);
        reedLeaf(1508, QPointF(1540, 640), 46);
        QPainterPath pond = ellipse(QPointF(800, 1060), 700, 108);
        pg.shape(pond);
        pg.line(wave(1022, 400, 680, 10, 2), kDetail);
        pg.line(wave(1118, 880, 1190, 10, 2), kDetail);
        for (const auto &[c, r] : {std::pair{QPointF(1050, 1025), 118.0}, std::pair{QPointF(575, 1108), 92.0}}) {   // pads broad enough to colour
            QPainterPath pad = ellipse(c, r, r * 0.42);
            pad = pad.subtracted(polygon({c, c + QPointF(r * 1.2, -r * 0.25), c + QPointF(r * 1.2, r * 0.1)}));
            pg.shape(pad);
        }
        BugLife::dragonflyAbove(pg, QPointF(820, 400), 680, -75);   // rising nearly straight up, its eyes side by side
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 905);
        // A big ant marching home to its hill with a leaf held high.
        hills(pg, 1098, 8, 95);   // the ground line below the ant's feet
        {   // a round sun in a wavy ring of light
            const QPointF sun(250, 230);
            QList<QPointF> ring;
            for (int k = 0; k < 24; ++k) {
                const double a = k * 15 * M_PI / 180;
                ring << sun + QPointF(std::cos(a), std::sin(a)) * (k % 2 ? 150.0 : 178.0);
            }
            pg.shape(smoothClosed(ring));
            pg.shape(circle(sun, 100));
        }
        {   // one soft cloud drifting over the hill
            QPainterPath puff = ellipse(QPointF(1250, 300), 210, 55);
            for (const auto &[c, r] : {std::pair{QPointF(1120, 270), 70.0}, std::pair{QPointF(1220, 210), 100.0}, std::pair{QPointF(1340, 240), 85.0},
                                       std::pair{QPointF(1420, 285), 55.0}})
                puff = puff.united(circle(c, r));
            pg.shape(puff.simplified());
        }
        {   // the anthill: a broad dome of sand in layers, the way in at its top
            QPainterPath hill(QPointF(1565, 1100));
            hill.quadTo(1370, 1112, 1170, 1100);   // its foot spread on the ground, clear of the page edge
            hill.cubicTo(1200, 850, 1300, 716, 1400, 714);
            hill.cubicTo(1490, 712, 1560, 850, 1565, 1100);
            hill.closeSubpath();
            pg.shape(hill);
            // two gently wavy layers of sand across the dome, running from side to side
            pg.painter().save();
            pg.painter().setClipPath(hill);
            pg.line(wave(905, 1140, 1600, 12, 1.5), kDetail);
            pg.line(wave(1005, 1140, 1600, 12, 1.5, 1.5), kDetail);
            pg.painter().restore();
            pg.line(hill, kLine);
            // a second ant peeping out of the way in, waiting for the leaf
            const QPointF peep(1395, 735);
            for (const double sx : {-1.0, 1.0}) {
                QPainterPath f(peep + QPointF(sx * 18, -38));
                f.quadTo(peep + QPointF(sx * 30, -80), peep + QPointF(sx * 62, -84));
                pg.line(f, kLine);
            }
            pg.shape(circle(peep, 46));
            for (const double sx : {-1.0, 1.0}) pg.solid(circle(peep + QPointF(sx * 16, -8), 8));
            pg.line(arc(peep + QPointF(0, 8), 14, 9, 200, 140), 6);
            pg.solid(ellipse(QPointF(1395, 778), 64, 18));
        }
        BugLife::carrierAnt(pg, QPointF(560, 1092 - 0.48 * 420), 420);   // the leaf up over its back
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 906);
        // A grasshopper in the meadow between a tall daisy and a crocus.
        hills(pg, 1075, 4, 96);   // nearly level, so all six feet stand on it
        const auto ground = [&](double x) { return hillsY(pg, x, 1075, 4, 96); };
        {   // the daisy on the left: broad round-tipped petals round a big middle, two leaves low on its stem
            const QPointF head(220, 370);
            pg.shape(leaf(QPointF(220, 930), QPointF(70, 810), 54));
            pg.shape(leaf(QPointF(220, 1010), QPointF(360, 910), 50));
            pg.shape(tube(QPointF(220, ground(220) + 6), head, 32));   // a stem to colour, over the leaves' feet
            for (int k = 0; k < 8; ++k) {
                const double deg = k * 45 - 90, a = deg * M_PI / 180;
                const QPointF at = head + QPointF(std::cos(a), std::sin(a)) * 112;
                pg.shape(rotated(ellipse(at, 62, 42), at, deg));
            }
            pg.shape(circle(head, 72));
        }
        {   // a crocus at the right: a cup of three pointed petals on a straight stalk, one long leaf beside it
            const QPointF base(1500, 560);
            pg.line(segment(QPointF(1500, ground(1500)), base), 12);
            pg.shape(leaf(QPointF(1500, 1035), QPointF(1396, 955), 58));   // growing out of the stalk, well clear of the ground
            QPainterPath cup(base);
            cup.cubicTo(base + QPointF(-70, -10), base + QPointF(-80, -100), base + QPointF(-62, -170));
            cup.quadTo(base + QPointF(-42, -120), base + QPointF(-24, -112));
            cup.quadTo(base + QPointF(-14, -170), base + QPointF(0, -190));
            cup.quadTo(base + QPointF(14, -170), base + QPointF(24, -112));
            cup.quadTo(base + QPointF(42, -120), base + QPointF(62, -170));
            cup.cubicTo(base + QPointF(80, -100), base + QPointF(70, -10), base);
            cup.closeSubpath();
            pg.shape(cup);
        }
        BugLife::longHopper(pg, QPointF(850, 800), 540, ground(850) - 30);   // the feet resting on the grass line
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 907);
        // A horned beetle walking along a log by two toadstools.
        hills(pg, 980, 20, 97);
        // The log ends well short of the toadstools, so none of them overlap.
        pg.shape(roundRect(QRectF(320, 780, 930, 260), 120));
        // Bark: short lines along the log that never reach its outline.
        for (const QLineF &b : {QLineF(390, 930, 560, 930), QLineF(1010, 940, 1120, 940), QLineF(470, 995, 760, 995), QLineF(840, 1000, 1100, 1000)})
            pg.line(wave(b.y1(), b.x1(), b.x2(), 8, (b.x2() - b.x1()) / 160));
        // The cut end with its growth rings.
        pg.shape(ellipse(QPointF(1240, 910), 80, 130));
        pg.shape(ellipse(QPointF(1240, 910), 52, 88), kDetail);
        pg.shape(ellipse(QPointF(1240, 910), 24, 44), kDetail);
        {   // a squat toadstool with big spots on the left
            const double x = 165, h = 230;
            pg.shape(roundRect(QRectF(x - 34, 1060 - h * 0.6, 68, h * 0.6 + 20), 22));
            QPainterPath cap;
            cap.moveTo(x - h * 0.55, 1060 - h * 0.55);
            cap.cubicTo(x - h * 0.55, 1060 - h * 1.25, x + h * 0.55, 1060 - h * 1.25, x + h * 0.55, 1060 - h * 0.55);
            cap.closeSubpath();
            pg.shape(cap);
            pg.shape(circle(QPointF(x - h * 0.2, 1060 - h * 0.8), h * 0.15), kDetail);
            pg.shape(circle(QPointF(x + h * 0.25, 1060 - h * 0.77), h * 0.13), kDetail);
        }
        {   // a tall thin one with a round dome of a cap on the right
            const double x = 1460;
            pg.shape(roundRect(QRectF(x - 30, 880, 60, 200), 22));
            QPainterPath cap;
            cap.moveTo(x - 115, 905);
            cap.cubicTo(x - 125, 700, x + 125, 700, x + 115, 905);
            cap.quadTo(x, 872, x - 115, 905);
            cap.closeSubpath();
            pg.shape(cap);
        }
        BugLife::beetle(pg, QPointF(740, 780 - 0.84 * 420), 420, 780);   // walking along the top of the log
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 908);
        // Fireflies at night over the meadow, their tails aglow.
        {   // a sleepy crescent moon, its closed eye and smile on the inner curve
            const QPointF m(1390, 200);
            pg.shape(circle(m, 125).subtracted(circle(m + QPointF(75, -35), 100)));
            pg.line(arc(m + QPointF(-82, -22), 16, 9, 200, 140), kDetail);
            pg.line(arc(m + QPointF(-72, 38), 20, 13, 200, 140), kDetail);
        }
        {   // grass blades growing up from the page's foot, each its own height, width and curve, none touching:
            // some stand straight, the others rise and then bend over towards their tips
            struct Blade { double x, w; QPointF tip; };
            for (const Blade &b : {Blade{110, 96, QPointF(200, 730)}, Blade{300, 80, QPointF(292, 800)}, Blade{480, 104, QPointF(640, 700)},
                                   Blade{775, 78, QPointF(766, 860)}, Blade{940, 90, QPointF(1030, 880)}, Blade{1210, 84, QPointF(1204, 830)},
                                   Blade{1430, 100, QPointF(1535, 700)}}) {
                const QPointF root(b.x, 1160), bendAt(b.x, b.tip.y() + (1160 - b.tip.y()) * 0.4);
                QList<QPointF> left, right;
                for (int i = 0; i <= 16; ++i) {
                    const double t = i / 16.0, u = 1 - t;
                    const QPointF at = root * u * u + bendAt * 2 * u * t + b.tip * t * t;
                    const QPointF dir = (bendAt - root) * 2 * u + (b.tip - bendAt) * 2 * t;
                    const QPointF n = QPointF(-dir.y(), dir.x()) / std::hypot(dir.x(), dir.y());
                    const double half = std::max(7.0, b.w / 2 * std::pow(u, 0.5));   // full most of the way, blunt at the tip
                    left << at + n * half;
                    right.prepend(at - n * half);
                }
                pg.shape(smoothClosed(left + right));
            }
        }
        hills(pg, 1095, 8, 98);   // the meadow floor, over the blades' feet
        {   // stars in the night sky, each drawn on its own: four, five and six points, fat and thin
            struct Twinkle { QPointF c; double r, inner; int points; double turn; };
            for (const Twinkle &t : {Twinkle{QPointF(120, 120), 56, 0.5, 5, -90}, Twinkle{QPointF(770, 95), 46, 0.42, 4, -90},
                                     Twinkle{QPointF(1010, 190), 48, 0.55, 6, -80}, Twinkle{QPointF(1490, 580), 50, 0.52, 6, -70},
                                     Twinkle{QPointF(110, 640), 46, 0.5, 4, -45}, Twinkle{QPointF(1170, 85), 46, 0.5, 5, -100}})
                pg.shape(star(t.c, t.r, t.r * t.inner, t.points, t.turn));
        }
        BugLife::firefly(pg, QPointF(480, 380), 300, -15);
        BugLife::fireflyAbove(pg, QPointF(1100, 460), 210, 0);   // flying straight up, its wings an even pair
        out << pg.finish(); }
    return out;
}

namespace {

void apple(Page &pg, QPointF c, double r)
{
    if (r > 44) pg.shape(leaf(c + QPointF(0, -r * 0.9), c + QPointF(r * 1.1, -r * 1.6), r * 0.45), kDetail);
    pg.shape(circle(c, r));
    pg.line(segment(c + QPointF(0, -r * 0.8), c + QPointF(-r * 0.1, -r * 1.3)));
}

// A sofa on short legs: the back, one deep seat cushion and the arms.
void sofa(Page &pg, QRectF r)
{
    pg.shape(roundRect(QRectF(r.left() + 60, r.top(), r.width() - 120, r.height() * 0.65), 50));
    for (double x : {r.left() + 122, r.right() - 178}) pg.shape(polygon({QPointF(x, r.bottom() - 60), QPointF(x + 56, r.bottom() - 60), QPointF(x + 48, r.bottom() + 50), QPointF(x + 8, r.bottom() + 50)}));
    pg.shape(roundRect(QRectF(r.left() + 60, r.top() + r.height() * 0.55, r.width() - 120, r.height() * 0.35), 30));
    for (double x : {r.left(), r.right() - 160})
        pg.shape(roundRect(QRectF(x, r.top() + r.height() * 0.3, 160, r.height() * 0.62), 60));
}

} // namespace

QList<QImage> people()
{
    using namespace Folk;
    QList<QImage> out;
    {   // Flying a kite: a girl runs with it, her brother waves it on.
        Page pg(kWide, kTall, 1101);
        hills(pg, 1020, 25, 111);
        Folk::cloud(pg, QPointF(330, 170), 380, 150, 4);
        Folk::cloud(pg, QPointF(830, 110), 240, 100, 3, 4);
        Body boy; boy.height = 640; boy.hair = Hair::Spiky; boy.legs = Legs::Shorts; boy.top = Top::Stripes; boy.eyes = Eyes::Ovals; boy.mouth = Mouth::Laugh; boy.build = 1.08;
        boy.left = {112, 50}; boy.right = {140, 30}; boy.shoes = Shoes::Boots;   // cheering with both hands up, clear of his sister
        person(pg, QPointF(300, 1130), boy);
        Body girl; girl.height = 700; girl.pose = Pose::Run; girl.hair = Hair::Ponytail; girl.legs = Legs::Dress; girl.top = Top::Collar; girl.eyes = Eyes::Happy; girl.mouth = Mouth::Teeth;
 girl.left = {45, 40}; girl.right = {105, 20, true}; girl.lean = 3; girl.shoes = Shoes::Trainers;
        const Drawn g = person(pg, QPointF(760, 1140), girl);
        Outings::kite(pg, QPointF(1250, 100), 250);
        QPainterPath str;
        str.moveTo(g.rightHand);
        str.cubicTo(g.rightHand + QPointF(200, -80), QPointF(1120, 560), QPointF(1250, 500));
        pg.line(str, kDetail);
        grip(pg, g, false, QPointF(200, -80));
        bloom(pg, QPointF(1265, 1130), 250, 0, 10, true);
        bloom(pg, QPointF(1505, 1120), 260, 2, -12, true);
        out << pg.finish(); }
    {   // A picnic under the tree: Mum sitting cross-legged with a cup and a sandwich, the baby with an apple.
        Page pg(kWide, kTall, 1102);
        hills(pg, 600, 20, 112);
        Folk::cloud(pg, QPointF(330, 190), 420, 150, 5, -3);
        Folk::cloud(pg, QPointF(1380, 150), 360, 96, 2, 7);   // long and low, unlike the kite day's little cloud
        Outings::parkTree(pg, QPointF(965, 720), 250, 230);
        pg.shape(polygon({QPointF(160, 960), QPointF(1440, 960), QPointF(1560, 1170), QPointF(40, 1170)}));   // the blanket
        Body mum; mum.age = Age::Adult; mum.pose = Pose::Cross; mum.height = 900; mum.hair = Hair::Long; mum.top = Top::Vest; mum.legs = Legs::Trousers; mum.shoes = Shoes::Trainers; mum.eyes = Eyes::Lashes; mum.mouth = Mouth::Smile;
        mum.left = {4, -100, true}; mum.right = {60, 70, true};
        const Drawn m = person(pg, QPointF(420, 1095), mum);
        // A sandwich in her raised hand.
        {
            // a sandwich cut corner to corner, the filling peeping out along its long edge
            const QPointF sc = m.rightHand + QPointF(0, -64);
            pg.shape(polygon({sc + QPointF(-70, 30), sc + QPointF(70, 30), sc + QPointF(-40, -105)}));
            pg.line(wave(sc.y(), sc.x() - 63, sc.x() + 45, 7, 2.5), kDetail);   // from side to side, no sliver at either end
        }
        grip(pg, m, false);
        {   // a mug in her other hand, her fist round its handle, the mug itself beside it
            const QPointF h = m.leftHand, c = h + QPointF(m.handR * 1.1 + 104, -8);
            pg.line(arc(c + QPointF(-58, 0), 56, 48, 90, 180), 18);   // the handle, looping out from the mug's side
            pg.shape(roundRect(QRectF(c.x() - 60, c.y() - 70, 120, 140), 18));
            grip(pg, m, true, QPointF(0, 1));
        }
        Body baby; baby.age = Age::Toddler; baby.pose = Pose::Splay; baby.height = 560; baby.hair = Hair::Tuft; baby.top = Top::Jumper; baby.eyes = Eyes::Round; baby.mouth = Mouth::Small;
        baby.legs = Legs::Trousers; baby.jaw = 0.97; baby.left = {30, 14}; baby.right = {75, 65, true};
        const Drawn b = person(pg, QPointF(1225, 1115), baby);
        apple(pg, b.rightHand + QPointF(0, -55), 44);   // too small for a leaf worth colouring
        grip(pg, b, false);
        // The basket, apples peeping over its rim.
        apple(pg, QPointF(805, 895), 40);
        apple(pg, QPointF(900, 890), 40);
        const QPainterPath basket = roundRect(QRectF(700, 940, 300, 150), 24);
        pg.shape(basket);
        stripes(pg, basket, 62, 90);
        pg.shape(roundRect(QRectF(680, 915, 340, 52), 16));
        out << pg.finish(); }
    {   // The playground: a girl high on the swing, a boy cheering at the slide.
        Page pg(kWide, kTall, 1103);
        for (const auto &[b, w] : {std::pair{QPointF(1150, 170), 70.0}, std::pair{QPointF(1330, 110), 52.0}}) {   // two birds
            QPainterPath m;
            m.moveTo(b + QPointF(-w, -w * 0.2));
            m.quadTo(b + QPointF(-w * 0.5, -w * 0.6), b);
            m.quadTo(b + QPointF(w * 0.5, -w * 0.6), b + QPointF(w, -w * 0.2));
            pg.line(m, kLine);
        }
        hills(pg, 1080, 15, 113);
        // Swing frame.
        for (double x : {90.0, 690.0})
            pg.shape(polygon({QPointF(x, 150), QPointF(x + 40, 150), QPointF(x + 80, 1110), QPointF(x - 40, 1110)}));
        pg.shape(roundRect(QRectF(60, 120, 700, 50), 20));
        Body girl; girl.height = 620; girl.pose = Pose::Sit; girl.seatY = 700; girl.hair = Hair::Puffs; girl.legs = Legs::Trousers; girl.top = Top::Plain; girl.eyes = Eyes::Ovals; girl.mouth = Mouth::Open; girl.build = 0.92;
        girl.left = {150, 5, true}; girl.right = {150, 5, true}; girl.freckles = true; girl.shoes = Shoes::Round;
        const QPointF feet(410, 700 + 620 * 0.4 * 0.95);
        // Ropes from the bar to the seat, her hands holding them.
        for (double dx : {-142.0, 142.0}) pg.line(segment(QPointF(410 + dx, 170), QPointF(410 + dx, 720)), 9);
        pg.shape(roundRect(QRectF(240, 706, 340, 76), 18));   // the seat behind her, so she reads whole from her lap to her shoes
        const Drawn sw = person(pg, feet, girl);
        pg.solid(circle(QPointF(410, 775), 8));   // ink the chink where her knees meet
        grip(pg, sw, true, QPointF(0, 1));
        grip(pg, sw, false, QPointF(0, 1));
        // Slide: ladder, platform, chute.
        for (int i = 0; i < 5; ++i) pg.line(segment(QPointF(1020, 540 + i * 120), QPointF(1130, 540 + i * 120)), 18);   // rungs, one bar each
        for (double x : {990.0, 1110.0}) pg.shape(roundRect(QRectF(x, 420, 48, 690), 16));
        pg.shape(roundRect(QRectF(980, 400, 240, 50), 16));
        QPainterPath chute;
        chute.moveTo(1215, 405);   // a broad chute, levelling out into a run-out at the foot
        chute.cubicTo(1350, 450, 1370, 950, 1490, 975);   // the run-out ends well inside the page
        chute.lineTo(1530, 975);
        chute.quadTo(1548, 1022, 1530, 1070);
        chute.lineTo(1460, 1070);
        chute.cubicTo(1270, 1040, 1240, 540, 1140, 460);
        chute.closeSubpath();
        pg.shape(chute);
        Body boy; boy.height = 560; boy.hair = Hair::Short; boy.hat = Hat::Cap; boy.legs = Legs::Shorts; boy.top = Top::Plain; boy.eyes = Eyes::Happy; boy.mouth = Mouth::Grin; boy.build = 1.1;
        boy.left = {105, 35}; boy.right = {105, 35}; boy.shoes = Shoes::Clogs;
        person(pg, QPointF(1350, 1150), boy);
        out << pg.finish(); }
    {   // At the beach: a girl digs, her little brother fills his bucket.
        Page pg(kWide, kTall, 1104);
        Outings::petalSun(pg, QPointF(1370, 160), 84);
        QPainterPath sea;
        sea.addPath(wave(345, -20, 1620, 14, 5));
        sea.lineTo(1620, 760);
        for (int i = 0; i < 8; ++i) sea.quadTo(1620 - i * 205 - 102, 700, 1620 - (i + 1) * 205, 760);
        sea.closeSubpath();
        pg.shape(sea);
        // A little sailing boat sitting in the water.
        {
            const QPointF o(190, 36);   // well out to sea, clear of the girl's waving hand
            // one big curved sail and a pennant on the mast, over a round-bottomed hull
            pg.line(segment(o + QPointF(1080, 545), o + QPointF(1080, 350)), kLine);
            pg.shape(polygon({o + QPointF(1080, 350), o + QPointF(1130, 365), o + QPointF(1080, 385)}));
            QPainterPath sail;
            sail.moveTo(o + QPointF(1080, 395));
            sail.quadTo(o + QPointF(1190, 440), o + QPointF(1204, 545));   // its foot tucked behind the hull
            sail.lineTo(o + QPointF(1080, 545));
            sail.closeSubpath();
            pg.shape(sail);
            QPainterPath hull;
            hull.moveTo(o + QPointF(970, 532));
            hull.lineTo(o + QPointF(1220, 532));
            hull.quadTo(o + QPointF(1200, 605), o + QPointF(1095, 605));
            hull.quadTo(o + QPointF(990, 605), o + QPointF(970, 532));
            hull.closeSubpath();
            pg.shape(hull);
        }
        // A striped parasol, its canopy well below the sea's edge, its pole in the sand.
        {
            const QPointF top(185, 700);
            const double hw = 175, third = hw * 2 / 3;
            pg.shape(tube(top, QPointF(178, 1110), 40));
            QPainterPath canopy;
            canopy.moveTo(top + QPointF(-hw, 130));
            canopy.cubicTo(top + QPointF(-hw + 25, -35), top + QPointF(hw - 25, -35), top + QPointF(hw, 130));
            for (int i = 0; i < 3; ++i) canopy.quadTo(top + QPointF(hw - i * third - third / 2, 90), top + QPointF(hw - (i + 1) * third, 130));
            canopy.closeSubpath();
            pg.shape(canopy);
            for (double dx : {-third / 2, third / 2}) pg.line(segment(top + QPointF(dx * 0.2, 0), top + QPointF(dx, 130)));
            pg.shape(circle(top + QPointF(0, -5), 18));
        }
        Body girl; girl.height = 690; girl.hair = Hair::Bob; girl.hat = Hat::SunHat; girl.legs = Legs::Skirt; girl.top = Top::Collar; girl.eyes = Eyes::Lashes; girl.mouth = Mouth::Teeth;
        girl.left = {22, -8, true}; girl.right = {84, 62}; girl.shoes = Shoes::Slippers;
        const Drawn g = person(pg, QPointF(690, 1130), girl);
        // She leans on her spade at her side, her fist round its T grip, its blade pushed into the sand.
        const QPointF top = g.leftHand, blade(g.leftHand.x() - 45, 1040);
        const QPointF d = (blade - top) / std::hypot((blade - top).x(), (blade - top).y());
        const double turn = -std::atan2(d.x(), d.y()) * 180 / M_PI;
        pg.shape(tube(top, blade, 32));
        pg.shape(rotated(roundRect(QRectF(top.x() - 62, top.y() - 18, 124, 36), 18), top, turn));
        {
            QPainterPath sp;   // the blade: a rounded point, its top edge square
            sp.moveTo(blade + QPointF(-48, -20));
            sp.lineTo(blade + QPointF(48, -20));
            sp.lineTo(blade + QPointF(48, 50));
            sp.quadTo(blade + QPointF(40, 100), blade + QPointF(0, 115));
            sp.quadTo(blade + QPointF(-40, 100), blade + QPointF(-48, 50));
            sp.closeSubpath();
            pg.shape(rotated(sp, blade, turn));
        }
        grip(pg, g, true, QPointF(-d.y(), d.x()));
        Body tot; tot.age = Age::Toddler; tot.pose = Pose::Stand; tot.height = 440; tot.hair = Hair::Curls; tot.legs = Legs::Overalls; tot.eyes = Eyes::Happy; tot.mouth = Mouth::Open;
        tot.left = {12, -4}; tot.right = {80, 50, true}; tot.shoes = Shoes::Round;
        const Drawn t = person(pg, QPointF(1000, 1135), tot);
        const QPointF bk = t.rightHand + QPointF(20, 40);
        pg.shape(tube(arc(bk + QPointF(0, 10), 55, 60, 0, 180), 18));
        pg.shape(polygon({bk + QPointF(-60, 0), bk + QPointF(60, 0), bk + QPointF(45, 110), bk + QPointF(-45, 110)}));
        grip(pg, t, false, QPointF(1, 0));
        // The sandcastle.
        for (int i = 0; i < 3; ++i) {
            const double x = 1240 + i * 110, h = i == 1 ? 240 : 160;
            pg.shape(roundRect(QRectF(x, 1120 - h, 100, h), 8));
            for (int k = 0; k < 2; ++k) pg.shape(roundRect(QRectF(x + k * 58, 1120 - h - 42, 42, 50), 8));
        }
        pg.shape(roundRect(QRectF(1220, 1010, 355, 110), 10));
        pg.shape(roundRect(QRectF(1370, 1040, 60, 80), 28));
        pg.line(segment(QPointF(1429, 842), QPointF(1429, 782)));
        pg.shape(polygon({QPointF(1429, 782), QPointF(1509, 805), QPointF(1429, 828)}));
        out << pg.finish(); }
    {   // Baking in the kitchen: Dad the chef stirs, his daughter rolls the pastry.
        Page pg(kWide, kTall, 1105);
        pg.shape(roundRect(QRectF(560, 90, 480, 320), 20));   // window
        pg.line(segment(QPointF(800, 90), QPointF(800, 410)));
        pg.line(segment(QPointF(560, 250), QPointF(1040, 250)));
        // Curtains drawn back to each side, tied at the waist.
        for (const double sx : {-1.0, 1.0}) {
            const double outer = 800 + sx * 270, inner = 800 + sx * 160;
            QPainterPath c;
            c.moveTo(outer, 80);
            c.lineTo(inner, 80);
            c.quadTo(800 + sx * 175, 200, 800 + sx * 225, 270);
            c.quadTo(800 + sx * 185, 360, 800 + sx * 200, 440);
            c.lineTo(outer, 440);
            c.closeSubpath();
            pg.shape(c);
            pg.shape(roundRect(QRectF(800 + sx * 248 - 26, 250, 52, 40), 14), kDetail);
        }
        pg.shape(roundRect(QRectF(510, 52, 580, 50), 18));   // the rail, over the window's top
        {   // a shelf with three jars of different sizes
            pg.shape(roundRect(QRectF(1140, 300, 390, 62), 14));
            // a round honey pot with a lid and knob, a tall bottle with a cork, a squat jar with a cloth tied over it
            pg.shape(ellipse(QPointF(1220, 240), 58, 60));
            pg.shape(roundRect(QRectF(1170, 166, 100, 30), 12));
            pg.shape(circle(QPointF(1220, 152), 16));
            pg.shape(roundRect(QRectF(1310, 170, 80, 130), 26));
            pg.shape(roundRect(QRectF(1330, 110, 40, 70), 12));
            pg.shape(roundRect(QRectF(1416, 196, 100, 104), 18));
            QPainterPath cloth;
            cloth.moveTo(1410, 214);
            cloth.quadTo(1466, 168, 1522, 214);
            cloth.lineTo(1530, 246);
            cloth.lineTo(1510, 236);
            cloth.quadTo(1466, 228, 1422, 236);
            cloth.lineTo(1402, 246);
            cloth.closeSubpath();
            pg.shape(cloth);
        }
        Body dad; dad.age = Age::Adult; dad.height = 960; dad.hair = Hair::Tuft; dad.hat = Hat::Chef; dad.moustache = true; dad.top = Top::Apron; dad.eyes = Eyes::Dots; dad.mouth = Mouth::Smile;
        dad.left = {50, 85, true}; dad.right = {52, -62, true}; dad.build = 1.15; dad.shoes = Shoes::Laced;   // a wooden spoon held up, stirring with the other
        Body kid; kid.height = 760; kid.hair = Hair::Bunches; kid.top = Top::Collar; kid.build = 0.93; kid.shoes = Shoes::Clogs; kid.left = {25, -5, true}; kid.right = {25, -5, true}; kid.eyes = Eyes::Ovals; kid.mouth = Mouth::Teeth;

        const Drawn dh = person(pg, QPointF(400, 1150), dad);
        const Drawn kh = person(pg, QPointF(1250, 1150), kid);
        table(pg, 900, 40, 1560);
        // The bowl stands on the table on its foot, placed so the spoon's handle runs up into his fist.
        {
            const double w = 190, rimY = 900 - w * 0.5 - 46;   // high enough that its foot is a band to colour
            const QPointF h = dh.rightHand;
            const double t = (rimY - w * 0.05 - h.y()) / (w * 0.75);
            const QPointF rim(h.x() - w * 0.2 - w * 0.38 * t, rimY);
            pg.shape(roundRect(QRectF(rim.x() - 70, 840, 140, 66), 10));
            mixingBowl(pg, rim, w);
            if (t > 1) pg.line(segment(rim + QPointF(w * 0.58, -w * 0.8), h), 16);
        }
        grip(pg, dh, false);
        {   // a wooden spoon held up like a baton
            const QPointF h = dh.leftHand;
            pg.shape(tube(h + QPointF(-14, 70), h + QPointF(34, -150), 26));
            pg.shape(rotated(ellipse(h + QPointF(46, -205), 42, 64), h + QPointF(46, -205), 12));
            grip(pg, dh, true, QPointF(-0.21, 1));
        }
        Outings::pie(pg, QPointF(880, 900), 280);
        // The rolling pin on a sheet of pastry, a hand on each handle.
        pg.shape(ellipse(QPointF((kh.leftHand.x() + kh.rightHand.x()) / 2, 868), 210, 34));
        const double pinY = kh.leftHand.y();
        pg.shape(roundRect(QRectF(kh.leftHand.x() + 40, pinY - 30, kh.rightHand.x() - kh.leftHand.x() - 80, 60), 28));
        for (const QPointF &h : {kh.leftHand, kh.rightHand}) pg.shape(roundRect(QRectF(h.x() - 40, pinY - 18, 80, 36), 16));
        grip(pg, kh, true, QPointF(1, 0));
        grip(pg, kh, false, QPointF(1, 0));
        out << pg.finish(); }
    {   // Gardening with Grandma: she waters the flowers, the boy waves with his trowel ready for the seedling.
        Page pg(kWide, kTall, 1106);
        hills(pg, 1005, 20, 114);
        Folk::cloud(pg, QPointF(700, 150), 420, 140, 6, 2);
        Body gran; gran.age = Age::Elder; gran.height = 800; gran.build = 1.3; gran.hair = Hair::Bun; gran.glasses = true; gran.legs = Legs::Dress; gran.eyes = Eyes::Dots; gran.mouth = Mouth::Grin;
        gran.top = Top::Cardigan; gran.left = {35, -35, true}; gran.right = {50, 5, true}; gran.shoes = Shoes::Boots;   // garden boots
        const Drawn gh = person(pg, QPointF(330, 1140), gran);
        {   // in her other hand a seedling in its pot, ready for the hole the boy will dig
            const QPointF p = gh.leftHand;
            pg.shape(polygon({p + QPointF(-60, 10), p + QPointF(60, 10), p + QPointF(48, 118), p + QPointF(-48, 118)}));
            pg.shape(roundRect(QRectF(p.x() - 70, p.y() - 22, 140, 46), 14));   // the rim, her fist round it
            for (const double sx : {-1.0, 1.0})
                pg.shape(leaf(p + QPointF(sx * 8, -14), p + QPointF(sx * 95, -110), 52));
            grip(pg, gh, true, QPointF(0, 1));
        }
        // The can hangs from her hand by its handle; the spout leans down to the flowers.
        const QPointF h = gh.rightHand;
        const QRectF can(h.x() - 80, h.y() + 70, 190, 140);
        const QPointF tip(can.right() + 110, can.top() + 10);
        pg.shape(polygon({QPointF(can.right() - 20, can.bottom() - 75), tip + QPointF(-12, -24), tip + QPointF(12, 20), QPointF(can.right() - 10, can.bottom() - 10)}));
        pg.shape(rotated(ellipse(tip + QPointF(8, 0), 22, 38), tip + QPointF(8, 0), -35));
        pg.line(arc(QPointF(can.center().x(), can.top() + 5), 75, 78, 0, 180), 14);
        pg.shape(roundRect(can, 30));
        grip(pg, gh, false, QPointF(1, 0));
        for (const QPointF &at : {QPointF(55, 50), QPointF(125, 85), QPointF(70, 140)})   // still falling, well clear of the grass
            drop(pg, tip + at, 44);
        bloom(pg, QPointF(tip.x() + 250, 1095), 300, 1, 10, true);
        Body kid; kid.height = 620; kid.hair = Hair::Short; kid.legs = Legs::Trousers; kid.top = Top::Plain; kid.pose = Pose::Stand; kid.eyes = Eyes::Wink; kid.mouth = Mouth::Laugh;
        kid.left = {118, 20}; kid.right = {30, -12, true}; kid.shoes = Shoes::Trainers; kid.build = 1.15;
        const Drawn k = person(pg, QPointF(1340, 1140), kid);
        // A garden trowel in his other fist: a short round handle, the pointed blade hanging below.
        const QPointF gtop = k.rightHand;
        pg.shape(roundRect(QRectF(gtop.x() - 17, gtop.y() - 50, 34, 130), 16));
        pg.shape(leaf(gtop + QPointF(0, 70), gtop + QPointF(0, 250), 62));
        grip(pg, k, false, QPointF(1, 0));
        out << pg.finish(); }
    {   // Making music: a boy on a stool plays two drums, his sister dances with maracas.
        Page pg(kWide, kTall, 1107);
        {   // bunting strung across the room, each flag cut a little differently
            QPainterPath cord;
            cord.moveTo(-20, 40);
            cord.quadTo(800, 230, 1620, 40);
            pg.line(cord, kDetail);
            for (int i = 0; i < 7; ++i) {
                const double t = 0.09 + i * 0.137, w = 52 + (i * 37) % 23, h = 105 + (i * 53) % 31;
                const QPointF a = cord.pointAtPercent(t - 0.03), b = cord.pointAtPercent(t + 0.03);
                const QPointF tip = (a + b) / 2 + QPointF((i % 3 - 1) * 8, h);
                pg.shape(polygon({a + QPointF(-w * 0.1, 0), b + QPointF(w * 0.1, 0), tip}));
            }
        }
        pg.line(segment(QPointF(-20, 1060), QPointF(1620, 1060)));   // where the wall meets the floor
        {   // the toy box he sits on, its lid a little wider than the box
            pg.shape(roundRect(QRectF(285, 945, 350, 190), 12));
            pg.shape(roundRect(QRectF(262, 895, 396, 62), 18));
        }
        Body boy; boy.height = 720; boy.pose = Pose::Sit; boy.seatY = 895; boy.hair = Hair::SidePart; boy.top = Top::Hoodie; boy.eyes = Eyes::Dots; boy.mouth = Mouth::Teeth;
        boy.left = {118, 48, true}; boy.right = {62, 12, true}; boy.brows = true; boy.build = 1.15; boy.shoes = Shoes::Trainers;   // one stick up, about to come down; the other striking
        const Drawn d = person(pg, QPointF(460, 1135), boy);
        // A drum on a tripod stand at each side, a stick in each fist striking it.
        for (const bool left : {true, false}) {
            const double sx = left ? -1 : 1;
            const QPointF c(460 + sx * 330, 960);
            // a tall floor drum standing straight on the floor, in front of the wall's foot
            pg.shape(roundRect(QRectF(c.x() - 100, c.y() - 10, 200, 1150 - c.y()), 20));
            pg.line(segment(QPointF(c.x() - 100, 1090), QPointF(c.x() + 100, 1090)), kDetail);   // the lower hoop
            pg.shape(ellipse(c, 100, 26));
            const QPointF h = left ? d.leftHand : d.rightHand;
            if (left) {   // raised high, the stick pointing up and back
                const QPointF up(-0.45, -1);
                pg.line(segment(h - up * 40, h + up * 190), 14);
                grip(pg, d, left, up);
            } else {
                pg.line(segment(h - (c - h) * 0.25, c + QPointF(-sx * 10, -5)), 14);
                grip(pg, d, left, c - h);
            }
        }
        Body girl; girl.height = 740; girl.pose = Pose::Walk; girl.stride = 1; girl.hair = Hair::Braids; girl.legs = Legs::Dress; girl.top = Top::Jumper; girl.eyes = Eyes::Happy; girl.mouth = Mouth::Laugh;
        girl.left = {75, 60, true}; girl.right = {80, 55, true}; girl.lean = -5; girl.shoes = Shoes::Round;   // dancing shoes
        const Drawn g = person(pg, QPointF(1180, 1130), girl);
        for (const bool left : {true, false}) {   // maracas
            const QPointF h = left ? g.leftHand : g.rightHand;
            pg.shape(tube(h + QPointF(0, 20), h + QPointF(0, -100), 30));
            pg.shape(ellipse(h + QPointF(0, -145), 46, 58));
            pg.line(wave(h.y() - 145, h.x() - 42, h.x() + 42, 8, 1.5), kDetail);
            grip(pg, g, left, QPointF(0, 1));
        }
        musicNote(pg, QPointF(700, 480), 90);
        musicNote(pg, QPointF(1440, 860), 90);
        out << pg.finish(); }
    {   // Reading a story: Grandpa on the sofa with a picture book on his knees, his granddaughter beside him points at it.
        Page pg(kWide, kTall, 1108);
        // A framed picture on the wall: hills under a sun.
        pg.shape(roundRect(QRectF(560, 60, 420, 280), 10));
        pg.shape(roundRect(QRectF(595, 95, 350, 210), 6), kDetail);
        pg.line(wave(255, 600, 940, 25, 1), kDetail);
        pg.shape(circle(QPointF(860, 165), 40), kDetail);
        // A pot plant beside the sofa.
        for (const auto &[b, t] : {std::pair{QPointF(1390, 900), QPointF(1290, 560)}, std::pair{QPointF(1400, 900), QPointF(1420, 520)},
                                   std::pair{QPointF(1410, 900), QPointF(1540, 600)}})
            pg.shape(leaf(b, t, 110));
        pg.shape(polygon({QPointF(1290, 880), QPointF(1510, 880), QPointF(1480, 1110), QPointF(1320, 1110)}));
        pg.line(segment(QPointF(-20, 1130), QPointF(1620, 1130)));   // where the wall meets the floor
        sofa(pg, QRectF(14, 600, 1186, 480));   // its back's top clear of Grandpa's shoulders, its left leg clear of his slippers
        const double seat = 880;   // the top of the cushion, where they sit
        Body gp; gp.age = Age::Elder; gp.height = 900; gp.pose = Pose::Sit; gp.seatY = seat; gp.hair = Hair::BaldTufts; gp.glasses = true; gp.eyes = Eyes::Dots; gp.mouth = Mouth::Open;
        gp.moustache = true; gp.build = 1.2; gp.top = Top::Jumper; gp.shoes = Shoes::Slippers;
        gp.left = {16, -30, true}; gp.right = {16, -30, true};
        // His feet up on a long footstool in front of the sofa: its top well below the cushion and its base well below the
        // floor line, and it hides the sofa's left leg rather than standing a slot's width beside it.
        pg.shape(roundRect(QRectF(100, 1068, 560, 110), 40));
        const Drawn d = person(pg, QPointF(430, 1062), gp);
        Body tot; tot.age = Age::Toddler; tot.height = 470; tot.pose = Pose::Stand; tot.shoes = Shoes::Clogs; tot.hair = Hair::Ponytail; tot.legs = Legs::Dress; tot.top = Top::Collar; tot.eyes = Eyes::Round; tot.mouth = Mouth::Laugh;
        tot.left = {100, -20, false, true}; tot.right = {16, 4};
        person(pg, QPointF(895, 1150), tot);   // standing at his knee on the floor
        pg.solid(ellipse(QPointF(973, 973), 6, 11));   // ink the chink where her arm meets her hand
        // The open picture book on his knees, held at its outer edges: a sun on one page, a tree on the other.
        const QPointF l = d.leftHand + QPointF(0, -20), r = d.rightHand + QPointF(0, -20), mid = (l + r) / 2 + QPointF(0, -10);
        for (const double sx : {-1.0, 1.0}) {
            const QPointF edge = sx < 0 ? l : r;
            QPainterPath page;
            page.moveTo(mid + QPointF(0, -90));
            page.quadTo(QPointF((mid.x() + edge.x()) / 2 + sx * 20, mid.y() - 120), edge + QPointF(sx * 12, -100));
            page.lineTo(edge + QPointF(sx * 12, 60));
            page.quadTo(QPointF((mid.x() + edge.x()) / 2 + sx * 20, mid.y() + 60), mid + QPointF(0, 80));
            page.closeSubpath();
            pg.shape(page);
        }
        const double pw = std::abs(r.x() - l.x()) / 2;
        pg.shape(circle(mid + QPointF(-pw * 0.45, -20), pw * 0.2), kDetail);
        pg.shape(leaf(mid + QPointF(pw * 0.45, 35), mid + QPointF(pw * 0.45, -70), pw * 0.32), kDetail);
        grip(pg, d, true, QPointF(0, 1));
        grip(pg, d, false, QPointF(0, 1));
        out << pg.finish(); }
    {   // Painting pictures at the easel.
        Page pg(kWide, kTall, 1109);
        pg.line(segment(QPointF(-20, 975), QPointF(1620, 975)));   // below the hands, behind the legs
        // A framed picture on the wall: a fish among weed.
        pg.shape(roundRect(QRectF(80, 80, 300, 240), 10));
        {
            const QPointF f(215, 200);
            pg.shape(polygon({f + QPointF(60, 0), f + QPointF(125, -45), f + QPointF(125, 45)}), kDetail);   // the tail
            pg.shape(ellipse(f, 85, 52), kDetail);
            pg.solid(circle(f + QPointF(-45, -10), 9));
            pg.line(arc(f + QPointF(10, 0), 22, 34, 300, 120), kDetail);   // the gill
        }
        // The easel and its picture: a house, a tree and the sun. Its third leg reaches back behind the canvas.
        pg.shape(polygon({QPointF(788, 300), QPointF(812, 300), QPointF(816, 1010), QPointF(784, 1010)}));
        for (const double dx : {-200.0, 200.0})
            pg.shape(polygon({QPointF(800 + dx * 0.4 - 15, 160), QPointF(800 + dx * 0.4 + 15, 160), QPointF(800 + dx + 15, 1120), QPointF(800 + dx - 15, 1120)}));
        const QRectF canvas(560, 240, 480, 400);
        pg.shape(canvas);
        pg.shape(roundRect(QRectF(540, 628, 520, 54), 12));   // the ledge, deep enough to colour
        // On it: a house with a tree beside it under a round sun.
        pg.shape(circle(QPointF(972, 298), 40));
        pg.shape(roundRect(QRectF(912, 500, 36, 140), 8));
        pg.shape(ellipse(QPointF(930, 455), 62, 78));
        pg.shape(QRectF(650, 500, 190, 140));
        pg.shape(polygon({QPointF(630, 505), QPointF(745, 405), QPointF(860, 505)}));
        pg.shape(QRectF(720, 560, 50, 80));
        Body boy; boy.height = 760; boy.hair = Hair::Tuft; boy.hat = Hat::Beret; boy.top = Top::Collar; boy.build = 0.94; boy.legs = Legs::Trousers; boy.eyes = Eyes::Dots; boy.mouth = Mouth::Small;
        boy.left = {22, -6, true}; boy.right = {70, 45, true}; boy.brows = true; boy.jaw = 1.1; boy.shoes = Shoes::Trainers;
        const Drawn a = person(pg, QPointF(300, 1150), boy);
        // The brush held at its middle, its tip on the bare canvas above the house.
        {   // the brush points up from his fist to a bare patch of canvas
            const QPointF h = a.rightHand, tip(680, 330);
            const QPointF d = (tip - h) / std::hypot((tip - h).x(), (tip - h).y());
            const double len = std::hypot((tip - h).x(), (tip - h).y());
            pg.shape(tube(h - d * 80, h + d * (len - 95), 26));
            pg.shape(tube(h + d * (len - 100), h + d * (len - 62), 34));   // the ferrule
            pg.shape(leaf(h + d * (len - 66), tip, 36));
            grip(pg, a, false, d);
        }
        {   // a pot of paint hanging from his other fist by its wire handle
            const QPointF h = a.leftHand, top = h + QPointF(0, 70);
            pg.line(arc(top, 56, 70, 0, 180), 12);
            pg.shape(roundRect(QRectF(top.x() - 62, top.y(), 124, 110), 16));
            pg.shape(ellipse(top, 62, 18), kDetail);
            grip(pg, a, true, QPointF(1, 0));
        }
        Body girl; girl.height = 700; girl.hair = Hair::Wavy; girl.legs = Legs::Skirt; girl.top = Top::Jumper; girl.build = 1.07; girl.left = {60, -20, true}; girl.right = {30, 25}; girl.eyes = Eyes::Ovals; girl.mouth = Mouth::Grin;
        girl.shoes = Shoes::Slippers;
 girl.freckles = true;
        const Drawn b = person(pg, QPointF(1300, 1150), girl);
        // A palette in her hand.
        const QPointF pc = b.leftHand + QPointF(-110, -10);
        pg.shape(ellipse(pc, 130, 85));
        for (int i = 0; i < 4; ++i) pg.shape(circle(pc + QPointF(-80 + i * 48, -25 + (i % 2) * 22), 20), kDetail);
        grip(pg, b, true);
        // Paint pots on the floor.
        for (const QRectF &pot : {QRectF(475, 1040, 90, 130), QRectF(760, 1080, 130, 90), QRectF(1450, 1070, 110, 100)}) {
            pg.shape(roundRect(pot, 14));
            pg.shape(ellipse(QPointF(pot.center().x(), pot.top()), pot.width() / 2, 24), kDetail);
        }
        out << pg.finish(); }
    {   // Grandpa out with the dog, leaning on his stick.
        Page pg(kWide, kTall, 1110);
        // The grass runs back to a far edge above the lead, so the lead never shuts off a piece of it.
        {   // a hedge along the far edge of the grass (which hides its foot), its bumps well clear of the dog's head
            QPainterPath hedge;
            hedge.moveTo(-20, 640);
            hedge.lineTo(-20, 500);
            for (int i = 0; i < 7; ++i) {
                const double x0 = -20 + i * 110;
                hedge.quadTo(QPointF(x0 + 55, 430 - (i % 2) * 22), QPointF(x0 + 110, 500));
            }
            hedge.quadTo(QPointF(800, 500), QPointF(790, 640));   // a rounded end
            hedge.closeSubpath();
            pg.shape(hedge);
        }
        hills(pg, 560, 30, 115);
        {   // a round puff of a cloud
            QPainterPath puff = ellipse(QPointF(420, 220), 200, 85);
            puff = puff.united(circle(QPointF(340, 170), 80)).united(circle(QPointF(470, 140), 100));
            pg.shape(puff.simplified());
        }
        {   // a leafy tree standing in the grass: the trunk flares into its roots, the crown well above the far edge
            QPainterPath trunk;
            trunk.moveTo(1455, 430);
            trunk.lineTo(1515, 430);
            trunk.lineTo(1522, 880);
            trunk.quadTo(1530, 930, 1575, 950);
            trunk.lineTo(1395, 950);
            trunk.quadTo(1440, 930, 1448, 880);
            trunk.closeSubpath();
            pg.shape(trunk);
            QPainterPath crown = circle(QPointF(1485, 300), 135);
            crown = crown.united(circle(QPointF(1370, 360), 95)).united(circle(QPointF(1590, 350), 100)).united(circle(QPointF(1470, 180), 105));
            pg.shape(crown.simplified());
        }
        {   // a duck on a little pond in the near grass
            pg.shape(ellipse(QPointF(1490, 1110), 115, 50));
            const QPointF d(1480, 1075);
            QPainterPath duck = ellipse(d, 62, 34);
            duck = duck.united(circle(d + QPointF(-52, -44), 30)).united(polygon({d + QPointF(40, -20), d + QPointF(80, -40), d + QPointF(60, 5)}));
            pg.shape(duck.simplified());
            pg.shape(polygon({d + QPointF(-78, -58), d + QPointF(-128, -40), d + QPointF(-78, -24)}));   // the beak
            pg.solid(circle(d + QPointF(-56, -50), 6));
            pg.line(arc(d + QPointF(5, -6), 34, 18, 200, 140), kDetail);   // the wing
        }
        Body gp; gp.age = Age::Elder; gp.height = 730; gp.hair = Hair::Tuft; gp.eyes = Eyes::Happy; gp.mouth = Mouth::Smile;
        gp.hat = Hat::Flat; gp.build = 1.1; gp.top = Top::Tie; gp.left = {40, 32, true}; gp.right = {52, -30, true}; gp.pose = Pose::Walk; gp.stride = -1; gp.lean = -3; gp.shoes = Shoes::Laced;
        const Drawn g = person(pg, QPointF(1060, 1130), gp);
        // His walking stick, its crook in his hand.
        const QPointF foot(g.rightHand.x() + 30, 1130);
        QPainterPath stick;   // up through his fist to a crook that hooks over it
        stick.moveTo(foot);
        stick.lineTo(g.rightHand + QPointF(0, -55));
        stick.quadTo(g.rightHand + QPointF(0, -105), g.rightHand + QPointF(42, -100));
        stick.quadTo(g.rightHand + QPointF(78, -95), g.rightHand + QPointF(78, -58));
        pg.shape(tube(stick, 34));
        grip(pg, g, false, QPointF(0, 1));
        const QPointF collar = Outings::dachshund(pg, QPointF(560, 975), 118);
        QPainterPath leash;
        leash.moveTo(g.leftHand);
        leash.quadTo(QPointF((g.leftHand.x() + collar.x()) / 2, std::min(g.leftHand.y(), collar.y()) - 40), collar);
        pg.line(leash, 9);
        pg.solid(circle(collar, 13));   // the clip on the collar
        grip(pg, g, true);
        {   // the dog's ball waiting in the grass
            const QPointF b(190, 1085);
            pg.shape(circle(b, 58));
            QPainterPath seam(b + QPointF(-12, -58));
            seam.quadTo(b + QPointF(45, 0), b + QPointF(-12, 58));
            pg.line(seam, kDetail);
        }
        out << pg.finish(); }
    {   // Building a snowman.
        Page pg(kWide, kTall, 1111);
        hills(pg, 950, 40, 117);
        Outings::snowyFir(pg, QPointF(200, 1050), 400);
        Outings::frostFlake(pg, QPointF(540, 170), 120, 10, 0);
        Outings::frostFlake(pg, QPointF(860, 230), 100, 0, 1);
        Outings::frostFlake(pg, QPointF(1430, 170), 115, 25, 2);
        for (const QPointF &p : {QPointF(720, 90), QPointF(380, 330), QPointF(1250, 120), QPointF(1540, 420), QPointF(700, 470)})
            pg.solid(circle(p, 13));   // falling snow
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
        pg.shape(polygon({QPointF(1094, 366), QPointF(1196, 390), QPointF(1094, 410)}), kDetail);   // carrot nose
        pg.shape(roundRect(QRectF(990, 470, 220, 50), 20));   // scarf
        pg.shape(roundRect(QRectF(1130, 490, 55, 130), 20));
        Body kid; kid.height = 700; kid.hair = Hair::Short; kid.hat = Hat::Beanie; kid.scarf = true; kid.top = Top::Jumper; kid.pose = Pose::Stand; kid.eyes = Eyes::Lashes; kid.mouth = Mouth::Open;
        kid.left = {128, 32}; kid.right = {85, 15, false, true}; kid.shoes = Shoes::Wellies; kid.build = 1.1; kid.jaw = 0.85;
        person(pg, QPointF(530, 1130), kid);
        out << pg.finish(); }
    return out;
}
