#pragma once
// The ".cb" colouring-book file: the name, the page count, a thumbnail and the
// pages as image-file bytes, joined by the 15-byte separator and line ends.
// Books are built and read whole, in memory, except that the header can be
// read without the pages. No GUI dependency.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace BookFile {

// Splits the file into its fields; it may appear in no field.
inline constexpr QByteArrayView kSeparator = "FILECB000000001";
// Every line end we write. CR LF keeps the readers' "strip one line end" exact
// for any image bytes: a page ending in CR or starting with LF still reads whole.
inline constexpr QByteArrayView kLineEnd = "\r\n";

struct Header {
    QString name;          // the name as stored, without its line end
    int pageCount = 0;     // what the page-count field says
    QByteArray thumbnail;  // the thumbnail's image-file bytes, exactly
};

// What a writer puts in a book.
struct Content {
    QString name;
    QByteArray thumbnail;
    QList<QByteArray> pages;
};

// Empty when the content can be written and read back; otherwise why not.
QString check(const Content &content);
// The whole file. The content must pass check().
QByteArray assemble(const Content &content);

// Writes the book at target. Nothing is touched unless the content passes
// check(); an existing book at target is replaced only once the new one is
// completely written. Returns empty on success, else a message for the user.
QString writeBook(const QString &target, const Content &content);
// The same, with the thumbnail and the pages read from the named files;
// nothing is touched unless every file was read.
QString writeBook(const QString &target, const QString &name, const QString &thumbnailPath,
                  const QStringList &pagePaths);

// nullopt: the bytes are not a whole book (fewer than four pieces, a page
// count below 0 or larger than the bytes could hold, or an end that is not
// a book's: a book cut short). Looks no further than the thumbnail's
// closing separator and the file's last bytes.
std::optional<Header> readHeader(const QByteArray &file);
// The header of the book file at path, reading the file only up to the end
// of the thumbnail, and its last bytes. nullopt, with *why set, when it is
// no whole book or unreadable.
std::optional<Header> readHeaderFile(const QString &path, QString *why = nullptr);
// The pages in book order, each with exactly one line end stripped on each
// side. nullopt when the header is no book's; a book cut short gives the
// pages it still has.
std::optional<QList<QByteArray>> readPages(const QByteArray &file);
// A whole book: its header reads and it holds at least the pages it says.
bool isWhole(const QByteArray &file);

// Reads a whole book or picture file as bytes (regular files under the
// program's size cap only); nullopt, with *why set, when it cannot.
std::optional<QByteArray> readFile(const QString &path, QString *why = nullptr);

} // namespace BookFile
