// Shared drawing kit of the content maker: one palette, one outline style and
// the writers that turn a drawing into the files the program ships.
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>

namespace art {

// Where the made files go; every writer records what it wrote.
struct Output {
    QDir resources;
    QDir cursors;
    int files = 0;
    qint64 bytes = 0;
};

// The palette every picture draws from, so the set looks like one family.
namespace col {
inline const QColor ink(58, 46, 70);        // outlines
inline const QColor red(236, 84, 84);
inline const QColor orange(255, 160, 64);
inline const QColor yellow(255, 214, 72);
inline const QColor green(112, 198, 92);
inline const QColor darkGreen(64, 150, 72);
inline const QColor teal(64, 192, 182);
inline const QColor blue(86, 152, 236);
inline const QColor sky(170, 216, 250);
inline const QColor purple(162, 112, 222);
inline const QColor pink(255, 146, 190);
inline const QColor brown(176, 116, 72);
inline const QColor tan(234, 190, 140);
inline const QColor skin(255, 216, 178);
inline const QColor grey(168, 172, 184);
inline const QColor white(255, 255, 255);
inline const QColor cream(255, 248, 228);
} // namespace col

using Drawing = std::function<void(QPainter &)>;

// A transparent picture of w x h with the drawing made in a design space of
// designW x designH units, scaled to fit.
QImage render(int w, int h, qreal designW, qreal designH, const Drawing &draw);

// Fill a path and outline it with the ink colour.
void shape(QPainter &p, const QPainterPath &path, const QColor &fill, qreal pen = 4);
void ellipse(QPainter &p, QPointF c, qreal rx, qreal ry, const QColor &fill, qreal pen = 4);
void circle(QPainter &p, QPointF c, qreal r, const QColor &fill, qreal pen = 4);
void roundRect(QPainter &p, QRectF r, qreal radius, const QColor &fill, qreal pen = 4);
void polygon(QPainter &p, const QList<QPointF> &pts, const QColor &fill, qreal pen = 4);
// The union of overlapping parts (clouds, tree tops) as one outline.
QPainterPath merged(QPainterPath path);
// An ink stroke without fill.
void line(QPainter &p, const QPainterPath &path, qreal pen = 4, const QColor &c = col::ink);
// A soft white shine, drawn inside a shape.
void shine(QPainter &p, QPointF c, qreal rx, qreal ry, qreal angle = -30);
// Two friendly eyes and a smile centred on c, for faces of size s.
void face(QPainter &p, QPointF c, qreal s, bool smile = true);
// Two rosy cheeks, soft ovals without outline.
void cheeks(QPainter &p, QPointF left, QPointF right, qreal rx, qreal ry, const QColor &tint);
QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points = 5, qreal rotDeg = -90);
QPainterPath heartPath(QPointF c, qreal size);
// A title outline from the DejaVu font shipped with Debian (fonts-dejavu-core).
QFont titleFont(qreal pixelSize);
QPainterPath titlePath(const QString &text, qreal pixelSize);

// Writers. A picture with a mask is stored as its colour (white where the
// mask hides everything) plus a grey mask: black shows, white hides.
void writePng(Output &out, const QDir &dir, const QString &name, const QImage &img);
void writeJpg(Output &out, const QString &name, const QImage &img);
void writeBytes(Output &out, const QDir &dir, const QString &name, const QByteArray &bytes);
QImage opaqueColour(const QImage &argb);
QImage maskOf(const QImage &argb);
QImage overWhite(const QImage &argb);
QImage shrink(const QImage &img, int w, int h);

void makeInterface(Output &out);
void makeStamps(Output &out);
void makeCursors(Output &out);
void makeSounds(Output &out);
void makeTexts(Output &out);

} // namespace art
