// frmMain: the songs, one note for each colouring click.
#include "Languages.h"
#include "SoundPlayer.h"
#include "Songs.h"
#include "Tallowin.h"
#include "frmMain.h"

#include <QLabel>

// Song 0 mutes. A number with no song clears mute but keeps the old m_song and notes, and the
// number is still saved. Resetting iSongCurrent makes any new song start from its first note.
void frmMain::changeSong(int song)
{
    iSongCurrent = 0;
    bMute = false;
    if (song == 0) {
        bMute = true;
        m_song = 0;
    } else if (const Songs::Song *s = Songs::byNumber(song)) {
        LoadSong(QLatin1String(s->key));
        m_song = song;
    }
    txtSong->setText(songLabel());
    modTallowin::savePrefsData(QStringLiteral("lastSong"), QString::number(song));
}

QString frmMain::songLabel() const
{
    // Falls back to the mute caption when m_song is 0 or names no song.
    if (const Songs::Song *s = Songs::byNumber(m_song))
        return QLatin1String(s->title);
    return modLanguages::getCaption(QStringLiteral("MSG_MUTE"));
}

void frmMain::LoadSong(const QString &songKey)
{
    if (const Songs::Song *song = Songs::byKey(songKey))
        songNotes = Songs::notesOf(*song);
}

void frmMain::PlayNote(const QString &note)
{
    if (bMute)
        return;
    // A note whose sound is missing stays silent.
    if (const Sound *sound = Songs::noteSound(note))
        SoundPlayer::current().play(*sound);
}

// Plays only while iSong is 1, but the position advances on every call. After the last note the
// index becomes -1 and then 0, so the song repeats. For example, with 3 notes (last 2), position 2
// plays the third note and the next call plays the first. A silent step "" finds no sound and
// plays nothing.
void frmMain::PlaySongNote()
{
    if (iSong == 1) {
        const int last = int(songNotes.size()) - 1;
        if (iSongCurrent >= 0 && iSongCurrent <= last)
            PlayNote(songNotes.at(iSongCurrent));
        if (last <= iSongCurrent)
            iSongCurrent = -1;
    }
    iSongCurrent = iSongCurrent + 1;
}

bool frmMain::imgSong_MouseDown(int index, int, int)
{
    changeSong(index);
    return false;
}

void frmMain::doSongs()
{
    showControls(QStringLiteral("Songs"));
}
