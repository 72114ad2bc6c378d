#pragma once
// Patterns and motifs of the 1970s for the groovy pages: flower power with
// echo rings, the peace sign, the lava lamp, lines bent by a lens.
#include "Draw.h"

#include <functional>

namespace Groovy {

// A path through f(t) for t from 0 to 1.
QPainterPath traced(const std::function<QPointF(double)> &f, int steps = 240);

// A flower-power flower: round petals as one scalloped outline with lines
// between them, a round middle (middle times r), and echoes outlines round it
// gap apart. Small ones go without the petal lines, which would leave specks.
void flowerPower(Draw::Page &pg, QPointF c, double r, int petals, double rot = 0, int echoes = 0, double gap = 50,
                 double middle = 0.36, bool petalLines = true);

// The peace sign: a ring, a bar down the middle and two legs.
void peace(Draw::Page &pg, QPointF c, double r);

// A lava lamp standing on base (the middle of its foot), h tall, blobs by seed.
void lavaLamp(Draw::Page &pg, QPointF base, double h, int seed);

// A mirror ball hanging on a chain from the page top: round facets in bands
// of latitude, a whole cap at top and bottom so no facet runs to a point.
void discoBall(Draw::Page &pg, QPointF c, double r);

} // namespace Groovy
