// The menu bar, the toolbar and the shell module: structure, dispatch by
// name, web links, the banner, and re-translation.
#include "BannerService.h"
#include "MenuBar1.h"
#include "Resources.h"
#include "MainWindowFixture.h"
#include "RecordingMessageBoxes.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {
// Checks the main window's command surfaces: the menu bar, the toolbar, the web-link buttons, the
// banner and re-translation. open() from the shared fixture builds a frmMain. The fixture's
// quitCodes and opened collect the quit codes and addresses that the commands produce. Tests find
// items by object name with the helpers names and toolbarNames. They drive items through trigger()
// or through the global click handler modMainForm::handleTbMainClickGlobal, then compare what was
// recorded. Module globals such as the modMorvane branding strings, modLanguages state and
// modBannerService::feed are set before open(), because the built window is expected to reflect
// them.
QStringList names(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *a : actions)
        result << ControlItems::itemName(a);
    return result;
}

// Unlike names(), this reads each toolbar action's raw objectName, so separators appear under
// their own names such as ToolItem1.
QStringList toolbarNames(const frmMain *w)
{
    QStringList result;
    for (const QAction *a : w->tbMain->actions())
        result << a->objectName();
    return result;
}

// The designed toolbar items in order. Branding can append tbWebsite0 and later buttons after
// ToolItem2, and an empty website caption removes tbWebsite from this list.
const QStringList designedToolbar{"tiBack",   "tiForward", "ToolItem1", "tiColors", "tiBucket",
                                  "tiCrayon", "tiStamps",  "tiSongs",   "ToolItem3", "tiClear",
                                  "tiOpen",   "tbWebsite", "ToolItem2"};
} // namespace

TEST_F(MainWindowTest, TheMenuBarIsBuiltInFullAndLosesItsFileMenuOnOpen)
{
    // Built alone, the bar holds all six menus with their items.
    std::unique_ptr<MenuBar1> bar(MenuBar1::instance());
    // Top-level entries are the menus' own actions, named through ControlItems::itemName, so each
    // menu appears under its menu name.
    EXPECT_EQ(names(bar->actions()),
              (QStringList{"FileMenu", "EditMenu", "mnuLanguages", "mnuTools", "mnuAbout",
                           "mnuHelp"}));
    // For each menu, the item names and the texts with their & accelerator marks. Separators read
    // as "-" and still carry names such as UntitledSeparator or UntitledMenu1, which later become
    // translation keys.
    const struct {
        const char *menu;
        QStringList items;
        QStringList texts;
    } menus[] = {
        {"FileMenu",
         {"FileOpenFile", "FileOpenZevu", "FileImport", "FileSave", "FilePrint",
          "UntitledSeparator", "FileQuit"},
         {"Open &File", "Open &Zevu", "Import Zevu", "&Save", "&Print", "-", "&Quit"}},
        {"EditMenu",
         {"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste", "EditClear",
          "UntitledMenu0", "EditSelectAll"},
         {"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"}},
        {"mnuLanguages", {"mnuChangeLanguages"}, {"&Change Language"}},
        {"mnuTools", {"mnuZevu"}, {"Make a book"}},
        {"mnuAbout", {"mnuAboutThis"}, {"&About this software"}},
        {"mnuHelp", {"mnuViewHelp"}, {"View &Help"}},
    };
    for (const auto &m : menus) {
        // topMenu finds a menu by name. ASSERT_NE ends the test rather than dereferencing a null
        // menu in the next lines.
        QMenu *menu = bar->topMenu(QString::fromLatin1(m.menu));
        ASSERT_NE(menu, nullptr) << m.menu;
        EXPECT_EQ(names(menu->actions()), m.items) << m.menu;
        QStringList texts;
        for (const QAction *a : menu->actions())
            texts << a->text();
        EXPECT_EQ(texts, m.texts) << m.menu;
    }
    // FileSave and mnuZevu expect an empty string, so they must carry no shortcut at all, not just
    // a different one.
    const struct {
        const char *item;
        const char *shortcut;
    } shortcuts[] = {{"FileQuit", "Ctrl+Q"}, {"EditUndo", "Ctrl+Z"},  {"EditCut", "Ctrl+X"},
                     {"EditCopy", "Ctrl+C"}, {"EditPaste", "Ctrl+V"}, {"EditSelectAll", "Ctrl+A"},
                     {"mnuViewHelp", "F1"},  {"FileSave", ""},        {"mnuZevu", ""}};
    for (const auto &s : shortcuts) {
        const QAction *item = bar->findChild<QAction *>(QString::fromLatin1(s.item));
        ASSERT_NE(item, nullptr) << s.item;
        EXPECT_EQ(item->shortcut().toString(), QString::fromLatin1(s.shortcut)) << s.item;
    }
    // Nothing serves the Edit menu: its items show disabled.
    for (const QAction *a : bar->topMenu("EditMenu")->actions())
        EXPECT_EQ(a->isEnabled(), a->isSeparator()) << a->objectName().toStdString();
    // The quit item quits as closing the window does.
    bar->findChild<QAction *>("FileQuit")->trigger();
    // Exactly one quit request, with code 0, is recorded for the trigger.
    EXPECT_EQ(quitCodes, QList<int>{0});
    // The stand-alone bar is destroyed here, before open() builds the window with its own bar.
    bar.reset();

    // Open, the window's bar has lost its File menu; doing it again changes nothing.
    frmMain *w = open();
    const QStringList afterOpen{"EditMenu", "mnuLanguages", "mnuTools", "mnuAbout", "mnuHelp"};
    EXPECT_EQ(names(w->menuBar()->actions()), afterOpen);
    // A second hideFileMenu call must find nothing more to remove, leaving the same five menus.
    modMainForm::hideFileMenu();
    EXPECT_EQ(names(w->menuBar()->actions()), afterOpen);
}

TEST_F(MainWindowTest, MenuItemsAreBoundToTheirHandlersByName)
{
    frmMain *w = open();
    const struct {
        const char *item;
        // A frmMain member pointer. nullptr means the name has no bound handler, as for EditUndo,
        // EditCopy, FileQuit and the top menu mnuHelp.
        frmMain::MenuHandler handler;
    } bindings[] = {
        {"mnuAboutThis", &frmMain::_mnuAboutThis_Action},
        {"mnuChangeLanguages", &frmMain::_mnuChangeLanguages_Action},
        {"mnuViewHelp", &frmMain::_mnuViewHelp_Action},
        {"FileOpenZevu", &frmMain::_FileOpenZevu_Action},
        {"FileOpenFile", &frmMain::_FileOpenFile_Action},
        {"FilePrint", &frmMain::_FilePrint_Action},
        {"FileSave", &frmMain::_FileSave_Action},
        {"mnuZevu", &frmMain::_mnuZevu_Action},
        {"FileImport", &frmMain::_FileImport_Action},
        {"Untitled", &frmMain::_Untitled_Action},
        {"EditUndo", nullptr},
        {"EditCopy", nullptr},
        {"FileQuit", nullptr},
        {"mnuHelp", nullptr},
    };
    for (const auto &b : bindings)
        EXPECT_EQ(w->menuHandler(QString::fromLatin1(b.item)), b.handler) << b.item;

    // The three shell items go to their windows by name.
    RecordingMessageBoxes boxes; // none expected: English help needs no download
    // strLang is set before any item is triggered, because the help window looks at the current
    // language when it opens.
    modLanguages::strLang = "English - English";
    w->menuItem("mnuAboutThis")->trigger();
    EXPECT_TRUE(frmAbout::existing() && frmAbout::existing()->isVisible());
    w->menuItem("mnuViewHelp")->trigger();
    EXPECT_TRUE(frmHelp::existing() && frmHelp::existing()->isVisible());
    w->menuItem("mnuChangeLanguages")->trigger();
    EXPECT_TRUE(frmLangs::existing() && frmLangs::existing()->isVisible());
    // Opening the language window records which form opened it, both by pointer and by the
    // upper-case name used as the key prefix in language files.
    EXPECT_EQ(modLanguages::frmCalling, w);
    EXPECT_EQ(modLanguages::frmCallingName, "FRMMAIN");
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(MainWindowTest, TheToolbarHoldsItsItemsAndDispatchesByName)
{
    frmMain *w = open();
    QStringList expected = designedToolbar;
    expected << "tbWebsite0"; // the product's one extra web link
    EXPECT_EQ(toolbarNames(w), expected);
    // Captions are shown under the icons.
    EXPECT_EQ(w->tbMain->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // ToolItem1 and ToolItem3 are separators whose text reads Untitled. ToolItem2 is an ordinary
    // item with an empty caption, so it is triggered below like the others.
    const struct {
        const char *name;
        const char *caption;
        bool separator;
    } items[] = {
        {"tiBack", "Back", false},         {"tiForward", "Forward", false},
        {"ToolItem1", "Untitled", true},   {"tiColors", "Colors", false},
        {"tiBucket", "Bucket", false},     {"tiCrayon", "Crayon", false},
        {"tiStamps", "Stamps", false},     {"tiSongs", "Songs", false},
        {"ToolItem3", "Untitled", true},   {"tiClear", "Clear", false},
        {"tiOpen", "Open Zevu", false},    {"tbWebsite", "www.zirudave.example", false},
        {"ToolItem2", "", false},          {"tbWebsite0", "books.zirudave.example", false},
    };
    for (const auto &i : items) {
        const QAction *item = w->tbMain->item(QString::fromLatin1(i.name));
        ASSERT_NE(item, nullptr) << i.name;
        EXPECT_EQ(item->text(), QString::fromUtf8(i.caption)) << i.name;
        EXPECT_EQ(item->isSeparator(), i.separator) << i.name;
    }

    // The tool items reach the window's commands; other names reach none.
    using modProgramSpecific::toolCommand;
    // toolCommand matches names exactly: tibucket, the empty name and the separators give nullptr.
    // tiSave, tiPrint and tiOpenFile still map to commands even though the toolbar holds no such
    // items.
    const struct {
        const char *name;
        modProgramSpecific::ToolCommand command;
    } commands[] = {
        {"tiColors", &frmMain::doColors}, {"tiBack", &frmMain::goBack},
        {"tiForward", &frmMain::goForward}, {"tiSave", &frmMain::doSave},
        {"tiPrint", &frmMain::doPrint},   {"tiOpen", &frmMain::doOpen},
        {"tiOpenFile", &frmMain::doOpenFile}, {"tiBucket", &frmMain::doBucket},
        {"tiCrayon", &frmMain::doCrayon}, {"tiStamps", &frmMain::doStamp},
        {"tiSongs", &frmMain::doSongs},   {"tiClear", &frmMain::doClear},
        {"ToolItem1", nullptr},           {"ToolItem2", nullptr},
        {"tibucket", nullptr},            {"", nullptr},
    };
    for (const auto &c : commands)
        EXPECT_EQ(toolCommand(QString::fromLatin1(c.name)), c.command) << c.name;

    // Every item's click goes by name; only the web links open anything.
    QStringList routes;
    // onRoute receives the handler name and the element index for each routed event. Only the
    // names are collected here.
    w->onRoute = [&](const QString &handler, int) { routes << handler; };
    // Separators are skipped, which leaves twelve of the fourteen actions to trigger.
    for (QAction *item : w->tbMain->actions())
        if (!item->isSeparator())
            item->trigger();
    // (a command may select a radio button, whose action is routed too)
    EXPECT_EQ(routes.count("tbMain_Action"), 12);
    // Of all the clicks, only tbWebsite and tbWebsite0 open addresses, in toolbar order.
    EXPECT_EQ(opened, (QStringList{"https://www.zirudave.example/",
                                   "https://books.zirudave.example/"}));
}

TEST_F(MainWindowTest, WebLinkButtonsFollowTheBranding)
{
    // Each case gives the branding strings and the expected outcome. Captions are trimmed, so
    // "One, Two " makes buttons One and Two, and a final comma in both lists adds no extra button.
    // In the seven-link case, buttons 0 to 6 are made, but only index 5 of the clicked names opens
    // an address, so tbWebsite6 opens nothing.
    const struct {
        const char *label;
        const char *caption, *websites, *urls;
        QStringList buttons;    // extra buttons made, with their captions
        QStringList clicks;     // names clicked
        QStringList opens;      // addresses opened by those clicks
    } cases[] = {
        {"two links with and without a final comma", "Site", "One, Two ", "https://a.example/1,https://a.example/2",
         {"tbWebsite0:One", "tbWebsite1:Two"}, {"tbWebsite0", "tbWebsite1"},
         {"https://a.example/1", "https://a.example/2"}},
        {"same lists with a final comma", "Site", "One, Two ,", "https://a.example/1,https://a.example/2,",
         {"tbWebsite0:One", "tbWebsite1:Two"}, {"tbWebsite1"}, {"https://a.example/2"}},
        {"an empty caption still opens its address", "Site", "A,,C", "https://a.example/a,https://a.example/b,https://a.example/c",
         {"tbWebsite0:A", "tbWebsite1:", "tbWebsite2:C"}, {"tbWebsite1"}, {"https://a.example/b"}},
        {"seven links: six are served, the seventh does nothing", "Site", "1,2,3,4,5,6,7",
         "https://a.example/1,https://a.example/2,https://a.example/3,https://a.example/4,https://a.example/5,https://a.example/6,https://a.example/7",
         {"tbWebsite0:1", "tbWebsite1:2", "tbWebsite2:3", "tbWebsite3:4", "tbWebsite4:5", "tbWebsite5:6", "tbWebsite6:7"},
         {"tbWebsite5", "tbWebsite6", "tbWebsite7", "tbWebsite05", "tbWebsite+1"}, {"https://a.example/6"}},
        {"missing and empty addresses open nothing", "Site", "A,B,C", "https://a.example/a,",
         {"tbWebsite0:A", "tbWebsite1:B", "tbWebsite2:C"}, {"tbWebsite1", "tbWebsite2", "tbWebsite0"},
         {"https://a.example/a"}},
        {"only captions: no extra buttons", "Site", "A,B", "", {}, {"tbWebsite0"}, {}},
        {"only addresses: no extra buttons", "Site", "", "https://a.example/a", {}, {"tbWebsite0"}, {}},
        {"other schemes are refused", "Site", "F,J", "file:///etc/passwd,javascript:alert(1)",
         {"tbWebsite0:F", "tbWebsite1:J"}, {"tbWebsite0", "tbWebsite1"}, {}},
    };
    // More from the cases: tbWebsite7, tbWebsite05 and tbWebsite+1 open nothing. A caption without
    // an address, or with an empty one, opens nothing. A captions list without an addresses list,
    // or the reverse, makes no buttons at all. file: and javascript: addresses open nothing.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        modMorvane::mvWebsiteCaption = QString::fromUtf8(c.caption);
        modMorvane::mvSecondaryWebsites = QString::fromUtf8(c.websites);
        modMorvane::mvSecondaryURLs = QString::fromUtf8(c.urls);
        // The parsed lists are emptied so nothing from the previous case carries into this open().
        modMorvane::mvAWebCaptions.clear();
        modMorvane::mvAWebUrls.clear();
        frmMain *w = open();
        QStringList buttons;
        // tbWebsite itself is left out, so only the buttons made from the lists are collected, as
        // name:caption.
        for (const QAction *a : w->tbMain->actions())
            if (a->objectName().startsWith("tbWebsite") && a->objectName() != "tbWebsite")
                buttons << a->objectName() + ":" + a->text();
        EXPECT_EQ(buttons, c.buttons);
        opened.clear();
        // Clicks go through the global handler by name, so names with no matching button can be
        // tried too.
        for (const QString &name : c.clicks)
            modMainForm::handleTbMainClickGlobal(name);
        EXPECT_EQ(opened, c.opens);
        // Each case deletes its window so the next open() builds from the new globals.
        delete w;
    }
}

TEST_F(MainWindowTest, WithoutAWebsiteCaptionTheButtonGoesAndLendsItsIcon)
{
    // The shipped pictures, so the website button has an icon to lend.
    Folders::instance().setResources(QCoreApplication::applicationDirPath() + "/../Resources");
    // With an empty caption, tbWebsite is removed and tbWebsite0 takes over its icon.
    modMorvane::mvWebsiteCaption.clear();
    frmMain *w = open();
    EXPECT_EQ(w->tbMain->item("tbWebsite"), nullptr);
    ASSERT_NE(w->tbMain->item("tbWebsite0"), nullptr);
    const QImage lent = w->tbMain->item("tbWebsite0")->icon().pixmap(32).toImage();
    ASSERT_FALSE(lent.isNull());
    // The lent icon must equal resource Res::v_1_03081 drawn at 32 pixels.
    EXPECT_EQ(lent, resourceIcon(&Res::v_1_03081).pixmap(32).toImage());
    // Thirteen actions: the twelve designed items other than tbWebsite, plus tbWebsite0.
    EXPECT_EQ(w->tbMain->actions().size(), 13);

    // Without an address the website button opens nothing; with one it
    // opens the address followed by the page-translation fragment.
    modMorvane::mvWebsiteURL.clear();
    // The handler still answers to tbWebsite by name even though the button is gone.
    modMainForm::handleTbMainClickGlobal("tbWebsite");
    EXPECT_TRUE(opened.isEmpty());
    modMorvane::mvWebsiteURL = "https://www.zirudave.example/";
    modMainForm::handleTbMainClickGlobal("tbWebsite");
    // The address gets modLanguages::googleLangString() appended after it.
    EXPECT_EQ(opened, QStringList{"https://www.zirudave.example/" + modLanguages::googleLangString()});
}

namespace {
// Banner feed with fixed answers. getBannerData returns feedReads, and loadBanner logs the current
// bannerIndex into shown. Rotation is on every 2 seconds, over three links of which the middle one
// uses javascript:.
class FakeBanner : public BannerService {
public:
    bool getBannerData() override { return feedReads; }
    void loadBanner() override { shown << bannerIndex; }
    bool bannerRotate() const override { return true; }
    int bannerRotateSeconds() const override { return 2; }
    // Three links give a last index of 2, where rotation wraps back to 0.
    int lastIndex() const override { return links.size() - 1; }
    // QStringList::value returns an empty string for an index out of range, so index 7 yields no
    // address.
    QString linkURL(int index) const override { return links.value(index); }
    bool feedReads = true;
    QStringList links{"https://ads.example/0", "javascript:alert(1)", "https://ads.example/2"};
    QList<int> shown;
};
} // namespace

TEST_F(MainWindowTest, TheBannerRotatesAndOpensOnlyWebLinks)
{
    auto *feed = new FakeBanner;
    // feed takes ownership of the object. The raw pointer is kept to read shown and to change
    // settings later in the test.
    modBannerService::feed.reset(feed);
    modMorvane::mvBanner = true;
    frmMain *w = open();
    EXPECT_TRUE(w->imgBanner->isVisibleTo(w));
    // Mode 2 is the repeating timer mode.
    EXPECT_EQ(w->timBanner->mode(), 2);
    // The window stores the banner's starting position in the feed: top 0, left 20.
    EXPECT_EQ(feed->iOrigTop, 0);
    EXPECT_EQ(feed->iOrigLeft, 20);
    // With a 1000 ms timer period and a 2-second rotation, six ticks advance the banner three
    // times after the first index shown: 0, 1, 2, then back to 0 after last index 2.
    for (int tick = 0; tick < 6; ++tick)
        w->timBanner_Action();
    EXPECT_EQ(feed->shown, (QList<int>{0, 1, 2, 0}));

    // The ticks leave bannerIndex at 0, so this press opens ads.example/0. The press handler
    // returns false.
    EXPECT_FALSE(w->imgBanner_MouseDown(1, 1));
    // Index 1 holds a javascript: link, so this press opens nothing.
    feed->bannerIndex = 1;
    w->imgBanner_MouseDown(1, 1);
    // Index 7 is past the last index, so this press opens nothing either.
    feed->bannerIndex = 7;
    w->imgBanner_MouseDown(1, 1);
    EXPECT_EQ(opened, QStringList{"https://ads.example/0"});
    delete w;

    // A feed that cannot be read leaves the banner hidden and the timer off.
    feed->feedReads = false;
    w = open();
    EXPECT_FALSE(w->imgBanner->isVisibleTo(w));
    // Mode 0 means the timer is off.
    EXPECT_EQ(w->timBanner->mode(), 0);
    delete w;
    // Resetting feed deletes the FakeBanner, which leaves feed empty for later tests.
    modBannerService::feed.reset();
}

TEST_F(MainWindowTest, ReTranslationKeepsWhatTheProgramSet)
{
    frmMain *w = open();
    // Three values set by the program before translation: the status text, the song shown and the
    // visible panel.
    w->txtStatus->setText("Loaded Image 2 of 9");
    w->changeSong(1);
    w->showControls("Stamps");

    // A language file that holds every key the program also sets.
    const QString items = QStringLiteral(
        "<FRMMAIN_CAPTION>Ohne Titel</FRMMAIN_CAPTION>\n"
        "<FRMMAIN_tbWebsite>Besuchen</FRMMAIN_tbWebsite>\n"
        "<FRMMAIN_tbWebsite0>Bücher</FRMMAIN_tbWebsite0>\n"
        "<FRMMAIN_grpControls>Paletten</FRMMAIN_grpControls>\n"
        "<FRMMAIN_txtSong>Keins</FRMMAIN_txtSong>\n"
        "<FRMMAIN_txtStatus>Bereit</FRMMAIN_txtStatus>\n"
        "<FRMMAIN_lblSong>Aktuelles Lied:</FRMMAIN_lblSong>\n"
        "<FRMMAIN_tiBack>Zurück</FRMMAIN_tiBack>\n"
        "<MSG_STAMPS>Stempel & Bilder</MSG_STAMPS>\n");
    // The localization file is written into the fixture's directory under the product's SharedData
    // folder, wrapping the items in one German language group.
    dir.write("SharedData/ZVK Zirudave Zevu/Localization.xml",
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LOCALIZATION>\n"
                             "<LOCALIZATION_FILE_VERSION>3.0</LOCALIZATION_FILE_VERSION>\n"
                             "<LANGUAGE_GROUP xml:lang=\"de\">\n"
                             "<LANGUAGE_NAME>Deutsch - German</LANGUAGE_NAME>\n"
                             "<TRANSLATION_ITEMS>\n%1</TRANSLATION_ITEMS>\n</LANGUAGE_GROUP>\n"
                             "</LOCALIZATION>\n")
                  .arg(items)
                  .toUtf8());
    // The ASSERT on the next line checks that the file loaded before the form is translated.
    modLanguages::LoadLang("Deutsch - German");
    ASSERT_EQ(modLanguages::getCaption("FRMMAIN_lblSong"), "Aktuelles Lied:");
    modLanguages::translateForm(w, "FRMMAIN");
    // The title keeps the product name, even though the file gives FRMMAIN_CAPTION.
    EXPECT_EQ(w->windowTitle(), "ZVK Zirudave Zevu");
    // Both web buttons keep their branding captions rather than the file's Besuchen and Bücher.
    EXPECT_EQ(w->tbMain->item("tbWebsite")->text(), "www.zirudave.example");
    EXPECT_EQ(w->tbMain->item("tbWebsite0")->text(), "books.zirudave.example");
    // The shown panel's title is its own message's text, never the layout's, and
    // shows "&" as written.
    EXPECT_EQ(w->grpControls->title(), "Stempel && Bilder");
    // The song name set by changeSong(1) survives, despite FRMMAIN_txtSong.
    EXPECT_EQ(w->txtSong->text(), "Twinkle Twinkel Little Star");
    // The status text set at the start survives, despite FRMMAIN_txtStatus.
    EXPECT_EQ(w->txtStatus->text(), "Loaded Image 2 of 9");
    // What the program does not set follows the language.
    EXPECT_EQ(w->lblSong->text(), "Aktuelles Lied:");
    EXPECT_EQ(w->tbMain->item("tiBack")->text(), "Zurück");
}

// The translation template holds every direct item of every menu, the Edit
// menu's two separators included, in menu order.
TEST_F(MainWindowTest, TheTemplateHoldsEveryMenuItemSeparatorsIncluded)
{
    frmMain *w = open();
    // Keys are FRMMAIN_ followed by the upper-case object name, and separators export their text
    // "-".
    const QString exported = modLanguages::getLangXML(w, "FRMMAIN");
    const QStringList edit = {"<FRMMAIN_EDITMENU>Edit</FRMMAIN_EDITMENU>",
                              "<FRMMAIN_EDITUNDO>Undo</FRMMAIN_EDITUNDO>",
                              "<FRMMAIN_UNTITLEDMENU1>-</FRMMAIN_UNTITLEDMENU1>",
                              "<FRMMAIN_EDITCUT>Cut</FRMMAIN_EDITCUT>",
                              "<FRMMAIN_EDITCOPY>Copy</FRMMAIN_EDITCOPY>",
                              "<FRMMAIN_EDITPASTE>Paste</FRMMAIN_EDITPASTE>",
                              "<FRMMAIN_EDITCLEAR>Delete</FRMMAIN_EDITCLEAR>",
                              "<FRMMAIN_UNTITLEDMENU0>-</FRMMAIN_UNTITLEDMENU0>",
                              "<FRMMAIN_EDITSELECTALL>Select All</FRMMAIN_EDITSELECTALL>",
                              "<FRMMAIN_MNULANGUAGES>Languages</FRMMAIN_MNULANGUAGES>"};
    // The ten lines must appear consecutively, which fixes both the menu order and the place of
    // the separators.
    EXPECT_TRUE(exported.contains(edit.join('\n'))) << exported.toStdString();

    // A language that writes the separators back leaves them separators.
    dir.write("SharedData/ZVK Zirudave Zevu/Localization.xml",
              ("<LANGUAGE_GROUP><LANGUAGE_NAME>Deutsch - German</LANGUAGE_NAME><TRANSLATION_ITEMS>\n"
               + exported + "</TRANSLATION_ITEMS></LANGUAGE_GROUP>")
                  .toUtf8());
    modLanguages::LoadLang("Deutsch - German");
    modLanguages::translateForm(w, "FRMMAIN");
    EXPECT_TRUE(w->menuItem("UntitledMenu1")->isSeparator());
    // Exporting after the round trip must give back exactly the same template.
    EXPECT_EQ(modLanguages::getLangXML(w, "FRMMAIN"), exported);
}
