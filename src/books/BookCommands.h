#pragma once
// The work behind the main window's Save, Print, Open image and Import
// commands: each asks through BookDialogs, reports through MessageBoxes and
// leaves the window's own state to its caller.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class Filler;
class QPaintDevice;

namespace BookCommands {

// ---- Save -----------------------------------------------------------------
// "ZirudaveZevu0001" for 1 (the product name without blanks, at least four
// digits).
QString suggestedSaveName(int number);
// Asks where and writes page there as a PNG file. "SaveCount" goes up only
// when the file was written. Does nothing for a null page.
void savePage(const QImage &page, const QString &lastDir);

// ---- Print ----------------------------------------------------------------
// A copy of the page as it prints: the frame's sides and bottom made white,
// its top line kept.
QImage printablePage(const QImage &page, Filler &filler);
// Draws the picture fitted into the device's page from its top-left corner.
void drawFitted(QPaintDevice &device, const QImage &picture);
// Asks for a printer and prints page on one sheet. Does nothing for a null
// page or a cancelled dialog.
void printPage(const QImage &page, Filler &filler);

// ---- Open image -----------------------------------------------------------
// Asks for one picture file; its bytes when a picture was chosen. lastDir is
// updated to the chosen file's folder. A file that is not a picture is
// refused with a message.
std::optional<QByteArray> chooseImage(QString &lastDir);

// ---- Import ---------------------------------------------------------------
// Asks for a book file and copies it into booksFolder; lastDir is updated
// to the chosen file's folder. Returns the status line to show, empty when
// nothing is to be said.
QString importBook(const QString &booksFolder, QString &lastDir);
// Copies the book at source into booksFolder, asking before it replaces a
// book of the same name. Returns the status line to show, empty when nothing
// is to be said.
QString copyBook(const QString &source, const QString &booksFolder);

} // namespace BookCommands
