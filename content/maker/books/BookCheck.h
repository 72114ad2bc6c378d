#pragma once
// Checks that a colouring page works with the paint bucket: enough areas to
// colour, and no narrow gap in a line that a fill would leak through.
// Used by the book maker while it draws and by the content tests.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace BookCheck {

// Smallest white area that counts as a place to colour.
inline constexpr int kMinArea = 400;
// Areas a page must have at least.
inline constexpr int kMinAreas = 12;
// Lines are thickened by this many pixels (a square: Chebyshev distance).
inline constexpr int kThicken = 2;
// A piece at least this big, cut off by the thickening, means a leaking gap.
inline constexpr int kMinLeak = 2000;
// White areas too small for a child to fill with the bucket (under kMinArea)
// a page may have: fewer on pages for the youngest.
inline constexpr int kMaxSmallAreas = 25;
inline constexpr int kMaxSmallAreasYoung = 12;
// The share of the page the biggest white area (the background) may take: more
// and the picture is lost in white space.
inline constexpr double kMaxBiggestShare = 0.70;

// Who a page is for: pages for the youngest have fewer fiddly areas.
enum class Reader { Any, Young };

// A white area that thickening the lines cuts into several big pieces.
struct Leak {
    QPoint where;          // a pixel of the area
    int areaSize = 0;
    int bigPieces = 0;     // pieces of kMinLeak pixels or more after thickening
};

// A white pocket sealed off where two lines just touch: where they meet, the
// white on each side runs out in a long thin point, and the two points face
// each other across the ink. Lines that should be apart keep a clear gap;
// lines that meet should meet clearly (at a corner, not at a point).
struct Pocket {
    QPoint where;          // between the two points
    int size = 0;          // the smaller of the two white areas
    int otherSize = 0;     // and the bigger
};
// White narrower than this many pixels is a thin point...
inline constexpr int kThinPoint = 7;
// ... when it runs on at least this long, narrowing to under 3 pixels,
inline constexpr int kPointLength = 10;
// and another area's point ends within this many pixels of it across ink,
// the two aiming at each other: each ahead of the other, off to the side by
// no more than kPointAside pixels and a share of the way ahead.
inline constexpr int kPointsApart = 100;
inline constexpr double kPointAside = 10;
inline constexpr double kPointSpread = 0.25;
QList<Pocket> pockets(const QImage &outline);

struct Report {
    int bigAreas = 0;      // 4-connected white areas of kMinArea pixels or more
    int smallAreas = 0;    // and under kMinArea pixels
    int maxSmallAreas = kMaxSmallAreas;
    double biggestShare = 0; // the biggest white area as a share of the page
    QList<Leak> leaks;
    QList<Pocket> pockets;
    bool ok() const
    {
        return bigAreas >= kMinAreas && smallAreas <= maxSmallAreas && biggestShare <= kMaxBiggestShare
            && leaks.isEmpty() && pockets.isEmpty();
    }
    QString describe() const;
};

// 4-connected labelling of a mask (true = member). Labels start at 1, 0 = not a
// member; sizes[label] is the area size (sizes[0] unused).
struct Labels {
    int width = 0, height = 0;
    std::vector<int> label;
    std::vector<int> sizes;
};
Labels label(const std::vector<unsigned char> &mask, int width, int height);

// Pure white (red, green and blue all 255) of a picture, as a mask.
std::vector<unsigned char> whiteMask(const QImage &picture);
// The mask with every pixel within `radius` (square) of a non-member removed;
// pixels outside the picture count as members.
std::vector<unsigned char> erode(const std::vector<unsigned char> &mask, int width, int height,
                                 int radius);

// What is wrong with a page's size, or empty: every page is landscape, 1600 x
// 1200, because the program fits a page to a landscape canvas and a portrait
// page would be a strip beside a grey area.
inline constexpr int kPageWidth = 1600;
inline constexpr int kPageHeight = 1200;
QString sizeProblem(const QImage &page);

// Figures that two pages share. A page's enclosed white areas (kMinArea or
// more, clear of the page edge, not the background) each get a small
// description of their shape; two pages share a figure when several areas of
// one, next to each other, have the same shapes as areas of the other at one
// common scale and one common offset (or one common mirror axis).
inline constexpr int kShapeGrid = 8;          // the shape's box sampled in 8 x 8 cells
inline constexpr int kFigureAreas = 3;        // areas moving together that make a figure
inline constexpr int kFigureSize = 6000;      // and their pixels together
inline constexpr double kMaxFigureScale = 2;  // a figure drawn up to twice or half the size,
inline constexpr double kFigureLine = 10;     // its lines this wide at every size,
inline constexpr int kFigureLink = 150;       // each area this close to another (box to box)
struct Shape {
    int size = 0;
    QRect box;
    double cx = 0, cy = 0;                     // centre of mass
    std::array<std::uint8_t, kShapeGrid * kShapeGrid> cover{};  // white share of each cell, 0..255
    bool plain = false;                        // a disc or a box: too common to tell a figure
};
struct PageShapes {
    std::vector<Shape> shapes;
};
PageShapes shapes(const QImage &outline);

// One figure that two pages share: the boxes around its matching areas.
struct SharedFigure {
    int pageA = 0, pageB = 0;                  // indices into the list given
    QRect boxA, boxB;
    int areas = 0, size = 0;
    bool mirrored = false;
    double scale = 1;                          // of the figure on pageB against pageA
};
QList<SharedFigure> sharedFigures(const std::vector<PageShapes> &pages);
// "NAME_A (x,y w x h) and NAME_B (...)", the pages named by `names`.
QString describe(const SharedFigure &figure, const QStringList &names);

// Checks a page outline as the page loader makes it: light pixels whitened,
// a black frame drawn. Only pure white counts as colourable.
Report check(const QImage &outline, Reader reader = Reader::Any);

} // namespace BookCheck
