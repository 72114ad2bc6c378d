/*
 * Checks translateForm and getLangXML. translateForm sets a window's captions from language lines
 * keyed by window name and control name; getLangXML exports the current captions as such lines,
 * with keys in capitals. Windows come from TestWindow or plain widgets whose controls are added to
 * their ControlRegistry, and the lines come from a loaded file or are set in aLangData directly.
 * The tests cover which controls are translated and exported, how control arrays, tabs, toolbars
 * and menus are keyed, how & is handled, and that the afterTranslate hook runs.
 */
#include "LocalisationFixture.h"
#include "TestWindow.h"

#include <functional>

using namespace modLanguages;

namespace {
QString line(const QString &key, const QString &text)
{
    // One language line, ending in a newline as the export writes it.
    return "<" + key + ">" + text + "</" + key + ">\n";
}

// The test window's texts as designed, in export order.
QString englishExport()
{
    // txtNotes, the canvas, the viewer, the separators, mnuDeep and cmdEmpty give no line, and the
    // first radio button's key has no index suffix.
    return line("FRMTEST_CAPTION", "Test Window") + line("FRMTEST_LBLTITLE", "Hello")
        + line("FRMTEST_CMDOK", "OK") + line("FRMTEST_CHKSOUND", "Sound")
        + line("FRMTEST_RBSIZE", "Small") + line("FRMTEST_RBSIZE1", "Medium")
        + line("FRMTEST_RBSIZE2", "Large") + line("FRMTEST_RBSIZE10", "Huge")
        + line("FRMTEST_GRPOPTIONS", "Options") + line("FRMTEST_TABMAIN0", "One")
        + line("FRMTEST_TABMAIN1", "Two") + line("FRMTEST_TABMAIN2", "Three")
        + line("FRMTEST_BBTOOL", "Tool") + line("FRMTEST_TIBACK", "Back")
        + line("FRMTEST_TIFORWARD", "Forward") + line("FRMTEST_EDITMENU", "Edit")
        + line("FRMTEST_EDITCOPY", "Copy") + line("FRMTEST_MNUHELP", "Help")
        + line("FRMTEST_MNUABOUTTHIS", "About") + line("FRMTEST_MNUMORE", "More");
}

// German items: mixed-case keys as a translator may write them, a text for
// a text area, a separator and a third-level item (all to be ignored), and
// no text for the Help menu itself.
QString germanItems()
{
    return line("FRMTEST_CAPTION", "Testfenster von [ProgramName]") + line("FRMTEST_lblTitle", "Hallo")
        + line("FRMTEST_cmdOK", "Gut") + line("FRMTEST_chkSound", "Ton")
        + line("FRMTEST_rbSize", "Klein") + line("FRMTEST_rbSize1", "Mittel")
        + line("FRMTEST_rbSize2", "Groß") + line("FRMTEST_rbSize10", "Riesig")
        + line("FRMTEST_grpOptions", "Optionen") + line("FRMTEST_tabMain0", "Eins")
        + line("FRMTEST_tabMain1", "Zwei") + line("FRMTEST_tabMain2", "Drei")
        + line("FRMTEST_bbTool", "Werkzeug") + line("FRMTEST_tiBack", "Zurück")
        + line("FRMTEST_tiForward", "Vor") + line("FRMTEST_EditMenu", "Bearbeiten")
        + line("FRMTEST_EditCopy", "Kopieren") + line("FRMTEST_mnuAboutThis", "Über")
        + line("FRMTEST_mnuMore", "Mehr") + line("FRMTEST_mnuDeep", "Tief")
        + line("FRMTEST_txtNotes", "Notizen") + line("FRMTEST_ToolItem1", "Trenner")
        + line("FRMTEST_cmdEmpty", "   ");
}
} // namespace

using WindowTranslation = LocalisationTest;

TEST_F(WindowTranslation, ExportListsEveryTextUnderItsKey)
{
    TestWindow w;
    EXPECT_EQ(getLangXML(&w, "frmTest"), englishExport()); // keys in capitals whatever given
}

TEST_F(WindowTranslation, NoLanguageLeavesTheDesignedCaptions)
{
    TestWindow w;
    // With no lines loaded, translating changes nothing the export can see.
    translateForm(&w, "FRMTEST");
    EXPECT_EQ(getLangXML(&w, "FRMTEST"), englishExport());
}

TEST_F(WindowTranslation, IntoASecondLanguageAndBack)
{
    // The English group is the window's own export, as translators get it.
    writeProduct(file("1", group("English - English", englishExport(), {}, "en")
                               + group("German - Deutsch", germanItems())));
    TestWindow w;
    // The starred name, as the list shows it, loads the German group.
    LoadLang("German - Deutsch*");
    translateForm(&w, "FRMTEST");

    // The caption's [ProgramName] is filled with the branding's program name.
    EXPECT_EQ(w.windowTitle(), "Testfenster von ZVK Zirudave Zevu");
    EXPECT_EQ(w.lblTitle->text(), "Hallo");
    EXPECT_EQ(w.cmdOK->text(), "Gut");
    EXPECT_EQ(w.chkSound->text(), "Ton");
    EXPECT_EQ(w.rbSize[0]->text(), "Klein");
    EXPECT_EQ(w.rbSize[1]->text(), "Mittel");
    EXPECT_EQ(w.rbSize[2]->text(), "Groß");
    EXPECT_EQ(w.rbSize[3]->text(), "Riesig");
    EXPECT_EQ(w.grpOptions->title(), "Optionen");
    EXPECT_EQ(w.tabMain->tabText(0), "Eins");
    EXPECT_EQ(w.tabMain->tabText(2), "Drei");
    EXPECT_EQ(w.bbTool->text(), "Werkzeug");
    EXPECT_EQ(w.tiBack->text(), "Zurück");
    EXPECT_EQ(w.tiForward->text(), "Vor");
    EXPECT_EQ(w.mnuEdit->text(), "Bearbeiten");
    EXPECT_EQ(w.EditCopy->text(), "Kopieren");
    EXPECT_EQ(w.mnuMore->text(), "Mehr");
    // A top menu without a text keeps its own but its items are translated.
    EXPECT_EQ(w.mnuHelp->text(), "Help");
    EXPECT_EQ(w.mnuAboutThis->text(), "Über");
    // Untouched: text areas, viewers, third-level items, separators and
    // captions whose text is blank.
    EXPECT_EQ(w.txtNotes->toPlainText(), "notes");
    EXPECT_EQ(w.HTMLViewer1->toPlainText(), "page");
    EXPECT_EQ(w.mnuDeep->text(), "Deep");
    EXPECT_EQ(w.cmdEmpty->text(), "");

    // Translating again gives the same captions.
    const QString german = getLangXML(&w, "FRMTEST");
    // Translating again reads the same keys, which the German captions have not changed.
    translateForm(&w, "FRMTEST");
    EXPECT_EQ(getLangXML(&w, "FRMTEST"), german);
    // Index 10 reads its own key rather than one built from index 1.
    EXPECT_TRUE(german.contains(line("FRMTEST_RBSIZE10", "Riesig")));

    LoadLang("English - English");
    // The English group is the window's own export, so translating with it restores every designed
    // caption.
    translateForm(&w, "FRMTEST");
    EXPECT_EQ(getLangXML(&w, "FRMTEST"), englishExport());
}

TEST_F(WindowTranslation, LanguageTextsReachWidgetsAsPlainText)
{
    // Markup and an & in language texts.
    aLangData = {line("FRMTEST_lblTitle", "<b>fett</b>"), line("FRMTEST_cmdOK", "Salz & Pfeffer")};
    TestWindow w;
    translateForm(&w, "FRMTEST");
    // The label is switched to plain text, so the bold markup is shown as written.
    EXPECT_EQ(w.lblTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.lblTitle->text(), "<b>fett</b>");
    // The export drops every "&" and keeps what stands around it.
    const QString exported = getLangXML(&w, "FRMTEST");
    EXPECT_TRUE(exported.contains(line("FRMTEST_CMDOK", "Salz  Pfeffer")));
    EXPECT_TRUE(exported.contains(line("FRMTEST_LBLTITLE", "<b>fett</b>")));
}

// In button, tab and menu captions a single "&" marks the mnemonic, as in the
// designed captions ("&Edit"); labels and group titles show it as written.
TEST_F(WindowTranslation, AnAmpersandMarksTheMnemonicOnlyInButtonAndMenuCaptions)
{
    TestWindow w;
    struct Case {
        const char *key;
        std::function<QString()> shown; // the text as set on the widget
        const char *expected;
    } cases[] = {
        {"lblTitle", [&] { return w.lblTitle->text(); }, "Farben &und Stifte"},
        {"grpOptions", [&] { return w.grpOptions->title(); }, "Farben &&und Stifte"},
        {"cmdOK", [&] { return w.cmdOK->text(); }, "Farben &und Stifte"},
        {"chkSound", [&] { return w.chkSound->text(); }, "Farben &und Stifte"},
        {"rbSize1", [&] { return w.rbSize[1]->text(); }, "Farben &und Stifte"},
        {"bbTool", [&] { return w.bbTool->text(); }, "Farben &und Stifte"},
        {"tabMain0", [&] { return w.tabMain->tabText(0); }, "Farben &und Stifte"},
        {"tiBack", [&] { return w.tiBack->text(); }, "Farben &und Stifte"},
        {"EditMenu", [&] { return w.mnuEdit->text(); }, "Farben &und Stifte"},
        {"EditCopy", [&] { return w.EditCopy->text(); }, "Farben &und Stifte"},
    };
    // Every control gets the same text with one &.
    for (const Case &c : cases)
        aLangData << line(QStringLiteral("FRMTEST_") + c.key, "Farben &und Stifte");
    translateForm(&w, "FRMTEST");
    for (const Case &c : cases)
        EXPECT_EQ(c.shown(), c.expected) << c.key;
    // Shown as the words, the mnemonic's mark gone.
    EXPECT_EQ(w.tiBack->iconText(), "Farben und Stifte");
}

TEST_F(WindowTranslation, HookRunsLastEvenWithoutTexts)
{
    TestWindow w;
    QStringList seen;
    // The hook reads EditCopy's text, so what it records shows whether translation had already
    // run.
    ControlRegistry::of(&w).afterTranslate = [&] { seen << w.EditCopy->text(); };
    // The first call has no language lines; the hook still runs and sees the English text.
    translateForm(&w, "FRMTEST");
    aLangData = {line("FRMTEST_EditCopy", "Kopieren")};
    translateForm(&w, "FRMTEST");
    EXPECT_EQ(seen, (QStringList{"Copy", "Kopieren"}));
}

TEST_F(WindowTranslation, WindowWithoutMenuBarOrRegistry)
{
    // Keys for a plain QWidget window that has its own registry.
    aLangData = {line("FRMPLAIN_CAPTION", "Schlicht"), line("FRMPLAIN_lblA", "Etikett")};
    QWidget plain;
    auto *label = ControlRegistry::of(&plain).add(new QLabel("Label", &plain), "lblA",
                                                  ControlKind::StaticText);
    translateForm(&plain, "FRMPLAIN");
    EXPECT_EQ(plain.windowTitle(), "Schlicht");
    EXPECT_EQ(label->text(), "Etikett");
    EXPECT_EQ(getLangXML(&plain, "FRMPLAIN"),
              line("FRMPLAIN_CAPTION", "Schlicht") + line("FRMPLAIN_LBLA", "Etikett"));

    QWidget bare; // no registry at all: the title alone
    translateForm(&bare, "FRMPLAIN");
    EXPECT_EQ(bare.windowTitle(), "Schlicht");
    QWidget untitled; // an empty title still gives its line
    EXPECT_EQ(getLangXML(&untitled, "FRMBARE"), line("FRMBARE_CAPTION", ""));
}

TEST_F(WindowTranslation, ExportEdgeCases)
{
    QWidget w;
    auto &reg = ControlRegistry::of(&w);
    // A tab panel with no tabs and the canvas give no line.
    reg.add(new QTabWidget(&w), "tabEmpty", ControlKind::TabPanel);
    reg.add(new QPushButton("Go", &w), "cmdGo", ControlKind::PushButton);
    reg.add(new QWidget(&w), "canAfter", ControlKind::Canvas);
    // < and > in a caption are exported as they stand, not escaped.
    reg.add(new QLabel("a < b > c", &w), "lblMath", ControlKind::StaticText);
    // A newline stays inside the caption's line, which is why that expected line is written out in
    // full.
    reg.add(new QLabel("two\nlines", &w), "lblTwo", ControlKind::StaticText);
    auto *bar = reg.add(new QToolBar(&w), "tbX", ControlKind::Toolbar);
    // A toolbar item without text still gives its line, empty.
    bar->addAction(QString())->setObjectName("tiBlank");
    EXPECT_EQ(getLangXML(&w, "FRMX"),
              line("FRMX_CAPTION", "") + line("FRMX_CMDGO", "Go") + line("FRMX_LBLMATH", "a < b > c")
                  + "<FRMX_LBLTWO>two\nlines</FRMX_LBLTWO>\n" + line("FRMX_TIBLANK", ""));
}

TEST_F(WindowTranslation, TabPanelsOfOneArrayShareTheirPanelKeys)
{
    // Joining the array index before the tab number would make tabPages10 the key of panel 1's
    // first tab, so "Falsch" must never appear.
    aLangData = {line("FRMX_tabPages0", "Erste"), line("FRMX_tabPages1", "Zweite"),
                 line("FRMX_tabPages10", "Falsch")};
    QWidget w;
    auto &reg = ControlRegistry::of(&w);
    QTabWidget *tabs[2];
    for (int i = 0; i < 2; ++i) {
        // Two panels in one array, with indices 0 and 1.
        tabs[i] = reg.add(new QTabWidget(&w), "tabPages", ControlKind::TabPanel, i);
        tabs[i]->addTab(new QWidget, "First");
        tabs[i]->addTab(new QWidget, "Second");
    }
    translateForm(&w, "FRMX");
    for (QTabWidget *t : tabs) {
        EXPECT_EQ(t->tabText(0), "Erste");
        EXPECT_EQ(t->tabText(1), "Zweite");
    }
    // The export writes the same keys the translation reads.
    EXPECT_EQ(getLangXML(&w, "FRMX").count(line("FRMX_TABPAGES1", "Zweite")), 2);
}

TEST_F(WindowTranslation, ToolbarSeparatorsKeepTheirState)
{
    // A line for the separator's object name.
    aLangData = {line("FRMTEST_ToolItem1", "Trenner")};
    TestWindow w;
    QAction *separator = w.tbMain->actions().at(1);
    ASSERT_TRUE(separator->isSeparator());
    translateForm(&w, "FRMTEST");
    // Translating must not turn the separator into an ordinary item with text.
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_EQ(separator->text(), "");
}
