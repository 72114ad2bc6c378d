#pragma once
// Butterflies of several kinds, each with its own wing shape and markings, so
// a page of them is a page of different butterflies rather than one repeated.
#include "Draw.h"

namespace Butterflies {

enum class Kind {
    Round,        // big round upper wings, small round lower ones
    Swallowtail,  // pointed upper wings, a long tail on each lower wing
    Monarch,      // long upper wings; the veins split the wings into cells
    Heart,        // heart-shaped upper wings
    Longtail,     // rounded wings, the lower ones drawn out into long ribbon tails
    Moth,         // broad triangular forewings, small hindwings, feathery antennae, a furry body
    Scallop,      // wavy-edged wings, like a comma's
    Hook,         // forewings drawn out to a hooked point, a small point on each hind wing
    Glider,       // long narrow forewings over small round hind wings
    Skipper,      // short pointed triangular wings on a stout body
    BigHind,      // small upper wings over big round lower ones
    Fan,          // square-ended upper wings, lower ones spread like fans
    Lobed,        // broad upper wings, each hind wing in two round lobes
    Morpho,       // big rounded wings, the hind ones scalloped
    Blue,         // a tiny blue: short rounded wings, round hind wings
    Luna,         // a luna moth: broad forewings, hind wings drawn out into long curling tails
};

enum class Marks { Plain, Spots, Border, Veins, Hearts,
                   Cells,   // a dark edge band cut into cells by veins, a free panel inside
                   Eyes,    // a big eye-spot ring on each wing
                   Veined,  // a monarch's veins running out from a middle cell to the edge
                   Stripes };  // a tiger's stripes across the wings

// c: the middle of the body; s: about half the wingspan; rot: degrees. Outlines
// are one weight whatever the size; spots are never too small to fill.
void butterfly(Draw::Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, bool withFace = false);

// Flying past at an angle: the far wings foreshortened to farScale of their
// width, the body turned by rot, the wings swung up by raise degrees (the top
// of a wing beat; the hind wings follow less far).
void flying(Draw::Page &pg, QPointF c, double s, double rot, Kind kind, Marks marks, double farScale = 0.78, double raise = 0);


// A leaf from root to tip whose spine bows off the straight line by bend (a
// share of its length, + to its left), with a midrib along the curve; width:
// its half-width; roundness: 0.5 a broad oval, 1.5 a slim lance; rib: draw the midrib.
void bentLeaf(Draw::Page &pg, QPointF root, QPointF tip, double width, double bend, double roundness = 1, bool rib = true);

// Wild flowers of the meadow, drawn for the butterfly pages: a buttercup face
// on with round petals, a cosmos with notched petals, a coneflower seen from
// the side with narrow petals hanging under its cone. Each stands on a stem
// band from below groundY, a buttercup with grass blades at its foot; draw the
// ground over the foot afterwards. variant changes the petal count and shape.
// A lupin is a spike of paired florets narrowing to a bud, its leaves left to the page.
enum class Meadow { Buttercup, Cosmos, Coneflower, Lupin };
void meadow(Draw::Page &pg, Meadow kind, QPointF head, double groundY, double r, double tilt = 0, int variant = 0);

// Resting with its wings closed over its back, seen from the side. thorax:
// the middle of the thorax; s: the wings' height; facing +1 looks right;
// tilt: degrees; feet: where its legs grip, front to back; sip: where its
// tongue reaches, or a null point for a tongue curled up. pattern picks the
// wing shapes and markings: 0 broad, 1 a small blue, 2 big with a scalloped hind
// wing, 3 a hairstreak with a pointed fore wing and a tailed hind wing.
void restingSide(Draw::Page &pg, QPointF thorax, double s, double facing, double tilt,
                 const QList<QPointF> &feet, QPointF sip, int pattern);

// Flying seen from the side, the wings parted by open degrees, the legs
// folded under; pattern as for restingSide.
void flyingSide(Draw::Page &pg, QPointF thorax, double s, double facing, double tilt, double open, int pattern);

// A chrysalis hanging from hang (on the underside of a twig); s: its length.
void chrysalis(Draw::Page &pg, QPointF hang, double s);

// A striped caterpillar along spine (tail to head), r: half its thickness,
// feelers on its head.
void stripedCaterpillar(Draw::Page &pg, const QPainterPath &spine, double r);

// Bluebells on an arching stem rising from base (on the ground) to h high,
// round-topped bells hanging on curved stalks from the under side of the arch.
void bluebellArch(Draw::Page &pg, QPointF base, double h, int bells);

// A garden lantern hanging from the top of the page by its cord; c: the middle of its glass.
void lantern(Draw::Page &pg, QPointF c, double s);

} // namespace Butterflies
