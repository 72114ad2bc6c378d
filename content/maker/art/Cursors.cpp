// The three tool cursors, 32 x 32 with transparency. Each has an ink outline
// inside a white rim, so it shows on white paper and on dark colour alike.
// The hot spots are fixed elsewhere; the drawings put the working point there:
// stamp centre (16,16), the end of the bucket's paint stream (3,28), crayon tip (2,29).
#include "Paint.h"

#include <QtMath>

namespace art {
namespace {

constexpr qreal Line = 1.6;

void rimmed(QPainter &p, const QPainterPath &path, const QColor &fill)
{
    p.save();
    p.setPen(QPen(Qt::white, Line + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.restore();
    shape(p, path, fill, Line);
}

QImage cursorImage(const Drawing &d)
{
    return render(32, 32, 32, 32, d);
}

void stampCursor(QPainter &p)
{
    // A rubber stamp centred on (16,16): knob, neck, block and rubber.
    QPainterPath outlineAll;
    outlineAll.addEllipse(QPointF(16, 6.5), 4.5, 4.5);
    outlineAll.addRect(QRectF(13, 9, 6, 6));
    outlineAll.addRoundedRect(QRectF(5, 14, 22, 10), 2, 2);
    outlineAll.addRect(QRectF(6.5, 24, 19, 3.5));
    p.save();
    p.setPen(QPen(Qt::white, Line + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(merged(outlineAll));
    p.restore();
    QPainterPath rubber;
    rubber.addRect(QRectF(6.5, 24, 19, 3.5));
    shape(p, rubber, col::red, Line);
    QPainterPath neck;
    neck.addRect(QRectF(13, 9, 6, 6));
    shape(p, neck, col::brown, Line);
    QPainterPath block;
    block.addRoundedRect(QRectF(5, 14, 22, 10), 2, 2);
    shape(p, block, col::tan, Line);
    QPainterPath knob;
    knob.addEllipse(QPointF(16, 6.5), 4.5, 4.5);
    shape(p, knob, col::red, Line);
    // The centre mark where the stamp lands.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col::ink);
    p.drawEllipse(QPointF(16.5, 16.5), 1.6, 1.6);
    p.restore();
}

void bucketCursor(QPainter &p)
{
    // Upright, tipped to the left, paint pouring from the lip; the stream ends
    // at the working point (3,28).
    const qreal angle = -35;
    const qreal a = qDegreesToRadians(angle);
    const QPointF lipLocal(-7, 0), lipAt(8.5, 14.5);
    const QPointF lipTurned(lipLocal.x() * qCos(a) - lipLocal.y() * qSin(a),
                            lipLocal.x() * qSin(a) + lipLocal.y() * qCos(a));
    QPainterPath stream;
    stream.moveTo(lipAt);
    stream.cubicTo(QPointF(5, 17), QPointF(3, 21), QPointF(3.2, 26.5));
    QPainterPathStroker st;
    st.setWidth(3);
    st.setCapStyle(Qt::RoundCap);
    rimmed(p, st.createStroke(stream).simplified(), col::blue);
    QPainterPath drop;
    drop.addEllipse(QPointF(3.2, 28), 2.2, 1.8);
    rimmed(p, drop, col::blue);
    p.save();
    p.translate(lipAt - lipTurned);
    p.rotate(angle);
    QPainterPath handle;
    handle.moveTo(-7, 0);
    handle.cubicTo(-7, -10, 7, -10, 7, 0);
    p.save();
    p.setPen(QPen(Qt::white, Line + 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);
    p.restore();
    line(p, handle, Line);
    QPainterPath body;
    body.moveTo(-7, 0);
    body.lineTo(7, 0);
    body.lineTo(5, 15);
    body.lineTo(-5, 15);
    body.closeSubpath();
    rimmed(p, body, col::grey);
    QPainterPath band;
    band.moveTo(-6.4, 5);
    band.lineTo(6.4, 5);
    line(p, band, 1.2);
    QPainterPath mouth;
    mouth.addEllipse(QPointF(0, 0), 7, 2);
    shape(p, mouth, col::blue, Line);
    p.restore();
}

void crayonCursor(QPainter &p)
{
    // Lying from the tip at (2,29) up to the right.
    p.translate(2.2, 29);
    p.rotate(-45);
    QPainterPath body;
    body.moveTo(0, 0);
    body.lineTo(8, -4);
    body.lineTo(36, -4);
    body.lineTo(36, 4);
    body.lineTo(8, 4);
    body.closeSubpath();
    rimmed(p, body, col::red);
    QPainterPath wrapper;
    wrapper.addRect(QRectF(14, -4, 16, 8));
    shape(p, wrapper, col::white, 1.2);
    QPainterPath stripes;
    stripes.moveTo(17, -4);
    stripes.lineTo(17, 4);
    stripes.moveTo(27, -4);
    stripes.lineTo(27, 4);
    line(p, stripes, 1.2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(col::ink);
    p.drawPolygon(QPolygonF({{0, 0}, {3, -1.5}, {3, 1.5}}));
    p.restore();
}

} // namespace

void makeCursors(Output &out)
{
    writePng(out, out.cursors, QStringLiteral("168.png"), cursorImage(stampCursor));
    writePng(out, out.cursors, QStringLiteral("169.png"), cursorImage(bucketCursor));
    writePng(out, out.cursors, QStringLiteral("170.png"), cursorImage(crayonCursor));
}

} // namespace art
