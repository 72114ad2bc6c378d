#pragma once
// The Books folder: the shared folder of colouring books, with the fifteen
// books that ship with the program written into it when they are missing.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>

namespace modZirudavebook {
// The Books folder's absolute path; empty until createZevuFolder has run
// (and when it could not be made).
inline QString ZevuFolder;
} // namespace modZirudavebook

namespace BooksFolder {

struct BuiltInBook {
    const char *fileName;     // as written into the Books folder
    QByteArray (*text)();     // the catalogue accessor of its bytes
    bool isDefault;           // the book opened when no other is remembered
};

// The fifteen built-in books in the order they are written.
std::span<const BuiltInBook> builtInBooks();

// The Books folder below the shared program folder, every missing level
// created. Returns its absolute path, or empty when it cannot be made.
QString create();

struct Result {
    QString defaultBook;  // the book to open first; empty when there is none
    QStringList failed;   // built-in books that were missing and could not be written
};

// Writes each built-in book missing from folder (an existing file is never
// touched) and chooses the default book: lastBook when it names an existing
// file, else the default built-in book when it is there.
Result copyDefaultBooks(const QString &folder, const QString &lastBook);

// The book to open first: lastBook when it names an existing file, else
// builtInDefault when that file exists, else empty.
QString chooseDefault(const QString &builtInDefault, const QString &lastBook);

// Writes one book unless a file of that name exists. The file appears
// whole or not at all. False when it was missing and could not be written.
bool writeBook(const QString &folder, const QString &fileName, const QByteArray &text);

} // namespace BooksFolder
