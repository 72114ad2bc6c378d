#pragma once
// The colouring engine: every pixel change that colouring makes (bucket fill,
// crayon dab, outline clean-up, page frame) plus a few further fills and
// colour measures. It works in place on pictures the caller hands in and owns
// none; it keeps only its segment stack and a visited-mark buffer, both
// reused from call to call so that a fill allocates nothing once they have
// grown to the size of the pictures it works on.
//
// Pictures are worked on as Format_RGB32 or Format_ARGB32; a picture in any
// other layout (other 32-bit ones included) is read through a converted
// copy, and a picture the engine writes is converted in place, to ARGB32
// when it has an alpha channel and RGB32 otherwise, only once the call is
// sure to change it. A call that changes nothing leaves the picture as it was.
// Colours are QRgb values 0x00RRGGBB: only red, green and blue are compared,
// and every pixel the engine writes is written opaque.
// Where an operation takes two or three pictures they must have one size;
// pictures of different sizes, and null pictures, leave everything unchanged.

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

class Filler {
public:
    // Columns xLeft..xRight of row y still to explore; they lie next to a
    // run already coloured on row y + dy (dy is +1 or -1).
    struct Segment {
        int y;
        int xLeft;
        int xRight;
        int dy;
    };

    Filler();

    // The segment stack: entries 0 .. mFillStackPtr - 1 are in use; the
    // vector grows (doubling) when full and never shrinks.
    std::vector<Segment> mFillStack;
    int mFillStackPtr = 0;
    // Height of the picture of the last fill; FillPush drops rows outside it.
    int mHeight = 0;
    int iTolerance = 30;

    // Plain seed fill of the area of oldColor (as seen in boundary) around
    // (x, y), written into picture; a seed outside that area colours nothing; tint blends the area's outline with
    // newColor, speckle leaves about one pixel in 200 white.
    void Fill(int x, int y, QRgb newColor, QRgb oldColor, QImage &picture, const QImage &boundary,
              bool tint, bool speckle);
    void Documentation();
    // Multiply blend, channel by channel: c1 * c2 / 255, fraction dropped.
    static QRgb Multiply(QRgb c1, QRgb c2);
    // Channel sum above 200.
    static bool WhileRange(QRgb c);
    // Lets each black line end reach across its darkest grey neighbour.
    void ConnectTheDots(QImage &picture);
    // Channel sum, 0 to 765.
    static int Add(QRgb c);
    // Crayon dab: the disc of the given radius around (x, y), clipped to the
    // picture, becomes Multiply(source, color).
    void Paint(int x, int y, QRgb color, QImage &dest, const QImage &source, int radius);
    // Seed fill of the oldColor area, written only within the city-block
    // radius around the seed.
    void PaintFill(int x, int y, QRgb newColor, QRgb oldColor, QImage &picture, int radius);
    // Seed fill of the area whose channels lie within tolerance of oldColor.
    void FillWithTolerance(int x, int y, QRgb newColor, QRgb oldColor, int tolerance, QImage &picture);
    // Whitens columns 0 and width - 1 and rows 1, 2 and height - 1.
    void removeBorder(QImage &picture);
    // Sum of the absolute channel differences, 0 to 765.
    static int compareColors(QRgb c1, QRgb c2);
    // Blackens the outermost columns and rows.
    void MakeBorder(QImage &picture);
    // The paint bucket: colours in target the region of pixels white in
    // outline around (x, y), each with Multiply(shade, newColor), together
    // with the line pixels bordering it and up to `bleed` further line
    // pixels past the line pixel that ends each run.
    void FillNew4(int x, int y, QRgb newColor, QRgb oldColor, QImage &target, const QImage &outline,
                  const QImage &shade, int bleed);
    // Outline clean-up of the pixels that are neither pure white nor black.
    void MakeBW(QImage &picture, int mode);

protected:
    void FillPush(int y, int xLeft, int xRight, int dy)
    {
        if (y < 0 || y >= mHeight)
            return;
        if (mFillStackPtr >= static_cast<int>(mFillStack.size()))
            growStack();
        mFillStack[static_cast<std::size_t>(mFillStackPtr++)] = Segment{y, xLeft, xRight, dy};
    }
    void FillPop(int &y, int &xLeft, int &xRight, int &dy)
    {
        const Segment &s = mFillStack[static_cast<std::size_t>(--mFillStackPtr)];
        y = s.y;
        xLeft = s.xLeft;
        xRight = s.xRight;
        dy = s.dy;
    }

private:
    void growStack();
    // Starts a walk over a picture of width x height: after this, no pixel
    // counts as visited.
    void beginWalk(int width, int height);
    // The scan-line walk shared by Fill, PaintFill and FillWithTolerance.
    // inside(x, y) is the area test; the walk adds its own visited mark, so it
    // ends whatever the visits write. visit(x, y) returns false to have the
    // pixel count as unvisited again.
    template <class Inside, class Visit>
    void walk(int width, int x0, int y0, Inside inside, Visit visit);

    std::vector<std::uint32_t> mVisited;
    std::uint32_t mVisitStamp = 0;
    int mVisitWidth = 0;
};
