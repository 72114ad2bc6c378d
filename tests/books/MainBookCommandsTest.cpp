#include "BookWindowsFixture.h"
#include "frmMain.h"
#include "frmMakeZevu.h"
#include "frmOpenZevu.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

class MainBookCommands : public BookWindowsTest {
protected:
    void SetUp() override
    {
        BookWindowsTest::SetUp();
        main = frmMain::instance();
        main->showNormal();
        // The main window has set up its own Books folder; the tests use theirs.
        modZirudavebook::ZevuFolder = books;
    }
    void TearDown() override
    {
        delete frmOpenZevu::existing();
        delete frmMakeZevu::existing();
        delete frmMain::existing();
        BookWindowsTest::TearDown();
    }
    frmMain *main = nullptr;
};

TEST_F(MainBookCommands, OpenZevuShowsOneChooserAndBringsItBack)
{
    addBook("one.cb", book("One", 1, png(10, 10)));
    QAction *openZevu = main->controls().toolItem("tiOpen");
    ASSERT_TRUE(openZevu);
    openZevu->trigger();
    frmOpenZevu *chooser = frmOpenZevu::existing();
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->lstBooks()->topLevelItemCount(), 1);

    // Already open: the same window, its list unchanged.
    addBook("two.cb", book("Two", 1, png(10, 10)));
    chooser->hide();
    openZevu->trigger();
    EXPECT_EQ(frmOpenZevu::existing(), chooser);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->lstBooks()->topLevelItemCount(), 1);
}

TEST_F(MainBookCommands, MakeABookShowsOneMaker)
{
    QAction *makeBook = main->menuItem("mnuZevu");
    ASSERT_TRUE(makeBook);
    EXPECT_EQ(makeBook->text(), "Make a book");
    makeBook->trigger();
    frmMakeZevu *maker = frmMakeZevu::existing();
    ASSERT_TRUE(maker);
    EXPECT_TRUE(maker->isVisible());
    maker->txtName()->setText("Kept");
    makeBook->trigger();
    EXPECT_EQ(frmMakeZevu::existing(), maker);
    EXPECT_EQ(maker->txtName()->text(), "Kept");
}

TEST_F(MainBookCommands, ImportTellsWhatHappenedOnTheStatusLine)
{
    const QString source = dir.write("downloads/Farm.cb", book("Farm", 2, png(10, 10)));
    dialogs.openAnswers = {{source}};
    main->doImportZevu();
    EXPECT_EQ(main->txtStatus->text(), "Imported Farm.cb");
    EXPECT_EQ(main->lastDir, dir.filePath("downloads"));
    EXPECT_EQ(dialogs.openRequests.last().initialFolder, "");

    // The next import starts in the folder of the last one.
    main->doImportZevu(); // cancelled
    EXPECT_EQ(dialogs.openRequests.last().initialFolder, dir.filePath("downloads"));
    EXPECT_EQ(main->txtStatus->text(), "Imported Farm.cb");

    main->doOpen();
    EXPECT_EQ(frmOpenZevu::existing()->lstBooks()->topLevelItemCount(), 1);
}

TEST_F(MainBookCommands, SaveAndPrintWithNoPageShownDoNothing)
{
    main->doSave();
    main->doPrint();
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
    EXPECT_EQ(dialogs.printDialogs, 0);
}
