#pragma once
// The Books folder, shared by the main window, the book chooser and the
// import: set once at start-up, read by every part that lists or adds books.
#include <QString>

namespace modZirudavebook {
// Absolute path of the Books folder; empty until the main window sets it.
inline QString ZevuFolder;
} // namespace modZirudavebook
