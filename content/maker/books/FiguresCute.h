#pragma once
// The Cute Things book's own props: clouds, a cupcake, a heart friend, a bird,
// a rainbow, a jellyfish, a succulent and a cactus flower, each drawn for its page.
#include "Draw.h"

#include <initializer_list>

namespace Sweet {

// A round cloud scalloped all the way round. c: its middle.
void cloud(Draw::Page &pg, QPointF c, double w, double h, int bumps, double turn = 0);
// A cupcake with a three-tier swirl and a candle, on a cake stand. base: the stand's foot.
void cupcake(Draw::Page &pg, QPointF base, double s);
// A heart with a real dip, a bow on one lobe, little arms and legs. c: the heart's middle.
void heartFriend(Draw::Page &pg, QPointF c, double s);
// A plump little bird facing left. c: the middle of its body; r: the body's radius.
void bird(Draw::Page &pg, QPointF c, double r);
// A rainbow of bands open underneath, its feet to be hidden by clouds.
void rainbow(Draw::Page &pg, QPointF c, double r, double band, int bands);
// A jellyfish with a scalloped bell and three wavy ribbons. c: the bell's middle.
void jellyfish(Draw::Page &pg, QPointF c, double s);
// A succulent rosette in a round pot standing at base.
void succulent(Draw::Page &pg, QPointF base, double s);
// A party balloon: an egg shape, a knot and a wavy string ending at tail.
void balloon(Draw::Page &pg, QPointF c, double r, QPointF tail, int kind = 0);
// A cactus flower: pointed petals round a round middle.
void cactusFlower(Draw::Page &pg, QPointF c, double r);

} // namespace Sweet
