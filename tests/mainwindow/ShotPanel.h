#pragma once
// The tool panel a picture of the main window shows, chosen the way the
// program chooses one: that panel alone, the others hidden behind it.
#include "frmMain.h"

#include <QStringList>

namespace ShotPanel {
inline const QStringList kNames = {QStringLiteral("canCrayon"), QStringLiteral("canColors"),
                                   QStringLiteral("canSongs"), QStringLiteral("canStamps")};

// False for a name that is no panel's.
inline bool show(frmMain &window, const QString &name)
{
    if (!kNames.contains(name))
        return false;
    window.showControls(name.mid(3)); // "canStamps" is the "Stamps" panel
    return true;
}
} // namespace ShotPanel
