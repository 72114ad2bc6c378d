// The window's controls: creation order, names, indices and kinds, places
// inside their parents, and how the edge locks follow a new window size.
#include "MainWindowFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {
// Checks the main window's registered controls against the design. creationOrder lists the 103
// entries as name, index (-1 for a single control) and kind, in registration order. Other tests
// compare places in content coordinates through placeOf. sizeContent resizes and waits for the
// window system before placeOf is read. Edge-lock tests compare positions at several sizes. The
// routing test attaches onRoute and checks that each array element reports its own index.
struct Expected {
    QString name;
    int index;
    ControlKind kind;
};

// The designed creation order.
std::vector<Expected> creationOrder()
{
    // one, many and range append entries for a single control, an array with listed indices, and
    // an array with an inclusive index range.
    std::vector<Expected> e;
    const auto one = [&](const char *name, ControlKind kind) {
        e.push_back({QString::fromLatin1(name), -1, kind});
    };
    const auto many = [&](const char *name, ControlKind kind, std::initializer_list<int> indices) {
        for (int i : indices)
            e.push_back({QString::fromLatin1(name), i, kind});
    };
    const auto range = [&](const char *name, ControlKind kind, int from, int to) {
        for (int i = from; i <= to; ++i)
            e.push_back({QString::fromLatin1(name), i, kind});
    };
    using K = ControlKind;
    one("txtStatus", K::StaticText);
    one("timBanner", K::Other);
    one("imgBanner", K::ImageWell);
    one("Frame1", K::Canvas);
    // Only rColor 0 is registered before CrayonArea and PaintArea. Elements 1 to 15 follow them.
    range("rColor", K::Rectangle, 0, 0);
    one("CrayonArea", K::Canvas);
    one("PaintArea", K::Canvas);
    range("rColor", K::Rectangle, 1, 15);
    one("grpControls", K::GroupBox);
    one("canCrayon", K::Canvas);
    range("imgCrayon", K::Canvas, 0, 4);
    range("rbCrayon", K::RadioButton, 0, 4);
    one("canColors", K::Canvas);
    range("rPal", K::Rectangle, 0, 4);
    range("rbColor", K::RadioButton, 0, 4);
    one("canSongs", K::Canvas);
    // The imgSong array has gaps: indices 5, 6, 8 and 10 never exist.
    many("imgSong", K::Canvas, {0, 1, 2, 3, 4, 7, 9, 11});
    one("lblSong", K::StaticText);
    one("txtSong", K::StaticText);
    one("canStamps", K::Canvas);
    range("imgStamp", K::Canvas, 0, 0);
    many("rbStampSize", K::RadioButton, {1, 2});
    one("stampArea", K::Canvas);
    // This list of imgStamp indices is in designed order, not numeric order, and it holds 39
    // entries.
    many("imgStamp", K::Canvas,
         {1,  2,  3,  4,  6,  7,  8,  9,  5,  11, 12, 13, 14, 16, 17, 18, 19, 15, 10, 20,
          21, 22, 23, 25, 26, 27, 28, 29, 24, 30, 31, 32, 33, 36, 37, 38, 39, 35, 34});
    one("StaticText2", K::StaticText);
    range("rbStampSize", K::RadioButton, 0, 0);
    one("tbMain", K::Toolbar);
    return e;
}

// Brings the window's content to a size, letting the window system answer.
void sizeContent(frmMain *w, int width, int height)
{
    // Up to 50 event passes give the window system time to apply the size. The ASSERT then fails
    // the test if it still differs.
    w->resizeContent(width, height);
    for (int i = 0; i < 50 && w->content()->size() != QSize(width, height); ++i)
        QApplication::processEvents();
    ASSERT_EQ(w->content()->size(), QSize(width, height));
}

QRect placeOf(frmMain *w, const QString &name, int index = -1)
{
    QWidget *c = w->control<QWidget>(name, index);
    if (!c)
        return {};
    // The rectangle is mapped into the window's content, so controls in nested panels compare
    // against one origin.
    return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size());
}
} // namespace

TEST_F(MainWindowTest, ControlsAreRegisteredInTheDesignedOrder)
{
    frmMain *w = open();
    const auto expected = creationOrder();
    const auto actual = w->controls().controls();
    // Both sizes are asserted first, so the loop below never indexes past either list.
    ASSERT_EQ(actual.size(), 103u);
    ASSERT_EQ(expected.size(), 103u);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].index, expected[i].index);
        EXPECT_EQ(actual[i].kind, expected[i].kind);
        EXPECT_EQ(actual[i].widget->objectName(), expected[i].name);
    }
    EXPECT_EQ(w->controls().indices(QStringLiteral("imgSong")),
              (QList<int>{0, 1, 2, 3, 4, 7, 9, 11}));
    // Indices missing from the array must yield nullptr, not a neighbouring element.
    for (int missing : {5, 6, 8, 10, 12})
        EXPECT_EQ(w->control<QWidget>(QStringLiteral("imgSong"), missing), nullptr) << missing;
}

TEST_F(MainWindowTest, ControlsSitAtTheirDesignedPlacesOnceOpen)
{
    frmMain *w = open();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    // The content gets the designed size below the menu bar and the toolbar.
    ASSERT_EQ(w->content()->size(), QSize(1044, 696));
    // Opening moves Frame1 to the top (4 up) and stacks the tool panels on
    // the stamps panel at (815, 30).
    const QPoint up(0, -4);
    // Each panel shift sums the 4-pixel lift and the move onto the stamps panel. canCrayon goes
    // from y 467 to 467 - 4 + 30 - 467 = 26, and canColors from (811, 361) to (815, 26), both
    // matching canStamps at (815, 26).
    const QPoint crayon = up + QPoint(0, 30 - 467);
    const QPoint colours = up + QPoint(4, 30 - 361);
    const QPoint songs = up + QPoint(4, 30 - 102);
    const struct {
        const char *name;
        int index;
        QRect designed;
        QPoint shift;
    } cases[] = {
        {"txtStatus", -1, {0, 678, 1044, 18}, {}},
        {"imgBanner", -1, {661, 14, 25, 25}, {}},
        {"Frame1", -1, {20, 4, 1004, 672}, up},
        {"rColor", 0, {21, 6, 50, 50}, up},
        {"rColor", 1, {74, 6, 50, 50}, up},
        {"rColor", 15, {74, 370, 50, 50}, up},
        {"CrayonArea", -1, {22, 421, 100, 194}, up},
        {"PaintArea", -1, {125, 6, 674, 670}, up},
        {"grpControls", -1, {811, 4, 200, 662}, up},
        {"canStamps", -1, {815, 30, 196, 535}, up},
        {"canCrayon", -1, {815, 467, 196, 189}, crayon},
        {"canColors", -1, {811, 361, 196, 189}, colours},
        {"canSongs", -1, {811, 102, 196, 422}, songs},
        {"imgCrayon", 4, {820, 612, 32, 32}, crayon},
        {"rbCrayon", 2, {864, 548, 136, 20}, crayon},
        {"rPal", 3, {815, 474, 32, 32}, colours},
        {"rbColor", 4, {859, 514, 137, 20}, colours},
        {"imgSong", 3, {883, 173, 48, 48}, songs},
        {"imgSong", 4, {823, 173, 48, 48}, songs},
        {"imgSong", 7, {943, 172, 48, 48}, songs},
        {"imgSong", 11, {883, 236, 48, 48}, songs},
        {"lblSong", -1, {823, 293, 168, 20}, songs},
        {"txtSong", -1, {825, 315, 168, 71}, songs},
        {"imgStamp", 0, {825, 45, 32, 32}, up},
        {"imgStamp", 5, {969, 81, 32, 32}, up},
        {"imgStamp", 15, {969, 117, 32, 32}, up},
        {"imgStamp", 10, {969, 153, 32, 32}, up},
        {"imgStamp", 35, {969, 261, 32, 32}, up},
        {"imgStamp", 34, {969, 297, 32, 32}, up},
        {"imgStamp", 30, {825, 297, 32, 32}, up},
        {"StaticText2", -1, {829, 340, 64, 20}, up},
        {"rbStampSize", 0, {869, 340, 40, 20}, up},
        {"rbStampSize", 2, {958, 340, 40, 20}, up},
        {"stampArea", -1, {825, 370, 176, 176}, up},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
        // Each expected place is the designed rectangle moved by its shift.
        EXPECT_EQ(placeOf(w, QString::fromLatin1(c.name), c.index), c.designed.translated(c.shift));
    }
}

TEST_F(MainWindowTest, EdgeLocksFollowTheWindowSize)
{
    frmMain *w = open();
    sizeContent(w, 1280, 800);
    // The content grows by 236 x 104 from 1044 x 696. grpControls moves from left 811 to 1047 and
    // grows from 662 to 766 high.
    EXPECT_EQ(placeOf(w, "grpControls").left(), 1047);
    EXPECT_EQ(placeOf(w, "grpControls").height(), 766);
    EXPECT_EQ(placeOf(w, "canStamps").left(), 1051);
    // The status line keeps to the bottom and spans the full width: y 678 + 104 = 782, width 1280.
    EXPECT_EQ(placeOf(w, "txtStatus"), QRect(0, 782, 1280, 18));
    // Frame1 sits at the top once open, so the page is 4 higher than designed.
    EXPECT_EQ(placeOf(w, "PaintArea"), QRect(125, 2, 910, 774));
    // The left column holds its place, only lifted 4: y 370 becomes 366.
    EXPECT_EQ(placeOf(w, "rColor", 15), QRect(74, 366, 50, 50));
    EXPECT_EQ(placeOf(w, "CrayonArea"), QRect(22, 417, 100, 194));
    EXPECT_EQ(placeOf(w, "imgBanner"), QRect(661, 14, 25, 25));
    EXPECT_EQ(placeOf(w, "stampArea").size(), QSize(176, 176));

    // Back to the designed size, and a move made in code keeps its new
    // distances from then on.
    sizeContent(w, 1044, 696);
    EXPECT_EQ(placeOf(w, "PaintArea"), QRect(125, 2, 674, 670));
    w->PaintArea->move(w->PaintArea->x() + 10, w->PaintArea->y());
    sizeContent(w, 1144, 696);
    // After the 10-pixel move, the left distance is 135 and the right distance is 1044 - 809 =
    // 235. At width 1144 that gives 1144 - 235 - 135 = 774.
    EXPECT_EQ(placeOf(w, "PaintArea"), QRect(135, 2, 774, 670));
}

TEST_F(MainWindowTest, ControlsStartAsDesigned)
{
    frmMain *w = open();
    EXPECT_EQ(w->minimumSize(), QSize(64, 64));
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(w->control<ColouredRect>("rColor", i)->fillColor(), 0x00FFFFu) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w->control<ColouredRect>("rPal", i)->fillColor(), 0xFFFFFFu) << i;
    for (const auto &c : w->controls().controls()) {
        // Every radio button among the controls starts unchecked.
        if (auto *rb = qobject_cast<QRadioButton *>(c.widget.data())) {
            EXPECT_FALSE(rb->isChecked()) << c.name.toStdString() << c.index;
        }
    }
    EXPECT_EQ(w->control<QLabel>("txtStatus")->text(), QString());
    EXPECT_EQ(w->control<QLabel>("StaticText2")->text(), "Size:");
    EXPECT_EQ(w->control<QRadioButton>("rbCrayon", 3)->text(), "Gigantic");
    EXPECT_EQ(w->control<QRadioButton>("rbColor", 1)->text(), "Light");
    EXPECT_FALSE(w->imgBanner->isVisible());
    EXPECT_EQ(w->timBanner->mode(), 0);
    EXPECT_EQ(w->timBanner->period(), 1000);
    EXPECT_FALSE(w->timBanner->isVisible());
}

TEST_F(MainWindowTest, EveryElementDeliversItsOwnIndex)
{
    frmMain *w = open();
    sizeContent(w, 1044, 696);
    QStringList routes;
    w->onRoute = [&](const QString &handler, int index) {
        routes << handler + QLatin1Char(' ') + QString::number(index);
    };
    // A left press and release at (3, 3) inside the control, sent directly to it.
    const auto click = [](QWidget *c) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), c->mapToGlobal(QPointF(3, 3)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3),
                            c->mapToGlobal(QPointF(3, 3)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(c, &press);
        QApplication::sendEvent(c, &release);
    };
    const struct {
        const char *array;
        const char *handler;
    } arrays[] = {
        {"rColor", "rColor_MouseDown"},   {"imgCrayon", "imgCrayon_MouseDown"},
        {"rbCrayon", "rbCrayon_Action"},  {"rPal", "rPal_MouseDown"},
        {"rbColor", "rbColor_Action"},    {"imgSong", "imgSong_MouseDown"},
        {"imgStamp", "imgStamp_MouseDown"}, {"rbStampSize", "rbStampSize_Action"},
    };
    for (const auto &a : arrays) {
        const QString array = QString::fromLatin1(a.array);
        for (int i : w->controls().indices(array)) {
            routes.clear();
            QWidget *element = w->control<QWidget>(array, i);
            // Radio buttons deliver through a change of checked state, not through a click.
            if (auto *rb = qobject_cast<QRadioButton *>(element))
                rb->setChecked(true);
            else
                click(element);
            // Each element must route exactly one event, carrying its own index rather than 0 or
            // the array's first index.
            EXPECT_EQ(routes, QStringList{QString::fromLatin1(a.handler) + " " + QString::number(i)});
        }
    }
    // Re-selecting a selected radio button delivers nothing.
    routes.clear();
    // rbColor 4 was checked in the loop, so checking it again changes nothing and routes nothing.
    w->control<QRadioButton>("rbColor", 4)->setChecked(true);
    EXPECT_TRUE(routes.isEmpty());

    // Without a page, presses and drags on the page reach no handler.
    routes.clear();
    // No page is loaded, so the canvas handler for PaintArea delivers nothing.
    click(w->PaintArea);
    EXPECT_TRUE(routes.isEmpty());
}
