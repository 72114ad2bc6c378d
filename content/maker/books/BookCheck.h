#pragma once
// Checks that a colouring page works with the paint bucket: enough areas to
// colour, and no narrow gap in a line that a fill would leak through.
// Used by the book maker while it draws and by the content tests.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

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

struct Report {
    int bigAreas = 0;      // 4-connected white areas of kMinArea pixels or more
    int smallAreas = 0;    // and under kMinArea pixels
    int maxSmallAreas = kMaxSmallAreas;
    double biggestShare = 0; // the biggest white area as a share of the page
    QList<Leak> leaks;
    bool ok() const
    {
        return bigAreas >= kMinAreas && smallAreas <= maxSmallAreas && biggestShare <= kMaxBiggestShare
            && leaks.isEmpty();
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

// Checks a page outline as the page loader makes it: light pixels whitened,
// a black frame drawn. Only pure white counts as colourable.
Report check(const QImage &outline, Reader reader = Reader::Any);

} // namespace BookCheck
