/*
 * Tests ControlRegistry, the per-window list of named controls. It covers lookup by name (case
 * ignored) and optional array index with a class check, and removal of a destroyed control. It
 * also covers finding tool bar actions and the menu bar, and the fixed order forEachItem walks.
 * That order is the registered controls in creation order, with tab pages and tool actions
 * expanded, then menus two levels deep.
 */
#include "QStringPrinter.h"
#include "ControlRegistry.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>

TEST(ControlRegistry, KeepsCreationOrderAndFindsByNameAndIndex)
{
    QWidget window;
    // find never creates a registry; of creates one on first call and returns the same one
    // afterwards.
    EXPECT_EQ(ControlRegistry::find(&window), nullptr);
    auto &reg = ControlRegistry::of(&window);
    EXPECT_EQ(&ControlRegistry::of(&window), &reg); // one per window
    EXPECT_EQ(ControlRegistry::find(&window), &reg);

    // add returns the widget it was given and sets its objectName to the name.
    auto *label = reg.add(new QLabel(&window), "lblTitle", ControlKind::StaticText);
    auto *rb0 = reg.add(new QRadioButton(&window), "rbSize", ControlKind::RadioButton, 0);
    auto *rb2 = reg.add(new QRadioButton(&window), "rbSize", ControlKind::RadioButton, 2);
    auto *ok = reg.add(new QPushButton(&window), "cmdOK", ControlKind::PushButton);

    EXPECT_EQ(label->objectName(), "lblTitle");
    EXPECT_EQ(reg.control("lblTitle"), label);
    EXPECT_EQ(reg.control("LBLTITLE"), label); // names ignore letter case
    EXPECT_EQ(reg.control<QRadioButton>("rbSize", 0), rb0);
    EXPECT_EQ(reg.control<QRadioButton>("rbSize", 2), rb2);
    EXPECT_EQ(reg.control("rbSize", 1), nullptr); // indices need not be contiguous
    EXPECT_EQ(reg.control("rbSize"), nullptr);    // an array element is not a single control
    EXPECT_EQ(reg.control<QLabel>("cmdOK"), nullptr); // wrong class
    // Lists the indices registered under the name: 0 and 2, with no 1.
    EXPECT_EQ(reg.indices("rbSize"), (QList<int>{0, 2}));

    const auto controls = reg.controls();
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0].name, "lblTitle");
    // -1 marks a control that is not an array element.
    EXPECT_EQ(controls[0].index, -1);
    EXPECT_EQ(controls[2].index, 2);
    EXPECT_EQ(controls[3].kind, ControlKind::PushButton);

    delete ok; // a destroyed control drops out
    EXPECT_EQ(reg.controls().size(), 3u);
    EXPECT_EQ(reg.control("cmdOK"), nullptr);
}

TEST(ControlRegistry, FindsToolItemsAndTheMenuBar)
{
    QMainWindow main;
    auto &reg = ControlRegistry::of(&main);
    auto *bar = reg.add(new QToolBar(&main), "tbMain", ControlKind::Toolbar);
    QAction *back = bar->addAction("Back");
    back->setObjectName("tiBack");
    bar->addSeparator();
    // Tool actions are found by objectName with case ignored. The unnamed separator is not a
    // candidate.
    EXPECT_EQ(reg.toolItem("tiback"), back);
    EXPECT_EQ(reg.toolItem("tiNone"), nullptr);

    // For a QMainWindow the registry gives the window's own menu bar.
    EXPECT_EQ(reg.menuBar(), main.menuBar());
    QWidget plain;
    auto &plainReg = ControlRegistry::of(&plain);
    EXPECT_EQ(plainReg.menuBar(), nullptr);
    auto *own = new QMenuBar(&plain);
    // On a plain widget, a QMenuBar child is found once it exists.
    EXPECT_EQ(plainReg.menuBar(), own);
}

TEST(ControlRegistry, WalksEveryItemInOneOrder)
{
    QMainWindow window;
    auto &reg = ControlRegistry::of(&window);
    reg.add(new QLabel(&window), "lblTitle", ControlKind::StaticText);
    auto *tabs = reg.add(new QTabWidget(&window), "tabMain", ControlKind::TabPanel, 3);
    tabs->addTab(new QWidget, "One");
    tabs->addTab(new QWidget, "Two");
    auto *bar = reg.add(new QToolBar(&window), "tbMain", ControlKind::Toolbar);
    bar->addAction("Open")->setObjectName("tbOpen");
    bar->addSeparator();
    // The embedded label and the separator have no name and produce no key.
    bar->addWidget(new QLabel("embedded"));
    bar->addAction("Save")->setObjectName("tbSave");
    reg.add(new QPushButton(&window), "cmdSize", ControlKind::BevelButton, 0);
    reg.add(new QPushButton(&window), "cmdSize", ControlKind::BevelButton, 2);
    QMenu *file = window.menuBar()->addMenu("File");
    file->setObjectName("mnuFile");
    file->addAction("Quit")->setObjectName("mnuQuit");
    file->addSeparator();
    QMenu *recent = file->addMenu("Recent");
    recent->setObjectName("mnuRecent");
    recent->addAction("deeper")->setObjectName("mnuDeeper"); // a third level is not walked

    QStringList keys;
    reg.forEachItem([&](const ControlItem &item) { keys << item.key(); });
    // Tab pages are keyed by page number, always appended ("tabMain0", "tabMain1") even though the
    // tab widget was added with index 3. Array elements append their index except 0 ("cmdSize",
    // "cmdSize2"). Menus come last, and "mnuDeeper" is absent.
    EXPECT_EQ(keys, (QStringList{"lblTitle", "tabMain0", "tabMain1", "tbOpen", "tbSave", "cmdSize",
                                 "cmdSize2", "mnuFile", "mnuQuit", "mnuRecent"}));
}
