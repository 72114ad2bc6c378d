// The page checker on small drawn pictures: '#' line, '.' white, digits grey
// (1 dark ... 9 light), each character a square of kCell pixels.
#include "BookCheck.h"
#include "PageOutline.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each character of an art row becomes a kCell x kCell square, so twoRooms' 43 x 22 characters
// give a 129 x 66 pixel picture and a 20 x 20 cell room holds 3,600 pixels.
constexpr int kCell = 3;

// The width comes from the first row, so every row is expected to be as long as it; rows run top
// to bottom.
QImage art(const std::vector<std::string> &r)
{
    QImage img(int(r[0].size()) * kCell, int(r.size()) * kCell, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const char c = r[size_t(y / kCell)][size_t(x / kCell)];
            // A digit d gives grey d * 255 / 10 in integer arithmetic: '3' gives 76 and '8' gives
            // 204.
            const int g = c == '#' ? 0 : c == '.' ? 255 : (c - '0') * 255 / 10;
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// Two rooms of 20 x 20 cells (3,600 pixels each) and the wall between them,
// at column 21, open over `gapRows` rows in the middle with `gap` there.
QImage twoRooms(int gapRows, char gap = '.')
{
    // Rows 0 and 21 and columns 0 and 42 become the frame and column 21 the wall, leaving rooms in
    // columns 1-20 and 22-41 over rows 1-20.
    std::vector<std::string> rows(22, std::string(43, '.'));
    // The opening starts half its height above row 11: gapRows 2 opens rows 10 and 11, gapRows 1
    // only row 11, and gapRows 0 opens none, so the wall stays closed.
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
    // Every room takes room + 4 pixels with the wall before it, plus 4 for the closing wall: 4 x 3
    // rooms of 20 give a 100 x 76 picture.
    QImage img(cols * (room + 4) + 4, rows * (room + 4) + 4, QImage::Format_RGB32);
    // The picture starts all black and each white room is carved at 4 + i * (room + 4), so the
    // black left between rooms is the 4-pixel wall.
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
    // Big rooms take 24 pixels each and tiny ones 12, each with the wall after it, between 4-pixel
    // walls at both ends: 12 big and 13 tiny rooms without a field give 4 + 288 + 156 + 4 = 452
    // pixels.
    QImage img(4 + big * 24 + tiny * 12 + fieldWidth + 4, 100, QImage::Format_RGB32);
    img.fill(Qt::black);
    int x = 4;
    // Big rooms fill rows 4 to 23 and tiny ones rows 4 to 11, so both stay closed by the black
    // below them.
    for (int i = 0; i < big; ++i, x += 24)
        for (int y = 4; y < 24; ++y)
            for (int dx = 0; dx < 20; ++dx) img.setPixel(x + dx, y, qRgb(255, 255, 255));
    for (int i = 0; i < tiny; ++i, x += 12)
        for (int y = 4; y < 12; ++y)
            for (int dx = 0; dx < 8; ++dx) img.setPixel(x + dx, y, qRgb(255, 255, 255));
    // The field runs over rows 4 to 95: 300 wide it is 27,600 of 59,600 pixels (about 46 %), 2000
    // wide 184,000 of 229,600 (about 80 %), either side of the 70 % the case names give.
    for (int y = 4; y < 96; ++y)
        for (int dx = 0; dx < fieldWidth; ++dx) img.setPixel(x + dx, y, qRgb(255, 255, 255));
    return img;
}

} // namespace

// Each case keeps 12 big rooms and steps the tiny rooms or the field across a limit: 12 fiddly
// areas pass for Reader::Young and 13 fail, 25 pass for Reader::Any and 26 fail.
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
        // Every 8 x 8 tiny room is counted as a small area and no 20 x 20 room is, so the count
        // must equal the tiny rooms drawn.
        EXPECT_EQ(r.smallAreas, c.tiny);
        // Every room is closed, so no case may report a leak.
        EXPECT_TRUE(r.leaks.isEmpty());
        EXPECT_EQ(r.ok(), c.ok) << qPrintable(r.describe());
    }
}

// The cases put a room of 400 pixels (20 x 20) on the counting side and one of 361 (19 x 19) off
// it; 11 counted rooms fail while 12 or 25 pass.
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
        // check is called here without a reader argument.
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
    // label groups the white mask of the picture into areas and reports their sizes.
    const auto labels = BookCheck::label(BookCheck::whiteMask(img), img.width(), img.height());
    // The two white rooms meet only diagonally, where cells (6, 6) and (7, 7) touch at a corner;
    // the expected three sizes keep them as separate areas.
    EXPECT_EQ(labels.sizes.size(), 3u);
}

// A 3-pixel gap is one cell row: the check's thickening closes it although the two rooms behind
// were joined through it, which counts as a leak; at 6 or 24 pixels the opening survives
// thickening and the rooms are simply one area.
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
        // gapPx / kCell turns pixels into rows of cells: 3 gives 1, 6 gives 2, 24 gives 8 and 0
        // gives 0.
        const BookCheck::Report r = BookCheck::check(twoRooms(c.gapPx / kCell));
        ASSERT_EQ(r.leaks.size(), c.leaks);
        if (c.leaks) {
            // bigPieces is 2 for the two rooms that the thickened wall separates inside the one
            // leaking area.
            EXPECT_EQ(r.leaks[0].bigPieces, 2);
            // The area is both rooms and the gap: 2 x 400 cells of 9 pixels each is 7,200, plus
            // the 3-pixel gap one cell high, 3 x 3 = 9, making 7,209.
            EXPECT_EQ(r.leaks[0].areaSize, 2 * 20 * 20 * kCell * kCell + c.gapPx * kCell);
        }
    }
}

// The one-cell gap holds '8' (grey 204) or '3' (grey 76), and both pages go through
// PageOutline::make before the check, as a loaded page would.
TEST(PageCheck, LightGreyInAGapLeaksButDarkGreyCloses)
{
    // After the clean-up a light grey is white (a real gap); a dark grey is line.
    EXPECT_EQ(BookCheck::check(PageOutline::make(twoRooms(1, '8'))).leaks.size(), 1);
    const BookCheck::Report dark = BookCheck::check(PageOutline::make(twoRooms(1, '3')));
    EXPECT_TRUE(dark.leaks.isEmpty());
}

TEST(PageCheck, OutlineHasAFrameAndWhitensLightPixels)
{
    // Three rows of four cells give a 12 x 9 picture; the '3' cell spans pixels 3-5 and the '8'
    // cell 6-8 across, both over rows 3-5, so (4, 4) and (7, 4) sit inside them.
    const QImage out = PageOutline::make(art({"....", ".38.", "...."}));
    // Masking with 0xFFFFFF compares only the colour and ignores the alpha byte.
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, 0u);                       // frame
    // The right-hand column at row 4 must be black as well, so the frame runs along the edges and
    // not only at the corner.
    EXPECT_EQ(out.pixel(out.width() - 1, 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(out.pixel(kCell * 2 + 1, kCell + 1) & 0xFFFFFF, 0xFFFFFFu);  // light grey whitened
    EXPECT_NE(out.pixel(kCell + 1, kCell + 1) & 0xFFFFFF, 0xFFFFFFu);      // dark grey stays a line
}

// With radius 2 every pixel within two steps of the single hole at (4, 4), diagonals included,
// becomes 0: a 5 x 5 square from (2, 2) to (6, 6), while the other 56 pixels stay 1.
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

// Only exactly 1600 x 1200 passes: the cases try the portrait turn, one row short and a smaller
// picture of the same shape.
TEST(PageCheck, EveryPageIsLandscapeSixteenHundredByTwelveHundred)
{
    struct Case { int w, h; bool ok; };
    const Case cases[] = {
        {1600, 1200, true},
        {1200, 1600, false},   // portrait: a strip beside a grey area
        {1600, 1199, false},
        {800, 600, false},     // landscape, but not the page size
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // The pictures are plain white, so only their size differs between cases.
        QImage page(c.w, c.h, QImage::Format_Grayscale8);
        page.fill(255);
        EXPECT_EQ(BookCheck::sizeProblem(page).isEmpty(), c.ok) << qPrintable(BookCheck::sizeProblem(page));
    }
}

namespace {

// A white page with lines 10 pixels wide drawn by `draw`, as the loader sees it.
template <typename Draw>
QImage drawn(Draw draw, int w = 1600, int h = 1200)
{
    // Antialiasing leaves grey edges along each 10-pixel line, which PageOutline::make then cleans
    // up before any check sees the page.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    draw(p);
    p.end();
    return PageOutline::make(img);
}

// A little house, 200 x 240 about its origin: roof, wall, a round window on
// the left and a door on the right, so that its mirror image differs.
void house(QPainter &p)
{
    // The roof's apex is at (100, 0) and its base at y 100, and the wall spans x 15-185 and y
    // 100-240, so the house fills the box (0, 0)-(200, 240).
    p.drawPolygon(QPolygonF({QPointF(0, 100), QPointF(100, 0), QPointF(200, 100)}));
    p.drawRect(QRectF(15, 100, 170, 140));
    // Window on the left and door on the right: mirroring swaps them, which lets the mirrored case
    // be told apart.
    p.drawEllipse(QPointF(60, 160), 25, 25);
    p.drawRect(QRectF(115, 150, 45, 70));
    p.drawLine(QPointF(115, 185), QPointF(160, 185));   // the door's two panels
}

} // namespace

// The first page holds a house at (200, 200) and a circle of radius 120 at (1200, 900); each case
// draws a second page and expects how many figures sharedFigures finds between the two, with the
// mirroring and scale of the match.
TEST(PageCheck, FindsAFigureTwoPagesShare)
{
    struct Case {
        const char *what;
        std::function<void(QPainter &)> other;   // drawn on the second page
        int shared;
        bool mirrored;
        double scale;
    };
    // at returns a drawing that moves the origin to (x, y) and scales there; a negative x scale
    // mirrors about that point, so the mirrored house at 1300 spans x 1100-1300.
    const auto at = [](double x, double y, double scale, bool mirror) {
        return [=](QPainter &p) {
            p.save();
            p.translate(x, y);
            p.scale(mirror ? -scale : scale, scale);
            house(p);
            p.restore();
        };
    };
    const Case cases[] = {
        {"the same house elsewhere", at(900, 700, 1, false), 1, false, 1},
        {"mirrored", at(1300, 200, 1, true), 1, true, 1},
        {"half as big again", at(700, 300, 1.5, false), 1, false, 1.5},
        {"three times as big", at(500, 100, 3, false), 0, false, 0},
        {"half hidden by a cloud in front",
         [&](QPainter &p) {
             at(900, 700, 1, false)(p);
             p.setBrush(Qt::white);
             // The white-filled cloud spans x 970-1150 and y 640-760, hiding the apex at (1000,
             // 700) and part of the right slope; the rest of the house must still match.
             p.drawEllipse(QPointF(1060, 700), 90, 60);   // covers the roof's top
         },
         1, false, 1},
        {"the parts moved about",
         [](QPainter &p) {
             // The same roof, wall and window drawn apart: out of their places the pieces match no
             // figure.
             p.drawPolygon(QPolygonF({QPointF(900, 300), QPointF(1000, 200), QPointF(1100, 300)}));
             p.drawRect(QRectF(300, 800, 170, 140));
             p.drawEllipse(QPointF(700, 500), 25, 25);
         },
         0, false, 0},
        {"a circle alone", [](QPainter &p) { p.drawEllipse(QPointF(800, 600), 120, 120); }, 0, false, 0},
    };
    const QImage first = drawn([&](QPainter &p) {
        at(200, 200, 1, false)(p);
        p.drawEllipse(QPointF(1200, 900), 120, 120);
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<BookCheck::SharedFigure> found =
            BookCheck::sharedFigures({BookCheck::shapes(first), BookCheck::shapes(drawn(c.other))});
        ASSERT_EQ(found.size(), c.shared);
        // Once the count matches, a case without a shared figure has nothing more to check.
        if (!c.shared) continue;
        const BookCheck::SharedFigure &f = found[0];
        EXPECT_EQ(f.pageA, 0);
        EXPECT_EQ(f.pageB, 1);
        EXPECT_EQ(f.mirrored, c.mirrored);
        // The scale is the second page's figure against the first's, within 0.05.
        EXPECT_NEAR(f.scale, c.scale, 0.05);
        // The matched figure must be made of at least kFigureAreas areas.
        EXPECT_GE(f.areas, BookCheck::kFigureAreas);
        // The box allows 10 pixels round the first house, from (190, 190) to (410, 450), so boxA
        // must lie on the house and not on the circle.
        EXPECT_TRUE(QRect(190, 190, 220, 260).contains(f.boxA)) << f.boxA.x() << "," << f.boxA.y();
    }
}

// sharedFigures on a single page must find nothing even with three copies of the house, and two
// pages whose rows of six squares and six upright ellipses sit only 400 pixels apart must find
// nothing either.
TEST(PageCheck, AFigureRepeatedOnOnePageOrARowOfOneShapeIsNoSharedFigure)
{
    // Three houses on one page, and rows of the same petal and square on two.
    const QImage houses = drawn([](QPainter &p) {
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(100 + i * 450, 300);
            house(p);
            p.restore();
        }
    });
    EXPECT_TRUE(BookCheck::sharedFigures({BookCheck::shapes(houses)}).isEmpty());
    const auto rows = [](int y) {
        return drawn([y](QPainter &p) {
            for (int i = 0; i < 6; ++i) {
                p.drawRect(QRectF(100 + i * 200, y, 90, 90));
                p.drawEllipse(QRectF(100 + i * 200, y + 300, 60, 160));
            }
        });
    };
    EXPECT_TRUE(BookCheck::sharedFigures({BookCheck::shapes(rows(100)), BookCheck::shapes(rows(500))}).isEmpty());
}

TEST(PageCheck, FindsAPocketSealedWhereTwoLinesJustTouch)
{
    // A ground line, a round bush standing on a post at its left, and its
    // bottom `above` pixels over the line (centre to centre): at 10 the lines
    // just touch, and the sky between post, bush and ground is sealed off
    // at a point.
    struct Case { const char *what; double above; int pockets; };
    const Case cases[] = {
        {"lines just touch", 10, 1},
        {"lines overlap", 4, 1},
        {"a clear gap", 24, 0},
        {"a clear join: the ground cuts the bush", -70, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage page = drawn([&](QPainter &p) {
            p.drawLine(QPointF(0, 900), QPointF(1600, 900));
            // The bush's bottom edge lies at 900 - above: at 10 the two 10-pixel lines touch, at 4
            // they overlap, at 24 a 14-pixel white gap stays, and at -70 the bush dips 70 pixels
            // below the ground.
            const QPointF centre(800, 900 - c.above - 150);
            p.drawEllipse(centre, 150, 150);
            // The post runs from the bush's leftmost point (650, centre y) straight down to the
            // ground at x 650.
            p.drawLine(centre - QPointF(150, 0), QPointF(650, 900));
        });
        const QList<BookCheck::Pocket> found = BookCheck::pockets(page);
        ASSERT_EQ(found.size(), c.pockets);
        if (c.pockets) {
            // The pocket is expected where the bush meets the ground, within 40 pixels across and
            // 20 up or down of (800, 900).
            EXPECT_NEAR(found[0].where.x(), 800, 40);
            EXPECT_NEAR(found[0].where.y(), 900, 20);
            // The pocket's size must be below otherSize, and a page with a pocket must fail the
            // full check.
            EXPECT_LT(found[0].size, found[0].otherSize);
            EXPECT_FALSE(BookCheck::check(page).ok());
        }
    }
}

// Three drawings where lines meet or cross: petals ending at a round middle, a filled pupil
// against the eye's rim, and crossing straight lines; pockets must find none in any of them.
TEST(PageCheck, HonestJoinsAreNoPockets)
{
    struct Case { const char *what; std::function<void(QPainter &)> draw; };
    const Case cases[] = {
        {"petals meeting at a round middle",
         [](QPainter &p) {
             for (int i = 0; i < 8; ++i) {
                 p.save();
                 p.translate(800, 600);
                 p.rotate(i * 45);
                 // Each petal is a 220 x 90 ellipse starting 60 pixels out from the centre, turned
                 // in 45-degree steps, so its inner end lies within the 70-pixel middle drawn
                 // after.
                 p.drawEllipse(QRectF(60, -45, 220, 90));
                 p.restore();
             }
             p.drawEllipse(QPointF(800, 600), 70, 70);
         }},
        {"an eye with its pupil touching the rim",
         [](QPainter &p) {
             p.drawEllipse(QPointF(800, 600), 90, 120);
             p.setBrush(Qt::black);
             p.drawEllipse(QPointF(830, 640), 55, 75);
         }},
        {"a lead network meeting at corners",
         [](QPainter &p) {
             // QPen(colour, width) uses the default square caps, replacing the round 10-pixel pen
             // that drawn sets up.
             p.setPen(QPen(Qt::black, 16));
             // Seven lines leaning from top to bottom cross five nearly level ones, so the lines
             // meet only where they cross.
             for (int i = 1; i < 8; ++i) p.drawLine(QPointF(i * 200, 0), QPointF(i * 200 - 100, 1200));
             for (int j = 1; j < 6; ++j) p.drawLine(QPointF(0, j * 200), QPointF(1600, j * 200 + 60));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<BookCheck::Pocket> found = BookCheck::pockets(drawn(c.draw));
        // value(0) gives a default Pocket on an empty list, so the message can be built whether or
        // not anything was found.
        EXPECT_TRUE(found.isEmpty()) << found.size() << " pockets, first at " << found.value(0).where.x() << ","
                                     << found.value(0).where.y();
    }
}
