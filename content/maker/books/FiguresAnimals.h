#pragma once
// Animals each drawn with the body of its kind: a cat sitting with its tail
// round its paws, a dog on four legs, a lion standing, a rabbit sitting up on its
// long feet, a bear sitting with its legs out, a crouching frog, a
// woolly sheep, a swimming duck, a turtle and an elephant.
// s is the size of the head; each figure says where c is.
#include "Draw.h"

#include <functional>

namespace Beasts {

// A round face's features, s its radius: solid eyes (no shine small enough to be a speck),
// a smile; no grey cheeks, which would stay as blots under a fill.
void cheeryFace(Draw::Page &pg, QPointF c, double s);

void cat(Draw::Page &pg, QPointF head, double s);              // sitting, facing us
void dog(Draw::Page &pg, QPointF body, double s);              // standing, facing left, paws at y + 1.5 s
void lion(Draw::Page &pg, QPointF body, double s);             // standing side-on, facing right, paws at y + 1.5 s
void rabbit(Draw::Page &pg, QPointF body, double s);           // sitting up, facing left
// Sitting with its legs out; `held` draws what it holds in its lap (given the
// lap's middle) before the arms go round it.
void bear(Draw::Page &pg, QPointF head, double s, const std::function<void(QPointF)> &held);
void frog(Draw::Page &pg, QPointF body, double s);             // crouching, facing us
void pig(Draw::Page &pg, QPointF head, double s);              // standing, facing us, curly tail to the right
void sheep(Draw::Page &pg, QPointF body, double s);            // standing, facing left
void duck(Draw::Page &pg, QPointF body, double s);             // swimming, facing left
void turtle(Draw::Page &pg, QPointF shell, double s);          // walking, facing left; shell: middle of its base
void elephant(Draw::Page &pg, QPointF body, double s);         // standing, facing right
void penguin(Draw::Page &pg, QPointF feet, double s);           // standing, facing us; feet: between its feet
void fish(Draw::Page &pg, QPointF c, double s);              // striped, swimming left; c: middle of the body
void owl(Draw::Page &pg, QPointF head, double s);              // perched, facing us, feet at y + 2.15 s

} // namespace Beasts
