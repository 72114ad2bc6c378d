// The main window's controls: created in their designed order, registered
// by name, index and kind, placed inside their parents and locked to their
// parents' edges. Designed positions are window-content coordinates; each
// container remembers its designed origin so children land at their offsets.
#include "MainControls.h"
#include "Resources.h"
#include "frmMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {
// Only right and bottom locks move anything, so leftTop behaves like none and keeps a control at
// its designed place; all stretches a control in both directions.
constexpr Locks none{};
constexpr Locks leftTop{true, true, false, false};
constexpr Locks all{true, true, true, true};

// Designed origins of the containers, in content coordinates.
QPoint designOrigin(const QWidget *w, const QWidget *content)
{
    if (w == content)
        return {0, 0};
    // A container that never went through place() has no such property and gives (0,0).
    return w->property("cbDesignOrigin").toPoint();
}

// Turns designed content coordinates into parent-relative ones by subtracting the parent's
// designed origin, so a parent must be placed before its children. For example, grpControls at
// (811,4) inside Frame1 at (20,4) lands at (791,0). canStamps at (815,30) then lands at (4,26),
// and a stamp at (825,45) lands at (10,15) inside canStamps.
template <class W>
W *place(frmMain *window, W *widget, const QString &name, ControlKind kind, int index, int left,
         int top, int width, int height, Locks locks)
{
    window->controls().add(widget, name, kind, index);
    const QPoint o = designOrigin(widget->parentWidget(), window->content());
    widget->setGeometry(left - o.x(), top - o.y(), width, height);
    widget->setProperty("cbDesignOrigin", QPoint(left, top));
    // Locks are set after the geometry, so the parent size the keeper records is the one in force
    // when the control was placed.
    window->locks().set(widget, locks);
    return widget;
}

QLabel *staticText(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    // Plain text, so a caption is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn on the panel's own backdrop, so a text does not show as a
    // lighter patch inside the group box.
    label->setAutoFillBackground(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = label->palette();
    // The text is black whatever the palette's theme colour.
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    return label;
}

// One element of a radio-button array; its Action (a change to selected)
// goes to the array's handler with the element's index.
void addRadio(frmMain *w, QWidget *panel, const QString &name, int index, const QString &caption,
              QRect designed, void (frmMain::*action)(int), const char *handlerName)
{
    auto *rb = place(w, new QRadioButton(caption, panel), name, ControlKind::RadioButton, index,
                     designed.left(), designed.top(), designed.width(), designed.height(), leftTop);
    // toggled fires for the button being unchecked as well; only the newly checked element
    // reports, and routed runs before the handler.
    QObject::connect(rb, &QRadioButton::toggled, w, [w, index, action, handlerName](bool on) {
        if (!on)
            return;
        w->routed(handlerName, index);
        (w->*action)(index);
    });
}

QImage pictureOf(QImage *(*accessor)())
{
    // The accessor must not be null here; a null picture gives a null image.
    QImage *picture = accessor();
    return picture ? *picture : QImage();
}
} // namespace

void frmMain::CreateControls()
{
    // The steps run in creation order: later steps place children inside Frame1 and grpControls,
    // which must already exist.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
}

void frmMain::_CreateControls0()
{
    QWidget *c = m_content;
    // Locked left, right and bottom, so the status line stretches with the width and keeps its
    // distance to the bottom. A window 50 pixels taller moves its top from 678 to 728.
    txtStatus = place(this, staticText(c, QString()), QStringLiteral("txtStatus"),
                      ControlKind::StaticText, -1, 0, 678, 1044, 18,
                      Locks{true, false, true, true});

    // The timer is registered without being placed, so it has no index, geometry or locks; it
    // starts with mode 0 and a 1000 ms period.
    timBanner = new TimerControl(c);
    controls().add(timBanner, QStringLiteral("timBanner"), ControlKind::Other);
    timBanner->setPeriod(1000);
    timBanner->setMode(0);
    timBanner->setEnabled(false);
    timBanner->onAction = [this] {
        routed("timBanner_Action");
        timBanner_Action();
    };

    imgBanner = place(this, new ImageWell(c), QStringLiteral("imgBanner"), ControlKind::ImageWell,
                      -1, 661, 14, 25, 25, none);
    imgBanner->hide();
    imgBanner->onMouseDown = [this](int x, int y) {
        routed("imgBanner_MouseDown");
        return imgBanner_MouseDown(x, y);
    };

    Frame1 = place(this, new Canvas(c), QStringLiteral("Frame1"), ControlKind::Canvas, -1, 20, 4,
                   1004, 672, all);

    // Swatches share the name rColor with index i, in two columns 53 apart and rows 52 apart. For
    // i=5: left 21+53=74, top 6+52*2=110. Every swatch starts as 0x00FFFF.
    const auto swatch = [this](int i) {
        auto *r = place(this, new ColouredRect(Frame1, i), QStringLiteral("rColor"),
                        ControlKind::Rectangle, i, 21 + 53 * (i % 2), 6 + 52 * (i / 2), 50, 50,
                        none);
        r->setFillColor(0x00FFFF);
        r->onMouseDown = [this, i](int x, int y) {
            routed("rColor_MouseDown", i);
            return rColor_MouseDown(i, x, y);
        };
    };
    // Swatch 0 is created before CrayonArea and PaintArea and the others after them, which fixes
    // their order among Frame1's children.
    swatch(0);

    CrayonArea = place(this, new Canvas(Frame1), QStringLiteral("CrayonArea"), ControlKind::Canvas,
                       -1, 22, 421, 100, 194, none);
    CrayonArea->onPaint = [this](QPainter &g) { CrayonArea_Paint(g); };
    CrayonArea->onMouseDown = [this](int x, int y) {
        routed("CrayonArea_MouseDown");
        return CrayonArea_MouseDown(x, y);
    };

    PaintArea = place(this, new Canvas(Frame1), QStringLiteral("PaintArea"), ControlKind::Canvas,
                      -1, 125, 6, 674, 670, all);
    PaintArea->onPaint = [this](QPainter &g) { PaintArea_Paint(g); };
    // Without a page there is nothing to colour: presses and drags do nothing.
    PaintArea->onMouseDown = [this](int x, int y) {
        // The press is refused, so m_taken stays false and no drag follows.
        if (mPict.isNull())
            return false;
        routed("PaintArea_MouseDown");
        return PaintArea_MouseDown(x, y);
    };
    PaintArea->onMouseDrag = [this](int x, int y) {
        if (mPict.isNull())
            return;
        routed("PaintArea_MouseDrag");
        PaintArea_MouseDrag(x, y);
    };

    // Swatches 1 to 15 make sixteen in eight rows; i=15 sits at (74,370).
    for (int i = 1; i <= 15; ++i)
        swatch(i);
}

void frmMain::_CreateControls1()
{
    // Locked top, right and bottom, so the palettes follow the right edge and stretch in height.
    grpControls = place(this, new QGroupBox(QStringLiteral("Palettes"), Frame1),
                        QStringLiteral("grpControls"), ControlKind::GroupBox, -1, 811, 4, 200, 662,
                        Locks{false, true, true, true});

    // Brush sizes.
    canCrayon = place(this, new Canvas(grpControls), QStringLiteral("canCrayon"),
                      ControlKind::Canvas, -1, 815, 467, 196, 189, leftTop);
    canCrayon->hide();
    // Index i here is the index of the imgCrayon canvas that shows the picture.
    static QImage *(*const sizes[])() = {&Res::size0, &Res::size1, &Res::size2, &Res::size3,
                                         &Res::size4};
    for (int i = 0; i < 5; ++i) {
        // Canvases sit 35 apart; i=2 has its top at 472+70=542.
        auto *img = place(this, new Canvas(canCrayon, i), QStringLiteral("imgCrayon"),
                          ControlKind::Canvas, i, 820, 472 + 35 * i, 32, 32, leftTop);
        img->setBackdrop(pictureOf(sizes[i]));
        img->onMouseDown = [this, i](int x, int y) {
            routed("imgCrayon_MouseDown", i);
            return imgCrayon_MouseDown(i, x, y);
        };
    }
    static const int crayonTops[] = {479, 513, 548, 583, 618};
    static const char *const crayonCaptions[] = {"Small", "Medium", "Large", "Gigantic",
                                                 "Enormous"};
    for (int i = 0; i < 5; ++i)
        addRadio(this, canCrayon, QStringLiteral("rbCrayon"), i,
                 QString::fromLatin1(crayonCaptions[i]), QRect(864, crayonTops[i], 136, 20),
                 &frmMain::rbCrayon_Action, "rbCrayon_Action");

    // Palettes.
    canColors = place(this, new Canvas(grpControls), QStringLiteral("canColors"),
                      ControlKind::Canvas, -1, 811, 361, 196, 189, leftTop);
    canColors->hide();
    for (int i = 0; i < 5; ++i) {
        auto *r = place(this, new ColouredRect(canColors, i), QStringLiteral("rPal"),
                        ControlKind::Rectangle, i, 815, 372 + 34 * i, 32, 32, leftTop);
        r->setFillColor(0xFFFFFF);
        r->onMouseDown = [this, i](int x, int y) {
            routed("rPal_MouseDown", i);
            return rPal_MouseDown(i, x, y);
        };
    }
    static const int colorTops[] = {379, 413, 447, 481, 514};
    static const char *const colorCaptions[] = {"Standard", "Light", "Dark", "Pastel", "Random"};
    for (int i = 0; i < 5; ++i)
        addRadio(this, canColors, QStringLiteral("rbColor"), i, QString::fromLatin1(colorCaptions[i]),
                 QRect(859, colorTops[i], 137, 20), &frmMain::rbColor_Action, "rbColor_Action");

    // Songs.
    canSongs = place(this, new Canvas(grpControls), QStringLiteral("canSongs"),
                     ControlKind::Canvas, -1, 811, 102, 196, 422, leftTop);
    canSongs->hide();
    // Only these eight indexes get an imgSong canvas; each index is the one passed to
    // imgSong_MouseDown.
    static const struct {
        int index, left, top;
        QImage *(*backdrop)();
    } songs[] = {
        {0, 823, 113, &Res::v_1_0402}, {1, 883, 113, &Res::v_1_05012}, {2, 943, 113, &Res::Cloudy},
        {3, 883, 173, &Res::teapot48}, {4, 823, 173, &Res::Women_4},   {7, 943, 172, &Res::mouse48},
        {9, 823, 236, &Res::cow48},    {11, 883, 236, &Res::smile48},
    };
    for (const auto &s : songs) {
        const int i = s.index;
        auto *img = place(this, new Canvas(canSongs, i), QStringLiteral("imgSong"),
                          ControlKind::Canvas, i, s.left, s.top, 48, 48, leftTop);
        img->setBackdrop(pictureOf(s.backdrop));
        img->onMouseDown = [this, i](int x, int y) {
            routed("imgSong_MouseDown", i);
            return imgSong_MouseDown(i, x, y);
        };
    }
    lblSong = place(this, staticText(canSongs, QStringLiteral("Current Song:")),
                    QStringLiteral("lblSong"), ControlKind::StaticText, -1, 823, 293, 168, 20,
                    leftTop);
    txtSong = place(this, staticText(canSongs, QStringLiteral("None")), QStringLiteral("txtSong"),
                    ControlKind::StaticText, -1, 825, 315, 168, 71, leftTop);
    // Wrapping lets a long song name use the 71-pixel height.
    txtSong->setWordWrap(true);
}

namespace {
// The stamp grid: the index of the button in each cell, row by row.
constexpr int stampGrid[8][5] = {
    {0, 1, 2, 3, 4},      {9, 8, 7, 6, 5},      {19, 18, 17, 16, 15}, {14, 13, 12, 11, 10},
    {20, 21, 22, 23, 24}, {25, 26, 27, 28, 29}, {39, 38, 37, 36, 35}, {30, 31, 32, 33, 34},
};

void addStampSize(frmMain *w, int i)
{
    // Indexed by size 0 to 2; the caption shows i+1.
    static const int lefts[] = {869, 917, 958};
    addRadio(w, w->canStamps, QStringLiteral("rbStampSize"), i, QString::number(i + 1),
             QRect(lefts[i], 340, 40, 20), &frmMain::rbStampSize_Action, "rbStampSize_Action");
}
} // namespace

void frmMain::_CreateControls2()
{
    canStamps = place(this, new Canvas(grpControls), QStringLiteral("canStamps"),
                      ControlKind::Canvas, -1, 815, 30, 196, 535, leftTop);
    canStamps->hide();

    // Finds the cell holding i in stampGrid and places the canvas there, 36 apart. For i=17, row 2
    // column 2 gives (825+72, 45+72) = (897,117). An index missing from the grid creates nothing.
    const auto stamp = [this](int i) {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 5; ++c)
                if (stampGrid[r][c] == i) {
                    auto *img = place(this, new Canvas(canStamps, i), QStringLiteral("imgStamp"),
                                      ControlKind::Canvas, i, 825 + 36 * c, 45 + 36 * r, 32, 32,
                                      leftTop);
                    img->onMouseDown = [this, i](int x, int y) {
                        routed("imgStamp_MouseDown", i);
                        return imgStamp_MouseDown(i, x, y);
                    };
                }
    };

    // The order of creation below fixes the registry and sibling order: stamp 0, the size buttons
    // 1 and 2, stampArea, then stamps 1 to 39 with each created once. StaticText2 and size 0
    // follow in _CreateControls3.
    stamp(0);
    addStampSize(this, 1);
    addStampSize(this, 2);
    // Locked only at the top, so it never moves; it lands at (10,340) inside canStamps.
    stampArea = place(this, new Canvas(canStamps), QStringLiteral("stampArea"),
                      ControlKind::Canvas, -1, 825, 370, 176, 176, Locks{false, true, false, false});
    stampArea->onPaint = [this](QPainter &g) { stampArea_Paint(g); };
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 5, 11, 12, 13, 14, 16, 17, 18, 19, 15, 10, 20,
                  21, 22, 23, 25, 26, 27, 28, 29, 24, 30, 31, 32, 33, 36, 37, 38, 39, 35, 34})
        stamp(i);
}

void frmMain::_CreateControls3()
{
    StaticText2 = place(this, staticText(canStamps, QStringLiteral("Size:")),
                        QStringLiteral("StaticText2"), ControlKind::StaticText, -1, 829, 340, 64,
                        20, leftTop);
    addStampSize(this, 0);

    // The toolbar sits above the content and takes no room in it.
    tbMain = new Toolbar1(this);
    controls().add(tbMain, QStringLiteral("tbMain"), ControlKind::Toolbar);
    addToolBar(Qt::TopToolBarArea, tbMain);
    // routed runs before each handler.
    tbMain->onAction = [this](QAction *item) {
        routed("tbMain_Action");
        tbMain_Action(item);
    };
    tbMain->onMouseEnter = [this] {
        routed("tbMain_MouseEnter");
        tbMain_MouseEnter();
    };
}
