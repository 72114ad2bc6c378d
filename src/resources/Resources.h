#pragma once
// The resource catalogue: every picture, mask, stamp, thumbnail, note sound,
// text, built-in book and cursor the program ships, each reached through a
// parameterless accessor named exactly like the item (Res::Stamp07(),
// Res::noteC(), Res::CBSpace(), ...). The items are listed in
// ResourceItems.def.
//
// An item is loaded on first use and kept; every caller gets the same object,
// so a change one user makes (pixels, mask) is seen by the next. A user that
// must draw on a shipped picture without changing it for the others takes a
// copy of its own.
//
//  - Pictures: loaded from the Resources folder; while the file is missing,
//    every call tries again. A picture with a mask gets its mask picture
//    drawn into its alpha channel once, when it loads (black lets the picture
//    through, white hides it, greys in between; unscaled, from the top-left).
//  - Sounds, texts and books: one attempt per run, whatever its outcome. A
//    text is the file's exact bytes; a missing text is empty.
//  - Cursors: from the compiled resources by number; tried again while missing.
//
// Everything runs on the event-loop thread; nothing here locks.
#include <QByteArray>
#include <QCursor>
#include <QImage>

#include <span>
#include <vector>

#include "Sound.h"

namespace Res {

#define CB_PICTURE(item, file) QImage *item();
#define CB_MASKED(item, file, maskItem) QImage *item();
#define CB_SOUND(item, file) Sound *item();
#define CB_TEXT(item, file) QByteArray item();
#define CB_BOOK(item, file) QByteArray item();
#define CB_CURSOR(item, number) QCursor *item();
#include "ResourceItems.def"
#undef CB_PICTURE
#undef CB_MASKED
#undef CB_SOUND
#undef CB_TEXT
#undef CB_BOOK
#undef CB_CURSOR

enum class Kind { Picture, MaskedPicture, Sound, Text, Cursor };

struct ItemInfo {
    const char *name;
    Kind kind;
    const char *file;      // in the Resources folder; null for a cursor
    const char *mask;      // the mask item of a masked picture, else null
    int number;            // a cursor's resource number, else 0
};

// The whole catalogue, in the order of ResourceItems.def.
std::span<const ItemInfo> items();

// Draws a mask picture into an ARGB32 picture's alpha channel at (0, 0),
// unscaled: black lets the picture through, white hides it, greys in between.
// A transparent part of the mask picture leaves the mask as it was.
void drawMask(QImage &picture, const QImage &maskPicture);

// The picture item of this name, through its accessor (so loaded and kept as
// the accessor does); null for a name that is no picture item.
QImage *pictureNamed(QByteArrayView name);

// The shut-down release: after the event loop has returned, empties every
// text and drops every sound and cursor, in releaseOrder(). Pictures stay
// until the process ends.
void releaseAll();
std::vector<const ItemInfo *> releaseOrder();

// The hot spot of the cursor with this resource number; (0, 0) if unknown.
QPoint cursorHotSpot(int number);

} // namespace Res
