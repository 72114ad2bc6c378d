// frmMain: the open sequence that sets the window up, and the settings it
// restores. Each step stands alone: a picture, sound, cursor or book that
// cannot be had leaves its step undone and the window opens with the rest.
#include "Brush.h"
#include "Filler.h"
#include "MainControls.h"
#include "Palettes.h"
#include "Resources.h"
#include "Songs.h"
#include "StampArrays.h"
#include "Stamps.h"
#include "Tallowin.h"
#include "UsefulFunctions.h"
#include "frmMain.h"
#include "modMainForm.h"

#include <QDebug>
#include <QRadioButton>

#include <exception>

namespace {
int storedInt(const char *key, const char *defaultValue)
{
    return modUsefulFunctions::cInt(
        modTallowin::getPrefsData(QLatin1String(key), QLatin1String(defaultValue)));
}

// A picture the catalogue keeps, as a copy of our own to colour.
QImage ownCopy(QImage *(*accessor)())
{
    const QImage *picture = accessor();
    return picture ? picture->convertToFormat(QImage::Format_RGB32) : QImage();
}

template <class Step>
void guarded(const char *name, Step step)
{
    try {
        step();
    } catch (const std::exception &e) {
        qWarning("Opening the main window: step \"%s\" failed: %s", name, e.what());
    }
}
} // namespace

void frmMain::Event_Open()
{
    // "lastPalette" and "lastSong" are written by the steps below before the
    // saved settings are applied: read them first.
    m_savedPalette = storedInt("lastPalette", "0");
    m_savedSong = storedInt("lastSong", "0");

    guarded("song state", [&] { changeSong(0); });
    guarded("window services", [&] { modMainForm::handleFormOpen(); });
    guarded("maximise", [&] {
        maximiseOffScreen();
        // The canvas reaches its real size only once the window system has
        // maximised the window: the page follows the canvas's size.
        watchCanvasSize();
    });
    guarded("stamps", [&] { initStamps(); });
    guarded("stamp buttons", [&] {
        for (int i = 1; i <= Stamps::kCount; ++i) {
            auto *button = control<Canvas>(QStringLiteral("imgStamp"), i - 1);
            if (button && modProgramSpecific::pThumbs[std::size_t(i)])
                button->setBackdrop(*modProgramSpecific::pThumbs[std::size_t(i)]);
        }
    });
    guarded("cursors", [&] {
        cursBucket = Res::XMLcursorBucket();
        cursCrayon = Res::XMLcursorCrayon();
        cursStamp = Res::XMLcursorStamp();
        changeCursor(QStringLiteral("Bucket"));
    });
    guarded("books folder", [&] {
        createZevuFolder();
        copyDefaultBooks();
    });
    guarded("colouring engine", [&] { mFiller = std::make_shared<Filler>(); });
    guarded("crayon preview", [&] {
        mPictCrayon = ownCopy(Res::Crayon);
        oCrayon = ownCopy(Res::Crayon);
        multiCrayon = ownCopy(Res::CrayonMultiply);
        if (!oCrayon.isNull())
            mFiller->MakeBW(oCrayon, 3);
    });
    guarded("palettes and song", [&] {
        LoadColorLists();
        LoadPalette(1);
        LoadSong(QStringLiteral("TwinkleTwinkle"));
        iSong = 1;
        bMute = false;
    });
    guarded("first book", [&] { OpenZevu(defaultZevu); });
    guarded("palette samples", [&] {
        const QList<QRgb> *firsts[] = {&PaletteStandard, &PaletteBright, &PaletteDark,
                                       &PalettePastel, &PaletteRandom};
        for (int k = 0; k < 5; ++k)
            if (auto *sample = control<ColouredRect>(QStringLiteral("rPal"), k))
                if (!firsts[k]->isEmpty())
                    sample->setFillColor(firsts[k]->first());
    });
    guarded("tool panels", [&] {
        for (QWidget *panel : {static_cast<QWidget *>(canCrayon), static_cast<QWidget *>(canColors),
                               static_cast<QWidget *>(canSongs)})
            panel->move(canStamps->pos());
    });
    guarded("saved settings", [&] {
        showControls(QStringLiteral("Colors"));
        loadSavedPrefs();
    });
    bBucket = true;
    guarded("colour", [&] {
        const int red = std::clamp(storedInt("lastColorR", "255"), 0, 255);
        const int green = std::clamp(storedInt("lastColorG", "0"), 0, 255);
        const int blue = std::clamp(storedInt("lastColorB", "255"), 0, 255);
        mColor = qRgb(red, green, blue) & 0xFFFFFF;
        reColorCrayon(mColor);
    });
    guarded("stamp size", [&] {
        auto *button = control<QRadioButton>(QStringLiteral("rbStampSize"), iStampSize);
        const bool wasSelected = button && button->isChecked();
        if (button)
            button->setChecked(true);
        // Selecting a button that is already selected runs no action: the
        // saved stamp must be prepared all the same.
        if (!button || wasSelected)
            rbStampSize_Action(iStampSize);
    });
}

void frmMain::loadSavedPrefs()
{
    // The store is a file anyone can edit: a value out of range falls back
    // to the default instead of naming a control that does not exist.
    int size = storedInt("lastSize", "2");
    if (Brush::radiusOf(size) < 0)
        size = 2;
    changeSize(size);

    const int stamp = storedInt("lastStamp", "0");
    modProgramSpecific::iStamp = modProgramSpecific::validStamp(stamp);

    const int palette = m_savedPalette;
    LoadPalette(palette >= 0 && palette <= Palettes::kCount ? palette : 0);

    const int stampSize = storedInt("lastStampSize", "1");
    iStampSize = stampSize >= 0 && stampSize < Stamps::kSizeCount ? stampSize : Stamps::kDefaultSize;

    const int song = m_savedSong;
    changeSong(song == 0 || Songs::byNumber(song) ? song : 0);
}
