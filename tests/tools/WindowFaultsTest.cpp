// The window where things go wrong: edited settings, missing content, a
// broken book, presses beside the page, a canvas that changes size.
#include "BookFile.h"
#include "Filler.h"
#include "PagePictures.h"
#include "PngBytes.h"
#include "WindowFixture.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QLabel>
#include <QRadioButton>
#include <QSet>

namespace {

TEST_F(WindowTest, SettingsOutOfRangeFallBackToTheirDefaults)
{
    // Each case stores eight preference strings, opens a new window and checks the value the
    // window settled on for each.
    struct Case {
        const char *size, *stamp, *palette, *stampSize, *song, *red, *green, *blue;
        int radius, iStamp, checkedPalette, iStampSize;
        bool muted;
        QRgb colour;
    };
    // Row 1 puts every value out of range and row 2 uses negatives. Both fall back to radius 20,
    // stamp 0, palette index 0, stamp size 1 and muted. Channels of 300 read as 255, and -4, "x"
    // and "" read as 0; valid channels are kept. Row 3 is in range and kept as given.
    const Case cases[] = {
        {"9", "77", "8", "5", "12", "300", "-4", "x", 20, 0, 0, 1, true, qRgb(255, 0, 0)},
        {"-1", "-3", "-2", "-1", "-7", "", "20", "30", 20, 0, 0, 1, true, qRgb(0, 20, 30)},
        {"4", "39", "5", "0", "6", "10", "20", "30", 100, 39, 4, 0, false, qRgb(10, 20, 30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const std::pair<const char *, const char *> prefs[] = {
            {"lastSize", c.size},       {"lastStamp", c.stamp}, {"lastPalette", c.palette},
            {"lastStampSize", c.stampSize}, {"lastSong", c.song}, {"lastColorR", c.red},
            {"lastColorG", c.green},    {"lastColorB", c.blue}};
        // The preferences are written before open() so the window reads them while it starts.
        for (auto [key, value] : prefs)
            modTallowin::savePrefsData(key, value);
        frmMain *w = open();
        EXPECT_EQ(w->iRad, c.radius);
        EXPECT_EQ(modProgramSpecific::iStamp, c.iStamp);
        EXPECT_TRUE(w->control<QRadioButton>("rbColor", c.checkedPalette)->isChecked());
        EXPECT_EQ(w->iStampSize, c.iStampSize);
        EXPECT_TRUE(w->control<QRadioButton>("rbStampSize", c.iStampSize)->isChecked());
        EXPECT_FALSE(Access::stamp(w).isNull()) << "the stamp preview is ready";
        EXPECT_EQ(w->bMute, c.muted);
        EXPECT_TRUE(sameRgb(Access::colour(w), c.colour));
        // Closes the window so the next case opens a new one that reads its own preferences.
        quit();
    }
}

TEST_F(WindowTest, SongSixHasNoButtonButComesBackFromTheSettings)
{
    // Song 6 is restored from the setting with its title and all 28 steps.
    modTallowin::savePrefsData("lastSong", "6");
    frmMain *w = open();
    EXPECT_EQ(w->txtSong->text(), "The wheels on the bus");
    EXPECT_EQ(w->songNotes.size(), 28);
}

TEST_F(WindowTest, WithoutShippedContentTheWindowStillOpens)
{
    // With resources pointed at a folder that does not exist and cached resources forgotten, the
    // window starts with no book.
    Folders::instance().setResources(dir.filePath("no such folder"));
    Res::testing::forgetEverything();
    frmMain *w = open();
    EXPECT_TRUE(w->ImageArray.isEmpty());
    EXPECT_EQ(w->txtStatus->text(), "No colouring book could be opened.");
    EXPECT_TRUE(w->isVisible());
    // Presses on the empty canvas and on the swatches do no harm and sound nothing.
    click(w->control<Canvas>("imgSong", 1));
    press(w->PaintArea, {10, 10});
    moveTo(w->PaintArea, {50, 50});
    release(w->PaintArea, {50, 50});
    click(w->control<ColouredRect>("rColor", 2));
    for (const char *item : {"tiForward", "tiBack", "tiClear", "tiCrayon"})
        tool(w, item);
    press(w->PaintArea, {10, 10});
    EXPECT_TRUE(player.played.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(WindowTest, ABooksFolderThatCannotBeMadeStillOpensTheWindow)
{
    // A file where the shared program folder belongs.
    dir.write(QDir(dir.path()).relativeFilePath(QDir(Folders::instance().sharedApplicationData())
                                                    .filePath(modMorvane::mvProgName)),
              "in the way");
    frmMain *w = open();
    // The shipped books are shown from the program's own Resources.
    const QString space = QDir(Folders::instance().resources()).filePath("CBSpace.cb");
    // The default book then is CBSpace.cb, read straight from the resources folder, and the status
    // line counts that book's own pages.
    EXPECT_EQ(w->defaultZevu, space);
    EXPECT_EQ(w->txtStatus->text(),
              QStringLiteral("Loaded Image 1 of %1").arg(BookFile::readPages(*BookFile::readFile(space))->size()));
    EXPECT_EQ(modZirudavebook::StandInBooks.size(), 15);
}

TEST_F(WindowTest, OnAFullDiskABuiltInBookThatWasWrittenOpens)
{
    // The disk fills up after the first two books.
    WholeFile::testing::failWrites([](const QString &path) {
        // The hook returns true for each path whose write should fail. Only files whose names
        // begin with "CBAn" are written, and the default becomes CBAngels.cb.
        return !QFileInfo(path).fileName().startsWith("CBAn");
    });
    frmMain *w = open();
    // An empty function removes the hook, so later writes in the test succeed.
    WholeFile::testing::failWrites({});
    EXPECT_EQ(QFileInfo(w->defaultZevu).fileName(), "CBAngels.cb");
    EXPECT_TRUE(w->txtStatus->text().startsWith("Loaded Image 1 of ")) << w->txtStatus->text().toStdString();
    EXPECT_EQ(modZirudavebook::StandInBooks.size(), 13);
}

TEST_F(WindowTest, ABookThatCannotBeShownIsRefusedAndTheOpenBookStays)
{
    frmMain *w = open();
    // The open book's pages, kept so each refused open can be checked against them.
    const auto pages = w->ImageArray;
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A book with a cover but no pages; next, one whose second page is text; then a file that is
    // not a book at all.
    const QString noPages = dir.write("none.cb", BookFile::assemble({"None", pngBytes(picture), {}}));
    const QString textPage =
        dir.write("text.cb", BookFile::assemble({"Text", pngBytes(picture), {pngBytes(picture), "words"}}));
    const QString notABook = dir.write("plain.cb", "just some text");
    // Pages whose header is a picture's but which do not decode: cut short,
    // or larger than the decoder will allocate.
    QByteArray damaged = pngBytes(picture);
    // Cut to 60 bytes: the picture header survives but the data does not.
    damaged.truncate(60);
    const QString broken = dir.write("broken.cb", BookFile::assemble({"B", pngBytes(picture), {damaged}}));
    const QString huge = dir.write(
        "huge.cb", BookFile::assemble({"H", pngBytes(picture), {pngHeaderOnly(30000, 30000)}}));
    // The oversized page comes after a good one, so pages after the first are checked before the
    // book is accepted.
    const QString hugeLater = dir.write(
        "later.cb",
        BookFile::assemble({"L", pngBytes(picture), {pngBytes(picture), pngHeaderOnly(30000, 30000)}}));
    for (const QString &book :
         {noPages, textPage, notABook, dir.filePath("missing.cb"), broken, huge, hugeLater}) {
        // Each of these must leave ImageArray and the page on screen as they were, and the status
        // must name the refused file.
        w->OpenZevu(book);
        EXPECT_EQ(w->ImageArray, pages);
        EXPECT_FALSE(w->oPict.isNull()) << "the open book's page stays on screen";
        EXPECT_TRUE(w->txtStatus->text().contains(QFileInfo(book).fileName()))
            << w->txtStatus->text().toStdString();
    }
    // A later page that is damaged only inside its picture data is found when
    // it is turned to: the window says so and the canvas takes no press.
    const QByteArray cut = pngBytes(picture).left(pngBytes(picture).size() - 20);
    // Cut 20 bytes short, the page still passes the quick check, so the book opens and the damage
    // shows only when page 2 is decoded.
    ASSERT_TRUE(PagePictures::isPicture(cut, PagePictures::Check::Quick));
    const QString brokenLater = dir.write(
        "brokenLater.cb", BookFile::assemble({"B", pngBytes(picture), {pngBytes(picture), cut}}));
    w->OpenZevu(brokenLater);
    EXPECT_EQ(w->txtStatus->text(), "Loaded Image 1 of 2");
    tool(w, "tiForward");
    EXPECT_EQ(w->txtStatus->text(), "Image 2 of 2 cannot be shown.");
    // With song sound on from the window's default, a press on the undrawable page makes no sound.
    press(w->PaintArea, {10, 10});
    EXPECT_TRUE(player.played.isEmpty());
}

TEST_F(WindowTest, BesideThePageOnlyTheBucketRefusesAPress)
{
    frmMain *w = open();
    click(w->control<Canvas>("imgSong", 1));
    // With a radius of 50, a crayon or stamp press up to 50 pixels past the page edge still
    // reaches some page pixels.
    w->control<QRadioButton>("rbCrayon", 3)->setChecked(true); // a disc of radius 50
    const QSize page = Access::work(w).size();
    // At least 100 pixels of canvas must lie right of the page so the presses at width + 5 and
    // width + 90 land on the canvas.
    ASSERT_LT(page.width() + 100, w->PaintArea->width()) << "the page is taller than wide";
    const int middle = page.height() / 2;
    const struct {
        const char *tool;
        QPoint at;
        bool changes; // some page pixels change (the rest is clipped away)
        bool sounds;
    } cases[] = {
        {"tiCrayon", {page.width() + 5, middle}, true, true},
        {"tiStamps", {page.width() + 5, middle}, true, true},
        {"tiStamps", {middle, -5}, true, true},
        {"tiCrayon", {page.width() + 90, middle}, false, true}, // nothing left to paint
        {"tiBucket", {page.width() + 5, middle}, false, false},
        {"tiBucket", {-3, middle}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tool << " at " << c.at.x() << "," << c.at.y());
        tool(w, c.tool);
        const QImage before = Access::work(w).copy();
        player.played.clear();
        press(w->PaintArea, c.at);
        release(w->PaintArea, c.at);
        EXPECT_EQ(Access::work(w).size(), page);
        // The crayon at 90 pixels out changes nothing, since its 50-pixel disc misses the page,
        // yet it still sounds. The bucket outside the page does neither.
        EXPECT_EQ(Access::work(w) != before, c.changes);
        EXPECT_EQ(player.played.size(), c.sounds ? 1 : 0);
        if (c.changes) {
            // After a change, the display copy must match the working picture.
            EXPECT_EQ(Access::display(w), Access::work(w)) << "the change is on screen";
        }
    }
}

// Pixels where the outline is pure black that are not pure black in the
// working picture: lines worn away or moved.
int linesLost(const QImage &work, const QImage &outline)
{
    // Counts pure-black outline pixels that are not pure black in the working picture; 0 means
    // every line is intact.
    int lost = 0;
    for (int y = 0; y < outline.height(); ++y)
        for (int x = 0; x < outline.width(); ++x)
            if (sameRgb(outline.pixel(x, y), 0) && !sameRgb(work.pixel(x, y), 0))
                ++lost;
    return lost;
}

TEST_F(WindowTest, ResizingNeverWearsTheColouringDown)
{
    frmMain *w = open();
    // Colour the page: bucket fills in a few white areas, crayon dabs.
    const QImage &outline = Access::outline(w);
    const QSize original = Access::work(w).size();
    QList<QPoint> whites;
    // A grid of steps 41 across and 37 down, kept 20 pixels from the edges; only points that are
    // white in the outline become fill targets.
    for (int y = 20; y < original.height() - 20; y += 37)
        for (int x = 20; x < original.width() - 20; x += 41)
            if (sameRgb(outline.pixel(x, y), 0xFFFFFF))
                whites << QPoint(x, y);
    ASSERT_GE(whites.size(), 6);
    // Four bucket fills with swatches 2 to 5 at whites[0] to whites[3], then one crayon stroke
    // from whites[4] to whites[5].
    for (int i = 0; i < 4; ++i) {
        click(w->control<ColouredRect>("rColor", 2 + i));
        press(w->PaintArea, whites[i]);
        release(w->PaintArea, whites[i]);
    }
    tool(w, "tiCrayon");
    press(w->PaintArea, whites[4]);
    moveTo(w->PaintArea, whites[5]);
    release(w->PaintArea, whites[5]);
    const QImage coloured = Access::work(w).copy();
    ASSERT_NE(coloured, Access::shade(w)) << "something was coloured";

    // Down and up several times, and live steps: at every size the lines are
    // the outline's own and the white areas hold the child's colours, never
    // blends of them.
    QSet<QRgb> colours;
    // Every colour present after colouring. At other sizes, a pixel that is white in the outline
    // must be its shade pixel or one of these colours.
    for (int y = 0; y < coloured.height(); ++y)
        for (int x = 0; x < coloured.width(); ++x)
            colours.insert(coloured.pixel(x, y));
    // The list ends at 1044 by 696, the size the later checks expect to give back the original
    // page.
    const QSize sizes[] = {{900, 600}, {1044, 696}, {700, 480}, {1400, 900},
                           {1010, 680}, {1030, 690}, {1500, 1000}, {1044, 696}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        w->resizeContent(size.width(), size.height());
        // Lets the pending resize work finish before any pixel is read.
        settle();
        const QImage &work = Access::work(w);
        ASSERT_EQ(work.size(), Access::outline(w).size());
        EXPECT_EQ(linesLost(work, Access::outline(w)), 0);
        const QImage &shade = Access::shade(w);
        int blended = 0;
        for (int y = 0; y < work.height(); ++y)
            for (int x = 0; x < work.width(); ++x)
                if (sameRgb(Access::outline(w).pixel(x, y), 0xFFFFFF)
                    && work.pixel(x, y) != shade.pixel(x, y) && !colours.contains(work.pixel(x, y)))
                    ++blended;
        EXPECT_EQ(blended, 0);
    }
    ASSERT_EQ(Access::work(w).size(), original);
    // Back at the original size, the page must be pixel for pixel as coloured, with no loss from
    // the rounds of scaling.
    EXPECT_EQ(Access::work(w), coloured) << "pixel for pixel as coloured";
    EXPECT_EQ(Access::display(w), coloured);

    // Colouring done at another size is kept when the size comes back, and
    // the rest stays exactly as it was.
    w->resizeContent(800, 540);
    settle();
    const QSize small = Access::work(w).size();
    // Scales whites[6] by the ratio of the sizes; for example, x = 300 on a page 600 wide becomes
    // 200 on one 400 wide.
    const QPoint spot(whites[6].x() * small.width() / original.width(),
                      whites[6].y() * small.height() / original.height());
    ASSERT_TRUE(sameRgb(Access::outline(w).pixel(spot), 0xFFFFFF));
    click(w->control<ColouredRect>("rColor", 9)); // a colour not used yet
    press(w->PaintArea, spot); // the crayon: one disc
    release(w->PaintArea, spot);
    // Turning forward and back again rebuilds the page from what was kept, so the check below sees
    // the stored result.
    tool(w, "tiForward");
    tool(w, "tiBack");
    w->resizeContent(1044, 696);
    settle();
    const QImage &work = Access::work(w);
    ASSERT_EQ(work.size(), original);
    EXPECT_TRUE(sameRgb(work.pixel(whites[6]), Access::colour(w))) << "the dab reached the page";
    int changed = 0;
    for (int y = 0; y < work.height(); ++y)
        for (int x = 0; x < work.width(); ++x)
            if (work.pixel(x, y) != coloured.pixel(x, y)) {
                ++changed;
                // A changed pixel lies within a Manhattan distance of 40 of whites[6], twice the
                // 20-pixel radius.
                EXPECT_LE((QPoint(x, y) - whites[6]).manhattanLength(), 2 * 20);
            }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(linesLost(work, Access::outline(w)), 0);
}

TEST_F(WindowTest, TheColouringFollowsTheCanvasWhenTheWindowGrows)
{
    frmMain *w = open();
    // A spot with no line near it.
    const QImage &outline = Access::outline(w);
    QPoint spot(-1, -1);
    // Steps by 4 looking for a point whose 25 by 25 neighbourhood is all white; the loop
    // conditions stop at the first one found.
    for (int y = 40; y < outline.height() - 40 && spot.x() < 0; y += 4)
        for (int x = 40; x < outline.width() - 40 && spot.x() < 0; x += 4) {
            bool clear = true;
            for (int dy = -12; dy <= 12 && clear; ++dy)
                for (int dx = -12; dx <= 12 && clear; ++dx)
                    clear = sameRgb(outline.pixel(x + dx, y + dy), 0xFFFFFF);
            if (clear)
                spot = QPoint(x, y);
        }
    ASSERT_GE(spot.x(), 0);
    tool(w, "tiCrayon");
    // At radius 10, the dab stays clear of any line within 12 pixels.
    w->control<QRadioButton>("rbCrayon", 1)->setChecked(true); // radius 10
    press(w->PaintArea, spot);
    release(w->PaintArea, spot);
    const QSize small = Access::work(w).size();
    tool(w, "tiForward");

    w->resizeContent(1600, 1000);
    settle();
    tool(w, "tiBack");
    const QSize big = Access::work(w).size();
    EXPECT_GT(big.height(), small.height());
    EXPECT_EQ(Access::outline(w).size(), big);
    EXPECT_EQ(Access::shade(w).size(), big);
    const double scale = double(big.height()) / small.height();
    // The dab should move by the height ratio: from 600 to 900 tall, (300, 200) moves to (450,
    // 300).
    const QPoint moved(int(spot.x() * scale), int(spot.y() * scale));
    EXPECT_TRUE(sameRgb(Access::work(w).pixel(moved), Access::colour(w)))
        << "the dab moved with the page";

    // The page on screen follows at once, coloured or not.
    w->resizeContent(1044, 696);
    settle();
    EXPECT_EQ(Access::work(w).size(), small);
    EXPECT_EQ(Access::outline(w).size(), small);
    // A bucket press works on pictures of one size.
    tool(w, "tiBucket");
    press(w->PaintArea, {small.width() / 2, small.height() / 2});
    // After the shrink, a bucket press leaves the working picture and the shade the same size.
    EXPECT_EQ(Access::work(w).size(), Access::shade(w).size());
}


// The pixels where two pictures of one size differ.
QList<QPoint> differences(const QImage &a, const QImage &b)
{
    // Compares with sameRgb, so alpha differences are not counted.
    QList<QPoint> found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!sameRgb(a.pixel(x, y), b.pixel(x, y)))
                found << QPoint(x, y);
    return found;
}

TEST_F(WindowTest, ACrayonStrokeInAnyDirectionIsShownAndKeptWhole)
{
    frmMain *w = open();
    tool(w, "tiCrayon");
    w->control<QRadioButton>("rbCrayon", 1)->setChecked(true); // radius 10
    const QPoint middle(Access::work(w).width() / 2, Access::work(w).height() / 2);
    // Left, up, diagonal, right, down and the other diagonal; each stroke gets the next swatch, so
    // the strokes differ in colour.
    const QPoint moves[] = {{-60, 0}, {0, -60}, {-45, -45}, {60, 0}, {0, 60}, {45, -45}};
    int colour = 3;
    for (const QPoint move : moves) {
        SCOPED_TRACE(testing::Message() << move.x() << "," << move.y());
        click(w->control<ColouredRect>("rColor", colour++));
        press(w->PaintArea, middle);
        moveTo(w->PaintArea, middle + move);
        release(w->PaintArea, middle + move);
        // The display copy is what is painted, saved and printed.
        EXPECT_EQ(differences(Access::display(w), Access::work(w)).size(), 0);
        const QImage coloured = Access::work(w).copy();
        tool(w, "tiForward");
        tool(w, "tiBack");
        // Turning away and back must give back every stroke pixel as drawn.
        EXPECT_EQ(differences(Access::work(w), coloured).size(), 0) << "kept whole";
    }
}

TEST_F(WindowTest, ACrayonDragCarriedAcrossAResizeStartsAfreshWhereThePointerIs)
{
    frmMain *w = open();
    tool(w, "tiCrayon");
    const QPoint from(60, 300), to(400, 300);
    press(w->PaintArea, from);
    // The press began on the smaller page, and the resize happens with the button still held.
    w->resizeContent(1600, 1000); // maximised with the button held
    settle();
    const QImage before = Access::work(w).copy();
    moveTo(w->PaintArea, to);
    release(w->PaintArea, to);
    const QList<QPoint> changed = differences(before, Access::work(w));
    EXPECT_GT(changed.size(), 0);
    for (const QPoint p : changed)
        ASSERT_LE((p - to).manhattanLength(), 2 * w->iRad) << "no line from the old page's point";
}

TEST_F(WindowTest, APageShownWhileTheCanvasHadNoRoomAppearsWhenTheWindowGrows)
{
    // Each command shows a page while the canvas has no room; growing the window must then show
    // that page.
    for (const char *command : {"tiForward", "tiClear"}) {
        SCOPED_TRACE(command);
        frmMain *w = open();
        w->resizeContent(300, 200);
        settle();
        // The 300 by 200 window leaves the paint area with no width or no height.
        ASSERT_TRUE(w->PaintArea->width() < 1 || w->PaintArea->height() < 1);
        tool(w, command);
        w->resizeContent(1044, 696);
        settle();
        EXPECT_FALSE(Access::work(w).isNull());
        EXPECT_EQ(Access::work(w).size(), Access::outline(w).size());
        EXPECT_EQ(Access::display(w), Access::work(w));
        EXPECT_TRUE(w->txtStatus->text().startsWith("Loaded Image ")) << w->txtStatus->text().toStdString();
        // Closes this window so the next command starts from a new one.
        quit();
    }
}

TEST_F(WindowTest, AStampDrawnByItsOperationIsKeptByAPageTurn)
{
    frmMain *w = open();
    const QImage before = Access::work(w).copy();
    QImage unused;
    // drawStamp is called directly with stamp 3 and its mask; the image passed as the third
    // argument is not checked.
    w->drawStamp(200, 200, unused, *modProgramSpecific::pStamps[3], *modProgramSpecific::pMasks[3], 1);
    const QImage stamped = Access::work(w).copy();
    ASSERT_GT(differences(before, stamped).size(), 0);
    EXPECT_EQ(Access::display(w), stamped) << "the stamp is on screen";
    // Turning forward and back must keep the stamp's pixels on the page.
    tool(w, "tiForward");
    tool(w, "tiBack");
    EXPECT_EQ(differences(Access::work(w), stamped).size(), 0);
}

} // namespace
