// The window where things go wrong: edited settings, missing content, a
// broken book, presses beside the page, a canvas that changes size.
#include "BookFile.h"
#include "Filler.h"
#include "PngBytes.h"
#include "WindowFixture.h"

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
    EXPECT_TRUE(w->ImageArray.isEmpty());
    EXPECT_EQ(w->txtStatus->text(), "No colouring book could be opened.");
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
    for (const QString &book : {noPages, textPage, notABook, dir.filePath("missing.cb")}) {
        w->OpenZevu(book);
        EXPECT_EQ(w->ImageArray, pages);
        EXPECT_TRUE(w->txtStatus->text().contains(QFileInfo(book).fileName()))
            << w->txtStatus->text().toStdString();
    }
    // A page that looks like a picture but cannot be decoded: the window says so.
    QByteArray damaged = pngBytes(picture);
    damaged.truncate(60);
    const QString broken = dir.write("broken.cb", BookFile::assemble({"B", pngBytes(picture), {damaged}}));
    w->OpenZevu(broken);
    EXPECT_EQ(w->txtStatus->text(), "Image 1 of 1 cannot be shown.");
    press(w->PaintArea, {10, 10});
    EXPECT_TRUE(player.played.isEmpty());
}

TEST_F(WindowTest, BesideThePageOnlyTheBucketRefusesAPress)
{
    frmMain *w = open();
    click(w->control<Canvas>("imgSong", 1));
    w->control<QRadioButton>("rbCrayon", 3)->setChecked(true); // a disc of radius 50
    const QSize page = Access::work(w).size();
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
        EXPECT_EQ(Access::work(w) != before, c.changes);
        EXPECT_EQ(player.played.size(), c.sounds ? 1 : 0);
        if (c.changes) {
            EXPECT_EQ(Access::display(w), Access::work(w)) << "the change is on screen";
        }
    }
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
