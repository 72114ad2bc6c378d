// A child's session from a fresh profile to a second start, through the real
// window: colour, stamp, turn pages, clear, change palettes and songs, quit
// and come back to the same settings.
#include "Filler.h"
#include "WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QRadioButton>

namespace {

// A white, fillable pixel of the page inside a rectangle, or (-1, -1).
QPoint whitePixel(const frmMain *w, QRect within)
{
    const QImage &o = Access::outline(w);
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (o.rect().contains(x, y) && sameRgb(o.pixel(x, y), 0xFFFFFF)
                && sameRgb(Access::work(w).pixel(x, y), 0xFFFFFF))
                return {x, y};
    return {-1, -1};
}

int changedPixels(const QImage &a, const QImage &b, QRect *box = nullptr)
{
    int n = 0;
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!sameRgb(a.pixel(x, y), b.pixel(x, y))) {
                ++n;
                r |= QRect(x, y, 1, 1);
            }
    if (box)
        *box = r;
    return n;
}

TEST_F(WindowTest, AChildsJourneyFromAFreshProfileToTheNextStart)
{
    frmMain *w = open();
    const int spacePages = int(w->ImageArray.size());
    ASSERT_GT(spacePages, 1);
    EXPECT_EQ(QFileInfo(w->defaultZevu).fileName(), "CBSpace.cb");
    EXPECT_EQ(w->txtStatus->text(), QString("Loaded Image 1 of %1").arg(spacePages));
    ASSERT_FALSE(Access::work(w).isNull());
    EXPECT_EQ(Access::work(w).size(), Access::outline(w).size());
    EXPECT_TRUE(w->bBucket);
    EXPECT_TRUE(w->bMute) << "songs start muted";
    EXPECT_EQ(w->iRad, 20);
    EXPECT_TRUE(sameRgb(Access::colour(w), qRgb(255, 0, 255)));
    EXPECT_TRUE(w->canColors->isVisible());

    // A song, then a swatch: the first note sounds.
    click(w->control<Canvas>("imgSong", 1));
    EXPECT_EQ(w->txtSong->text(), "Twinkle Twinkel Little Star");
    click(w->control<ColouredRect>("rColor", 10)); // blue
    EXPECT_TRUE(sameRgb(Access::colour(w), qRgb(0, 0, 255)));
    EXPECT_EQ(player.played, QStringList{"noteC"});
    EXPECT_EQ(pref("lastColorB"), "255");

    // The bucket fills a white area with the shaded colour.
    const QPoint seed = whitePixel(w, QRect(20, 20, 300, 300));
    ASSERT_NE(seed.x(), -1);
    const QImage before = Access::work(w).copy();
    press(w->PaintArea, seed);
    release(w->PaintArea, seed);
    EXPECT_TRUE(sameRgb(Access::work(w).pixel(seed),
                        Filler::Multiply(Access::shade(w).pixel(seed), 0x0000FF)));
    EXPECT_GT(changedPixels(before, Access::work(w)), 100);
    EXPECT_EQ(Access::display(w).pixel(seed), Access::work(w).pixel(seed)) << "on screen";
    EXPECT_EQ(player.played, (QStringList{"noteC", "noteC"}));

    // A press on the black frame is refused: nothing changes, no note.
    press(w->PaintArea, {0, 0});
    release(w->PaintArea, {0, 0});
    EXPECT_EQ(player.played.size(), 2);

    // A fast crayon stroke: one jump of 300 pixels leaves no gap.
    tool(w, "tiCrayon");
    EXPECT_TRUE(w->bCrayon);
    EXPECT_TRUE(w->canCrayon->isVisible());
    w->control<QRadioButton>("rbCrayon", 0)->setChecked(true); // Small
    EXPECT_EQ(w->iRad, 5);
    const int y = Access::work(w).height() / 2;
    press(w->PaintArea, {40, y});
    moveTo(w->PaintArea, {340, y});
    release(w->PaintArea, {340, y});
    EXPECT_EQ(w->txtStatus->text(), QString("(340,%1)").arg(y));
    for (int x = 40; x <= 340; ++x)
        for (int dy = -3; dy <= 3; ++dy)
            ASSERT_TRUE(sameRgb(Access::work(w).pixel(x, y + dy),
                                Filler::Multiply(Access::outline(w).pixel(x, y + dy), 0x0000FF)))
                << "gap at " << x << "," << y + dy;
    EXPECT_EQ(player.played.size(), 3) << "the press sounds, the drag does not";

    // Stamps at all three sizes land around the press, bigger each time.
    tool(w, "tiStamps");
    EXPECT_TRUE(w->canStamps->isVisible());
    click(w->control<Canvas>("imgStamp", 5));
    EXPECT_EQ(pref("lastStamp"), "5");
    int lastWidth = 0;
    for (int size = 0; size < 3; ++size) {
        w->control<QRadioButton>("rbStampSize", size)->setChecked(true);
        EXPECT_EQ(pref("lastStampSize"), QString::number(size));
        const QImage page = Access::work(w).copy();
        const QPoint at(300, 300);
        press(w->PaintArea, at);
        release(w->PaintArea, at);
        QRect box;
        ASSERT_GT(changedPixels(page, Access::work(w), &box), 0) << size;
        const int half = size == 0 ? 32 : size == 1 ? 64 : 128;
        EXPECT_TRUE(QRect(at - QPoint(half, half), QSize(2 * half, 2 * half)).contains(box))
            << size;
        EXPECT_GT(box.width(), lastWidth);
        lastWidth = box.width();
    }
    const QImage page1 = Access::work(w).copy();

    // Pages turn with their colouring kept.
    tool(w, "tiBucket");
    tool(w, "tiForward");
    EXPECT_EQ(w->txtStatus->text(), QString("Loaded Image 2 of %1").arg(spacePages));
    EXPECT_EQ(changedPixels(Access::work(w), Access::shade(w)), 0) << "page 2 uncoloured";
    const QPoint seed2 = whitePixel(w, QRect(20, 20, 300, 300));
    press(w->PaintArea, seed2);
    release(w->PaintArea, seed2);
    const QImage page2 = Access::work(w).copy();
    tool(w, "tiBack");
    EXPECT_EQ(Access::work(w), page1);
    tool(w, "tiBack"); // wraps to the last page
    EXPECT_EQ(w->txtStatus->text(), QString("Loaded Image %1 of %1").arg(spacePages));
    tool(w, "tiForward");
    tool(w, "tiForward");
    EXPECT_EQ(Access::work(w), page2);

    // Clear forgets this page only.
    tool(w, "tiClear");
    EXPECT_EQ(changedPixels(Access::work(w), Access::shade(w)), 0);
    tool(w, "tiBack");
    EXPECT_EQ(Access::work(w), page1);

    // The colours command cycles 2, 3, 4, 5 (random), 1.
    const QRgb firsts[] = {qRgb(255, 130, 255), qRgb(128, 0, 0), qRgb(255, 102, 127), 0,
                           qRgb(255, 0, 0)};
    for (int k = 0; k < 5; ++k) {
        tool(w, "tiColors");
        const int palette = (k + 1) % 5 + 1;
        EXPECT_TRUE(w->control<QRadioButton>("rbColor", palette - 1)->isChecked()) << palette;
        EXPECT_TRUE(palette == 5
                    || sameRgb(w->control<ColouredRect>("rColor", 0)->fillColor(), firsts[k]));
    }
    click(w->control<ColouredRect>("rPal", 2)); // Dark
    EXPECT_EQ(pref("lastPalette"), "3");

    // Another song, then mute: presses go silent.
    click(w->control<Canvas>("imgSong", 4));
    EXPECT_EQ(w->txtSong->text(), "Oh my darling, Clementine");
    click(w->control<Canvas>("imgSong", 0));
    EXPECT_EQ(w->txtSong->text(), "Mute");
    const int heard = int(player.played.size());
    click(w->control<ColouredRect>("rColor", 4));
    EXPECT_EQ(player.played.size(), heard);
    click(w->control<Canvas>("imgSong", 4));
    click(w->control<ColouredRect>("rColor", 3)); // dark brown-ish 64,32,0 in Dark
    EXPECT_EQ(player.played.last(), "noteF") << "Clementine starts on f";
    w->control<QRadioButton>("rbCrayon", 3)->setChecked(true);

    // The book chooser remembers a book; the next start opens it.
    const QString animals =
        QDir(modZirudavebook::ZevuFolder).filePath("CBAnimals.cb");
    modTallowin::savePrefsData("lastZevu", animals);

    // Quit, and start again.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(quitCodes, QList<int>{0});
    quit();
    w = open();
    EXPECT_EQ(w->defaultZevu, animals);
    EXPECT_EQ(w->txtStatus->text(), QString("Loaded Image 1 of %1").arg(w->ImageArray.size()));
    EXPECT_EQ(w->iRad, 50);
    EXPECT_TRUE(w->control<QRadioButton>("rbCrayon", 3)->isChecked());
    EXPECT_EQ(modProgramSpecific::iStamp, 5);
    EXPECT_EQ(w->iStampSize, 2);
    EXPECT_TRUE(w->control<QRadioButton>("rbStampSize", 2)->isChecked());
    EXPECT_EQ(Access::stamp(w).width(), 256);
    EXPECT_TRUE(w->control<QRadioButton>("rbColor", 2)->isChecked());
    EXPECT_TRUE(sameRgb(w->control<ColouredRect>("rColor", 0)->fillColor(), qRgb(128, 0, 0)));
    EXPECT_EQ(w->txtSong->text(), "Oh my darling, Clementine");
    EXPECT_FALSE(w->bMute);
    EXPECT_TRUE(sameRgb(Access::colour(w), qRgb(64, 32, 0)));
    EXPECT_EQ(pref("lastPalette"), "3");
    EXPECT_EQ(pref("lastSong"), "4");
    EXPECT_TRUE(w->bBucket);
}

} // namespace
