// The pictures that dress the windows: splash and banner, menu and toolbar
// icons, brush-size and song buttons, and the two crayon preview pictures.
// Icons are drawn in a 64-unit design space so the same outline weight
// reads at 16, 32 and 48 pixels.
#include "Paint.h"

#include <QLinearGradient>
#include <QtMath>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace art {
namespace {

using Pt = QPointF;
// At the 16-pixel size, 64 design units shrink by a quarter, so this outline comes out 1 pixel
// wide; at 32 it is 2 and at 48 it is 3.
constexpr qreal P = 4; // outline width in the 64-unit design space

// Joins the points with straight segments, starting at the first one. The list must not be empty,
// because first() is called on it unchecked. With close false the path stays open, so a two-point
// list such as {{16, 6}, {16, 54}} gives one plain stroke.
QPainterPath pathOf(const QList<Pt> &pts, bool close = true)
{
    QPainterPath p;
    p.moveTo(pts.first());
    for (qsizetype i = 1; i < pts.size(); ++i)
        p.lineTo(pts[i]);
    if (close)
        p.closeSubpath();
    return p;
}

// Pictures shipped without a mask keep their transparency in the PNG itself;
// pictures with a mask are split into colour and mask.
void plain(Output &out, const QString &file, int size, const Drawing &d)
{
    // Every icon is drawn in the 64 x 64 design space and rendered at size x size, so one drawing
    // serves the 16, 32 and 48 pixel sizes.
    writePng(out, out.resources, file, render(size, size, 64, 64, d));
}

void masked(Output &out, const QString &file, const QString &maskFile, int size, const Drawing &d)
{
    // The drawing is rendered once, and both files are cut from that one image, so the colour
    // picture and its mask always cover the same pixels.
    const QImage img = render(size, size, 64, 64, d);
    writePng(out, out.resources, file, opaqueColour(img));
    writePng(out, out.resources, maskFile, maskOf(img));
}

// ---- small shared motifs ----

void arrow(QPainter &p, bool forward, const QColor &c)
{
    // A backward arrow is mirrored about x = 32: translate then scale maps x to 64 - x, so the tip
    // at (58, 32) lands at (6, 32).
    p.save();
    if (!forward) {
        p.translate(64, 0);
        p.scale(-1, 1);
    }
    polygon(p, {{6, 24}, {32, 24}, {32, 8}, {58, 32}, {32, 56}, {32, 40}, {6, 40}}, c, P);
    p.restore();
    // The shine is placed after restore(), so it is not mirrored; its x is flipped by hand
    // instead, and 64 - 20 gives the 44.
    shine(p, {forward ? 20.0 : 44.0, 29}, 9, 2.5, 0);
}

void bookShape(QPainter &p, const QColor &cover, bool open)
{
    // Open book: the cover rectangle goes down first and the two white pages are drawn over it,
    // meeting at the spine x = 32. Closed book: a white page block sits 6 units to the right,
    // behind the cover, with a spine line and a star on the front.
    if (open) {
        QPainterPath l, r;
        l.moveTo(32, 16);
        l.quadTo(18, 8, 4, 12);
        l.lineTo(4, 52);
        l.quadTo(18, 48, 32, 56);
        l.closeSubpath();
        r.moveTo(32, 16);
        r.quadTo(46, 8, 60, 12);
        r.lineTo(60, 52);
        r.quadTo(46, 48, 32, 56);
        r.closeSubpath();
        roundRect(p, {2, 14, 60, 44}, 4, cover, P);
        shape(p, l, col::white, P);
        shape(p, r, col::white, P);
        QPainterPath lines;
        // Three pairs of text lines, 9 units apart, at about y 22, 31 and 40, curving to follow
        // each page.
        for (int i = 0; i < 3; ++i) {
            lines.moveTo(10, 22 + i * 9);
            lines.quadTo(18, 20 + i * 9, 26, 24 + i * 9);
            lines.moveTo(38, 24 + i * 9);
            lines.quadTo(46, 20 + i * 9, 54, 22 + i * 9);
        }
        line(p, lines, 2.5, col::grey);
    } else {
        roundRect(p, {14, 6, 42, 52}, 4, col::white, P);
        roundRect(p, {8, 4, 42, 52}, 4, cover, P);
        line(p, pathOf({{16, 6}, {16, 54}}, false), 3);
        shape(p, starPath({34, 28}, 11, 5), col::yellow, 2.5);
    }
}

void speaker(QPainter &p)
{
    // Shared with muteButton, which adds the cross to the right of the cone.
    polygon(p, {{10, 24}, {20, 24}, {34, 12}, {34, 52}, {20, 40}, {10, 40}}, col::blue, P);
}

void musicNotes(QPainter &p, const QColor &c)
{
    QPainterPath beam = pathOf({{24, 16}, {54, 8}, {54, 16}, {24, 24}});
    QPainterPath stems = pathOf({{24, 20}, {24, 46}}, false);
    stems.addPath(pathOf({{54, 12}, {54, 40}}, false));
    // The stems go first, so the outlined beam covers their top ends.
    line(p, stems, 4);
    shape(p, beam, col::ink, 2);
    p.save();
    // Each note head is moved to its place and then turned about its own centre, so the ellipse
    // can be drawn at the origin; save/restore keeps the turn from reaching the second head.
    p.translate(17, 47);
    p.rotate(-20);
    ellipse(p, {0, 0}, 9, 7, c, 3);
    p.restore();
    p.save();
    p.translate(47, 41);
    p.rotate(-20);
    ellipse(p, {0, 0}, 9, 7, c, 3);
    p.restore();
}

void songTile(QPainter &p, const QColor &bg)
{
    // The 2-unit margin keeps the 3-unit outline inside the 64-unit frame, since half the pen,
    // 1.5, reaches only to 0.5.
    roundRect(p, {2, 2, 60, 60}, 12, bg, 3);
}

void rainbowArc(QPainter &p, Pt c, qreal outer, qreal band)
{
    const QColor bands[] = {col::red, col::orange, col::yellow, col::green, col::blue, col::purple};
    for (int i = 0; i < 6; ++i) {
        // Each band is stroked along its own middle radius. The splash passes outer 200 and band
        // 14, which gives radii 193, 179, 165 and so on down to 123.
        const qreal r = outer - band * (i + 0.5);
        QPainterPath arc;
        arc.moveTo(c.x() - r, c.y());
        // The arc starts at the left end and sweeps -180 degrees, which in Qt's angles runs
        // clockwise across the top, so each band is the upper half circle.
        arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
        p.save();
        p.setBrush(Qt::NoBrush);
        // The pen is half a unit wider than the band, so neighbouring bands overlap and leave no
        // gap. The flat caps end every band exactly on the centre line.
        p.setPen(QPen(bands[i], band + 0.5, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(arc);
        p.restore();
    }
}

void crayonStick(QPainter &p, Pt base, qreal w, qreal h, const QColor &c, qreal pen)
{
    // An upright crayon, its bottom centre at base.
    const qreal x = base.x() - w / 2, y = base.y() - h;
    // x and y are the crayon's top-left corner. The splash passes base (378, 300), w 14 and h 70,
    // which gives x 371 and y 230. The tip is 0.9w tall, and the body starts at 0.85w, so the two
    // overlap slightly and no gap opens between them.
    QPainterPath tip = pathOf({{x + w * 0.1, y + w * 0.9}, {x + w * 0.4, y}, {x + w * 0.6, y}, {x + w * 0.9, y + w * 0.9}});
    shape(p, tip, c, pen);
    roundRect(p, {x, y + w * 0.85, w, h - w * 0.85}, w * 0.15, c, pen);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // Two translucent dark bands, one near the top and one near the bottom of the body. They are
    // inset by half the pen on each side so they stay inside the outline.
    p.drawRect(QRectF(x + pen / 2, y + w * 1.3, w - pen, w * 0.25));
    p.drawRect(QRectF(x + pen / 2, y + h - w * 0.6, w - pen, w * 0.25));
    p.restore();
    shine(p, {x + w * 0.3, y + h * 0.55}, w * 0.08, h * 0.2, 0);
}

void cloud(QPainter &p, Pt c, qreal s, const QColor &fill, qreal pen)
{
    QPainterPath cl;
    // Three puffs and a flat rounded base are gathered in one path and outlined with a single
    // shape() call. Scaling by s means the splash can use 44 and 30 and the sunshine button 18.
    cl.addEllipse(c + Pt(-s * 0.45, s * 0.1), s * 0.38, s * 0.32);
    cl.addEllipse(c + Pt(s * 0.45, s * 0.1), s * 0.38, s * 0.32);
    cl.addEllipse(c + Pt(-s * 0.05, -s * 0.12), s * 0.45, s * 0.42);
    cl.addRoundedRect(QRectF(c.x() - s * 0.8, c.y(), s * 1.6, s * 0.42), s * 0.2, s * 0.2);
    shape(p, merged(cl), fill, pen);
}

// ---- window pictures ----

void drawTitle(QPainter &p, const QString &text, qreal size, Pt centre)
{
    // Letter colours are chosen by position in the text, and spaces count too. In "Zirudave Zevu"
    // the space is index 8, so the second Z, at index 9, gets orange.
    const QColor letters[] = {col::red, col::orange, col::yellow, col::green, col::teal, col::blue, col::purple, col::pink};
    QPainterPath whole = titlePath(text, size);
    const QRectF box = whole.boundingRect();
    p.save();
    // Centring by the bounding box puts the middle of the whole title at the centre point. The
    // halo and every glyph are then drawn in this same moved frame.
    p.translate(centre - box.center());
    // A white halo, then each letter in its own colour with an ink outline.
    p.setPen(QPen(Qt::white, size * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(whole);
    const QFont font = titleFont(size);
    const QFontMetricsF fm(font);
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k].isSpace())
            continue;
        QPainterPath glyph;
        // Each glyph is placed at the advance width of the text before it, on baseline 0, and
        // outlined in proportion to the size; at size 50 the outline is 3 units.
        glyph.addText(fm.horizontalAdvance(text.left(k)), 0, font, QString(text[k]));
        shape(p, glyph, letters[k % 8], size * 0.06);
    }
    p.restore();
}

QImage splash()
{
    // The image has no alpha, so the sky gradient covers every pixel first. After that the layers
    // run from back to front: rainbow, sun, clouds, hills, flowers, crayons, title.
    QImage img(480, 320, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, QColor(120, 196, 250));
    sky.setColorAt(1, QColor(214, 240, 255));
    p.fillRect(img.rect(), sky);
    // Centred at (240, 250) with outer radius 200, the rainbow's top reaches y 50. Its lower ends
    // are covered by the hills drawn later.
    rainbowArc(p, {240, 250}, 200, 14);
    // Sun with a smile.
    p.save();
    // Twelve rays, 30 degrees apart, are drawn around the sun's centre before its disc, so the
    // disc hides their inner ends.
    p.translate(410, 62);
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.rotate(i * 30);
        polygon(p, {{-7, -36}, {0, -52}, {7, -36}}, col::orange, 3);
        p.restore();
    }
    circle(p, {0, 0}, 32, col::yellow, 3);
    face(p, {0, 2}, 48);
    p.restore();
    cloud(p, {70, 60}, 44, col::white, 3);
    cloud(p, {300, 40}, 30, col::white, 3);
    // Hills.
    QPainterPath back;
    // The back hill starts at y 250 and the front hill at y 290. Both are closed along the bottom
    // corners, so they fill down to the image edge.
    back.moveTo(0, 250);
    back.cubicTo(120, 200, 220, 220, 300, 250);
    back.cubicTo(370, 230, 430, 210, 480, 230);
    back.lineTo(480, 320);
    back.lineTo(0, 320);
    back.closeSubpath();
    shape(p, back, col::green, 3);
    QPainterPath front;
    front.moveTo(0, 290);
    front.cubicTo(100, 260, 200, 270, 260, 290);
    front.cubicTo(340, 266, 420, 270, 480, 284);
    front.lineTo(480, 320);
    front.lineTo(0, 320);
    front.closeSubpath();
    shape(p, front, col::darkGreen, 3);
    // Flowers on the hills.
    const QColor petals[] = {col::pink, col::yellow, col::purple, col::red, col::white};
    // Six spots share five petal colours, so the sixth flower repeats pink. Five petals sit 72
    // degrees apart on a 7-unit ring, the first one straight up (-90 degrees).
    const Pt spots[] = {{40, 270}, {110, 250}, {350, 262}, {430, 248}, {200, 300}, {300, 306}};
    for (int i = 0; i < 6; ++i) {
        const Pt c = spots[i];
        line(p, pathOf({c, c + Pt(0, 18)}, false), 3, col::ink);
        for (int k = 0; k < 5; ++k) {
            const qreal a = qDegreesToRadians(k * 72.0 - 90);
            circle(p, c + Pt(7 * qCos(a), 7 * qSin(a)), 5, petals[i % 5], 2);
        }
        circle(p, c, 4, col::yellow, 2);
    }
    // A row of crayons on the left.
    const QColor sticks[] = {col::red, col::orange, col::yellow, col::green, col::blue, col::purple};
    // Bases run from x 378 to 463, with every other crayon raised 6 units. Heights cycle through
    // 70, 78 and 86.
    for (int i = 0; i < 6; ++i)
        crayonStick(p, {378.0 + i * 17, 300.0 - (i % 2) * 6}, 14, 70 + (i % 3) * 8, sticks[i], 2.5);
    drawTitle(p, QStringLiteral("Zirudave Zevu"), 50, {240, 150});
    p.end();
    return img;
}

QImage banner()
{
    // An opaque strip, 501 x 73.
    QImage img(501, 73, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 501, 0);
    g.setColorAt(0, QColor(255, 253, 244));
    g.setColorAt(0.55, QColor(255, 248, 226));
    g.setColorAt(1, QColor(222, 242, 255));
    p.fillRect(img.rect(), g);
    // Rainbow stripes along the bottom edge.
    const QColor bands[] = {col::red, col::orange, col::yellow, col::green, col::blue, col::purple};
    // Six 2-pixel stripes start at y 61 and end exactly at the bottom edge, since 61 + 12 = 73.
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(0, 61 + i * 2, 501, 2), bands[i]);
    // Crayons at the right end, clear of the captions drawn over the left.
    const QColor sticks[] = {col::red, col::orange, col::yellow, col::green, col::teal, col::blue, col::purple, col::pink};
    // Bases run from x 372 to 484 on y 66, over the stripes. Heights come from (i * 5) % 3, which
    // gives 44, 56, 50 and then repeats.
    for (int i = 0; i < 8; ++i)
        crayonStick(p, {372.0 + i * 16, 66.0}, 13, 44 + ((i * 5) % 3) * 6, sticks[i], 2);
    shape(p, starPath({338, 22}, 9, 4), col::yellow, 2);
    shape(p, starPath({316, 46}, 6, 2.6), col::pink, 1.5);
    p.end();
    return img;
}

// ---- the crayon preview pair ----

// Rows of the 3-pixel horizontal lines that split the crayon's wrapper into
// its bands; the preview seeds a fill in every band at column 48.
constexpr int kBandLines[] = {42, 54, 61, 75, 162, 170, 191};
// Each seed row lies in a different area. Rows 10 and 28 are above and below the worn-end line at
// y 18 in the tip. The others fall between band lines: 51 in 45–53, 58 in 57–60, 69 in 64–74, 110
// in 78–161, 167 in 165–169 and 177 in 173–190.
constexpr int kSeedRows[] = {10, 28, 51, 58, 69, 110, 167, 177};
// Column 48 lies inside both walls and away from the sloping sides of the tip at every seed row.
constexpr int kSeedColumn = 48;
// Both columns are inclusive, so the body is kRight - kLeft + 1 = 52 pixels wide.
constexpr int kLeft = 24, kRight = 75; // body columns, outline included

QPainterPath crayonTip()
{
    // The path stays open. It rises from the left wall to a flat top at y 4 and comes down to the
    // right wall at y 43.5, where the first band line (rows 42–44) closes it off.
    return pathOf({{kLeft + 1.5, 43.5}, {40.5, 18}, {44, 4}, {56, 4}, {59.5, 18}, {kRight - 0.5, 43.5}}, false);
}

void crayonLines(QPainter &p)
{
    p.save();
    // Only the tip is stroked antialiased, with a 3-pixel pen and sharp joins.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crayonTip());
    // The worn end of the tip.
    p.drawLine(QPointF(40.5, 18), QPointF(59.5, 18));
    p.restore();
    p.save();
    // Band lines and walls are filled with antialiasing off, so they are solid black with hard
    // edges. A fill stopped by them cannot leak through half-lit pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y : kBandLines)
        p.fillRect(kLeft, y, kRight - kLeft + 1, 3, Qt::black);
    // The side walls are columns 24–26 and 73–75, from row 42 through row 193. That matches the
    // bottom band line at 191–193 and seals the body.
    p.fillRect(kLeft, 42, 3, 152, Qt::black);
    p.fillRect(kRight - 2, 42, 3, 152, Qt::black);
    p.restore();
}

// A soft cylinder: light on the left third, darker towards the right edge.
QColor tone(int x, qreal base)
{
    // t runs from 0 at the left wall to 1 at the right. The light rises from 0.92 to 1.0 over the
    // first 30 % and then falls to 0.72 at the right edge.
    const qreal t = qBound(0.0, (x - kLeft) / qreal(kRight - kLeft), 1.0);
    const qreal light = t < 0.3 ? 0.92 + 0.08 * (t / 0.3) : 1.0 - 0.28 * ((t - 0.3) / 0.7);
    // With base 0.82, the left wall comes out 0.92 × 0.82 × 255 ≈ 192 and the right wall 0.72 ×
    // 0.82 × 255 ≈ 151. The result is rounded and clamped to 0–255.
    const int v = qBound(0, int(std::lround(255 * light * base)), 255);
    return QColor(v, v, v);
}

QImage crayonOutline()
{
    // This is the picture checkCrayon tests: white paper with only the lines in black and grey.
    QImage img(100, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    crayonLines(p);
    p.end();
    return img;
}

QImage crayonShade()
{
    QImage img(100, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Tones per band (top to bottom): the wax tip, then the paper wrapper,
    // whose thin stripes are a little darker than the label.
    const qreal bandTone[] = {0.95, 0.82, 0.95, 0.82, 1.0, 0.82, 0.95};
    // Closing the tip and adding the body rectangle gives the whole inside of the crayon. Clipping
    // to it means only the crayon gets shaded.
    QPainterPath inside = crayonTip();
    inside.closeSubpath();
    inside.addRect(kLeft, 42, kRight - kLeft + 1, 152);
    p.setClipPath(inside);
    int band = 0;
    for (int y = 0; y < 200; ++y) {
        // band moves on once y has passed the last of a line's three rows. For y 50 it passes 42 +
        // 2 = 44 but not 54 + 2 = 56, so band is 1 and the tone is bandTone[0], 0.95. For y 110
        // band is 4, which gives 0.82.
        while (band < 7 && y > kBandLines[band] + 2)
            ++band;
        const qreal base = band == 0 ? 0.97 : bandTone[band - 1];
        // Each pixel is filled on its own with its column's tone. Rows outside the clip paint
        // nothing.
        for (int x = kLeft; x <= kRight; ++x)
            p.fillRect(x, y, 1, 1, tone(x, base));
    }
    // A wavy ribbon on the label, as a tone only, so it never splits a fill.
    p.setRenderHint(QPainter::Antialiasing);
    // A single sine period, amplitude 6, spans the label width. It is drawn at y 120 and again 20
    // rows lower, with an 8-wide pen at alpha 24.
    QPainterPath wave;
    wave.moveTo(kLeft, 120);
    for (int i = 0; i <= 50; ++i)
        wave.lineTo(kLeft + i, 120 + 6 * qSin(i / 50.0 * 2 * M_PI));
    p.setPen(QPen(QColor(0, 0, 0, 24), 8));
    p.drawPath(wave);
    p.drawPath(wave.translated(0, 20));
    // Once the clip is turned off, the lines are drawn again on top, so the shading picture's
    // lines match the outline picture exactly.
    p.setClipping(false);
    crayonLines(p);
    p.end();
    return img;
}

// The preview colours the crayon band by band; make sure each seed lands in
// a closed white area of its own once light pixels count as white.
void checkCrayon(const QImage &outline)
{
    // region holds -1 for a pixel no seed has reached yet. Otherwise it holds the index of the
    // seed whose flood reached it, and these ids stay across seeds.
    const int w = outline.width(), h = outline.height();
    std::vector<int> region(size_t(w * h), -1);
    auto white = [&](int x, int y) {
        const QRgb c = outline.pixel(x, y);
        // Light pixels count as white as well. An antialiased grey of (140, 140, 140) sums to 420,
        // so it is open ground, while darker edge pixels block the flood.
        return (c & 0xFFFFFF) == 0xFFFFFF || qRed(c) + qGreen(c) + qBlue(c) >= 400;
    };
    auto flood = [&](int sx, int sy, int id) {
        // Filling uses an explicit stack over the four neighbours, not recursion. Steps off the
        // image are dropped, as are pixels already claimed and pixels that are not white.
        std::vector<QPoint> stack{{sx, sy}};
        bool touchesEdge = false;
        while (!stack.empty()) {
            const QPoint q = stack.back();
            stack.pop_back();
            if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                continue;
            int &r = region[size_t(q.y() * w + q.x())];
            if (r != -1 || !white(q.x(), q.y()))
                continue;
            r = id;
            // Reaching any border pixel means the area is not closed in by the crayon's lines.
            touchesEdge |= q.x() == 0 || q.y() == 0 || q.x() == w - 1 || q.y() == h - 1;
            stack.push_back({q.x() + 1, q.y()});
            stack.push_back({q.x() - 1, q.y()});
            stack.push_back({q.x(), q.y() + 1});
            stack.push_back({q.x(), q.y() - 1});
        }
        return touchesEdge;
    };
    for (int i = 0; i < 8; ++i) {
        const int y = kSeedRows[i];
        // A seed fails if its pixel is dark, if an earlier seed's flood already took it (two bands
        // sharing one area), or if its flood reaches the border.
        if (!white(kSeedColumn, y) || region[size_t(y * w + kSeedColumn)] != -1 || flood(kSeedColumn, y, i)) {
            std::fprintf(stderr, "make_art: crayon seed row %d is not a closed area of its own\n", y);
            // The whole tool stops with status 1, so a broken crayon is never written out.
            std::exit(1);
        }
    }
}

// ---- icons ----

void info(QPainter &p)
{
    // A blue disc with a white dot and bar over it, drawn without a pen, so they need no outline.
    circle(p, {32, 32}, 28, col::blue, P);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(Pt(32, 17), 5.5, 5.5);
    p.drawRoundedRect(QRectF(27, 26, 10, 26), 3, 3);
}

void help(QPainter &p)
{
    circle(p, {32, 32}, 28, col::green, P);
    // The question mark is centred by its bounding box, the same way drawTitle centres a title.
    QPainterPath q = titlePath(QStringLiteral("?"), 44);
    const QRectF b = q.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(q.translated(Pt(32, 32) - b.center()));
}

void openFolder(QPainter &p)
{
    // The back of the folder goes first; then the slanted front is drawn over its lower part.
    shape(p, pathOf({{4, 52}, {4, 12}, {22, 12}, {27, 18}, {52, 18}, {52, 52}}), QColor(240, 180, 60), P);
    shape(p, pathOf({{4, 54}, {14, 28}, {62, 28}, {52, 54}}), col::yellow, P);
}

void floppy(QPainter &p)
{
    shape(p, pathOf({{6, 6}, {50, 6}, {58, 14}, {58, 58}, {6, 58}}), col::blue, P);
    roundRect(p, {16, 6, 30, 18}, 1, col::white, 3);
    // The shutter slot is a plain fill with no outline, inside the white shutter drawn just
    // before.
    p.fillRect(QRectF(36, 9, 6, 12), col::ink);
    roundRect(p, {14, 34, 36, 24}, 2, col::cream, 3);
}

void printer(QPainter &p)
{
    // Top paper, then the body, then the output sheet over the body's lower edge, with a small
    // green light.
    roundRect(p, {16, 4, 32, 20}, 2, col::white, P);
    roundRect(p, {4, 20, 56, 26}, 6, col::grey, P);
    roundRect(p, {14, 38, 36, 22}, 2, col::white, P);
    line(p, pathOf({{20, 46}, {44, 46}}, false), 3, col::grey);
    line(p, pathOf({{20, 53}, {38, 53}}, false), 3, col::grey);
    circle(p, {50, 28}, 3, col::green, 0);
}

void door(QPainter &p)
{
    // The door, its knob, and then a red arrow pointing out of the left side.
    roundRect(p, {14, 4, 36, 56}, 3, col::brown, P);
    circle(p, {42, 34}, 3.5, col::yellow, 2);
    polygon(p, {{2, 28}, {14, 18}, {14, 24}, {26, 24}, {26, 32}, {14, 32}, {14, 38}}, col::red, 3);
}

void undoArrow(QPainter &p)
{
    QPainterPath a;
    a.moveTo(22, 30);
    a.cubicTo(36, 16, 60, 22, 56, 44);
    a.quadTo(54, 54, 44, 58);
    // Ink is stroked 14 wide and orange 8 wide over it, which leaves a 3-unit ink border on each
    // side of the curved shaft.
    line(p, a, 14, col::ink);
    line(p, a, 8, col::orange);
    polygon(p, {{4, 30}, {28, 14}, {28, 44}}, col::orange, P);
}

void scissors(QPainter &p)
{
    // The same two-layer stroke as the undo arrow: 7-wide ink under 3-wide grey leaves 2 units of
    // ink on each side of each blade.
    line(p, pathOf({{20, 4}, {42, 44}}, false), 7);
    line(p, pathOf({{44, 4}, {22, 44}}, false), 7);
    line(p, pathOf({{20, 4}, {42, 44}}, false), 3, col::grey);
    line(p, pathOf({{44, 4}, {22, 44}}, false), 3, col::grey);
    // The handles are drawn after the blades, so they cover the blades' lower ends.
    circle(p, {18, 50}, 10, col::red, P);
    circle(p, {46, 50}, 10, col::red, P);
    circle(p, {18, 50}, 4, col::white, 2);
    circle(p, {46, 50}, 4, col::white, 2);
}

void copyPages(QPainter &p)
{
    // The back page goes first and the sky-coloured page overlaps it; the text lines are drawn
    // only on the front page.
    roundRect(p, {4, 4, 34, 42}, 3, col::white, P);
    roundRect(p, {24, 18, 34, 42}, 3, col::sky, P);
    QPainterPath l;
    for (int i = 0; i < 3; ++i) {
        l.moveTo(31, 30 + i * 9);
        l.lineTo(51, 30 + i * 9);
    }
    line(p, l, 3, col::blue);
}

void clipboard(QPainter &p)
{
    // Board, then paper, then the clip, which overlaps the paper's top edge.
    roundRect(p, {8, 8, 48, 54}, 4, col::brown, P);
    roundRect(p, {15, 16, 34, 40}, 2, col::white, 3);
    roundRect(p, {22, 3, 20, 12}, 3, col::grey, 3);
    QPainterPath l;
    for (int i = 0; i < 3; ++i) {
        l.moveTo(21, 26 + i * 9);
        l.lineTo(43, 26 + i * 9);
    }
    line(p, l, 3, col::grey);
}

void clearCross(QPainter &p)
{
    // The cross is white on red with no ink border.
    circle(p, {32, 32}, 28, col::red, P);
    QPainterPath x = pathOf({{20, 20}, {44, 44}}, false);
    x.addPath(pathOf({{44, 20}, {20, 44}}, false));
    line(p, x, 8, Qt::white);
}

void bubbles(QPainter &p)
{
    QPainterPath a;
    // Each bubble's body and tail go into one path before it is outlined with a single shape()
    // call. The yellow bubble is drawn second, so it overlaps the blue one; the three dots sit on
    // top of it.
    a.addRoundedRect(QRectF(2, 4, 38, 28), 10, 10);
    a.addPolygon(QPolygonF({{10, 28}, {8, 40}, {22, 30}}));
    shape(p, merged(a), col::blue, P);
    QPainterPath b;
    b.addRoundedRect(QRectF(22, 24, 40, 28), 10, 10);
    b.addPolygon(QPolygonF({{52, 48}, {56, 62}, {42, 50}}));
    shape(p, merged(b), col::yellow, P);
    QPainterPath dots;
    for (int i = 0; i < 3; ++i)
        dots.addEllipse(Pt(32 + i * 10, 38), 2.5, 2.5);
    shape(p, dots, col::ink, 0);
}

void colorWheel(QPainter &p)
{
    const QColor seg[] = {col::red, col::orange, col::yellow, col::green, col::teal, col::blue, col::purple, col::pink};
    circle(p, {32, 32}, 28, col::ink, 0); // no seams between the slices
    // Slice i starts at 90 - 45i degrees and sweeps 45 degrees clockwise, so slice 0 (red) runs
    // from the top to the upper right.
    for (int i = 0; i < 8; ++i) {
        QPainterPath s;
        s.moveTo(32, 32);
        s.arcTo(QRectF(4, 4, 56, 56), 90 - i * 45, -45);
        s.closeSubpath();
        shape(p, s, seg[i], 0);
    }
    // A transparent disc with the full outline is drawn over the slices, so the rim is one
    // unbroken stroke across their edges.
    circle(p, {32, 32}, 28, Qt::transparent, P);
    circle(p, {32, 32}, 9, col::white, 3);
}

void paintBucket(QPainter &p)
{
    // The handle goes first, so the body covers its ends. The blue ellipse at the rim and the drip
    // over it are drawn last.
    QPainterPath handle;
    handle.moveTo(12, 24);
    handle.cubicTo(12, 0, 52, 0, 52, 24);
    line(p, handle, 4);
    shape(p, pathOf({{8, 22}, {56, 22}, {50, 60}, {14, 60}}), col::grey, P);
    ellipse(p, {32, 22}, 24, 6, col::blue, P);
    // A drip of paint over the rim.
    QPainterPath drip;
    drip.moveTo(16, 24);
    drip.lineTo(16, 40);
    drip.quadTo(20, 46, 24, 40);
    drip.lineTo(24, 26);
    shape(p, drip, col::blue, 3);
    shine(p, {42, 42}, 3, 10, 0);
}

void crayonBox(QPainter &p)
{
    // The crayons are drawn before the box, so its front hides their lower ends. They stand on y
    // 40, below the box top at 30, with heights 34 and 28 alternating.
    const QColor c[] = {col::red, col::yellow, col::blue, col::green};
    for (int i = 0; i < 4; ++i)
        crayonStick(p, {14.0 + i * 12, 40.0}, 10, 34 - (i % 2) * 6, c[i], 3);
    shape(p, pathOf({{4, 30}, {60, 30}, {56, 60}, {8, 60}}), col::green, P);
    shape(p, starPath({32, 45}, 9, 4), col::yellow, 2.5);
}

void sizeDot(QPainter &p, qreal r)
{
    // A brush-size dot in the design space, r in 64ths.
    circle(p, {32, 32}, r, QColor(70, 110, 200), qMin<qreal>(P, r * 0.5));
    // The outline is at most half the radius, so the smallest dot (r 5) keeps a 2.5-unit outline
    // and is not all ink. Only dots with r above 6 get a shine, so size0 has none.
    if (r > 6)
        shine(p, {32 - r * 0.35, 32 - r * 0.35}, r * 0.28, r * 0.16, -45);
}

void notesIcon(QPainter &p)
{
    musicNotes(p, col::purple);
}

void eraser(QPainter &p)
{
    p.save();
    // The eraser is turned -35 degrees about (32, 30). The blue sleeve overlaps the right end of
    // the pink body.
    p.translate(32, 30);
    p.rotate(-35);
    roundRect(p, {-26, -12, 52, 24}, 5, col::pink, P);
    roundRect(p, {8, -12, 18, 24}, 5, col::blue, P);
    p.restore();
    QPainterPath swish;
    swish.moveTo(8, 58);
    swish.quadTo(30, 50, 52, 58);
    line(p, swish, 3.5, col::grey);
}

void globe(QPainter &p)
{
    // The world on a stand: sea, two continents, the lines of a globe.
    QPainterPath arm;
    // The stand is drawn first, behind the globe, with the same ink-under-colour stroke (8 and 4),
    // which leaves 2 units of ink on each side.
    arm.moveTo(10, 40);
    arm.cubicTo(12, 58, 52, 58, 56, 36);
    line(p, arm, 8, col::ink);
    line(p, arm, 4, col::orange);
    roundRect(p, {22, 54, 20, 7}, 3, col::orange, 3.5);
    circle(p, {32, 30}, 24, col::blue, 4.5);
    QPainterPath disc;
    disc.addEllipse(QPointF(32, 30), 22, 22);
    // Land and grid are clipped to a disc of radius 22, inside the 24-unit rim. After restore()
    // the rim is outlined again with a transparent fill, covering the clipped edges.
    p.save();
    p.setClipPath(disc);
    QPainterPath land;   // the Americas on the left, Europe and Africa on the right
    land.moveTo(14, 13);
    land.cubicTo(20, 9, 28, 10, 29, 14);
    land.cubicTo(30, 18, 26, 20, 24, 22);
    land.cubicTo(22, 24, 21, 26, 22, 28);
    land.lineTo(25, 31);
    land.cubicTo(29, 33, 28, 40, 23, 48);
    land.cubicTo(20, 42, 18, 36, 19, 31);
    land.cubicTo(19, 28, 17, 24, 14, 22);
    land.cubicTo(11, 20, 11, 15, 14, 13);
    land.moveTo(38, 11);
    land.cubicTo(42, 9, 47, 11, 46, 15);
    land.cubicTo(45, 17, 42, 17, 41, 18);
    land.cubicTo(46, 19, 52, 22, 51, 27);
    land.cubicTo(50, 33, 46, 38, 44, 44);
    land.cubicTo(41, 40, 41, 34, 38, 30);
    land.cubicTo(35, 27, 35, 22, 37, 19);
    land.cubicTo(36, 16, 36, 13, 38, 11);
    shape(p, land, col::green, 2.5);
    QPainterPath grid;
    // A narrow ellipse for a meridian and a straight equator through the centre.
    grid.addEllipse(QPointF(32, 30), 11, 22);
    grid.moveTo(8, 30);
    grid.lineTo(56, 30);
    line(p, grid, 1.2, col::ink);
    p.restore();
    circle(p, {32, 30}, 24, Qt::transparent, 4.5);
    shine(p, {22, 18}, 5, 2.5, -45);
}

// ---- song buttons ----

void muteButton(QPainter &p)
{
    // A speaker with a red cross over ink, 9 wide under 5, which leaves 2 units of ink on each
    // side.
    songTile(p, col::cream);
    speaker(p);
    QPainterPath x = pathOf({{40, 22}, {56, 42}}, false);
    x.addPath(pathOf({{56, 22}, {40, 42}}, false));
    line(p, x, 9, col::ink);
    line(p, x, 5, col::red);
}

void twinkleButton(QPainter &p)
{
    // A dark tile, a large star with a face, and three small white stars.
    songTile(p, QColor(40, 60, 120));
    shape(p, starPath({32, 34}, 24, 11), col::yellow, 3);
    face(p, {32, 37}, 20);
    shape(p, starPath({12, 14}, 5, 2), col::white, 0);
    shape(p, starPath({52, 12}, 4, 1.6), col::white, 0);
    shape(p, starPath({52, 52}, 3, 1.2), col::white, 0);
}

void sunshineButton(QPainter &p)
{
    songTile(p, col::sky);
    p.save();
    // Eight rays, 45 degrees apart, around a sun at (38, 26). The cloud is drawn last, so it sits
    // in front at the lower left.
    p.translate(38, 26);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.rotate(i * 45);
        polygon(p, {{-4, -16}, {0, -24}, {4, -16}}, col::orange, 2);
        p.restore();
    }
    circle(p, {0, 0}, 14, col::yellow, 3);
    face(p, {0, 1}, 20);
    p.restore();
    cloud(p, {24, 44}, 18, col::white, 3);
}

void teapotButton(QPainter &p)
{
    songTile(p, col::cream);
    QPainterPath spout;
    // Spout and handle are drawn before the body, so the body covers their joins. Lid and knob
    // come after the body, and the heart is on top.
    spout.moveTo(44, 40);
    spout.quadTo(56, 36, 58, 22);
    spout.lineTo(54, 22);
    spout.quadTo(52, 32, 44, 32);
    shape(p, spout, col::teal, 3);
    QPainterPath handle;
    handle.moveTo(16, 28);
    handle.cubicTo(2, 28, 4, 50, 18, 46);
    line(p, handle, 9);
    line(p, handle, 4, col::teal);
    ellipse(p, {30, 40}, 18, 15, col::teal, 3);
    roundRect(p, {18, 22, 24, 6}, 3, col::teal, 3);
    circle(p, {30, 18}, 4, col::yellow, 2.5);
    shape(p, heartPath({30, 41}, 12), col::pink, 2);
    shine(p, {20, 36}, 2.5, 5, 20);
}

void girlButton(QPainter &p)
{
    songTile(p, QColor(255, 226, 236));
    // Pigtails, face, fringe and a bow.
    circle(p, {12, 34}, 8, col::brown, 3);
    // The pigtails are drawn before the face, so the face covers their inner halves. The hair then
    // goes over the top of the face, and the bow is two triangles and a knot.
    circle(p, {52, 34}, 8, col::brown, 3);
    circle(p, {32, 36}, 18, col::skin, 3);
    QPainterPath hair;
    hair.moveTo(14, 34);
    hair.cubicTo(12, 10, 52, 10, 50, 34);
    hair.quadTo(44, 22, 32, 24);
    hair.quadTo(20, 22, 14, 34);
    shape(p, hair, col::brown, 3);
    face(p, {32, 40}, 24);
    cheeks(p, Pt(22, 44), Pt(42, 44), 3, 2, QColor(255, 140, 160, 150));
    polygon(p, {{32, 14}, {22, 8}, {22, 20}}, col::red, 2);
    polygon(p, {{32, 14}, {42, 8}, {42, 20}}, col::red, 2);
    circle(p, {32, 14}, 3, col::red, 2);
}

void mouseButton(QPainter &p)
{
    songTile(p, QColor(226, 246, 220));
    // The tail is drawn first, so the body hides its root. The whiskers come from one loop that
    // mirrors each stroke with s = -1 and +1.
    QPainterPath tail;
    tail.moveTo(52, 48);
    tail.cubicTo(62, 46, 60, 30, 54, 34);
    line(p, tail, 3, col::ink);
    circle(p, {18, 20}, 9, col::grey, 3);
    circle(p, {46, 20}, 9, col::grey, 3);
    circle(p, {18, 20}, 4.5, col::pink, 0);
    circle(p, {46, 20}, 4.5, col::pink, 0);
    ellipse(p, {32, 38}, 18, 16, col::grey, 3);
    face(p, {32, 36}, 22, false);
    circle(p, {32, 44}, 3, col::pink, 2);
    QPainterPath wh;
    for (int s : {-1, 1}) {
        wh.moveTo(32 + s * 6, 45);
        wh.lineTo(32 + s * 18, 42);
        wh.moveTo(32 + s * 6, 47);
        wh.lineTo(32 + s * 18, 50);
    }
    line(p, wh, 1.5);
}

void cowButton(QPainter &p)
{
    // Horns and ears first, then the head.
    songTile(p, QColor(226, 246, 220));
    polygon(p, {{16, 16}, {12, 6}, {22, 12}}, col::cream, 2);
    polygon(p, {{48, 16}, {52, 6}, {42, 12}}, col::cream, 2);
    ellipse(p, {10, 24}, 8, 4, col::white, 2.5);
    ellipse(p, {54, 24}, 8, 4, col::white, 2.5);
    QPainterPath head;
    head.addEllipse(Pt(32, 28), 18, 17);
    shape(p, head, col::white, 3);
    p.save();
    // The spots are drawn with the head as the clip, so they never spill past its outline.
    p.setClipPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(col::ink);
    p.drawEllipse(Pt(20, 16), 8, 7);
    p.drawEllipse(Pt(44, 28), 5, 6);
    p.restore();
    // The muzzle goes over the lower part of the head, with nostrils on it. The eyes come last.
    ellipse(p, {32, 46}, 16, 10, col::pink, 3);
    ellipse(p, {26, 46}, 2.5, 3, col::ink, 0);
    ellipse(p, {38, 46}, 2.5, 3, col::ink, 0);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col::ink);
    p.drawEllipse(Pt(25, 28), 2.5, 3);
    p.drawEllipse(Pt(39, 28), 2.5, 3);
    p.restore();
}

void smileButton(QPainter &p)
{
    // A face drawn in place rather than with face(). The mouth is closed between two curves, so it
    // fills as a shape.
    songTile(p, col::sky);
    circle(p, {32, 32}, 24, col::yellow, 3);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col::ink);
    p.drawEllipse(Pt(24, 26), 3, 4.5);
    p.drawEllipse(Pt(40, 26), 3, 4.5);
    p.restore();
    QPainterPath m;
    m.moveTo(20, 36);
    m.quadTo(32, 52, 44, 36);
    m.quadTo(32, 42, 20, 36);
    shape(p, m, col::ink, 2);
    cheeks(p, Pt(17, 36), Pt(47, 36), 4, 2.5, QColor(255, 140, 150, 150));
}

} // namespace

void makeInterface(Output &out)
{
    // Splash and banner go out as JPG, which has no transparency, so both are drawn fully opaque.
    writeJpg(out, QStringLiteral("programsplash.jpg"), splash());
    writeJpg(out, QStringLiteral("programbanner.jpg"), banner());

    // About rows and menu icons, 16 x 16.
    plain(out, QStringLiteral("Symbol-Information.png"), 16, info);
    // All of the 16-pixel icons are drawn in the same 64-unit space as the larger ones, and each
    // file name pairs with exactly one drawing.
    plain(out, QStringLiteral("Symbol-Help.png"), 16, help);
    masked(out, QStringLiteral("v_1_02011.png"), QStringLiteral("v_1_0201Mask1.png"), 16, openFolder);
    plain(out, QStringLiteral("v_1_0904.png"), 16, [](QPainter &p) { bookShape(p, col::red, false); });
    masked(out, QStringLiteral("v_1_03101.png"), QStringLiteral("v_1_0310Mask1.png"), 16, floppy);
    masked(out, QStringLiteral("v_1_10091.png"), QStringLiteral("v_1_1009Mask1.png"), 16, printer);
    plain(out, QStringLiteral("v_1_0907.png"), 16, door);
    plain(out, QStringLiteral("v_1_0709.png"), 16, undoArrow);
    plain(out, QStringLiteral("v_1_0608.png"), 16, scissors);
    plain(out, QStringLiteral("v_1_0610.png"), 16, copyPages);
    plain(out, QStringLiteral("v_1_0609.png"), 16, clipboard);
    plain(out, QStringLiteral("v_1_0809.png"), 16, clearCross);
    plain(out, QStringLiteral("v_1_0413.png"), 16, bubbles);

    // Toolbar, 32 x 32.
    masked(out, QStringLiteral("v_1_07091.png"), QStringLiteral("v_1_0709Mask.png"), 32,
           [](QPainter &p) { arrow(p, false, col::green); });
    // Both arrows are the same drawing, with the backward one mirrored by arrow() itself.
    masked(out, QStringLiteral("v_1_0801.png"), QStringLiteral("v_1_0801Mask.png"), 32,
           [](QPainter &p) { arrow(p, true, col::green); });
    masked(out, QStringLiteral("ColorWheel.png"), QStringLiteral("ColorWheelMask.png"), 32, colorWheel);
    masked(out, QStringLiteral("paintbucket32.png"), QStringLiteral("paintbucket32Mask.png"), 32, paintBucket);
    plain(out, QStringLiteral("crayonbox32.png"), 32, crayonBox);
    masked(out, QStringLiteral("v_1_1007.png"), QStringLiteral("v_1_1007Mask.png"), 32, notesIcon);
    masked(out, QStringLiteral("v_1_09071.png"), QStringLiteral("v_1_0907Mask.png"), 32, eraser);
    masked(out, QStringLiteral("v_1_0201.png"), QStringLiteral("v_1_0201Mask.png"), 32,
           [](QPainter &p) { bookShape(p, col::red, true); });
    masked(out, QStringLiteral("v_1_0308.png"), QStringLiteral("v_1_0308Mask1.png"), 32, globe);

    // Brush sizes, 32 x 32: a dot as wide, relatively, as the brush (radius
    // 5, 10, 20, 50 and 100 pixels on the page).
    const qreal radius[] = {5, 9, 14, 20, 27};
    // The loop writes size0.png to size4.png, and only size2 also gets a mask file.
    for (int i = 0; i < 5; ++i) {
        const QString file = QStringLiteral("size%1.png").arg(i);
        // Each Drawing holds its own copy of the radius through the init-capture, so it does not
        // depend on the loop variable.
        const Drawing d = [r = radius[i]](QPainter &p) { sizeDot(p, r); };
        if (i == 2)
            masked(out, file, QStringLiteral("size2Mask.png"), 32, d);
        else
            plain(out, file, 32, d);
    }

    // Song buttons, 48 x 48.
    masked(out, QStringLiteral("v_1_0402.png"), QStringLiteral("v_1_0402Mask.png"), 48, muteButton);
    masked(out, QStringLiteral("v_1_05012.png"), QStringLiteral("v_1_0501Mask1.png"), 48, twinkleButton);
    plain(out, QStringLiteral("Cloudy.png"), 48, sunshineButton);
    plain(out, QStringLiteral("teapot48.png"), 48, teapotButton);
    plain(out, QStringLiteral("Women_4.png"), 48, girlButton);
    plain(out, QStringLiteral("mouse48.png"), 48, mouseButton);
    plain(out, QStringLiteral("cow48.png"), 48, cowButton);
    plain(out, QStringLiteral("smile48.png"), 48, smileButton);

    // Crayon preview: the outline the fills stop at, and its shading.
    const QImage outline = crayonOutline();
    // The check runs before anything for the crayon is written. A failing seed stops the tool, so
    // neither Crayon.png nor CrayonMultiply.png is produced.
    checkCrayon(outline);
    writePng(out, out.resources, QStringLiteral("Crayon.png"), outline);
    writePng(out, out.resources, QStringLiteral("CrayonMultiply.png"), crayonShade());
}

} // namespace art
