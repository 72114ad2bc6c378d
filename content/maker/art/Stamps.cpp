// The forty stamps: cheerful coloured shapes a child prints onto the page.
// Each is drawn once on a transparent 128 x 128 square; the stamp picture,
// its mask and its 32 x 32 thumbnail all come from that one drawing.
#include "Paint.h"

#include <QtMath>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace art {
namespace {

// Outline widths here are in the same 128-unit space as every coordinate. Main shapes pass P,
// while small details pass narrower widths such as 3 or 4, or pass 0.
constexpr qreal P = 5; // outline width in the 128-unit design space

using Pt = QPointF;

// Builds a free-standing ellipse path for code that needs a path rather than a drawing call. The
// moon subtracts one such path from another, and the bee uses one both for its body and as a clip
// region.
QPainterPath ellipsePath(Pt c, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

// Paints a filled disc with no outline; save and restore give the caller back its own pen and
// brush. The colour defaults to col::ink, which is how pupils, spots and buttons get their dark
// fill.
void dot(QPainter &p, Pt c, qreal r, const QColor &c2 = col::ink)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c2);
    p.drawEllipse(c, r, r);
    p.restore();
}

void star(QPainter &p)
{
    // Body, face and highlight are painted in that order, each over the one before.
    shape(p, starPath({64, 68}, 58, 26), col::yellow, P);
    face(p, {64, 72}, 44);
    shine(p, {52, 54}, 5, 2.5);   // inside the body, clear of the arms' valleys
}

void heart(QPainter &p)
{
    shape(p, heartPath({64, 62}, 120), col::red, P);
    shine(p, {38, 40}, 12, 6, -40);
}

void flower(QPainter &p)
{
    // The stem is stroked twice on one path, 10 wide in ink and then 5 wide in green over it, so
    // the green keeps a dark edge. It starts at y 70, under the petals and centre painted after
    // it.
    QPainterPath stem;
    stem.moveTo(64, 70);
    stem.quadTo(60, 100, 64, 122);
    line(p, stem, 10, col::ink);
    line(p, stem, 5, col::green);
    // Six petals at 60-degree steps. Each pass moves the origin to the flower centre (64, 50) and
    // rotates it, so one petal drawn straight up at (0, -26) lands on every sixth of the circle.
    // Save and restore undo the transform before the next pass.
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(64, 50);
        p.rotate(i * 60);
        ellipse(p, {0, -26}, 15, 22, col::pink, P);
        p.restore();
    }
    circle(p, {64, 50}, 17, col::yellow, P);
    face(p, {64, 52}, 28);
}

void sun(QPainter &p)
{
    // Ten rays at 36-degree steps around (64, 64). A ray's base sits 38 out and its tip 60 out, so
    // the disc of radius 38 drawn next hides the bases, and the tips stop 4 short of the square's
    // edge.
    for (int i = 0; i < 10; ++i) {
        p.save();
        p.translate(64, 64);
        p.rotate(i * 36);
        polygon(p, {{-9, -38}, {0, -60}, {9, -38}}, col::orange, P);
        p.restore();
    }
    circle(p, {64, 64}, 38, col::yellow, P);
    face(p, {64, 66}, 56);
    cheeks(p, Pt(42, 74), Pt(86, 74), 7, 4, QColor(255, 140, 150, 150));
}

void catFace(QPainter &p)
{
    // The ears come before the head, so the head ellipse covers their lower corners. The pink
    // inner ears are painted after the head, on top of the orange.
    polygon(p, {{22, 56}, {28, 10}, {58, 34}}, col::orange, P);
    polygon(p, {{106, 56}, {100, 10}, {70, 34}}, col::orange, P);
    ellipse(p, {64, 72}, 50, 44, col::orange, P);
    polygon(p, {{31, 44}, {33, 22}, {48, 35}}, col::pink, 0);
    polygon(p, {{97, 44}, {95, 22}, {80, 35}}, col::pink, 0);
    face(p, {64, 70}, 64);
    polygon(p, {{58, 76}, {70, 76}, {64, 82}}, col::pink, 3);
    // s mirrors each pair of whiskers. For s = -1 the strokes run from x 42 out to x 14, and for s
    // = 1 from x 86 out to x 114.
    for (int s : {-1, 1}) {
        QPainterPath w;
        w.moveTo(64 + s * 22, 80);
        w.lineTo(64 + s * 50, 74);
        w.moveTo(64 + s * 22, 86);
        w.lineTo(64 + s * 50, 90);
        line(p, w, 3);
    }
}

void dogFace(QPainter &p)
{
    ellipse(p, {64, 68}, 44, 46, col::tan, P);
    // Each ear is drawn in a frame moved to its pivot and turned 20 degrees: positive on the left,
    // negative on the right. The ears are drawn after the head, so they lie over its sides.
    p.save();
    p.translate(24, 52);
    p.rotate(20);
    ellipse(p, {0, 0}, 14, 30, col::brown, P);
    p.restore();
    p.save();
    p.translate(104, 52);
    p.rotate(-20);
    ellipse(p, {0, 0}, 14, 30, col::brown, P);
    p.restore();
    ellipse(p, {64, 92}, 24, 18, col::cream, P);
    face(p, {64, 64}, 62, false);
    ellipse(p, {64, 84}, 9, 6, col::ink, 0);
    QPainterPath m;
    m.moveTo(52, 96);
    m.quadTo(58, 102, 64, 92);
    m.quadTo(70, 102, 76, 96);
    line(p, m, 3);
}

void fish(QPainter &p)
{
    // The tail goes first, so the body painted next covers the place where the two meet.
    polygon(p, {{90, 64}, {122, 36}, {116, 64}, {122, 92}}, col::orange, P);
    QPainterPath body;
    // Two cubics leave (8, 64) and come back to it by way of (100, 64), one over the top and one
    // underneath. That closes the body without closeSubpath.
    body.moveTo(8, 64);
    body.cubicTo(30, 18, 80, 18, 100, 64);
    body.cubicTo(80, 110, 30, 110, 8, 64);
    shape(p, body, col::teal, P);
    polygon(p, {{50, 30}, {66, 14}, {74, 36}}, col::teal, P);
    QPainterPath gill;
    gill.moveTo(44, 44);
    gill.quadTo(54, 64, 44, 84);
    line(p, gill, 3);
    circle(p, {28, 58}, 7, col::white, 3);
    dot(p, {29, 58}, 3.5);
    shine(p, {66, 48}, 12, 5, -10);
}

void butterfly(QPainter &p)
{
    // For s = -1 the frame is mirrored across x = 64, so each wing is written once in right-hand
    // coordinates. The upper wing, centred 28 to the right, appears at x 92 and, mirrored, at x
    // 36.
    for (int s : {-1, 1}) {
        p.save();
        p.translate(64, 64);
        p.scale(s, 1);
        ellipse(p, {28, -18}, 30, 26, col::purple, P);
        ellipse(p, {24, 26}, 22, 22, col::pink, P);
        circle(p, {32, -20}, 10, col::yellow, 3);
        circle(p, {24, 28}, 7, col::yellow, 3);
        p.restore();
    }
    // The body covers the joins between the wings, so the stamp has no pinholes.
    ellipse(p, {64, 70}, 12, 40, col::ink, 0);
    circle(p, {64, 30}, 10, col::ink, 0);
    QPainterPath ant;
    ant.moveTo(60, 24);
    ant.quadTo(54, 10, 42, 5);
    ant.moveTo(68, 24);
    ant.quadTo(74, 10, 86, 5);
    line(p, ant, 4);
    dot(p, {42, 5}, 4.5);
    dot(p, {86, 5}, 4.5);
}

void apple(QPainter &p)
{
    // Four cubics start and end at (64, 36). The joins at (64, 36) and (64, 114) give the apple
    // its dips at top and bottom.
    QPainterPath a;
    a.moveTo(64, 36);
    a.cubicTo(100, 14, 130, 50, 110, 90);
    a.cubicTo(100, 118, 78, 124, 64, 114);
    a.cubicTo(50, 124, 28, 118, 18, 90);
    a.cubicTo(-2, 50, 28, 14, 64, 36);
    shape(p, a, col::red, P);
    QPainterPath stalk;
    stalk.moveTo(64, 36);
    stalk.quadTo(62, 20, 56, 10);
    line(p, stalk, 6);
    QPainterPath leaf;
    leaf.moveTo(66, 26);
    leaf.quadTo(80, 6, 100, 14);
    leaf.quadTo(88, 32, 66, 26);
    shape(p, leaf, col::green, 4);
    shine(p, {38, 58}, 12, 7, -60);
}

void car(QPainter &p)
{
    QPainterPath body;
    body.moveTo(8, 92);
    body.lineTo(8, 70);
    body.quadTo(10, 60, 24, 58);
    body.lineTo(36, 58);
    body.lineTo(48, 34);
    body.lineTo(88, 34);
    body.lineTo(102, 58);
    body.quadTo(120, 60, 120, 74);
    body.lineTo(120, 92);
    // The outline stops at (120, 92), and closeSubpath draws the flat bottom edge straight back to
    // (8, 92).
    body.closeSubpath();
    shape(p, body, col::red, P);
    polygon(p, {{52, 40}, {64, 40}, {64, 58}, {44, 58}}, col::sky, 4);
    polygon(p, {{70, 40}, {84, 40}, {94, 58}, {70, 58}}, col::sky, 4);
    // The wheels come after the body and are centred at y 94, just below its bottom edge at 92, so
    // they overlap it.
    circle(p, {36, 94}, 15, col::ink, 0);
    circle(p, {36, 94}, 6, col::grey, 0);
    circle(p, {94, 94}, 15, col::ink, 0);
    circle(p, {94, 94}, 6, col::grey, 0);
    ellipse(p, {114, 70}, 4, 5, col::yellow, 3);
}

void house(QPainter &p)
{
    roundRect(p, {24, 56, 80, 64}, 4, col::yellow, P);
    // The roof's base at y 60 lies 4 below the top of the walls at 56, so the roof, painted
    // second, covers the seam.
    polygon(p, {{12, 60}, {64, 14}, {116, 60}}, col::red, P);
    roundRect(p, {54, 82, 22, 38}, 3, col::brown, 4);
    roundRect(p, {32, 68, 18, 18}, 2, col::sky, 4);
    roundRect(p, {82, 68, 18, 18}, 2, col::sky, 4);
    dot(p, {70, 102}, 2.5);
}

void tree(QPainter &p)
{
    roundRect(p, {54, 78, 20, 44}, 4, col::brown, P);
    QPainterPath top;
    // The crown is four overlapping ellipses in a single path. Under QPainterPath's default
    // odd-even fill their overlaps would show as holes if filled as they are, so the path goes
    // through merged before it is drawn.
    top.addEllipse(Pt(64, 44), 34, 32);
    top.addEllipse(Pt(36, 64), 24, 22);
    top.addEllipse(Pt(92, 64), 24, 22);
    top.addEllipse(Pt(64, 74), 26, 16);
    shape(p, merged(top), col::green, P);
    circle(p, {48, 44}, 6, col::red, 3);
    circle(p, {82, 36}, 6, col::red, 3);
    circle(p, {90, 70}, 6, col::red, 3);
    circle(p, {40, 72}, 6, col::red, 3);
}

void balloon(QPainter &p)
{
    // Painting runs from back to front: first the string, then the knot with its tip at y 86, then
    // the balloon, whose bottom at y 94 covers that tip.
    QPainterPath str;
    str.moveTo(64, 92);
    str.cubicTo(54, 104, 74, 112, 62, 124);
    line(p, str, 3);
    polygon(p, {{58, 96}, {70, 96}, {64, 86}}, col::blue, 4);
    ellipse(p, {64, 50}, 38, 44, col::blue, P);
    shine(p, {48, 34}, 10, 6, -45);
}

void moon(QPainter &p)
{
    // The bite, a disc of radius 42 at (86, 52), is cut from a disc of radius 50 at (60, 64),
    // leaving a crescent on the left. The eye at (34, 58) is about 52 from the bite's centre, so
    // it falls on the crescent.
    QPainterPath m = ellipsePath({60, 64}, 50, 50).subtracted(ellipsePath({86, 52}, 42, 42));
    shape(p, m, col::yellow, P);
    dot(p, {34, 58}, 4);
    QPainterPath sm;
    sm.moveTo(26, 74);
    sm.quadTo(34, 82, 42, 76);
    line(p, sm, 3);
    shape(p, starPath({100, 96}, 14, 6), col::yellow, 4);
    shape(p, starPath({110, 24}, 9, 4), col::yellow, 3);
}

void rainbow(QPainter &p)
{
    const QColor bands[] = {col::red, col::orange, col::yellow, col::green, col::blue, col::purple};
    for (int i = 0; i < 6; ++i) {
        // Band i has radius 58 - 7i, so red is 58 and purple is 23. Each half-circle starts at its
        // left foot (64 - r, 92) and sweeps -180 degrees from 180, over the top to (64 + r, 92).
        const qreal r = 58 - i * 7;
        QPainterPath arc;
        arc.moveTo(64 - r, 92);
        arc.arcTo(QRectF(64 - r, 92 - r, 2 * r, 2 * r), 180, -180);
        // Each band is stroked on one arc twice, 9 wide in ink and then 6 wide in colour, so the
        // ink shows on both sides of the colour and gives every band a dark border.
        line(p, arc, 9, col::ink);
        line(p, arc, 6, bands[i]);
    }
    // The clouds are drawn after the arcs and sit over their feet. The left cloud spans about x -2
    // to 48 and y 74 to 110, which covers the left arc ends at y 92, all between x 6 and x 41; the
    // right cloud mirrors this.
    for (qreal cx : {24.0, 104.0}) {
        QPainterPath cl;
        cl.addEllipse(Pt(cx - 12, 98), 14, 12);
        cl.addEllipse(Pt(cx + 10, 98), 14, 12);
        cl.addEllipse(Pt(cx, 88), 15, 14);
        shape(p, merged(cl), col::white, P);
    }
}

void ladybug(QPainter &p)
{
    // The head and legs are painted first, so the body drawn after them covers the legs' inner
    // ends and the lower part of the head.
    circle(p, {64, 30}, 18, col::ink, 0);
    QPainterPath legs;
    // Each pass adds one leg on each side, 20 lower at the body end and 24 lower at the tip, so
    // the three pairs fan out.
    for (int i = 0; i < 3; ++i) {
        legs.moveTo(30, 54 + i * 20);
        legs.lineTo(12, 48 + i * 24);
        legs.moveTo(98, 54 + i * 20);
        legs.lineTo(116, 48 + i * 24);
    }
    line(p, legs, 5);
    ellipse(p, {64, 72}, 42, 46, col::red, P);
    // The lambda builds the wing split as a path in place. It runs from y 28 to 116, across the
    // body, which spans y 26 to 118.
    line(p, [] { QPainterPath l; l.moveTo(64, 28); l.lineTo(64, 116); return l; }(), 4);
    for (Pt s : {Pt(44, 58), Pt(84, 58), Pt(40, 88), Pt(88, 88), Pt(58, 104), Pt(70, 104)})
        dot(p, s, 7);
    circle(p, {56, 24}, 4, col::white, 0);
    circle(p, {72, 24}, 4, col::white, 0);
    shine(p, {46, 44}, 9, 5, -40);
}

void bird(QPainter &p)
{
    ellipse(p, {62, 68}, 46, 42, col::blue, P);
    p.save();
    p.translate(50, 80);
    p.rotate(-25);
    ellipse(p, {0, 0}, 22, 13, col::sky, 4);
    p.restore();
    polygon(p, {{104, 54}, {124, 62}, {104, 72}}, col::orange, 4);
    face(p, {80, 56}, 40, false);
    polygon(p, {{16, 60}, {2, 46}, {8, 70}}, col::blue, 4);
    QPainterPath feet;
    feet.moveTo(54, 108);
    feet.lineTo(50, 122);
    feet.moveTo(70, 108);
    feet.lineTo(72, 122);
    line(p, feet, 4, col::orange);
}

void strawberry(QPainter &p)
{
    QPainterPath b;
    // Three cubics run from the tip at (64, 122) round the berry and back to the same point.
    b.moveTo(64, 122);
    b.cubicTo(20, 100, 6, 56, 26, 36);
    b.cubicTo(44, 22, 84, 22, 102, 36);
    b.cubicTo(122, 56, 108, 100, 64, 122);
    shape(p, b, col::red, P);
    // The seeds are painted before the leafy top, so the top covers any seed close to it.
    for (Pt s : {Pt(44, 52), Pt(64, 48), Pt(84, 52), Pt(38, 72), Pt(58, 70), Pt(78, 70), Pt(92, 74),
                 Pt(50, 90), Pt(72, 90), Pt(62, 106)})
        ellipse(p, s, 2.5, 4, col::yellow, 0);
    polygon(p, {{30, 34}, {46, 14}, {56, 28}, {64, 8}, {72, 28}, {82, 14}, {98, 34}, {64, 40}},
            col::green, 4);
}

void cherries(QPainter &p)
{
    QPainterPath st;
    // Both stems end at (78, 16), where the leaf starts. The cherries, drawn last, hide the stems'
    // lower ends at (40, 88) and (90, 92).
    st.moveTo(40, 88);
    st.quadTo(50, 40, 78, 16);
    st.moveTo(90, 92);
    st.quadTo(86, 50, 78, 16);
    line(p, st, 5, col::darkGreen);
    QPainterPath leaf;
    leaf.moveTo(78, 16);
    leaf.quadTo(100, 4, 116, 20);
    leaf.quadTo(96, 32, 78, 16);
    shape(p, leaf, col::green, 4);
    circle(p, {38, 94}, 24, col::red, P);
    circle(p, {90, 96}, 24, col::red, P);
    shine(p, {30, 86}, 7, 4);
    shine(p, {82, 88}, 7, 4);
}

void banana(QPainter &p)
{
    QPainterPath b;
    b.moveTo(20, 26);
    b.cubicTo(4, 86, 58, 126, 118, 94);
    b.cubicTo(116, 84, 110, 80, 102, 80);
    b.cubicTo(64, 92, 40, 66, 40, 26);
    // closeSubpath joins (40, 26) back to (20, 26) to make the top end. The stalk rectangle, from
    // x 20 to 40 and y 12 to 30, then covers that end.
    b.closeSubpath();
    shape(p, b, col::yellow, P);
    roundRect(p, {20, 12, 20, 18}, 3, col::brown, 4);
    QPainterPath rib;
    rib.moveTo(30, 40);
    rib.cubicTo(28, 84, 66, 106, 108, 92);
    line(p, rib, 3, QColor(220, 170, 40));
    shine(p, {30, 70}, 4, 12, -20);
}

void pear(QPainter &p)
{
    QPainterPath b;
    b.moveTo(64, 24);
    b.cubicTo(80, 24, 80, 52, 90, 64);
    b.cubicTo(116, 90, 100, 122, 64, 122);
    b.cubicTo(28, 122, 12, 90, 38, 64);
    b.cubicTo(48, 52, 48, 24, 64, 24);
    shape(p, b, QColor(190, 220, 80), P);
    QPainterPath st;
    st.moveTo(64, 26);
    st.quadTo(66, 14, 72, 6);
    line(p, st, 5);
    QPainterPath leaf;
    leaf.moveTo(68, 16);
    leaf.quadTo(86, 4, 98, 14);
    leaf.quadTo(84, 26, 68, 16);
    shape(p, leaf, col::green, 4);
    shine(p, {46, 88}, 8, 14, 10);
}

void mushroom(QPainter &p)
{
    // The stem comes first. Its top at y 70 is hidden under the cap, whose lower edge curves from
    // y 74 at the sides down to y 80 in the middle.
    QPainterPath stem;
    stem.moveTo(46, 70);
    stem.lineTo(42, 114);
    stem.quadTo(64, 124, 86, 114);
    stem.lineTo(82, 70);
    stem.closeSubpath();
    shape(p, stem, col::cream, P);
    QPainterPath cap;
    cap.moveTo(8, 74);
    cap.cubicTo(8, 10, 120, 10, 120, 74);
    cap.quadTo(64, 86, 8, 74);
    shape(p, cap, col::red, P);
    for (Pt s : {Pt(40, 42), Pt(66, 30), Pt(92, 46), Pt(28, 64), Pt(64, 58), Pt(100, 66)})
        ellipse(p, s, 7, 6, col::white, 0);
    face(p, {64, 96}, 30);
}

void snail(QPainter &p)
{
    QPainterPath body;
    body.moveTo(10, 108);
    body.lineTo(100, 108);
    body.quadTo(116, 108, 116, 90);
    body.lineTo(116, 60);
    body.quadTo(116, 48, 106, 48);
    body.quadTo(96, 48, 96, 60);
    body.lineTo(96, 88);
    body.lineTo(20, 92);
    body.quadTo(8, 96, 10, 108);
    shape(p, body, col::tan, P);
    QPainterPath ant;
    ant.moveTo(102, 50);
    ant.lineTo(96, 28);
    ant.moveTo(112, 50);
    ant.lineTo(118, 28);
    line(p, ant, 4);
    dot(p, {96, 26}, 5);
    dot(p, {118, 26}, 5);
    // The shell is painted after the body and antennae, so it lies over the body's back.
    circle(p, {56, 62}, 36, col::purple, P);
    QPainterPath sp;
    sp.moveTo(56, 62);
    // Each step grows the angle by 0.22 radians and the radius by 0.5, starting from the shell
    // centre (56, 62). After 60 steps the angle is 13.2 radians, a little over two turns, and the
    // radius is 30, inside the shell's 36.
    for (int i = 1; i <= 60; ++i) {
        const qreal a = i * 0.22, r = i * 0.5;
        sp.lineTo(56 + r * qCos(a), 62 + r * qSin(a));
    }
    line(p, sp, 4);
    dot(p, {108, 64}, 3.5);
}

void bee(QPainter &p)
{
    // The wings come first, so the body painted next covers their lower parts.
    ellipse(p, {44, 40}, 20, 24, QColor(220, 240, 255), 4);
    ellipse(p, {78, 36}, 20, 24, QColor(220, 240, 255), 4);
    QPainterPath body = ellipsePath({62, 78}, 46, 34);
    shape(p, body, col::yellow, P);
    p.save();
    // Clipping to the body means the stripe rectangles, which run from y 40 to 120, show only
    // inside the body, which spans y 44 to 112. Restore removes the clip along with the pen and
    // brush.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(col::ink);
    p.drawRect(QRectF(40, 40, 14, 80));
    p.drawRect(QRectF(68, 40, 14, 80));
    p.restore();
    // The body's outline is stroked again because the stripes were painted over the edge that
    // shape drew.
    line(p, body, P);
    polygon(p, {{16, 76}, {2, 80}, {16, 86}}, col::ink, 3);
    circle(p, {96, 74}, 6, col::white, 3);
    dot(p, {97, 74}, 3);
}

void sailboat(QPainter &p)
{
    // The sails go first, then the mast from y 8 to 90 between their inner edges, then the hull
    // from y 88, which covers the mast's foot.
    polygon(p, {{60, 12}, {60, 84}, {14, 84}}, col::white, P);
    polygon(p, {{68, 24}, {68, 84}, {108, 84}}, col::yellow, P);
    line(p, [] { QPainterPath l; l.moveTo(64, 8); l.lineTo(64, 90); return l; }(), 6);
    QPainterPath hull;
    hull.moveTo(8, 88);
    hull.lineTo(120, 88);
    hull.lineTo(100, 116);
    hull.lineTo(28, 116);
    hull.closeSubpath();
    shape(p, hull, col::red, P);
    polygon(p, {{64, 8}, {84, 14}, {64, 20}}, col::blue, 3);
}

void rocket(QPainter &p)
{
    // The fins and flame go first. The body's base at y 102 then covers the flame's top edge at y
    // 100.
    polygon(p, {{40, 70}, {20, 104}, {44, 98}}, col::red, P);
    polygon(p, {{88, 70}, {108, 104}, {84, 98}}, col::red, P);
    polygon(p, {{52, 100}, {64, 126}, {76, 100}}, col::orange, 4);
    QPainterPath b;
    b.moveTo(64, 4);
    b.cubicTo(92, 24, 92, 70, 84, 102);
    b.lineTo(44, 102);
    b.cubicTo(36, 70, 36, 24, 64, 4);
    shape(p, b, col::white, P);
    // The nose starts at the body's tip (64, 4) and ends in a straight edge at y 30, and is
    // painted over the body.
    QPainterPath nose;
    nose.moveTo(64, 4);
    nose.cubicTo(76, 12, 82, 22, 84, 30);
    nose.lineTo(44, 30);
    nose.cubicTo(46, 22, 52, 12, 64, 4);
    shape(p, nose, col::red, 4);
    circle(p, {64, 56}, 13, col::sky, P);
    shine(p, {60, 52}, 4, 3);
}

void hotAirBalloon(QPainter &p)
{
    QPainterPath ropes;
    ropes.moveTo(40, 78);
    ropes.lineTo(52, 100);
    ropes.moveTo(88, 78);
    ropes.lineTo(76, 100);
    line(p, ropes, 3);
    roundRect(p, {50, 98, 28, 24}, 3, col::brown, 4);
    QPainterPath env;
    env.moveTo(64, 84);
    env.cubicTo(20, 70, 12, 8, 64, 6);
    env.cubicTo(116, 8, 108, 70, 64, 84);
    p.save();
    // Filling the whole 128 square while clipped to the envelope paints only the envelope orange,
    // and the yellow panel is cut to the envelope as well. Restore lifts the clip before the
    // outline is stroked.
    p.setClipPath(env);
    p.fillRect(QRectF(0, 0, 128, 128), col::orange);
    p.setPen(Qt::NoPen);
    p.setBrush(col::yellow);
    p.drawEllipse(Pt(64, 44), 16, 50);
    p.restore();
    line(p, env, P);
    QPainterPath seams;
    seams.addEllipse(Pt(64, 44), 16, 50);
    p.save();
    // The panel edges are stroked under a fresh clip, because that ellipse reaches from y -6 to y
    // 94, beyond the envelope's top and bottom.
    p.setClipPath(env);
    line(p, seams, 3);
    p.restore();
    shine(p, {38, 30}, 6, 10, 20);
}

void umbrella(QPainter &p)
{
    QPainterPath h;
    // The handle starts at y 60, under the canopy that is painted over it.
    h.moveTo(64, 60);
    h.lineTo(64, 108);
    h.quadTo(64, 120, 76, 120);
    h.quadTo(86, 120, 86, 110);
    line(p, h, 6);
    QPainterPath c;
    c.moveTo(8, 64);
    c.cubicTo(8, 8, 120, 8, 120, 64);
    // The lower edge goes back along y 64 from x 120 to x 8 in four scallops, each 28 wide. Their
    // control points at y 54 lift each scallop's middle to y 59.
    c.quadTo(106, 54, 92, 64);
    c.quadTo(78, 54, 64, 64);
    c.quadTo(50, 54, 36, 64);
    c.quadTo(22, 54, 8, 64);
    shape(p, c, col::purple, P);
    QPainterPath ribs;
    ribs.moveTo(64, 20);
    ribs.lineTo(64, 62);
    ribs.moveTo(64, 20);
    ribs.quadTo(40, 30, 36, 62);
    ribs.moveTo(64, 20);
    ribs.quadTo(88, 30, 92, 62);
    line(p, ribs, 3);
    circle(p, {64, 16}, 5, col::yellow, 3);
}

void iceCream(QPainter &p)
{
    polygon(p, {{36, 60}, {92, 60}, {64, 124}}, col::tan, P);
    QPainterPath grid;
    // Line i runs from (42 + 12i, 62) to (50 + 4i, 110 - 6i). So i = 0 ends at (50, 110), and i =
    // 3 runs from (78, 62) to (62, 92).
    for (int i = 0; i < 4; ++i) {
        grid.moveTo(42 + i * 12, 62);
        grid.lineTo(70 + i * 4 - 20, 110 - i * 6);
    }
    p.save();
    // The waffle lines are clipped to the cone's own triangle, so none of them runs past its
    // sides.
    p.setClipPath([] { QPainterPath c; c.addPolygon(QPolygonF({{36, 60}, {92, 60}, {64, 124}})); return c; }());
    line(p, grid, 2.5, col::brown);
    p.restore();
    circle(p, {64, 34}, 24, col::pink, P);
    QPainterPath scoop;
    scoop.moveTo(28, 64);
    scoop.quadTo(28, 42, 46, 44);
    scoop.quadTo(64, 36, 82, 44);
    scoop.quadTo(100, 42, 100, 64);
    scoop.quadTo(92, 56, 82, 64);
    scoop.quadTo(72, 56, 64, 64);
    scoop.quadTo(56, 56, 46, 64);
    scoop.quadTo(36, 56, 28, 64);
    // The cream's lower edge reaches y 64, below the cone's top at 60, so it covers that edge.
    shape(p, scoop, col::cream, P);
    circle(p, {64, 10}, 7, col::red, 4);
    shine(p, {54, 24}, 6, 4);
}

void cupcake(QPainter &p)
{
    polygon(p, {{26, 70}, {102, 70}, {92, 120}, {36, 120}}, col::blue, P);
    QPainterPath stripes;
    // Each stripe leans away from the middle by a fifth of its distance from x 64. Thus x 46 ends
    // at 42.4, x 64 stays upright and x 82 ends at 85.6.
    for (int x : {46, 64, 82}) {
        stripes.moveTo(x, 74);
        stripes.lineTo(x + (x - 64) * 0.2, 116);
    }
    line(p, stripes, 3);
    QPainterPath icing;
    icing.moveTo(20, 72);
    icing.cubicTo(10, 50, 30, 40, 40, 42);
    icing.cubicTo(44, 20, 84, 20, 88, 42);
    icing.cubicTo(100, 40, 118, 50, 108, 72);
    icing.closeSubpath();
    shape(p, icing, col::pink, P);
    circle(p, {64, 20}, 10, col::red, 4);
    // Each sprinkle is an 8 by 3 rounded bar centred on its point, painted last so it sits on the
    // icing.
    for (Pt s : {Pt(40, 56), Pt(58, 46), Pt(78, 54), Pt(94, 62), Pt(66, 64)})
        roundRect(p, {s.x() - 4, s.y() - 1.5, 8, 3}, 1.5, col::yellow, 0);
}

void teddy(QPainter &p)
{
    // The ears go before the head, so the head covers their inner sides.
    circle(p, {28, 30}, 18, col::brown, P);
    circle(p, {100, 30}, 18, col::brown, P);
    circle(p, {28, 30}, 8, col::tan, 0);
    circle(p, {100, 30}, 8, col::tan, 0);
    ellipse(p, {64, 70}, 48, 46, col::brown, P);
    ellipse(p, {64, 88}, 22, 17, col::tan, 4);
    face(p, {64, 64}, 58, false);
    ellipse(p, {64, 82}, 8, 5, col::ink, 0);
    QPainterPath m;
    m.moveTo(56, 94);
    m.quadTo(64, 100, 72, 94);
    line(p, m, 3);
}

void rabbit(QPainter &p)
{
    // The ears are drawn before the head, which overlaps their bases, and the pink insides are
    // laid over them.
    ellipse(p, {44, 32}, 13, 30, col::white, P);
    ellipse(p, {84, 32}, 13, 30, col::white, P);
    ellipse(p, {44, 34}, 6, 20, col::pink, 0);
    ellipse(p, {84, 34}, 6, 20, col::pink, 0);
    ellipse(p, {64, 84}, 44, 38, col::white, P);
    face(p, {64, 82}, 56, false);
    polygon(p, {{58, 88}, {70, 88}, {64, 95}}, col::pink, 3);
    QPainterPath m;
    m.moveTo(64, 95);
    m.lineTo(64, 100);
    m.moveTo(56, 102);
    m.quadTo(64, 106, 72, 102);
    line(p, m, 3);
    cheeks(p, Pt(38, 96), Pt(90, 96), 7, 4, QColor(255, 150, 170, 140));
}

void frog(QPainter &p)
{
    circle(p, {38, 38}, 20, col::green, P);
    circle(p, {90, 38}, 20, col::green, P);
    ellipse(p, {64, 80}, 56, 40, col::green, P);
    // The eye whites come after the body, so they sit on top of where the eye bumps meet it.
    circle(p, {38, 38}, 12, col::white, 3);
    circle(p, {90, 38}, 12, col::white, 3);
    dot(p, {40, 40}, 6);
    dot(p, {92, 40}, 6);
    QPainterPath m;
    m.moveTo(28, 80);
    m.quadTo(64, 112, 100, 80);
    line(p, m, 4);
    cheeks(p, Pt(24, 72), Pt(104, 72), 7, 4, QColor(255, 150, 170, 140));
}

void pig(QPainter &p)
{
    // The ears are drawn first, so the head disc of radius 50 covers their lower corners.
    polygon(p, {{22, 46}, {24, 12}, {52, 30}}, col::pink, P);
    polygon(p, {{106, 46}, {104, 12}, {76, 30}}, col::pink, P);
    circle(p, {64, 68}, 50, col::pink, P);
    ellipse(p, {64, 84}, 20, 14, QColor(255, 178, 206), 4);
    ellipse(p, {57, 84}, 3.5, 5, col::ink, 0);
    ellipse(p, {71, 84}, 3.5, 5, col::ink, 0);
    face(p, {64, 58}, 56, false);
}

void owl(QPainter &p)
{
    QPainterPath b;
    // The straight runs out to (20, 24) and (108, 24) make the ear tufts, and the last curve
    // returns to the start point.
    b.moveTo(20, 24);
    b.lineTo(40, 34);
    b.quadTo(64, 26, 88, 34);
    b.lineTo(108, 24);
    b.quadTo(116, 60, 110, 86);
    b.cubicTo(104, 118, 24, 118, 18, 86);
    b.quadTo(12, 60, 20, 24);
    shape(p, b, col::brown, P);
    ellipse(p, {64, 90}, 26, 22, col::tan, 0);
    circle(p, {44, 58}, 17, col::white, 4);
    circle(p, {84, 58}, 17, col::white, 4);
    dot(p, {46, 58}, 8);
    dot(p, {82, 58}, 8);
    dot(p, {49, 55}, 2.5, col::white);
    dot(p, {85, 55}, 2.5, col::white);
    polygon(p, {{58, 72}, {70, 72}, {64, 84}}, col::orange, 3);
    QPainterPath v;
    // Three small curves, 10 apart from x 52, each dipping below y 92, mark the belly feathers.
    for (int i = 0; i < 3; ++i) {
        v.moveTo(52 + i * 10, 92);
        v.quadTo(56 + i * 10, 98, 60 + i * 10, 92);
    }
    line(p, v, 2.5, col::brown);
}

void turtle(QPainter &p)
{
    // The legs, head and tail all come before the shell, so the shell covers their inner ends.
    for (Pt l : {Pt(34, 100), Pt(94, 100)})
        ellipse(p, l, 12, 10, col::green, 4);
    ellipse(p, {112, 74}, 14, 12, col::green, P);
    dot(p, {116, 70}, 3);
    polygon(p, {{10, 80}, {22, 74}, {22, 86}}, col::green, 4);
    QPainterPath shell;
    shell.moveTo(16, 90);
    shell.cubicTo(16, 22, 104, 22, 104, 90);
    shell.closeSubpath();
    shape(p, shell, col::darkGreen, P);
    QPainterPath hex;
    hex.addPolygon(QPolygonF({{48, 50}, {72, 50}, {80, 68}, {72, 86}, {48, 86}, {40, 68}, {48, 50}}));
    shape(p, hex, col::green, 3);
    QPainterPath sp;
    sp.moveTo(48, 50); sp.lineTo(40, 38);
    sp.moveTo(72, 50); sp.lineTo(80, 38);
    sp.moveTo(40, 68); sp.lineTo(20, 70);
    sp.moveTo(80, 68); sp.lineTo(100, 70);
    p.save();
    // The plate lines are clipped to the shell, so lines that reach past its edge are cut off
    // there.
    p.setClipPath(shell);   // the plate lines stop at the shell's edge
    line(p, sp, 3);
    p.restore();
    // Passing Qt::transparent as the fill redraws only the shell's outline, over the clipped line
    // ends.
    shape(p, shell, Qt::transparent, P);
}

void whale(QPainter &p)
{
    QPainterPath w;
    // The notch from (114, 44) to (112, 76) shapes the tail. The last cubic returns to the start
    // point (8, 70).
    w.moveTo(8, 70);
    w.cubicTo(8, 30, 70, 26, 96, 58);
    w.cubicTo(104, 66, 110, 60, 114, 44);
    w.lineTo(124, 40);
    w.lineTo(118, 62);
    w.lineTo(124, 84);
    w.lineTo(112, 76);
    w.cubicTo(100, 100, 70, 108, 48, 106);
    w.cubicTo(22, 104, 8, 92, 8, 70);
    shape(p, w, col::blue, P);
    QPainterPath belly;
    belly.moveTo(12, 82);
    belly.cubicTo(30, 96, 70, 100, 96, 84);
    line(p, belly, 3);
    face(p, {34, 66}, 40, true);
    QPainterPath spout;
    spout.moveTo(46, 30);
    spout.quadTo(46, 16, 36, 8);
    spout.moveTo(46, 30);
    spout.quadTo(46, 16, 56, 8);
    // The spout is stroked twice on the same path, 6 wide in ink and then 3 wide in colour, so it
    // keeps a dark border.
    line(p, spout, 6, col::ink);
    line(p, spout, 3, col::sky);
}

void snowman(QPainter &p)
{
    circle(p, {64, 92}, 32, col::white, P);
    circle(p, {64, 46}, 24, col::white, P);
    // The hat is two rectangles, a crown and a wider brim at y 24, both painted over the top of
    // the head.
    roundRect(p, {44, 4, 40, 24}, 3, col::ink, 0);
    roundRect(p, {36, 24, 56, 7}, 3, col::ink, 0);
    roundRect(p, {42, 64, 44, 9}, 4, col::red, 3);
    roundRect(p, {70, 66, 10, 22}, 3, col::red, 3);
    face(p, {64, 46}, 40, true);
    polygon(p, {{62, 48}, {80, 52}, {62, 54}}, col::orange, 2.5);
    // y is converted with qreal(y) because brace-initialising a point from a non-constant int
    // would be a narrowing conversion.
    for (int y : {84, 98, 112})
        dot(p, {64, qreal(y)}, 3.5);
}

void leaf(QPainter &p)
{
    QPainterPath l;
    l.moveTo(20, 108);
    l.cubicTo(10, 50, 60, 10, 116, 12);
    l.cubicTo(118, 70, 80, 118, 20, 108);
    shape(p, l, col::green, P);
    QPainterPath v;
    // The midrib starts at (14, 116), outside the blade's base at (20, 108), so its first part
    // shows as the stalk.
    v.moveTo(14, 116);
    v.lineTo(96, 32);
    v.moveTo(52, 74); v.lineTo(46, 44);
    v.moveTo(52, 74); v.lineTo(84, 78);
    v.moveTo(74, 52); v.lineTo(72, 30);
    v.moveTo(74, 52); v.lineTo(100, 56);
    line(p, v, 3.5);
}

void gift(QPainter &p)
{
    roundRect(p, {18, 56, 92, 64}, 4, col::teal, P);
    // The lid, from y 40 to 60, overlaps the box's top at y 56. The ribbon spans both, from y 40
    // to 120.
    roundRect(p, {12, 40, 104, 20}, 4, col::teal, P);
    roundRect(p, {56, 40, 16, 80}, 0, col::yellow, 4);
    // s mirrors one bow loop about x = 64, giving the left and right loops from a single path
    // recipe.
    for (int s : {-1, 1}) {
        QPainterPath bow;
        bow.moveTo(64, 40);
        bow.cubicTo(64 + s * 10, 10, 64 + s * 44, 14, 64 + s * 34, 32);
        bow.quadTo(64 + s * 24, 42, 64, 40);
        shape(p, bow, col::yellow, 4);
    }
    circle(p, {64, 38}, 7, col::orange, 4);
}

// A stamp holds only its drawing function. Its number comes from its position in the list below.
struct Stamp {
    void (*draw)(QPainter &);
};

} // namespace

void makeStamps(Output &out)
{
    // The order here fixes the file names: star becomes Stamp01 and gift Stamp40. Moving an entry
    // therefore renames its files.
    const std::vector<Stamp> stamps = {
        {star},    {heart},     {flower},    {sun},      {catFace},  {dogFace},       {fish},
        {butterfly}, {apple},   {car},       {house},    {tree},     {balloon},       {moon},
        {rainbow}, {ladybug},   {bird},      {strawberry}, {cherries}, {banana},      {pear},
        {mushroom}, {snail},    {bee},       {sailboat}, {rocket},   {hotAirBalloon}, {umbrella},
        {iceCream}, {cupcake},  {teddy},     {rabbit},   {frog},     {pig},           {owl},
        {turtle},  {whale},     {snowman},   {leaf},     {gift},
    };
    // Any count other than forty prints the count and ends the whole run with status 1 before any
    // stamp file is written.
    if (stamps.size() != 40) {
        std::fprintf(stderr, "make_art: %zu stamps drawn, 40 wanted\n", stamps.size());
        std::exit(1);
    }
    for (size_t i = 0; i < stamps.size(); ++i) {
        // The number is zero-padded to two digits: i = 0 gives Stamp01 and i = 39 gives Stamp40.
        const QString n = QStringLiteral("Stamp%1").arg(int(i + 1), 2, 10, QLatin1Char('0'));
        // One render per stamp feeds all three files, so the picture, mask and thumbnail always
        // come from the same drawing.
        const QImage drawn = render(128, 128, 128, 128, stamps[i].draw);
        writePng(out, out.resources, n + QStringLiteral(".png"), opaqueColour(drawn));
        writePng(out, out.resources, n + QStringLiteral("Mask.png"), maskOf(drawn));
        writePng(out, out.resources, n + QStringLiteral("th.png"), overWhite(shrink(drawn, 32, 32)));
    }
}

} // namespace art
