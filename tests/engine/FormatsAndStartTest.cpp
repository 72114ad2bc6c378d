// Picture layouts, calls that change nothing, and where a walk may start.
#include "Art.h"
#include "Filler.h"

#include <gtest/gtest.h>

#include <functional>

using namespace art;

namespace {

// A white area in a black frame, with a transparent corner pixel (where the
// layout has alpha), in the given layout.
QImage page(QImage::Format format)
{
    // Setting the corner while in ARGB32 keeps its zero alpha; the last conversion drops that
    // alpha again in layouts without an alpha channel, which the corner check in the first test
    // relies on.
    QImage img = framed(5, 4).convertToFormat(QImage::Format_ARGB32);
    img.setPixel(0, 0, 0x00000000);
    return img.convertToFormat(format);
}

// Pairs each starting layout with the layout a writing call leaves: the table sends layouts with
// alpha to ARGB32 and those without to RGB32.
struct LayoutCase {
    QImage::Format format;
    QImage::Format worked; // the layout a written picture ends in
};

// Eight layouts, covering premultiplied, byte-ordered, 30-bit and 24-bit storage; each one is run
// against every writer in kWriters.
const LayoutCase kLayouts[] = {
    {QImage::Format_RGB32, QImage::Format_RGB32},
    {QImage::Format_ARGB32, QImage::Format_ARGB32},
    {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32},
    {QImage::Format_RGBA8888, QImage::Format_ARGB32},
    {QImage::Format_RGBA8888_Premultiplied, QImage::Format_ARGB32},
    {QImage::Format_RGBX8888, QImage::Format_RGB32},
    {QImage::Format_BGR30, QImage::Format_RGB32},
    {QImage::Format_RGB888, QImage::Format_RGB32},
};

// Every operation that writes, each given a call that colours red.
const std::pair<const char *, std::function<void(Filler &, QImage &)>> kWriters[] = {
    {"FillNew4", [](Filler &f, QImage &p) { f.FillNew4(2, 2, kRed, kWhite, p, p.copy(), p.copy(), 0); }},
    {"Fill", [](Filler &f, QImage &p) { f.Fill(2, 2, kRed, kWhite, p, p.copy(), false, false); }},
    {"PaintFill", [](Filler &f, QImage &p) { f.PaintFill(2, 2, kRed, kWhite, p, 9); }},
    {"FillWithTolerance", [](Filler &f, QImage &p) { f.FillWithTolerance(2, 2, kRed, kWhite, 0, p); }},
    {"Paint", [](Filler &f, QImage &p) { f.Paint(2, 2, kRed, p, p.copy(), 1); }},
};

// Each writer colours the white interior from seed (2,2) of a 5x4 frame, so the seed pixel must
// come out opaque red whatever layout it was read from.
TEST(Layouts, EveryLayoutIsReadByItsFormatAndKeepsItsAlpha)
{
    for (const LayoutCase &layout : kLayouts) {
        for (const auto &[name, write] : kWriters) {
            // The format is printed as its enum value, which is enough to tell the cases apart.
            SCOPED_TRACE(std::string(name) + " on format " + std::to_string(layout.format));
            QImage p = page(layout.format);
            // Read before the write, because the write may change the layout, for example RGB888
            // to RGB32.
            const bool hasAlpha = p.hasAlphaChannel();
            Filler f;
            write(f, p);
            EXPECT_EQ(p.format(), layout.worked);
            EXPECT_TRUE(same(p.pixel(2, 2), kRed)) << std::hex << p.pixel(2, 2); // not blue
            EXPECT_EQ(qAlpha(p.pixel(2, 2)), 255);
            // The corner is part of the black frame, outside the filled area, so its alpha must
            // stay what page gave it: 0 with an alpha channel, 255 without.
            EXPECT_EQ(qAlpha(p.pixel(0, 0)), hasAlpha ? 0 : 255);
        }
    }
}

// The boundary and shade are passed in RGBA8888 while the target stays as framed makes it; the red
// result holds only if each picture is read in its own layout.
TEST(Layouts, ReadOnlyPicturesAreReadByTheirFormat)
{
    // The shade in RGBA8888: a red shade keeps a red fill red.
    QImage target = framed(5, 4);
    QImage shade(5, 4, QImage::Format_RGBA8888);
    shade.fill(QColor(255, 0, 0));
    Filler f;
    f.FillNew4(2, 2, kRed, kWhite, target, framed(5, 4).convertToFormat(QImage::Format_RGBA8888), shade, 0);
    EXPECT_TRUE(same(target.pixel(2, 2), kRed)) << std::hex << target.pixel(2, 2);
}

// Each call here has nothing to colour: a seed on the frame line, a new colour equal to the old
// one, an old colour that does not match, a negative radius or tolerance case, a Paint at (9,-1)
// whose radius of 3 cannot reach a 5x4 picture, and picture-wide passes over a plain frame.
TEST(Layouts, CallsThatChangeNothingLeaveThePictureAsItWas)
{
    const std::pair<const char *, std::function<void(Filler &, QImage &)>> idle[] = {
        {"FillNew4 on a line", [](Filler &f, QImage &p) { f.FillNew4(0, 1, kRed, kWhite, p, p.copy(), p.copy(), 0); }},
        {"FillNew4 same colour", [](Filler &f, QImage &p) { f.FillNew4(2, 2, kWhite, kWhite, p, p.copy(), p.copy(), 0); }},
        {"Fill on a line", [](Filler &f, QImage &p) { f.Fill(0, 1, kRed, kWhite, p, p.copy(), true, false); }},
        {"PaintFill other colour", [](Filler &f, QImage &p) { f.PaintFill(2, 2, kRed, kBlue, p, 3); }},
        {"PaintFill negative radius", [](Filler &f, QImage &p) { f.PaintFill(2, 2, kRed, kWhite, p, -1); }},
        {"FillWithTolerance", [](Filler &f, QImage &p) { f.FillWithTolerance(2, 2, kRed, kBlack, 10, p); }},
        {"Paint beside the picture", [](Filler &f, QImage &p) { f.Paint(9, -1, kRed, p, p.copy(), 3); }},
        {"MakeBW on black and white", [](Filler &f, QImage &p) { f.MakeBW(p, 0); }},
        {"ConnectTheDots on a frame", [](Filler &f, QImage &p) { f.ConnectTheDots(p); }},
    };
    // A writing call converts each of these layouts (see kLayouts), so the format check shows that
    // a call which writes nothing also converts nothing.
    for (const QImage::Format format :
         {QImage::Format_RGBA8888, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        for (const auto &[name, call] : idle) {
            SCOPED_TRACE(std::string(name) + " on format " + std::to_string(format));
            QImage p = page(format);
            const QImage before = p.copy();
            Filler f;
            call(f, p);
            EXPECT_EQ(p.format(), format);
            // QImage equality compares the format as well as every pixel, so the transparent
            // corner must be kept too.
            EXPECT_EQ(p, before);
        }
    }
}

// The target is black at the seed and matches oldColor, yet nothing is coloured, because the seed
// is tested against the boundary picture, where it is white.
TEST(Fill, ASeedOutsideItsOwnAreaColoursNothing)
{
    // The area is the boundary's black; the seed's boundary pixel is white.
    QImage target = picture({"#", "."});
    const QImage boundary = picture({".", "#"});
    Filler f;
    f.Fill(0, 0, kRed, kBlack, target, boundary, false, false);
    EXPECT_EQ(render(target, {"#", "."}), join({"#", "."}));
}

// The two stale entries are written straight into the stack. The expected result colours only the
// left room, so every fill must reset mFillStackPtr before pushing its own seed.
TEST(SegmentStack, EveryFillStartsWithAnEmptyStack)
{
    // Segments left from an earlier call (one that stopped half-way) would
    // colour a second area and reach outside the picture.
    const Rows drawing = {"#######",
                          "#..#..#",
                          "#..#..#",
                          "#######"};
    const std::pair<const char *, std::function<void(Filler &, QImage &)>> fills[] = {
        {"FillNew4", [](Filler &f, QImage &p) { f.FillNew4(1, 1, kRed, kWhite, p, p.copy(), p.copy(), 0); }},
        {"Fill", [](Filler &f, QImage &p) { f.Fill(1, 1, kRed, kWhite, p, p.copy(), false, false); }},
        {"PaintFill", [](Filler &f, QImage &p) { f.PaintFill(1, 1, kRed, kWhite, p, 9); }},
        {"FillWithTolerance", [](Filler &f, QImage &p) { f.FillWithTolerance(1, 1, kRed, kWhite, 0, p); }},
    };
    for (const auto &[name, fill] : fills) {
        SCOPED_TRACE(name);
        QImage p = picture(drawing);
        Filler f;
        f.mFillStack[0] = {1, 4, 5, +1};    // the right-hand room
        f.mFillStack[1] = {2, -50, 900, -1}; // far outside the picture
        f.mFillStackPtr = 2;
        fill(f, p);
        const Rows expected = {"#######",
                               "#RR#..#",
                               "#RR#..#",
                               "#######"};
        EXPECT_EQ(render(p, expected), join(expected));
        // The stack is also left empty on return, so the next call starts from nothing too.
        EXPECT_EQ(f.mFillStackPtr, 0);
    }
}

} // namespace
