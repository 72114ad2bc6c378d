/*
 * Gives the book commands their dialogs through a swappable BookDialogs object: current() returns
 * whatever setCurrent installed, else a function-local QtBookDialogs built on Qt's file, print and
 * message dialogs. The Qt version turns each request struct into dialog settings, leaving empty
 * labels at Qt's defaults, and the BookDialogText helpers shape the paths given to and taken from
 * those dialogs.
 */
#include "BookDialogs.h"
#include "MessageBoxes.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {
BookDialogs *g_current = nullptr;
}

BookDialogs &BookDialogs::current()
{
    static QtBookDialogs real;
    // setCurrent(nullptr) brings the real dialogs back; an installed object is not owned here and
    // must outlive its use.
    return g_current ? *g_current : real;
}

void BookDialogs::setCurrent(BookDialogs *dialogs)
{
    g_current = dialogs;
}

QStringList QtBookDialogs::chooseFiles(const OpenFilesRequest &request)
{
    QFileDialog dialog(nullptr, request.title, request.initialFolder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!request.nameFilters.isEmpty())
        dialog.setNameFilters(request.nameFilters);
    if (request.showHidden)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (!request.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
    if (!request.cancelLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Reject, request.cancelLabel);
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.prompt);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString QtBookDialogs::chooseSaveFile(const SaveFileRequest &request)
{
    QFileDialog dialog(nullptr, request.title, request.initialFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString pattern = QLatin1Char('*') + request.extension;
    dialog.setNameFilter(request.typeName + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    // The extension is expected with its leading dot: ".png" gives the filter "PNG File (*.png)"
    // and the default suffix "png".
    dialog.setDefaultSuffix(request.extension.mid(1));
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.prompt);
    dialog.selectFile(request.suggestedName);
    // A rejected dialog and an empty selection both give an empty string, which callers take as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtBookDialogs::setUpPrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

BookDialogs::Clash QtBookDialogs::askClash(const QString &fileName)
{
    QMessageBox box;
    box.setWindowTitle(MessageBoxes::titleOf({}));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Question);
    box.setText(QStringLiteral("A book named \"%1\" is already in the Books folder.").arg(fileName));
    box.setInformativeText(
        QStringLiteral("Replace it with this one, or keep both under different names?"));
    QPushButton *replace = box.addButton(QStringLiteral("Replace"), QMessageBox::DestructiveRole);
    QPushButton *keepBoth = box.addButton(QStringLiteral("Keep Both"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Keep Both is the default button, so pressing Enter never replaces a book.
    box.setDefaultButton(keepBoth);
    MessageBoxes::fitTitle(box);
    box.exec();
    // Any answer other than the two added buttons, Cancel or closing the box included, gives
    // Clash::Cancel.
    if (box.clickedButton() == replace)
        return Clash::Replace;
    if (box.clickedButton() == keepBoth)
        return Clash::KeepBoth;
    return Clash::Cancel;
}

namespace BookDialogText {
QString withExtension(const QString &path, const QString &extension)
{
    // The check ignores letter case, so "Page.PNG" is kept as it is while "Page" becomes
    // "Page.png".
    if (path.endsWith(extension, Qt::CaseInsensitive))
        return path;
    return path + extension;
}

QString startFolder(const QString &lastDir)
{
    // A remembered folder that is missing or has since gone gives an empty string, which leaves
    // the file dialog at its own default folder.
    return !lastDir.isEmpty() && QFileInfo(lastDir).isDir() ? lastDir : QString();
}
} // namespace BookDialogText
