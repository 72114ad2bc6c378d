// The shipped content in <build>/Resources and the compiled-in cursors: every
// item loads through its own accessor, with the kind and size its users expect.
// A group none of whose files is there yet is skipped, not failed (unless the
// build asks for the content), so the catalogue can be built before its art.
#include "BookFile.h"
#include "Folders.h"
#include "ItemTables.h"
#include "Resources.h"
#include "ResourcesTesting.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Uses the build's shipped-content folder directly instead of a temporary root, and empties caches
// around each test.
class Shipped : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().setResources(QStringLiteral(CB_RESOURCES_DIR));
        Res::testing::forgetEverything();
    }
    void TearDown() override
    {
        Res::testing::forgetEverything();
        Folders::instance().reset();
    }

    static QString folder() { return QStringLiteral(CB_RESOURCES_DIR); }
    static bool exists(const char *file) { return QFileInfo::exists(QDir(folder()).filePath(file)); }

    // Skips the test when none of the group's files is there.
    template <typename Items, typename File>
    static bool absent(const Items &items, File file)
    {
        // One present file is enough to run the test; when all are missing,
        // CB_REQUIRE_SHIPPED_CONTENT makes the test run and fail instead of skip.
        for (const auto &item : items) {
            if (exists(file(item)))
                return false;
        }
        return !CB_REQUIRE_SHIPPED_CONTENT;
    }
};

// Works for any item table with a file field; GTEST_SKIP returns from the test body.
#define SKIP_IF_ABSENT(items, what)                                                  \
    if (absent(items, [](const auto &i) { return i.file; }))                         \
    GTEST_SKIP() << "no " what " in " << qPrintable(folder()) << " yet"

// Stamps, stamp masks and stamp thumbnails all start with Stamp; every other picture counts as an
// interface picture.
bool isStampItem(const PictureItem &p) { return QByteArray(p.name).startsWith("Stamp"); }

// The pixel size of each interface picture, from the control that shows it.
// A mask has the size of its picture.
std::map<QByteArray, QSize> interfaceSizes()
{
    std::map<QByteArray, QSize> sizes;
    auto set = [&](QSize size, std::initializer_list<const char *> names) {
        for (const char *n : names)
            sizes[n] = size;
    };
    set({480, 320}, {"programsplash"});
    set({501, 73}, {"programbanner"});
    set({16, 16}, {"SymbolInformation", "SymbolHelp",  // About rows and menu icons
                   "v_1_02011", "v_1_0904", "v_1_03101", "v_1_10091", "v_1_0907", "v_1_0709",
                   "v_1_0608", "v_1_0610", "v_1_0609", "v_1_0809", "v_1_0413"});
    set({32, 32}, {"v_1_07091", "v_1_0801", "ColorWheel", "paintbucket32", "crayonbox32",  // toolbar
                   "size2", "v_1_1007", "v_1_09071", "v_1_0201", "v_1_03081",
                   "size0", "size1", "size3", "size4"});  // brush-size buttons
    set({48, 48}, {"v_1_0402", "v_1_05012", "Cloudy", "teapot48", "Women_4", "mouse48", "cow48",
                   "smile48"});  // song buttons
    set({100, 200}, {"Crayon", "CrayonMultiply"});
    // Masks of interface pictures take their picture's size; stamps are left out because their
    // sizes are fixed in their own test.
    for (const PictureItem &p : kPictures) {
        if (p.mask && !isStampItem(p)) {
            for (const PictureItem &m : kPictures) {
                // The mask item is found by matching accessor pointers, because the table stores
                // the mask's accessor, not its name.
                if (m.get == p.mask)
                    sizes[m.name] = sizes[p.name];
            }
        }
    }
    return sizes;
}

// A masked picture must come back with alpha, a mask item must be all grey, and a second call must
// return the same pointer.
void checkPicture(const PictureItem &p, QSize size, const std::set<QImage *(*)()> &masks)
{
    SCOPED_TRACE(p.name);
    QImage *image = p.get();
    ASSERT_NE(image, nullptr) << p.file << " does not load as a picture";
    EXPECT_EQ(image->size(), size) << p.file;
    if (p.mask) {
        EXPECT_TRUE(image->hasAlphaChannel()) << p.file << " got no mask";
    }
    if (masks.count(p.get)) {
        EXPECT_TRUE(image->allGray()) << p.file << " is a mask but not grey";
    }
    EXPECT_EQ(p.get(), image);
}

// With stamps true, every name ending in Mask counts too, catching stamp masks no masked picture
// points to.
std::set<QImage *(*)()> maskAccessors(bool stamps)
{
    std::set<QImage *(*)()> masks;
    for (const PictureItem &p : kPictures) {
        if (p.mask)
            masks.insert(p.mask);
        if (stamps && QByteArray(p.name).endsWith("Mask"))
            masks.insert(p.get);  // Stamp10Mask and on belong to plain stamps
    }
    return masks;
}

TEST_F(Shipped, InterfacePicturesLoadInTheirSizes)
{
    std::vector<PictureItem> items;
    for (const PictureItem &p : kPictures) {
        if (!isStampItem(p))
            items.push_back(p);
    }
    SKIP_IF_ABSENT(items, "interface pictures");
    const auto sizes = interfaceSizes();
    const auto masks = maskAccessors(false);
    // 53 = 25 plain pictures, 14 masks and 14 masked pictures.
    EXPECT_EQ(items.size(), 53u);
    for (const PictureItem &p : items) {
        ASSERT_TRUE(sizes.count(p.name)) << p.name << " has no expected size";
        checkPicture(p, sizes.at(p.name), masks);
    }
}

TEST_F(Shipped, StampsMasksAndThumbnailsLoadInTheirSizes)
{
    std::vector<PictureItem> items;
    for (const PictureItem &p : kPictures) {
        if (isStampItem(p))
            items.push_back(p);
    }
    SKIP_IF_ABSENT(items, "stamps");
    // 120 = 31 plain stamps, 9 masked stamps, 40 stamp masks and 40 thumbnails.
    EXPECT_EQ(items.size(), 120u);
    const auto masks = maskAccessors(true);
    for (const PictureItem &p : items) {
        // Thumbnails such as Stamp07th end in th and are 32x32; every other stamp item is 128x128.
        const bool thumbnail = QByteArray(p.name).endsWith("th");
        checkPicture(p, thumbnail ? QSize(32, 32) : QSize(128, 128), masks);
    }
}

TEST_F(Shipped, NoteSoundsAre16BitMonoPcmAt44100)
{
    SKIP_IF_ABSENT(kSounds, "note sounds");
    for (const SoundItem &s : kSounds) {
        SCOPED_TRACE(s.name);
        Sound *sound = s.get();
        ASSERT_NE(sound, nullptr) << s.file << " does not load as a WAV file";
        EXPECT_EQ(sound->format(), Sound::Pcm);
        EXPECT_EQ(sound->bitsPerSample(), 16);
        EXPECT_EQ(sound->sampleRate(), 44100);
        EXPECT_EQ(sound->channels(), 1);
        EXPECT_GT(sound->dataBytes(), 0);
        EXPECT_EQ(s.get(), sound);
    }
}

TEST_F(Shipped, TextsAreThere)
{
    std::vector<TextItem> texts;
    for (const TextItem &t : kTexts) {
        // The extension splits the text table: .txt gives the 2 texts and .cb the 15 books.
        if (QByteArray(t.file).endsWith(".txt"))
            texts.push_back(t);
    }
    SKIP_IF_ABSENT(texts, "texts");
    EXPECT_EQ(texts.size(), 2u);
    for (const TextItem &t : texts)
        EXPECT_FALSE(t.get().isEmpty()) << t.file;
}

TEST_F(Shipped, BuiltInBooksAreWholeBooks)
{
    std::vector<TextItem> books;
    for (const TextItem &t : kTexts) {
        if (QByteArray(t.file).endsWith(".cb"))
            books.push_back(t);
    }
    SKIP_IF_ABSENT(books, "built-in books");
    EXPECT_EQ(books.size(), 15u);
    for (const TextItem &b : books) {
        SCOPED_TRACE(b.file);
        const QByteArray bytes = b.get();
        ASSERT_FALSE(bytes.isEmpty());
        // A book must parse both ways, with a page count equal to the pages found and every page
        // and the thumbnail decoding as images.
        const auto header = BookFile::readHeader(bytes);
        const auto pages = BookFile::readPages(bytes);
        ASSERT_TRUE(header && pages) << "not a book file";
        EXPECT_FALSE(header->name.isEmpty());
        EXPECT_GE(header->pageCount, 1);
        EXPECT_EQ(pages->size(), header->pageCount);
        EXPECT_FALSE(QImage::fromData(header->thumbnail).isNull()) << "thumbnail";
        for (qsizetype i = 0; i < pages->size(); ++i)
            EXPECT_FALSE(QImage::fromData(pages->at(i)).isNull()) << "page " << i + 1;
    }
}

TEST_F(Shipped, ToolCursorsAreCompiledInWithTheirHotSpots)
{
    // Cursors are compiled in, so a build flag decides whether they exist, not files in the
    // folder.
    if (!CB_HAVE_CURSOR_RESOURCES && !CB_REQUIRE_SHIPPED_CONTENT)
        GTEST_SKIP() << "built without content/cursors/168.png, 169.png, 170.png";
    struct Case {
        QCursor *(*get)();
        QPoint hotSpot;
    } cases[] = {
        {&Res::XMLcursorStamp, {16, 16}},
        {&Res::XMLcursorBucket, {3, 28}},
        {&Res::XMLcursorCrayon, {2, 29}},
    };
    for (const Case &c : cases) {
        QCursor *cursor = c.get();
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32));
        EXPECT_TRUE(cursor->pixmap().hasAlphaChannel());
        EXPECT_EQ(cursor->hotSpot(), c.hotSpot);
        EXPECT_EQ(c.get(), cursor);
    }
}

// A file under any other name is one no accessor will ever read: most likely
// a misspelt item.
TEST_F(Shipped, ResourcesHoldOnlyCatalogueFiles)
{
    // Only files are listed, so subfolders are not checked.
    const QStringList present = QDir(folder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    if (present.isEmpty() && !CB_REQUIRE_SHIPPED_CONTENT)
        GTEST_SKIP() << "no shipped content in " << qPrintable(folder()) << " yet";
    std::set<QString> known;
    // Items with no file are skipped, so only real file names count as known.
    for (const Res::ItemInfo &item : Res::items()) {
        if (item.file)
            known.insert(QString::fromLatin1(item.file));
    }
    for (const QString &file : present)
        EXPECT_TRUE(known.count(file)) << qPrintable(file) << " is no catalogue item's file";
}

} // namespace
