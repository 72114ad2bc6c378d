#pragma once
// The space book's own figures: each drawn for the page it stands on, so no
// rocket, planet or moon is pasted from page to page.
#include "Draw.h"

#include <functional>

namespace Cosmos {

// An upright rocket lifting off. c: the middle of the body; s: a unit (the
// rocket is about 3.9 s tall from nose to flame tip).
void rocket(Draw::Page &pg, QPointF c, double s);

// A planet's look: bands of cloud, one big storm, seas and land, a ring (a
// wide, open one when wide), ice caps at both poles, round spots placed for
// the page (each page draws its own), a spiral of cloud, or a moon half in
// shadow with craters on its lit side. Returns the planet's outline, ring and all.
enum class Look { Bands, Storm, Earth, Ring, WideRing, Ice, Belt, Spots, Swirl, Phase };
QPainterPath planet(Draw::Page &pg, QPointF c, double r, Look look, double tilt = -15);

// A boulder sitting on the ground: flat underneath, lumpy on top, one chip.
void boulder(Draw::Page &pg, QPointF base, double w, double h, int seed);

// A long lumpy rock tumbling past, with two small craters off its middle.
void asteroid(Draw::Page &pg, QPointF c, double r, int seed);

// The sleepy moon: a big disc, eyes shut, craters of three sizes, a nightcap.
void sleepyMoon(Draw::Page &pg, QPointF c, double r);

// A comet flying down to the left: a round head with a face and a long
// three-stream tail. head: the middle of the head; r: its radius.
void comet(Draw::Page &pg, QPointF head, double r, double deg);

// A shooting star: a star with one smooth tail behind it.
void shootingStar(Draw::Page &pg, QPointF c, double r);

// A moon lander standing on its four feet. feet: the ground under its middle.
void lander(Draw::Page &pg, QPointF feet, double s);

// A space station: a long hub, two modules, four solar wings and a dish.
void station(Draw::Page &pg, QPointF c, double s);

// A spacewalker floating free, tilted, one arm out; c: the middle of the body.
void spacewalker(Draw::Page &pg, QPointF c, double s, double deg);

// A flying saucer landed on three legs, with a small alien under its glass.
// feet: the ground under its middle.
void landedUfo(Draw::Page &pg, QPointF feet, double s);

// An astronaut in a puffy suit, one arm waving; feet: between the boots.
void astronaut(Draw::Page &pg, QPointF feet, double h);

// A sun in a ruffled ring of flames, smiling towards the planets.
void sun(Draw::Page &pg, QPointF c, double r);

// The curve of a little world from the given top, rolling in `bumps` low
// hills; round craters sit well inside it.
void ground(Draw::Page &pg, double top, const QList<QPointF> &craters, double craterR, int bumps = 0, double phase = 0);

// A crescent moon with a nightcap's curl at its tip.
void crescent(Draw::Page &pg, QPointF c, double r, double deg);

// Stars scattered where free(c, r) allows, kept apart from each other.
void stars(Draw::Page &pg, int n, QRectF area, const std::function<bool(QPointF, double)> &free);

} // namespace Cosmos
