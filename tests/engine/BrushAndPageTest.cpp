// Crayon dab, outline clean-up, page frame.
#include "Art.h"
#include "Filler.h"

#include <gtest/gtest.h>

using namespace art;

namespace {

// An all-white RGB32 page; the dab tests use a copy of it as the shade source, so the dab comes
// out plain red.
QImage whitePage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFFFFFFFF);
    return img;
}

// A dab's centre, its radius and the number of pixels expected to turn red.
struct DabCase {
    int x, y, radius;
    int painted;
};

class DabCount : public testing::TestWithParam<DabCase> {};

// The counts are the whole pixels with dx² + dy² ≤ radius², clipped to the 60 x 40 page: radius 2
// gives 1 + 3 + 5 + 3 + 1 = 13, and every other pixel must stay white.
TEST_P(DabCount, PaintsTheDiscInsideThePicture)
{
    const DabCase &c = GetParam();
    QImage dest = whitePage(60, 40);
    const QImage source = dest.copy();
    Filler f;
    f.Paint(c.x, c.y, kRed, dest, source, c.radius);
    EXPECT_EQ(countRgb(dest, kRed), c.painted);
    EXPECT_EQ(countRgb(dest, kWhite), 60 * 40 - c.painted);
}

// In the corner the quarter disc has 6 + 5 + 5 + 5 + 4 + 1 = 26 pixels; with the centre at x -3
// only columns 3, 4 and 5 from it reach the picture, 9 + 7 + 1 = 17, and at -6 none do. A negative
// radius paints nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DabCount,
                         testing::Values(DabCase{30, 20, 0, 1}, DabCase{30, 20, 1, 5}, DabCase{30, 20, 2, 13},
                                         DabCase{30, 20, 5, 81}, DabCase{30, 20, 10, 317},
                                         DabCase{30, 20, -1, 0},
                                         // Quarter disc in the corner.
                                         DabCase{0, 0, 5, 26},
                                         // Centre left of the picture: columns 0 to 2 only.
                                         DabCase{-3, 10, 5, 17},
                                         // Centre above the picture.
                                         DabCase{30, -3, 5, 17},
                                         // Centre right of and below the picture.
                                         DabCase{62, 20, 5, 17}, DabCase{30, 42, 5, 17},
                                         DabCase{-6, 10, 5, 0}, DabCase{30, 46, 5, 0},
                                         DabCase{1000, 1000, 5, 0},
                                         // A disc larger than the picture covers all of it.
                                         DabCase{30, 20, 1000000000, 60 * 40}),
                         [](const testing::TestParamInfo<DabCase> &info) {
                             // Cases are named by their index, since DabCase has no printer of its
                             // own.
                             return "Case" + std::to_string(info.index);
                         });

// Radius 3 gives rows of 1, 5, 5, 7, 5, 5, 1 pixels: one or two rows off centre dx² ≤ 8 or 5
// allows two columns each way, three rows off only the centre column.
TEST(Dab, DiscShapeAndEdges)
{
    QImage dest = whitePage(9, 9);
    const QImage source = dest.copy();
    Filler f;
    f.Paint(4, 4, kRed, dest, source, 3);
    const Rows expected = {".........",
                           "....*....",
                           "..*****..",
                           "..*****..",
                           ".*******.",
                           "..*****..",
                           "..*****..",
                           "....*....",
                           "........."};
    // render uses kRed and no shade picture by default, so '*' here stands for plain red.
    EXPECT_EQ(render(dest, expected), join(expected));
}

// The centre lies two columns left of the picture: column 0 is 2 from it and gets rows 1-7 (dy² ≤
// 12), column 1 rows 2-6 and column 2 only row 4, where a centre clamped to column 0 would colour
// rows 0-8.
TEST(Dab, LeftEdgeUsesTheTrueDistance)
{
    QImage dest = whitePage(4, 9);
    const QImage source = dest.copy();
    Filler f;
    f.Paint(-2, 4, kRed, dest, source, 4);
    const Rows expected = {"....",
                           "*...",
                           "**..",
                           "**..",
                           "***.",
                           "**..",
                           "**..",
                           "*...",
                           "...."};
    EXPECT_EQ(render(dest, expected), join(expected));
}

// Over a plus of five pixels the result is the source times red: white gives red, black stays
// black and grey 128 gives dark red (128, 0, 0); the green that was there is replaced, not mixed
// in.
TEST(Dab, MultipliesTheSourceAndReplacesWhatWasThere)
{
    QImage dest = picture({"GGGGG",
                           "GGGGG",
                           "GGGGG"});
    const QImage source = picture({".....",
                                   ".#5..",
                                   "....."});
    Filler f;
    f.Paint(2, 1, kRed, dest, source, 1);
    const Rows expected = {"GGRGG",
                           "G#rRG",
                           "GGRGG"};
    EXPECT_EQ(render(dest, expected), join(expected));

    // Painting the same dab a second time must change nothing, since what dest held does not enter
    // the result.
    QImage twice = dest.copy();
    f.Paint(2, 1, kRed, twice, source, 1);
    EXPECT_EQ(twice, dest);
}

// The source is one row shorter than dest, and Paint then leaves dest as it was.
TEST(Dab, SourceOfAnotherSizeChangesNothing)
{
    QImage dest = whitePage(10, 10);
    const QImage before = dest.copy();
    Filler f;
    f.Paint(5, 5, kRed, dest, whitePage(10, 9), 3);
    EXPECT_EQ(dest, before);
}

// A pixel colour, a MakeBW mode and the colour every pixel must have afterwards.
struct BwCase {
    QRgb colour;
    int mode;
    QRgb expected;
};

class MakeBWCase : public testing::TestWithParam<BwCase> {};

TEST_P(MakeBWCase, RecoloursByMode)
{
    const BwCase &c = GetParam();
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(0xFF000000 | c.colour);
    Filler f;
    f.MakeBW(img, c.mode);
    EXPECT_EQ(countRgb(img, c.expected), 6);
}

// Mode 3 whitens (200, 200, 0) and (255, 255, 254) but keeps (133, 133, 133) and (1, 0, 0); mode 2
// sends a channel sum of 200 to black and 201 to white.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeBWCase,
    testing::Values(
        // White and black never change.
        BwCase{kWhite, 0, kWhite}, BwCase{kBlack, 1, kBlack}, BwCase{kWhite, 2, kWhite},
        BwCase{kBlack, 3, kBlack},
        // Mode 3: light to white, darker kept.
        BwCase{qRgb(200, 200, 0), 3, kWhite}, BwCase{qRgb(133, 133, 133), 3, qRgb(133, 133, 133)},
        BwCase{qRgb(255, 255, 254), 3, kWhite}, BwCase{qRgb(1, 0, 0), 3, qRgb(1, 0, 0)},
        // Mode 2: split at 200.
        BwCase{qRgb(100, 100, 0), 2, kBlack}, BwCase{qRgb(100, 100, 1), 2, kWhite},
        // Modes 0 and 1, and modes that do nothing.
        BwCase{grey(128), 0, kBlack}, BwCase{grey(128), 1, kWhite}, BwCase{grey(128), 4, grey(128)},
        BwCase{grey(128), -1, grey(128)}));

// MakeBorder blackens the outermost pixels; removeBorder then whitens the sides, the bottom row
// and the top row's two corners, leaving the top row's inner pixels black.
TEST(Frame, MakeBorderThenRemoveBorder)
{
    QImage img = whitePage(10, 10);
    Filler f;
    f.MakeBorder(img);
    const Rows framedRows = {"##########",
                             "#........#",
                             "#........#",
                             "#........#",
                             "#........#",
                             "#........#",
                             "#........#",
                             "#........#",
                             "#........#",
                             "##########"};
    EXPECT_EQ(render(img, framedRows), join(framedRows));
    f.removeBorder(img);
    const Rows printed = {".########.",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          "..........",
                          ".........."};
    EXPECT_EQ(render(img, printed), join(printed));
}

// A picture one pixel wide or tall is all frame; on all-black rows removeBorder still spares the
// top row's inner pixels, and a one-row picture is handled as its top row.
TEST(Frame, SmallPictures)
{
    Filler f;
    QImage column = whitePage(1, 4);
    f.MakeBorder(column);
    EXPECT_EQ(countRgb(column, kBlack), 4);
    QImage dot = whitePage(1, 1);
    f.MakeBorder(dot);
    EXPECT_EQ(countRgb(dot, kBlack), 1);

    QImage twoHigh = picture({"#####",
                              "#####"});
    f.removeBorder(twoHigh);
    const Rows twoHighExpected = {".###.",
                                  "....."};
    EXPECT_EQ(render(twoHigh, twoHighExpected), join(twoHighExpected));

    QImage oneHigh = picture({"#####"});
    f.removeBorder(oneHigh);
    const Rows oneHighExpected = {".###."};
    EXPECT_EQ(render(oneHigh, oneHighExpected), join(oneHighExpected));
}

// An RGB888 picture comes back 32-bit with its 6 x 4 frame, 6 + 6 + 2 + 2 = 16 black pixels.
TEST(Frame, OtherDepthsAreMadeThirtyTwoBit)
{
    QImage img(6, 4, QImage::Format_RGB888);
    img.fill(Qt::white);
    Filler f;
    f.MakeBorder(img);
    EXPECT_EQ(img.depth(), 32);
    EXPECT_EQ(countRgb(img, kBlack), 16);

    // A null picture is left alone.
    QImage none;
    // A null picture stays null through all three calls.
    f.MakeBorder(none);
    f.removeBorder(none);
    f.MakeBW(none, 3);
    EXPECT_TRUE(none.isNull());
}

} // namespace
