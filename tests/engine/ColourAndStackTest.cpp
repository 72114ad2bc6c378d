// Colour arithmetic, colour measures, line-end joining and the segment stack.
#include "Art.h"
#include "Filler.h"

#include <gtest/gtest.h>

using namespace art;

namespace {

// Every channel value from 0 to 255 is tried. Multiplying by white on either side returns the
// colour, and multiplying black by anything gives black.
TEST(Multiply, WhiteIsNeutralBlackAbsorbsOrderDoesNotMatter)
{
    for (int v = 0; v < 256; ++v) {
        // Each value appears alone in red, green and blue, and in one mixed colour whose channels
        // differ, e.g. v = 10 gives (10, 245, 5), so channels swapped or mixed inside Multiply
        // would show.
        for (const QRgb c : {qRgb(v, 0, 0), qRgb(0, v, 0), qRgb(0, 0, v), qRgb(v, 255 - v, v / 2)}) {
            EXPECT_TRUE(same(Filler::Multiply(kWhite, c), c));
            EXPECT_TRUE(same(Filler::Multiply(c, kWhite), c));
            EXPECT_TRUE(same(Filler::Multiply(kBlack, c), kBlack));
        }
    }
    // Steps of 3 and 5 sample the pairs rather than trying them all, and the third channel pairs a
    // sweeping value with a fixed 7. Results are compared with EXPECT_EQ rather than same(), so
    // the whole QRgb, alpha byte included, must match in either order.
    for (int a = 0; a < 256; a += 3)
        for (int b = 0; b < 256; b += 5)
            EXPECT_EQ(Filler::Multiply(qRgb(a, b, a), qRgb(b, a, 7)), Filler::Multiply(qRgb(b, a, 7), qRgb(a, b, a)));
}

TEST(Multiply, DropsTheFraction)
{
    // Each channel is the product divided by 255. Red is 255 * 128 / 255 = 128, and green and blue
    // stay 0, giving 0x800000 with a zero alpha byte even though qRgb sets both inputs' alpha to
    // 255.
    EXPECT_EQ(Filler::Multiply(qRgb(255, 0, 0), qRgb(128, 128, 128)), 0x800000u);
    // 200 * 200 / 255 = 156.86, 100 * 100 / 255 = 39.2, 254 * 254 / 255 = 253.004
    EXPECT_EQ(Filler::Multiply(qRgb(200, 100, 254), qRgb(200, 100, 254)), static_cast<QRgb>(156 << 16 | 39 << 8 | 253));
    // The alpha bytes play no part.
    EXPECT_EQ(Filler::Multiply(0x00FF8040, 0x7FFFFFFF), 0x00FF8040u);
}

TEST(Measures, SumLightnessDistance)
{
    // Add sums the three channels: 1 + 2 + 3 = 6, and 3 * 255 = 765 for white.
    EXPECT_EQ(Filler::Add(qRgb(1, 2, 3)), 6);
    EXPECT_EQ(Filler::Add(kWhite), 765);
    // The two WhileRange probes differ by one step in red only, so they pin the point where the
    // answer flips from true to false.
    EXPECT_TRUE(Filler::WhileRange(qRgb(67, 67, 67)));
    EXPECT_FALSE(Filler::WhileRange(qRgb(66, 67, 67)));
    // The results fit a sum of per-channel absolute differences. White against black is 3 * 255 =
    // 765, and (10, 20, 30) against (30, 20, 10) is 20 + 0 + 20 = 40 in either order, where a
    // plain difference of channel sums would give 0.
    EXPECT_EQ(Filler::compareColors(kWhite, kBlack), 765);
    EXPECT_EQ(Filler::compareColors(qRgb(10, 20, 30), qRgb(10, 20, 30)), 0);
    EXPECT_EQ(Filler::compareColors(qRgb(10, 20, 30), qRgb(30, 20, 10)), 40);
    EXPECT_EQ(Filler::compareColors(qRgb(30, 20, 10), qRgb(10, 20, 30)), 40);
}

TEST(Filler, StartsEmpty)
{
    // A fresh Filler has no segments waiting, no picture height yet and a tolerance of 30.
    // Documentation() is only required to run on such an object.
    Filler f;
    EXPECT_EQ(f.mFillStackPtr, 0);
    EXPECT_EQ(f.mHeight, 0);
    EXPECT_EQ(f.iTolerance, 30);
    f.Documentation();
}

// ---------------------------------------------------------------------------

struct DotsCase {
    // The name is printed for a failing case and also becomes the test's own name, so each must be
    // unique and use only letters, digits and underscores.
    const char *name;
    // before is turned into an image with picture(). after is both the text the result must render
    // to and the rows handed to render().
    Rows before;
    Rows after;
};

// Lets gtest print a case by its name instead of a byte dump of the struct.
void PrintTo(const DotsCase &c, std::ostream *os)
{
    *os << c.name;
}

class ConnectTheDotsCase : public testing::TestWithParam<DotsCase> {};

TEST_P(ConnectTheDotsCase, OneSweep)
{
    const DotsCase &c = GetParam();
    // Each case gets one fresh Filler and one ConnectTheDots call, so every expected picture is
    // the result of a single sweep, not of repeated passes.
    QImage img = picture(c.before);
    Filler f;
    f.ConnectTheDots(img);
    EXPECT_EQ(render(img, c.after), join(c.after));
}

// '4' is 110 grey, '2' is 60 grey, '5' is 128 grey.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectTheDotsCase,
    testing::Values(DotsCase{"GreyPixelInALineIsClosed",
                             {".......",
                              ".##5##.",
                              "......."},
                             {".......",
                              ".#####.",
                              "......."}},
                    DotsCase{"LoneDotAndSolidBlockChangeNothing",
                             {"...........",
                              ".#...55555.",
                              ".....5###5.",
                              ".....5###5.",
                              ".....5###5.",
                              ".....55555.",
                              "..........."},
                             {"...........",
                              ".#...55555.",
                              ".....5###5.",
                              ".....5###5.",
                              ".....5###5.",
                              ".....55555.",
                              "..........."}},
                    DotsCase{"DarkestNeighbourWins",
                             {".....",
                              "..4..",
                              "..#2.",
                              "..#..",
                              "..#..",
                              "....."},
                             {".....",
                              "..4..",
                              "..##.",
                              "..#..",
                              "..#..",
                              "....."}},
                    DotsCase{"EqualSumsTakeTheEarlierNeighbour",
                             {".....",
                              "..4..",
                              "..#4.",
                              "..#..",
                              "..#..",
                              "....."},
                             {".....",
                              "..#..",
                              "..#4.",
                              "..#..",
                              "..#..",
                              "....."}},
                    DotsCase{"ChainDownRightCloses",
                             {".......",
                              ".......",
                              ".##....",
                              "...5...",
                              "....5..",
                              ".....5.",
                              "......."},
                             {".......",
                              ".......",
                              ".##....",
                              "...#...",
                              "....#..",
                              ".....#.",
                              "......."}},
                    DotsCase{"ChainUpLeftGainsOnePixel",
                             {"........",
                              "........",
                              "..5.....",
                              "...5....",
                              "....5...",
                              ".....##.",
                              "........"},
                             {"........",
                              "........",
                              "..5.....",
                              "...5....",
                              "....#...",
                              ".....##.",
                              "........"}},
                    DotsCase{"InnerPixelsOfALinePaintNothing",
                             {"...5...",
                              ".#####.",
                              "......."},
                             {"...5...",
                              ".#####.",
                              "......."}},
                    DotsCase{"EdgePixelsArePaintedButNotExamined",
                             {"5......",
                              ".##....",
                              "5......",
                              "#5....."},
                             {"#......",
                              ".##....",
                              "5......",
                              "#5....."}}),
    [](const testing::TestParamInfo<DotsCase> &info) { return std::string(info.param.name); });

// A picture one pixel high and one a single pixel wide each put black next to grey, and both must
// come back unchanged.
TEST(ConnectTheDots, TinyPicturesAreLeftAlone)
{
    QImage one = picture({"#5"});
    QImage tall = picture({"#", "5"});
    Filler f;
    f.ConnectTheDots(one);
    f.ConnectTheDots(tall);
    EXPECT_EQ(render(one, {"#5"}), "#5\n");
    EXPECT_EQ(render(tall, {"#", "5"}), "#\n5\n");
}

// ---------------------------------------------------------------------------

class StackProbe : public Filler {
public:
    using Filler::FillPop;
    using Filler::FillPush;
};

TEST(SegmentStack, DropsRowsOutsideThePicture)
{
    // StackProbe only lifts FillPush and FillPop into public view, so the stack can be driven
    // without a picture.
    StackProbe s;
    // With no picture, mHeight is set by hand because FillPush checks rows against it.
    s.mHeight = 10;
    s.FillPush(0, 1, 2, 1);
    s.FillPush(9, 1, 2, -1);
    // Rows -1 and 10 are dropped even though one step of their dy would lead back inside, so only
    // the pushes for rows 0 and 9 are kept.
    s.FillPush(-1, 1, 2, 1);
    s.FillPush(10, 1, 2, -1);
    EXPECT_EQ(s.mFillStackPtr, 2);
}

TEST(SegmentStack, GrowsAndPopsInReverseOrder)
{
    // A height of 100000 keeps every row from 0 to 4999 inside, so all 5000 pushes are kept and
    // must be held at once.
    StackProbe s;
    s.mHeight = 100000;
    const int n = 5000;
    for (int i = 0; i < n; ++i)
        s.FillPush(i, i + 1, i % 7 == 0 ? i : i + 2, i % 2 ? 1 : -1);
    EXPECT_EQ(s.mFillStackPtr, n);
    for (int i = n - 1; i >= 0; --i) {
        // No pushed segment holds these start values, so a field that FillPop left unwritten would
        // fail the checks below.
        int y = -1, xl = -1, xr = -1, dy = 0;
        s.FillPop(y, xl, xr, dy);
        // ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(y, i);
        ASSERT_EQ(xl, i + 1);
        // Segments with xLeft > xRight travel like any other.
        ASSERT_EQ(xr, i % 7 == 0 ? i : i + 2);
        ASSERT_EQ(dy, i % 2 ? 1 : -1);
    }
    // Popping every entry must bring the count back to zero.
    EXPECT_EQ(s.mFillStackPtr, 0);
}

} // namespace
