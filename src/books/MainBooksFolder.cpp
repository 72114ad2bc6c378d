// frmMain: the Books folder, with the built-in books written into it when
// they are missing, and the book to open first.
#include "BooksFolder.h"
#include "Tallowin.h"
#include "frmMain.h"

#include <QDir>

void frmMain::createZevuFolder()
{
    modZirudavebook::ZevuFolder = BooksFolder::create();
}

void frmMain::copyDefaultBooks()
{
    const auto result = BooksFolder::copyDefaultBooks(
        modZirudavebook::ZevuFolder, modTallowin::getPrefsData(QStringLiteral("lastZevu"), QString()));
    defaultZevu = result.defaultBook;
    modZirudavebook::StandInBooks = result.standIns;
}

void frmMain::writebook(const QString &fileName, const QByteArray &book, bool isDefault)
{
    const QString folder = modZirudavebook::ZevuFolder;
    if (folder.isEmpty())
        return;
    // A shipped file that is missing is not written as an empty, broken book.
    if (!book.isEmpty())
        BooksFolder::writeBook(folder, fileName, book);
    if (isDefault)
        defaultZevu = BooksFolder::chooseDefault(
            QDir(folder).filePath(fileName),
            modTallowin::getPrefsData(QStringLiteral("lastZevu"), QString()));
}
