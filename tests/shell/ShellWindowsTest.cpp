/*
 * Checks the program's other windows once startup has run: About, Help and its viewer, the
 * translation template written to disk, the product's message table and stamp slots, and the
 * agreement window's layout. Tests read their results from the fixture's recorders of opened URLs,
 * message box texts and download counters, and from files under the test folder. useGerman only
 * writes the file and lists it; loading the language is left to each test.
 */
#include "StartupFixture.h"
#include "WholeFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

// The windows opened once the program runs: services prepared, answers given.
class ShellWindows : public ShellRun {
protected:
    void SetUp() override
    {
        ShellRun::SetUp();
        modMorvane::eventAppOpen();
    }
    void useGerman(const QString &items)
    {
        writeProductLanguage(languageFile(items));
        // Re-listed so German is among the languages LoadLang can find.
        modLanguages::aLangList = modLanguages::ListLangs();
    }
};

TEST_F(ShellWindows, AboutShowsTheBrandingAndVersionAndOpensTheWebsite)
{
    frmAbout *about = frmAbout::instance();
    EXPECT_EQ(about->windowTitle(), "ZVK Zirudave Zevu");
    EXPECT_EQ(about->txtProgramName->text(), "ZVK Zirudave Zevu");
    EXPECT_EQ(about->txtVersion->text(), "1.0");
    EXPECT_EQ(about->txtOwner->text(), "Morvane Software");
    EXPECT_EQ(about->txtWebsite->text(), modMorvane::mvWebsiteCaption);
    // instance() hands back the window already open, not a second one.
    EXPECT_EQ(frmAbout::instance(), about); // a second About: the same window

    about->txtWebsite_MouseDown();
    EXPECT_EQ(opened, QStringList{modMorvane::mvWebsiteURL});

    // With a language of the maker's own site the page opens translated.
    modLanguages::strLangShort = "de";
    about->txtWebsite_MouseDown();
    EXPECT_EQ(opened.last(), modMorvane::mvWebsiteURL + "#googtrans/en/de");

    // Closed, it is made afresh next time.
    about->close();
    settle();
    EXPECT_FALSE(frmAbout::existing());
}

TEST_F(ShellWindows, AboutTitleKeepsTheProgramNameWhenTheLanguageGivesOnlySpaces)
{
    // A caption of only spaces leaves the program name as the title. The owner label takes its
    // German text, and the version label, absent from the group, keeps its English text.
    useGerman("<FRMABOUT_CAPTION>   </FRMABOUT_CAPTION>\n<FRMABOUT_LBLOWNER>Besitzer:</FRMABOUT_LBLOWNER>\n");
    modLanguages::LoadLang("German - Deutsch");
    frmAbout *about = frmAbout::instance();
    EXPECT_EQ(about->windowTitle(), "ZVK Zirudave Zevu");
    EXPECT_EQ(about->lblOwner->text(), "Besitzer:");
    EXPECT_EQ(about->lblVersion->text(), "Version:");
}

TEST_F(ShellWindows, EnglishHelpShowsAtOnceAndLeavesTheDataFolderAlone)
{
    // Files that merely carry the old work file's name, in the per-user data
    // folder and in the program's own: a plain one and a link to another file.
    const QString notes = dir.write("notes.txt", "my notes");
    const QString plain = dir.write("AppData/ZVK Zirudave Zevu/temphelp.html", "not the help's");
    const QString link = dir.filePath("AppData/temphelp.html");
    // The link is made with ASSERT, so the test stops where symbolic links cannot be created.
    ASSERT_TRUE(QFile::link(notes, link));
    // The listing is taken before the help opens and compared after it closes, so any file written
    // or removed there shows.
    const QStringList before = QDir(dir.filePath("AppData")).entryList(QDir::AllEntries | QDir::System);

    frmHelp *help = frmHelp::instance();
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(downloads.helpDownloads, 0);
    EXPECT_EQ(help->windowTitle(), "Help");
    EXPECT_TRUE(help->HTMLViewer1->toPlainText().contains("Pick a colour."));
    EXPECT_EQ(frmHelp::instance(), help);
    help->close();
    settle();
    EXPECT_FALSE(frmHelp::existing());

    // Nothing written, through the link or beside it, and nothing removed.
    const auto read = [&](const char *path) {
        // A file that cannot be read compares as "<unreadable>" rather than as empty bytes.
        return WholeFile::read(dir.filePath(path)).value_or("<unreadable>");
    };
    EXPECT_EQ(read("notes.txt"), "my notes");
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), notes);
    EXPECT_EQ(read("AppData/ZVK Zirudave Zevu/temphelp.html"), "not the help's");
    EXPECT_EQ(QDir(dir.filePath("AppData")).entryList(QDir::AllEntries | QDir::System), before);
}

TEST_F(ShellWindows, HelpForAnotherLanguageAsksDownloadsAndFallsBackToEnglish)
{
    const QString german = "<?xml version=\"1.0\"?><LANGUAGE_GROUP><LANGUAGE_NAME>German - Deutsch"
                           "</LANGUAGE_NAME><TRANSLATION_ITEMS><h1>Malen</h1><p>Farbe waehlen.</p>"
                           "</TRANSLATION_ITEMS></LANGUAGE_GROUP>";
    // For German without a help file: the wait message always comes first. Cancel fetches nothing
    // and shows English. A failed fetch adds a second message and shows English. A stored German
    // file shows its text.
    struct Case {
        const char *what;
        MessageBoxes::Answer answer;
        QString stored; // what the download stores; empty: it fails
        int downloads;
        const char *shows;
        int messages;
    } cases[] = {
        {"cancelled", MessageBoxes::Answer::Cancel, {}, 0, "Pick a colour.", 1},
        {"failed", MessageBoxes::Answer::Ok, {}, 1, "Pick a colour.", 2},
        {"downloaded", MessageBoxes::Answer::Ok, german, 1, "Farbe waehlen.", 1},
    };
    for (const Case &c : cases) {
        // Removed each round, so every case must ask for the download again.
        QFile::remove(dir.filePath("SharedData/ZVK Zirudave Zevu/Help.xml"));
        modLanguages::strLang = "German - Deutsch";
        boxes.texts.clear();
        boxes.answer = c.answer;
        downloads.helpDownloads = 0;
        downloads.helpFile = c.stored;
        frmHelp *help = frmHelp::instance();
        EXPECT_EQ(boxes.texts.value(0), "Please wait while the help file is downloaded.  You will "
                                        "only have to do this once.") << c.what;
        EXPECT_EQ(boxes.texts.size(), c.messages) << c.what;
        EXPECT_EQ(downloads.helpDownloads, c.downloads) << c.what;
        EXPECT_TRUE(help->HTMLViewer1->toPlainText().contains(c.shows)) << c.what;
        help->close();
        settle();
    }
}

TEST_F(ShellWindows, HelpFileWithoutTheLanguageShowsTheEnglishHelp)
{
    // The help file holds only French, so English and German both show the built-in English help,
    // without a message.
    writeHelpFile("<LANGUAGE_GROUP><LANGUAGE_NAME>French - Francais</LANGUAGE_NAME>"
                  "<TRANSLATION_ITEMS><h1>Aide</h1></TRANSLATION_ITEMS></LANGUAGE_GROUP>");
    for (const char *language : {"English - English", "German - Deutsch"}) {
        modLanguages::strLang = language;
        frmHelp *help = frmHelp::instance();
        EXPECT_TRUE(boxes.texts.isEmpty()) << language;
        EXPECT_TRUE(help->HTMLViewer1->toPlainText().contains("Pick a colour.")) << language;
        help->close();
        settle();
    }
}

TEST_F(ShellWindows, HelpViewerFollowsOnlyPageAnchorsAndWebLinks)
{
    HelpViewer viewer;
    // The page holds a named anchor "Top%", which the encoded href "#Top%25" points to.
    viewer.setHtml("<a href='#Top%25'>x</a><img src='file:///etc/hostname'>"
                   "<a name='Top%'></a><p>end</p>");
    struct Case {
        // Only http and https links open outside the viewer. The page anchor, file, javascript,
        // mailto and relative links open nothing.
        const char *link;
        bool opens;
    } cases[] = {
        {"#Top%25", false},
        {"https://www.zirudave.example/help", true},
        {"http://www.zirudave.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"other.html", false},
    };
    for (const Case &c : cases) {
        opened.clear();
        viewer.follow(QUrl(QString::fromLatin1(c.link)));
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.link;
    }
}

TEST_F(ShellWindows, TemplateHoldsTheHeaderTheWindowsAndTheMessagesAndIsReplacedEachTime)
{
    // In the template the "&&" of the title is dropped, leaving "Main  more" with two spaces.
    modStartup::mainWindow()->setWindowTitle("Main && more");
    // The template goes to Translation31.txt under the per-user Files folder and is opened once
    // written. It holds a fixed header, the main window's keys and the product's message rows.
    ASSERT_TRUE(modProgramSpecific::makeLanguageFile());
    const QString path = modProgramSpecific::languageFilePath();
    EXPECT_EQ(path, dir.filePath("AppData/ZVK Zirudave Zevu/Files/Translation31.txt"));
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(path).toString()});

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n<LOCALIZATION_FILE_INFO>\n"
        "<LOCALIZATION_FILE_VERSION>1.0</LOCALIZATION_FILE_VERSION>\n</LOCALIZATION_FILE_INFO>\n"
        "<DESCRIPTION>This files containts translations for program components that are shared "
        "by all of our programs.</DESCRIPTION>\n"
        "<VARIABLES>Items in brackets like [ProgramName] are variable and should not be "
        "translated</VARIABLES>\n<VERSION_NOTES>1.0 Added English</VERSION_NOTES>\n"
        "<LANGUAGE_GROUP xml:lang=\"en\">\n<LANGUAGE_NAME>English</LANGUAGE_NAME>\n"
        "<TRANSLATION_ITEMS>\n"
        "<FRMMAIN_CAPTION>Main  more</FRMMAIN_CAPTION>\n<FRMMAIN_LBLSTATUS>Ready</FRMMAIN_LBLSTATUS>\n"
        "<FRMMAIN_MNULANGUAGES>Languages</FRMMAIN_MNULANGUAGES>\n"
        "<FRMMAIN_MNUCHANGELANGUAGES>Change Language</FRMMAIN_MNUCHANGELANGUAGES>\n"
        + modProgramSpecific::setMessagesLocal() + "</TRANSLATION_ITEMS>\n</LANGUAGE_GROUP>\n";
    EXPECT_EQ(text, expected);

    // A second call writes the file anew, never appending.
    ASSERT_TRUE(modProgramSpecific::makeLanguageFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
}

TEST(ProductProfile, TwentyMessagesInTheTableAndEmptyStampsBeforeTheMainWindow)
{
    // The message rows are the same on each call: 20 lines, from the mute row to the books row,
    // with no "|".
    const QString rows = modProgramSpecific::setMessagesLocal();
    EXPECT_EQ(rows, modProgramSpecific::setMessagesLocal());
    EXPECT_EQ(rows.count('\n'), 20);
    EXPECT_TRUE(rows.startsWith("<MSG_MUTE>Mute</MSG_MUTE>\n"));
    EXPECT_TRUE(rows.endsWith("<MSG_BOOKS>Books</MSG_BOOKS>\n"));
    EXPECT_FALSE(rows.contains('|'));

    modLanguages::resetState();
    // The hook adds the product's rows to the shared ones, so both MSG_CANCEL and MSG_NOTHUMB have
    // captions. Hook and state are cleared afterwards because they are globals later tests read.
    modLanguages::setMessagesLocalHook = modProgramSpecific::setMessagesLocal;
    modLanguages::setMessages();
    EXPECT_EQ(modLanguages::getCaption("MSG_CANCEL"), "Cancel");
    EXPECT_EQ(modLanguages::getCaption("MSG_NOTHUMB"), "Thumbnail file not found");
    modLanguages::setMessagesLocalHook = nullptr;
    modLanguages::resetState();

    // After a reset every stamp, mask and thumbnail slot is null and the current stamp is 0.
    modProgramSpecific::resetStamps();
    for (int i = 0; i < modProgramSpecific::kStampSlots; ++i)
        EXPECT_TRUE(!modProgramSpecific::pStamps[i] && !modProgramSpecific::pMasks[i]
                    && !modProgramSpecific::pThumbs[i]);
    EXPECT_EQ(modProgramSpecific::iStamp, 0);
}

TEST_F(ShellWindows, AgreementTextFollowsTheWindowAndNothingHidesBehindIt)
{
    frmAgreement *agreement = frmAgreement::instance();
    agreement->show();
    // Checked at the design size and at a larger and a smaller one, so the layout follows every
    // resize.
    for (const QSize size : {QSize(541, 417), QSize(800, 700), QSize(400, 300)}) {
        agreement->resize(size);
        settle();
        const QRect text = agreement->txtEULA->geometry();
        EXPECT_EQ(text.left(), 20);
        // QRect::right() is left + width − 1, so width() − 21 leaves 20 free pixels on the right.
        // For a 541-wide window that is 520, matching the 20 on the left.
        EXPECT_EQ(text.right(), agreement->width() - 21) << size.width();
        EXPECT_LT(text.bottom(), agreement->chkUser->y()) << size.height();
        EXPECT_LT(agreement->chkUser->geometry().bottom(), agreement->cmdNext->y());
        EXPECT_EQ(agreement->cmdNext->geometry().right(), agreement->width() - 21);
        // Next must end inside the window and below the checkbox, which itself stays below the
        // text.
        EXPECT_LE(agreement->cmdNext->geometry().bottom(), agreement->height());
    }
}
