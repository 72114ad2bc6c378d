#include "BookWindowsFixture.h"
#include "SparseBook.h"
#include "frmMain.h"
#include "frmOpenZevu.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {
struct Row {
    QString name;
    QString pages;
    QString file;
    QSize thumbnail; // empty: no picture
    bool operator==(const Row &) const = default;
};

void PrintTo(const Row &r, std::ostream *os)
{
    *os << r.name.toStdString() << " | " << r.pages.toStdString() << " | "
        << r.file.toStdString() << " | " << r.thumbnail.width() << "x" << r.thumbnail.height();
}

QList<Row> rows(const frmOpenZevu &w)
{
    QList<Row> out;
    for (int i = 0; i < w.lstBooks()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = w.lstBooks()->topLevelItem(i);
        // Each item's user data is a number, held as text, that keys its thumbnail in aImages. A
        // missing key gives a null image and therefore an empty size.
        const int tag = item->data(0, Qt::UserRole).toString().toInt();
        const QImage &thumb = w.aImages().value(tag);
        out.append({item->text(1), item->text(2), QFileInfo(item->text(3)).fileName(),
                    thumb.isNull() ? QSize() : thumb.size()});
    }
    return out;
}
} // namespace

class BookChooser : public BookWindowsTest {
protected:
    // Both windows are singletons, so deleting them here makes the next test's instance() build,
    // and list, afresh.
    void TearDown() override
    {
        if (frmOpenZevu *w = frmOpenZevu::existing())
            delete w;
        delete frmMain::existing();
        BookWindowsTest::TearDown();
    }
};

TEST_F(BookChooser, EmptyFolderListsNothing)
{
    frmOpenZevu &w = frmOpenZevu::instance();
    EXPECT_EQ(w.lstBooks()->topLevelItemCount(), 0);
    // Each count is joined to its word with no space: "0Books - 0Pages".
    EXPECT_EQ(w.lblStatus()->text(), "0Books - 0Pages");
    EXPECT_EQ(w.windowTitle(), "Open Zevu");
    EXPECT_EQ(w.lstBooks()->headerItem()->text(0), "Thumbnail");
    EXPECT_EQ(w.lstBooks()->headerItem()->text(2), "Pages");
}

TEST_F(BookChooser, BuiltInBooksThatCouldNotBeWrittenAreListedFromWhereTheyShip)
{
    addBook("Mine.cb", book("Mine", 2, png(10, 10)));
    const QString space = QDir(CB_RESOURCES_DIR).absoluteFilePath("CBSpace.cb");
    modZirudavebook::StandInBooks = {space};
    frmOpenZevu &w = frmOpenZevu::instance();
    ASSERT_EQ(w.lstBooks()->topLevelItemCount(), 2);
    EXPECT_EQ(w.lstBooks()->topLevelItem(0)->text(1), "Mine");
    EXPECT_EQ(w.lstBooks()->topLevelItem(1)->text(3), space);
    const int spacePages = BookFile::readHeaderFile(space)->pageCount;
    EXPECT_EQ(w.lblStatus()->text(), QStringLiteral("2Books - %1Pages").arg(2 + spacePages));
}

TEST_F(BookChooser, EveryBookGetsARowAndBadFilesLeaveItUsable)
{
    const QByteArray good = book("Farm Animals", 10, png(200, 50));
    addBook("a_farm.cb", good);
    addBook("b_tall.cb", book("Tall", 2, png(40, 80)));
    addBook("c_empty.cb", book("Nothing Yet", 0, png(30, 30)));
    addBook("d_truncated.cb", good.left(40));
    addBook("e_text.cb", "just some notes, not a book\n");
    addBook("f_badthumb.cb", book("Bad Thumb", 3, "GIF89a but not really"));
    // Says 12 pages while holding 10: listed as it says.
    QByteArray claims12 = good;
    // The page count sits on its own line between CR LF pairs, so this replacement changes only
    // the count.
    claims12.replace("\r\n10\r\n", "\r\n12\r\n");
    addBook("g_claims12.cb", claims12);
    addBook("H_UPPER.CB", book("Upper", 1, png(10, 10)));
    // Counts no book can have: broken books, neither shown nor counted.
    for (const auto &[file, count] : {std::pair{"h_million.cb", "1000000"}, {"h_overflow.cb", "1e400"},
                                      {"h_minus5.cb", "-5"}, {"h_minus_huge.cb", "-1e400"}}) {
        QByteArray bad = good;
        bad.replace("\r\n10\r\n", "\r\n" + QByteArray(count) + "\r\n");
        addBook(file, bad);
    }
    // Half copied: broken, though its header reads.
    addBook("h_half.cb", good.left(good.size() / 2));
    // No book, and neither may stall the listing: a pipe nobody writes to,
    // an endless device. A link to a book is that book.
    ASSERT_EQ(::mkfifo(QFile::encodeName(books + "/i_pipe.cb").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", books + "/j_zero.cb"));
    ASSERT_TRUE(QFile::link(books + "/b_tall.cb", books + "/k_link.cb"));
    addBook("temp.gif", png(5, 5));
    addBook("notes.txt", "x");
    QDir(books).mkdir("folder.cb.d");
    const QStringList before = QDir(books).entryList(QDir::AllEntries | QDir::Hidden);

    frmOpenZevu &w = frmOpenZevu::instance();

    // Rows come in file-name order regardless of case, so H_UPPER.CB follows the h_ files.
    // Thumbnails fit 100 x 100 with proportions kept: 200 x 50 gives 100 x 25, and 30 x 30 is
    // enlarged to 100 x 100.
    const QList<Row> expected = {
        {"Farm Animals", "10", "a_farm.cb", {100, 25}},
        {"Tall", "2", "b_tall.cb", {50, 100}},
        {"Nothing Yet", "0", "c_empty.cb", {100, 100}},
        {"d_truncated.cb", "0", "d_truncated.cb", {}},
        {"e_text.cb", "0", "e_text.cb", {}},
        {"Bad Thumb", "3", "f_badthumb.cb", {}},
        {"Farm Animals", "12", "g_claims12.cb", {100, 25}},
        {"h_half.cb", "0", "h_half.cb", {}},
        {"h_million.cb", "0", "h_million.cb", {}},
        {"h_minus5.cb", "0", "h_minus5.cb", {}},
        {"h_minus_huge.cb", "0", "h_minus_huge.cb", {}},
        {"h_overflow.cb", "0", "h_overflow.cb", {}},
        {"Upper", "1", "H_UPPER.CB", {100, 100}},
        {"Tall", "2", "k_link.cb", {50, 100}},
    };
    EXPECT_EQ(rows(w), expected);
    // The 14 rows total 10 + 2 + 0 + 3 + 12 + 1 + 2 = 30 pages. Broken books count as books with
    // no pages, and the pipe, device link, picture, text file and folder are not counted.
    EXPECT_EQ(w.lblStatus()->text(), "14Books - 30Pages");
    // The listing leaves the folder as it found it: no work file.
    EXPECT_EQ(QDir(books).entryList(QDir::AllEntries | QDir::Hidden), before);
    // Rows keep their full path for the double-click.
    EXPECT_EQ(w.lstBooks()->topLevelItem(0)->text(3), QFileInfo(books + "/a_farm.cb").absoluteFilePath());
}

TEST_F(BookChooser, HugeBookCostsOnlyItsHeader)
{
    // Writes a 200 MiB sparse book; the returned path is empty only if writing failed.
    ASSERT_FALSE(BookTestKit::writeSparseBook(books + "/huge.cb", "Huge", png(60, 30), 200LL << 20)
                     .isEmpty());
    frmOpenZevu &w = frmOpenZevu::instance();
    EXPECT_EQ(rows(w), (QList<Row>{{"Huge", "1", "huge.cb", {100, 50}}}));
}

TEST_F(BookChooser, DoubleClickWithoutABookToOpenChangesNothingAndSaysWhy)
{
    const QString gone = addBook("gone.cb", book("Gone", 1, png(10, 10)));
    addBook("notes.cb", "not a book");
    frmOpenZevu *w = &frmOpenZevu::instance();
    w->show();
    QFile::remove(gone);
    struct Case {
        const char *what;
        int row; // -1: none selected
        QStringList said;
    };
    const Case cases[] = {{"no row selected", -1, {}},
                          {"file gone", 0, {}},
                          {"the main window refuses it", 1,
                           {"\"notes.cb\" is not a colouring book that can be opened."}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        w->lstBooks()->clearSelection();
        if (c.row >= 0)
            w->lstBooks()->topLevelItem(c.row)->setSelected(true);
        boxes.shown.clear();
        // Called directly in place of a real double click. In every case the window must stay open
        // and unchanged, with no "lastZevu" saved. Only the broken book produces a message.
        w->lstBooks_DoubleClick();
        EXPECT_EQ(boxes.shown, c.said);
        EXPECT_EQ(frmOpenZevu::existing(), w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(modTallowin::getPrefsData("lastZevu", ""), "");
    }
}

TEST_F(BookChooser, ListedOncePerWindowAndAnewAfterClosing)
{
    addBook("one.cb", book("One", 1, png(10, 10)));
    frmOpenZevu *w = &frmOpenZevu::instance();
    addBook("two.cb", book("Two", 1, png(10, 10)));
    // The second book is not listed, because listing happens once, when the window is built.
    EXPECT_EQ(&frmOpenZevu::instance(), w);
    EXPECT_EQ(w->lstBooks()->topLevelItemCount(), 1);

    w->show();
    w->close();
    // Closing clears the singleton at once. After flushDeletes, instance() builds a new window
    // that lists both books.
    EXPECT_EQ(frmOpenZevu::existing(), nullptr);
    flushDeletes();
    EXPECT_EQ(frmOpenZevu::instance().lstBooks()->topLevelItemCount(), 2);
}
