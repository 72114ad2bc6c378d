#pragma once
// The Dragons book's figures and props. The dragon is one character drawn in
// many bodies: side on with four legs (standing, sitting, flying, lying), a
// front-on hatchling, curled asleep; each page sets its own pose.
#include "Draw.h"

#include <functional>

namespace Dragons {

// A dragon seen from the side. Every point is in the dragon's own units: the
// body is an egg 200 wide centred on (0, 0), facing right (+x), the ground at
// y = 125 when standing. `size` scales those units to page pixels.
struct Side {
    QPointF at;                 // the body's middle on the page
    double size = 2;
    bool facingLeft = false;
    double tilt = 0;            // the whole body turned, degrees (negative: nose up)
    double bodyRy = 72;         // how deep the body is (its length stays 210)
    double plateWidth = 28;     // the belly plates
    QPointF head{150, -125};    // the middle of the skull
    double headTilt = 0;        // degrees, nose down positive
    QPointF neckBend{110, -60}; // the neck's curve passes near here
    double snout = 1;           // the snout's length: short and round on a baby, long on a grown dragon
    double hornSweep = 0;       // degrees the horn and ear are swept up (+) or back (-)
    bool neckSpikes = true;     // a baby's smooth neck has none
    bool eyesClosed = false;
    bool mouthOpen = false;     // a round "o", blowing
    int face = 0;               // 0 plain, 1 a mother (swept horns, round muzzle), 2 a cheeky wide grin
    // Feet and paws: near front, far front, near hind, far hind.
    QPointF frontFoot{90, 125}, farFrontFoot{25, 120}, hindFoot{-45, 125}, farHindFoot{-110, 120};
    bool pawsOnly = false;      // flying: every foot a round paw
    bool frontPawUp = false;    // the near front foot is a paw holding or waving (no sole)
    double wing = 0;            // near wing turned about the shoulder, degrees (+ up and back)
    double wingScale = 1;
    int wingFingers = 3;
    bool farWing = false;       // the far wing shows above the back (flying)
    QPointF tailBend{-190, 30}, tailTip{-250, -40};
    bool legs = true;           // false: lying on its belly, legs tucked under
    bool tuckedPaws = true;     // lying: the front paws show under the chest (false: the page draws them)
    std::function<void()> held = {};   // drawn just before the near front leg, so the paw closes over it
};
// Returns the snout tip on the page (for smoke and puffs).
QPointF side(Draw::Page &pg, const Side &d);

// A hatchling sitting up, facing us. c: middle of its tummy; s: head radius.
// Its lower half is left for the caller to cover with the shell.
void hatchling(Draw::Page &pg, QPointF c, double s);
// Its paws gripping the shell's broken rim, drawn after the shell (same c and s).
void hatchlingPaws(Draw::Page &pg, QPointF c, double s);

// Curled asleep nose to tail, seen from the side. c: middle of the body; k: scale.
void curled(Draw::Page &pg, QPointF c, double k);

// A castle wall with battlements and a gate between two round-roofed towers.
// base: the middle of the wall's foot; s: scale (the wall is 3 s wide).
void castle(Draw::Page &pg, QPointF base, double s);

// Soaring overhead, seen from below: wings spread wide, legs hanging, the
// head turned down to look at us. c: middle of the belly; k: scale (body 170 x 260 units).
void soaring(Draw::Page &pg, QPointF c, double k, double tilt = 0);

// Sitting up on its haunches, facing us, arms hugging whatever the page draws
// between its paws (hug(pawLeft, pawRight) runs before the arms). c: middle of the tummy.
void upright(Draw::Page &pg, QPointF c, double k, const std::function<void(QPointF, QPointF)> &hug = {});
// A baby sitting facing us, one arm behind its back, the other held out;
// held(paw) runs just before that paw so it closes over what it holds.
// c: middle of the body; its feet rest on y = c.y() + 250 k.
void shyBaby(Draw::Page &pg, QPointF c, double k, const std::function<void(QPointF)> &held);

// A long eastern dragon with no wings: its body follows `spine` from the head
// (at the spine's start) to the tail tip; width is the body's width at the neck.
// The head faces left when faceLeft is set. Four short legs stand straight down
// from the low places of its body to feet on the ground (groundAt(x) gives its y),
// three claws each. Returns the nose tip.
QPointF eastern(Draw::Page &pg, const QPainterPath &spine, double width, bool faceLeft, const std::function<double(double)> &groundAt);

// Striding along on four sturdy legs, seen from the side, head up and wings
// raised: body, neck and chest one smooth outline. c: middle of the body; k: scale.
// Returns the snout tip.
QPointF strider(Draw::Page &pg, QPointF c, double k);

// Leaning on a table, facing us, from the chest up: paws flat on the table top
// (at y = c.y() + 140 k), a party hat on, eyes shut with laughing. The page
// draws the table over its lower body, then calls paws() for the paws on top.
struct PartyDragon {
    QPointF c;
    double k = 1;
};
void partyBody(Draw::Page &pg, const PartyDragon &d);
void partyPaws(Draw::Page &pg, const PartyDragon &d);

// Sitting on a log, side on and facing right, leaning forward with both paws
// out; held(paw) runs just before the near paw so it closes over what it holds.
// seat: where its bottom sits on the log's top; the log is drawn here too.
void camper(Draw::Page &pg, QPointF seat, double k, const std::function<void(QPointF)> &held);

// A little knight in armour, facing us, one arm up waving, a shield on the
// other. feet: between the feet on the ground; h: height to the plume's tip.
void knight(Draw::Page &pg, QPointF feet, double h);

// Props of this book.
// A cloud of a few puffs on a flat-ish base; bumps sets how many, lean tips them.
void puffCloud(Draw::Page &pg, QPointF c, double w, double h, int bumps, double lean = 0);
// A small curl of smoke: three round puffs getting bigger away from `from`.
void smokePuffs(Draw::Page &pg, QPointF from, QPointF dir, double r);
// A tulip on a stem from the ground; a leaf on the stem; tips: the points round its rim.
void tulip(Draw::Page &pg, QPointF head, double groundY, double r, bool leafLeft, int tips = 3);
// A fir tree of a few tiers on a trunk; spread widens (> 1) or slims (< 1) it.
void firTree(Draw::Page &pg, QPointF base, double h, int tiers = 3, double spread = 1);

} // namespace Dragons
