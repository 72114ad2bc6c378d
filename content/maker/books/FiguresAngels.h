#pragma once
// The Angels book's children and props. Every page draws its own child: the
// hair, clothes, size, view and pose are set by the page, and the arms bend at
// soft elbows so the hands sit on what they hold. s is always a head's radius.
#include "Draw.h"

#include <functional>

namespace Angels {

enum class Hair { Pigtails, Spiky, Bun, Puffs, Long, Ponytail, Bob };
enum class Clothes { Robe, Dress, Tunic, Smock };

// A child angel facing us. c: the middle of the head.
struct Child {
    QPointF c;
    double s = 120;
    Hair hair = Hair::Bob;
    Clothes clothes = Clothes::Robe;
    int cut = 0;                          // 1: a robe flared wider, its cord lower; a longer tunic, its belt lower
    QPointF leftHand, rightHand;          // page points; left is the page's left
    bool eyesClosed = false;
    bool openSmile = false;
    double wingLift = 0;                  // degrees the wings are raised
    bool feet = true;                     // false: hidden (standing in a cloud)
    std::function<void()> held = {};      // drawn over the body, under the arms and hands
};
void child(Draw::Page &pg, const Child &a);
// Where its shoulders are (left, right).
std::pair<QPointF, QPointF> shoulders(QPointF c, double s);
// Where its feet stand.
double groundOf(const Child &a);

// The head in profile, facing right, hair and halo included.
void profileHead(Draw::Page &pg, QPointF c, double s, Hair hair, bool eyesClosed);

// Flying level towards the right, the robe streaming behind, a star wand held
// out ahead in the near hand.
void flyingSide(Draw::Page &pg, QPointF c, double s, Hair hair);

// Kneeling on the ground, side on and facing right, both arms round a lamb.
void huggingLamb(Draw::Page &pg, QPointF c, double s, double groundY);

// Standing side on, facing right, blowing a trumpet held in both hands.
void trumpeter(Draw::Page &pg, QPointF c, double s, double groundY);

// Asleep on her back under a blanket, head on a pillow at the left.
void sleeper(Draw::Page &pg, QPointF c, double s);

// Props of this book.
// A soft cloud: a lens with a rolling top; w wide, h tall about c.
void softCloud(Draw::Page &pg, QPointF c, double w, double h, int rolls, double phase = 0);
// A star on a stick: the stick from the hand to the tip, a five-point star there.
void starWand(Draw::Page &pg, QPointF hand, QPointF tip, double r);
// A flower of round petals on a leafy stem standing on groundY.
void starFlower(Draw::Page &pg, QPointF head, double groundY, double r, bool leafLeft, int petalCount = 5);
// A bell flower: a cup with a pointed rim on a stem, two leaves at its foot.
void bellFlower(Draw::Page &pg, QPointF head, double groundY, double r);
// A woolly lamb facing left, standing on groundY; c the middle of its body.
void lamb(Draw::Page &pg, QPointF c, double s, double groundY);
// Just the lamb's head, for drawing it again over an arm round its neck.
void lambHead(Draw::Page &pg, QPointF c, double s);

} // namespace Angels
