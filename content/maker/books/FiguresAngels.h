#pragma once
// Angels with feathered wings, a halo and arms that grow from the shoulders,
// in several poses. c is always the middle of the head and s its radius.
#include "Draw.h"

#include <functional>

namespace Angels {

enum class Hair { Curls, Long, Bob };

// Standing, facing us, the hands where asked (the elbows bend outwards).
// `held` is drawn over the robe and under the hands (a heart, a wand).
struct Standing {
    Hair hair = Hair::Curls;
    QPointF leftHand, rightHand;          // page points
    std::function<void()> held = {};
    bool asleep = false;
};
void standing(Draw::Page &pg, QPointF c, double s, const Standing &a);

// Flying towards the right, body trailing behind, the near arm reaching
// ahead with a star wand.
void flying(Draw::Page &pg, QPointF c, double s, Hair hair);

// Kneeling, seen from the side and facing right, hands together. groundY: the ground.
void kneeling(Draw::Page &pg, QPointF c, double s, double groundY, Hair hair);

// Sitting in a cloud behind a harp that stands on it, a hand each side of the strings.
void harpist(Draw::Page &pg, QPointF c, double s, Hair hair);

// Curled up asleep on her side under a blanket, head on a pillow to the left;
// the blanket's hem lies about 1.05 s below c.
void sleeping(Draw::Page &pg, QPointF c, double s, Hair hair);

// Where a standing angel's shoulders are (left, right).
std::pair<QPointF, QPointF> shoulders(QPointF c, double s);

// A wand: a stick from the hand and a five-point star at its tip.
void wand(Draw::Page &pg, QPointF hand, QPointF tip, double s);

} // namespace Angels
