#include "BookFile.h"
#include "SparseBook.h"
#include "TestDir.h"
#include "WholeFile.h"

#include <QFile>
#include <gtest/gtest.h>

#include <climits>

using BookFile::Content;

namespace {

QByteArray sep() { return BookFile::kSeparator.toByteArray(); }

// A book as another program might have written it, with a chosen line end.
QByteArray handMade(const QByteArray &le, const QByteArray &name, const QByteArray &thumb,
                    const QList<QByteArray> &pages)
{
    QByteArray b = name + le + sep() + le + QByteArray::number(pages.size()) + le + sep() + thumb
        + sep() + le;
    for (const QByteArray &p : pages)
        b += p + le + sep() + le;
    return b;
}

} // namespace

TEST(BookFile, RoundTripsNameThumbnailAndPagesExactly)
{
    // Pages that begin or end with white-space or line-end bytes come back whole.
    const Content c{QStringLiteral("My  Book été"), QByteArray("\x89PNG\r\n thumb\n", 13),
                    {QByteArray("\npage one\r"), QByteArray(" \r\n\tpage two \n\r"), QByteArray(),
                     QByteArray("\0\xff\0", 3)}};
    ASSERT_TRUE(BookFile::check(c).isEmpty());
    const QByteArray file = BookFile::assemble(c);

    const auto h = BookFile::readHeader(file);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->name, c.name);
    EXPECT_EQ(h->pageCount, 4);
    EXPECT_EQ(h->thumbnail, c.thumbnail);
    EXPECT_EQ(BookFile::readPages(file), c.pages);
}

TEST(BookFile, BookWithoutPagesHasFourPieces)
{
    const QByteArray file = BookFile::assemble({QStringLiteral("Empty"), "T", {}});
    EXPECT_EQ(file, "Empty\r\n" + sep() + "\r\n0\r\n" + sep() + "T" + sep() + "\r\n");
    EXPECT_EQ(BookFile::readHeader(file)->pageCount, 0);
    EXPECT_TRUE(BookFile::readPages(file)->isEmpty());
}

TEST(BookFile, ReadsBooksWithAnyLineEnd)
{
    for (const QByteArray &le : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        SCOPED_TRACE(le.toHex().constData());
        const QByteArray file = handMade(le, "Animals", "THUMB", {"page-1", "page-2"});
        const auto h = BookFile::readHeader(file);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->name, QStringLiteral("Animals"));
        EXPECT_EQ(h->pageCount, 2);
        EXPECT_EQ(h->thumbnail, "THUMB");
        EXPECT_EQ(BookFile::readPages(file), (QList<QByteArray>{"page-1", "page-2"}));
    }
}

TEST(BookFile, PageCountFieldIsInformationOnly)
{
    // The page reader counts pieces; the header says what the field says.
    const QByteArray a(60, 'a'), b(60, 'b'), c(60, 'c');
    QByteArray file = handMade("\n", "B", "T", {a, b, c});
    file.replace("\n3\n", "\n  7 \n");
    EXPECT_EQ(BookFile::readHeader(file)->pageCount, 7);
    EXPECT_EQ(BookFile::readPages(file)->size(), 3);
    file.replace("  7 ", "x");
    EXPECT_EQ(BookFile::readHeader(file)->pageCount, 0);
}

TEST(BookFile, TooFewPiecesIsNotABook)
{
    for (const QByteArray &bad : {QByteArray(), QByteArray("just some bytes"),
                                 "a" + sep() + "b", "a" + sep() + "b" + sep() + "c"}) {
        EXPECT_FALSE(BookFile::readHeader(bad));
        EXPECT_FALSE(BookFile::readPages(bad));
    }
}

TEST(BookFile, CheckRefusesWhatCouldNotBeReadBack)
{
    const struct { Content content; bool ok; } cases[] = {
        {{QStringLiteral("Fine name"), "t", {"p"}}, true},
        {{QStringLiteral("two\nlines"), "t", {"p"}}, false},
        {{QStringLiteral("cr\rname"), "t", {"p"}}, false},
        {{QStringLiteral("has FILECB000000001 in it"), "t", {"p"}}, false},
        {{QStringLiteral("n"), "x" + sep(), {"p"}}, false},
        {{QStringLiteral("n"), "t", {"p", "a" + sep() + "b"}}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BookFile::check(c.content).isEmpty(), c.ok) << c.content.name.toStdString();
}

TEST(BookFile, WriteBookReplacesOnlyWhenEverythingWasRead)
{
    TestDir dir;
    const QString thumb = dir.write("thumb.png", "THUMB");
    const QString p1 = dir.write("p1.png", "ONE");
    const QString p2 = dir.write("p2.png", "TWO");
    const QString target = dir.write("book.cb", "old book");

    // A missing picture leaves the old book as it was.
    EXPECT_FALSE(BookFile::writeBook(target, "New", thumb, {p1, dir.filePath("gone.png")}).isEmpty());
    EXPECT_EQ(BookFile::readFile(target), QByteArray("old book"));
    // So does a name that could not be read back.
    EXPECT_FALSE(BookFile::writeBook(target, "a\nb", thumb, {p1}).isEmpty());
    EXPECT_EQ(BookFile::readFile(target), QByteArray("old book"));

    EXPECT_TRUE(BookFile::writeBook(target, "New", thumb, {p1, p2}).isEmpty());
    const auto bytes = BookFile::readFile(target);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(BookFile::readHeader(*bytes)->name, QStringLiteral("New"));
    EXPECT_EQ(BookFile::readPages(*bytes), (QList<QByteArray>{"ONE", "TWO"}));

    // An unwritable target is an error, not a silent success.
    EXPECT_FALSE(BookFile::writeBook(dir.filePath("no/such/folder/b.cb"), "x", thumb, {p1}).isEmpty());
}

TEST(BookFile, WriteBookFromContentChecksAndReplacesAtomically)
{
    TestDir dir;
    const QString target = dir.write("book.cb", "old book");
    EXPECT_FALSE(BookFile::writeBook(target, Content{"a\nb", "T", {"P"}}).isEmpty());
    EXPECT_EQ(BookFile::readFile(target), QByteArray("old book"));

    // The maker may have no thumbnail to give.
    const Content c{QStringLiteral("Made"), QByteArray(), {"ONE", "TWO"}};
    EXPECT_TRUE(BookFile::writeBook(target, c).isEmpty());
    EXPECT_EQ(BookFile::readFile(target), BookFile::assemble(c));
    EXPECT_FALSE(BookFile::writeBook(dir.filePath("no/such/b.cb"), c).isEmpty());
}

TEST(BookFile, HeaderFileFindsSeparatorsAcrossReadChunks)
{
    // The header is read in 64 KiB steps; a separator may fall across one.
    TestDir dir;
    for (const qsizetype thumbSize : {0, 65536 - 40, 65536 - 26, 65536 - 24, 65536 - 10, 200000}) {
        SCOPED_TRACE(thumbSize);
        const Content c{QStringLiteral("Book"), QByteArray(thumbSize, 't'), {"page"}};
        const QString path = dir.write("b.cb", BookFile::assemble(c));
        const auto h = BookFile::readHeaderFile(path);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->name, c.name);
        EXPECT_EQ(h->pageCount, 1);
        EXPECT_EQ(h->thumbnail, c.thumbnail);
    }
}

TEST(BookFile, HeaderFileReadsNoFurtherThanTheThumbnail)
{
    // Pages beyond what any whole read would take: the header still comes
    // back at once, since nothing between the thumbnail and the file's last
    // bytes is read.
    TestDir dir;
    const QString path =
        BookTestKit::writeSparseBook(dir.filePath("huge.cb"), "Huge", "THUMB", WholeFile::kMaxBytes + 1);
    EXPECT_FALSE(BookFile::readFile(path));
    const auto h = BookFile::readHeaderFile(path);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->thumbnail, "THUMB");
}

TEST(BookFile, ReadersRefuseWhatIsNoBookFile)
{
    TestDir dir;
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.cb")));
    const QString shortFile = dir.write("short.cb", "a" + sep() + "b" + sep() + "c");
    for (const QString &path : {dir.filePath("zero.cb"), shortFile, dir.filePath("missing.cb")}) {
        QString why;
        EXPECT_FALSE(BookFile::readHeaderFile(path, &why)) << path.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
    QString why;
    EXPECT_FALSE(BookFile::readFile(dir.filePath("zero.cb"), &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST(BookFile, PageCountFollowsTheProgramsIntegerRule)
{
    const struct { const char *field; int count; } cases[] = {
        {"\r\n12\r\n", 12}, {"\n 12.9 \n", 12}, {"\r1e3\r", 1000}, {"\nx\n", 0}, {"", 0},
    };
    // Room for a thousand pages after the thumbnail, each at least its separator.
    QByteArray pages;
    for (int i = 0; i < 1000; ++i)
        pages += "p\n" + sep() + "\n";
    for (const auto &c : cases) {
        const QByteArray file = "N\n" + sep() + c.field + sep() + "T" + sep() + "\n" + pages;
        EXPECT_EQ(BookFile::readHeader(file)->pageCount, c.count) << c.field;
    }
}

TEST(BookFile, APageCountTheFileCannotHoldIsNoBook)
{
    // One header test for the chooser (the header of a file), Import and
    // opening (the pages of the whole bytes).
    TestDir dir;
    const QByteArray threePages = "\n" + sep() + "\n" + sep() + "\n" + sep() + "\n";
    const struct { const char *what; QByteArray field; bool book; } cases[] = {
        {"as many pages as separators fit", "\n3\n", true},
        {"none", "\n0\n", true},
        {"one page more", "\n4\n", false},
        {"a million", "\n1000000\n", false},
        {"beyond any integer", "\n1e400\n", false},
        {"below 0", "\n-5\n", false},
        {"just below 0", "\n-0.5\n", true}, // the integer rule makes it 0
        {"below any integer", "\n-1e400\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = "N\n" + sep() + c.field + sep() + "T" + sep() + threePages;
        EXPECT_EQ(BookFile::readHeader(file).has_value(), c.book);
        EXPECT_EQ(BookFile::readPages(file).has_value(), c.book);
        QString why;
        EXPECT_EQ(BookFile::readHeaderFile(dir.write("b.cb", file), &why).has_value(), c.book);
        EXPECT_EQ(why.isEmpty(), c.book);
    }
}

TEST(BookFile, ABookCutShortIsNoWholeBookButKeepsItsPages)
{
    // A copy that stopped part-way: the header reads as before, the end is
    // no book's. The chooser's header read and Import refuse it; opening
    // gives the pages that are there.
    TestDir dir;
    QList<QByteArray> pages;
    for (int i = 0; i < 10; ++i)
        pages.append(QByteArray(1000, char('a' + i)));
    const QByteArray whole = BookFile::assemble({QStringLiteral("Ten"), "THUMB", pages});
    const qsizetype fifthPageEnds = whole.indexOf(pages[5]);
    const struct {
        const char *what;
        QByteArray file;
        bool header;   // the chooser's read, from the file and from bytes
        bool isWhole;  // Import's
        int opens;     // pages opening gives; -1: none
    } cases[] = {
        {"whole", whole, true, true, 10},
        {"LF line ends", handMade("\n", "Ten", "THUMB", pages), true, true, 10},
        {"CR line ends", handMade("\r", "Ten", "THUMB", pages), true, true, 10},
        {"no line end after the last separator", whole.chopped(2), true, true, 10},
        {"blank lines after the end", whole + "\r\n\n", true, true, 10},
        {"cut inside page 6", whole.left(fifthPageEnds + 500), false, false, 5},
        {"cut inside the last separator", whole.chopped(5), false, false, 9},
        {"cut right after page 5's bytes", whole.left(fifthPageEnds - 17), false, false, 4},
        // Only a whole read can tell: the chooser lists it, Import refuses it.
        {"cut right after page 5's separator", whole.left(fifthPageEnds), true, false, 5},
        // No room left for the pages it promises: no book at all.
        {"cut right after the thumbnail", whole.left(whole.indexOf(pages[0]) - 2), false, false, -1},
        {"bytes added after the end", whole + "xyz", false, false, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BookFile::readHeader(c.file).has_value(), c.header);
        QString why;
        EXPECT_EQ(BookFile::readHeaderFile(dir.write("b.cb", c.file), &why).has_value(), c.header);
        EXPECT_EQ(why.isEmpty(), c.header) << why.toStdString();
        EXPECT_EQ(BookFile::isWhole(c.file), c.isWhole);
        const auto read = BookFile::readPages(c.file);
        EXPECT_EQ(read ? int(read->size()) : -1, c.opens);
    }
}
