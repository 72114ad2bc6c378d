/*
 * Drives the language chooser through the running program and its main window. SetUp builds a
 * language file whose German group covers a few keys and whose English group is exported from the
 * live windows. Tests open the chooser only through openFromMain, which goes through the main
 * menu's handler. They pick entries through choose, which emits activated as a user's pick would.
 * Each test then checks what picking, typing, Return, OK or destroying the chooser did to
 * captions, stored preferences and modLanguages state. It reads the fixture's download counters,
 * message box texts and opened URLs after the step under test.
 */
#include "StartupFixture.h"
#include "frmMain.h"
#include "modMainForm.h"
#include "WholeFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {
// Template lines "<KEY>text</KEY>" with every text given a prefix.
QString prefixed(const QString &lines, const QString &prefix)
{
    // The regular expression replace works in place, so the input is copied first.
    QString out = lines;
    // Multiline makes ^ and $ match at each line, so every "<KEY>text</KEY>" line is changed on
    // its own. Lines without that shape, such as an empty last line, stay as they are.
    static const QRegularExpression text(QStringLiteral("^(<[^>]+>)(.*)(</[^>]+>)$"),
                                         QRegularExpression::MultilineOption);
    // Groups 1 and 3 put the tags back, and the prefix goes before the text: "<A>Hi</A>" with "T:"
    // becomes "<A>T:Hi</A>".
    return out.replace(text, QStringLiteral("\\1") + prefix + QStringLiteral("\\2\\3"));
}
} // namespace

// The program running with its main window, the chooser opened
// from its Change Language item; the language file's English group is the
// windows' own export, as translators get it.
class LanguageChooser : public ShellRun {
protected:
    void SetUp() override
    {
        ShellRun::SetUp();
        // The hook is set before eventAppOpen, so the main window is reached through it from
        // startup on.
        modStartup::mainWindow = []() -> QWidget * { return frmMain::instance(); };
        modMorvane::eventAppOpen();
        QWidget *main = modStartup::mainWindow();
        // The English group is taken from the windows' own export, so it holds exactly the keys
        // they read.
        const QString english = modLanguages::getLangXML(main, "FRMMAIN")
            + modLanguages::getLangXML(frmAbout::instance(), "FRMABOUT");
        // About was made only for its export; it is closed and settled so the tests start without
        // it.
        frmAbout::existing()->close();
        settle();
        // The German texts include the chooser's own OK and caption keys, so a choice visibly
        // re-captions the chooser.
        QString file = languageFile(
            "<FRMMAIN_MNULANGUAGES>Sprachen</FRMMAIN_MNULANGUAGES>\n"
            "<FRMMAIN_MNUCHANGELANGUAGES>Sprache wechseln</FRMMAIN_MNUCHANGELANGUAGES>\n"
            "<FRMMAIN_TIBACK>Zurueck</FRMMAIN_TIBACK>\n"
            "<FRMABOUT_LBLVERSION>Fassung:</FRMABOUT_LBLVERSION>\n"
            "<FRMLANGS_CMDOK>Gut</FRMLANGS_CMDOK>\n<FRMLANGS_CAPTION>Sprachen</FRMLANGS_CAPTION>\n");
        // The template's English group is empty. If that exact text were missing, replace would
        // change nothing and English would have no texts to switch back to.
        file.replace("<TRANSLATION_ITEMS>\n</TRANSLATION_ITEMS>",
                     "<TRANSLATION_ITEMS>\n" + english
                         + "<FRMLANGS_CMDOK>OK</FRMLANGS_CMDOK>\n<FRMLANGS_CAPTION>Languages</FRMLANGS_CAPTION>\n"
                           "</TRANSLATION_ITEMS>");
        // The file is written before ListLangs, so German is listed. LoadLang then applies the
        // current language from that file.
        writeProductLanguage(file);
        modLanguages::aLangList = modLanguages::ListLangs();
        modLanguages::LoadLang(modLanguages::strLang);
    }

    // Opened as the main window's Change Language item does.
    frmLangs *openFromMain()
    {
        // The same handler the menu item uses, so the chooser knows it was called from the main
        // window.
        modMainForm::handleMenuGlobal("mnuChangeLanguages");
        return frmLangs::existing();
    }
    static QString mainText(const char *item)
    {
        return frmMain::existing()->menuItem(QString::fromLatin1(item))->text();
    }
    static QString backButton()
    {
        return ControlRegistry::of(frmMain::existing()).toolItem("tiBack")->text();
    }
    void choose(frmLangs *chooser, const QString &name)
    {
        // findText needs an exact match, and -1 fails the ASSERT. The ASSERT returns only from
        // choose, not from the calling test.
        const int row = chooser->cmbLang->findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        chooser->cmbLang->setCurrentIndex(row);
        // setCurrentIndex alone does not emit activated, which only a user's pick raises, so it is
        // emitted by hand.
        emit chooser->cmbLang->activated(row);
    }
};

TEST_F(LanguageChooser, OpensWithoutDownloadsAndAChoiceReCaptionsItselfTheCallerAndLaterWindows)
{
    frmLangs *chooser = openFromMain();
    // Opening the chooser fetches nothing; only a choice does.
    EXPECT_EQ(downloads.creates, 0);
    EXPECT_EQ(chooser->cmbLang->currentText(), "English - English");
    // Two entries: English and the German group of the written file.
    EXPECT_EQ(chooser->cmbLang->count(), 2);
    EXPECT_EQ(chooser->txtProgramName->text(), "ZVK Zirudave Zevu");
    EXPECT_EQ(chooser->lblSource->text(), "Translation Source: Human");

    choose(chooser, "German - Deutsch");
    EXPECT_EQ(downloads.creates, 1);
    EXPECT_EQ(mainText("mnuChangeLanguages"), "Sprache wechseln");
    EXPECT_EQ(backButton(), "Zurueck");
    EXPECT_EQ(chooser->cmdOK->text(), "Gut");
    EXPECT_EQ(chooser->windowTitle(), "Sprachen");
    EXPECT_EQ(chooser->lblSource->text(), "Translation Source: Computer");
    EXPECT_EQ(frmAbout::instance()->lblVersion->text(), "Fassung:");
    // Applied, not yet chosen.
    EXPECT_EQ(modLanguages::strLang, "English - English");
    EXPECT_EQ(pref("Language"), "<none>");

    // About is closed first, so the check below reads a freshly made About and shows that later
    // windows take the current language.
    frmAbout::existing()->close();
    settle();
    choose(chooser, "English - English");
    EXPECT_EQ(downloads.creates, 1); // English needs no files
    EXPECT_EQ(mainText("mnuChangeLanguages"), "Change Language");
    EXPECT_EQ(backButton(), "Back");
    EXPECT_EQ(chooser->cmdOK->text(), "OK");
    EXPECT_EQ(frmAbout::instance()->lblVersion->text(), "Version:");
}

TEST_F(LanguageChooser, DestroyingTheChooserWhileANameIsTypedAppliesNothing)
{
    frmLangs *chooser = openFromMain();
    const QString caption = mainText("mnuChangeLanguages");
    // The field holds focus and a typed name, so destroying the chooser takes the focus from it.
    // That must neither fetch nor re-caption the main window.
    chooser->activateWindow();
    chooser->cmbLang->lineEdit()->setFocus();
    chooser->cmbLang->setEditText("German - Deutsch");
    settle();
    delete chooser;
    settle();
    EXPECT_EQ(downloads.creates, 0);
    EXPECT_EQ(mainText("mnuChangeLanguages"), caption);
}

TEST_F(LanguageChooser, OkFromTheMainWindowStoresTheChoiceAndOnlyCloses)
{
    frmLangs *chooser = openFromMain();
    choose(chooser, "German - Deutsch");
    chooser->cmdOK->click();
    settle();
    EXPECT_FALSE(frmLangs::existing());
    EXPECT_EQ(pref("Language"), "German - Deutsch");
    EXPECT_EQ(pref("ChoseLang"), "True");
    EXPECT_EQ(modLanguages::strLang, "German - Deutsch");
    EXPECT_TRUE(modLanguages::frmCallingName.isEmpty());
    EXPECT_FALSE(frmSplash::existing());
}

static void pressReturn(QWidget *field)
{
    // Sent straight to the line edit, as a real Return press would arrive.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &press);
}

TEST_F(LanguageChooser, ReturnInTheFieldConfirmsOnlyAListedName)
{
    frmLangs *chooser = openFromMain();
    QLineEdit *edit = chooser->cmbLang->lineEdit();
    // A partial name: Return keeps the chooser open and stores nothing. The full listed name then
    // closes it, stores it, and fetches once.
    edit->setText("Germ");
    pressReturn(edit);
    settle();
    EXPECT_TRUE(frmLangs::existing());
    EXPECT_EQ(pref("Language"), "<none>");

    edit->setText("German - Deutsch");
    pressReturn(edit);
    settle();
    EXPECT_FALSE(frmLangs::existing());
    EXPECT_EQ(pref("Language"), "German - Deutsch");
    EXPECT_EQ(downloads.creates, 1);
}

TEST_F(LanguageChooser, TypingAppliesOnlyAListedNameOnceItIsFinished)
{
    frmLangs *chooser = openFromMain();
    QLineEdit *edit = chooser->cmbLang->lineEdit();
    edit->setText("Germ");
    // OK is enabled only while the field holds a listed name.
    EXPECT_FALSE(chooser->cmdOK->isEnabled());
    emit edit->editingFinished();
    EXPECT_EQ(downloads.creates, 0);
    // The existing comment holds even though OK is enabled by no listed name here: the click
    // stores nothing.
    chooser->cmdOK->click(); // an unlisted name is never stored
    EXPECT_EQ(pref("Language"), "<none>");

    edit->setText("German - Deutsch");
    EXPECT_EQ(downloads.creates, 0); // not on each keystroke
    EXPECT_TRUE(chooser->cmdOK->isEnabled());
    emit edit->editingFinished();
    // A second editingFinished for the same name applies nothing more, so creates stays at 1.
    emit edit->editingFinished();
    EXPECT_EQ(downloads.creates, 1);
    EXPECT_EQ(backButton(), "Zurueck");
}

TEST_F(LanguageChooser, DeveloperButtonsShowOnlyWithTheMarkerInTheConfigurationFolder)
{
    EXPECT_FALSE(openFromMain()->PushButton1->isVisibleTo(frmLangs::existing()));
    frmLangs::existing()->close();
    settle();

    // The marker's location under the configuration folder is checked before a file is written
    // there.
    EXPECT_EQ(frmLangs::developerMarker(), dir.filePath("Config/ZVK Zirudave Zevu/morvaneadmin.txt"));
    // The marker's body is empty; its presence alone shows the developer buttons.
    dir.write("Config/ZVK Zirudave Zevu/morvaneadmin.txt", "");
    frmLangs *chooser = openFromMain();
    EXPECT_TRUE(chooser->PushButton1->isVisibleTo(chooser));
    EXPECT_TRUE(chooser->PushButton2->isVisibleTo(chooser));

    chooser->PushButton2->click();
    const QString list = dir.filePath("AppData/ZVK Zirudave Zevu/langs.txt");
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // PushButton2 writes one listed name per line, each ended by a newline, and opens the file as
    // a local file URL.
    EXPECT_EQ(file.readAll(), "English - English\nGerman - Deutsch\n");
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(list).toString()});
}

TEST_F(LanguageChooser, VersionCheckComparesNumbersAndSendsTheVersionEncoded)
{
    // By these cases, only a reply of the form "version|notes" counts. "2.0" without "|", a
    // one-part "2", "2.x", a leading space and a held "0" all give false. Parts compare as
    // numbers, so 1.10 is newer than 1.9 and 2.0 is newer than 1.9.9.
    struct Case {
        const char *reply, *held;
        bool newer;
    } cases[] = {
        {"2.0|notes", "1.9", true},   {"1.10|", "1.9", true},     {"1.9|", "1.9", false},
        {"1.5|", "2.0", false},       {"2.0", "1.9", false},      {"2|", "1.9", false},
        {"2.x|", "1.9", false},       {"2.0|", "0", false},       {"Connection Error", "1.9", false},
        {"3.1.7|", "3.0", true},      {" 2.0|", "1.9", false},    {"2.0|", "1.9.9", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frmLangs::isNewerVersion(c.reply, c.held), c.newer) << c.reply << " vs " << c.held;

    frmLangs *chooser = openFromMain();
    // The "&" and "=" in the held version must be percent-encoded into the query, giving
    // "1.9%26x%3D1", so they cannot start another parameter.
    modLanguages::langVersion = "1.9&x=1";
    downloads.reply = "2.0|";
    chooser->newLangVersion();
    EXPECT_EQ(downloads.fetched.last(),
              "https://translate.example/checkvers.asp?doc_id=101&vers=1.9%26x%3D1");
}

TEST_F(LanguageChooser, UpdatesReportNoneOrTheNewVersionAndTheTranslationLinkOpens)
{
    frmLangs *chooser = openFromMain();
    // No newer version, or a check that could not reach the service.
    struct Case {
        const char *reply;
        bool failed;
        const char *shown;
    } cases[] = {
        {"1.0|", false, "No updates available."},
        {"<html>Not found</html>", false, "No updates available."},
        {"Connection Error", true, "Connection Error"},
        {"Connection Error - Too many redirects", true, "Connection Error - Too many redirects"},
        {"Authentication Required", true, "Authentication Required"},
    };
    for (const Case &c : cases) {
        boxes.texts.clear();
        downloads.reply = c.reply;
        downloads.replyFailed = c.failed;
        chooser->cmdUpdates->click();
        EXPECT_EQ(boxes.texts, QStringList{c.shown}) << c.reply;
    }
    // No case in the table attempted an update.
    EXPECT_EQ(downloads.updates, 0);
    // Cleared so the replies below count as reachable.
    downloads.replyFailed = false;

    boxes.texts.clear();
    downloads.reply = "2.0|";
    // With a newer version, a failed update shows no message, and a successful one shows the
    // updated message. That makes the two updates counted below.
    downloads.updateResult = false;
    chooser->cmdUpdates->click();
    EXPECT_TRUE(boxes.texts.isEmpty());

    downloads.updateResult = true;
    chooser->cmdUpdates->click();
    EXPECT_EQ(boxes.texts, QStringList{"The language file has been updated with version 1.9."});
    EXPECT_EQ(downloads.updates, 2);

    chooser->cmdTrans->click();
    EXPECT_EQ(opened, QStringList{"https://translate.example/addtrans.asp?doc_id=101"});
}

TEST_F(LanguageChooser, EveryWindowsExportHoldsTheKeysItsTranslationReads)
{
    // For each window: export its texts, prefix every text with "T:", load that as German,
    // translate, and export again. Each line must come back prefixed, except the keys the window
    // sets again itself after a translation.
    struct Case {
        const char *key;
        QWidget *(*window)();
        QStringList runTimeKeys; // texts the window puts back after a translation
    } cases[] = {
        {"FRMAGREEMENT", [] { return static_cast<QWidget *>(frmAgreement::instance()); }, {}},
        {"FRMLANGS", [] { return static_cast<QWidget *>(frmLangs::instance()); }, {}},
        {"FRMABOUT", [] { return static_cast<QWidget *>(frmAbout::instance()); }, {}},
        {"FRMHELP", [] { return static_cast<QWidget *>(frmHelp::instance()); }, {}},
        {"FRMMAIN", [] { return modStartup::mainWindow(); },
         {"FRMMAIN_CAPTION", "FRMMAIN_GRPCONTROLS", "FRMMAIN_TXTSONG", "FRMMAIN_TXTSTATUS",
          "FRMMAIN_TBWEBSITE", "FRMMAIN_TBWEBSITE0"}},
    };
    for (const Case &c : cases) {
        QWidget *window = c.window();
        const QString exported = modLanguages::getLangXML(window, c.key);
        // The export must begin with the window's caption key, for example "<FRMMAIN_CAPTION>".
        ASSERT_TRUE(exported.startsWith(QStringLiteral("<%1_CAPTION>").arg(c.key))) << c.key;
        writeProductLanguage(languageFile(prefixed(exported, "T:")));
        modLanguages::LoadLang("German - Deutsch");
        modLanguages::translateForm(window, c.key);

        const QStringList before = exported.split('\n');
        const QStringList after = modLanguages::getLangXML(window, c.key).split('\n');
        // Equal line counts show the translation neither dropped nor added keys.
        ASSERT_EQ(after.size(), before.size()) << c.key;
        for (qsizetype i = 0; i < before.size(); ++i) {
            // From "<FRMMAIN_CAPTION>Main" the part before the first ">" is "<FRMMAIN_CAPTION",
            // and mid(1) drops the "<".
            const QString key = before[i].section('>', 0, 0).mid(1);
            const bool kept = c.runTimeKeys.contains(key);
            EXPECT_EQ(after[i], kept ? before[i] : prefixed(before[i], "T:")) << c.key;
        }
    }
}

// A name stored with the "*" of the built-in list (or in another letter case)
// is the listed language once the file's list, without "*", is offered.
TEST_F(LanguageChooser, OkIsOfferedForTheStoredNameAsTheLoaderMatchesIt)
{
    struct Case {
        const char *stored;
        bool builtInList;
        bool okEnabled;
    } cases[] = {
        {"German - Deutsch*", false, true}, {"german - deutsch", false, true},
        {"German - Deutsch", false, true},  {"German - Deutsch", true, true},
        {"German - Deutsch*", true, true},  {"Germ", false, false},
        {"French - Français*", false, false},
    };
    // The file's list is kept because each case overwrites aLangList.
    const QStringList fileList = modLanguages::aLangList;
    for (const Case &c : cases) {
        modLanguages::aLangList = c.builtInList ? modLanguages::builtInLanguageNames() : fileList;
        // strLang is set before opening, because the chooser judges OK from the stored name it
        // finds at opening.
        modLanguages::strLang = QString::fromUtf8(c.stored);
        frmLangs *chooser = openFromMain();
        EXPECT_EQ(chooser->cmdOK->isEnabled(), c.okEnabled) << c.stored;
        // Closed and settled so the next openFromMain gives a new chooser that reads the next
        // case's name.
        chooser->close();
        settle();
    }
}

// A chosen language whose files did not come: said once when a fetch failed,
// and OK keeps the language actually shown.
TEST_F(LanguageChooser, ALanguageThatCouldNotBeFetchedIsNotKept)
{
    struct Case {
        const char *what;
        bool haveFile;    // "Localization.xml" holds German
        bool fetched;     // every fetch that was made stored its file
        QStringList said;
        const char *kept; // what OK stores
    } cases[] = {
        {"fetch failed", false, false,
         {"\"German - Deutsch\" could not be downloaded.  The language stays \"English - English\"."},
         "English - English"},
        {"download declined", false, true, {}, "English - English"},
        {"help fetch failed, language there", true, false,
         {"Some files of \"German - Deutsch\" could not be downloaded."}, "German - Deutsch*"},
    };
    const QString file = dir.filePath("SharedData/ZVK Zirudave Zevu/Localization.xml");
    // The file's bytes are kept once, so cases that need the German group can write it back. An
    // unreadable file gives empty bytes.
    const QByteArray languages = WholeFile::read(file).value_or(QByteArray());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.haveFile)
            dir.write("SharedData/ZVK Zirudave Zevu/Localization.xml", languages);
        else
            QFile::remove(file);
        // Each case starts from English and the built-in list, with fresh modLanguages state and
        // messages.
        modLanguages::resetState();
        modLanguages::setMessages();
        modLanguages::strLang = "English - English";
        modLanguages::aLangList = modLanguages::builtInLanguageNames();
        // Whether each fetch stores its file.
        downloads.createResult = c.fetched;
        boxes.texts.clear();
        frmLangs *chooser = openFromMain();
        // The download's question takes the focus from the name field while
        // the language is being applied: that must not apply it a second time.
        downloads.creates = 0;
        // Fires editingFinished inside the fetch, as focus loss to the download's question would.
        downloads.duringCreate = [chooser] { emit chooser->cmbLang->lineEdit()->editingFinished(); };
        choose(chooser, "German - Deutsch*");
        downloads.duringCreate = nullptr;
        emit chooser->cmbLang->lineEdit()->editingFinished(); // leaving the field applies nothing more
        // One fetch in all, whether editingFinished came during the fetch or after it.
        EXPECT_EQ(downloads.creates, 1);
        EXPECT_EQ(boxes.texts, c.said);
        EXPECT_EQ(chooser->cmbLang->currentText(), c.kept);
        // The main window's caption is German only when the file holds German.
        EXPECT_EQ(mainText("mnuChangeLanguages"), c.haveFile ? "Sprache wechseln" : "&Change Language");
        // OK stores what the field shows. When the help fetch failed but the language was there,
        // that is the listed "German - Deutsch*".
        chooser->cmdOK->click();
        settle();
        EXPECT_EQ(pref("Language"), c.kept);
        EXPECT_EQ(modLanguages::strLang, c.kept);
    }
}

// The panel title and the song label are set while the program runs; a
// change of language gives them the new language's texts, whatever panel and
// song are shown.
TEST_F(LanguageChooser, AChangeOfLanguageReCaptionsTheShownPanelAndTheSongLabel)
{
    // The German group gives the panel titles, the mute label and the main window's group and song
    // keys.
    writeProductLanguage(languageFile(
        "<MSG_COLORS>Farben</MSG_COLORS>\n<MSG_STAMPS>Stempel</MSG_STAMPS>\n"
        "<MSG_BRUSHSIZES>Pinsel</MSG_BRUSHSIZES>\n<MSG_SONGS>Lieder</MSG_SONGS>\n"
        "<MSG_MUTE>Stumm</MSG_MUTE>\n<FRMMAIN_GRPCONTROLS>Paletten</FRMMAIN_GRPCONTROLS>\n"
        "<FRMMAIN_TXTSONG>Keins</FRMMAIN_TXTSONG>\n"));
    struct Case {
        const char *panel;
        int song; // 0: mute, whose label is translated; a song's title never is
        const char *german, *english; // the panel's title
    } cases[] = {
        {"Colors", 0, "Farben", "Colors"},
        {"Stamps", 0, "Stempel", "Stamps"},
        {"Crayon", 1, "Pinsel", "Brush Sizes"},
        {"Songs", 0, "Lieder", "Songs"},
    };
    frmMain *main = frmMain::existing();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.panel);
        // Panel and song are set before choosing, so the language change has to re-caption what is
        // on screen. The song title is read first, because a song's title must come back
        // unchanged.
        main->showControls(c.panel);
        main->changeSong(c.song);
        const QString songTitle = main->txtSong->text();
        frmLangs *chooser = openFromMain();
        choose(chooser, "German - Deutsch");
        // The Crayon panel's title is the brush sizes message: "Pinsel" in German, "Brush Sizes"
        // in English.
        EXPECT_EQ(main->grpControls->title(), c.german);
        EXPECT_EQ(main->txtSong->text(), c.song ? songTitle : "Stumm");
        choose(chooser, "English - English");
        EXPECT_EQ(main->grpControls->title(), c.english);
        EXPECT_EQ(main->txtSong->text(), c.song ? songTitle : "Mute");
        chooser->close();
        settle();
    }
}
