// The songs: choosing one, its notes, and playing them.
#include "frmMain.h"

void frmMain::LoadSong(const QString &) {}
void frmMain::PlayNote(const QString &) {}
void frmMain::PlaySongNote() {}
void frmMain::doSongs() {}
void frmMain::changeSong(int) {}
bool frmMain::imgSong_MouseDown(int, int, int) { return false; }
