// The paint bucket. Most cases use one drawing as target, outline and shade,
// as a page does before it is coloured: greys are line pixels and shade the
// colour they take.
#include "Art.h"
#include "Filler.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>

using namespace art;

namespace {

// One bucket fill: the drawing, the seed's x and y, how many pixels past a line the colour may
// bleed, and the picture expected afterwards.
struct BucketCase {
    const char *name;
    Rows picture;
    int x, y, bleed;
    Rows expected;
};

// Prints a failing case by its name.
void PrintTo(const BucketCase &c, std::ostream *os)
{
    *os << c.name;
}

class BucketOnDrawing : public testing::TestWithParam<BucketCase> {};

// The drawing serves as target, outline and shade, and the old colour is whatever the target holds
// at the seed.
TEST_P(BucketOnDrawing, ColoursTheRegionAndTheLinesAroundIt)
{
    const BucketCase &c = GetParam();
    QImage target = picture(c.picture);
    // outline and shade are copied before the fill writes to target, so line tests and shading
    // read the untouched drawing throughout.
    const QImage outline = target.copy();
    const QImage shade = target.copy();
    Filler f;
    f.FillNew4(c.x, c.y, kRed, target.pixel(c.x, c.y), target, outline, shade, c.bleed);
    // render is given the shade as well, since coloured line pixels end as the new colour darkened
    // by their own grey.
    EXPECT_EQ(render(target, c.expected, shade), join(c.expected));
    // A zero stack pointer after the call shows that every segment pushed during the fill was
    // popped again.
    EXPECT_EQ(f.mFillStackPtr, 0);
}

// A black line pixel next to the region takes black times red, which is black, so it still reads
// '#'. A 128 grey next to it turns to 128 red. Bleed reaches past the line that ends a run: in
// BleedColoursLinePixelsPastTheEndOnly the run x = 1..2 ends at the black x = 3, x = 4 is no line
// and is skipped, the grey x = 5 is coloured, and the grey x = 7, four pixels on, lies beyond a
// bleed of 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BucketOnDrawing,
    testing::Values(
        BucketCase{"ClosedBox",
                   {"#######",
                    "#.....#",
                    "#.....#",
                    "#######"},
                   3, 1, 3,
                   {"#######",
                    "#*****#",
                    "#*****#",
                    "#######"}},
        BucketCase{"HorizontalLineWithAGreyPixelHolds",
                   {"##########",
                    "#........#",
                    "#........#",
                    "####5#####",
                    "#........#",
                    "##########"},
                   2, 1, 3,
                   {"##########",
                    "#********#",
                    "#********#",
                    "####*#####",
                    "#........#",
                    "##########"}},
        BucketCase{"GreyHorizontalLineHoldsFromBelow",
                   {"########",
                    "#......#",
                    "#555555#",
                    "#......#",
                    "#......#",
                    "########"},
                   3, 4, 3,
                   {"########",
                    "#......#",
                    "#******#",
                    "#******#",
                    "#******#",
                    "########"}},
        BucketCase{"BlackDiagonalHolds",
                   {"########",
                    "#.....##",
                    "#....#.#",
                    "#...#..#",
                    "#..#...#",
                    "#.#....#",
                    "##.....#",
                    "########"},
                   1, 1, 3,
                   {"########",
                    "#*****##",
                    "#****#.#",
                    "#***#..#",
                    "#**#...#",
                    "#*#....#",
                    "##.....#",
                    "########"}},
        BucketCase{"GreyDiagonalHoldsAndIsShaded",
                   {"########",
                    "#5.....#",
                    "#.5....#",
                    "#..5...#",
                    "#...5..#",
                    "#....5.#",
                    "#.....5#",
                    "########"},
                   1, 6, 3,
                   {"########",
                    "#*.....#",
                    "#**....#",
                    "#***...#",
                    "#****..#",
                    "#*****.#",
                    "#******#",
                    "########"}},
        BucketCase{"GreyDiagonalSeededAbove",
                   {"########",
                    "#5.....#",
                    "#.5....#",
                    "#..5...#",
                    "#...5..#",
                    "#....5.#",
                    "#.....5#",
                    "########"},
                   6, 1, 0,
                   {"########",
                    "#******#",
                    "#.*****#",
                    "#..****#",
                    "#...***#",
                    "#....**#",
                    "#.....*#",
                    "########"}},
        BucketCase{"VerticalGreyLineHoldsAndIsShaded",
                   {"#########",
                    "#...5...#",
                    "#...5...#",
                    "#...5...#",
                    "#########"},
                   1, 1, 0,
                   {"#########",
                    "#****...#",
                    "#****...#",
                    "#****...#",
                    "#########"}},
        BucketCase{"BleedColoursLinePixelsPastTheEndOnly",
                   {"##########",
                    "#..#.5.5.#",
                    "#..#.5.5.#",
                    "##########"},
                   1, 1, 3,
                   {"##########",
                    "#**#.*.5.#",
                    "#**#.*.5.#",
                    "##########"}},
        BucketCase{"NoBleed",
                   {"##########",
                    "#..#.5.5.#",
                    "#..#.5.5.#",
                    "##########"},
                   1, 1, 0,
                   {"##########",
                    "#**#.5.5.#",
                    "#**#.5.5.#",
                    "##########"}},
        BucketCase{"BleedStopsAtThePictureEdges",
                   {"55....5",
                    "55....5"},
                   3, 0, 3,
                   {"*******",
                    "*******"}},
        BucketCase{"BleedBothWaysFromARunInTheMiddle",
                   {"5.55..5.55",
                    "5.55..5.55"},
                   4, 1, 2,
                   {"5.*****.*5",
                    "5.*****.*5"}},
        BucketCase{"OnePixelChannel",
                   {"##########",
                    "#.########",
                    "#.#....###",
                    "#.#.##.###",
                    "#...##...#",
                    "######...#",
                    "##########"},
                   1, 1, 0,
                   {"##########",
                    "#*########",
                    "#*#****###",
                    "#*#*##*###",
                    "#***##***#",
                    "######***#",
                    "##########"}},
        BucketCase{"SharpTipBelow",
                   {"#########",
                    "#.......#",
                    "##.....##",
                    "###...###",
                    "####.####",
                    "#########"},
                   4, 1, 3,
                   {"#########",
                    "#*******#",
                    "##*****##",
                    "###***###",
                    "####*####",
                    "#########"}},
        BucketCase{"SharpTipAboveAndStaircase",
                   {"#########",
                    "####.####",
                    "###...###",
                    "##.....##",
                    "#..######",
                    "##..#####",
                    "###..####",
                    "#########"},
                   4, 3, 3,
                   {"#########",
                    "####*####",
                    "###***###",
                    "##*****##",
                    "#**######",
                    "##**#####",
                    "###**####",
                    "#########"}},
        BucketCase{"CombTeethFromBelow",
                   {"###########",
                    "#.#.#.#.#.#",
                    "#.#.#.#.#.#",
                    "#.........#",
                    "###########"},
                   5, 3, 0,
                   {"###########",
                    "#*#*#*#*#*#",
                    "#*#*#*#*#*#",
                    "#*********#",
                    "###########"}}),
    [](const testing::TestParamInfo<BucketCase> &info) { return std::string(info.param.name); });

// A seed where the fill must not start or has nothing to do.
struct StartCase {
    const char *name;
    int x, y;
    QRgb newColor;
    QRgb oldColor; // 0xFFFFFFFF: the target's pixel at the seed
};

class BucketStartTest : public testing::TestWithParam<StartCase> {};

// The target must stay untouched, yet mHeight is 4 afterwards. The picture's height is therefore
// recorded even when the call is turned away, and nothing is left on the stack.
TEST_P(BucketStartTest, LeavesTheTargetUnchanged)
{
    const StartCase &c = GetParam();
    const Rows drawing = {"#####",
                          "#...#",
                          "#...#",
                          "#####"};
    QImage target = picture(drawing);
    const QImage outline = target.copy();
    const QImage before = target.copy();
    Filler f;
    // Seeds outside the picture name kWhite directly, so the target is read at the seed only when
    // the seed lies inside it.
    const QRgb old = c.oldColor == 0xFFFFFFFF ? target.pixel(c.x, c.y) : c.oldColor;
    // The outline doubles as the shade because only the start rules are under test.
    f.FillNew4(c.x, c.y, c.newColor, old, target, outline, outline, 3);
    EXPECT_EQ(target, before);
    EXPECT_EQ(f.mHeight, 4);
    EXPECT_EQ(f.mFillStackPtr, 0);
}

// The cases are a seed beyond each of the four sides, a seed on the black frame, an old colour the
// seed does not hold, and a new colour equal to the old one.
INSTANTIATE_TEST_SUITE_P(Cases, BucketStartTest,
                         testing::Values(StartCase{"LeftOfPicture", -1, 1, kRed, kWhite},
                                         StartCase{"RightOfPicture", 5, 1, kRed, kWhite},
                                         StartCase{"AbovePicture", 1, -1, kRed, kWhite},
                                         StartCase{"BelowPicture", 1, 4, kRed, kWhite},
                                         StartCase{"OnALine", 0, 1, kRed, 0xFFFFFFFF},
                                         StartCase{"TargetIsNotOldColor", 2, 1, kRed, kGreen},
                                         StartCase{"NewColorIsOldColor", 2, 1, kWhite, kWhite}),
                         [](const testing::TestParamInfo<StartCase> &info) {
                             return std::string(info.param.name);
                         });

// The counts show an 18 by 10 interior inside a black border. With that interior shaded 128 grey,
// a red fill turns all 180 pixels kDarkRed, and every other pixel still counts as black, so frame
// pixels touching the region stay black after being coloured.
TEST(Bucket, ShadeGreysTheColour)
{
    QImage target = framed(20, 12);
    const QImage outline = target.copy();
    QImage shade = target.copy();
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 19; ++x)
            shade.setPixel(x, y, 0xFF000000 | grey(128));
    Filler f;
    f.FillNew4(10, 6, kRed, kWhite, target, outline, shade, 3);
    EXPECT_EQ(countRgb(target, kDarkRed), 18 * 10);
    EXPECT_EQ(countRgb(target, kBlack), 20 * 12 - 18 * 10);
}

TEST(Bucket, SecondFillWithTheSameColourChangesNothing)
{
    // Two seed shades are tried. Under white, the seed ends as pure red, equal to the new colour,
    // so the next fill there is turned away. Under 128 grey, the seed ends dark red and the fill
    // starts, but every neighbour already holds its product and is not entered.
    for (QRgb shadeGrey : {kWhite, grey(128)}) {
        QImage target = framed(20, 12);
        const QImage outline = target.copy();
        QImage shade = target.copy();
        shade.setPixel(10, 6, 0xFF000000 | shadeGrey);
        Filler f;
        f.FillNew4(10, 6, kRed, kWhite, target, outline, shade, 3);
        const QImage once = target.copy();
        f.FillNew4(10, 6, kRed, target.pixel(10, 6), target, outline, shade, 3);
        // (3, 3) was turned plain red by the first fill, so this call's old colour equals the new
        // one.
        f.FillNew4(3, 3, kRed, target.pixel(3, 3), target, outline, shade, 3);
        EXPECT_EQ(target, once);
    }
}

// A black column at x = 10 and a grey one at x = 12 run the full height, over the frame too. The
// seed's region is x 1..9 in rows 1..18. With bleed 3, the grey at x = 12, two pixels past the
// black line that ends each run, turns dark red in those rows. With bleed 0 it stays grey. Rows 0
// and 19 have no run, so nothing bleeds there.
TEST(Bucket, BlackAndGreyLinesDownTheWholePicture)
{
    for (int bleed : {3, 0}) {
        QImage target = framed(30, 20);
        for (int y = 0; y < 20; ++y) {
            target.setPixel(10, y, 0xFF000000);
            target.setPixel(12, y, 0xFF000000 | grey(128));
        }
        const QImage outline = target.copy();
        const QImage shade = target.copy();
        const QImage before = target.copy();
        Filler f;
        f.FillNew4(5, 5, kRed, kWhite, target, outline, shade, bleed);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 30; ++x) {
                // Start from the picture as it was and overwrite only the pixels the fill should
                // change.
                QRgb want = before.pixel(x, y);
                if (x >= 1 && x <= 9 && y >= 1 && y <= 18)
                    want = kRed;
                if (x == 12 && y >= 1 && y <= 18 && bleed == 3)
                    want = kDarkRed;
                EXPECT_TRUE(same(target.pixel(x, y), want)) << "bleed " << bleed << " at " << x << "," << y;
            }
        }
    }
}

TEST(Bucket, SeedAlreadyHoldingItsShadedColourStillFillsAroundIt)
{
    // The seed's shade is grey and the target already holds the product
    // there; the new colour differs from the old, so the region is coloured.
    QImage target = picture({"######",
                             "#..r.#",
                             "#....#",
                             "######"});
    const QImage outline = picture({"######",
                                    "#....#",
                                    "#....#",
                                    "######"});
    const QImage shade = picture({"######",
                                  "#..5.#",
                                  "#....#",
                                  "######"});
    Filler f;
    // The old colour is kDarkRed, which the seed already holds as its shaded product. It differs
    // from red, so the fill still starts, and the seed's white-shaded neighbours take plain red.
    f.FillNew4(3, 1, kRed, kDarkRed, target, outline, shade, 3);
    const Rows expected = {"######",
                           "#****#",
                           "#****#",
                           "######"};
    EXPECT_EQ(render(target, expected, shade), join(expected));
}

TEST(Bucket, PixelsAlreadyInTheColourStopIt)
{
    // A crayon stroke in the same colour across a room keeps the bucket on
    // one side; another colour goes over it.
    const Rows drawing = {"#######",
                          "#..R..#",
                          "#..R..#",
                          "#######"};
    const QImage outline = picture({"#######",
                                    "#.....#",
                                    "#.....#",
                                    "#######"});
    const QImage shade = outline.copy();
    Filler f;

    QImage target = picture(drawing);
    // Red over red: the R pixels already equal white shade times red, so they are not entered and
    // the fill stays in columns 1 and 2. They still read '*' because they are red already.
    f.FillNew4(1, 1, kRed, kWhite, target, outline, shade, 3);
    const Rows sameColour = {"#######",
                             "#***..#",
                             "#***..#",
                             "#######"};
    EXPECT_EQ(render(target, sameColour, shade), join(sameColour));

    target = picture(drawing);
    // Green over red: the R pixels are not green's product, so they are filled and the bucket
    // reaches the far side.
    f.FillNew4(1, 1, kGreen, kWhite, target, outline, shade, 3);
    const Rows otherColour = {"#######",
                              "#*****#",
                              "#*****#",
                              "#######"};
    // render is told that the colour to expect is green here.
    EXPECT_EQ(render(target, otherColour, shade, kGreen), join(otherColour));
}

TEST(Bucket, LargeFramedPictureIsColouredFromEverySeed)
{
    // The first inner pixel, the last one, a point near the last and the middle are tried. Each
    // must colour all 798 * 558 interior pixels and leave the stack empty.
    for (const QPoint seed : {QPoint(790, 550), QPoint(400, 280), QPoint(1, 1), QPoint(798, 558)}) {
        QImage target = framed(800, 560);
        const QImage outline = target.copy();
        Filler f;
        f.FillNew4(seed.x(), seed.y(), kRed, kWhite, target, outline, outline, 3);
        EXPECT_EQ(countRgb(target, kRed), 798 * 558) << seed.x() << "," << seed.y();
        EXPECT_EQ(f.mFillStackPtr, 0);
    }
}

TEST(Bucket, RegionOfManySegmentsIsColouredWhole)
{
    // Teeth hanging from the top: each row above the floor splits into a
    // thousand runs, far more than 257 segments waiting at once.
    const int w = 2001, h = 40;
    QImage target = framed(w, h);
    // The teeth are black columns at every even x from 2 to 1998, 999 in all, from row 1 down to
    // row h - 4 = 36. Rows 37 and 38 stay open as a floor joining the 1000 gaps, and the seed
    // (1000, 38) sits in that floor.
    for (int x = 2; x < w - 1; x += 2)
        for (int y = 1; y < h - 3; ++y)
            target.setPixel(x, y, 0xFF000000);
    const QImage outline = target.copy();
    // Every white pixel is reachable from the floor, so every one must turn red.
    const int white = countRgb(target, kWhite);
    Filler f;
    f.FillNew4(1000, h - 2, kRed, kWhite, target, outline, outline, 3);
    EXPECT_EQ(countRgb(target, kRed), white);
    // mFillStack is read directly, and a size above 257 shows the storage grew during the fill.
    EXPECT_GT(f.mFillStack.size(), 257u);

    // The stack is kept: the same fill again needs no more room.
    const std::size_t grown = f.mFillStack.size();
    // A fresh copy of the drawing gives the fill the same work again, so any further growth would
    // show in the size.
    QImage again = outline.copy();
    f.FillNew4(1000, h - 2, kBlue, kWhite, again, outline, outline, 3);
    EXPECT_EQ(countRgb(again, kBlue), white);
    EXPECT_EQ(f.mFillStack.size(), grown);
}

// First the outline, then the shade, is one column narrower than the target, and neither call may
// change it.
TEST(Bucket, PicturesOfOtherSizesChangeNothing)
{
    QImage target = framed(10, 8);
    const QImage before = target.copy();
    const QImage small = framed(9, 8);
    Filler f;
    f.FillNew4(4, 4, kRed, kWhite, target, small, target.copy(), 3);
    f.FillNew4(4, 4, kRed, kWhite, target, target.copy(), small, 3);
    EXPECT_EQ(target, before);
}

// ---------------------------------------------------------------------------
// Random drawings against a direct reading of what the bucket colours.

QImage expectedBucket(const QImage &target, const QImage &outline, const QImage &shade, int sx, int sy,
                      QRgb newColor, int bleed)
{
    // Builds the expected picture directly. A breadth-first search from the seed finds the
    // 4-connected pixels that are white in the outline and do not yet hold their product. It then
    // paints that region, the line pixels touching it, and line pixels within bleed steps beyond a
    // line that ends a run.
    const int w = target.width(), h = target.height();
    // Any outline pixel other than white counts as a line, black or grey alike.
    auto line = [&](int x, int y) { return !same(outline.pixel(x, y), kWhite); };
    // The colour a pixel should end with: its shade multiplied by the new colour.
    auto m = [&](int x, int y) { return Filler::Multiply(shade.pixel(x, y), newColor); };
    // A pixel is entered only if it is no line and does not already hold its product, which is
    // what makes a stroke already in the new colour act as a wall.
    auto open = [&](int x, int y) { return !line(x, y) && !same(target.pixel(x, y), m(x, y)); };
    std::vector<char> region(static_cast<std::size_t>(w * h), 0);
    std::queue<QPoint> todo;
    // The seed is marked without the open test, so a seed already holding its product still starts
    // the region. The caller checks the seed's own start rules first.
    region[sy * w + sx] = 1;
    todo.push(QPoint(sx, sy));
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop();
        // Only the four edge neighbours count, so a diagonal line of single pixels still closes
        // the region.
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            // Bounds are checked before region is indexed.
            if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h || region[n.y() * w + n.x()]
                || !open(n.x(), n.y()))
                continue;
            region[n.y() * w + n.x()] = 1;
            todo.push(n);
        }
    }
    // The output starts as a copy, so pixels the fill does not reach keep their values.
    QImage out = target.copy();
    // in is false outside the picture, so the neighbour and bleed tests below need no bounds
    // checks of their own.
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && region[y * w + x]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A region pixel, or a line pixel with a region pixel on any of its four sides, takes
            // its product. For a black line that product is black again.
            if (in(x, y) || (line(x, y) && (in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1))))
                out.setPixel(x, y, 0xFF000000 | m(x, y));
            // A line pixel ending a run to its left or right: bleed past it.
            if (line(x, y)) {
                for (int step : {-1, 1}) {
                    // step -1 looks at the right neighbour and bleeds leftwards, and step 1 does
                    // the reverse. A line pixel touched only from above or below does not bleed.
                    if (!in(x - step, y))
                        continue;
                    for (int i = 1; i <= bleed; ++i) {
                        const int bx = x + step * i;
                        // Non-line pixels within reach are skipped but do not stop the bleed, and
                        // the picture edge cuts it short. In BleedBothWaysFromARunInTheMiddle the
                        // run x = 4..5 is closed by greys at x = 3 and x = 6. A bleed of 2 colours
                        // x = 2 on the left and, skipping x = 7, x = 8 on the right, while x = 0
                        // and x = 9 stay out of reach.
                        if (bx >= 0 && bx < w && line(bx, y))
                            out.setPixel(bx, y, 0xFF000000 | m(bx, y));
                    }
                }
            }
        }
    }
    return out;
}

TEST(Bucket, RandomDrawingsMatchTheRegionRule)
{
    // A fixed seed makes every run draw the same 300 pictures.
    std::mt19937 rng(20240611);
    const QRgb palette[] = {kBlack, grey(128), grey(60), grey(230)};
    for (int round = 0; round < 300; ++round) {
        // Widths run from 5 to 44 and heights from 3 to 32.
        const int w = 5 + static_cast<int>(rng() % 40), h = 3 + static_cast<int>(rng() % 30);
        QImage outline(w, h, QImage::Format_RGB32), shade(w, h, QImage::Format_RGB32);
        // density is the chance in percent, 0 to 59, that a pixel is a line.
        const int density = static_cast<int>(rng() % 60);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool isLine = static_cast<int>(rng() % 100) < density;
                const QRgb lineColour = palette[rng() % 4];
                outline.setPixel(x, y, 0xFF000000 | (isLine ? lineColour : kWhite));
                // A line pixel is shaded by its own line colour. About one in five other pixels
                // also takes the drawn palette colour as shade, so open pixels get darker products
                // too.
                shade.setPixel(x, y, 0xFF000000 | (isLine || rng() % 5 == 0 ? lineColour : kWhite));
            }
        }
        // The second colour has three non-zero, unequal channels, so its products differ on every
        // channel.
        const QRgb newColor = (rng() % 2) ? kRed : 0x3080C0;
        // target starts as the shade, so line pixels and shaded pixels hold their greys before the
        // fill.
        QImage target = shade.copy();
        // Some pixels already hold the colour a fill would give them.
        for (int i = 0; i < w * h / 10; ++i) {
            const int x = static_cast<int>(rng() % w), y = static_cast<int>(rng() % h);
            target.setPixel(x, y, 0xFF000000 | Filler::Multiply(shade.pixel(x, y), newColor));
        }
        // The seed may land on a line or on a pixel already holding its product.
        const int sx = static_cast<int>(rng() % w), sy = static_cast<int>(rng() % h);
        const int bleed = static_cast<int>(rng() % 5);
        const QRgb old = target.pixel(sx, sy);
        QImage expected = target.copy();
        // The expected picture stays unchanged unless the seed is white in the outline and the new
        // colour differs from the old. These are the same start rules the BucketStartTest cases
        // check.
        if (same(outline.pixel(sx, sy), kWhite) && !same(newColor, old))
            expected = expectedBucket(target, outline, shade, sx, sy, newColor, bleed);
        Filler f;
        f.FillNew4(sx, sy, newColor, old, target, outline, shade, bleed);
        // ASSERT stops at the first differing round and prints its number.
        ASSERT_EQ(target, expected) << "round " << round;
        ASSERT_EQ(f.mFillStackPtr, 0);
    }
}

} // namespace
