/*
 * Looks up override pictures by name, ignoring letter case, and applies them to a window's
 * registry items under the key window key, underscore, item key. A window without a registry is
 * left unchanged.
 */
#include "Icons.h"

#include "ControlRegistry.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

namespace modIcons {

QImage getIcon(const QString &name)
{
    QImage found;
    const QString wanted = name.toUpper();
    // The scan never stops early, so a later entry with the same name overrides an earlier one.
    for (const clsIcons &entry : aIconArray)
        if (entry.Name.toUpper() == wanted)
            found = entry.Image;
    return found;
}

namespace {
void applyTo(QAction *action, const QString &key)
{
    const QImage image = getIcon(key);
    if (!image.isNull())
        action->setIcon(QIcon(QPixmap::fromImage(image)));
}
} // namespace

void changeFormIcons(QWidget *window, const QString &formKey)
{
    const ControlRegistry *registry = ControlRegistry::find(window);
    if (!registry)
        return;
    const QString prefix = formKey + QLatin1Char('_');
    registry->forEachItem([&](const ControlItem &item) {
        // Toolbar buttons and menu items carry an action; a null picture leaves their current icon
        // in place.
        if (item.action) {
            applyTo(item.action, prefix + item.key());
        } else if (item.type == ControlItem::Type::Control
                   && item.control->kind == ControlKind::BevelButton) {
            // Every element of a control array shares the key without index.
            const QImage image = getIcon(prefix + item.control->name);
            auto *button = qobject_cast<QAbstractButton *>(item.control->widget.data());
            if (button && !image.isNull())
                button->setIcon(QIcon(QPixmap::fromImage(image)));
        }
    });
}
} // namespace modIcons
