/*
 * Finds icon pictures by name, ignoring case, and puts them on a window's registered toolbar
 * items, bevel buttons and menu items. Each lookup key is the form key, an underscore and the
 * item's name. For example, form "frmMain" and item "Save" give "frmMain_Save", which also matches
 * "FRMMAIN_SAVE".
 */
#include "Icons.h"

#include "ControlRegistry.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>

namespace modIcons {

QImage getIcon(const QString &name)
{
    QImage found;
    const QString wanted = name.toUpper();
    // The loop never stops early, so with duplicate names the last match wins. With no match the
    // image stays null.
    for (const clsIcons &entry : aIconArray)
        if (entry.Name.toUpper() == wanted)
            found = entry.Image;
    return found;
}

namespace {
void applyTo(QAction *action, const QString &key)
{
    const QImage image = getIcon(key);
    // A missing icon leaves the action's current icon as it was.
    if (!image.isNull())
        action->setIcon(QIcon(QPixmap::fromImage(image)));
}
} // namespace

void changeFormIcons(QWidget *window, const QString &formKey)
{
    const ControlRegistry *registry = ControlRegistry::find(window);
    // A window that has no registry is left unchanged.
    if (!registry)
        return;
    const QString prefix = formKey + QLatin1Char('_');
    for (const RegisteredControl &c : registry->controls()) {
        if (c.kind == ControlKind::Toolbar) {
            if (auto *bar = qobject_cast<QToolBar *>(c.widget.data()))
                for (QAction *item : bar->actions())
                    if (ControlItems::isToolButton(item))
                        applyTo(item, prefix + item->objectName());
        } else if (c.kind == ControlKind::BevelButton) {
            // Every element of a control array shares the key without index.
            const QImage image = getIcon(prefix + c.name);
            auto *button = qobject_cast<QAbstractButton *>(c.widget.data());
            if (button && !image.isNull())
                button->setIcon(QIcon(QPixmap::fromImage(image)));
        }
    }
    // Each top-level menu gets its own icon, and so does every item ControlItems::childItems gives
    // for it.
    for (QAction *menu : ControlItems::topItems(registry->menuBar())) {
        applyTo(menu, prefix + ControlItems::itemName(menu));
        for (QAction *item : ControlItems::childItems(menu))
            applyTo(item, prefix + ControlItems::itemName(item));
    }
}
} // namespace modIcons
