#pragma once
// Garden flowers for the flower book, each drawn as its kind grows: heads
// seen face on, heads seen from the side, and tall spikes of bells.
#include "Draw.h"

namespace Bloom {

// Face on. c: the middle; r: the radius; tilt: degrees.
void cosmos(Draw::Page &pg, QPointF c, double r, double tilt = 0);      // eight broad petals, toothed tips
void anemone(Draw::Page &pg, QPointF c, double r, double tilt = 0);     // six cupped petals, a dark eye
void wildRose(Draw::Page &pg, QPointF c, double r, double tilt = 0);    // five heart-shaped petals
void periwinkle(Draw::Page &pg, QPointF c, double r, double tilt = 0);  // five pinwheel petals
void pansy(Draw::Page &pg, QPointF c, double r, double tilt = 0);       // two up, two out, one big below
void sunflower(Draw::Page &pg, QPointF c, double r, int petals, bool withFace);   // pointed petals well apart
void marigold(Draw::Page &pg, QPointF c, double r);                     // rings of frilled petals
void hibiscus(Draw::Page &pg, QPointF c, double r, double tilt = 0);    // five wavy petals, a long stamen
void clematis(Draw::Page &pg, QPointF c, double r, double tilt = 0);    // six broad pointed petals
void morningGlory(Draw::Page &pg, QPointF c, double r, double tilt = 0); // a round trumpet with a star

// From the side. c: where the head sits on its stem; the head rises above it.
void iris(Draw::Page &pg, QPointF c, double r);
void calla(Draw::Page &pg, QPointF c, double r, double tilt = 0);   // one funnel round a rod
void carnation(Draw::Page &pg, QPointF c, double r, double tilt = 0);

// Spikes from base (on the ground) up to height, the stem included; the
// leaves sit at from (a share of the height), the flowers above them.
void foxglove(Draw::Page &pg, QPointF base, double height, int bells, bool left = false, double from = 0.3);
void hollyhock(Draw::Page &pg, QPointF base, double height, int flowers, int seed, double from = 0.3);

} // namespace Bloom
