// The book commands on a main window opened the way the program opens it,
// on the shipped books.
#include "BookWindowsFixture.h"
#include "PngBytes.h"
#include "frmMakeZevu.h"
#include "frmOpenZevu.h"

#include <QAction>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

class MainBookCommands : public BookWindowsTest {
protected:
    // The chooser and maker windows are found through existing() and deleted before the base
    // set-up is torn down.
    void TearDown() override
    {
        delete frmOpenZevu::existing();
        delete frmMakeZevu::existing();
        BookWindowsTest::TearDown();
    }
    QString status() const { return frmMain::existing()->txtStatus->text(); }
    // The pages of every book in the Books folder, as their headers say.
    static int pagesInBooksFolder()
    {
        // Adds the page counts from the headers of every .cb file; value() expects each header to
        // be readable.
        int pages = 0;
        const QDir folder(modZirudavebook::ZevuFolder);
        for (const QString &name : folder.entryList({"*.cb"}, QDir::Files))
            pages += BookFile::readHeaderFile(folder.filePath(name)).value().pageCount;
        return pages;
    }
};

TEST_F(MainBookCommands, OpenZevuShowsOneChooserAndBringsItBack)
{
    frmMain *w = open();
    QAction *openZevu = w->controls().toolItem("tiOpen");
    ASSERT_TRUE(openZevu);
    openZevu->trigger();
    frmOpenZevu *chooser = frmOpenZevu::existing();
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->lstBooks()->topLevelItemCount(), 15);
    // The label has no space between the number and the word, as in "15Books - 120Pages".
    EXPECT_EQ(chooser->lblStatus()->text(),
              QStringLiteral("15Books - %1Pages").arg(pagesInBooksFolder()));

    // Already open: the same window, its list unchanged.
    dir.write("SharedData/ZVK Zirudave Zevu/Books/New.cb", book("New", 1, png(10, 10)));
    // A book written while the chooser exists is not listed when it is brought back, so bringing
    // it back does not read the folder again.
    chooser->hide();
    openZevu->trigger();
    EXPECT_EQ(frmOpenZevu::existing(), chooser);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->lstBooks()->topLevelItemCount(), 15);
}

TEST_F(MainBookCommands, DoubleClickOpensTheBookAndTheNextStartOpensItAgain)
{
    frmMain *w = open();
    w->doOpen();
    frmOpenZevu *chooser = frmOpenZevu::existing();
    QTreeWidgetItem *animals = nullptr;
    // Column 1 holds the book's name, column 2 its page count and column 3 its path.
    for (int i = 0; i < chooser->lstBooks()->topLevelItemCount(); ++i)
        if (chooser->lstBooks()->topLevelItem(i)->text(1) == "Animals")
            animals = chooser->lstBooks()->topLevelItem(i);
    ASSERT_TRUE(animals);
    const QString path = animals->text(3);
    const QString pages = animals->text(2);
    animals->setSelected(true);
    chooser->lstBooks_DoubleClick();

    EXPECT_EQ(status(), "Loaded Image 1 of " + pages);
    // The chooser closes once a book opens; the deferred deletes are run before quitting so it is
    // really gone.
    EXPECT_EQ(frmOpenZevu::existing(), nullptr);
    // The path of the opened book is remembered under lastZevu, which is what the next start
    // opens.
    EXPECT_EQ(modTallowin::getPrefsData("lastZevu", ""), path);
    flushDeletes();

    quit();
    open();
    EXPECT_EQ(status(), "Loaded Image 1 of " + pages);
    EXPECT_EQ(QString::number(frmMain::existing()->ImageArray.size()), pages);
}

TEST_F(MainBookCommands, ABookWhosePageWillNotDecodeIsNeitherOpenedNorRemembered)
{
    frmMain *w = open();
    const auto pages = w->ImageArray;
    const QString opened = status();
    // The header of this book's only page claims 30000 x 30000, which fails the quick picture
    // check.
    dir.write("SharedData/ZVK Zirudave Zevu/Books/Huge.cb",
              BookFile::assemble({"Huge", png(10, 10), {pngHeaderOnly(30000, 30000)}}));
    w->doOpen();
    frmOpenZevu *chooser = frmOpenZevu::existing();
    QTreeWidgetItem *huge = nullptr;
    for (int i = 0; i < chooser->lstBooks()->topLevelItemCount(); ++i)
        if (chooser->lstBooks()->topLevelItem(i)->text(1) == "Huge")
            huge = chooser->lstBooks()->topLevelItem(i);
    ASSERT_TRUE(huge);
    huge->setSelected(true);
    chooser->lstBooks_DoubleClick();

    // The book and picture shown before stay as they were.
    EXPECT_EQ(w->ImageArray, pages);
    EXPECT_FALSE(w->oPict.isNull());
    EXPECT_EQ(frmOpenZevu::existing(), chooser) << "the chooser stays open";
    EXPECT_EQ(modTallowin::getPrefsData("lastZevu", "<none>"), "<none>");

    quit();
    open();
    // With nothing new remembered, the next start shows the same status as the first.
    EXPECT_EQ(status(), opened) << "the next start opens the usual book";
}

TEST_F(MainBookCommands, MakeABookShowsOneMaker)
{
    frmMain *w = open();
    QAction *makeBook = w->menuItem("mnuZevu");
    ASSERT_TRUE(makeBook);
    EXPECT_EQ(makeBook->text(), "Make a book");
    makeBook->trigger();
    frmMakeZevu *maker = frmMakeZevu::existing();
    ASSERT_TRUE(maker);
    EXPECT_TRUE(maker->isVisible());
    maker->txtName()->setText("Kept");
    // The second trigger brings back the same maker, with the typed name kept.
    makeBook->trigger();
    EXPECT_EQ(frmMakeZevu::existing(), maker);
    EXPECT_EQ(maker->txtName()->text(), "Kept");
}

TEST_F(MainBookCommands, SaveWritesThePageAsShown)
{
    frmMain *w = open();
    dialogs.saveAnswer = dir.filePath("first.png");
    w->doSave();
    dialogs.saveAnswer = dir.filePath("second");
    w->doSave();
    ASSERT_EQ(dialogs.saveRequests.size(), 2);
    // The suggested names count up with each save.
    EXPECT_EQ(dialogs.saveRequests[0].suggestedName, "ZirudaveZevu0001");
    EXPECT_EQ(dialogs.saveRequests[1].suggestedName, "ZirudaveZevu0002");
    const QImage shown = Access::display(w);
    ASSERT_FALSE(shown.isNull());
    // The second answer has no extension, but the file is still written as second.png in PNG
    // format.
    for (const char *name : {"first.png", "second.png"}) {
        QImageReader saved(dir.filePath(name));
        EXPECT_EQ(saved.format(), "png") << name;
        // The saved picture is converted to the display's format, so only the pixels are compared.
        EXPECT_EQ(saved.read().convertToFormat(shown.format()), shown) << name;
    }
}

TEST_F(MainBookCommands, PrintsThePageOnOnePdfPage)
{
    frmMain *w = open();
    const QImage before = Access::display(w);
    dialogs.printTo = dir.filePath("page.pdf");
    w->doPrint();
    const QByteArray pdf = file(dialogs.printTo);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // Each form counts a page object followed by a newline, a carriage return or a space, so
    // "/Type /Pages" is not counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    EXPECT_EQ(Access::display(w), before); // the page on screen keeps its frame
}

TEST_F(MainBookCommands, OpenImageReplacesTheBookWithOnePicture)
{
    frmMain *w = open();
    const QString picture = dir.write("pics/cat.png", png(300, 200, 0xFFFFFFFF));
    const QString text = dir.write("pics/notes.txt", "not a picture");

    const QList<QByteArray> openBook = w->ImageArray;
    const QString shown = status();
    // One answer per dialog: the first open returns the text file.
    dialogs.openAnswers = {{text}};
    w->doOpenFile();
    EXPECT_EQ(boxes.shown, QStringList{"\"notes.txt\" is not a picture."});
    EXPECT_EQ(w->ImageArray, openBook); // the open book stays
    EXPECT_EQ(status(), shown);

    dialogs.openAnswers = {{picture}};
    w->doOpenFile();
    // The open book is replaced by a single page holding the picture file's own bytes.
    EXPECT_EQ(w->ImageArray, QList<QByteArray>{file(picture)});
    EXPECT_EQ(status(), "Loaded Image 1 of 1");
    EXPECT_FALSE(Access::display(w).isNull());
    EXPECT_EQ(w->lastDir, dir.filePath("pics"));
    // The last request came before the picture was chosen, so its starting folder shows that the
    // refused text file had already moved lastDir to pics.
    EXPECT_EQ(dialogs.openRequests.last().initialFolder, dir.filePath("pics"));
}

TEST_F(MainBookCommands, ImportTellsWhatHappenedAndTheChooserListsIt)
{
    frmMain *w = open();
    const QString source = dir.write("downloads/Farm.cb", book("Farm", 2, png(10, 10)));
    dialogs.openAnswers = {{source}};
    w->doImportZevu();
    EXPECT_EQ(status(), "Imported Farm.cb");
    EXPECT_EQ(w->lastDir, dir.filePath("downloads"));
    // The import copies the file into the Books folder unchanged.
    EXPECT_EQ(file(QDir(modZirudavebook::ZevuFolder).filePath("Farm.cb")), file(source));

    // Cancelled: nothing changes, and the next dialog starts where the last ended.
    w->doImportZevu();
    // No answer is left, so this dialog is cancelled; it still starts in the folder of the last
    // import.
    EXPECT_EQ(dialogs.openRequests.last().initialFolder, dir.filePath("downloads"));
    EXPECT_EQ(status(), "Imported Farm.cb");

    w->doOpen();
    // The imported book makes 16 in the chooser.
    EXPECT_EQ(frmOpenZevu::existing()->lblStatus()->text(),
              QStringLiteral("16Books - %1Pages").arg(pagesInBooksFolder()));
}

TEST_F(MainBookCommands, SaveAndPrintWithNoPageShownDoNothing)
{
    // With no resources, no book loads at start, so nothing is shown.
    Folders::instance().setResources(dir.filePath("no resources"));
    frmMain *w = open();
    ASSERT_TRUE(Access::display(w).isNull());
    w->doSave();
    w->doPrint();
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
    // Without a page, neither command even asks for a file or a printer.
    EXPECT_EQ(dialogs.printDialogs, 0);
}

TEST_F(MainBookCommands, ADamagedBuiltInBookOpensFromItsShippedCopyAndIsLeftAsItIs)
{
    open();
    // Opening once copies the built-in books into the Books folder, and quitting lets each case
    // start the program afresh.
    quit(); // the built-in books are in the Books folder now
    const QString booksFolder = dir.filePath("SharedData/ZVK Zirudave Zevu/Books");
    const QByteArray space = file(QDir(CB_RESOURCES_DIR).filePath("CBSpace.cb"));
    const auto spacePages = BookFile::readPages(space);
    ASSERT_TRUE(spacePages);
    const QByteArray animals = file(QDir(CB_RESOURCES_DIR).filePath("CBAnimals.cb"));
    // book(..., 1, ...) makes its single page 20 + 0 = 20 wide, so this is exactly its bytes, and
    // cutting them to 60 bytes leaves a page that will not decode under a readable header.
    const QByteArray page = png(20, 10); // the page of book(..., 1, ...)
    // The page count appears between line ends; replacing it gives a count of -5.
    const QByteArray count = "\r\n" + QByteArray::number(spacePages->size()) + "\r\n";
    ASSERT_TRUE(space.contains(count));
    const struct {
        const char *what;
        QByteArray bytes;
        bool headerReads; // the chooser lists the file's own header
    } damage[] = {
        {"cut short", space.left(space.size() / 2), false},
        {"zeros", QByteArray(4096, '\0'), false},
        {"empty", {}, false},
        {"a page that does not decode", book("Space", 1, png(5, 5)).replace(page, page.left(60)), true},
        {"a page count below 0", QByteArray(space).replace(count, "\r\n-5\r\n"), false},
    };
    // CBSpace.cb and CBAnimals.cb in the Books folder both get the same damaged bytes.
    for (const auto &d : damage) {
        SCOPED_TRACE(d.what);
        const QString start = dir.write("SharedData/ZVK Zirudave Zevu/Books/CBSpace.cb", d.bytes);
        const QString other = dir.write("SharedData/ZVK Zirudave Zevu/Books/CBAnimals.cb", d.bytes);
        boxes.shown.clear();
        frmMain *w = open();
        // The start falls back to the shipped pages of the space book without any message box.
        EXPECT_EQ(w->ImageArray, *spacePages);
        EXPECT_EQ(status(), QStringLiteral("Loaded Image 1 of %1").arg(spacePages->size()));
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join("\n").toStdString();

        // From the chooser as well, listed as the shipped copy is and
        // remembered under its own place.
        w->doOpen();
        frmOpenZevu *chooser = frmOpenZevu::existing();
        QTreeWidgetItem *row = nullptr;
        // The row is found by its path in column 3, which is the damaged file in the Books folder.
        for (int i = 0; i < chooser->lstBooks()->topLevelItemCount(); ++i)
            if (chooser->lstBooks()->topLevelItem(i)->text(3) == other)
                row = chooser->lstBooks()->topLevelItem(i);
        ASSERT_TRUE(row);
        // When the damaged header cannot be read, the row shows the shipped copy's name and page
        // count.
        if (!d.headerReads) {
            EXPECT_EQ(row->text(1), "Animals");
            EXPECT_EQ(row->text(2), QString::number(BookFile::readPages(animals)->size()));
        }
        row->setSelected(true);
        chooser->lstBooks_DoubleClick();
        EXPECT_EQ(w->ImageArray, BookFile::readPages(animals).value());
        EXPECT_EQ(modTallowin::getPrefsData("lastZevu", ""), other);
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join("\n").toStdString();
        // Clearing the remembered book keeps the next case's start from opening Animals.
        modTallowin::savePrefsData("lastZevu", "");

        // Neither damaged file is repaired or replaced.
        EXPECT_EQ(file(start), d.bytes) << "the file is left as it is";
        EXPECT_EQ(file(other), d.bytes);
        quit();
        flushDeletes();
    }
}

TEST_F(MainBookCommands, AtStartAnyBookThatOpensRatherThanAnEmptyCanvas)
{
    open();
    quit();
    const QString booksFolder = dir.filePath("SharedData/ZVK Zirudave Zevu/Books");
    // A .cb file in the Books folder whose bytes are no book.
    const QString mine = dir.write("SharedData/ZVK Zirudave Zevu/Books/Mine.cb", "not a book any more");
    const auto pagesOf = [&](const QString &path) { return BookFile::readPages(file(path)).value(); };
    const QString space = QDir(booksFolder).filePath("CBSpace.cb");
    const QString shippedSpace = QDir(CB_RESOURCES_DIR).filePath("CBSpace.cb");
    // %1 is the file name of the book that failed.
    const QString notABook = "\"%1\" is not a colouring book that can be opened.";
    struct Case {
        const char *what;
        std::function<void()> arrange;
        QString shown;    // the book on screen
        QString message;
    };
    // The cases build on one another: the second still remembers Mine.cb, and the third starts
    // from a space book that is already cut short.
    const Case cases[] = {
        {"the remembered book is damaged",
         [&] { modTallowin::savePrefsData("lastZevu", mine); }, space,
         notABook.arg("Mine.cb") + "\n\"CBSpace.cb\" is shown instead."},
        {"so is the start book, cut short",
         [&] { dir.write(QDir(dir.path()).relativeFilePath(space), file(space).left(100000)); },
         shippedSpace, notABook.arg("Mine.cb") + "\n\"CBSpace.cb\" is shown instead."},
        {"the start book is damaged and no copy ships",
         [&] {
             // With nothing remembered, the start tries the space book, damaged here with no
             // shipped copy, so another book from the Books folder opens.
             modTallowin::savePrefsData("lastZevu", "");
             dir.write("SharedData/ZVK Zirudave Zevu/Books/CBSpace.cb", "damaged");
             Folders::instance().setResources(dir.filePath("no resources"));
             // Resources are dropped, as in SetUp, so bytes already read from the old resource
             // folder are not used.
             Res::testing::forgetEverything();
         },
         QDir(booksFolder).filePath("CBAngels.cb"),
         notABook.arg("CBSpace.cb") + "\n\"CBAngels.cb\" is shown instead."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        boxes.shown.clear();
        frmMain *w = open();
        EXPECT_EQ(w->ImageArray, pagesOf(c.shown));
        // Each start shows exactly one message box, naming the book that failed and the one shown.
        EXPECT_EQ(boxes.shown, QStringList{c.message});
        quit();
    }
}
