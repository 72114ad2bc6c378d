/*
 * Carries out the book window's save, print, open-image and import commands. Each builds a request
 * for the installed BookDialogs, reads or writes through BookFile or WholeFile, and reports
 * failures through MessageBoxes; the only state touched is the SaveCount preference and the
 * lastDir string the caller passes in. An imported book is checked in full before it may land in
 * the books folder, and a name clash is settled by asking to replace, keep both or cancel.
 */
#include "BookCommands.h"

#include "BookDialogs.h"
#include "BookFile.h"
#include "Filler.h"
#include "Languages.h"
#include "MessageBoxes.h"
#include "PagePictures.h"
#include "Tallowin.h"
#include "UsefulFunctions.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

using modLanguages::getCaption;

namespace BookCommands {
namespace {
QString caption(const char *key)
{
    return getCaption(QString::fromLatin1(key));
}

// "Name 2.cb", "Name 3.cb", ...: the first name not yet in the folder.
QString freeName(const QDir &folder, const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Counting starts at 2, so "Tiger.cb" with "Tiger 2.cb" taken gives "Tiger 3.cb"; the base
    // keeps everything before the last dot, so "a.b.cb" gives "a.b 2.cb".
    for (int n = 2;; ++n) {
        const QString candidate = base + QLatin1Char(' ') + QString::number(n) + suffix;
        if (!QFileInfo::exists(folder.filePath(candidate)))
            return candidate;
    }
}
} // namespace

QString suggestedSaveName(int number)
{
    QString product = caption("MSG_ZIRUDAVEBOOK");
    // Blanks are removed from the translated caption: "Zirudave Zevu" with number 12 gives
    // "ZirudaveZevu0012".
    product.remove(QLatin1Char(' '));
    return product + modUsefulFunctions::PadZero(QString::number(number), 4);
}

void savePage(const QImage &page, const QString &lastDir)
{
    if (page.isNull())
        return;
    // The counter is read from the preferences with "1" as its default; it is raised only after a
    // successful write, so a cancelled or failed save offers the same name again.
    const int number =
        modUsefulFunctions::cInt(modTallowin::getPrefsData(QStringLiteral("SaveCount"),
                                                           QStringLiteral("1")));
    SaveFileRequest request;
    request.title = caption("MSG_SAVEAS");
    request.prompt = request.title;
    request.initialFolder = BookDialogText::startFolder(lastDir);
    request.suggestedName = suggestedSaveName(number);
    // Pictures are written as PNG: the file type and extension say so.
    request.typeName = QStringLiteral("PNG File");
    request.extension = QStringLiteral(".png");
    QString target = BookDialogs::current().chooseSaveFile(request);
    if (target.isEmpty())
        return;
    // The dialog may return a name without the extension; ".png" is added only when the name does
    // not already end in it, in any letter case.
    target = BookDialogText::withExtension(target, request.extension);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded into memory first so WholeFile::write can replace the target in one
    // step; a failed encode and a failed write end with the same message.
    if (!page.save(&buffer, "PNG") || !WholeFile::write(target, png)) {
        MessageBoxes::current().show(
            QStringLiteral("Could not save the picture as \"%1\".").arg(target));
        return;
    }
    modTallowin::savePrefsData(QStringLiteral("SaveCount"), QString::number(number + 1));
}

QImage printablePage(const QImage &page, Filler &filler)
{
    // convertToFormat may share data with the source when the format already matches, so detach
    // gives the filler its own copy and leaves the caller's page unchanged.
    QImage copy = page.convertToFormat(QImage::Format_RGB32);
    copy.detach();
    filler.removeBorder(copy);
    return copy;
}

void drawFitted(QPaintDevice &device, const QImage &picture)
{
    if (picture.isNull() || device.width() <= 0 || device.height() <= 0)
        return;
    // The device scales the picture itself: no copy at device resolution.
    const double scale = std::min(double(device.width()) / picture.width(),
                                  double(device.height()) / picture.height());
    QPainter painter(&device);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, picture.width() * scale, picture.height() * scale), picture);
}

void printPage(const QImage &page, Filler &filler)
{
    if (page.isNull())
        return;
    // Full printer resolution costs nothing: the picture is never scaled here.
    QPrinter printer(QPrinter::HighResolution);
    if (!BookDialogs::current().setUpPrinter(printer))
        return;
    drawFitted(printer, printablePage(page, filler));
}

std::optional<QByteArray> chooseImage(QString &lastDir)
{
    OpenFilesRequest request;
    request.title = caption("MSG_OPEN") + QLatin1Char(' ') + caption("MSG_IMAGE");
    request.prompt = caption("MSG_SELECT") + QLatin1Char(' ') + caption("MSG_IMAGE") + QLatin1Char(':');
    request.acceptLabel = request.title;
    request.cancelLabel = caption("MSG_CANCEL");
    request.initialFolder = BookDialogText::startFolder(lastDir);
    request.showHidden = true;
    const QStringList files = BookDialogs::current().chooseFiles(request);
    if (files.isEmpty())
        return std::nullopt;
    // The first selected file's folder is remembered even when the read below fails; the last
    // selected file is the one read.
    lastDir = QFileInfo(files.constFirst()).absolutePath();

    const QString path = files.constLast();
    QString why;
    const auto bytes = BookFile::readFile(path, &why);
    if (!bytes) {
        MessageBoxes::current().show(why);
        return std::nullopt;
    }
    // An empty file ends the command quietly, with no message.
    if (bytes->isEmpty())
        return std::nullopt;
    if (!PagePictures::isPicture(*bytes)) {
        MessageBoxes::current().show(
            QStringLiteral("\"%1\" is not a picture.").arg(QFileInfo(path).fileName()));
        return std::nullopt;
    }
    return bytes;
}

QString importBook(const QString &booksFolder, QString &lastDir)
{
    const QString book = caption("MSG_ZIRUDAVEBOOK");
    OpenFilesRequest request;
    request.title = caption("MSG_SELECT") + QLatin1Char(' ') + book;
    request.prompt = request.title + QLatin1Char(':');
    request.acceptLabel = caption("MSG_IMPORT") + QLatin1Char(' ') + book;
    request.cancelLabel = QStringLiteral("Cancel");
    request.initialFolder = BookDialogText::startFolder(lastDir);
    request.nameFilters = {book + QStringLiteral(" (*.cb *.CB *.Cb *.cB)")};
    const QStringList files = BookDialogs::current().chooseFiles(request);
    if (files.isEmpty())
        return {};
    lastDir = QFileInfo(files.constFirst()).absolutePath();
    return copyBook(files.constLast(), booksFolder);
}

QString copyBook(const QString &source, const QString &booksFolder)
{
    // Without an existing books folder nothing is copied, and the empty status means nothing is
    // shown.
    if (booksFolder.isEmpty() || !QFileInfo(booksFolder).isDir())
        return {};
    const QDir folder(booksFolder);
    const QString fileName = QFileInfo(source).fileName();
    const QString notImported = QStringLiteral("\"%1\" was not imported.").arg(fileName);

    QString why;
    const auto bytes = BookFile::readFile(source, &why);
    if (!bytes) {
        MessageBoxes::current().show(why);
        return notImported;
    }
    // Checked as opening it would, every page decoded: a book that cannot be
    // opened, or only in part, must never replace one that can, a built-in
    // book least of all, since built-in books are written again only when
    // missing.
    if (!PagePictures::bookPages(*bytes, PagePictures::Check::Full)) {
        MessageBoxes::current().show(
            QStringLiteral("\"%1\" is not a colouring book that can be opened.").arg(fileName));
        return notImported;
    }
    if (!BookFile::isWhole(*bytes)) {
        MessageBoxes::current().show(
            QStringLiteral("\"%1\" is not complete: some of its pages are missing.").arg(fileName));
        return notImported;
    }

    QString targetName = fileName;
    // Comparing canonical paths catches a source that already is the folder's copy, even when
    // reached through a link, before any clash question.
    if (QFileInfo::exists(folder.filePath(targetName))) {
        if (QFileInfo(source).canonicalFilePath()
            == QFileInfo(folder.filePath(targetName)).canonicalFilePath())
            return QStringLiteral("\"%1\" is already in the Books folder.").arg(fileName);
        switch (BookDialogs::current().askClash(fileName)) {
        case BookDialogs::Clash::Cancel:
            return notImported;
        case BookDialogs::Clash::KeepBoth:
            targetName = freeName(folder, fileName);
            break;
        // Replace keeps the same name, and the write below overwrites the existing book in one
        // step.
        case BookDialogs::Clash::Replace:
            break;
        }
    }

    // Written with the default Folder::MustExist, so the books folder is never created here.
    if (!WholeFile::write(folder.filePath(targetName), *bytes)) {
        MessageBoxes::current().show(
            QStringLiteral("Could not copy \"%1\" into the Books folder.").arg(fileName));
        return notImported;
    }
    return caption("MSG_IMPORTED") + QLatin1Char(' ') + targetName;
}

} // namespace BookCommands
