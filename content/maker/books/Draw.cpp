#include "Draw.h"

#include <QTransform>

#include <cmath>

namespace Draw {
namespace {
constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }
QPointF polar(QPointF c, double r, double deg) { return c + QPointF(r * std::cos(rad(deg)), r * std::sin(rad(deg))); }
} // namespace

Page::Page(int width, int height, quint32 seed)
    : m_image(width, height, QImage::Format_RGB32), m_rng(seed)
{
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

Page::~Page()
{
    if (m_painter.isActive())
        m_painter.end();
}

void Page::shape(const QPainterPath &path, double pen)
{
    m_painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::white);
    m_painter.drawPath(path);
}

void Page::line(const QPainterPath &path, double pen)
{
    m_painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(path);
}

void Page::solid(const QPainterPath &path)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Qt::black);
    m_painter.drawPath(path);
}

void Page::tone(const QPainterPath &path, int grey)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(grey, grey, grey));
    m_painter.drawPath(path);
}

void Page::pixels(const std::function<void(QImage &)> &f)
{
    m_painter.end();
    f(m_image);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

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

QPainterPath rotated(const QPainterPath &path, QPointF about, double degrees)
{
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

QPainterPath mirroredX(const QPainterPath &path, double axisX)
{
    QTransform t(-1, 0, 0, 1, 2 * axisX, 0);
    return t.map(path);
}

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

QPainterPath heart(QPointF c, double s)
{
    QPainterPath p;
    p.moveTo(c.x(), c.y() + 0.9 * s);
    p.cubicTo(c.x() - 1.2 * s, c.y() + 0.1 * s, c.x() - 0.9 * s, c.y() - 0.9 * s, c.x(), c.y() - 0.35 * s);
    p.cubicTo(c.x() + 0.9 * s, c.y() - 0.9 * s, c.x() + 1.2 * s, c.y() + 0.1 * s, c.x(), c.y() + 0.9 * s);
    p.closeSubpath();
    return p;
}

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

QPainterPath smoothClosed(const QList<QPointF> &pts)
{
    QPainterPath p;
    const qsizetype n = pts.size();
    if (n < 3) return p;
    p.moveTo(pts[0]);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        p.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    p.closeSubpath();
    return p;
}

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

void face(Page &pg, QPointF c, double s, int mood)
{
    // s: the face's radius. Eyes with a shine, a smile, soft cheeks.
    const double ex = 0.36 * s, ey = -0.08 * s, er = std::max(0.11 * s, 6.0);
    pg.tone(circle(c + QPointF(-0.55 * s, 0.22 * s), 0.16 * s), 215);
    pg.tone(circle(c + QPointF(0.55 * s, 0.22 * s), 0.16 * s), 215);
    if (mood == 1) { // happy closed eyes
        pg.line(arc(c + QPointF(-ex, ey + er * 0.5), er * 1.2, er, 20, 140), std::max(5.0, s * 0.05));
        pg.line(arc(c + QPointF(ex, ey + er * 0.5), er * 1.2, er, 20, 140), std::max(5.0, s * 0.05));
    } else {
        for (double sx : {-1.0, 1.0}) {
            pg.solid(ellipse(c + QPointF(sx * ex, ey), er, er * 1.2));
            pg.painter().setPen(Qt::NoPen);
            pg.painter().setBrush(Qt::white);
            pg.painter().drawEllipse(c + QPointF(sx * ex + er * 0.3, ey - er * 0.4), er * 0.35, er * 0.35);
        }
    }
    const double w = std::max(5.0, s * 0.06);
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
    const double step = 360.0 / petals;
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

void stemFlower(Page &pg, QPointF head, double groundY, double r, int petals, int style)
{
    QPainterPath stem;
    stem.moveTo(head.x() - 9, groundY + 30);
    stem.cubicTo(head.x() - 25, (head.y() + groundY) / 2, head.x() - 9, head.y(), head.x() - 9, head.y());
    stem.lineTo(head.x() + 9, head.y());
    stem.cubicTo(head.x() + 9, head.y(), head.x() - 7, (head.y() + groundY) / 2, head.x() + 9, groundY + 30);
    stem.closeSubpath();
    pg.shape(stem, 8);
    const double ly = head.y() + (groundY - head.y()) * 0.6;
    pg.shape(leaf(QPointF(head.x() - 8, ly), QPointF(head.x() - r * 1.1, ly - r * 0.6), r * 0.22), 8);
    pg.shape(leaf(QPointF(head.x() + 6, ly + r * 0.3), QPointF(head.x() + r * 1.1, ly - r * 0.2), r * 0.22), 8);
    flower(pg, head, r, petals, style);
}

void sun(Page &pg, QPointF c, double r, bool withFace)
{
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30.0;
        pg.shape(polygon({polar(c, r * 1.15, a - 9), polar(c, r * 1.6, a), polar(c, r * 1.15, a + 9)}));
    }
    pg.shape(circle(c, r));
    if (withFace)
        face(pg, c, r * 0.8, 1);
}

void cloudShape(Page &pg, QPointF c, double w, double h) { pg.shape(cloud(c, w, h)); }

void hills(Page &pg, double y, double amp, int seed)
{
    QPainterPath p;
    const double w = pg.width();
    p.moveTo(-20, y);
    const double ph = seed * 1.7;
    for (int i = 0; i <= 100; ++i) {
        const double x = w * i / 100.0;
        p.lineTo(x, y - amp * (0.6 * std::sin(ph + x / w * 5.0) + 0.4 * std::sin(ph * 2 + x / w * 11.0)));
    }
    p.lineTo(w + 20, y);
    p.lineTo(w + 20, pg.height() + 20);
    p.lineTo(-20, pg.height() + 20);
    p.closeSubpath();
    pg.shape(p);
}

void scene(Page &pg, double groundY, int seed, bool sunOn)
{
    if (sunOn) sun(pg, QPointF(pg.width() - 190, 180), 95);
    cloudShape(pg, QPointF(260, 170), 360, 170);
    hills(pg, groundY, 35, seed);
}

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

void tree(Page &pg, QPointF base, double h)
{
    pg.shape(polygon({base + QPointF(-h * 0.07, 0), base + QPointF(-h * 0.05, -h * 0.55),
                      base + QPointF(h * 0.05, -h * 0.55), base + QPointF(h * 0.07, 0)}));
    pg.shape(cloud(base + QPointF(0, -h * 0.7), h * 0.75, h * 0.55));
}

void butterfly(Page &pg, QPointF c, double s, double rot, int style)
{
    // Built upright around the origin, then turned.
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(rot);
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
    for (double side : {1.0, -1.0}) {
        QTransform m;
        m.scale(side, 1);
        pg.shape(M(m.map(lower)), pen);
        pg.shape(M(m.map(upper)), pen);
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
        QPainterPath ant;
        ant.moveTo(side * 0.03 * s, -0.25 * s);
        ant.quadTo(side * 0.1 * s, -0.6 * s, side * 0.3 * s, -0.75 * s);
        pg.line(M(ant), pen * 0.8);
        pg.shape(M(circle(QPointF(side * 0.3 * s, -0.75 * s), 0.05 * s)), pen * 0.8);
    }
    pg.shape(M(ellipse(QPointF(0, 0.1 * s), 0.08 * s, 0.42 * s)), pen);
    pg.shape(M(circle(QPointF(0, -0.32 * s), 0.1 * s)), pen);
}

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

void rainbow(Page &pg, QPointF c, double r, double band, int bands)
{
    for (int i = 0; i < bands; ++i) {
        const double rr = r - i * band;
        QPainterPath p;
        p.moveTo(c.x() - rr, c.y());
        p.arcTo(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), 180, -180);
        p.closeSubpath();
        pg.shape(p);
    }
}

void animal(Page &pg, Animal kind, QPointF c, double s)
{
    // s: head radius. The body sits below the head.
    const QPointF head = c;
    const QPointF body = c + QPointF(0, s * 1.35);
    const double L = std::max(7.0, s * 0.055);
    using A = Animal;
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
    default: break;
    }
    // Back parts.
    if (kind == A::Cat || kind == A::Dog || kind == A::Lion || kind == A::Mouse || kind == A::Pig) {
        QPainterPath tail;
        tail.moveTo(body + QPointF(s * 0.7, s * 0.3));
        tail.cubicTo(body + QPointF(s * 1.5, s * 0.3), body + QPointF(s * 1.3, -s * 0.8), body + QPointF(s * 1.6, -s * 0.9));
        pg.line(tail, kind == A::Mouse || kind == A::Pig ? L : L * 2.2);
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
    if (kind == A::Lion)
        for (int i = 0; i < 14; ++i)
            pg.shape(circle(polar(head, s * 1.05, i * 360.0 / 14), s * 0.33), L);
    if (kind == A::Owl || kind == A::Chick || kind == A::Duck || kind == A::Penguin) {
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
        if (kind == A::Owl)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3 - (i % 2); ++j)
                    pg.line(arc(b + QPointF((j - (2 - (i % 2)) / 2.0) * s * 0.35, s * (0.2 + i * 0.28)), s * 0.14, s * 0.1, 200, 140), L * 0.8);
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
        if (kind == A::Duck)
            pg.shape(ellipse(head + QPointF(0, s * 0.28), s * 0.42, s * 0.16), L);
        else
            pg.shape(polygon({head + QPointF(-s * 0.15, s * 0.15), head + QPointF(s * 0.15, s * 0.15), head + QPointF(0, s * 0.4)}), L * 0.8);
        return;
    }
    // Body and legs.
    legs(0.55);
    if (kind == A::Elephant) {
        pg.shape(ellipse(body, s * 1.15, s * 0.95), L);
        for (double sx : {-1.0, 1.0})
            pg.shape(ellipse(head + QPointF(sx * s * 0.95, s * 0.05), s * 0.6, s * 0.75), L);
    } else if (kind == A::Sheep) {
        QPainterPath wool;
        for (int i = 0; i < 12; ++i)
            wool = wool.united(circle(body + QPointF(std::cos(rad(i * 30)) * s * 0.9, std::sin(rad(i * 30)) * s * 0.6), s * 0.35));
        pg.shape(wool.simplified(), L);
        pg.shape(ellipse(body, s * 0.7, s * 0.45), L * 0.8);
    } else if (kind == A::Frog) {
        pg.shape(ellipse(body + QPointF(0, -s * 0.2), s * 1.1, s * 0.8), L);
        pg.shape(ellipse(body + QPointF(0, -s * 0.1), s * 0.65, s * 0.5), L * 0.8);
    } else {
        pg.shape(ellipse(body, s * 0.9, s * 0.85), L);
        pg.shape(ellipse(body + QPointF(0, s * 0.1), s * 0.5, s * 0.55), L * 0.8);
    }
    // Ears behind the head.
    switch (kind) {
    case A::Cat:
        for (double sx : {-1.0, 1.0}) {
            pg.shape(polygon({head + QPointF(sx * s * 0.25, -s * 0.85), head + QPointF(sx * s * 0.75, -s * 1.35), head + QPointF(sx * s * 0.9, -s * 0.45)}), L);
        }
        break;
    case A::Dog:
        for (double sx : {-1.0, 1.0})
            pg.shape(rotated(ellipse(head + QPointF(sx * s * 0.95, s * 0.05), s * 0.28, s * 0.6), head + QPointF(sx * s * 0.95, s * 0.05), sx * 20), L);
        break;
    case A::Bear: case A::Lion: case A::Pig: ears(0.7, -0.72, kind == A::Pig ? 0.22 : 0.3); break;
    case A::Mouse: ears(0.8, -0.75, 0.5); break;
    case A::Bunny:
        for (double sx : {-1.0, 1.0}) {
            pg.shape(ellipse(head + QPointF(sx * s * 0.4, -s * 1.4), s * 0.28, s * 0.85), L);
            pg.shape(ellipse(head + QPointF(sx * s * 0.4, -s * 1.35), s * 0.13, s * 0.6), L * 0.8);
        }
        break;
    default: break;
    }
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
    pg.shape(circle(head, s), L);
    if (kind == A::Cat || kind == A::Mouse) {
        for (double sx : {-1.0, 1.0})
            for (int k = -1; k <= 1; ++k)
                pg.line(segment(head + QPointF(sx * s * 0.45, s * 0.25 + k * s * 0.08), head + QPointF(sx * s * 1.15, s * 0.15 + k * s * 0.2)), L * 0.7);
    }
    if (kind == A::Elephant) {
        QPainterPath trunk;
        trunk.moveTo(head + QPointF(-s * 0.2, s * 0.2));
        trunk.cubicTo(head + QPointF(-s * 0.25, s * 1.0), head + QPointF(s * 0.3, s * 1.1), head + QPointF(s * 0.5, s * 0.9));
        trunk.lineTo(head + QPointF(s * 0.55, s * 1.05));
        trunk.cubicTo(head + QPointF(s * 0.3, s * 1.35), head + QPointF(-s * 0.55, s * 1.2), head + QPointF(-s * 0.45, s * 0.3));
        trunk.closeSubpath();
        face(pg, head + QPointF(0, -s * 0.2), s * 0.8, 0);
        pg.shape(trunk, L);
        return;
    }
    if (kind == A::Sheep)
        pg.shape(cloud(head + QPointF(0, -s * 0.75), s * 1.1, s * 0.5), L);
    if (kind == A::Pig) {
        face(pg, head + QPointF(0, -s * 0.15), s * 0.85, 0);
        pg.shape(ellipse(head + QPointF(0, s * 0.3), s * 0.35, s * 0.25), L);
        pg.solid(ellipse(head + QPointF(-s * 0.12, s * 0.3), s * 0.06, s * 0.09));
        pg.solid(ellipse(head + QPointF(s * 0.12, s * 0.3), s * 0.06, s * 0.09));
        return;
    }
    face(pg, head, s * 0.85, 0);
    // Muzzle and nose.
    if (kind == A::Dog || kind == A::Bear || kind == A::Lion)
        pg.shape(ellipse(head + QPointF(0, s * 0.32), s * 0.32, s * 0.22), L * 0.8);
    pg.solid(ellipse(head + QPointF(0, s * 0.22), s * 0.1, s * 0.07));
}

std::pair<QPointF, QPointF> person(Page &pg, QPointF feet, const Person &who)
{
    const double H = who.height;
    const double headR = who.grownUp ? H * 0.1 : H * 0.13;
    const double L = std::max(7.0, H * 0.012);
    const double legLen = who.grownUp ? H * 0.42 : H * 0.33;
    const double bodyTop = feet.y() - legLen - (who.grownUp ? H * 0.3 : H * 0.28);
    const double hip = feet.y() - legLen;
    const double shoulderW = who.grownUp ? H * 0.12 : H * 0.11;
    const QPointF headC(feet.x(), bodyTop - headR * 0.95);
    // Legs and shoes.
    for (double sx : {-1.0, 1.0}) {
        pg.shape(roundRect(QRectF(feet.x() + sx * H * 0.055 - H * 0.035, hip - 20, H * 0.07, legLen), H * 0.03), L);
        pg.shape(ellipse(QPointF(feet.x() + sx * H * 0.075, feet.y()), H * 0.065, H * 0.03), L);
    }
    // Arms (behind the body), from the shoulders.
    std::pair<QPointF, QPointF> hands;
    const double armLen = who.grownUp ? H * 0.3 : H * 0.25;
    for (double sx : {-1.0, 1.0}) {
        const QPointF sh(feet.x() + sx * shoulderW * 0.8, bodyTop + H * 0.04);
        const double ang = 90 - sx * (sx < 0 ? who.leftArm : who.rightArm);
        const QPointF hand = polar(sh, armLen, ang);
        QPainterPath arm;
        arm.moveTo(sh);
        arm.lineTo(hand);
        QPainterPathStroker st;
        st.setWidth(H * 0.055);
        st.setCapStyle(Qt::RoundCap);
        pg.shape(st.createStroke(arm).simplified(), L);
        pg.shape(circle(hand, H * 0.035), L);
        (sx < 0 ? hands.first : hands.second) = hand;
    }
    // Body: a shirt or a dress.
    QPainterPath bodyP;
    if (who.dress) {
        bodyP.moveTo(feet.x() - shoulderW, bodyTop + H * 0.02);
        bodyP.quadTo(feet.x(), bodyTop - H * 0.02, feet.x() + shoulderW, bodyTop + H * 0.02);
        bodyP.lineTo(feet.x() + shoulderW * 1.9, hip + H * 0.06);
        bodyP.quadTo(feet.x(), hip + H * 0.1, feet.x() - shoulderW * 1.9, hip + H * 0.06);
        bodyP.closeSubpath();
        pg.shape(bodyP, L);
        pg.line(segment(QPointF(feet.x() - shoulderW * 0.9, hip - H * 0.1), QPointF(feet.x() + shoulderW * 0.9, hip - H * 0.1)), L);
    } else {
        pg.shape(roundRect(QRectF(feet.x() - shoulderW * 0.95, hip - H * 0.02, shoulderW * 1.9, H * 0.09), H * 0.02), L);
        bodyP = roundRect(QRectF(feet.x() - shoulderW, bodyTop, shoulderW * 2, hip - bodyTop), H * 0.05);
        pg.shape(bodyP, L);
        pg.shape(star(QPointF(feet.x(), bodyTop + (hip - bodyTop) * 0.45), H * 0.045, H * 0.022, 5), L * 0.8);
    }
    // Hair behind, head, hair in front.
    if (who.hair == 1)
        for (double sx : {-1.0, 1.0})
            pg.shape(circle(headC + QPointF(sx * headR * 1.1, headR * 0.1), headR * 0.4), L);
    if (who.hair == 2)
        pg.shape(roundRect(QRectF(headC.x() - headR * 1.15, headC.y() - headR * 0.6, headR * 2.3, headR * 2.0), headR * 0.6), L);
    if (who.hair == 3)
        for (int i = 0; i < 9; ++i)
            pg.shape(circle(polar(headC, headR * 0.95, 180 + i * 22.5), headR * 0.35), L);
    pg.shape(circle(headC, headR), L);
    QPainterPath fringe;
    if (who.hair == 4) {
        fringe.moveTo(headC + QPointF(-headR * 1.05, -headR * 0.2));
        fringe.cubicTo(headC + QPointF(-headR, -headR * 1.3), headC + QPointF(headR, -headR * 1.3), headC + QPointF(headR * 1.05, -headR * 0.2));
        fringe.lineTo(headC + QPointF(headR * 1.6, -headR * 0.15));
        fringe.lineTo(headC + QPointF(headR * 1.55, headR * 0.05));
        fringe.lineTo(headC + QPointF(-headR * 1.05, -headR * 0.1));
        fringe.closeSubpath();
    } else if (who.hair != 3) {
        fringe.moveTo(headC + QPointF(-headR * 1.02, headR * 0.1));
        fringe.cubicTo(headC + QPointF(-headR * 1.1, -headR * 1.3), headC + QPointF(headR * 1.1, -headR * 1.3), headC + QPointF(headR * 1.02, headR * 0.1));
        fringe.cubicTo(headC + QPointF(headR * 0.7, -headR * 0.5), headC + QPointF(0, -headR * 0.3), headC + QPointF(-headR * 0.2, -headR * 0.6));
        fringe.cubicTo(headC + QPointF(-headR * 0.5, -headR * 0.3), headC + QPointF(-headR * 0.8, -headR * 0.3), headC + QPointF(-headR * 1.02, headR * 0.1));
        fringe.closeSubpath();
    }
    if (!fringe.isEmpty())
        pg.shape(fringe, L);
    face(pg, headC + QPointF(0, headR * 0.15), headR * 0.75, 0);
    return hands;
}

} // namespace Draw
