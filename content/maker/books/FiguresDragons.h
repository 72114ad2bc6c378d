#pragma once
// Dragons at rest, seen from the side with the face turned to us, sharing the
// head and feet of the standing dragon so the book's dragon stays one character.
#include "Draw.h"

namespace Dragons {

// Stretched out along the ground, chin on its front paws, wing folded on its
// back, tail curled up at the end. chin: the ground under the chin; s: head
// radius. The body runs to the right, about 5 s long.
void lying(Draw::Page &pg, QPointF chin, double s);

// Curled up asleep like a cat, the tail wrapped round in front. base: the
// ground under the middle of its back; s: head radius. About 4.6 s wide.
void curledUp(Draw::Page &pg, QPointF base, double s);

// A little round bird flying by, wing up. c: the middle of the body; s: body
// half-length. It faces right unless facingLeft.
void bird(Draw::Page &pg, QPointF c, double s, bool facingLeft = false);

} // namespace Dragons
