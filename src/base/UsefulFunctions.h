#pragma once
// Small helpers shared by every part: conversions of stored texts, zero
// padding, the picture resize and the folder getters.
#include <QImage>
#include <QString>

#include "Conversions.h"

class QWidget;

namespace modUsefulFunctions {
// True for "true", "1" or "-1" in any letter case; nothing is trimmed.
bool cBool(const QString &text);
// Prepends "0" until the text has at least length characters.
QString PadZero(const QString &text, int length);

// A new 32-bit picture of the source scaled to width x height (keeping the
// proportions when asked) and, when bounds are given, shrunk until it fits.
QImage resizeImage(const QImage &source, int width, int height, bool keepProportions,
                   int boundWidth, int boundHeight);

// Per-window hook of the open handlers; nothing to adjust on this platform.
void AdjustButtons(QWidget *window);

// Folder getters: absolute paths from the Folders service.
QString getApplicationData();
QString getPreferences();
QString getSharedApplicationData();
// The per-user program folder (child named after the program), created
// when missing; returned whether or not the creation succeeded.
QString getProgramFolder();

// Creates the folder with every missing level above it, each new level
// readable by its owner only. True when the folder exists afterwards.
bool makePrivateFolder(const QString &path);
} // namespace modUsefulFunctions
