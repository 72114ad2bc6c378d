/*
 * Tests the BookCommands actions, with the fixture's dialogs and boxes recording every question
 * and message and supplying scripted answers, so no real window waits. savePage suggests numbered
 * names from the SaveCount preference and writes PNG. printablePage and drawFitted prepare and
 * place a page for printing, and printPage sends it through the print dialog to PDF. chooseImage
 * returns one picture's bytes. importBook and copyBook copy a book into a folder only after
 * checking that it opens, asking on name clashes. The last test checks that the chooser, import
 * and BooksFolder::openBook agree on damaged books.
 */
#include "BookCommands.h"
#include "BookWindowsFixture.h"
#include "PngBytes.h"
#include "Filler.h"
#include "frmOpenZevu.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QTreeWidget>
#include <QFileInfo>
#include <QImageReader>

using namespace BookCommands;

class BookCommandsTest : public BookWindowsTest {
protected:
    // A framed page as the canvas shows it: black frame, white inside.
    static QImage framedPage(int width, int height)
    {
        QImage page(width, height, QImage::Format_RGB32);
        page.fill(Qt::white);
        // MakeBorder paints the black frame; tests compare against pages built the same way.
        Filler().MakeBorder(page);
        return page;
    }
};

TEST_F(BookCommandsTest, SaveNumbersItsNamesAndCountsOnlyWrittenFiles)
{
    const QImage page = framedPage(40, 30);
    QDir().mkpath(dir.filePath("saved"));
    const QString lastDir = dir.filePath("saved");

    // The answer has no extension, so the picture lands in first.png.
    dialogs.saveAnswer = dir.filePath("saved/first"); // the ".png" is added
    savePage(page, lastDir);
    // The suggestion is the fixed prefix plus the count padded to four digits, so the first save
    // suggests 0001.
    EXPECT_EQ(dialogs.saveRequests.last().suggestedName, "ZirudaveZevu0001");
    EXPECT_EQ(dialogs.saveRequests.last().extension, ".png");
    EXPECT_EQ(dialogs.saveRequests.last().initialFolder, lastDir);
    QImageReader written(dir.filePath("saved/first.png"));
    EXPECT_EQ(written.format(), "png");
    EXPECT_EQ(written.read(), page);

    dialogs.saveAnswer.clear(); // cancelled: the count stays
    savePage(page, lastDir);
    EXPECT_EQ(dialogs.saveRequests.last().suggestedName, "ZirudaveZevu0002");

    dialogs.saveAnswer = dir.filePath("nowhere/x.png"); // cannot be written
    savePage(page, lastDir);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].startsWith("Could not save the picture"));
    // SaveCount holds the number the next suggestion uses. Only the written file moved it on, so
    // after the cancel and the failed write it is still 2.
    EXPECT_EQ(modTallowin::getPrefsData("SaveCount", "1"), "2");

    modTallowin::savePrefsData("SaveCount", "12345");
    dialogs.saveAnswer.clear();
    savePage(page, lastDir);
    // Counts wider than four digits are used whole, with no padding or cutting.
    EXPECT_EQ(dialogs.saveRequests.last().suggestedName, "ZirudaveZevu12345");

    // No page shown: nothing is asked.
    const auto asked = dialogs.saveRequests.size();
    savePage(QImage(), lastDir);
    EXPECT_EQ(dialogs.saveRequests.size(), asked);
}

TEST_F(BookCommandsTest, PrintedPageKeepsOnlyTheFramesTopLine)
{
    Filler filler;
    const QImage page = framedPage(60, 40);
    // printablePage works on a copy. It keeps the frame's top row black and turns the bottom row
    // and both side columns white.
    const QImage printed = printablePage(page, filler);
    EXPECT_EQ(page, framedPage(60, 40)); // the page on screen is untouched
    for (int x = 1; x < 59; ++x)
        EXPECT_EQ(printed.pixel(x, 0) & 0xFFFFFF, 0x000000u) << x;
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(printed.pixel(x, 39) & 0xFFFFFF, 0xFFFFFFu) << x;
    for (int y = 1; y < 40; ++y) {
        EXPECT_EQ(printed.pixel(0, y) & 0xFFFFFF, 0xFFFFFFu) << y;
        EXPECT_EQ(printed.pixel(59, y) & 0xFFFFFF, 0xFFFFFFu) << y;
    }

    // Fitted into the page from its top-left corner, proportions kept: the
    // 60 x 40 page covers 200 x 133 of a tall device, 150 x 100 of a wide one.
    struct Case { QSize device; QPoint lastInside, firstOutside; };
    // Each probe sits a pixel or two inside or outside the fitted edge, so rounding or smoothing
    // at the border cannot decide the result. Scaling by 200/60 gives a height of about 133;
    // scaling by 100/40 gives a width of 150.
    const Case cases[] = {{{200, 400}, {100, 131}, {100, 134}}, {{300, 100}, {148, 50}, {151, 50}}};
    for (const Case &c : cases) {
        QImage device(c.device, QImage::Format_RGB32);
        device.fill(0xFF00FF00);
        drawFitted(device, printed);
        // A black pixel halfway along the top row shows the kept frame line reached the device.
        EXPECT_EQ(device.pixel(c.lastInside.x() / 2, 0) & 0xFFFFFF, 0x000000u); // top line
        EXPECT_EQ(device.pixel(c.lastInside) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(device.pixel(c.firstOutside) & 0xFFFFFF, 0x00FF00u);
    }
}

TEST_F(BookCommandsTest, PrintsOnePageToPdf)
{
    Filler filler;
    // printTo is still empty, so the dialog counts as cancelled and nothing is written.
    printPage(framedPage(900, 700), filler); // print dialog cancelled
    EXPECT_EQ(dialogs.printDialogs, 1);

    dialogs.printTo = dir.filePath("page.pdf");
    printPage(QImage(), filler); // no page shown: no dialog
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_FALSE(QFile::exists(dialogs.printTo));

    printPage(framedPage(900, 700), filler);
    const QByteArray pdf = file(dialogs.printTo);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // A page object may be followed by a newline, a carriage return or a space, so all three are
    // counted. Exactly one page and one embedded image must appear.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    EXPECT_EQ(pdf.count("/Subtype /Image"), 1);
}

TEST_F(BookCommandsTest, OpenImageTakesOnlyPictures)
{
    const QString picture = dir.write("pics/cat.png", png(12, 8));
    const QString text = dir.write("pics/notes.txt", "not a picture");
    const QString empty = dir.write("pics/empty.png", "");
    QDir().mkpath(dir.filePath("pics/folder.png"));
    struct Case {
        QString chosen;
        bool opens;
        const char *message; // start of the message; null: none
    };
    const Case cases[] = {
        {picture, true, nullptr},
        {text, false, "\"notes.txt\" is not a picture"},
        {empty, false, nullptr},
        {dir.filePath("pics/folder.png"), false, "\"folder.png\" is not an ordinary file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        boxes.shown.clear();
        QString lastDir;
        // Each queued answer is one dialog's list of chosen paths; here each case chooses one
        // file.
        dialogs.openAnswers = {{c.chosen}};
        const auto bytes = chooseImage(lastDir);
        EXPECT_EQ(bytes.has_value(), c.opens);
        if (bytes) {
            EXPECT_EQ(*bytes, file(picture));
        }
        // lastDir becomes the chosen file's folder even when the file is refused.
        EXPECT_EQ(lastDir, dir.filePath("pics"));
        if (c.message) {
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_TRUE(boxes.shown[0].startsWith(c.message)) << boxes.shown[0].toStdString();
        } else {
            // The empty file is refused without a message.
            EXPECT_TRUE(boxes.shown.isEmpty());
        }
    }
    EXPECT_FALSE(dialogs.openRequests.last().multiple);
    EXPECT_EQ(dialogs.openRequests.last().title, "Open Image");

    QString lastDir = "kept";
    // No answer is queued, so the dialog is cancelled and lastDir keeps its value.
    EXPECT_FALSE(chooseImage(lastDir)); // cancelled
    EXPECT_EQ(lastDir, "kept");
}

TEST_F(BookCommandsTest, ImportNeverOverwritesSilently)
{
    const QByteArray mine = book("Mine", 2, png(10, 10));
    const QByteArray theirs = book("Theirs", 3, png(10, 10));
    const QString source = dir.write("downloads/Farm.cb", theirs);
    struct Case {
        const char *what;
        bool clash;                // a book named Farm.cb is already there
        BookDialogs::Clash answer;
        QString status;
        QByteArray farm;           // Farm.cb afterwards
        QByteArray farm2;          // "Farm 2.cb" afterwards; empty: none
    };
    const Case cases[] = {
        {"new", false, BookDialogs::Clash::Cancel, "Imported Farm.cb", theirs, {}},
        {"replace", true, BookDialogs::Clash::Replace, "Imported Farm.cb", theirs, {}},
        {"keep both", true, BookDialogs::Clash::KeepBoth, "Imported Farm 2.cb", mine, theirs},
        {"cancel", true, BookDialogs::Clash::Cancel, "\"Farm.cb\" was not imported.", mine, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty Books folder, so an earlier case's Farm.cb or Farm 2.cb
        // cannot remain.
        QDir(books).removeRecursively();
        QDir().mkpath(books);
        if (c.clash)
            addBook("Farm.cb", mine);
        dialogs.clashes.clear();
        dialogs.clash = c.answer;
        dialogs.openAnswers = {{source}};
        QString lastDir;
        // KeepBoth stores the import as "Farm 2.cb" beside the existing Farm.cb. Cancel leaves
        // only the existing book and returns a "not imported" status.
        EXPECT_EQ(importBook(books, lastDir), c.status);
        EXPECT_EQ(lastDir, dir.filePath("downloads"));
        EXPECT_EQ(dialogs.clashes, c.clash ? QStringList{"Farm.cb"} : QStringList{});
        EXPECT_EQ(file(books + "/Farm.cb"), c.farm);
        EXPECT_EQ(file(books + "/Farm 2.cb"), c.farm2);
        // No message box appears in any case; the returned status carries the outcome.
        EXPECT_TRUE(boxes.shown.isEmpty());
    }
    EXPECT_EQ(dialogs.openRequests.last().cancelLabel, "Cancel");
    EXPECT_EQ(dialogs.openRequests.last().acceptLabel, "Import Zirudave Zevu");
}

TEST_F(BookCommandsTest, ImportRefusesABookThatWouldNotOpenAndKeepsTheOneItWouldReplace)
{
    const QByteArray builtIn = book("Animals", 2, png(10, 10));
    const QByteArray truncated = png(40, 30).left(60); // a picture's header, cut short
    const struct {
        const char *what;
        QList<QByteArray> pages;
    } cases[] = {
        {"pages that are no pictures", {"just", "text"}},
        {"a page too large to decode", {png(10, 10), pngHeaderOnly(30000, 30000)}},
        {"a page that does not decode", {png(10, 10), truncated}},
        {"no page at all", {}},
    };
    // Answering Replace means only the book check, not the clash question, can stop these imports.
    dialogs.clash = BookDialogs::Clash::Replace;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        addBook("CBAnimals.cb", builtIn);
        const QString source =
            dir.write("downloads/CBAnimals.cb", BookFile::assemble({"Animals", png(5, 5), c.pages}));
        boxes.shown.clear();
        // Every case fails the same check. The existing CBAnimals.cb keeps its bytes, and no clash
        // question is asked.
        EXPECT_EQ(copyBook(source, books), "\"CBAnimals.cb\" was not imported.");
        EXPECT_EQ(boxes.shown,
                  QStringList{"\"CBAnimals.cb\" is not a colouring book that can be opened."});
        EXPECT_EQ(file(books + "/CBAnimals.cb"), builtIn);
        EXPECT_TRUE(dialogs.clashes.isEmpty()) << "refused before anything is asked";
    }
}

TEST_F(BookCommandsTest, FailedImportSaysSoAndCopiesNothing)
{
    QDir().mkpath(dir.filePath("downloads/Folder.cb"));
    const QString notBook = dir.write("downloads/Notes.cb", "hello");
    const QString good = dir.write("downloads/Good.cb", book("Good", 1, png(5, 5)));
    // A folder at the target name cannot be replaced, so the good book's copy fails.
    QDir().mkpath(books + "/Good.cb"); // in the way, and cannot be replaced
    struct Case {
        QString source;
        const char *message;
    };
    const Case cases[] = {
        {dir.filePath("downloads/Folder.cb"), "\"Folder.cb\" is not an ordinary file"},
        {notBook, "\"Notes.cb\" is not a colouring book"},
        {good, "Could not copy \"Good.cb\""},
    };
    dialogs.clash = BookDialogs::Clash::Replace;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        boxes.shown.clear();
        const QString name = QFileInfo(c.source).fileName();
        EXPECT_EQ(copyBook(c.source, books), "\"" + name + "\" was not imported.");
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.shown[0].startsWith(c.message)) << boxes.shown[0].toStdString();
    }
    // No failed case leaves a file in Books.
    EXPECT_EQ(QDir(books).entryList(QDir::Files), QStringList{});

    // No Books folder: nothing happens and nothing is said.
    boxes.shown.clear();
    // A missing destination folder gives an empty status and no message.
    EXPECT_EQ(copyBook(good, dir.filePath("no such folder")), "");
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(BookCommandsTest, TheImportQuestionIsTitledWithTheProductsName)
{
    QString shown = "(no box)";
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->windowTitle();
            box->reject();
        }
    });
    // Rejecting the question's box counts as Cancel.
    EXPECT_EQ(QtBookDialogs().askClash("Good.cb"), BookDialogs::Clash::Cancel);
    EXPECT_EQ(shown.toStdString(), "ZVK Zirudave Zevu");
}

TEST_F(BookCommandsTest, TheChooserImportAndOpeningAgreeOnWhatIsABook)
{
    const QByteArray whole = book("Ten", 10, png(10, 10));
    const auto withCount = [&](const QByteArray &count) {
        QByteArray b = whole;
        b.replace("\r\n10\r\n", "\r\n" + count + "\r\n");
        return b;
    };
    // Where page 6 begins: page 5's separator and line end just before.
    const qsizetype page6 = whole.indexOf(png(25, 10));
    ASSERT_GT(page6, 0);
    const QString broken = "\"%1\" is not a colouring book that can be opened.";
    const QString partial = "\"%1\" is not complete: some of its pages are missing.";
    const struct {
        const char *file;
        QByteArray bytes;
        const char *listed;   // the chooser's page count; "0": a broken book
        QString importMessage;
        int opens;            // pages opened; 0: none
        QString openMessage;
    } cases[] = {
        {"a_whole.cb", whole, "10", "", 10, ""},
        {"b_minus5.cb", withCount("-5"), "0", broken, 0, broken},
        {"c_minus_huge.cb", withCount("-1e400"), "0", broken, 0, broken},
        {"d_half.cb", whole.left(page6 + 30), "0", partial, 5,
         partial + " The pages it still has are shown."},
        // Cut where a page ends: only a whole read tells.
        {"e_cut_at_a_page.cb", whole.left(page6), "10", partial, 5,
         partial + " The pages it still has are shown."},
    };
    for (const auto &c : cases)
        addBook(c.file, c.bytes);
    frmOpenZevu &chooser = frmOpenZevu::instance();
    ASSERT_EQ(chooser.lstBooks()->topLevelItemCount(), std::size(cases));
    // There are 5 books with 10 + 0 + 0 + 0 + 10 = 20 pages. The half book is broken for the
    // chooser, but the one cut at a page boundary still lists its claimed 10, because only a whole
    // read finds the missing pages.
    EXPECT_EQ(chooser.lblStatus()->text(), "5Books - 20Pages");
    const QString other = dir.filePath("other");
    QDir().mkpath(other);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.file);
        EXPECT_EQ(chooser.lstBooks()->topLevelItem(i)->text(2), c.listed);

        boxes.shown.clear();
        // Copies into "other" so the Books folder stays unchanged for the opening check below.
        const QString status = copyBook(books + "/" + c.file, other);
        const QStringList importSaid =
            c.importMessage.isEmpty() ? QStringList{} : QStringList{c.importMessage.arg(c.file)};
        EXPECT_EQ(boxes.shown, importSaid);
        EXPECT_EQ(status, c.importMessage.isEmpty() ? QStringLiteral("Imported %1").arg(c.file)
                                                    : QStringLiteral("\"%1\" was not imported.").arg(c.file));

        const auto opened = BooksFolder::openBook(books, books + "/" + c.file, false);
        EXPECT_EQ(opened.pages.size(), c.opens);
        EXPECT_EQ(opened.message, c.openMessage.isEmpty() ? QString() : c.openMessage.arg(c.file));
    }
    // This fixture's TearDown does not delete the chooser, so it is deleted here.
    delete &chooser;
}
