// Angels, animals, butterflies, cute things, dragons.
#include "FiguresButterflies.h"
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
    // The rod overlaps the window's top, so no sliver opens between them.
    pg.shape(roundRect(QRectF(r.left() - 60, r.top() - 45, r.width() + 120, 58), 24));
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
    // Rings only inside the trunk, so none pokes past its outline.
    pg.painter().save();
    pg.painter().setClipPath(trunk);
    for (int i = 1; i < 6; ++i) pg.line(arc(base + QPointF(i * 13.0 - 5, -h * i / 6.0), 70, 16, 200, 140), kDetail);
    pg.painter().restore();
    // Arched fronds that droop at the tips, joined in one crown so no slivers
    // open where they meet.
    const QPointF top = base + QPointF(60, -h);
    QPainterPath crown;
    for (const double sx : {-1.0, 1.0}) {
        for (int i = 0; i < 2; ++i) {
            const double reach = h * (0.52 - i * 0.17), lift = h * (0.2 - i * 0.14);
            const QPointF tip = top + QPointF(sx * reach, h * 0.1 + i * h * 0.2), mid = top + QPointF(sx * reach * 0.5, -lift);
            QPainterPath f;
            f.moveTo(top + QPointF(0, -h * 0.05));
            f.quadTo(mid + QPointF(0, -h * 0.1), tip);
            f.quadTo(mid + QPointF(0, h * 0.08), top + QPointF(0, h * 0.05));
            f.closeSubpath();
            crown = crown.united(f);
        }
    }
    pg.shape(crown.simplified());
    for (const double sx : {-1.0, 1.0}) pg.shape(circle(top + QPointF(sx * 50, h * 0.085), h * 0.046));   // coconuts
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
    trunk.lineTo(base + QPointF(0, -h * 0.4));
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
    for (int i = 1; i < 4; ++i) pg.line(arc(foot + QPointF(0, -w * 0.3 * i + w * 0.15), w * 0.8, w * 0.18, 200, 140), kLine);
    pg.painter().restore();
    pg.line(dome, kLine);
    pg.solid(ellipse(foot + QPointF(0, -w * 0.2), w * 0.13, w * 0.1));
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
        pg.painter().save();   // the strands wind round inside the ball only
        pg.painter().setClipPath(circle(ball, 118));
        pg.line(arc(ball + QPointF(-40, 0), 95, 150, -70, 140));
        pg.line(arc(ball + QPointF(0, 45), 150, 95, 20, 140));
        pg.painter().restore();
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
        {   // The roof: two thick boards meeting at the ridge, overhanging the walls.
            const QPointF ridge = k.topLeft() + QPointF(k.width() / 2, 0);
            pg.shape(polygon({QPointF(k.left() - 60, k.top() + 200), ridge, QPointF(k.right() + 60, k.top() + 200),
                              QPointF(k.right() + 20, k.top() + 250), ridge + QPointF(0, 60), QPointF(k.left() - 20, k.top() + 250)}));
        }
        pg.shape(roundRect(QRectF(k.center().x() - 110, k.top() + 290, 220, 230), 100));
        pg.shape(roundRect(QRectF(k.center().x() - 90, k.top() + 200, 180, 60), 10));
        Beasts::dog(pg, QPointF(600, 690), 200);
        {   // A striped ball flying up for the dog to chase, and a puffy cloud.
            const QPointF b(210, 160);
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
        pg.shape(roundRect(QRectF(230, 1085, 260, 70), 35));
        for (const QPointF e : {QPointF(230, 1095), QPointF(230, 1145), QPointF(490, 1095), QPointF(490, 1145)}) pg.shape(circle(e, 34));
        pg.painter().setPen(Qt::NoPen);
        pg.painter().setBrush(Qt::white);
        pg.painter().drawRoundedRect(QRectF(232, 1091, 256, 58), 25, 25);
        out << pg.finish();
    }
    {   // A rabbit in the vegetable patch.
        Page pg(kWide, kTall, 203);
        hills(pg, 960, 25, 3);
        for (int i = 0; i < 3; ++i) {
            const QPointF top(1120 + i * 150, 930 + (i % 2) * 60);
            // Two broad leaves in a V, as one shape so no sliver opens where they meet.
            pg.shape(leaf(top, top + QPointF(-40, -185), 46).united(leaf(top, top + QPointF(40, -185), 46)).simplified());
            // The carrot's orange shoulder showing above the soil, with its rings.
            const QPainterPath shoulder = ellipse(top + QPointF(0, 6), 52, 40);
            pg.shape(shoulder);
            pg.painter().save();
            pg.painter().setClipPath(shoulder);
            pg.line(arc(top + QPointF(0, -30), 70, 30, 200, 140), kDetail);
            pg.painter().restore();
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
        out << pg.finish();
    }
    {   // A bear with a honey pot and the sun.
        Page pg(kWide, kTall, 204);
        hills(pg, 1020, 35, 4);
        honeyTree(pg, QPointF(1360, 1040), 560);
        skep(pg, QPointF(1140, 1050), 215);
        for (const auto &[c, k] : {std::pair{QPointF(1180, 170), 1.0}, std::pair{QPointF(230, 190), 0.8}}) {   // two soft clouds
            QPainterPath puff;
            for (const auto &[d, r] : {std::pair{QPointF(-110, 20), 70.0}, std::pair{QPointF(-20, -25), 95.0}, std::pair{QPointF(90, 0), 80.0},
                                       std::pair{QPointF(0, 45), 75.0}, std::pair{QPointF(160, 35), 55.0}})
                puff = puff.united(circle(c + d * k, r * k));
            pg.shape(puff.simplified());
        }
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
        pg.line(segment(QPointF(-20, 700), QPointF(1620, 700)), kLine);   // the yard, behind the animals and hidden in the fence's top rail
        const QRectF barn(990, 180, 540, 580);
        pg.shape(polygon({QPointF(barn.left() - 40, barn.top() + 240), QPointF(barn.left() + 80, barn.top()), QPointF(barn.right() - 80, barn.top()),
                          QPointF(barn.right() + 40, barn.top() + 240)}));
        pg.shape(QRectF(barn.left(), barn.top() + 240, barn.width(), barn.height() - 240));
        const QRectF door(barn.center().x() - 170, barn.top() + 380, 340, barn.height() - 380);
        pg.shape(door);
        pg.line(segment(door.topLeft(), door.bottomRight()));
        pg.line(segment(door.topRight(), door.bottomLeft()));
        pg.shape(roundRect(QRectF(barn.center().x() - 80, barn.top() + 90, 160, 120), 60));
        fence(pg, 620, 860, 40, 900);   // running on from behind the pig towards the barn
        // A muddy puddle with a wobbly edge for the pig.
        QList<QPointF> mud;
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            mud << QPointF(420 + std::cos(a) * 400 * (i % 2 ? 0.93 : 1.0), 1060 + std::sin(a) * 110 * (i % 2 ? 0.85 : 1.0));
        }
        pg.shape(smoothClosed(mud));
        animal(pg, A::Pig, QPointF(420, 560), 190);
        Beasts::sheep(pg, QPointF(1250, 950), 150);
        out << pg.finish();
    }
    {   // Pond: a frog on a lily pad, a duck swimming, a dragonfly over the water.
        Page pg(kWide, kTall, 206);
        hills(pg, 470, 40, 6);
        {   // The sun with fat rounded rays.
            const QPointF c(1390, 170);
            for (int i = 0; i < 8; ++i) {
                const double a = (i * 45 + 22.5) * kPi / 180;
                const QPointF d(std::cos(a), std::sin(a)), n(-d.y(), d.x());
                pg.shape(polygon({c + d * 80 + n * 34, c + d * 165, c + d * 80 - n * 34}));
            }
            pg.shape(circle(c, 90));
        }
        // Two far birds, plain strokes.
        for (const QPointF b : {QPointF(230, 150), QPointF(370, 230)}) {
            QPainterPath m;
            m.moveTo(b + QPointF(-55, 0));
            m.quadTo(b + QPointF(-25, -30), b);
            m.quadTo(b + QPointF(25, -30), b + QPointF(55, 0));
            pg.line(m, kLine);
        }
        pg.shape(ellipse(QPointF(800, 860), 780, 320));
        // The lily pad with a wide notch, then the frog on it.
        pg.shape(ellipse(QPointF(530, 985), 320, 100).subtracted(polygon({QPointF(560, 990), QPointF(880, 1060), QPointF(760, 1110)})));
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
            pg.shape(roundRect(QRectF(c.x() - 22, c.y() - 40, 44, 190), 22));
            pg.shape(circle(c + QPointF(0, -68), 38));
            for (double sx : {-1.0, 1.0}) pg.solid(circle(c + QPointF(sx * 16, -74), 9));
        }
        out << pg.finish();
    }
    {   // Owl on a branch at night.
        Page pg(kWide, kTall, 207);
        // A full moon, its seas drawn as soft patches.
        pg.shape(circle(QPointF(1340, 230), 135));
        pg.shape(smoothClosed({QPointF(1240, 250), QPointF(1300, 215), QPointF(1370, 240), QPointF(1400, 300), QPointF(1330, 330), QPointF(1260, 310)}));
        pg.shape(circle(QPointF(1380, 160), 28));
        scatterStars(pg, 5, 35, 55, QRectF(60, 60, 1480, 500), {QRectF(380, 20, 840, 1100), QRectF(1150, 60, 350, 330)});
        // A branch that bends and thins, with a twig each side and a leaf at each twig's end.
        for (const auto &[root, tip, leafA, leafB] : {std::tuple{QPointF(1200, 990), QPointF(1360, 875), QPointF(1390, 715), QPointF(1530, 860)},
                                                      std::tuple{QPointF(300, 975), QPointF(170, 870), QPointF(170, 705), QPointF(30, 840)}}) {
            pg.shape(tube(root, tip, 34));
            pg.shape(leaf(tip, leafA, 80));
            pg.shape(leaf(tip, leafB, 80));
        }
        QPainterPath branch;
        branch.moveTo(-20, 948);
        branch.cubicTo(400, 995, 1100, 960, 1620, 1002);
        branch.lineTo(1620, 1048);
        branch.cubicTo(1100, 1028, 400, 1085, -20, 1078);
        branch.closeSubpath();
        pg.shape(branch);
        Beasts::owl(pg, QPointF(800, 400), 260);
        out << pg.finish();
    }
    {   // Under the sea: a fish, a turtle, a starfish and seaweed.
        Page pg(kWide, kTall, 208);
        pg.line(wave(90, -20, 1620, 25, 6), kLine);
        hills(pg, 1060, 30, 8);
        Beasts::fish(pg, QPointF(600, 440), 190);
        Beasts::turtle(pg, QPointF(1090, 980), 170);
        for (int i = 0; i < 4; ++i) pg.shape(circle(QPointF(360 - i * 50, 360 - i * 62), 20 + i * 3));   // bubbles well apart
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
        hills(pg, 900, 25, 9);
        palm(pg, QPointF(780, 1000), 740);
        Beasts::elephant(pg, QPointF(300, 780), 145);
        // The lion faces the elephant.
        pg.painter().save();
        pg.painter().translate(2 * 1215, 0);
        pg.painter().scale(-1, 1);
        Beasts::lion(pg, QPointF(1215, 825), 140);
        pg.painter().restore();
        out << pg.finish();
    }
    {   // A penguin and a mouse in the snow with a present.
        Page pg(kWide, kTall, 210);
        hills(pg, 880, 50, 10);
        // Falling snow: big flakes of six thick round-ended arms, each flake one area.
        for (const QPointF c : {QPointF(150, 170), QPointF(520, 130), QPointF(900, 220), QPointF(1200, 120), QPointF(1470, 260)}) {
            QPainterPath flake = circle(c, 30);
            for (int k = 0; k < 3; ++k) {
                const QPointF d(std::cos(k * kPi / 3 + kPi / 6), std::sin(k * kPi / 3 + kPi / 6));
                flake = flake.united(tube(c - d * 75, c + d * 75, 34));
            }
            pg.shape(flake.simplified());
        }
        Beasts::penguin(pg, QPointF(380, 945), 210);
        pg.shape(ellipse(QPointF(1340, 905), 320, 80));   // a snowdrift for the mouse, over the far line
        Beasts::mouse(pg, QPointF(1290, 727), 130);
        {   // A present tied with a ribbon, its bow two loops round a knot.
            const QRectF box(690, 660, 260, 270);   // standing on the snow beside the penguin
            pg.shape(QRectF(box.left() - 14, box.top() - 70, box.width() + 28, 80));
            pg.shape(box);
            pg.shape(QRectF(box.center().x() - 28, box.top() - 70, 56, box.height() + 70));
            for (double sx : {-1.0, 1.0}) {
                const QPointF lc(box.center().x() + sx * 72, box.top() - 118);
                pg.shape(rotated(ellipse(lc, 78, 44), lc, sx * -22));
                pg.line(segment(QPointF(box.center().x() + sx * 30, box.top() - 104), lc + QPointF(sx * 30, -10)), kDetail);
            }
            pg.shape(circle(QPointF(box.center().x(), box.top() - 100), 30));
        }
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
    using Butterflies::Kind;
    using Butterflies::Marks;
    QList<QImage> out;
    {   // One big friendly butterfly.
        Page pg(kWide, kTall, 301);
        Butterflies::butterfly(pg, QPointF(800, 590), 560, 0, Kind::Round, Marks::Spots, true);
        for (const QPointF c : {QPointF(150, 1040), QPointF(1450, 1040)})
            flower(pg, c, 130, 6, 1);
        heartShape(pg, QPointF(130, 150), 90);
        heartShape(pg, QPointF(1470, 150), 90);
        out << finished(pg); }
    {   // Resting on a big flower.
        Page pg(kWide, kTall, 302);
        hills(pg, 1130, 15, 32);
        // A stem wide enough to colour green, standing in the grass.
        QPainterPath stem;
        stem.moveTo(775, 1150);
        stem.cubicTo(755, 1060, 805, 950, 780, 860);
        stem.lineTo(820, 860);
        stem.cubicTo(845, 950, 795, 1060, 815, 1150);
        stem.closeSubpath();
        pg.shape(stem);
        pg.shape(leaf(QPointF(790, 1100), QPointF(560, 1000), 65));
        pg.shape(leaf(QPointF(805, 1075), QPointF(1040, 975), 65));
        flower(pg, QPointF(800, 860), 175, 8, 0);
        flower(pg, QPointF(190, 1040), 115, 6, 1);
        flower(pg, QPointF(1410, 1040), 115, 6, 1);
        Butterflies::butterfly(pg, QPointF(800, 450), 430, 0, Kind::Round, Marks::Border);
        out << finished(pg); }
    {   // A meadow, two butterflies over the flowers.
        Page pg(kWide, kTall, 303);
        scene(pg, 980, 33, false);
        for (int i = 0; i < 3; ++i)
            stemFlower(pg, QPointF(330 + i * 470, 700 + (i % 2) * 60), 1000, 120, 8 - 2 * (i % 2), 0);   // pointed petals: leaves show, no crescents
        Butterflies::butterfly(pg, QPointF(700, 410), 210, -20, Kind::Swallowtail, Marks::Spots);
        Butterflies::butterfly(pg, QPointF(1200, 330), 200, 15, Kind::Heart, Marks::Hearts);
        out << finished(pg); }
    {   // A big swallowtail and two little friends.
        Page pg(kTall, kWide, 304);
        Butterflies::butterfly(pg, QPointF(600, 520), 460, 0, Kind::Swallowtail, Marks::Border, true);
        Butterflies::butterfly(pg, QPointF(320, 1330), 235, -20, Kind::Round, Marks::Spots);
        Butterflies::butterfly(pg, QPointF(890, 1330), 235, 20, Kind::Heart, Marks::Plain);
        out << finished(pg); }
    {   // Four different butterflies round a big flower.
        Page pg(kWide, kTall, 305);
        // Nothing overlaps: the flower alone in the middle, each butterfly in its own corner.
        flower(pg, QPointF(800, 600), 290, 10, 0);
        face(pg, QPointF(800, 600), 80, 1);
        Butterflies::butterfly(pg, QPointF(300, 320), 215, -12, Kind::Monarch, Marks::Veins);
        Butterflies::butterfly(pg, QPointF(1300, 320), 215, 12, Kind::Round, Marks::Spots);
        Butterflies::butterfly(pg, QPointF(300, 900), 215, -8, Kind::Heart, Marks::Hearts);
        Butterflies::butterfly(pg, QPointF(1300, 880), 205, 8, Kind::Swallowtail, Marks::Border);
        out << finished(pg); }
    {   // The detailed one: a monarch with veins, flowers in the corners.
        Page pg(kWide, kTall, 306);
        for (const QPointF c : {QPointF(115, 115), QPointF(1485, 115), QPointF(130, 1070), QPointF(1470, 1070)})
            flower(pg, c, c.y() < 600 ? 95 : 115, 7, 0);
        Butterflies::butterfly(pg, QPointF(800, 640), 500, 0, Kind::Monarch, Marks::Veins, true);
        out << finished(pg); }
    {   // A garden of different butterflies.
        Page pg(kWide, kTall, 307);
        hills(pg, 1000, 40, 37);
        for (int i = 0; i < 5; ++i)
            flower(pg, QPointF(170 + i * 315, 1090), 90, 6 + i % 2, 0, i * 10);   // pointed petals: no crescents
        Butterflies::butterfly(pg, QPointF(280, 290), 200, -18, Kind::Round, Marks::Spots);
        Butterflies::butterfly(pg, QPointF(800, 230), 170, 8, Kind::Swallowtail, Marks::Plain);
        Butterflies::butterfly(pg, QPointF(1320, 300), 200, 20, Kind::Heart, Marks::Hearts);
        Butterflies::butterfly(pg, QPointF(560, 700), 180, 12, Kind::Monarch, Marks::Veins);
        Butterflies::butterfly(pg, QPointF(1080, 690), 180, -12, Kind::Round, Marks::Border);
        out << finished(pg); }
    {   // Two friends and a heart.
        Page pg(kWide, kTall, 308);
        hills(pg, 1040, 25, 38);
        for (int i = 0; i < 3; ++i)
            stemFlower(pg, QPointF(std::array{180.0, 720.0, 1430.0}[i], 930 + (i % 2) * 20), 1150, 105, 6 + i % 2, 0);   // stems long enough to show their leaves
        Butterflies::butterfly(pg, QPointF(440, 520), 330, -15, Kind::Heart, Marks::Spots, true);
        Butterflies::butterfly(pg, QPointF(1160, 520), 330, 15, Kind::Swallowtail, Marks::Hearts, true);
        heartShape(pg, QPointF(800, 200), 90);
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

// A tulip on a plain stem line with one leaf. base: where it leaves the grass.
void tulip(Page &pg, QPointF base, double h)
{
    pg.line(segment(base, base + QPointF(0, -h * 1.3)), kLine);
    pg.shape(leaf(base, base + QPointF(h * 0.55, -h * 0.75), h * 0.3));
    const QPointF c = base + QPointF(0, -h * 1.45);
    QPainterPath cup;   // a round cup with three petal tips
    cup.moveTo(c + QPointF(-h * 0.4, -h * 0.38));
    cup.quadTo(c + QPointF(-h * 0.46, h * 0.32), c + QPointF(0, h * 0.32));
    cup.quadTo(c + QPointF(h * 0.46, h * 0.32), c + QPointF(h * 0.4, -h * 0.38));
    cup.lineTo(c + QPointF(h * 0.2, -h * 0.12));
    cup.lineTo(c + QPointF(0, -h * 0.45));
    cup.lineTo(c + QPointF(-h * 0.2, -h * 0.12));
    cup.closeSubpath();
    pg.shape(cup);
}

} // namespace

namespace {

// A whale swimming, a spout of water above its blowhole.
void whale(Page &pg, QPointF c, double s)
{
    // The body narrows into the tail stock, and the fluke turns up at its end.
    const QPointF tip = c + QPointF(s * 1.6, -s * 0.3);
    QPainterPath tail = smoothClosed({c + QPointF(s * 0.7, -s * 0.35), c + QPointF(s * 1.3, -s * 0.2), c + QPointF(s * 1.62, -s * 0.35),
                                      c + QPointF(s * 1.65, -s * 0.15), c + QPointF(s * 1.35, s * 0.2), c + QPointF(s * 0.7, s * 0.5)});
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
    for (const int k : {0, 1, 3})   // none ends under the flipper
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
    body.cubicTo(c + QPointF(-s * 0.8, -s * 0.45), c + QPointF(-s * 0.75, s * 0.0), c + QPointF(-s * 0.6, s * 0.18));
    body.cubicTo(c + QPointF(0, s * 0.3), c + QPointF(s * 1.0, s * 0.3), c + QPointF(s * 1.35, s * 0.45));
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
        Sweet::balloon(pg, QPointF(260, 330), 140, QPointF(300, 900));
        Sweet::balloon(pg, QPointF(1340, 300), 150, QPointF(1290, 880));
        // The candle stands down in the icing: drawn first, the swirl hides its foot.
        pg.shape(roundRect(QRectF(772, 115, 56, 160), 18));
        QPainterPath flame;
        flame.moveTo(800, 25);
        flame.cubicTo(855, 75, 845, 105, 800, 110);
        flame.cubicTo(755, 105, 745, 75, 800, 25);
        pg.shape(flame);
        Sweet::cupcake(pg, QPointF(800, 1130), 330);
        out << pg.finish(); }
    {   // A heart friend waving, a bow on one lobe.
        Page pg(kWide, kTall, 402);
        Sweet::balloon(pg, QPointF(240, 125), 95, QPointF(246, 382));   // on a string held in the raised hand
        hills(pg, 1105, 14, 42);
        for (const QPointF t : {QPointF(1230, 1160), QPointF(1420, 1150), QPointF(180, 1160)}) tulip(pg, t, 150);
        Sweet::heartFriend(pg, QPointF(800, 590), 480);
        out << pg.finish(); }
    {   // A hot-air balloon with a bunny in the basket.
        Page pg(kWide, kTall, 403);
        hills(pg, 1150, 20, 43);
        Sweet::cloud(pg, QPointF(240, 700), 330, 170, 9);
        Sweet::cloud(pg, QPointF(1400, 200), 300, 160, 10);
        const QPointF c(800, 420);
        for (double sx : {-1.0, 1.0})
            pg.line(segment(c + QPointF(sx * 200, 260), c + QPointF(sx * 130, 500)), kLine);
        {   // A bunny peeps over the basket's rim, paws on it.
            const QPointF h = c + QPointF(0, 420);
            for (double sx : {-1.0, 1.0}) {
                const QPointF e = h + QPointF(sx * 45, -190);
                pg.shape(rotated(ellipse(e, 38, 105), e, sx * 12));   // plain ears: an inner line left only a sliver
            }
            pg.shape(ellipse(h, 100, 92));
            pg.shape(ellipse(h + QPointF(0, 36), 36, 24));   // muzzle
            pg.solid(ellipse(h + QPointF(0, 22), 12, 8));
            for (double sx : {-1.0, 1.0}) {
                pg.solid(ellipse(h + QPointF(sx * 38, -18), 10, 12));
                pg.painter().setPen(Qt::NoPen);
                pg.painter().setBrush(Qt::white);
                pg.painter().drawEllipse(h + QPointF(sx * 38 + 3, -23), 3.5, 3.5);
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
        for (const QPointF t : {QPointF(110, 1175), QPointF(860, 1165), QPointF(1500, 1160)}) tulip(pg, t, 140);
        Sweet::bird(pg, QPointF(930, 260), 90);
        out << pg.finish(); }
    {   // A rainbow between two smiling clouds, a shower from one of them.
        Page pg(kWide, kTall, 405);
        Sweet::rainbow(pg, QPointF(800, 900), 660, 70, 6);
        for (double x : {360.0, 1240.0}) {
            Sweet::cloud(pg, QPointF(x, 890), 560, 300, x < 800 ? 11 : 12);
            face(pg, QPointF(x, 900), 105, 1);
        }
        // Raindrops from both clouds: a point on top, a round bottom.
        for (const QPointF d : {QPointF(190, 1150), QPointF(330, 1180), QPointF(470, 1145),
                                QPointF(1080, 1150), QPointF(1220, 1180), QPointF(1360, 1145)}) {
            QPainterPath drop;
            drop.moveTo(d + QPointF(0, -85));
            drop.cubicTo(d + QPointF(12, -60), d + QPointF(40, -35), d + QPointF(40, -8));
            drop.cubicTo(d + QPointF(40, 22), d + QPointF(-40, 22), d + QPointF(-40, -8));
            drop.cubicTo(d + QPointF(-40, -35), d + QPointF(-12, -60), d + QPointF(0, -85));
            pg.shape(drop);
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
        pg.line(wave(1050, 80, 420, 15, 2), kLine);
        pg.line(wave(1120, 700, 1060, 15, 2), kLine);
        whale(pg, QPointF(700, 700), 380);
        Sweet::cloud(pg, QPointF(1320, 190), 380, 200, 6);   // one big round cloud, and gulls
        for (const QPointF b : {QPointF(230, 150), QPointF(380, 230)}) {
            QPainterPath m;
            m.moveTo(b + QPointF(-60, 0));
            m.quadTo(b + QPointF(-28, -34), b);
            m.quadTo(b + QPointF(28, -34), b + QPointF(60, 0));
            pg.line(m, kLine);
        }
        Sweet::jellyfish(pg, QPointF(1340, 860), 175);
        out << pg.finish(); }
    {   // A snail on a big leaf.
        Page pg(kWide, kTall, 407);
        const QPainterPath l = leaf(QPointF(70, 1020), QPointF(1530, 790), 250);
        pg.shape(l);
        pg.painter().save();
        pg.painter().setClipPath(l);
        // The midrib, and veins running out from it towards the tip on both sides.
        const QPointF m0(180, 1003), m1(1420, 808);
        pg.line(segment(m0, m1), kLine);
        const QPointF along = (m1 - m0) / std::hypot(m1.x() - m0.x(), m1.y() - m0.y());
        const QPointF across(along.y(), -along.x());
        for (int k = 1; k < 6; ++k) {
            const QPointF m = m0 + (m1 - m0) * (k / 6.0);
            for (double side : {-1.0, 1.0})
                pg.line(segment(m, m + along * 160 + across * side * 260), kLine);
        }
        pg.painter().restore();
        pg.line(l, kLine);
        // The snail leans with the leaf, its sole along the midrib, well above it.
        pg.painter().save();
        pg.painter().translate(820, 700);
        pg.painter().rotate(-9);
        pg.painter().translate(-820, -700);
        snail(pg, QPointF(820, 700), 290);
        pg.painter().restore();
        {   // A sun peeping in, its rays round dots.
            const QPointF c(230, 200);
            for (int i = 0; i < 8; ++i) {
                const double a = i * 45 * kPi / 180;
                pg.shape(circle(c + QPointF(std::cos(a), std::sin(a)) * 150, 30));
            }
            pg.shape(circle(c, 105));
            face(pg, c, 70, 1);
        }
        out << pg.finish(); }
    {   // A cactus and a succulent on the windowsill.
        Page pg(kWide, kTall, 408);
        pg.shape(roundRect(QRectF(60, 1060, 1480, 80), 30));   // windowsill
        cactus(pg, QPointF(600, 808), 265);   // the pot on the sill, the flower well below the page top
        Sweet::succulent(pg, QPointF(1180, 1062), 300);   // standing on the sill, not sunk in it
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
