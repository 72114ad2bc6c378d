// The crayon stroke, the stamps and the note sounds, on small pictures.
#include "Brush.h"
#include "Filler.h"
#include "Folders.h"
#include "Resources.h"
#include "ResourcesTesting.h"
#include "Songs.h"
#include "Sound.h"
#include "Stamps.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Opaque bit left out; isRed masks the alpha byte off before comparing, so this matches any red
// pixel regardless of alpha.
constexpr QRgb kRed = 0xFF0000;

// Each test passes a page and a copy of it made before painting, so painting reads from an image
// that does not change under it.
QImage white(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool isRed(const QImage &image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFF) == kRed;
}

// Each case paints the start point on its own, as a press would, then strokes to the end point in
// one call. This checks that the stroke fills the space between two far-apart points.
TEST(Brush, AFastDragDrawsAStrokeWithoutGaps)
{
    struct Case {
        QPoint from, to;
        int radius;
    };
    const Case cases[] = {
        {{10, 50}, {190, 50}, 5},   // one long horizontal jump
        {{10, 10}, {190, 90}, 5},   // diagonal
        {{100, 95}, {100, 5}, 1},   // thinnest brush, upward
        {{0, 0}, {199, 99}, 20},
        {{-30, 40}, {230, 60}, 10}, // beyond both edges of the page
    };
    for (const Case &c : cases) {
        Filler filler;
        QImage page = white(200, 100);
        const QImage source = page.copy();
        filler.Paint(c.from.x(), c.from.y(), kRed, page, source, c.radius);
        const QRect changed =
            Brush::paintStroke(filler, c.from, c.to, kRed, page, source, c.radius);
        // Every point of the segment, and every point within most of the
        // radius of it, is coloured.
        const QPointF d = c.to - c.from;
        const double len = std::hypot(d.x(), d.y());
        // Unit normal to the segment. len is never zero because no case has from equal to to.
        const QPointF n(-d.y() / len, d.x() / len);
        // Sampled points are rounded to pixels: allow for that at the band's edge.
        const double band = std::max(0.0, c.radius * 0.9 - 1);
        for (double t = 0; t <= len; t += 0.5) {
            for (double s = -band; s <= band + 1e-9; s += 0.5) {
                const QPointF p = QPointF(c.from) + d * (t / len) + n * s;
                const int x = int(std::lround(p.x())), y = int(std::lround(p.y()));
                // Samples outside the page are skipped, so the edge-crossing case checks only its
                // visible part.
                if (!page.rect().contains(x, y))
                    continue;
                ASSERT_TRUE(isRed(page, x, y))
                    << "gap at " << x << "," << y << " radius " << c.radius;
                // The returned rectangle must cover every coloured sample.
                ASSERT_TRUE(changed.contains(x, y));
            }
        }
    }
}

// The stroke runs along row 20 with radius 3, so red may appear only in rows 17 to 23. Columns
// past the ends are not constrained.
TEST(Brush, NothingBeyondTheRadiusChanges)
{
    Filler filler;
    QImage page = white(100, 40);
    const QImage source = page.copy();
    Brush::paintStroke(filler, {10, 20}, {90, 20}, kRed, page, source, 3);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_TRUE(std::abs(y - 20) <= 3 || !isRed(page, x, y)) << x << "," << y;
}

QImage square(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The mask sets opacity: black gives 255, white gives 0, and grey 128 gives about 127. The mask is
// one row of a four-row stamp.
TEST(Stamps, MaskLetsBlackThroughAndHidesWhite)
{
    QImage stamp = square(4, kRed);
    QImage mask(4, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    mask.setPixel(1, 0, qRgb(255, 255, 255));
    mask.setPixel(2, 0, qRgb(128, 128, 128));
    mask.setPixel(3, 0, qRgb(0, 0, 0));
    const QImage masked = Stamps::withMask(stamp, mask);
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(masked.pixel(1, 0)), 0);
    EXPECT_NEAR(qAlpha(masked.pixel(2, 0)), 127, 1);
    // Rows the mask does not cover keep the stamp's own opacity.
    EXPECT_EQ(qAlpha(masked.pixel(1, 2)), 255);
}

// The prepared size scales the stamp to 64, 128 or 256 for sizes 0, 1 and 2, keeping its aspect.
// For example, 100x200 at size 2 becomes 128x256. The corner is the click minus half that size,
// whatever the stamp's shape: 300-32=268, 300-64=236, 300-128=172.
TEST(Stamps, SizesAndCorners)
{
    struct Case {
        QSize stamp;
        int size;
        QSize prepared;
        QPoint corner; // for a click at (300, 300)
    };
    const Case cases[] = {
        {{128, 128}, 0, {64, 64}, {268, 268}},
        {{128, 128}, 1, {128, 128}, {236, 236}},
        {{128, 128}, 2, {256, 256}, {172, 172}},
        {{128, 64}, 0, {64, 32}, {268, 268}},   // wider than tall: 64 wide
        {{100, 200}, 2, {128, 256}, {172, 172}},
        {{128, 128}, 7, {128, 128}, {236, 236}}, // an unknown size is the own size
    };
    for (const Case &c : cases) {
        QImage stamp(c.stamp, QImage::Format_RGB32);
        stamp.fill(kRed);
        QImage mask(c.stamp, QImage::Format_RGB32);
        mask.fill(Qt::black);
        const QImage prepared = Stamps::prepare(stamp, mask, c.size);
        EXPECT_EQ(prepared.size(), c.prepared) << c.size;
        EXPECT_EQ(Stamps::corner({300, 300}, c.size), c.corner) << c.size;
        EXPECT_TRUE(prepared.hasAlphaChannel());
    }
    // An empty stamp and mask give a null image.
    EXPECT_TRUE(Stamps::prepare(QImage(), QImage(), 1).isNull());
}

TEST(Stamps, DrawnThroughTheMaskAndCutAtThePageEdge)
{
    QImage stamp = square(4, kRed);
    QImage mask = square(4, 0x000000);
    mask.setPixel(1, 1, qRgb(255, 255, 255)); // one hidden pixel
    const QImage prepared = Stamps::prepare(stamp, mask, 1);
    QImage page = white(6, 6);
    // The prepared image is placed with its top-left at (3,3). On a 6x6 page only a 3x3 part fits,
    // and the returned rectangle is clipped to it.
    const QRect changed = Stamps::draw(page, prepared, {3, 3});
    EXPECT_EQ(changed, QRect(3, 3, 3, 3));
    EXPECT_TRUE(isRed(page, 3, 3));
    EXPECT_TRUE(isRed(page, 5, 5));
    EXPECT_FALSE(isRed(page, 4, 4)) << "the masked-out pixel keeps the page";
    EXPECT_FALSE(isRed(page, 2, 2));
    EXPECT_EQ(page.format(), QImage::Format_RGB32);
}

// Points resource lookup at the test resources and empties the resource caches on both sides of
// each test. This way no sound or picture carries over between tests.
class NoteSounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folders::instance().setResources(CB_RESOURCES_DIR);
        Res::testing::forgetEverything();
    }
    void TearDown() override
    {
        Res::testing::forgetEverything();
        Folders::instance().reset();
    }
};

TEST_F(NoteSounds, EachNameFindsTheSoundNamedAfterIt)
{
    for (const auto &note : Songs::notes()) {
        QString name = QString::fromLatin1(note.name);
        // Expected file name: for note "c", this is "noteC.wav".
        const QString file = "note" + name.left(1).toUpper() + name.mid(1) + ".wav";
        // Lookup must succeed for both the stored spelling and its upper-case form.
        for (const QString &asked : {name, name.toUpper()}) {
            const Sound *sound = Songs::noteSound(asked);
            ASSERT_NE(sound, nullptr) << asked.toStdString();
            EXPECT_EQ(QFileInfo(sound->path()).fileName(), file);
        }
    }
    // Empty names, unknown letters, a trailing digit and a leading space all find nothing.
    for (const char *name : {"", "h", "c3", " c"})
        EXPECT_EQ(Songs::noteSound(name), nullptr) << name;
}

} // namespace

namespace {
TEST_F(NoteSounds, PicturesAreFoundByTheirItemNames)
{
    // pictureNamed returns the same pointer as the named accessor. Sound, book and cursor names,
    // Stamp41 and a lower-case stamp name all give nullptr.
    EXPECT_EQ(Res::pictureNamed("Stamp05"), Res::Stamp05());
    EXPECT_EQ(Res::pictureNamed("Stamp40th"), Res::Stamp40th());
    EXPECT_NE(Res::pictureNamed("Stamp40th"), nullptr);
    for (const char *name : {"noteC", "CBSpace", "XMLcursorBucket", "Stamp41", "", "stamp05"})
        EXPECT_EQ(Res::pictureNamed(name), nullptr) << name;
}
} // namespace
