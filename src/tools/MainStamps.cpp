// frmMain: the forty stamps, their three sizes and the stamp preview.
#include "MainControls.h"
#include "MessageBoxes.h"
#include "Resources.h"
#include "StampArrays.h"
#include "Stamps.h"
#include "Tallowin.h"
#include "frmMain.h"

#include <QPainter>

namespace {
// Stamp n (1 to 40) with a suffix: "" the stamp, "Mask", "th" the thumbnail.
QImage *stampPicture(int n, const char *suffix)
{
    // For example, stamp 7 with "Mask" gives the name "Stamp07Mask".
    const QByteArray name = QByteArrayLiteral("Stamp") + QByteArray::number(n).rightJustified(2, '0')
        + suffix;
    return Res::pictureNamed(name);
}

QImage orNull(const QImage *picture)
{
    // A picture missing from the catalogue becomes a null image, which prepare turns into a null
    // stamp.
    return picture ? *picture : QImage();
}
} // namespace

void frmMain::initStamps()
{
    using namespace modProgramSpecific;
    // The arrays are used from index 1. Only pMasks[0] is set here, to Stamp01Mask.
    for (int i = 1; i <= Stamps::kCount; ++i)
        pStamps[std::size_t(i)] = stampPicture(i, "");
    pMasks[0] = Res::Stamp01Mask();
    for (int i = 1; i <= Stamps::kCount; ++i)
        pMasks[std::size_t(i)] = stampPicture(i, "Mask");
    for (int i = 1; i <= Stamps::kCount; ++i)
        pThumbs[std::size_t(i)] = stampPicture(i, "th");
}

bool frmMain::imgStamp_MouseDown(int index, int, int)
{
    // An index outside 0 to 39 changes nothing and is not saved.
    if (index < 0 || index >= Stamps::kCount)
        return false;
    modProgramSpecific::iStamp = index;
    modTallowin::savePrefsData(QStringLiteral("lastStamp"), QString::number(index));
    loadStamp();
    return false;
}

void frmMain::rbStampSize_Action(int index)
{
    if (index < 0 || index >= Stamps::kSizeCount)
        return;
    iStampSize = index;
    modTallowin::savePrefsData(QStringLiteral("lastStampSize"), QString::number(index));
    loadStamp();
}

void frmMain::loadStamp()
{
    // Stamp buttons count from 0 and the arrays from 1, hence the +1. validStamp sends a bad
    // stored index to stamp 0, which is array entry 1.
    const std::size_t i = std::size_t(modProgramSpecific::validStamp(modProgramSpecific::iStamp) + 1);
    mStamp = Stamps::prepare(orNull(modProgramSpecific::pStamps[i]),
                             orNull(modProgramSpecific::pMasks[i]), iStampSize);
    // Clearing the preview makes UpdateStamp allocate an image sized to the new stamp instead of
    // drawing into one sized for the old stamp.
    mBigStamp = QImage();
    UpdateStamp();
    stampArea->update();
}

void frmMain::UpdateStamp()
{
    if (mStamp.isNull())
        return;
    if (mBigStamp.isNull()) {
        // A failed allocation yields a null image, and the message is shown instead of a preview.
        mBigStamp = QImage(mStamp.size(), QImage::Format_ARGB32_Premultiplied);
        if (mBigStamp.isNull()) {
            MessageBoxes::current().show(QStringLiteral("Insufficient Memory."));
            return;
        }
    }
    // Clearing to transparent keeps the previous stamp from showing through where the new one is
    // transparent.
    mBigStamp.fill(Qt::transparent);
    QPainter painter(&mBigStamp);
    painter.drawImage(mBigStamp.rect(), mStamp, mStamp.rect());
}

void frmMain::stampArea_Paint(QPainter &g)
{
    // The preview is built on first paint if loadStamp has not built it yet.
    if (mBigStamp.isNull())
        UpdateStamp();
    if (!mBigStamp.isNull())
        g.drawImage(0, 0, mBigStamp);
}

void frmMain::drawStamp(int x, int y, QImage &pic, const QImage &stamp, const QImage &mask,
                        int size)
{
    // The stamp lands in the working picture, whatever pic is, and is kept
    // and shown as a stamp pressed on the page is.
    (void)pic;
    if (!pageShown())
        return;
    // A size outside 0 to 2 is drawn at the default size.
    const int shownSize = size >= 0 && size < Stamps::kSizeCount ? size : Stamps::kDefaultSize;
    const QImage prepared = Stamps::prepare(stamp, mask, shownSize);
    // The current colouring is settled on mPict before the stamp is drawn over it. The rectangle
    // that changed is then passed on to be shown.
    m_colouring.settle(mPict);
    showPageChange(Stamps::draw(mPict, prepared, Stamps::corner({x, y}, shownSize)), true);
}
