#pragma once
// The preference store: every user setting in one SQLite file, "prefs.rsd",
// in the program folder. Each read and write opens the file, works and
// closes it again; values go into statements only as bound parameters.
#include <QString>

namespace modTallowin {
// Path of the store file; empty until setDBPaths runs.
inline QString DBPrefs;

// Locates the store in the program folder (created when missing).
void setDBPaths();
// Creates the store file with its table when it is missing; on failure shows
// MSG_TALLOWIN04 and tries once more. A damaged store is kept aside and a new
// one made, and one message says whether that worked.
void createDatabase();
// The stored text of a setting; the default when it has no row; the empty
// text when the store is missing or unusable.
QString getPrefsData(const QString &name, const QString &defaultValue);
// Stores a setting at once; silently does nothing when the store is missing
// or unusable.
void savePrefsData(const QString &name, const QString &value);
} // namespace modTallowin
