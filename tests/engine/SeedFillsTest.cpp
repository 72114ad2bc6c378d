// The plain seed fill, the fill within a radius and the fill with tolerance.
#include "Art.h"
#include "Filler.h"

#include <gtest/gtest.h>

#include <set>

using namespace art;

namespace {

// Plain opaque white with no frame, so a fill can run to the picture's edges.
QImage whitePage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFFFFFFFF);
    return img;
}

// ---------------------------------------------------------------------------
// Fill

TEST(Fill, FramedAreaOnePicture)
{
    // A 20x12 frame has an 18x10 interior of 180 pixels and 60 black border pixels.
    QImage img = framed(20, 12);
    Filler f;
    // The same picture is passed as target and as boundary, so the walk reads the pixels it
    // writes.
    f.Fill(5, 5, kRed, kWhite, img, img, false, false);
    EXPECT_EQ(countRgb(img, kRed), 180);
    EXPECT_EQ(countRgb(img, kBlack), 20 * 12 - 180);
    // mHeight holds the height of the last picture filled.
    EXPECT_EQ(f.mHeight, 12);
    EXPECT_EQ(f.mFillStackPtr, 0);
}

TEST(Fill, DiagonalGapDoesNotLetTheColourThrough)
{
    // The two 2x2 rooms meet only at a corner; the fill moves in four directions, so it never
    // reaches the second room.
    QImage img = picture({"######",
                          "#..###",
                          "#..###",
                          "###..#",
                          "###..#",
                          "######"});
    Filler f;
    f.Fill(1, 1, kRed, kWhite, img, img, false, false);
    const Rows expected = {"######",
                           "#RR###",
                           "#RR###",
                           "###..#",
                           "###..#",
                           "######"};
    EXPECT_EQ(render(img, expected), join(expected));
}

// One start case; name becomes the test's name through the lambda given to the suite.
struct FillStart {
    const char *name;
    int x, y;
    QRgb newColor, oldColor;
};

class FillStartTest : public testing::TestWithParam<FillStart> {};

// Tint and speckle are both on here, and nothing may still change; mHeight is set to 6 even though
// the call returns early.
TEST_P(FillStartTest, ChangesNothing)
{
    const FillStart &c = GetParam();
    QImage img = framed(8, 6);
    const QImage before = img.copy();
    Filler f;
    f.Fill(c.x, c.y, c.newColor, c.oldColor, img, img, true, true);
    EXPECT_EQ(img, before);
    EXPECT_EQ(f.mHeight, 6);
}

// Cases: an old colour that does not match the seed, a seed on the outline, one step past each
// edge (x of -1 and 8 for a width of 8, y of -1 and 6 for a height of 6), and a new colour equal
// to the old one.
INSTANTIATE_TEST_SUITE_P(Cases, FillStartTest,
                         testing::Values(FillStart{"OldColorNotWhite", 3, 3, kRed, kGreen},
                                         FillStart{"OnTheOutline", 0, 3, kRed, kBlack},
                                         FillStart{"LeftOf", -1, 3, kRed, kWhite},
                                         FillStart{"RightOf", 8, 3, kRed, kWhite},
                                         FillStart{"Above", 3, -1, kRed, kWhite},
                                         FillStart{"Below", 3, 6, kRed, kWhite},
                                         FillStart{"SameColour", 3, 3, kWhite, kWhite}),
                         [](const testing::TestParamInfo<FillStart> &info) {
                             return std::string(info.param.name);
                         });

TEST(Fill, TintBlendsTheOutlineAlongTheArea)
{
    // With tint on, outline pixels that share a side with the area change as well: the 6 interior
    // pixels plus the 10 outline pixels that are not corners, 16 in all.
    QImage img = picture({"55555",
                          "5...5",
                          "5...5",
                          "55555"});
    const QImage original = img.copy();
    Filler f;
    // The seventh argument turns tint on and the eighth, speckle, stays off.
    f.Fill(2, 1, kRed, kWhite, img, img, true, false);
    // Corners touch the area only diagonally and keep their grey.
    const Rows expected = {"5***5",
                           "*****",
                           "*****",
                           "5***5"};
    EXPECT_EQ(render(img, expected, original), join(expected));
}

TEST(Fill, TintWithAMixedColourDarkensRepeatedly)
{
    // The 12x10 frame leaves 80 interior pixels, which are exactly the ones the loops below visit.
    QImage img = framed(12, 10);
    const QRgb colour = qRgb(200, 100, 50);
    Filler f;
    f.Fill(5, 5, colour, kWhite, img, img, true, false);
    std::set<QRgb> shades;
    int exact = 0;
    for (int y = 1; y < 9; ++y) {
        for (int x = 1; x < 11; ++x) {
            // The alpha byte is masked off so only the colour is compared.
            const QRgb p = img.pixel(x, y) & 0xFFFFFF;
            shades.insert(p);
            exact += same(p, colour);
            // A red channel never above 200 shows that tinting only darkens from the given colour.
            EXPECT_LE(qRed(p), 200);
            EXPECT_NE(p, kWhite);
        }
    }
    // Fewer than half of the 80 pixels keep the exact colour, and at least three shades appear.
    EXPECT_LT(exact, 40);
    EXPECT_GE(shades.size(), 3u);
}

TEST(Fill, SpeckleLeavesAFewWhitePixels)
{
    // The interior is 298 x 298 = 88804 pixels, which puts the bounds below at 222 and 888 specks;
    // about one in 200 would be near 444.
    const int side = 300;
    const int area = (side - 2) * (side - 2);
    QImage a = framed(side, side);
    QImage b = framed(side, side);
    Filler f;
    f.Fill(150, 150, kRed, kWhite, a, a, false, true);
    // Two runs on equal pictures with one Filler, used by the final check that the specks differ
    // from run to run.
    f.Fill(150, 150, kRed, kWhite, b, b, false, true);
    const int specks = countRgb(a, kWhite);
    // About one pixel in 200 (a speck that a later run reaches is coloured
    // again); the bounds are wide enough for chance.
    EXPECT_GT(specks, area / 400);
    EXPECT_LT(specks, area / 100);
    // Every interior pixel is either red or a white speck; nothing else is written.
    EXPECT_EQ(countRgb(a, kRed) + specks, area);
    EXPECT_NE(a, b);
}

TEST(Fill, SeedOnTheLastLine)
{
    // The area touches the bottom edge with no frame line below it, so the walk must stop at the
    // last row itself.
    QImage img = picture({"#####",
                          "#...#",
                          "#...#",
                          "#...#"});
    Filler f;
    f.Fill(2, 3, kRed, kWhite, img, img, false, false);
    const Rows expected = {"#####",
                           "#RRR#",
                           "#RRR#",
                           "#RRR#"};
    EXPECT_EQ(render(img, expected), join(expected));
}

// The target is all white, so only the boundary can shape the fill; red must land exactly where
// the boundary is white, holes included.
TEST(Fill, TwoPicturesEndAndColourTheBoundarysArea)
{
    // An area with holes in a separate boundary picture: the walk goes over
    // already coloured pixels only once.
    const QImage boundary = picture({"####################",
                                     "#..................#",
                                     "#.##..#..#..##..#..#",
                                     "#..................#",
                                     "#..#..##...#..#..#.#",
                                     "#..................#",
                                     "####################"});
    // The fill turns target pixels red while the boundary stays white, so the walk cannot use the
    // target to tell where it has already been.
    QImage target = whitePage(20, 7);
    Filler f;
    f.Fill(1, 1, kRed, kWhite, target, boundary, false, false);
    EXPECT_EQ(countRgb(target, kRed), countRgb(boundary, kWhite));
    EXPECT_EQ(f.mFillStackPtr, 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(same(target.pixel(x, y), kRed), same(boundary.pixel(x, y), kWhite)) << x << "," << y;
}

// ---------------------------------------------------------------------------
// PaintFill

TEST(PaintFill, RadiusZeroAndNegative)
{
    // A radius of 0 colours just the seed, and a radius of -1 colours nothing.
    Filler f;
    QImage img = framed(9, 9);
    f.PaintFill(4, 4, kRed, kWhite, img, 0);
    EXPECT_EQ(countRgb(img, kRed), 1);
    EXPECT_TRUE(same(img.pixel(4, 4), kRed));
    QImage none = framed(9, 9);
    f.PaintFill(4, 4, kRed, kWhite, none, -1);
    EXPECT_EQ(countRgb(none, kRed), 0);
    EXPECT_EQ(f.mFillStackPtr, 0);
}

TEST(PaintFill, AreaWithinTheDiamondIsColouredWhole)
{
    // From (3,3) with a radius of 4 the diamond reaches the interior corners (1,1) and (5,5), 2 +
    // 2 = 4 away, so all 25 interior pixels are coloured.
    QImage img = framed(7, 7);
    Filler f;
    f.PaintFill(3, 3, kRed, kWhite, img, 4);
    EXPECT_EQ(countRgb(img, kRed), 25);
}

TEST(PaintFill, LargeAreaIsCutToTheDiamond)
{
    // A radius-3 diamond holds 1 + 3 + 5 + 7 + 5 + 3 + 1 = 25 pixels, however large the white area
    // around it.
    QImage img = whitePage(1000, 700);
    Filler f;
    f.PaintFill(500, 350, kRed, kWhite, img, 3);
    EXPECT_EQ(countRgb(img, kRed), 25);
    for (int y = 340; y < 360; ++y)
        for (int x = 490; x < 510; ++x)
            EXPECT_EQ(same(img.pixel(x, y), kRed), std::abs(x - 500) + std::abs(y - 350) <= 3);
    EXPECT_EQ(f.mFillStackPtr, 0);

    // The bucket right after works as usual.
    QImage page = framed(20, 12);
    // Right after the radius-limited fill, the bucket fill still colours all 180 interior pixels,
    // so no limit from the earlier call carries over.
    f.FillNew4(3, 3, kBlue, kWhite, page, page.copy(), page.copy(), 3);
    EXPECT_EQ(countRgb(page, kBlue), 180);
}

TEST(PaintFill, ArmsOfAUAreColouredWithinTheDiamondTheBendIsNot)
{
    // Distance is counted straight from the seed, not along the path. The right arm is reached
    // only through the bend at row 7, which is too far to colour, yet (3,3), at 2 + 2 = 4, is red
    // and (3,4), at 5, is not.
    QImage img = picture({"#####",
                          "#.#.#",
                          "#.#.#",
                          "#.#.#",
                          "#.#.#",
                          "#.#.#",
                          "#.#.#",
                          "#...#",
                          "#####"});
    Filler f;
    f.PaintFill(1, 1, kRed, kWhite, img, 4);
    const Rows expected = {"#####",
                           "#R#R#",
                           "#R#R#",
                           "#R#R#",
                           "#R#.#",
                           "#R#.#",
                           "#.#.#",
                           "#...#",
                           "#####"};
    EXPECT_EQ(render(img, expected), join(expected));
}

TEST(PaintFill, UnconnectedPixelsOfTheDiamondStay)
{
    // A radius of 10 covers both rooms, but only the room joined to the seed is coloured.
    QImage img = picture({"#######",
                          "#..#..#",
                          "#..#..#",
                          "#######"});
    Filler f;
    f.PaintFill(1, 1, kRed, kWhite, img, 10);
    const Rows expected = {"#######",
                           "#RR#..#",
                           "#RR#..#",
                           "#######"};
    EXPECT_EQ(render(img, expected), join(expected));
}

TEST(PaintFill, StartTestAndSameColour)
{
    // A seed on the frame, one left of the picture, one below its 9 rows, and a new colour equal
    // to the old one all change nothing, and the stack stays empty.
    Filler f;
    QImage img = framed(9, 9);
    const QImage before = img.copy();
    f.PaintFill(0, 4, kRed, kWhite, img, 3);
    f.PaintFill(-1, 4, kRed, kWhite, img, 3);
    f.PaintFill(4, 9, kRed, kWhite, img, 3);
    f.PaintFill(4, 4, kWhite, kWhite, img, 3);
    EXPECT_EQ(img, before);
    EXPECT_EQ(f.mHeight, 9);
    EXPECT_EQ(f.mFillStackPtr, 0);
}

// ---------------------------------------------------------------------------
// FillWithTolerance

TEST(FillWithTolerance, ExactColourAtZero)
{
    // With a tolerance of 0 only exact white is taken; the two top-right columns are cut off by
    // the 9s and stay white.
    QImage img = picture({"....9..",
                          ".99.9..",
                          "..9.999",
                          "..9...."});
    Filler f;
    f.FillWithTolerance(0, 0, kRed, kWhite, 0, img);
    const Rows expected = {"RRRR9..",
                           "R99R9..",
                           "RR9R999",
                           "RR9RRRR"};
    EXPECT_EQ(render(img, expected), join(expected));
}

TEST(FillWithTolerance, PerChannelLimitIsIncluded)
{
    // Against white with a tolerance of 30, 225 is 30 away and is taken, while 224 is 31 away and
    // stops the walk, so the first fill colours x = 0 to 2.
    QImage img(7, 1, QImage::Format_RGB32);
    const QRgb row[] = {kWhite, qRgb(225, 225, 225), kWhite, qRgb(224, 255, 255), kWhite, qRgb(200, 200, 200), kWhite};
    for (int x = 0; x < 7; ++x)
        img.setPixel(x, 0, 0xFF000000 | row[x]);
    Filler f;
    f.FillWithTolerance(0, 0, kRed, kWhite, 30, img);
    EXPECT_EQ(countRgb(img, kRed), 3);
    EXPECT_TRUE(same(img.pixel(3, 0), qRgb(224, 255, 255)));
    // Started between 224 and 200, this fill colours only x = 4: 224 is 31 off and 200 is 55 off.
    f.FillWithTolerance(4, 0, kRed, kWhite, 30, img);
    EXPECT_TRUE(same(img.pixel(4, 0), kRed));
    EXPECT_TRUE(same(img.pixel(5, 0), qRgb(200, 200, 200)));
}

TEST(FillWithTolerance, LightGreyLineIsFilledOnlyWithinTolerance)
{
    // A grey line at x = 10 splits the interior; grey 230 is 25 away from white.
    auto make = [] {
        QImage img = framed(20, 12);
        for (int y = 1; y <= 10; ++y)
            img.setPixel(10, y, 0xFF000000 | grey(230));
        return img;
    };
    Filler f;
    // A taller picture first: the next fill still covers every line.
    QImage tall = framed(10, 50);
    f.FillWithTolerance(5, 5, kGreen, kWhite, 30, tall);
    EXPECT_EQ(countRgb(tall, kGreen), 8 * 48);

    // At a tolerance of 30 the grey line is crossed and coloured too, 18 x 10 = 180 pixels; at 20
    // the fill stops at x = 9, leaving 9 x 10 = 90 red pixels and the 10 grey ones.
    QImage wide = make();
    f.FillWithTolerance(5, 5, kRed, kWhite, 30, wide);
    EXPECT_EQ(countRgb(wide, kRed), 180);
    QImage narrow = make();
    f.FillWithTolerance(5, 5, kRed, kWhite, 20, narrow);
    EXPECT_EQ(countRgb(narrow, kRed), 90);
    EXPECT_EQ(countRgb(narrow, grey(230)), 10);
}

TEST(FillWithTolerance, SeedNeedOnlyBeWithinTolerance)
{
    Filler f;
    QImage img = framed(6, 6);
    // The seed is grey 240, 15 away from white: a tolerance of 30 takes it and the whole 4x4
    // interior of 16 pixels, while 10 does not.
    img.setPixel(2, 2, 0xFF000000 | grey(240));
    QImage strict = img.copy();
    f.FillWithTolerance(2, 2, kRed, kWhite, 30, img);
    EXPECT_EQ(countRgb(img, kRed), 16);
    const QImage before = strict.copy();
    f.FillWithTolerance(2, 2, kRed, kWhite, 10, strict);
    // A negative tolerance and x = 6 in a 6-wide picture both leave the picture untouched.
    f.FillWithTolerance(3, 3, kRed, kWhite, -1, strict);
    f.FillWithTolerance(6, 3, kRed, kWhite, 30, strict);
    EXPECT_EQ(strict, before);
}

TEST(FillWithTolerance, AreaReachesBothEdges)
{
    // The seed sits in the gap of row 1, and the fill spreads through it to run the full width of
    // rows 0 and 2.
    QImage img = picture({"..........",
                          "####..####",
                          ".........."});
    Filler f;
    f.FillWithTolerance(4, 1, kRed, kWhite, 0, img);
    const Rows expected = {"RRRRRRRRRR",
                           "####RR####",
                           "RRRRRRRRRR"};
    EXPECT_EQ(render(img, expected), join(expected));
}

TEST(FillWithTolerance, NewColourWithinToleranceStillEnds)
{
    Filler f;
    // A new colour of 250 grey lies within tolerance 30 of white, yet the fill ends and colours
    // just the 28 x 18 = 504 interior pixels. A tolerance of 255 also takes in the black frame, so
    // all 600 pixels turn blue.
    QImage same = framed(30, 20);
    f.FillWithTolerance(5, 5, qRgb(250, 250, 250), kWhite, 30, same);
    EXPECT_EQ(countRgb(same, qRgb(250, 250, 250)), 28 * 18);
    QImage all = framed(30, 20);
    f.FillWithTolerance(5, 5, kBlue, kWhite, 255, all);
    EXPECT_EQ(countRgb(all, kBlue), 30 * 20);
    EXPECT_EQ(f.mFillStackPtr, 0);
}

} // namespace
