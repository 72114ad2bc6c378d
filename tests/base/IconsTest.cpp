/*
 * Tests the modIcons overrides. Entries in the global aIconArray are keyed by a window prefix, an
 * underscore and a control's object name, and they replace icons when changeFormIcons walks a
 * window. IconWindow builds a window whose toolbar and bevel buttons are registered in its
 * ControlRegistry, and whose menus nest three levels deep. Each test fills the table, calls
 * changeFormIcons and reads the colours back through colourOf. The fixture clears the shared table
 * after each test so no entry leaks into the next.
 */
#include "ControlRegistry.h"
#include "Icons.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
QImage solid(QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The colour an icon shows, or 0 when it has none.
QRgb colourOf(const QIcon &icon)
{
    if (icon.isNull())
        return 0;
    // Samples the centre pixel and masks off alpha, so an icon made from solid(0xFF0000) reads
    // back as 0xFF0000 and compares with a plain unsigned literal.
    return icon.pixmap(8, 8).toImage().pixel(4, 4) & 0xFFFFFF;
}

// A window with a toolbar, a bevel-button array and three menu levels.
struct IconWindow {
    QMainWindow window;
    QToolBar *bar;
    QAction *back;
    QToolButton *bevel0, *bevel1;
    QAction *helpMenu, *about, *deep;

    IconWindow()
    {
        auto &reg = ControlRegistry::of(&window);
        bar = reg.add(new QToolBar(&window), "tbMain", ControlKind::Toolbar);
        back = bar->addAction("Back");
        back->setObjectName("tiBack");
        bar->addSeparator();
        // Two buttons under one name with indices 0 and 1 form an array, so the single
        // "FRMMAIN_bbTool" entry below must reach both of them.
        bevel0 = reg.add(new QToolButton(&window), "bbTool", ControlKind::BevelButton, 0);
        bevel1 = reg.add(new QToolButton(&window), "bbTool", ControlKind::BevelButton, 1);
        QMenu *menu = window.menuBar()->addMenu("Help");
        menu->setObjectName("mnuHelp");
        helpMenu = menu->menuAction();
        about = menu->addAction("About");
        about->setObjectName("mnuAboutThis");
        QMenu *more = menu->addMenu("More");
        more->setObjectName("mnuMore");
        deep = more->addAction("Deep");
        deep->setObjectName("mnuDeep");
    }
};

class IconOverrides : public ::testing::Test {
protected:
    void TearDown() override { modIcons::aIconArray.clear(); }
};
} // namespace

TEST_F(IconOverrides, EmptyTableChangesNothing)
{
    IconWindow w;
    EXPECT_TRUE(modIcons::getIcon("FRMMAIN_tiBack").isNull());
    modIcons::changeFormIcons(&w.window, "FRMMAIN");
    EXPECT_TRUE(w.back->icon().isNull());
    EXPECT_TRUE(w.bevel0->icon().isNull());
    EXPECT_TRUE(w.about->icon().isNull());
}

TEST_F(IconOverrides, LaterEntryWinsWhateverTheLetterCase)
{
    // The two keys differ only in letter case. Lookup ignores case, and the second entry, the
    // green one, is what both getIcon and changeFormIcons use.
    modIcons::aIconArray = {{"FRMMAIN_tiBack", solid(0xFF0000)}, {"frmmain_TIBACK", solid(0x00FF00)}};
    EXPECT_EQ(modIcons::getIcon("FrmMain_TiBack").pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
    IconWindow w;
    modIcons::changeFormIcons(&w.window, "FRMMAIN");
    EXPECT_EQ(colourOf(w.back->icon()), 0x00FF00u);
}

TEST_F(IconOverrides, AppliesToBevelArraysAndTwoMenuLevels)
{
    modIcons::aIconArray = {{"FRMMAIN_bbTool", solid(0x0000FF)},
                            {"FRMMAIN_mnuHelp", solid(0xFFFF00)},
                            {"FRMMAIN_mnuAboutThis", solid(0x00FFFF)},
                            {"FRMMAIN_mnuDeep", solid(0xFF00FF)}};
    IconWindow w;
    w.back->setIcon(QIcon(QPixmap::fromImage(solid(0x123456))));
    modIcons::changeFormIcons(&w.window, "FRMMAIN");
    EXPECT_EQ(colourOf(w.bevel0->icon()), 0x0000FFu);
    EXPECT_EQ(colourOf(w.bevel1->icon()), 0x0000FFu);
    EXPECT_EQ(colourOf(w.helpMenu->icon()), 0xFFFF00u);
    EXPECT_EQ(colourOf(w.about->icon()), 0x00FFFFu);
    // mnuDeep sits in More, which sits in Help, so it is a third level that the override pass does
    // not reach even with a matching entry.
    EXPECT_TRUE(w.deep->icon().isNull());          // three levels down: untouched
    EXPECT_EQ(colourOf(w.back->icon()), 0x123456u); // no entry: the designed icon stays
}

TEST_F(IconOverrides, OtherWindowKeysDoNotMatch)
{
    modIcons::aIconArray = {{"FRMLANGS_tiBack", solid(0xFF0000)}};
    IconWindow w;
    modIcons::changeFormIcons(&w.window, "FRMMAIN");
    EXPECT_TRUE(w.back->icon().isNull());
}
