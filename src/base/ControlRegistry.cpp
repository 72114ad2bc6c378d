/*
 * Keeps each window's list of named controls in a QObject child of the window, which of and find
 * locate again by type. Entries hold QPointers, so destroyed controls stay in the list but every
 * lookup skips them. forEachItem turns the controls and the menu bar into one stream of
 * ControlItems, whose key() gives the name that translation and icon overrides look up.
 */
#include "ControlRegistry.h"

#include <QMainWindow>
#include <QTabWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>

ControlRegistry::ControlRegistry(QWidget *window) : QObject(window)
{
    setObjectName(QStringLiteral("controlRegistry"));
}

ControlRegistry &ControlRegistry::of(QWidget *window)
{
    Q_ASSERT(window);
    // Direct children only, so the registry of a widget nested inside this window is not taken for
    // this window's own.
    if (auto *found = window->findChild<ControlRegistry *>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    // The window owns it as its QObject parent, so the reference stays valid until the window is
    // destroyed.
    return *new ControlRegistry(window);
}

const ControlRegistry *ControlRegistry::find(const QWidget *window)
{
    if (!window)
        return nullptr;
    return window->findChild<ControlRegistry *>(QString(), Qt::FindDirectChildrenOnly);
}

void ControlRegistry::addWidget(QWidget *widget, const QString &name, ControlKind kind, int index)
{
    if (!widget)
        return;
    widget->setObjectName(name);
    // Any negative index is stored as -1, the single-control value, so an index of -5 and one of
    // -1 mean the same.
    m_controls.push_back({name, index < 0 ? -1 : index, kind, widget});
}

std::vector<RegisteredControl> ControlRegistry::controls() const
{
    std::vector<RegisteredControl> live;
    live.reserve(m_controls.size());
    for (const RegisteredControl &c : m_controls)
        if (c.widget)
            live.push_back(c);
    return live;
}

QWidget *ControlRegistry::control(const QString &name, int index) const
{
    // Normalised as in addWidget, so control(name, -3) still finds a single control.
    const int wanted = index < 0 ? -1 : index;
    // The first live match in creation order wins when a name and index were registered twice.
    for (const RegisteredControl &c : m_controls)
        if (c.widget && c.index == wanted && c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c.widget;
    return nullptr;
}

QList<int> ControlRegistry::indices(const QString &name) const
{
    QList<int> result;
    for (const RegisteredControl &c : m_controls)
        if (c.widget && c.index >= 0 && c.name.compare(name, Qt::CaseInsensitive) == 0)
            result.append(c.index);
    return result;
}

QAction *ControlRegistry::toolItem(const QString &name) const
{
    for (const RegisteredControl &c : m_controls) {
        auto *bar = qobject_cast<QToolBar *>(c.widget.data());
        // An entry of Toolbar kind whose widget is not a QToolBar is skipped; across toolbars the
        // first matching action in creation order wins.
        if (c.kind != ControlKind::Toolbar || !bar)
            continue;
        for (QAction *a : bar->actions())
            if (a->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return a;
    }
    return nullptr;
}

QMenuBar *ControlRegistry::menuBar() const
{
    // A bar set here wins; once it is deleted, the QPointer is null and the search below takes
    // over.
    if (m_menuBar)
        return m_menuBar;
    QWidget *w = window();
    if (auto *main = qobject_cast<QMainWindow *>(w))
        return qobject_cast<QMenuBar *>(main->menuWidget());
    return w ? w->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString ControlItem::key() const
{
    switch (type) {
    case Type::Control:
        // Indices 0 and -1 both give the bare name: rbSize with index 2 gives rbSize2, with index
        // 0 just rbSize.
        return control->index >= 1 ? control->name + QString::number(control->index) : control->name;
    case Type::Panel:
        // The tab panel's name without its array index, so a translator's
        // file always fits.
        return control->name + QString::number(panel);
    case Type::ToolButton:
        return action->objectName();
    case Type::MenuItem:
        return ControlItems::itemName(action);
    }
    return {};
}

void ControlRegistry::forEachItem(const std::function<void(const ControlItem &)> &visit) const
{
    // The walk runs over a local copy, so a ControlItem's control pointer is valid only while
    // visit runs.
    const std::vector<RegisteredControl> live = controls();
    for (const RegisteredControl &c : live) {
        if (c.kind == ControlKind::TabPanel) {
            if (auto *tabs = qobject_cast<QTabWidget *>(c.widget.data()))
                for (int p = 0; p < tabs->count(); ++p)
                    visit({ControlItem::Type::Panel, &c, p, nullptr});
        } else if (c.kind == ControlKind::Toolbar) {
            if (auto *bar = qobject_cast<QToolBar *>(c.widget.data()))
                for (QAction *item : bar->actions())
                    if (ControlItems::isToolButton(item))
                        visit({ControlItem::Type::ToolButton, &c, -1, item});
        } else {
            visit({ControlItem::Type::Control, &c, -1, nullptr});
        }
    }
    for (QAction *menu : ControlItems::topItems(menuBar())) {
        // Each top menu comes before its direct items; submenus below that level are not walked.
        visit({ControlItem::Type::MenuItem, nullptr, -1, menu});
        for (QAction *item : ControlItems::childItems(menu))
            visit({ControlItem::Type::MenuItem, nullptr, -1, item});
    }
}

namespace ControlItems {
QString itemName(const QAction *action)
{
    // A named action keeps its own name; an unnamed one that opens a menu takes the menu's name;
    // an unnamed one with no menu gives an empty name.
    if (!action->objectName().isEmpty() || !action->menu())
        return action->objectName();
    return action->menu()->objectName();
}

bool isToolButton(const QAction *action)
{
    // A QWidgetAction embeds a widget, so it has no button to take a caption or an icon.
    return !action->isSeparator() && !qobject_cast<const QWidgetAction *>(action);
}

// A designed separator is a menu item of its own (a name, the text "-");
// one Qt adds without a name is no item of the window's design.
static QList<QAction *> designedItems(const QList<QAction *> &actions)
{
    QList<QAction *> result;
    for (QAction *a : actions)
        if (!a->isSeparator() || !a->objectName().isEmpty())
            result.append(a);
    return result;
}

QList<QAction *> topItems(const QMenuBar *menuBar)
{
    return menuBar ? designedItems(menuBar->actions()) : QList<QAction *>();
}

QList<QAction *> childItems(const QAction *item)
{
    return item->menu() ? designedItems(item->menu()->actions()) : QList<QAction *>();
}
} // namespace ControlItems
