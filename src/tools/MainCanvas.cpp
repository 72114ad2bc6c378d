// frmMain: the page canvas. A press applies the current tool at the press
// point, a crayon drag paints a stroke; after every change the display copy
// is brought up to date and the canvas redrawn before the note sounds.
#include "Brush.h"
#include "Filler.h"
#include "MainControls.h"
#include "MessageBoxes.h"
#include "Stamps.h"
#include "frmMain.h"

#include <QLabel>
#include <QPainter>

namespace {
bool samePixel(QRgb a, QRgb b)
{
    return ((a ^ b) & 0xFFFFFF) == 0;
}
} // namespace

bool frmMain::PaintArea_MouseDown(int x, int y)
{
    // No page: nothing to colour, no note.
    if (!pageShown())
        return false;

    QRect changed = mPict.rect();
    bool stamp = false;
    if (bBucket) {
        // The bucket reads the pixel under the press, so a press beside the
        // page is refused; a stamp or a crayon disc is clipped to the page
        // and still sounds its note.
        if (!mPict.rect().contains(x, y))
            return false;
        const QRgb c = oPict.pixel(x, y);
        if (samePixel(c, mColor) || samePixel(c, 0))
            return false;
        mFiller->FillNew4(x, y, mColor, mPict.pixel(x, y), mPict, oPict, pPict, 3);
    } else if (bStamp) {
        // The current stamp was masked and sized once, when it was chosen.
        m_colouring.settle(mPict);
        changed = Stamps::draw(mPict, mStamp, Stamps::corner({x, y}, iStampSize));
        stamp = true;
    } else {
        mFiller->Paint(x, y, mColor, mPict, oPict, iRad);
        changed = QRect(x - iRad, y - iRad, 2 * iRad + 1, 2 * iRad + 1);
    }
    m_strokeEnd = QPoint(x, y);
    m_stroking = true;

    showPageChange(changed, stamp);
    PlaySongNote();
    return true;
}

void frmMain::PaintArea_MouseDrag(int x, int y)
{
    if (!bCrayon || !pageShown())
        return;
    // Join the discs from the last position, so a fast movement still
    // leaves one unbroken stroke. A stroke carried over a new fit of the page
    // (the window resized, the page turned) goes on from where the pointer is.
    const QPoint from = m_stroking ? m_strokeEnd : QPoint(x, y);
    const QRect changed = Brush::paintStroke(*mFiller, from, {x, y}, mColor, mPict, oPict, iRad);
    m_strokeEnd = QPoint(x, y);
    m_stroking = true;
    txtStatus->setText(QStringLiteral("(%1,%2)").arg(x).arg(y));
    showPageChange(changed);
}

void frmMain::PaintArea_Paint(QPainter &g)
{
    if (mBigMap.isNull())
        UpdateBigMap();
    if (!mBigMap.isNull())
        g.drawImage(0, 0, mBigMap);
}

void frmMain::UpdateBigMap()
{
    updateBigMap(mPict.rect());
}

bool frmMain::pageShown() const
{
    return !mPict.isNull() && mPict.size() == oPict.size() && mPict.size() == pPict.size()
        && mFiller;
}

void frmMain::updateBigMap(const QRect &area)
{
    if (mPict.isNull())
        return;
    if (mBigMap.size() != mPict.size()) {
        mBigMap = QImage(mPict.size(), QImage::Format_RGB32);
        if (mBigMap.isNull()) {
            MessageBoxes::current().show(QStringLiteral("Insufficient Memory."));
            return;
        }
        // A new copy takes the whole picture.
        QPainter painter(&mBigMap);
        painter.drawImage(0, 0, mPict);
        return;
    }
    const QRect rect = area.intersected(mPict.rect());
    if (rect.isEmpty())
        return;
    QPainter painter(&mBigMap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(rect.topLeft(), mPict, rect);
}

void frmMain::showPageChange(const QRect &area, bool stamp)
{
    m_pageTouched = true;
    m_colouring.record(mPict, area, stamp);
    updateBigMap(area);
    if (!mBigMap.isNull())
        PaintArea->repaint(area.intersected(mBigMap.rect()));
}
