// The Books folder with its built-in books, and the page pictures made from
// a book's bytes.
#include "BookFile.h"
#include "BooksFolder.h"
#include "Branding.h"
#include "Filler.h"
#include "Folders.h"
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

class BooksFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        Folders::instance().setResources(CB_RESOURCES_DIR);
        Res::testing::forgetEverything();
        modMorvane::mvProgName = "ZVK Zirudave Zevu";
    }
    void TearDown() override
    {
        Res::testing::forgetEverything();
        Folders::instance().reset();
    }
    QString booksPath() const
    {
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
    const auto result = BooksFolder::copyDefaultBooks(folder, "");
    EXPECT_TRUE(result.failed.isEmpty());
    EXPECT_EQ(result.defaultBook, QDir(folder).filePath("CBSpace.cb"));
    const QStringList expected = {
        "CBAngels.cb", "CBAnimals.cb", "CBButterflies.cb", "CBCute.cb", "CBDragons.cb",
        "CBEverydayThings.cb", "CBFlowers.cb", "CBFoodDrink.cb", "CBGroovy.cb",
        "CBInsects.cb", "CBPeople.cb", "CBScribbles.cb", "CBSpace.cb",
        "CBStainedGlass.cb", "CBSymmetry.cb"};
    QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(written, sorted);
    QFile space(QDir(folder).filePath("CBSpace.cb"));
    ASSERT_TRUE(space.open(QIODevice::ReadOnly));
    EXPECT_EQ(space.readAll(), Res::CBSpace());
}

TEST_F(BooksFolderTest, MissingBooksComeBackAndChangedOnesAreKept)
{
    const QString folder = BooksFolder::create();
    BooksFolder::copyDefaultBooks(folder, "");
    QFile::remove(QDir(folder).filePath("CBAngels.cb"));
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
    const Case cases[] = {
        {"", QDir(folder).filePath("CBSpace.cb")},
        {mine, mine},
        {dir.filePath("elsewhere/gone.cb"), QDir(folder).filePath("CBSpace.cb")},
        {dir.filePath("elsewhere"), QDir(folder).filePath("CBSpace.cb")}, // a folder
    };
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
    EXPECT_TRUE(BooksFolder::create().isEmpty());
    const auto none = BooksFolder::copyDefaultBooks("", "");
    EXPECT_EQ(none.failed.size(), 15);
    EXPECT_EQ(none.defaultBook, QDir(CB_RESOURCES_DIR).filePath("CBSpace.cb"));

    const QString readOnly = dir.filePath("readonly");
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto result = BooksFolder::copyDefaultBooks(readOnly, "");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                        | QFileDevice::ExeOwner);
    if (QFileInfo(readOnly).isWritable() && result.failed.isEmpty())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_EQ(result.failed.size(), 15);
    EXPECT_EQ(result.defaultBook, QDir(CB_RESOURCES_DIR).filePath("CBSpace.cb"));
    EXPECT_TRUE(QDir(readOnly).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "nothing half-written is left";
}

TEST_F(BooksFolderTest, BooksThatCannotBeWrittenAreShownFromWhereTheyShip)
{
    const QString folder = BooksFolder::create();
    const QString shipped = QDir(CB_RESOURCES_DIR).absolutePath();
    const QStringList firstThree = {"CBAngels.cb", "CBAnimals.cb", "CBButterflies.cb"};
    const struct {
        const char *what;
        QString folder;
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
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        WholeFile::testing::failWrites(c.fails);
        const auto result = BooksFolder::copyDefaultBooks(c.folder, "");
        WholeFile::testing::failWrites({});
        EXPECT_EQ(result.defaultBook, c.defaultBook);
        EXPECT_EQ(result.standIns.size(), c.standIns);
        EXPECT_EQ(result.failed.size(), c.standIns);
        for (const QString &standIn : result.standIns)
            EXPECT_EQ(QFileInfo(standIn).absolutePath(), shipped);
        EXPECT_TRUE(result.standIns.contains(shipped + "/CBFooddrink.cb"))
            << "found whatever the letter case of the shipped name";
    }
}

// A 40 x 20 page: white, a light grey square, a dark grey square, a black line.
QImage drawnPage()
{
    QImage page(40, 20, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x) {
            page.setPixel(x, y, qRgb(200, 200, 200));     // sum 600: cleaned to white
            page.setPixel(x + 10, y, qRgb(100, 100, 100)); // sum 300: kept
        }
    for (int y = 0; y < 20; ++y)
        page.setPixel(30, y, qRgb(0, 0, 0));
    return page;
}

TEST(PagePictures, APageIsFittedCleanedAndFramed)
{
    Filler filler;
    const QByteArray bytes = "\r\n" + pngBytes(drawnPage()) + "\r\n";
    struct Case {
        QSize canvas;
        QSize expected;
    };
    const Case cases[] = {{{40, 20}, {40, 20}}, {{80, 80}, {80, 40}}, {{20, 100}, {20, 10}}};
    for (const Case &c : cases) {
        const auto page = PagePictures::load(bytes, {}, c.canvas, filler);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->work.size(), c.expected);
        EXPECT_EQ(page->outline.size(), c.expected);
        EXPECT_EQ(page->shade.size(), c.expected);
    }
    const auto page = PagePictures::load(bytes, {}, {40, 20}, filler);
    for (const QImage *p : {&page->work, &page->outline, &page->shade}) {
        EXPECT_EQ(p->pixel(0, 7) & 0xFFFFFF, 0u) << "framed";
        EXPECT_EQ(p->pixel(39, 0) & 0xFFFFFF, 0u);
    }
    EXPECT_EQ(page->outline.pixel(7, 7) & 0xFFFFFF, 0xFFFFFFu) << "light grey cleaned";
    EXPECT_EQ(page->outline.pixel(17, 7) & 0xFFFFFF, 0x646464u) << "dark grey kept";
    EXPECT_EQ(page->shade.pixel(7, 7) & 0xFFFFFF, 0xC8C8C8u) << "shading keeps the greys";
    EXPECT_EQ(page->work.pixel(7, 7), page->shade.pixel(7, 7));
}

TEST(PagePictures, AStoredStateComesBackAtThePagesPresentSize)
{
    Filler filler;
    const QByteArray bytes = pngBytes(drawnPage());
    auto page = PagePictures::load(bytes, {}, {40, 20}, filler);
    ASSERT_TRUE(page);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x)
            page->work.setPixel(x, y, qRgb(255, 0, 0));
    const QByteArray state = PagePictures::encodeState(page->work);

    const auto same = PagePictures::load(bytes, state, {40, 20}, filler);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->work, page->work.convertToFormat(QImage::Format_RGB32));

    // The window grew: the colouring is carried to the page's new size, its
    // lines are this size's own, and the stored colouring stays the master.
    PagePictures::Page master;
    const auto bigger = PagePictures::load(bytes, state, {80, 40}, filler, &master);
    ASSERT_TRUE(bigger);
    EXPECT_EQ(bigger->work.size(), QSize(80, 40));
    EXPECT_EQ(bigger->outline.size(), QSize(80, 40));
    EXPECT_EQ(bigger->work.pixel(7, 7), qRgb(255, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if ((bigger->outline.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                ASSERT_EQ(bigger->work.pixel(x, y), bigger->shade.pixel(x, y)) << x << "," << y;
            }
    EXPECT_EQ(master.work, same->work);
    EXPECT_EQ(master.outline, same->outline);
    // Carried back with nothing new coloured, the master is unchanged.
    PagePictures::Page back = master;
    back.work = master.work.copy();
    PagePictures::carry(*bigger, back, &bigger->work);
    EXPECT_EQ(back.work, master.work);

    // A state that is not a picture is dropped: the page shows uncoloured.
    const auto broken = PagePictures::load(bytes, "not a picture", {40, 20}, filler);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->work, broken->shade);
}

TEST(PagePictures, StatesComeBackExactlyAndDamagedOnesAreDropped)
{
    // Flat areas, a noisy strip and runs longer than one count holds.
    QImage page(70000, 3, QImage::Format_RGB32);
    page.fill(qRgb(10, 200, 30));
    for (int x = 0; x < 300; ++x)
        page.setPixel(x, 1, qRgb(x % 256, (x * 7) % 256, (x * 13) % 256));
    const QByteArray state = PagePictures::encodeState(page);
    EXPECT_LT(state.size(), 300 * 6 + 200);
    EXPECT_EQ(PagePictures::decodeState(state), page);

    QImage small(5, 4, QImage::Format_ARGB32);
    small.fill(qRgba(1, 2, 3, 0)); // transparency is not kept
    EXPECT_EQ(PagePictures::decodeState(PagePictures::encodeState(small)).pixel(4, 3),
              qRgb(1, 2, 3));
    EXPECT_EQ(PagePictures::decodeState(pngBytes(drawnPage())), drawnPage()) << "PNG states read";

    const QByteArray good = PagePictures::encodeState(drawnPage());
    for (const QByteArray &damaged : {good.left(good.size() - 1), good + "x", good.left(20)})
        EXPECT_TRUE(PagePictures::decodeState(damaged).isNull());
}

TEST(PagePictures, WhatIsNotAPageIsRefused)
{
    Filler filler;
    EXPECT_FALSE(PagePictures::load("not a picture", {}, {40, 20}, filler));
    EXPECT_FALSE(PagePictures::load(pngBytes(drawnPage()), {}, {0, 20}, filler));

    const QByteArray good = pngBytes(drawnPage());
    const auto book = [&](const QList<QByteArray> &pages) {
        return BookFile::assemble({"Book", good, pages});
    };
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
        EXPECT_EQ(!PagePictures::decode(c.bytes).isNull(), c.full) << "the test agrees with decoding";
    }

    // Opening looks at every page's header and decodes the first page.
    const auto book = [&](const QList<QByteArray> &pages) {
        return BookFile::assemble({"Book", good, pages});
    };
    const QByteArray huge = pngHeaderOnly(30000, 30000);
    const QByteArray cut = good.left(good.size() / 2);
    EXPECT_FALSE(PagePictures::bookPages(book({huge})));
    EXPECT_FALSE(PagePictures::bookPages(book({good, huge})));
    EXPECT_FALSE(PagePictures::bookPages(book({cut, good})));
    EXPECT_TRUE(PagePictures::bookPages(book({good, cut})));
    EXPECT_FALSE(PagePictures::bookPages(book({good, cut}), Check::Full));
}

} // namespace
