// The book commands: chooser, maker, open image, import, save and print.
#include "BookCommands.h"
#include "BooksFolder.h"
#include "frmMain.h"
#include "frmMakeZevu.h"
#include "frmOpenZevu.h"

#include <QLabel>

namespace {
void bringToFront(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
} // namespace

void frmMain::doOpen()
{
    bringToFront(frmOpenZevu::instance());
}

void frmMain::doMakeZevu()
{
    bringToFront(frmMakeZevu::instance());
}

void frmMain::doOpenFile()
{
    const auto picture = BookCommands::chooseImage(lastDir);
    if (!picture)
        return;
    // The picture becomes a one-page book; the book that was open goes.
    ImageArray = {*picture};
    ImageTempArray = {QByteArray()};
    iImageArray = 0;
    LoadImageFromArray(0);
}

void frmMain::doImportZevu()
{
    const QString status = BookCommands::importBook(modZirudavebook::ZevuFolder, lastDir);
    if (!status.isEmpty())
        txtStatus->setText(status);
}

void frmMain::doSave()
{
    BookCommands::savePage(mBigMap, lastDir);
}

void frmMain::doPrint()
{
    if (mFiller)
        BookCommands::printPage(mBigMap, *mFiller);
}
