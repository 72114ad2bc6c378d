#pragma once
// Things the people pages need that no other book draws: a dachshund on a lead,
// a tall park tree, a petal sun, snowflakes, a snowy fir and a pie.
#include "Draw.h"

namespace Outings {

// A long, low dog facing left, looking back at whoever holds the lead; c: the middle
// of its body, s: half its body's height. Returns where the lead clips on to its collar.
QPointF dachshund(Draw::Page &pg, QPointF c, double s);
// A tree with a tall trunk, so its crown stays above people standing near it.
void parkTree(Draw::Page &pg, QPointF base, double trunk, double crown);
// A sun ringed by one wavy halo of round rays.
void petalSun(Draw::Page &pg, QPointF c, double r);
// A snowflake of the snowman page, one outline: 0 fern arms with two pairs of side branches,
// 1 a hexagon plate with six short arms ending in hexagons, 2 arms ending in arrowheads.
void frostFlake(Draw::Page &pg, QPointF c, double r, double turn, int style);
// A fir tree with snow lying on its three tiers; base: the foot of its trunk.
void snowyFir(Draw::Page &pg, QPointF base, double h);
// A pie in its dish, steam rising; base: the middle of the dish's bottom, w: its width.
void pie(Draw::Page &pg, QPointF base, double w);

// A diamond kite with a bowed tail; top: its upper point, s: a quarter of its height.
void kite(Draw::Page &pg, QPointF top, double s);

} // namespace Outings

namespace Folk {

// Who a person is: age, build and looks. Each page dresses its own.
enum class Age { Toddler, Child, Adult, Elder };
enum class Pose {
    Stand,   // feet on the ground
    Walk,    // one foot forward, a step
    Run,     // one knee up, the other leg pushing back
    Sit,     // on a seat at seatY, shins hanging to the feet
    Cross,   // sitting cross-legged on the ground; feet: where she sits
    Splay,   // on the ground, legs stretched out towards us in a V, soles showing; feet: where they rest
};
enum class Hair { Spiky, Bob, Puffs, Long, Bun, BaldTufts, Mop, Ponytail, Braids, Tuft, SidePart, Bunches, Wavy, Short, Curls };
enum class Hat { None, Cap, SunHat, Chef, Beret, Beanie, Flat };
enum class Legs { Trousers, Shorts, Skirt, Dress, Overalls };
enum class Top { Plain, Stripes, Collar, Buttons, Cardigan, Tie, Apron, Jumper, Vest, Hoodie };
enum class Eyes { Dots, Happy, Round, Wink, Lashes, Ovals };   // Lashes: dots with lashes; Ovals: wide, tall ovals
enum class Mouth { Smile, Open, Grin, Small, Laugh, Teeth };   // Laugh: wide open; Teeth: a grin showing its teeth, one white shape
enum class Shoes { Round, Boots, Trainers, Slippers, Wellies, Clogs, Laced };   // Wellies and Clogs seen from the front

struct Arm {
    double shoulder = 15, elbow = 10;   // degrees: out from hanging, and the forearm bent on further
    bool holds = false;                 // the hand is left for grip() to close round something
    bool points = false;                // the hand points along the forearm with one finger
};

struct Body {
    Age age = Age::Child;
    Pose pose = Pose::Stand;
    double height = 700;   // standing height, ground to crown
    double build = 1.0;    // 1 ordinary, more is rounder
    double seatY = 0;      // Sit: the top of the seat
    double lean = 0;       // degrees the upper body leans (positive: to the viewer's right)
    double stride = 1;     // Walk/Run: which way they head (+1 right, -1 left)
    Arm left, right;       // the viewer's left and right
    Hair hair = Hair::Short;
    Hat hat = Hat::None;
    Legs legs = Legs::Trousers;
    Top top = Top::Plain;
    Eyes eyes = Eyes::Dots;
    Mouth mouth = Mouth::Smile;
    Shoes shoes = Shoes::Round;
    double jaw = 0;        // the lower face's width against the upper: below 1 a narrow chin, above 1 a wide one; 0 picks one from the looks
    bool glasses = false, beard = false, moustache = false, brows = false, freckles = false, scarf = false;
    bool belt = false;     // a belt at the top of the trousers, pulling in the waist
};

struct Drawn {
    QPointF leftHand, rightHand, head, hip;
    QPointF leftDir, rightDir;   // each forearm's direction, elbow to wrist
    double headR = 0, handR = 0;
    int fingers = 4;   // how many fingers a fist shows: a toddler's small fist shows three
    int fist = 0;      // how the fist is drawn, as suits its owner: 0 knuckles round, 1 a square grown-up fist, 2 the thumb over the top
};

// A person seen from the front, feet at the given point.
Drawn person(Draw::Page &pg, QPointF feet, const Body &b);
// A fist closed round whatever the hand holds, drawn over it: knuckles and fingers wrapped
// across the handle; handle: the handle's direction (default: across the forearm).
void grip(Draw::Page &pg, const Drawn &d, bool left, QPointF handle = QPointF());

// A cloud of this book: a loaf of bumps along its top, flat underneath; bumps varies its outline.
void cloud(Draw::Page &pg, QPointF c, double w, double h, int bumps, double tilt = 0);
// A garden flower on a stem: 0 tulip, 1 bell, 2 round-petalled, 3 heart-petalled; base: where the stem meets the ground.
void bloom(Draw::Page &pg, QPointF base, double h, int kind, double lean = 0, bool tuft = false);   // tuft: leaves at its foot

} // namespace Folk
