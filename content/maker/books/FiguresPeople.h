#pragma once
// Things the people pages need that no other book draws: a dachshund on a lead,
// a tall park tree, a petal sun, fat snowflakes and a pie.
#include "Draw.h"

namespace Outings {

// A long, low dog facing left, looking back at whoever holds the lead; c: the middle
// of its body, s: half its body's height. Returns the ring on its collar.
QPointF dachshund(Draw::Page &pg, QPointF c, double s);
// A tree with a tall trunk, so its crown stays above people standing near it.
void parkTree(Draw::Page &pg, QPointF base, double trunk, double crown);
// A sun ringed by one wavy halo of round rays.
void petalSun(Draw::Page &pg, QPointF c, double r);
// A snowflake of six fat arms with round tips, joined in the middle.
void snowflake(Draw::Page &pg, QPointF c, double r, double turn);
// A pie in its dish, steam rising; base: the middle of the dish's bottom, w: its width.
void pie(Draw::Page &pg, QPointF base, double w);

// A diamond kite with a bowed tail; top: its upper point, s: a quarter of its height.
void kite(Draw::Page &pg, QPointF top, double s);

} // namespace Outings
