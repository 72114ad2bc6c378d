// The window as a whole: one instance, its model at creation, closing.
#include "MainWindowFixture.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMenuBar>

TEST_F(MainWindowTest, OneWindowWithItsModelAtCreation)
{
    frmMain *w = frmMain::instance();
    // A second call must hand back the same window, not build another.
    EXPECT_EQ(frmMain::instance(), w);
    // From here to the picture check are the model fields as frmMain sets them at creation, before
    // anything is drawn or loaded.
    EXPECT_EQ(w->iImageArray, 0);
    EXPECT_EQ(w->iPalette, 1);
    EXPECT_EQ(w->iPaletteCount, 5);
    EXPECT_EQ(w->iSong, 1);
    EXPECT_EQ(w->iSongCurrent, 0);
    EXPECT_EQ(w->iRad, 5);
    EXPECT_EQ(w->iStampSize, 1);
    EXPECT_TRUE(w->bBucket);
    EXPECT_FALSE(w->bCrayon);
    EXPECT_FALSE(w->bStamp);
    EXPECT_TRUE(w->bMute);
    for (const auto *list : {&w->ImageArray, &w->ImageTempArray})
        EXPECT_TRUE(list->isEmpty());
    for (const auto *palette : {&w->PaletteStandard, &w->PaletteBright, &w->PaletteDark,
                                &w->PalettePastel, &w->PaletteRandom})
        EXPECT_TRUE(palette->isEmpty());
    EXPECT_TRUE(w->songNotes.isEmpty());
    EXPECT_EQ(w->mFiller, nullptr);
    EXPECT_EQ(w->cursBucket, nullptr);
    EXPECT_TRUE(w->defaultZevu.isEmpty());
    EXPECT_TRUE(w->oPict.isNull());

    // Opening gave it the branding title and left one menu bar in place.
    EXPECT_EQ(w->windowTitle(), "ZVK Zirudave Zevu");
    // The menu bar the controls hold must be the window's own, so building them left no second
    // one.
    EXPECT_EQ(w->controls().menuBar(), w->menuBar());
}

TEST_F(MainWindowTest, ClosingTheWindowQuitsWithZero)
{
    frmMain *w = open();
    EXPECT_TRUE(w->close());
    // The accepted close reaches the recorded quit hook exactly once, with 0.
    EXPECT_EQ(quitCodes, QList<int>{0});
}

TEST_F(MainWindowTest, TheToolbarKeepsTheArrowOverTheToolTheWindowShows)
{
    frmMain *w = open();
    w->setCursor(Qt::CrossCursor);
    // The window was just given a cross cursor, and the toolbar now gets a synthetic enter at (2,
    // 2). The toolbar must show an arrow while the window keeps its cross.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(w->tbMain, &enter);
    EXPECT_EQ(w->tbMain->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
}
