#pragma once
// Toys and household things for the everyday pages: a stitched teddy bear, a
// rubber duck, an alarm clock with bells.
#include "Draw.h"

namespace ToyBox {

// A teddy bear sitting with its legs out; c: the middle of its tummy, s: head radius.
void teddy(Draw::Page &pg, QPointF c, double s);
// A rubber duck facing left; c: the middle of its body, s: half its body's length.
void rubberDuck(Draw::Page &pg, QPointF c, double s);
// Shining button eyes.
void buttonEye(Draw::Page &pg, QPointF c, double r);

} // namespace ToyBox
