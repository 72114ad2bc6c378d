/*
 * Tests the resource catalogue against a temporary Resources folder. Pictures and cursors are
 * tried again while missing or unreadable and then kept, while sounds and texts get one attempt
 * per run. The Catalogue fixture points Folders at a fresh directory and empties every cache
 * before and after each test, and restart() empties them again partway through to model a new run.
 * Tests walk the tables from ItemTables.h so each item is reached through its own accessor, write
 * files, then remove them to show that a call returns the held object without reading again.
 * Cursors adds a cursor folder, and the last tests check catalogue counts and the release order.
 */
#include "ItemTables.h"
#include "Resources.h"
#include "ResourcesTesting.h"
#include "TestDir.h"
#include "TestFiles.h"

#include "Folders.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <sys/stat.h>

namespace {

// A fresh run with its own Resources folder in a temporary directory.
class Catalogue : public ::testing::Test {
protected:
    // Points Folders at this test's directory, then empties every cache, so no object or recorded
    // miss from an earlier test carries over.
    void SetUp() override
    {
        Folders::instance().useRoot(dir.path());
        Res::testing::forgetEverything();
    }
    // Caches are emptied before Folders is reset, so nothing read from this temporary directory
    // outlives the test.
    void TearDown() override
    {
        Res::testing::forgetEverything();
        Folders::instance().reset();
    }
    // The program starts again: every cache empty, the files as they are.
    static void restart() { Res::testing::forgetEverything(); }

    // Creates an empty Resources folder, for tests that need the folder to exist with none of its
    // files.
    void makeFolder() const { QDir().mkpath(dir.filePath("Resources")); }
    // Paths are relative to the Resources folder inside this test's directory.
    void write(const QString &file, const QByteArray &bytes) const { dir.write("Resources/" + file, bytes); }
    void writePicture(const char *file, const QImage &image) const { write(file, encoded(image, file)); }
    // Removing a file after a load lets the next call show whether the item is held or read again.
    void remove(const QString &file) const { QFile::remove(dir.filePath("Resources/" + file)); }

    // A separate temporary directory for each test; its path is the root handed to Folders in
    // SetUp.
    TestDir dir;
};

// Both colours are fully opaque, so every alpha check starts from 255.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// A 3x2 red picture with a blue pixel at (2,1), so one load can check the size and also a pixel
// position.
QImage redBlue()
{
    QImage image = filled(3, 2, kRed);
    image.setPixel(2, 1, kBlue);
    return image;
}

// Alpha of every pixel in row order: for a 2x2 image the order is (0,0), (1,0), (0,1), (1,1).
std::vector<int> alphas(const QImage &image)
{
    std::vector<int> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(qAlpha(image.pixel(x, y)));
    return out;
}

// ---- Pictures ----

TEST_F(Catalogue, EveryPictureIsRetriedWhileMissingThenReadOnceAndKept)
{
    // The folder exists but is empty, so the first misses come from missing files, not from a
    // missing folder.
    makeFolder();
    for (const PictureItem &p : kPictures) {
        SCOPED_TRACE(p.name);
        // A picture's miss is not remembered, so the second call below tries the file again.
        EXPECT_EQ(p.get(), nullptr);
        EXPECT_EQ(p.get(), nullptr);  // still missing: tried again, nothing kept
        writePicture(p.file, redBlue());
        // The file is now present, so the same accessor loads it on this call.
        QImage *first = p.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->size(), QSize(3, 2));
        if (QByteArray(p.file).endsWith(".png")) {  // JPEG is lossy
            // RGB_MASK drops alpha, so only the colour channels are compared.
            EXPECT_EQ(first->pixel(0, 0) & RGB_MASK, kRed & RGB_MASK);
            EXPECT_EQ(first->pixel(2, 1) & RGB_MASK, kBlue & RGB_MASK);
        }
        // With the file gone, only a held picture can still answer the next call.
        remove(p.file);
        EXPECT_EQ(p.get(), first);  // the file is not read again
    }
}

TEST_F(Catalogue, NoResourcesFolderGivesNothingUntilItAppears)
{
    // The Resources folder is never created first here, so all three calls find nothing.
    EXPECT_EQ(Res::Cloudy(), nullptr);
    EXPECT_EQ(Res::noteC(), nullptr);
    EXPECT_TRUE(Res::HelpEN().isEmpty());

    writePicture("Cloudy.png", redBlue());
    write("noteC.wav", wavFile());
    write("HelpEN.txt", "help");
    // Pictures are tried again, so the file written after the miss is loaded.
    EXPECT_NE(Res::Cloudy(), nullptr);
    // Sounds and texts had their one attempt of the run.
    EXPECT_EQ(Res::noteC(), nullptr);
    EXPECT_TRUE(Res::HelpEN().isEmpty());
}

TEST_F(Catalogue, AFileThatIsNoPictureIsRetried)
{
    write("Cloudy.png", "not a picture");
    // A file that does not decode counts as missing: nothing is kept, so the proper file written
    // next loads.
    EXPECT_EQ(Res::Cloudy(), nullptr);
    writePicture("Cloudy.png", redBlue());
    EXPECT_NE(Res::Cloudy(), nullptr);
}

TEST_F(Catalogue, EveryCallerGetsTheSameObjectAndSeesChanges)
{
    writePicture("Symbol-Information.png", redBlue());
    QImage *rowIcon = Res::SymbolInformation();
    ASSERT_NE(rowIcon, nullptr);
    // Changing the returned picture changes the held one, because every call hands out the same
    // pointer.
    rowIcon->setPixel(0, 0, kBlue);
    QImage *menuIcon = Res::SymbolInformation();
    EXPECT_EQ(menuIcon, rowIcon);
    EXPECT_EQ(menuIcon->pixel(0, 0), kBlue);
}

// Files whose names are not simply the item's name plus ".png".
TEST_F(Catalogue, ItemsReadTheirOwnFileNames)
{
    // Each case gives the file the item reads and a near name it must ignore: the item name plus
    // .png, another extension, another letter case or a dropped digit.
    struct Case {
        QImage *(*get)();
        const char *file;
        const char *notThis;
    } cases[] = {
        {&Res::v_1_03081, "v_1_0308.png", "v_1_03081.png"},
        {&Res::SymbolInformation, "Symbol-Information.png", "SymbolInformation.png"},
        {&Res::SymbolHelp, "Symbol-Help.png", "SymbolHelp.png"},
        {&Res::programsplash, "programsplash.jpg", "programsplash.png"},
        {&Res::programbanner, "programbanner.jpg", "programbanner.png"},
        {&Res::Women_4, "Women_4.png", "women_4.png"},
        {&Res::Stamp07th, "Stamp07th.png", "Stamp7th.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // The look-alike is written first; a null result shows the accessor does not fall back to
        // it.
        writePicture(c.notThis, redBlue());
        EXPECT_EQ(c.get(), nullptr);
        writePicture(c.file, redBlue());
        QImage *image = c.get();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), QSize(3, 2));
    }
}

TEST_F(Catalogue, LookAlikeItemsAreDifferentPictures)
{
    // In each pair the second name is the first with a trailing 1, so both must be separate items
    // with separate files.
    const std::pair<const char *, const char *> pairs[] = {
        {"v_1_0907", "v_1_09071"}, {"v_1_0709", "v_1_07091"},
        {"v_1_0201", "v_1_02011"}, {"v_1_0201Mask", "v_1_0201Mask1"},
    };
    for (const auto &[a, b] : pairs) {
        SCOPED_TRACE(a);
        // pictureNamed gives null for a name missing from the table; the assertion stops before
        // either pointer is used.
        const PictureItem *pa = pictureNamed(a), *pb = pictureNamed(b);
        ASSERT_TRUE(pa && pb);
        // Sizes of 1x1 and 2x2 tell the two loaded pictures apart.
        writePicture(QByteArray(a) + ".png", filled(1, 1, kRed));
        writePicture(QByteArray(b) + ".png", filled(2, 2, kBlue));
        ASSERT_TRUE(pa->get() && pb->get());
        EXPECT_NE(pa->get(), pb->get());
        EXPECT_EQ(pa->get()->size(), QSize(1, 1));
        EXPECT_EQ(pb->get()->size(), QSize(2, 2));
    }
}

// ---- Pictures with a mask ----

// Each masked picture and the mask file it takes, as the catalogue lists them.
TEST_F(Catalogue, MaskedPicturesTakeTheirOwnMaskFile)
{
    // A mask name is not always the picture name plus Mask: v_1_07091 takes v_1_0709Mask and
    // v_1_05012 takes v_1_0501Mask1.
    const std::pair<const char *, const char *> pairs[] = {
        {"v_1_02011", "v_1_0201Mask1"}, {"v_1_03101", "v_1_0310Mask1"},
        {"v_1_10091", "v_1_1009Mask1"}, {"v_1_07091", "v_1_0709Mask"},
        {"v_1_0801", "v_1_0801Mask"}, {"ColorWheel", "ColorWheelMask"},
        {"paintbucket32", "paintbucket32Mask"}, {"size2", "size2Mask"},
        {"v_1_1007", "v_1_1007Mask"}, {"v_1_09071", "v_1_0907Mask"},
        {"v_1_0201", "v_1_0201Mask"}, {"v_1_0402", "v_1_0402Mask"},
        {"v_1_05012", "v_1_0501Mask1"}, {"Stamp01", "Stamp01Mask"},
        {"Stamp02", "Stamp02Mask"}, {"Stamp03", "Stamp03Mask"}, {"Stamp04", "Stamp04Mask"},
        {"Stamp05", "Stamp05Mask"}, {"Stamp06", "Stamp06Mask"}, {"Stamp07", "Stamp07Mask"},
        {"Stamp08", "Stamp08Mask"}, {"Stamp09", "Stamp09Mask"},
    };
    // A 2x1 mask, black then white.
    const QImage mask = greys({{0, 255}});
    for (const auto &[name, maskName] : pairs) {
        SCOPED_TRACE(name);
        // Only this pair's mask file exists and no mask is held, so a wrong
        // pairing finds no mask.
        restart();
        const QByteArray maskFile = QByteArray(maskName) + ".png";
        const PictureItem *p = pictureNamed(name);
        ASSERT_NE(p, nullptr);
        // The picture is 2x1 like the mask, so each mask pixel falls on exactly one picture pixel.
        writePicture(p->file, filled(2, 1, kRed));
        writePicture(maskFile, mask);
        QImage *image = p->get();
        ASSERT_NE(image, nullptr);
        // Black shows the first pixel fully (255) and white hides the second (0).
        EXPECT_EQ(alphas(*image), (std::vector<int>{255, 0}));
        EXPECT_EQ(image->pixel(1, 0) & RGB_MASK, kRed & RGB_MASK);  // hidden, not recoloured
        // The mask came through the mask item's own accessor and is kept there.
        ASSERT_NE(p->mask, nullptr);
        EXPECT_NE(p->mask(), nullptr);
        // Removing this mask keeps the next pair from finding it.
        remove(maskFile);
    }
    // v_1_03081 is read from "v_1_0308.png" and takes "v_1_0308Mask1.png".
    writePicture("v_1_0308.png", filled(2, 1, kRed));
    writePicture("v_1_0308Mask1.png", mask);
    // The alpha check proves the mask was matched to the file v_1_03081 actually reads.
    ASSERT_NE(Res::v_1_03081(), nullptr);
    EXPECT_EQ(alphas(*Res::v_1_03081()), (std::vector<int>{255, 0}));
}

TEST_F(Catalogue, PlainPicturesGetNoMaskDrawn)
{
    // A mask file beside a plain picture is not used.
    for (const PictureItem &p : kPictures) {
        // Masked pictures are covered by the test above.
        if (p.mask)
            continue;
        SCOPED_TRACE(p.name);
        writePicture(p.file, filled(2, 1, kRed));
        // The extra file is all white and named like a masked picture's mask, so if it were
        // applied the picture would gain alpha.
        writePicture(QByteArray(p.name) + "Mask.png", greys({{255, 255}}));
        QImage *image = p.get();
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->hasAlphaChannel());
    }
    // Stamp10 to Stamp40 must each be in the table, since the result of pictureNamed is
    // dereferenced.
    for (int n = 10; n <= 40; ++n)
        EXPECT_EQ(pictureNamed(QStringLiteral("Stamp%1").arg(n))->mask, nullptr) << n;
}

TEST_F(Catalogue, MaskGreysSetHowMuchOfThePictureShows)
{
    // Greys 0, 64, 128 and 255, plus a fifth pixel made transparent below.
    QImage mask = greys({{0, 64, 128, 255, 0}});
    mask = mask.convertToFormat(QImage::Format_ARGB32);
    mask.setPixel(4, 0, qRgba(0, 0, 0, 0));  // a transparent part of the mask picture
    writePicture("Stamp03.png", filled(5, 1, kRed));
    writePicture("Stamp03Mask.png", mask);
    QImage *stamp = Res::Stamp03();
    ASSERT_NE(stamp, nullptr);
    // The result is ARGB32 although the red picture had no alpha; alpha is 255 minus the grey, so
    // 64 gives 191 and 128 gives 127.
    EXPECT_EQ(stamp->format(), QImage::Format_ARGB32);
    // Black lets the stamp through, white hides it; drawing a transparent
    // pixel leaves the mask as it was (opaque).
    EXPECT_EQ(alphas(*stamp), (std::vector<int>{255, 191, 127, 0, 255}));
    // Every pixel stays red; only alpha changes.
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(stamp->pixel(x, 0) & RGB_MASK, kRed & RGB_MASK) << x;
}

TEST_F(Catalogue, MaskIsNeitherScaledNorMoved)
{
    // A 3x2 picture under a white 2x1 mask gets alpha 0 at (0,0) and (1,0) and keeps 255
    // elsewhere; a 4x3 mask on 2x2 is clipped and hides all; a 3x1 mask hides only the top row.
    struct Case {
        const char *what;
        QSize picture, mask;
        std::vector<int> alpha;  // of the picture, row by row
    } cases[] = {
        {"smaller mask covers the top-left part", {3, 2}, {2, 1}, {0, 0, 255, 255, 255, 255}},
        {"larger mask is cut at the edges", {2, 2}, {4, 3}, {0, 0, 0, 0}},
        {"wider but shorter mask", {2, 2}, {3, 1}, {0, 0, 255, 255}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A restart between cases makes ColorWheel and its mask load again at this case's sizes.
        restart();
        writePicture("ColorWheel.png", filled(c.picture.width(), c.picture.height(), kRed));
        // A white mask hides each pixel it covers, so alpha 0 marks exactly the covered area.
        writePicture("ColorWheelMask.png", filled(c.mask.width(), c.mask.height(), 0xFFFFFFFF));
        QImage *wheel = Res::ColorWheel();
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->size(), c.picture);
        EXPECT_EQ(alphas(*wheel), c.alpha);
        ASSERT_NE(Res::ColorWheelMask(), nullptr);
        EXPECT_EQ(Res::ColorWheelMask()->size(), c.mask);  // the mask item itself stays whole
    }
}

TEST_F(Catalogue, MaskIsDrawnOnceWithTheSharedMaskItem)
{
    writePicture("Stamp05.png", filled(2, 1, kRed));
    writePicture("Stamp05Mask.png", greys({{0, 255}}));
    QImage *stamp = Res::Stamp05();
    ASSERT_NE(stamp, nullptr);
    // The mask file is removed straight after the stamp loads, to show the mask item was filled by
    // that load.
    remove("Stamp05Mask.png");
    QImage *mask = Res::Stamp05Mask();
    ASSERT_NE(mask, nullptr);  // loaded with the stamp, not read again

    // Later changes by users are not undone by a second call.
    mask->fill(qRgb(128, 128, 128));
    // The mask is now grey and the hidden pixel is opaque again; alphas of 255, 255 show the stamp
    // is not masked a second time.
    stamp->setPixel(1, 0, qRgba(255, 0, 0, 255));
    EXPECT_EQ(Res::Stamp05(), stamp);
    EXPECT_EQ(alphas(*Res::Stamp05()), (std::vector<int>{255, 255}));
    EXPECT_EQ(Res::Stamp05Mask(), mask);
}

TEST_F(Catalogue, MissingMaskLeavesThePictureWhole)
{
    writePicture("v_1_0402.png", filled(2, 2, kRed));
    QImage *song = Res::v_1_0402();
    ASSERT_NE(song, nullptr);
    // Even with no mask, a masked picture comes back as ARGB32 with every pixel opaque.
    EXPECT_EQ(song->format(), QImage::Format_ARGB32);
    EXPECT_EQ(alphas(*song), (std::vector<int>{255, 255, 255, 255}));

    // The mask item is a picture of its own, so it is found once it appears;
    // the picture already loaded keeps the mask it was given.
    writePicture("v_1_0402Mask.png", filled(2, 2, 0xFFFFFFFF));
    EXPECT_NE(Res::v_1_0402Mask(), nullptr);
    EXPECT_EQ(alphas(*Res::v_1_0402()), (std::vector<int>{255, 255, 255, 255}));
}

TEST_F(Catalogue, JpegPicturesLoad)
{
    writePicture("programsplash.jpg", filled(48, 32, 0xFF808080));
    QImage *splash = Res::programsplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->size(), QSize(48, 32));
    // A JPEG picture comes back as RGB32, with no alpha channel.
    EXPECT_EQ(splash->format(), QImage::Format_RGB32);
}

// ---- Texts and built-in books ----

TEST_F(Catalogue, EveryTextIsReadOncePerRun)
{
    makeFolder();
    for (const TextItem &t : kTexts) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(t.get().isEmpty());
        write(t.file, QByteArray("first ") + t.name);
        EXPECT_TRUE(t.get().isEmpty());  // missing at the first call: empty all run
    }
    // A new run forgets the misses, so the files written in the first loop are read now.
    restart();
    for (const TextItem &t : kTexts) {
        SCOPED_TRACE(t.name);
        const QByteArray first = t.get();
        EXPECT_EQ(first, QByteArray("first ") + t.name);
        // Overwriting the file shows the next call returns the bytes already kept.
        write(t.file, "second");
        const QByteArray again = t.get();
        EXPECT_EQ(again, first);                        // not read again
        EXPECT_EQ(again.constData(), first.constData());  // the same bytes, shared
    }
}

TEST_F(Catalogue, TextsKeepEveryByteAsStored)
{
    // All 256 byte values, mixed line endings, an embedded NUL and a UTF-8 byte-order mark, so any
    // decoding, line-ending change or stop at NUL would alter the result.
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    bytes += QByteArray("\r\n\n\r\r\0end", 9);
    bytes = QByteArray("\xEF\xBB\xBF", 3) + bytes + bytes;  // a byte-order mark stays too
    // A book (.cb) and a text (.txt) go through the same raw read.
    write("CBSpace.cb", bytes);
    write("installagreement.txt", bytes);
    EXPECT_EQ(Res::CBSpace(), bytes);
    EXPECT_EQ(Res::installagreement(), bytes);
    EXPECT_EQ(Res::CBSpace().size(), bytes.size());
}

TEST_F(Catalogue, AnEmptyTextFileReadsLikeAMissingOne)
{
    write("HelpEN.txt", "");
    // An empty file counts as missing and, like a missing one, is not read again this run.
    EXPECT_TRUE(Res::HelpEN().isEmpty());
    write("HelpEN.txt", "later");
    EXPECT_TRUE(Res::HelpEN().isEmpty());
}

TEST_F(Catalogue, BooksAreReadUnderTheirOwnLetterCase)
{
    // These names differ from the item's file only in letter case, and the accessors must not read
    // them.
    write("CBFoodDrink.cb", "wrong case");
    write("CBStainedGlass.cb", "wrong case");
    EXPECT_TRUE(Res::CBFooddrink().isEmpty());
    EXPECT_TRUE(Res::CBStainedglass().isEmpty());
    // Forgets the misses recorded above, so the correctly named files are read.
    restart();
    write("CBFooddrink.cb", "food");
    write("CBStainedglass.cb", "glass");
    EXPECT_EQ(Res::CBFooddrink(), "food");
    EXPECT_EQ(Res::CBStainedglass(), "glass");
}

// ---- Sounds ----

TEST_F(Catalogue, EverySoundIsOpenedOncePerRun)
{
    makeFolder();
    for (const SoundItem &s : kSounds) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.get(), nullptr);
        write(s.file, wavFile());
        EXPECT_EQ(s.get(), nullptr);  // missing at the first call: none all run
    }
    restart();
    for (const SoundItem &s : kSounds) {
        SCOPED_TRACE(s.name);
        Sound *sound = s.get();
        ASSERT_NE(sound, nullptr);
        // The sound keeps the path it was opened from: the item's file inside the resources
        // folder.
        EXPECT_EQ(QFileInfo(sound->path()).fileName(), s.file);
        EXPECT_TRUE(sound->path().startsWith(Folders::instance().resources()));
        remove(s.file);
        // The file is gone, yet the same object comes back: once opened, the sound is held.
        EXPECT_EQ(s.get(), sound);
    }
}

TEST_F(Catalogue, ASoundFileThatIsNoWavStaysMissing)
{
    // A file that does not parse as WAV also uses up the run's one attempt, so the valid file
    // written next is ignored.
    write("noteEb2.wav", "ID3 this is an mp3");
    EXPECT_EQ(Res::noteEb2(), nullptr);
    write("noteEb2.wav", wavFile());
    EXPECT_EQ(Res::noteEb2(), nullptr);
}

// ---- Cursors ----

class Cursors : public Catalogue {
protected:
    // Cursors are read from a cursors folder beside Resources, given through the testing hook
    // before any cursor is asked for.
    void SetUp() override
    {
        Catalogue::SetUp();
        QDir().mkpath(dir.filePath("cursors"));
        Res::testing::setCursorFolder(dir.filePath("cursors"));
    }
    void writeCursor(int number) const
    {
        // Cursor files are named by number, matching the number field of the cursor table.
        dir.write(QStringLiteral("cursors/%1.png").arg(number), encoded(filled(32, 32, kRed, QImage::Format_ARGB32), "c.png"));
    }
    void removeCursor(int number) const { QFile::remove(dir.filePath(QStringLiteral("cursors/%1.png").arg(number))); }
};

TEST_F(Cursors, EachToolCursorIsRetriedUntilFoundThenKept)
{
    struct Case {
        QCursor *(*get)();
        int number;
        QPoint hotSpot;
    } cases[] = {
        {&Res::XMLcursorStamp, 168, {16, 16}},   // the middle of the stamp
        {&Res::XMLcursorBucket, 169, {3, 28}},   // where the paint pours out
        {&Res::XMLcursorCrayon, 170, {2, 29}},   // the crayon's tip
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        // Two misses in a row: cursors, like pictures, are tried again while missing.
        EXPECT_EQ(c.get(), nullptr);
        EXPECT_EQ(c.get(), nullptr);
        writeCursor(c.number);
        QCursor *cursor = c.get();
        ASSERT_NE(cursor, nullptr);
        // All test cursors are the same red square, so the hot spot must come from the accessor,
        // not from the file.
        EXPECT_EQ(cursor->hotSpot(), c.hotSpot);
        EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32));
        removeCursor(c.number);
        EXPECT_EQ(c.get(), cursor);  // not taken again
    }
}

// ---- Shut-down release ----

TEST_F(Cursors, ReleaseEmptiesTextsSoundsAndCursorsAndKeepsPictures)
{
    Res::releaseAll();  // nothing loaded yet: changes nothing

    // Every item of every kind gets a file, so every accessor loads before the release.
    for (const PictureItem &p : kPictures)
        writePicture(p.file, filled(1, 1, kRed));
    for (const SoundItem &s : kSounds)
        write(s.file, wavFile());
    for (const TextItem &t : kTexts)
        write(t.file, "text");
    for (const CursorItem &c : kCursors)
        writeCursor(c.number);

    // Picture pointers are recorded to show that each accessor returns the very same object after
    // release.
    std::vector<QImage *> pictures;
    for (const PictureItem &p : kPictures)
        pictures.push_back(p.get());
    for (const SoundItem &s : kSounds)
        ASSERT_NE(s.get(), nullptr) << s.name;
    for (const TextItem &t : kTexts)
        ASSERT_EQ(t.get(), "text") << t.name;
    for (const CursorItem &c : kCursors)
        ASSERT_NE(c.get(), nullptr) << c.name;

    Res::releaseAll();

    for (const CursorItem &c : kCursors)
        removeCursor(c.number);  // so a call shows whether the cursor is still held
    // Picture files still exist, so the pointer comparison is what shows the picture was kept, not
    // loaded again.
    for (size_t i = 0; i < std::size(kPictures); ++i)
        EXPECT_EQ(kPictures[i].get(), pictures[i]) << kPictures[i].name;
    // Their files are still present, yet after release these accessors give nothing instead of
    // reading again.
    for (const SoundItem &s : kSounds)
        EXPECT_EQ(s.get(), nullptr) << s.name;
    for (const TextItem &t : kTexts)
        EXPECT_TRUE(t.get().isEmpty()) << t.name;
    for (const CursorItem &c : kCursors)
        EXPECT_EQ(c.get(), nullptr) << c.name;
}

TEST(Items, CatalogueHoldsEveryItemOnceByKind)
{
    // Items are counted by kind; names and files must be unique, and an item with a null file is
    // only name-checked.
    std::map<Res::Kind, int> count;
    std::set<std::string> names, files;
    for (const Res::ItemInfo &item : Res::items()) {
        ++count[item.kind];
        EXPECT_TRUE(names.insert(item.name).second) << item.name;
        if (item.file) {
            EXPECT_TRUE(files.insert(item.file).second) << item.file;
        }
    }
    // 25 plain window, menu, toolbar and panel pictures and their 14 masks,
    // 31 plain stamps, 40 stamp masks and 40 thumbnails; 14 + 9 masked.
    EXPECT_EQ(count[Res::Kind::Picture], 25 + 14 + 31 + 40 + 40);
    // The Picture count above sums to 150; masked pictures number 23.
    EXPECT_EQ(count[Res::Kind::MaskedPicture], 14 + 9);
    EXPECT_EQ(count[Res::Kind::Sound], 21);
    EXPECT_EQ(count[Res::Kind::Text], 2 + 15);
    EXPECT_EQ(count[Res::Kind::Cursor], 3);
}

TEST(Release, OrderIsTextsThenSoundsThenBooksThenCursorsEachItemOnce)
{
    const auto order = Res::releaseOrder();
    std::set<std::string> released, expected;
    for (const Res::ItemInfo *item : order)
        EXPECT_TRUE(released.insert(item->name).second) << item->name << " released twice";
    // Expected is every item that is not a picture: 21 sounds, 17 texts and books and 3 cursors,
    // 41 in all.
    for (const Res::ItemInfo &item : Res::items()) {
        if (item.kind != Res::Kind::Picture && item.kind != Res::Kind::MaskedPicture)
            expected.insert(item.name);
    }
    EXPECT_EQ(released, expected);
    ASSERT_EQ(order.size(), 41u);

    // Ranks texts 0, sounds 1, books (.cb texts) 2 and cursors 3; the loop below requires the rank
    // never to fall.
    auto group = [](const Res::ItemInfo *item) {
        if (item->kind == Res::Kind::Text)
            return QByteArray(item->file).endsWith(".cb") ? 2 : 0;
        return item->kind == Res::Kind::Sound ? 1 : 3;
    };
    EXPECT_STREQ(order[0]->name, "HelpEN");
    EXPECT_STREQ(order[1]->name, "installagreement");
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LE(group(order[i - 1]), group(order[i])) << order[i]->name;
    // After the 2 texts, index 2 is the first sound; 2 + 21 = 23 is the first book; 23 + 15 = 38
    // is the first cursor.
    EXPECT_STREQ(order[2]->name, "noteGb");
    EXPECT_STREQ(order[23]->name, "CBCute");
    EXPECT_STREQ(order[38]->name, "XMLcursorStamp");
    EXPECT_STREQ(order.back()->name, "XMLcursorCrayon");
}

} // namespace

TEST_F(Catalogue, SpecialFilesInPlaceOfItemsReadAsMissing)
{
    // A link to a device or a pipe where a text, book, sound or picture should
    // be neither blocks nor aborts: the item is simply not there.
    makeFolder();
    const auto resource = [&](const char *file) { return dir.filePath(QStringLiteral("Resources/") + file); };
    // Reading /dev/zero to its end never finishes, yet the item must still come back empty.
    ASSERT_TRUE(QFile::link("/dev/zero", resource("HelpEN.txt")));
    ASSERT_TRUE(QFile::link("/dev/zero", resource("CBSpace.cb")));
    // Opening a FIFO with no writer for reading blocks; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(resource("installagreement.txt")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(resource(kSounds[0].file)).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(resource(kPictures[0].file)).constData(), 0600), 0);
    EXPECT_TRUE(Res::HelpEN().isEmpty());
    EXPECT_TRUE(Res::CBSpace().isEmpty());
    EXPECT_TRUE(Res::installagreement().isEmpty());
    EXPECT_EQ(kSounds[0].get(), nullptr);
    EXPECT_EQ(kPictures[0].get(), nullptr);
}
