// Everyday things, flowers, groovy patterns, insects, people.
#include "Themes.h"

#include <cmath>

using namespace Draw;

namespace {

constexpr double kPi = 3.14159265358979323846;
QPointF polar(QPointF c, double r, double deg) { return c + QPointF(r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180)); }

void clock(Page &pg, QPointF c, double r)
{
    for (double dx : {-1.0, 1.0}) {
        pg.shape(circle(c + QPointF(dx * r * 0.75, -r * 0.9), r * 0.3));
        pg.shape(ellipse(c + QPointF(dx * r * 0.6, r * 1.05), r * 0.2, r * 0.12));
    }
    pg.shape(circle(c, r));
    pg.shape(circle(c, r * 0.82));
    for (int i = 0; i < 12; ++i)
        pg.shape(circle(polar(c, r * 0.68, i * 30), i % 3 ? r * 0.035 : r * 0.06), 6);
    pg.line(segment(c, polar(c, r * 0.4, -90)), 14);
    pg.line(segment(c, polar(c, r * 0.55, 0)), 10);
    pg.shape(circle(c, r * 0.06));
}

void teapot(Page &pg, QPointF c, double s)
{
    QPainterPath spout;
    spout.moveTo(c + QPointF(-s * 0.8, s * 0.1));
    spout.cubicTo(c + QPointF(-s * 1.2, 0), c + QPointF(-s * 1.2, -s * 0.4), c + QPointF(-s * 1.5, -s * 0.6));
    spout.lineTo(c + QPointF(-s * 1.35, -s * 0.72));
    spout.cubicTo(c + QPointF(-s * 1.0, -s * 0.4), c + QPointF(-s * 0.9, -s * 0.35), c + QPointF(-s * 0.75, -s * 0.3));
    spout.closeSubpath();
    pg.shape(spout);
    QPainterPath handle = ellipse(c + QPointF(s * 0.95, -s * 0.05), s * 0.4, s * 0.45).subtracted(ellipse(c + QPointF(s * 0.95, -s * 0.05), s * 0.25, s * 0.3));
    pg.shape(handle);
    pg.shape(ellipse(c, s, s * 0.8));
    pg.shape(ellipse(c + QPointF(0, -s * 0.72), s * 0.55, s * 0.15));
    pg.shape(circle(c + QPointF(0, -s * 0.92), s * 0.13));
    pg.line(wave(c.y() + s * 0.1, c.x() - s * 0.95, c.x() + s * 0.95, s * 0.08, 3));
    pg.shape(heart(c + QPointF(0, s * 0.42), s * 0.15));
}

void cup(Page &pg, QPointF c, double s)
{
    pg.shape(ellipse(c + QPointF(0, s * 0.75), s * 0.95, s * 0.2));
    QPainterPath handle = ellipse(c + QPointF(s * 0.7, s * 0.1), s * 0.3, s * 0.3).subtracted(circle(c + QPointF(s * 0.7, s * 0.1), s * 0.16));
    pg.shape(handle);
    QPainterPath body;
    body.moveTo(c + QPointF(-s * 0.7, -s * 0.3));
    body.lineTo(c + QPointF(s * 0.7, -s * 0.3));
    body.cubicTo(c + QPointF(s * 0.7, s * 0.5), c + QPointF(s * 0.4, s * 0.7), c + QPointF(0, s * 0.7));
    body.cubicTo(c + QPointF(-s * 0.4, s * 0.7), c + QPointF(-s * 0.7, s * 0.5), c + QPointF(-s * 0.7, -s * 0.3));
    body.closeSubpath();
    pg.shape(body);
    pg.shape(ellipse(c + QPointF(0, -s * 0.3), s * 0.7, s * 0.15));
}

void house(Page &pg, QPointF base, double s)
{
    pg.shape(roundRect(QRectF(base.x() + s * 0.35, base.y() - s * 1.75, s * 0.25, s * 0.5), 4));
    pg.shape(roundRect(QRectF(base.x() - s * 0.8, base.y() - s * 1.2, s * 1.6, s * 1.2), 4));
    pg.shape(polygon({base + QPointF(-s, -s * 1.15), base + QPointF(0, -s * 2.0), base + QPointF(s, -s * 1.15)}));
    pg.shape(roundRect(QRectF(base.x() - s * 0.2, base.y() - s * 0.7, s * 0.4, s * 0.7), 6));
    pg.shape(circle(base + QPointF(s * 0.12, -s * 0.35), s * 0.04), 5);
    for (double dx : {-1.0, 1.0}) {
        const QRectF w(base.x() + dx * s * 0.52 - s * 0.16, base.y() - s * 0.95, s * 0.32, s * 0.32);
        pg.shape(roundRect(w, 4));
        pg.line(segment(QPointF(w.center().x(), w.top()), QPointF(w.center().x(), w.bottom())));
        pg.line(segment(QPointF(w.left(), w.center().y()), QPointF(w.right(), w.center().y())));
    }
    pg.shape(circle(base + QPointF(0, -s * 1.45), s * 0.16));
}

void car(Page &pg, QPointF c, double s)
{
    QPainterPath top;
    top.moveTo(c + QPointF(-s * 0.55, -s * 0.3));
    top.lineTo(c + QPointF(-s * 0.35, -s * 0.75));
    top.lineTo(c + QPointF(s * 0.4, -s * 0.75));
    top.lineTo(c + QPointF(s * 0.65, -s * 0.3));
    top.closeSubpath();
    pg.shape(top);
    pg.shape(polygon({c + QPointF(-s * 0.4, -s * 0.35), c + QPointF(-s * 0.28, -s * 0.65), c + QPointF(-s * 0.02, -s * 0.65), c + QPointF(-s * 0.02, -s * 0.35)}), kDetail);
    pg.shape(polygon({c + QPointF(s * 0.08, -s * 0.35), c + QPointF(s * 0.08, -s * 0.65), c + QPointF(s * 0.35, -s * 0.65), c + QPointF(s * 0.5, -s * 0.35)}), kDetail);
    pg.shape(roundRect(QRectF(c.x() - s, c.y() - s * 0.35, s * 2, s * 0.6), s * 0.2));
    pg.shape(ellipse(c + QPointF(s * 0.9, -s * 0.15), s * 0.08, s * 0.1));
    for (double dx : {-0.55, 0.55}) {
        pg.shape(circle(c + QPointF(dx * s, s * 0.28), s * 0.25));
        pg.shape(circle(c + QPointF(dx * s, s * 0.28), s * 0.1));
    }
}

void umbrella(Page &pg, QPointF top, double s)
{
    QPainterPath handle;
    handle.moveTo(top);
    handle.lineTo(top + QPointF(0, s * 1.5));
    handle.arcTo(QRectF(top.x(), top.y() + s * 1.35, s * 0.3, s * 0.3), 180, 180);
    pg.line(handle, 16);
    QPainterPath canopy;
    canopy.moveTo(top + QPointF(-s, s * 0.55));
    canopy.cubicTo(top + QPointF(-s, -s * 0.3), top + QPointF(s, -s * 0.3), top + QPointF(s, s * 0.55));
    for (int i = 0; i < 4; ++i)
        canopy.quadTo(top + QPointF(s - s * 0.5 * i - s * 0.25, s * 0.35), top + QPointF(s - s * 0.5 * (i + 1), s * 0.55));
    canopy.closeSubpath();
    pg.shape(canopy);
    for (double dx : {-0.5, 0.0, 0.5}) {
        QPainterPath rib;
        rib.moveTo(top + QPointF(0, s * 0.05));
        rib.quadTo(top + QPointF(dx * s * 0.8, s * 0.2), top + QPointF(dx * s, s * 0.55));
        pg.line(rib);
    }
}

void drop(Page &pg, QPointF c, double s)
{
    QPainterPath d;
    d.moveTo(c + QPointF(0, -s));
    d.cubicTo(c + QPointF(s * 0.3, -s * 0.4), c + QPointF(s * 0.6, 0), c + QPointF(s * 0.6, s * 0.3));
    d.cubicTo(c + QPointF(s * 0.6, s * 0.7), c + QPointF(-s * 0.6, s * 0.7), c + QPointF(-s * 0.6, s * 0.3));
    d.cubicTo(c + QPointF(-s * 0.6, 0), c + QPointF(-s * 0.3, -s * 0.4), c + QPointF(0, -s));
    d.closeSubpath();
    pg.shape(d);
}

void lamp(Page &pg, QPointF base, double s)
{
    pg.shape(ellipse(base, s * 0.45, s * 0.12));
    pg.shape(roundRect(QRectF(base.x() - s * 0.06, base.y() - s * 1.2, s * 0.12, s * 1.15), 4));
    pg.shape(polygon({base + QPointF(-s * 0.3, -s * 1.8), base + QPointF(s * 0.3, -s * 1.8), base + QPointF(s * 0.55, -s * 1.15), base + QPointF(-s * 0.55, -s * 1.15)}));
}

void bookStack(Page &pg, QPointF base, double s)
{
    for (int i = 0; i < 3; ++i) {
        const double w = s * (1.2 - i * 0.15), h = s * 0.25;
        const double x = base.x() - w / 2 + (i == 1 ? s * 0.08 : 0);
        const double y = base.y() - h * (i + 1);
        pg.shape(roundRect(QRectF(x, y, w, h), 6));
        pg.line(segment(QPointF(x + w * 0.12, y + 4), QPointF(x + w * 0.12, y + h - 4)));
    }
}

void ball(Page &pg, QPointF c, double r)
{
    pg.shape(circle(c, r));
    pg.line(arc(c + QPointF(-r * 0.9, 0), r * 0.6, r * 0.95, -60, 120));
    pg.line(arc(c + QPointF(r * 0.9, 0), r * 0.6, r * 0.95, 120, 120));
}

} // namespace

QList<QImage> everydayThings()
{
    QList<QImage> out;
    {   Page pg(kWide, kTall, 601);
        clock(pg, QPointF(800, 600), 380);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 602);
        pg.shape(roundRect(QRectF(80, 900, 1440, 60), 20));
        pg.shape(roundRect(QRectF(160, 960, 60, 240), 10));
        pg.shape(roundRect(QRectF(1380, 960, 60, 240), 10));
        teapot(pg, QPointF(560, 600), 300);
        cup(pg, QPointF(1200, 740), 170);
        for (int i = 0; i < 3; ++i) {
            QPainterPath steam;
            steam.moveTo(1150 + i * 50, 520);
            steam.cubicTo(1120 + i * 50, 470, 1180 + i * 50, 430, 1150 + i * 50, 380);
            pg.line(steam);
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 603);
        sun(pg, QPointF(1380, 190), 100);
        cloudShape(pg, QPointF(300, 170), 380, 170);
        hills(pg, 1000, 30, 63);
        house(pg, QPointF(700, 1010), 420);
        tree(pg, QPointF(1250, 1020), 620);
        pg.shape(roundRect(QRectF(150, 880, 30, 160), 6));
        flower(pg, QPointF(165, 860), 60, 6, 1);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 604);
        hills(pg, 1030, 10, 64);
        car(pg, QPointF(800, 760), 560);
        cloudShape(pg, QPointF(330, 200), 400, 180);
        cloudShape(pg, QPointF(1250, 230), 380, 170);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 605);
        cloudShape(pg, QPointF(350, 150), 520, 220);
        cloudShape(pg, QPointF(1250, 140), 560, 230);
        umbrella(pg, QPointF(800, 420), 420);
        for (int i = 0; i < 9; ++i)
            drop(pg, QPointF(180 + (i % 3) * 70 + (i / 3) * 520 + (i / 3 == 1 ? 0 : 0), 420 + (i % 3) * 170 + ((i / 3) % 2) * 80), 35);
        pg.shape(ellipse(QPointF(800, 1120), 500, 60));
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 606);
        // Bedtime table: lamp, books, a cup.
        pg.shape(roundRect(QRectF(200, 860, 1200, 70), 20));
        pg.shape(roundRect(QRectF(280, 930, 70, 280), 10));
        pg.shape(roundRect(QRectF(1250, 930, 70, 280), 10));
        lamp(pg, QPointF(480, 850), 380);
        bookStack(pg, QPointF(900, 858), 300);
        cup(pg, QPointF(1200, 760), 110);
        QPainterPath moon = circle(QPointF(1300, 250), 120).subtracted(circle(QPointF(1360, 200), 100));
        pg.shape(moon);
        pg.shape(roundRect(QRectF(760, 120, 360, 300), 10));
        pg.line(segment(QPointF(940, 120), QPointF(940, 420)));
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 607);
        // Toys: ball, blocks, a boat.
        pg.shape(roundRect(QRectF(-20, 1000, 1640, 240), 0));
        ball(pg, QPointF(330, 800), 200);
        for (int i = 0; i < 3; ++i) {
            pg.shape(roundRect(QRectF(700 + i * 190, 800, 180, 180), 10));
            if (i == 0) starShape(pg, QPointF(790, 890), 60);
            if (i == 1) heartShape(pg, QPointF(980, 890), 55);
            if (i == 2) pg.shape(circle(QPointF(1170, 890), 55));
        }
        pg.shape(roundRect(QRectF(795, 610, 180, 180), 10));
        pg.shape(polygon({QPointF(885, 640), QPointF(945, 760), QPointF(825, 760)}));
        pg.shape(polygon({QPointF(1200, 250), QPointF(1200, 600), QPointF(1420, 600)}));
        pg.shape(polygon({QPointF(1040, 630), QPointF(1500, 630), QPointF(1420, 740), QPointF(1100, 740)}));
        pg.line(segment(QPointF(1200, 250), QPointF(1200, 630)), 12);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 608);
        // Bath time.
        pg.line(segment(QPointF(0, 520), QPointF(1600, 520)), kLine);
        for (int i = 0; i < 8; ++i) pg.line(segment(QPointF(i * 200 + 100, 0), QPointF(i * 200 + 100, 520)), kLine);
        pg.shape(roundRect(QRectF(200, 640, 1200, 380), 120));
        pg.shape(roundRect(QRectF(260, 1000, 80, 140), 20));
        pg.shape(roundRect(QRectF(1260, 1000, 80, 140), 20));
        for (int i = 0; i < 9; ++i)
            pg.shape(circle(QPointF(300 + i * 125, 640 - (i % 2) * 30), 70 + (i % 3) * 10));
        animal(pg, Animal::Duck, QPointF(800, 420), 80);
        for (int i = 0; i < 6; ++i) pg.shape(circle(QPointF(200 + i * 240, 200 + (i % 2) * 120), 28 + (i % 3) * 10));
        out << pg.finish(); }
    return out;
}

QList<QImage> flowers()
{
    QList<QImage> out;
    {   Page pg(kWide, kTall, 701);
        flower(pg, QPointF(800, 600), 480, 10, 0);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 702);
        sun(pg, QPointF(1380, 190), 100);
        hills(pg, 1020, 30, 72);
        for (int i = 0; i < 5; ++i) {
            const double x = 220 + i * 290, y = 560 + (i % 2) * 100;
            QPainterPath stem = roundRect(QRectF(x - 10, y, 20, 1080 - y), 10);
            pg.shape(stem, 8);
            pg.shape(leaf(QPointF(x, 980), QPointF(x - 110, 800), 35));
            QPainterPath tulip;
            tulip.moveTo(x - 90, y - 130);
            tulip.lineTo(x - 45, y - 70);
            tulip.lineTo(x, y - 140);
            tulip.lineTo(x + 45, y - 70);
            tulip.lineTo(x + 90, y - 130);
            tulip.cubicTo(x + 110, y - 10, x + 40, y + 20, x, y + 20);
            tulip.cubicTo(x - 40, y + 20, x - 110, y - 10, x - 90, y - 130);
            tulip.closeSubpath();
            pg.shape(tulip);
        }
        out << pg.finish(); }
    {   Page pg(kTall, kWide, 703);
        // A sunflower, tall.
        QPainterPath stem = roundRect(QRectF(575, 620, 50, 1000), 20);
        pg.shape(stem);
        pg.shape(leaf(QPointF(600, 1150), QPointF(280, 950), 90));
        pg.shape(leaf(QPointF(600, 1000), QPointF(920, 850), 90));
        flower(pg, QPointF(600, 480), 400, 16, 2);
        for (int i = 0; i < 20; ++i) {
            const double a = i * 137.5, r = 25 * std::sqrt(i + 1);
            pg.shape(circle(polar(QPointF(600, 480), r, a), 14), 6);
        }
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 704);
        // A pot of daisies.
        pg.shape(polygon({QPointF(560, 800), QPointF(1040, 800), QPointF(970, 1150), QPointF(630, 1150)}));
        pg.shape(roundRect(QRectF(530, 760, 540, 90), 20));
        for (int i = 0; i < 3; ++i) heartShape(pg, QPointF(680 + i * 120, 980), 35);
        for (int i = 0; i < 5; ++i) {
            const QPointF h(440 + i * 180, 330 + (i % 2 ? -60 : 60));
            pg.line(segment(QPointF(800 + (i - 2) * 30, 790), h), 14);
        }
        for (int i = 0; i < 5; ++i)
            flower(pg, QPointF(440 + i * 180, 330 + (i % 2 ? -60 : 60)), 110, 8 + i % 2, i % 3, i * 12);
        out << pg.finish(); }
    {   Page pg(kTall, kWide, 705);
        // A bouquet in a vase.
        QPainterPath vase;
        vase.moveTo(470, 900);
        vase.cubicTo(300, 1150, 350, 1500, 600, 1520);
        vase.cubicTo(850, 1500, 900, 1150, 730, 900);
        vase.closeSubpath();
        const QPointF root(600, 1000);
        for (int i = 0; i < 7; ++i) {
            const double a = -135 + i * 15;
            pg.line(segment(QPointF(600, 950), polar(root, 700 - (i % 2) * 200, a)), 12);
            pg.shape(leaf(polar(root, 260, a), polar(root, 420, a + (i % 2 ? 14 : -14)), 40));
        }
        for (int i = 0; i < 7; ++i) {
            const double a = -135 + i * 15;
            flower(pg, polar(root, 700 - (i % 2) * 200, a), 120, 6 + i % 3, i % 3, i * 20);
        }
        pg.shape(vase);
        pg.line(wave(1250, 380, 820, 25, 3));
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 706);
        // A wreath.
        pg.shape(circle(QPointF(800, 600), 420).subtracted(circle(QPointF(800, 600), 340)));
        for (int i = 0; i < 16; ++i) {
            const double a = i * 22.5 + 11;
            const double out = i % 2 ? 300 : 460;
            pg.shape(leaf(polar(QPointF(800, 600), 380, a), polar(QPointF(800, 600), out, a + 10), 45));
        }
        for (int i = 0; i < 8; ++i)
            flower(pg, polar(QPointF(800, 600), 380, i * 45), 120, 6, i % 3, i * 15);
        heartShape(pg, QPointF(800, 620), 130);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 707);
        // A garden with a fence.
        sun(pg, QPointF(200, 180), 90);
        cloudShape(pg, QPointF(1250, 160), 420, 170);
        pg.shape(roundRect(QRectF(-20, 560, 1640, 40), 8));
        pg.shape(roundRect(QRectF(-20, 700, 1640, 40), 8));
        for (int i = 0; i < 9; ++i)
            pg.shape(polygon({QPointF(i * 190 + 20, 900), QPointF(i * 190 + 20, 500), QPointF(i * 190 + 65, 450), QPointF(i * 190 + 110, 500), QPointF(i * 190 + 110, 900)}));
        hills(pg, 900, 15, 77);
        for (int i = 0; i < 6; ++i)
            stemFlower(pg, QPointF(150 + i * 260, 640 + (i % 2) * 90), 1120, 85, 6 + i % 3, i % 3);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 708);
        // Many flowers, filling the page: the detailed one.
        for (int i = 0; i < 14; ++i) {
            const QPointF c(140 + (i % 5) * 330 + ((i / 5) % 2) * 160, 180 + (i / 5) * 400);
            for (int k = 0; k < 3; ++k)
                pg.shape(leaf(c, polar(c, 210, k * 120 + i * 17), 45));
        }
        for (int i = 0; i < 14; ++i) {
            const QPointF c(140 + (i % 5) * 330 + ((i / 5) % 2) * 160, 180 + (i / 5) * 400);
            flower(pg, c, 140, 6 + i % 4, i % 3, i * 9);
        }
        out << pg.finish(); }
    return out;
}

QList<QImage> groovy()
{
    QList<QImage> out;
    {   // Wavy stripes.
        Page pg(kWide, kTall, 801);
        for (int i = 0; i < 9; ++i) pg.line(wave(70 + i * 135, -20, 1620, 45, 2.5, i * 0.5), 12);
        for (int i = 0; i < 4; ++i) {
            const QPointF c(260 + i * 360, i % 2 ? 820 : 380);
            pg.shape(circle(c, 150), 12);
            pg.shape(circle(c, 90), 12);
            pg.shape(circle(c, 35), 12);
        }
        out << pg.finish(); }
    {   // Target rings that overlap.
        Page pg(kWide, kTall, 802);
        const QPointF a(560, 600), b(1040, 600);
        for (int i = 1; i <= 8; ++i) {
            pg.line(circle(a, i * 70), 11);
            pg.line(circle(b, i * 70), 11);
        }
        out << pg.finish(); }
    {   // Flower power.
        Page pg(kWide, kTall, 803);
        flower(pg, QPointF(420, 420), 340, 8, 1);
        flower(pg, QPointF(1180, 760), 380, 8, 1, 20);
        flower(pg, QPointF(1250, 200), 160, 6, 1);
        flower(pg, QPointF(330, 1030), 180, 6, 1);
        for (double r : {0.3, 0.18}) {
            pg.shape(circle(QPointF(420, 420), 340 * r));
            pg.shape(circle(QPointF(1180, 760), 380 * r));
        }
        out << pg.finish(); }
    {   // A warped checkerboard.
        Page pg(kWide, kTall, 804);
        for (int i = 0; i <= 8; ++i) {
            QPainterPath v;
            for (int k = 0; k <= 120; ++k) {
                const double y = -20 + k * 1240.0 / 120;
                const double x = i * 200 + 60 * std::sin(y / 1200 * 2 * kPi + i * 0.3) * std::sin(i * kPi / 8);
                if (k == 0) v.moveTo(x, y); else v.lineTo(x, y);
            }
            pg.line(v, 12);
        }
        for (int j = 0; j <= 6; ++j) {
            QPainterPath h;
            for (int k = 0; k <= 160; ++k) {
                const double x = -20 + k * 1640.0 / 160;
                const double y = j * 200 + 50 * std::sin(x / 1600 * 2 * kPi + j) * std::sin(j * kPi / 6);
                if (k == 0) h.moveTo(x, y); else h.lineTo(x, y);
            }
            pg.line(h, 12);
        }
        out << pg.finish(); }
    {   // Sunburst with circles.
        Page pg(kWide, kTall, 805);
        for (int i = 0; i < 16; ++i)
            pg.line(segment(QPointF(800, 600), polar(QPointF(800, 600), 1200, i * 22.5)), 12);
        for (int i = 1; i <= 3; ++i)
            pg.shape(circle(QPointF(800, 600), 120 * (4 - i)), 12);
        pg.shape(circle(QPointF(800, 600), 60), 12);
        out << pg.finish(); }
    {   // A lava lamp.
        Page pg(kTall, kWide, 806);
        QPainterPath glass;
        glass.moveTo(420, 300);
        glass.lineTo(780, 300);
        glass.lineTo(950, 1250);
        glass.lineTo(250, 1250);
        glass.closeSubpath();
        pg.shape(polygon({QPointF(250, 1250), QPointF(950, 1250), QPointF(1050, 1520), QPointF(150, 1520)}));
        pg.shape(polygon({QPointF(420, 300), QPointF(780, 300), QPointF(700, 120), QPointF(500, 120)}));
        pg.shape(glass);
        pg.painter().save();
        pg.painter().setClipPath(glass);
        const QPointF blobs[] = {{560, 450}, {700, 700}, {480, 820}, {660, 1060}, {430, 1130}};
        for (int i = 0; i < 5; ++i) {
            QList<QPointF> pts;
            for (int k = 0; k < 7; ++k)
                pts << polar(blobs[i], 90 + 40 * std::sin(k * 1.7 + i), k * 360.0 / 7);
            pg.shape(smoothClosed(pts));
        }
        pg.painter().restore();
        pg.line(glass, kLine);
        for (int i = 0; i < 6; ++i) heartShape(pg, QPointF(i % 2 ? 1080 : 120, 250 + i * 230), 50);
        out << pg.finish(); }
    {   // Rainbow waves.
        Page pg(kWide, kTall, 807);
        for (int i = 0; i < 6; ++i) {
            QPainterPath p;
            p.moveTo(-20, 1240);
            for (int k = 0; k <= 100; ++k) {
                const double x = -20 + k * 16.4;
                p.lineTo(x, 1000 - i * 150 - 80 * std::sin(x / 1600 * 2 * kPi * 1.2));
            }
            p.lineTo(1620, 1240);
            p.closeSubpath();
            (void)p;
        }
        for (int i = 0; i < 7; ++i) {
            QPainterPath p;
            for (int k = 0; k <= 100; ++k) {
                const double x = -20 + k * 16.4;
                const double y = 150 + i * 150 - 80 * std::sin(x / 1600 * 2 * kPi * 1.2);
                if (k == 0) p.moveTo(x, y); else p.lineTo(x, y);
            }
            pg.line(p, 12);
        }
        for (int i = 0; i < 6; ++i) starShape(pg, QPointF(180 + i * 250, 270 + (i % 2) * 600), 80);
        out << pg.finish(); }
    {   // Turning squares.
        Page pg(kWide, kTall, 808);
        for (int i = 0; i < 10; ++i) {
            const double s = 560 - i * 52;
            pg.shape(rotated(roundRect(QRectF(800 - s, 600 - s, 2 * s, 2 * s), 20), QPointF(800, 600), i * 9), 11);
        }
        for (const QPointF c : {QPointF(130, 130), QPointF(1470, 130), QPointF(130, 1070), QPointF(1470, 1070)})
            flower(pg, c, 100, 6, 1);
        out << pg.finish(); }
    return out;
}

namespace {

void ladybird(Page &pg, QPointF c, double s)
{
    for (double sx : {-1.0, 1.0})
        for (int k = -1; k <= 1; ++k)
            pg.line(segment(c + QPointF(sx * s * 0.6, k * s * 0.4), c + QPointF(sx * s * 1.2, k * s * 0.6 + s * 0.1)), std::max(7.0, s * 0.05));
    pg.shape(circle(c + QPointF(0, -s * 1.05), s * 0.55));
    pg.shape(ellipse(c, s, s * 0.95));
    pg.line(segment(c + QPointF(0, -s * 0.95), c + QPointF(0, s * 0.95)), kLine);
    for (const QPointF d : {QPointF(-0.5, -0.3), QPointF(0.5, -0.3), QPointF(-0.45, 0.4), QPointF(0.45, 0.4), QPointF(-0.15, 0.1), QPointF(0.15, 0.1)})
        pg.shape(circle(c + d * s, s * 0.15));
    face(pg, c + QPointF(0, -s * 1.3), s * 0.3, 0);
}

void bee(Page &pg, QPointF c, double s, double rot)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(rot);
    for (double sx : {-1.0, 1.0})
        pg.shape(t.map(ellipse(QPointF(sx * s * 0.35, -s * 0.7), s * 0.3, s * 0.5)));
    QPainterPath body = ellipse(QPointF(0, 0), s * 0.9, s * 0.6);
    pg.shape(t.map(body));
    pg.painter().save();
    pg.painter().setClipPath(t.map(body));
    for (double x : {-0.1, 0.25, 0.6})
        pg.line(t.map(segment(QPointF(x * s, -s), QPointF(x * s, s))), s * 0.12);
    pg.painter().restore();
    pg.line(t.map(body), kLine);
    pg.shape(t.map(polygon({QPointF(s * 0.85, -s * 0.1), QPointF(s * 1.15, 0), QPointF(s * 0.85, s * 0.1)})));
    pg.shape(t.map(circle(QPointF(-s * 0.85, 0), s * 0.45)));
    for (double sx : {-1.0, 1.0}) {
        pg.line(t.map(segment(QPointF(-s * 0.95 + sx * s * 0.1, -s * 0.4), QPointF(-s * 1.1 + sx * s * 0.2, -s * 0.8))));
        pg.shape(t.map(circle(QPointF(-s * 1.1 + sx * s * 0.2, -s * 0.85), s * 0.07)));
    }
    face(pg, t.map(QPointF(-s * 0.85, s * 0.02)), s * 0.3, 0);
}

void caterpillar(Page &pg, QPointF tail, double s, int n)
{
    for (int i = 0; i < n; ++i) {
        const QPointF c = tail + QPointF(i * s * 1.3, -std::abs(std::sin(i * 0.9)) * s * 0.5);
        pg.shape(ellipse(c + QPointF(0, s * 0.85), s * 0.18, s * 0.12));
        pg.shape(circle(c, s * 0.8));
    }
    const QPointF h = tail + QPointF(n * s * 1.3, -s * 0.4);
    for (double sx : {-1.0, 1.0}) {
        pg.line(segment(h + QPointF(sx * s * 0.3, -s * 0.8), h + QPointF(sx * s * 0.5, -s * 1.5)));
        pg.shape(circle(h + QPointF(sx * s * 0.5, -s * 1.55), s * 0.14));
    }
    pg.shape(circle(h, s));
    face(pg, h, s * 0.75, 0);
}

void dragonfly(Page &pg, QPointF c, double s)
{
    for (double sx : {-1.0, 1.0}) {
        pg.shape(rotated(ellipse(c + QPointF(sx * s * 0.8, -s * 0.15), s * 0.8, s * 0.22), c, sx * -12));
        pg.shape(rotated(ellipse(c + QPointF(sx * s * 0.7, s * 0.3), s * 0.7, s * 0.2), c, sx * 15));
    }
    pg.shape(roundRect(QRectF(c.x() - s * 0.1, c.y() - s * 0.1, s * 0.2, s * 1.6), s * 0.1));
    for (int i = 1; i < 5; ++i) pg.line(segment(c + QPointF(-s * 0.1, i * s * 0.3), c + QPointF(s * 0.1, i * s * 0.3)));
    pg.shape(ellipse(c, s * 0.16, s * 0.25));
    pg.shape(circle(c + QPointF(0, -s * 0.35), s * 0.25));
    face(pg, c + QPointF(0, -s * 0.35), s * 0.2, 0);
}

void ant(Page &pg, QPointF c, double s)
{
    for (int k = 0; k < 3; ++k) {
        const QPointF b = c + QPointF(-s * 0.2 + k * s * 0.3, s * 0.2);
        pg.line(segment(b, b + QPointF(-s * 0.2 + k * s * 0.15, s * 0.7)), kDetail);
    }
    pg.shape(ellipse(c + QPointF(-s * 0.9, 0), s * 0.55, s * 0.42));
    pg.shape(ellipse(c, s * 0.35, s * 0.28));
    pg.line(segment(c + QPointF(s * 0.8, -s * 0.4), c + QPointF(s * 0.95, -s * 0.95)));
    pg.line(segment(c + QPointF(s * 0.55, -s * 0.4), c + QPointF(s * 0.5, -s * 1.0)));
    pg.shape(circle(c + QPointF(s * 0.75, -s * 0.1), s * 0.38));
    face(pg, c + QPointF(s * 0.8, -s * 0.1), s * 0.28, 0);
}

} // namespace

QList<QImage> insects()
{
    QList<QImage> out;
    {   Page pg(kWide, kTall, 901);
        pg.shape(leaf(QPointF(150, 1100), QPointF(1500, 200), 380));
        pg.line(segment(QPointF(150, 1100), QPointF(1500, 200)));
        ladybird(pg, QPointF(800, 680), 300);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 902);
        scene(pg, 1000, 92);
        for (int i = 0; i < 3; ++i)
            stemFlower(pg, QPointF(300 + i * 500, 760 + (i % 2) * 90), 1000, 110, 7, i % 3);
        bee(pg, QPointF(560, 420), 170, -10);
        bee(pg, QPointF(1150, 330), 120, 10);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 903);
        pg.shape(leaf(QPointF(-50, 1000), QPointF(1650, 900), 220));
        caterpillar(pg, QPointF(300, 820), 110, 7);
        sun(pg, QPointF(1380, 200), 100);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 904);
        cloudShape(pg, QPointF(300, 170), 400, 180);
        pg.shape(ellipse(QPointF(800, 1100), 900, 200));
        for (int i = 0; i < 4; ++i)
            pg.shape(leaf(QPointF(300 + i * 330, 1050), QPointF(260 + i * 330, 760), 50));
        dragonfly(pg, QPointF(800, 430), 380);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 905);
        scene(pg, 900, 95);
        ant(pg, QPointF(450, 850), 180);
        ant(pg, QPointF(1050, 900), 150);
        pg.shape(ellipse(QPointF(1370, 1000), 140, 60));
        pg.shape(leaf(QPointF(1250, 760), QPointF(1480, 560), 70));
        pg.line(segment(QPointF(1250, 760), QPointF(1480, 560)));
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 906);
        // Ladybirds on a flower.
        stemFlower(pg, QPointF(800, 450), 1150, 330, 8, 1);
        ladybird(pg, QPointF(300, 850), 140);
        ladybird(pg, QPointF(1300, 850), 140);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 907);
        // Busy meadow: many friends.
        hills(pg, 950, 25, 97);
        grassTufts(pg, 1000, 6);
        bee(pg, QPointF(300, 250), 110, 0);
        butterfly(pg, QPointF(1250, 250), 150, 12, 1);
        ladybird(pg, QPointF(1200, 760), 120);
        caterpillar(pg, QPointF(150, 820), 55, 6);
        dragonfly(pg, QPointF(780, 320), 170);
        out << pg.finish(); }
    {   Page pg(kWide, kTall, 908);
        // Firefly night.
        QPainterPath moon = circle(QPointF(1350, 220), 130).subtracted(circle(QPointF(1410, 170), 110));
        pg.shape(moon);
        hills(pg, 1000, 50, 98);
        for (int i = 0; i < 3; ++i) {
            const QPointF c(350 + i * 400, 450 + (i % 2) * 200);
            for (int k = 0; k < 2; ++k) pg.line(circle(c + QPointF(120, 0), 70 + k * 45), 7);
            bee(pg, c, 110, 0);
        }
        for (const QPointF s : {QPointF(200, 150), QPointF(560, 110), QPointF(900, 200), QPointF(1100, 80), QPointF(1500, 450)})
            starShape(pg, s, 45);
        for (int i = 0; i < 4; ++i)
            flower(pg, QPointF(250 + i * 370, 1080 + (i % 2) * 30), 70, 6, i % 3);
        out << pg.finish(); }
    return out;
}

QList<QImage> people()
{
    QList<QImage> out;
    {   // Flying a kite.
        Page pg(kWide, kTall, 1101);
        scene(pg, 1050, 111);
        Person kid; kid.height = 760; kid.hair = 1; kid.dress = true; kid.rightArm = 120;
        const auto hands = person(pg, QPointF(500, 1100), kid);
        QPainterPath str;
        str.moveTo(hands.second);
        str.cubicTo(hands.second + QPointF(300, -100), QPointF(1000, 500), QPointF(1150, 460));
        pg.line(str, 5);
        pg.shape(polygon({QPointF(1150, 460), QPointF(1050, 330), QPointF(1150, 130), QPointF(1260, 330)}));
        pg.line(segment(QPointF(1150, 130), QPointF(1150, 460)));
        pg.line(segment(QPointF(1050, 330), QPointF(1260, 330)));
        for (int i = 0; i < 3; ++i) pg.shape(polygon({QPointF(1170 + i * 60, 500 + i * 50), QPointF(1200 + i * 60, 470 + i * 50), QPointF(1230 + i * 60, 520 + i * 50)}));
        out << pg.finish(); }
    {   // Balloons.
        Page pg(kWide, kTall, 1102);
        hills(pg, 1060, 20, 112);
        Person kid; kid.height = 820; kid.hair = 2; kid.dress = true; kid.leftArm = 130;
        const auto hands = person(pg, QPointF(900, 1120), kid);
        balloon(pg, QPointF(380, 220), 120, hands.first);
        balloon(pg, QPointF(620, 170), 110, hands.first);
        balloon(pg, QPointF(450, 470), 100, hands.first);
        out << pg.finish(); }
    {   // Friends under a rainbow.
        Page pg(kWide, kTall, 1103);
        rainbow(pg, QPointF(800, 1100), 760, 70, 5);
        hills(pg, 1080, 15, 113);
        Person a; a.height = 700; a.hair = 0; a.rightArm = 25; a.leftArm = 40;
        Person b; b.height = 680; b.hair = 1; b.dress = true; b.leftArm = 25; b.rightArm = 40;
        person(pg, QPointF(640, 1130), a);
        person(pg, QPointF(960, 1130), b);
        out << pg.finish(); }
    {   // Gardening with Grandma.
        Page pg(kWide, kTall, 1104);
        sun(pg, QPointF(1400, 180), 90);
        hills(pg, 1000, 20, 114);
        Person g; g.height = 900; g.grownUp = true; g.hair = 3; g.dress = true; g.rightArm = 70;
        const auto gh = person(pg, QPointF(450, 1120), g);
        pg.line(arc(QPointF(gh.second.x() + 90, gh.second.y() - 40), 70, 60, 0, 180), 14);
        pg.shape(roundRect(QRectF(gh.second.x() - 10, gh.second.y() - 40, 200, 130), 30));
        for (int i = 0; i < 3; ++i)
            drop(pg, QPointF(gh.second.x() + 360 + i * 40, gh.second.y() + 10 + i * 70), 28);
        pg.shape(polygon({QPointF(gh.second.x() + 180, gh.second.y() - 10), QPointF(gh.second.x() + 320, gh.second.y() - 90), QPointF(gh.second.x() + 330, gh.second.y() - 60), QPointF(gh.second.x() + 190, gh.second.y() + 30)}));
        Person k; k.height = 600; k.hair = 4; k.leftArm = 20; k.rightArm = 20;
        person(pg, QPointF(1000, 1120), k);
        for (int i = 0; i < 3; ++i) stemFlower(pg, QPointF(1220 + i * 130, 860 + (i % 2) * 60), 1080, 55, 6, i % 3);
        out << pg.finish(); }
    {   // Walking the dog.
        Page pg(kWide, kTall, 1105);
        scene(pg, 1000, 115);
        Person k; k.height = 780; k.hair = 0; k.rightArm = 45;
        const auto hands = person(pg, QPointF(520, 1120), k);
        animal(pg, Animal::Dog, QPointF(1100, 690), 130);
        QPainterPath leash;
        leash.moveTo(hands.second);
        leash.quadTo(QPointF(900, 900), QPointF(1050, 820));
        pg.line(leash, 6);
        out << pg.finish(); }
    {   // A family picnic.
        Page pg(kWide, kTall, 1106);
        sun(pg, QPointF(200, 170), 80);
        cloudShape(pg, QPointF(900, 140), 360, 150);
        tree(pg, QPointF(1400, 900), 700);
        pg.shape(polygon({QPointF(250, 1000), QPointF(1350, 1000), QPointF(1500, 1190), QPointF(100, 1190)}));
        for (int i = 1; i < 4; ++i) pg.line(segment(QPointF(250 + i * 275, 1000), QPointF(100 + i * 350, 1190)));
        Person mum; mum.height = 860; mum.grownUp = true; mum.hair = 2; mum.dress = true; mum.rightArm = 35;
        Person dad; dad.height = 900; dad.grownUp = true; dad.hair = 0; dad.leftArm = 35;
        Person kid; kid.height = 560; kid.hair = 1; kid.dress = true; kid.leftArm = 35; kid.rightArm = 35;
        person(pg, QPointF(450, 1060), mum);
        person(pg, QPointF(1080, 1060), dad);
        person(pg, QPointF(770, 1080), kid);
        out << pg.finish(); }
    {   // Building a snowman.
        Page pg(kWide, kTall, 1107);
        hills(pg, 950, 40, 117);
        for (int i = 0; i < 12; ++i) pg.shape(star(QPointF(pg.rand(80, 1520), pg.rand(60, 380)), 25, 10, 6));
        pg.shape(circle(QPointF(1100, 900), 200));
        pg.shape(circle(QPointF(1100, 610), 140));
        pg.shape(circle(QPointF(1100, 390), 100));
        face(pg, QPointF(1100, 390), 70, 0);
        pg.shape(roundRect(QRectF(1020, 250, 160, 40), 10));
        pg.shape(roundRect(QRectF(1045, 160, 110, 100), 10));
        for (int i = 0; i < 3; ++i) pg.solid(circle(QPointF(1100, 540 + i * 55), 14));
        Person k; k.height = 720; k.hair = 4; k.rightArm = 70; k.leftArm = 20;
        person(pg, QPointF(500, 1120), k);
        out << pg.finish(); }
    {   // Reading a story together.
        Page pg(kWide, kTall, 1108);
        pg.shape(roundRect(QRectF(200, 700, 1200, 380), 60));
        pg.shape(roundRect(QRectF(120, 600, 160, 560), 60));
        pg.shape(roundRect(QRectF(1320, 600, 160, 560), 60));
        Person dad; dad.height = 860; dad.grownUp = true; dad.hair = 3; dad.rightArm = 35;
        Person kid; kid.height = 560; kid.hair = 1; kid.dress = true; kid.leftArm = 60;
        const auto h1 = person(pg, QPointF(560, 1100), dad);
        person(pg, QPointF(1200, 1100), kid);
        const QPointF b = h1.second + QPointF(125, 0);
        QPainterPath book = polygon({b + QPointF(-140, -60), b + QPointF(0, -100), b + QPointF(140, -60), b + QPointF(140, 60), b + QPointF(0, 20), b + QPointF(-140, 60)});
        pg.shape(book);
        pg.line(segment(b + QPointF(0, -100), b + QPointF(0, 20)));
        pg.shape(roundRect(QRectF(620, 80, 360, 280), 10));
        heartShape(pg, QPointF(800, 220), 80);
        clock(pg, QPointF(1330, 230), 110);
        out << pg.finish(); }
    return out;
}
