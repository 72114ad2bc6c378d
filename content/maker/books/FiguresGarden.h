#pragma once
// Small garden visitors for the flower pages: big simple shapes, every part
// large enough to fill.
#include "Draw.h"

namespace Garden {

// A snail crawling to the right on the ground. foot: the ground under the
// middle of its shell; s: the shell's radius.
void snail(Draw::Page &pg, QPointF foot, double s);

} // namespace Garden
