/*
 * A window for making a book file from picture files. Open Images fills the list with the chosen
 * files and suggests a name from their folder; Browse picks a thumbnail; Revert empties the
 * fields; Save Zevu asks where to save and writes the book. Saving reads every listed file in list
 * order, checks that each is a picture, settles the thumbnail and calls BookFile::writeBook. A bad
 * page stops the save before writing, and a failed save is reported both in the status field and
 * in a message box. The folder of the last chosen file is where the next dialog starts.
 */
#include "frmMakeZevu.h"

#include "BookDialogs.h"
#include "BookFile.h"
#include "BookThumbnail.h"
#include "ControlRegistry.h"
#include "Languages.h"
#include "MessageBoxes.h"
#include "PagePictures.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using modLanguages::getCaption;

namespace {
// Looks up the translated text for a Latin-1 key.
QString caption(const char *key)
{
    return getCaption(QString::fromLatin1(key));
}

// The folder that holds a chosen file.
QString folderOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}
} // namespace

// Built through OneWindow, so this is the single window from here on and is deleted when closed.
// The controls keep fixed positions inside the 600 x 400 starting size.
frmMakeZevu::frmMakeZevu()
    : OneWindow(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Zevu Maker"));
    resize(600, 400);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    CreateControls();
}

// Each helper creates a child control, registers it in the window's ControlRegistry under `name`
// and its kind, and places it at an absolute rectangle; there is no layout. The registry names
// differ from the captions and match the handler names: PushButton1 opens images, cmbCompress
// saves, PushButton2 browses and cmdClear reverts.
void frmMakeZevu::CreateControls()
{
    auto &registry = ControlRegistry::of(this);
    auto button = [&](const char *name, const QString &text, QRect where) {
        auto *b = registry.add(new QPushButton(text, this), QString::fromLatin1(name),
                               ControlKind::PushButton);
        b->setGeometry(where);
        return b;
    };
    auto field = [&](const char *name, const QString &text, QRect where) {
        auto *f = registry.add(new QLineEdit(text, this), QString::fromLatin1(name),
                               ControlKind::TextField);
        f->setGeometry(where);
        return f;
    };
    auto label = [&](const char *name, const QString &text, QRect where) {
        auto *l = registry.add(new QLabel(text, this), QString::fromLatin1(name),
                               ControlKind::StaticText);
        l->setGeometry(where);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    m_openImages = button("PushButton1", QStringLiteral("Open Images"), {20, 14, 120, 22});
    m_fileList = registry.add(new QListWidget(this), QStringLiteral("FileList"),
                              ControlKind::ListBox);
    // The list's row order becomes the page order of the saved book.
    m_fileList->setGeometry(20, 107, 560, 273);
    m_fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_fileList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fileList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_save = button("cmbCompress", QStringLiteral("Save Zevu"), {152, 14, 120, 22});
    m_save->setDefault(true);
    // The name field starts with a placeholder until images are chosen.
    m_txtName = field("txtName", QStringLiteral("ZevuName"), {152, 48, 428, 22});
    label("StaticText1", QStringLiteral("Name:"), {20, 48, 120, 20});
    m_txtThumb = field("txtThumb", QString(), {152, 73, 296, 22});
    label("StaticText2", QStringLiteral("Thumbnail:"), {20, 73, 120, 20});
    m_browse = button("PushButton2", QStringLiteral("Browse"), {460, 72, 120, 22});
    m_revert = button("cmdClear", QStringLiteral("Revert"), {284, 14, 120, 22});
    // The status field runs the full width of the window along its bottom edge, at y 378 with
    // height 22.
    m_txtStatus = field("txtStatus", QString(), {0, 378, 600, 22});

    connect(m_openImages, &QPushButton::clicked, this, &frmMakeZevu::PushButton1_Action);
    connect(m_save, &QPushButton::clicked, this, &frmMakeZevu::cmbCompress_Action);
    connect(m_browse, &QPushButton::clicked, this, &frmMakeZevu::PushButton2_Action);
    connect(m_revert, &QPushButton::clicked, this, &frmMakeZevu::cmdClear_Action);
    // Return in a field presses the window's default button.
    for (QLineEdit *f : {m_txtName, m_txtThumb})
        connect(f, &QLineEdit::returnPressed, m_save, &QPushButton::click);
}

QString frmMakeZevu::initialFolder() const
{
    // Passes the folder a file was last chosen from, which is empty before the first choice.
    return BookDialogText::startFolder(m_lastDir);
}

// Drops every whitespace character and capitalises the first letter of each word, lowercasing the
// rest: "my  OLD book" becomes "MyOldBook". An empty or all-blank folder name gives an empty name.
QString frmMakeZevu::suggestedName(const QString &folderName)
{
    QString name;
    bool wordStart = true;
    for (const QChar c : folderName) {
        if (c.isSpace()) {
            wordStart = true;
            continue;
        }
        name += wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return name;
}

// Cancelling, which gives an empty result, leaves the list, the name and the folder as they were.
// Otherwise the list is replaced rather than extended, in the order the dialog returned the files.
void frmMakeZevu::PushButton1_Action()
{
    OpenFilesRequest request;
    request.title = caption("MSG_SELECT") + QLatin1Char(' ') + caption("MSG_FILES");
    request.prompt = request.title + QLatin1Char(':');
    request.acceptLabel = caption("MSG_OPEN") + QLatin1Char(' ') + caption("MSG_FILES");
    request.cancelLabel = caption("MSG_CANCEL");
    request.initialFolder = initialFolder();
    request.multiple = true;
    request.showHidden = true;
    const QStringList files = BookDialogs::current().chooseFiles(request);
    if (files.isEmpty())
        return;

    m_lastDir = folderOf(files.constFirst());
    // The name comes from the last part of the first file's folder and overwrites whatever was
    // typed.
    m_txtName->setText(suggestedName(QFileInfo(m_lastDir).fileName()));
    m_fileList->clear();
    for (const QString &file : files)
        m_fileList->addItem(QFileInfo(file).absoluteFilePath());
}

// If several paths come back, the last one becomes the thumbnail and the first one sets the
// remembered folder.
void frmMakeZevu::PushButton2_Action()
{
    OpenFilesRequest request;
    request.title = caption("MSG_SELECT") + QLatin1Char(' ') + caption("MSG_IMAGE");
    request.prompt = request.title;
    request.acceptLabel = caption("MSG_OPEN") + QLatin1Char(' ') + caption("MSG_IMAGE");
    request.cancelLabel = caption("MSG_CANCEL");
    request.initialFolder = initialFolder();
    request.showHidden = true;
    const QStringList files = BookDialogs::current().chooseFiles(request);
    if (files.isEmpty())
        return;

    m_lastDir = folderOf(files.constFirst());
    m_txtThumb->setText(QFileInfo(files.constLast()).absoluteFilePath());
}

// The status text and the remembered folder are left unchanged.
void frmMakeZevu::cmdClear_Action()
{
    m_txtName->clear();
    m_txtThumb->clear();
    m_fileList->clear();
}

// Callers return its void result, so a failing step ends the save in one statement.
void frmMakeZevu::fail(const QString &message)
{
    m_txtStatus->setText(message);
    MessageBoxes::current().show(message);
}

void frmMakeZevu::cmbCompress_Action()
{
    // A book without pages could never be opened.
    if (m_fileList->count() == 0) {
        MessageBoxes::current().show(
            QStringLiteral("A book needs at least one page. Choose its pictures with "
                           "\"Open Images\" first."));
        return;
    }

    SaveFileRequest request;
    request.title = QStringLiteral("Save As");
    request.prompt = caption("MSG_SAVEAS");
    request.initialFolder = initialFolder();
    request.typeName = caption("MSG_ZIRUDAVEBOOK");
    request.extension = QStringLiteral(".cb");
    // The name may hold anything; the file name it suggests may not leave
    // the chosen folder.
    request.suggestedName = m_txtName->text();
    // Only the suggested file name loses its slashes ("Cats/Dogs" suggests "CatsDogs"); the book's
    // own name in content.name keeps the text as typed.
    request.suggestedName.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
    QString target = BookDialogs::current().chooseSaveFile(request);
    if (target.isEmpty())
        return;
    // The path goes through withExtension with .cb and is made absolute, for writing and for the
    // status line.
    target = QFileInfo(BookDialogText::withExtension(target, request.extension)).absoluteFilePath();

    BookFile::Content content;
    content.name = m_txtName->text();
    // Pages are read in list order, and the first unreadable or non-picture file ends the save
    // with nothing written.
    for (int row = 0; row < m_fileList->count(); ++row) {
        const QString path = m_fileList->item(row)->text();
        QString why;
        const auto page = BookFile::readFile(path, &why);
        if (!page)
            return fail(why + QStringLiteral(" The book was not saved."));
        // A page that does not show would make a book that lists but never opens.
        if (!PagePictures::isPicture(*page))
            return fail(QStringLiteral("\"%1\" is not a picture. The book was not saved.")
                            .arg(QFileInfo(path).fileName()));
        content.pages.append(*page);
    }

    // The chooser shows a picture for every book: without a thumbnail that
    // shows, the first page stands in. An empty field is no mistake and goes
    // without a word.
    const QString thumbPath = m_txtThumb->text();
    std::optional<QByteArray> thumbnail;
    QString thumbProblem;
    if (!thumbPath.isEmpty()) {
        // No reason is asked for here; a failed read only sets the thumbnail message.
        thumbnail = BookFile::readFile(thumbPath);
        if (!thumbnail)
            thumbProblem = caption("MSG_NOTHUMB") + QLatin1Char('.');
        else if (!PagePictures::isPicture(*thumbnail))
            thumbProblem = QStringLiteral("\"%1\" is not a picture.")
                               .arg(QFileInfo(thumbPath).fileName());
    }
    if (thumbnail && thumbProblem.isEmpty()) {
        // A picture too large for the chooser to show as a thumbnail goes
        // in as its fitted copy.
        content.thumbnail = BookThumbnail::fromBytes(*thumbnail).isNull()
            ? BookThumbnail::pngFromBytes(*thumbnail)
            : *thumbnail;
    } else {
        // pages cannot be empty here: the count check and the loop above leave at least one page.
        content.thumbnail = BookThumbnail::pngFromBytes(content.pages.constFirst());
        if (!thumbProblem.isEmpty())
            MessageBoxes::current().show(thumbProblem
                                         + QStringLiteral("\nThe first page is used as the thumbnail."));
    }

    // writeBook returns an empty string on success and the reason for failure otherwise.
    if (const QString why = BookFile::writeBook(target, content); !why.isEmpty())
        return fail(why);
    // Success is shown only in the status field, together with the full path written.
    m_txtStatus->setText(caption("MSG_SAVED") + QLatin1Char(' ') + target);
}
