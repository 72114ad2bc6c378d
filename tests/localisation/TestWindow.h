/*
 * Builds a main window whose controls are registered with ControlRegistry, with name and kind, in
 * the order they are made; toolbar items and menus are identified by object names instead. Public
 * pointers let tests read each control's text after translation or export. The set covers labels,
 * buttons, a text area, a check box, a radio-button control array, a group box, tabs, a tool
 * button, a canvas, an HTML viewer, toolbar items with a separator, and menus down to a third
 * level.
 */
#pragma once
// A window with one control of every kind the translation and the template
// export handle, registered in creation order as real windows do.
#include "ControlRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

class TestWindow : public QMainWindow {
public:
    TestWindow()
    {
        setWindowTitle("Test Window");
        auto &reg = ControlRegistry::of(this);
        lblTitle = reg.add(new QLabel("Hello", this), "lblTitle", ControlKind::StaticText);
        cmdOK = reg.add(new QPushButton("OK", this), "cmdOK", ControlKind::PushButton);
        txtNotes = reg.add(new QTextEdit("notes", this), "txtNotes", ControlKind::TextArea);
        chkSound = reg.add(new QCheckBox("Sound", this), "chkSound", ControlKind::CheckBox);
        const char *sizes[] = {"Small", "Medium", "Large"};
        // The first three radio buttons share one name with indices 0 to 2; the fourth uses 10, so
        // its key gets a suffix of two digits.
        for (int i = 0; i < 3; ++i)
            rbSize[i] = reg.add(new QRadioButton(sizes[i], this), "rbSize", ControlKind::RadioButton, i);
        rbSize[3] = reg.add(new QRadioButton("Huge", this), "rbSize", ControlKind::RadioButton, 10);
        grpOptions = reg.add(new QGroupBox("Options", this), "grpOptions", ControlKind::GroupBox);
        tabMain = reg.add(new QTabWidget(this), "tabMain", ControlKind::TabPanel);
        // The tab pages are not registered; they are keyed by their position under tabMain.
        for (const char *tab : {"One", "Two", "Three"})
            tabMain->addTab(new QWidget, tab);
        bbTool = reg.add(new QToolButton(this), "bbTool", ControlKind::BevelButton);
        bbTool->setText("Tool");
        PaintArea = reg.add(new QWidget(this), "PaintArea", ControlKind::Canvas);
        HTMLViewer1 = reg.add(new QTextBrowser(this), "HTMLViewer1", ControlKind::HTMLViewer);
        HTMLViewer1->setPlainText("page");
        tbMain = reg.add(new QToolBar(this), "tbMain", ControlKind::Toolbar);
        tiBack = tbMain->addAction("Back");
        // Toolbar actions are keyed by their object names.
        tiBack->setObjectName("tiBack");
        // The separator is named too, so a language line can address it.
        tbMain->addSeparator()->setObjectName("ToolItem1");
        tiForward = tbMain->addAction("Forward");
        tiForward->setObjectName("tiForward");
        // A push button with no text.
        cmdEmpty = reg.add(new QPushButton(this), "cmdEmpty", ControlKind::PushButton);

        QMenu *edit = menuBar()->addMenu("Edit");
        // The menu's key comes from the QMenu's object name, while the menuAction pointer is kept
        // for reading its text.
        edit->setObjectName("EditMenu");
        mnuEdit = edit->menuAction();
        EditCopy = edit->addAction("Copy");
        EditCopy->setObjectName("EditCopy");
        QMenu *help = menuBar()->addMenu("Help");
        help->setObjectName("mnuHelp");
        mnuHelp = help->menuAction();
        mnuAboutThis = help->addAction("About");
        mnuAboutThis->setObjectName("mnuAboutThis");
        // An unnamed separator inside Help.
        help->addSeparator();
        // A submenu of Help: its title is second level, and its item Deep is third.
        QMenu *more = help->addMenu("More");
        more->setObjectName("mnuMore");
        mnuMore = more->menuAction();
        mnuDeep = more->addAction("Deep");
        mnuDeep->setObjectName("mnuDeep");
    }

    QLabel *lblTitle;
    QPushButton *cmdOK, *cmdEmpty;
    QTextEdit *txtNotes;
    QCheckBox *chkSound;
    QRadioButton *rbSize[4];
    QGroupBox *grpOptions;
    QTabWidget *tabMain;
    QToolButton *bbTool;
    QWidget *PaintArea;
    QTextBrowser *HTMLViewer1;
    QToolBar *tbMain;
    QAction *tiBack, *tiForward;
    QAction *mnuEdit, *EditCopy, *mnuHelp, *mnuAboutThis, *mnuMore, *mnuDeep;
};
