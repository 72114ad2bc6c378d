#pragma once
// A small vocabulary for drawing colouring pages: every shape is filled white
// and outlined in black, later shapes covering earlier ones, so a figure is
// built back to front from round bodies, petals, wings, leaves and faces.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTransform>

#include <functional>

namespace Draw {

inline constexpr double kLine = 10;     // outlines
inline constexpr double kDetail = 7;    // inner details (never below 4 px)

class Page {
public:
    Page(int width, int height, quint32 seed);
    ~Page();
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    QPointF centre() const { return {width() / 2.0, height() / 2.0}; }
    QPainter &painter() { return m_painter; }
    QRandomGenerator &rng() { return m_rng; }
    double rand(double lo, double hi) { return lo + (hi - lo) * m_rng.generateDouble(); }
    int randInt(int lo, int hi) { return lo + int(m_rng.bounded(hi - lo + 1)); }

    // White inside, black outline.
    void shape(const QPainterPath &path, double pen = kLine);
    void shape(const QRectF &rect, double pen = kLine)
    {
        QPainterPath p;
        p.addRect(rect);
        shape(p, pen);
    }
    // Outline only: open strokes and inner lines.
    void line(const QPainterPath &path, double pen = kDetail);
    // Solid black (eyes, noses).
    void solid(const QPainterPath &path);
    // A soft grey tone with no outline: it shades the colour and does not stop a fill.
    void tone(const QPainterPath &path, int grey = 225);
    // Runs f on the pixels (32-bit) with the painter paused.
    void pixels(const std::function<void(QImage &)> &f);
    // The page as 8-bit grey, painter closed.
    QImage finish();

private:
    QImage m_image;
    QPainter m_painter;
    QRandomGenerator m_rng;
};

// Paths.
QPainterPath circle(QPointF c, double r);
QPainterPath ellipse(QPointF c, double rx, double ry);
QPainterPath rotated(const QPainterPath &path, QPointF about, double degrees);
QPainterPath mirroredX(const QPainterPath &path, double axisX);
QPainterPath star(QPointF c, double outer, double inner, int points, double degrees = -90);
QPainterPath heart(QPointF c, double size);
QPainterPath cloud(QPointF c, double w, double h);
QPainterPath leaf(QPointF base, QPointF tip, double width);
QPainterPath petal(QPointF centre, double angleDeg, double from, double to, double width);
QPainterPath roundRect(QRectF r, double radius);
QPainterPath polygon(std::initializer_list<QPointF> pts);
// The point r away from c at an angle in degrees (0 to the right, 90 down).
QPointF polar(QPointF c, double r, double deg);
// Where a figure drawn round (0, 0) lands: moved to `at`, turned by `deg`, then scaled.
QTransform placing(QPointF at, double deg, double sx, double sy);
inline QTransform placing(QPointF at, double deg, double s = 1) { return placing(at, deg, s, s); }
QPainterPath smoothClosed(const QList<QPointF> &pts);   // closed Catmull-Rom loop
QPainterPath arc(QPointF c, double rx, double ry, double startDeg, double spanDeg);
QPainterPath segment(QPointF a, QPointF b);
QPainterPath wave(double y, double x0, double x1, double amp, double waves, double phase = 0);

// Composite figures drawn straight onto the page.
void face(Page &pg, QPointF c, double size, int mood = 0);   // eyes, smile, cheeks
void flower(Page &pg, QPointF c, double r, int petals, int style = 0, double rot = 0);
void stemFlower(Page &pg, QPointF head, double groundY, double r, int petals, int style = 0);
void sun(Page &pg, QPointF c, double r, bool withFace = true);
void cloudShape(Page &pg, QPointF c, double w, double h);
void hills(Page &pg, double y, double amp, int seed);
// The height of that hill line at x, for things that stand on it.
double hillsY(const Page &pg, double x, double y, double amp, int seed);
// Sun, clouds and hills behind a picture.
void scene(Page &pg, double groundY, int seed, bool sunOn = true);
void grassTufts(Page &pg, double y, int count);
void starShape(Page &pg, QPointF c, double r, bool withFace = false);
void heartShape(Page &pg, QPointF c, double size);
void tree(Page &pg, QPointF base, double h);
void butterfly(Page &pg, QPointF c, double size, double rot, int style);
void balloon(Page &pg, QPointF c, double r, QPointF stringEnd);
void rainbow(Page &pg, QPointF c, double r, double band, int bands);

// Animals with round bodies and friendly faces.
enum class Animal { Cat, Dog, Bear, Bunny, Pig, Mouse, Lion, Owl, Frog, Elephant, Chick, Fish, Turtle, Duck, Sheep, Penguin };
void animal(Page &pg, Animal kind, QPointF c, double s);

void cupcake(Page &pg, QPointF c, double s);             // c: top of the wrapper
void cake(Page &pg, QPointF base, double s, int candles);  // a layered birthday cake
void openBook(Page &pg, QPointF c, double s);             // pages open towards the viewer
// A table top across the page from x0 to x1, legs running off the bottom.
void table(Page &pg, double top, double x0, double x1);
void jarShelf(Page &pg, QPointF left, int jars);            // left: the shelf's top left corner
void mixingBowl(Page &pg, QPointF rim, double halfWidth);   // with a spoon in it
void present(Page &pg, QRectF box);                          // with ribbon and bow
void kite(Page &pg, QPointF top, double s);              // the string ties on at top + (0, 1.6 s)
void musicNote(Page &pg, QPointF head, double s);
// A white region with lines across it: stripes on a shirt, bands on a belly.
void stripes(Page &pg, const QPainterPath &region, double spacing, double degrees = 0, double pen = kDetail, double outline = kLine);

// A child or grown-up seen from the front, with arm poses and looks to vary.
struct Person {
    double height = 700;
    int hair = 0;        // 0 short, 1 pigtails, 2 long, 3 curly, 4 cap, 5 bun, 6 ponytail, 7 grey tufts
    bool dress = false;
    bool grownUp = false;
    double leftArm = -30, rightArm = 30; // degrees from hanging down, outwards positive
    int top = 0;         // shirt: 0 star, 1 stripes, 2 dots, 3 heart, 4 buttons and pocket, 5 apron
    bool glasses = false;
    bool moustache = false;
    bool sitting = false; // short legs hanging from a seat; feet still at the given point
    bool armsFront = false; // arms drawn over the body (holding something)
    bool partyHat = false;
    int mood = 0;        // as face()
};
// Returns the hand positions (left, right).
std::pair<QPointF, QPointF> person(Page &pg, QPointF feet, const Person &who);

// A round, friendly dragon facing us: sitting up or flying with wings spread.
enum class DragonPose { Sit, Fly };
struct Dragon {
    DragonPose pose = DragonPose::Sit;
    double tilt = 0;     // degrees, the whole dragon turned about its middle
    double size = 150;   // head radius
    bool asleep = false;
    bool tailLeft = false;
    double leftArm = 20, rightArm = 20; // as Person
    bool armsFront = false;
    bool chefHat = false;
    bool baby = false;   // a hatchling: big head, stubby wings, a bit of eggshell for a hat
};
// c: the middle of the body. Returns the hand positions (left, right).
std::pair<QPointF, QPointF> dragon(Page &pg, QPointF c, const Dragon &d);
// The dragon's head (horns, ears, crest, muzzle, eyes) about head, mapped by t,
// so other poses can share the face.
void dragonHead(Page &pg, const QTransform &t, QPointF head, const Dragon &d);
// A fat three-toed foot about f; k is the head radius times the foot's scale.
void dragonFoot(Page &pg, const QTransform &t, QPointF f, double k, double deg = 0);

} // namespace Draw
