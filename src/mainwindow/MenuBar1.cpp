/*
 * Builds the main window's menu bar once per run from fixed item tables, with every top menu and
 * item a QAction named so that later code can find it by name. The constructor calls one builder
 * per top menu, and each builder hands its table to build(), which appends the menu and fills it.
 * File's last item becomes the quit command, and Edit's items other than separators are disabled.
 */
#include "MenuBar1.h"

#include "MainControls.h"
#include "ProductProfileWindows.h"
#include "Resources.h"

#include <QPointer>

namespace {
// QPointer clears itself when the bar is destroyed, which is how instance() notices the bar is
// gone and builds another.
QPointer<MenuBar1> theMenuBar;

struct Item {
    const char *name;
    const char *text;     // "-" makes a separator
    const char *shortcut; // "" for none
    // Called only for items that are not separators; separators carry nullptr here.
    QImage *(*icon)();
};

// Builds one top menu and appends its items, found again by the menu's name.
void build(MenuBar1 *bar, const char *name, const char *text, std::initializer_list<Item> items)
{
    QMenu *menu = bar->addMenu(QString::fromUtf8(text));
    menu->setObjectName(QString::fromLatin1(name));
    // topMenu() scans the bar's actions, not its child menus, so naming the menu action is what
    // lets these items and later callers find this menu.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    for (const Item &i : items) {
        // Looked up by name on each item, so top menu names must differ; otherwise the items land
        // in the first menu of that name.
        QMenu *target = bar->topMenu(QString::fromLatin1(name));
        auto *action = new QAction(QString::fromUtf8(i.text), target);
        action->setObjectName(QString::fromLatin1(i.name));
        if (qstrcmp(i.text, "-") == 0) {
            action->setSeparator(true);
        } else {
            // An empty string gives an empty key sequence, so the item has no shortcut.
            action->setShortcut(QKeySequence(QString::fromLatin1(i.shortcut)));
            action->setIcon(resourceIcon(i.icon));
        }
        target->addAction(action);
    }
}
} // namespace

MenuBar1 *MenuBar1::instance()
{
    if (!theMenuBar)
        theMenuBar = new MenuBar1;
    return theMenuBar;
}

MenuBar1::MenuBar1()
{
    setObjectName(QStringLiteral("MenuBar1"));
    // Each builder appends its menu, so this call order is the bar's left-to-right order.
    FileMenu();
    EditMenu();
    mnuLanguages();
    mnuTools();
    mnuAbout();
    mnuHelp();
}

QMenu *MenuBar1::topMenu(const QString &name) const
{
    for (QAction *a : actions())
        if (a->objectName() == name)
            return a->menu();
    return nullptr;
}

// Shortcuts use Ctrl where the design says Cmd.
void MenuBar1::FileMenu()
{
    build(this, "FileMenu", "&File",
          {{"FileOpenFile", "Open &File", "", &Res::v_1_02011},
           {"FileOpenZevu", "Open &Zevu", "", &Res::v_1_02011},
           {"FileImport", "Import Zevu", "", &Res::v_1_0904},
           {"FileSave", "&Save", "", &Res::v_1_03101},
           {"FilePrint", "&Print", "", &Res::v_1_10091},
           {"UntitledSeparator", "-", "", nullptr},
           {"FileQuit", "&Quit", "Ctrl+Q", &Res::v_1_0907}});
    // Quit is the table's last entry, so constLast() finds it; moving it would give the quit role
    // and handler to another item.
    if (QAction *quit = topMenu(QStringLiteral("FileMenu"))->actions().constLast()) {
        quit->setMenuRole(QAction::QuitRole);
        connect(quit, &QAction::triggered, this, [] { modProgramSpecific::eventFormUnload(); });
    }
}

void MenuBar1::EditMenu()
{
    build(this, "EditMenu", "&Edit",
          {{"EditUndo", "&Undo", "Ctrl+Z", &Res::v_1_0709},
           {"UntitledMenu1", "-", "", nullptr},
           {"EditCut", "Cu&t", "Ctrl+X", &Res::v_1_0608},
           {"EditCopy", "&Copy", "Ctrl+C", &Res::v_1_0610},
           {"EditPaste", "&Paste", "Ctrl+V", &Res::v_1_0609},
           {"EditClear", "&Delete", "", &Res::v_1_0809},
           {"UntitledMenu0", "-", "", nullptr},
           {"EditSelectAll", "Select &All", "Ctrl+A", &Res::v_1_0904}});
    // Nothing in the program serves these: shown, but not offered.
    for (QAction *a : topMenu(QStringLiteral("EditMenu"))->actions())
        if (!a->isSeparator())
            a->setEnabled(false);
}

void MenuBar1::mnuLanguages()
{
    build(this, "mnuLanguages", "&Languages",
          {{"mnuChangeLanguages", "&Change Language", "", &Res::v_1_0413}});
}

void MenuBar1::mnuTools()
{
    build(this, "mnuTools", "Tools", {{"mnuZevu", "Make a book", "", &Res::v_1_0904}});
}

void MenuBar1::mnuAbout()
{
    build(this, "mnuAbout", "&About",
          {{"mnuAboutThis", "&About this software", "", &Res::SymbolInformation}});
}

void MenuBar1::mnuHelp()
{
    build(this, "mnuHelp", "&Help", {{"mnuViewHelp", "View &Help", "F1", &Res::SymbolHelp}});
}
