/*
 * Keeps two constant tables. Eleven songs each hold a number, a key, a title and a blank-separated
 * note string, and twenty-one note names are paired with sound accessors. Lookups by number or key
 * scan a table and return a pointer into it, or null when nothing matches. notesOf turns a song's
 * string into entries with "-" made empty, and noteSound maps each entry back to a sound. An empty
 * entry matches no note, which is how a silent step stays silent.
 */
#include "Songs.h"

#include "Resources.h"

namespace Songs {

namespace {
// clang-format off
constexpr Song kSongs[] = {
    {1, "TwinkleTwinkle", "Twinkle Twinkel Little Star",
     "c c g g a a g f f e e d d c g g f f e e d g g f f e e d c c g g a a g f f e e d d c"},
    {2, "Sunshine", "You are my sunshine",
     "d g a b b b bb b g g g a b c2 e2 e2 d2 c2 b g a b c2 e2 e2 d2 c2 b g g a b c2 a a b g"},
    {3, "Teapot", "I'm a little teapot",
     "g3 a3 b3 c d g e g d c c d b3 b3 a3 a3 b3 g3 g3 a3 b3 c d g e g d g e d d c b3 a3 g3"},
    {4, "Clementine", "Oh my darling, Clementine",
     "f f f c a a a f f a c2 c2 bb a g g a bb bb a g a f f a g c e g f"},
    {5, "LittleBunny", "Little Bunny Foo Foo",
     "f - e f g a a g f g a f c f e f g a a f g g f g a f"},
    {6, "Wheels", "The wheels on the bus",
     "c c f f f a d2 c2 a c2 a g d2 c2 a c c f f f a d2 c2 a c2 bb g f"},
    {7, "ThreeBlind", "Three blind mice",
     "e d c e d c g f f e g f f e g c2 c2 b a b c2 g g g c2 c2 c2 b a b "
     "c2 g g g g c2 c2 b a b c2 g g g f e d c"},
    {8, "ItsyBitsy", "The Itsy Bitsy Spider",
     "- g3 c b3 c d e e c d c d e c e e f g g f e f g - c c c d e e "
     "d c d e c g3 g3 c b3 c d e e c d c d e c"},
    {9, "OldMacDonald", "Old MacDonald",
     "g g g d e e d b b a a g d g g g d e e d b b a a g d d g g g "
     "d d g g g g g g g g g g g g g g g g g g d e e d b b a a g"},
    {10, "BaBa", "Bah Bah Black Sheep",
     "f f c2 c2 d2 d2 d2 d2 c2 bb bb a a g g f f f f c2 c2 c2 d2 d2 d2 c2 c2 b b b "
     "a a a a g g g f f f c2 c2 d2 d2 d2 d2 c2 bb bb a a g g f"},
    {11, "Happy", "If you're happy and you know it",
     "c c f f f f f f e f g c c g g g g g g f g a a a bb bb bb bb d d "
     "bb bb a a a g f f a a g g g f e e d e f"},
};

// Names are stored lower case because noteSound lowercases what it is given before comparing.
constexpr Note kNotes[] = {
    {"g3", Res::noteG3}, {"a3", Res::noteA3}, {"b3", Res::noteB3}, {"c", Res::noteC},
    {"d", Res::noteD},   {"db", Res::noteDb}, {"e", Res::noteE},   {"eb", Res::noteEb},
    {"f", Res::noteF},   {"g", Res::noteG},   {"gb", Res::noteGb}, {"a", Res::noteA},
    {"ab", Res::noteAb}, {"b", Res::noteB},   {"bb", Res::noteBb}, {"c2", Res::noteC2},
    {"d2", Res::noteD2}, {"db2", Res::noteDb2}, {"e2", Res::noteE2}, {"eb2", Res::noteEb2},
    {"f2", Res::noteF2},
};
// clang-format on
} // namespace

std::span<const Song> all() { return kSongs; }

// Returns the first match. Numbers run 1 to 11, so 0 (mute) gives null.
const Song *byNumber(int number)
{
    for (const Song &song : kSongs)
        if (song.number == number)
            return &song;
    return nullptr;
}

const Song *byKey(const QString &key)
{
    for (const Song &song : kSongs)
        if (key == QLatin1String(song.key))
            return &song;
    return nullptr;
}

QStringList notesOf(const Song &song)
{
    // split keeps empty parts, so two blanks in a row would also give an empty, silent entry.
    QStringList entries = QString::fromLatin1(song.notes).split(QLatin1Char(' '));
    for (QString &entry : entries)
        if (entry == QLatin1String("-"))
            entry.clear();
    return entries;
}

std::span<const Note> notes() { return kNotes; }

Sound *noteSound(const QString &name)
{
    // Lowercasing makes "C2" find the "c2" entry.
    const QString lower = name.toLower();
    for (const Note &note : kNotes)
        if (lower == QLatin1String(note.name))
            return note.sound();
    return nullptr;
}

} // namespace Songs
