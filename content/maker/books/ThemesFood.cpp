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

// A fork lying flat, its tines pointing left from tip: the tines, head, neck and handle are
// one outline, so the whole fork takes colour and the slots between the tines stay open.
QPainterPath forkShape(QPointF tip, double headW, int tines, double tineLen, double headLen, double handleLen, double handleW)
{
    constexpr double gap = 24;
    const double tw = (headW - gap * (tines - 1)) / tines;
    QPainterPath f = roundRect(QRectF(tip.x() + tineLen - 10, tip.y() - headW / 2, headLen + 10, headW), 20);
    for (int i = 0; i < tines; ++i)
        f = f.united(roundRect(QRectF(tip.x(), tip.y() - headW / 2 + i * (tw + gap), tineLen + 20, tw), tw / 2));
    const double hx = tip.x() + tineLen + headLen - 8, neck = headW * 0.8;
    f = f.united(polygon({QPointF(hx, tip.y() - headW / 2 + 12), QPointF(hx + neck, tip.y() - handleW / 2),
                          QPointF(hx + neck, tip.y() + handleW / 2), QPointF(hx, tip.y() + headW / 2 - 12)}));
    f = f.united(roundRect(QRectF(hx + neck / 2, tip.y() - handleW / 2, handleLen + neck / 2, handleW), handleW / 2));
    return f.simplified();
}

// Each food gets a look of its own rather than one stamped face.
enum class Look { Wink, Content, Surprised, Grin, Bright, Sleepy, Dreamy, Giggle, Shy, Yum };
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
        pg.shape(ellipse(c + QPointF(0, 0.34 * s), 0.15 * s, 0.19 * s), w);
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
    case Look::Giggle: {   // eyes squeezed shut with laughing, mouth wide open
        closedUp(-1);
        closedUp(1);
        QPainterPath m;
        m.moveTo(c + QPointF(-0.22 * s, 0.14 * s));
        m.lineTo(c + QPointF(0.22 * s, 0.14 * s));
        m.cubicTo(c + QPointF(0.22 * s, 0.64 * s), c + QPointF(-0.22 * s, 0.64 * s), c + QPointF(-0.22 * s, 0.14 * s));
        pg.shape(m, w);
        break;
    }
    case Look::Shy:   // glancing aside, a small crooked smile, pink cheeks
        for (double sx : {-1.0, 1.0}) pg.solid(ellipse(c + QPointF(sx * ex + er * 0.6, ey + er * 0.2), er * 0.8, er * 1.1));
        pg.line(arc(c + QPointF(0.08 * s, 0.16 * s), 0.14 * s, 0.09 * s, 210, 120), w);
        pg.tone(ellipse(c + QPointF(-0.56 * s, 0.2 * s), 0.16 * s, 0.1 * s), 215);
        pg.tone(ellipse(c + QPointF(0.62 * s, 0.2 * s), 0.16 * s, 0.1 * s), 215);
        break;
    case Look::Yum:   // eyes shut with pleasure, a cat's mouth
        closedUp(-1);
        closedUp(1);
        pg.line(arc(c + QPointF(-0.1 * s, 0.16 * s), 0.1 * s, 0.1 * s, 180, 180), w);
        pg.line(arc(c + QPointF(0.1 * s, 0.16 * s), 0.1 * s, 0.1 * s, 180, 180), w);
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
    runner.moveTo(200, 200);   // the near end hidden under the big leaf
    runner.cubicTo(420, 118, 700, 110, 1000, 170);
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
        pg.line(segment(base, base + (tip - base) * 0.8));   // the midrib grows from the leaf's base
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
    foodFace(pg, B(0, 60), 220 * k, Look::Shy);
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
        const QPointF h(1360, 1035);
        pg.painter().save();
        pg.painter().translate(h);
        pg.painter().scale(0.8, 0.8);
        pg.painter().translate(-h);
        QPainterPath half;
        half.moveTo(h + QPointF(0, -150));
        half.cubicTo(h + QPointF(110, -215), h + QPointF(215, -150), h + QPointF(200, -10));
        half.cubicTo(h + QPointF(190, 140), h + QPointF(80, 190), h + QPointF(0, 160));
        half.cubicTo(h + QPointF(-80, 190), h + QPointF(-190, 140), h + QPointF(-200, -10));
        half.cubicTo(h + QPointF(-215, -150), h + QPointF(-110, -215), h + QPointF(0, -150));
        pg.shape(half);
        pg.line(ellipse(h + QPointF(0, 5), 160, 135), kLine);
        // The core a five-pointed star, a pip pointing into each arm, the
        // stalk's notch at the top: an apple's cut face, not a snout.
        QList<QPointF> core;
        for (int i = 0; i < 10; ++i) core << polar(h + QPointF(0, 10), i % 2 ? 54 : 106, -90 + i * 36);
        pg.shape(smoothClosed(core));
        for (int i = 0; i < 5; ++i) {
            const double a = -90 + i * 72;
            pg.solid(rotated(ellipse(polar(h + QPointF(0, 10), 27, a), 12, 6), polar(h + QPointF(0, 10), 27, a), a));   // pips in the middle, clear of the star's outline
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
    pg.line(arc(c + QPointF(-200, -80), 230, 230, 118, 44), 9);   // up by the shoulder, following the skin
    pg.shape(roundRect(QRectF(c.x() - 24, c.y() - 470, 48, 170), 20));
    const QPainterPath l = leaf(c + QPointF(10, -420), c + QPointF(300, -525), 90);
    pg.shape(l);
    pg.line(segment(c + QPointF(30, -425), c + QPointF(270, -512)));
    foodFace(pg, c + QPointF(-60, 20), 220, Look::Surprised);
    // A worm peeping out of a hole well inside the apple's side, its head clear of the skin's edge.
    const QPointF hole = c + QPointF(190, 190);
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
    // A round pizza on its round tray, one slice pulled out over the rim.
    const QPointF c(740, 600);
    pg.shape(circle(c, 540));
    // Toppings: pepperoni and an olive on every slice, a mushroom and a basil leaf in turn,
    // each cut and dropped a little differently (chosen once, drawn for the pizza and again for the slice).
    struct Slice { QPointF pep; double pr; QList<QPair<QPointF, QSizeF>> spots; QList<double> spotTurn;
                   QPointF m; double turn, len, leafA, leafB, leafW, cw, sw, stem; QPointF olive; double or_; };
    QList<Slice> slices;
    for (int i = 0; i < 6; ++i) {
        Slice t;
        const double a = i * 60 + 30;
        t.pep = polar(c, 300 + pg.rand(-12, 12), a - 10 + pg.rand(-4, 4));
        t.pr = pg.rand(54, 68);
        for (int k = 0; k < 3; ++k) {
            t.spots << qMakePair(polar(t.pep, t.pr * pg.rand(0.3, 0.55), k * 120 + pg.rand(0, 90) + i * 37), QSizeF(pg.rand(7, 11), pg.rand(5, 8)));
            t.spotTurn << pg.rand(0, 180);
        }
        t.m = polar(c, 175, a + pg.rand(-4, 4));
        t.turn = a + 90 + pg.rand(-18, 18);
        t.len = pg.rand(62, 82);
        t.leafA = pg.rand(-25, 25);
        t.leafB = pg.rand(-25, 25);
        t.leafW = pg.rand(40, 54);
        t.cw = pg.rand(56, 68);
        t.sw = pg.rand(50, 58);   // a stem wide enough to colour
        t.stem = pg.rand(64, 76);
        t.olive = polar(c, 350, a + 15 + pg.rand(-3, 3));
        t.or_ = pg.rand(40, 48);
        slices << t;
    }
    const auto pizza = [&] {
        pg.shape(circle(c, 482));
        // The cheese: a wavy edge inside the crust.
        QList<QPointF> edge;
        for (int i = 0; i < 36; ++i) edge << polar(c, 414 + (i % 2 ? 16 : -12), i * 10);
        pg.shape(smoothClosed(edge));
        // Six even slices, each cut where the crust is widest, so no crumbs of crust open beside the cuts.
        for (int i = 0; i < 6; ++i) pg.line(segment(c, polar(c, 482, i * 60)), kLine);
        for (int i = 0; i < 6; ++i) {
            const Slice &t = slices[i];
            const double a = i * 60 + 30;
            pg.shape(circle(t.pep, t.pr));
            for (int k = 0; k < 3; ++k) {
                const auto &[d, sz] = t.spots[k];
                pg.solid(rotated(ellipse(d, sz.width(), sz.height()), d, t.spotTurn[k]));
            }
            if (i % 2) {
                pg.shape(leaf(polar(t.m, t.len, a + 100 + t.leafA), polar(t.m, t.len, a - 80 + t.leafB), t.leafW));   // lying across the slice
            } else {
                // A mushroom slice: one outline of a domed cap over a short, flared stem.
                const double h = t.sw / 2;
                QPainterPath m;
                m.moveTo(-t.cw, 0);
                m.cubicTo(-t.cw, -t.cw * 1.2, t.cw, -t.cw * 1.2, t.cw, 0);
                m.quadTo(h + 6, 2, h, 14);
                m.quadTo(h - 4, t.stem * 0.6, h + 6, t.stem);
                m.quadTo(0, t.stem + 14, -h - 6, t.stem);
                m.quadTo(-h + 4, t.stem * 0.6, -h, 14);
                m.quadTo(-h - 6, 2, -t.cw, 0);
                m.closeSubpath();
                QTransform at;
                at.translate(t.m.x(), t.m.y());
                at.rotate(t.turn);
                pg.shape(at.map(m));
                pg.line(at.map(arc(QPointF(0, -4), t.cw * 0.62, 16, 200, 140)), kDetail);   // the gills, left open
            }
            pg.shape(circle(t.olive, t.or_), 12);
            pg.solid(circle(t.olive, t.or_ * 0.36));   // the olive's hole
        }
    };
    pizza();
    // The first slice lifted out: the tray shows where it was, the slice lies out over the rim.
    const auto sector = [&](double r) {
        QPainterPath p;
        p.moveTo(c);
        p.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, -60);
        p.closeSubpath();
        return p;
    };
    pg.painter().save();
    pg.painter().setPen(Qt::NoPen);
    pg.painter().setBrush(Qt::white);
    pg.painter().drawPath(sector(490));
    pg.painter().restore();
    for (const double deg : {0.0, 60.0}) pg.line(segment(c, polar(c, 482, deg)), kLine);
    const QPointF out = polar(QPointF(), 150, 30);
    pg.painter().save();
    pg.painter().translate(out);
    pg.shape(sector(482));
    pg.painter().setClipPath(sector(482), Qt::IntersectClip);
    pizza();
    pg.painter().restore();
    pg.line(sector(482).translated(out), kLine);
}

void burgerPage(Page &pg)
{
    const QPointF c(800, 640);
    plate(pg, QPointF(800, 1040), 700, 130);
    // From the bottom up, each layer a different shape so it can be named at a glance:
    // a flat bun, a thick bumpy patty, a cheese slice melting over it in drips,
    // a tomato band, frilly lettuce poking out past the bun, then the domed top.
    pg.shape(roundRect(QRectF(c.x() - 450, c.y() + 280, 900, 130), 60));   // bottom bun
    QList<QPointF> patty;   // a fat, lumpy patty, thicker than any other layer
    for (int i = 0; i <= 12; ++i) patty << c + QPointF(-420 + i * 70, 130 + (i % 2 ? -8 : 6));
    patty << c + QPointF(488, 222);
    for (int i = 12; i >= 0; --i) patty << c + QPointF(-420 + i * 70, 305 + (i % 3 ? 9 : -7));
    patty << c + QPointF(-488, 222);
    pg.shape(smoothClosed(patty));
    QPainterPath cheese;   // a soft slice melting over the patty, its corners sagging round
    cheese.moveTo(c + QPointF(-460, 88));
    cheese.lineTo(c + QPointF(460, 88));
    cheese.cubicTo(c + QPointF(500, 92), c + QPointF(512, 180), c + QPointF(478, 190));
    cheese.cubicTo(c + QPointF(452, 196), c + QPointF(440, 160), c + QPointF(410, 150));
    for (const auto &[x, depth] : {std::pair{300.0, 215.0}, std::pair{30.0, 195.0}, std::pair{-290.0, 208.0}}) {
        cheese.lineTo(c + QPointF(x + 45, 150));
        cheese.cubicTo(c + QPointF(x + 45, depth + 10), c + QPointF(x - 45, depth + 10), c + QPointF(x - 45, 150));
    }
    cheese.cubicTo(c + QPointF(-440, 160), c + QPointF(-452, 196), c + QPointF(-478, 190));
    cheese.cubicTo(c + QPointF(-512, 180), c + QPointF(-500, 92), c + QPointF(-460, 88));
    cheese.closeSubpath();
    pg.shape(cheese);
    pg.shape(roundRect(QRectF(c.x() - 440, c.y() + 5, 880, 100), 48));   // tomato
    QPainterPath lettuce;   // ruffled along its foot, its ends curling out past the bun
    lettuce.moveTo(c + QPointF(-470, -70));
    lettuce.lineTo(c + QPointF(470, -70));
    lettuce.quadTo(c + QPointF(530, -40), c + QPointF(505, 15));
    constexpr int ruffles = 10;
    for (int i = 0; i < ruffles; ++i) {
        const double x0 = 505 - i * 1010.0 / ruffles, x1 = x0 - 1010.0 / ruffles;
        lettuce.quadTo(c + QPointF((x0 + x1) / 2, 75), c + QPointF(x1, 15));
    }
    lettuce.quadTo(c + QPointF(-530, -40), c + QPointF(-470, -70));
    lettuce.closeSubpath();
    pg.shape(lettuce);
    QPainterPath top;
    top.moveTo(c + QPointF(-460, -50));
    top.cubicTo(c + QPointF(-470, -480), c + QPointF(470, -480), c + QPointF(460, -50));
    top.quadTo(c + QPointF(0, -22), c + QPointF(-460, -50));   // a soft, slightly rounded base
    top.closeSubpath();
    pg.shape(top, 12);
    for (int i = 0; i < 14; ++i) {
        const QPointF p = c + QPointF(-300 + (i % 5) * 150 + (i / 5 % 2) * 75, -300 + (i / 5) * 80);
        if (!top.contains(QRectF(p - QPointF(40, 40), QSizeF(80, 80)))) continue;
        if (std::abs(p.x() - c.x()) < 180 && p.y() > c.y() - 240) continue;   // the face
        seed(pg, p, 16, 60 + i * 25);
    }
    foodFace(pg, c + QPointF(0, -170), 200, Look::Yum);
    // A flag on a stick in the top.
    pg.shape(roundRect(QRectF(c.x() + 131, c.y() - 570, 54, 250), 22));   // a stick wide enough to colour
    QPainterPath flag;   // a swallow-tailed pennant rippling in the breeze
    flag.moveTo(c + QPointF(180, -565));
    flag.cubicTo(c + QPointF(250, -590), c + QPointF(310, -545), c + QPointF(390, -565));
    flag.lineTo(c + QPointF(345, -512));
    flag.lineTo(c + QPointF(390, -455));
    flag.cubicTo(c + QPointF(310, -435), c + QPointF(250, -480), c + QPointF(180, -455));
    flag.closeSubpath();
    pg.shape(flag);
    QPainterPath stripe;   // a broad band across it, so the flag takes two colours
    stripe.moveTo(c + QPointF(262, -574));
    stripe.quadTo(c + QPointF(272, -510), c + QPointF(262, -456));
    pg.line(stripe, kLine);
}

void iceCreamPage(Page &pg)
{
    // At the ice-cream counter: a wooden stand with holes in its top holds a tall
    // cone, a small cone and an ice lolly, each pushed down into its own hole.
    pg.shape(roundRect(QRectF(190, 1080, 1340, 70), 30));   // a shelf under the stand, its ends showing
    const double holeY = 905, faceTop = 862, faceFront = 950;
    pg.shape(polygon({QPointF(300, faceTop), QPointF(1420, faceTop), QPointF(1460, faceFront), QPointF(260, faceFront)}));
    pg.shape(roundRect(QRectF(260, faceFront, 1200, 1080 - faceFront + 6), 14));
    // A dark hole in the stand's top; whatever stands in it is drawn only down to the hole's middle.
    const auto inHole = [&](double x, double hw, const std::function<void()> &draw) {
        pg.solid(ellipse(QPointF(x, holeY), hw + 18, 20));
        pg.painter().save();
        pg.painter().setClipRect(QRectF(x - hw - 100, 0, 2 * hw + 200, holeY + 4));
        draw();
        pg.painter().restore();
    };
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
    // A waffle cone: a plain rim band, then a lattice of lines running parallel to the cone's
    // two sides, so every cell along a side is a full diamond rather than a crumb, on down
    // into the dark of the hole.
    const auto cone = [&](QPointF top, double hw, double h, double rim, int lines) {
        const QPainterPath body = polygon({top + QPointF(-hw, 0), top + QPointF(hw, 0), top + QPointF(0, h)});
        pg.shape(body);
        const double e = hw * (1 - rim / h);   // half width under the rim
        pg.painter().save();
        pg.painter().setClipPath(body, Qt::IntersectClip);
        pg.painter().setClipRect(QRectF(top.x() - hw, top.y(), 2 * hw, holeY - top.y() + 4), Qt::IntersectClip);
        for (int i = 1; i <= lines; ++i) {
            const QPointF from = top + QPointF(-e + i * 2 * e / (lines + 1), rim);
            for (const QPointF d : {QPointF(hw, h), QPointF(-hw, h)}) pg.line(segment(from - d, from + d));
        }
        pg.painter().restore();
        pg.line(body, kLine);
        pg.shape(body.intersected([&] { QPainterPath r; r.addRect(QRectF(top + QPointF(-hw - 20, -20), top + QPointF(hw + 20, rim))); return r; }()), kLine);
    };

    // The tall cone: three scoops and a cherry, a face on the bottom scoop.
    const QPointF top(470, 640);
    const double hw = 175, h = 500;
    inHole(top.x(), hw * (1 - (holeY - top.y()) / h), [&] { cone(top, hw, h, 130, 2); });
    const double k = 0.6;
    const auto P = [&](double x, double y) { return top + QPointF(x * k, y * k); };
    scoop(P(0, -40), 290 * k, 5);
    foodFace(pg, P(0, -110), 250 * k, Look::Giggle);
    const QPainterPath s2 = scoop(P(0, -330), 240 * k, 4);
    sprinkles(pg, s2.subtracted(ellipse(P(0, -330), 90 * k, 60 * k)), 10, 11);
    scoop(P(0, -570), 190 * k, 3);
    pg.line(arc(P(-70, -640), 60 * k, 45 * k, 160, 90), 8);
    QPainterPath stalk;
    stalk.moveTo(P(0, -840));
    stalk.cubicTo(P(10, -890), P(50, -905), P(90, -910));
    pg.line(stalk, 10);
    pg.shape(circle(P(0, -780), 65 * k));
    pg.line(arc(P(-18, -798), 28 * k, 28 * k, 200, 80), 7);

    // The small cone: one scoop with a wafer fan pushed into it.
    const QPointF top2(860, 712);
    inHole(top2.x(), 125 * (1 - (holeY - top2.y()) / 360), [&] { cone(top2, 125, 360, 90, 1); });
    pg.shape(polygon({top2 + QPointF(-20, -140), top2 + QPointF(60, -350), top2 + QPointF(140, -310), top2 + QPointF(50, -120)}));
    pg.line(segment(top2 + QPointF(35, -210), top2 + QPointF(108, -320)), 7);
    scoop(top2 + QPointF(0, -50), 140, 4);

    // The lolly: a rounded bar on a stick pushed into its hole, a bite gone from one corner.
    const QRectF bar(1040, 170, 360, 560);
    inHole(bar.center().x(), 40, [&] { pg.shape(roundRect(QRectF(bar.center().x() - 40, bar.bottom() - 60, 80, 260), 36)); });
    const QPainterPath bite = circle(bar.topRight() + QPointF(-20, 40), 70).united(circle(bar.topRight() + QPointF(-100, 0), 50));
    const QPainterPath lolly = roundRect(bar, 150).subtracted(bite);
    pg.shape(lolly, 11);
    pg.painter().save();
    pg.painter().setClipPath(lolly);
    pg.line(wave(bar.top() + 300, bar.left() - 20, bar.right() + 20, 26, 2.5), kLine);   // two flavours
    pg.painter().restore();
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
    pg.shape(roundRect(QRectF(base.x() - 40, base.y() - 200, 80, 160), 20));
    QPainterPath foot;   // a domed foot, the stem running down into its top
    foot.moveTo(base + QPointF(-220, 0));
    foot.cubicTo(base + QPointF(-120, -12), base + QPointF(-48, -30), base + QPointF(-42, -75));
    foot.lineTo(base + QPointF(42, -75));
    foot.cubicTo(base + QPointF(48, -30), base + QPointF(120, -12), base + QPointF(220, 0));
    foot.arcTo(QRectF(base.x() - 220, base.y() - 45, 440, 90), 0, -180);
    foot.closeSubpath();
    pg.shape(foot);
    QPainterPath glass;
    glass.moveTo(base + QPointF(-330, -820));
    glass.lineTo(base + QPointF(330, -820));
    glass.cubicTo(base + QPointF(300, -400), base + QPointF(220, -220), base + QPointF(0, -200));
    glass.cubicTo(base + QPointF(-220, -220), base + QPointF(-300, -400), base + QPointF(-330, -820));
    glass.closeSubpath();
    // Straw behind the cream, leaning out to the right, and a rolled wafer leaning left.
    // Its stripes slant across it from well below its rounded top, so none cuts off a crumb there.
    const QPointF pivot = base + QPointF(155, -700);
    const QPainterPath straw = rotated(roundRect(QRectF(base.x() + 120, base.y() - 1230, 70, 700), 20), pivot, 20);
    pg.shape(straw);
    pg.painter().save();
    pg.painter().setClipPath(straw, Qt::IntersectClip);
    for (double y = base.y() - 1230 + 80; y < base.y() - 560; y += 100)
        pg.line(rotated(segment(QPointF(base.x() + 110, y), QPointF(base.x() + 200, y + 52)), pivot, 20), 8);
    pg.painter().restore();
    pg.line(straw, kLine);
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
        // The rim drawn as a short drum, straight-sided, so its band keeps one depth all round.
        const double depth = bitten ? 38 : 40;
        const QPainterPath side = ellipse(b + QPointF(0, depth), r, r * 0.37).united(roundRect(QRectF(b.x() - r, b.y(), 2 * r, depth), 0))
                                      .united(cookie).subtracted(bite.translated(0, depth));   // the bitten wall shows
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
    pg.shape(roundRect(QRectF(c.x() - 110, topY - 170, 220, 130), 20));
    pg.line(segment(QPointF(c.x() - 100, topY - 110), QPointF(c.x() + 100, topY - 110)), 7);
    foodFace(pg, QPointF(c.x() + 40, 880 - 2 * 110 - 30), 150, Look::Content);
    // Berries on the plate and a fork.
    // They sit in the plate's well, leaning on the stack and on each other, clear of the rim.
    // Apart from each other and clearly in front of the bottom pancake, each its own size.
    for (const auto &[b, r, turn] : {std::tuple{QPointF(436, 948), 50.0, -80.0}, std::tuple{QPointF(572, 940), 58.0, -104.0},
                                     std::tuple{QPointF(700, 952), 44.0, -62.0}}) {
        pg.shape(circle(b, r));
        pg.solid(star(b + QPointF(r * 0.15, -r * 0.3), r * 0.32, r * 0.13, 5, turn));   // the star a blueberry has on top
    }
    pg.shape(forkShape(QPointF(925, 997), 128, 3, 85, 40, 290, 36));   // a fork lying on the plate
    // Steam curling up, each wisp rising and swaying its own way.
    for (const auto &[x, rise, sway] : {std::tuple{550.0, 175.0, 60.0}, std::tuple{800.0, 215.0, -45.0}, std::tuple{1040.0, 150.0, 75.0}}) {
        QPainterPath st;
        st.moveTo(x, topY - 205);
        st.cubicTo(x - sway, topY - 205 - rise * 0.25, x + sway, topY - 205 - rise * 0.6, x + sway * 0.3, topY - 205 - rise);
        pg.line(st, 12);
    }
    {   // A glass of juice standing on the table in front of the plate's right end, its thick foot showing.
        pg.shape(rotated(roundRect(QRectF(1458, 420, 46, 300), 20), QPointF(1481, 570), 12));   // the straw
        QPainterPath glass;
        glass.moveTo(1380, 560);
        glass.lineTo(1550, 560);
        glass.lineTo(1530, 1080);
        glass.quadTo(1528, 1110, 1500, 1110);
        glass.lineTo(1430, 1110);
        glass.quadTo(1402, 1110, 1400, 1080);
        glass.closeSubpath();
        pg.shape(glass);
        pg.painter().save();
        pg.painter().setClipPath(glass, Qt::IntersectClip);
        pg.line(segment(QPointF(1370, 640), QPointF(1560, 640)), kLine);    // the juice's top
        pg.line(segment(QPointF(1370, 1030), QPointF(1560, 1030)), kLine);  // the thick glass of its foot
        pg.painter().restore();
        pg.line(glass, kLine);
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
    cord.quadTo(800, 330, 1530, 60);   // sagging low, so no empty band opens above the melon
    pg.line(cord, kLine);
    for (const double x : {70.0, 1530.0}) pg.solid(circle(QPointF(x, 60), 20));   // hung from two nails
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
            pg.line(segment(l + QPointF(-40, 44), r + QPointF(40, 44)), kDetail);   // the rind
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
            const QPointF p = polar(c, 135 + row * 78, a);   // the outer row well inside the flesh, clear of the rind
            if (row == 0 && a > 50 && a < 130) continue;
            if (row == 1 && a > 72 && a < 108) continue;
            seed(pg, p, 18, a - 90);
        }
    foodFace(pg, c + QPointF(0, 120), 130, Look::Wink);
    // Two wedge slices on the blanket, leaning out, each with its curved rind; not a pair.
    struct Wedge { QPointF tip; double rr, lean, open; QList<QPointF> seeds; bool bitten; };
    const auto onCheck = [&](int i, double y) {
        const double t = (y - tl.y()) / (bl.y() - tl.y());
        const QPointF top = tl + (tr - tl) * (i / 6.0), bottom = bl + (br - bl) * (i / 6.0);
        return top + (bottom - top) * t;
    };
    // The tips sit in the middle of a check, so no line seems to run on out of one; one slice
    // big and leaning out, the other smaller and leaning the other way.
    const auto between = [&](int i, double y) { return (onCheck(i, y) + onCheck(i + 1, y)) / 2; };
    for (const Wedge &w : {Wedge{between(0, 900), 245, -8, 56, {QPointF(-26, 130), QPointF(24, 126), QPointF(-2, 84), QPointF(2, 160)}, false},
                           Wedge{between(5, 925), 210, 12, 62, {QPointF(-20, 122), QPointF(6, 96), QPointF(-30, 82)}, true}}) {
        const QPointF tip = w.tip;
        QPainterPath wedge;
        wedge.moveTo(tip);
        wedge.lineTo(polar(tip, w.rr, 90 + w.open / 2));
        wedge.arcTo(QRectF(tip.x() - w.rr, tip.y() - w.rr, w.rr * 2, w.rr * 2), 270 - w.open / 2, w.open);
        wedge.closeSubpath();
        if (w.bitten)   // someone has already had a bite from its side
            wedge = wedge.subtracted(circle(polar(tip, 80, 90 - w.open / 2), 30).united(circle(polar(tip, 114, 90 - w.open / 2), 22))).simplified();
        pg.shape(rotated(wedge, tip, w.lean));
        pg.line(rotated(arc(tip, w.rr - 54, w.rr - 54, 270 - w.open / 2, w.open), tip, w.lean), kDetail);
        for (const QPointF s : w.seeds)
            seed(pg, rotated(circle(tip + s, 1), tip, w.lean).boundingRect().center(), 11, w.lean);
    }
}

void donutPage(Page &pg)
{
    // A big iced donut standing up on a cake stand and facing us, a cherry on its crown,
    // with two different little treats resting on the plate beside it.
    const QPointF c(800, 530);
    const double R = 380, hole = 100;
    // The stand: a stem rising out of a domed foot, and a wide flat plate over the stem's top.
    pg.shape(polygon({QPointF(745, 1000), QPointF(855, 1000), QPointF(832, 1100), QPointF(768, 1100)}));
    QPainterPath foot;
    foot.moveTo(585, 1116);
    foot.cubicTo(690, 1108, 762, 1102, 768, 1085);
    foot.lineTo(832, 1085);
    foot.cubicTo(838, 1102, 910, 1108, 1015, 1116);
    foot.arcTo(QRectF(585, 1070, 430, 92), 0, -180);
    foot.closeSubpath();
    pg.shape(foot);
    pg.shape(ellipse(QPointF(800, 925), 700, 110));
    // A donut hole with a wavy cap of icing on the left...
    const QPointF b(318, 905);
    pg.shape(circle(b, 64));
    QPainterPath cap;
    cap.moveTo(b + QPointF(-80, -80));
    for (int i = 0; i <= 40; ++i) cap.lineTo(b + QPointF(-80 + i * 4.0, 8 + 11 * std::sin(i * kPi / 6.5)));
    cap.lineTo(b + QPointF(80, -80));
    cap.closeSubpath();
    pg.shape(cap.intersected(circle(b, 64)).simplified(), kDetail + 3);
    pg.solid(rotated(roundRect(QRectF(b.x() - 30, b.y() - 40, 26, 10), 5), b, -25));
    pg.solid(rotated(roundRect(QRectF(b.x() + 8, b.y() - 30, 26, 10), 5), b, 35));
    // ...and on the right a little pink cake with a single swirl of cream.
    const QPointF k(1290, 915);
    pg.shape(polygon({k + QPointF(-70, -40), k + QPointF(70, -40), k + QPointF(56, 32), k + QPointF(-56, 32)}));
    QPainterPath cream;
    cream.moveTo(k + QPointF(-84, -38));
    cream.cubicTo(k + QPointF(-88, -100), k + QPointF(-30, -112), k + QPointF(0, -150));
    cream.cubicTo(k + QPointF(30, -112), k + QPointF(88, -100), k + QPointF(84, -38));
    cream.closeSubpath();
    pg.shape(cream);
    pg.line(arc(k + QPointF(0, -66), 52, 26, 200, 140), kDetail);
    // The donut: a round ring standing on its edge, the hole straight through it.
    const QPainterPath ring = circle(c, R).subtracted(circle(c, hole));
    pg.shape(ring);
    // Icing over the front, its wavy edge dripping down the lower side.
    QList<QPointF> edge;
    for (int i = 0; i < 36; ++i) {
        const double a = i * 10.0;
        const double s = std::sin(a * kPi / 180);
        const double drip = (s > 0.3 && i % 3 == 0) ? 24 : 0;
        edge << polar(c, 322 + drip + (i % 2 ? 8 : -4), a);
    }
    const QPainterPath icing = smoothClosed(edge).subtracted(circle(c, hole));
    pg.shape(icing, kLine);
    pg.shape(circle(c, hole));
    // A cherry sat on the donut's crown, its stalk and a leaf curling up.
    const QPointF cherry(730, 118);
    QPainterPath stalk;
    stalk.moveTo(cherry + QPointF(8, -48));
    stalk.cubicTo(cherry + QPointF(14, -80), cherry + QPointF(36, -92), cherry + QPointF(62, -96));
    pg.line(stalk, 12);
    pg.shape(circle(cherry, 54));
    pg.line(arc(cherry + QPointF(-14, -14), 30, 30, 110, 70), kDetail);   // a shine
    pg.shape(leaf(cherry + QPointF(58, -96), cherry + QPointF(150, -84), 44));
    const QPointF face = c + QPointF(0, 205);
    foodFace(pg, face, 195, Look::Grin);
    // Sprinkles round the icing, clear of the face, the hole and the cherry.
    const QPainterPath icingInside = smoothClosed(edge).subtracted(circle(c, hole + 30));
    sprinkles(pg, icingInside, 24, 15, {ellipse(face + QPointF(0, 20), 170, 120), circle(cherry, 90)});
}

void breakfastPage(Page &pg)
{
    // Breakfast seen from above on a place mat: a plate with an egg, toast and
    // sausages, a fork, a cup of cocoa and a slice of orange.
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
    foodFace(pg, c + QPointF(120, -70), 96, Look::Sleepy);
    for (int i = 0; i < 2; ++i) {
        // One lying in front of the other, both at the same slant: no thin wedge between them.
        const QPainterPath s = rotated(roundRect(QRectF(c.x() - 250, c.y() + 140 + i * 62, 370, 80), 40), c + QPointF(-65, 180 + i * 62), -4);
        pg.shape(s);
    }
    // A fork beside the plate, well clear of its rim, pointing up the mat.
    pg.shape(rotated(forkShape(QPointF(214, 372), 168, 4, 120, 50, 330, 58), QPointF(214, 372), 90));
    // A cup of cocoa on its saucer, seen from above: the handle sticks out, marshmallows float in it.
    const QPointF g(1310, 322);   // the saucer well clear of the plate
    pg.shape(circle(g, 178));
    pg.shape(rotated(roundRect(QRectF(g.x() + 90, g.y() - 34, 120, 68), 30), g, -30));
    pg.shape(circle(g, 128));
    pg.line(circle(g, 100), kLine);
    for (const QPointF off : {QPointF(-42, -30), QPointF(44, -12), QPointF(-2, 46)}) pg.shape(circle(g + off, 28));   // round marshmallows, well apart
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
