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
using Accessor = QImage *(*)();
// clang-format off
constexpr Accessor kStamps[40] = {
    Res::Stamp01, Res::Stamp02, Res::Stamp03, Res::Stamp04, Res::Stamp05, Res::Stamp06,
    Res::Stamp07, Res::Stamp08, Res::Stamp09, Res::Stamp10, Res::Stamp11, Res::Stamp12,
    Res::Stamp13, Res::Stamp14, Res::Stamp15, Res::Stamp16, Res::Stamp17, Res::Stamp18,
    Res::Stamp19, Res::Stamp20, Res::Stamp21, Res::Stamp22, Res::Stamp23, Res::Stamp24,
    Res::Stamp25, Res::Stamp26, Res::Stamp27, Res::Stamp28, Res::Stamp29, Res::Stamp30,
    Res::Stamp31, Res::Stamp32, Res::Stamp33, Res::Stamp34, Res::Stamp35, Res::Stamp36,
    Res::Stamp37, Res::Stamp38, Res::Stamp39, Res::Stamp40};
constexpr Accessor kMasks[40] = {
    Res::Stamp01Mask, Res::Stamp02Mask, Res::Stamp03Mask, Res::Stamp04Mask, Res::Stamp05Mask,
    Res::Stamp06Mask, Res::Stamp07Mask, Res::Stamp08Mask, Res::Stamp09Mask, Res::Stamp10Mask,
    Res::Stamp11Mask, Res::Stamp12Mask, Res::Stamp13Mask, Res::Stamp14Mask, Res::Stamp15Mask,
    Res::Stamp16Mask, Res::Stamp17Mask, Res::Stamp18Mask, Res::Stamp19Mask, Res::Stamp20Mask,
    Res::Stamp21Mask, Res::Stamp22Mask, Res::Stamp23Mask, Res::Stamp24Mask, Res::Stamp25Mask,
    Res::Stamp26Mask, Res::Stamp27Mask, Res::Stamp28Mask, Res::Stamp29Mask, Res::Stamp30Mask,
    Res::Stamp31Mask, Res::Stamp32Mask, Res::Stamp33Mask, Res::Stamp34Mask, Res::Stamp35Mask,
    Res::Stamp36Mask, Res::Stamp37Mask, Res::Stamp38Mask, Res::Stamp39Mask, Res::Stamp40Mask};
constexpr Accessor kThumbs[40] = {
    Res::Stamp01th, Res::Stamp02th, Res::Stamp03th, Res::Stamp04th, Res::Stamp05th,
    Res::Stamp06th, Res::Stamp07th, Res::Stamp08th, Res::Stamp09th, Res::Stamp10th,
    Res::Stamp11th, Res::Stamp12th, Res::Stamp13th, Res::Stamp14th, Res::Stamp15th,
    Res::Stamp16th, Res::Stamp17th, Res::Stamp18th, Res::Stamp19th, Res::Stamp20th,
    Res::Stamp21th, Res::Stamp22th, Res::Stamp23th, Res::Stamp24th, Res::Stamp25th,
    Res::Stamp26th, Res::Stamp27th, Res::Stamp28th, Res::Stamp29th, Res::Stamp30th,
    Res::Stamp31th, Res::Stamp32th, Res::Stamp33th, Res::Stamp34th, Res::Stamp35th,
    Res::Stamp36th, Res::Stamp37th, Res::Stamp38th, Res::Stamp39th, Res::Stamp40th};
// clang-format on

QImage orNull(const QImage *picture)
{
    return picture ? *picture : QImage();
}
} // namespace

void frmMain::initStamps()
{
    using namespace modProgramSpecific;
    for (int i = 1; i <= Stamps::kCount; ++i)
        pStamps[std::size_t(i)] = kStamps[i - 1]();
    pMasks[0] = Res::Stamp01Mask();
    for (int i = 1; i <= Stamps::kCount; ++i)
        pMasks[std::size_t(i)] = kMasks[i - 1]();
    for (int i = 1; i <= Stamps::kCount; ++i)
        pThumbs[std::size_t(i)] = kThumbs[i - 1]();
}

bool frmMain::imgStamp_MouseDown(int index, int, int)
{
    if (index < 0 || index >= Stamps::kCount)
        return false;
    modProgramSpecific::iStamp = index;
    modTallowin::savePrefsData(QStringLiteral("lastStamp"), QString::number(index));
    loadStamp();
    UpdateStamp();
    return false;
}

void frmMain::rbStampSize_Action(int index)
{
    if (index < 0 || index >= Stamps::kSizeCount)
        return;
    iStampSize = index;
    modTallowin::savePrefsData(QStringLiteral("lastStampSize"), QString::number(index));
    loadStamp();
    UpdateStamp();
}

void frmMain::loadStamp()
{
    const std::size_t i = std::size_t(modProgramSpecific::validStamp(modProgramSpecific::iStamp) + 1);
    mStamp = Stamps::prepare(orNull(modProgramSpecific::pStamps[i]),
                             orNull(modProgramSpecific::pMasks[i]), iStampSize);
    mBigStamp = QImage();
    UpdateStamp();
    stampArea->update();
}

void frmMain::UpdateStamp()
{
    if (mStamp.isNull())
        return;
    if (mBigStamp.isNull()) {
        mBigStamp = QImage(mStamp.size(), QImage::Format_ARGB32_Premultiplied);
        if (mBigStamp.isNull()) {
            MessageBoxes::current().show(QStringLiteral("Insufficient Memory."));
            return;
        }
    }
    mBigStamp.fill(Qt::transparent);
    QPainter painter(&mBigStamp);
    painter.drawImage(mBigStamp.rect(), mStamp, mStamp.rect());
}

void frmMain::stampArea_Paint(QPainter &g)
{
    if (mBigStamp.isNull())
        UpdateStamp();
    if (!mBigStamp.isNull())
        g.drawImage(0, 0, mBigStamp);
}

void frmMain::drawStamp(int x, int y, QImage &pic, const QImage &stamp, const QImage &mask,
                        int size)
{
    // The stamp lands in the working picture, whatever pic is.
    (void)pic;
    const int shownSize = size >= 0 && size < Stamps::kSizeCount ? size : Stamps::kDefaultSize;
    const QImage prepared = Stamps::prepare(stamp, mask, shownSize);
    m_lastStamp = Stamps::draw(mPict, prepared, Stamps::corner({x, y}, shownSize));
}
