#pragma once
// The Angels book's children and props. Every page draws its own child: the
// hair, clothes, size, view and pose are set by the page, and the arms bend at
// soft elbows so the hands sit on what they hold. s is always a head's radius.
#include "Draw.h"

#include <functional>

namespace Angels {

enum class Hair { Pigtails, Spiky, Bun, Puffs, Long, Ponytail, Bob, Curls, Braid, Nightcap, Tuft };
enum class Clothes { Robe, Dress, Tunic, Smock, Gown };

// Each child's own face: how its eyes, mouth and nose are drawn, and which way
// it looks (turn -1 to 1: the features slide that way, the far eye a little smaller).
enum class Eyes { Dots, Shiny, Lashes, Closed, Wink };
enum class Mouth { Smile, Open, Small, Grin, Oh };
struct Face {
    Eyes eyes = Eyes::Dots;
    Mouth mouth = Mouth::Smile;
    bool nose = false;
    bool freckles = false;
    bool cheeks = true;
    double turn = 0;
};

// A child angel facing us. c: the middle of the head.
struct Child {
    QPointF c;
    double s = 120;
    Hair hair = Hair::Bob;
    Clothes clothes = Clothes::Robe;
    int cut = 0;                          // 1: a robe flared wider, its cord lower; a longer tunic, its belt lower
    QPointF leftHand, rightHand;          // page points; left is the page's left
    Face face;
    double tall = 1;                      // the body's length below the neck, against a toddler's 1
    double wide = 1;                      // and its width
    int wingStyle = 0;                    // 0 round feathers, 1 long pointed feathers, 2 small and round, 3 swept up
    double wingLift = 0;                  // degrees the wings are raised
    double wingRoot = 1.45;               // how far below the head's middle the wings grow from the back (in s)
    bool feet = true;                     // false: hidden (standing in a cloud)
    std::function<void()> held = {};      // drawn over the body, under the arms and hands
};
void child(Draw::Page &pg, const Child &a);
// Where its feet stand.
double groundOf(const Child &a);
// Puts the child's head at x, high enough that its feet stand on groundY (set its size and clothes first).
void standOn(Child &a, double x, double groundY);

// The same kind of child seen from behind: no face, the wings spread on its
// back, the hands out to each side (they may hold something in front of it).
void childBack(Draw::Page &pg, const Child &a);

// The head in profile, facing right, hair and halo included.
// blowing: no smile, the lips closed on a mouthpiece drawn after the head.
void profileHead(Draw::Page &pg, QPointF c, double s, Hair hair, bool eyesClosed, bool blowing = false);

// Sitting on the edge of something at seatY (a cloud), seen from the front,
// the short legs hanging down in front of it.
void sitting(Draw::Page &pg, const Child &a, double seatY);

// Standing side on, facing right, blowing a trumpet held in both hands.
void trumpeter(Draw::Page &pg, QPointF c, double s, double groundY);

// Asleep on her back under a blanket, head on a pillow at the left.
void sleeper(Draw::Page &pg, QPointF c, double s);

// Props of this book.
// A soft cloud: a lens with a rolling top; w wide, h tall about c.
void softCloud(Draw::Page &pg, QPointF c, double w, double h, int rolls, double phase = 0);
// A heaped cloud of round puffs on a rounded base, the middle puffs the biggest;
// w wide, h tall, c the middle of its base's top.
void puffCloud(Draw::Page &pg, QPointF c, double w, double h, int puffs, double phase = 0);
// A star on a stick: the stick from the hand to the tip, a five-point star there.
void starWand(Draw::Page &pg, QPointF hand, QPointF tip, double r);
// A flower of round petals on a leafy stem standing on groundY.
void starFlower(Draw::Page &pg, QPointF head, double groundY, double r, bool leafLeft, int petalCount = 5);
// A bell flower: a cup with a pointed rim on a stem, two leaves at its foot.
void bellFlower(Draw::Page &pg, QPointF head, double groundY, double r);
// A woolly lamb facing left, standing on groundY; c the middle of its body.
void lamb(Draw::Page &pg, QPointF c, double s, double groundY);
// Just the lamb's head.
void lambHead(Draw::Page &pg, QPointF c, double s);

} // namespace Angels
