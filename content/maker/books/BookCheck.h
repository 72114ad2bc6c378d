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

// A white area that thickening the lines cuts into several big pieces.
struct Leak {
    QPoint where;          // a pixel of the area
    int areaSize = 0;
    int bigPieces = 0;     // pieces of kMinLeak pixels or more after thickening
};

struct Report {
    int bigAreas = 0;      // 4-connected white areas of kMinArea pixels or more
    QList<Leak> leaks;
    bool ok() const { return bigAreas >= kMinAreas && leaks.isEmpty(); }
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
Report check(const QImage &outline);

} // namespace BookCheck
