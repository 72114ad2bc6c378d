// Angels, animals, butterflies, cute things, dragons.
#include "FiguresButterflies.h"
#include "FiguresFlora.h"
#include "FiguresDragons.h"
#include "PageTidy.h"
#include "Themes.h"
#include "FiguresAngels.h"
#include "FiguresAnimals.h"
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
    {   // A big angel waving hello above the clouds.
        Page pg(kWide, kTall, 101);
        cloudShape(pg, QPointF(230, 220), 330, 160);
        cloudShape(pg, QPointF(1380, 300), 330, 160);
        cloudShape(pg, QPointF(800, 1010), 1250, 290);
        const QPointF c(800, 330);
        const double s = 165;
        Standing a;
        a.leftHand = c + QPointF(-s * 2.0, s * 1.6);
        a.rightHand = c + QPointF(s * 2.0, s * 1.6);
        standing(pg, c, s, a);
        out << pg.finish();
    }
    {   // Fallen asleep on a cloud under the moon, hugging a star.
        Page pg(kWide, kTall, 102);
        QPainterPath moon = circle(QPointF(260, 240), 150).subtracted(circle(QPointF(330, 185), 130));
        pg.shape(moon);
        const QPointF c(780, 330);
        const double s = 140;
        Standing a;
        a.asleep = true;
        a.leftHand = c + QPointF(-s * 0.55, s * 2.0);
        a.rightHand = c + QPointF(s * 0.55, s * 2.0);
        a.held = [&] { starShape(pg, c + QPointF(0, s * 1.95), s * 0.8, false); };
        standing(pg, c, s, a);
        // The cloud she sits in, in front of her skirt.
        // One more puff under her hides the hem and the feet.
        pg.shape(cloud(QPointF(800, 1000), 1350, 440).united(circle(QPointF(680, 905), 165)).simplified());
        snores(pg, QPointF(1190, 330), 45, QPointF(85, -95));   // clear of her wing
        out << pg.finish();
    }
    {   // Two friends holding hands over the flower hills.
        Page pg(kWide, kTall, 103);
        hills(pg, 1010, 30, 3);
        for (int i = 0; i < 3; ++i)
            flower(pg, QPointF(190 + i * 610, 1090), 80, 5, 1);
        const double s = 135;
        const QPointF l(450, 300), r(1150, 300);
        Standing a;
        a.hair = Hair::Long;
        a.leftHand = l + QPointF(-s * 1.8, s * 0.5);
        // Both hands meet in one round hand, so the clasp is a single shape.
        a.rightHand = QPointF(800, l.y() + s * 2.2);
        standing(pg, l, s, a);
        Standing b;
        b.leftHand = QPointF(800, r.y() + s * 2.2);
        b.rightHand = r + QPointF(s * 1.55, s * 1.5);
        b.held = [&] { wand(pg, b.rightHand, b.rightHand + QPointF(s * 0.5, -s * 1.1), s); };
        standing(pg, r, s, b);
        out << pg.finish();
    }
    {   // Flying with a star wand over the clouds.
        Page pg(kTall, kWide, 104);
        cloudShape(pg, QPointF(600, 1400), 1000, 300);
        flying(pg, QPointF(640, 540), 172, Hair::Bob);
        out << pg.finish();
    }
    {   // Sitting in a crescent moon, holding a heart.
        Page pg(kWide, kTall, 105);
        cloudShape(pg, QPointF(230, 1030), 380, 180);
        cloudShape(pg, QPointF(1370, 1030), 380, 180);
        const QPainterPath moon = circle(QPointF(800, 560), 560).subtracted(circle(QPointF(800, 300), 520));
        pg.shape(moon);
        const QPointF c(800, 290);
        const double s = 130;
        Standing a;
        a.hair = Hair::Long;
        a.leftHand = c + QPointF(-s * 0.45, s * 1.95);
        a.rightHand = c + QPointF(s * 0.45, s * 1.95);
        a.held = [&] { heartShape(pg, c + QPointF(0, s * 1.85), s * 0.6); };
        standing(pg, c, s, a);
        out << pg.finish();
    }
    {   // Playing the harp on a cloud.
        Page pg(kWide, kTall, 106);
        harpist(pg, QPointF(640, 330), 180, Hair::Long);
        musicNote(pg, QPointF(1370, 330), 70);
        musicNote(pg, QPointF(1250, 160), 55);
        out << pg.finish();
    }
    {   // Picking flowers in the meadow.
        Page pg(kWide, kTall, 107);
        // Flowers first: the hills cover their stems' ends, so no stem cuts the ground.
        stemFlower(pg, QPointF(1330, 600), 1000, 110, 6, 1);
        stemFlower(pg, QPointF(250, 650), 1000, 100, 5, 0);
        hills(pg, 930, 30, 7);
        const QPointF c(800, 375);
        const double s = 140;
        Standing a;
        a.hair = Hair::Long;
        a.leftHand = c + QPointF(-s * 0.3, s * 2.9);
        a.rightHand = c + QPointF(s * 0.3, s * 2.9);
        a.held = [&] {   // the big flower she has picked, held up by its stem
            pg.line(segment(c + QPointF(0, s * 2.0), c + QPointF(0, s * 3.35)), kLine);
            pg.shape(leaf(c + QPointF(0, s * 3.2), c + QPointF(s * 0.55, s * 3.0), s * 0.22));
        };
        standing(pg, c, s, a);
        flower(pg, c + QPointF(0, s * 1.95), s * 0.85, 5, 0);   // in front of her arms
        out << pg.finish();
    }
    {   // Two friends carrying a big heart.
        Page pg(kWide, kTall, 108);
        const double s = 125;
        const QPointF l(400, 300), r(1200, 300);
        const QPointF hc(800, 640);
        heartShape(pg, hc, 200);
        face(pg, hc + QPointF(0, -10), 85, 2);
        Standing a;
        a.leftHand = l + QPointF(-s * 1.7, s * 0.6);
        a.rightHand = hc + QPointF(-170, -40);
        standing(pg, l, s, a);
        Standing b;
        b.hair = Hair::Bob;
        b.leftHand = hc + QPointF(170, -40);
        b.rightHand = r + QPointF(s * 1.7, s * 0.6);
        standing(pg, r, s, b);
        // They stand in it, hems and feet hidden; it dips in the middle so the heart shows.
        const QPainterPath side = cloud(QPointF(380, 790), 620, 240);
        pg.shape(cloud(QPointF(800, 920), 1400, 420).united(side).united(mirroredX(side, 800)).simplified());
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
    pg.shape(roundRect(QRectF(r.left() - 60, r.top() - 55, r.width() + 120, 40), 20));
}

// A wooden fence across the page: posts with pointed tops and two rails.
void fence(Page &pg, double top, double bottom, double x0, double x1)
{
    pg.shape(QRectF(x0, top + (bottom - top) * 0.25, x1 - x0, 40));
    pg.shape(QRectF(x0, top + (bottom - top) * 0.62, x1 - x0, 40));
    for (double x = x0 + 20; x < x1 - 60; x += 170)
        pg.shape(polygon({QPointF(x, bottom), QPointF(x, top + 40), QPointF(x + 35, top), QPointF(x + 70, top + 40), QPointF(x + 70, bottom)}));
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
    for (int i = 1; i < 6; ++i) pg.line(arc(base + QPointF(0, -h * i / 6.0), 40, 14, 20, 140), 6);
    const QPointF top = base + QPointF(60, -h);
    for (const double a : {-170.0, -135.0, -95.0, -60.0, -20.0, 20.0, 160.0})
        pg.shape(leaf(top, top + QPointF(std::cos(a * kPi / 180) * h * 0.55, std::sin(a * kPi / 180) * h * 0.35 + h * 0.12), h * 0.09));
    for (int i = 0; i < 3; ++i) pg.shape(circle(top + QPointF(-50 + i * 50, 45 + (i % 2) * 28), 40));   // coconuts
}

} // namespace

QList<QImage> animals()
{
    QList<QImage> out;
    using A = Animal;
    {   // A cat on a rug by the window, with a ball of wool.
        Page pg(kWide, kTall, 201);
        pg.line(segment(QPointF(-20, 820), QPointF(1620, 820)));
        curtainedWindow(pg, QRectF(110, 170, 300, 380));
        pg.shape(ellipse(QPointF(800, 1000), 620, 150));
        pg.line(ellipse(QPointF(800, 1000), 520, 110));
        Beasts::cat(pg, QPointF(780, 410), 190);
        const QPointF ball(1340, 930);
        pg.shape(circle(ball, 120));
        pg.line(arc(ball, 80, 120, 60, 240));
        pg.line(arc(ball, 120, 60, 120, 240));
        QPainterPath wool;
        wool.moveTo(ball + QPointF(-110, 50));
        wool.cubicTo(ball + QPointF(-230, 110), ball + QPointF(-330, 10), ball + QPointF(-400, 80));   // stays inside the rug's border
        pg.line(wool, 8);
        out << pg.finish();
    }
    {   // A dog by its kennel, with a bone.
        Page pg(kWide, kTall, 202);
        hills(pg, 1000, 30, 2);
        const QRectF k(1050, 470, 460, 520);
        pg.shape(QRectF(k.left(), k.top() + 170, k.width(), k.height() - 170));
        pg.shape(polygon({QPointF(k.left() - 50, k.top() + 190), k.topLeft() + QPointF(k.width() / 2, 0), QPointF(k.right() + 50, k.top() + 190)}));
        pg.shape(roundRect(QRectF(k.center().x() - 110, k.top() + 290, 220, 230), 100));
        pg.shape(roundRect(QRectF(k.center().x() - 90, k.top() + 200, 180, 60), 10));
        Beasts::dog(pg, QPointF(600, 690), 200);
        pg.shape(roundRect(QRectF(230, 1040, 260, 70), 35));
        for (const QPointF e : {QPointF(230, 1050), QPointF(230, 1100), QPointF(490, 1050), QPointF(490, 1100)}) pg.shape(circle(e, 34));
        pg.painter().setPen(Qt::NoPen);
        pg.painter().setBrush(Qt::white);
        pg.painter().drawRoundedRect(QRectF(232, 1046, 256, 58), 25, 25);
        out << pg.finish();
    }
    {   // A rabbit in the vegetable patch.
        Page pg(kWide, kTall, 203);
        hills(pg, 960, 25, 3);
        for (int i = 0; i < 3; ++i) {
            const QPointF top(1120 + i * 150, 930 + (i % 2) * 60);
            pg.shape(leaf(top, top + QPointF(-50, -170), 30));
            pg.shape(leaf(top, top + QPointF(50, -170), 30));
            pg.shape(leaf(top, top + QPointF(0, -200), 30));
            pg.shape(ellipse(top + QPointF(0, -2), 58, 32));
        }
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
        pg.shape(leaf(QPointF(820, 1085), QPointF(930, 1030), 28));
        pg.shape(leaf(QPointF(820, 1085), QPointF(940, 1110), 28));
        pg.shape(polygon({QPointF(520, 1090), QPointF(830, 1055), QPointF(830, 1115)}));
        for (int i = 0; i < 2; ++i) pg.line(segment(QPointF(640 + i * 90, 1070 - i * 10), QPointF(650 + i * 90, 1098 - i * 5)));
        out << pg.finish();
    }
    {   // A bear with a honey pot and the sun.
        Page pg(kWide, kTall, 204);
        cloudShape(pg, QPointF(260, 200), 360, 170);
        hills(pg, 1020, 35, 4);
        tree(pg, QPointF(1300, 1040), 600);
        Beasts::bear(pg, QPointF(720, 370), 190, [&](QPointF lap) {
            // A honey pot with honey running over its rim.
            pg.shape(roundRect(QRectF(lap.x() - 130, lap.y() - 110, 260, 230), 90));
            pg.shape(roundRect(QRectF(lap.x() - 100, lap.y() - 160, 200, 60), 16));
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
        pg.line(segment(QPointF(940, 800), QPointF(1620, 800)), kLine);
        const QRectF barn(990, 180, 540, 620);
        pg.shape(polygon({QPointF(barn.left() - 40, barn.top() + 240), QPointF(barn.left() + 80, barn.top()), QPointF(barn.right() - 80, barn.top()),
                          QPointF(barn.right() + 40, barn.top() + 240)}));
        pg.shape(QRectF(barn.left(), barn.top() + 240, barn.width(), barn.height() - 240));
        const QRectF door(barn.center().x() - 170, barn.top() + 380, 340, barn.height() - 380);
        pg.shape(door);
        pg.line(segment(door.topLeft(), door.bottomRight()));
        pg.line(segment(door.topRight(), door.bottomLeft()));
        pg.shape(roundRect(QRectF(barn.center().x() - 80, barn.top() + 90, 160, 120), 60));
        fence(pg, 620, 860, 40, 560);
        pg.shape(ellipse(QPointF(420, 1060), 400, 110));
        animal(pg, A::Pig, QPointF(420, 560), 190);
        Beasts::sheep(pg, QPointF(1150, 860), 170);
        out << pg.finish();
    }
    {   // Pond: a frog on a lily pad and a duck among the reeds.
        Page pg(kWide, kTall, 206);
        hills(pg, 560, 30, 6);
        pg.shape(ellipse(QPointF(800, 900), 760, 270));
        for (int i = 0; i < 4; ++i) {
            const double x = 60 + i * 90 + (i % 2) * 30;
            pg.line(segment(QPointF(x + 8, 280 + (i % 2) * 60), QPointF(x + 8, 800)), kLine);   // a plain stem, no strip to fill
            pg.shape(roundRect(QRectF(x - 18, 280 + (i % 2) * 60, 52, 150), 26));
        }
        pg.shape(ellipse(QPointF(500, 1000), 300, 90).subtracted(polygon({QPointF(500, 1000), QPointF(820, 950), QPointF(820, 1060)})));
        Beasts::frog(pg, QPointF(500, 800), 165);
        pg.line(arc(QPointF(1170, 880), 330, 70, 180, 180));
        Beasts::duck(pg, QPointF(1150, 780), 170);
        for (int i = 0; i < 3; ++i) pg.line(wave(1050 + i * 28, 880 + i * 50, 1120 + i * 40, 8, 2));
        out << pg.finish();
    }
    {   // Owl on a branch at night.
        Page pg(kWide, kTall, 207);
        QPainterPath moon = circle(QPointF(1340, 220), 140).subtracted(circle(QPointF(1410, 170), 120));
        pg.shape(moon);
        scatterStars(pg, 5, 35, 55, QRectF(60, 60, 1480, 500), {QRectF(380, 20, 840, 1100), QRectF(1150, 60, 350, 330)});
        pg.shape(roundRect(QRectF(-40, 1000, 1700, 90), 45));
        // Leaves grow up from the branch, or hang from its underside; none crosses it.
        for (const QPointF l : {QPointF(250, 1005), QPointF(1320, 1005)})
            pg.shape(leaf(l, l + QPointF(l.x() > 800 ? 110 : -110, -130), 45));
        pg.shape(leaf(QPointF(1440, 1085), QPointF(1550, 1170), 40));
        Beasts::owl(pg, QPointF(800, 400), 260);
        out << pg.finish();
    }
    {   // Under the sea: a fish, a turtle, a starfish and seaweed.
        Page pg(kWide, kTall, 208);
        pg.line(wave(90, -20, 1620, 25, 6), kLine);
        hills(pg, 1060, 30, 8);
        animal(pg, A::Fish, QPointF(560, 430), 210);
        Beasts::turtle(pg, QPointF(1140, 980), 170);
        for (int i = 0; i < 5; ++i) pg.shape(circle(QPointF(240 + i * 40, 330 - i * 45), 20 + i * 4));
        for (double x : {120.0, 1440.0}) {
            QPainterPath weed;
            weed.moveTo(x - 40, 1120);
            weed.cubicTo(x - 110, 900, x + 80, 700, x, 380);
            weed.cubicTo(x + 130, 700, x - 20, 900, x + 40, 1120);
            weed.closeSubpath();
            pg.shape(weed);
        }
        pg.shape(star(QPointF(420, 1000), 110, 50, 5));
        face(pg, QPointF(420, 1005), 45, 0);
        {   // A scallop shell on the sand.
            const QPointF foot(760, 1110);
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
            pg.shape(roundRect(QRectF(foot.x() - 45, foot.y() - 30, 90, 40), 14));
        }
        out << pg.finish();
    }
    {   // Jungle pals: an elephant and a lion under a palm tree.
        Page pg(kWide, kTall, 209);
        hills(pg, 980, 30, 9);
        palm(pg, QPointF(780, 1000), 740);
        Beasts::elephant(pg, QPointF(300, 780), 145);
        // The lion faces the elephant.
        pg.painter().save();
        pg.painter().translate(2 * 1215, 0);
        pg.painter().scale(-1, 1);
        Beasts::lion(pg, QPointF(1215, 780), 140);
        pg.painter().restore();
        out << pg.finish();
    }
    {   // A penguin and a mouse in the snow with a present.
        Page pg(kWide, kTall, 210);
        hills(pg, 880, 50, 10);
        // Falling snow: a few big flakes of six thick arms, each arm crossed by a
        // diamond, so they read as snow, not flowers; each flake is one area to fill.
        for (const QPointF c : {QPointF(150, 170), QPointF(520, 130), QPointF(900, 220), QPointF(1200, 120), QPointF(1470, 260)}) {
            QPainterPath flake = circle(c, 22);
            for (int k = 0; k < 6; ++k) {
                const QPointF d(std::cos(k * kPi / 3 + kPi / 6), std::sin(k * kPi / 3 + kPi / 6)), n(-d.y(), d.x());
                flake = flake.united(tube(c, c + d * 72, 24));
                const QPointF m = c + d * 56;
                flake = flake.united(polygon({m - d * 14, m + n * 18, m + d * 14, m - n * 18}));
            }
            pg.shape(flake.simplified());
        }
        animal(pg, A::Penguin, QPointF(430, 440), 200);
        Beasts::mouse(pg, QPointF(1240, 772), 140);
        present(pg, QRectF(640, 760, 300, 300));
        out << pg.finish();
    }
    return out;
}

namespace {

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
    int counts[3] = {};
    const auto mv = [&](Meadow k) {
        const int b = counts[int(k)]++;
        return b + 9 * ((b * 2 + int(k)) % 3);
    };
    {   // One big friendly butterfly over two buttercups.
        Page pg(kWide, kTall, 301);
        Butterflies::butterfly(pg, QPointF(800, 590), 560, 0, Butterflies::Kind::Round, Marks::Border, true);
        Butterflies::meadow(pg, Meadow::Buttercup, QPointF(190, 850), 1130, 150, -8, mv(Meadow::Buttercup));
        Butterflies::meadow(pg, Meadow::Buttercup, QPointF(1410, 850), 1130, 150, 8, mv(Meadow::Buttercup));
        hills(pg, 1130, 12, 31);
        out << finished(pg); }
    {   // Resting on a coneflower, wings folded up.
        Page pg(kWide, kTall, 302);
        Butterflies::meadow(pg, Meadow::Buttercup, QPointF(260, 760), 1090, 150, -6, mv(Meadow::Buttercup));
        Butterflies::meadow(pg, Meadow::Cosmos, QPointF(640, 800), 1090, 140, 10, mv(Meadow::Cosmos));
        Butterflies::meadow(pg, Meadow::Coneflower, QPointF(1120, 640), 1090, 230, 0, mv(Meadow::Coneflower));
        hills(pg, 1090, 15, 32);
        Butterflies::resting(pg, QPointF(1120, 568), 300, Marks::Eyes);
        Butterflies::flying(pg, QPointF(380, 270), 210, -15, Butterflies::Kind::Round, Marks::Spots, 0.78);
        out << finished(pg); }
    {   // A meadow of cosmos and buttercups, two butterflies over them.
        Page pg(kWide, kTall, 303);
        const struct { double x, y, r, tilt; Meadow kind; } fs[] = {
            {170, 740, 135, -10, Meadow::Cosmos}, {490, 680, 150, 0, Meadow::Buttercup}, {820, 760, 150, 10, Meadow::Coneflower},
            {1140, 700, 145, -6, Meadow::Cosmos}, {1450, 770, 130, 8, Meadow::Buttercup}};
        for (const auto &f : fs)
            Butterflies::meadow(pg, f.kind, QPointF(f.x, f.y), 1040, f.r, f.tilt, mv(f.kind));
        hills(pg, 1040, 20, 33);
        Butterflies::butterfly(pg, QPointF(520, 300), 210, -12, Butterflies::Kind::Monarch, Marks::Spots);
        Butterflies::butterfly(pg, QPointF(1120, 310), 220, 12, Butterflies::Kind::Heart, Marks::Eyes);
        out << finished(pg); }
    {   // A big swallowtail, and a caterpillar on a leaf that will be one some day.
        Page pg(kWide, kTall, 304);
        Butterflies::butterfly(pg, QPointF(560, 560), 440, 0, Butterflies::Kind::Swallowtail, Marks::Cells, true);
        pg.shape(Flora::stem(QPointF(1520, 1140), QPointF(1440, 1030), 32, -10));
        pg.shape(leaf(QPointF(1460, 1050), QPointF(1030, 830), 150));
        pg.line(segment(QPointF(1420, 1030), QPointF(1120, 880)), kDetail);
        hills(pg, 1130, 15, 34);
        Butterflies::caterpillar(pg, QPointF(1330, 948), QPointF(1110, 838), 40, 7);
        Butterflies::butterfly(pg, QPointF(1320, 300), 180, 15, Butterflies::Kind::Round, Marks::Plain);
        out << finished(pg); }
    {   // A moth at night by a lantern, the full moon behind.
        Page pg(kWide, kTall, 305);
        pg.shape(circle(QPointF(200, 190), 110));
        pg.shape(circle(QPointF(170, 160), 30), kDetail);
        pg.shape(circle(QPointF(235, 235), 22), kDetail);
        Butterflies::lantern(pg, QPointF(1150, 560), 190);
        Butterflies::butterfly(pg, QPointF(540, 690), 400, -10, Butterflies::Kind::Moth, Marks::Eyes);
        Butterflies::butterfly(pg, QPointF(1320, 975), 185, 15, Butterflies::Kind::Moth, Marks::Border);
        Butterflies::meadow(pg, Meadow::Cosmos, QPointF(180, 930), 1130, 120, -8, mv(Meadow::Cosmos));
        hills(pg, 1130, 12, 35);
        out << finished(pg); }
    {   // A monarch flying over coneflowers.
        Page pg(kWide, kTall, 306);
        Butterflies::meadow(pg, Meadow::Coneflower, QPointF(1370, 620), 1120, 190, 0, mv(Meadow::Coneflower));
        Butterflies::meadow(pg, Meadow::Buttercup, QPointF(1020, 880), 1120, 140, -8, mv(Meadow::Buttercup));
        Butterflies::meadow(pg, Meadow::Cosmos, QPointF(200, 820), 1120, 130, -6, mv(Meadow::Cosmos));
        Butterflies::meadow(pg, Meadow::Coneflower, QPointF(560, 930), 1120, 120, 0, mv(Meadow::Coneflower));
        hills(pg, 1120, 20, 36);
        Butterflies::flying(pg, QPointF(640, 510), 400, 18, Butterflies::Kind::Monarch, Marks::Cells, 0.78);
        out << finished(pg); }
    {   // A spring border: bluebells and wild flowers, three butterflies visiting.
        Page pg(kWide, kTall, 307);
        Flora::bluebells(pg, QPointF(140, 1240), 680, 4);
        Butterflies::meadow(pg, Meadow::Cosmos, QPointF(780, 800), 1080, 135, 0, mv(Meadow::Cosmos));
        Butterflies::meadow(pg, Meadow::Coneflower, QPointF(1100, 730), 1080, 160, 0, mv(Meadow::Coneflower));
        Butterflies::meadow(pg, Meadow::Buttercup, QPointF(1420, 810), 1080, 135, 8, mv(Meadow::Buttercup));
        hills(pg, 1080, 20, 37);
        Butterflies::butterfly(pg, QPointF(430, 260), 230, -10, Butterflies::Kind::Heart, Marks::Spots);
        Butterflies::flying(pg, QPointF(800, 410), 210, 15, Butterflies::Kind::Monarch, Marks::Spots, 0.78);
        Butterflies::butterfly(pg, QPointF(1270, 320), 200, 20, Butterflies::Kind::Swallowtail, Marks::Border);
        out << finished(pg); }
    {   // Two friends over the buttercups.
        Page pg(kWide, kTall, 308);
        Butterflies::meadow(pg, Meadow::Buttercup, QPointF(300, 800), 1080, 155, -10, mv(Meadow::Buttercup));
        Butterflies::meadow(pg, Meadow::Cosmos, QPointF(790, 690), 1080, 175, 0, mv(Meadow::Cosmos));
        Butterflies::meadow(pg, Meadow::Buttercup, QPointF(1290, 800), 1080, 155, 10, mv(Meadow::Buttercup));
        hills(pg, 1080, 25, 38);
        Butterflies::butterfly(pg, QPointF(330, 380), 260, -15, Butterflies::Kind::Heart, Marks::Hearts, true);
        Butterflies::butterfly(pg, QPointF(1270, 360), 250, 15, Butterflies::Kind::Round, Marks::Hearts);
        out << finished(pg); }
    return out;
}

namespace {

void mushroomHouse(Page &pg, QPointF base, double s)
{
    pg.shape(roundRect(QRectF(base.x() - s * 0.5, base.y() - s * 1.1, s, s * 1.1), s * 0.2));
    pg.shape(roundRect(QRectF(base.x() - s * 0.2, base.y() - s * 0.6, s * 0.4, s * 0.6), s * 0.2));
    QPainterPath cap;
    cap.moveTo(base + QPointF(-s * 1.2, -s * 0.95));
    cap.cubicTo(base + QPointF(-s * 1.1, -s * 2.3), base + QPointF(s * 1.1, -s * 2.3), base + QPointF(s * 1.2, -s * 0.95));
    cap.closeSubpath();
    pg.shape(cap);
    for (const QPointF d : {QPointF(-0.6, -1.35), QPointF(0.1, -1.7), QPointF(0.65, -1.3)})
        pg.shape(circle(base + d * s, s * 0.16));
    pg.shape(circle(base + QPointF(s * 0.3, -s * 0.8), s * 0.12));
}

} // namespace

namespace {

// A whale swimming, a spout of water above its blowhole.
void whale(Page &pg, QPointF c, double s)
{
    // The body narrows into the tail stock, and the fluke turns up at its end.
    const QPointF tip = c + QPointF(s * 1.6, -s * 0.3);
    pg.shape(leaf(tip, tip + QPointF(-s * 0.15, -s * 0.6), s * 0.2));
    pg.shape(leaf(tip, tip + QPointF(s * 0.45, -s * 0.4), s * 0.2));
    pg.shape(smoothClosed({c + QPointF(s * 0.7, -s * 0.35), c + QPointF(s * 1.3, -s * 0.2), c + QPointF(s * 1.62, -s * 0.35),
                           c + QPointF(s * 1.65, -s * 0.15), c + QPointF(s * 1.35, s * 0.2), c + QPointF(s * 0.7, s * 0.5)}));
    QPainterPath body;
    body.moveTo(c + QPointF(-s * 1.1, 0));
    body.cubicTo(c + QPointF(-s * 1.1, -s * 0.9), c + QPointF(s * 0.7, -s * 0.9), c + QPointF(s * 1.0, -s * 0.1));
    body.cubicTo(c + QPointF(s * 1.2, s * 0.4), c + QPointF(s * 0.8, s * 0.75), c + QPointF(0, s * 0.75));
    body.cubicTo(c + QPointF(-s * 0.8, s * 0.75), c + QPointF(-s * 1.1, s * 0.5), c + QPointF(-s * 1.1, 0));
    body.closeSubpath();
    pg.shape(body);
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
    for (int k = 0; k < 4; ++k)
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
    QPainterPath foot;
    foot.moveTo(c + QPointF(-s * 1.4, s * 0.6));
    foot.cubicTo(c + QPointF(-s * 1.5, -s * 0.4), c + QPointF(-s * 1.0, -s * 0.5), c + QPointF(-s * 0.9, s * 0.1));
    foot.lineTo(c + QPointF(s * 1.2, s * 0.35));
    foot.cubicTo(c + QPointF(s * 1.5, s * 0.45), c + QPointF(s * 1.4, s * 0.65), c + QPointF(s * 1.1, s * 0.65));
    foot.closeSubpath();
    for (double dx : {-0.15, 0.1}) {
        const QPointF base = c + QPointF(-s * 1.15 + dx * s, -s * 0.1);
        pg.line(segment(base, base + QPointF(-s * 0.1 + dx * s, -s * 0.55)), kLine);
        pg.shape(circle(base + QPointF(-s * 0.1 + dx * s, -s * 0.6), s * 0.09));
    }
    pg.shape(foot);
    face(pg, c + QPointF(-s * 1.15, 0), s * 0.28, 0);
    const QPointF sc = c + QPointF(s * 0.2, -s * 0.3);
    pg.shape(circle(sc, s * 0.85));
    QPainterPath spiral;
    for (int i = 0; i <= 90; ++i) {
        const double a = i * 12 * 3.14159265358979 / 180, r = s * 0.75 * (1 - i / 100.0);
        const QPointF q = sc + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0) spiral.moveTo(q); else spiral.lineTo(q);
    }
    pg.line(spiral, kLine);
}

// A round bumble bee flying left: two wings, a striped body, a smiling head.
void bee(Page &pg, QPointF c, double s)
{
    for (const auto &[at, deg] : {std::pair{QPointF(-0.3, -0.85), -20.0}, std::pair{QPointF(0.3, -0.8), 25.0}})
        pg.shape(rotated(ellipse(c + at * s, s * 0.38, s * 0.55), c + at * s, deg));
    pg.shape(polygon({c + QPointF(s * 1.0, -s * 0.15), c + QPointF(s * 1.35, 0), c + QPointF(s * 1.0, s * 0.15)}));   // sting
    const QPainterPath body = ellipse(c, s * 1.1, s * 0.78);
    pg.shape(body);
    pg.painter().save();
    pg.painter().setClipPath(body);
    for (const double x : {-0.05, 0.55}) {   // two dark bands to colour
        QPainterPath band;
        band.moveTo(c + QPointF(s * (x - 0.1), -s));
        band.cubicTo(c + QPointF(s * (x + 0.08), -s * 0.3), c + QPointF(s * (x + 0.08), s * 0.3), c + QPointF(s * (x - 0.1), s));
        band.lineTo(c + QPointF(s * (x + 0.22), s));
        band.cubicTo(c + QPointF(s * (x + 0.4), s * 0.3), c + QPointF(s * (x + 0.4), -s * 0.3), c + QPointF(s * (x + 0.22), -s));
        band.closeSubpath();
        pg.shape(band, kLine);
    }
    pg.painter().restore();
    pg.line(body, kLine);
    const QPointF head = c + QPointF(-s * 0.85, -s * 0.05);
    for (const double dx : {-0.25, 0.15}) {   // feelers
        QPainterPath f;
        f.moveTo(head + QPointF(dx * s, -s * 0.5));
        f.quadTo(head + QPointF((dx - 0.05) * s, -s * 0.95), head + QPointF((dx - 0.3) * s, -s * 1.0));
        pg.line(f, kLine);
        pg.solid(circle(head + QPointF((dx - 0.3) * s, -s * 1.0), s * 0.1));
    }
    pg.shape(circle(head, s * 0.58));
    face(pg, head + QPointF(-s * 0.05, s * 0.05), s * 0.45, 0);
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
    for (int k = -1; k <= 1; k += 2)
        pg.line(segment(potTop + QPointF(k * s * 0.18, -s * 2.1), potTop + QPointF(k * s * 0.18, -s * 0.2)), kDetail);
    face(pg, potTop + QPointF(0, -s * 1.25), s * 0.3, 0);
    flower(pg, potTop + QPointF(0, -s * 2.45), s * 0.3, 5, 1);
    pg.shape(polygon({potTop + QPointF(-s * 0.75, 0), potTop + QPointF(s * 0.75, 0), potTop + QPointF(s * 0.55, s * 0.95), potTop + QPointF(-s * 0.55, s * 0.95)}));
    pg.shape(roundRect(QRectF(potTop.x() - s * 0.85, potTop.y() - s * 0.1, s * 1.7, s * 0.3), s * 0.08));
    heartShape(pg, potTop + QPointF(0, s * 0.55), s * 0.2);
}

} // namespace

QList<QImage> cuteThings()
{
    QList<QImage> out;
    {   Page pg(kWide, kTall, 401);
        cupcake(pg, QPointF(800, 700), 360);
        heartShape(pg, QPointF(220, 300), 110);
        heartShape(pg, QPointF(1380, 300), 110);
        starShape(pg, QPointF(210, 920), 110, true);
        starShape(pg, QPointF(1390, 920), 110, true);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 402);
        pg.shape(heart(QPointF(800, 640), 520));
        pg.line(heart(QPointF(800, 640), 430));
        face(pg, QPointF(800, 590), 220, 2);
        // A bow on top: wings and knot one outline, then the knot drawn over it,
        // so no slivers are left between the wing tips and the knot.
        // The knot sits low enough to hide the frame's dip.
        const QPointF knot(800, 445);
        QPainterPath bow = circle(knot, 64);
        for (double sx : {-1.0, 1.0})
            bow = bow.united(polygon({knot, knot + QPointF(sx * 190, -105), knot + QPointF(sx * 190, 105)}));
        pg.shape(bow.simplified());
        pg.shape(circle(knot, 64));
        for (int i = 0; i < 4; ++i)
            heartShape(pg, QPointF(180 + (i % 2) * 1240, i < 2 ? 200 : 1000), 130);
        for (const QPointF c : {QPointF(170, 600), QPointF(1430, 600)})
            starShape(pg, c, 125, true);
        out << pg.finish(); }
    {   // A hot-air balloon with a teddy cub in the basket.
        Page pg(kWide, kTall, 403);
        hills(pg, 1060, 30, 43);
        cloudShape(pg, QPointF(250, 300), 380, 170);
        cloudShape(pg, QPointF(1350, 620), 360, 160);
        const QPointF c(800, 420);
        for (double sx : {-1.0, 1.0})
            pg.line(segment(c + QPointF(sx * 230, 250), c + QPointF(sx * 110, 520)), 8);
        {   // A teddy cub peeps over the basket's rim, paws on it.
            const QPointF h = c + QPointF(0, 420);
            for (double sx : {-1.0, 1.0}) {
                pg.shape(circle(h + QPointF(sx * 74, -78), 38));
                pg.shape(circle(h + QPointF(sx * 74, -78), 18));
            }
            pg.shape(circle(h, 102));
            pg.shape(ellipse(h + QPointF(0, 40), 40, 28));   // muzzle
            pg.solid(ellipse(h + QPointF(0, 28), 13, 9));
            const double es = 60;
            for (double sx : {-1.0, 1.0}) {
                pg.solid(ellipse(h + QPointF(sx * 0.6 * es, -0.35 * es), 10, 12));
                pg.painter().setPen(Qt::NoPen);
                pg.painter().setBrush(Qt::white);
                pg.painter().drawEllipse(h + QPointF(sx * 0.6 * es + 3, -0.35 * es - 5), 3.5, 3.5);
            }
        }
        pg.shape(roundRect(QRectF(c.x() - 140, c.y() + 500, 280, 170), 20));
        pg.line(segment(c + QPointF(-140, 560), c + QPointF(140, 560)));
        for (double sx : {-1.0, 1.0}) pg.shape(ellipse(c + QPointF(sx * 72, 505), 34, 24));   // paws on the rim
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
        pg.shape(roundRect(QRectF(c.x() - 240, c.y() + 235, 480, 40), 16));
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 404);
        hills(pg, 1000, 40, 44);
        mushroomHouse(pg, QPointF(460, 1070), 320);
        mushroomHouse(pg, QPointF(1190, 1080), 260);
        bee(pg, QPointF(1180, 300), 175);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 405);
        rainbow(pg, QPointF(800, 1000), 690, 85, 5);
        for (double x : {300.0, 1300.0}) {
            pg.shape(cloud(QPointF(x, 1000), 440, 300));
            face(pg, QPointF(x, 1020), 75, 1);
        }
        for (const QPointF c : {QPointF(180, 180), QPointF(800, 120), QPointF(1420, 180)})
            starShape(pg, c, 70, true);
        heartShape(pg, QPointF(800, 760), 120);
        out << pg.finish(); }
    {   // A whale in the waves.
        Page pg(kWide, kTall, 406);
        QPainterPath sea = wave(820, -20, 1620, 30, 5);
        sea.lineTo(1620, 1220);
        sea.lineTo(-20, 1220);
        sea.closeSubpath();
        pg.shape(sea);
        pg.line(wave(1000, 100, 500, 15, 2));
        pg.line(wave(1110, 760, 1120, 15, 2));
        whale(pg, QPointF(700, 720), 380);
        cloudShape(pg, QPointF(1350, 180), 360, 170);
        cloudShape(pg, QPointF(230, 160), 300, 140);
        animal(pg, Animal::Fish, QPointF(1330, 1030), 105);
        out << pg.finish(); }
    {   // A snail on a big leaf.
        Page pg(kWide, kTall, 407);
        const QPainterPath l = leaf(QPointF(70, 1020), QPointF(1530, 790), 250);
        pg.shape(l);
        pg.painter().save();
        pg.painter().setClipPath(l);
        // The midrib stops short of both points, so it cuts no thin wedges there.
        pg.line(segment(QPointF(300, 981), QPointF(1350, 821)));
        for (int k = 1; k < 6; ++k) {
            const QPointF m(90 + k * 240, 1017 - k * 38);
            pg.line(segment(m, m + QPointF(140, 150)), kDetail);
        }
        pg.painter().restore();
        pg.line(l, kLine);
        snail(pg, QPointF(820, 685), 290);
        flower(pg, QPointF(220, 230), 100, 6, 1);
        heartShape(pg, QPointF(1400, 260), 100);
        out << pg.finish(); }
    {   // A cactus in a pot.
        Page pg(kTall, kWide, 408);
        pg.shape(roundRect(QRectF(60, 1440, 1080, 80), 30));   // windowsill
        cactus(pg, QPointF(600, 1150), 370);
        starShape(pg, QPointF(180, 300), 90, true);
        heartShape(pg, QPointF(1070, 230), 85);
        out << pg.finish(); }
    return out;
}

namespace {

// A castle: a wall with battlements and a gate, two towers with pointed roofs
// and flags, and a taller keep behind.
void castle(Page &pg, QPointF base, double s)
{
    const auto battlements = [&](double x0, double x1, double top, int n) {
        const double w = (x1 - x0) / (2 * n - 1);
        for (int i = 0; i < n; ++i) pg.shape(QRectF(x0 + i * 2 * w, top - w * 0.8, w, w * 0.8 + 12));
    };
    const auto roof = [&](double x, double top, double w) {
        // A flag big enough to colour on a pole over the roof's point.
        pg.shape(roundRect(QRectF(x - 5, top - w * 1.75, 10, w * 0.65), 5));
        pg.shape(polygon({QPointF(x + 5, top - w * 1.75), QPointF(x + w * 0.85, top - w * 1.55), QPointF(x + 5, top - w * 1.35)}));
        pg.shape(polygon({QPointF(x - w * 0.65, top), QPointF(x, top - w * 1.15), QPointF(x + w * 0.65, top)}));
    };
    // The keep behind.
    pg.shape(QRectF(base.x() - s * 0.3, base.y() - s * 2.1, s * 0.6, s * 1.2));
    roof(base.x(), base.y() - s * 2.1, s * 0.45);
    pg.shape(roundRect(QRectF(base.x() - s * 0.08, base.y() - s * 1.85, s * 0.16, s * 0.28), s * 0.08));
    // The wall and gate.
    const QRectF wall(base.x() - s * 0.75, base.y() - s * 1.0, s * 1.5, s * 1.0);
    battlements(wall.left() + s * 0.05, wall.right() - s * 0.05, wall.top(), 4);
    pg.shape(wall);
    QPainterPath gate;
    gate.moveTo(base + QPointF(-s * 0.28, 0));
    gate.lineTo(base + QPointF(-s * 0.28, -s * 0.45));
    gate.arcTo(QRectF(base.x() - s * 0.28, base.y() - s * 0.73, s * 0.56, s * 0.56), 180, -180);
    gate.lineTo(base + QPointF(s * 0.28, 0));
    gate.closeSubpath();
    pg.shape(gate);
    pg.painter().save();
    pg.painter().setClipPath(gate);
    // Two wooden doors with a crossbar: few, broad pieces under the arch.
    pg.line(segment(base + QPointF(0, -s * 0.8), base), kDetail);
    pg.line(segment(base + QPointF(-s * 0.3, -s * 0.3), base + QPointF(s * 0.3, -s * 0.3)), kDetail);
    pg.painter().restore();
    pg.line(gate, kLine);
    // Two towers.
    for (double dx : {-1.0, 1.0}) {
        const QRectF tower(base.x() + dx * s * 0.85 - s * 0.28, base.y() - s * 1.55, s * 0.56, s * 1.55);
        battlements(tower.left() - s * 0.04, tower.right() + s * 0.04, tower.top(), 3);
        pg.shape(tower);
        roof(tower.center().x(), tower.top() - s * 0.2, s * 0.4);
        QPainterPath window;
        window.addRoundedRect(QRectF(tower.center().x() - s * 0.09, tower.top() + s * 0.35, s * 0.18, s * 0.32), s * 0.09, s * 0.09);
        pg.shape(window);
        for (int k = 0; k < 3; ++k)
            pg.line(segment(QPointF(tower.left(), tower.top() + s * (0.85 + k * 0.22)), QPointF(tower.left() + s * 0.16, tower.top() + s * (0.85 + k * 0.22))), kDetail);
    }
}

// Bunting: triangles hanging from a rope that runs through their tops.
void bunting(Page &pg, QPointF from, QPointF to, int flags, double sag)
{
    QPainterPath rope;
    rope.moveTo(from);
    rope.quadTo((from + to) / 2 + QPointF(0, sag * 2), to);
    for (int i = 0; i < flags; ++i) {
        const double t0 = (i + 0.15) / flags, t1 = (i + 0.85) / flags;
        const QPointF a = rope.pointAtPercent(t0), b = rope.pointAtPercent(t1);
        pg.shape(polygon({a, b, (a + b) / 2 + QPointF(0, (b.x() - a.x()) * 0.9)}));
    }
    pg.line(rope, kLine);
}

} // namespace

QList<QImage> dragons()
{
    QList<QImage> out;
    {   // Hello! In front of its cave in the hills.
        Page pg(kWide, kTall, 501);
        QPainterPath rock;
        rock.moveTo(50, 1100);   // whole inside the page, clear of the wing
        rock.cubicTo(40, 330, 380, 180, 490, 430);
        rock.cubicTo(550, 530, 500, 1100, 500, 1100);
        rock.closeSubpath();
        pg.shape(rock);
        QPainterPath cave;
        cave.moveTo(120, 1100);
        cave.cubicTo(120, 660, 420, 660, 420, 1100);
        cave.closeSubpath();
        pg.shape(cave);
        hills(pg, 1060, 25, 51);
        Dragon d; d.size = 185; d.rightArm = 145;
        dragon(pg, QPointF(960, 1090 - 1.31 * d.size), d);
        out << finished(pg); }
    {   // Flying over the hills and a winding road.
        Page pg(kWide, kTall, 502);
        hills(pg, 880, 60, 52);
        QPainterPath road;
        road.moveTo(700, 1220);
        road.cubicTo(800, 1050, 1300, 1000, 1200, 860);
        road.lineTo(1260, 860);
        road.cubicTo(1400, 1000, 1000, 1080, 960, 1220);
        road.closeSubpath();
        pg.shape(road);
        for (int i = 0; i < 2; ++i) tree(pg, QPointF(220 + i * 260, 1000 + i * 60), 320 - i * 40);
        cloudShape(pg, QPointF(1360, 650), 380, 170);
        Dragon d; d.size = 135; d.pose = DragonPose::Fly; d.tilt = -12; d.leftArm = 110; d.rightArm = 110;
        dragon(pg, QPointF(760, 520), d);
        out << finished(pg); }
    {   // Lying on the grass by its treasure chest.
        Page pg(kWide, kTall, 503);
        pg.shape(ellipse(QPointF(560, 1150), 820, 600));   // a round hill behind
        cloudShape(pg, QPointF(260, 170), 360, 170);
        hills(pg, 1050, 8, 53);   // nearly flat, so the grass line stays under the dragon's belly
        const QRectF chest(1250, 830, 290, 220);
        pg.shape(roundRect(QRectF(chest.left(), chest.top(), chest.width(), 92), 40));
        pg.shape(QRectF(chest.left(), chest.top() + 82, chest.width(), chest.height() - 82));
        pg.shape(roundRect(QRectF(chest.center().x() - 32, chest.top() + 60, 64, 74), 10));
        // Two stacks of big gold coins and a gem in the grass.
        for (const auto &[x, n] : {std::pair{1300.0, 3}, std::pair{1480.0, 2}}) {
            const double y = 1185;
            for (int i = 0; i < n; ++i)
                pg.shape(roundRect(QRectF(x - 75, y - 36 * (i + 1), 150, 36), 14));
            pg.shape(ellipse(QPointF(x, y - 36 * n), 75, 24));
        }
        const QPointF gem(1110, 1138);
        pg.shape(polygon({gem + QPointF(-60, -20), gem + QPointF(-32, -52), gem + QPointF(32, -52), gem + QPointF(60, -20), gem + QPointF(0, 48)}));
        Dragons::lying(pg, QPointF(290, 1055), 165);
        pg.shape(star(QPointF(1290, 730), 55, 24, 4));
        pg.shape(star(QPointF(1470, 760), 42, 19, 4));
        out << finished(pg); }
    {   // Smelling the flowers.
        Page pg(kWide, kTall, 504);
        hills(pg, 900, 30, 54);
        Dragon d; d.size = 165; d.leftArm = 130; d.rightArm = 130;
        dragon(pg, QPointF(800, 990 - 1.31 * d.size), d);
        // Flowers either side of it, their stems in the grass.
        for (int i = 0; i < 4; ++i)
            stemFlower(pg, QPointF(std::array{130.0, 380.0, 1270.0, 1470.0}[i], 960 + (i % 2) * 70), 1120, 100, 5 + i % 2, 0);   // pointed petals: no crescents
        Dragons::bird(pg, QPointF(260, 290), 90);
        out << finished(pg); }
    {   // Lighting a campfire and toasting a marshmallow.
        Page pg(kWide, kTall, 505);
        hills(pg, 960, 25, 55);
        QPainterPath tent = polygon({QPointF(1080, 960), QPointF(1330, 420), QPointF(1580, 960)});
        pg.shape(tent);
        pg.shape(polygon({QPointF(1260, 960), QPointF(1330, 620), QPointF(1400, 960)}));
        Dragon d; d.size = 150; d.tailLeft = true; d.leftArm = 70; d.rightArm = 100;
        const auto hands = dragon(pg, QPointF(420, 1000 - 1.31 * d.size), d);
        const QPointF fire(880, 1030);
        for (int k = -1; k <= 1; k += 2)
            pg.shape(rotated(roundRect(QRectF(fire.x() - 150, fire.y() - 30, 300, 60), 30), fire, k * 15));
        QPainterPath flame;
        flame.moveTo(fire + QPointF(-110, -20));
        flame.cubicTo(fire + QPointF(-150, -160), fire + QPointF(-40, -200), fire + QPointF(-30, -320));
        flame.cubicTo(fire + QPointF(40, -220), fire + QPointF(60, -260), fire + QPointF(60, -330));
        flame.cubicTo(fire + QPointF(160, -220), fire + QPointF(150, -100), fire + QPointF(110, -20));
        flame.closeSubpath();
        pg.shape(flame);
        pg.shape(rotated(ellipse(fire + QPointF(0, -90), 45, 90), fire + QPointF(0, -90), 0));
        pg.line(segment(hands.first, fire + QPointF(60, -400)), 9);   // from the hand nearer the fire
        pg.shape(roundRect(QRectF(fire.x() + 40, fire.y() - 460, 60, 70), 16));
        for (const QPointF st : {QPointF(180, 150), QPointF(700, 110), QPointF(1200, 180)}) starShape(pg, st, 40);
        out << finished(pg); }
    {   // Curled up asleep on a cloud.
        Page pg(kWide, kTall, 506);
        QPainterPath moon = circle(QPointF(1330, 230), 150).subtracted(circle(QPointF(1400, 180), 130));
        pg.shape(moon);
        scatterStars(pg, 4, 40, 60, QRectF(40, 40, 1520, 420), {QRectF(100, 40, 1100, 600), QRectF(1150, 60, 330, 340)});
        cloudShape(pg, QPointF(800, 900), 1500, 520);
        Dragons::curledUp(pg, QPointF(900, 800), 190);
        snores(pg, QPointF(760, 240), 45, QPointF(45 * 1.3, -45 * 1.4));
        out << finished(pg); }
    {   // Mummy and baby by a tree.
        Page pg(kWide, kTall, 507);
        hills(pg, 1070, 30, 57);
        tree(pg, QPointF(250, 1090), 600);
        Dragon mum; mum.size = 170; mum.rightArm = 60;
        dragon(pg, QPointF(650, 1090 - 1.31 * mum.size), mum);
        Dragon baby; baby.size = 115; baby.baby = true; baby.tailLeft = true; baby.leftArm = 60; baby.rightArm = 120;
        dragon(pg, QPointF(1360, 1100 - 1.1 * baby.size), baby);
        heartShape(pg, QPointF(1020, 470), 60);
        heartShape(pg, QPointF(1120, 340), 45);
        out << finished(pg); }
    {   // Hatching from an egg in the nest.
        Page pg(kWide, kTall, 508);
        hills(pg, 1040, 30, 58);
        const QPainterPath egg = ellipse(QPointF(800, 740), 380, 420);
        pg.shape(egg);
        Dragon d; d.size = 140; d.leftArm = 140; d.rightArm = 140;
        dragon(pg, QPointF(800, 650), d);
        QPainterPath crack;
        crack.moveTo(400, 700);
        for (int i = 0; i <= 10; ++i) crack.lineTo(430 + i * 74, i % 2 ? 630 : 720);
        crack.lineTo(1200, 700);
        crack.lineTo(1200, 1200);
        crack.lineTo(400, 1200);
        crack.closeSubpath();
        pg.shape(egg.intersected(crack));
        // Spots on the shell, all clear of the nest rim.
        for (const QPointF p : {QPointF(800, 930), QPointF(620, 850), QPointF(980, 850), QPointF(670, 990), QPointF(930, 990)})
            pg.shape(circle(p, 40));
        QPainterPath nest;
        nest.moveTo(300, 1000);
        nest.cubicTo(400, 1220, 1200, 1220, 1300, 1000);
        nest.cubicTo(1200, 1080, 400, 1080, 300, 1000);
        nest.closeSubpath();
        pg.shape(nest);
        for (int i = 0; i < 5; ++i) pg.line(arc(QPointF(500 + i * 150, 1090), 80, 30, 200, 140), 6);
        Dragons::bird(pg, QPointF(1330, 300), 85, true);
        out << finished(pg); }
    {   // A birthday, with bunting on a rope.
        Page pg(kWide, kTall, 509);
        bunting(pg, QPointF(-20, 60), QPointF(1620, 60), 7, 40);
        balloon(pg, QPointF(170, 400), 110, QPointF(250, 870));
        balloon(pg, QPointF(1430, 380), 110, QPointF(1350, 870));
        Dragon d; d.size = 150; d.leftArm = 120; d.rightArm = 120;
        dragon(pg, QPointF(560, 640), d);
        // The table stands on the floor, its legs whole.
        pg.line(segment(QPointF(-20, 1150), QPointF(1620, 1150)), kLine);
        for (const double x : {160.0, 1380.0}) pg.shape(roundRect(QRectF(x, 900, 60, 260), 10));
        pg.shape(roundRect(QRectF(120, 880, 1360, 60), 14));
        pg.shape(roundRect(QRectF(150, 940, 1300, 90), 10));
        cake(pg, QPointF(1080, 870), 280, 3);
        out << finished(pg); }
    {   // Home to the castle.
        Page pg(kWide, kTall, 510);
        hills(pg, 1060, 20, 55);
        castle(pg, QPointF(1160, 1080), 340);
        Dragon d; d.size = 150; d.tailLeft = true; d.leftArm = 60;
        dragon(pg, QPointF(450, 1085 - 1.31 * d.size), d);
        out << finished(pg); }
    return out;
}
