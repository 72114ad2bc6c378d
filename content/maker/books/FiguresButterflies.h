#pragma once
// Butterflies of several kinds, each with its own wing shape and markings, so
// a page of them is a page of different butterflies rather than one repeated.
#include "Draw.h"

namespace Butterflies {

enum class Kind {
    Round,        // big round upper wings, small round lower ones
    Swallowtail,  // pointed upper wings, a long tail on each lower wing
    Monarch,      // long upper wings; the veins split the wings into cells
    Heart,        // heart-shaped upper wings
};

enum class Marks { Plain, Spots, Border, Veins, Hearts };

// c: the middle of the body; s: about half the wingspan; rot: degrees. Outlines
// are one weight whatever the size; spots are never too small to fill.
void butterfly(Draw::Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, bool withFace = false);

} // namespace Butterflies
