#pragma once
// Insects seen from the side or from above, each with its own body: six legs,
// feelers, wings where they belong.
#include "Draw.h"

namespace BugLife {

// A grasshopper facing right, big jumping legs folded; c: the middle of its body, s: its half length.
void grasshopper(Draw::Page &pg, QPointF c, double s);
// A horned beetle seen from above, head up; c: the middle of its back, s: half its length.
void beetle(Draw::Page &pg, QPointF c, double s);
// A firefly from the side, facing left, wings up and its tail glowing; c: the middle of its body.
void firefly(Draw::Page &pg, QPointF c, double s, double rot);

// A butterfly seen from above, wings spread, smiling; c: the middle of its body, s: one wing's width.
void butterfly(Draw::Page &pg, QPointF c, double s, double rot);

} // namespace BugLife
