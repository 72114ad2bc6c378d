// frmMain: the five palettes, the sixteen colour swatches and the choice of
// palette (samples, radio buttons, the colours command, the crayon preview).
#include "MainControls.h"
#include "Palettes.h"
#include "Tallowin.h"
#include "frmMain.h"

#include <QRadioButton>

namespace {
// Copies the sixteen entries of a fixed-size palette into the QList form that the frmMain palette
// fields hold.
QList<QRgb> listOf(const Palettes::Palette &palette)
{
    return QList<QRgb>(palette.begin(), palette.end());
}
} // namespace

void frmMain::LoadColorLists()
{
    // Entries 0 to 3 of the fixed table become palette numbers 1 to 4 in LoadPalette's switch. The
    // assignments below must keep that order.
    const auto &fixed = Palettes::fixedPalettes();
    PaletteStandard = listOf(fixed[0]);
    PaletteBright = listOf(fixed[1]);
    PaletteDark = listOf(fixed[2]);
    PalettePastel = listOf(fixed[3]);
    // Black until the random palette is first drawn.
    PaletteRandom = QList<QRgb>(16, 0);
}

// Numbers 1 to 4 show a fixed list. kRandomNumber draws a new random palette on every call, so
// choosing it twice gives two different sets of colours. Any other number paints no swatch and
// checks no button, but it is still saved as lastPalette.
void frmMain::LoadPalette(int palette)
{
    const QList<QRgb> *colours = nullptr;
    switch (palette) {
    case 1: colours = &PaletteStandard; break;
    case 2: colours = &PaletteBright; break;
    case 3: colours = &PaletteDark; break;
    case 4: colours = &PalettePastel; break;
    case Palettes::kRandomNumber:
        PaletteRandom = listOf(Palettes::drawRandom(Palettes::generator()));
        colours = &PaletteRandom;
        break;
    default: break;
    }
    if (colours) {
        // Stops at sixteen swatches or at the end of the list, whichever comes first. A swatch
        // missing from the registry is skipped.
        for (int i = 0; i < 16 && i < colours->size(); ++i)
            if (auto *swatch = control<ColouredRect>(QStringLiteral("rColor"), i))
                swatch->setFillColor(colours->at(i));
        // The palette buttons are indexed from 0, so palette 3 checks rbColor index 2.
        if (auto *button = control<QRadioButton>(QStringLiteral("rbColor"), palette - 1))
            button->setChecked(true);
    }
    modTallowin::savePrefsData(QStringLiteral("lastPalette"), QString::number(palette));
}

void frmMain::togglePalette()
{
    // Counts up and wraps to 1 after iPaletteCount, so repeated calls cycle through every palette.
    iPalette = iPalette + 1;
    if (iPalette > iPaletteCount)
        iPalette = 1;
    // LoadPalette stores the choice.
    LoadPalette(iPalette);
}

bool frmMain::rColor_MouseDown(int index, int, int)
{
    auto *swatch = control<ColouredRect>(QStringLiteral("rColor"), index);
    if (!swatch)
        return false;
    // Masking drops the top byte, so mColor is always 0x00RRGGBB whatever the swatch returns. Its
    // three channels are then saved as separate settings.
    mColor = swatch->fillColor() & 0xFFFFFF;
    modTallowin::savePrefsData(QStringLiteral("lastColorR"), QString::number(qRed(mColor)));
    modTallowin::savePrefsData(QStringLiteral("lastColorG"), QString::number(qGreen(mColor)));
    modTallowin::savePrefsData(QStringLiteral("lastColorB"), QString::number(qBlue(mColor)));
    reColorCrayon(mColor);
    PlaySongNote();
    // Picking a colour while the stamp tool is on switches to the bucket tool.
    if (bStamp)
        doBucket();
    return false;
}

bool frmMain::rPal_MouseDown(int index, int, int)
{
    // Sample indices start at 0 and palette numbers at 1.
    LoadPalette(index + 1);
    return false;
}

void frmMain::rbColor_Action(int index)
{
    LoadPalette(index + 1);
}

bool frmMain::CrayonArea_MouseDown(int, int)
{
    // Each click on the crayon preview draws a fresh random palette.
    LoadPalette(Palettes::kRandomNumber);
    return false;
}
