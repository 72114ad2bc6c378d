#pragma once
// Every accessor of the catalogue, by kind, taken from the item list itself so
// that each test below reaches every item through its own accessor.
#include "Resources.h"

struct PictureItem {
    const char *name;
    const char *file;
    QImage *(*get)();
    QImage *(*mask)();  // the mask item's accessor of a masked picture
};
struct SoundItem {
    const char *name;
    const char *file;
    Sound *(*get)();
};
struct TextItem {
    const char *name;
    const char *file;
    QByteArray (*get)();
};
struct CursorItem {
    const char *name;
    int number;
    QCursor *(*get)();
};

#define CB_IGNORE2(a, b)
#define CB_IGNORE3(a, b, c)

inline const PictureItem kPictures[] = {
#define CB_PICTURE(item, file) {#item, file, &Res::item, nullptr},
#define CB_MASKED(item, file, maskItem) {#item, file, &Res::item, &Res::maskItem},
#define CB_SOUND CB_IGNORE2
#define CB_TEXT CB_IGNORE2
#define CB_BOOK CB_IGNORE2
#define CB_CURSOR CB_IGNORE2
#include "ResourceItems.def"
#undef CB_PICTURE
#undef CB_MASKED
#undef CB_SOUND
#undef CB_TEXT
#undef CB_BOOK
#undef CB_CURSOR
};

inline const SoundItem kSounds[] = {
#define CB_PICTURE CB_IGNORE2
#define CB_MASKED CB_IGNORE3
#define CB_SOUND(item, file) {#item, file, &Res::item},
#define CB_TEXT CB_IGNORE2
#define CB_BOOK CB_IGNORE2
#define CB_CURSOR CB_IGNORE2
#include "ResourceItems.def"
#undef CB_PICTURE
#undef CB_MASKED
#undef CB_SOUND
#undef CB_TEXT
#undef CB_BOOK
#undef CB_CURSOR
};

// Texts and built-in books: both are read as raw bytes.
inline const TextItem kTexts[] = {
#define CB_PICTURE CB_IGNORE2
#define CB_MASKED CB_IGNORE3
#define CB_SOUND CB_IGNORE2
#define CB_TEXT(item, file) {#item, file, &Res::item},
#define CB_BOOK(item, file) {#item, file, &Res::item},
#define CB_CURSOR CB_IGNORE2
#include "ResourceItems.def"
#undef CB_PICTURE
#undef CB_MASKED
#undef CB_SOUND
#undef CB_TEXT
#undef CB_BOOK
#undef CB_CURSOR
};

inline const CursorItem kCursors[] = {
#define CB_PICTURE CB_IGNORE2
#define CB_MASKED CB_IGNORE3
#define CB_SOUND CB_IGNORE2
#define CB_TEXT CB_IGNORE2
#define CB_BOOK CB_IGNORE2
#define CB_CURSOR(item, number) {#item, number, &Res::item},
#include "ResourceItems.def"
#undef CB_PICTURE
#undef CB_MASKED
#undef CB_SOUND
#undef CB_TEXT
#undef CB_BOOK
#undef CB_CURSOR
};

#undef CB_IGNORE2
#undef CB_IGNORE3

// The picture item of this name; null when there is none.
inline const PictureItem *pictureNamed(const QString &name)
{
    for (const PictureItem &p : kPictures) {
        if (name == QLatin1String(p.name))
            return &p;
    }
    return nullptr;
}
