#pragma once
// The Books folder: the shared folder of colouring books, with the fifteen
// books that ship with the program written into it when they are missing.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace modZirudavebook {
// The Books folder's absolute path; empty until createZevuFolder has run
// (and when it could not be made).
inline QString ZevuFolder;
// The shipped files, in the program's Resources, that stand in for built-in
// books which could not be written into the Books folder (an unwritable
// data folder, a full disk): the chooser lists them too.
inline QStringList StandInBooks;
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
    QStringList standIns; // the shipped files of the failed ones that exist
};

// Writes each built-in book missing from folder (an existing file is never
// touched) and chooses the default book: lastBook when it names an existing
// file, else the default built-in book when it is there, else any built-in
// book in the folder, else the shipped default book from the Resources.
Result copyDefaultBooks(const QString &folder, const QString &lastBook);

// The shipped file of a built-in book in the Resources; empty when missing.
QString shippedFile(const BuiltInBook &book);

// The book to open first: lastBook when it names an existing file, else
// builtInDefault when that file exists, else empty.
QString chooseDefault(const QString &builtInDefault, const QString &lastBook);

// The shipped file of the built-in book whose file in folder is path; empty
// when path is none of them.
QString shippedCopy(const QString &folder, const QString &path);

struct OpenedBook {
    QString path;             // the file the pages came from; empty: none
    QList<QByteArray> pages;  // as the main window keeps them
    QString message;          // for the user when anything went wrong; else empty
};
// The pages of the book at path for the main window. A built-in book's file
// in folder that does not open gives way to the shipped copy (the file is
// left as it is); with anyBook, failing that, the default built-in book or
// any other that opens, from folder or as shipped, rather than no book.
// A book cut short opens with the pages it has, and the message says so.
OpenedBook openBook(const QString &folder, const QString &path, bool anyBook);

// Writes one book unless a file of that name exists. The file appears
// whole or not at all. False when it was missing and could not be written.
bool writeBook(const QString &folder, const QString &fileName, const QByteArray &text);

} // namespace BooksFolder
