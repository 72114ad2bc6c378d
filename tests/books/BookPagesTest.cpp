// The Books folder with its built-in books, and the page pictures made from
// a book's bytes.
#include "BookFile.h"
#include "BooksFolder.h"
#include "Branding.h"
#include "Filler.h"
#include "Folders.h"
#include "PageColouring.h"
#include "PagePictures.h"
#include "Resources.h"
#include "ResourcesTesting.h"
#include "PngBytes.h"
#include "TestDir.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets its own temporary root for every folder and the real resource folder for the
// shipped books. Cached resources are dropped both before and after each test, so no test sees
// bytes another one read.
class BooksFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every folder the code under test asks for lives under the temporary directory, so Books
        // folders made here disappear along with it.
        Folders::instance().useRoot(dir.path());
        Folders::instance().setResources(CB_RESOURCES_DIR);
        // The resource folder has only just been set, so anything read before must be dropped for
        // the books to come from it.
        Res::testing::forgetEverything();
        // The Books folder lies under a folder with the program's name, so this must match the
        // name that booksPath joins in, or the comparison of paths fails.
        modMorvane::mvProgName = "ZVK Zirudave Zevu";
    }
    void TearDown() override
    {
        Res::testing::forgetEverything();
        // Resetting after dropping the resources means the next test starts from no root at all,
        // rather than from this test's temporary one, which is removed with dir.
        Folders::instance().reset();
    }
    QString booksPath() const
    {
        // The expected place is built here independently of BooksFolder, so the tests check where
        // it really puts the folder.
        return QDir(Folders::instance().sharedApplicationData())
            .filePath("ZVK Zirudave Zevu/Books");
    }
    TestDir dir;
};

TEST_F(BooksFolderTest, FirstStartMakesTheFolderAndWritesEveryBook)
{
    const QString folder = BooksFolder::create();
    ASSERT_EQ(folder, QDir(booksPath()).absolutePath());
    ASSERT_TRUE(QFileInfo(folder).isDir());
    // An empty last book means nothing is remembered, so the default must be the space book in the
    // new folder.
    const auto result = BooksFolder::copyDefaultBooks(folder, "");
    EXPECT_TRUE(result.failed.isEmpty());
    EXPECT_EQ(result.defaultBook, QDir(folder).filePath("CBSpace.cb"));
    const QStringList expected = {
        "CBAngels.cb", "CBAnimals.cb", "CBButterflies.cb", "CBCute.cb", "CBDragons.cb",
        "CBEverydayThings.cb", "CBFlowers.cb", "CBFoodDrink.cb", "CBGroovy.cb",
        "CBInsects.cb", "CBPeople.cb", "CBScribbles.cb", "CBSpace.cb",
        "CBStainedGlass.cb", "CBSymmetry.cb"};
    // The listing is sorted by name and compared with the sorted expectation, so any extra file,
    // such as a leftover partial write, fails the comparison.
    QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(written, sorted);
    QFile space(QDir(folder).filePath("CBSpace.cb"));
    ASSERT_TRUE(space.open(QIODevice::ReadOnly));
    // The written book must equal the shipped resource byte for byte.
    EXPECT_EQ(space.readAll(), Res::CBSpace());
}

TEST_F(BooksFolderTest, MissingBooksComeBackAndChangedOnesAreKept)
{
    const QString folder = BooksFolder::create();
    BooksFolder::copyDefaultBooks(folder, "");
    QFile::remove(QDir(folder).filePath("CBAngels.cb"));
    // dir.write takes a path relative to the temporary root, so the absolute path in the Books
    // folder is turned into a relative one first.
    dir.write(QDir(dir.path()).relativeFilePath(QDir(folder).filePath("CBCute.cb")), "mine");
    BooksFolder::copyDefaultBooks(folder, "");
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath("CBAngels.cb")));
    QFile cute(QDir(folder).filePath("CBCute.cb"));
    ASSERT_TRUE(cute.open(QIODevice::ReadOnly));
    EXPECT_EQ(cute.readAll(), "mine");
}

TEST_F(BooksFolderTest, TheRememberedBookOpensWhileItExists)
{
    const QString folder = BooksFolder::create();
    const QString mine = dir.write("elsewhere/mine.cb", "x");
    struct Case {
        QString last;
        QString expected;
    };
    // A remembered path wins only while it is an existing file: an empty path, a file that is gone
    // and a path naming a folder all fall back to CBSpace.cb in the Books folder.
    const Case cases[] = {
        {"", QDir(folder).filePath("CBSpace.cb")},
        {mine, mine},
        {dir.filePath("elsewhere/gone.cb"), QDir(folder).filePath("CBSpace.cb")},
        {dir.filePath("elsewhere"), QDir(folder).filePath("CBSpace.cb")}, // a folder
    };
    // The remembered path is streamed with a failure to show which case broke.
    for (const Case &c : cases)
        EXPECT_EQ(BooksFolder::copyDefaultBooks(folder, c.last).defaultBook, c.expected)
            << c.last.toStdString();
}

TEST_F(BooksFolderTest, AFolderThatCannotBeMadeOrWrittenStopsNothing)
{
    // A file where the shared program folder should be.
    dir.write(QDir(dir.path()).relativeFilePath(
                  QDir(Folders::instance().sharedApplicationData()).filePath("ZVK Zirudave Zevu")),
              "in the way");
    // With a plain file where the program folder should be, create returns an empty path instead
    // of a folder.
    EXPECT_TRUE(BooksFolder::create().isEmpty());
    // With no folder, all 15 books count as failed and the default falls back to the shipped copy
    // in the resource folder.
    const auto none = BooksFolder::copyDefaultBooks("", "");
    EXPECT_EQ(none.failed.size(), 15);
    EXPECT_EQ(none.defaultBook, QDir(CB_RESOURCES_DIR).filePath("CBSpace.cb"));

    const QString readOnly = dir.filePath("readonly");
    QDir().mkpath(readOnly);
    // Read and search only, so no file can be created inside. Write permission is given back
    // before any check, so the temporary directory can still be removed even if the test skips or
    // fails.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto result = BooksFolder::copyDefaultBooks(readOnly, "");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                        | QFileDevice::ExeOwner);
    // The test is skipped only when the folder is still writable and nothing failed, as happens
    // for users whose rights ignore folder permissions.
    if (QFileInfo(readOnly).isWritable() && result.failed.isEmpty())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_EQ(result.failed.size(), 15);
    EXPECT_EQ(result.defaultBook, QDir(CB_RESOURCES_DIR).filePath("CBSpace.cb"));
    // Hidden files are listed too, so a hidden temporary file left by a broken write would also be
    // found.
    EXPECT_TRUE(QDir(readOnly).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "nothing half-written is left";
}

TEST_F(BooksFolderTest, BooksThatCannotBeWrittenAreShownFromWhereTheyShip)
{
    const QString folder = BooksFolder::create();
    const QString shipped = QDir(CB_RESOURCES_DIR).absolutePath();
    const QStringList firstThree = {"CBAngels.cb", "CBAnimals.cb", "CBButterflies.cb"};
    // In the third case only three books can be written, and CBSpace.cb is not among them. The
    // expected default is then CBAngels.cb in the Books folder rather than the shipped CBSpace.cb,
    // and 15 - 3 = 12 books are expected in standIns.
    const struct {
        const char *what;
        QString folder;
        // Each write gets its full target path, and true makes that write fail; an empty function
        // fails nothing.
        std::function<bool(const QString &)> fails; // which writes fail
        QString defaultBook;
        int standIns;
    } cases[] = {
        {"no Books folder", "", {}, shipped + "/CBSpace.cb", 15},
        {"disk full from the start", folder, [](const QString &) { return true; },
         shipped + "/CBSpace.cb", 15},
        {"disk full after three books", folder,
         [&](const QString &path) { return !firstThree.contains(QFileInfo(path).fileName()); },
         folder + "/CBAngels.cb", 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is wiped and made again, so books written by an earlier case cannot count as
        // already present.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // The failing writes are switched on only around the one call and cleared straight after
        // it, so later cases and tests write normally.
        WholeFile::testing::failWrites(c.fails);
        const auto result = BooksFolder::copyDefaultBooks(c.folder, "");
        WholeFile::testing::failWrites({});
        EXPECT_EQ(result.defaultBook, c.defaultBook);
        EXPECT_EQ(result.standIns.size(), c.standIns);
        // Each failed book has one entry in standIns, so the two counts must agree.
        EXPECT_EQ(result.failed.size(), c.standIns);
        for (const QString &standIn : result.standIns)
            EXPECT_EQ(QFileInfo(standIn).absolutePath(), shipped);
        // The expected entry is spelt CBFooddrink.cb, unlike the CBFoodDrink.cb written to the
        // Books folder, so the shipped file is matched whatever its letter case.
        EXPECT_TRUE(result.standIns.contains(shipped + "/CBFooddrink.cb"))
            << "found whatever the letter case of the shipped name";
    }
}

// A 40 x 20 page: white, a light grey square, a dark grey square, a black line.
QImage drawnPage()
{
    QImage page(40, 20, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The light square covers x 5..9 and the dark one x 15..19, both on rows 5..9; the probes at
    // (7,7) and (17,7) fall inside them.
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x) {
            page.setPixel(x, y, qRgb(200, 200, 200));     // sum 600: cleaned to white
            page.setPixel(x + 10, y, qRgb(100, 100, 100)); // sum 300: kept
        }
    // A black column at x = 30 over the full height survives cleaning and is the line that fills
    // must keep to.
    for (int y = 0; y < 20; ++y)
        page.setPixel(30, y, qRgb(0, 0, 0));
    return page;
}

TEST(PagePictures, APageIsFittedCleanedAndFramed)
{
    Filler filler;
    // Line ends on both sides of the PNG bytes check that decoding finds the picture despite them.
    const QByteArray bytes = "\r\n" + pngBytes(drawnPage()) + "\r\n";
    struct Case {
        QSize canvas;
        QSize expected;
    };
    // The 2:1 page keeps its shape and grows or shrinks to the largest size that fits: an 80 x 80
    // canvas is limited by its width to 80 x 40, and 20 x 100 gives 20 x 10.
    const Case cases[] = {{{40, 20}, {40, 20}}, {{80, 80}, {80, 40}}, {{20, 100}, {20, 10}}};
    for (const Case &c : cases) {
        const auto page = PagePictures::fit(PagePictures::decode(bytes), c.canvas, filler);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->work.size(), c.expected);
        EXPECT_EQ(page->outline.size(), c.expected);
        EXPECT_EQ(page->shade.size(), c.expected);
    }
    const auto page = PagePictures::fit(PagePictures::decode(bytes), {40, 20}, filler);
    for (const QImage *p : {&page->work, &page->outline, &page->shade}) {
        // The left edge and the top right corner are black in all three pictures, although the
        // drawn page is white there.
        EXPECT_EQ(p->pixel(0, 7) & 0xFFFFFF, 0u) << "framed";
        EXPECT_EQ(p->pixel(39, 0) & 0xFFFFFF, 0u);
    }
    // Cleaning affects only the outline: the light grey square becomes white there, while the dark
    // grey 0x646464 (100,100,100) stays.
    EXPECT_EQ(page->outline.pixel(7, 7) & 0xFFFFFF, 0xFFFFFFu) << "light grey cleaned";
    EXPECT_EQ(page->outline.pixel(17, 7) & 0xFFFFFF, 0x646464u) << "dark grey kept";
    EXPECT_EQ(page->shade.pixel(7, 7) & 0xFFFFFF, 0xC8C8C8u) << "shading keeps the greys";
    // The working picture starts out equal to the shade.
    EXPECT_EQ(page->work.pixel(7, 7), page->shade.pixel(7, 7));
}

// Paints a block of one colour into the working picture and records it.
void colourBlock(PageColouring &colouring, PagePictures::Page &page, QRect block, QRgb colour,
                 bool stamp = false)
{
    // A stamp first settles the working picture, so what was already coloured is taken in before
    // the stamp is painted and recorded.
    if (stamp)
        colouring.settle(page.work);
    // QRect::bottom and right are inclusive, so these loops paint exactly width x height pixels.
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            page.work.setPixel(x, y, colour);
    // Recording happens after painting, because the colours are read from page.work inside the
    // block.
    colouring.record(page.work, block, stamp);
}

// The colouring through its packed form, as a page turn keeps it, with the
// working picture it was last shown with.
PageColouring turned(PageColouring &colouring, const QImage &work)
{
    // A failed decode is reported but returns an empty colouring, so the test goes on to show what
    // follows from it.
    auto back = PageColouring::decode(colouring.encode(work));
    EXPECT_TRUE(back);
    return back ? *back : PageColouring();
}

// The drawn page at two sizes, one twice the other.
class PageColouringTest : public ::testing::Test {
protected:
    // fit returns optionals; they are asserted here once, before any test dereferences them.
    void SetUp() override { ASSERT_TRUE(small && big); }
    Filler filler;
    // Members initialise in declaration order, so filler and original exist before the two fit
    // calls below use them.
    const QImage original = drawnPage();
    // The big page is exactly double the small one, so small pixel (x,y) covers big pixels
    // 2x..2x+1 and 2y..2y+1.
    std::optional<PagePictures::Page> small = PagePictures::fit(original, {40, 20}, filler);
    std::optional<PagePictures::Page> big = PagePictures::fit(original, {80, 40}, filler);
};

TEST_F(PageColouringTest, EachSizeKeepsItsOwnColouringAndShowsTheOthersSharp)
{
    // Copies of the uncoloured shades, kept for later comparison.
    const QImage smallShade = small->shade, bigShade = big->shade;
    // Any non-white outline pixel counts as line, including the edges and the kept dark square.
    const auto isLine = [](const QImage &outline, int x, int y) {
        return (outline.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    };

    PageColouring colouring;
    EXPECT_TRUE(colouring.isEmpty());
    colouring.show(*small, original, filler);
    EXPECT_EQ(small->work, smallShade) << "nothing coloured yet";
    // Red at small x,y 2..5 doubles to 4..11 at the big size, so big (7,7) must be red.
    colourBlock(colouring, *small, {2, 2, 4, 4}, qRgb(255, 0, 0));
    const QImage smallColoured = small->work.copy();

    colouring = turned(colouring, small->work);
    colouring.show(*big, original, filler);
    EXPECT_EQ(big->work.pixel(7, 7), qRgb(255, 0, 0)) << "carried by nearest pixel";
    // Every line pixel at the big size shows the bare shade, so colouring made at another size is
    // never drawn over the lines.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (isLine(big->outline, x, y)) {
                ASSERT_EQ(big->work.pixel(x, y), bigShade.pixel(x, y)) << x << "," << y;
            }
    // Coloured at the big size too, over the line: a stamp and a fill.
    colourBlock(colouring, *big, {56, 4, 8, 8}, qRgb(0, 0, 255));
    // The blue fill at big x 56..63, y 4..11 halves to small 28..31, 2..5, and the magenta stamp
    // to 28..31, 12..15. Both cross the line, which sits at small x = 30.
    colourBlock(colouring, *big, {56, 24, 8, 8}, qRgb(255, 0, 255), true);
    const QImage bigColoured = big->work.copy();

    colouring = turned(colouring, big->work);
    colouring.show(*small, original, filler);
    // Where the red was made at the small size, it comes back pixel for pixel there.
    EXPECT_EQ(small->work.copy(2, 2, 4, 4), smallColoured.copy(2, 2, 4, 4)) << "exact where made";
    EXPECT_EQ(small->work.pixel(28, 4), qRgb(0, 0, 255));
    // Small x = 30 is the line: the fill leaves the shade there, while the stamp at (30,14) covers
    // it.
    EXPECT_EQ(small->work.pixel(30, 4), smallShade.pixel(30, 4)) << "the fill keeps to the line";
    EXPECT_EQ(small->work.pixel(30, 14), qRgb(255, 0, 255)) << "the stamp covers the line";
    // Coloured over at the small size: the later colouring wins everywhere.
    colourBlock(colouring, *small, {3, 3, 1, 1}, qRgb(0, 255, 0));
    const QImage smallRecoloured = small->work.copy();

    // Settling before showing the other size takes in the green recorded at the small size.
    colouring.settle(small->work); // the window resized: what was coloured is taken in
    colouring.show(*big, original, filler);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            // The green small pixel (3,3) doubles to big 6..7 on both axes; everything else must
            // match the big picture as it was last coloured.
            const bool under = QRect(6, 6, 2, 2).contains(x, y); // the green pixel, doubled
            if (!under) {
                ASSERT_EQ(big->work.pixel(x, y), bigColoured.pixel(x, y)) << x << "," << y;
            }
        }
    // The green is newer than the red it lies on, so it wins at the big size too.
    EXPECT_EQ(big->work.pixel(7, 7), qRgb(0, 255, 0));
    colouring = turned(colouring, big->work);
    colouring.show(*small, original, filler);
    EXPECT_EQ(small->work, smallRecoloured);

    // Cleared: a colouring with nothing in it.
    PageColouring none;
    // An empty colouring encoded without a picture must decode, and still be empty.
    EXPECT_TRUE(turned(none, QImage()).isEmpty());
}

TEST_F(PageColouringTest, TheOrderOfColouringOutlastsAnyNumberOfSizeChanges)
{
    // Far more changes of size than a time mark counts: the times are
    // closed up, and the newest colouring still wins at every size.
    PageColouring colouring;
    colouring.show(*small, original, filler);
    // This small block at 20..21, 15..16 is never painted over, so it must survive all the size
    // changes.
    colourBlock(colouring, *small, {20, 15, 2, 2}, qRgb(9, 9, 9)); // never coloured over
    const PagePictures::Page *shown = &*small;
    // Even i show the small page and odd i the big one, and each turn settles the picture shown
    // before.
    for (int i = 0; i < 40000; ++i) {
        const bool onBig = i % 2;
        colouring.settle(shown->work);
        PagePictures::Page &page = onBig ? *big : *small;
        colouring.show(page, original, filler);
        shown = &page;
        const QRgb colour = qRgb(i % 200, 100, 50);
        // Small (3,3) and big 6..7 are the same spot, so the last paint, i = 39999 on the big
        // page, must win.
        colourBlock(colouring, page, onBig ? QRect(6, 6, 2, 2) : QRect(3, 3, 1, 1), colour);
        // Coloured long ago at one size, coloured over at the very end at
        // the other.
        if (i == 20000)
            colourBlock(colouring, page, {10, 10, 2, 2}, qRgb(1, 2, 3));
        // At i = 20000, an even turn, small 10..11 gets (1,2,3); at 39999 the big block 20..23
        // covers the same spot with (4,5,6), which must win.
        if (i == 39999)
            colourBlock(colouring, page, {20, 20, 4, 4}, qRgb(4, 5, 6));
    }
    // The big page was the last one shown, as 39999 is odd, so its working picture is encoded.
    colouring = turned(colouring, big->work);
    colouring.show(*small, original, filler);
    // 39999 % 200 = 199, so the expected colour is (199,100,50).
    EXPECT_EQ(small->work.pixel(3, 3), qRgb(39999 % 200, 100, 50)) << "the big size's, last";
    EXPECT_EQ(small->work.pixel(20, 15), qRgb(9, 9, 9));
    EXPECT_EQ(small->work.pixel(10, 10), qRgb(4, 5, 6)) << "the newer colouring";
    colouring.show(*big, original, filler);
    EXPECT_EQ(big->work.pixel(7, 7), qRgb(39999 % 200, 100, 50));
}

TEST(PageColouring, PackedColouringComesBackExactlyAndDamagedIsRefused)
{
    // A page wider than one run counts: flat areas and a noisy strip.
    Filler filler;
    QImage original(70000, 3, QImage::Format_RGB32);
    original.fill(Qt::white);
    auto page = PagePictures::fit(original, {70000, 3}, filler);
    ASSERT_TRUE(page);
    PageColouring colouring;
    colouring.show(*page, original, filler);
    for (int x = 0; x < 70000; ++x)
        page->work.setPixel(x, 1, x < 300 ? qRgb(x % 256, (x * 7) % 256, 3) : qRgb(10, 200, 30));
    colouring.record(page->work, page->work.rect(), false);
    const QImage coloured = page->work.copy();
    const QByteArray state = colouring.encode(page->work);
    // The bound is 48 + 2400 + 200 = 2648 bytes, far below one value per pixel for 210000 pixels,
    // so flat rows must be packed as runs.
    EXPECT_LT(state.size(), 3 * 2 * 8 + 300 * 8 + 200) << "packed in runs";
    PageColouring back = turned(colouring, page->work);
    back.show(*page, original, filler);
    EXPECT_EQ(page->work, coloured);

    // Dropping the last byte, adding a byte, keeping 20 bytes, text, empty bytes and a PNG must
    // all be refused.
    for (const QByteArray &damaged :
         {state.left(state.size() - 1), state + "x", state.left(20), QByteArray("not a state"),
          QByteArray(), pngBytes(drawnPage())})
        EXPECT_FALSE(PageColouring::decode(damaged));
}

TEST(PagePictures, WhatIsNotAPageIsRefused)
{
    Filler filler;
    EXPECT_FALSE(PagePictures::fit(PagePictures::decode("not a picture"), {40, 20}, filler));
    // A canvas of zero width gives no page.
    EXPECT_FALSE(PagePictures::fit(drawnPage(), {0, 20}, filler));

    const QByteArray good = pngBytes(drawnPage());
    const auto book = [&](const QList<QByteArray> &pages) {
        return BookFile::assemble({"Book", good, pages});
    };
    // A book opens only when it has at least one page and every page is a picture; bytes that are
    // no book at all are refused.
    EXPECT_EQ(PagePictures::bookPages(book({good, good}))->size(), 2);
    EXPECT_FALSE(PagePictures::bookPages(book({})));
    EXPECT_FALSE(PagePictures::bookPages(book({good, "text, not a picture"})));
    EXPECT_FALSE(PagePictures::bookPages("no book at all"));
}

TEST(PagePictures, OnePictureTestForOpeningImportingAndMaking)
{
    using PagePictures::Check;
    const QByteArray good = pngBytes(drawnPage());
    const struct {
        const char *what;
        QByteArray bytes;
        bool quick; // header alone
        bool full;  // decoded
    } cases[] = {
        {"a picture", good, true, true},
        {"a picture between line ends", "\r\n" + good + "\r\n", true, true},
        {"text", "hello", false, false},
        {"nothing", "", false, false},
        {"too large to decode", pngHeaderOnly(30000, 30000), false, false},
        {"a header over empty picture data", pngHeaderOnly(40, 20), true, false},
        {"cut short", good.left(good.size() / 2), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PagePictures::isPicture(c.bytes, Check::Quick), c.quick);
        EXPECT_EQ(PagePictures::isPicture(c.bytes, Check::Full), c.full);
        // The full check must agree with whether decode gives a picture.
        EXPECT_EQ(!PagePictures::decode(c.bytes).isNull(), c.full) << "the test agrees with decoding";
    }

    // Opening looks at every page's header and decodes the first page.
    const auto book = [&](const QList<QByteArray> &pages) {
        return BookFile::assemble({"Book", good, pages});
    };
    const QByteArray huge = pngHeaderOnly(30000, 30000);
    const QByteArray cut = good.left(good.size() / 2);
    // By default every page's header is checked and only the first page is decoded, so a huge page
    // anywhere fails, a cut first page fails, but a cut later page passes; only with Check::Full
    // does it fail.
    EXPECT_FALSE(PagePictures::bookPages(book({huge})));
    EXPECT_FALSE(PagePictures::bookPages(book({good, huge})));
    EXPECT_FALSE(PagePictures::bookPages(book({cut, good})));
    EXPECT_TRUE(PagePictures::bookPages(book({good, cut})));
    EXPECT_FALSE(PagePictures::bookPages(book({good, cut}), Check::Full));
}

} // namespace
