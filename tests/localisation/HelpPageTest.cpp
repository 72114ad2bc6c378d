/*
 * Tests how help pages are loaded and checked. writeHelp and dir.write put help XML files in
 * place. LoadHelp picks a language group by name and LoadHelpLocal reads Default/HelpEN.xml; both
 * turn each h1 heading into a contents link plus a matching anchor, frame the result in fixed
 * HTML, and leave it in the shared strHelpFile and helpVersion. detail::helpPageExcess names the
 * first bound a page goes past, and a page past a bound is refused with a message. Because
 * strHelpFile lives on between calls, several tests check what a call leaves unchanged rather than
 * what it builds.
 */
#include "LocalisationFixture.h"
#include "RecordingMessageBoxes.h"

#include <QFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

using namespace modLanguages;

namespace {
// Every built page starts with kHead and ends with kTail exactly, as the expected strings show.
const QString kHead = "<HTML><HEAD><meta Content-Type: text/html; charset=utf-8></HEAD><BODY>";
const QString kTail = "</BODY></HTML>";

// One language group in the file's markup; the trailing newline separates groups.
QString helpGroup(const QString &name, const QString &body)
{
    return "<LANGUAGE_GROUP><LANGUAGE_NAME>" + name + "</LANGUAGE_NAME><TRANSLATION_ITEMS>" + body
        + "</TRANSLATION_ITEMS></LANGUAGE_GROUP>\n";
}

// The contents block as LoadHelp frames it; the page from LoadHelpLocal carries no font or h3
// wrapper.
QString wrapped(const QString &links)
{
    return "<font face='Helvetica'><h3><H1>Table of Contents</H1>" + links + "</h3></font>";
}
} // namespace

using HelpPage = LocalisationTest;

// The version tag goes to helpVersion. Each h1 gets an anchor inserted just before it and a link
// in the contents, in page order, each link followed by a BR.
TEST_F(HelpPage, BuildsContentsLinksAndAnchors)
{
    writeHelp("<LOCALIZATION_FILE_VERSION>4</LOCALIZATION_FILE_VERSION>\n"
              + helpGroup("English - English", "<APP_HELP_HTML>Intro<h1>Start</h1>Click.<h1>End</h1>Bye.</APP_HELP_HTML>"));
    LoadHelp("English - English");
    EXPECT_EQ(helpVersion, "4");
    EXPECT_EQ(strHelpFile,
              kHead + wrapped("<a href='#Start'>Start</a><BR><a href='#End'>End</a><BR>")
                  + "Intro<a name='Start'></a><h1>Start</h1>Click.<a name='End'></a><h1>End</h1>Bye."
                  + kTail);
}

// A trailing star on the name is ignored and letter case does not matter. An unknown name gives an
// empty page, and with no version tag in the file helpVersion reads 1.
TEST_F(HelpPage, PicksTheLanguageByNameLessItsFirstStar)
{
    writeHelp(helpGroup("English - English", "<h1>Hello</h1>")
              + helpGroup("German - Deutsch", "<h1>Hallo</h1>"));
    LoadHelp("German - Deutsch*");
    EXPECT_TRUE(strHelpFile.contains("<h1>Hallo</h1>"));
    LoadHelp("german - deutsch");
    EXPECT_TRUE(strHelpFile.contains("<h1>Hallo</h1>"));
    LoadHelp("Klingon");
    EXPECT_EQ(strHelpFile, "");
    EXPECT_EQ(helpVersion, "1");
}

TEST_F(HelpPage, BodyShapes)
{
    // Covered here: no heading gives no links, an unclosed heading gives an empty title, an empty
    // body gives an empty page, and a capital H1 has its opening tag lowercased while its closing
    // tag stays as written.
    struct Case {
        const char *what, *body, *expectedAfterContents;
        const char *links;
    } cases[] = {
        {"no section", "Just text.", "Just text.", ""},
        {"section without end tag", "<h1>Open", "<a name=''></a><h1>Open", "<a href='#'></a><BR>"},
        {"empty body", "", "", ""},
        {"capital section tag", "<H1>Big</H1>x", "<a name='Big'></a><h1>Big</H1>x",
         "<a href='#Big'>Big</a><BR>"},
    };
    for (const Case &c : cases) {
        writeHelp(helpGroup("English - English", QString::fromUtf8(c.body)));
        LoadHelp("English - English");
        EXPECT_EQ(strHelpFile, kHead + wrapped(QString::fromUtf8(c.links))
                                   + QString::fromUtf8(c.expectedAfterContents) + kTail)
            << c.what;
    }
}

// Every placeholder is replaced, headings included, and the company placeholder gets the program
// name, so the old company name never appears. Spaces become %20 in a link target but stay as they
// are in the anchor name.
TEST_F(HelpPage, FillsEveryVariableWithCompanyAsProgramName)
{
    writeHelp(helpGroup("English - English",
                        "<h1>About [ProgramName]</h1>[ProgramName] by [CompanyName] at [Website] [WebsiteURL]. [ProgramName]"));
    LoadHelp("English - English");
    EXPECT_FALSE(strHelpFile.contains("[ProgramName]"));
    EXPECT_FALSE(strHelpFile.contains("Morvane Software"));
    EXPECT_TRUE(strHelpFile.contains("<a href='#About%20ZVK%20Zirudave%20Zevu'>About ZVK Zirudave Zevu</a>"));
    EXPECT_TRUE(strHelpFile.contains("<a name='About ZVK Zirudave Zevu'></a>"));
    EXPECT_TRUE(strHelpFile.contains("ZVK Zirudave Zevu by ZVK Zirudave Zevu at www.zirudave.example "
                                     "https://www.zirudave.example/. ZVK Zirudave Zevu"));
}

// The anchor name escapes HTML, so ' becomes &#39; and < becomes &lt;. The link target then
// percent-encodes that escaped form, turning &#39; into %26%2339%3B, while the link text keeps the
// title's own markup.
TEST_F(HelpPage, TitlesAreEscapedInTargetsButShownAsWritten)
{
    writeHelp(helpGroup("English - English", "<h1>Tom's <i>first</i> page</h1>Text"));
    LoadHelp("English - English");
    const QString target = "Tom&#39;s &lt;i&gt;first&lt;/i&gt; page";
    EXPECT_TRUE(strHelpFile.contains("<a href='#Tom%26%2339%3Bs%20%26lt%3Bi%26gt%3Bfirst%26lt%3B%2Fi%26gt%3B%20page'>Tom's <i>first</i> page</a><BR>"));
    EXPECT_TRUE(strHelpFile.contains("<a name='" + target + "'></a><h1>Tom's <i>first</i> page</h1>"));

    // The viewer sees one link and one anchor of the same name.
    QTextBrowser viewer;
    viewer.setHtml(strHelpFile);
    EXPECT_TRUE(viewer.toPlainText().contains("Tom's first page"));
}

// The titles mix percent signs, a hash, entities, non-ASCII text and a tag inside a bracketed
// name; each link's decoded fragment must match an anchor in the document the viewer builds.
TEST_F(HelpPage, EveryContentsLinkLeadsToItsAnchor)
{
    // Titles as they stand in the help file, markup and entities included.
    const QString titles[] = {"50% off", "100%ab", "a#b", "Tom's &quot;page&quot;", "x &lt; y",
                              QString::fromUtf8("Über 日本"), "plain", "[P<APP_HELP_HTML>rogramName] x"};
    QString body;
    for (const QString &title : titles)
        body += "<h1>" + title + "</h1>text";
    writeHelp(helpGroup("English - English", body));
    LoadHelp("English - English");

    // What the viewer's document holds: each link's target and every anchor
    // (the viewer takes a name attribute as it stands, entities and all).
    QTextDocument doc;
    doc.setHtml(strHelpFile);
    QStringList hrefs, anchors;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        anchors << b.charFormat().anchorNames();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.anchorHref().isEmpty() && !hrefs.contains(f.anchorHref()))
                hrefs << f.anchorHref();
            anchors << f.anchorNames();
        }
    }
    // Each title must give one distinct href; ASSERT stops the test before the loop below if the
    // counts differ.
    ASSERT_EQ(hrefs.size(), std::size(titles));
    for (qsizetype i = 0; i < hrefs.size(); ++i) {
        const QString fragment = QUrl(hrefs[i]).fragment(QUrl::FullyDecoded);
        EXPECT_TRUE(anchors.contains(fragment)) << fragment.toStdString();
    }
}

// A translated contents message is ignored for the heading, and a second load gives an identical
// page rather than adding to the first.
TEST_F(HelpPage, ContentsHeadingStaysEnglish)
{
    aLangData = {"<MSG_TOC>Inhalt</MSG_TOC>"};
    writeHelp(helpGroup("German - Deutsch", "<h1>Hallo</h1>"));
    LoadHelp("German - Deutsch");
    EXPECT_TRUE(strHelpFile.contains("<H1>Table of Contents</H1>"));
    const QString first = strHelpFile;
    LoadHelp("German - Deutsch");
    EXPECT_EQ(strHelpFile, first);
}

TEST_F(HelpPage, WithoutTheFileNothingChanges)
{
    // With no help file written, the page keeps whatever it held before.
    strHelpFile = "kept";
    LoadHelp("English - English");
    EXPECT_EQ(strHelpFile, "kept");
}

TEST_F(HelpPage, GroupWithoutEndTagEndsTheScan)
{
    // A group with no closing tag is never matched, so the page comes out empty.
    writeHelp("<LANGUAGE_GROUP><LANGUAGE_NAME>English - English</LANGUAGE_NAME><TRANSLATION_ITEMS>x");
    LoadHelp("English - English");
    EXPECT_EQ(strHelpFile, "");
}

TEST_F(HelpPage, LocalHelpPrefersTheDefaultFolderFileAndIsNotWrapped)
{
    int hookCalls = 0;
    // Counts calls, to show the built-in text is read only while no Default/HelpEN.xml exists.
    helpENHook = [&] {
        ++hookCalls;
        return helpGroup("English - English", "<h1>Built in</h1>");
    };
    LoadHelpLocal();
    EXPECT_EQ(strHelpFile, kHead + "<H1>Table of Contents</H1><a href='#Built%20in'>Built in</a><BR>"
                               "<a name='Built in'></a><h1>Built in</h1>" + kTail);

    // Once the file exists it replaces the built-in text and sets helpVersion from its tag, and
    // the hook is not called again.
    dir.write("Default/HelpEN.xml",
              ("<LOCALIZATION_FILE_VERSION>5</LOCALIZATION_FILE_VERSION>" + helpGroup("English - English", "<h1>File</h1>")).toUtf8());
    LoadHelpLocal();
    EXPECT_TRUE(strHelpFile.contains("<h1>File</h1>"));
    EXPECT_EQ(helpVersion, "5");
    EXPECT_EQ(hookCalls, 1);

    // A file without the English group gives an empty page; an empty file
    // changes nothing and the built-in text is not used either.
    dir.write("Default/HelpEN.xml", helpGroup("German - Deutsch", "<h1>Nein</h1>").toUtf8());
    LoadHelpLocal();
    EXPECT_EQ(strHelpFile, "");
    strHelpFile = "kept";
    dir.write("Default/HelpEN.xml", "");
    LoadHelpLocal();
    EXPECT_EQ(strHelpFile, "kept");
    EXPECT_EQ(hookCalls, 1);
}

namespace {
QString times(const QString &piece, qsizetype n)
{
    return piece.repeated(n);
}

// rows x columns cells, with extraInOneRow more cells in the first row only.
QString table(int rows, int columns, int extraInOneRow = 0)
{
    QString t = "<table>";
    for (int r = 0; r < rows; ++r)
        t += "<tr>" + times("<td>x</td>", columns + (r == 0 ? extraInOneRow : 0)) + "</tr>";
    return t + "</table>";
}

// depth tables, each nested in the single cell of the one outside it.
QString nested(int depth)
{
    return times("<table><tr><td>", depth) + "x" + times("</td></tr></table>", depth);
}
} // namespace

// Each bound on what the viewer must lay out, just inside and just past it.
TEST(HelpPageBounds, EachBoundHoldsJustInsideAndRefusesJustPast)
{
    // Each case pairs a page exactly at a bound with one just past it: "x " repeated characters/2
    // times is exactly characters long, and one more x goes past. table(20, 25) makes 500 cells,
    // the same as a single colspan of 500, and 501 goes past.
    const detail::HelpPageBounds b = detail::kHelpPageBounds;
    // A single combining mark; the markup placed between marks in the past case does not split
    // them apart.
    const QString mark = QString(QChar(0x0301));
    const struct {
        const char *bound;
        QString inside, past;
    } cases[] = {
        {"characters", times("x ", b.characters / 2), times("x ", b.characters / 2) + "x"},
        {"elements", times("<b>x</b> ", b.elements), times("<b>x</b> ", b.elements + 1)},
        {"list items", "<ul>" + times("<li>x", b.listItems - 1), "<ul>" + times("<li>x", b.listItems + 1)},
        {"pictures", times("<img src=a.png>", b.pictures), times("<img src=a.png>", b.pictures + 1)},
        {"line breaks", times("x\n", b.lineBreaks), times("x\n", b.lineBreaks + 1)},
        {"line breaks", times("x<br>", b.lineBreaks - 1) + QChar::ParagraphSeparator,
         times("x<br>", b.lineBreaks) + QChar::LineSeparator},
        {"unbroken text", times("x", b.unbrokenText), times("x", b.unbrokenText + 1)},
        {"unbroken text", times("x<b></b>", b.unbrokenText / 2) + " ",
         "y" + times("<i>x</i>", b.unbrokenText)}, // markup does not break a word
        {"unbroken text", times("&nbsp;", b.unbrokenText / 6), times("&nbsp;", b.unbrokenText / 6 + 1)},
        {"combining marks", "a" + mark.repeated(b.combiningMarks),
         "a" + times(mark + "<b></b>", b.combiningMarks + 1)},
        {"table cells", table(20, 25), table(20, 25, 1)},
        {"table cells", "<table><tr><td colspan=500>x</td></tr></table>",
         "<table><tr><td colspan='501'>x</td></tr></table>"},
        {"table cells", "<table><tr><td colspan=\"25\">x</td></tr>" + times("<tr><td>y</td></tr>", 19) + "</table>",
         "<table><tr><td colspan=\"25\">x</td></tr>" + times("<tr><td>y</td></tr>", 20) + "</table>"},
        {"table depth", nested(b.tableDepth), nested(b.tableDepth + 1)},
        {"table depth", times("<table>", b.tableDepth), times("<TABLE>", b.tableDepth + 1)},
        {"font changes", times("<font face='F'>x</font>", b.fontChanges),
         times("<font face='F'>x</font>", b.fontChanges + 1)},
        {"font changes", times("<big>", b.fontChanges) + "x", times("<small>", b.fontChanges + 1) + "x"},
        {"font changes", "<style>" + times("p {font-size: 9px} ", b.fontChanges) + "</style>",
         "<span style='font-size:2em'>" + times("<span style='font-family:F'>", b.fontChanges) + "x"},
        {"lengths", "<p style='margin-bottom:999px'>x</p><img src=a.png height=999>",
         "<p style='margin-bottom: 1000px'>x</p>"},
        {"lengths", "<a name='Version 2026' href='#Version%202026' title=\"2026\">x</a>",
         "<img src=a.png height=\"1000\">"}, // links and names hold any number
        {"lengths", "<p style='margin-bottom:9px'>&#57;&#57;&#57;&#57;</p>",
         "<p style='margin-bottom:&#57;&#57;&#57;&#57;px'>x</p>"},
        {"lengths", "<style>p { margin: 999px }</style>", "<style>p { margin: 1000px }</style>"},
        {"font sizes", "<span style='font-size:99px'>x</span>", "<span style='font-size: 100px'>x</span>"},
        {"font sizes", "<style>p { line-height: 99px }</style>", "<p style='font: 100pt Arial'>x</p>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bound);
        EXPECT_EQ(detail::helpPageExcess(c.inside), "") << c.bound;
        // helpPageExcess returns the name of the first bound a page goes past, and "" when none
        // is.
        EXPECT_EQ(detail::helpPageExcess(c.past), c.bound);
    }
    // The help that ships with the program stays inside a quarter of each.
    QFile shipped(CB_SHIPPED_HELP);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // The shipped help is built as local English help and then checked against bounds a quarter of
    // the limits, with tables not allowed to nest at all.
    ASSERT_TRUE(detail::buildHelp(QString::fromUtf8(shipped.readAll()), kEnglishName, true));
    const detail::HelpPageBounds quarter{b.characters / 4, b.headings / 4, b.elements / 4,
                                         b.listItems / 4, b.pictures / 4, b.lineBreaks / 4,
                                         b.unbrokenText / 4, b.combiningMarks / 4, b.tableCells / 4,
                                         1, b.fontChanges / 4, b.length / 4, b.fontSize / 4};
    EXPECT_EQ(detail::helpPageExcess(strHelpFile, quarter), "");
    // Cleared so the shipped page does not carry over into later tests through the shared
    // strHelpFile.
    strHelpFile.clear();
}

// A help page too much to show is refused as a help file too large to read
// is: one message, and the English help in its place.
TEST_F(HelpPage, TooManyHeadingsIsRefusedWithOneMessageAndEnglishStandsIn)
{
    // Records each message box text instead of showing it.
    RecordingMessageBoxes boxes;
    helpENHook = [] { return helpGroup("English - English", "<h1>Built in</h1>"); };
    // At exactly limit headings a page loads; one more is refused and the built-in English takes
    // its place.
    const qsizetype limit = detail::kHelpPageBounds.headings;
    for (const qsizetype headings : {limit, limit + 1}) {
        SCOPED_TRACE(headings);
        const QString body = QString("<h1>T</h1>x").repeated(headings);
        writeHelp(helpGroup("German - Deutsch", body));
        dir.write("Default/HelpEN.xml", helpGroup("English - English", body).toUtf8());
        // Each file is opened twice for each heading count, yet two messages are expected in all:
        // one per file, from the first refused load only.
        for (int open = 0; open < 2; ++open) {
            LoadHelp("German - Deutsch");
            EXPECT_EQ(strHelpFile.isEmpty(), headings > limit);
            LoadHelpLocal();
            EXPECT_EQ(strHelpFile.contains("Built in"), headings > limit);
            EXPECT_EQ(strHelpFile.count("<a name='T'>"), headings > limit ? 0 : headings);
        }
    }
    ASSERT_EQ(boxes.texts.size(), 2) << "once for each file";
    EXPECT_EQ(boxes.texts[0], "\"Help.xml\" holds a help page too large to show, and was not loaded.  "
                              "The program uses its built-in English in its place.");
    EXPECT_TRUE(boxes.texts[1].startsWith("\"HelpEN.xml\" holds a help page too large"));
}
