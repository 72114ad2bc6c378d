#include "frmOpenZevu.h"

#include "BookFile.h"
#include "BookThumbnail.h"
#include "ControlRegistry.h"
#include "MainControls.h"
#include "Languages.h"
#include "Tallowin.h"
#include "UsefulFunctions.h"
#include "BooksFolder.h"
#include "frmMain.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {
constexpr int kThumbColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kPagesColumn = 2;
constexpr int kPathColumn = 3;
constexpr int kRowHeight = 100;
constexpr int kRowTagRole = Qt::UserRole;

// Paints the thumbnail column from the window's pictures: white, with the
// picture centred; a row without a picture stays blank.
class ThumbnailDelegate : public QStyledItemDelegate {
public:
    ThumbnailDelegate(const QList<QImage> &images, QObject *parent)
        : QStyledItemDelegate(parent), m_images(images)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (index.column() != kThumbColumn) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const int tag = modUsefulFunctions::cInt(index.data(kRowTagRole).toString());
        if (tag < 0 || tag >= m_images.size() || m_images[tag].isNull())
            return;
        const QImage &picture = m_images[tag];
        const QRect cell = option.rect;
        painter->fillRect(cell, Qt::white);
        painter->drawImage(cell.left() + (cell.width() - picture.width()) / 2,
                           cell.top() + (cell.height() - picture.height()) / 2, picture);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

private:
    const QList<QImage> &m_images;
};

struct BookRow {
    QString name;
    int pages = 0;
    QImage thumbnail;
};

// Only what a row needs: a file that is no book still gets a row under its
// own file name, with no pages and no picture.
BookRow readRow(const QString &path)
{
    BookRow row;
    row.name = QFileInfo(path).fileName();
    auto header = BookFile::readHeaderFile(path);
    // A damaged built-in book opens from its shipped copy, and is listed so.
    if (!header)
        if (const QString shipped = BooksFolder::shippedCopy(modZirudavebook::ZevuFolder, path);
            !shipped.isEmpty())
            header = BookFile::readHeaderFile(shipped);
    if (!header)
        return row;
    row.name = header->name;
    row.pages = std::max(0, header->pageCount);
    row.thumbnail = BookThumbnail::fromBytes(header->thumbnail);
    return row;
}
} // namespace

frmOpenZevu::frmOpenZevu() : OneWindow(Qt::Window)
{
    setWindowTitle(QStringLiteral("Open Zevu"));
    resize(600, 400);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    CreateControls();
    Event_Open();
}

void frmOpenZevu::CreateControls()
{
    auto &registry = ControlRegistry::of(this);

    m_lstBooks = registry.add(new QTreeWidget(this), QStringLiteral("lstBooks"),
                              ControlKind::ListBox);
    m_lstBooks->setColumnCount(4);
    m_lstBooks->setHeaderLabels({QStringLiteral("Thumbnail"), QStringLiteral("Name"),
                                 QStringLiteral("Pages"), QString()});
    m_lstBooks->setRootIsDecorated(false);
    m_lstBooks->setItemsExpandable(false);
    m_lstBooks->setUniformRowHeights(true);
    m_lstBooks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstBooks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstBooks->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lstBooks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstBooks->setDragEnabled(false);
    m_lstBooks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstBooks->setItemDelegate(new ThumbnailDelegate(m_aImages, m_lstBooks));
    QHeaderView *header = m_lstBooks->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kThumbColumn, QHeaderView::Fixed);
    header->resizeSection(kThumbColumn, 100);
    header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kPagesColumn, QHeaderView::Stretch);
    m_lstBooks->setColumnHidden(kPathColumn, true);
    connect(m_lstBooks, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *, int) { lstBooks_DoubleClick(); });

    m_lblStatus = registry.add(new QLabel(this), QStringLiteral("lblStatus"),
                               ControlKind::StaticText);
    m_lblStatus->setTextFormat(Qt::PlainText);
    m_lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblStatus->setIndent(4);

    m_lstBooks->setGeometry(20, 14, 560, 366);
    m_lblStatus->setGeometry(0, 380, 600, 20);
    // The list follows the window on all four sides; the status line keeps
    // to the bottom and follows the width.
    auto *locks = new EdgeLockKeeper(this);
    locks->set(m_lstBooks, {true, true, true, true});
    locks->set(m_lblStatus, {true, false, true, true});
    m_lstBooks->setFocus();
}

void frmOpenZevu::Event_Open()
{
    modUsefulFunctions::AdjustButtons(this);
    modLanguages::translateForm(this, QStringLiteral("FRMOPENBOOK"));
    QTreeWidgetItem *heading = m_lstBooks->headerItem();
    heading->setText(kThumbColumn, modLanguages::getCaption(QStringLiteral("MSG_THUMBNAIL")));
    heading->setText(kNameColumn, modLanguages::getCaption(QStringLiteral("MSG_NAME")));
    heading->setText(kPagesColumn, modLanguages::getCaption(QStringLiteral("MSG_PAGES")));
    LoadBooks();
}

void frmOpenZevu::LoadBooks()
{
    m_lstBooks->clear();
    m_aImages.clear();

    // One snapshot of the folder, taken before any book is read, so every
    // book is listed once.
    // Only regular files (or links to one): a pipe or a device is no book,
    // and a pipe would only block the reader.
    QFileInfoList entries;
    if (!modZirudavebook::ZevuFolder.isEmpty())
        entries = QDir(modZirudavebook::ZevuFolder)
                      .entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);

    // Built-in books that could not be written there are listed from where
    // they ship.
    for (const QString &standIn : modZirudavebook::StandInBooks)
        entries.append(QFileInfo(standIn));

    int books = 0;
    qint64 pages = 0;
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().endsWith(QLatin1String(".cb"), Qt::CaseInsensitive) || !entry.isFile())
            continue;
        ++books;
        pages += OpenZevu(entry.absoluteFilePath());
    }

    m_lblStatus->setText(QString::number(books) + modLanguages::getCaption(QStringLiteral("MSG_BOOKS"))
                         + QStringLiteral(" - ") + QString::number(pages)
                         + modLanguages::getCaption(QStringLiteral("MSG_PAGES")));
}

int frmOpenZevu::OpenZevu(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const BookRow book = readRow(path);

    m_aImages.append(book.thumbnail);
    auto *item = new QTreeWidgetItem;
    item->setData(kThumbColumn, kRowTagRole, QString::number(m_aImages.size() - 1));
    item->setText(kNameColumn, book.name);
    item->setText(kPagesColumn, QString::number(book.pages));
    item->setText(kPathColumn, QFileInfo(path).absoluteFilePath());
    item->setSizeHint(kThumbColumn, QSize(100, kRowHeight));
    m_lstBooks->addTopLevelItem(item);
    return book.pages;
}

void frmOpenZevu::lstBooks_DoubleClick()
{
    const QList<QTreeWidgetItem *> selected = m_lstBooks->selectedItems();
    if (selected.isEmpty())
        return;
    const QFileInfo file(selected.constFirst()->text(kPathColumn));
    if (!file.isFile())
        return;
    const QString path = file.absoluteFilePath();
    frmMain *main = frmMain::instance();
    // The main window replaces its pages only when the book opens; a book it
    // refuses leaves them, and the chooser, as they were.
    const QList<QByteArray> before = main->ImageArray;
    main->OpenZevu(path);
    if (main->ImageArray.isEmpty() || main->ImageArray.isSharedWith(before))
        return;
    close();
    modTallowin::savePrefsData(QStringLiteral("lastZevu"), path);
}
