// The page checker on small drawn pictures: '#' line, '.' white, digits grey
// (1 dark ... 9 light), each character a square of kCell pixels.
#include "BookCheck.h"
#include "PageOutline.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kCell = 3;

QImage art(const std::vector<std::string> &r)
{
    QImage img(int(r[0].size()) * kCell, int(r.size()) * kCell, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const char c = r[size_t(y / kCell)][size_t(x / kCell)];
            const int g = c == '#' ? 0 : c == '.' ? 255 : (c - '0') * 255 / 10;
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// Two rooms of 20 x 20 cells (3,600 pixels each) and the wall between them,
// at column 21, open over `gapRows` rows in the middle with `gap` there.
QImage twoRooms(int gapRows, char gap = '.')
{
    std::vector<std::string> rows(22, std::string(43, '.'));
    const int from = 11 - gapRows / 2;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 43; ++x) {
            char &c = rows[size_t(y)][size_t(x)];
            if (y == 0 || y == 21 || x == 0 || x == 42)
                c = '#';
            else if (x == 21)
                c = (y >= from && y < from + gapRows) ? gap : '#';
        }
    return art(rows);
}

// cols x rows closed rooms of `room` x `room` white pixels, walls 4 pixels thick.
QImage rooms(int cols, int rows, int room)
{
    QImage img(cols * (room + 4) + 4, rows * (room + 4) + 4, QImage::Format_RGB32);
    img.fill(Qt::black);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            for (int y = 0; y < room; ++y)
                for (int x = 0; x < room; ++x)
                    img.setPixel(4 + i * (room + 4) + x, 4 + j * (room + 4) + y, qRgb(255, 255, 255));
    return img;
}

// A strip of `big` closed 20 x 20 rooms, `tiny` closed 8 x 8 rooms and an open
// white field `fieldWidth` wide, in a page 100 pixels tall.
QImage strip(int big, int tiny, int fieldWidth)
{
    QImage img(4 + big * 24 + tiny * 12 + fieldWidth + 4, 100, QImage::Format_RGB32);
    img.fill(Qt::black);
    int x = 4;
    for (int i = 0; i < big; ++i, x += 24)
        for (int y = 4; y < 24; ++y)
            for (int dx = 0; dx < 20; ++dx) img.setPixel(x + dx, y, qRgb(255, 255, 255));
    for (int i = 0; i < tiny; ++i, x += 12)
        for (int y = 4; y < 12; ++y)
            for (int dx = 0; dx < 8; ++dx) img.setPixel(x + dx, y, qRgb(255, 255, 255));
    for (int y = 4; y < 96; ++y)
        for (int dx = 0; dx < fieldWidth; ++dx) img.setPixel(x + dx, y, qRgb(255, 255, 255));
    return img;
}

} // namespace

TEST(PageCheck, LimitsFiddlyAreasAndEmptyPages)
{
    using R = BookCheck::Reader;
    struct Case { const char *what; int big, tiny, field; R reader; bool ok; };
    const Case cases[] = {
        {"no fiddly areas", 12, 0, 0, R::Young, true},
        {"12 fiddly areas for the youngest", 12, 12, 0, R::Young, true},
        {"13 fiddly areas for the youngest", 12, 13, 0, R::Young, false},
        {"13 fiddly areas for older children", 12, 13, 0, R::Any, true},
        {"25 fiddly areas for older children", 12, 25, 0, R::Any, true},
        {"26 fiddly areas for older children", 12, 26, 0, R::Any, false},
        {"background under 70 %", 12, 0, 300, R::Any, true},
        {"background over 70 %", 12, 0, 2000, R::Any, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BookCheck::Report r = BookCheck::check(strip(c.big, c.tiny, c.field), c.reader);
        EXPECT_EQ(r.smallAreas, c.tiny);
        EXPECT_TRUE(r.leaks.isEmpty());
        EXPECT_EQ(r.ok(), c.ok) << qPrintable(r.describe());
    }
}

TEST(PageCheck, CountsAreasOfFourHundredPixelsOrMore)
{
    struct Case { int cols, rows, room, bigAreas; bool ok; };
    const Case cases[] = {
        {4, 3, 20, 12, true},   // 400 px rooms count
        {4, 3, 19, 0, false},   // 361 px rooms do not
        {11, 1, 30, 11, false}, // one short
        {5, 5, 30, 25, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows << " rooms of " << c.room);
        const BookCheck::Report r = BookCheck::check(rooms(c.cols, c.rows, c.room));
        EXPECT_EQ(r.bigAreas, c.bigAreas);
        EXPECT_TRUE(r.leaks.isEmpty());
        EXPECT_EQ(r.ok(), c.ok);
    }
}

TEST(PageCheck, AreasTouchingOnlyAtACornerAreSeparate)
{
    const QImage img = art({
        "##############",
        "#......#######",
        "#......#######",
        "#......#######",
        "#......#######",
        "#......#######",
        "#......#######",
        "#######......#",
        "#######......#",
        "#######......#",
        "#######......#",
        "#######......#",
        "#######......#",
        "##############",
    });
    const auto labels = BookCheck::label(BookCheck::whiteMask(img), img.width(), img.height());
    EXPECT_EQ(labels.sizes.size(), 3u);
}

TEST(PageCheck, FindsANarrowGapBetweenTwoBigRooms)
{
    struct Case { const char *what; int gapPx; int leaks; };
    const Case cases[] = {
        {"closed wall", 0, 0},
        {"3 px gap: thickening closes it", 3, 1},
        {"6 px gap: still open after thickening, one room", 6, 0},
        {"wide door: one room", 24, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BookCheck::Report r = BookCheck::check(twoRooms(c.gapPx / kCell));
        ASSERT_EQ(r.leaks.size(), c.leaks);
        if (c.leaks) {
            EXPECT_EQ(r.leaks[0].bigPieces, 2);
            EXPECT_EQ(r.leaks[0].areaSize, 2 * 20 * 20 * kCell * kCell + c.gapPx * kCell);
        }
    }
}

TEST(PageCheck, LightGreyInAGapLeaksButDarkGreyCloses)
{
    // After the clean-up a light grey is white (a real gap); a dark grey is line.
    EXPECT_EQ(BookCheck::check(PageOutline::make(twoRooms(1, '8'))).leaks.size(), 1);
    const BookCheck::Report dark = BookCheck::check(PageOutline::make(twoRooms(1, '3')));
    EXPECT_TRUE(dark.leaks.isEmpty());
}

TEST(PageCheck, OutlineHasAFrameAndWhitensLightPixels)
{
    const QImage out = PageOutline::make(art({"....", ".38.", "...."}));
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, 0u);                       // frame
    EXPECT_EQ(out.pixel(out.width() - 1, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(out.pixel(kCell * 2 + 1, kCell + 1) & 0xFFFFFF, 0xFFFFFFu);  // light grey whitened
    EXPECT_NE(out.pixel(kCell + 1, kCell + 1) & 0xFFFFFF, 0xFFFFFFu);      // dark grey stays a line
}

TEST(PageCheck, ErodeRemovesASquareAroundEachHole)
{
    const int w = 9, h = 9;
    std::vector<unsigned char> mask(w * h, 1);
    mask[4 * w + 4] = 0;
    const auto out = BookCheck::erode(mask, w, h, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(out[size_t(y * w + x)], (std::abs(x - 4) > 2 || std::abs(y - 4) > 2) ? 1 : 0) << x << "," << y;
}
