// Scribbles, space, stained glass, symmetry.
#include "Themes.h"
#include "BookCheck.h"
#include "Books.h"
#include "FiguresGroovy.h"
#include "FiguresSpace.h"


#include <cmath>

using namespace Draw;

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

QList<QImage> scribbles()
{
    // Each page is a picture a child can name, drawn with looping scribbled lines: a curly
    // sheep, a lion's mane of rings, a knotted snake, a web, a cat's ball of wool, a curly rain
    // cloud, a kite's looping string and tail, a fish with curly scales.
    QList<QImage> out;
    const double pen = 12;
    const QPointF mid(800, 600);
    // One curly line rolled round a closed outline, about n loops to a full turn,
    // each r across, curling outwards and spaced so no loop reaches its neighbour.
    // Where the outline passes a point plainAt picks, it runs smooth instead, inside the loops.
    const auto curls = [](const QPainterPath &base, int n, double r, const std::function<bool(QPointF)> &plainAt = {}) {
        QList<QPair<double, double>> plain;   // stretches, as fractions of the way round, in order
        if (plainAt) {
            const int steps = 400;
            double t0 = 0;   // start on a curly stretch, so no plain one is cut in two
            while (plainAt(base.pointAtPercent(t0))) t0 += 1.0 / steps;
            for (int i = 0; i < steps; ++i) {
                const double t = t0 + double(i) / steps, u = t + 1.0 / steps;
                const bool now = plainAt(base.pointAtPercent(std::fmod(t, 1.0))), next = plainAt(base.pointAtPercent(std::fmod(u, 1.0)));
                if (!now && next) plain.append({u, u});
                if (now && !next) plain.last().second = u;
            }
        }
        QList<QPair<double, double>> curly;   // the stretches between the plain ones
        for (int i = 0; i < plain.size(); ++i)
            curly.append({plain[i].second, i + 1 < plain.size() ? plain[i + 1].first : plain[0].first + 1});
        if (plain.isEmpty()) curly.append({0, 1});
        const auto at = [&](double t, double a) {
            t = std::fmod(t + 1, 1.0);
            const QPointF d = base.pointAtPercent(std::fmod(t + 0.004, 1.0)) - base.pointAtPercent(std::fmod(t + 0.996, 1.0));
            const QPointF along = d / std::hypot(d.x(), d.y()), out(along.y(), -along.x());
            return base.pointAtPercent(t) - along * (r * std::sin(a)) + out * (r * std::cos(a));
        };
        QPainterPath p;
        for (int i = 0; i < curly.size(); ++i) {
            const auto [from, to] = curly[i];
            const int k = std::max(1, int(std::lround(n * (to - from)))), steps = k * 80;
            for (int j = 0; j <= steps; ++j) {
                const double f = double(j) / steps;
                const QPointF q = at(from + (to - from) * f, kPi + 2 * kPi * k * f);
                if (i == 0 && j == 0) p.moveTo(q); else p.lineTo(q);
            }
            if (!plain.isEmpty()) {   // on along the plain stretch after it
                const double p0 = to, p1 = i + 1 < curly.size() ? curly[i + 1].first : curly[0].first + 1;
                for (int j = 1; j < 100; ++j)
                    p.lineTo(at(p0 + (p1 - p0) * j / 100.0, kPi));
            }
        }
        p.closeSubpath();
        p.setFillRule(Qt::WindingFill);
        return p;
    };
    // Loops rolled along an open line, each r across, like a pen looping the loop on its way.
    const auto loopy = [](const QPainterPath &way, int loops, double r) {
        return Groovy::traced([&](double f) {
            const double a = kPi + 2 * kPi * loops * f;
            const QPointF d = way.pointAtPercent(std::min(1.0, f + 0.004)) - way.pointAtPercent(std::max(0.0, f - 0.004));
            const QPointF along = d / std::hypot(d.x(), d.y()), out(along.y(), -along.x());
            return way.pointAtPercent(f) - along * (r * std::sin(a)) + out * (r * std::cos(a));
        }, loops * 80);
    };
    {   // A woolly sheep scribbled in one curly line, standing in the grass
        // under a curly sun, a curly flower by its nose.
        Page pg(kWide, kTall, 4201);
        const double ground = 1075;
        for (const double x : {480.0, 630.0, 890.0, 1035.0}) {   // legs under the fleece, black hooves on the grass
            pg.shape(roundRect(QRectF(x - 30, 860, 60, ground - 860 + 30), 28), pen);
            pg.solid(roundRect(QRectF(x - 40, ground - 44, 80, 44 + pen), 20));   // a round black hoof, a little wider than the leg
        }
        QPainterPath below;   // the legs' round feet hidden in the grass, so the hooves stand flat on it
        below.addRect(QRectF(0, ground, kWide, kTall - ground));
        pg.tone(below, 255);
        pg.line(segment(QPointF(0, ground), QPointF(kWide, ground)), pen);
        const QPointF h(1215, 600);   // where the head goes, up against the front of the fleece
        {   // the fleece, curly all round but for a smooth belly the legs come out of and the chest under the neck
            const QPointF c(760, 730);
            const QPainterPath body = ellipse(c, 430, 270);
            const auto plainAt = [&](QPointF q) { return q.y() > c.y() + 200 || (q.x() > c.x() + 300 && q.y() < c.y() + 100); };
            pg.shape(curls(body, 20, 58, plainAt), pen);
        }
        {   // the head, turned to us, with floppy ears
            for (const double sx : {-1.0, 1.0})
                pg.shape(rotated(ellipse(h + QPointF(sx * 130, -5), 78, 40), h + QPointF(sx * 130, -5), sx * 25), pen);
            pg.shape(ellipse(h, 130, 160), pen);
            pg.solid(ellipse(h + QPointF(-48, -10), 15, 21));
            pg.solid(ellipse(h + QPointF(48, -10), 15, 21));
            pg.shape(ellipse(h + QPointF(0, 85), 70, 52), pen);   // the muzzle
            pg.solid(ellipse(h + QPointF(0, 62), 18, 11));
            pg.line(arc(h + QPointF(0, 82), 30, 22, 200, 140), 9);
        }
        const QPointF sunAt(230, 210);   // the sun, a ring of curls round a round face
        pg.shape(curls(circle(sunAt, 150), 10, 50), pen);
        pg.shape(circle(sunAt, 70), pen);
        const QPointF bloom(1432, 860);   // the flower, a few bigger curls on a stem with a leaf
        pg.line(segment(bloom, QPointF(bloom.x(), ground)), pen);
        pg.shape(leaf(QPointF(bloom.x() + 4, ground - 32), QPointF(bloom.x() + 120, ground - 68), 32), pen);
        pg.shape(curls(circle(bloom, 92), 6, 56), pen);   // curls big enough to colour inside
        pg.shape(circle(bloom, 56), pen);
        out << pg.finish(); }
    {   // A lion with a looping mane, lying down with his front paws out and his tail up.
        Page pg(kWide, kTall, 1202);
        // The head is drawn round the page's middle, then made smaller and moved up to the left,
        // leaving room for his body behind it.
        const QTransform t = QTransform::fromTranslate(-mid.x(), -mid.y()) * QTransform::fromScale(0.76, 0.76) * QTransform::fromTranslate(600, 480);
        {   // his body lying behind the mane, a hind leg tucked along its side
            QPainterPath tail(QPointF(1400, 800));   // his tail curling up out of his back end, with a tuft on the end
            tail.cubicTo(QPointF(1540, 760), QPointF(1560, 660), QPointF(1500, 590));
            QPainterPathStroker st;
            st.setWidth(30);
            st.setCapStyle(Qt::RoundCap);
            pg.shape(st.createStroke(tail).simplified(), pen);
            pg.shape(rotated(ellipse(QPointF(1490, 560), 40, 58), QPointF(1490, 560), -20), pen);
            pg.shape(ellipse(QPointF(1080, 825), 380, 185), pen);
            pg.line(arc(QPointF(1290, 900), 130, 110, 10, 170), pen);
            pg.shape(ellipse(QPointF(1240, 1002), 110, 42), pen);
        }
        for (const double x : {500.0, 700.0}) {   // front legs out from under the mane, paws on the ground
            pg.shape(roundRect(QRectF(x - 50, 800, 100, 200), 40), pen);
            pg.shape(ellipse(QPointF(x, 1000), 88, 44), pen);
        }
        // One line looping the loop eleven times round a ring is a lion's mane; his round face,
        // ears up in front of the mane, looks out of the middle.
        const int n = 11;
        const double ringR = 340, r = 205;
        QPainterPath mane = t.map(Groovy::traced([&](double f) {
            const double a = 2 * kPi * f - kPi / 2;
            return mid + QPointF(ringR * std::cos(a) + r * std::cos(-n * a), ringR * std::sin(a) + r * std::sin(-n * a));
        }, 1600));
        mane.setFillRule(Qt::WindingFill);
        pg.tone(mane, 255);   // the body and legs go behind it
        pg.line(mane, pen);
        for (const double deg : {-130.0, -50.0})
            pg.shape(t.map(circle(polar(mid, 252, deg), 94)), pen);
        pg.shape(t.map(circle(mid, 250)), pen);
        for (const double sx : {-1.0, 1.0}) {
            pg.solid(t.map(ellipse(mid + QPointF(sx * 92, -70), 22, 30)));
            pg.shape(t.map(ellipse(mid + QPointF(sx * 56, 92), 62, 48)), pen);   // the round muzzle
            for (const QPointF &d : {QPointF(30, -10), QPointF(52, 8), QPointF(26, 20)})   // whisker spots
                pg.solid(t.map(circle(mid + QPointF(sx * d.x() + sx * 40, 92 + d.y()), 6)));
        }
        QPainterPath nose(mid + QPointF(-48, 20));
        nose.quadTo(mid + QPointF(0, 2), mid + QPointF(48, 20));
        nose.quadTo(mid + QPointF(14, 74), mid + QPointF(0, 74));
        nose.quadTo(mid + QPointF(-14, 74), mid + QPointF(-48, 20));
        pg.solid(t.map(nose));
        pg.line(t.map(arc(mid + QPointF(0, 162), 40, 26, 200, 140)), 9);
        out << pg.finish(); }
    {   // A striped snake tied in a knot with three loops, going over and under by
        // turns, its nose just short of its own tail at the top.
        Page pg(kWide, kTall, 1203);
        const double w = 120, s = 190;
        const auto at = [&](double t) {
            const double u = t * 2 * kPi;
            return QPointF(800 + 1.25 * s * (std::sin(u) + 2 * std::sin(2 * u)), 688 + s * (std::cos(u) - 2 * std::cos(2 * u)));
        };
        const auto along = [&](double t0, double t1, double off) {   // the middle line from t0 to t1, moved off to one side
            return Groovy::traced([=](double f) {
                const double t = t0 + (t1 - t0) * f, e = 1e-4;
                const QPointF d = at(t + e) - at(t - e);
                const double len = std::hypot(d.x(), d.y());
                return at(t) + QPointF(-d.y(), d.x()) / len * off;
            }, 200);
        };
        QPainterPathStroker band;
        band.setWidth(w);
        band.setCapStyle(Qt::FlatCap);
        const double tail = 0.575, nose = 1.445;
        const auto ahead = [&](double t) { const QPointF d = at(t + 1e-4) - at(t - 1e-4); return d / std::hypot(d.x(), d.y()); };
        pg.shape(band.createStroke(along(tail, nose, 0)).simplified(), pen);
        // Where the middle line crosses itself, the strand met first goes over,
        // the next under, and so on round the knot.
        constexpr int n = 2000;
        QList<QPair<double, double>> meets;   // (this strand's t, the other's)
        for (int i = 0; i < n; ++i)
            for (int j = i + 2; j < n; ++j) {
                if (i == 0 && j == n - 1) continue;
                const QLineF l1(at(double(i) / n), at(double(i + 1) / n)), l2(at(double(j) / n), at(double(j + 1) / n));
                if (l1.intersects(l2, nullptr) == QLineF::BoundedIntersection) {
                    meets.append({double(i) / n, double(j) / n});
                    meets.append({double(j) / n, double(i) / n});
                }
            }
        std::sort(meets.begin(), meets.end());
        {   // stripes across the body, spread evenly along each stretch clear of the crossings
            QList<QPointF> crossAt;
            for (const auto &m : meets) crossAt.append(at(m.first));
            const auto clearAt = [&](double t) {
                for (const QPointF &x : crossAt)
                    if (std::hypot(x.x() - at(t).x(), x.y() - at(t).y()) < w * 1.15) return false;
                return true;
            };
            QList<QPair<double, double>> runs;   // (t, length along the body so far) of each sample in the stretch
            const auto stripeRun = [&] {
                if (runs.size() < 2) { runs.clear(); return; }
                const double len = runs.last().second - runs.first().second;
                const int k = std::max(1, int(std::lround(len / 100)));
                int j = 0;
                for (int i = 0; i < k; ++i) {
                    const double want = runs.first().second + len * (i + 0.5) / k;
                    while (runs[j].second < want) ++j;
                    const double t = runs[j].first;
                    const QPointF q = at(t), n(-ahead(t).y(), ahead(t).x());
                    pg.line(segment(q + n * (w / 2), q - n * (w / 2)), pen);
                }
                runs.clear();
            };
            double run = 0;
            QPointF last = at(tail);
            for (double t = tail; t < nose - 0.012; t += 0.0005) {   // right up the neck to the back of the head
                const QPointF q = at(t);
                run += std::hypot(q.x() - last.x(), q.y() - last.y());
                last = q;
                if (clearAt(t)) runs.append({t, run}); else stripeRun();
            }
            stripeRun();
        }
        for (int k = 0; k < meets.size(); k += 2) {   // every other meeting, in order along the knot, is an over
            const double t = meets[k].first, d = 0.024;
            QPainterPathStroker inner;
            inner.setWidth(w - pen);
            inner.setCapStyle(Qt::FlatCap);
            pg.tone(inner.createStroke(along(t - d, t + d, 0)), 255);
            pg.line(along(t - d, t + d, w / 2), pen);
            pg.line(along(t - d, t + d, -w / 2), pen);
        }
        {   // the tail tapers back to a point
            const QPointF p = at(tail), d = ahead(tail), n(-d.y(), d.x());
            QPainterPath tip(p + n * (w / 2));
            const QPointF up = -d, side = QPointF(-up.y(), up.x()) * (up.y() > 0 ? -1 : 1);   // curling over to the right
            const QPointF left = p - side * (w / 2), right = p + side * (w / 2), end = p + up * 110 + side * 190;
            tip = QPainterPath(left);
            tip.cubicTo(left + up * 150, end - side * 90 + up * 60, end);
            tip.cubicTo(end - side * 70 - up * 5, right + up * 50, right);
            pg.shape(tip, pen);
        }
        {   // the head, eyes on top and a forked tongue out
            const QPointF p = at(nose), d = ahead(nose), n(-d.y(), d.x());
            const double deg = std::atan2(d.y(), d.x()) * 180 / kPi;
            QPainterPath tongue(p + d * 150);
            tongue.lineTo(p + d * 210);
            tongue.lineTo(p + d * 238 + n * 28);
            tongue.moveTo(p + d * 210);
            tongue.lineTo(p + d * 238 - n * 28);
            pg.line(tongue, pen);
            pg.shape(rotated(ellipse(p + d * 60, 112, 84), p + d * 60, deg), pen);
            for (const double side : {-1.0, 1.0}) {   // big round eyes side by side, looking at us
                const QPointF e = p + d * 60 + QPointF(side * 44, -4);
                pg.shape(circle(e, 30), 10);
                pg.solid(circle(e + QPointF(side * 4, 6), 13));
            }
        }
        out << pg.finish(); }
    {   // A spider's web: threads from the hub out to the rim, each turn of
        // the spiral sagging between two threads.
        Page pg(kWide, kTall, 1204);
        const double sx = 1.35;
        const int spokes = 9;
        const auto spoke = [&](int k, double r) {
            const double deg = -90 + k * 360.0 / spokes;
            return mid + QPointF(sx * r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180));
        };
        const QList<double> turns{80.0, 190.0, 300.0, 410.0, 520.0};
        for (int k = 0; k < spokes; ++k)
            pg.line(segment(spoke(k, turns.first()), spoke(k, turns.last() + 40)), pen);   // out a little past the spiral, to hang from
        {   // round the hub once, then one sticky thread spiralling out, sagging in towards the hub between threads
            const auto lap = [&](double r0, double r1, int laps) {
                QPainterPath ring(spoke(0, r0));
                for (int k = 1; k <= spokes * laps; ++k) {
                    const double rp = r0 + (r1 - r0) * (k - 1) / (spokes * laps), rq = r0 + (r1 - r0) * k / (spokes * laps);
                    const QPointF p = spoke(k - 1, rp), q = spoke(k, rq), m = (p + q) / 2;
                    ring.quadTo(mid + (m - mid) * (rq < 100 ? 0.95 : 0.84), q);
                }
                return ring;
            };
            for (const double r : turns)   // each turn closes on itself, so the rings line up all the way round
                pg.line(lap(r, r, 1), pen);
        }
        {   // Its spinner, let down on a thread from the rim: a round body up the thread, a head
            // below it with eight bent legs and a smile.
            const double z = 0.85;
            const QPointF from = spoke(3, turns.last()), body = from + QPointF(-30, 212);   // swinging a little on its thread
            const QPointF back = body + QPointF(0, -104);
            pg.line(segment(from, back), 8);
            pg.shape(ellipse(back, 66, 58), pen);
            // Hip, knee and foot of each leg (right side; the left mirrors it), so no leg crosses another.
            const QPointF legs[4][3] = {{{50, -30}, {105, -100}, {165, -45}}, {{50, -10}, {130, -45}, {175, 25}},
                                        {{50, 10}, {135, 10}, {170, 80}}, {{50, 30}, {120, 60}, {145, 125}}};
            for (const double sx : {-1.0, 1.0})
                for (const auto &l : legs) {
                    QPainterPath leg(body + QPointF(sx * l[0].x(), l[0].y()) * z);
                    leg.lineTo(body + QPointF(sx * l[1].x(), l[1].y()) * z);
                    leg.lineTo(body + QPointF(sx * l[2].x(), l[2].y()) * z);
                    pg.line(leg, 11);
                }
            pg.shape(ellipse(body, 64, 58), pen);   // the head over the legs' hips
            pg.solid(circle(body + QPointF(-22, -12), 9));
            pg.solid(circle(body + QPointF(22, -12), 9));
            pg.line(arc(body + QPointF(0, 8), 25, 18, 200, 140), 9);
        }
        out << pg.finish(); }
    {   // A cat playing with a ball of wool, the loose thread looping across the floor to her paw.
        Page pg(kWide, kTall, 1205);
        const double wall = 900, seat = 1090;   // where the floor meets the wall, and where the cat sits
        pg.line(segment(QPointF(0, wall), QPointF(kWide, wall)), pen);
        {   // a picture on the wall: somebody's own scribble, framed
            const QRectF frame(1030, 140, 420, 310);
            pg.shape(roundRect(frame, 14), pen);
            const QRectF inside = frame.adjusted(46, 46, -46, -46);
            pg.shape(roundRect(inside, 6), pen);
            const double y = inside.center().y() + 12;
            pg.line(loopy(segment(QPointF(inside.left() + 70, y), QPointF(inside.right() - 70, y)), 2, 58), pen);
        }
        const double cx = 560;
        {   // the tail, curling up round her left side
            QPainterPath tail(QPointF(cx - 170, seat - 40));
            tail.cubicTo(QPointF(cx - 420, seat - 20), QPointF(cx - 460, 760), QPointF(cx - 330, 700));
            QPainterPathStroker st;
            st.setWidth(64);
            st.setCapStyle(Qt::RoundCap);
            pg.shape(st.createStroke(tail).simplified(), pen);
        }
        pg.shape(smoothClosed({{cx - 130, 520}, {cx - 215, 720}, {cx - 255, 930}, {cx - 190, seat}, {cx, seat + 8},
                               {cx + 190, seat}, {cx + 255, 930}, {cx + 215, 720}, {cx + 130, 520}}), pen);
        for (const double sx : {-1.0, 1.0})   // her front legs, straight down in front of her chest
            pg.shape(roundRect(QRectF(cx + sx * 95 - 50, 770, 100, seat + 20 - 770), 48), pen);
        const QPointF head(cx, 420);
        for (const double sx : {-1.0, 1.0})   // pointed ears
            pg.shape(polygon({head + QPointF(sx * 175, -10), head + QPointF(sx * 150, -215), head + QPointF(sx * 45, -140)}), pen);
        pg.shape(ellipse(head, 200, 165), pen);
        for (const double sx : {-1.0, 1.0}) {
            pg.solid(ellipse(head + QPointF(sx * 72, -20), 19, 30));
            for (const double dy : {-22.0, 14.0})   // whiskers
                pg.line(segment(head + QPointF(sx * 105, 55 + dy * 0.3), head + QPointF(sx * 250, 40 + dy * 2)), 8);
        }
        pg.solid(polygon({head + QPointF(-22, 30), head + QPointF(22, 30), head + QPointF(0, 52)}));
        pg.line(arc(head + QPointF(-22, 52), 22, 20, 200, 160), 9);
        pg.line(arc(head + QPointF(22, 52), 22, 20, 180, 160), 9);
        // The loose end, from under her paw along the floor, looping the loop twice on the way
        // and running in under the ball it came off.
        const QPointF ball(1230, seat - 190);
        const double br = 200;
        {
            const double floorY = seat + 62, r = 60, x0 = 830, x1 = 1050;
            QPainterPath thread(QPointF(cx + 90, seat + 36));
            thread.lineTo(x0, floorY);
            thread.connectPath(loopy(segment(QPointF(x0, floorY - r), QPointF(x1, floorY - r)), 2, r));
            thread.lineTo(ball + QPointF(-20, br - 40));
            pg.line(thread, 10);
        }
        // The ball of wool, wound round and round, over on the right.
        pg.shape(circle(ball, br), pen);
        pg.painter().save();
        pg.painter().setClipPath(circle(ball, br));
        for (const double r : {150.0, 260.0, 370.0})   // strands wound one way, and one across them
            pg.line(circle(ball + QPointF(-230, -170), r), pen);
        pg.line(circle(ball + QPointF(260, 120), 200), pen);
        pg.painter().restore();
        for (const double sx : {-1.0, 1.0})   // the paws, one on the thread
            pg.shape(ellipse(QPointF(cx + sx * 95, seat + (sx > 0 ? 30 : 10)), 66, 36), pen);
        out << pg.finish(); }
    {   // A curly cloud raining on a duck, who splashes in a puddle under it.
        Page pg(kWide, kTall, 13223);
        const QPointF sky(800, 290);
        const QPainterPath puffy = smoothClosed({{sky.x() - 540, sky.y() + 70}, {sky.x() - 380, sky.y() - 70}, {sky.x() - 170, sky.y() - 160},
                                                 {sky.x() + 40, sky.y() - 190}, {sky.x() + 260, sky.y() - 100}, {sky.x() + 530, sky.y() - 10},
                                                 {sky.x() + 420, sky.y() + 130}, {sky.x(), sky.y() + 170}, {sky.x() - 380, sky.y() + 170}});
        pg.shape(curls(puffy, 18, 66, [&](QPointF q) { return q.y() > sky.y() + 110 && std::abs(q.x() - sky.x()) < 400; }), pen);   // flat underneath, where the rain comes out
        // its sleepy face
        for (const double sx : {-1.0, 1.0})
            pg.line(arc(sky + QPointF(sx * 95, -5), 40, 28, 200, 140), pen);
        pg.line(arc(sky + QPointF(0, 32), 62, 40, 200, 140), pen);
        // Raindrops of all sizes falling between the cloud and the duck.
        for (const auto &[c, r] : {std::tuple{QPointF(420, 600), 36.0}, {QPointF(250, 850), 42.0}, {QPointF(1010, 600), 34.0},
                                   {QPointF(1260, 580), 40.0}, {QPointF(1420, 800), 36.0}, {QPointF(720, 600), 30.0},
                                   {QPointF(120, 560), 32.0}}) {
            QPainterPath drop(c + QPointF(0, -r * 2.3));
            drop.cubicTo(c + QPointF(r * 0.5, -r * 1.2), c + QPointF(r * 1.15, -r * 0.3), c + QPointF(r * 0.9397, r * 0.342));   // right where the round bottom starts
            drop.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -20, -140);
            drop.cubicTo(c + QPointF(-r * 1.15, -r * 0.3), c + QPointF(-r * 0.5, -r * 1.2), c + QPointF(0, -r * 2.3));
            pg.shape(drop, pen);
        }
        // The puddle, its ripples, and the duck sitting in it.
        const QPointF pool(820, 1060);
        pg.shape(ellipse(pool, 600, 110), pen);
        for (const double w : {470.0})
            pg.line(arc(pool + QPointF(0, 10), w, w * 0.16, 190, 160), 9);
        const QPointF duck(880, 930);
        const QPainterPath duckBody = smoothClosed({{duck.x() - 300, duck.y() - 20}, {duck.x() - 180, duck.y() + 110}, {duck.x() + 120, duck.y() + 120},
                               {duck.x() + 260, duck.y() + 20}, {duck.x() + 330, duck.y() - 120}, {duck.x() + 200, duck.y() - 60},
                               {duck.x() - 80, duck.y() - 110}});
        pg.shape(duckBody, pen);
        {   // she floats: below the water her body is hidden, and a wavy waterline runs across her
            const double waterY = duck.y() + 80;
            QPainterPathStroker edge;
            edge.setWidth(pen + 4);
            const QPainterPath whole = duckBody.united(edge.createStroke(duckBody));
            QPainterPath under;
            under.addRect(QRectF(duck.x() - 400, waterY, 800, 200));
            pg.tone(whole.intersected(under), 255);
            const QPainterPath wave = Groovy::traced([&](double f) {
                return QPointF(duck.x() - 340 + 700 * f, waterY + 7 * std::sin(f * 2 * kPi * 5));
            }, 300);
            pg.painter().save();
            QPainterPathStroker rim;
            rim.setWidth(pen - 2);
            pg.painter().setClipPath(duckBody.united(rim.createStroke(duckBody)));   // ending inside her outline
            pg.line(wave, pen);
            pg.painter().restore();
        }
        pg.shape(smoothClosed({{duck.x() - 10, duck.y() - 32}, {duck.x() + 140, duck.y() - 36}, {duck.x() + 195, duck.y() + 6},
                               {duck.x() + 90, duck.y() + 46}}), pen);   // the wing
        const QPointF dh(duck.x() - 230, duck.y() - 180);
        pg.shape(circle(dh, 100), pen);
        pg.shape(smoothClosed({{dh.x() - 80, dh.y() - 10}, {dh.x() - 200, dh.y() + 22}, {dh.x() - 185, dh.y() + 62}, {dh.x() - 75, dh.y() + 62}}), pen);   // the beak, out in front
        pg.line(segment(dh + QPointF(-100, 34), dh + QPointF(-170, 40)), 9);
        pg.solid(ellipse(dh + QPointF(-25, -25), 15, 20));
        out << pg.finish(); }
    {   // A girl on a hill flying a smiling kite: its string loops the loop on the way up to her hand,
        // and its tail is one long curly scribble.
        Page pg(kWide, kTall, 1207);
        for (const auto &[c, w] : {std::pair{QPointF(330, 290), 440.0}, {QPointF(640, 150), 250.0}}) {   // puffy clouds, flat below
            QPainterPath puff = roundRect(QRectF(c.x() - w / 2, c.y() - w * 0.12, w, w * 0.24), w * 0.12);
            for (const auto &[dx, dy, r] : {std::tuple{-0.26, -0.1, 0.16}, {0.02, -0.2, 0.24}, {0.28, -0.08, 0.15}})
                puff = puff.united(circle(c + QPointF(dx * w, dy * w), r * w));
            pg.shape(puff.simplified(), pen);
        }
        const QPointF top(1100, 50), right(1420, 370), bottom(1100, 770), left(780, 370), centre(1100, 370);
        // The girl is drawn about her feet, then made bigger.
        const QPointF feet(410, 1036), handAt(610, 800);
        const QTransform big = QTransform::fromTranslate(-feet.x(), -feet.y()) * QTransform::fromScale(1.5, 1.5) * QTransform::fromTranslate(feet.x(), feet.y());
        const QPointF hand = big.map(handAt);
        const QPointF loopsFrom = centre + (hand - centre) * 0.52;
        const auto loopsTo = [&](QPointF end) {
            return loopy(Groovy::traced([&](double f) {
                return loopsFrom + (end - loopsFrom) * f + QPointF(-30, -30) * std::sin(kPi * f);
            }, 200), 3, 44);
        };
        // aimed so its last loop comes out right in her hand, with no stub of string beside it
        const QPainterPath firstTry = loopsTo(hand);
        const QPainterPath stringLoops = loopsTo(hand + hand - firstTry.currentPosition());
        const QPointF stringOut = stringLoops.elementAt(0);   // where its straight stretch from the kite ends
        {   // the string, from where the sticks cross, out under the kite and looping down to her hand
            QPainterPath looped = segment(centre, stringOut);
            looped.connectPath(stringLoops);
            pg.line(looped, 10);
        }
        pg.shape(ellipse(QPointF(480, 1360), 820, 340), pen);   // the hill
        {   // the girl, one arm up holding the string, the other out for balance
            const QPointF head(410, 765);
            // arms and legs drawn round, wide enough to colour in; the dress covers where they join
            const auto limb = [&](QPointF a, QPointF b, double w) {
                const QLineF l(a, b);
                return big.map(rotated(roundRect(QRectF(a.x() - w / 2, a.y() - w / 2, l.length() + w, w), w / 2), a, -l.angle()));
            };
            pg.shape(limb(QPointF(440, 880), handAt, 46), pen);   // the one up holding the string, held out clear of her pigtail
            pg.shape(limb(QPointF(385, 880), QPointF(268, 940), 46), pen);
            pg.shape(big.map(circle(handAt, 29)), pen);
            pg.shape(big.map(circle(QPointF(262, 944), 28)), pen);
            for (const double x : {364.0, 456.0}) {   // legs and shoes on the hilltop
                pg.shape(big.map(roundRect(QRectF(x - 24, 930, 48, 100), 18)), pen);
                pg.shape(big.map(ellipse(QPointF(x + (x < 410 ? -14 : 14), 1036), 44, 20)), pen);
            }
            pg.shape(big.map(smoothClosed({{370, 835}, {450, 835}, {475, 890}, {500, 955}, {410, 968}, {320, 955}, {345, 890}})), pen);   // her dress
            for (const double sx : {-1.0, 1.0})   // pigtails sticking out either side
                pg.shape(big.map(rotated(ellipse(head + QPointF(sx * 88, -26), 40, 22), head + QPointF(sx * 88, -26), sx * -25)), pen);
            pg.shape(big.map(circle(head, 68)), pen);
            pg.shape(big.map(smoothClosed({head + QPointF(-70, 4), head + QPointF(-52, -50), head + QPointF(0, -76), head + QPointF(52, -50),
                                   head + QPointF(70, 4), head + QPointF(36, -22), head + QPointF(0, -28), head + QPointF(-36, -22)})), pen);   // her fringe
            pg.solid(big.map(ellipse(head + QPointF(-24, 10), 8, 11)));
            pg.solid(big.map(ellipse(head + QPointF(24, 10), 8, 11)));
            pg.line(big.map(arc(head + QPointF(0, 30), 24, 16, 200, 140)), 8);
        }
        const QPointF from(1120, 720), to(1420, 1110);   // the tail swings down and away to the right
        const QPainterPath way = Groovy::traced([&](double f) {
            return from + (to - from) * f + QPointF(70, -40) * std::sin(kPi * f);
        }, 200);
        pg.line(loopy(way, 4, 54), pen);
        pg.shape(polygon({top, right, bottom, left}), pen);
        pg.line(segment(left, right), pen);   // its cross stick and the long stick below it; its face above
        pg.line(segment(centre, bottom), pen);
        pg.line(segment(centre, stringOut), 10);   // the string's first stretch, across the front of the kite
        pg.solid(ellipse(QPointF(1048, 225), 15, 21));
        pg.solid(ellipse(QPointF(1152, 225), 15, 21));
        pg.line(arc(QPointF(1100, 270), 48, 34, 200, 140), 10);
        out << pg.finish(); }
    {   // A big fish whose scales are rows of curls, blowing bubbles over the sea floor.
        Page pg(kWide, kTall, 2208);
        {   // the sandy floor, with weed waving up out of it at either end
            QPainterPath sand(QPointF(0, 1130));
            sand.quadTo(QPointF(800, 1050), QPointF(kWide, 1130));
            for (const auto &[x, h, sway] : {std::tuple{160.0, 210.0, 22.0}, {310.0, 160.0, -18.0}, {1370.0, 400.0, 30.0}, {1525.0, 300.0, -24.0}}) {
                const double y0 = sand.pointAtPercent(x / kWide).y() + 30;
                QList<QPointF> side[2];   // a frond waving twice on its way up, narrowing to a point
                const int n = 12;
                for (int i = 0; i < n; ++i) {
                    const double t = double(i) / n, w = 36 * (1 - t) + 14;
                    const QPointF c(x + sway * std::sin(t * kPi * 2.2), y0 - h * t);
                    side[0].append(c - QPointF(w, 0));
                    side[1].prepend(c + QPointF(w, 0));
                }
                const QPointF tip(x + sway * std::sin(kPi * 2.2), y0 - h);
                pg.shape(smoothClosed(side[0] + QList<QPointF>{tip} + side[1]), pen);
            }
            QPainterPath under = sand;   // the fronds' feet go down into the sand
            under.lineTo(kWide, kTall);
            under.lineTo(0, kTall);
            under.closeSubpath();
            pg.tone(under, 255);
            pg.line(sand, pen);
        }
        pg.shape(smoothClosed({{600, 350}, {740, 170}, {880, 190}, {960, 345}}), pen);   // the fin on its back
        pg.shape(smoothClosed({{640, 860}, {700, 1020}, {830, 1000}, {870, 860}}), pen);   // and underneath
        pg.shape(smoothClosed({{400, 540}, {170, 330}, {120, 390}, {215, 600}, {120, 810}, {170, 870}, {400, 660}}), pen);   // the tail
        const QPainterPath body = smoothClosed({{1280, 600}, {1170, 400}, {960, 300}, {700, 290}, {470, 390}, {340, 600},
                                                {470, 810}, {700, 910}, {960, 900}, {1170, 800}});
        pg.shape(body, pen);
        {   // the scales: a curly line of whole loops along each row, clipped to the body behind the gill
            QPainterPath gill(QPointF(940, 250));
            gill.quadTo(QPointF(1070, 600), QPointF(940, 950));
            QPainterPath back = gill;
            back.lineTo(0, 950);
            back.lineTo(0, 250);
            back.closeSubpath();
            pg.painter().save();
            pg.painter().setClipPath(body.intersected(back));
            for (const double y : {470.0, 635.0, 800.0}) {   // each row's line; its loops rise above it
                double edge = 300;
                while (!body.contains(QPointF(edge, y - 40))) edge += 2;
                const double r = 46, step = 90, x0 = edge + 60;
                const int n = int((955 - x0) / step);
                QPainterPath row(QPointF(x0, y));   // starting with its first loop
                for (int i = 1; i <= n * 80; ++i) {
                    const double f = i / (n * 80.0), a = kPi + 2 * kPi * n * f;
                    row.lineTo(x0 + step * n * f - r * std::sin(a), y - r - r * std::cos(a));
                }
                const QPointF end = row.currentPosition();   // then on in a loose swing to the gill
                row.cubicTo(end + QPointF(40, 0), QPointF(1000, y + 26), QPointF(1100, y - 6));
                pg.line(row, pen);
            }
            pg.painter().setClipPath(body);
            pg.line(gill, pen);
            pg.painter().restore();
        }
        pg.shape(circle(QPointF(1120, 500), 56), pen);
        pg.solid(circle(QPointF(1136, 506), 24));
        pg.line(arc(QPointF(1205, 650), 40, 30, 250, 110), pen);   // a smile by the nose
        for (const auto &[c, r] : {std::pair{QPointF(1345, 585), 34.0}, {QPointF(1430, 440), 48.0}, {QPointF(1500, 240), 62.0}})
            pg.shape(circle(c, r), pen);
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
        asteroid(pg, QPointF(1300, 740), 118, 2);
        shootingStar(pg, QPointF(230, 330), 60);
        stars(pg, 6, QRectF(50, 50, 1500, 880), clearOf({{QPointF(1290, 310), 185}, {QPointF(1300, 740), 185}, {QPointF(300, 290), 200}},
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
    {   // The moon asleep in its nightcap while a comet whizzes past.
        Page pg(kWide, kTall, 1303);
        sleepyMoon(pg, QPointF(540, 610), 420);
        comet(pg, QPointF(990, 905), 80, -35);
        stars(pg, 6, QRectF(50, 50, 1500, 1100), clearOf({{QPointF(540, 610), 450}, {QPointF(1002, 379), 120}, {QPointF(1078, 775), 110}, {QPointF(1300, 640), 170}, {QPointF(1450, 520), 170}},
                                                            {QRectF(280, 0, 700, 320)}));
        out << pg.finish(); }
    {   // The sun and its planets, each on its own path: two wide ovals seen
        // from a little above, whole on the page, the planets where the paths are far apart.
        Page pg(kWide, kTall, 1304);
        const QPointF sc(800, 600);
        const QList<QSizeF> orbits{{440, 245}, {705, 420}};
        // Each path runs behind the sun and its planets: they are drawn over it, and
        // it meets each disc square on. The ringed planet keeps off the paths, up in a corner.
        for (const QSizeF o : orbits) pg.line(ellipse(sc, o.width(), o.height()), kLine);
        Cosmos::sun(pg, sc, 135);
        const auto on = [&](int orbit, double deg) {
            return sc + QPointF(orbits[orbit].width() * std::cos(deg * kPi / 180), orbits[orbit].height() * std::sin(deg * kPi / 180));
        };
        const QList<std::tuple<QPointF, double, Look, double>> worlds{
            {on(0, 180), 92, Look::Earth, 0}, {on(0, 0), 80, Look::Belt, -12}, {on(1, -62), 84, Look::Ice, 20},
            {on(1, 140), 92, Look::Swirl, 10}, {on(1, 32), 102, Look::Spots, 0}, {QPointF(262, 152), 105, Look::WideRing, -10}};
        QList<QPair<QPointF, double>> keep{{sc, 240}};
        for (const auto &[c, r, look, tilt] : worlds) {
            planet(pg, c, r, look, tilt);
            keep.append({c, look == Look::WideRing ? r * 2.2 : r + 20});
        }
        // Stars keep off the paths so no star is cut by one.
        const auto off = clearOf(keep);
        stars(pg, 6, QRectF(50, 50, 1500, 1100), [&](QPointF c, double r) {
            for (const QSizeF o : orbits) {
                const QPointF d = c - sc;
                const double k = std::hypot(d.x() / o.width(), d.y() / o.height());   // 1 on the path
                if (std::abs(k - 1) * std::min(o.width(), o.height()) < r + 16) return false;
            }
            return off(c, r);
        });
        out << pg.finish(); }
    {   // A moon lander standing on the moon, the Earth in the sky.
        Page pg(kWide, kTall, 1305);
        ground(pg, 670, {QPointF(210, 1010), QPointF(1400, 1030), QPointF(1130, 1140)}, 95, 3, 2.0);
        lander(pg, QPointF(780, 965), 170);
        planet(pg, QPointF(1340, 260), 150, Look::Earth, 150);
        stars(pg, 6, QRectF(50, 50, 1500, 550), clearOf({{QPointF(1340, 260), 175}}, {QRectF(430, 70, 740, 800)}));
        out << pg.finish(); }
    {   // An astronaut waving on a little world.
        Page pg(kWide, kTall, 1306);
        pg.shape(ellipse(QPointF(800, 1330), 1150, 360));
        // A deep crater on one side, its shadowed wall well inside the rim; a boulder on the other.
        pg.shape(ellipse(QPointF(250, 1090), 125, 58));
        pg.line(arc(QPointF(250, 1100), 80, 30, 215, 110), kDetail);
        boulder(pg, QPointF(1340, 1150), 210, 110, 0);
        // A flag planted in the ground beside her, her gloved hand round its pole.
        const double px = 1028;
        pg.shape(roundRect(QRectF(px, 400, 56, 640), 22));
        QPainterPath flag;
        flag.moveTo(px + 56, 415);
        flag.cubicTo(px + 140, 375, px + 210, 465, px + 330, 420);
        flag.lineTo(px + 330, 615);
        flag.cubicTo(px + 210, 660, px + 140, 570, px + 56, 615);
        flag.closeSubpath();
        pg.shape(flag);
        pg.shape(star(QPointF(px + 193, 518), 58, 26, 5, -90));
        astronaut(pg, QPointF(730, 1080), 980);
        planet(pg, QPointF(1360, 170), 110, Look::Phase, 25);
        stars(pg, 5, QRectF(50, 50, 1500, 860), clearOf({{QPointF(1360, 170), 140}}, {QRectF(330, 60, 1200, 1100)}));
        out << pg.finish(); }
    {   // A friendly visitor has landed.
        Page pg(kWide, kTall, 1307);
        ground(pg, 890, {}, 0, 2, 1.2);
        boulder(pg, QPointF(190, 1100), 190, 120, 1);
        boulder(pg, QPointF(1390, 1130), 240, 150, 2);
        landedUfo(pg, QPointF(760, 1050), 300);
        planet(pg, QPointF(240, 260), 100, Look::Ice, 160);
        stars(pg, 5, QRectF(50, 50, 1500, 800), clearOf({{QPointF(240, 260), 125}}, {QRectF(340, 290, 840, 760)}));
        out << pg.finish(); }
    {   // A space station going round the Earth.
        Page pg(kWide, kTall, 1308);
        // The Earth's edge below, with land big enough to show.
        const QPainterPath earth = circle(QPointF(560, 1760), 860);
        pg.shape(earth);
        // Both lands stay well inside the Earth's edge, so its outline cuts neither.
        // Coasts with capes and bays, so they read as lands and not as pebbles.
        pg.shape(smoothClosed({QPointF(200, 1050), QPointF(250, 1010), QPointF(300, 1030), QPointF(340, 995), QPointF(420, 1010), QPointF(440, 1060),
                               QPointF(400, 1090), QPointF(420, 1140), QPointF(360, 1150), QPointF(300, 1120), QPointF(240, 1145), QPointF(190, 1110)}));
        pg.shape(smoothClosed({QPointF(720, 1010), QPointF(790, 990), QPointF(850, 1020), QPointF(920, 1025), QPointF(985, 1065), QPointF(955, 1100),
                               QPointF(990, 1150), QPointF(900, 1160), QPointF(850, 1120), QPointF(780, 1150), QPointF(720, 1110), QPointF(745, 1060)}));
        {   // Puffs of cloud drifting over the sea between the lands.
            QPainterPath puff;
            for (const auto &[x, y, r] : {std::tuple{515.0, 1092.0, 36.0}, std::tuple{575.0, 1068.0, 48.0}, std::tuple{637.0, 1092.0, 36.0}})
                puff = puff.united(circle(QPointF(x, y), r));
            pg.shape(puff.simplified().intersected(earth));
        }
        station(pg, QPointF(960, 440), 165);
        {   // A spacewalker out on a line from the end of the truss, holding on to it.
            QPainterPath line;
            line.moveTo(390, 445);
            line.cubicTo(300, 400, 110, 380, 88, 490);   // up and over, well clear of the helmet
            pg.line(line, kLine);
            spacewalker(pg, QPointF(200, 690), 138, 15);
        }
        planet(pg, QPointF(1370, 960), 130, Look::Spots, 0);
        stars(pg, 5, QRectF(50, 50, 1500, 1100), clearOf({{QPointF(560, 1760), 880}, {QPointF(1370, 960), 155}, {QPointF(200, 690), 300}}, {QRectF(380, 40, 1160, 760)}));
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

// Only the seeds well inside the window: a seed outside it leaves a long
// sliver of a pane against the frame.
QList<QPointF> within(const QList<QPointF> &seeds, const QPainterPath &window, double margin = 70)
{
    QList<QPointF> out;
    for (const QPointF p : seeds)
        if (window.contains(QRectF(p - QPointF(margin, margin), QSizeF(2 * margin, 2 * margin)))) out << p;
    return out;
}

} // namespace

QList<QImage> stainedGlass()
{
    QList<QImage> out;
    {   // A flower in an arched window, the panes behind it fanning out like rays.
        Page pg(kWide, kTall, 3401);
        const QPointF c(800, 470);
        // Leaves behind the stem, so their roots tuck under it; each leaf is cut
        // along its midrib, and the stem is one long pane.
        QList<Pane> panes{{leaf(QPointF(800, 1000), QPointF(520, 820), 110), 2, {QPointF(682, 876), QPointF(638, 944)}},
                          {leaf(QPointF(800, 920), QPointF(1080, 740), 110), 2, {QPointF(962, 864), QPointF(918, 796)}},
                          {roundRect(QRectF(765, 560, 70, 620), 24), 1, {QPointF(800, 900)}}};
        for (int i = 0; i < 8; ++i) panes << Pane{petal(c, i * 45, 90, 300, 140), 1};
        panes << Pane{circle(c, 115), 1, {c}};   // whole: a lead across it reads as a no-entry sign
        const QPainterPath window = archWindow(QRectF(300, 50, 1000, 1110));
        // Panes fan out round the flower; below it the glass is laid in calm, even blocks,
        // one each side of the stem under the head, so no lead runs in to the stem there.
        QList<QPointF> sky;
        for (const QPointF p : within(rays(c, {{420, 10}}), window, 60))
            if (p.y() < 700) sky << p;
        sky << QPointF(560, 170) << QPointF(1040, 170) << QPointF(400, 400) << QPointF(1200, 400) << QPointF(400, 620) << QPointF(1200, 620);
        glassPicture(pg, window, 0, panes, sky << QPointF(720, 730) << QPointF(880, 720) << QPointF(420, 800) << QPointF(1180, 770) << QPointF(420, 1070) << QPointF(630, 1090)
                                                << QPointF(970, 1090) << QPointF(1180, 1050));
        out << pg.finish(); }
    {   // A rose window set in a square panel: an eight-point star at the heart,
        // a ring of lancets round it, each in its own bay, an outer band of even
        // panes, and the wall's corners glazed round a quatrefoil each.
        Page pg(kWide, kTall, 1402);
        const QPointF c(800, 600);
        constexpr double lead = 16;
        const QPainterPath frame = rect(QRectF(40, 40, 1520, 1120));
        QList<QPointF> wall;
        for (const double a : {0.0, 90.0, 180.0, 270.0}) wall << polar(c, 560, a);
        const double corner = std::atan2(560.0, 760.0) * 180 / kPi;
        const QList<QPointF> foils{polar(c, 720, 180 + corner), polar(c, 720, -corner), polar(c, 720, 180 - corner), polar(c, 720, corner)};
        glassCells(pg, frame.subtracted(circle(c, 480)).simplified(), wall + foils);
        for (const QPointF q : foils) {
            QPainterPath foil;
            for (int i = 0; i < 4; ++i) foil = foil.united(circle(polar(q, 44, i * 90), 46));
            pg.shape(foil.simplified(), lead);
            pg.shape(circle(q, 38), lead);
        }
        pg.shape(circle(c, 480), lead);
        for (int i = 0; i < 16; ++i) pg.line(segment(polar(c, 418, i * 22.5 + 11.25), polar(c, 480, i * 22.5 + 11.25)), lead);
        pg.shape(circle(c, 418), lead);
        for (int i = 0; i < 8; ++i) pg.line(segment(polar(c, 213, i * 45 + 22.5), polar(c, 418, i * 45 + 22.5)), lead);
        for (int i = 0; i < 8; ++i) {
            const double a = i * 45;
            const auto L = [&](double u, double v) { return polar(c, u, a) + (polar(c, 1, a + 90) - c) * v; };
            QPainterPath lancet;   // round at the foot, pointed at the head
            lancet.moveTo(L(392, 0));
            lancet.cubicTo(L(348, 68), L(238, 76), L(238, 0));
            lancet.cubicTo(L(238, -76), L(348, -68), L(392, 0));
            pg.shape(lancet, lead);
        }
        pg.shape(circle(c, 213), lead);
        pg.shape(star(c, 185, 100, 8, -90 + 22.5), lead);   // points into the bays between the lancets
        pg.shape(circle(c, 62), lead);
        out << pg.finish(); }
    {   // The sun over the hills.
        Page pg(kWide, kTall, 11403);
        const QPointF c(800, 455);
        // A glow round the sun keeps the background's leads away from the rays;
        // it stays well clear of the frame, so no short lead joins the two.
        QList<Pane> panes{{circle(c, 322), 1, {c}}};
        for (int i = 0; i < 10; ++i) {   // ten broad rays, one straight up and one straight down, each wide enough at its foot to colour in
            const double a = i * 36 + 18;
            panes << Pane{polygon({polar(c, 185, a - 14), polar(c, 292, a), polar(c, 185, a + 14)}), 1};
        }
        panes << Pane{circle(c, 190), 1};   // one pane: a lead across the sun leaves odd slivers
        QPainterPath hill1, hill2;
        // Both hills rise from beyond the frame, so their slopes cross its sides instead of running down along them.
        hill1.moveTo(-200, 1160);
        hill1.cubicTo(100, 690, 700, 760, 900, 1160);
        hill1.closeSubpath();
        hill2.moveTo(600, 1160);
        hill2.cubicTo(900, 760, 1500, 690, 1800, 1160);
        hill2.closeSubpath();
        panes << Pane{hill1, 2, {QPointF(230, 1060), QPointF(520, 980)}}
              << Pane{hill2, 3, {QPointF(900, 1080), QPointF(1130, 960), QPointF(1350, 1050)}};
        // Seeds all on one ring round the sun: the leads between them are its rays, running on out to the frame.
        glassPicture(pg, rect(QRectF(40, 40, 1520, 1120)), 0, panes, rays(c, {{560, 14}}, 12));   // turned so no lead ends where the hills cross
        // A sleepy, smiling face painted on the sun.
        for (const double sx : {-1.0, 1.0}) pg.line(arc(c + QPointF(sx * 68, -30), 34, 26, 200, 140), 12);
        pg.line(arc(c + QPointF(0, 40), 80, 60, 200, 140), 12);
        out << pg.finish(); }
    {   // A smiling butterfly of glass: each wing leaded as one piece with a window of
        // other colours set in it, the same on both sides.
        Page pg(kWide, kTall, 12404);
        const QPointF c(800, 600);
        const auto shrunk = [](const QPainterPath &p, QPointF about, double k) {
            QTransform t;
            t.translate(about.x(), about.y());
            t.scale(k, k);
            t.translate(-about.x(), -about.y());
            return t.map(p);
        };
        QList<Pane> panes;
        QPainterPath wings;
        for (double side : {1.0, -1.0}) {
            const auto W = [&](double x, double y) { return c + QPointF(side * x, y); };
            // The hind wing's top corner tucks under the forewing, so the outline runs on without a notch.
            const QPainterPath hind = smoothClosed({W(30, 0), W(300, -40), W(530, -50), W(600, 150), W(480, 420), W(330, 470), W(200, 430), W(60, 250)});
            QPainterPath fore;
            fore.moveTo(W(40, -40));
            fore.cubicTo(W(200, -330), W(420, -470), W(600, -470));   // a curved leading edge
            fore.quadTo(W(700, -420), W(660, -160));
            fore.quadTo(W(500, -20), W(40, 20));
            fore.closeSubpath();
            panes << Pane{hind, 1} << Pane{shrunk(hind, W(340, 200), 0.55), 1}
                  << Pane{fore, 1} << Pane{leaf(W(200, -70), W(585, -365), 165), 2, {W(300, -150), W(480, -300)}};   // a window cut once across
            wings = wings.united(hind).united(fore);
        }
        // A plump body: thorax and a short tapering abdomen, and a round head.
        panes << Pane{smoothClosed({c + QPointF(0, 20), c + QPointF(62, 110), c + QPointF(55, 260), c + QPointF(0, 330), c + QPointF(-55, 260),
                                    c + QPointF(-62, 110)}), 1}
              << Pane{ellipse(c + QPointF(0, -60), 62, 110), 1}
              << Pane{circle(c + QPointF(0, -225), 72), 1};
        const QPainterPath frame = rect(QRectF(40, 40, 1520, 1120));
        // One pane above the head holds both feelers, so no lead runs through them.
        glassPicture(pg, frame, 0, panes, rays(c, {{650, 12}, {880, 12}}, 15) << c + QPointF(0, -440));
        for (double side : {1.0, -1.0}) {
            QPainterPath feeler;
            feeler.moveTo(c + QPointF(side * 25, -293));   // on the head's outline, so no stub shows inside it
            feeler.cubicTo(c + QPointF(side * 40, -380), c + QPointF(side * 130, -430), c + QPointF(side * 190, -400));
            pg.line(feeler, 14);
            pg.shape(circle(c + QPointF(side * 205, -396), 32), 12);   // a round tip, big enough to colour
        }
        pg.solid(circle(c + QPointF(-26, -240), 12));
        pg.solid(circle(c + QPointF(26, -240), 12));
        pg.line(arc(c + QPointF(0, -212), 24, 16, 200, 140), 8);
        out << pg.finish(); }
    {   // An angelfish among bubbles and weed, the water in even rows of panes.
        Page pg(kWide, kTall, 8405);
        const QPointF c(760, 560);
        QPainterPath body;   // a tall diamond of a body with a round nose and a blunt back, where the tail grows
        body.moveTo(c + QPointF(-330, 0));
        body.quadTo(c + QPointF(-250, -150), c + QPointF(0, -230));
        body.cubicTo(c + QPointF(170, -170), c + QPointF(280, -90), c + QPointF(280, 0));
        body.cubicTo(c + QPointF(280, 90), c + QPointF(170, 170), c + QPointF(0, 230));
        body.quadTo(c + QPointF(-250, 150), c + QPointF(-330, 0));
        body.closeSubpath();
        // Tall fins like sails, swept back, their back edges bulging so
        // they read as fins and not as moons behind the fish.
        QPainterPath top;
        top.moveTo(c + QPointF(-150, -140));   // both ends of the root inside the body
        top.quadTo(c + QPointF(-40, -400), c + QPointF(285, -405));   // the tip well down from the frame and clear of the leads above
        top.quadTo(c + QPointF(290, -250), c + QPointF(200, -60));
        top.closeSubpath();
        const QPainterPath bottom = QTransform(1, 0, 0, -1, 0, 2 * c.y()).map(top);
        // The tail's root goes in under the body, so it grows from it.
        const QPainterPath tail = polygon({c + QPointF(220, -60), c + QPointF(500, -190), c + QPointF(445, 0), c + QPointF(500, 190), c + QPointF(220, 60)});
        // Two bars curving down the body the way an angelfish's stripes do.
        const auto bar = [&](double x) {
            QPainterPath l;
            l.moveTo(c + QPointF(x - 40, -260));
            l.quadTo(c + QPointF(x + 40, 0), c + QPointF(x - 40, 260));
            QPainterPathStroker st;
            st.setWidth(80);
            return st.createStroke(l).intersected(body).simplified();
        };
        // Weed swaying up from the bottom: a ribbon that narrows to its tip.
        const auto weed = [](QPointF base, QPointF tip, double halfWidth, double amp, double waves) {
            QList<QPointF> left, right;
            constexpr int n = 200;   // fine steps, so the tip comes out round
            for (int i = 0; i <= n; ++i) {
                const double t = double(i) / n;
                const QPointF m = base + (tip - base) * t + QPointF(amp * std::sin(2 * kPi * waves * t) * (1 - t * 0.3), 0);
                const double w = halfWidth * std::sqrt(1 - t * t);   // broad most of the way, a round tip
                left << m - QPointF(w, 0);
                right.prepend(m + QPointF(w, 0));
            }
            QPainterPath p;
            p.moveTo(left.first());
            for (const QPointF q : left + right) p.lineTo(q);
            p.closeSubpath();
            return p;
        };
        QList<Pane> panes{{weed(QPointF(1390, 1170), QPointF(1420, 790), 66, 34, 1.0), 1, {QPointF(1400, 950)}},
                          {weed(QPointF(190, 1170), QPointF(245, 680), 70, 40, 1.25), 1, {QPointF(220, 900)}},
                          // Leads fan out from the root like a fin's rays.
                          {top, 2, {polar(c + QPointF(60, -170), 250, -125), polar(c + QPointF(60, -170), 250, -70)}},
                          {bottom, 2, {polar(c + QPointF(60, 170), 250, 125), polar(c + QPointF(60, 170), 250, 70)}},
                          {tail, 1, {c + QPointF(400, 0)}},
                          {body, 1},
                          {bar(-70), 1},
                          {bar(130), 1},
                          {circle(c + QPointF(-182, -42), 46), 1}};   // the eye well inside the head
        // Bubbles rising from the mouth, each in the middle of a water pane, so no lead crosses one.
        QList<QPointF> water;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) water << QPointF(160 + col * 320 + (row % 2) * 160, 150 + row * 300);
        water[16] = QPointF(600, 1110);   // low, so its pane's top corner does not wedge against the lower fin
        for (const auto &[b, r] : {std::pair{QPointF(320, 450), 42.0}, std::pair{QPointF(480, 150), 58.0}, std::pair{QPointF(1440, 150), 50.0}})
            panes << Pane{circle(b, r), 1};
        glassPicture(pg, rect(QRectF(40, 40, 1520, 1120)), 0, panes, water);
        pg.solid(circle(c + QPointF(-182, -42), 21));
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(-300, 5));   // starts inside the nose, well clear of the outline
        mouth.quadTo(c + QPointF(-278, 30), c + QPointF(-250, 14));
        pg.line(mouth, kLine);
        out << pg.finish(); }
    {   // A songbird perched on a leafy branch, in a window of diamond quarries.
        Page pg(kWide, kTall, 1406);
        const QPainterPath frame = rect(QRectF(40, 40, 1520, 1120));
        QPainterPath bough;   // from the left edge, dipping under the bird, up to the right
        bough.moveTo(0, 960);
        bough.cubicTo(400, 860, 900, 900, 1600, 820);
        QPainterPathStroker st;
        st.setWidth(84);
        const QPainterPath branch = st.createStroke(bough).simplified();
        // Head and body in one outline: a round crown, a full breast, the belly clear of the bough.
        const QPainterPath body = smoothClosed({QPointF(600, 660), QPointF(700, 545), QPointF(820, 470), QPointF(900, 370), QPointF(990, 315),
                                                QPointF(1070, 345), QPointF(1100, 420), QPointF(1085, 505), QPointF(1075, 610), QPointF(1010, 725),
                                                QPointF(900, 780), QPointF(780, 785), QPointF(665, 745)});
        // A wren's tail, cocked up behind, fanning out to a round end, in two feathers.
        QPainterPath tail;
        tail.moveTo(650, 620);
        tail.lineTo(400, 460);
        tail.quadTo(290, 480, 345, 610);
        tail.lineTo(690, 720);
        tail.closeSubpath();
        // A folded wing: a rounded shoulder and a pointed tip over the tail's root.
        const QPainterPath wing = smoothClosed({QPointF(935, 575), QPointF(860, 510), QPointF(740, 520), QPointF(640, 590), QPointF(560, 700),
                                                QPointF(670, 720), QPointF(800, 740), QPointF(900, 700)});
        const QPainterPath beak = polygon({QPointF(1080, 385), QPointF(1190, 425), QPointF(1075, 468)});
        QList<Pane> panes{{leaf(QPointF(330, 905), QPointF(190, 700), 120), 2, {QPointF(230, 830), QPointF(275, 750)}},
                          {leaf(QPointF(1300, 860), QPointF(1430, 640), 120), 2, {QPointF(1345, 775), QPointF(1400, 700)}},
                          {tail, 2, {QPointF(390, 495), QPointF(360, 580)}},
                          // The sky between the legs, its sides under them, so no lead runs in between.
                          {polygon({QPointF(822, 700), QPointF(903, 700), QPointF(908, 845), QPointF(827, 845)}), 1},
                          {branch, 1, {QPointF(800, 880)}},
                          {body, 1, {QPointF(900, 560)}},
                          {wing, 3, {QPointF(860, 620), QPointF(740, 650), QPointF(620, 690)}},   // rows of feathers
                          {beak, 1}};
        QPainterPath bird;
        for (const Pane &p : panes) bird = bird.united(p.shape);
        // The sky in diamond quarries, none under the bird or branch, so the leads stop at them.
        QList<QPointF> sky;
        for (int j = 0; j < 9; ++j)   // the frame's sides run through the middle of a column of quarries
            for (int i = 0; i < 6; ++i) {
                const QPointF q(40 + i * 304 + (j % 2) * 152, -8 + j * 152);
                if (!bird.intersects(QRectF(q - QPointF(25, 25), QSizeF(50, 50)))) sky << q;
            }
        // One pane over the bough's right end, so no lead runs in just above it.
        glassPicture(pg, frame, 0, panes, sky << QPointF(1500, 760) << QPointF(1230, 400));   // and one round the beak
        pg.solid(circle(QPointF(1010, 395), 22));
        // Short legs down to the bough, toes curled over it, one forward and one back.
        for (const double x : {820.0, 900.0}) {
            QPainterPathStroker leg;
            leg.setWidth(16);
            leg.setCapStyle(Qt::RoundCap);
            QPainterPath p;
            p.moveTo(x, 760);
            p.lineTo(x + 5, 832);
            p.moveTo(x + 5, 830);
            p.quadTo(x + 55, 822, x + 68, 866);
            p.moveTo(x + 5, 830);
            p.quadTo(x - 40, 824, x - 50, 862);
            pg.solid(leg.createStroke(p).subtracted(body));
        }
        out << pg.finish(); }
    {   // A cat sitting on the sill under the moon, its leads following its shape.
        Page pg(kWide, kTall, 1407);
        const QPointF head(700, 420);   // ears clear of the arch
        const QPointF moon(1100, 340);   // well clear of the head, up in the arch
        const QPainterPath window = archWindow(QRectF(160, 40, 1280, 1120));
        // A pear of a body, narrow under the chin and wide at the haunches.
        const QPainterPath body = smoothClosed({QPointF(700, 560), QPointF(835, 630), QPointF(935, 820), QPointF(975, 990), QPointF(920, 1088),
                                                QPointF(700, 1100), QPointF(480, 1088), QPointF(425, 990), QPointF(465, 820), QPointF(565, 630)});
        QPainterPath tail;   // round from behind the haunch and up along the sill
        tail.moveTo(900, 1040);
        tail.cubicTo(1080, 1110, 1230, 1040, 1230, 900);
        tail.cubicTo(1230, 830, 1200, 790, 1160, 790);   // the tip curling over, short of the rest of the tail
        QPainterPathStroker st;
        st.setWidth(84);
        st.setCapStyle(Qt::RoundCap);
        QList<Pane> panes{{circle(moon, 128).subtracted(circle(moon + QPointF(60, -50), 104)).simplified(), 1},   // a crescent moon, thin at the horns
                          {QPainterPath(rect(QRectF(100, 1050, 1400, 200))), 4, {QPointF(260, 1110), QPointF(560, 1130), QPointF(1000, 1130), QPointF(1330, 1110)}},
                          {st.createStroke(tail).simplified(), 1, {QPointF(1200, 950)}},
                          {body, 1}};
        for (double sx : {-1.0, 1.0}) {   // a haunch curving inside each side of the body
            panes << Pane{ellipse(QPointF(700 + sx * 205, 995), 115, 130).intersected(body), 1};
        }
        for (double sx : {-1.0, 1.0}) {   // front legs side by side, well apart, thick at the shoulder and splayed a little
            const double x = 700 + sx * 70, o = sx * 12;
            panes << Pane{smoothClosed({QPointF(x - 44, 885), QPointF(x + 44, 885), QPointF(x + 36 + o, 990), QPointF(x + 34 + o, 1075),
                                        QPointF(x - 34 + o, 1075), QPointF(x - 36 + o, 990)}), 1};
        }
        panes << Pane{ellipse(QPointF(700, 815), 150, 170), 1};   // the pale chest, clear of the chin, over the tops of the legs
        for (double sx : {-1.0, 1.0}) {
            panes << Pane{smoothClosed({QPointF(700 + sx * 82 - 58, 1095), QPointF(700 + sx * 82 - 40, 1050), QPointF(700 + sx * 82, 1040),
                                        QPointF(700 + sx * 82 + 40, 1050), QPointF(700 + sx * 82 + 58, 1095)}), 1};   // front paws, round-topped
            // Ears set up on the crown, their roots hidden in the head.
            panes << Pane{polygon({head + QPointF(sx * 178, -95), head + QPointF(sx * 160, -285), head + QPointF(sx * 55, -160)}), 1};
        }
        panes << Pane{ellipse(head, 215, 185), 1}
              << Pane{circle(head + QPointF(-44, 82), 56).united(circle(head + QPointF(44, 82), 56)).simplified(), 1};   // the muzzle
        // The sky inside the crescent's hollow is one pane, so the leads do not meet there.
        glassPicture(pg, window, 0, panes, within(rays(moon, {{300, 7}, {560, 9}}, 10), window, 60) << QPointF(300, 700) << QPointF(330, 950)
                                                   << moon + QPointF(75, -55) << QPointF(1120, 900));   // and one in the tail's curl
        for (double sx : {-1.0, 1.0}) {
            pg.solid(ellipse(head + QPointF(sx * 88, -15), 30, 42));
            pg.painter().setPen(Qt::NoPen);   // a glint, so the eyes look alive
            pg.painter().setBrush(Qt::white);
            pg.painter().drawEllipse(head + QPointF(sx * 88 - 8, -28), 16, 18);   // big enough to colour round
        }
        pg.solid(polygon({head + QPointF(-28, 40), head + QPointF(28, 40), head + QPointF(0, 70)}));
        QPainterPath mouth;
        mouth.moveTo(head + QPointF(-40, 100));
        mouth.quadTo(head + QPointF(-18, 118), head + QPointF(0, 72));
        mouth.quadTo(head + QPointF(18, 118), head + QPointF(40, 100));
        pg.line(mouth, 9);
        for (const double sx : {-1.0, 1.0})   // whiskers fanning out from the muzzle towards the cheeks
            for (const auto &[from, to] : {std::pair{QPointF(122, 70), QPointF(194, 44)}, std::pair{QPointF(124, 94), QPointF(176, 96)}})
                pg.line(segment(head + QPointF(sx * from.x(), from.y()), head + QPointF(sx * to.x(), to.y())), 7);
        for (const double x : {618.0, 782.0})   // toes
            for (const double dx : {-20.0, 20.0}) pg.line(segment(QPointF(x + dx, 1058), QPointF(x + dx, 1078)), 7);   // short of the paw's foot, so they split nothing
        out << pg.finish(); }
    {   // A sailing boat on the waves under a rainbow: the detailed one.
        Page pg(kWide, kTall, 1408);
        const QRectF frame(40, 40, 1520, 1120);
        QPainterPath sea;
        sea.moveTo(0, 1200);
        for (int i = 0; i <= 100; ++i) sea.lineTo(i * 16, 915 + 30 * std::sin(i * 0.25));
        sea.lineTo(1600, 1200);
        sea.closeSubpath();
        QPainterPath deep;
        deep.moveTo(0, 1200);
        for (int i = 0; i <= 100; ++i) deep.lineTo(i * 16, 1040 + 30 * std::sin(i * 0.25 + 2));
        deep.lineTo(1600, 1200);
        deep.closeSubpath();
        const QPainterPath hull = polygon({QPointF(470, 760), QPointF(1170, 760), QPointF(1050, 960), QPointF(590, 960)});
        QList<Pane> panes{
                          {circle(QPointF(1250, 240), 70).united(circle(QPointF(1340, 200), 95)).united(circle(QPointF(1430, 250), 56))
                               .united(roundRect(QRectF(1180, 230, 320, 80), 40)), 1},
                          {polygon({QPointF(830, 190), QPointF(830, 790), QPointF(505, 790)}), 1, {QPointF(740, 600)}},
                          {polygon({QPointF(870, 240), QPointF(870, 790), QPointF(1130, 790)}), 1},
                          {roundRect(QRectF(824, 150, 52, 640), 18), 1},   // a mast wide enough to colour
                          {polygon({QPointF(868, 150), QPointF(1000, 185), QPointF(868, 220)}), 1},
                          // The sea in front of the hull, so the boat sits down in the water.
                          {hull, 3, {QPointF(600, 860), QPointF(850, 860), QPointF(1100, 860)}},   // planks that miss the mast
                          {sea, 5, {QPointF(120, 975), QPointF(440, 985), QPointF(800, 1000), QPointF(1120, 985), QPointF(1440, 975)}},
                          {deep, 4, {QPointF(230, 1120), QPointF(620, 1120), QPointF(1000, 1120), QPointF(1380, 1120)}}};
        // A rainbow arching over the boat and off both sides of the window, behind the sails
        // and the cloud: each band one long pane, the sails cutting them in two.
        const QPointF bow(800, 1000);   // low enough that the flag and the cloud stay clear of it
        QPainterPath sky;
        sky.addRect(QRectF(0, 0, 1600, 930));
        for (int i = 0; i < 3; ++i)
            panes.prepend(Pane{circle(bow, 700 - i * 80).subtracted(circle(bow, 620 - i * 80)).intersected(sky).simplified(), 1});
        // The sky round the rainbow in four panes, and a pane each side under it.
        glassPicture(pg, rect(frame), 0, panes, {QPointF(90, 700), QPointF(330, 110), QPointF(1100, 80), QPointF(1510, 700),
                                                 QPointF(520, 880), QPointF(1080, 880)});
        for (int i = 0; i < 3; ++i) pg.shape(circle(QPointF(640 + i * 210, 826), 30), kLine);   // portholes, clear of the leads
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

// A peacock seen from the front, its tail fanned out behind it in a half ring
// of eyed feathers, standing on a low step.
void peacock(Page &pg)
{
    const double ax = 800;
    const QPointF fan(ax, 760);
    QPainterPath mound;   // a grassy mound, flat enough on top to stand on
    mound.moveTo(380, 1165);
    mound.quadTo(800, 1035, 1220, 1165);
    mound.closeSubpath();
    pg.shape(mound);
    // Long feathers, widest near the tip, each with an eye; they stay apart all along.
    for (const double a : {-172.0, -151.0, -130.0, -110.0, -70.0, -50.0, -29.0, -8.0}) {   // a wide gap straight up, where the crest stands
        const auto F = [&](double r, double w) { return polar(fan, r, a) + (polar(fan, 1, a + 90) - fan) * w; };
        pg.shape(smoothClosed({F(170, 0), F(300, 20), F(450, 52), F(575, 76), F(660, 0), F(575, -76), F(450, -52), F(300, -20)}));
        pg.shape(rotated(ellipse(polar(fan, 565, a), 62, 50), polar(fan, 565, a), a));
        pg.shape(circle(polar(fan, 572, a), 28));
    }
    // A scalloped ruff round the body hides the feathers' roots.
    QPainterPath ruff = ellipse(fan + QPointF(0, 10), 250, 215);
    for (int i = 0; i < 7; ++i) ruff = ruff.united(circle(polar(fan + QPointF(0, 10), 225, -165 + i * 25), 48));
    pg.shape(ruff.simplified());
    // Legs under the body down to feet on the step.
    QPainterPathStroker leg;
    leg.setWidth(34);
    leg.setCapStyle(Qt::FlatCap);
    for (const double sx : {-1.0, 1.0}) {
        pg.shape(leg.createStroke(segment(QPointF(ax + sx * 55, 960), QPointF(ax + sx * 60, 1101))));
        // Three long toes splayed out over the mound, open at their tips.
        const QPointF ankle(ax + sx * 60, 1101);
        for (const double dx : {-52.0, 0.0, 52.0}) pg.line(segment(ankle, ankle + QPointF(dx, dx == 0 ? 34 : 22)), kLine);
    }
    // A pear of a body with a long neck, folded wings down its sides.
    pg.shape(smoothClosed({QPointF(ax, 470), QPointF(ax + 52, 560), QPointF(ax + 70, 690), QPointF(ax + 135, 840), QPointF(ax + 105, 960),
                           QPointF(ax, 995), QPointF(ax - 105, 960), QPointF(ax - 135, 840), QPointF(ax - 70, 690), QPointF(ax - 52, 560)}));
    // Short, plump folded wings laid against the body's sides from the shoulder, their tips above its foot.
    mirrorPair(pg, smoothClosed({QPointF(ax + 68, 730), QPointF(ax + 130, 745), QPointF(ax + 178, 815), QPointF(ax + 168, 875),
                                 QPointF(ax + 122, 922), QPointF(ax + 92, 870), QPointF(ax + 70, 800)}), ax);
    // The head: round, a crest of three feathers on stalks, eyes and a beak.
    for (const double dx : {-72.0, 0.0, 72.0}) {   // fanned from one point, the tufts well apart
        const double top = dx == 0 ? 240 : 272;
        pg.line(segment(QPointF(ax, 376), QPointF(ax + dx, top + 28)), kDetail);
        pg.shape(ellipse(QPointF(ax + dx, top), 27, 32));
    }
    pg.shape(circle(QPointF(ax, 435), 68));
    for (const double sx : {-1.0, 1.0}) {   // big round eyes looking at you, rosy cheeks
        pg.shape(ellipse(QPointF(ax + sx * 30, 420), 21, 25), kDetail);
        pg.solid(ellipse(QPointF(ax + sx * 27, 425), 11, 14));
        pg.tone(ellipse(QPointF(ax + sx * 44, 466), 16, 10), 215);
    }
    QPainterPath beak;   // a small beak, open in a smile
    beak.moveTo(ax - 17, 452);
    beak.quadTo(ax, 446, ax + 17, 452);
    beak.quadTo(ax + 4, 470, ax, 482);
    beak.quadTo(ax - 4, 470, ax - 17, 452);
    pg.solid(beak);
}

// A smiling snowflake on a round window of sky: six identical arms, each a
// straight shaft with two pairs of slim branches swept out towards a
// diamond-shaped ice tip, each arm and each tip its own shape to colour.
void snowflake(Page &pg, QPointF c)
{
    constexpr double pen = 12;
    pg.shape(circle(c, 555), pen);
    QPainterPath arm = polygon({QPointF(100, -32), QPointF(400, -24), QPointF(400, 24), QPointF(100, 32)});
    QPainterPathStroker branch;
    branch.setWidth(40);
    branch.setCapStyle(Qt::FlatCap);
    for (const auto &[at, len] : {std::pair{200.0, 150.0}, std::pair{298.0, 96.0}})
        for (const double side : {-1.0, 1.0})
            arm = arm.united(branch.createStroke(segment(QPointF(at, 0), QPointF(at + len * std::cos(55 * kPi / 180), side * len * std::sin(55 * kPi / 180)))));
    const QPainterPath point = polygon({QPointF(372, 0), QPointF(432, -42), QPointF(505, 0), QPointF(432, 42)});
    for (int i = 0; i < 6; ++i) {
        const QTransform t = placing(c, i * 60 - 90);
        pg.shape(t.map(arm).simplified(), pen);
        pg.shape(t.map(point), pen);
    }
    // Its round heart has a happy face.
    pg.shape(circle(c, 150), pen);
    for (const double sx : {-1.0, 1.0}) {
        pg.solid(ellipse(c + QPointF(sx * 48, -22), 15, 20));
        pg.tone(ellipse(c + QPointF(sx * 82, 30), 22, 13), 215);
    }
    pg.line(arc(c + QPointF(0, 18), 46, 36, 200, 140), pen);
}

// A butterfly with matching spots on both wings.
void mirrorButterfly(Page &pg, QPointF c, double s)
{
    // A swallowtail: pointed forewings with a border band of moon spots,
    // hind wings ending in tails, curled feelers and a striped body.
    QPainterPath upper, lower;
    upper.moveTo(c.x() + 20, c.y() - s * 0.08);
    upper.cubicTo(c.x() + s * 0.35, c.y() - s * 0.6, c.x() + s * 0.8, c.y() - s * 0.78, c.x() + s * 1.04, c.y() - s * 0.74);
    upper.quadTo(c.x() + s * 1.14, c.y() - s * 0.73, c.x() + s * 1.1, c.y() - s * 0.62);   // a rounded wing tip
    upper.cubicTo(c.x() + s * 1.02, c.y() - s * 0.38, c.x() + s * 0.9, c.y() - s * 0.12, c.x() + s * 0.78, c.y() + s * 0.02);
    upper.cubicTo(c.x() + s * 0.5, c.y() + s * 0.15, c.x() + s * 0.2, c.y() + s * 0.1, c.x() + 20, c.y() + s * 0.06);   // a trailing edge that curves over the hind wing
    upper.closeSubpath();
    lower.moveTo(c.x() + 20, c.y() + s * 0.02);
    lower.cubicTo(c.x() + s * 0.45, c.y() - s * 0.02, c.x() + s * 0.8, c.y() + s * 0.12, c.x() + s * 0.66, c.y() + s * 0.45);
    lower.cubicTo(c.x() + s * 0.58, c.y() + s * 0.6, c.x() + s * 0.45, c.y() + s * 0.62, c.x() + s * 0.4, c.y() + s * 0.64);
    lower.cubicTo(c.x() + s * 0.44, c.y() + s * 0.76, c.x() + s * 0.54, c.y() + s * 0.86, c.x() + s * 0.5, c.y() + s * 0.93);   // the tail
    lower.cubicTo(c.x() + s * 0.46, c.y() + s * 0.99, c.x() + s * 0.38, c.y() + s * 0.95, c.x() + s * 0.36, c.y() + s * 0.85);
    lower.cubicTo(c.x() + s * 0.34, c.y() + s * 0.75, c.x() + s * 0.3, c.y() + s * 0.66, c.x() + s * 0.26, c.y() + s * 0.6);
    lower.cubicTo(c.x() + s * 0.15, c.y() + s * 0.5, c.x() + 60, c.y() + s * 0.35, c.x() + 20, c.y() + s * 0.2);
    lower.closeSubpath();
    constexpr double pen = 12;   // bold outlines, like the rest of the book
    mirrorPair(pg, lower, c.x(), pen);
    mirrorPair(pg, upper, c.x(), pen);
    // The forewing's border band follows its outer edge.
    QPainterPath band;
    band.moveTo(c + QPointF(s * 0.5, -s * 0.66));
    band.cubicTo(c + QPointF(s * 0.8, -s * 0.62), c + QPointF(s * 0.82, -s * 0.3), c + QPointF(s * 0.62, s * 0.2));
    const QPainterPath inWing = upper;
    pg.painter().save();
    pg.painter().setClipPath(inWing.united(mirroredX(inWing, c.x())));
    pg.line(band, kLine);
    pg.line(mirroredX(band, c.x()), kLine);
    pg.painter().restore();
    for (const QPointF p : {QPointF(0.9, -0.62), QPointF(0.88, -0.38)})   // in the border, clear of its line
        mirrorPair(pg, ellipse(c + QPointF(s * p.x(), s * p.y()), s * 0.045, s * 0.06), c.x());
    mirrorPair(pg, leaf(c + QPointF(s * 0.18, -s * 0.1), c + QPointF(s * 0.55, -s * 0.45), s * 0.09), c.x());   // a long streak
    mirrorPair(pg, ellipse(c + QPointF(s * 0.42, s * 0.3), s * 0.12, s * 0.1), c.x());                         // an eyespot
    mirrorPair(pg, circle(c + QPointF(s * 0.42, s * 0.3), s * 0.05), c.x());
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath feeler;
        feeler.moveTo(c + QPointF(sx * 15, -s * 0.3));
        feeler.quadTo(c + QPointF(sx * 30, -s * 0.6), c + QPointF(sx * 130, -s * 0.72));
        feeler.arcTo(QRectF(c.x() + sx * 130 - (sx > 0 ? 0 : 60), c.y() - s * 0.72 - 30, 60, 60), sx > 0 ? 180 : 0, sx > 0 ? -270 : 270);
        pg.line(feeler, pen);
    }
    const QPainterPath body = ellipse(c + QPointF(0, s * 0.18), 46, s * 0.44);
    pg.shape(body, pen);
    pg.painter().save();
    pg.painter().setClipPath(body);
    for (int i = 0; i < 4; ++i) pg.line(segment(c + QPointF(-60, s * (0.05 + i * 0.14)), c + QPointF(60, s * (0.05 + i * 0.14))), kDetail);
    pg.painter().restore();
    pg.shape(circle(c + QPointF(0, -s * 0.3), 56), pen);
}

// Square tiles laid so the page mirrors both ways: fans in the corners,
// tulips along the top and bottom, stars at the sides, and a long tile in
// the middle with a flower between leaves.
void tiles(Page &pg)
{
    const double t = 330, x0 = 800 - 2 * t, y0 = 600 - 1.5 * t;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            if (row == 1 && (col == 1 || col == 2)) continue;
            const QRectF r(x0 + col * t, y0 + row * t, t, t);
            const QPointF m = r.center();
            pg.shape(r);
            const bool corner = row != 1 && (col == 0 || col == 3);
            if (corner) {   // quarter rings fanning out from the page's corner
                const QPointF k(col == 0 ? r.left() : r.right(), row == 0 ? r.top() : r.bottom());
                pg.painter().save();
                pg.painter().setClipRect(r);
                for (const double rr : {t * 0.82, t * 0.56, t * 0.3}) pg.shape(circle(k, rr));
                pg.painter().restore();
                pg.line(QPainterPath([&] { QPainterPath p; p.addRect(r); return p; }()), kLine);
            } else if (row == 0) {   // a tulip in a little pot standing on the tile's foot
                QPainterPath stem;
                stem.moveTo(m + QPointF(0, 110));
                stem.lineTo(m);
                QPainterPathStroker st;
                st.setWidth(56);   // wide enough to colour inside, beside the leaves too
                st.setCapStyle(Qt::FlatCap);
                // Leaves first, so the stem covers their roots.
                for (const double sx : {-1.0, 1.0}) pg.shape(leaf(m + QPointF(sx * 13, 85), m + QPointF(sx * 115, 10), 40));
                pg.shape(st.createStroke(stem));
                pg.shape(polygon({QPointF(m.x() - 85, r.bottom() - 58), QPointF(m.x() + 85, r.bottom() - 58), QPointF(m.x() + 62, r.bottom()),
                                  QPointF(m.x() - 62, r.bottom())}));
                const QPointF head = m + QPointF(0, -40);
                QPainterPath tulip = ellipse(head, 66, 56);
                for (const double a : {-38.0, 0.0, 38.0}) tulip = tulip.united(petal(head, -90 + a, 10, 100, 32));
                pg.shape(tulip.simplified());
            } else if (row == 2) {   // a pomegranate with its little crown and a leaf either side
                const QPointF f = m + QPointF(0, 25);
                const double sx = col == 1 ? 1 : -1;   // one leaf, turned toward the middle of the page
                pg.shape(leaf(f + QPointF(sx * 30, -95), f + QPointF(sx * 150, -160), 52));
                pg.shape(ellipse(f, 105, 95));
                pg.shape(polygon({f + QPointF(-38, -80), f + QPointF(-50, -148), f + QPointF(-18, -115), f + QPointF(0, -158), f + QPointF(18, -115),
                                  f + QPointF(50, -148), f + QPointF(38, -80)}));
                pg.line(arc(f + QPointF(-10, -5), 70, 62, 120, 60), kDetail);   // a shine
            } else {   // a four-petalled folk flower round a square heart
                for (int k = 0; k < 4; ++k) pg.shape(leaf(m, polar(m, t * 0.44, k * 90), t * 0.26));
                pg.shape(polygon({polar(m, t * 0.14, 45), polar(m, t * 0.14, 135), polar(m, t * 0.14, 225), polar(m, t * 0.14, 315)}));
            }
        }
    const QRectF mid(x0 + t, y0 + t, 2 * t, t);
    const QPointF m = mid.center();
    pg.shape(mid);
    for (const double sx : {-1.0, 1.0}) {
        pg.shape(leaf(m + QPointF(sx * 110, -30), m + QPointF(sx * 285, -85), 45));
        pg.shape(leaf(m + QPointF(sx * 110, 30), m + QPointF(sx * 285, 85), 45));
    }
    for (int i = 0; i < 10; ++i) pg.shape(petal(m, i * 36, 40, 128, 32));
    pg.shape(circle(m, 48));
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
    band.setWidth(46);
    band.setCapStyle(Qt::RoundCap);
    mirrorPair(pg, band.createStroke(stem).simplified(), c.x());
    mirrorPair(pg, leaf(c + QPointF(35, 300), c + QPointF(205, 290), 48), c.x());   // over the stem, growing out in front of it
    pg.shape(ellipse(c + QPointF(0, 388), 56, 58));   // a knot where the stems part, so they do not cross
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
    // A folk bird perched on each lobe of the heart, the two beak to beak over its dip.
    const double bs = 1.05;
    const QPointF perch = c + QPointF(-290, -326 - 74 * bs + 12);   // the body's bottom sits down on the lobe's top
    const auto B = [&](double x, double y) { return perch + QPointF(x * bs, y * bs); };
    // A tail of three long feathers fanned out and tipped up, each one a shape of its own.
    for (const QPointF tip : {QPointF(-250, 40), QPointF(-290, -50), QPointF(-245, -140)})
        mirrorPair(pg, leaf(B(-95, -10), B(tip.x(), tip.y()), 50 * bs), c.x());
    mirrorPair(pg, ellipse(B(0, 0), 135 * bs, 82 * bs), c.x());
    mirrorPair(pg, circle(B(112, -72), 60 * bs), c.x());
    mirrorPair(pg, leaf(B(-85, 5), B(75, -30), 48 * bs), c.x());   // wing
    // A solid beak and eye: too small to colour.
    const QPainterPath beakAndEye = polygon({B(160, -95), B(225, -68), B(160, -41)}).united(circle(B(128, -82), 9));
    pg.solid(beakAndEye);
    pg.solid(mirroredX(beakAndEye, c.x()));
}

// A king's crown resting on a plump cushion, jewels the same on both sides.
void crownOnCushion(Page &pg)
{
    const double ax = 800;
    constexpr double pen = 12;
    const QRectF band(440, 540, 720, 160);
    // The crown first: the cushion is drawn over its foot, so it sits pressed down in the stuffing.
    // A five-sided body with three points, each capped with a ball.
    QPainterPath body;
    body.moveTo(490, 620);
    body.lineTo(460, 235);
    body.lineTo(640, 430);
    body.lineTo(ax, 168);
    body.lineTo(960, 430);
    body.lineTo(1140, 235);
    body.lineTo(1110, 620);
    body.closeSubpath();
    pg.shape(body, pen);
    mirrorPair(pg, circle(QPointF(465, 198), 48), ax, pen);
    pg.shape(circle(QPointF(ax, 115), 60), pen);
    pg.shape(polygon({QPointF(ax, 300), QPointF(ax + 66, 385), QPointF(ax, 470), QPointF(ax - 66, 385)}), pen);   // a cut jewel
    mirrorPair(pg, circle(QPointF(580, 478), 38), ax, pen);
    pg.shape(roundRect(band, 40), pen);
    pg.shape(ellipse(QPointF(ax, 608), 82, 42), pen);
    mirrorPair(pg, circle(QPointF(640, 608), 34), ax, pen);
    mirrorPair(pg, polygon({QPointF(525, 566), QPointF(559, 608), QPointF(525, 650), QPointF(491, 608)}), ax, pen);
    // A fat square cushion seen from the front: the stuffing pulls its sides in between
    // four pointed corners, and its top puffs up round the crown's foot and dips under it.
    QPainterPath pillow;
    pillow.moveTo(190, 690);
    pillow.quadTo(300, 700, 380, 668);
    pillow.cubicTo(440, 640, 520, 640, 580, 668);
    pillow.quadTo(ax, 720, 1020, 668);
    pillow.cubicTo(1080, 640, 1160, 640, 1220, 668);
    pillow.quadTo(1300, 700, 1410, 690);
    pillow.quadTo(1330, 875, 1430, 1060);
    pillow.quadTo(ax, 1000, 170, 1060);
    pillow.quadTo(270, 875, 190, 690);
    pillow.closeSubpath();
    pg.shape(pillow, pen);
    // Soft creases running in from each corner and from under the crown, so it looks stuffed;
    // they end in the open and split nothing.
    for (const double sx : {-1.0, 1.0}) {
        const auto P = [&](double x, double y) { return QPointF(ax + sx * (x - ax), y); };
        QPainterPath crease;
        crease.moveTo(P(240, 730));
        crease.quadTo(P(300, 745), P(340, 800));
        crease.moveTo(P(225, 1020));
        crease.quadTo(P(280, 1010), P(320, 960));
        crease.moveTo(P(640, 745));
        crease.quadTo(P(600, 800), P(610, 860));
        pg.line(crease, kDetail);
    }
    for (const double sx : {-1.0, 1.0}) {   // a tassel hanging straight down from each bottom corner
        const QPointF k(ax + sx * 630, 1060);
        QPainterPath skirt;
        skirt.moveTo(k + QPointF(-22, 20));
        skirt.cubicTo(k + QPointF(-30, 50), k + QPointF(-56, 65), k + QPointF(-56, 108));
        skirt.lineTo(k + QPointF(56, 108));
        skirt.cubicTo(k + QPointF(56, 65), k + QPointF(30, 50), k + QPointF(22, 20));
        skirt.closeSubpath();
        pg.shape(skirt, pen);
        pg.shape(circle(k, 34), pen);   // the knot, over the corner's point
    }
}

// A round-eyed owl sitting on a branch, the same on both sides of its beak.
void owlOnBranch(Page &pg)
{
    const double ax = 800;
    // Leaves growing straight out of the branch, a vein down each, then the branch over their stalks.
    for (const auto &[base, tip, w] : {std::tuple{QPointF(250, 1050), QPointF(110, 860), 100.0}, std::tuple{QPointF(370, 1045), QPointF(340, 865), 80.0}}) {
        mirrorPair(pg, leaf(base, tip, w), ax);
        QPainterPath vein;
        vein.moveTo(base);
        vein.lineTo(base + (tip - base) * 0.8);
        pg.line(vein, kDetail);
        pg.line(mirroredX(vein, ax), kDetail);
    }
    // A knobbly branch, thickest under the owl and thinning to both ends.
    pg.shape(smoothClosed({QPointF(50, 1052), QPointF(250, 1040), QPointF(430, 1048), QPointF(600, 1030), QPointF(800, 1034), QPointF(1000, 1030),
                           QPointF(1170, 1048), QPointF(1350, 1040), QPointF(1550, 1052), QPointF(1560, 1090), QPointF(1350, 1100),
                           QPointF(1150, 1112), QPointF(800, 1116), QPointF(450, 1112), QPointF(250, 1100), QPointF(40, 1090)}));
    // Head and body in one outline, the ear tufts growing up out of the crown.
    pg.shape(smoothClosed({QPointF(ax, 330), QPointF(ax + 150, 300), QPointF(ax + 245, 205), QPointF(ax + 262, 390), QPointF(1125, 650),
                           QPointF(1065, 920), QPointF(ax, 1065), QPointF(535, 920), QPointF(475, 650), QPointF(ax - 262, 390),
                           QPointF(ax - 245, 205), QPointF(ax - 150, 300)}));
    // Folded wings down each side, their tips past the body.
    mirrorPair(pg, smoothClosed({QPointF(565, 665), QPointF(600, 800), QPointF(585, 960), QPointF(520, 990), QPointF(468, 830), QPointF(490, 700)}), ax);
    // A pale belly with rows of feathers.
    const QPainterPath belly = ellipse(QPointF(ax, 855), 170, 162);
    pg.shape(belly);
    for (const auto &[x, y] : {std::pair{715.0, 790.0}, std::pair{800.0, 790.0}, std::pair{885.0, 790.0},
                               std::pair{755.0, 870.0}, std::pair{845.0, 870.0}, std::pair{715.0, 945.0}, std::pair{800.0, 945.0}, std::pair{885.0, 945.0}})
        pg.line(arc(QPointF(x, y), 32, 26, 200, 140), kDetail);
    // The face: two round discs side by side, big eyes, a beak between them.
    pg.shape(circle(QPointF(ax - 125, 500), 135).united(circle(QPointF(ax + 125, 500), 135)).simplified());
    for (const double sx : {-1.0, 1.0}) {
        pg.shape(circle(QPointF(ax + sx * 125, 500), 82));
        pg.solid(circle(QPointF(ax + sx * 118, 505), 40));
        pg.painter().setPen(Qt::NoPen);   // a glint, so the eyes look alive
        pg.painter().setBrush(Qt::white);
        pg.painter().drawEllipse(QPointF(ax + sx * 118 - 12, 492), 17, 17);
    }
    pg.shape(polygon({QPointF(ax, 530), QPointF(ax + 40, 590), QPointF(ax, 650), QPointF(ax - 40, 590)}));
    // Feathered feet whose toes curl down over the front of the branch, a dark talon under each.
    for (const double sx : {-1.0, 1.0}) {
        QPainterPath foot;
        for (const double dx : {-40.0, 0.0, 40.0}) foot = foot.united(roundRect(QRectF(ax + sx * 120 + dx - 22, 985, 44, 85), 22));
        pg.shape(foot.simplified());
        for (const double dx : {-40.0, 0.0, 40.0}) {
            const QPointF tip(ax + sx * 120 + dx, 1066);
            pg.solid(polygon({tip + QPointF(-14, -4), tip + QPointF(14, -4), tip + QPointF(-4, 26)}));
        }
    }
}

} // namespace

QList<QImage> symmetry()
{
    QList<QImage> out;
    const QPointF c(800, 600);
    {   // A peacock with its tail fanned.
        Page pg(kWide, kTall, 1501);
        peacock(pg);
        out << pg.finish(); }
    {   // A snowflake.
        Page pg(kWide, kTall, 1502);
        snowflake(pg, c);
        out << pg.finish(); }
    {   // A butterfly with matching wings.
        Page pg(kWide, kTall, 1503);
        mirrorButterfly(pg, QPointF(800, 540), 600);
        out << pg.finish(); }
    {   // Tiles.
        Page pg(kWide, kTall, 1504);
        tiles(pg);
        out << pg.finish(); }
    {   // A folk-art heart with tulips.
        Page pg(kWide, kTall, 1505);
        folkHeart(pg, QPointF(800, 575));
        out << pg.finish(); }
    {   // A crown on a cushion.
        Page pg(kWide, kTall, 1506);
        crownOnCushion(pg);
        out << pg.finish(); }
    {   // An owl on a branch.
        Page pg(kWide, kTall, 1507);
        owlOnBranch(pg);
        out << pg.finish(); }
    {   // A mirrored vase with a spray of leaves on a shelf, between two
        // mirrored flowers in pots.
        Page pg(kWide, kTall, 1508);
        const double ax = 800;
        pg.shape(roundRect(QRectF(-30, 1110, 1660, 50), 20));   // the mantelpiece, running on past both sides of the page
        // A flower in a pot each side: stem, two leaves clear of the vase, a
        // many-petalled head.
        QPainterPath stem;
        stem.moveTo(330, 930);
        stem.cubicTo(300, 800, 360, 640, 330, 470);   // up into the flower's middle
        QPainterPathStroker st;
        st.setWidth(44);   // a stem wide enough to colour, drawn over the leaves' roots
        st.setCapStyle(Qt::FlatCap);
        mirrorPair(pg, leaf(QPointF(326, 820), QPointF(165, 720), 55), ax);
        mirrorPair(pg, leaf(QPointF(334, 700), QPointF(455, 600), 48), ax);
        mirrorPair(pg, st.createStroke(stem).simplified(), ax);
        const QPointF f(330, 420);
        for (int i = 0; i < 8; ++i) mirrorPair(pg, petal(f, i * 45 + 22.5, 56, 172, 46), ax);
        mirrorPair(pg, circle(f, 62), ax);
        mirrorPair(pg, polygon({QPointF(235, 930), QPointF(425, 930), QPointF(400, 1110), QPointF(260, 1110)}), ax);
        mirrorPair(pg, roundRect(QRectF(215, 890, 230, 60), 20), ax);
        // The vase stands on the shelf, its foot flat on the shelf's top.
        QPainterPath half;
        half.moveTo(ax, 330);
        half.lineTo(ax + 110, 330);
        half.cubicTo(ax + 70, 430, ax + 310, 560, ax + 280, 780);
        half.cubicTo(ax + 255, 960, ax + 130, 1000, ax + 170, 1110);
        half.lineTo(ax, 1110);
        half.closeSubpath();
        // Leaves fanned well apart above the neck, and one upright.
        for (int i = 0; i < 2; ++i) mirrorPair(pg, leaf(QPointF(ax + 20, 340), polar(QPointF(ax + 20, 340), 240, -30 - i * 30), 62), ax);
        pg.shape(leaf(QPointF(ax, 340), QPointF(ax, 85), 55));
        pg.shape(half.united(mirroredX(half, ax)).simplified());
        pg.shape(roundRect(QRectF(ax - 140, 300, 280, 56), 26));   // the rim
        // Diamonds and dots down the vase, a flower in the middle.
        for (int i = 0; i < 3; ++i) {
            const QPointF p(ax + 110 + (i == 1 ? 60 : 0), 520 + i * 200);
            mirrorPair(pg, i % 2 ? polygon({p + QPointF(0, -62), p + QPointF(40, 0), p + QPointF(0, 62), p + QPointF(-40, 0)}) : circle(p, 46), ax);
        }
        for (int k = 0; k < 6; ++k) pg.shape(leaf(polar(QPointF(ax, 720), 28, k * 60 - 90), polar(QPointF(ax, 720), 118, k * 60 - 90), 60));   // a six-petalled flower
        pg.shape(circle(QPointF(ax, 720), 38));
        QPainterPath dome;   // a low domed foot, wider than the band, standing flat on the shelf
        dome.moveTo(ax - 215, 1110);
        dome.cubicTo(ax - 205, 1005, ax + 205, 1005, ax + 215, 1110);
        dome.closeSubpath();
        pg.shape(dome);
        pg.shape(roundRect(QRectF(ax - 190, 1010, 380, 50), 24), kLine);   // a band round the foot
        out << pg.finish();
    }
    return out;
}
