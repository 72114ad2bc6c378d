// Food and drink: one big, friendly dish or drink on each page.
#include "Themes.h"

#include <cmath>

using namespace Draw;

namespace {

constexpr double kPi = 3.14159265358979323846;
QPointF polar(QPointF c, double r, double deg) { return c + QPointF(r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180)); }

// A wooden table top along the bottom of the page: boards, then its front edge.
void tableTop(Page &pg, double y)
{
    const double rim = y + (pg.height() - y) * 0.6;
    pg.shape(QRectF(-20, y, pg.width() + 40, rim - y));
    for (int i = 1; i < 6; ++i) {
        const double x = pg.width() * i / 6.0;
        pg.line(segment(QPointF(x, y), QPointF(x + (x - pg.width() / 2.0) * 0.12, rim)));
    }
    pg.shape(QRectF(-20, rim, pg.width() + 40, pg.height() - rim + 20));
}

// A plate seen a little from above: rim and well.
void plate(Page &pg, QPointF c, double rx, double ry)
{
    pg.shape(ellipse(c, rx, ry));
    pg.line(ellipse(c, rx * 0.78, ry * 0.74));
}

// A seed or sprinkle: solid, so it adds no fiddly area.
void seed(Page &pg, QPointF c, double s, double deg)
{
    pg.solid(rotated(ellipse(c, s * 0.45, s), c, deg));
}

// Sprinkles scattered inside a region, clear of its edge.
void sprinkles(Page &pg, const QPainterPath &region, int n, double s, const QList<QPainterPath> &avoid = {})
{
    QList<QPointF> placed;
    for (int i = 0, tries = 0; i < n && tries < 2000; ++tries) {
        const QRectF b = region.boundingRect();
        const QPointF p(pg.rand(b.left(), b.right()), pg.rand(b.top(), b.bottom()));
        const QRectF box(p - QPointF(s * 2.5, s * 2.5), QSizeF(s * 5, s * 5));
        if (!region.contains(box)) continue;
        bool clear = true;
        for (const QPainterPath &a : avoid) clear = clear && !a.intersects(box);
        for (const QPointF &q : placed) clear = clear && std::hypot(q.x() - p.x(), q.y() - p.y()) > s * 4;
        if (!clear) continue;
        placed << p;
        pg.solid(rotated(roundRect(QRectF(p.x() - s * 1.4, p.y() - s * 0.4, s * 2.8, s * 0.8), s * 0.4), p, pg.rand(0, 180)));
        ++i;
    }
}

void strawberryPage(Page &pg)
{
    tableTop(pg, 1050);
    const QPointF c(800, 600);
    QPainterPath berry;
    berry.moveTo(c + QPointF(0, -330));
    berry.cubicTo(c + QPointF(260, -450), c + QPointF(520, -330), c + QPointF(470, -60));
    berry.cubicTo(c + QPointF(420, 220), c + QPointF(140, 430), c + QPointF(0, 470));
    berry.cubicTo(c + QPointF(-140, 430), c + QPointF(-420, 220), c + QPointF(-470, -60));
    berry.cubicTo(c + QPointF(-520, -330), c + QPointF(-260, -450), c + QPointF(0, -330));
    pg.shape(berry, 12);
    for (int row = 0; row < 6; ++row)
        for (int k = -4; k <= 4; ++k) {
            const QPointF p = c + QPointF(k * 105 + (row % 2) * 52, -200 + row * 110);
            if (!berry.contains(QRectF(p - QPointF(40, 40), QSizeF(80, 80)))) continue;
            if (std::hypot(p.x() - c.x(), p.y() - c.y() - 60) < 200) continue;   // the face
            seed(pg, p, 14, k * 8);
        }
    face(pg, c + QPointF(0, 60), 170, 2);
    // Leafy crown and stalk.
    for (int i = 0; i < 7; ++i) {
        const double a = 200 + i * 23.3;
        pg.shape(leaf(c + QPointF(0, -330), polar(c + QPointF(0, -330), 230, a + (i % 2 ? 0 : 8)), 55));
    }
    pg.shape(roundRect(QRectF(c.x() - 22, c.y() - 500, 44, 170), 20));
}

void applePage(Page &pg)
{
    tableTop(pg, 1060);
    const QPointF c(780, 620);
    QPainterPath apple;
    apple.moveTo(c + QPointF(0, -330));
    apple.cubicTo(c + QPointF(200, -470), c + QPointF(540, -380), c + QPointF(520, -20));
    apple.cubicTo(c + QPointF(500, 330), c + QPointF(260, 470), c + QPointF(120, 420));
    apple.cubicTo(c + QPointF(60, 400), c + QPointF(-60, 400), c + QPointF(-120, 420));
    apple.cubicTo(c + QPointF(-260, 470), c + QPointF(-500, 330), c + QPointF(-520, -20));
    apple.cubicTo(c + QPointF(-540, -380), c + QPointF(-200, -470), c + QPointF(0, -330));
    pg.shape(apple, 12);
    // A shine and the stalk with a big leaf.
    pg.line(arc(c + QPointF(-260, -120), 140, 180, 200, 60), 9);
    pg.shape(roundRect(QRectF(c.x() - 18, c.y() - 470, 36, 170), 16));
    const QPainterPath l = leaf(c + QPointF(10, -420), c + QPointF(330, -560), 95);
    pg.shape(l);
    pg.line(segment(c + QPointF(30, -425), c + QPointF(300, -548)));
    face(pg, c + QPointF(40, 60), 190, 0);
    // A worm peeping out of a hole in the side.
    const QPointF hole = c + QPointF(430, 180);
    pg.shape(ellipse(hole, 75, 45));
    pg.solid(ellipse(hole + QPointF(0, 5), 45, 22));
    QPainterPath body;
    body.moveTo(hole + QPointF(-30, 0));
    body.cubicTo(hole + QPointF(-30, -120), hole + QPointF(140, -150), hole + QPointF(170, -60));
    pg.line(body, 70);
    pg.line(body, 70);
    QPainterPath inner;
    inner.moveTo(hole + QPointF(-30, 0));
    inner.cubicTo(hole + QPointF(-30, -120), hole + QPointF(140, -150), hole + QPointF(170, -60));
    pg.painter().setPen(QPen(Qt::white, 52, Qt::SolidLine, Qt::RoundCap));
    pg.painter().setBrush(Qt::NoBrush);
    pg.painter().drawPath(inner);
    pg.shape(circle(hole + QPointF(190, -70), 62));
    face(pg, hole + QPointF(190, -70), 52, 1);
}

void pizzaPage(Page &pg)
{
    // A round pizza on its round tray.
    const QPointF c(800, 600);
    pg.shape(circle(c, 560));
    pg.shape(circle(c, 500));
    // The cheese: a wavy edge inside the crust.
    QList<QPointF> edge;
    for (int i = 0; i < 36; ++i) edge << polar(c, 430 + (i % 2 ? 18 : -12), i * 10);
    pg.shape(smoothClosed(edge));
    for (int i = 0; i < 6; ++i) pg.line(segment(c, polar(c, 500, i * 60 + 15)), kLine);
    // Toppings: pepperoni, mushrooms and olives, one set per slice.
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60 + 45;
        pg.shape(circle(polar(c, 300, a - 10), 62));
        pg.line(circle(polar(c, 300, a - 10), 30), 6);
        // Mushroom and olive big enough that their stem and hole can be coloured.
        const QPointF m = polar(c, 175, a);
        QPainterPath cap;
        cap.moveTo(m + QPointF(-54, 0));
        cap.cubicTo(m + QPointF(-54, -72), m + QPointF(54, -72), m + QPointF(54, 0));
        cap.closeSubpath();
        pg.shape(roundRect(QRectF(m.x() - 22, m.y() - 5, 44, 60), 12));
        pg.shape(cap);
        const QPointF o = polar(c, 350, a + 15);
        pg.shape(circle(o, 40), 12);
    }
    pg.shape(circle(c, 70));
    pg.line(leaf(c + QPointF(-40, 20), c + QPointF(40, -20), 25), 6);
}

void burgerPage(Page &pg)
{
    const QPointF c(800, 640);
    plate(pg, QPointF(800, 1040), 700, 130);
    // From the bottom up: a flat-topped bun, a bumpy patty, cheese melting
    // over it, tomato, frilly lettuce, then the domed top.
    QPainterPath bun;
    bun.moveTo(c + QPointF(-440, 230));
    bun.lineTo(c + QPointF(440, 230));
    bun.cubicTo(c + QPointF(455, 300), c + QPointF(420, 365), c + QPointF(330, 370));
    bun.lineTo(c + QPointF(-330, 370));
    bun.cubicTo(c + QPointF(-420, 365), c + QPointF(-455, 300), c + QPointF(-440, 230));
    bun.closeSubpath();
    pg.shape(bun);
    QList<QPointF> edge;
    for (int i = 0; i <= 12; ++i) edge << c + QPointF(-450 + i * 75, 75 + (i % 2 ? -10 : 8));
    edge << c + QPointF(485, 160);
    for (int i = 12; i >= 0; --i) edge << c + QPointF(-450 + i * 75, 245 + (i % 2 ? 10 : -6));
    edge << c + QPointF(-485, 160);
    pg.shape(smoothClosed(edge));   // patty
    QPainterPath cheese;
    cheese.moveTo(c + QPointF(-470, 45));
    cheese.lineTo(c + QPointF(470, 45));
    cheese.lineTo(c + QPointF(470, 95));
    for (int i = 0; i < 4; ++i) {
        const double x = 470 - i * 235;
        cheese.lineTo(c + QPointF(x - 75, 95));
        cheese.quadTo(c + QPointF(x - 117, 190), c + QPointF(x - 160, 95));
        cheese.lineTo(c + QPointF(x - 235, 95));
    }
    cheese.closeSubpath();
    pg.shape(cheese);
    pg.shape(roundRect(QRectF(c.x() - 440, c.y() - 10, 880, 65), 22));   // tomato
    QPainterPath lettuce;
    lettuce.moveTo(c + QPointF(-470, -80));
    lettuce.lineTo(c + QPointF(470, -80));
    lettuce.lineTo(c + QPointF(520, -20));
    for (int i = 0; i < 8; ++i)
        lettuce.quadTo(c + QPointF(520 - i * 130 - 65, 60), c + QPointF(520 - (i + 1) * 130, -20));
    lettuce.closeSubpath();
    pg.shape(lettuce);
    QPainterPath top;
    top.moveTo(c + QPointF(-460, -50));
    top.cubicTo(c + QPointF(-470, -480), c + QPointF(470, -480), c + QPointF(460, -50));
    top.closeSubpath();
    pg.shape(top, 12);
    for (int i = 0; i < 14; ++i) {
        const QPointF p = c + QPointF(-300 + (i % 5) * 150 + (i / 5 % 2) * 75, -300 + (i / 5) * 80);
        if (!top.contains(QRectF(p - QPointF(40, 40), QSizeF(80, 80)))) continue;
        if (std::abs(p.x() - c.x()) < 180 && p.y() > c.y() - 240) continue;   // the face
        seed(pg, p, 16, 60 + i * 25);
    }
    face(pg, c + QPointF(0, -150), 130, 2);
    // A flag on a stick in the top.
    pg.shape(roundRect(QRectF(c.x() + 150, c.y() - 560, 16, 240), 8));
    pg.shape(polygon({c + QPointF(166, -560), c + QPointF(360, -510), c + QPointF(166, -450)}));
}

void iceCreamPage(Page &pg)
{
    // A tall cone with three scoops, a cherry and sprinkles (portrait page).
    const QPointF top(600, 960);
    const QPainterPath cone = polygon({top + QPointF(-240, 0), top + QPointF(240, 0), top + QPointF(0, 590)});
    pg.shape(cone);
    pg.painter().save();
    pg.painter().setClipPath(cone);
    for (int i = -6; i <= 6; ++i) {
        // Two lines cross a little above the tip, so the tip is one cell, not crumbs.
        pg.line(segment(top + QPointF(i * 100 - 490, 0), top + QPointF(i * 100 + 510, 1000)));
        pg.line(segment(top + QPointF(i * 100 + 490, 0), top + QPointF(i * 100 - 510, 1000)));
    }
    pg.painter().restore();
    pg.line(cone, kLine);
    // Scoops with dripping edges, the bottom one widest.
    const auto scoop = [&](QPointF c, double r, int drips) {
        QPainterPath p;
        p.moveTo(c + QPointF(-r, r * 0.2));
        p.cubicTo(c + QPointF(-r * 1.05, -r * 1.25), c + QPointF(r * 1.05, -r * 1.25), c + QPointF(r, r * 0.2));
        for (int i = 0; i < drips; ++i) {
            const double x0 = r - i * 2 * r / drips, x1 = x0 - 2 * r / drips;
            p.cubicTo(c + QPointF(x0, r * (i % 2 ? 0.7 : 0.45)), c + QPointF(x1, r * (i % 2 ? 0.7 : 0.45)), c + QPointF(x1, r * 0.2));
        }
        p.closeSubpath();
        pg.shape(p, 11);
        return p;
    };
    scoop(top + QPointF(0, -40), 290, 5);
    face(pg, top + QPointF(0, -110), 140, 0);
    const QPainterPath s2 = scoop(top + QPointF(0, -330), 240, 4);
    sprinkles(pg, s2.subtracted(ellipse(top + QPointF(0, -330), 90, 60)), 12, 13);
    scoop(top + QPointF(0, -570), 190, 3);
    pg.line(arc(top + QPointF(-70, -640), 60, 45, 160, 90), 8);
    // Cherry with its stalk.
    pg.line(arc(top + QPointF(100, -840), 90, 110, 180, 80), 9);
    pg.shape(circle(top + QPointF(0, -780), 65));
    pg.line(arc(top + QPointF(-18, -798), 28, 28, 200, 80), 7);
    // Hearts around it for older hands.
    heartShape(pg, QPointF(170, 560), 120);
    heartShape(pg, QPointF(1030, 760), 110);
    starShape(pg, QPointF(990, 300), 110);
    starShape(pg, QPointF(190, 1200), 100);
    heartShape(pg, QPointF(1000, 1320), 120);
    starShape(pg, QPointF(200, 250), 90);
}

void milkshakePage(Page &pg)
{
    tableTop(pg, 1080);
    // A tall glass on a foot, a band of stripes, cream, a straw and a cherry.
    const QPointF base(800, 1060);
    pg.painter().save();
    pg.painter().translate(base);
    pg.painter().scale(0.78, 0.78);
    pg.painter().translate(-base);
    pg.shape(ellipse(base, 220, 45));
    pg.shape(roundRect(QRectF(base.x() - 40, base.y() - 200, 80, 190), 20));
    QPainterPath glass;
    glass.moveTo(base + QPointF(-330, -820));
    glass.lineTo(base + QPointF(330, -820));
    glass.cubicTo(base + QPointF(300, -400), base + QPointF(220, -220), base + QPointF(0, -200));
    glass.cubicTo(base + QPointF(-220, -220), base + QPointF(-300, -400), base + QPointF(-330, -820));
    glass.closeSubpath();
    // Straw behind the cream, leaning out to the right.
    const QPainterPath straw = rotated(roundRect(QRectF(base.x() + 40, base.y() - 1230, 70, 700), 20), base + QPointF(75, -700), 18);
    stripes(pg, straw, 70, 60, 8, 10);
    pg.shape(glass, 12);
    pg.painter().save();
    pg.painter().setClipPath(glass);
    pg.line(wave(base.y() - 650, base.x() - 400, base.x() + 400, 20, 5), kLine);
    pg.line(wave(base.y() - 520, base.x() - 400, base.x() + 400, 20, 5, 0.5), kLine);
    pg.painter().restore();
    const QPainterPath cream = cloud(base + QPointF(0, -880), 760, 260);
    pg.shape(cream, 11);
    QPainterPath stalk;
    stalk.moveTo(base + QPointF(-60, -1120));
    stalk.quadTo(base + QPointF(-40, -1200), base + QPointF(30, -1230));
    pg.line(stalk, 9);
    pg.shape(circle(base + QPointF(-60, -1060), 70));
    face(pg, base + QPointF(0, -350), 110, 1);
    pg.painter().restore();
    // A chocolate-chip cookie on each side, a bite out of its top.
    for (const auto &[b, biteDeg] : {std::pair{QPointF(230, 950), -60.0}, std::pair{QPointF(1370, 950), -120.0}}) {
        const QPainterPath cookie = circle(b, 135).subtracted(circle(polar(b, 150, biteDeg), 55));
        pg.shape(cookie);
        for (const QPointF off : {QPointF(-55, -20), QPointF(40, -50), QPointF(-10, 45), QPointF(60, 40), QPointF(-60, 70)})
            pg.solid(circle(b + off, 15));
    }
}

void pancakePage(Page &pg)
{
    const QPointF c(800, 700);
    plate(pg, QPointF(800, 960), 720, 190);
    // Five pancakes stacked, butter on top and syrup running down.
    for (int i = 0; i < 5; ++i) {
        const double y = 880 - i * 110;
        pg.shape(roundRect(QRectF(c.x() - 470 + (i % 2) * 15, y - 100, 940, 150), 75));
    }
    const double topY = 880 - 4 * 110 - 30;
    QPainterPath syrup;
    syrup.moveTo(c.x() - 380, topY - 40);
    syrup.cubicTo(c.x() - 200, topY - 110, c.x() + 200, topY - 110, c.x() + 380, topY - 40);
    syrup.cubicTo(c.x() + 420, topY + 60, c.x() + 360, topY + 200, c.x() + 320, topY + 150);
    syrup.cubicTo(c.x() + 290, topY + 80, c.x() + 200, topY + 90, c.x() + 150, topY + 60);
    syrup.cubicTo(c.x() + 110, topY + 250, c.x() + 30, topY + 250, c.x() + 20, topY + 60);
    syrup.cubicTo(c.x() - 100, topY + 80, c.x() - 200, topY + 70, c.x() - 250, topY + 50);
    syrup.cubicTo(c.x() - 270, topY + 140, c.x() - 350, topY + 140, c.x() - 360, topY + 40);
    syrup.closeSubpath();
    pg.shape(syrup);
    pg.shape(roundRect(QRectF(c.x() - 110, topY - 150, 220, 110), 20));
    pg.line(segment(QPointF(c.x() - 100, topY - 110), QPointF(c.x() + 100, topY - 110)), 7);
    face(pg, QPointF(c.x(), 880 - 2 * 110 - 25), 80, 0);
    // Berries on the plate and a fork.
    // They sit in the plate's well, leaning on the stack and on each other, clear of the rim.
    for (int i = 0; i < 3; ++i) {
        const QPointF b(480 + i * 84, 955);
        pg.shape(circle(b, 54));
        // The little crown a blueberry has on top: a plain solid notch.
        pg.solid(polygon({b + QPointF(-18, -28), b + QPointF(-9, -12), b + QPointF(0, -28), b + QPointF(9, -12), b + QPointF(18, -28),
                          b + QPointF(15, 0), b + QPointF(-15, 0)}));
    }
    // A fork lying on the plate: handle, a neck widening into the head, four tines.
    QPainterPath fork;
    fork.moveTo(1480, 960);
    fork.lineTo(1160, 962);
    fork.cubicTo(1120, 962, 1100, 940, 1060, 936);
    fork.lineTo(1060, 1014);
    fork.cubicTo(1100, 1010, 1120, 992, 1160, 992);
    fork.lineTo(1480, 994);
    fork.cubicTo(1500, 994, 1500, 960, 1480, 960);
    fork.closeSubpath();
    pg.shape(fork);
    for (int i = 0; i < 4; ++i) pg.line(segment(QPointF(1060, 946 + i * 19.3), QPointF(960, 946 + i * 19.3)), 9);
    // Steam curling up.
    for (int i = 0; i < 3; ++i) {
        QPainterPath st;
        const double x = c.x() - 250 + i * 250;
        st.moveTo(x, topY - 170);
        st.cubicTo(x - 60, topY - 240, x + 60, topY - 300, x, topY - 380);
        pg.line(st, 12);
    }
}

void watermelonPage(Page &pg)
{
    tableTop(pg, 1080);
    // A big half slice, rind bands round the bottom, seeds and a smile.
    const QPointF c(800, 490);
    const double r = 600;
    const auto half = [&](double rr) {
        QPainterPath p;
        p.moveTo(c + QPointF(-rr, 0));
        p.arcTo(QRectF(c.x() - rr, c.y() - rr, rr * 2, rr * 2), 180, 180);
        p.closeSubpath();
        return p;
    };
    pg.shape(half(r), 12);
    pg.line(half(r - 70).subtracted(QPainterPath()), kLine);
    pg.shape(half(r - 120), kLine);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 9; ++k) {
            const double a = 20 + k * 17.5 + (row % 2) * 8;
            const QPointF p = polar(c, 190 + row * 120, a);
            if (row == 0 && a > 50 && a < 130) continue;
            seed(pg, p, 18, a - 90);
        }
    face(pg, c + QPointF(0, 170), 150, 2);
    // Two small slices standing on their rinds on the table.
    for (const double x : {150.0, 1450.0}) {
        const QPointF t(x, 1078);
        pg.shape(polygon({t + QPointF(-125, 0), t + QPointF(125, 0), t + QPointF(0, -260)}));
        pg.line(segment(t + QPointF(-100, -55), t + QPointF(100, -55)), kLine);   // the rind, edge to edge
        seed(pg, t + QPointF(-22, -110), 11, 0);
        seed(pg, t + QPointF(22, -110), 11, 0);
        seed(pg, t + QPointF(0, -165), 11, 0);
    }
}

void donutPage(Page &pg)
{
    const QPointF c(800, 560);
    plate(pg, c + QPointF(0, 40), 740, 520);
    pg.shape(ellipse(c, 520, 420), 12);
    QList<QPointF> icing;
    for (int i = 0; i < 30; ++i) {
        const double a = i * 12;
        const double drip = (i % 3 == 0) ? 60 : 0;
        icing << polar(c, 1, a) + QPointF(460 * std::cos(a * kPi / 180), (360 + drip) * std::sin(a * kPi / 180) + (std::sin(a * kPi / 180) > 0 ? drip * 0.5 : 0));
    }
    const QPainterPath icingPath = smoothClosed(icing);
    pg.shape(icingPath, 11);
    const QPainterPath hole = ellipse(c + QPointF(0, -10), 150, 110);
    pg.shape(hole.subtracted(QPainterPath()), 11);
    pg.line(arc(c + QPointF(0, -5), 190, 145, 20, 140), 8);
    sprinkles(pg, icingPath.subtracted(ellipse(c, 240, 190)), 34, 16);
}

void breakfastPage(Page &pg)
{
    tableTop(pg, 1100);
    // A plate with an egg, toast and sausages, a fork and knife, a glass of juice.
    const QPointF c(720, 700);
    plate(pg, c, 600, 380);
    const QPainterPath toast = rotated(roundRect(QRectF(c.x() - 500, c.y() - 250, 380, 340), 60), c + QPointF(-310, -80), -12);
    pg.shape(toast);
    pg.line(rotated(roundRect(QRectF(c.x() - 470, c.y() - 220, 320, 280), 45), c + QPointF(-310, -80), -12), 7);
    QList<QPointF> white;
    for (int i = 0; i < 10; ++i) white << polar(c + QPointF(110, -60), (i % 2 ? 230 : 260) * (i % 3 ? 1 : 0.9), i * 36);
    pg.shape(smoothClosed(white));
    pg.shape(circle(c + QPointF(130, -60), 110));
    face(pg, c + QPointF(130, -60), 80, 0);
    for (int i = 0; i < 2; ++i) {
        const QPainterPath s = rotated(roundRect(QRectF(c.x() - 260, c.y() + 130 + i * 100, 460, 90), 45), c + QPointF(-30, 175 + i * 100), -6 + i * 8);
        pg.shape(s);
        pg.line(arc(c + QPointF(-180 + i * 40, 172 + i * 100), 40, 30, 250, 120), 6);
    }
    // Cutlery either side.
    pg.shape(roundRect(QRectF(40, 480, 44, 420), 20));
    pg.shape(roundRect(QRectF(20, 330, 84, 170), 30));
    for (int i = 0; i < 2; ++i) pg.line(segment(QPointF(47 + i * 30, 330), QPointF(47 + i * 30, 430)), 8);
    // The juice glass.
    const QRectF g(1360, 300, 200, 560);
    const QPainterPath glass = polygon({g.topLeft(), g.topRight(), g.bottomRight() - QPointF(20, 0), g.bottomLeft() + QPointF(20, 0)});
    pg.shape(glass);
    pg.line(segment(QPointF(1365, 400), QPointF(1555, 400)));
    // An orange slice on the rim: peel, then six segments that stop short of the middle.
    const QPointF o(1370, 320);
    pg.shape(circle(o, 100));
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60 + 30;
        pg.shape(smoothClosed({polar(o, 24, a), polar(o, 70, a - 21), polar(o, 82, a), polar(o, 70, a + 21)}), 6);
    }
}

} // namespace

QList<QImage> foodAndDrink()
{
    QList<QImage> out;
    const std::pair<bool, void (*)(Page &)> pages[] = {
        {false, strawberryPage}, {false, applePage}, {false, pizzaPage}, {false, burgerPage}, {true, iceCreamPage},
        {false, milkshakePage}, {false, pancakePage}, {false, watermelonPage}, {false, donutPage}, {false, breakfastPage},
    };
    quint32 seed = 1601;
    for (const auto &[portrait, draw] : pages) {
        Page pg(portrait ? kTall : kWide, portrait ? kWide : kTall, seed++);
        draw(pg);
        out << pg.finish();
    }
    return out;
}
