// Angels, animals, butterflies, cute things, dragons.
#include "FiguresButterflies.h"
#include "FiguresFlora.h"
#include "FiguresDragons.h"
#include "PageTidy.h"
#include "Themes.h"
#include "FiguresAngels.h"
#include "FiguresAnimals.h"
#include "FiguresCute.h"
#include "Tube.h"

#include <array>
#include <cmath>

using namespace Draw;

namespace {

constexpr double kPi = 3.14159265358979323846;

void scatterStars(Page &pg, int n, double rMin, double rMax, QRectF area, const QList<QRectF> &avoid = {})
{
    QList<QPair<QPointF, double>> placed;
    for (int tries = 0; placed.size() < n && tries < 600; ++tries) {
        const double r = pg.rand(rMin, rMax);
        const QPointF c(pg.rand(area.left() + r, area.right() - r), pg.rand(area.top() + r, area.bottom() - r));
        bool clash = false;
        for (const QRectF &a : avoid)
            if (a.adjusted(-r - 20, -r - 20, r + 20, r + 20).contains(c)) clash = true;
        for (const auto &[q, rq] : placed)
            if (std::hypot(q.x() - c.x(), q.y() - c.y()) < r + rq + 40) clash = true;
        if (clash) continue;
        starShape(pg, c, r, r > 60);
        placed.append({c, r});
    }
}

// Zs rising from a sleeper, each a step further up and along.
void snores(Page &pg, QPointF at, double s, QPointF step)
{
    for (int i = 0; i < 3; ++i) {
        const double k = s * (1 + i * 0.35);
        const QPointF p = at + step * i;
        QPainterPath z;
        z.moveTo(p);
        z.lineTo(p + QPointF(k, 0));
        z.lineTo(p + QPointF(0, k));
        z.lineTo(p + QPointF(k, k));
        pg.line(z, kDetail + 1);
    }
}

} // namespace

QList<QImage> angels()
{
    using namespace Angels;
    QList<QImage> out;
    // A hill's edge across the page, drawn first so everything stands in front of it.
    const auto hill = [](Page &pg, double y, double amp, double phase) {
        pg.line(wave(y, -20, 1620, amp, 1.2, phase), kLine);
    };
    {   // Hello! A baby angel sitting on a cloud, waving, a heart balloon tied to her wrist.
        Page pg(kWide, kTall, 101);
        softCloud(pg, QPointF(250, 220), 380, 170, 3, 0.5);
        softCloud(pg, QPointF(800, 915), 1250, 440, 5, 1.0);   // deep enough that her feet hang in front of it
        Child a;
        a.s = 170;
        a.hair = Hair::Tuft;
        a.face.eyes = Eyes::Shiny;
        a.face.mouth = Mouth::Open;
        a.wingStyle = 0;
        a.wingLift = 16;   // spread out to the sides from her back
        a.wingRoot = 1.5;   // from behind her shoulders, below the head
        const double seat = 905;   // the hem on the cloud, the legs hanging over its front edge
        a.c = QPointF(760, seat - a.s * 2.45);
        a.rightHand = a.c + QPointF(a.s * 1.75, a.s * 1.6);   // short chubby arms, the elbow bent: the strings in her fist
        a.leftHand = a.c + QPointF(-a.s * 1.7, a.s * 1.85);   // out at her side, clear above the cloud
        // Three balloons on strings from her wrist: a heart, a round one and a long one.
        const QPointF heartAt(1370, 250), roundAt(1490, 570), longAt(1090, 170);
        a.held = [&] {
            for (const QPointF end : {heartAt + QPointF(0, 95), roundAt + QPointF(0, 95), longAt + QPointF(0, 115)}) {   // from inside each balloon, so no string stops short
                QPainterPath string;   // each string sways down from its balloon into her fist, fanning apart above it
                string.moveTo(end);
                string.quadTo((end + a.rightHand) / 2 + QPointF(30, 0), a.rightHand);
                pg.line(string, kDetail);
            }
            pg.shape(heart(heartAt, 120));
            pg.shape(ellipse(roundAt, 100, 115));
            pg.shape(ellipse(longAt, 72, 135));
        };
        sitting(pg, a, seat);
        out << pg.finish();
    }
    {   // Fast asleep on a cloud under a smiling moon.
        Page pg(kWide, kTall, 102);
        const QPointF moon(1300, 260);
        pg.shape(circle(moon, 150));
        for (const double sx : {-1.0, 1.0}) pg.line(arc(moon + QPointF(sx * 50, -10), 24, 16, 200, 140), 8);
        pg.line(arc(moon + QPointF(0, 45), 40, 24, 200, 140), 8);
        // A few big stars of the night, each its own size and tilt, clear of the moon and the cloud.
        for (const auto &[x, y, r, deg] : {std::tuple{680.0, 150.0, 62.0, -84.0}, std::tuple{930.0, 400.0, 50.0, -98.0},
                                           std::tuple{1500.0, 560.0, 48.0, -90.0}, std::tuple{110.0, 380.0, 46.0, -76.0},
                                           std::tuple{560.0, 420.0, 52.0, -94.0}})
            pg.shape(star(QPointF(x, y), r, r * 0.52, 5, deg));
        softCloud(pg, QPointF(800, 930), 1450, 400, 6, 1.0);
        sleeper(pg, QPointF(420, 785), 134);   // lying on top of the cloud, in front of it
        out << pg.finish();
    }
    {   // Two friends, a big one and a little one, hand in hand among the flowers.
        Page pg(kWide, kTall, 103);
        hill(pg, 768, 12, 0.2);   // behind the gown, the robe and the basket, below their hands
        // The big one an older girl, long in the body, a ponytail behind; the
        // little one a toddler with curls, looking up at her.
        Child big;
        big.s = 118;
        big.tall = 1.22;
        big.wide = 0.95;
        big.hair = Hair::Puffs;
        big.clothes = Clothes::Gown;
        big.face.eyes = Eyes::Lashes;
        big.face.nose = true;
        big.face.cheeks = false;
        big.face.turn = 0.35;
        big.wingStyle = 1;
        big.wingRoot = 1.35;   // behind her shoulders, spread out past her hair
        big.wingLift = 8;
        standOn(big, 560, 890);
        Child small;
        small.s = 108;
        small.tall = 0.96;
        small.wide = 1.08;
        small.hair = Hair::Braid;
        small.clothes = Clothes::Smock;
        small.face.eyes = Eyes::Dots;
        small.face.mouth = Mouth::Smile;
        small.face.nose = true;
        small.face.turn = -0.55;
        small.wingStyle = 2;   // small round wings, a little one's
        small.wingLift = 24;
        small.wingRoot = 1.3;
        standOn(small, 950, 950);
        const QPointF clasp(785, 690);   // out from her hip, clear of her gown: her arm reaches, his too
        big.rightHand = clasp + QPointF(-10, 0);
        small.leftHand = clasp + QPointF(10, 0);
        big.leftHand = big.c + QPointF(-big.s * 1.95, big.s * 2.45);   // held out from her side, the basket clear of the grass
        big.held = [&] {   // a basket on her arm, the hand round its handle
            const QPointF h = big.leftHand;
            const double rim = h.y() + 100;
            QPainterPath handle;
            handle.moveTo(h.x() - 72, rim + 20);
            handle.cubicTo(h.x() - 80, h.y() - 40, h.x() + 80, h.y() - 40, h.x() + 72, rim + 20);
            pg.line(handle, kLine);   // one strong line, no thin strip to colour
            QPainterPath basket;
            basket.moveTo(h.x() - 105, rim);
            basket.lineTo(h.x() + 105, rim);
            basket.cubicTo(h.x() + 100, rim + 70, h.x() + 70, rim + 95, h.x(), rim + 95);
            basket.cubicTo(h.x() - 70, rim + 95, h.x() - 100, rim + 70, h.x() - 105, rim);
            pg.shape(basket);
            pg.line(wave(rim + 45, h.x() - 94, h.x() + 94, 9, 2.5), kDetail);   // a band of weave
        };
        small.rightHand = small.c + QPointF(small.s * 2.05, small.s * 1.2);
        const QPointF tip = small.rightHand + QPointF(small.s * 0.6, -small.s * 1.3);
        small.held = [&] { starWand(pg, small.rightHand, tip, 60); };
        child(pg, big);
        child(pg, small);
        pg.shape(ellipse(clasp, 66, 54));   // two hands holding, one round shape over both
        // Flowers well below the hill's edge, their stems ending in the grass.
        // Two daisies of pointed petals, each with its own count and tilt.
        for (const auto &[x, y, r, n, tilt] : {std::tuple{210.0, 905.0, 92.0, 9, 8.0}, std::tuple{1390.0, 915.0, 100.0, 11, -6.0}}) {
            const double groundY = 1140;
            const QPointF head(x, y);
            pg.shape(tube(head, QPointF(x, groundY), 56));   // a stem ending in the grass, not cut by the page's edge
            pg.shape(leaf(QPointF(x, groundY - 30), QPointF(x + (tilt > 0 ? 1 : -1) * r * 1.3, groundY - 30 - r * 0.7), r * 0.55));
            QPainterPath petals;
            for (int i = 0; i < n; ++i) {
                const double a = (tilt + i * 360.0 / n) * kPi / 180;
                petals = petals.united(leaf(head, head + QPointF(std::cos(a), std::sin(a)) * r, r * 0.42));
            }
            pg.shape(petals.simplified());
            pg.shape(circle(head, r * 0.38));
        }
        out << pg.finish();
    }
    {   // Flying over the hills with a star wand.
        Page pg(kWide, kTall, 104);
        hill(pg, 1040, 24, 0.7);   // behind the cottage walls, well under their roofs
        puffCloud(pg, QPointF(260, 200), 440, 150, 5, 0.7);
        softCloud(pg, QPointF(1440, 590), 280, 130, 3, 2.6);
        // Below: a cottage, a round tree and a tall pine on the hill.
        {
            const QPointF base(300, 1150);   // house, tree and pine all stand on one line
            const double w = 250, h = 165;
            pg.shape(QRectF(base.x() - w / 2, base.y() - h, w, h));
            pg.shape(polygon({QPointF(base.x() - w * 0.62, base.y() - h + 6), QPointF(base.x(), base.y() - h - w * 0.55), QPointF(base.x() + w * 0.62, base.y() - h + 6)}));
            QPainterPath door;   // an arched door standing on the sill, not a box inside a box
            door.moveTo(base.x() - w * 0.36, base.y());
            door.lineTo(base.x() - w * 0.36, base.y() - h * 0.42);
            door.arcTo(QRectF(base.x() - w * 0.36, base.y() - h * 0.42 - w * 0.16, w * 0.32, w * 0.32), 180, -180);
            door.lineTo(base.x() - w * 0.04, base.y());
            pg.shape(door);
            pg.line(segment(QPointF(base.x() - w / 2, base.y()), QPointF(base.x() + w / 2, base.y())), kLine);   // the sill at full weight under the door too
            pg.shape(circle(QPointF(base.x() + w * 0.24, base.y() - h * 0.55), 40));
        }
        {   // the pine: three tiers of branches on a stout trunk
            const double px = 1340;
            pg.shape(roundRect(QRectF(px - 36, 980, 72, 170), 10));   // the hill passes behind it
            for (const auto &[top, half, foot] : {std::tuple{735.0, 115.0, 855.0}, std::tuple{805.0, 145.0, 930.0}, std::tuple{878.0, 175.0, 1000.0}})
                pg.shape(polygon({QPointF(px, top), QPointF(px + half, foot), QPointF(px - half, foot)}));
        }
        const double tx = 960;   // the tree off to the right, clear of her feet
        pg.shape(tube(QPointF(tx, 1114), QPointF(tx, 990), 72));
        QPainterPath crown;   // a round, leafy crown of five bumps on a tall trunk
        for (const auto &[x, y, r] : {std::tuple{0.0, 940.0, 85.0}, std::tuple{-85.0, 965.0, 62.0}, std::tuple{85.0, 965.0, 62.0},
                                      std::tuple{-55.0, 885.0, 62.0}, std::tuple{55.0, 885.0, 62.0}})
            crown = crown.united(circle(QPointF(tx + x, y - 45), r));   // its lowest bumps clear above the hill's edge
        pg.shape(crown.simplified());
        // Flying over the village, leaning into the wind: her wings spread high,
        // the wand held up ahead, the other arm out for balance, feet trailing.
        Child a;
        a.s = 130;
        a.c = QPointF(700, 300);
        a.hair = Hair::Bun;
        a.clothes = Clothes::Dress;
        a.face.mouth = Mouth::Smile;
        a.face.eyes = Eyes::Dots;
        a.face.freckles = true;
        a.face.turn = 0.35;
        a.wingStyle = 4;
        a.wingLift = 8;
        a.wingRoot = 1.5;   // from behind her shoulders, spread wide over the arms
        a.rightHand = a.c + QPointF(a.s * 2.3, a.s * 1.5);    // reaching ahead with the wand
        a.leftHand = a.c + QPointF(-a.s * 2.2, a.s * 1.5);    // held out behind for balance
        const QPointF wandTip = a.rightHand + QPointF(a.s * 1.15, -a.s * 0.85);
        a.held = [&] { starWand(pg, a.rightHand, wandTip, 62); };
        const QPointF mid = a.c + QPointF(0, a.s * 2);
        pg.painter().save();   // the whole child tipped forward, the way she flies
        pg.painter().translate(mid);
        pg.painter().rotate(14);
        pg.painter().translate(-mid);
        child(pg, a);
        pg.painter().restore();
        out << pg.finish();
    }
    {   // She pats the lamb's woolly back while it sniffs a tulip.
        Page pg(kWide, kTall, 105);
        hill(pg, 560, 16, 0.4);   // far off behind them, at the height of her eyes
        {   // A sun of its own: a round face in a ring of seven fat rays, one outline.
            const QPointF sc(1300, 230);
            pg.shape(star(sc, 225, 112, 7, -64));
            pg.shape(circle(sc, 132));
            for (const double sx : {-1.0, 1.0}) pg.line(arc(sc + QPointF(sx * 46, -22), 20, 14, 200, 140), 9);
            pg.line(arc(sc + QPointF(0, 30), 50, 34, 200, 140), 9);
        }
        const double ground = 1120;
        Child a;
        a.s = 150;
        a.hair = Hair::Bob;
        a.clothes = Clothes::Robe;
        a.cut = 1;
        a.face.turn = 0.55;
        a.face.nose = true;
        a.face.mouth = Mouth::Open;
        a.wingStyle = 3;
        a.wingLift = 0;
        a.wingRoot = 1.4;   // behind her shoulders, the arms clear below the feathers
        standOn(a, 400, ground);
        // The lamb beside her, turned away towards the tulip, its back under her hand.
        const double ls = 178;
        const QPointF lc(925, ground - ls * 1.2);
        pg.painter().save();   // the lamb faces right
        pg.painter().translate(lc.x(), 0);
        pg.painter().scale(-1, 1);
        pg.painter().translate(-lc.x(), 0);
        lamb(pg, lc, ls, ground);
        pg.painter().restore();
        a.rightHand = lc + QPointF(-ls * 0.95, -ls * 0.68);   // flat on the wool of its back, an easy reach
        a.leftHand = a.c + QPointF(-a.s * 1.7, a.s * 1.95);   // out at her side, the elbow bent, clear of the robe
        child(pg, a);
        bellFlower(pg, QPointF(1475, 1000), 1160, 80);
        out << pg.finish();
    }
    {   // Blowing a trumpet on a cloud, the notes floating away.
        Page pg(kWide, kTall, 106);
        softCloud(pg, QPointF(640, 1070), 1150, 260, 5, 0.9);   // her shoes on its crown
        softCloud(pg, QPointF(1395, 1030), 330, 170, 3, 2.0);
        {   // a round little bird on the small cloud, singing along
            const QPointF b(1375, 960);   // nestled in the cloud's top, its beak clear of the page edge
            pg.shape(leaf(b + QPointF(-85, 0), b + QPointF(-185, -60), 62));   // tail
            pg.shape(ellipse(b, 112, 84));
            pg.shape(leaf(b + QPointF(45, -5), b + QPointF(-70, 30), 70));   // wing folded back
            const QPointF h = b + QPointF(85, -80);
            pg.shape(polygon({h + QPointF(45, -30), h + QPointF(128, -2), h + QPointF(45, 30)}));   // a beak big enough to colour
            pg.shape(circle(h, 64));
            pg.solid(ellipse(h + QPointF(22, -10), 10, 14));
        }
        trumpeter(pg, QPointF(520, 440), 140, 1010);
        // Notes of its own: round heads, stems, a flag or a bar.
        const auto note = [&](QPointF head, double k, bool pair) {
            pg.line(segment(head + QPointF(k * 0.4, 0), head + QPointF(k * 0.4, -k * 1.6)), 14);
            if (pair) {
                pg.line(segment(head + QPointF(k * 1.6, -k * 0.25), head + QPointF(k * 1.6, -k * 1.85)), 14);
                pg.shape(polygon({head + QPointF(k * 0.4, -k * 1.6), head + QPointF(k * 1.6, -k * 1.85), head + QPointF(k * 1.6, -k * 1.3), head + QPointF(k * 0.4, -k * 1.05)}));
                pg.shape(rotated(ellipse(head + QPointF(k * 1.2, -k * 0.25), k * 0.48, k * 0.34), head + QPointF(k * 1.2, -k * 0.25), -20));
            } else {
                // a flag sweeping down from the stem's top, tapering, wide enough to colour near the stem
                const QPointF top = head + QPointF(k * 0.4, -k * 1.6);
                QPainterPath flag;
                flag.moveTo(top);
                flag.cubicTo(top + QPointF(k * 0.25, k * 0.35), top + QPointF(k * 1.0, k * 0.45), top + QPointF(k * 0.8, k * 1.15));
                flag.cubicTo(top + QPointF(k * 0.7, k * 0.8), top + QPointF(k * 0.3, k * 0.75), top + QPointF(0, k * 0.7));
                flag.closeSubpath();
                pg.shape(flag);
            }
            pg.shape(rotated(ellipse(head, k * 0.48, k * 0.34), head, -20));
        };
        note(QPointF(1250, 340), 100, false);   // heads big enough to colour
        note(QPointF(1320, 640), 88, true);
        note(QPointF(1070, 180), 82, false);
        note(QPointF(1100, 780), 80, false);
        out << pg.finish();
    }
    {   // Watering the flowers.
        Page pg(kWide, kTall, 107);
        hill(pg, 690, 14, 1.1);   // behind her tunic and the can, so her feet stand in the grass
        puffCloud(pg, QPointF(1280, 190), 320, 150, 3, 1.2);   // in the open sky over the flowers
        Child a;
        a.c = QPointF(460, 310);
        a.s = 130;
        a.hair = Hair::Bun;
        a.clothes = Clothes::Tunic;
        a.cut = 1;   // a long tunic, belted low
        a.tall = 1.1;
        a.wingStyle = 1;
        a.wingLift = 6;   // spread out to the sides, so her back shows between them
        a.leftHand = a.c + QPointF(-a.s * 1.8, a.s * 2.05);   // held out from the side, no sliver against the tunic
        // The can hangs from her hand by the handle on its top and tips forward,
        // its body swinging back under her hand; the spout rises from its lower
        // front to the rose, and the water runs from there onto the nearer flower.
        a.rightHand = a.c + QPointF(a.s * 3.0, a.s * 1.5);
        const QPointF grip = a.rightHand, body = grip + QPointF(12, 175);
        QTransform tip;
        tip.translate(grip.x(), grip.y());
        tip.rotate(30);
        tip.translate(-grip.x(), -grip.y());
        const QPointF spoutEnd = body + QPointF(245, -120);
        const QPointF rose = tip.map(spoutEnd);
        a.held = [&] {
            QPainterPath handle;
            handle.moveTo(body + QPointF(-75, -75));
            handle.cubicTo(body + QPointF(-75, -205), body + QPointF(75, -205), body + QPointF(75, -75));
            pg.shape(tip.map(tube(handle, 44)));
            pg.shape(tip.map(tube(body + QPointF(60, 45), spoutEnd, 46)));
            pg.shape(tip.map(roundRect(QRectF(body + QPointF(-115, -85), QSizeF(230, 175)), 38)));
            pg.line(tip.map(wave(body.y() + 5, body.x() - 104, body.x() + 104, 10, 2)), kDetail);   // a band round the can
            const QPointF dir = spoutEnd - body - QPointF(60, 45);
            pg.shape(tip.map(rotated(ellipse(spoutEnd, 24, 52), spoutEnd, std::atan2(dir.y(), dir.x()) * 180 / kPi)));   // the rose
            // A big drop falling from the rose onto the flower, clear of both.
            const QPointF d(rose.x() + 50, 828);
            pg.shape(leaf(d + QPointF(0, 42), d + QPointF(0, -42), 58));
        };
        childBack(pg, a);
        // The water falls on the nearer flower.
        // Four flowers, each its own count of petals and size, the stems ending in the grass.
        starFlower(pg, QPointF(rose.x() + 60, 1010), 1140, 84, true, 5);   // stems long enough that the leaves stay clear of the petals
        starFlower(pg, QPointF(rose.x() + 300, 940), 1140, 78, true, 4);
        starFlower(pg, QPointF(170, 925), 1140, 76, false, 6);   // still waiting for their turn
        starFlower(pg, QPointF(660, 975), 1140, 70, true, 7);
        out << pg.finish();
    }
    {   // Two little ones swinging a flower garland between them on a cloud.
        Page pg(kWide, kTall, 108);
        softCloud(pg, QPointF(800, 150), 460, 160, 2, 1.3);   // one cloud high between their halos
        softCloud(pg, QPointF(800, 985), 1500, 330, 5, 2.2);   // they both stand on it, feet well inside its top, their legs in front of its rolls
        // A chubby curly-haired toddler and a tall girl with long hair, the garland swinging
        // between their hands.
        Child a;
        a.s = 128;
        a.tall = 0.82;
        a.wide = 1.12;
        a.hair = Hair::Curls;
        a.clothes = Clothes::Robe;
        a.face.eyes = Eyes::Closed;   // laughing, eyes screwed shut
        a.face.mouth = Mouth::Smile;
        a.face.turn = 0.45;
        a.wingStyle = 2;
        a.wingLift = 10;
        a.wingRoot = 1.5;   // behind the shoulders, both arms clear below
        standOn(a, 370, 1095);
        Child b;
        b.s = 116;
        b.tall = 1.18;
        b.wide = 0.96;
        b.hair = Hair::Pigtails;
        b.clothes = Clothes::Dress;
        b.face.eyes = Eyes::Lashes;
        b.face.mouth = Mouth::Smile;
        b.face.turn = -0.45;
        b.wingStyle = 4;
        b.wingLift = 14;
        b.wingRoot = 1.55;
        standOn(b, 1230, 1080);
        a.rightHand = a.c + QPointF(a.s * 1.9, a.s * 1.0);    // out at her side, the garland's end in her fist
        a.leftHand = a.c + QPointF(-a.s * 1.85, a.s * 1.45);    // out for balance, the elbow bent
        b.leftHand = b.c + QPointF(-b.s * 1.9, b.s * 1.75);    // out at her side, holding the other end
        b.rightHand = b.c + QPointF(b.s * 1.95, b.s * 1.7);    // a short arm, the hand out near her hip
        const QPointF from = a.rightHand, to = b.leftHand;
        const QPointF dip((from.x() + to.x()) / 2, std::max(from.y(), to.y()) + 50);   // a shallow swing, clear of the cloud
        QPainterPath rope;
        rope.moveTo(from);
        rope.quadTo(dip, to);
        // The garland is one outline, a thick cord and its flowers together, so no thin
        // strips of cord are left between the flowers; a round middle in each flower.
        const auto garland = [&](int firstFlower, double fromT) {
            QPainterPath cord;
            for (int k = 0; k <= 32; ++k) {
                const double t = fromT + (1 - fromT) * k / 32.0;
                const QPointF p = rope.pointAtPercent(rope.percentAtLength(rope.length() * t));
                if (k == 0) cord.moveTo(p); else cord.lineTo(p);
            }
            QPainterPath g = tube(cord, 40);
            QList<QPair<QPointF, double>> middles;
            for (int i = firstFlower; i <= 3; ++i) {   // three big flowers, each its own shape of petals
                const double t = i / 4.0;
                const QPointF m = rope.pointAtPercent(rope.percentAtLength(rope.length() * t));   // evenly along it
                const int petals = 5 + i % 2;
                const double r = 42 + 5 * (i % 3);
                for (int k = 0; k < petals; ++k) {
                    const double ang = 2 * 3.14159265358979 * k / petals + i;
                    g = g.united(circle(m + QPointF(std::cos(ang), std::sin(ang)) * r * 0.55, r * 0.7));
                }
                middles.append({m, r * 0.6});
            }
            pg.shape(g.simplified());
            for (const auto &[m, r] : middles) pg.shape(circle(m, r));
        };
        a.held = [&] { garland(1, 0); };     // over her wing, under her arm: her hand closes round its end
        b.held = [&] { garland(3, 0.68); };   // its other end again, over the tall girl's arm, the seam inside the last flower
        child(pg, a);
        child(pg, b);
        out << pg.finish();
    }
    return out;
}

namespace {

// A window with curtains tied back, for pages indoors.
void curtainedWindow(Page &pg, QRectF r)
{
    pg.shape(r);
    pg.line(segment(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom())));
    pg.line(segment(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())));
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? r.left() : r.right();
        QPainterPath c;
        c.moveTo(x - side * 30, r.top() - 30);
        c.lineTo(x + side * r.width() * 0.3, r.top() - 30);
        c.cubicTo(QPointF(x + side * r.width() * 0.1, r.center().y()), QPointF(x + side * r.width() * 0.05, r.bottom()),
                  QPointF(x + side * 20, r.bottom() + 40));
        c.lineTo(x - side * 60, r.bottom() + 40);
        c.closeSubpath();
        pg.shape(c);
    }
    // The rod overlaps the window's top, so no sliver opens between them.
    pg.shape(roundRect(QRectF(r.left() - 60, r.top() - 45, r.width() + 120, 58), 24));
}

// A stretch of wooden fence: pointed posts joined by two broad rails that end
// at the outer posts, so no stub of rail hangs past them.
void fence(Page &pg, double top, double bottom, const QList<double> &posts)
{
    const double w = 70, rail = 50;
    for (const double y : {top + 50, top + 180})
        pg.shape(QRectF(posts.first() + 10, y, posts.last() - posts.first() + w - 20, rail));
    for (const double x : posts)
        pg.shape(polygon({QPointF(x, bottom), QPointF(x, top + 40), QPointF(x + w / 2, top), QPointF(x + w, top + 40), QPointF(x + w, bottom)}));
}

void palm(Page &pg, QPointF base, double h)
{
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(-40, 0));
    trunk.cubicTo(base + QPointF(-30, -h * 0.5), base + QPointF(20, -h * 0.8), base + QPointF(40, -h));
    trunk.lineTo(base + QPointF(80, -h));
    trunk.cubicTo(base + QPointF(60, -h * 0.8), base + QPointF(40, -h * 0.5), base + QPointF(40, 0));
    trunk.closeSubpath();
    pg.shape(trunk);
    // Rings only inside the trunk, so none pokes past its outline.
    pg.painter().save();
    pg.painter().setClipPath(trunk);
    for (int i = 1; i < 5; ++i) pg.line(arc(base + QPointF(i * 13.0 - 5, -h * i / 6.0), 70, 16, 200, 140), kDetail);   // none close under the crown
    pg.painter().restore();
    // Long fronds arching out of the crown and drooping at the tips, each with a rib down its
    // middle; joined in one crown so no slivers open where they meet.
    const QPointF top = base + QPointF(60, -h);
    QPainterPath crown;
    QList<QPainterPath> ribs;
    for (const auto &[tx, ty, w] : {std::tuple{-0.52, 0.26, 0.075}, std::tuple{-0.4, -0.02, 0.068}, std::tuple{0.4, -0.02, 0.068},
                                    std::tuple{0.52, 0.24, 0.075}}) {
        const QPointF tip = top + QPointF(tx, ty) * h, ctrl = top + QPointF(tx * 0.5, std::min(ty, 0.0) - 0.11) * h;
        QPainterPath mid(top);
        mid.quadTo(ctrl, tip);
        QList<QPointF> edge, back;
        for (int k = 0; k <= 10; ++k) {
            const double t = k / 10.0;
            const QPointF at = mid.pointAtPercent(t);
            const double a = mid.angleAtPercent(t) * M_PI / 180;
            const QPointF n(std::sin(a), std::cos(a));   // across the frond
            const double half = w * h * std::pow(std::sin(M_PI * std::min(0.98, 0.12 + t * 0.88)), 0.6);
            edge << at + n * half;
            back.prepend(at - n * half);
        }
        crown = crown.united(smoothClosed(edge + back));
        QPainterPath rib;
        for (int k = 2; k <= 8; ++k) k == 2 ? rib.moveTo(mid.pointAtPercent(k / 10.0)) : rib.lineTo(mid.pointAtPercent(k / 10.0));
        ribs << rib;
    }
    pg.shape(crown.simplified());
    for (const QPainterPath &r : ribs) pg.line(r, kDetail);
    for (const QPointF d : {QPointF(-44, 12), QPointF(44, 12), QPointF(0, 52)}) pg.shape(circle(top + d, h * 0.05));   // coconuts over the crown's heart
    // A tuft of grass round the foot of the trunk.
    QPainterPath tuft = ellipse(base + QPointF(0, -2), 102, 20);   // a low round clump, no flat box under it
    for (const double dx : {-80.0, -45.0, -10.0, 30.0, 70.0})
        tuft = tuft.united(leaf(base + QPointF(dx, 8), base + QPointF(dx * 1.6, -95 + std::abs(dx) * 0.4), 34));
    // Filled in low down between the blades, so no pinhole is left where two of them cross.
    tuft = tuft.united(polygon({base + QPointF(-95, -10), base + QPointF(-70, -48), base + QPointF(70, -48), base + QPointF(95, -10)}));
    pg.shape(tuft.simplified());
}

// A leafy tree of the bear's wood: a trunk with two boughs under a lumpy crown,
// and a beehive hanging from the crown.
void honeyTree(Page &pg, QPointF base, double h)
{
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(-h * 0.13, 0));
    trunk.quadTo(base + QPointF(-h * 0.06, -h * 0.05), base + QPointF(-h * 0.06, -h * 0.3));
    trunk.lineTo(base + QPointF(-h * 0.2, -h * 0.55));
    trunk.lineTo(base + QPointF(-h * 0.12, -h * 0.58));
    trunk.lineTo(base + QPointF(0, -h * 0.52));   // the fork hides inside the crown: no wedge under it
    trunk.lineTo(base + QPointF(h * 0.14, -h * 0.6));
    trunk.lineTo(base + QPointF(h * 0.2, -h * 0.55));
    trunk.lineTo(base + QPointF(h * 0.06, -h * 0.3));
    trunk.quadTo(base + QPointF(h * 0.06, -h * 0.05), base + QPointF(h * 0.13, 0));
    trunk.closeSubpath();
    pg.shape(trunk);
    QList<QPointF> crown;
    const QPointF cc = base + QPointF(0, -h * 0.74);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * kPi / 14, k = i % 2 ? 0.87 : 1.0;
        crown << cc + QPointF(std::cos(a) * h * 0.4 * k, std::sin(a) * h * 0.27 * k);
    }
    pg.shape(smoothClosed(crown));
}

// A straw beehive standing on the ground: a dome in bands with a dark door.
void skep(Page &pg, QPointF foot, double w)
{
    QPainterPath dome;
    dome.moveTo(foot + QPointF(-w / 2, 0));
    dome.cubicTo(foot + QPointF(-w * 0.62, -w * 0.9), foot + QPointF(-w * 0.3, -w * 1.2), foot + QPointF(0, -w * 1.2));
    dome.cubicTo(foot + QPointF(w * 0.3, -w * 1.2), foot + QPointF(w * 0.62, -w * 0.9), foot + QPointF(w / 2, 0));
    dome.closeSubpath();
    pg.shape(dome);
    pg.painter().save();
    pg.painter().setClipPath(dome);
    for (int i = 1; i < 4; ++i) pg.line(arc(foot + QPointF(0, -w * 0.28 * i - w * 0.2), w * 0.8, w * 0.18, 200, 140), kLine);   // the lowest band as wide as the rest
    pg.solid(ellipse(foot, w * 0.15, w * 0.16));   // the bees' door, an arch on the ground
    pg.painter().restore();
    pg.line(dome, kLine);
}

// A plump bee flying to the left: both wings one shape, one broad dark stripe.
void bee(Page &pg, QPointF c, double tilt)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(tilt);
    t.scale(1.25, 1.25);
    pg.shape(t.map(ellipse(QPointF(-2, -58), 34, 28).united(ellipse(QPointF(36, -52), 30, 26)).simplified()));
    const QPainterPath body = t.map(ellipse(QPointF(0, 0), 62, 40));
    pg.shape(body);
    pg.painter().save();
    pg.painter().setClipPath(body);
    pg.solid(t.map(roundRect(QRectF(-4, -44, 20, 88), 4)));
    pg.painter().restore();
    pg.solid(t.map(circle(QPointF(-36, -8), 8)));
}

} // namespace

QList<QImage> animals()
{
    QList<QImage> out;
    {   // A cat on a rug by the window, with a ball of wool.
        Page pg(kWide, kTall, 201);
        // The wall's foot, well above the rug, passing behind the cat: none of it in the loop of its tail.
        pg.line(segment(QPointF(-20, 750), QPointF(640, 750)));
        pg.line(segment(QPointF(1128, 750), QPointF(1620, 750)));
        curtainedWindow(pg, QRectF(110, 170, 300, 380));
        pg.shape(ellipse(QPointF(800, 1000), 620, 150));
        pg.line(ellipse(QPointF(800, 1000), 520, 110));
        Beasts::cat(pg, QPointF(780, 410), 190);
        const QPointF ball(1340, 930);
        pg.shape(circle(ball, 120));
        pg.painter().save();   // the strands wind round inside the ball only
        pg.painter().setClipPath(circle(ball, 118));
        pg.line(arc(ball + QPointF(-40, 0), 95, 150, -70, 140));
        pg.line(arc(ball + QPointF(0, 45), 150, 95, 20, 140));
        pg.painter().restore();
        QPainterPath wool;
        wool.moveTo(ball + QPointF(-110, 50));
        wool.cubicTo(ball + QPointF(-180, 110), ball + QPointF(-260, 60), ball + QPointF(-340, 100));   // ends inside the rug's inner ring, cutting nothing off
        pg.line(wool, 8);
        out << pg.finish();
    }
    {   // A dog by its kennel, with a bone.
        Page pg(kWide, kTall, 202);
        hills(pg, 960, 20, 2);   // passing behind the paws, never just grazing them
        const QRectF k(1050, 470, 460, 520);
        pg.shape(QRectF(k.left(), k.top() + 170, k.width(), k.height() - 170));
        {   // The roof: two thick boards meeting at the ridge, overhanging the walls.
            const QPointF ridge = k.topLeft() + QPointF(k.width() / 2, 0);
            pg.shape(polygon({QPointF(k.left() - 60, k.top() + 200), ridge, QPointF(k.right() + 60, k.top() + 200),
                              QPointF(k.right() + 20, k.top() + 250), ridge + QPointF(0, 60), QPointF(k.left() - 20, k.top() + 250)}));
        }
        {   // a round-topped door, its sides straight down to the floor
            QPainterPath door(QPointF(k.center().x() - 110, k.bottom()));
            door.lineTo(k.center().x() - 110, k.top() + 400);
            door.arcTo(QRectF(k.center().x() - 110, k.top() + 290, 220, 220), 180, -180);
            door.lineTo(k.center().x() + 110, k.bottom());
            door.closeSubpath();
            pg.shape(door);
        }
        pg.shape(roundRect(QRectF(k.center().x() - 90, k.top() + 200, 180, 60), 10));
        Beasts::dog(pg, QPointF(600, 690), 200);
        {   // A striped ball flying up for the dog to chase, and a puffy cloud.
            const QPointF b(215, 190);   // low enough that its flight lines stay well inside the page
            const QPainterPath ball = circle(b, 85);
            pg.shape(ball);
            pg.painter().save();
            pg.painter().setClipPath(ball);
            pg.line(arc(b + QPointF(-150, 0), 120, 160, -60, 120), kLine);
            pg.line(arc(b + QPointF(150, 0), 120, 160, 120, 120), kLine);
            pg.painter().restore();
            for (int i = 0; i < 3; ++i) pg.line(arc(b, 125 + i * 36, 125 + i * 36, 5 + i * 3, 40), kDetail);
            QPainterPath puff;
            for (const auto &[c, r] : {std::pair{QPointF(900, 200), 80.0}, std::pair{QPointF(1010, 160), 105.0}, std::pair{QPointF(1130, 205), 75.0},
                                       std::pair{QPointF(1000, 250), 80.0}})
                puff = puff.united(circle(c, r));
            pg.shape(puff.simplified());
        }
        {   // the bone: one outline round its shaft and knobbly ends
            QPainterPath bone = roundRect(QRectF(230, 1085, 260, 70), 35);
            for (const QPointF e : {QPointF(230, 1095), QPointF(230, 1145), QPointF(490, 1095), QPointF(490, 1145)}) bone = bone.united(circle(e, 34));
            pg.shape(bone.simplified());
        }
        out << pg.finish();
    }
    {   // A rabbit in the vegetable patch.
        Page pg(kWide, kTall, 203);
        hills(pg, 700, 25, 3);   // behind the carrot tops, not through them
        struct Sprout { double lean, reach, fat; QList<double> fronds; };
        const Sprout sprouts[3] = {{8, 165, 48, {-114, -90, -66}}, {4, 140, 40, {-104, -76}}, {0, 200, 58, {-126, -102, -78, -54}}};
        for (int i = 0; i < 3; ++i) {
            // A carrot growing, each its own: a green top of two to four fronds, the orange
            // shoulder standing out of a heap of soil.
            const Sprout &sp = sprouts[i];
            const QPointF top(1110 + i * 170, 900 + (i % 2) * 60);
            for (const double a : sp.fronds)   // fanned from apart at the shoulder, so no slivers between them
                pg.shape(leaf(polar(top + QPointF(0, 20), 30, a + sp.lean), polar(top + QPointF(0, 20), sp.reach, a + sp.lean), 42));
            const double f = sp.fat;
            QPainterPath carrot;
            carrot.moveTo(top + QPointF(-f, 30));
            carrot.cubicTo(top + QPointF(-f - 4, -22), top + QPointF(f + 4, -22), top + QPointF(f, 30));
            carrot.lineTo(top + QPointF(14, 150));   // the tip hidden in the soil
            carrot.lineTo(top + QPointF(-14, 150));
            carrot.closeSubpath();
            pg.shape(carrot);
        }
        // One long raised bed of soil along the row, low enough that a good length of each carrot shows.
        pg.shape(smoothClosed({QPointF(1000, 1150), QPointF(1005, 1070), QPointF(1110, 1036), QPointF(1200, 1080), QPointF(1280, 1094),
                               QPointF(1370, 1076), QPointF(1450, 1036), QPointF(1560, 1064), QPointF(1575, 1150), QPointF(1290, 1165)}));
        {   // A watering can standing in the patch.
            const QRectF can(180, 900, 240, 220);
            pg.shape(tube(QPointF(can.left() + 20, can.top() + 150), QPointF(can.left() - 110, can.top() + 10), 50));   // spout
            pg.shape(ellipse(QPointF(can.left() - 115, can.top() + 5), 38, 26));   // its rose
            QPainterPath handle = arc(QPointF(can.center().x() + 20, can.top()), 90, 90, 0, 180);
            pg.shape(tube(handle, 44));
            pg.shape(roundRect(can, 40));
            pg.line(segment(QPointF(can.left(), can.top() + 60), QPointF(can.right(), can.top() + 60)));
        }
        Beasts::rabbit(pg, QPointF(740, 730), 195);
        // A carrot it has pulled up.
        pg.shape(leaf(QPointF(820, 1085), QPointF(940, 1020), 44));
        pg.shape(leaf(QPointF(820, 1085), QPointF(950, 1125), 44));
        pg.shape(polygon({QPointF(600, 1066), QPointF(830, 1048), QPointF(830, 1122), QPointF(600, 1106)}).united(circle(QPointF(602, 1086), 20)).simplified());   // a blunt tip, no sliver
        out << pg.finish();
    }
    {   // A bear with a honey pot and the sun.
        Page pg(kWide, kTall, 204);
        hills(pg, 1020, 35, 4);
        honeyTree(pg, QPointF(1360, 1080), 560);   // its foot well down in front of the ground line
        skep(pg, QPointF(1140, 1050), 215);
        bee(pg, QPointF(1045, 640), -10);   // two bees out from the hive
        bee(pg, QPointF(1480, 410), 12);
        {   // two soft clouds, each of its own shape: a tall heap and a long low one
            QPainterPath heap, low;
            for (const auto &[d, r] : {std::pair{QPointF(-110, 20), 70.0}, std::pair{QPointF(-20, -25), 95.0}, std::pair{QPointF(90, 0), 80.0},
                                       std::pair{QPointF(0, 45), 75.0}, std::pair{QPointF(160, 35), 55.0}})
                heap = heap.united(circle(QPointF(1180, 170) + d, r));
            for (const auto &[d, r] : {std::pair{QPointF(-120, 12), 46.0}, std::pair{QPointF(-55, -10), 60.0}, std::pair{QPointF(25, -2), 55.0},
                                       std::pair{QPointF(95, 10), 44.0}})
                low = low.united(circle(QPointF(230, 190) + d, r));
            low = low.united(ellipse(QPointF(220, 215), 140, 34));   // one smooth underside
            pg.shape(heap.simplified());
            pg.shape(low.simplified());
        }
        Beasts::bear(pg, QPointF(720, 370), 190, [&](QPointF lap) {
            // A honey pot with honey running over its rim.
            pg.shape(roundRect(QRectF(lap.x() - 130, lap.y() - 110, 260, 230), 90));
            pg.shape(roundRect(QRectF(lap.x() - 100, lap.y() - 150, 200, 95), 16));   // a deep rim, its foot hidden under the honey
            QPainterPath drip;
            drip.moveTo(lap + QPointF(-122, -70));
            drip.lineTo(lap + QPointF(122, -70));
            drip.cubicTo(lap + QPointF(122, 0), lap + QPointF(70, 0), lap + QPointF(60, -50));
            drip.cubicTo(lap + QPointF(45, 40), lap + QPointF(-15, 40), lap + QPointF(-15, -50));
            drip.cubicTo(lap + QPointF(-45, -10), lap + QPointF(-115, -10), lap + QPointF(-122, -70));
            pg.shape(drip);
        });
        out << pg.finish();
    }
    {   // Farm friends by the barn: a pig in the mud, a sheep and a chick.
        Page pg(kWide, kTall, 205);
        // Ground only from the barn outwards: a bare horizon between the pig and
        // the sheep would read as a lead joining them.
        pg.line(segment(QPointF(-20, 700), QPointF(1620, 700)), kLine);   // the yard, behind the animals and hidden in the fence's top rail
        const QRectF barn(990, 170, 540, 560);
        pg.shape(polygon({QPointF(barn.left() - 40, barn.top() + 240), QPointF(barn.left() + 80, barn.top()), QPointF(barn.right() - 80, barn.top()),
                          QPointF(barn.right() + 40, barn.top() + 240)}));
        pg.shape(QRectF(barn.left(), barn.top() + 240, barn.width(), barn.height() - 240));
        const QRectF door(barn.center().x() - 170, barn.top() + 380, 340, barn.height() - 380);
        pg.shape(door);
        pg.line(segment(door.topLeft(), door.bottomRight()));
        pg.line(segment(door.topRight(), door.bottomLeft()));
        pg.shape(roundRect(QRectF(barn.center().x() - 80, barn.top() + 90, 160, 120), 60));
        // The fence stops behind the pig, so its curly tail is drawn against the open yard.
        fence(pg, 620, 895, {40, 300});   // one post clear of the pig, the rails running on behind it to a hidden post
        // A muddy puddle with a wobbly edge for the pig.
        QList<QPointF> mud;
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            mud << QPointF(420 + std::cos(a) * 400 * (i % 2 ? 0.93 : 1.0), 1035 + std::sin(a) * 135 * (i % 2 ? 0.85 : 1.0));   // the pig stands in it
        }
        pg.shape(smoothClosed(mud));
        Beasts::pig(pg, QPointF(420, 540), 175);
        Beasts::sheep(pg, QPointF(1250, 922), 150);   // its feet well up from the page's edge
        out << pg.finish();
    }
    {   // Pond: a frog on a lily pad, a duck swimming, a dragonfly over the water.
        Page pg(kWide, kTall, 206);
        hills(pg, 470, 40, 6);
        {   // The sun with fat pointed rays.
            const QPointF c(1380, 215);
            for (int i = 0; i < 8; ++i) {   // broad rays, each roomy enough for a small hand to fill
                const double a = (i * 45 + 22.5) * kPi / 180;
                const QPointF d(std::cos(a), std::sin(a)), n(-d.y(), d.x());
                pg.shape(polygon({c + d * 80 + n * 33, c + d * 192, c + d * 80 - n * 33}));   // straight-sided, so they read as rays, not petals
            }
            pg.shape(circle(c, 90));
            Beasts::cheeryFace(pg, c, 68);   // a smiling sun, so its rays read as rays
        }
        // Two far birds, plain strokes.
        for (const QPointF b : {QPointF(230, 150), QPointF(370, 230)}) {
            QPainterPath m;
            m.moveTo(b + QPointF(-55, 0));
            m.quadTo(b + QPointF(-25, -30), b);
            m.quadTo(b + QPointF(25, -30), b + QPointF(55, 0));
            pg.line(m, kLine);
        }
        pg.shape(ellipse(QPointF(800, 845), 780, 310));   // its far edge well up from the page's bottom
        // The lily pad with a wide notch, then the frog on it.
        pg.shape(ellipse(QPointF(530, 985), 320, 100).subtracted(polygon({QPointF(560, 990), QPointF(880, 1060), QPointF(620, 1110)})));   // a notch open wide, no thin wedge
        Beasts::frog(pg, QPointF(500, 790), 160);
        Beasts::duck(pg, QPointF(1180, 800), 165);
        // Ripples behind the duck, well away from the frog.
        for (int i = 0; i < 2; ++i) pg.line(wave(935 + i * 40, 1260 + i * 40, 1480, 8, 1.5), kLine);
        {   // A dragonfly over the water: a long body and four wings.
            const QPointF c(800, 210);
            for (double sx : {-1.0, 1.0}) {
                pg.shape(rotated(ellipse(c + QPointF(sx * 85, -30), 90, 34), c + QPointF(sx * 85, -30), sx * -15));
                pg.shape(rotated(ellipse(c + QPointF(sx * 75, 40), 75, 30), c + QPointF(sx * 75, 40), sx * 20));
            }
            pg.shape(roundRect(QRectF(c.x() - 28, c.y() - 40, 56, 190), 28));
            pg.shape(circle(c + QPointF(0, -68), 38));
            for (double sx : {-1.0, 1.0}) pg.solid(circle(c + QPointF(sx * 16, -74), 9));
        }
        out << pg.finish();
    }
    {   // Owl on a branch at night.
        Page pg(kWide, kTall, 207);
        {   // the full moon, its dark seas as two soft patches of its own shape
            const QPointF m(1340, 230);
            pg.shape(circle(m, 135));
            pg.shape(smoothClosed({m + QPointF(-85, -40), m + QPointF(-30, -70), m + QPointF(10, -35), m + QPointF(-20, 10), m + QPointF(-75, 15)}), kDetail);
            pg.shape(smoothClosed({m + QPointF(15, 40), m + QPointF(75, 15), m + QPointF(90, 60), m + QPointF(40, 95)}), kDetail);
        }
        scatterStars(pg, 5, 56, 60, QRectF(40, 40, 1520, 560), {QRectF(380, 20, 840, 1100), QRectF(1150, 60, 350, 330), QRectF(0, 0, 175, 1200)});   // few and plump, easy to fill
        // A twig with two leaves near the branch's tip.
        for (const auto &[root, tip, leafA, leafB] : {std::tuple{QPointF(1200, 990), QPointF(1360, 875), QPointF(1390, 715), QPointF(1530, 860)}}) {
            pg.shape(tube(root, tip, 58));   // a twig wide enough to colour inside
            pg.shape(leaf(tip, leafA, 90));
            pg.shape(leaf(tip, leafB, 90));
        }
        QPainterPath branch;
        // It grows from the trunk of the owl's tree at the left and ends in a rounded tip.
        branch.moveTo(150, 930);
        branch.cubicTo(500, 990, 1000, 962, 1450, 992);
        branch.cubicTo(1505, 996, 1505, 1040, 1450, 1040);
        branch.cubicTo(1000, 1030, 500, 1085, 150, 1110);
        branch.closeSubpath();
        pg.shape(branch);
        {   // The trunk, running off the top and bottom of the page, with a round hollow in it.
            QPainterPath trunk;
            trunk.moveTo(-20, -20);
            trunk.lineTo(150, -20);
            trunk.cubicTo(130, 300, 190, 700, 175, 1220);
            trunk.lineTo(-20, 1220);
            trunk.closeSubpath();
            pg.shape(trunk);
            pg.shape(ellipse(QPointF(75, 560), 42, 70));
        }
        Beasts::owl(pg, QPointF(800, 400), 260);
        out << pg.finish();
    }
    {   // Under the sea: a fish, a turtle, a starfish and seaweed.
        Page pg(kWide, kTall, 208);
        // The seaweed first, so the sand hides where it grows from.
        {   // a broad frond with a round top: a sharp tip would pinch its inside to a sliver
            const double x = 120;
            QPainterPath weed;
            weed.moveTo(x - 40, 1120);
            weed.cubicTo(x - 110, 900, x + 30, 700, x - 20, 440);
            weed.quadTo(x + 15, 340, x + 50, 440);
            weed.cubicTo(x + 110, 700, x - 20, 900, x + 40, 1120);
            weed.closeSubpath();
            for (const auto &[from, to] : {std::pair{QPointF(x + 10, 900), QPointF(x + 105, 770)}, std::pair{QPointF(x - 15, 700), QPointF(x - 95, 590)}})
                weed = weed.united(leaf(from, to, 56));   // two leaves, one each side
            pg.shape(weed.simplified());
        }
        {   // kelp on the right: a wavy stalk with broad blades on alternate sides
            const double x = 1450;
            QPainterPath weed;
            weed.moveTo(x - 32, 1120);
            weed.cubicTo(x - 90, 960, x + 60, 820, x - 10, 660);
            weed.cubicTo(x - 50, 580, x + 10, 520, x, 500);
            weed.quadTo(x + 40, 470, x + 50, 520);
            weed.cubicTo(x + 70, 600, x + 20, 640, x + 55, 700);
            weed.cubicTo(x + 120, 830, x - 30, 960, x + 32, 1120);
            weed.closeSubpath();
            QPainterPath kelp = weed;
            for (const auto &[from, to] : {std::pair{QPointF(x - 20, 930), QPointF(x - 120, 780)}, std::pair{QPointF(x + 40, 800), QPointF(x + 125, 640)},
                                           std::pair{QPointF(x - 5, 680), QPointF(x - 95, 540)}})
                kelp = kelp.united(leaf(from, to, 62));   // broad blades waving off the stalk, one side then the other
            pg.shape(kelp.simplified());
        }
        hills(pg, 1060, 30, 8);
        Beasts::fish(pg, QPointF(600, 440), 190);
        Beasts::turtle(pg, QPointF(1090, 968), 170);
        for (int i = 0; i < 3; ++i) pg.shape(circle(QPointF(300 - i * 55, 455 - i * 95), 30 + i * 7));   // bubbles rising from its mouth, well apart
        pg.shape(star(QPointF(420, 1000), 110, 50, 5));
        Beasts::cheeryFace(pg, QPointF(420, 1005), 45);
        {   // A scallop shell on the sand.
            const QPointF foot(715, 1110);
            QPainterPath fan;
            fan.moveTo(foot);
            fan.arcTo(QRectF(foot.x() - 130, foot.y() - 130, 260, 260), 20, 140);
            fan.closeSubpath();
            for (int i = 0; i < 5; ++i) {
                const double a = (20 + 14 + i * 28) * kPi / 180;
                fan = fan.united(circle(foot + QPointF(std::cos(a) * 118, -std::sin(a) * 118), 26));
            }
            pg.shape(fan.simplified());
            for (int i = 1; i < 5; ++i) {
                const double a = (20 + i * 28) * kPi / 180;
                const QPointF d(std::cos(a), -std::sin(a));
                pg.line(segment(foot + d * 40, foot + d * 105));
            }
            pg.shape(smoothClosed({foot + QPointF(-62, -4), foot + QPointF(0, -40), foot + QPointF(62, -4), foot + QPointF(0, 22)}));   // the hinge, a round knob at the fan's foot
        }
        out << pg.finish();
    }
    {   // Jungle pals: an elephant and a lion under a palm tree.
        Page pg(kWide, kTall, 209);
        hills(pg, 518, 6, 9);   // above the elephant's trunk and its back, behind the lion's mane
        palm(pg, QPointF(780, 1000), 830);   // tall, so its fronds spread well above the lion's mane
        Beasts::elephant(pg, QPointF(300, 780), 145);
        // The lion faces the elephant.
        pg.painter().save();
        pg.painter().translate(2 * 1250, 0);
        pg.painter().scale(-1, 1);
        Beasts::lion(pg, QPointF(1250, 840), 130);
        pg.painter().restore();
        out << pg.finish();
    }
    {   // A penguin and a mouse in the snow with a present.
        Page pg(kWide, kTall, 210);
        hills(pg, 880, 50, 10);
        // Falling snow: five big flakes, each one area and each of its own kind.
        const auto arms = [](QPointF c, double r, double turn, double w) {
            QPainterPath f = circle(c, w * 0.9);
            for (int k = 0; k < 3; ++k) {
                const double a = k * kPi / 3 + turn * kPi / 180;
                const QPointF d(std::cos(a), std::sin(a));
                f = f.united(tube(c - d * r, c + d * r, w));
            }
            return f;
        };
        const auto dir = [](int k, double turn) { const double a = k * kPi / 3 + turn * kPi / 180; return QPointF(std::cos(a), std::sin(a)); };
        {   // arms with a diamond at each tip
            const QPointF c(150, 175);
            QPainterPath f = arms(c, 58, 30, 30);
            for (int k = 0; k < 6; ++k) {
                const QPointF tip = c + dir(k, 30) * 72, d = dir(k, 30), n(-d.y(), d.x());
                f = f.united(polygon({tip - d * 26, tip + n * 22, tip + d * 26, tip - n * 22}));
            }
            pg.shape(f.simplified());
        }
        {   // arms with a bar across each, like a row of little crosses
            const QPointF c(520, 140);
            QPainterPath f = arms(c, 90, 90, 28);
            for (int k = 0; k < 6; ++k) {   // far enough out that no two bars meet
                const QPointF mid = c + dir(k, 90) * 70, d = dir(k, 90), n(-d.y(), d.x());
                f = f.united(tube(mid - n * 16, mid + n * 16, 22));
            }
            pg.shape(f.simplified());
        }
        {   // arms with a V of twigs near each tip
            const QPointF c(900, 215);
            QPainterPath f = arms(c, 85, 0, 30);
            for (int k = 0; k < 6; ++k) {
                const QPointF root = c + dir(k, 0) * 62;
                for (const double side : {-1.0, 1.0}) {
                    const double a = (k * 60 + side * 45) * kPi / 180;
                    f = f.united(tube(root, root + QPointF(std::cos(a), std::sin(a)) * 32, 24));
                }
            }
            pg.shape(f.simplified());
        }
        {   // a small one of leaf-shaped arms
            const QPointF c(1200, 115);
            QPainterPath f = circle(c, 24);
            for (int k = 0; k < 6; ++k) f = f.united(leaf(c, c + dir(k, 90) * 75, 36));
            pg.shape(f.simplified());
        }
        {   // a hexagon heart with short stubby arms
            const QPointF c(1470, 260);
            QPainterPath f = star(c, 52, 52, 6, 0);   // equal radii: a plain hexagon
            for (int k = 0; k < 6; ++k) f = f.united(tube(c, c + dir(k, 30) * 80, 36));
            pg.shape(f.simplified());
        }
        Beasts::penguin(pg, QPointF(550, 945), 210);
        {   // The penguin has brought a present, and a mouse pops out of it, lifting the lid.
            const QRectF box(1010, 660, 320, 270);   // standing on the snow
            const QPointF m(box.center().x() - 34, box.top() - 30);
            for (const double sx : {-1.0, 1.0}) {   // round ears, each with its inside
                pg.shape(circle(m + QPointF(sx * 74, -70), 54));
                pg.shape(circle(m + QPointF(sx * 74, -70), 31));
            }
            pg.shape(ellipse(m, 94, 78));
            for (const double sx : {-1.0, 1.0}) pg.solid(circle(m + QPointF(sx * 30, -14), 10));
            pg.solid(ellipse(m + QPointF(0, 14), 14, 11));
            for (const double sx : {-1.0, 1.0})
                for (const double dy : {10.0, 26.0}) pg.line(segment(m + QPointF(sx * 26, dy + 6), m + QPointF(sx * 64, dy + (dy - 18) * 0.8)), 6);
            pg.shape(box);
            pg.shape(QRectF(box.center().x() - 28, box.top(), 56, box.height()));   // the ribbon
            for (const double sx : {-1.0, 1.0})   // the mouse's paws over the box's edge
                pg.shape(ellipse(QPointF(m.x() + sx * 84, box.top() + 4), 42, 28));
            // The lid pushed up on its right-hand corner, standing nearly on end beside the mouse.
            QTransform t;
            t.translate(box.right() + 14, box.top());
            t.rotate(70);
            const double lw = box.width() + 28;
            pg.shape(t.map(roundRect(QRectF(-lw, -70, lw, 70), 8)));
            QPainterPath band;
            band.addRect(QRectF(-lw / 2 - 28, -70, 56, 70));
            pg.shape(t.map(band));   // the ribbon over it
            for (const double sx : {-1.0, 1.0}) {   // its bow, two loops round a knot
                const QPointF lc(-lw / 2 + sx * 66, -110);
                pg.shape(t.map(rotated(ellipse(lc, 64, 38), lc, sx * -22)));
            }
            pg.shape(t.map(circle(QPointF(-lw / 2, -92), 28)));
        }
        out << pg.finish();
    }
    return out;
}

namespace {

// A lupin's leaf: a hand of long leaflets fanning straight from the stem at
// hub, with no stalk across the sky. n leaflets spread over fan degrees about
// turn (0 points straight up); the stem drawn over them hides their roots.
void handLeaf(Page &pg, QPointF hub, double r, int n, double turn, double fan)
{
    for (int i = 0; i < n; ++i) {
        const double a = turn - 90 + (i - (n - 1) / 2.0) * fan / (n - 1);
        const QPointF tip = polar(hub, r * (i == 0 || i == n - 1 ? 0.8 : 1.0), a);
        pg.shape(leaf(hub, tip, r * 0.22));   // slim enough that neighbours part soon after the stem
    }
}

// The page with its unfillable specks inked.
QImage finished(Page &pg)
{
    PageTidy::inkSpecks(pg);
    return pg.finish();
}

} // namespace

QList<QImage> butterflies()
{
    using Butterflies::Marks;
    using Butterflies::Meadow;
    QList<QImage> out;
    // Each meadow flower of a kind in the book gets its own petal count and
    // middle, and its middle's markings vary too.
    int counts[4] = {};
    const auto mv = [&](Meadow k) {
        const int b = counts[int(k)]++;
        return b + 9 * ((b * 2 + int(k)) % 3);
    };
    {   // One big friendly butterfly over a buttercup and a cosmos.
        Page pg(kWide, kTall, 301);
        Butterflies::butterfly(pg, QPointF(800, 590), 560, 0, Butterflies::Kind::Round, Marks::Border, true);
        Butterflies::meadow(pg, Meadow::Buttercup, QPointF(190, 850), 1130, 150, -8, 3);   // heart-shaped petals
        Butterflies::meadow(pg, Meadow::Cosmos, QPointF(1410, 850), 1130, 150, 0, 4);   // notched petals round a plain middle
        hills(pg, 1130, 12, 31);
        out << finished(pg); }
    {   // Resting on a coneflower, wings closed over its back; a friend over the cosmos, wings up mid-beat.
        Page pg(kWide, kTall, 302);
        Butterflies::meadow(pg, Meadow::Cosmos, QPointF(330, 760), 1090, 170, -6, mv(Meadow::Cosmos));
        Butterflies::meadow(pg, Meadow::Coneflower, QPointF(1450, 840), 1090, 150, 14, mv(Meadow::Coneflower));   // a younger one, nodding, its petals clear of the big one's
        Butterflies::meadow(pg, Meadow::Coneflower, QPointF(1120, 640), 1090, 230, 0, 1);
        hills(pg, 1090, 15, 32);
        Butterflies::restingSide(pg, QPointF(1126, 470), 300, -1, 0,
                                 {QPointF(1086, 562), QPointF(1118, 551), QPointF(1156, 560)}, QPointF(), 0);
        Butterflies::flying(pg, QPointF(560, 320), 240, -12, Butterflies::Kind::Scallop, Marks::Spots, 1, 8);
        out << finished(pg); }
    {   // A swallowtail gliding over a stand of lupins, their leaves spread like hands.
        Page pg(kWide, kTall, 303);
        // Leaves first, their stalks' roots under the stems drawn over them.
        handLeaf(pg, QPointF(300, 910), 190, 4, -80, 110);
        handLeaf(pg, QPointF(314, 985), 150, 3, 74, 70);
        handLeaf(pg, QPointF(674, 1000), 130, 3, 74, 64);
        handLeaf(pg, QPointF(1374, 940), 185, 4, -80, 110);
        handLeaf(pg, QPointF(1390, 995), 140, 3, 76, 70);
        Butterflies::meadow(pg, Meadow::Lupin, QPointF(330, 560), 1060, 230, -3, 9);
        Butterflies::meadow(pg, Meadow::Lupin, QPointF(680, 740), 1060, 165, 4, 1);
        Butterflies::meadow(pg, Meadow::Lupin, QPointF(1360, 660), 1060, 190, -5, 20);
        hills(pg, 1060, 20, 33);
        Butterflies::butterfly(pg, QPointF(990, 380), 330, 0, Butterflies::Kind::Swallowtail, Marks::Stripes);   // gliding, seen from above, both sides alike
        out << finished(pg); }
    {   // From egg to butterfly on a milkweed: eggs on a leaf, a caterpillar
        // eating, a chrysalis hanging, and the monarch that came out of one.
        Page pg(kWide, kTall, 304);
        // Leaves from the stalk, their roots under it; a last pair at the top hides its tip.
        pg.shape(leaf(QPointF(522, 935), QPointF(130, 860), 170));      // eggs
        pg.shape(leaf(QPointF(526, 705), QPointF(930, 640), 190));      // caterpillar
        Butterflies::chrysalis(pg, QPointF(300, 500), 190);   // first, so the leaf hides its silk's top
        pg.shape(leaf(QPointF(527, 470), QPointF(120, 390), 150));      // chrysalis underneath
        // Higher up, leaves each at its own height and a pair of young ones at the tip.
        Butterflies::bentLeaf(pg, QPointF(530, 390), QPointF(800, 300), 64, -0.12, 0.8);
        pg.shape(Flora::stem(QPointF(520, 1150), QPointF(534, 262), 40, 20));
        Butterflies::bentLeaf(pg, QPointF(534, 268), QPointF(420, 110), 44, 0.1, 1.2);
        Butterflies::bentLeaf(pg, QPointF(534, 268), QPointF(630, 110), 40, -0.12, 1.2);
        pg.shape(leaf(QPointF(534, 280), QPointF(536, 180), 30));   // the growing tip between them, a pointed shoot over the stem's end
        hills(pg, 1130, 12, 34);   // over the stalk's foot, so it grows from the ground
        for (const QPointF &e : {QPointF(300, 886), QPointF(372, 900), QPointF(228, 876)})
            pg.shape(ellipse(e, 26, 34));
        {
            QPainterPath spine;
            spine.moveTo(610, 700);
            spine.quadTo(740, 652, 850, 668);
            Butterflies::stripedCaterpillar(pg, spine, 30);
        }
        Butterflies::butterfly(pg, QPointF(1210, 470), 300, -7, Butterflies::Kind::Monarch, Marks::Veined);   // turned back to the plant it grew up on
        out << finished(pg); }
    {   // A luna moth at night by a lantern, a small moth at the light, the full moon behind.
        Page pg(kWide, kTall, 305);
        pg.shape(circle(QPointF(190, 180), 130));
        pg.shape(circle(QPointF(150, 150), 34), kDetail);
        pg.shape(circle(QPointF(235, 235), 26), kDetail);
        Butterflies::lantern(pg, QPointF(1180, 560), 200);
        Butterflies::butterfly(pg, QPointF(650, 590), 330, 0, Butterflies::Kind::Luna, Marks::Eyes);
        Butterflies::butterfly(pg, QPointF(1390, 905), 170, -6, Butterflies::Kind::Moth, Marks::Plain);   // flying in to the light
        // Night grass: tufts of long blades, leaning each its own way.
        for (const auto &[x, lean, n, fan, w] : {std::tuple{190.0, -6.0, 4, 22.0, 44.0}, std::tuple{1060.0, 2.0, 3, 30.0, 56.0}}) {
            for (int b = 0; b < n; ++b) {
                const double a = qDegreesToRadians(lean + (b - (n - 1) / 2.0) * fan);
                const double len = 170 + 50 * ((b * 7 + n) % 3);
                pg.shape(leaf(QPointF(x, 1150), QPointF(x + std::sin(a) * len, 1150 - std::cos(a) * len), w));
            }
        }
        hills(pg, 1130, 12, 35);
        out << finished(pg); }
    {   // A morpho flying low over a pond with lily pads, a water lily and bulrushes.
        Page pg(kWide, kTall, 306);
        hills(pg, 820, 15, 36);   // the far bank, well back from the pond
        // Bulrushes at the water's edge, their feet hidden by the pond drawn over them:
        // thin stalks (one bold line each, no strip to fill), a blade each side of
        // each pair over their feet, and the brown heads on top.
        const QList<QPointF> rushes = {QPointF(150, 700), QPointF(250, 770), QPointF(1430, 720), QPointF(1340, 770)};
        for (const auto &r : rushes)
            pg.line(segment(QPointF(r.x(), 1070), QPointF(r.x(), r.y())), 14);
        for (const auto &[a, b, up] : {std::tuple{150.0, 250.0, 50.0}, std::tuple{1340.0, 1430.0, 60.0}}) {
            pg.shape(leaf(QPointF(a + 4, 1020), QPointF(a - 96, 830 + up), 58));
            pg.shape(leaf(QPointF(b - 4, 1020), QPointF(b + 80, 800 + up), 54));
        }
        for (const auto &r : rushes)
            pg.shape(roundRect(QRectF(r.x() - 32, r.y() - 50, 64, 180), 32));
        pg.shape(ellipse(QPointF(800, 1040), 720, 130));
        // A lily pad with the notch a real one has, cut to its middle; the water lily sits on a plain one.
        pg.shape(ellipse(QPointF(480, 1040), 150, 44).subtracted(polygon({QPointF(470, 1040), QPointF(660, 972), QPointF(660, 1100)})));
        pg.shape(ellipse(QPointF(1010, 1090), 250, 46));
        {   // The water lily seen from the side: pointed petals rising in a cup, a lower row
            // opening out in front, their roots in a round green base on the pad.
            const QPointF c(1010, 1060);
            for (const double a : {-122.0, -90.0, -58.0})
                pg.shape(leaf(c, polar(c, a == -90 ? 160 : 145, a), 58));
            for (const double a : {-170.0, -132.0, -48.0, -10.0})
                pg.shape(leaf(c + QPointF(0, 14), polar(c + QPointF(0, 14), 140, a), 56));
            pg.shape(ellipse(c + QPointF(0, 20), 88, 34));
        }
        Butterflies::flying(pg, QPointF(800, 420), 330, 12, Butterflies::Kind::Morpho, Marks::Cells, 0.8, 8);   // gliding down to the water lily
        out << finished(pg); }
    {   // A little heart-winged one down to the bluebells; a second one over the cosmos, wings up mid-beat.
        Page pg(kWide, kTall, 307);
        Butterflies::bluebellArch(pg, QPointF(140, 1100), 590, 3);
        Butterflies::meadow(pg, Meadow::Cosmos, QPointF(860, 700), 1080, 170, 4, 17);   // round-tipped, unlike the toothed one earlier
        Butterflies::meadow(pg, Meadow::Buttercup, QPointF(1360, 780), 1080, 150, 8, 19);   // six round petals round a seeded middle
        hills(pg, 1080, 20, 37);
        Butterflies::butterfly(pg, QPointF(400, 290), 230, -5, Butterflies::Kind::Heart, Marks::Eyes);   // down to the bells, a ringed eye on each wing
        Butterflies::flying(pg, QPointF(1200, 350), 230, -16, Butterflies::Kind::Hook, Marks::Border, 0.66, 10);   // banking down to the cosmos
        out << finished(pg); }
    {   // Two friends at a leafy twig: one settled on it, one coming to join it.
        Page pg(kWide, kTall, 308);
        // Leaves first, their bases tucked under the twig drawn over them.
        const auto twigY = [](double x) { return 945 - 220 * (x + 30) / 1660; };
        // Each bows its own way, broad or slim, so none is a copy of its neighbour.
        for (const auto &[x, up, w, bend, round] : {std::tuple{120.0, -1.0, 78.0, 0.14, 0.6}, {340.0, 1.0, 70.0, -0.1, 0.9},
                                                    {580.0, -1.0, 64.0, -0.16, 1.2}, {820.0, 1.0, 80.0, 0.12, 0.7},
                                                    {1060.0, 1.0, 60.0, 0.1, 1.3}, {1380.0, 1.0, 72.0, -0.14, 1.0}})
            // a rising leaf's root sits a little above the twig's middle, so its broad base never shows under the twig
            Butterflies::bentLeaf(pg, QPointF(x, twigY(x) + std::min(up, 0.0) * 10), QPointF(x + 150, twigY(x) + up * 230), w, bend, round);
        pg.shape(Flora::stem(QPointF(-40, twigY(-40)), QPointF(1630, 725), 34, 0));   // running on past both page edges, no cut end
        // Blossoms sitting on the twig round a plain middle: an open one with five
        // notched petals, a younger one with six round ones; then a bud still closed.
        for (const auto &[x, r, turn, n] : {std::tuple{440.0, 100.0, 8.0, 5}, std::tuple{860.0, 84.0, -14.0, 6}}) {
            const QPointF c(x, twigY(x) - r * 0.45);
            const double w = 0.42 * 5 / n;
            for (int k = 0; k < n; ++k) {
                QTransform pt = placing(c, turn + k * 360.0 / n, r);
                if (n == 5)
                    pg.shape(pt.map(smoothClosed({QPointF(0.15, 0), QPointF(0.45, -w), QPointF(0.9, -0.4), QPointF(1.0, -0.16),
                                                  QPointF(0.84, 0), QPointF(1.0, 0.16), QPointF(0.9, 0.4), QPointF(0.45, w)})));
                else
                    pg.shape(pt.map(Draw::ellipse(QPointF(0.56, 0), 0.44, w)));
            }
            pg.shape(circle(c, r * 0.32));
        }
        {
            const QPointF foot(1470, twigY(1470) - 8);
            pg.shape(leaf(foot, foot + QPointF(26, -150), 58));   // the bud, leaning towards the light
            pg.shape(ellipse(foot + QPointF(3, -22), 36, 28));   // its green cup
        }
        Butterflies::butterfly(pg, QPointF(1160, 585), 300, 8, Butterflies::Kind::Lobed, Marks::Hearts);   // settled, its body and hind wings over the twig
        Butterflies::flying(pg, QPointF(480, 345), 270, -20, Butterflies::Kind::BigHind, Marks::Spots, 1, -12);   // on the down-beat
        out << finished(pg); }
    return out;
}

namespace {

void mushroomHouse(Page &pg, QPointF base, double s)
{
    // The stem runs well up under the cap, so its rounded top never peeps out.
    pg.shape(roundRect(QRectF(base.x() - s * 0.5, base.y() - s * 1.4, s, s * 1.4), s * 0.2));
    QPainterPath door;   // arched on top, flat where it meets the ground
    door.moveTo(base + QPointF(-s * 0.3, 0));
    door.lineTo(base + QPointF(-s * 0.3, -s * 0.42));
    door.arcTo(QRectF(base.x() - s * 0.3, base.y() - s * 0.6, s * 0.36, s * 0.36), 180, -180);
    door.lineTo(base + QPointF(s * 0.06, 0));
    door.closeSubpath();
    pg.shape(door);
    QPainterPath cap;
    cap.moveTo(base + QPointF(-s * 1.2, -s * 0.95));
    cap.cubicTo(base + QPointF(-s * 1.1, -s * 2.3), base + QPointF(s * 1.1, -s * 2.3), base + QPointF(s * 1.2, -s * 0.95));
    cap.closeSubpath();
    pg.shape(cap);
    for (const QPointF d : {QPointF(-0.6, -1.35), QPointF(0.1, -1.7), QPointF(0.65, -1.3)})
        pg.shape(circle(base + d * s, s * 0.16));
    pg.shape(circle(base + QPointF(s * 0.28, -s * 0.55), s * 0.11));
}

// A mushroom house of another kind: a tall bell cap with a scalloped rim and a
// chimney, a round door and a square window on a stout stem.
void bellHouse(Page &pg, QPointF base, double s)
{
    const auto P = [&](double x, double y) { return base + QPointF(x * s, y * s); };
    QPainterPath smoke;
    for (const auto &[x, y, r] : {std::tuple{0.72, -2.62, 0.16}, std::tuple{0.92, -2.86, 0.19}, std::tuple{1.18, -3.03, 0.22}})
        smoke = smoke.united(circle(P(x, y), s * r));
    pg.shape(smoke.simplified());
    pg.shape(roundRect(QRectF(P(0.52, -2.45), P(0.84, -1.6)), s * 0.06));   // chimney
    pg.shape(roundRect(QRectF(P(-0.62, -1.5), P(0.62, 0)), s * 0.18));
    QPainterPath door;   // round-topped, flat on the ground
    door.moveTo(P(-0.1, 0));
    door.lineTo(P(-0.1, -0.45));
    door.arcTo(QRectF(P(-0.1, -0.75), P(0.46, -0.19)), 180, -180);
    door.lineTo(P(0.46, 0));
    door.closeSubpath();
    pg.shape(door);
    pg.shape(roundRect(QRectF(P(-0.5, -0.72), P(-0.24, -0.44)), s * 0.06));   // window
    QPainterPath cap;
    cap.moveTo(P(-1.1, -1.0));
    cap.cubicTo(P(-1.0, -1.9), P(-0.5, -2.45), P(0, -2.45));
    cap.cubicTo(P(0.5, -2.45), P(1.0, -1.9), P(1.1, -1.0));
    for (int i = 0; i < 4; ++i) {   // the rim in four scallops
        const double x0 = 1.1 - i * 0.55, x1 = x0 - 0.55;
        cap.quadTo(P((x0 + x1) / 2, -0.78), P(x1, -1.0));
    }
    cap.closeSubpath();
    pg.shape(cap);
    pg.shape(heart(P(0, -1.7), s * 0.42));
}

// A flower of the meadow on a curved stem that rises from below the page: its one
// leaf grows from the stem well above the grass line, so the two never cross.
// kind 0: a tulip, 1: pointed petals round a big eye, 2: heart-shaped petals, 3: round petals.
void meadowFlower(Page &pg, QPointF head, double r, int kind, double groundY, double leafSide)
{
    QPainterPath stem;
    stem.moveTo(head.x() - leafSide * r * 0.3, std::min(groundY + 50, pg.height() + 20.0));   // planted in the grass, not cut off by the page foot
    stem.quadTo(head.x() - leafSide * r * 0.4, (head.y() + groundY) / 2 + 60, head.x(), head.y());
    pg.line(stem, kLine);
    QPointF root = head;
    for (int i = 0; i <= 100; ++i) {
        const QPointF q = stem.pointAtPercent(i / 100.0);
        if (q.y() <= groundY - 60) { root = q; break; }
    }
    pg.shape(leaf(root, root + QPointF(leafSide * r * 1.35, -r * 0.85), r * 0.62));
    if (kind == 0) {
        QPainterPath cup;
        cup.moveTo(head + QPointF(-r, -r * 0.9));
        cup.lineTo(head + QPointF(-r * 0.5, -r * 0.45));
        cup.lineTo(head + QPointF(0, -r * 1.05));
        cup.lineTo(head + QPointF(r * 0.5, -r * 0.45));
        cup.lineTo(head + QPointF(r, -r * 0.9));
        cup.cubicTo(head + QPointF(r * 1.15, r * 0.2), head + QPointF(r * 0.5, r * 0.45), head + QPointF(0, r * 0.45));
        cup.cubicTo(head + QPointF(-r * 0.5, r * 0.45), head + QPointF(-r * 1.15, r * 0.2), head + QPointF(-r, -r * 0.9));
        cup.closeSubpath();
        pg.shape(cup);
    } else if (kind == 1) {
        QPainterPath petals;
        for (int i = 0; i < 7; ++i) petals = petals.united(leaf(head, polar(head, r * 1.05, i * 360.0 / 7 + 90), r * 0.62));   // a petal over the stem, not a notch
        pg.shape(petals.simplified());
        pg.shape(circle(head, r * 0.45));
    } else if (kind == 3) {   // round petals, one outline, a big eye
        QPainterPath petals;
        for (int i = 0; i < 6; ++i) petals = petals.united(circle(polar(head, r * 0.62, i * 60 - 90), r * 0.48));
        pg.shape(petals.simplified());
        pg.shape(circle(head, r * 0.42));
    } else {
        QPainterPath petals;
        for (int i = 0; i < 5; ++i) {
            const double a = i * 72 - 90;
            petals = petals.united(rotated(heart(polar(head, r * 0.55, a), r * 0.62), polar(head, r * 0.55, a), a - 90 + 180));
        }
        pg.shape(petals.simplified());
        pg.shape(circle(head, r * 0.38));
    }
}

// A round bush standing in front of the ground, its puffs of given sizes.
void bush(Page &pg, QPointF foot, double w, std::initializer_list<double> puffs)
{
    const QList<double> r(puffs);
    QPainterPath b = roundRect(QRectF(foot.x() - w / 2, foot.y() - w * 0.3, w, w * 0.3), w * 0.08);
    for (int i = 0; i < r.size(); ++i)
        b = b.united(circle(QPointF(foot.x() - w / 2 + w * (i + 0.5) / r.size(), foot.y() - w * 0.3), w * r[i]));
    pg.shape(b.simplified());
}

} // namespace

namespace {

// A whale swimming, a spout of water above its blowhole.
void whale(Page &pg, QPointF c, double s)
{
    // The body narrows into the tail stock, and the fluke turns up at its end.
    const QPointF tip = c + QPointF(s * 1.6, -s * 0.3);
    QPainterPath tail = smoothClosed({c + QPointF(s * 0.5, -s * 0.52), c + QPointF(s * 1.3, -s * 0.27), c + QPointF(s * 1.62, -s * 0.35),
                                      c + QPointF(s * 1.65, -s * 0.12), c + QPointF(s * 1.35, s * 0.24), c + QPointF(s * 0.75, s * 0.55)});   // a stout stock that grows out of the back
    for (const double deg : {-105.0, -15.0})   // two lobes either side of the tail's line
        tail = tail.united(leaf(tip, tip + QPointF(std::cos(deg * kPi / 180), std::sin(deg * kPi / 180)) * s * 0.6, s * 0.26));
    QPainterPath body;
    body.moveTo(c + QPointF(-s * 1.1, 0));
    body.cubicTo(c + QPointF(-s * 1.1, -s * 0.9), c + QPointF(s * 0.7, -s * 0.9), c + QPointF(s * 1.0, -s * 0.1));
    body.cubicTo(c + QPointF(s * 1.2, s * 0.4), c + QPointF(s * 0.8, s * 0.75), c + QPointF(0, s * 0.75));
    body.cubicTo(c + QPointF(-s * 0.8, s * 0.75), c + QPointF(-s * 1.1, s * 0.5), c + QPointF(-s * 1.1, 0));
    body.closeSubpath();
    pg.shape(body.united(tail).simplified());   // one outline, so no body line crosses the tail's root
    // The belly: the part of the body under a curve that runs right across it.
    QPainterPath under;
    under.moveTo(c + QPointF(-s * 1.3, s * 0.2));
    under.cubicTo(c + QPointF(-s * 0.6, s * 0.35), c + QPointF(s * 0.4, s * 0.35), c + QPointF(s * 1.3, s * 0.25));
    under.lineTo(c + QPointF(s * 1.3, s * 1.0));
    under.lineTo(c + QPointF(-s * 1.3, s * 1.0));
    under.closeSubpath();
    const QPainterPath belly = body.intersected(under);
    pg.shape(belly);
    pg.painter().save();   // grooves running right down to the belly's edge
    pg.painter().setClipPath(belly);
    for (const int k : {0, 3})   // none ends near the flipper
        pg.line(segment(c + QPointF(-s * (0.75 - k * 0.35), s * 0.2), c + QPointF(-s * (0.7 - k * 0.35), s * 0.95)), kDetail);
    pg.painter().restore();
    pg.line(belly, kLine);
    pg.shape(rotated(ellipse(c + QPointF(-s * 0.1, s * 0.45), s * 0.3, s * 0.12), c + QPointF(-s * 0.1, s * 0.45), 30));
    face(pg, c + QPointF(-s * 0.5, -s * 0.15), s * 0.35, 0);
    // The spout.
    const QPointF hole = c + QPointF(-s * 0.1, -s * 0.7);
    QPainterPath spout;
    spout.moveTo(hole);
    spout.cubicTo(hole + QPointF(-s * 0.1, -s * 0.3), hole + QPointF(-s * 0.5, -s * 0.5), hole + QPointF(-s * 0.6, -s * 0.35));
    spout.cubicTo(hole + QPointF(-s * 0.5, -s * 0.7), hole + QPointF(-s * 0.1, -s * 0.7), hole + QPointF(0, -s * 0.45));
    spout.cubicTo(hole + QPointF(s * 0.1, -s * 0.7), hole + QPointF(s * 0.5, -s * 0.7), hole + QPointF(s * 0.6, -s * 0.35));
    spout.cubicTo(hole + QPointF(s * 0.5, -s * 0.5), hole + QPointF(s * 0.1, -s * 0.3), hole);
    spout.closeSubpath();
    pg.shape(spout);
}

// A snail on a leaf: a spiral shell and two feelers.
void snail(Page &pg, QPointF c, double s)
{
    // A soft body: a raised head and neck at the front, a foot that tapers to
    // a rounded tail behind the shell, its sole gently curved.
    QPainterPath body;
    body.moveTo(c + QPointF(-s * 1.25, s * 0.62));
    body.cubicTo(c + QPointF(-s * 1.55, s * 0.3), c + QPointF(-s * 1.5, -s * 0.45), c + QPointF(-s * 1.1, -s * 0.45));
    // The back of the head runs on into the shell, so nothing shows between them.
    body.cubicTo(c + QPointF(-s * 0.85, -s * 0.45), c + QPointF(-s * 0.7, -s * 0.35), c + QPointF(-s * 0.5, -s * 0.3));
    body.lineTo(c + QPointF(s * 0.5, -s * 0.3));
    body.cubicTo(c + QPointF(s * 1.0, s * 0.3), c + QPointF(s * 1.0, s * 0.3), c + QPointF(s * 1.35, s * 0.45));
    body.cubicTo(c + QPointF(s * 1.55, s * 0.55), c + QPointF(s * 1.4, s * 0.72), c + QPointF(s * 1.1, s * 0.7));
    body.cubicTo(c + QPointF(s * 0.3, s * 0.72), c + QPointF(-s * 0.6, s * 0.74), c + QPointF(-s * 1.25, s * 0.62));
    body.closeSubpath();
    for (double dx : {-0.2, 0.12}) {
        const QPointF root = c + QPointF(-s * 1.1 + dx * s, -s * 0.35);
        const QPointF knob = root + QPointF(-s * 0.05 + dx * s * 0.8, -s * 0.5);
        QPainterPath stalk;
        stalk.moveTo(root);
        stalk.quadTo(root + QPointF(dx * s * 0.2, -s * 0.3), knob);
        pg.line(stalk, kLine);
        pg.shape(circle(knob, s * 0.11));
    }
    pg.shape(body);
    face(pg, c + QPointF(-s * 1.12, -s * 0.1), s * 0.26, 0);
    const QPointF sc = c + QPointF(s * 0.2, -s * 0.35);
    pg.shape(circle(sc, s * 0.85));
    // A smooth spiral, fine steps so no straight runs show.
    QPainterPath spiral;
    for (int i = 0; i <= 900; ++i) {
        const double a = i * 1.2 * 3.14159265358979 / 180, r = s * 0.72 * (1 - i / 1000.0);
        const QPointF q = sc + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0) spiral.moveTo(q); else spiral.lineTo(q);
    }
    pg.line(spiral, kLine);
    // Growth bands straight across the channel, so the shell is several pieces to colour, not one.
    const auto at = [&](int i) {
        const double a = i * 1.2 * 3.14159265358979 / 180, r = s * 0.72 * (1 - i / 1000.0);
        return sc + QPointF(std::cos(a) * r, std::sin(a) * r);
    };
    for (const int i : {40, 190, 330, 470, 590}) pg.line(segment(at(i), at(i + 300)), kLine);
}

// A cactus in a pot, with arms and a flower on top.
void cactus(Page &pg, QPointF potTop, double s)
{
    const auto column = [&](QRectF r) { pg.shape(roundRect(r, r.width() / 2)); };
    QPainterPath left;
    left.moveTo(potTop + QPointF(-s * 0.35, -s * 0.9));
    left.lineTo(potTop + QPointF(-s * 0.75, -s * 0.9));
    left.lineTo(potTop + QPointF(-s * 0.75, -s * 1.6));
    QPainterPath right;
    right.moveTo(potTop + QPointF(s * 0.35, -s * 1.3));
    right.lineTo(potTop + QPointF(s * 0.8, -s * 1.3));
    right.lineTo(potTop + QPointF(s * 0.8, -s * 2.0));
    QPainterPathStroker arm;
    arm.setWidth(s * 0.36);
    arm.setCapStyle(Qt::RoundCap);
    arm.setJoinStyle(Qt::RoundJoin);
    pg.shape(arm.createStroke(left).simplified());
    pg.shape(arm.createStroke(right).simplified());
    column(QRectF(potTop.x() - s * 0.42, potTop.y() - s * 2.4, s * 0.84, s * 2.6));
    for (int k = -1; k <= 1; k += 2) {   // ribs above and below the face, never through it
        pg.line(segment(potTop + QPointF(k * s * 0.2, -s * 2.1), potTop + QPointF(k * s * 0.2, -s * 1.7)), kDetail);
        pg.line(segment(potTop + QPointF(k * s * 0.2, -s * 0.8), potTop + QPointF(k * s * 0.2, -s * 0.25)), kDetail);
    }
    face(pg, potTop + QPointF(0, -s * 1.25), s * 0.3, 0);
    Sweet::cactusFlower(pg, potTop + QPointF(0, -s * 2.45), s * 0.32);
    pg.shape(polygon({potTop + QPointF(-s * 0.75, 0), potTop + QPointF(s * 0.75, 0), potTop + QPointF(s * 0.55, s * 0.95), potTop + QPointF(-s * 0.55, s * 0.95)}));
    pg.shape(roundRect(QRectF(potTop.x() - s * 0.85, potTop.y() - s * 0.1, s * 1.7, s * 0.3), s * 0.08));
    const QPainterPath pot = polygon({potTop + QPointF(-s * 0.75, 0), potTop + QPointF(s * 0.75, 0), potTop + QPointF(s * 0.55, s * 0.95), potTop + QPointF(-s * 0.55, s * 0.95)});
    pg.painter().save();
    pg.painter().setClipPath(pot);
    pg.line(wave(potTop.y() + s * 0.55, potTop.x() - s, potTop.x() + s, s * 0.06, 2.5), kLine);
    pg.painter().restore();
}

} // namespace

QList<QImage> cuteThings()
{
    QList<QImage> out;
    {   // A cupcake on a cake stand, a candle lit on top.
        Page pg(kWide, kTall, 401);
        // Both strings tied to the cake stand's plate, which is drawn over their ends.
        Sweet::balloon(pg, QPointF(260, 330), 140, QPointF(440, 950));
        Sweet::balloon(pg, QPointF(1340, 290), 140, QPointF(1160, 950), 1);
        // The candle stands down in the icing: drawn first, the swirl hides its foot.
        pg.shape(roundRect(QRectF(792, 115, 56, 160), 18));   // over the swirl's tip, which leans a little right
        QPainterPath flame;
        flame.moveTo(820, 25);
        flame.cubicTo(875, 75, 865, 105, 820, 110);
        flame.cubicTo(775, 105, 765, 75, 820, 25);
        pg.shape(flame);
        Sweet::cupcake(pg, QPointF(800, 1130), 330);
        out << pg.finish(); }
    {   // A heart friend waving, a bow on one lobe.
        Page pg(kWide, kTall, 402);
        Sweet::balloon(pg, QPointF(240, 130), 95, QPointF(246, 382), 2);   // on a string held in the raised hand
        hills(pg, 1105, 14, 42);
        meadowFlower(pg, QPointF(1185, 900), 86, 0, 1105, -1);
        meadowFlower(pg, QPointF(1470, 900), 88, 1, 1105, -1);
        meadowFlower(pg, QPointF(170, 815), 100, 3, 1105, 1);
        {   // A lollipop in the other hand; the hand, drawn later, closes round its stick.
            pg.shape(tube(QPointF(1352, 753), QPointF(1400, 540), 40));
            pg.shape(circle(QPointF(1410, 450), 100));
            pg.line(arc(QPointF(1410, 450), 52, 52, 30, 270), kLine);   // its swirl, an open curl
        }
        Sweet::heartFriend(pg, QPointF(800, 590), 480);
        out << pg.finish(); }
    {   // A hot-air balloon with a bunny in the basket.
        Page pg(kWide, kTall, 403);
        hills(pg, 1085, 28, 43);   // high enough that the land below is a field to colour, not a strip
        Sweet::cloud(pg, QPointF(240, 700), 360, 170, 9, 0.4);
        Sweet::cloud(pg, QPointF(1400, 190), 280, 190, 7, 1.9);
        const QPointF c(800, 420);
        for (double sx : {-1.0, 1.0})   // ropes down to the basket's corners, outside the ears
            pg.line(segment(c + QPointF(sx * 215, 270), c + QPointF(sx * 172, 505)), kLine);
        {   // A bunny peeps over the basket's rim, paws on it.
            const QPointF h = c + QPointF(0, 420);
            for (double sx : {-1.0, 1.0}) {   // long lop ears down the sides, clear of the load ring
                const QPointF e = h + QPointF(sx * 106, 0);   // far enough out that each ear shows wide
                pg.shape(rotated(ellipse(e, 42, 86), e, -sx * 10));
            }
            pg.shape(ellipse(h, 100, 92));
            pg.shape(ellipse(h + QPointF(0, 36), 44, 30));   // muzzle
            pg.solid(ellipse(h + QPointF(0, 22), 12, 8));
            for (double sx : {-1.0, 1.0}) {
                pg.solid(ellipse(h + QPointF(sx * 38, -18), 10, 12));
                pg.painter().setPen(Qt::NoPen);
                pg.painter().setBrush(Qt::white);
                pg.painter().drawEllipse(h + QPointF(sx * 38 + 3, -23), 3.5, 3.5);
            }
        }
        pg.shape(roundRect(QRectF(c.x() - 180, c.y() + 500, 360, 190), 20));
        pg.line(segment(c + QPointF(-180, 585), c + QPointF(180, 585)));   // the rim, deep enough to colour under the paws
        for (double sx : {-1.0, 1.0}) pg.shape(ellipse(c + QPointF(sx * 80, 505), 44, 30));   // paws on the rim
        QPainterPath envelope;
        envelope.moveTo(c + QPointF(-230, 250));
        envelope.cubicTo(c + QPointF(-480, 0), c + QPointF(-380, -380), c + QPointF(0, -380));
        envelope.cubicTo(c + QPointF(380, -380), c + QPointF(480, 0), c + QPointF(230, 250));
        envelope.closeSubpath();
        pg.shape(envelope);
        pg.painter().save();
        pg.painter().setClipPath(envelope);
        for (double rx : {130.0, 270.0})
            pg.line(ellipse(c + QPointF(0, -60), rx, 330));
        pg.painter().restore();
        pg.line(envelope, kLine);
        face(pg, c + QPointF(0, -40), 120, 0);
        pg.shape(roundRect(QRectF(c.x() - 240, c.y() + 228, 480, 56), 20));
        out << pg.finish(); }
    {   // Two mushroom houses, each its own kind, a path, tulips and a bird.
        Page pg(kWide, kTall, 404);
        hills(pg, 1000, 40, 44);
        {   // A winding path from the big house's door to the page's foot.
            QPainterPath path;
            path.moveTo(380, 1075);
            path.cubicTo(360, 1120, 250, 1150, 230, 1220);
            path.lineTo(420, 1220);
            path.cubicTo(440, 1160, 470, 1120, 470, 1075);
            pg.shape(path);
        }
        mushroomHouse(pg, QPointF(460, 1070), 320);
        bellHouse(pg, QPointF(1200, 1075), 250);
        bush(pg, QPointF(110, 1150), 200, {0.22, 0.3});
        meadowFlower(pg, QPointF(852, 880), 74, 2, 1085, 1);   // head and leaf both clear of the horizon, the stem planted in the grass, not run off the page
        bush(pg, QPointF(1440, 1150), 220, {0.2, 0.28, 0.22});
        Sweet::bird(pg, QPointF(930, 260), 90);
        out << pg.finish(); }
    {   // A rainbow between two smiling clouds, a shower from one of them.
        Page pg(kWide, kTall, 405);
        Sweet::rainbow(pg, QPointF(800, 900), 660, 70, 6);
        for (double x : {360.0, 1240.0}) {
            Sweet::cloud(pg, QPointF(x, 890), x < 800 ? 560 : 600, x < 800 ? 300 : 270, x < 800 ? 11 : 12, x < 800 ? 0.2 : 2.9);
            face(pg, QPointF(x, 900), 105, x < 800 ? 1 : 0);   // one cloud sleepy-happy, the other wide awake
        }
        // Raindrops from both clouds: a point on top, a round bottom, each its own size and slant.
        struct Drop { QPointF at; double k, lean; };
        for (const Drop &d : {Drop{QPointF(190, 1150), 1.0, 6}, Drop{QPointF(330, 1175), 0.85, -4}, Drop{QPointF(470, 1140), 1.12, 10},
                              Drop{QPointF(1080, 1150), 0.9, -8}, Drop{QPointF(1220, 1170), 1.1, 3}, Drop{QPointF(1360, 1148), 0.95, 12}}) {
            const auto D = [&](double x, double y) { return d.at + QPointF(x * d.k, y * d.k); };
            QPainterPath drop;
            drop.moveTo(D(0, -85));
            drop.cubicTo(D(12, -60), D(40, -35), D(40, -8));
            drop.cubicTo(D(40, 22), D(-40, 22), D(-40, -8));
            drop.cubicTo(D(-40, -35), D(-12, -60), D(0, -85));
            pg.shape(rotated(drop, d.at, d.lean));
        }
        // Two birds over the rainbow.
        for (const QPointF b : {QPointF(200, 170), QPointF(1380, 140)}) {
            QPainterPath m;
            m.moveTo(b + QPointF(-60, 0));
            m.quadTo(b + QPointF(-28, -34), b);
            m.quadTo(b + QPointF(28, -34), b + QPointF(60, 0));
            pg.line(m, kLine);
        }
        out << pg.finish(); }
    {   // A whale in the waves, a jellyfish below.
        Page pg(kWide, kTall, 406);
        QPainterPath sea = wave(700, -20, 1620, 28, 5);
        sea.lineTo(1620, 1220);
        sea.lineTo(-20, 1220);
        sea.closeSubpath();
        pg.shape(sea);
        whale(pg, QPointF(700, 700), 380);
        Sweet::cloud(pg, QPointF(1320, 190), 380, 200, 6, 1.1);   // one big round cloud, and gulls
        for (const auto &[b, k] : {std::pair{QPointF(230, 150), 1.3}, std::pair{QPointF(330, 320), 0.9}}) {
            QPainterPath m;   // long gull wings, tips flicked down
            m.moveTo(b + QPointF(-85, 18) * k);
            m.cubicTo(b + QPointF(-70, -10) * k, b + QPointF(-35, -22) * k, b + QPointF(-12, -6) * k);
            m.quadTo(b + QPointF(0, 6) * k, b + QPointF(12, -6) * k);
            m.cubicTo(b + QPointF(35, -22) * k, b + QPointF(70, -10) * k, b + QPointF(85, 18) * k);
            pg.line(m, kLine);
        }
        Sweet::jellyfish(pg, QPointF(1390, 880), 190);
        out << pg.finish(); }
    {   // A snail on a big leaf.
        Page pg(kWide, kTall, 407);
        pg.line(wave(1045, -20, 1620, 10, 2), kLine);   // the ground, behind the leaf that lies on it
        {   // The leaf's stalk, bending up out of the ground to its base: its foot rests on the ground line.
            QPainterPath stalk;
            stalk.moveTo(150, 1120);
            stalk.cubicTo(150, 1080, 125, 1055, 95, 1030);
            pg.shape(tube(stalk, 40));
        }
        const QPainterPath l = leaf(QPointF(70, 1020), QPointF(1530, 790), 250);
        pg.shape(l);
        pg.painter().save();
        pg.painter().setClipPath(l);
        // The midrib runs from the leaf's base right to its tip, bowed a little below the axis to leave the
        // snail room above it; veins run out from it towards the tip on the lower side.
        QPainterPath rib;
        rib.moveTo(60, 1022);
        rib.quadTo(800, 975, 1540, 788);
        pg.line(rib, kLine);
        for (int k = 1; k < 6; ++k) {   // veins below the midrib only: the snail sits on the upper half
            const double t = k / 6.0;
            const QPointF m = rib.pointAtPercent(t);
            const double a = rib.angleAtPercent(t) * kPi / 180;
            const QPointF along(std::cos(a), -std::sin(a)), across(along.y(), -along.x());
            pg.line(segment(m, m + along * 160 - across * 260), kLine);
        }
        pg.painter().restore();
        pg.line(l, kLine);
        // The snail leans with the leaf, its sole along the midrib, well above it.
        pg.painter().save();
        pg.painter().translate(800, 640);
        pg.painter().rotate(-9);
        pg.painter().translate(-800, -640);
        snail(pg, QPointF(800, 640), 290);
        pg.painter().restore();
        {   // A sun peeping in: a ring of broad pointed rays round its face.
            const QPointF c(245, 235);
            pg.shape(star(c, 190, 128, 10, -72));
            pg.shape(circle(c, 105));
            face(pg, c, 70, 1);
        }
        out << pg.finish(); }
    {   // A cactus and a succulent on the windowsill.
        Page pg(kWide, kTall, 408);
        pg.shape(roundRect(QRectF(60, 1060, 1480, 80), 30));   // the sill, nothing cut off below it
        cactus(pg, QPointF(600, 808), 265);   // the pot on the sill, the flower well below the page top
        Sweet::succulent(pg, QPointF(1170, 1060), 360);   // standing on the sill, not sunk in it
        out << pg.finish(); }
    return out;
}

namespace {

} // namespace

QList<QImage> dragons()
{
    using namespace Dragons;
    QList<QImage> out;
    // A gently rolling line across the page: the far edge of the grass.
    const auto horizon = [](Page &pg, double y, double amp, double phase) {
        pg.line(wave(y, -20, 1620, amp, 1.5, phase), kLine);
    };
    {   // Hello! Striding out of its cave in the hill.
        Page pg(kWide, kTall, 501);
        pg.line(segment(QPointF(-20, 905), QPointF(1620, 905)), kLine);   // the far edge of the grass
        {   // The morning sun: one star-shaped outline, a round face laid over it so each ray is a broad point.
            const QPointF sun(440, 190);   // over the hill, clear of the wing and the tail
            QPainterPath rays;
            for (int i = 0; i < 12; ++i) {
                const QPointF p = polar(sun, i % 2 ? 70 : 152, i * 30 + 20);
                if (i == 0) rays.moveTo(p); else rays.lineTo(p);
            }
            rays.closeSubpath();
            pg.shape(rays);
            pg.shape(circle(sun, 80));
        }
        QPainterPath hill;   // its foot on the grass line
        hill.moveTo(-20, 905);
        hill.cubicTo(-20, 380, 260, 250, 430, 380);
        hill.cubicTo(560, 500, 620, 760, 650, 905);
        hill.closeSubpath();
        pg.shape(hill);
        QPainterPath cave;
        cave.moveTo(70, 905);
        cave.cubicTo(70, 560, 400, 560, 400, 905);
        cave.closeSubpath();
        pg.solid(cave);   // dark inside, so the arch reads at once as the way into the cave
        strider(pg, QPointF(940, 770), 1.55);
        {   // a toadstool in the grass: a stout stem under a round spotted cap
            pg.shape(roundRect(QRectF(1432, 1040, 70, 115), 26));
            QPainterPath cap;
            cap.moveTo(1360, 1065);
            cap.cubicTo(QPointF(1360, 900), QPointF(1575, 900), QPointF(1575, 1065));
            cap.quadTo(QPointF(1467, 1085), QPointF(1360, 1065));
            cap.closeSubpath();
            pg.shape(cap);
            for (const auto &[c, r] : {std::pair{QPointF(1418, 1002), 28.0}, std::pair{QPointF(1508, 985), 24.0}}) pg.shape(circle(c, r));
        }
        pg.shape(smoothClosed({QPointF(150, 1150), QPointF(170, 1075), QPointF(250, 1040), QPointF(340, 1070), QPointF(370, 1150)}));   // a boulder by the cave
        out << finished(pg); }
    {   // Flying high over the fir trees, looking down at us.
        Page pg(kWide, kTall, 502);
        pg.line(segment(QPointF(-20, 1135), QPointF(1620, 1135)), kLine);   // the ground, level with the trunks' feet
        for (const auto &[x, y, h, n, w] : {std::tuple{150.0, 1125.0, 330.0, 3, 0.8}, std::tuple{400.0, 1125.0, 230.0, 2, 1.3}, std::tuple{1185.0, 1125.0, 250.0, 4, 1.0}, std::tuple{1440.0, 1125.0, 380.0, 5, 0.75}})
            firTree(pg, QPointF(x, y), h, n, w);
        soaring(pg, QPointF(800, 540), 1.15, 0);
        out << finished(pg); }
    {   // Sitting on top of its heap of gold, hugging the biggest gem.
        Page pg(kWide, kTall, 503);
        pg.line(wave(820, -20, 1620, 10, 1.2, 0.6), kLine);
        // The open chest to one side: its lid thrown back on two hinges, gold heaped above the rim.
        const QRectF chest(1220, 800, 300, 200);
        {   // the lid's inside, tipped back so it widens away from the hinges
            QPainterPath lid;
            lid.moveTo(chest.left() + 4, chest.top());
            lid.lineTo(chest.left() - 26, chest.top() - 150);
            lid.quadTo(QPointF(chest.center().x(), chest.top() - 215), QPointF(chest.right() + 26, chest.top() - 150));
            lid.lineTo(chest.right() - 4, chest.top());
            lid.closeSubpath();
            pg.shape(lid);
        }
        for (const auto &[x, y] : {std::pair{1280.0, 782.0}, std::pair{1370.0, 768.0}, std::pair{1460.0, 782.0}}) pg.shape(ellipse(QPointF(x, y), 56, 46));   // gold heaped up
        pg.shape(roundRect(QRectF(chest.left() - 10, chest.top() - 14, chest.width() + 20, 46), 12));
        pg.shape(QRectF(chest.left(), chest.top() + 32, chest.width(), chest.height() - 32));
        pg.shape(roundRect(QRectF(chest.center().x() - 34, chest.top() + 60, 68, 84), 16));
        for (const double f : {0.16, 0.84}) pg.line(segment(QPointF(chest.left() + f * chest.width(), chest.top() + 32), QPointF(chest.left() + f * chest.width(), chest.bottom())), kDetail);
        for (const double f : {0.16, 0.84}) pg.solid(roundRect(QRectF(chest.left() + f * chest.width() - 22, chest.top() - 40, 44, 40), 10));   // the hinges, the lid swung back on them: dark iron, too small to colour
        QPainterPath heap;
        heap.moveTo(80, 1240);   // its foot runs on below the page, no strip along the edge
        heap.cubicTo(250, 680, 1120, 680, 1250, 1240);   // its top hidden behind the belly
        heap.closeSubpath();
        pg.shape(heap);
        // Coins scattered on the heap and the grass, lying at different angles.
        for (const auto &[c, rx, ry, deg] : {std::tuple{QPointF(225, 1128), 46.0, 26.0, -8.0}, std::tuple{QPointF(1040, 1120), 44.0, 30.0, 12.0}, std::tuple{QPointF(930, 1000), 50.0, 24.0, 4.0},
                                             std::tuple{QPointF(1390, 1110), 40.0, 34.0, 0.0}, std::tuple{QPointF(1510, 1150), 54.0, 28.0, -14.0}, std::tuple{QPointF(650, 1110), 46.0, 32.0, 18.0}})
            pg.shape(rotated(ellipse(c, rx, ry), c, deg));
        {   // A crown tumbled on the heap: three points, each with a ball on top, a band round its foot.
            const QPointF cc(445, 1085);   // well below the foot
            QPainterPath crown;
            crown.moveTo(cc + QPointF(-100, 70));
            crown.lineTo(cc + QPointF(-100, -45));
            crown.lineTo(cc + QPointF(-48, 0));
            crown.lineTo(cc + QPointF(0, -75));
            crown.lineTo(cc + QPointF(48, 0));
            crown.lineTo(cc + QPointF(100, -45));
            crown.lineTo(cc + QPointF(100, 70));
            crown.closeSubpath();
            pg.shape(rotated(crown, cc, -8));
            for (const QPointF b : {cc + QPointF(-100, -62), cc + QPointF(0, -92), cc + QPointF(100, -62)})   // a ball over each tip, big enough to colour
                pg.shape(rotated(circle(b, 28), cc, -8));
            pg.line(rotated(segment(cc + QPointF(-100, 25), cc + QPointF(100, 25)), cc, -8), kLine);   // the band
        }
        upright(pg, QPointF(690, 640), 1.45, [&](QPointF l, QPointF r) {
            const QPointF g = (l + r) / 2 + QPointF(0, 30);
            pg.shape(polygon({g + QPointF(-105, -40), g + QPointF(-60, -95), g + QPointF(60, -95), g + QPointF(105, -40), g + QPointF(0, 110)}));
            pg.line(segment(g + QPointF(-105, -40), g + QPointF(105, -40)), kDetail);
            pg.line(polygon({g + QPointF(-45, -40), g + QPointF(0, 110), g + QPointF(45, -40)}), kDetail);
        });
        out << finished(pg); }
    {   // Stooping to smell the tulips.
        Page pg(kWide, kTall, 504);
        const auto ground = [](double x) { return 1118 + 5 * std::sin(x / 260); };
        QPainterPath grass;
        for (int x = -20; x <= 1620; x += 8) {
            if (x == -20) grass.moveTo(x, ground(x)); else grass.lineTo(x, ground(x));
        }
        // A rainbow high over the dragon, its feet going down behind the far hills.
        for (int i = 0; i < 4; ++i) {
            const double r0 = 700 - i * 55, r1 = r0 - 55;
            const QRectF o(800 - r0, 620 - r0 * 0.75, 2 * r0, 2 * r0 * 0.75), in(800 - r1, 620 - r1 * 0.75, 2 * r1, 2 * r1 * 0.75);
            QPainterPath band;
            band.arcMoveTo(o, 180);
            band.arcTo(o, 180, -180);
            band.arcTo(in, 0, 180);
            band.closeSubpath();
            pg.shape(band);
        }
        {   // the far meadow's edge, low behind the dragon, the rainbow's feet going down behind it
            QPainterPath hills;
            hills.moveTo(-20, 600);
            hills.cubicTo(QPointF(250, 530), QPointF(520, 520), QPointF(760, 555));   // clear above the horn tips
            hills.cubicTo(QPointF(1000, 590), QPointF(1300, 520), QPointF(1620, 585));
            hills.lineTo(1620, 1240);
            hills.lineTo(-20, 1240);
            hills.closeSubpath();
            pg.shape(hills);
        }
        pg.line(grass, kLine);
        QPainterPath spine;   // a long dragon wandering along, its head down to the tulips
        spine.moveTo(400, 800);
        spine.cubicTo(560, 760, 600, 930, 780, 935);
        spine.cubicTo(960, 940, 960, 780, 1100, 790);
        spine.cubicTo(1230, 800, 1200, 960, 1330, 960);
        spine.cubicTo(1420, 960, 1440, 890, 1470, 840);
        eastern(pg, spine, 190, true, ground);
        tulip(pg, QPointF(140, 975), ground(140) - 14, 72, false, 2);   // below its nose, clear of the jaw; the stem's round end on the grass line
        out << finished(pg); }
    {   // Toasting a marshmallow over the campfire.
        Page pg(kWide, kTall, 505);
        horizon(pg, 850, 12, 0.4);   // above the curl of the tail, so its middle stays one area
        pg.shape(circle(QPointF(1010, 170), 105).subtracted(circle(QPointF(1062, 128), 92)));   // a thin new moon over the camp
        QPainterPath tent;
        tent.moveTo(1190, 930);   // its corners well in from the page's edge
        tent.quadTo(1300, 710, 1360, 460);
        tent.quadTo(1420, 710, 1530, 930);
        tent.closeSubpath();
        pg.shape(tent);
        QPainterPath door;
        door.moveTo(1300, 930);
        door.quadTo(1332, 780, 1360, 640);
        door.quadTo(1388, 780, 1420, 930);
        door.closeSubpath();
        pg.shape(door);
        pg.line(segment(QPointF(1360, 410), QPointF(1360, 470)), kLine);   // the pole's tip, one stroke
        const QPointF fire(1000, 1060);
        QPainterPath flame;   // its foot goes down behind the logs
        flame.moveTo(fire + QPointF(-110, -20));
        flame.cubicTo(fire + QPointF(-150, -160), fire + QPointF(-40, -200), fire + QPointF(-30, -320));
        flame.cubicTo(fire + QPointF(40, -220), fire + QPointF(60, -260), fire + QPointF(60, -330));
        flame.cubicTo(fire + QPointF(160, -220), fire + QPointF(150, -100), fire + QPointF(110, -20));
        flame.quadTo(fire + QPointF(0, 30), fire + QPointF(-110, -20));
        flame.closeSubpath();
        pg.shape(flame);
        for (int k = -1; k <= 1; k += 2)
            pg.shape(rotated(roundRect(QRectF(fire.x() - 150, fire.y() - 30, 300, 60), 30), fire, k * 15));
        QPainterPath inner;   // a smaller flame inside the big one
        inner.moveTo(fire + QPointF(-55, -70));
        inner.cubicTo(fire + QPointF(-75, -150), fire + QPointF(-10, -170), fire + QPointF(5, -240));
        inner.cubicTo(fire + QPointF(30, -170), fire + QPointF(80, -140), fire + QPointF(55, -70));
        inner.quadTo(fire + QPointF(0, -50), fire + QPointF(-55, -70));
        inner.closeSubpath();
        pg.shape(inner);
        const QPointF mallow = fire + QPointF(40, -410);
        camper(pg, QPointF(520, 870), 1.45, [&](QPointF paw) {
            pg.shape(tube(paw - (mallow - paw) * 0.1, mallow, 38));   // a stick wide enough to colour
            pg.shape(roundRect(QRectF(mallow.x() - 30, mallow.y() - 36, 60, 72), 18));
        });
        out << finished(pg); }
    {   // Curled up asleep on its round rug under the moon.
        Page pg(kWide, kTall, 506);
        const QPointF moon(330, 220);   // over its back, filling the sky the snores leave empty
        pg.shape(circle(moon, 140));
        for (const auto &[c, r] : {std::pair{moon + QPointF(-55, -45), 36.0}, std::pair{moon + QPointF(-60, 50), 30.0}, std::pair{moon + QPointF(65, -55), 26.0}}) pg.shape(circle(c, r));
        puffCloud(pg, moon + QPointF(180, 130), 330, 120, 3, 0);
        pg.shape(ellipse(QPointF(800, 1000), 660, 150));
        curled(pg, QPointF(720, 900), 2.35);
        snores(pg, QPointF(1250, 600), 45, QPointF(45 * 1.3, -45 * 1.4));
        out << finished(pg); }
    {   // Mummy bends down to meet her baby nose to nose.
        Page pg(kWide, kTall, 507);
        {   // the grassy bank they lie and sit on, its edge just below their feet
            QPainterPath grass;
            grass.moveTo(-20, 1085);
            grass.cubicTo(QPointF(400, 1020), QPointF(1200, 1020), QPointF(1620, 1085));
            pg.line(grass, kLine);
        }
        // Mummy lies down in the grass so her head comes down to her baby's height.
        Side mum;
        mum.at = QPointF(460, 928);
        mum.size = 1.7;
        mum.snout = 0.9;
        mum.face = 1;
        mum.neckSpikes = false;   // her swept horns lie along the neck instead
        mum.hornSweep = 12;
        mum.legs = false;
        mum.wing = 50;   // her wing half raised behind her back
        mum.wingScale = 1.1;
        mum.bodyRy = 78;
        mum.neckBend = QPointF(170, -90);
        mum.head = QPointF(205, -45);
        mum.headTilt = 18;
        mum.tailBend = QPointF(-190, 50);
        mum.tailTip = QPointF(-225, -40);
        side(pg, mum);
        // Two hearts floating up from between them, each tipped its own way.
        for (const auto &[c, r, deg] : {std::tuple{QPointF(1060, 420), 78.0, -12.0}, std::tuple{QPointF(900, 250), 52.0, 10.0}}) {
            QPainterPath heart;
            heart.moveTo(c + QPointF(0, -0.45 * r));
            heart.cubicTo(c + QPointF(0.25 * r, -1.1 * r), c + QPointF(1.25 * r, -0.9 * r), c + QPointF(1.05 * r, -0.1 * r));
            heart.cubicTo(c + QPointF(0.9 * r, 0.45 * r), c + QPointF(0.3 * r, 0.75 * r), c + QPointF(0, 1.0 * r));
            heart.cubicTo(c + QPointF(-0.3 * r, 0.75 * r), c + QPointF(-0.9 * r, 0.45 * r), c + QPointF(-1.05 * r, -0.1 * r));
            heart.cubicTo(c + QPointF(-1.25 * r, -0.9 * r), c + QPointF(-0.25 * r, -1.1 * r), c + QPointF(0, -0.45 * r));
            heart.closeSubpath();
            pg.shape(rotated(heart, c, deg));
        }
        // Her baby sits up and shyly holds out a daisy to her.
        shyBaby(pg, QPointF(1270, 808), 1.0, [&](QPointF paw) {
            const QPointF bloom = paw + QPointF(-70, -150);
            pg.shape(tube(paw + QPointF(8, 20), bloom, 28));   // its end inside the closed paw
            for (int i = 0; i < 5; ++i) pg.shape(petal(bloom, i * 72 + 20, 20, 92, 60));
            pg.shape(circle(bloom, 36));
        });
        out << finished(pg); }
    {   // Hatching: the top of the shell lifted off and worn like a cap.
        Page pg(kWide, kTall, 508);
        horizon(pg, 850, 14, 0.8);   // well above the nest's rim, so the grass beside the egg is one broad area
        const QPointF c(800, 720);
        hatchling(pg, c, 150);
        // The cap: the shell's top, zigzag brim down, tipped on the head.
        {
            QPainterPath cap;
            const QPointF hc = c + QPointF(0, -225);
            const double y0 = hc.y() - 108;
            cap.moveTo(hc.x() - 130, y0);
            for (int i = 1; i <= 6; ++i) cap.lineTo(hc.x() - 130 + i * 260 / 6.0, y0 + (i % 2 ? 34 : 0));
            cap.cubicTo(QPointF(hc.x() + 150, y0 - 230), QPointF(hc.x() - 150, y0 - 230), QPointF(hc.x() - 130, y0));
            cap.closeSubpath();
            pg.shape(rotated(cap, hc, 9));
        }
        // The bottom of the shell, broken edge up, round the lower body.
        QPainterPath shell;
        const double top = c.y() + 20;
        shell.moveTo(c.x() - 235, top + 30);
        for (int i = 1; i <= 8; ++i) shell.lineTo(c.x() - 235 + i * 470 / 8.0, top + (i % 2 ? -30 : 30));
        shell.cubicTo(QPointF(c.x() + 260, top + 240), QPointF(c.x() + 130, top + 330), c + QPointF(0, 350));
        shell.cubicTo(QPointF(c.x() - 130, top + 330), QPointF(c.x() - 260, top + 240), QPointF(c.x() - 235, top + 30));
        shell.closeSubpath();
        pg.shape(shell);
        for (const QPointF p : {c + QPointF(-120, 150), c + QPointF(110, 130)}) pg.shape(ellipse(p, 42, 34));   // clear above the nest's rim
        hatchlingPaws(pg, c, 150);
        // Broken bits of shell on the grass beside the nest.
        pg.shape(polygon({QPointF(c.x() - 520, 1090), QPointF(c.x() - 440, 1060), QPointF(c.x() - 420, 1110), QPointF(c.x() - 480, 1135)}));
        pg.shape(polygon({QPointF(c.x() + 430, 1075), QPointF(c.x() + 520, 1065), QPointF(c.x() + 500, 1125), QPointF(c.x() + 445, 1118)}));
        // The nest: a deep bowl of straw round the egg's foot, two thick bands of it round the side.
        QPainterPath nest;   // its rim a row of round tufts of straw
        nest.moveTo(c.x() - 390, 950);
        for (int i = 0; i < 7; ++i) {
            const double x0 = c.x() - 390 + i * 780 / 7.0, x1 = x0 + 780 / 7.0;
            const double y0 = 950 + 30 * std::sin(kPi * i / 7), y1 = 950 + 30 * std::sin(kPi * (i + 1) / 7);
            nest.cubicTo(QPointF(x0 + 5, y0 - 48), QPointF(x1 - 5, y1 - 48), QPointF(x1, y1));
        }
        nest.cubicTo(QPointF(c.x() + 360, 1200), QPointF(c.x() - 360, 1200), QPointF(c.x() - 390, 950));
        nest.closeSubpath();
        pg.shape(nest);
        // Loose straws in two staggered rows across the bowl, each a short stroke ending free,
        // so they shut in no little cells.
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 5 - row; ++i) {
                const double x = c.x() - 260 + (i + 0.5 * row) * 130, y = 1045 + row * 62 - 0.00035 * (x - c.x()) * (x - c.x());
                QPainterPath straw;
                straw.moveTo(x - 42, y - 10 + 8 * (i % 2));
                straw.quadTo(QPointF(x, y + 14), QPointF(x + 42, y - 6 - 8 * (i % 2)));
                pg.line(straw, kDetail);
            }
        pg.line(nest, kLine);
        out << finished(pg); }
    {   // Birthday! Behind the party table, blowing out the candles with a puff.
        Page pg(kWide, kTall, 509);
        // Round-bottomed pennants on a looping string, and paper lanterns at either end.
        {
            QPainterPath rope;
            rope.moveTo(250, 40);
            rope.quadTo(800, 190, 1350, 40);
            for (int i = 0; i < 6; ++i) {
                const QPointF a = rope.pointAtPercent((i + 0.12) / 6), b = rope.pointAtPercent((i + 0.88) / 6);
                const QPointF m = (a + b) / 2;
                QPainterPath flag;
                flag.moveTo(a);
                flag.lineTo(b);
                flag.cubicTo(b + QPointF(0, 90), m + QPointF(50, 130), m + QPointF(0, 130));
                flag.cubicTo(m + QPointF(-50, 130), a + QPointF(0, 90), a);
                flag.closeSubpath();
                pg.shape(flag);
            }
            QPainterPath tied = rope;   // the string runs on to each lantern's hanger
            tied.moveTo(150, 40);
            tied.lineTo(250, 40);
            tied.moveTo(1350, 40);
            tied.lineTo(1450, 40);
            pg.line(tied, kLine);
            for (const double x : {150.0, 1450.0}) {   // a lantern: a ribbed round shade between two caps, clear of the page's edge
                pg.line(segment(QPointF(x, 24), QPointF(x, 70)), kLine);   // its hanger, the string tied on above the cap, the strip above left open
                pg.shape(roundRect(QRectF(x - 42, 62, 84, 52), 14));
                pg.shape(ellipse(QPointF(x, 222), 105, 120));   // hung low enough that the top cap shows whole
                pg.line(arc(QPointF(x, 222), 50, 118, 100, 160), kDetail);
                pg.shape(roundRect(QRectF(x - 42, 322, 84, 52), 14));
            }
        }
        pg.line(segment(QPointF(-20, 1150), QPointF(1620, 1150)), kLine);
        // The birthday dragon leans on the table, laughing, in its party hat.
        const PartyDragon d{QPointF(1030, 728), 1.1};
        partyBody(pg, d);
        for (const double x : {160.0, 1380.0}) pg.shape(roundRect(QRectF(x, 900, 60, 250), 10));   // standing on the floor line
        pg.shape(roundRect(QRectF(120, 880, 1360, 60), 14));
        pg.shape(roundRect(QRectF(150, 940, 1300, 90), 10));
        partyPaws(pg, d);
        // A present for it at the end of the table, a bow on top.
        const QRectF box(1310, 772, 150, 108);   // low enough that the bow keeps clear of the wing tip
        for (const double sx : {-1.0, 1.0}) pg.shape(leaf(QPointF(box.center().x(), box.top() + 4), QPointF(box.center().x() + sx * 70, box.top() - 50), 34));
        pg.shape(box);
        pg.line(segment(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom())), kLine);
        pg.line(segment(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y())), kLine);
        // The cake: two tiers, icing drips, three candles alight.
        const QPointF cake(420, 880);
        pg.shape(roundRect(QRectF(cake.x() - 230, cake.y() - 190, 460, 190), 24));
        pg.shape(roundRect(QRectF(cake.x() - 160, cake.y() - 330, 320, 150), 22));
        QPainterPath icing;
        icing.moveTo(cake.x() - 160, cake.y() - 300);
        for (int i = 0; i < 4; ++i) icing.quadTo(cake.x() - 120 + i * 80, cake.y() - 230, cake.x() - 80 + i * 80, cake.y() - 290);
        pg.line(icing, kDetail);
        for (int i = 0; i < 3; ++i) {
            const double x = cake.x() - 90 + i * 90;
            pg.shape(roundRect(QRectF(x - 22, cake.y() - 440, 44, 115), 10));
            pg.shape(leaf(QPointF(x, cake.y() - 448), QPointF(x + (i - 1) * 6, cake.y() - 530), 30));   // the flame
        }
        out << finished(pg); }
    {   // Peeping over the castle wall at its friend the knight, who waves.
        Page pg(kWide, kTall, 510);
        horizon(pg, 1006, 8, 0.5);   // behind the knight between his belt and his hem, never between his legs
        Side d;   // the head well clear of the towers, between them
        d.at = QPointF(570, 945);   // facing its friend the knight
        d.size = 1.8;
        d.snout = 0.85;
        d.face = 2;
        d.neckSpikes = false;   // a smooth neck rising from behind the wall
        d.hornSweep = 15;   // horn and ear laid back along the head, not pricked up
        d.legs = false;
        d.wing = 0;   // folded away behind the wall
        d.wingScale = 0.3;
        d.neckBend = QPointF(110, -150);
        d.head = QPointF(130, -235);
        d.headTilt = 35;
        d.tailBend = QPointF(-30, 50);   // the tail stays hidden behind the wall
        d.tailTip = QPointF(0, -20);
        side(pg, d);
        castle(pg, QPointF(800, 1120), 250);
        for (const double x : {770.0, 860.0}) {   // paws on the wall top, three fingers curled over its edge
            QPainterPath paw = ellipse(QPointF(x, 800), 38, 26);
            for (const double dx : {-22.0, 0.0, 22.0}) paw = paw.united(circle(QPointF(x + dx, 822), 12));
            pg.shape(paw);
        }
        knight(pg, QPointF(1465, 1170), 440);   // big enough to colour, his shield well in from the page's edge
        out << finished(pg); }
    return out;
}
