/*
 * Implements the drawing kit and file writers that the picture makers share. render() gives each
 * drawing a cleared transparent canvas whose painter is scaled from design units to pixels. The
 * shape helpers build a QPainterPath and pass it to shape() or line(), which wrap their pen and
 * brush changes in save/restore. The writers put files on disk, end the process on any failure,
 * and add each file to the Output counts. The mask helpers split an ARGB picture into an opaque
 * colour image and an inverted grey alpha mask.
 */
#include "Paint.h"

#include <QFile>
#include <QFontDatabase>
#include <QtMath>

#include <cstdio>
#include <cstdlib>

namespace art {

QImage render(int w, int h, qreal designW, qreal designH, const Drawing &draw)
{
    // QImage memory starts uninitialised, so the fill below is what makes unpainted areas
    // transparent.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // With w = 64 and designW = 32 the factor is 2, so the default 4-unit pen draws 8 pixels wide;
    // unequal ratios stretch the drawing.
    p.scale(w / designW, h / designH);
    draw(p);
    p.end();
    return img;
}

// Round caps and joins keep the outline corners of the helpers smooth at any scale.
static QPen inkPen(qreal width, const QColor &c = col::ink)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void shape(QPainter &p, const QPainterPath &path, const QColor &fill, qreal pen)
{
    // The save/restore pair leaves the caller's pen and brush as they were.
    p.save();
    p.setBrush(fill);
    // A pen of zero or less draws the fill without any outline.
    if (pen > 0)
        p.setPen(inkPen(pen));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

void ellipse(QPainter &p, QPointF c, qreal rx, qreal ry, const QColor &fill, qreal pen)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    shape(p, path, fill, pen);
}

void circle(QPainter &p, QPointF c, qreal r, const QColor &fill, qreal pen)
{
    ellipse(p, c, r, r, fill, pen);
}

void roundRect(QPainter &p, QRectF r, qreal radius, const QColor &fill, qreal pen)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    shape(p, path, fill, pen);
}

void polygon(QPainter &p, const QList<QPointF> &pts, const QColor &fill, qreal pen)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(pts));
    // Closing the subpath makes the outline join the last point back to the first.
    path.closeSubpath();
    shape(p, path, fill, pen);
}

QPainterPath merged(QPainterPath path)
{
    // Winding fill counts overlapping subpaths as inside, so simplified() joins them into one
    // outline without inner edges.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

void line(QPainter &p, const QPainterPath &path, qreal pen, const QColor &c)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(pen, c));
    p.drawPath(path);
    p.restore();
}

void shine(QPainter &p, QPointF c, qreal rx, qreal ry, qreal angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(0, 0), rx, ry);
    p.restore();
}

void cheeks(QPainter &p, QPointF left, QPointF right, qreal rx, qreal ry, const QColor &tint)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawEllipse(left, rx, ry);
    p.drawEllipse(right, rx, ry);
    p.restore();
}

void face(QPainter &p, QPointF c, qreal s, bool smile)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col::ink);
    // For s = 100 the eyes sit at x = ±22, y = -8 and are 7.5 wide by 9 tall; each highlight has
    // radius 2.6 and sits up and to the right.
    const qreal ex = s * 0.22, ey = -s * 0.08, er = s * 0.075;
    p.drawEllipse(c + QPointF(-ex, ey), er, er * 1.2);
    p.drawEllipse(c + QPointF(ex, ey), er, er * 1.2);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-ex + er * 0.35, ey - er * 0.4), er * 0.35, er * 0.35);
    p.drawEllipse(c + QPointF(ex + er * 0.35, ey - er * 0.4), er * 0.35, er * 0.35);
    p.restore();
    // The smile is drawn after restore() because line() sets its own pen.
    if (smile) {
        QPainterPath m;
        m.moveTo(c + QPointF(-s * 0.16, s * 0.12));
        m.quadTo(c + QPointF(0, s * 0.3), c + QPointF(s * 0.16, s * 0.12));
        // The stroke is at least 2 units wide; s = 100 gives 5.
        line(p, m, qMax<qreal>(2, s * 0.05));
    }
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points, qreal rotDeg)
{
    QPolygonF poly;
    // Tips and notches alternate 180/points degrees apart, so 5 points give 10 vertices 36° apart;
    // -90 puts the first tip straight up, since y grows downward.
    for (int i = 0; i < points * 2; ++i) {
        const qreal a = qDegreesToRadians(rotDeg + i * 180.0 / points);
        const qreal r = (i % 2) ? inner : outer;
        poly << c + QPointF(r * qCos(a), r * qSin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(QPointF c, qreal s)
{
    // s is the heart's width; the point sits s * 0.45 below c.
    QPainterPath h;
    h.moveTo(c + QPointF(0, s * 0.45));
    // Left lobe from the point up to the cleft at 0.22 * s above c; the next curve mirrors it.
    h.cubicTo(c + QPointF(-s * 0.55, s * 0.05), c + QPointF(-s * 0.55, -s * 0.45), c + QPointF(0, -s * 0.22));
    h.cubicTo(c + QPointF(s * 0.55, -s * 0.45), c + QPointF(s * 0.55, s * 0.05), c + QPointF(0, s * 0.45));
    h.closeSubpath();
    return h;
}

QFont titleFont(qreal pixelSize)
{
    // The static lambda runs only on the first call, so the font file is loaded once per process,
    // and the program ends if no family comes back.
    static const QString family = [] {
        const QString file = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList fams = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (fams.isEmpty()) {
            std::fprintf(stderr, "make_art: needs %s (Debian package fonts-dejavu-core)\n", qPrintable(file));
            std::exit(1);
        }
        return fams.first();
    }();
    QFont font(family);
    font.setBold(true);
    // The size is truncated, so 40.9 becomes 40 pixels.
    font.setPixelSize(int(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    // No hinting, kerning or fallback fonts, so the outlines come from the glyphs of this one file
    // alone.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setKerning(false);
    return font;
}

QPainterPath titlePath(const QString &text, qreal pixelSize)
{
    QPainterPath path;
    // addText puts the baseline at y = 0, so the glyphs mostly lie at negative y.
    path.addText(0, 0, titleFont(pixelSize), text);
    return path;
}

static void fail(const QString &what)
{
    std::fprintf(stderr, "make_art: %s\n", qPrintable(what));
    std::exit(1);
}

void writePng(Output &out, const QDir &dir, const QString &name, const QImage &img)
{
    const QString path = dir.filePath(name);
    // Quality 0 is the strongest compression; a fresh QImage carries no text
    // chunks, so the bytes depend on the pixels alone.
    if (!img.save(path, "PNG", 0))
        fail(QStringLiteral("cannot write ") + path);
    out.files++;
    // The byte count is taken from the saved file's size on disk.
    out.bytes += QFileInfo(path).size();
}

void writeJpg(Output &out, const QString &name, const QImage &img)
{
    const QString path = out.resources.filePath(name);
    // JPEG has no alpha, so the picture is first converted to opaque RGB32; this writer always
    // targets the resources directory.
    if (!img.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 92))
        fail(QStringLiteral("cannot write ") + path);
    out.files++;
    out.bytes += QFileInfo(path).size();
}

void writeBytes(Output &out, const QDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // A short write counts as a failure, the same as a failed open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write ") + path);
    out.files++;
    out.bytes += bytes.size();
}

QImage opaqueColour(const QImage &argb)
{
    // Edge pixels keep their full colour, so that the mask alone decides how
    // much of them shows; fully hidden pixels are white.
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    QImage dst(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        QRgb *d = reinterpret_cast<QRgb *>(dst.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            d[x] = qAlpha(s[x]) == 0 ? qRgb(255, 255, 255) : (s[x] | 0xFF000000u);
    }
    return dst;
}

QImage maskOf(const QImage &argb)
{
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    QImage dst(src.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *d = dst.scanLine(y);
        for (int x = 0; x < src.width(); ++x)
            d[x] = uchar(255 - qAlpha(s[x]));
    }
    return dst;
}

QImage overWhite(const QImage &argb)
{
    QImage dst(argb.size(), QImage::Format_RGB32);
    // Translucent pixels blend onto this white background when the image is drawn over it.
    dst.fill(Qt::white);
    QPainter p(&dst);
    p.drawImage(0, 0, argb);
    p.end();
    return dst;
}

QImage shrink(const QImage &img, int w, int h)
{
    // The aspect ratio is not kept, and the scaling is smooth rather than nearest-pixel.
    return img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace art
