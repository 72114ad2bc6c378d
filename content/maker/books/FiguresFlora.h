#pragma once
// Flowers of real kinds for the butterfly and flower pages: each head drawn
// as that flower is, stems as bands wide enough to colour green.
#include "Draw.h"

namespace Flora {

// A stem band from base up to top, bowed sideways by bend (px); w: its width.
QPainterPath stem(QPointF base, QPointF top, double w, double bend = 0);
// A leaf whose root hides behind the stem at root; draw it before the stem.
void stemLeaf(Draw::Page &pg, QPointF root, QPointF tip, double width);
// A leaf whose middle line bows, so its tip curls up (curl > 0) or droops
// (curl < 0) by that fraction of its length; one side swells more than the other.
QPainterPath bentLeafPath(QPointF root, QPointF tip, double width, double curl);
// The same leaf growing from a stem, with a midrib that follows its bow.
void bentLeaf(Draw::Page &pg, QPointF root, QPointF tip, double width, double curl);

// Heads. c: the middle of the head; r: its radius; tilt: degrees.
// Tulip variants 0-2 differ in their petals; 3-7 are those drawn taller or
// wider, so a tulip need not repeat from page to page.
void tulip(Draw::Page &pg, QPointF c, double r, double tilt = 0, int variant = 0);
void poppy(Draw::Page &pg, QPointF c, double r, double tilt = 0, int petals = 4);
// wrapped: a petal's edge curling round the bud; leave it out where the bud
// is so big that the curl would make a narrow channel.
void rose(Draw::Page &pg, QPointF c, double r, double tilt = 0, int lobes = 5, bool wrapped = true);
void sunflower(Draw::Page &pg, QPointF c, double r, int petals = 16, bool withFace = false, double turn = 0);
// A daisy seen at an angle: squash 1 is face on, 0.5 tipped well back.
// width: the petals' width against the usual.
void daisy(Draw::Page &pg, QPointF c, double r, int petals = 12, double tilt = 0, double squash = 1, double width = 1);
// A bluebell stem from base, arching over to the right (or left when
// mirrored), bells hanging along it and a closed bud at its tip; size: the
// stem's height.
void bluebells(Draw::Page &pg, QPointF base, double size, int bells, bool left = false);

// A big dahlia seen face on: a long outer ring of petals, a short inner ring
// between them, a rose-like bud in the middle.
void dahlia(Draw::Page &pg, QPointF c, double r, int petals = 12);

// A flower on a stem with a leaf or two: the common case on a page. variant
// picks the leaves' side and the head's kind of petals (a poppy's count, a
// rose's lobes, a sunflower's petals, a tulip's shape).
enum class Kind { Tulip, Poppy, Rose, Sunflower, Daisy };
void onStem(Draw::Page &pg, Kind kind, QPointF head, double groundY, double r, double tilt = 0, int variant = 0);

// A daffodil face on: six pointed petals, three behind three, round a
// trumpet with a ruffled rim. variant changes the petals' width and the rim.
void daffodil(Draw::Page &pg, QPointF c, double r, double tilt = 0, int variant = 0);

// A lumpy cloud drawn from a few bumps along its top; bumps 3-6, seed varies it.
void cloud(Draw::Page &pg, QPointF c, double w, double h, int bumps, int seed);

} // namespace Flora
