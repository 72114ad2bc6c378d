#include "BookWindowsFixture.h"
#include "PngBytes.h"
#include "BookThumbnail.h"
#include "frmMakeZevu.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace {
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
        for (int i = 0; i < 3; ++i)
            pages.append(dir.write(QStringLiteral("farm animals/p%1.png").arg(i), png(30 + i, 20)));
        thumb = dir.write("thumbs/cover.png", png(64, 48, 0xFFFF0000));
    }
    void TearDown() override
    {
        if (frmMakeZevu *w = frmMakeZevu::existing())
            delete w;
        BookWindowsTest::TearDown();
    }
    // Chooses the pages and the thumbnail through the window's own buttons.
    frmMakeZevu &filledMaker()
    {
        frmMakeZevu &w = frmMakeZevu::instance();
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
    EXPECT_EQ(asked.initialFolder, "");

    // Cancelled dialogs leave everything as it was.
    w.PushButton1_Action();
    w.PushButton2_Action();
    EXPECT_EQ(listed(w), pages);
    EXPECT_EQ(w.txtName()->text(), "FarmAnimals");
    EXPECT_EQ(w.txtThumb()->text(), "");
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
    dialogs.saveAnswer = dir.filePath("out/farm"); // the ".cb" is added
    QDir().mkpath(dir.filePath("out"));
    w.cmbCompress_Action();

    const SaveFileRequest &asked = dialogs.saveRequests.last();
    EXPECT_EQ(asked.title, "Save As");
    EXPECT_EQ(asked.prompt, "Save As");
    EXPECT_EQ(asked.typeName, "Zirudave Zevu");
    EXPECT_EQ(asked.extension, ".cb");
    EXPECT_EQ(asked.suggestedName, "Farm Animals");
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
        EXPECT_EQ(QImage::fromData(header->thumbnail).size(), QSize(100, 66));
        EXPECT_EQ(w.txtStatus()->text(), "Saved " + dir.filePath("book.cb"));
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
        dir.write("target.cb", before);
        frmMakeZevu &w = filledMaker();
        w.txtStatus()->setText("before");
        dialogs.saveRequests.clear();
        boxes.shown.clear();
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
        dir.write("farm animals/p1.png", png(31, 20));
    }
}

TEST_F(BookMaker, SuggestedFileNameStaysInTheChosenFolder)
{
    frmMakeZevu &w = filledMaker();
    w.txtName()->setText("../up/and\\away");
    w.cmbCompress_Action();
    EXPECT_EQ(dialogs.saveRequests.last().suggestedName, "..upandaway");
}

TEST_F(BookMaker, ClosingDiscardsTheForm)
{
    frmMakeZevu *w = &filledMaker();
    EXPECT_EQ(&frmMakeZevu::instance(), w);
    w->show();
    w->close();
    EXPECT_EQ(frmMakeZevu::existing(), nullptr);
    flushDeletes();
    frmMakeZevu &fresh = frmMakeZevu::instance();
    EXPECT_EQ(fresh.txtName()->text(), "ZevuName");
    EXPECT_EQ(fresh.txtThumb()->text(), "");
    EXPECT_EQ(fresh.FileList()->count(), 0);
    EXPECT_EQ(fresh.lastDir(), "");
}
