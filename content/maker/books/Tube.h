#pragma once
// A round-ended band of even width along a centre line: limbs, tails, frames.
#include <QPainterPath>
#include <QPainterPathStroker>

inline QPainterPath tube(const QPainterPath &centre, double width)
{
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(Qt::RoundCap);
    st.setJoinStyle(Qt::RoundJoin);
    return st.createStroke(centre).simplified();
}

inline QPainterPath tube(QPointF from, QPointF to, double width)
{
    QPainterPath c;
    c.moveTo(from);
    c.lineTo(to);
    return tube(c, width);
}

// The same band cut square at its ends: a stem that stops where it grows from.
inline QPainterPath band(const QPainterPath &centre, double width)
{
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(Qt::FlatCap);
    return st.createStroke(centre).simplified();
}
