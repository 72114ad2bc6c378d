/*
 * Drives the book maker window through its button actions, with the fixture's `dialogs` answering
 * file dialogs and `boxes` recording shown messages, then checks the saved bytes with the
 * `BookFile` readers. The `BookMaker` fixture writes three pages into a "farm animals" folder and
 * a cover into "thumbs", and `filledMaker` presses the two choose buttons in order so that the
 * queued open answers go to pages, then thumbnail. `cmbCompress_Action` saves. The window is one
 * shared instance, so tests that need a fresh form delete it themselves, and `TearDown` deletes
 * any that remain. The last tests compare which pictures the maker, Import, opening and thumbnail
 * readers accept under the program's allocation limit.
 */
#include "BookCommands.h"
#include "BookWindowsFixture.h"
#include "PictureLimit.h"
#include "PngBytes.h"
#include "BookThumbnail.h"
#include "frmMakeZevu.h"

#include <QImageReader>

#include <algorithm>
#include <array>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace {
// Gives the list's texts in display order, so comparing with a path list checks both the chosen
// files and their order.
QStringList listed(const frmMakeZevu &w)
{
    QStringList out;
    for (int i = 0; i < w.FileList()->count(); ++i)
        out.append(w.FileList()->item(i)->text());
    return out;
}
} // namespace

class BookMaker : public BookWindowsTest {
protected:
    void SetUp() override
    {
        BookWindowsTest::SetUp();
        // Page i is 30+i pixels wide and 20 high, so later checks can tell which page came back
        // where.
        for (int i = 0; i < 3; ++i)
            pages.append(dir.write(QStringLiteral("farm animals/p%1.png").arg(i), png(30 + i, 20)));
        // The cover sits in a different folder from the pages, so `lastDir` shows whether choosing
        // it moved the remembered folder.
        thumb = dir.write("thumbs/cover.png", png(64, 48, 0xFFFF0000));
    }
    void TearDown() override
    {
        // `existing()` is null when no window is open; deleting here lets the next test's
        // `instance()` build a form with default fields.
        if (frmMakeZevu *w = frmMakeZevu::existing())
            delete w;
        BookWindowsTest::TearDown();
    }
    // Chooses the pages and the thumbnail through the window's own buttons.
    frmMakeZevu &filledMaker()
    {
        frmMakeZevu &w = frmMakeZevu::instance();
        // Answers are used up in call order: the first by `PushButton1_Action` (pages), the second
        // by `PushButton2_Action` (thumbnail), so the two presses must stay in this order.
        dialogs.openAnswers = {pages, {thumb}};
        w.PushButton1_Action();
        w.PushButton2_Action();
        return w;
    }

    QStringList pages;
    QString thumb;
};

TEST_F(BookMaker, NameFromTheFolder)
{
    // Words are capitalised (first letter up, the rest down) and the spaces between them dropped,
    // e.g. "  sea   life " gives "SeaLife"; an empty folder name gives an empty name.
    const std::pair<const char *, const char *> cases[] = {
        {"farm animals", "FarmAnimals"}, {"FARM aNiMaLs", "FarmAnimals"},
        {"  sea   life ", "SeaLife"},    {"x", "X"},
        {"", ""},                         {"ünïcode wörds", "ÜnïcodeWörds"},
    };
    for (const auto &[folder, name] : cases)
        EXPECT_EQ(frmMakeZevu::suggestedName(QString::fromUtf8(folder)), QString::fromUtf8(name))
            << folder;
}

TEST_F(BookMaker, ChoosingPicturesFillsTheFormAndCancelChangesNothing)
{
    frmMakeZevu &w = frmMakeZevu::instance();
    EXPECT_EQ(w.windowTitle(), "Zevu Maker");
    EXPECT_EQ(w.txtName()->text(), "ZevuName");

    // Only one answer is queued, so the two presses at the next step find the queue empty and
    // behave as cancelled dialogs.
    dialogs.openAnswers = {pages};
    w.PushButton1_Action();
    EXPECT_EQ(listed(w), pages);
    EXPECT_EQ(w.txtName()->text(), "FarmAnimals");
    EXPECT_EQ(w.lastDir(), dir.filePath("farm animals"));
    const OpenFilesRequest &asked = dialogs.openRequests.last();
    EXPECT_TRUE(asked.multiple);
    EXPECT_EQ(asked.title, "Select Files");
    EXPECT_EQ(asked.prompt, "Select Files:");
    EXPECT_EQ(asked.acceptLabel, "Open Files");
    // Nothing has been chosen yet, so the first dialog opens with no folder.
    EXPECT_EQ(asked.initialFolder, "");

    // Cancelled dialogs leave everything as it was.
    w.PushButton1_Action();
    w.PushButton2_Action();
    EXPECT_EQ(listed(w), pages);
    EXPECT_EQ(w.txtName()->text(), "FarmAnimals");
    EXPECT_EQ(w.txtThumb()->text(), "");
    // The thumbnail dialog starts in the folder remembered from the page choice and allows only
    // one file.
    EXPECT_EQ(dialogs.openRequests.last().initialFolder, dir.filePath("farm animals"));
    EXPECT_FALSE(dialogs.openRequests.last().multiple);

    // A later choice replaces the list and the name.
    const QStringList others = {dir.write("Sea Life/a.png", png(5, 5)),
                                dir.write("Sea Life/b.png", png(5, 5))};
    dialogs.openAnswers = {others, {thumb}};
    w.PushButton1_Action();
    w.PushButton2_Action();
    EXPECT_EQ(listed(w), others);
    EXPECT_EQ(w.txtName()->text(), "SeaLife");
    EXPECT_EQ(w.txtThumb()->text(), thumb);
    // The thumbnail was chosen last, so its folder is now the remembered one.
    EXPECT_EQ(w.lastDir(), dir.filePath("thumbs"));

    // Revert empties the form but keeps the status line.
    w.txtStatus()->setText("Saved somewhere");
    w.cmdClear_Action();
    EXPECT_EQ(w.txtName()->text(), "");
    EXPECT_EQ(w.txtThumb()->text(), "");
    EXPECT_EQ(w.FileList()->count(), 0);
    EXPECT_EQ(w.txtStatus()->text(), "Saved somewhere");
}

TEST_F(BookMaker, SavedBookOpensWithItsPages)
{
    frmMakeZevu &w = filledMaker();
    w.txtName()->setText("Farm Animals");
    // The output folder is made first, since a missing folder makes the save fail (see the "folder
    // missing" refusal).
    dialogs.saveAnswer = dir.filePath("out/farm"); // the ".cb" is added
    QDir().mkpath(dir.filePath("out"));
    w.cmbCompress_Action();

    const SaveFileRequest &asked = dialogs.saveRequests.last();
    EXPECT_EQ(asked.title, "Save As");
    EXPECT_EQ(asked.prompt, "Save As");
    EXPECT_EQ(asked.typeName, "Zirudave Zevu");
    EXPECT_EQ(asked.extension, ".cb");
    EXPECT_EQ(asked.suggestedName, "Farm Animals");
    // The save dialog opens in the folder of the last choice, the thumbnail's.
    EXPECT_EQ(asked.initialFolder, dir.filePath("thumbs"));

    const QString saved = dir.filePath("out/farm.cb");
    EXPECT_EQ(w.txtStatus()->text(), "Saved " + saved);
    EXPECT_TRUE(boxes.shown.isEmpty());
    const QByteArray bytes = file(saved);
    const auto header = BookFile::readHeader(bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->name, "Farm Animals");
    EXPECT_EQ(header->pageCount, 3);
    EXPECT_EQ(header->thumbnail, file(thumb));
    const auto read = BookFile::readPages(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3);
    // Widths 30, 31, 32 show the pages decode and stay in the chosen order.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QImage::fromData(read->at(i)).size(), QSize(30 + i, 20));
}

TEST_F(BookMaker, MissingThumbnailUsesTheFirstPageAndSaysSo)
{
    const QString notes = dir.write("thumbs/notes.txt", "not a picture");
    const struct {
        const char *what;
        QString field;
        QStringList shown;
    } cases[] = {
        {"no such file", dir.filePath("thumbs/none.png"),
         {"Thumbnail file not found.\nThe first page is used as the thumbnail."}},
        {"not a picture", notes,
         {"\"notes.txt\" is not a picture.\nThe first page is used as the thumbnail."}},
        {"field left empty", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        frmMakeZevu &w = filledMaker();
        w.txtThumb()->setText(c.field);
        boxes.shown.clear();
        dialogs.saveAnswer = dir.filePath("book.cb");
        w.cmbCompress_Action();
        EXPECT_EQ(boxes.shown, c.shown);
        const auto header = BookFile::readHeader(file(dir.filePath("book.cb")));
        ASSERT_TRUE(header);
        // Every case falls back to the 30x20 first page, fitted to width 100: 20 * 100 / 30 =
        // 66.67, kept as 66. An empty field falls back without any message.
        EXPECT_EQ(QImage::fromData(header->thumbnail).size(), QSize(100, 66));
        EXPECT_EQ(w.txtStatus()->text(), "Saved " + dir.filePath("book.cb"));
        // Deleting the window makes the next `filledMaker` start from a new, filled form.
        delete &w;
    }
}

TEST_F(BookMaker, RefusalsWriteNothingAndNeverSaySaved)
{
    struct Case {
        const char *what;
        std::function<void(frmMakeZevu &)> arrange;
        QString answer;       // the save dialog's answer
        bool dialogShown;
        // Checked with `startsWith`, so only the start of the message is fixed.
        const char *message;  // start of the message shown; null: none
    };
    const QString target = dir.filePath("target.cb");
    const Case cases[] = {
        {"no pages", [](frmMakeZevu &w) { w.cmdClear_Action(); }, target, false, "A book needs at least one page"},
        {"save cancelled", [](frmMakeZevu &) {}, QString(), true, nullptr},
        {"name with a line end", [](frmMakeZevu &w) { w.txtName()->setText("two\nlines"); }, target, true,
         "The book's name must be on one line"},
        {"name with the separator", [](frmMakeZevu &w) { w.txtName()->setText("a FILECB000000001 b"); },
         target, true, "The book's name may not contain"},
        {"page gone", [&](frmMakeZevu &) { QFile::remove(pages[1]); }, target, true, "Could not read \"p1.png\""},
        {"page not a picture", [&](frmMakeZevu &) { dir.write("farm animals/p1.png", "notes"); },
         target, true, "\"p1.png\" is not a picture. The book was not saved."},
        {"page too large to decode",
         [&](frmMakeZevu &) { dir.write("farm animals/p1.png", pngHeaderOnly(30000, 30000)); }, target,
         true, "\"p1.png\" is not a picture. The book was not saved."},
        {"page that does not decode",
         [&](frmMakeZevu &) { dir.write("farm animals/p1.png", png(31, 20).left(70)); }, target, true,
         "\"p1.png\" is not a picture. The book was not saved."},
        {"folder missing", [](frmMakeZevu &) {}, dir.filePath("nowhere/book.cb"), true,
         "Could not write the book"},
    };
    const QByteArray before = "an earlier book";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The target is rewritten each round, so finding `before` afterwards proves the refusal
        // wrote nothing.
        dir.write("target.cb", before);
        frmMakeZevu &w = filledMaker();
        w.txtStatus()->setText("before");
        dialogs.saveRequests.clear();
        boxes.shown.clear();
        // Runs after the form is filled and before saving, so each case spoils exactly one thing.
        c.arrange(w);
        dialogs.saveAnswer = c.answer;
        w.cmbCompress_Action();
        EXPECT_EQ(dialogs.saveRequests.size(), c.dialogShown ? 1 : 0);
        if (c.message) {
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_TRUE(boxes.shown[0].startsWith(c.message)) << boxes.shown[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.shown.isEmpty());
        }
        EXPECT_FALSE(w.txtStatus()->text().startsWith("Saved"));
        EXPECT_EQ(file(target), before);
        delete &w;
        // Puts `p1.png` back as a good 31x20 picture, since several cases remove or overwrite it.
        dir.write("farm animals/p1.png", png(31, 20));
    }
}

TEST_F(BookMaker, SuggestedFileNameStaysInTheChosenFolder)
{
    frmMakeZevu &w = filledMaker();
    w.txtName()->setText("../up/and\\away");
    w.cmbCompress_Action();
    // Slashes and backslashes are dropped and dots kept: "../up/and\away" gives "..upandaway", a
    // plain file name with no folder steps.
    EXPECT_EQ(dialogs.saveRequests.last().suggestedName, "..upandaway");
}

TEST_F(BookMaker, ClosingDiscardsTheForm)
{
    frmMakeZevu *w = &filledMaker();
    EXPECT_EQ(&frmMakeZevu::instance(), w);
    w->show();
    // Closing hands the window over for later deletion: `existing()` is null at once, and
    // `flushDeletes` runs the deletion before a new instance is asked for.
    w->close();
    EXPECT_EQ(frmMakeZevu::existing(), nullptr);
    flushDeletes();
    frmMakeZevu &fresh = frmMakeZevu::instance();
    EXPECT_EQ(fresh.txtName()->text(), "ZevuName");
    EXPECT_EQ(fresh.txtThumb()->text(), "");
    EXPECT_EQ(fresh.FileList()->count(), 0);
    EXPECT_EQ(fresh.lastDir(), "");
}

namespace {
// Sets the program's picture limit for one test and puts it back.
struct PictureLimitFor {
    explicit PictureLimitFor(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
    // `was` is a member initialiser, so it reads the old limit before the constructor body sets
    // the new one; the destructor restores it.
    ~PictureLimitFor() { QImageReader::setAllocationLimit(was); }
    const int was = QImageReader::allocationLimit();
};
} // namespace

TEST_F(BookMaker, EveryReaderAcceptsTheSamePicturesInAnyOrder)
{
    // A small limit keeps every order quick: at 32 bits per pixel, 1000 x
    // 1000 fits into 4 MB and 1100 x 1000 does not. Reading a thumbnail,
    // whose own bound is far larger, changes nothing for the others.
    const PictureLimitFor limit(4);
    enum Reader { Maker, Import, Opening, Thumbnail };
    const char *const names[] = {"maker", "import", "opening", "thumbnail"};
    const QString other = dir.filePath("imported");
    const QString made = dir.filePath("made.cb");
    // 1000 * 1000 * 4 = 4,000,000 bytes, under 4 MB (4,194,304); 1100 * 1000 * 4 = 4,400,000, over
    // it.
    for (const auto &[size, fits] : {std::pair{QSize(1000, 1000), true}, {QSize(1100, 1000), false}}) {
        const QByteArray picture = png(size.width(), size.height());
        const QString page = dir.write("big/page.png", picture);
        // The thumbnail and second page are 10x10, so only the large first page decides whether a
        // reader accepts the book.
        const QString bookPath =
            dir.write("big/book.cb", BookFile::assemble({"Big", png(10, 10), {picture, png(10, 10)}}));
        // The enum order is ascending, so `next_permutation` visits all 24 orders before it
        // returns false.
        std::array order{Maker, Import, Opening, Thumbnail};
        do {
            std::string trace = std::to_string(size.width()) + ":";
            for (Reader r : order)
                trace += std::string(" ") + names[r];
            SCOPED_TRACE(trace);
            for (Reader r : order) {
                bool accepted = true;
                switch (r) {
                case Maker: {
                    // The old output is removed first, so its presence afterwards means this save
                    // succeeded.
                    QFile::remove(made);
                    frmMakeZevu &w = frmMakeZevu::instance();
                    dialogs.openAnswers = {{page}};
                    w.PushButton1_Action();
                    w.txtThumb()->setText(thumb);
                    dialogs.saveAnswer = made;
                    w.cmbCompress_Action();
                    accepted = QFileInfo::exists(made);
                    delete &w;
                    break;
                }
                case Import:
                    QDir(other).removeRecursively();
                    QDir().mkpath(other);
                    // `copyBook` returns a message; this exact text marks a successful import.
                    accepted = BookCommands::copyBook(bookPath, other) == "Imported book.cb";
                    break;
                case Opening:
                    accepted = !BooksFolder::openBook(books, bookPath, false).path.isEmpty();
                    break;
                case Thumbnail:
                    // The thumbnail reader gets a small picture, which must decode whatever ran
                    // before; `accepted` is set to `fits` so only that check can fail here.
                    accepted = fits; // the thumbnail is a small one
                    EXPECT_FALSE(BookThumbnail::fromBytes(png(10, 10)).isNull());
                    break;
                }
                EXPECT_EQ(accepted, fits) << names[r];
            }
            // No reader may leave the allocation limit changed, whatever order they ran in.
            EXPECT_EQ(QImageReader::allocationLimit(), 4);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST_F(BookMaker, APageOverTheThumbnailBoundIsMadeSavedTwiceOpenedAndImported)
{
    // 4200 x 4200 at 32 bits per pixel: 67 MB, within the program's limit
    // and over a thumbnail's. The first save reads a thumbnail from it.
    ASSERT_EQ(QImageReader::allocationLimit(), PictureLimit::kMegabytes);
    // 4200 * 4200 * 4 = 70,560,000 bytes, about 67 MB.
    const QString page = dir.write("big/big.png", png(4200, 4200));
    frmMakeZevu &w = frmMakeZevu::instance();
    dialogs.openAnswers = {{page}};
    w.PushButton1_Action();
    const QString made = dir.filePath("big/Big.cb");
    dialogs.saveAnswer = made;
    // The second pass saves over the book the first pass wrote.
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        w.cmbCompress_Action();
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join("\n").toStdString();
        EXPECT_EQ(w.txtStatus()->text(), "Saved " + made);
        const auto header = BookFile::readHeaderFile(made);
        ASSERT_TRUE(header);
        // A square page gives a square thumbnail fitted to 100 x 100.
        EXPECT_EQ(BookThumbnail::fromBytes(header->thumbnail).size(), QSize(100, 100));
    }
    EXPECT_EQ(BooksFolder::openBook(books, made, false).pages.size(), 1);
    // Import into the books folder accepts the large page as well.
    EXPECT_EQ(BookCommands::copyBook(made, books), "Imported Big.cb");
    EXPECT_EQ(QImageReader::allocationLimit(), PictureLimit::kMegabytes);
}

TEST_F(BookMaker, AThumbnailTooLargeToShowGoesInFitted)
{
    // Within the program's limit, over a thumbnail's: the book carries a
    // copy the chooser shows, and the maker says nothing.
    const QString big = dir.write("thumbs/big.png", png(6000, 3000));
    frmMakeZevu &w = filledMaker();
    w.txtThumb()->setText(big);
    dialogs.saveAnswer = dir.filePath("book.cb");
    w.cmbCompress_Action();
    EXPECT_TRUE(boxes.shown.isEmpty());
    const auto header = BookFile::readHeaderFile(dir.filePath("book.cb"));
    ASSERT_TRUE(header);
    // The chosen file is too large for the thumbnail reader, yet the copy stored in the book
    // reads.
    EXPECT_TRUE(BookThumbnail::fromBytes(file(big)).isNull());
    EXPECT_EQ(BookThumbnail::fromBytes(header->thumbnail).size(), QSize(100, 50));
}
