// Food and drink: one big, friendly dish or drink on each page.
#include "Themes.h"

#include <cmath>

using namespace Draw;

namespace {

constexpr double kPi = 3.14159265358979323846;
// A plate seen a little from above: rim and well.
void plate(Page &pg, QPointF c, double rx, double ry)
{
    pg.shape(ellipse(c, rx, ry));
    pg.line(ellipse(c, rx * 0.78, ry * 0.74), kLine);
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

// Each food gets a look of its own rather than one stamped face.
enum class Look { Wink, Content, Surprised, Grin, Bright, Sleepy, Dreamy };
void foodFace(Page &pg, QPointF c, double s, Look look)
{
    const double ex = 0.36 * s, ey = -0.08 * s, er = std::max(0.11 * s, 6.0), w = std::max(5.0, s * 0.06);
    const auto closedUp = [&](double sx) { pg.line(arc(c + QPointF(sx * ex, ey + er * 0.6), er * 1.2, er, 20, 140), w); };
    const auto closedDown = [&](double sx) { pg.line(arc(c + QPointF(sx * ex, ey - er * 0.4), er * 1.2, er, 200, 140), w); };
    const auto dot = [&](double sx, double scale) { pg.solid(ellipse(c + QPointF(sx * ex, ey), er * scale, er * scale * 1.25)); };
    switch (look) {
    case Look::Wink: {
        dot(-1, 1);
        closedUp(1);
        QPainterPath m;
        m.moveTo(c + QPointF(-0.26 * s, 0.18 * s));
        m.quadTo(c + QPointF(0.02 * s, 0.5 * s), c + QPointF(0.3 * s, 0.12 * s));
        pg.line(m, w);
        break;
    }
    case Look::Content:
        closedDown(-1);
        closedDown(1);
        pg.line(arc(c + QPointF(0, 0.1 * s), 0.2 * s, 0.16 * s, 200, 140), w);
        pg.tone(ellipse(c + QPointF(-0.58 * s, 0.22 * s), 0.18 * s, 0.12 * s), 215);
        pg.tone(ellipse(c + QPointF(0.58 * s, 0.22 * s), 0.18 * s, 0.12 * s), 215);
        break;
    case Look::Surprised:
        for (double sx : {-1.0, 1.0}) {
            pg.shape(ellipse(c + QPointF(sx * ex, ey - er * 0.3), er * 1.6, er * 1.9), w);
            pg.solid(circle(c + QPointF(sx * ex, ey), er * 0.8));
        }
        pg.shape(ellipse(c + QPointF(0, 0.32 * s), 0.12 * s, 0.15 * s), w);
        break;
    case Look::Grin: {
        dot(-1, 0.9);
        dot(1, 0.9);
        QPainterPath m;
        m.moveTo(c + QPointF(-0.38 * s, 0.14 * s));
        m.quadTo(c + QPointF(0, 0.62 * s), c + QPointF(0.38 * s, 0.14 * s));
        m.closeSubpath();
        pg.shape(m, w);
        break;
    }
    case Look::Bright: {   // big shining eyes and an open laugh
        for (double sx : {-1.0, 1.0}) {
            pg.solid(ellipse(c + QPointF(sx * ex, ey - er * 0.3), er * 1.3, er * 1.7));
            pg.painter().setPen(Qt::NoPen);
            pg.painter().setBrush(Qt::white);
            pg.painter().drawEllipse(c + QPointF(sx * ex + er * 0.4, ey - er * 0.9), er * 0.45, er * 0.45);
        }
        QPainterPath m;
        m.moveTo(c + QPointF(-0.24 * s, 0.16 * s));
        m.quadTo(c + QPointF(0, 0.22 * s), c + QPointF(0.24 * s, 0.16 * s));
        m.quadTo(c + QPointF(0, 0.66 * s), c + QPointF(-0.24 * s, 0.16 * s));
        pg.shape(m, w);
        break;
    }
    case Look::Dreamy:   // eyes turned up to the cherry, a small smile
        for (double sx : {-1.0, 1.0}) {
            pg.shape(circle(c + QPointF(sx * ex, ey), er * 1.7), w);
            pg.solid(circle(c + QPointF(sx * ex, ey - er * 0.7), er * 0.85));
        }
        pg.line(arc(c + QPointF(0, 0.2 * s), 0.14 * s, 0.1 * s, 200, 140), w);
        break;
    case Look::Sleepy:
        closedDown(-1);
        closedDown(1);
        pg.solid(circle(c + QPointF(0, 0.28 * s), 0.1 * s));
        break;
    }
}

void strawberryPage(Page &pg)
{
    // A strawberry hanging from its runner, point down, with leaves and a flower
    // further along; the runner ends in curled tendrils inside the page, so it cuts off no strip of sky.
    const double k = 0.8;
    const QPointF c(700, 740);
    const auto B = [&](double x, double y) { return c + QPointF(x * k, y * k); };
    QPainterPath runner;
    runner.moveTo(150, 330);
    runner.cubicTo(60, 330, 50, 240, 120, 220);   // a curl at the near end
    runner.cubicTo(380, 120, 700, 110, 1000, 170);
    runner.cubicTo(1200, 210, 1380, 200, 1500, 240);
    runner.cubicTo(1570, 265, 1560, 340, 1500, 335);   // and at the far end
    pg.line(runner, 16);
    QPainterPath toBerry, toFlower;
    toBerry.moveTo(940, 163);
    toBerry.quadTo(760, 230, B(0, -360).x(), B(0, -360).y());
    pg.line(toBerry, 14);
    toFlower.moveTo(1080, 182);
    toFlower.quadTo(1250, 230, 1300, 420);
    pg.line(toFlower, 14);
    for (const auto &[base, tip, w] : {std::tuple{QPointF(250, 175), QPointF(110, 420), 140.0}, std::tuple{QPointF(450, 140), QPointF(400, 350), 110.0}}) {
        pg.shape(leaf(base, tip, w));
        pg.line(segment(base + (tip - base) * 0.15, base + (tip - base) * 0.8));
    }
    {   // A little unripe berry further along, still round and pale, on its own stalk.
        QPainterPath st;
        st.moveTo(1455, 232);
        st.quadTo(1500, 420, 1440, 700);
        pg.line(st, 12);
        const QPointF u(1430, 810);
        QPainterPath small;
        small.moveTo(u + QPointF(0, -100));
        small.cubicTo(u + QPointF(120, -110), u + QPointF(120, 40), u + QPointF(0, 120));
        small.cubicTo(u + QPointF(-120, 40), u + QPointF(-120, -110), u + QPointF(0, -100));
        pg.shape(small);
        for (const QPointF d : {QPointF(-40, -10), QPointF(35, 0), QPointF(-5, 55)}) seed(pg, u + d, 10, d.x() / 3);
        QPainterPath cap = circle(u + QPointF(0, -100), 28);
        for (const double a : {20.0, 90.0, 160.0}) cap = cap.united(leaf(u + QPointF(0, -100), polar(u + QPointF(0, -100), 85, a), 44));
        pg.shape(cap.simplified());
    }
    // The strawberry's own blossom: five broad petals with a notch at the tip,
    // a round middle ringed with seed-like stamens.
    const QPointF bl(1300, 500);
    for (int i = 0; i < 5; ++i) {
        const double a = -90 + i * 72;
        const QPainterPath p = smoothClosed({polar(bl, 20, a), polar(bl, 95, a - 30), polar(bl, 135, a - 14), polar(bl, 118, a),
                                             polar(bl, 135, a + 14), polar(bl, 95, a + 30)});
        pg.shape(p);
    }
    pg.shape(circle(bl, 50));
    for (int i = 0; i < 8; ++i) pg.solid(circle(polar(bl, 30, i * 45), 6));
    QPainterPath berry;
    berry.moveTo(B(0, -330));
    berry.cubicTo(B(260, -450), B(520, -330), B(470, -60));
    berry.cubicTo(B(420, 220), B(140, 430), B(0, 470));
    berry.cubicTo(B(-140, 430), B(-420, 220), B(-470, -60));
    berry.cubicTo(B(-520, -330), B(-260, -450), B(0, -330));
    pg.shape(berry, 12);
    for (int row = 0; row < 6; ++row)
        for (int j = -4; j <= 4; ++j) {
            const QPointF p = B(j * 105 + (row % 2) * 52, -200 + row * 110);
            if (!berry.contains(QRectF(p - QPointF(34, 34), QSizeF(68, 68)))) continue;
            if (std::hypot(p.x() - c.x(), p.y() - B(0, 60).y()) < 170) continue;   // the face
            seed(pg, p, 12, j * 8);
        }
    face(pg, B(0, 60), 170 * k, 2);
    // A star of pointed sepals lying over the berry's shoulders, one outline.
    QPainterPath calyx = circle(B(0, -325), 60 * k);
    for (int i = 0; i < 7; ++i) {
        const double a = 5 + i * 28.3;
        calyx = calyx.united(leaf(B(0, -330), polar(B(0, -330), (270 - (i % 2) * 60) * k, a), 85 * k));
    }
    pg.shape(calyx.simplified());
}

void applePage(Page &pg)
{
    // The apple sits in the grass: the far edge of the meadow runs well behind it.
    QPainterPath ground;
    ground.moveTo(-20, 880);
    ground.cubicTo(400, 830, 1100, 900, 1620, 845);
    pg.line(ground, kLine);
    {   // A half apple lying cut side up: skin, flesh, core and two pips.
        const QPointF h(1395, 1045);
        pg.painter().save();
        pg.painter().translate(h);
        pg.painter().scale(0.85, 0.85);
        pg.painter().translate(-h);
        QPainterPath half;
        half.moveTo(h + QPointF(0, -150));
        half.cubicTo(h + QPointF(110, -215), h + QPointF(215, -150), h + QPointF(200, -10));
        half.cubicTo(h + QPointF(190, 140), h + QPointF(80, 190), h + QPointF(0, 160));
        half.cubicTo(h + QPointF(-80, 190), h + QPointF(-190, 140), h + QPointF(-200, -10));
        half.cubicTo(h + QPointF(-215, -150), h + QPointF(-110, -215), h + QPointF(0, -150));
        pg.shape(half);
        pg.line(ellipse(h + QPointF(0, 5), 160, 135), kLine);
        // The core a five-pointed star with a teardrop pip in each arm, the
        // stalk's notch at the top: an apple's cut face, not a snout.
        QList<QPointF> core;
        for (int i = 0; i < 10; ++i) core << polar(h + QPointF(0, 10), i % 2 ? 40 : 100, -90 + i * 36);
        pg.shape(smoothClosed(core));
        for (int i = 0; i < 5; ++i) {
            const double a = -90 + i * 72;
            pg.solid(rotated(ellipse(polar(h + QPointF(0, 10), 46, a), 14, 7), polar(h + QPointF(0, 10), 46, a), a));
        }
        pg.painter().restore();
    }
    const QPointF c(660, 610);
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
    const QPainterPath l = leaf(c + QPointF(10, -420), c + QPointF(300, -525), 90);
    pg.shape(l);
    pg.line(segment(c + QPointF(30, -425), c + QPointF(270, -512)));
    foodFace(pg, c + QPointF(-20, 60), 190, Look::Bright);
    // A worm peeping out of a hole well inside the apple's side.
    const QPointF hole = c + QPointF(300, 170);
    pg.shape(ellipse(hole, 75, 45));
    pg.solid(ellipse(hole + QPointF(0, 5), 45, 22));
    QPainterPath body;
    body.moveTo(hole + QPointF(-20, 0));
    body.cubicTo(hole + QPointF(-20, -120), hole + QPointF(140, -150), hole + QPointF(170, -60));
    pg.line(body, 70);
    pg.painter().setPen(QPen(Qt::white, 52, Qt::SolidLine, Qt::RoundCap));
    pg.painter().setBrush(Qt::NoBrush);
    pg.painter().drawPath(body);
    pg.shape(circle(hole + QPointF(190, -70), 62));
    face(pg, hole + QPointF(190, -70), 52, 1);
}

void pizzaPage(Page &pg)
{
    // A round pizza on its round tray.
    const QPointF c(800, 600);
    pg.shape(circle(c, 540));
    pg.shape(circle(c, 482));
    // The cheese: a wavy edge inside the crust.
    QList<QPointF> edge;
    for (int i = 0; i < 36; ++i) edge << polar(c, 414 + (i % 2 ? 16 : -12), i * 10);
    pg.shape(smoothClosed(edge));
    // Six even slices, each cut where the crust is widest, so no crumbs of
    // crust open beside the cuts.
    for (int i = 0; i < 6; ++i) pg.line(segment(c, polar(c, 482, i * 60)), kLine);
    // Toppings: pepperoni and olives on every slice, a mushroom and a basil leaf in turn.
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60 + 30;
        pg.shape(circle(polar(c, 300, a - 10), 62));
        pg.line(circle(polar(c, 300, a - 10), 30), 6);
        // Mushroom and olive big enough that their stem and hole can be coloured.
        const QPointF m = polar(c, 175, a);
        QPainterPath cap;
        cap.moveTo(m + QPointF(-54, 0));
        cap.cubicTo(m + QPointF(-54, -72), m + QPointF(54, -72), m + QPointF(54, 0));
        cap.closeSubpath();
        const double turn = a + 90 + (i % 4 ? 25 : -20);   // caps face outwards, each a little differently
        if (i % 2) {
            pg.shape(leaf(polar(m, 72, a + 100), polar(m, 72, a - 80), 48));   // lying across the slice
        } else {
            pg.shape(rotated(roundRect(QRectF(m.x() - 22, m.y() - 5, 44, 60), 12), m, turn));
            pg.shape(rotated(cap, m, turn));
        }
        const QPointF o = polar(c, 350, a + 15);
        pg.shape(circle(o, i % 2 ? 40 : 34), 12);
    }
    // A tomato slice where the cuts meet, its seeds solid.
    pg.shape(circle(c, 74));
    for (int i = 0; i < 3; ++i) seed(pg, polar(c, 36, i * 120 - 90), 11, i * 120);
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
    // Cheese melting over the patty in drips of different lengths.
    QPainterPath cheese;
    // Its corners stand well out past the patty, so no pocket closes under them.
    cheese.moveTo(c + QPointF(-505, 70));
    cheese.lineTo(c + QPointF(505, 70));
    cheese.lineTo(c + QPointF(505, 120));
    for (int i = 0; i < 4; ++i) {
        const double x = 505 - i * 252.5, depth = 200 + 35 * ((i * 5) % 3) - 30;
        cheese.lineTo(c + QPointF(x - 75, 120));
        cheese.quadTo(c + QPointF(x - 117, depth), c + QPointF(x - 160, 120));
        cheese.lineTo(c + QPointF(x - 252.5, 120));
    }
    cheese.closeSubpath();
    pg.shape(cheese);
    // Three tomato slices, their round ends showing, a few seeds on each.
    QPainterPath tomato;
    for (const double x : {-325.0, 0.0, 325.0}) tomato = tomato.united(ellipse(c + QPointF(x, 40), 175, 52));
    pg.shape(tomato.simplified());
    for (const double x : {-325.0, 0.0, 325.0})
        for (const double dx : {-60.0, 60.0}) seed(pg, c + QPointF(x + dx, 64), 11, 90);
    // Frilly lettuce: a wavy edge that rounds off at both ends.
    // Its ends tuck in close under the bun.
    QList<QPointF> frill{c + QPointF(-430, -75), c + QPointF(430, -75), c + QPointF(470, -40)};
    for (int i = 0; i <= 16; ++i) frill << c + QPointF(470 - i * 58.75, i % 2 ? 28 : -4);
    frill << c + QPointF(-470, -40);
    pg.shape(smoothClosed(frill));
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
    foodFace(pg, c + QPointF(0, -150), 130, Look::Grin);
    // A flag on a stick in the top.
    pg.shape(roundRect(QRectF(c.x() + 136, c.y() - 570, 44, 250), 18));   // a stick wide enough to colour
    pg.shape(polygon({c + QPointF(180, -565), c + QPointF(380, -512), c + QPointF(180, -455)}));
}

void iceCreamPage(Page &pg)
{
    // At the ice-cream counter: a tall cone with three scoops and a cherry, and
    // an ice lolly with a bite out of it, both standing in a wooden holder.
    pg.shape(QRectF(-20, 1040, 1640, 200));   // the counter's front
    for (const double x : {400.0, 800.0, 1200.0}) pg.line(segment(QPointF(x, 1020), QPointF(x, 1220)), kLine);   // its boards, their tops under the counter top
    pg.shape(roundRect(QRectF(-30, 990, 1660, 60), 20));   // the counter top, running off both sides
    const double k = 0.62;
    const QPointF top(560, 612);
    const auto P = [&](double x, double y) { return top + QPointF(x * k, y * k); };
    const QPainterPath cone = polygon({P(-240, 0), P(240, 0), P(0, 590)});
    pg.shape(cone);
    pg.painter().save();
    pg.painter().setClipPath(cone);
    for (int i = -1; i <= 1; ++i) {
        // Diamonds whose lines start from the rim's corners and middle, so no
        // crumbs open where they meet the rim or the cone's sides; the tip is one piece.
        const double e = 171;   // the cone's half width at the rim's edge
        pg.line(segment(P(i * e - 170 + 100, 100), P(i * e - 170 + 700, 700)));
        pg.line(segment(P(i * e + 170 - 100, 100), P(i * e + 170 - 700, 700)));
    }
    pg.painter().restore();
    pg.line(cone, kLine);
    // A plain rim under the scoop, so the drips hang over it and not over the grid.
    const QPainterPath rim = cone.intersected([&] { QPainterPath r; r.addRect(QRectF(P(-300, -10), P(300, 170))); return r; }());
    pg.shape(rim, kLine);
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
    scoop(P(0, -40), 290 * k, 5);
    foodFace(pg, P(0, -110), 140 * k, Look::Content);
    const QPainterPath s2 = scoop(P(0, -330), 240 * k, 4);
    sprinkles(pg, s2.subtracted(ellipse(P(0, -330), 90 * k, 60 * k)), 10, 11);
    scoop(P(0, -570), 190 * k, 3);
    pg.line(arc(P(-70, -640), 60 * k, 45 * k, 160, 90), 8);
    // The cherry, its stalk growing from the top of it.
    QPainterPath stalk;
    stalk.moveTo(P(0, -840));
    stalk.cubicTo(P(10, -890), P(50, -905), P(90, -910));
    pg.line(stalk, 10);
    pg.shape(circle(P(0, -780), 65 * k));
    pg.line(arc(P(-18, -798), 28 * k, 28 * k, 200, 80), 7);

    // The lolly: a rounded bar on a stick, a bite gone from one corner, a drip.
    const QRectF bar(930, 250, 380, 580);
    const QPainterPath bite = circle(bar.topRight() + QPointF(-20, 40), 70).united(circle(bar.topRight() + QPointF(-100, 0), 50));
    pg.shape(roundRect(QRectF(bar.center().x() - 40, bar.bottom() - 60, 80, 220), 36));   // stick, down into the holder
    const QPainterPath lolly = roundRect(bar, 150).subtracted(bite);
    pg.shape(lolly, 11);
    pg.painter().save();
    pg.painter().setClipPath(lolly);
    pg.line(wave(bar.top() + 270, bar.left() - 20, bar.right() + 20, 26, 2.5), kLine);   // two flavours
    pg.painter().restore();
    foodFace(pg, QPointF(bar.center().x(), bar.top() + 160), 100, Look::Grin);
    // The holder both stand in, resting on the counter.
    pg.shape(roundRect(QRectF(360, 890, 1000, 100), 24));
}

void milkshakePage(Page &pg)
{
    // A round cafe table under a cloth that hangs to a scalloped hem.
    QPainterPath cloth;
    cloth.moveTo(140, 950);
    cloth.lineTo(1460, 950);
    cloth.lineTo(1480, 1145);
    for (int i = 0; i < 8; ++i) {   // the hem: eight soft scallops
        const double x0 = 1480 - i * 170, x1 = x0 - 170;
        cloth.quadTo((x0 + x1) / 2, 1195, x1, 1145);
    }
    cloth.closeSubpath();
    pg.shape(cloth);
    pg.shape(ellipse(QPointF(800, 950), 660, 140));
    // A tall glass on a foot, a band of stripes, whipped cream, a straw and a cherry.
    const QPointF base(800, 1030);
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
    // Straw behind the cream, leaning out to the right, and a rolled wafer leaning left.
    const QPainterPath straw = rotated(roundRect(QRectF(base.x() + 120, base.y() - 1230, 70, 700), 20), base + QPointF(155, -700), 20);
    stripes(pg, straw, 70, 60, 8, 10);
    pg.shape(rotated(roundRect(QRectF(base.x() - 260, base.y() - 1200, 90, 420), 40), base + QPointF(-215, -990), -22));
    pg.shape(glass, 12);
    pg.painter().save();
    pg.painter().setClipPath(glass);
    pg.line(wave(base.y() - 650, base.x() - 400, base.x() + 400, 20, 5), kLine);
    pg.line(wave(base.y() - 520, base.x() - 400, base.x() + 400, 20, 5, 0.5), kLine);
    pg.painter().restore();
    // The cream: soft dollops along the rim, falling over it, and a peak on top, one clean outline.
    QPainterPath cream;
    for (int i = 0; i < 5; ++i) cream = cream.united(circle(base + QPointF(-300 + i * 150, -835 - (i % 2) * 20), 108 + (i % 2) * 12));
    cream = cream.united(ellipse(base + QPointF(0, -930), 250, 120)).united(circle(base + QPointF(-10, -1030), 95));
    pg.shape(cream.simplified(), 11);
    QPainterPath stalk;
    stalk.moveTo(base + QPointF(-40, -1160));
    stalk.quadTo(base + QPointF(-20, -1240), base + QPointF(50, -1270));
    pg.line(stalk, 9);
    pg.shape(circle(base + QPointF(-40, -1110), 70));
    foodFace(pg, base + QPointF(0, -380), 240, Look::Dreamy);
    pg.painter().restore();
    // A chocolate-chip cookie lying on the table each side, a bite out of one.
    // Two cookies of different sizes; the bite goes clean through the bitten one.
    for (const auto &[b, r, bitten] : {std::tuple{QPointF(400, 960), 150.0, true}, std::tuple{QPointF(1190, 960), 110.0, false}}) {
        const QPainterPath bite = bitten ? circle(b + QPointF(-r - 5, -5), 62) : QPainterPath();
        const QPainterPath cookie = ellipse(b, r, r * 0.37).subtracted(bite);
        const QPainterPath side = ellipse(b + QPointF(0, 20), r, r * 0.37).united(cookie).subtracted(bite);
        pg.shape(side.simplified());
        pg.shape(cookie.simplified());
        const QList<QPointF> chips = bitten ? QList<QPointF>{QPointF(-40, -8), QPointF(40, -25), QPointF(10, 20), QPointF(90, 5)}
                                            : QList<QPointF>{QPointF(-45, 5), QPointF(0, -15), QPointF(40, 10)};
        for (const QPointF off : chips) pg.solid(ellipse(b + off, 14, 8));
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
    // Syrup over the top pancake: it follows the pancake's own outline on top
    // and runs down over the front in three drips.
    const QPainterPath topCake = roundRect(QRectF(c.x() - 470, 880 - 4 * 110 - 100, 940, 150), 75);
    QPainterPath flow;
    flow.moveTo(c.x() - 500, topY - 200);
    flow.lineTo(c.x() + 500, topY - 200);
    flow.lineTo(c.x() + 500, topY - 15);
    flow.quadTo(c.x() + 420, topY - 5, c.x() + 380, topY - 15);
    flow.cubicTo(c.x() + 380, topY + 125, c.x() + 280, topY + 125, c.x() + 280, topY - 10);
    flow.quadTo(c.x() + 180, topY, c.x() + 110, topY - 10);
    flow.cubicTo(c.x() + 110, topY + 165, c.x() + 10, topY + 165, c.x() + 10, topY - 10);
    flow.quadTo(c.x() - 120, topY, c.x() - 230, topY - 10);
    flow.cubicTo(c.x() - 230, topY + 105, c.x() - 320, topY + 105, c.x() - 320, topY - 10);
    flow.quadTo(c.x() - 420, topY - 5, c.x() - 500, topY - 15);
    flow.closeSubpath();
    QPainterPath below;
    below.addRect(QRectF(c.x() - 440, topY + 40, 880, 400));
    // One region cut once, so no seam runs across the syrup where the two parts meet.
    const QPainterPath syrup = flow.intersected(topCake.united(below).simplified()).simplified();
    pg.shape(syrup);
    pg.shape(roundRect(QRectF(c.x() - 110, topY - 150, 220, 110), 20));
    pg.line(segment(QPointF(c.x() - 100, topY - 110), QPointF(c.x() + 100, topY - 110)), 7);
    foodFace(pg, QPointF(c.x() + 40, 880 - 2 * 110 - 30), 150, Look::Content);
    // Berries on the plate and a fork.
    // They sit in the plate's well, leaning on the stack and on each other, clear of the rim.
    for (int i = 0; i < 3; ++i) {
        // Apart from each other and clearly in front of the bottom pancake.
        const QPointF b(440 + i * 136, 945);
        pg.shape(circle(b, 52));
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
    // The head one outline, the gaps between the four tines cut in from their ends.
    pg.shape(roundRect(QRectF(950, 934, 130, 82), 14));
    pg.shape(fork);
    for (int i = 1; i < 4; ++i) pg.line(segment(QPointF(945, 934 + i * 20.5), QPointF(1035, 934 + i * 20.5)), 9);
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
    // A checked picnic blanket in perspective, its checks passing behind the fruit.
    // The checks are laid so no line runs close along the melon's flat foot or a slice's edge.
    const QPointF tl(170, 760), tr(1430, 760), br(1570, 1180), bl(30, 1180);
    const QPainterPath blanket = polygon({tl, tr, br, bl});
    pg.shape(blanket);
    pg.painter().save();
    pg.painter().setClipPath(blanket);
    for (int i = 1; i < 6; ++i) pg.line(segment(tl + (tr - tl) * (i / 6.0), bl + (br - bl) * (i / 6.0)), kDetail);
    for (const double y : {850.0, 1050.0}) pg.line(segment(QPointF(0, y), QPointF(1600, y)), kDetail);
    pg.painter().restore();
    // Bunting: slice flags between plain ones, clear of the page edges.
    QPainterPath cord;
    cord.moveTo(70, 60);
    cord.quadTo(800, 210, 1530, 60);
    pg.line(cord, kLine);
    for (const double x : {70.0, 1530.0}) pg.shape(circle(QPointF(x, 60), 26));   // hung from two hooks
    for (int i = 0; i < 7; ++i) {
        // The flag's top runs along the cord, so no sliver opens between them.
        const double t = 0.1 + i * 0.8 / 6, dt = i % 2 ? 0.032 : 0.046;
        const QPointF l = cord.pointAtPercent(t - dt), r = cord.pointAtPercent(t + dt);
        const QPointF mid = (l + r) / 2, down = QPointF(0, i % 2 ? 115 : 160);
        const QPainterPath flag = polygon({l, r, mid + down});
        pg.shape(flag);
        if (i % 2 == 0) {
            pg.painter().save();
            pg.painter().setClipPath(flag);
            pg.line(segment(l + QPointF(-40, 34), r + QPointF(40, 34)), kDetail);   // the rind
            pg.painter().restore();
            pg.solid(ellipse(mid + QPointF(-16, 78), 7, 12));
            pg.solid(ellipse(mid + QPointF(16, 78), 7, 12));
        }
    }
    // A big half slice resting on its rind, cut flat underneath: rind bands,
    // seeds and a wink.
    const QPointF c(800, 480);
    const double r = 480;
    QPainterPath above;
    above.addRect(QRectF(0, 0, 1600, c.y() + r - 45));
    const auto half = [&](double rr) {
        QPainterPath p;
        p.moveTo(c + QPointF(-rr, 0));
        p.arcTo(QRectF(c.x() - rr, c.y() - rr, rr * 2, rr * 2), 180, 180);
        p.closeSubpath();
        return p.intersected(above);
    };
    pg.shape(half(r), 12);
    pg.line(half(r - 70), kLine);
    pg.shape(half(r - 120), kLine);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 9; ++k) {
            const double a = 20 + k * 17.5 + (row % 2) * 8;
            const QPointF p = polar(c, 150 + row * 95, a);
            if (row == 0 && a > 50 && a < 130) continue;
            seed(pg, p, 18, a - 90);
        }
    foodFace(pg, c + QPointF(0, 120), 130, Look::Wink);
    // Two wedge slices on the blanket, leaning out, each with its curved rind.
    for (const double sx : {-1.0, 1.0}) {
        const QPointF tip(800 + sx * 470, 890);   // a check line runs down through the middle of each, not along its edge
        const double lean = -sx * 10, rr = 230;
        QPainterPath wedge;
        wedge.moveTo(tip);
        wedge.lineTo(polar(tip, rr, 90 + 27));
        wedge.arcTo(QRectF(tip.x() - rr, tip.y() - rr, rr * 2, rr * 2), 243, 54);
        wedge.closeSubpath();
        pg.shape(rotated(wedge, tip, lean));
        pg.line(rotated(arc(tip, rr - 42, rr - 42, 243, 54), tip, lean), kDetail);
        for (const QPointF s : {QPointF(-22, 120), QPointF(22, 120), QPointF(0, 80)})
            seed(pg, rotated(circle(tip + s, 1), tip, lean).boundingRect().center(), 11, lean);
    }
}

void donutPage(Page &pg)
{
    // Seen from straight above: a round plate with a single rim, and on it a
    // round donut with wavy icing, candy drops and sprinkles.
    // Everything lies on a wooden table top; its plank seams pass behind the plate, mug and cherries.
    for (const double y : {240.0, 520.0, 800.0, 1080.0}) pg.line(segment(QPointF(-20, y), QPointF(1620, y)), kLine);
    const QPointF c(640, 600);
    pg.shape(circle(c, 520));
    pg.shape(circle(c, 400), 12);
    QList<QPointF> icing;
    for (int i = 0; i < 24; ++i) icing << polar(c, i % 2 ? 310 : 345, i * 15);
    const QPainterPath icingPath = smoothClosed(icing).subtracted(circle(c, 170));
    pg.shape(icingPath, 11);
    pg.shape(circle(c, 110), 11);
    for (int i = 0; i < 6; ++i) pg.shape(circle(polar(c, 240, 20 + i * 60), 30));
    // Sprinkles in two staggered rings between the drops.
    for (int i = 0; i < 18; ++i) {
        const double a = 20 + i * 20 + (i % 3 == 0 ? 30 : 0);
        if (i % 3 == 0) continue;
        const QPointF p = polar(c, i % 2 ? 208 : 278, a);
        pg.solid(rotated(roundRect(QRectF(p.x() - 22, p.y() - 7, 44, 14), 7), p, a * 2.3));
    }
    // A mug of milk with its handle, and a pair of cherries.
    const QPointF m(1320, 300);
    QPainterPath handle = ellipse(m + QPointF(135, 20), 85, 90).subtracted(ellipse(m + QPointF(135, 20), 45, 52));
    pg.shape(handle);
    const QRectF body(m.x() - 120, m.y() - 140, 240, 290);
    pg.shape(roundRect(body, 34));
    pg.line(segment(QPointF(body.left(), m.y() - 80), QPointF(body.right(), m.y() - 80)), kDetail);   // the milk
    pg.shape(heart(QPointF(m.x(), m.y() + 50), 60), kDetail);                                          // a heart on the side
    for (int i = 0; i < 2; ++i) {
        QPainterPath st;
        const double x = m.x() - 50 + i * 100;
        st.moveTo(x, body.top() - 30);
        st.cubicTo(x - 40, body.top() - 70, x + 40, body.top() - 100, x, body.top() - 140);
        pg.line(st, 11);
    }
    const QPointF top(1400, 690);
    for (const QPointF b : {QPointF(1310, 960), QPointF(1490, 930)}) {
        QPainterPath stem;
        stem.moveTo(top);
        stem.quadTo(QPointF((top.x() + b.x()) / 2, top.y() + 40), b + QPointF(0, -70));
        pg.line(stem, 12);
    }
    for (const QPointF b : {QPointF(1310, 960), QPointF(1490, 930)}) {
        pg.shape(circle(b, 82));
        pg.line(arc(b + QPointF(-10, -10), 48, 48, 110, 70), kDetail);   // a shine
    }
    pg.shape(leaf(top, top + QPointF(-150, -60), 70));
    pg.line(segment(top + QPointF(-20, -8), top + QPointF(-125, -50)), kDetail);
}

void breakfastPage(Page &pg)
{
    // Breakfast seen from above on a place mat: a plate with an egg, toast and
    // sausages, a fork, and a glass of juice with a slice of orange.
    pg.shape(roundRect(QRectF(60, 70, 1480, 1060), 60));
    const QPointF c(740, 600);
    pg.shape(circle(c, 420));
    pg.line(circle(c, 330), kLine);
    const QPainterPath toast = rotated(roundRect(QRectF(c.x() - 290, c.y() - 230, 250, 240), 50), c + QPointF(-165, -110), -12);
    pg.shape(toast);
    pg.line(rotated(roundRect(QRectF(c.x() - 260, c.y() - 200, 190, 180), 35), c + QPointF(-165, -110), -12), 7);
    QList<QPointF> white;
    for (int i = 0; i < 10; ++i) white << polar(c + QPointF(110, -70), (i % 2 ? 170 : 190) * (i % 3 ? 1 : 0.9), i * 36);
    pg.shape(smoothClosed(white));
    pg.shape(circle(c + QPointF(120, -70), 85));
    face(pg, c + QPointF(120, -70), 78, 0);
    for (int i = 0; i < 2; ++i) {
        // One lying in front of the other, both at the same slant: no thin wedge between them.
        const QPainterPath s = rotated(roundRect(QRectF(c.x() - 250, c.y() + 140 + i * 62, 370, 80), 40), c + QPointF(-65, 180 + i * 62), -4);
        pg.shape(s);
    }
    // A fork beside the plate.
    // Four tines with clear gaps between them, joined at a rounded head.
    // Well clear of the plate's rim.
    for (int i = 0; i < 4; ++i) pg.solid(roundRect(QRectF(155 + i * 32, 360, 18, 150), 9));
    pg.shape(roundRect(QRectF(190, 600, 48, 360), 22));
    QPainterPath head;
    head.moveTo(147, 490);
    head.lineTo(281, 490);
    head.cubicTo(281, 570, 255, 610, 214, 620);
    head.cubicTo(173, 610, 147, 570, 147, 490);
    head.closeSubpath();
    pg.shape(head);
    // The juice glass from above: rim, juice, a slice of orange on the rim.
    const QPointF g(1290, 380);
    pg.shape(circle(g, 150));
    pg.line(circle(g, 118), kLine);
    // Two ice cubes floating in the juice and a straw standing in it.
    pg.shape(rotated(roundRect(QRectF(g.x() - 85, g.y() - 40, 70, 70), 14), g + QPointF(-50, -5), 20));
    pg.shape(rotated(roundRect(QRectF(g.x() + 5, g.y() + 5, 64, 64), 14), g + QPointF(37, 37), -15));
    pg.shape(circle(g + QPointF(35, -60), 24));
    pg.solid(circle(g + QPointF(35, -60), 9));
    const QPointF o(1330, 770);   // well clear of the plate
    pg.shape(circle(o, 125));
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60 + 30;
        pg.shape(smoothClosed({polar(o, 28, a), polar(o, 92, a - 21), polar(o, 105, a), polar(o, 92, a + 21)}), 7);
    }
}

} // namespace

QList<QImage> foodAndDrink()
{
    QList<QImage> out;
    const std::pair<bool, void (*)(Page &)> pages[] = {
        {false, strawberryPage}, {false, applePage}, {false, pizzaPage}, {false, burgerPage}, {false, iceCreamPage},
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
