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

namespace {

TEST_F(WindowTest, SettingsOutOfRangeFallBackToTheirDefaults)
{
    struct Case {
        const char *size, *stamp, *palette, *stampSize, *song, *red, *green, *blue;
        int radius, iStamp, checkedPalette, iStampSize;
        bool muted;
        QRgb colour;
    };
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
        quit();
    }
}

TEST_F(WindowTest, SongSixHasNoButtonButComesBackFromTheSettings)
{
    modTallowin::savePrefsData("lastSong", "6");
    frmMain *w = open();
    EXPECT_EQ(w->txtSong->text(), "The wheels on the bus");
    EXPECT_EQ(w->songNotes.size(), 28);
}

TEST_F(WindowTest, WithoutShippedContentTheWindowStillOpens)
{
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
    EXPECT_EQ(w->defaultZevu, space);
    EXPECT_EQ(w->txtStatus->text(),
              QStringLiteral("Loaded Image 1 of %1").arg(BookFile::readPages(*BookFile::readFile(space))->size()));
    EXPECT_EQ(modZirudavebook::StandInBooks.size(), 15);
}

TEST_F(WindowTest, OnAFullDiskABuiltInBookThatWasWrittenOpens)
{
    // The disk fills up after the first two books.
    WholeFile::testing::failWrites([](const QString &path) {
        return !QFileInfo(path).fileName().startsWith("CBAn");
    });
    frmMain *w = open();
    WholeFile::testing::failWrites({});
    EXPECT_EQ(QFileInfo(w->defaultZevu).fileName(), "CBAngels.cb");
    EXPECT_TRUE(w->txtStatus->text().startsWith("Loaded Image 1 of ")) << w->txtStatus->text().toStdString();
    EXPECT_EQ(modZirudavebook::StandInBooks.size(), 13);
}

TEST_F(WindowTest, ABookThatCannotBeShownIsRefusedAndTheOpenBookStays)
{
    frmMain *w = open();
    const auto pages = w->ImageArray;
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString noPages = dir.write("none.cb", BookFile::assemble({"None", pngBytes(picture), {}}));
    const QString textPage =
        dir.write("text.cb", BookFile::assemble({"Text", pngBytes(picture), {pngBytes(picture), "words"}}));
    const QString notABook = dir.write("plain.cb", "just some text");
    // Pages whose header is a picture's but which do not decode: cut short,
    // or larger than the decoder will allocate.
    QByteArray damaged = pngBytes(picture);
    damaged.truncate(60);
    const QString broken = dir.write("broken.cb", BookFile::assemble({"B", pngBytes(picture), {damaged}}));
    const QString huge = dir.write(
        "huge.cb", BookFile::assemble({"H", pngBytes(picture), {pngHeaderOnly(30000, 30000)}}));
    const QString hugeLater = dir.write(
        "later.cb",
        BookFile::assemble({"L", pngBytes(picture), {pngBytes(picture), pngHeaderOnly(30000, 30000)}}));
    for (const QString &book :
         {noPages, textPage, notABook, dir.filePath("missing.cb"), broken, huge, hugeLater}) {
        w->OpenZevu(book);
        EXPECT_EQ(w->ImageArray, pages);
        EXPECT_FALSE(w->oPict.isNull()) << "the open book's page stays on screen";
        EXPECT_TRUE(w->txtStatus->text().contains(QFileInfo(book).fileName()))
            << w->txtStatus->text().toStdString();
    }
    // A later page that is damaged only inside its picture data is found when
    // it is turned to: the window says so and the canvas takes no press.
    const QByteArray cut = pngBytes(picture).left(pngBytes(picture).size() - 20);
    ASSERT_TRUE(PagePictures::isPicture(cut, PagePictures::Check::Quick));
    const QString brokenLater = dir.write(
        "brokenLater.cb", BookFile::assemble({"B", pngBytes(picture), {pngBytes(picture), cut}}));
    w->OpenZevu(brokenLater);
    EXPECT_EQ(w->txtStatus->text(), "Loaded Image 1 of 2");
    tool(w, "tiForward");
    EXPECT_EQ(w->txtStatus->text(), "Image 2 of 2 cannot be shown.");
    press(w->PaintArea, {10, 10});
    EXPECT_TRUE(player.played.isEmpty());
}

TEST_F(WindowTest, PressesBesideThePageAreRefused)
{
    frmMain *w = open();
    click(w->control<Canvas>("imgSong", 1));
    const QSize page = Access::work(w).size();
    ASSERT_LT(page.width(), w->PaintArea->width()) << "the page is taller than wide";
    const QImage before = Access::work(w).copy();
    for (const char *item : {"tiBucket", "tiCrayon", "tiStamps"}) {
        tool(w, item);
        press(w->PaintArea, {page.width() + 5, 10});
        release(w->PaintArea, {page.width() + 5, 10});
        press(w->PaintArea, {-3, 10});
        release(w->PaintArea, {-3, 10});
    }
    EXPECT_EQ(Access::work(w), before);
    EXPECT_TRUE(player.played.isEmpty());
}

TEST_F(WindowTest, TheColouringFollowsTheCanvasWhenTheWindowGrows)
{
    frmMain *w = open();
    // A spot with no line near it.
    const QImage &outline = Access::outline(w);
    QPoint spot(-1, -1);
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
    EXPECT_EQ(Access::work(w).size(), Access::shade(w).size());
}

} // namespace
