// The fifteen built-in books, as the build installs them in its Resources
// folder: each reads with the program's own reader, and every page works with
// the paint bucket once the page loader has cleaned it up.
#include "BookCheck.h"
#include "BookFile.h"
#include "PageOutline.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

struct Book {
    const char *file;
    const char *name;
    bool young;   // for the youngest: fewer fiddly areas
};

const Book kBooks[] = {
    {"CBAngels.cb", "Angels", true},
    {"CBAnimals.cb", "Animals", true},
    {"CBButterflies.cb", "Butterflies", false},
    {"CBCute.cb", "Cute Things", true},
    {"CBDragons.cb", "Dragons", false},
    {"CBEverydayThings.cb", "Everyday Things", true},
    {"CBFlowers.cb", "Flowers", false},
    {"CBFooddrink.cb", "Food and Drink", false},
    {"CBGroovy.cb", "Groovy", false},
    {"CBInsects.cb", "Insects", false},
    {"CBPeople.cb", "People", false},
    {"CBScribbles.cb", "Scribbles", false},
    {"CBSpace.cb", "Space", true},
    {"CBStainedglass.cb", "Stained Glass", false},
    {"CBSymmetry.cb", "Symmetry", false},
};

void PrintTo(const Book &book, std::ostream *os) { *os << book.file; }

class BuiltInBook : public testing::TestWithParam<Book> {};

} // namespace

TEST_P(BuiltInBook, ReadsAndEveryPageWorksWithTheBucket)
{
    const Book &book = GetParam();
    const QString path = QStringLiteral(CB_RESOURCES_DIR "/") + QLatin1String(book.file);
    const auto bytes = BookFile::readFile(path);
    ASSERT_TRUE(bytes) << "missing: " << qPrintable(path);
    const auto header = BookFile::readHeader(*bytes);
    const auto pages = BookFile::readPages(*bytes);
    ASSERT_TRUE(header && pages) << book.file << " is not a book";

    EXPECT_EQ(header->name, QString::fromUtf8(book.name));
    EXPECT_EQ(header->pageCount, pages->size()) << book.file;
    EXPECT_GE(pages->size(), 8) << book.file;

    const QImage thumb = QImage::fromData(header->thumbnail);
    ASSERT_FALSE(thumb.isNull()) << book.file << ": thumbnail does not decode";
    EXPECT_TRUE(thumb.width() >= 80 && thumb.width() <= 128 && thumb.height() >= 60 && thumb.height() <= 96)
        << book.file << ": thumbnail " << thumb.width() << "x" << thumb.height();

    for (qsizetype i = 0; i < pages->size(); ++i) {
        const QString where = QStringLiteral("%1 page %2").arg(QLatin1String(book.file)).arg(i + 1);
        // The page loader trims white space from each page's bytes.
        EXPECT_EQ(pages->at(i).trimmed().size(), pages->at(i).size()) << qPrintable(where);
        const QImage page = QImage::fromData(pages->at(i));
        ASSERT_FALSE(page.isNull()) << qPrintable(where) << " does not decode";
        // The canvas is landscape: a portrait page would be a strip beside a grey area.
        EXPECT_TRUE(BookCheck::sizeProblem(page).isEmpty()) << qPrintable(where) << ": " << qPrintable(BookCheck::sizeProblem(page));
        const BookCheck::Report r = BookCheck::check(PageOutline::make(page), book.young ? BookCheck::Reader::Young : BookCheck::Reader::Any);
        EXPECT_TRUE(r.ok()) << qPrintable(where) << ": " << qPrintable(r.describe());
    }
}

// Each page draws its own figures: no two pages of the whole set share one.
TEST(BuiltInBooks, NoTwoPagesShareAFigure)
{
    std::vector<BookCheck::PageShapes> shapes;
    QStringList names;
    for (const Book &book : kBooks) {
        const auto bytes = BookFile::readFile(QStringLiteral(CB_RESOURCES_DIR "/") + QLatin1String(book.file));
        ASSERT_TRUE(bytes) << "missing: " << book.file;
        const auto pages = BookFile::readPages(*bytes);
        ASSERT_TRUE(pages) << book.file << " is not a book";
        for (qsizetype i = 0; i < pages->size(); ++i) {
            shapes.push_back(BookCheck::shapes(PageOutline::make(QImage::fromData(pages->at(i)))));
            names << QStringLiteral("%1 page %2").arg(QLatin1String(book.file).chopped(3)).arg(i + 1);
        }
    }
    for (const BookCheck::SharedFigure &f : BookCheck::sharedFigures(shapes))
        ADD_FAILURE() << "shared figure: " << qPrintable(BookCheck::describe(f, names));
}

INSTANTIATE_TEST_SUITE_P(Resources, BuiltInBook, testing::ValuesIn(kBooks),
                         [](const testing::TestParamInfo<Book> &info) {
                             return std::string(info.param.file).substr(0, std::string(info.param.file).size() - 3);
                         });
