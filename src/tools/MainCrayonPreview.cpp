// frmMain: the crayon preview beside the swatches, refilled with the current
// colour through the bucket fill at its eight seed points.
#include "Filler.h"
#include "MainControls.h"
#include "MessageBoxes.h"
#include "frmMain.h"

#include <QPainter>

namespace {
constexpr int kSeedX = 48;
constexpr int kSeedsY[] = {10, 28, 51, 58, 69, 110, 167, 177};
constexpr QSize kCrayonCopy(100, 200);
} // namespace

void frmMain::reColorCrayon(QRgb colour)
{
    // The pictures come from shipped files; without them there is nothing to colour.
    if (mPictCrayon.isNull() || !mFiller || !mPictCrayon.rect().contains(kSeedX, 10))
        return;
    if (((mPictCrayon.pixel(kSeedX, 10) ^ colour) & 0xFFFFFF) == 0)
        return;
    for (int y : kSeedsY) {
        if (!mPictCrayon.rect().contains(kSeedX, y))
            continue;
        mFiller->FillNew4(kSeedX, y, colour, mPictCrayon.pixel(kSeedX, y), mPictCrayon, oCrayon,
                          multiCrayon, 0);
    }
    UpdateCrayon();
    if (!mCrayon.isNull())
        CrayonArea->repaint();
}

void frmMain::UpdateCrayon()
{
    if (mCrayon.isNull()) {
        if (mPictCrayon.isNull())
            return;
        mCrayon = QImage(kCrayonCopy, QImage::Format_RGB32);
        if (mCrayon.isNull()) {
            MessageBoxes::current().show(QStringLiteral("Insufficient Memory."));
            return;
        }
    }
    QPainter painter(&mCrayon);
    painter.drawImage(QRect(QPoint(0, 0), kCrayonCopy), mPictCrayon, mPictCrayon.rect());
}

void frmMain::CrayonArea_Paint(QPainter &g)
{
    if (mCrayon.isNull())
        UpdateCrayon();
    if (!mCrayon.isNull())
        g.drawImage(0, 0, mCrayon);
}
