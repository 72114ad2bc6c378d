#pragma once
// Test-only controls of the resource catalogue.
#include <QString>

namespace Res::testing {

// Back to the state of a fresh start: every cache empty, every tried flag
// clear, cursors read from the compiled resources.
void forgetEverything();

// Reads cursor images from "<folder>/<number>.png" instead of the compiled
// resources, so cursor tests need no shipped art.
void setCursorFolder(const QString &folder);

} // namespace Res::testing
