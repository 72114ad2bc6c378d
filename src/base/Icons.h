#pragma once
// Icon overrides: a product can replace the icons of a window's toolbar
// buttons, bevel buttons and menu items by name without changing the
// window's design. Keys are window key + "_" + item name, letter case ignored.
#include <QImage>
#include <QString>
#include <vector>

class QWidget;

struct clsIcons {
    QString Name;
    QImage Image;
};

namespace modIcons {
// Filled by modDoMorvane::initIcons before any window opens.
inline std::vector<clsIcons> aIconArray;

// The picture of the last entry whose name matches, or a null picture.
QImage getIcon(const QString &name);
// Applies the table to a window's registered toolbars and bevel buttons and
// to its menu bar (top menus and their direct items).
void changeFormIcons(QWidget *window, const QString &formKey);
} // namespace modIcons
