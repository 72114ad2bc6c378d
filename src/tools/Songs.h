#pragma once
// The children's songs the program plays note by note, and the note sounds
// their note names stand for.
#include <QString>
#include <QStringList>

#include <span>

class Sound;

namespace Songs {

struct Song {
    int number;        // what the song buttons and the stored setting use
    const char *key;   // the name the song is loaded by
    const char *title; // shown as the current song, never translated
    const char *notes; // note names separated by blanks; "-" is a silent step
};

// Songs 1 to 11 in number order (0 is mute and is not a song).
std::span<const Song> all();
const Song *byNumber(int number);
const Song *byKey(const QString &key);

// The entries of a song: note names, "" for a silent step.
QStringList notesOf(const Song &song);

struct Note {
    const char *name;    // lower case
    Sound *(*sound)();   // the catalogue accessor of its sound
};

// The 21 notes in the order they are looked up.
std::span<const Note> notes();
// The sound of a note name (letter case ignored); null for a name outside
// the table, the empty name included, or a sound that failed to load.
Sound *noteSound(const QString &name);

} // namespace Songs
