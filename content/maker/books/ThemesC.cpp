// Scribbles, space, stained glass, symmetry.
#include "Themes.h"
#include "BookCheck.h"
#include "Books.h"
#include "FiguresSpace.h"


#include <cmath>

using namespace Draw;

namespace {

constexpr double kPi = 3.14159265358979323846;
QPointF polar(QPointF c, double r, double deg) { return c + QPointF(r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180)); }

QPainterPath scribbleLoop(Page &pg, QPointF c, double r, int points, double inner = 0.45)
{
    QList<QPointF> pts;
    double a = pg.rand(0, 360);
    for (int i = 0; i < points; ++i) {
        a += 360.0 / points * pg.rand(0.6, 1.4);
        pts << polar(c, r * pg.rand(inner, 1.0), a);
    }
    return smoothClosed(pts);
}

} // namespace

QList<QImage> scribbles()
{
    // Each page scribbles its own way: loops, zig-zags, a spiral, loop-the-loops,
    // a flower with loops round it, bubbles, woven ribbons, loops in loops.
    QList<QImage> out;
    const double pen = 11;
    {   // Big loose loops.
        Page pg(kWide, kTall, 4201);
        for (int i = 0; i < 5; ++i) {
            const QPointF c(pg.rand(360, kWide - 360), pg.rand(300, kTall - 300));
            pg.line(scribbleLoop(pg, c, 520, 5 + (i % 4)), pen);
        }
        out << pg.finish(); }
    {   // One long zig-zag, back and forth across the page.
        Page pg(kWide, kTall, 1202);
        QPainterPath z;
        // Its turns lie well off the page, so no two strokes meet in a thin wedge.
        z.moveTo(-600, -180);
        for (int i = 1; i < 6; ++i)
            z.lineTo(i % 2 ? 2200 : -600, -180 + i * 300 + pg.rand(-20, 20));
        pg.line(z, pen);
        QPainterPath z2;
        z2.moveTo(160, -140);
        for (int i = 0; i < 7; ++i) z2.lineTo(160 + (i + 1) * 190, i % 2 ? -140 : 1340);
        pg.line(z2, pen);
        out << pg.finish(); }
    {   // A big loose spiral with two lines through it.
        Page pg(kWide, kTall, 1203);
        QPainterPath sp;
        for (int i = 0; i <= 600; ++i) {
            const double a = i * 0.035, r = 120 + i * 0.85;
            const QPointF q(800 + std::cos(a) * r * 1.25, 600 + std::sin(a) * r);
            if (i == 0) sp.moveTo(q); else sp.lineTo(q);
        }
        pg.line(sp, pen);
        pg.line(wave(600, -20, 1620, 120, 1.5), pen);
        pg.line(segment(QPointF(200, -20), QPointF(1200, 1220)), pen);
        out << pg.finish(); }
    {   // Loop-the-loops rolling across the page.
        Page pg(kWide, kTall, 1204);
        for (int row = 0; row < 3; ++row) {
            QPainterPath l;
            for (int i = 0; i <= 480; ++i) {
                const double t = i * 0.05;
                const QPointF q(-60 + t * 75 - std::sin(t) * 190, 230 + row * 370 - std::cos(t) * 190);
                if (i == 0) l.moveTo(q); else l.lineTo(q);
            }
            pg.line(l, pen);
        }
        pg.line(segment(QPointF(-20, 1060), QPointF(1620, 260)), pen);
        out << pg.finish(); }
    {   // A big flower with loose loops scribbled round its petals.
        Page pg(kWide, kTall, 1205);
        const QPointF c(800, 600);
        for (int i = 0; i < 6; ++i) pg.shape(petal(c, -90 + i * 60, 110, 490, 250), pen);
        pg.shape(circle(c, 170), pen);
        for (int i = 0; i < 6; ++i)
            pg.line(scribbleLoop(pg, polar(c, 420, -90 + i * 60), 150, 6), pen);
        out << pg.finish(); }
    {   // Bubbles of every size: they overlap well or keep apart, never just touch.
        Page pg(kWide, kTall, 13206);
        QList<QPair<QPointF, double>> placed;
        for (int tries = 0; placed.size() < 13 && tries < 4000; ++tries) {
            const double r = pg.rand(110, 300);
            const QPointF c(pg.rand(r * 0.4, kWide - r * 0.4), pg.rand(r * 0.4, kTall - r * 0.4));
            bool ok = true;
            for (const auto &[q, rq] : placed) {
                const double d = std::hypot(q.x() - c.x(), q.y() - c.y());
                if (std::abs(d - (r + rq)) < 70 || d < std::abs(r - rq) + 70) ok = false;
            }
            if (!ok) continue;
            placed.append({c, r});
            pg.line(circle(c, r), pen);
        }
        out << pg.finish(); }
    {   // Ribbons woven across the page: wavy ones over straight ones.
        Page pg(kWide, kTall, 1207);
        QPainterPathStroker band;
        band.setWidth(150);
        band.setCapStyle(Qt::FlatCap);
        for (int i = 0; i < 4; ++i) {
            const double x = 230 + i * 380;
            pg.shape(band.createStroke(segment(QPointF(x - 60, -80), QPointF(x + 60, 1280))), pen);
        }
        for (int i = 0; i < 3; ++i) {
            QPainterPath r;
            const double phase = pg.rand(0, 6), amp = pg.rand(80, 140), y0 = 220 + i * 380;
            for (int k = 0; k <= 90; ++k) {
                const double x = -100 + k * 20;
                const QPointF q(x, y0 + std::sin(x / 230 + phase) * amp);
                if (k == 0) r.moveTo(q); else r.lineTo(q);
            }
            pg.shape(band.createStroke(r).simplified(), pen);
        }
        out << pg.finish(); }
    {   // Loops in loops: for older hands.
        Page pg(kWide, kTall, 2208);
        // Big loops kept apart so they overlap a little without knotting, each
        // with a small loop well inside it.
        QList<QPointF> big;
        for (int tries = 0; big.size() < 8 && tries < 4000; ++tries) {
            const QPointF c(pg.rand(260, kWide - 260), pg.rand(240, kTall - 240));
            bool ok = true;
            for (const QPointF &q : big) if (std::hypot(q.x() - c.x(), q.y() - c.y()) < 320) ok = false;
            if (ok) big << c;
        }
        for (int i = 0; i < big.size(); ++i) {
            pg.line(scribbleLoop(pg, big[i], 300, 5 + (i % 4), 0.65), pen);
            pg.line(scribbleLoop(pg, big[i], 100, 5, 0.7), pen);
        }
        out << pg.finish(); }
    return out;
}

namespace {

// Room for a star: clear of every circle (centre, radius) and rectangle given.
std::function<bool(QPointF, double)> clearOf(const QList<QPair<QPointF, double>> &discs, const QList<QRectF> &boxes = {})
{
    return [discs, boxes](QPointF c, double r) {
        for (const auto &[q, rq] : discs)
            if (std::hypot(q.x() - c.x(), q.y() - c.y()) < r + rq) return false;
        for (const QRectF &b : boxes)
            if (b.adjusted(-r, -r, r, r).contains(c)) return false;
        return true;
    };
}

// A billow of lift-off smoke: round puffs heaped on a row of smaller ones, so
// the bottom is scalloped too.
void smokePuff(Page &pg, QPointF base, double w, int puffs)
{
    QPainterPath heap;
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs, r = w / puffs * (i % 2 ? 0.75 : 0.95);
        heap = heap.united(circle(base + QPointF((t - 0.5) * w, -r * (i % 2 ? 1.1 : 0.8)), r));
    }
    const int low = puffs + 1;
    for (int i = 0; i < low; ++i) {
        const double t = (i + 0.5) / low, r = w / low * 0.62;
        heap = heap.united(circle(base + QPointF((t - 0.5) * (w - r), -r * 0.9), r));
    }
    pg.shape(heap.simplified());
}

} // namespace

QList<QImage> space()
{
    using namespace Cosmos;
    QList<QImage> out;
    {   // A rocket lifting off a little world in a puff of smoke.
        Page pg(kWide, kTall, 1301);
        ground(pg, 960, {}, 0, 2, 0.4);
        smokePuff(pg, QPointF(470, 1010), 330, 3);
        smokePuff(pg, QPointF(945, 1012), 360, 4);
        smokePuff(pg, QPointF(705, 1060), 300, 3);
        rocket(pg, QPointF(705, 470), 210);
        planet(pg, QPointF(1290, 310), 160, Look::Storm, -12);
        asteroid(pg, QPointF(1320, 740), 105, 2);
        shootingStar(pg, QPointF(230, 330), 60);
        stars(pg, 6, QRectF(50, 50, 1500, 880), clearOf({{QPointF(1290, 310), 185}, {QPointF(1320, 740), 135}, {QPointF(300, 290), 200}},
                                                            {QRectF(460, 80, 490, 870), QRectF(300, 860, 800, 300)}));
        out << pg.finish(); }
    {   // A ringed planet with a smile, a striped world and a tumbling rock.
        Page pg(kWide, kTall, 1302);
        planet(pg, QPointF(800, 600), 360, Look::Ring);
        face(pg, QPointF(800, 530), 210, 0);
        planet(pg, QPointF(200, 200), 120, Look::Bands, 20);
        crescent(pg, QPointF(1380, 980), 140, -15);
        stars(pg, 6, QRectF(50, 50, 1500, 1100), clearOf({{QPointF(200, 200), 145}, {QPointF(1380, 980), 170}, {QPointF(800, 600), 380}},
                                                             {QRectF(130, 430, 1340, 340)}));
        out << pg.finish(); }
    {   // The moon asleep while a comet whizzes past.
        Page pg(kWide, kTall, 1303);
        sleepyMoon(pg, QPointF(540, 610), 420);
        comet(pg, QPointF(990, 905), 80, -35);
        stars(pg, 6, QRectF(50, 50, 1500, 1100), clearOf({{QPointF(540, 610), 450}, {QPointF(1078, 775), 110}, {QPointF(1300, 640), 170}, {QPointF(1450, 520), 170}}));
        out << pg.finish(); }
    {   // The sun and its planets, each on its own path.
        Page pg(kWide, kTall, 1304);
        const QPointF sc(330, 600);
        const QList<double> orbits{440, 760, 1020};
        for (double r : orbits) pg.line(circle(sc, r), kDetail);
        Cosmos::sun(pg, sc, 210);
        const QList<std::tuple<double, double, double, Look, double>> worlds{
            {440, -40, 95, Look::Earth, 0}, {440, 50, 100, Look::Craters, 0}, {760, 5, 100, Look::GroovedRing, 22},
            {1020, -20, 125, Look::Ice, 10}};
        QList<QPair<QPointF, double>> keep{{sc, 320}};
        for (const auto &[orbit, deg, r, look, tilt] : worlds) {
            const QPointF c = polar(sc, orbit, deg);
            planet(pg, c, r, look, tilt);
            keep.append({c, look == Look::GroovedRing ? r * 2.1 : r + 20});
        }
        // Stars keep off the paths so no star is cut by one.
        const auto off = clearOf(keep);
        stars(pg, 6, QRectF(50, 50, 1500, 1100), [&](QPointF c, double r) {
            for (double o : orbits)
                if (std::abs(std::hypot(c.x() - sc.x(), c.y() - sc.y()) - o) < r + 10) return false;
            return off(c, r);
        });
        out << pg.finish(); }
    {   // A moon lander standing on the moon, the Earth in the sky.
        Page pg(kWide, kTall, 1305);
        ground(pg, 820, {QPointF(230, 1030), QPointF(1380, 1040), QPointF(800, 1120)}, 100, 3, 2.0);
        lander(pg, QPointF(800, 878), 170);
        planet(pg, QPointF(1340, 260), 150, Look::Earth, 150);
        stars(pg, 6, QRectF(50, 50, 1500, 760), clearOf({{QPointF(1340, 260), 175}}, {QRectF(430, 70, 740, 800)}));
        out << pg.finish(); }
    {   // An astronaut waving on a little world.
        Page pg(kWide, kTall, 1306);
        pg.shape(ellipse(QPointF(800, 1330), 1150, 360));
        // Two deep round craters, one each side, with a raised lip.
        for (const auto &[c, r] : {std::pair{QPointF(250, 1090), 115.0}, std::pair{QPointF(1360, 1080), 100.0}}) {
            pg.shape(ellipse(c, r, r * 0.48));
            pg.line(arc(c + QPointF(0, r * 0.1), r * 0.7, r * 0.28, 200, 140), kDetail);
        }
        // A flag planted beside, its pole in the hanging hand.
        pg.shape(roundRect(QRectF(1000, 330, 60, 730), 22));
        QPainterPath flag;
        flag.moveTo(1060, 345);
        flag.cubicTo(1160, 300, 1230, 400, 1380, 350);
        flag.lineTo(1380, 560);
        flag.cubicTo(1230, 610, 1160, 510, 1060, 555);
        flag.closeSubpath();
        pg.shape(flag);
        pg.shape(star(QPointF(1220, 455), 62, 28, 5, -90));
        astronaut(pg, QPointF(730, 1080), 980);
        planet(pg, QPointF(1370, 160), 95, Look::Craters, 115);
        stars(pg, 6, QRectF(50, 50, 1500, 860), clearOf({{QPointF(1370, 160), 120}}, {QRectF(330, 60, 1100, 1100)}));
        out << pg.finish(); }
    {   // A friendly visitor has landed.
        Page pg(kWide, kTall, 1307);
        ground(pg, 960, {QPointF(200, 1110), QPointF(1400, 1115)}, 85, 2, 1.2);
        landedUfo(pg, QPointF(760, 1040), 300);
        planet(pg, QPointF(240, 260), 95, Look::Storm, 160);
        stars(pg, 7, QRectF(50, 50, 1500, 860), clearOf({{QPointF(240, 260), 120}}, {QRectF(340, 290, 840, 760)}));
        out << pg.finish(); }
    {   // A space station going round the Earth.
        Page pg(kWide, kTall, 1308);
        // The Earth's edge below, with land big enough to show.
        const QPainterPath earth = circle(QPointF(560, 1760), 860);
        pg.shape(earth);
        pg.shape(smoothClosed({QPointF(170, 1010), QPointF(300, 960), QPointF(450, 1010), QPointF(420, 1110), QPointF(260, 1170), QPointF(150, 1110)}).intersected(earth));
        pg.shape(smoothClosed({QPointF(700, 960), QPointF(900, 930), QPointF(1080, 1010), QPointF(1000, 1120), QPointF(820, 1100), QPointF(690, 1060)}).intersected(earth));
        {   // Puffs of cloud drifting over the sea between the lands.
            QPainterPath puff;
            for (const auto &[x, y, r] : {std::tuple{525.0, 1140.0, 34.0}, std::tuple{575.0, 1115.0, 46.0}, std::tuple{632.0, 1140.0, 34.0}})
                puff = puff.united(circle(QPointF(x, y), r));
            pg.shape(puff.simplified().intersected(earth));
        }
        station(pg, QPointF(900, 440), 165);
        planet(pg, QPointF(1380, 960), 110, Look::Craters, 235);
        stars(pg, 7, QRectF(50, 50, 1500, 1100), clearOf({{QPointF(560, 1760), 880}, {QPointF(1380, 960), 135}}, {QRectF(320, 40, 1160, 760)}));
        out << pg.finish(); }
    return out;
}

namespace {

// Cuts a region into glass cells around the seeds, with thick leads between them.
void glassCells(Page &pg, const QPainterPath &region, const QList<QPointF> &seeds, int lead = 5)
{
    const int w = pg.width(), h = pg.height();
    QImage inside(w, h, QImage::Format_Grayscale8);
    inside.fill(0);
    {
        QPainter p(&inside);
        p.fillPath(region, Qt::white);
    }
    std::vector<int> cell(size_t(w) * h, -1);
    for (int y = 0; y < h; ++y) {
        const uchar *row = inside.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (!row[x]) continue;
            double best = 1e18;
            int bi = 0;
            for (int i = 0; i < seeds.size(); ++i) {
                const double dx = x - seeds[i].x(), dy = y - seeds[i].y();
                const double d = dx * dx + dy * dy;
                if (d < best) { best = d; bi = i; }
            }
            cell[size_t(y) * w + x] = bi;
        }
    }
    // Not a border = member; thicken the borders by eroding that.
    std::vector<unsigned char> keep(size_t(w) * h, 1);
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const int c = cell[size_t(y) * w + x];
            if (c < 0) continue;
            const int r = cell[size_t(y) * w + x + 1], d = cell[size_t(y + 1) * w + x];
            if ((r >= 0 && r != c) || (d >= 0 && d != c)) keep[size_t(y) * w + x] = 0;
        }
    const auto kept = BookCheck::erode(keep, w, h, lead);
    pg.pixels([&](QImage &img) {
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                if (!kept[size_t(y) * w + x] && cell[size_t(y) * w + x] >= 0)
                    row[x] = 0xFF000000;
        }
    });
    pg.line(region, 16);
}

QPainterPath archWindow(QRectF r)
{
    QPainterPath p;
    p.moveTo(r.left(), r.bottom());
    p.lineTo(r.left(), r.top() + r.width() / 2);
    p.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    p.lineTo(r.right(), r.bottom());
    p.closeSubpath();
    return p;
}

} // namespace

namespace {

// One piece of a glass picture: a shape cut into a few panes.
struct Pane {
    QPainterPath shape;
    int pieces = 1;
    QList<QPointF> seeds = {};   // where the cuts fall, when they must (else random)
};

QList<QPointF> seedsIn(Page &pg, const QPainterPath &shape, int n)
{
    QList<QPointF> seeds;
    const QRectF b = shape.boundingRect();
    for (int tries = 0; seeds.size() < n && tries < 5000; ++tries) {
        const QPointF p(pg.rand(b.left(), b.right()), pg.rand(b.top(), b.bottom()));
        if (shape.contains(p)) seeds << p;
    }
    if (seeds.isEmpty()) seeds << b.center();
    return seeds;
}

// A picture in glass: the panes (back to front, later ones cut out of earlier
// ones), the rest of the frame cut into `background` panes around them.
// `around` are extra background seeds: one in a small pane keeps leads from running into it.
void glassPicture(Page &pg, const QPainterPath &frame, int background, const QList<Pane> &panes,
                  const QList<QPointF> &around = {})
{
    QPainterPath covered;
    QList<QPainterPath> visible;
    for (qsizetype i = panes.size() - 1; i >= 0; --i) {
        visible.prepend(panes[i].shape.intersected(frame).subtracted(covered).simplified());
        covered = covered.united(panes[i].shape);
    }
    const QPainterPath rest = frame.subtracted(covered).simplified();
    glassCells(pg, rest, (background > 0 ? seedsIn(pg, rest, background) : QList<QPointF>{}) + around);
    for (qsizetype i = 0; i < panes.size(); ++i)
        if (!visible[i].isEmpty())
            glassCells(pg, visible[i], panes[i].seeds.isEmpty() ? seedsIn(pg, visible[i], panes[i].pieces) : panes[i].seeds);
}

QPainterPath rect(QRectF r)
{
    QPainterPath p;
    p.addRoundedRect(r, 40, 40);
    return p;
}

// Background leads laid out by design rather than at random: seeds on rings
// round a centre, so the panes fan out from the subject like rays.
QList<QPointF> rays(QPointF c, std::initializer_list<std::pair<double, int>> rings, double turn = 0)
{
    QList<QPointF> seeds;
    int k = 0;
    for (const auto &[r, n] : rings) {
        for (int i = 0; i < n; ++i) seeds << polar(c, r, turn + (i + (k % 2) * 0.5) * 360.0 / n);
        ++k;
    }
    return seeds;
}

} // namespace

QList<QImage> stainedGlass()
{
    QList<QImage> out;
    {   // A flower in an arched window, the panes behind it fanning out like rays.
        Page pg(kWide, kTall, 3401);
        const QPointF c(800, 470);
        QList<Pane> panes{{roundRect(QRectF(765, 560, 70, 620), 24), 2},
                          {leaf(QPointF(800, 1000), QPointF(520, 820), 110), 2},
                          {leaf(QPointF(800, 920), QPointF(1080, 740), 110), 2}};
        for (int i = 0; i < 8; ++i) panes << Pane{petal(c, i * 45, 90, 300, 140), 1};
        panes << Pane{circle(c, 115), 1, {c}};   // whole: a lead across it reads as a no-entry sign
        glassPicture(pg, archWindow(QRectF(300, 50, 1000, 1110)), 0, panes, rays(c, {{420, 10}, {640, 10}}));
        out << pg.finish(); }
    {   // Rose window.
        Page pg(kWide, kTall, 1402);
        QList<QPointF> seeds{QPointF(800, 600)};
        for (int ring = 1; ring <= 3; ++ring)
            for (int i = 0; i < 6 * ring; ++i)
                seeds << polar(QPointF(800, 600), ring * 150, i * 360.0 / (6 * ring) + ring * 7);
        glassCells(pg, circle(QPointF(800, 600), 540), seeds);
        out << pg.finish(); }
    {   // The sun over the hills.
        Page pg(kWide, kTall, 11403);
        const QPointF c(800, 420);
        // A glow round the sun keeps the background's leads away from the rays.
        QList<Pane> panes{{circle(c, 350), 1, {c}}};
        for (int i = 0; i < 12; ++i)
            panes << Pane{polygon({polar(c, 195, i * 30 - 12), polar(c, 320, i * 30), polar(c, 195, i * 30 + 12)}), 1};
        panes << Pane{circle(c, 190), 1};   // one pane: a lead across the sun leaves odd slivers
        QPainterPath hill1, hill2;
        hill1.moveTo(40, 1160);
        hill1.cubicTo(200, 700, 700, 760, 900, 1160);
        hill1.closeSubpath();
        hill2.moveTo(600, 1160);
        hill2.cubicTo(900, 760, 1400, 700, 1560, 1160);
        hill2.closeSubpath();
        panes << Pane{hill1, 3, {QPointF(250, 1050), QPointF(470, 960), QPointF(700, 1080)}}
              << Pane{hill2, 3, {QPointF(900, 1080), QPointF(1130, 960), QPointF(1350, 1050)}};
        glassPicture(pg, rect(QRectF(40, 40, 1520, 1120)), 0, panes, rays(c, {{560, 14}}, 6));
        out << pg.finish(); }
    {   // Butterfly of glass.
        Page pg(kWide, kTall, 12404);
        QPainterPath wings;
        for (double side : {1.0, -1.0}) {
            QTransform m;
            m.translate(800, 600);
            m.scale(side * 560, 560);
            QPainterPath u;
            u.moveTo(0, -0.05);
            u.cubicTo(0.3, -0.9, 1.1, -1.0, 0.95, -0.45);
            u.cubicTo(0.9, -0.1, 0.5, 0.05, 0, 0.02);
            u.closeSubpath();
            QPainterPath l;
            l.moveTo(0, 0.02);
            l.cubicTo(0.6, 0.05, 0.85, 0.45, 0.6, 0.7);
            l.cubicTo(0.4, 0.9, 0.1, 0.6, 0, 0.15);
            l.closeSubpath();
            wings = wings.united(m.map(u)).united(m.map(l));
        }
        QList<QPointF> seeds;
        for (int i = 0; i < 10; ++i) {
            const QPointF p(pg.rand(830, 1330), pg.rand(120, 1000));
            seeds << p << QPointF(1600 - p.x(), p.y());
        }
        const QPainterPath frame = rect(QRectF(40, 40, 1520, 1120));
        glassCells(pg, frame.subtracted(wings).simplified(), rays(QPointF(800, 600), {{640, 8}, {900, 8}}, 22.5));
        glassCells(pg, wings.simplified(), seeds);
        // Body and antennae in the same heavy line as the leads.
        pg.line(segment(QPointF(780, 320), QPointF(700, 160)), 16);
        pg.line(segment(QPointF(820, 320), QPointF(900, 160)), 16);
        pg.shape(circle(QPointF(700, 150), 30), 16);
        pg.shape(circle(QPointF(900, 150), 30), 16);
        pg.shape(ellipse(QPointF(800, 650), 50, 260), 16);
        pg.shape(circle(QPointF(800, 370), 65), 16);
        out << pg.finish(); }
    {   // An angelfish among bubbles and weed, the water in even rows of panes.
        Page pg(kWide, kTall, 8405);
        const QPointF c(760, 560);
        QPainterPath body;   // a tall diamond of a body with a round nose
        body.moveTo(c + QPointF(-330, 0));
        body.quadTo(c + QPointF(-250, -150), c + QPointF(0, -230));
        body.quadTo(c + QPointF(220, -120), c + QPointF(300, 0));
        body.quadTo(c + QPointF(220, 120), c + QPointF(0, 230));
        body.quadTo(c + QPointF(-250, 150), c + QPointF(-330, 0));
        body.closeSubpath();
        QPainterPath top, bottom;   // long sweeping fins
        top.moveTo(c + QPointF(-120, -190));
        top.quadTo(c + QPointF(60, -520), c + QPointF(330, -470));
        top.quadTo(c + QPointF(200, -300), c + QPointF(220, -110));
        top.closeSubpath();
        bottom.moveTo(c + QPointF(-120, 190));
        bottom.quadTo(c + QPointF(60, 520), c + QPointF(330, 470));
        bottom.quadTo(c + QPointF(200, 300), c + QPointF(220, 110));
        bottom.closeSubpath();
        const QPainterPath tail = polygon({c + QPointF(270, 0), c + QPointF(500, -170), c + QPointF(460, 0), c + QPointF(500, 170)});
        QList<Pane> panes{{leaf(QPointF(1330, 1160), QPointF(1290, 780), 90), 2, {QPointF(1320, 1060), QPointF(1295, 880)}},
                          {leaf(QPointF(190, 1160), QPointF(250, 640), 90), 2, {QPointF(200, 1040), QPointF(235, 780)}},
                          {top, 2, {c + QPointF(40, -330), c + QPointF(230, -400)}},
                          {bottom, 2, {c + QPointF(40, 330), c + QPointF(230, 400)}},
                          {tail, 1},
                          // Cut down across, so the body reads as a face and two bands.
                          {body, 3, {c + QPointF(-230, 0), c + QPointF(-20, 0), c + QPointF(200, 0)}},
                          {circle(c + QPointF(-210, -45), 50), 1}};
        const QList<QPointF> bubbles{QPointF(300, 250), QPointF(420, 130), QPointF(1250, 230)};
        for (const QPointF b : bubbles)
            panes << Pane{circle(b, 55), 1};
        QList<QPointF> water;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) water << QPointF(160 + col * 320 + (row % 2) * 160, 150 + row * 300);
        glassPicture(pg, rect(QRectF(40, 40, 1520, 1120)), 0, panes, water + bubbles);
        pg.solid(circle(c + QPointF(-210, -45), 22));
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(-325, 20));
        mouth.quadTo(c + QPointF(-295, 45), c + QPointF(-265, 25));
        pg.line(mouth, kLine);
        out << pg.finish(); }
    {   // Flower window.
        Page pg(kWide, kTall, 1406);
        QPainterPath bg;
        bg.addRoundedRect(QRectF(60, 60, 1480, 1080), 60, 60);
        QPainterPath flowerShape;
        for (int i = 0; i < 8; ++i) flowerShape = flowerShape.united(petal(QPointF(800, 600), i * 45, 120, 480, 130));
        QPainterPath jewels;
        for (const QPointF c : {QPointF(210, 210), QPointF(1390, 210), QPointF(210, 990), QPointF(1390, 990)})
            jewels = jewels.united(polygon({c + QPointF(0, -120), c + QPointF(120, 0), c + QPointF(0, 120), c + QPointF(-120, 0)}));
        // The background in panes between the petals, one ring round the flower.
        glassCells(pg, bg.subtracted(flowerShape).subtracted(jewels).subtracted(circle(QPointF(800, 600), 130)).simplified(),
                   rays(QPointF(800, 600), {{420, 8}, {700, 8}}, 22.5));
        pg.line(bg, 16);
        for (int i = 0; i < 8; ++i) {   // each petal split straight across at the same place
            const QPainterPath pet = petal(QPointF(800, 600), i * 45, 120, 480, 130);
            glassCells(pg, pet, {polar(QPointF(800, 600), 230, i * 45), polar(QPointF(800, 600), 390, i * 45)});
        }
        // The centre whole and on top, covering the petals' inner tips.
        pg.shape(circle(QPointF(800, 600), 130), 16);
        // Corner jewels: a diamond cut corner to corner into four facets.
        for (const QPointF c : {QPointF(210, 210), QPointF(1390, 210), QPointF(210, 990), QPointF(1390, 990)})
            glassCells(pg, polygon({c + QPointF(0, -120), c + QPointF(120, 0), c + QPointF(0, 120), c + QPointF(-120, 0)}),
                       {c + QPointF(-40, -40), c + QPointF(40, -40), c + QPointF(40, 40), c + QPointF(-40, 40)});
        out << pg.finish(); }
    {   // A cat under the moon.
        Page pg(kWide, kTall, 1407);
        const QPointF head(700, 470);   // ears clear of the arch
        QPainterPath tail;
        tail.moveTo(900, 1000);
        tail.cubicTo(1150, 1050, 1250, 850, 1150, 700);
        QPainterPathStroker st;
        st.setWidth(90);
        st.setCapStyle(Qt::RoundCap);
        QList<Pane> panes{{circle(QPointF(1130, 330), 110), 1},
                          {st.createStroke(tail).simplified(), 2},
                          {ellipse(QPointF(700, 830), 300, 270), 4, {QPointF(560, 760), QPointF(840, 760), QPointF(560, 960), QPointF(840, 960)}},
                          {polygon({head + QPointF(-210, -80), head + QPointF(-170, -300), head + QPointF(-40, -190)}), 1},
                          {polygon({head + QPointF(210, -80), head + QPointF(170, -300), head + QPointF(40, -190)}), 1},
                          {circle(head, 230), 1}};   // one pane: no lead across the face
        glassPicture(pg, archWindow(QRectF(160, 40, 1280, 1120)), 0, panes, rays(QPointF(1130, 330), {{330, 7}, {620, 9}}, 10));
        for (double sx : {-1.0, 1.0}) pg.solid(ellipse(head + QPointF(sx * 85, -20), 26, 38));
        pg.solid(polygon({head + QPointF(-28, 60), head + QPointF(28, 60), head + QPointF(0, 90)}));
        out << pg.finish(); }
    {   // A sailing boat on the waves under the sun: the detailed one.
        Page pg(kWide, kTall, 1408);
        const QRectF frame(40, 40, 1520, 1120);
        QPainterPath sea;
        sea.moveTo(0, 1200);
        for (int i = 0; i <= 100; ++i) sea.lineTo(i * 16, 900 + 35 * std::sin(i * 0.25));
        sea.lineTo(1600, 1200);
        sea.closeSubpath();
        QPainterPath deep;
        deep.moveTo(0, 1200);
        for (int i = 0; i <= 100; ++i) deep.lineTo(i * 16, 1040 + 30 * std::sin(i * 0.25 + 2));
        deep.lineTo(1600, 1200);
        deep.closeSubpath();
        const QPainterPath hull = polygon({QPointF(470, 780), QPointF(1170, 780), QPointF(1050, 940), QPointF(590, 940)});
        const QPointF sunC(310, 310);
        QList<Pane> panes{{circle(sunC, 150), 1},
                          {circle(QPointF(1250, 240), 70).united(circle(QPointF(1340, 200), 95)).united(circle(QPointF(1430, 250), 65))
                               .united(roundRect(QRectF(1180, 230, 320, 80), 40)), 1},
                          {polygon({QPointF(830, 190), QPointF(830, 740), QPointF(480, 740)}), 2, {QPointF(740, 560), QPointF(640, 700)}},
                          {polygon({QPointF(870, 240), QPointF(870, 740), QPointF(1130, 740)}), 1},
                          {roundRect(QRectF(832, 150, 36, 640), 14), 1},
                          {polygon({QPointF(868, 150), QPointF(1000, 185), QPointF(868, 220)}), 1},
                          {sea, 5},
                          {hull, 3, {QPointF(700, 860), QPointF(820, 860), QPointF(940, 860)}},
                          {deep, 4}};
        for (int i = 0; i < 8; ++i) {
            const double a = i * 45;
            panes.prepend(Pane{polygon({polar(sunC, 130, a - 15), polar(sunC, 245, a), polar(sunC, 130, a + 15)}), 1});
        }
        glassPicture(pg, rect(frame), 0, panes, {QPointF(500, 110), QPointF(1010, 90), QPointF(1450, 520), QPointF(170, 640), QPointF(1200, 560), QPointF(560, 420)});
        for (int i = 0; i < 3; ++i) pg.shape(circle(QPointF(650 + i * 170, 860), 32), kLine);   // portholes, clear of the leads
        out << pg.finish(); }
    return out;
}

namespace {

// Draws a shape and its mirror image across the upright line x = axis.
void mirrorPair(Page &pg, const QPainterPath &p, double axis = 800, double pen = kLine)
{
    pg.shape(p, pen);
    pg.shape(mirroredX(p, axis), pen);
}

// A round flower of petal rings inside a scalloped border.
void flowerMandala(Page &pg, QPointF c)
{
    for (int i = 0; i < 12; ++i) pg.shape(circle(polar(c, 470, i * 30 + 15), 70));
    pg.shape(circle(c, 470));
    for (int i = 0; i < 12; ++i) pg.shape(petal(c, i * 30, 200, 430, 80));
    for (int i = 0; i < 12; ++i) pg.shape(circle(polar(c, 390, i * 30 + 15), 34));
    pg.shape(circle(c, 205));
    for (int i = 0; i < 8; ++i) pg.shape(petal(c, i * 45 + 22.5, 70, 232, 44));   // tips cross the ring, not just touch it
    pg.shape(circle(c, 78));
}

// A snowflake on a round window of sky: six identical arms, each built along
// one line and turned into place, with two pairs of branches and a kite tip,
// all one outline so the flake is one shape to colour.
void snowflake(Page &pg, QPointF c)
{
    pg.shape(circle(c, 555));
    for (int i = 0; i < 6; ++i) pg.shape(circle(polar(c, 480, i * 60 - 60), 40));
    const auto stroke = [](QPointF a, QPointF b, double w) {
        QPainterPathStroker st;
        st.setWidth(w);
        st.setCapStyle(Qt::RoundCap);
        QPainterPath p;
        p.moveTo(a);
        p.lineTo(b);
        return st.createStroke(p);
    };
    QPainterPath arm = stroke(QPointF(0, 0), QPointF(410, 0), 72);
    for (const auto &[at, len] : {std::pair{250.0, 135.0}, std::pair{350.0, 95.0}})
        for (const double side : {-1.0, 1.0})
            arm = arm.united(stroke(QPointF(at, 0), QPointF(at + len * std::cos(55 * kPi / 180), side * len * std::sin(55 * kPi / 180)), 56));
    arm = arm.united(polygon({QPointF(390, 0), QPointF(440, -40), QPointF(490, 0), QPointF(440, 40)}));
    QPainterPath flake;
    for (int i = 0; i < 6; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * 60 - 90);
        flake = flake.united(t.map(arm));
    }
    pg.shape(flake.simplified());
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        const QPointF q = polar(c, 170, i * 60 - 90);
        if (i == 0) hex.moveTo(q); else hex.lineTo(q);
    }
    hex.closeSubpath();
    pg.shape(hex);
    pg.shape(circle(c, 80));
}

// A butterfly with matching spots on both wings.
void mirrorButterfly(Page &pg, QPointF c, double s)
{
    QPainterPath upper, lower;
    upper.moveTo(c.x() + 10, c.y() - s * 0.05);
    upper.cubicTo(c.x() + s * 0.3, c.y() - s * 0.95, c.x() + s * 1.15, c.y() - s * 1.0, c.x() + s * 0.98, c.y() - s * 0.42);
    upper.cubicTo(c.x() + s * 0.92, c.y() - s * 0.08, c.x() + s * 0.5, c.y() + s * 0.05, c.x() + 10, c.y() + s * 0.02);
    upper.closeSubpath();
    lower.moveTo(c.x() + 10, c.y());
    lower.cubicTo(c.x() + s * 0.62, c.y() + s * 0.02, c.x() + s * 0.88, c.y() + s * 0.45, c.x() + s * 0.62, c.y() + s * 0.72);
    lower.cubicTo(c.x() + s * 0.4, c.y() + s * 0.92, c.x() + s * 0.1, c.y() + s * 0.62, c.x() + 10, c.y() + s * 0.15);
    lower.closeSubpath();
    mirrorPair(pg, lower, c.x());
    mirrorPair(pg, upper, c.x());
    mirrorPair(pg, circle(c + QPointF(s * 0.58, -s * 0.5), s * 0.2), c.x());
    mirrorPair(pg, circle(c + QPointF(s * 0.58, -s * 0.5), s * 0.09), c.x());
    mirrorPair(pg, circle(c + QPointF(s * 0.28, -s * 0.22), s * 0.08), c.x());
    mirrorPair(pg, circle(c + QPointF(s * 0.72, -s * 0.2), s * 0.07), c.x());   // well inside the wing
    mirrorPair(pg, heart(c + QPointF(s * 0.45, s * 0.4), s * 0.15), c.x());
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath feeler;
        feeler.moveTo(c + QPointF(sx * 15, -s * 0.42));
        feeler.quadTo(c + QPointF(sx * 40, -s * 0.7), c + QPointF(sx * 150, -s * 0.8));
        pg.line(feeler, kLine);
        pg.shape(circle(c + QPointF(sx * 160, -s * 0.8), 30));
    }
    pg.shape(ellipse(c + QPointF(0, s * 0.1), 48, s * 0.5));
    pg.shape(circle(c + QPointF(0, -s * 0.42), 62));
}

// Square tiles in rows, each with a four-fold pattern; the two kinds are
// laid out so the page mirrors both ways.
void tiles(Page &pg)
{
    const double t = 330, x0 = 800 - 2 * t, y0 = 600 - 1.5 * t;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const QRectF r(x0 + col * t, y0 + row * t, t, t);
            const QPointF m = r.center();
            pg.shape(r);
            if ((std::min(col, 3 - col) + row) % 2 == 0) {
                pg.shape(polygon({m + QPointF(0, -t * 0.42), m + QPointF(t * 0.42, 0), m + QPointF(0, t * 0.42), m + QPointF(-t * 0.42, 0)}));
                pg.shape(circle(m, t * 0.17));
            } else {
                pg.shape(circle(m, t * 0.4));
                for (int i = 0; i < 4; ++i) pg.shape(petal(m, i * 90 + 45, t * 0.06, t * 0.36, t * 0.12));
                pg.shape(circle(m, t * 0.08));
            }
        }
}

// A folk-art heart: a border band, a heart in the middle and tulips either side.
void folkHeart(Page &pg, QPointF c)
{
    pg.shape(heart(c, 640));
    pg.shape(heart(c + QPointF(0, 50), 520));
    // Tulips on stems that spring from the point of the heart; the stems are
    // bands to colour, the leaves grow out of them.
    QPainterPath stem;
    stem.moveTo(c + QPointF(0, 420));
    stem.quadTo(c + QPointF(40, 200), c + QPointF(250, 90));
    QPainterPathStroker band;
    band.setWidth(30);
    band.setCapStyle(Qt::RoundCap);
    mirrorPair(pg, leaf(c + QPointF(35, 300), c + QPointF(240, 300), 50), c.x());
    mirrorPair(pg, band.createStroke(stem).simplified(), c.x());
    QPainterPath cup;
    const QPointF tc = c + QPointF(260, 10);
    cup.moveTo(tc + QPointF(-95, -80));
    cup.lineTo(tc + QPointF(-45, -20));
    cup.lineTo(tc + QPointF(0, -100));
    cup.lineTo(tc + QPointF(45, -20));
    cup.lineTo(tc + QPointF(95, -80));
    cup.cubicTo(tc + QPointF(105, 40), tc + QPointF(50, 100), tc + QPointF(0, 100));
    cup.cubicTo(tc + QPointF(-50, 100), tc + QPointF(-105, 40), tc + QPointF(-95, -80));
    cup.closeSubpath();
    mirrorPair(pg, rotated(cup, tc, 12), c.x());
    pg.shape(heart(c + QPointF(0, -90), 170));
    pg.shape(heart(c + QPointF(0, -80), 80));
    // A six-petal flower each side, above and below, mirrored.
    for (const QPointF f : {QPointF(175, 260), QPointF(175, 930)}) {
        for (int i = 0; i < 6; ++i) mirrorPair(pg, petal(f, i * 60 + 30, 30, 125, 60), c.x());
        mirrorPair(pg, circle(f, 42), c.x());
    }
}

// A king's crown on a cushion, with jewels and sparkles the same on both sides.
void crownOnCushion(Page &pg)
{
    const double ax = 800;
    // A plump cushion with a tassel hanging from each bottom corner: a knot and a bell-shaped skirt.
    pg.shape(smoothClosed({QPointF(270, 850), QPointF(800, 810), QPointF(1330, 850), QPointF(1370, 955), QPointF(1330, 1055),
                           QPointF(800, 1095), QPointF(270, 1055), QPointF(230, 955)}));
    for (const double sx : {-1.0, 1.0}) {
        const QPointF k(ax + sx * 530, 1030);
        QPainterPath skirt;
        skirt.moveTo(k + QPointF(-20, 0));
        skirt.cubicTo(k + QPointF(-24, 50), k + QPointF(-56, 80), k + QPointF(-56, 125));
        skirt.lineTo(k + QPointF(56, 125));
        skirt.cubicTo(k + QPointF(56, 80), k + QPointF(24, 50), k + QPointF(20, 0));
        skirt.closeSubpath();
        pg.shape(skirt);
        pg.shape(circle(k, 30));
    }
    QPainterPath body;
    body.moveTo(440, 720);
    body.lineTo(410, 300);
    body.lineTo(610, 510);
    body.lineTo(ax, 240);
    body.lineTo(990, 510);
    body.lineTo(1190, 300);
    body.lineTo(1160, 720);
    body.closeSubpath();
    pg.shape(body);
    mirrorPair(pg, circle(QPointF(410, 270), 50));
    pg.shape(circle(QPointF(ax, 200), 60));
    pg.shape(heart(QPointF(ax, 470), 90));
    mirrorPair(pg, circle(QPointF(560, 610), 42));
    pg.shape(roundRect(QRectF(400, 700, 800, 160), 40));                 // band
    pg.shape(ellipse(QPointF(ax, 780), 80, 52));
    mirrorPair(pg, circle(QPointF(610, 780), 42));
    mirrorPair(pg, polygon({QPointF(470, 740), QPointF(500, 780), QPointF(470, 820), QPointF(440, 780)}));
    // Sparkles round it: plain four-point stars.
    mirrorPair(pg, star(QPointF(200, 300), 80, 30, 4));
    mirrorPair(pg, star(QPointF(210, 620), 55, 22, 4));
}

} // namespace

QList<QImage> symmetry()
{
    QList<QImage> out;
    const QPointF c(800, 600);
    {   // A flower of petal rings.
        Page pg(kWide, kTall, 1501);
        flowerMandala(pg, c);
        out << pg.finish(); }
    {   // A snowflake.
        Page pg(kWide, kTall, 1502);
        snowflake(pg, c);
        out << pg.finish(); }
    {   // A butterfly with matching wings.
        Page pg(kWide, kTall, 1503);
        mirrorButterfly(pg, QPointF(800, 560), 600);
        out << pg.finish(); }
    {   // Tiles.
        Page pg(kWide, kTall, 1504);
        tiles(pg);
        out << pg.finish(); }
    {   // A folk-art heart with tulips.
        Page pg(kWide, kTall, 1505);
        folkHeart(pg, QPointF(800, 500));
        out << pg.finish(); }
    {   // A crown on a cushion.
        Page pg(kWide, kTall, 1506);
        crownOnCushion(pg);
        out << pg.finish(); }
    {   // A quilt block: one quarter drawn, mirrored into the other three.
        Page pg(kWide, kTall, 1507);
        const QPointF c(800, 600);
        pg.shape(roundRect(QRectF(60, 40, 1480, 1120), 60));
        const auto mirrored4 = [&](const QPainterPath &quarter) {
            for (int q = 0; q < 4; ++q) {
                QTransform t;
                if (q & 1) t = t * QTransform(-1, 0, 0, 1, 1600, 0);
                if (q & 2) t = t * QTransform(1, 0, 0, -1, 0, 1200);
                pg.shape(t.map(quarter));
            }
        };
        mirrored4(roundRect(QRectF(60, 40, 260, 220), 60));                            // corner blocks
        mirrored4(circle(QPointF(190, 150), 70));
        mirrored4(heart(QPointF(430, 300), 150));                                       // hearts, points to the middle row
        mirrored4(leaf(QPointF(790, 170), QPointF(560, 115), 50));                       // leaves along the edges, clear of the frame
        mirrored4(leaf(QPointF(120, 590), QPointF(250, 380), 50));
        pg.shape(circle(c, 300));
        for (int i = 0; i < 8; ++i) pg.shape(petal(c, i * 45, 70, 280, 75));
        pg.shape(circle(c, 85));
        for (int i = 0; i < 4; ++i) {   // diamonds on the axes
            const QPointF p = polar(c, 420, i * 90);
            pg.shape(polygon({polar(p, 70, i * 90), polar(p, 45, i * 90 + 90), polar(p, 70, i * 90 + 180), polar(p, 45, i * 90 - 90)}));
        }
        out << pg.finish();
    }
    {   // A mirrored vase with a spray of leaves, between two mirrored sprigs.
        Page pg(kWide, kTall, 1508);
        const double ax = 800;
        pg.shape(roundRect(QRectF(110, 1110, 1380, 44), 20));   // the shelf
        // A sprig each side: stem, three leaves, a round bud.
        QPainterPath stem;
        stem.moveTo(330, 1115);
        stem.cubicTo(300, 900, 380, 700, 330, 470);
        QPainterPathStroker st;
        st.setWidth(30);
        st.setCapStyle(Qt::RoundCap);
        const QPainterPath stemBand = st.createStroke(stem).simplified();
        mirrorPair(pg, stemBand, ax);
        for (const auto &[base, tip] : {std::pair{QPointF(330, 980), QPointF(170, 860)}, std::pair{QPointF(340, 820), QPointF(500, 700)},
                                        std::pair{QPointF(345, 660), QPointF(190, 560)}})
            mirrorPair(pg, leaf(base, tip, 60), ax);
        mirrorPair(pg, ellipse(QPointF(330, 420), 70, 90), ax);
        mirrorPair(pg, petal(QPointF(330, 420), -90, 0, 70, 50), ax, kDetail);
        QPainterPath half;
        half.moveTo(ax, 330);
        half.lineTo(ax + 120, 330);
        half.cubicTo(ax + 70, 430, ax + 320, 560, ax + 290, 780);
        half.cubicTo(ax + 260, 980, ax + 130, 1030, ax + 160, 1125);
        half.lineTo(ax, 1125);
        half.closeSubpath();
        // Leaves fanned well apart above the neck, and one upright.
        for (int i = 0; i < 3; ++i) mirrorPair(pg, leaf(QPointF(ax + 20, 330), polar(QPointF(ax + 20, 330), 230, -32 - i * 24), 55), ax);
        pg.shape(leaf(QPointF(ax, 330), QPointF(ax, 75), 55));
        pg.shape(half.united(mirroredX(half, ax)).simplified());
        for (int i = 0; i < 3; ++i) {
            const QPointF p(ax + 110 + (i == 1 ? 60 : 0), 520 + i * 200);
            mirrorPair(pg, i % 2 ? heart(p, 70) : circle(p, 48), ax);
        }
        pg.shape(circle(QPointF(ax, 800), 70));   // a medallion on the middle line
        pg.shape(circle(QPointF(ax, 300), 65));
        out << pg.finish();
    }
    return out;
}
