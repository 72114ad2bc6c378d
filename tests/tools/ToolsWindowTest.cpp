// The tools in the window: tool commands with their panels and cursors,
// palette choices, the crayon preview and the songs note by note.
#include "Filler.h"
#include "WindowFixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Gives a cursor's pixmap as an image and a null image for a null cursor, so cursors can be
// compared by their pictures without a special case.
QImage cursorImage(const QCursor *cursor)
{
    return cursor ? cursor->pixmap().toImage() : QImage();
}

TEST_F(WindowTest, EachToolShowsItsPanelCaptionAndCursor)
{
    frmMain *w = open();
    struct Case {
        const char *item;
        QWidget *frmMain::*panel;
        const char *caption;
        bool frmMain::*flag;
        QCursor *frmMain::*cursor;
    };
    // Each case gives the tool command, the one panel that should be visible, the group box
    // caption, the tool flag that must be set and the cursor the window must show. The songs case
    // expects the bucket's flag and cursor.
    const Case cases[] = {
        {"tiCrayon", reinterpret_cast<QWidget *frmMain::*>(&frmMain::canCrayon), "Brush Sizes",
         &frmMain::bCrayon, &frmMain::cursCrayon},
        {"tiStamps", reinterpret_cast<QWidget *frmMain::*>(&frmMain::canStamps), "Stamps",
         &frmMain::bStamp, &frmMain::cursStamp},
        {"tiBucket", reinterpret_cast<QWidget *frmMain::*>(&frmMain::canColors), "Colors",
         &frmMain::bBucket, &frmMain::cursBucket},
        {"tiSongs", reinterpret_cast<QWidget *frmMain::*>(&frmMain::canSongs), "Songs",
         &frmMain::bBucket, &frmMain::cursBucket},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        tool(w, c.item);
        // Of the four panels, only the case's own panel is visible.
        for (QWidget *panel : {static_cast<QWidget *>(w->canColors), static_cast<QWidget *>(w->canCrayon),
                               static_cast<QWidget *>(w->canStamps), static_cast<QWidget *>(w->canSongs)})
            EXPECT_EQ(panel->isVisible(), panel == w->*c.panel);
        EXPECT_EQ(w->grpControls->title(), c.caption);
        EXPECT_TRUE(w->*c.flag);
        // The three tool flags exclude one another: after any tool command exactly one of them is
        // true.
        EXPECT_EQ(int(w->bBucket) + int(w->bCrayon) + int(w->bStamp), 1);
        ASSERT_NE(w->*c.cursor, nullptr);
        // Cursors are compared through their pixmap images, not as objects.
        EXPECT_EQ(w->cursor().pixmap().toImage(), cursorImage(w->*c.cursor));
        // Every panel lies where the stamps panel does.
        EXPECT_EQ((w->*c.panel)->pos(), w->canStamps->pos());
    }

    // The colours command shows the colours while the crayon stays the tool.
    tool(w, "tiCrayon");
    // tiColors only swaps the panel. The crayon flag and the crayon cursor stay as they were.
    tool(w, "tiColors");
    EXPECT_TRUE(w->canColors->isVisible());
    EXPECT_TRUE(w->bCrayon);
    EXPECT_EQ(w->cursor().pixmap().toImage(), cursorImage(w->cursCrayon));
    // A colour picked while stamping makes the bucket the tool.
    tool(w, "tiStamps");
    click(w->control<ColouredRect>("rColor", 3));
    EXPECT_TRUE(w->bBucket);
    EXPECT_TRUE(w->canColors->isVisible());
}

TEST_F(WindowTest, BrushSizesFromPicturesAndButtons)
{
    frmMain *w = open();
    // The sizes are out of order so that each click changes the size. Each one must set iRad,
    // check the matching radio button and store the size, not the radius, as "lastSize".
    const std::pair<int, int> sizes[] = {{3, 50}, {0, 5}, {4, 100}, {1, 10}, {2, 20}};
    for (auto [size, radius] : sizes) {
        click(w->control<Canvas>("imgCrayon", size));
        EXPECT_EQ(w->iRad, radius);
        EXPECT_TRUE(w->control<QRadioButton>("rbCrayon", size)->isChecked());
        EXPECT_EQ(pref("lastSize"), QString::number(size));
    }
}

TEST_F(WindowTest, PaletteChoices)
{
    frmMain *w = open();
    const QRgb colour = Access::colour(w);
    // LoadPalette takes a number counted from 1. Palette 3 shows 128,0,0 first and 2,2,2 last,
    // checks radio button index 2 and stores "3".
    w->LoadPalette(3);
    EXPECT_TRUE(sameRgb(w->control<ColouredRect>("rColor", 0)->fillColor(), qRgb(128, 0, 0)));
    EXPECT_TRUE(sameRgb(w->control<ColouredRect>("rColor", 15)->fillColor(), qRgb(2, 2, 2)));
    EXPECT_TRUE(w->control<QRadioButton>("rbColor", 2)->isChecked());
    EXPECT_EQ(pref("lastPalette"), "3");

    // A press on the crayon draws a new random palette each time.
    QList<QRgb> previous;
    for (int round = 0; round < 2; ++round) {
        // Each press on the crayon draws a palette into PaletteRandom, checks radio button 4 and
        // shows the drawn colours in the sixteen swatches.
        click(w->CrayonArea);
        EXPECT_TRUE(w->control<QRadioButton>("rbColor", 4)->isChecked());
        QList<QRgb> shown;
        for (int i = 0; i < 16; ++i)
            shown << (w->control<ColouredRect>("rColor", i)->fillColor() & 0xFFFFFF);
        EXPECT_EQ(shown, QList<QRgb>(w->PaletteRandom.begin(), w->PaletteRandom.end()));
        EXPECT_GT(QSet<QRgb>(shown.begin(), shown.end()).size(), 12);
        // In the first round previous is empty; the second round compares two draws with each
        // other.
        EXPECT_NE(shown, previous);
        previous = shown;
    }
    // A new random palette leaves the current colour and the rPal samples as they were; rPal 2
    // still shows palette 3's first colour.
    EXPECT_TRUE(sameRgb(Access::colour(w), colour)) << "the colour stays";
    EXPECT_TRUE(sameRgb(w->control<ColouredRect>("rPal", 4)->fillColor(), 0)) << "sample stays black";
    EXPECT_TRUE(sameRgb(w->control<ColouredRect>("rPal", 2)->fillColor(), qRgb(128, 0, 0)));
}

TEST_F(WindowTest, TheCrayonPreviewTakesThePickedColour)
{
    frmMain *w = open();
    const QImage &crayon = Access::crayon(w);
    ASSERT_FALSE(crayon.isNull());
    click(w->control<ColouredRect>("rColor", 6)); // green
    // The preview should equal the crayon shading image multiplied pixel by pixel with the picked
    // colour. Sample rows in column 48 are checked against Filler::Multiply with pure green.
    const QImage shade = Res::CrayonMultiply()->convertToFormat(QImage::Format_RGB32);
    for (int y : {10, 28, 51, 58, 69, 110, 167, 177})
        EXPECT_TRUE(sameRgb(crayon.pixel(48, y), Filler::Multiply(shade.pixel(48, y), 0x00FF00)))
            << y;
    const QImage before = crayon.copy();
    // Picking the colour that is already picked leaves the preview pixel for pixel unchanged.
    click(w->control<ColouredRect>("rColor", 6));
    EXPECT_EQ(crayon, before);
}

TEST_F(WindowTest, SongsPlayNoteByNoteAndStartAgain)
{
    frmMain *w = open();
    click(w->control<Canvas>("imgSong", 1));
    EXPECT_EQ(pref("lastSong"), "1");
    // Song 1 has 42 steps, so the 43rd call wraps to its first note. Its entries "c" and "g" sound
    // as "noteC" and "noteG".
    for (int i = 0; i < 43; ++i)
        w->PlaySongNote();
    ASSERT_EQ(player.played.size(), 43);
    EXPECT_EQ(player.played.first(), "noteC");
    EXPECT_EQ(player.played.at(2), "noteG");
    EXPECT_EQ(player.played.last(), "noteC") << "the 43rd click starts the song again";

    // Muted, the position still moves; a song chosen again starts at its first note.
    click(w->control<Canvas>("imgSong", 0));
    player.played.clear();
    w->PlaySongNote();
    w->PlaySongNote();
    EXPECT_TRUE(player.played.isEmpty());
    EXPECT_EQ(w->iSongCurrent, 2);
    // Silent steps: "ItsyBitsy" begins with one; its second note is g3.
    w->changeSong(8);
    w->PlaySongNote();
    w->PlaySongNote();
    EXPECT_EQ(player.played, QStringList{"noteG3"});
    // Capitals play the same note; names outside the table play nothing.
    player.played.clear();
    // Note names match regardless of case, so "C" and "Bb" play. "h", the empty string and "c3"
    // are not in the note table, and none of them plays.
    for (const char *note : {"C", "Bb", "h", "", "c3"})
        w->PlayNote(note);
    EXPECT_EQ(player.played, (QStringList{"noteC", "noteBb"}));
}

} // namespace

namespace {

TEST_F(WindowTest, StampButtonsShowTheirThumbnailsInIndexOrder)
{
    frmMain *w = open();
    for (int i = 0; i < 40; ++i) {
        // Thumbnail slots are counted from 1, so button i shows slot i + 1, while slot 0 of
        // pStamps is empty and slot 0 of pMasks holds the first stamp's mask.
        const QImage *thumb = modProgramSpecific::pThumbs[std::size_t(i + 1)];
        ASSERT_NE(thumb, nullptr) << i;
        EXPECT_EQ(w->control<Canvas>("imgStamp", i)->backdrop(), *thumb) << i;
    }
    EXPECT_EQ(modProgramSpecific::pStamps[0], nullptr);
    EXPECT_EQ(modProgramSpecific::pMasks[0], Res::Stamp01Mask());
    // A stamp without a mask of its own in the catalogue gets one.
    click(w->control<Canvas>("imgStamp", 30));
    // After stamp button 30 is chosen, the preview has an alpha channel and a fully transparent
    // corner, so a mask was applied.
    EXPECT_TRUE(Access::stamp(w).hasAlphaChannel());
    EXPECT_EQ(qAlpha(Access::stamp(w).pixel(0, 0)), 0) << "the corner is masked out";
}

} // namespace
