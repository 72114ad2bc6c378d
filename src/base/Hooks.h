#pragma once
// A hook is how a lower library reaches a service that the program installs
// at start-up (all in src/app/Wiring.cpp). Using one that was never installed
// is a programming error: it stops a debug build at once and is logged in a
// release build, never passed over in silence.
#include <QtGlobal>

namespace Hooks {
inline void missing(const char *name)
{
#ifdef QT_NO_DEBUG
    qCritical("The hook %s was never installed.", name);
#else
    qFatal("The hook %s was never installed.", name);
#endif
}
} // namespace Hooks
