/*
 * Draws the line-art pictures for the books as black outlines on white, antialiased, and hands
 * them back as 8-bit grey pages. Page owns one RGB32 image and a painter that stays active from
 * construction until finish(). Its four painting calls are an outlined white fill, a bare stroke,
 * a black fill and a grey fill, and every figure goes through them. Free helpers build
 * QPainterPaths, and the figure drawers paint them back to front, so each later white-filled shape
 * hides whatever lies under it and the drawing order decides what shows. Callers create a Page,
 * draw, may edit raw pixels through pixels(), then call finish() once to get the grey image.
 */
#include "Draw.h"

#include <QTransform>

#include <cmath>

namespace Draw {
namespace {
constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }
} // namespace

// Angles here run clockwise on screen because y grows downward: 0° points right, 90° down and 270°
// up. For example, polar((100,100), 10, 90) gives about (100,110). The arc() helper below uses
// Qt's opposite, counter-clockwise convention instead.
QPointF polar(QPointF c, double r, double deg) { return c + QPointF(r * std::cos(rad(deg)), r * std::sin(rad(deg))); }

// QTransform applies its steps to points in the reverse of the call order. A point is scaled, then
// rotated by deg, then moved to at, so a shape built around the origin lands centred on at.
QTransform placing(QPointF at, double deg, double sx, double sy)
{
    QTransform t;
    t.translate(at.x(), at.y());
    t.rotate(deg);
    t.scale(sx, sy);
    return t;
}

// The image is filled white before the painter starts, so any area no shape touches stays
// paper-white. Antialiasing is set here and set again after each pixels() call.
Page::Page(int width, int height, quint32 seed)
    : m_image(width, height, QImage::Format_RGB32), m_rng(seed)
{
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

// finish() and pixels() end the painter themselves; this check keeps a finished page from ending
// it twice.
Page::~Page()
{
    if (m_painter.isActive())
        m_painter.end();
}

// The main drawing call: a black outline over a white fill. The shape wipes out whatever was drawn
// earlier inside it and leaves one closed area to colour. Round caps and joins keep sharp corners
// from spiking past the outline.
void Page::shape(const QPainterPath &path, double pen)
{
    m_painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::white);
    m_painter.drawPath(path);
}

// Strokes only. With no brush, the inside of a closed path keeps whatever is already there.
void Page::line(const QPainterPath &path, double pen)
{
    m_painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(path);
}

// Used for pupils, nostrils and other spots that stay black rather than being coloured in.
void Page::solid(const QPainterPath &path)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Qt::black);
    m_painter.drawPath(path);
}

// grey runs from 0 (black) to 255 (white) in all three channels; the faces use 215 for soft
// cheeks.
void Page::tone(const QPainterPath &path, int grey)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(grey, grey, grey));
    m_painter.drawPath(path);
}

// Direct pixel work and an active QPainter must not overlap on one image, so the painter is ended
// first and begun again afterwards. Beginning again resets the painter's state, which is why
// antialiasing is set once more. Pen, brush, clip and any save() are lost too, and every drawing
// method sets its own pen and brush.
void Page::pixels(const std::function<void(QImage &)> &f)
{
    m_painter.end();
    f(m_image);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

// Painting is ended before the conversion so that all queued drawing is in the image; after this
// call the painter is inactive.
QImage Page::finish()
{
    m_painter.end();
    return m_image.convertToFormat(QImage::Format_Grayscale8);
}

QPainterPath circle(QPointF c, double r) { return ellipse(c, r, r); }

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

// Translating, rotating and translating back turns the path about a given point instead of about
// the origin. Positive degrees turn clockwise on screen.
QPainterPath rotated(const QPainterPath &path, QPointF about, double degrees)
{
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

// Maps x to 2·axisX − x and leaves y unchanged. With axisX 100, a point at x 30 lands at x 170.
QPainterPath mirroredX(const QPainterPath &path, double axisX)
{
    QTransform t(-1, 0, 0, 1, 2 * axisX, 0);
    return t.map(path);
}

// Walks 2·points corners, alternating outer and inner radius, each 180/points degrees on from the
// last. Five points give ten corners 36° apart. The first corner, at the given angle, is an outer
// tip.
QPainterPath star(QPointF c, double outer, double inner, int points, double degrees)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const QPointF q = polar(c, i % 2 ? inner : outer, degrees + i * 180.0 / points);
        if (i == 0) p.moveTo(q); else p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// Starts at the bottom tip, 0.9s below c. It curves up the left lobe to the notch 0.35s above c,
// then down the right lobe back to the tip; the lobes reach about 1.2s out on each side.
QPainterPath heart(QPointF c, double s)
{
    QPainterPath p;
    p.moveTo(c.x(), c.y() + 0.9 * s);
    p.cubicTo(c.x() - 1.2 * s, c.y() + 0.1 * s, c.x() - 0.9 * s, c.y() - 0.9 * s, c.x(), c.y() - 0.35 * s);
    p.cubicTo(c.x() + 0.9 * s, c.y() - 0.9 * s, c.x() + 1.2 * s, c.y() + 0.1 * s, c.x(), c.y() + 0.9 * s);
    p.closeSubpath();
    return p;
}

// One ellipse and four circles are united so their overlaps merge into a single outline with no
// inner seams, and simplified() removes leftover redundant edges. The circles take their radii
// from h, so the height depends mostly on h, not w.
QPainterPath cloud(QPointF c, double w, double h)
{
    QPainterPath p;
    p.addEllipse(c + QPointF(0, h * 0.1), w * 0.5, h * 0.38);
    p = p.united(circle(c + QPointF(-w * 0.22, -h * 0.05), h * 0.36));
    p = p.united(circle(c + QPointF(w * 0.12, -h * 0.18), h * 0.45));
    p = p.united(circle(c + QPointF(w * 0.34, h * 0.05), h * 0.32));
    p = p.united(circle(c + QPointF(-w * 0.40, h * 0.15), h * 0.28));
    return p.simplified();
}

// Builds a pointed oval from base to tip. n is the base-to-tip direction turned a right angle,
// scaled to length width as u, and the two curves bow out on either side through control points
// about u away. The drawn half-width is less than width, because a cubic only reaches part way to
// its controls: at mid-length the offset is 0.375·u + 0.375·0.9u ≈ 0.71·width, so width 10 gives
// about 7 on each side. base and tip must differ, since len divides u.
QPainterPath leaf(QPointF base, QPointF tip, double width)
{
    const QPointF d = tip - base;
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = n / len * width;
    QPainterPath p;
    p.moveTo(base);
    p.cubicTo(base + d * 0.25 + u, base + d * 0.7 + u * 0.9, tip);
    p.cubicTo(base + d * 0.7 - u * 0.9, base + d * 0.25 - u, base);
    p.closeSubpath();
    return p;
}

// A leaf lying along the ray at angle a (in polar's clockwise degrees), from radius from to radius
// to around c.
QPainterPath petal(QPointF c, double a, double from, double to, double width)
{
    return leaf(polar(c, from, a), polar(c, to, a), width);
}

QPainterPath roundRect(QRectF r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// Joins the points in order and closes back to the first one.
QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF &q : pts) {
        if (first) p.moveTo(q); else p.lineTo(q);
        first = false;
    }
    p.closeSubpath();
    return p;
}

// A closed Catmull-Rom spline turned into cubic Béziers. The curve passes through every point,
// each segment's control points come from its neighbours, and the indices wrap so the last point
// joins smoothly to the first. Fewer than three points give an empty path.
QPainterPath smoothClosed(const QList<QPointF> &pts)
{
    QPainterPath p;
    const qsizetype n = pts.size();
    if (n < 3) return p;
    p.moveTo(pts[0]);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        // For the segment p1→p2, the tangent at p1 is (p2−p0)/2 and the tangent at p2 is
        // (p3−p1)/2; a third of each gives the /6 terms.
        p.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    p.closeSubpath();
    return p;
}

// Angles here follow Qt: degrees counter-clockwise from three o'clock, with 90 at the top. Start
// 200 with span 140 sweeps through 270, the bottom, and gives a smile; start 20 with span 140
// sweeps through 90 and gives an arch. arcMoveTo puts the pen at the arc's start so no line joins
// it from the origin.
QPainterPath arc(QPointF c, double rx, double ry, double startDeg, double spanDeg)
{
    QPainterPath p;
    const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    p.arcMoveTo(r, startDeg);
    p.arcTo(r, startDeg, spanDeg);
    return p;
}

QPainterPath segment(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

// A polyline of 201 points. waves counts whole sine periods between x0 and x1, so waves 3 gives
// three crests, and phase shifts where the first crest falls.
QPainterPath wave(double y, double x0, double x1, double amp, double waves, double phase)
{
    QPainterPath p;
    const int steps = 200;
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        const double yy = y + amp * std::sin(phase + 2 * kPi * waves * i / steps);
        if (i == 0) p.moveTo(x, yy); else p.lineTo(x, yy);
    }
    return p;
}

// Draws the cheeks, then the eyes, then the mouth. mood 1 gives closed, arched eyes; any other
// mood gives open eyes. mood 2 gives an open mouth drawn as a white shape; every other mood, mood
// 1 included, gives a smile line. The eye radius has a floor of 6 and the line widths a floor of
// 5, so small faces stay readable.
void face(Page &pg, QPointF c, double s, int mood)
{
    // s: the face's radius. Eyes with a shine, a smile, soft cheeks.
    const double ex = 0.36 * s, ey = -0.08 * s, er = std::max(0.11 * s, 6.0);
    pg.tone(circle(c + QPointF(-0.55 * s, 0.22 * s), 0.16 * s), 215);
    pg.tone(circle(c + QPointF(0.55 * s, 0.22 * s), 0.16 * s), 215);
    // Each eye arch is lowered by half the eye radius, because an arch through the top of its
    // ellipse sits above the ellipse's centre.
    if (mood == 1) { // happy closed eyes
        pg.line(arc(c + QPointF(-ex, ey + er * 0.5), er * 1.2, er, 20, 140), std::max(5.0, s * 0.05));
        pg.line(arc(c + QPointF(ex, ey + er * 0.5), er * 1.2, er, 20, 140), std::max(5.0, s * 0.05));
    } else {
        for (double sx : {-1.0, 1.0}) {
            pg.solid(ellipse(c + QPointF(sx * ex, ey), er, er * 1.2));
            pg.painter().setPen(Qt::NoPen);
            pg.painter().setBrush(Qt::white);
            // The shine is drawn straight with the painter: a white disc up and to the right of
            // the pupil's centre, inside the black pupil.
            pg.painter().drawEllipse(c + QPointF(sx * ex + er * 0.3, ey - er * 0.4), er * 0.35, er * 0.35);
        }
    }
    const double w = std::max(5.0, s * 0.06);
    // The mouth is a curve closed by a straight top edge, which leaves a white area inside the
    // outline to colour.
    if (mood == 2) { // open smile
        QPainterPath m;
        m.moveTo(c + QPointF(-0.3 * s, 0.2 * s));
        m.cubicTo(c + QPointF(-0.25 * s, 0.55 * s), c + QPointF(0.25 * s, 0.55 * s), c + QPointF(0.3 * s, 0.2 * s));
        m.closeSubpath();
        pg.shape(m, w);
    } else {
        pg.line(arc(c + QPointF(0, 0.12 * s), 0.28 * s, 0.22 * s, 200, 140), w);
    }
}

void flower(Page &pg, QPointF c, double r, int petals, int style, double rot)
{
    // petals sets the angular step, so 8 petals sit 45° apart; rot turns the whole ring.
    const double step = 360.0 / petals;
    // Style 1 draws round petals, then a centre disc over their inner halves. Style 2 draws an
    // outer ring of long petals set half a step round, then a shorter ring on top. Any other style
    // draws a daisy of single pointed petals. Each centre is drawn last to hide the petal roots.
    if (style == 1) { // round petals
        for (int i = 0; i < petals; ++i)
            pg.shape(circle(polar(c, r * 0.62, rot + i * step), r * 0.42));
        pg.shape(circle(c, r * 0.42));
    } else if (style == 2) { // two rings of pointed petals
        for (int i = 0; i < petals; ++i)
            pg.shape(petal(c, rot + i * step + step / 2, r * 0.2, r, r * 0.28));
        for (int i = 0; i < petals; ++i)
            pg.shape(petal(c, rot + i * step, r * 0.2, r * 0.75, r * 0.22));
        pg.shape(circle(c, r * 0.3));
    } else { // daisy
        for (int i = 0; i < petals; ++i)
            pg.shape(petal(c, rot + i * step, r * 0.25, r, r * 0.3));
        pg.shape(circle(c, r * 0.35));
    }
}

// The stem is a narrow closed shape rather than a stroke, so it is an area that can be filled. It
// reaches 30 below groundY so that ground drawn later can hide its foot. The leaves are drawn over
// the stem, and the flower head over its top.
void stemFlower(Page &pg, QPointF head, double groundY, double r, int petals, int style)
{
    QPainterPath stem;
    // The stem is 18 wide at the head, and both sides bow out to the left part way down.
    stem.moveTo(head.x() - 9, groundY + 30);
    stem.cubicTo(head.x() - 25, (head.y() + groundY) / 2, head.x() - 9, head.y(), head.x() - 9, head.y());
    stem.lineTo(head.x() + 9, head.y());
    stem.cubicTo(head.x() + 9, head.y(), head.x() - 7, (head.y() + groundY) / 2, head.x() + 9, groundY + 30);
    stem.closeSubpath();
    pg.shape(stem, 8);
    // The leaves sit 60% of the way from the head down to groundY; the second is a little lower
    // and points the other way.
    const double ly = head.y() + (groundY - head.y()) * 0.6;
    pg.shape(leaf(QPointF(head.x() - 8, ly), QPointF(head.x() - r * 1.1, ly - r * 0.6), r * 0.22), 8);
    pg.shape(leaf(QPointF(head.x() + 6, ly + r * 0.3), QPointF(head.x() + r * 1.1, ly - r * 0.2), r * 0.22), 8);
    flower(pg, head, r, petals, style);
}

void sun(Page &pg, QPointF c, double r, bool withFace)
{
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30.0;
        // Twelve thin triangles, one every 30°, each spreading ±9° at radius 1.15r and meeting at
        // a tip at 1.6r. They start outside the disc, so each ray is its own small area.
        pg.shape(polygon({polar(c, r * 1.15, a - 9), polar(c, r * 1.6, a), polar(c, r * 1.15, a + 9)}));
    }
    pg.shape(circle(c, r));
    if (withFace)
        face(pg, c, r * 0.8, 1);
}

void cloudShape(Page &pg, QPointF c, double w, double h) { pg.shape(cloud(c, w, h)); }

// Adds two sine waves whose phases come from seed; the weights 0.6 and 0.4 keep the curve within
// amp of y. For the same arguments it gives the hill line that hills() draws, so callers can use
// it to place things on the hills.
double hillsY(const Page &pg, double x, double y, double amp, int seed)
{
    const double w = pg.width(), ph = seed * 1.7;
    return y - amp * (0.6 * std::sin(ph + x / w * 5.0) + 0.4 * std::sin(ph * 2 + x / w * 11.0));
}

// The ground is one closed shape running from the hill line down past the bottom of the page and
// 20 beyond each side. Its outline never shows along the page edges, and it hides everything drawn
// earlier below the hills.
void hills(Page &pg, double y, double amp, int seed)
{
    QPainterPath p;
    const double w = pg.width();
    p.moveTo(-20, y);
    for (int i = 0; i <= 100; ++i) {
        const double x = w * i / 100.0;
        p.lineTo(x, hillsY(pg, x, y, amp, seed));
    }
    p.lineTo(w + 20, y);
    p.lineTo(w + 20, pg.height() + 20);
    p.lineTo(-20, pg.height() + 20);
    p.closeSubpath();
    pg.shape(p);
}

// Draws the optional sun, then a cloud, then the hills, so the hills cover anything low that was
// drawn before them. Positions are fixed in pixels: the sun sits 190 in from the right edge at a
// height of 180.
void scene(Page &pg, double groundY, int seed, bool sunOn)
{
    if (sunOn) sun(pg, QPointF(pg.width() - 190, 180), 95);
    cloudShape(pg, QPointF(260, 170), 360, 170);
    hills(pg, groundY, 35, seed);
}

// Each tuft is three open strokes: a tall middle blade and two leaning ones. Its foot falls
// between y and 60 above the bottom of the page, at a position taken from pg.rand.
void grassTufts(Page &pg, double y, int count)
{
    for (int i = 0; i < count; ++i) {
        const double x = pg.rand(40, pg.width() - 40);
        const double yy = y + pg.rand(0, pg.height() - y - 60);
        QPainterPath g;
        g.moveTo(x - 20, yy);
        g.lineTo(x - 12, yy - 28);
        g.moveTo(x, yy);
        g.lineTo(x, yy - 36);
        g.moveTo(x + 20, yy);
        g.lineTo(x + 12, yy - 28);
        pg.line(g, 6);
    }
}

void starShape(Page &pg, QPointF c, double r, bool withFace)
{
    QPainterPath s = star(c, r, r * 0.5, 5);
    pg.painter().setPen(QPen(Qt::black, kLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pg.shape(s);
    if (withFace)
        face(pg, c + QPointF(0, r * 0.1), r * 0.45, 0);
}

void heartShape(Page &pg, QPointF c, double size) { pg.shape(heart(c, size)); }

// The trunk is a tapering quadrilateral 0.55h tall; the cloud crown drawn after it hides the
// trunk's top.
void tree(Page &pg, QPointF base, double h)
{
    pg.shape(polygon({base + QPointF(-h * 0.07, 0), base + QPointF(-h * 0.05, -h * 0.55),
                      base + QPointF(h * 0.05, -h * 0.55), base + QPointF(h * 0.07, 0)}));
    pg.shape(cloud(base + QPointF(0, -h * 0.7), h * 0.75, h * 0.55));
}

// Every part is built around the origin with the body upright, then passed through M, the
// placing() transform for c and rot. For each side, m either keeps x or mirrors it, so one set of
// coordinates serves both wings.
void butterfly(Page &pg, QPointF c, double s, double rot, int style)
{
    // Built upright around the origin, then turned.
    QTransform t = placing(c, rot);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    QPainterPath upper, lower;
    upper.moveTo(0, -0.05 * s);
    upper.cubicTo(0.3 * s, -0.9 * s, 1.1 * s, -1.0 * s, 0.95 * s, -0.45 * s);
    upper.cubicTo(0.9 * s, -0.1 * s, 0.5 * s, 0.05 * s, 0, 0.02 * s);
    upper.closeSubpath();
    lower.moveTo(0, 0.02 * s);
    lower.cubicTo(0.6 * s, 0.05 * s, 0.85 * s, 0.45 * s, 0.6 * s, 0.7 * s);
    lower.cubicTo(0.4 * s, 0.9 * s, 0.1 * s, 0.6 * s, 0, 0.15 * s);
    lower.closeSubpath();
    const double pen = std::max(6.0, s * 0.03);
    // The lower wing is drawn before the upper so the upper overlaps it; the body, drawn at the
    // end, covers both wing roots.
    for (double side : {1.0, -1.0}) {
        QTransform m;
        m.scale(side, 1);
        pg.shape(M(m.map(lower)), pen);
        pg.shape(M(m.map(upper)), pen);
        // Decoration by style: 0 is plain and 1 adds two spots per wing. 2 adds those spots plus
        // four small dots. 3 adds inner wings and four edge dots, plus the same four small dots,
        // because the style ≥ 2 block also runs for it.
        if (style == 3) {
            // Wings within the wings, and a row of dots along the edge.
            QTransform in = m;
            in.translate(0.08 * s, 0);
            in.scale(0.62, 0.62);
            pg.shape(M(in.map(upper)), pen * 0.8);
            pg.shape(M(in.map(lower)), pen * 0.8);
            for (int k = 0; k < 4; ++k)
                pg.shape(M(m.map(circle(QPointF((0.5 + k * 0.13) * s, (-0.78 + k * 0.09) * s), 0.05 * s))), pen * 0.8);
        } else if (style >= 1) {
            pg.shape(M(m.map(circle(QPointF(0.6 * s, -0.45 * s), 0.18 * s))), pen * 0.8);
            pg.shape(M(m.map(circle(QPointF(0.42 * s, 0.42 * s), 0.12 * s))), pen * 0.8);
        }
        if (style >= 2) {
            pg.shape(M(m.map(circle(QPointF(0.6 * s, -0.45 * s), 0.08 * s))), pen * 0.8);
            pg.shape(M(m.map(circle(QPointF(0.3 * s, -0.2 * s), 0.07 * s))), pen * 0.8);
            pg.shape(M(m.map(circle(QPointF(0.85 * s, -0.7 * s), 0.07 * s))), pen * 0.8);
            pg.shape(M(m.map(circle(QPointF(0.25 * s, 0.25 * s), 0.06 * s))), pen * 0.8);
        }
        // The antenna is built already on its side (side multiplies x), so it does not go through
        // m.
        QPainterPath ant;
        ant.moveTo(side * 0.03 * s, -0.25 * s);
        ant.quadTo(side * 0.1 * s, -0.6 * s, side * 0.3 * s, -0.75 * s);
        pg.line(M(ant), pen * 0.8);
        pg.shape(M(circle(QPointF(side * 0.3 * s, -0.75 * s), 0.05 * s)), pen * 0.8);
    }
    pg.shape(M(ellipse(QPointF(0, 0.1 * s), 0.08 * s, 0.42 * s)), pen);
    pg.shape(M(circle(QPointF(0, -0.32 * s), 0.1 * s)), pen);
}

// The string is drawn first so the knot and the balloon cover its top end. The shine is an arc
// from 110° to 160° in Qt angles, towards the upper left.
void balloon(Page &pg, QPointF c, double r, QPointF stringEnd)
{
    QPainterPath s;
    s.moveTo(c + QPointF(0, r * 1.25));
    s.cubicTo(c + QPointF(-r * 0.3, r * 1.6), stringEnd + QPointF(r * 0.3, -r * 0.5), stringEnd);
    pg.line(s, 5);
    pg.shape(polygon({c + QPointF(0, r * 1.1), c + QPointF(-r * 0.15, r * 1.3), c + QPointF(r * 0.15, r * 1.3)}), 7);
    pg.shape(ellipse(c, r, r * 1.15));
    pg.line(arc(c, r * 0.7, r * 0.8, 110, 50), 7);
}

// The cup is drawn first, and its pleat lines are inset 6 at the top and bottom. The icing drawn
// after it covers the cup's upper edge, then come a cherry on top and a face on the icing.
void cupcake(Page &pg, QPointF c, double s)
{
    QPainterPath cup = polygon({c + QPointF(-s, 0), c + QPointF(s, 0), c + QPointF(s * 0.75, s * 1.1), c + QPointF(-s * 0.75, s * 1.1)});
    pg.shape(cup);
    for (int i = -2; i <= 2; ++i)
        pg.line(segment(c + QPointF(i * s * 0.33, 6), c + QPointF(i * s * 0.25, s * 1.1 - 6)));
    QPainterPath icing;
    icing.moveTo(c + QPointF(-s * 1.1, 0));
    icing.cubicTo(c + QPointF(-s * 1.3, -s * 0.8), c + QPointF(-s * 0.4, -s * 0.7), c + QPointF(-s * 0.3, -s * 0.9));
    icing.cubicTo(c + QPointF(-s * 0.2, -s * 1.5), c + QPointF(s * 0.5, -s * 1.4), c + QPointF(s * 0.4, -s * 0.9));
    icing.cubicTo(c + QPointF(s * 1.0, -s * 0.9), c + QPointF(s * 1.4, -s * 0.4), c + QPointF(s * 1.1, 0));
    icing.closeSubpath();
    pg.shape(icing);
    pg.shape(circle(c + QPointF(s * 0.05, -s * 1.45), s * 0.22));
    face(pg, c + QPointF(0, -s * 0.4), s * 0.45, 0);
}

// The bands are half-discs drawn from the largest radius inwards, each smaller one filled white
// over the last, which leaves rings band wide. With r 300, band 40 and 3 bands, the radii are 300,
// 260 and 220: two rings 40 wide and a white half-disc of radius 220 in the middle.
void rainbow(Page &pg, QPointF c, double r, double band, int bands)
{
    for (int i = 0; i < bands; ++i) {
        const double rr = r - i * band;
        QPainterPath p;
        p.moveTo(c.x() - rr, c.y());
        // Starting at the left end, a span of −180 runs clockwise over the top to the right end,
        // and closing the path adds the straight base.
        p.arcTo(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), 180, -180);
        p.closeSubpath();
        pg.shape(p);
    }
}

// s is the head radius, and the body centre lies 1.35s below the head. Parts are drawn back to
// front: tails and other back parts, then body and legs, ears, head, face and nose. Fish, turtle
// and duck have their own full drawings and return early, while owl, chick and penguin share a
// round-bird build. Frog, elephant, pig and dog also return before the shared nose, and any kind
// not named elsewhere falls through to the generic body and a plain head.
void animal(Page &pg, Animal kind, QPointF c, double s)
{
    // s: head radius. The body sits below the head.
    const QPointF head = c;
    const QPointF body = c + QPointF(0, s * 1.35);
    // The outline width, never below 7.
    const double L = std::max(7.0, s * 0.055);
    using A = Animal;
    // Two-ring ears: an outer circle and an inner one at 55% of its radius. Both are drawn before
    // the head, which then covers their lower parts.
    auto ears = [&](double dx, double dy, double r) {
        for (double sx : {-1.0, 1.0}) {
            pg.shape(circle(head + QPointF(sx * dx * s, dy * s), r * s), L);
            pg.shape(circle(head + QPointF(sx * dx * s, dy * s), r * 0.55 * s), L * 0.8);
        }
    };
    auto legs = [&](double spread) {
        for (double sx : {-1.0, 1.0})
            pg.shape(ellipse(body + QPointF(sx * spread * s, s * 0.75), s * 0.3, s * 0.2), L);
    };
    switch (kind) {
    // Drawn back to front: tail, top fin, body, a gill line, side fin, then the face near the left
    // end of the body.
    case A::Fish: {
        QPainterPath tail = polygon({head + QPointF(s * 1.1, 0), head + QPointF(s * 1.8, -s * 0.7), head + QPointF(s * 1.8, s * 0.7)});
        pg.shape(tail, L);
        pg.shape(petal(head + QPointF(s * 0.2, -s * 0.6), -80, 0, s * 0.6, s * 0.25), L);
        pg.shape(ellipse(head + QPointF(s * 0.2, 0), s * 1.2, s * 0.8), L);
        pg.line(arc(head + QPointF(-s * 0.3, 0), s * 0.35, s * 0.7, -70, 140), L * 0.8);
        pg.shape(leaf(head + QPointF(s * 0.3, s * 0.1), head + QPointF(s * 0.7, s * 0.4), s * 0.12), L * 0.8);
        face(pg, head + QPointF(-s * 0.6, -s * 0.05), s * 0.35, 0);
        return;
    }
    // The legs and head go first, then the dome of the shell over their inner parts, then a plate
    // on the shell; the face sits on the head at the left.
    case A::Turtle: {
        for (double sx : {-1.0, 1.0})
            pg.shape(ellipse(head + QPointF(sx * s * 0.9, s * 0.6), s * 0.28, s * 0.22), L);
        pg.shape(circle(head + QPointF(-s * 1.5, -s * 0.1), s * 0.45), L);
        QPainterPath shell;
        shell.moveTo(head + QPointF(-s * 1.3, s * 0.5));
        shell.cubicTo(head + QPointF(-s * 1.2, -s * 1.2), head + QPointF(s * 1.2, -s * 1.2), head + QPointF(s * 1.3, s * 0.5));
        shell.closeSubpath();
        pg.shape(shell, L);
        pg.shape(polygon({head + QPointF(-s * 0.4, -s * 0.1), head + QPointF(0, -s * 0.45), head + QPointF(s * 0.4, -s * 0.1),
                          head + QPointF(s * 0.25, s * 0.35), head + QPointF(-s * 0.25, s * 0.35)}), L * 0.8);
        face(pg, head + QPointF(-s * 1.55, -s * 0.15), s * 0.3, 0);
        return;
    }
    case A::Duck: {
        // Seen from the side, swimming to the left: a boat-shaped body with a
        // tail flicked up, a round head, a long flat bill.
        const QPointF b = head + QPointF(s * 0.45, s * 0.95);
        QPainterPath body;
        body.moveTo(b + QPointF(-s * 1.2, -s * 0.1));
        body.cubicTo(b + QPointF(-s * 1.2, s * 0.8), b + QPointF(s * 1.0, s * 0.8), b + QPointF(s * 1.2, s * 0.2));
        body.lineTo(b + QPointF(s * 1.55, -s * 0.55));
        body.cubicTo(b + QPointF(s * 1.0, -s * 0.3), b + QPointF(s * 0.5, -s * 0.5), b + QPointF(0, -s * 0.45));
        body.cubicTo(b + QPointF(-s * 0.6, -s * 0.45), b + QPointF(-s * 1.2, -s * 0.5), b + QPointF(-s * 1.2, -s * 0.1));
        body.closeSubpath();
        pg.shape(body, L);
        QPainterPath wing;
        wing.moveTo(b + QPointF(-s * 0.4, -s * 0.05));
        wing.cubicTo(b + QPointF(-s * 0.2, s * 0.45), b + QPointF(s * 0.7, s * 0.4), b + QPointF(s * 0.95, -s * 0.1));
        wing.cubicTo(b + QPointF(s * 0.5, s * 0.0), b + QPointF(0, -s * 0.15), b + QPointF(-s * 0.4, -s * 0.05));
        wing.closeSubpath();
        pg.shape(wing, L * 0.8);
        QPainterPath bill;
        bill.moveTo(head + QPointF(-s * 0.45, -s * 0.02));
        bill.cubicTo(head + QPointF(-s * 1.1, -s * 0.12), head + QPointF(-s * 1.4, s * 0.08), head + QPointF(-s * 1.22, s * 0.24));
        bill.cubicTo(head + QPointF(-s * 1.0, s * 0.34), head + QPointF(-s * 0.65, s * 0.34), head + QPointF(-s * 0.4, s * 0.28));
        bill.closeSubpath();
        pg.shape(bill, L);
        pg.line(segment(head + QPointF(-s * 1.25, s * 0.14), head + QPointF(-s * 0.55, s * 0.15)), L * 0.8);
        pg.shape(circle(head, s * 0.62), L);
        pg.solid(ellipse(head + QPointF(-s * 0.15, -s * 0.12), s * 0.09, s * 0.12));
        pg.tone(circle(head + QPointF(s * 0.12, s * 0.2), s * 0.12), 215);
        QPainterPath tuft;
        tuft.moveTo(head + QPointF(0, -s * 0.6));
        tuft.cubicTo(head + QPointF(-s * 0.1, -s * 0.95), head + QPointF(s * 0.3, -s * 0.95), head + QPointF(s * 0.2, -s * 0.75));
        pg.line(tuft, L);
        return;
    }
    default: break;
    }
    // Back parts.
    if (kind == A::Pig) {
        // A curly tail: a small spiral.
        QPainterPath tail;
        // The spiral has 41 points. The angle drops 18° a step from 180°, 720° in all (two turns),
        // while the radius shrinks from 0.28s to 0.08s.
        const QPointF t = body + QPointF(s * 1.25, -s * 0.1);
        tail.moveTo(body + QPointF(s * 0.95, s * 0.1));
        for (int i = 0; i <= 40; ++i) {
            const double a = 180 - i * 18, r = s * (0.28 - i * 0.005);
            tail.lineTo(polar(t, r, a));
        }
        pg.line(tail, L);
    }
    // Cat, dog and lion tails are a thick black stroke with a thinner white stroke down the
    // middle, which leaves a hollow tube to colour; the mouse tail is a single line.
    if (kind == A::Cat || kind == A::Dog || kind == A::Lion || kind == A::Mouse) {
        QPainterPath tail;
        tail.moveTo(body + QPointF(s * 0.7, s * 0.3));
        tail.cubicTo(body + QPointF(s * 1.5, s * 0.3), body + QPointF(s * 1.3, -s * 0.8), body + QPointF(s * 1.6, -s * 0.9));
        pg.line(tail, kind == A::Mouse ? L : L * 2.2);
        if (kind == A::Cat || kind == A::Dog || kind == A::Lion) {
            QPainterPath inner = tail;
            pg.painter().setPen(QPen(Qt::white, L * 0.6, Qt::SolidLine, Qt::RoundCap));
            pg.painter().setBrush(Qt::NoBrush);
            pg.painter().drawPath(inner);
        }
        if (kind == A::Lion)
            pg.shape(ellipse(body + QPointF(s * 1.6, -s * 0.95), s * 0.16, s * 0.22), L);
    }
    if (kind == A::Bunny) pg.shape(circle(body + QPointF(s * 0.75, s * 0.35), s * 0.28), L);
    // Two rings of 14 petals, the second set half a step round (about 12.9°). The outer ring
    // reaches 1.7s and is drawn first; the inner ring reaches 1.4s and lies on top. The head drawn
    // later covers the petal roots, which start at 0.5s.
    if (kind == A::Lion)
        for (int ring = 0; ring < 2; ++ring)
            for (int i = 0; i < 14; ++i) {
                const double a = i * 360.0 / 14 + ring * 360.0 / 28;
                pg.shape(leaf(polar(head, s * 0.5, a), polar(head, s * (ring ? 1.4 : 1.7), a), s * 0.3), L);
            }
    // Feet, the owl's ear tufts and the body go first, the wings after the body, then eyes, face
    // and beak on top. Here the head is the upper part of the body, not a separate circle.
    if (kind == A::Owl || kind == A::Chick || kind == A::Penguin) {
        // Round bird: one body, wings, feet.
        const QPointF b = head + QPointF(0, s * 0.9);
        for (double sx : {-1.0, 1.0})
            pg.shape(ellipse(b + QPointF(sx * s * 0.35, s * 1.25), s * 0.28, s * 0.14), L);
        if (kind == A::Owl)
            for (double sx : {-1.0, 1.0})
                pg.shape(polygon({head + QPointF(sx * s * 0.35, -s * 0.1), head + QPointF(sx * s * 0.8, -s * 0.95), head + QPointF(sx * s * 0.9, s * 0.1)}), L);
        pg.shape(ellipse(b, s * 1.05, s * 1.3), L);
        if (kind == A::Penguin)
            pg.shape(ellipse(b + QPointF(0, s * 0.2), s * 0.7, s * 1.0), L);
        // The owl's chest feathers are three rows of small arcs, 3, 2 and 3 across. The offset (2
        // − i%2)/2 centres each row, giving x steps of −1, 0, 1 or −0.5, 0.5 times 0.35s.
        if (kind == A::Owl)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3 - (i % 2); ++j)
                    pg.line(arc(b + QPointF((j - (2 - (i % 2)) / 2.0) * s * 0.35, s * (0.2 + i * 0.28)), s * 0.14, s * 0.1, 200, 140), L * 0.8);
        // Each wing is tilted 20° about its own centre.
        for (double sx : {-1.0, 1.0})
            pg.shape(rotated(ellipse(b + QPointF(sx * s * 1.0, s * 0.1), s * 0.25, s * 0.6), b + QPointF(sx * s * 1.0, s * 0.1), -sx * 20), L);
        if (kind == A::Owl) {
            for (double sx : {-1.0, 1.0}) pg.shape(circle(head + QPointF(sx * s * 0.38, -s * 0.05), s * 0.34), L);
        }
        if (kind == A::Chick) {
            pg.shape(leaf(head + QPointF(0, -s * 0.8), head + QPointF(-s * 0.2, -s * 1.3), s * 0.1), L * 0.8);
            pg.shape(leaf(head + QPointF(0, -s * 0.8), head + QPointF(s * 0.2, -s * 1.3), s * 0.1), L * 0.8);
        }
        face(pg, head + QPointF(0, -s * 0.05), s * 0.75, 0);
        pg.shape(polygon({head + QPointF(-s * 0.15, s * 0.15), head + QPointF(s * 0.15, s * 0.15), head + QPointF(0, s * 0.4)}), L * 0.8);
        return;
    }
    // Body and legs: each animal its own build.
    if (kind == A::Pig) {
        // Trotters with a split hoof.
        for (double sx : {-1.0, 1.0}) {
            // Each trotter is a rounded box with a short line up from its bottom edge for the
            // split hoof; the body drawn after them covers their tops.
            const QRectF hoof(body.x() + sx * s * 0.6 - s * 0.22, body.y() + s * 0.5, s * 0.44, s * 0.4);
            pg.shape(roundRect(hoof, s * 0.12), L);
            pg.line(segment(QPointF(hoof.center().x(), hoof.bottom() - s * 0.15), QPointF(hoof.center().x(), hoof.bottom())), L * 0.8);
        }
        pg.shape(ellipse(body, s * 1.2, s * 0.8), L);
    } else if (kind == A::Bunny) {
        // Long feet, a pear-shaped body.
        for (double sx : {-1.0, 1.0})
            pg.shape(ellipse(body + QPointF(sx * s * 0.5, s * 0.85), s * 0.42, s * 0.18), L);
        pg.shape(ellipse(body + QPointF(0, s * 0.05), s * 0.75, s * 0.85), L);
        pg.shape(ellipse(body + QPointF(0, s * 0.2), s * 0.42, s * 0.5), L * 0.8);
    } else if (kind == A::Mouse) {
        legs(0.4);
        pg.shape(ellipse(body + QPointF(0, s * 0.05), s * 0.7, s * 0.8), L);
        pg.shape(ellipse(body + QPointF(0, s * 0.15), s * 0.38, s * 0.5), L * 0.8);
    } else if (kind == A::Bear) {
        // Big paws with pads.
        for (double sx : {-1.0, 1.0}) {
            const QPointF paw = body + QPointF(sx * s * 0.6, s * 0.75);
            pg.shape(ellipse(paw, s * 0.36, s * 0.26), L);
            pg.solid(ellipse(paw + QPointF(0, s * 0.04), s * 0.12, s * 0.08));
            for (int k = -1; k <= 1; ++k) pg.solid(circle(paw + QPointF(k * s * 0.13, -s * 0.1), s * 0.045));
        }
        pg.shape(ellipse(body, s * 1.05, s * 0.95), L);
        pg.shape(ellipse(body + QPointF(0, s * 0.1), s * 0.6, s * 0.6), L * 0.8);
    } else if (kind == A::Elephant) {
        legs(0.55);
        pg.shape(ellipse(body, s * 1.15, s * 0.95), L);
        for (double sx : {-1.0, 1.0})
            pg.shape(ellipse(head + QPointF(sx * s * 0.95, s * 0.05), s * 0.6, s * 0.75), L);
    } else if (kind == A::Sheep) {
        legs(0.55);
        QPainterPath wool;
        // Twelve circles, one every 30° round an ellipse, are united into one fleece outline, with
        // a plain patch on top.
        for (int i = 0; i < 12; ++i)
            wool = wool.united(circle(body + QPointF(std::cos(rad(i * 30)) * s * 0.9, std::sin(rad(i * 30)) * s * 0.6), s * 0.35));
        pg.shape(wool.simplified(), L);
        pg.shape(ellipse(body, s * 0.7, s * 0.45), L * 0.8);
    } else if (kind == A::Frog) {
        legs(0.55);
        pg.shape(ellipse(body + QPointF(0, -s * 0.2), s * 1.1, s * 0.8), L);
        pg.shape(ellipse(body + QPointF(0, -s * 0.1), s * 0.65, s * 0.5), L * 0.8);
    } else {
        // The generic build, used by cat, dog and lion and by any other kind that reaches here;
        // cats get a narrower body.
        legs(kind == A::Cat ? 0.45 : 0.55);
        const double bw = kind == A::Cat ? 0.72 : 0.9;
        pg.shape(ellipse(body, s * bw, s * 0.85), L);
        pg.shape(ellipse(body + QPointF(0, s * 0.1), s * bw * 0.55, s * 0.55), L * 0.8);
        if (kind == A::Dog) {
            // A patch on the side and a collar with a tag.
            pg.shape(ellipse(body + QPointF(-s * 0.62, -s * 0.1), s * 0.2, s * 0.3), L * 0.8);
            pg.shape(roundRect(QRectF(head.x() - s * 0.6, head.y() + s * 0.85, s * 1.2, s * 0.22), s * 0.1), L);
            pg.shape(circle(head + QPointF(0, s * 1.2), s * 0.15), L * 0.8);
        }
    }
    // Ears behind the head.
    switch (kind) {
    // These ears are drawn before the head circle so that it covers their bases.
    case A::Cat:
        for (double sx : {-1.0, 1.0}) {
            pg.shape(polygon({head + QPointF(sx * s * 0.25, -s * 0.85), head + QPointF(sx * s * 0.75, -s * 1.35), head + QPointF(sx * s * 0.9, -s * 0.45)}), L);
        }
        break;
    case A::Bear: case A::Lion: ears(0.7, -0.72, 0.3); break;
    case A::Mouse: ears(0.8, -0.75, 0.5); break;
    case A::Bunny:
        for (double sx : {-1.0, 1.0}) {
            pg.shape(ellipse(head + QPointF(sx * s * 0.4, -s * 1.4), s * 0.28, s * 0.85), L);
            pg.shape(ellipse(head + QPointF(sx * s * 0.4, -s * 1.35), s * 0.13, s * 0.6), L * 0.8);
        }
        break;
    default: break;
    }
    // A frog has no round head. The eye bumps go first, then a wide head that covers their lower
    // halves, then pupils, a wide mouth and cheeks.
    if (kind == A::Frog) {
        for (double sx : {-1.0, 1.0})
            pg.shape(circle(head + QPointF(sx * s * 0.5, -s * 0.75), s * 0.38), L);
        pg.shape(ellipse(head, s * 1.1, s * 0.8), L);
        for (double sx : {-1.0, 1.0}) {
            pg.solid(circle(head + QPointF(sx * s * 0.5, -s * 0.75), s * 0.15));
        }
        pg.line(arc(head + QPointF(0, s * 0.05), s * 0.6, s * 0.4, 200, 140), L);
        pg.tone(circle(head + QPointF(-s * 0.7, s * 0.2), s * 0.15), 215);
        pg.tone(circle(head + QPointF(s * 0.7, s * 0.2), s * 0.15), 215);
        return;
    }
    // The shared round head, drawn over the ears, the mane and the top of the body.
    pg.shape(circle(head, s), L);
    // Whiskers: three lines on each side, fanning out.
    if (kind == A::Cat || kind == A::Mouse) {
        for (double sx : {-1.0, 1.0})
            for (int k = -1; k <= 1; ++k)
                pg.line(segment(head + QPointF(sx * s * 0.45, s * 0.25 + k * s * 0.08), head + QPointF(sx * s * 1.15, s * 0.15 + k * s * 0.2)), L * 0.7);
    }
    // The face is drawn before the trunk so the trunk covers the mouth. The trunk is its centre
    // line stroked to an outline 0.36s wide, which gives one area to fill.
    if (kind == A::Elephant) {
        // A long trunk hanging down and curling up at the tip, with wrinkles.
        QPainterPath mid;
        mid.moveTo(head + QPointF(0, s * 0.15));
        mid.cubicTo(head + QPointF(0, s * 1.1), head + QPointF(s * 0.3, s * 1.5), head + QPointF(s * 0.85, s * 1.2));
        mid.quadTo(head + QPointF(s * 1.1, s * 1.0), head + QPointF(s * 1.05, s * 0.7));
        QPainterPathStroker stroker;
        stroker.setWidth(s * 0.36);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        face(pg, head + QPointF(0, -s * 0.25), s * 0.8, 0);
        pg.shape(stroker.createStroke(mid).simplified(), L);
        // Wrinkles at 22%, 32%, 42% and 52% along the trunk line. angleAtPercent counts
        // counter-clockwise, so it is negated for polar(), and ±90 gives the two ends of a 0.28s
        // line across the 0.36s-wide trunk.
        for (int k = 1; k <= 4; ++k) {
            const double t = 0.12 + k * 0.1;
            const QPointF p = mid.pointAtPercent(t);
            const double a = mid.angleAtPercent(t);
            pg.line(segment(polar(p, s * 0.14, -a + 90), polar(p, s * 0.14, -a - 90)), L * 0.8);
        }
        // Tusks either side of the trunk.
        for (double sx : {-1.0, 1.0})
            pg.shape(leaf(head + QPointF(sx * s * 0.3, s * 0.55), head + QPointF(sx * s * 0.55, s * 0.95), s * 0.08), L * 0.8);
        return;
    }
    if (kind == A::Sheep)
        pg.shape(cloud(head + QPointF(0, -s * 0.75), s * 1.1, s * 0.5), L);
    if (kind == A::Cat)
        for (int k = -1; k <= 1; ++k)
            pg.line(segment(head + QPointF(k * s * 0.22, -s * 0.95), head + QPointF(k * s * 0.18, -s * 0.7)), L);
    if (kind == A::Pig) {
        // Ears folded forward over the top of the head.
        for (double sx : {-1.0, 1.0})
            pg.shape(polygon({head + QPointF(sx * s * 0.25, -s * 0.9), head + QPointF(sx * s * 0.95, -s * 0.75),
                              head + QPointF(sx * s * 0.75, -s * 0.3)}), L);
        // The face is placed before the snout so the snout covers its mouth line; the pig returns
        // before the shared nose.
        face(pg, head + QPointF(0, -s * 0.15), s * 0.85, 0);
        pg.shape(ellipse(head + QPointF(0, s * 0.3), s * 0.35, s * 0.25), L);
        pg.solid(ellipse(head + QPointF(-s * 0.12, s * 0.3), s * 0.06, s * 0.09));
        pg.solid(ellipse(head + QPointF(s * 0.12, s * 0.3), s * 0.06, s * 0.09));
        return;
    }
    if (kind == A::Dog)   // a patch round one eye
        pg.shape(ellipse(head + QPointF(s * 0.32, -s * 0.12), s * 0.3, s * 0.28), L * 0.8);
    face(pg, head, s * 0.85, 0);
    // Muzzle and nose.
    if (kind == A::Dog) {
        // The muzzle is drawn after the face and covers its mouth, so the dog gets its own nose
        // and mouth. Its ears come last, hanging over the sides of the head, and it returns before
        // the shared nose.
        pg.shape(ellipse(head + QPointF(0, s * 0.42), s * 0.45, s * 0.3), L * 0.8);
        pg.solid(ellipse(head + QPointF(0, s * 0.3), s * 0.16, s * 0.11));
        pg.line(segment(head + QPointF(0, s * 0.38), head + QPointF(0, s * 0.52)), L * 0.8);
        pg.line(arc(head + QPointF(0, s * 0.47), s * 0.22, s * 0.12, 200, 140), L * 0.8);
        // Floppy ears hanging down the sides of the head.
        for (double sx : {-1.0, 1.0}) {
            QPainterPath ear;
            ear.moveTo(head + QPointF(sx * s * 0.45, -s * 0.85));
            ear.cubicTo(head + QPointF(sx * s * 1.35, -s * 0.9), head + QPointF(sx * s * 1.4, s * 0.6), head + QPointF(sx * s * 1.05, s * 0.65));
            ear.cubicTo(head + QPointF(sx * s * 0.8, s * 0.7), head + QPointF(sx * s * 0.75, -s * 0.2), head + QPointF(sx * s * 0.45, -s * 0.85));
            ear.closeSubpath();
            pg.shape(ear, L);
        }
        return;
    }
    if (kind == A::Bear || kind == A::Lion)
        pg.shape(ellipse(head + QPointF(0, s * 0.32), s * 0.32, s * 0.22), L * 0.8);
    if (kind == A::Bunny) {
        // Buck teeth under a little nose.
        pg.shape(roundRect(QRectF(head.x() - s * 0.12, head.y() + s * 0.33, s * 0.24, s * 0.2), s * 0.04), L * 0.8);
        pg.line(segment(head + QPointF(0, s * 0.33), head + QPointF(0, s * 0.52)), L * 0.7);
    }
    // The shared small black nose for the kinds that reach this point.
    pg.solid(ellipse(head + QPointF(0, s * 0.22), s * 0.1, s * 0.07));
}

// Fills region with a white outline first, then clips to it and draws parallel lines at the given
// angle, spacing apart. Last it redraws the outline so the stripe ends do not thin the border.
// reach is half the bounding box's diagonal plus pen, so the lines cross the whole region at any
// angle. With a 100×100 box, pen 5 and spacing 20, reach is about 75.7, and eight lines fall at
// offsets from −65.7 to 74.3.
void stripes(Page &pg, const QPainterPath &region, double spacing, double degrees, double pen, double outline)
{
    pg.shape(region, outline);
    const QRectF r = region.boundingRect();
    const QPointF c = r.center();
    const double reach = std::hypot(r.width(), r.height()) / 2 + pen;
    // save() and restore() limit the clip to the stripes alone.
    pg.painter().save();
    pg.painter().setClipPath(region);
    for (double off = -reach + spacing / 2; off < reach; off += spacing) {
        const QPointF n = polar(QPointF(), off, degrees + 90), d = polar(QPointF(), reach, degrees);
        pg.line(segment(c + n - d, c + n + d), pen);
    }
    pg.painter().restore();
    pg.line(region, outline);
}

// Draws the plate, the lower tier, then the upper tier over the lower one's top. The drip shape
// runs along the lower tier's top edge and down its right side. It then comes back left in five
// scallops 0.4s wide, 2s in all, ending at the tier's left edge.
void cake(Page &pg, QPointF base, double s, int candles)
{
    pg.shape(ellipse(base, s * 1.25, s * 0.14));
    pg.shape(roundRect(QRectF(base.x() - s, base.y() - s * 0.6, s * 2, s * 0.55), s * 0.08));
    pg.shape(roundRect(QRectF(base.x() - s * 0.72, base.y() - s * 1.05, s * 1.44, s * 0.47), s * 0.08));
    // Icing drips over the lower tier, a row of dots on the upper one.
    QPainterPath drip;
    drip.moveTo(base + QPointF(-s, -s * 0.6));
    drip.lineTo(base + QPointF(s, -s * 0.6));
    drip.lineTo(base + QPointF(s, -s * 0.45));
    for (int i = 0; i < 5; ++i) {
        const double x0 = s - i * s * 0.4;
        drip.quadTo(base + QPointF(x0 - s * 0.2, -s * 0.15), base + QPointF(x0 - s * 0.4, -s * 0.45));
    }
    drip.closeSubpath();
    pg.shape(drip, kDetail);
    for (int i = 0; i < 5; ++i)
        pg.shape(circle(base + QPointF(-s * 0.5 + i * s * 0.25, -s * 0.8), s * 0.07), kDetail);
    for (int i = 0; i < candles; ++i) {
        // Candles are 0.36s apart and centred on base, so three candles land at −0.36s, 0 and
        // +0.36s; each gets a leaf-shaped flame pointing up.
        const double x = base.x() + (i - (candles - 1) / 2.0) * s * 0.36;
        pg.shape(roundRect(QRectF(x - s * 0.06, base.y() - s * 1.45, s * 0.12, s * 0.4), s * 0.04), kDetail);
        pg.shape(leaf(QPointF(x, base.y() - s * 1.5), QPointF(x, base.y() - s * 1.78), s * 0.07), kDetail);
    }
}

// The cover is a wide hexagon that dips at the spine. Each page is drawn inside it with three
// lines of text.
void openBook(Page &pg, QPointF c, double s)
{
    const QPainterPath cover = polygon({c + QPointF(-s * 1.08, -s * 0.52), c + QPointF(0, -s * 0.38), c + QPointF(s * 1.08, -s * 0.52),
                                        c + QPointF(s * 1.08, s * 0.5), c + QPointF(0, s * 0.64), c + QPointF(-s * 1.08, s * 0.5)});
    pg.shape(cover);
    for (double sx : {-1.0, 1.0}) {
        QPainterPath page;
        page.moveTo(c + QPointF(0, -s * 0.42));
        page.quadTo(c + QPointF(sx * s * 0.5, -s * 0.62), c + QPointF(sx * s, -s * 0.5));
        page.lineTo(c + QPointF(sx * s, s * 0.42));
        page.quadTo(c + QPointF(sx * s * 0.5, s * 0.32), c + QPointF(0, s * 0.52));
        page.closeSubpath();
        pg.shape(page, kDetail);
        for (int k = 0; k < 3; ++k)
            pg.line(segment(c + QPointF(sx * s * 0.22, -s * 0.25 + k * s * 0.22), c + QPointF(sx * s * 0.8, -s * 0.3 + k * s * 0.22)), 5);
    }
}

// The legs go first and reach 100 below the bottom of the page, so their ends never show. The top
// and an apron board then hide the legs' upper parts.
void table(Page &pg, double top, double x0, double x1)
{
    pg.shape(roundRect(QRectF(x0 + 40, top + 30, 60, pg.height() + 100 - top), 10));
    pg.shape(roundRect(QRectF(x1 - 100, top + 30, 60, pg.height() + 100 - top), 10));
    pg.shape(roundRect(QRectF(x0, top, x1 - x0, 60), 14));
    pg.shape(roundRect(QRectF(x0 + 30, top + 60, x1 - x0 - 60, 90), 10));
}

// A board at left.y with jars standing on it, 120 apart and 100 wide. Each jar gets a lid over its
// top edge and a label.
void jarShelf(Page &pg, QPointF left, int jars)
{
    pg.shape(roundRect(QRectF(left.x(), left.y(), jars * 120 + 20, 30), 8));
    for (int i = 0; i < jars; ++i) {
        const QRectF jar(left.x() + 20 + i * 120, left.y() - 120, 100, 120);
        pg.shape(roundRect(jar, 20));
        pg.shape(roundRect(QRectF(jar.left() + 10, jar.top() - 20, 80, 30), 8));
        pg.shape(roundRect(QRectF(jar.left() + 18, jar.top() + 40, 64, 44), 8), kDetail);
    }
}

// Draws the rim, then the spoon handle rising from it, then the bowl, whose closed top edge runs
// along the rim line. The bowl covers the lower half of the rim and the foot of the spoon. Its
// curve sinks about 0.5w below the rim (0.75 of 0.67w at the middle), and a wave across it shows
// the batter.
void mixingBowl(Page &pg, QPointF rim, double w)
{
    pg.shape(ellipse(rim, w, w * 0.3));   // the rim an open oval deep enough to colour round the spoon
    pg.line(segment(rim + QPointF(w * 0.2, -w * 0.05), rim + QPointF(w * 0.58, -w * 0.8)), 16);
    QPainterPath bowl;
    bowl.moveTo(rim + QPointF(-w, 0));
    bowl.cubicTo(rim + QPointF(-w, w * 0.67), rim + QPointF(w, w * 0.67), rim + QPointF(w, 0));
    bowl.closeSubpath();
    pg.shape(bowl);
    pg.line(wave(rim.y() + w * 0.24, rim.x() - w * 0.76, rim.x() + w * 0.76, w * 0.07, 3));
}

// A box, a lid 12 wider on each side across its top, and a ribbon band from the lid's top to the
// box's bottom, 1.22 times the box height. Two bow loops come out from the knot.
void present(Page &pg, QRectF box)
{
    pg.shape(roundRect(box, 8));
    pg.shape(roundRect(QRectF(box.left() - 12, box.top() - box.height() * 0.22, box.width() + 24, box.height() * 0.28), 8));
    pg.shape(roundRect(QRectF(box.center().x() - box.width() * 0.09, box.top() - box.height() * 0.22, box.width() * 0.18, box.height() * 1.22), 4), kDetail);
    const QPointF knot(box.center().x(), box.top() - box.height() * 0.22);
    for (double sx : {-1.0, 1.0})
        pg.shape(leaf(knot, knot + QPointF(sx * box.width() * 0.4, -box.height() * 0.3), box.width() * 0.1), kDetail);
}

// The tail goes first, with bows at 35%, 70% and the end of its length. The diamond body then
// covers the top of the tail, and two spars cross it.
void kite(Page &pg, QPointF top, double s)
{
    const QPointF bottom = top + QPointF(0, s * 1.6);
    QPainterPath tail;
    tail.moveTo(bottom);
    tail.cubicTo(bottom + QPointF(s * 0.3, s * 0.5), bottom + QPointF(-s * 0.3, s * 0.8), bottom + QPointF(s * 0.1, s * 1.3));
    pg.line(tail, 5);
    for (double at : {0.35, 0.7, 1.0}) {
        const QPointF p = tail.pointAtPercent(at);
        pg.shape(polygon({p, p + QPointF(-s * 0.18, -s * 0.12), p + QPointF(-s * 0.18, s * 0.12)}), kDetail);
        pg.shape(polygon({p, p + QPointF(s * 0.18, -s * 0.12), p + QPointF(s * 0.18, s * 0.12)}), kDetail);
    }
    pg.shape(polygon({top, top + QPointF(s * 0.55, s * 0.6), bottom, top + QPointF(-s * 0.55, s * 0.6)}));
    pg.line(segment(top, bottom));
    pg.line(segment(top + QPointF(-s * 0.55, s * 0.6), top + QPointF(s * 0.55, s * 0.6)));
}

// The stem and flag are united into one shape so they form a single area to fill; the tilted note
// head drawn after them covers the stem's foot.
void musicNote(Page &pg, QPointF head, double s)
{
    QPainterPath stem;
    stem.addRect(QRectF(head.x() + s * 0.38, head.y() - s * 1.6, s * 0.16, s * 1.6));
    QPainterPath flag;
    flag.moveTo(head + QPointF(s * 0.46, -s * 1.6));
    flag.cubicTo(head + QPointF(s * 0.9, -s * 1.3), head + QPointF(s * 1.1, -s * 1.0), head + QPointF(s * 0.85, -s * 0.6));
    flag.cubicTo(head + QPointF(s * 0.9, -s * 0.95), head + QPointF(s * 0.7, -s * 1.15), head + QPointF(s * 0.46, -s * 1.2));
    flag.closeSubpath();
    pg.shape(stem.united(flag).simplified(), kDetail);
    pg.shape(rotated(ellipse(head, s * 0.5, s * 0.36), head, -20), kDetail);
}

namespace {

// A limb from a joint towards an angle: a rounded stroke, outlined.
QPainterPath limb(QPointF from, QPointF to, double width)
{
    // Turns a straight segment into a closed outline width wide with round ends, so an arm can be
    // filled like any other shape.
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(Qt::RoundCap);
    return st.createStroke(segment(from, to)).simplified();
}

} // namespace

// feet is the point between the feet at ground level, and H is the figure's height. Grown-ups get
// a smaller head (0.12H against 0.16H) and longer legs and body, and sitting cuts the legs to 55%.
// For H 600 standing, a grown-up's hip is 228 above feet and the body top 180 above that; for a
// child these are 168 and 156. Returns the left and right hand centres in page coordinates.
std::pair<QPointF, QPointF> person(Page &pg, QPointF feet, const Person &who)
{
    const double H = who.height;
    const double x = feet.x();
    const double headR = who.grownUp ? H * 0.12 : H * 0.16;
    // L is the outline width, at least 7, and D the detail width, at least 5.
    const double L = std::max(7.0, H * 0.012);
    const double D = std::max(5.0, H * 0.008);
    const double legLen = (who.grownUp ? H * 0.38 : H * 0.28) * (who.sitting ? 0.55 : 1.0);
    const double hip = feet.y() - legLen;
    const double bodyTop = hip - (who.grownUp ? H * 0.3 : H * 0.26);
    const double sw = who.grownUp ? H * 0.125 : H * 0.13;
    const QPointF headC(x, bodyTop - headR * 0.82);

    // Legs and shoes.
    for (double sx : {-1.0, 1.0}) {
        pg.shape(roundRect(QRectF(x + sx * H * 0.062 - H * 0.04, hip - H * 0.04, H * 0.08, legLen + H * 0.02), H * 0.03), L);
        if (!who.dress && who.grownUp)   // trouser hem
            pg.line(segment(QPointF(x + sx * H * 0.062 - H * 0.04, feet.y() - H * 0.07), QPointF(x + sx * H * 0.062 + H * 0.04, feet.y() - H * 0.07)), D);
        QPainterPath shoe;
        shoe.moveTo(x + sx * H * 0.02, feet.y());
        shoe.cubicTo(x + sx * H * 0.02, feet.y() - H * 0.06, x + sx * H * 0.13, feet.y() - H * 0.07, x + sx * H * 0.14, feet.y());
        shoe.closeSubpath();
        pg.shape(shoe, L);
    }
    if (who.sitting)   // the lap, seen from the front
        pg.shape(roundRect(QRectF(x - sw * 1.1, hip - H * 0.05, sw * 2.2, H * 0.1), H * 0.04), L);

    // Arms, from the shoulders.
    std::pair<QPointF, QPointF> hands;
    const double armLen = who.grownUp ? H * 0.29 : H * 0.24;
    auto arms = [&] {
        for (double sx : {-1.0, 1.0}) {
            // The shoulder sits far enough inside the body that the sleeve's round top
            // stays within the body outline and the sleeve comes out of its side.
            const QPointF sh(x + sx * sw * 0.62, bodyTop + H * 0.075);
            // The arm values are degrees raised away from the side, where 0 hangs straight down
            // (polar 90°). For the left arm ang = 90 + leftArm, so 90 points left and 180 points
            // straight up (270°); the right arm mirrors this as 90 − rightArm.
            const double ang = 90 - sx * (sx < 0 ? who.leftArm : who.rightArm);
            const QPointF hand = polar(sh, armLen, ang);
            // Draws the arm, then a short, wider sleeve over its top, then the hand over its end.
            pg.shape(limb(sh, hand, H * 0.06), L);
            // A round-ended sleeve covers the arm's rounded top, so no crumb of
            // arm shows between sleeve and body.
            pg.shape(limb(sh, polar(sh, armLen * 0.42, ang), H * 0.085), L);
            pg.shape(circle(hand, H * 0.038), L);
            (sx < 0 ? hands.first : hands.second) = hand;
        }
    };
    // arms runs exactly once: before the body, which then hides it, or after the collar so it lies
    // in front.
    if (!who.armsFront) arms();

    // Shorts or a skirt under the shirt, or a dress.
    QPainterPath body;
    // A dress is one shape from the shoulders, flaring to a hem below the hip. Otherwise the lower
    // clothes go first, and a shirt ending just below the hip covers their top.
    if (who.dress) {
        body.moveTo(x - sw, bodyTop + H * 0.06);
        body.quadTo(x - sw, bodyTop, x - sw * 0.55, bodyTop);
        body.lineTo(x + sw * 0.55, bodyTop);
        body.quadTo(x + sw, bodyTop, x + sw, bodyTop + H * 0.06);
        body.cubicTo(x + sw * 1.05, hip - H * 0.05, x + sw * 1.6, hip, x + sw * 1.75, hip + H * 0.07);
        // Five scallops 0.7·sw wide run right to left from +1.75sw and end at −1.75sw.
        for (int i = 0; i < 5; ++i) {   // a scalloped hem
            const double x0 = x + sw * 1.75 - i * sw * 0.7;
            body.quadTo(x0 - sw * 0.35, hip + H * 0.12, x0 - sw * 0.7, hip + H * 0.07);
        }
        body.cubicTo(x - sw * 1.6, hip, x - sw * 1.05, hip - H * 0.05, x - sw, bodyTop + H * 0.06);
        body.closeSubpath();
    } else {
        // A band over the tops of the legs: a short trouser top for grown-ups, longer shorts for
        // children. Sitting figures use the lap instead.
        if (!who.sitting)
            pg.shape(roundRect(QRectF(x - sw * 1.02, hip - H * 0.04, sw * 2.04, who.grownUp ? H * 0.09 : H * 0.15), H * 0.025), L);
        body.moveTo(x - sw, bodyTop + H * 0.06);
        body.quadTo(x - sw, bodyTop, x - sw * 0.55, bodyTop);
        body.lineTo(x + sw * 0.55, bodyTop);
        body.quadTo(x + sw, bodyTop, x + sw, bodyTop + H * 0.06);
        body.lineTo(x + sw * 1.02, hip - H * 0.02);
        body.quadTo(x + sw * 1.02, hip + H * 0.01, x + sw * 0.9, hip + H * 0.01);
        body.lineTo(x - sw * 0.9, hip + H * 0.01);
        body.quadTo(x - sw * 1.02, hip + H * 0.01, x - sw * 1.02, hip - H * 0.02);
        body.closeSubpath();
    }
    pg.shape(body, L);
    const QPointF chest(x, bodyTop + (hip - bodyTop) * 0.48);
    // Shirt patterns: 1 horizontal stripes, 2 clipped dots, 3 a heart, 4 buttons and a pocket, 5
    // an apron with a pocket and a heart; any other value gives a star.
    switch (who.top) {
    case 1: stripes(pg, body, H * 0.055, 0, D, L); break;
    case 2:
        pg.painter().save();
        pg.painter().setClipPath(body);
        // A 4×4 grid of dots with every other row shifted a quarter of the shirt width, clipped so
        // the dots at the edges are cut by the outline.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                pg.shape(circle(QPointF(x - sw * 0.75 + i * sw * 0.5 + (j % 2) * sw * 0.25, bodyTop + H * 0.06 + j * H * 0.06), H * 0.016), D);
        pg.painter().restore();
        break;
    case 3: pg.shape(heart(chest, H * 0.05), D); break;
    case 4:
        for (int i = 0; i < 3; ++i) pg.shape(circle(QPointF(x, bodyTop + H * 0.07 + i * H * 0.055), H * 0.014), D);
        pg.shape(roundRect(QRectF(x + sw * 0.3, chest.y() - H * 0.06, sw * 0.45, H * 0.06), H * 0.01), D);
        break;
    case 5: {
        QPainterPath apron = roundRect(QRectF(x - sw * 0.62, bodyTop + H * 0.06, sw * 1.24, hip - bodyTop + (who.dress ? H * 0.05 : H * 0.03)), H * 0.03);
        pg.shape(apron, L);
        pg.shape(roundRect(QRectF(x - sw * 0.35, hip - H * 0.08, sw * 0.7, H * 0.07), H * 0.015), D);
        pg.shape(heart(QPointF(x, bodyTop + H * 0.12), H * 0.03), D);
        break;
    }
    default: pg.shape(star(chest, H * 0.05, H * 0.024, 5), D); break;
    }
    // A round collar, wide enough to cover where chin and shoulders meet (no crumbs there).
    pg.shape(ellipse(QPointF(x, bodyTop + H * 0.005), headR * 0.72, H * 0.045), D);
    if (who.armsFront) arms();

    // Hair behind, ears, head, hair in front.
    const double r = headR;
    // Back hair by style: 1 pigtails, 2 long hair, 3 a curly puff, 5 a bun on top, 6 a ponytail
    // with a tie, 7 two cloud puffs. All of it is drawn before the head so the head covers its
    // middle.
    if (who.hair == 1)
        for (double sx : {-1.0, 1.0}) {
            pg.shape(ellipse(headC + QPointF(sx * r * 1.15, r * 0.3), r * 0.34, r * 0.48), L);
        }
    if (who.hair == 2) {   // long hair, falling past the shoulders in soft curls
        QList<QPointF> pts;
        // The points are in head radii around the head centre. They go from the left temple over
        // the crown, down the right side to 1.38r below centre, in along 0.7r and back up the
        // left; smoothClosed rounds them into curls.
        for (const QPointF p : {QPointF(-1.1, -0.3), QPointF(-0.75, -0.95), QPointF(0, -1.12), QPointF(0.75, -0.95), QPointF(1.1, -0.3),
                                QPointF(1.2, 0.5), QPointF(1.28, 1.2), QPointF(0.95, 1.38), QPointF(0.72, 1.12), QPointF(0.55, 0.7),
                                QPointF(-0.55, 0.7), QPointF(-0.72, 1.12), QPointF(-0.95, 1.38), QPointF(-1.28, 1.2), QPointF(-1.2, 0.5)})
            pts << headC + p * r;
        pg.shape(smoothClosed(pts), L);
    }
    if (who.hair == 3) {
        QPainterPath puff;
        // Eleven circles every 22° from 160° to 380° in polar's clockwise angles, running from
        // just below the left of the head over the top to just below the right, united into one
        // outline.
        for (int i = 0; i < 11; ++i)
            puff = puff.united(circle(polar(headC, r * 0.98, 160 + i * 22), r * 0.38));
        pg.shape(puff.simplified(), L);
    }
    if (who.hair == 5)
        pg.shape(circle(headC + QPointF(0, -r * 1.05), r * 0.42), L);
    if (who.hair == 6) {
        pg.shape(leaf(headC + QPointF(r * 0.8, -r * 0.5), headC + QPointF(r * 1.75, r * 0.7), r * 0.4), L);
        pg.shape(circle(headC + QPointF(r * 0.95, -r * 0.45), r * 0.16), D);
    }
    if (who.hair == 7)
        for (double sx : {-1.0, 1.0})
            pg.shape(cloud(headC + QPointF(sx * r * 0.95, -r * 0.25), r * 0.6, r * 0.55), L);
    // Ears and head are one outline: ears drawn apart leave crumbs of white
    // where they meet the head and the hair.
    QPainterPath head = ellipse(headC, r, r * 0.95);
    // Ear discs sit at the sides of the head, 0.2r below its centre, and are united with it.
    for (double sx : {-1.0, 1.0})
        head = head.united(circle(headC + QPointF(sx * r * 0.98, r * 0.2), r * 0.2));
    pg.shape(head.simplified(), L);
    // The inner ear lines are Qt-angle arcs: from 90° through 180° for the left ear, and from −90°
    // through 0° for the right.
    for (double sx : {-1.0, 1.0})
        pg.line(arc(headC + QPointF(sx * r * 1.0, r * 0.2), r * 0.08, r * 0.1, sx < 0 ? 90 : -90, 180), D);
    QPainterPath fringe;
    // Front hair: style 4 is a fringe sweeping out to the right with a small knot on top; 3 is
    // four brow curls; 7 has none. Every other style gets a fringe, spiky for 0 and side-parted
    // otherwise.
    if (who.hair == 4) {
        fringe.moveTo(headC + QPointF(-r * 1.02, -r * 0.3));
        fringe.cubicTo(headC + QPointF(-r, -r * 1.35), headC + QPointF(r, -r * 1.35), headC + QPointF(r * 1.02, -r * 0.3));
        fringe.lineTo(headC + QPointF(r * 1.6, -r * 0.25));
        fringe.quadTo(headC + QPointF(r * 1.65, -r * 0.1), headC + QPointF(r * 1.5, -r * 0.07));
        fringe.lineTo(headC + QPointF(-r * 1.02, -r * 0.2));
        fringe.closeSubpath();
        pg.shape(fringe, L);
        pg.shape(circle(headC + QPointF(0, -r * 0.98), r * 0.12), D);
    } else if (who.hair == 3) {
        for (int i = 0; i < 4; ++i)   // curls on the brow, big enough to colour
            pg.shape(circle(headC + QPointF(-r * 0.57 + i * r * 0.38, -r * 0.7 + (i == 0 || i == 3 ? r * 0.08 : 0)), r * 0.26), D);
    } else if (who.hair != 7) {
        fringe.moveTo(headC + QPointF(-r * 1.02, r * 0.05));
        fringe.cubicTo(headC + QPointF(-r * 1.1, -r * 1.3), headC + QPointF(r * 1.1, -r * 1.3), headC + QPointF(r * 1.02, r * 0.05));
        if (who.hair == 0) {   // spiky tufts
            fringe.quadTo(headC + QPointF(r * 0.85, -r * 0.35), headC + QPointF(r * 0.55, -r * 0.45));
            fringe.lineTo(headC + QPointF(r * 0.45, -r * 0.3));
            fringe.lineTo(headC + QPointF(r * 0.15, -r * 0.5));
            fringe.lineTo(headC + QPointF(0, -r * 0.33));
            fringe.lineTo(headC + QPointF(-r * 0.3, -r * 0.52));
            fringe.lineTo(headC + QPointF(-r * 0.45, -r * 0.3));
            fringe.quadTo(headC + QPointF(-r * 0.85, -r * 0.3), headC + QPointF(-r * 1.02, r * 0.05));
        } else {               // a side parting
            fringe.cubicTo(headC + QPointF(r * 0.7, -r * 0.5), headC + QPointF(0, -r * 0.35), headC + QPointF(-r * 0.2, -r * 0.62));
            fringe.cubicTo(headC + QPointF(-r * 0.5, -r * 0.3), headC + QPointF(-r * 0.8, -r * 0.3), headC + QPointF(-r * 1.02, r * 0.05));
        }
        fringe.closeSubpath();
        pg.shape(fringe, L);
    }
    if (who.hair == 1)   // bows on the pigtails
        for (double sx : {-1.0, 1.0}) {
            const QPointF bow = headC + QPointF(sx * r * 1.05, -r * 0.18);
            for (double bx : {-1.0, 1.0})
                pg.shape(polygon({bow, bow + QPointF(bx * r * 0.42, -r * 0.3), bow + QPointF(bx * r * 0.42, r * 0.3)}), D);
            pg.solid(circle(bow, r * 0.1));
        }
    // The face sits 0.15r below the head centre and is sized 0.9r for grown-ups and 0.8r for
    // children.
    const QPointF faceC = headC + QPointF(0, r * 0.15);
    const double fs = who.grownUp ? r * 0.9 : r * 0.8;
    face(pg, faceC, fs, who.mood);
    pg.line(arc(faceC + QPointF(0, fs * 0.05), fs * 0.08, fs * 0.07, 200, 140), D);   // a small nose
    if (who.glasses) {
        for (double sx : {-1.0, 1.0})
            pg.line(circle(faceC + QPointF(sx * 0.38 * fs, -0.1 * fs), fs * 0.3), D);   // lenses wide enough to colour round the eyes
        pg.line(arc(faceC + QPointF(0, -0.1 * fs), fs * 0.11, fs * 0.08, 20, 140), D);
    }
    if (who.moustache)
        for (double sx : {-1.0, 1.0})
            pg.shape(leaf(faceC + QPointF(sx * fs * 0.03, fs * 0.18), faceC + QPointF(sx * fs * 0.42, fs * 0.22), fs * 0.1), D);
    // Hands raised beside the head stay in front of the hair.
    if (!who.armsFront) {
        // Hands raised 120° or more sit beside the head, and the hair and head were drawn after
        // them, so the hands are drawn again here. This runs only when the arms went behind the
        // body.
        if (who.leftArm >= 120) pg.shape(circle(hands.first, H * 0.038), L);
        if (who.rightArm >= 120) pg.shape(circle(hands.second, H * 0.038), L);
    }
    if (who.partyHat) {
        // The hat is a tilted triangle from above the brow to a point nearly 2r above the head
        // centre, striped at −30°, with a pompom at the tip.
        const QPainterPath hat = polygon({headC + QPointF(-r * 0.5, -r * 0.75), headC + QPointF(r * 0.15, -r * 1.95), headC + QPointF(r * 0.6, -r * 0.6)});
        stripes(pg, hat, r * 0.3, -30, D, L);
        pg.shape(circle(headC + QPointF(r * 0.15, -r * 1.95), r * 0.16), D);
    }
    return hands;
}

// A foot with three fat toes along its front: one area to fill, the toes
// told apart by short creases that leave it open. k: the dragon's head radius
// times the foot's scale.
void dragonFoot(Page &pg, const QTransform &t, QPointF f, double k, double deg)
{
    // The toes are three circles united with the sole. The whole foot is turned by deg about f and
    // then placed by t.
    QPainterPath p = ellipse(f, k * 0.42, k * 0.26);
    for (int i = -1; i <= 1; ++i)
        p = p.united(circle(f + QPointF(i * k * 0.24, k * 0.14), k * 0.14));
    pg.shape(t.map(rotated(p, f, deg)), kLine);
    // Creases only for i = −1 and 1, at ±0.12k. They run inward from the front edge of the toes
    // but stop short of the sole, so the foot stays one area.
    for (int i = -1; i <= 1; i += 2) {
        const QPointF a = f + QPointF(i * k * 0.12, k * 0.27), b = f + QPointF(i * k * 0.12, k * 0.12);
        pg.line(t.map(rotated(segment(a, b), f, deg)), kDetail);
    }
}

// head is in the dragon's own coordinates, and every path goes through M so the head tilts and
// mirrors with the body. The horns and ear spikes go behind the head, followed by the hat or
// eggshell, muzzle, nostrils, smile, cheeks and eyes.
void dragonHead(Page &pg, const QTransform &t, QPointF head, const Dragon &d)
{
    const double s = d.size;
    const double L = kLine;
    const double D = kDetail;
    const bool baby = d.baby;
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    for (double sx : {-1.0, 1.0}) {
        if (!baby)
            pg.shape(M(leaf(head + QPointF(sx * s * 0.42, -s * 0.6), head + QPointF(sx * s * 0.62, -s * 1.25), s * 0.2)), L);
        pg.shape(M(leaf(head + QPointF(sx * s * 0.85, -s * 0.25), head + QPointF(sx * s * 1.5, -s * 0.45), s * 0.24)), L);
    }
    if (!baby) {   // a crest of three points, one shape so no point is too small to fill
        QPainterPath crest;
        for (int k = -1; k <= 1; ++k)
            crest = crest.united(leaf(head + QPointF(k * s * 0.22, -s * 0.7), head + QPointF(k * s * 0.32, -s * (k ? 1.12 : 1.25)), s * 0.16));
        pg.shape(M(crest), L);
    }
    const QPainterPath headP = ellipse(head, s * 1.08, s * 0.92);
    pg.shape(M(headP), L);
    if (d.chefHat) {
        pg.shape(M(cloud(head + QPointF(0, -s * 1.3), s * 1.7, s * 0.95)), L);
        pg.shape(M(roundRect(QRectF(head.x() - s * 0.75, head.y() - s * 1.05, s * 1.5, s * 0.36), s * 0.08)), L);
    }
    // The brim zigzags across 1.12s in four steps of 0.28s, with every odd corner 0.12s lower, and
    // a cubic arches back over the top to close it.
    if (baby) {   // the top of its eggshell still on its head, a zigzag brim well above the eyes
        QPainterPath shell;
        const double y0 = head.y() - s * 0.8;
        shell.moveTo(head.x() - s * 0.56, y0);
        for (int i = 1; i <= 4; ++i)
            shell.lineTo(head.x() - s * 0.56 + i * s * 0.28, y0 + (i % 2 ? s * 0.12 : 0));
        shell.cubicTo(QPointF(head.x() + s * 0.62, head.y() - s * 1.6), QPointF(head.x() - s * 0.62, head.y() - s * 1.6), QPointF(head.x() - s * 0.56, y0));
        shell.closeSubpath();
        pg.shape(M(shell), L);
    }
    // A wide muzzle across the lower face, nostrils and a big smile.
    const QPointF snout = head + QPointF(0, s * 0.52);
    // Intersecting with the head outline keeps the muzzle from spilling past the edge of the head.
    pg.shape(M(ellipse(snout, s * 0.78, s * 0.4).intersected(headP)), L);
    for (double sx : {-1.0, 1.0})
        pg.solid(M(ellipse(snout + QPointF(sx * s * 0.16, -s * 0.2), s * 0.05, s * 0.065)));
    pg.line(M(arc(snout + QPointF(0, -s * 0.12), s * 0.34, s * 0.22, 200, 140)), D);
    for (double sx : {-1.0, 1.0}) {
        pg.tone(M(circle(head + QPointF(sx * s * 0.72, s * 0.1), s * 0.13)), 215);
        const QPointF eye = head + QPointF(sx * s * 0.38, -s * 0.22);
        // A sleeping eye is a closed-lid arc. continue skips the open eye, and the cheek has
        // already been drawn.
        if (d.asleep) {
            pg.line(M(arc(eye + QPointF(0, -s * 0.05), s * 0.2, s * 0.14, 200, 140)), L);
            continue;
        }
        // An open eye is a white ellipse, then a black pupil with a disc cut out near its upper
        // right; the hole shows the eye's white and gives the shine.
        pg.shape(M(ellipse(eye, s * 0.24, s * 0.29)), L);
        // The shine sits on the pupil's rim, part of the white of the eye.
        pg.solid(M(ellipse(eye + QPointF(0, s * 0.05), s * 0.15, s * 0.18).subtracted(circle(eye + QPointF(s * 0.08, -s * 0.11), s * 0.065))));
    }
}

// Every part is built with the body centre at (0,0) and the head above it, then placed with t. t
// turns the dragon by tilt around c and mirrors it in x when tailLeft, so the tail goes the other
// way. Order: tail spikes, tail, tail heart, wings, trailing feet in flight, body, arms if behind,
// belly, standing feet, arms if in front, head. Returns the hand positions already mapped to page
// coordinates.
std::pair<QPointF, QPointF> dragon(Page &pg, QPointF c, const Dragon &d)
{
    const double s = d.size;
    // One line weight for every dragon in the book, whatever its size.
    const double L = kLine;
    const double D = kDetail;
    // A flying dragon streams its tail out, spreads its wings wider and lets its feet trail. A
    // baby has a shorter tail, stubby wings, a plain belly and a body 0.82 of full size.
    const bool fly = d.pose == DragonPose::Fly;
    const bool baby = d.baby;
    QTransform t = placing(c, d.tilt);
    if (d.tailLeft) t.scale(-1, 1);
    const auto M = [&](const QPainterPath &p) { return t.map(p); };
    // A baby's head is big for its body.
    const QPointF head(0, baby ? -s * 1.55 : -s * 1.72);
    const double bodyK = baby ? 0.82 : 1.0;

    // Tail curling up with a heart on the tip (streaming out behind in flight).
    QPainterPath tail;
    if (fly) {
        tail.moveTo(s * 0.5, s * 0.75);
        tail.cubicTo(s * 1.3, s * 1.7, s * 2.3, s * 1.5, s * 2.7, s * 0.75);
    } else if (baby) {
        tail.moveTo(s * 0.4, s * 0.6);
        tail.cubicTo(s * 1.2, s * 0.95, s * 1.7, s * 0.5, s * 1.55, -s * 0.15);
    } else {
        tail.moveTo(s * 0.5, s * 0.75);
        tail.cubicTo(s * 1.6, s * 1.15, s * 2.3, s * 0.6, s * 2.05, -s * 0.35);
    }
    if (!baby)   // big spikes along the outside of the tail, each one easy to fill
        for (double at : {0.35, 0.68}) {
            // Two spikes at 35% and 68% along the tail, each a leaf at right angles to the tail
            // line (the Qt angle is negated for polar). They are drawn before the tail so its
            // stroke covers their roots.
            const QPointF p = tail.pointAtPercent(at);
            pg.shape(M(leaf(p, polar(p, s * 0.5, -tail.angleAtPercent(at) + 90), s * 0.22)), L);
        }
    {
        // Like the elephant's trunk, the tail is its centre line stroked to an outline, 0.36s
        // wide, or 0.3s for a baby.
        QPainterPathStroker st;
        st.setWidth(s * (baby ? 0.3 : 0.36));
        st.setCapStyle(Qt::RoundCap);
        pg.shape(M(st.createStroke(tail).simplified()), L);
    }
    // The heart is raised 0.31s so its tip sits on the end of the tail.
    pg.shape(M(heart(tail.pointAtPercent(1) + QPointF(0, -s * 0.31), s * (baby ? 0.32 : 0.38))), L);
    // Wings behind the shoulders, ribs to the scallops; a baby's are stubby.
    QPainterPath wing;
    // The wing runs from the shoulder root up to a tip, down to a lower point, and back in to
    // below the root. The rib runs from near the root to that lower point.
    const QPointF root(s * 0.55, -s * 0.55);
    wing.moveTo(root);
    // Two broad panels split by one rib, the lower edge running in behind the
    // body, so no thin point of wing shows between a scallop and the body.
    wing.cubicTo(QPointF(s * 0.9, -s * 1.3), QPointF(s * 1.5, -s * 1.6), QPointF(s * 2.0, -s * 1.45));
    wing.quadTo(QPointF(s * 1.6, -s * 0.85), QPointF(s * 1.85, -s * 0.1));
    wing.quadTo(QPointF(s * 1.3, -s * 0.2), QPointF(s * 0.6, s * 0.1));
    wing.closeSubpath();
    for (double sx : {1.0, -1.0}) {
        QTransform m;
        m.scale(sx, 1);
        // In flight each wing is scaled 1.7 and turned 12° counter-clockwise about its root, which
        // raises the tip; a baby's wing is scaled 0.7 about the root. Both wings are drawn before
        // the body, which hides their roots.
        if (fly) {   // spread wide and high
            m.translate(root.x(), root.y());
            m.rotate(-12);
            m.scale(1.7, 1.7);
            m.translate(-root.x(), -root.y());
        } else if (baby) {
            m.translate(root.x(), root.y());
            m.scale(0.7, 0.7);
            m.translate(-root.x(), -root.y());
        }
        pg.shape(M(m.map(wing)), L);
        pg.line(M(m.map(segment(root + QPointF(s * 0.05, -s * 0.05), QPointF(s * 1.85, -s * 0.1)))), D);
    }

    // Arms, feet, body and belly.
    std::pair<QPointF, QPointF> hands;
    auto arms = [&] {
        for (double sx : {-1.0, 1.0}) {
            const QPointF sh(sx * s * 0.72 * bodyK, -s * 0.42 * bodyK);
            // The same arm angle rule as person(): 0 hangs down, and larger values raise the arm
            // outward. Each arm is an ellipse centred halfway from shoulder to hand and turned to
            // that angle.
            const double ang = 90 - sx * (sx < 0 ? d.leftArm : d.rightArm);
            const QPointF hand = polar(sh, s * 0.62 * bodyK, ang);
            const QPointF mid = (sh + hand) / 2;
            pg.shape(M(rotated(ellipse(mid, s * 0.5 * bodyK, s * 0.22 * bodyK), mid, ang)), L);
            (sx < 0 ? hands.first : hands.second) = t.map(hand);
        }
    };
    // k multiplies s, so dragonFoot receives the head radius times the foot's scale, as it
    // expects.
    const auto foot = [&](QPointF f, double deg, double k) { dragonFoot(pg, t, f, s * k, deg); };
    const QPainterPath body = ellipse(QPointF(0, 0), s * 1.05 * bodyK, s * 1.1 * bodyK);
    if (fly)   // feet trailing below
        for (double sx : {-1.0, 1.0}) foot(QPointF(sx * s * 0.45, s * 1.1), sx * 25, 1.0);
    pg.shape(M(body), L);
    if (!d.armsFront) arms();
    // The belly stripes are drawn on the outline after it has been placed on the page, so they
    // stay horizontal whatever the tilt.
    const QPainterPath belly = ellipse(QPointF(0, s * 0.15 * bodyK), s * 0.64 * bodyK, s * 0.82 * bodyK);
    if (baby) pg.shape(M(belly), L);   // a plain round tummy
    else stripes(pg, M(belly), s * 0.3, 0, D, L);
    if (!fly)
        for (double sx : {-1.0, 1.0}) foot(QPointF(sx * s * 0.58 * bodyK, s * 1.05 * bodyK), 0, bodyK);
    if (d.armsFront) arms();

    // The head goes last, over the wings, the arms and the top of the body.
    dragonHead(pg, t, head, d);
    return hands;
}

} // namespace Draw
