#pragma once
// A dog out for a walk, seen from the side.
#include "Draw.h"

namespace Walkies {

// A dog trotting to the left; c: the middle of its body, s: half its body's length.
// Returns the point on its collar where a lead ties on.
QPointF dog(Draw::Page &pg, QPointF c, double s);

} // namespace Walkies
