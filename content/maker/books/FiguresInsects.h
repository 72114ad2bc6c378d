#pragma once
// Insects seen from the side or from above, each with its own body: six legs,
// feelers, wings where they belong.
#include "Draw.h"

namespace BugLife {

// A horned beetle from the side, facing right, standing on groundY; c: the middle of its back, s: half its length.
void beetle(Draw::Page &pg, QPointF c, double s, double groundY);
// A firefly from the side, facing left, wings up and its tail glowing; c: the middle of its body.
void firefly(Draw::Page &pg, QPointF c, double s, double rot);
// A firefly seen from above, wings fanned, its tail lamp shining; c: the middle of its back.
void fireflyAbove(Draw::Page &pg, QPointF c, double s, double rot);

// A butterfly seen from above, wings spread, smiling; c: the middle of its body, s: one wing's width.
void butterfly(Draw::Page &pg, QPointF c, double s, double rot);

// A grasshopper from the side, facing right: long body, wing along its back, the big thigh
// along its underside with the shin folded forward; c: the middle of its body, s: its half length,
// groundY: where its feet stand.
void longHopper(Draw::Page &pg, QPointF c, double s, double groundY);
// An ant from the side, facing right: head, chest and round rear, six jointed legs.
// A leaf is held up in its jaws, high over its back.
void carrierAnt(Draw::Page &pg, QPointF c, double s);
// A dragonfly seen from above, flying along its body's line; c: its chest, s: its length from nose to tail.
void dragonflyAbove(Draw::Page &pg, QPointF c, double s, double rot);
// A honeybee from the side, facing left: a round fuzzy striped body with a small sting, wings raised,
// short legs tucked under; rot turns it about its middle.
void honeybee(Draw::Page &pg, QPointF c, double s, double rot);
// A bee in flight seen from above, head first (up when rot is 0), four wings spread, dark bands
// across its furry rear; c: the middle of its chest, s: about half its length.
void beeAbove(Draw::Page &pg, QPointF c, double s, double rot);
// Meadow flowers of this book: 1 a poppy, 2 a stalk of bluebells, 5 a primrose.
void wildflower(Draw::Page &pg, QPointF base, double h, int kind, double lean = 0);

} // namespace BugLife
