/*
 * Checks the message table and the caption look-up. setMessages builds aMessages from the built-in
 * shared rows, then the product rows from setMessagesLocalHook, then one empty entry; getMessage
 * reads the table by key. getCaption searches the language lines in aLangData first and falls back
 * to the table, then fills the variables, trims the text and upper-cases its first letter.
 * captionByWalk spells these rules out as a plain walk, and a seeded comparison checks getCaption
 * against it for awkward lines and keys and after aLangData changes in place.
 */
#include "LocalisationFixture.h"
#include "RecordingMessageBoxes.h"

#include <random>

using namespace modLanguages;

using MessageTable = LocalisationTest;

TEST_F(MessageTable, HoldsTheSharedRowsThenTheProductsThenOneEmptyEntry)
{
    setMessagesLocalHook = [] {
        return QStringLiteral("<MSG_MUTE>Mute</MSG_MUTE>\n<MSG_BOOKS>Books</MSG_BOOKS>\n");
    };
    setMessages();
    // 20 built-in shared rows, the hook's 2 rows, and the empty entry.
    ASSERT_EQ(aMessages.size(), 20 + 2 + 1);
    EXPECT_EQ(aMessages[0], "MSG_TALLOWIN04|Unable to create a preferences database.  Your "
                            "preferences will not be saved.");
    // The hook's rows follow the 20 shared rows, so its second row sits at 21, stored as KEY|text.
    EXPECT_EQ(aMessages[21], "MSG_BOOKS|Books");
    EXPECT_EQ(aMessages.last(), "");
    EXPECT_EQ(getMessage("MSG_MUTE"), "Mute");
    // Keys are matched in any letter case.
    EXPECT_EQ(getMessage("msg_toc"), "Table of Contents");
    EXPECT_EQ(getMessage("MSG_HELPDL"),
              "Please wait while the help file is downloaded.  You will only have to do this once.");
    EXPECT_EQ(getMessage("MSG_NOSUCH"), "");
    // An empty key finds nothing, even though the table ends with an empty entry.
    EXPECT_EQ(getMessage(""), "");
}

TEST_F(MessageTable, RowTextEndsAtTheNextTagCharacterAndAtAFurtherBar)
{
    setMessagesLocalHook = [] {
        // MSG_A's text has a > inside, MSG_B's text has a bar, and the third line has no tag.
        return QStringLiteral("<MSG_A>first>second</MSG_A>\n<MSG_B>left|right</MSG_B>\nno tag here\n");
    };
    setMessages();
    // The text stops at the first > after the tag, so "second" is lost.
    EXPECT_EQ(getMessage("MSG_A"), "first");
    EXPECT_EQ(getMessage("MSG_B"), "left");
    EXPECT_EQ(aMessages[22], ""); // a line without ">" leaves its entry empty
}

TEST_F(MessageTable, CaptionWithoutLanguageLinesUsesTheTableOrNothing)
{
    // With no language lines, MSG_ keys come from the table in any case; window keys have no table
    // row and give nothing.
    EXPECT_EQ(getCaption("MSG_NOUPDATES"), "No updates available.");
    EXPECT_EQ(getCaption("msg_noupdates"), "No updates available.");
    EXPECT_EQ(getCaption("FRMMAIN_CAPTION"), "");
    EXPECT_EQ(getCaption("FRMMAIN_cmdOK"), "");
}

struct CaptionCase {
    const char *what;
    QStringList lines;
    const char *key;
    const char *expected;
};

class CaptionLookup : public LocalisationTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionLookup, FindsTheTextByTheLineRules)
{
    // Each case sets the lines directly instead of loading a file.
    aLangData = GetParam().lines;
    EXPECT_EQ(getCaption(QString::fromUtf8(GetParam().key)), QString::fromUtf8(GetParam().expected))
        << GetParam().what;
}

// The fallback is tried only when the raw text is empty, so four blanks skip the table and then
// trim to nothing. The name generator numbers the cases because their descriptions contain spaces,
// which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Lines, CaptionLookup,
    ::testing::Values(
        CaptionCase{"first matching line wins (product before shared)",
                    {"", "<MSG_TOC>Inhalt</MSG_TOC>", "<MSG_TOC>Other</MSG_TOC>"}, "MSG_TOC", "Inhalt"},
        CaptionCase{"keys ignore letter case",
                    {"<MSG_TOC>Inhalt</MSG_TOC>"}, "msg_toc", "Inhalt"},
        CaptionCase{"language overrides the built-in text",
                    {"<MSG_NOUPDATES>Keine Updates.</MSG_NOUPDATES>"}, "MSG_NOUPDATES", "Keine Updates."},
        CaptionCase{"an empty match stops the walk and falls back to the table",
                    {"<MSG_TOC></MSG_TOC>", "<MSG_TOC>Later</MSG_TOC>"}, "MSG_TOC", "Table of Contents"},
        CaptionCase{"an empty match of a window key gives nothing",
                    {"<FRMX_A></FRMX_A>", "<FRMX_A>Later</FRMX_A>"}, "FRMX_A", ""},
        CaptionCase{"indentation before the tag is ignored",
                    {"\t  <FRMX_A>Hallo</FRMX_A>"}, "FRMX_A", "Hallo"},
        CaptionCase{"a head of two characters never matches",
                    {"<A>x</A>"}, "A", ""},
        CaptionCase{"markup inside the text is kept",
                    {"<FRMX_B>a <b>bold</b> word</FRMX_B>"}, "FRMX_B", "A <b>bold</b> word"},
        CaptionCase{"only the first [ProgramName] is filled",
                    {"<FRMX_C>[ProgramName] and [ProgramName]</FRMX_C>"}, "FRMX_C",
                    "ZVK Zirudave Zevu and [ProgramName]"},
        CaptionCase{"all four variables",
                    {"<FRMX_D>[CompanyName] [Website] [WebsiteURL]</FRMX_D>"}, "FRMX_D",
                    "Morvane Software www.zirudave.example https://www.zirudave.example/"},
        CaptionCase{"trimmed, first letter upper-cased",
                    {"<FRMX_E>   hello world  </FRMX_E>"}, "FRMX_E", "Hello world"},
        CaptionCase{"blanks only give nothing and skip the table",
                    {"<MSG_TOC>    </MSG_TOC>"}, "MSG_TOC", ""},
        CaptionCase{"a damaged line without its closing tag falls back",
                    {"<MSG_TOC>Inhalt"}, "MSG_TOC", "Table of Contents"},
        CaptionCase{"non-Latin text",
                    {"<FRMX_F>ÿes ünïcode 日本</FRMX_F>"}, "FRMX_F", "Ÿes ünïcode 日本"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(MessageTable, MyMsgBoxShowsTheLanguageTextThenTheTableThenNotFound)
{
    RecordingMessageBoxes boxes;
    // The name is given without its MSG_ prefix, yet the box shows the text of the MSG_ row.
    myMsgBox("TALLOWIN04");
    // A language line for the same key is preferred over the table.
    aLangData = {"<MSG_NOUPDATES>Keine Updates.</MSG_NOUPDATES>"};
    myMsgBox("NOUPDATES");
    // An unknown name shows a fixed not-found text.
    myMsgBox("NOSUCHMESSAGE");
    ASSERT_EQ(boxes.texts.size(), 3);
    EXPECT_EQ(boxes.texts[0],
              "Unable to create a preferences database.  Your preferences will not be saved.");
    EXPECT_EQ(boxes.texts[1], "Keine Updates.");
    EXPECT_EQ(boxes.texts[2], "Message not found");
}

namespace {
// The look-up as a walk over every line, first match wins: the behaviour the
// indexed look-up must keep, written out plainly.
QString captionByWalk(const QString &key)
{
    QString text;
    for (const QString &line : std::as_const(aLangData)) {
        // Empty lines are skipped.
        if (line.isEmpty())
            continue;
        const qsizetype gt = line.indexOf('>');
        // The head is everything before the first >, or the whole line when there is none.
        const QString head = gt < 0 ? line : line.left(gt);
        // Heads of two characters or fewer are skipped: <A has two, so <A>x</A> never matches key
        // A, while <AB> is long enough.
        if (head.size() <= 2)
            continue;
        const qsizetype lt = head.indexOf('<');
        // The tag is what follows the first < in the head, so text before it is passed over:
        // x<ABC> gives ABC, and \t<frmx_i> gives frmx_i.
        const QString tag = lt < 0 ? head : head.mid(lt + 1);
        if (tag.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const QString openTag = "<" + key + ">", closeTag = "</" + key + ">";
        // Both tags are searched in any case. For \t<frmx_i>tab</FRMX_I> and key FRMX_I, the open
        // tag is found at 1, the close tag after it, and the text is "tab".
        const qsizetype start = line.indexOf(openTag, 0, Qt::CaseInsensitive);
        if (start >= 0) {
            const qsizetype from = start + openTag.size();
            const qsizetype stop = line.indexOf(closeTag, from, Qt::CaseInsensitive);
            if (stop >= 0)
                text = line.mid(from, stop - from);
        }
        // The first line whose tag matches ends the walk even when no text came out of it, so a
        // later line with the same key is never read.
        break;
    }
    // Only a text that is empty before trimming falls back to the table, so blanks stay and later
    // trim to nothing.
    if (text.isEmpty())
        text = getMessage(key);
    // Only the first occurrence of each variable is replaced.
    for (const auto &[variable, value] :
         {std::pair{QStringLiteral("[ProgramName]"), modMorvane::mvProgName},
          std::pair{QStringLiteral("[CompanyName]"), modMorvane::mvCompany},
          std::pair{QStringLiteral("[Website]"), modMorvane::mvWebsiteCaption},
          std::pair{QStringLiteral("[WebsiteURL]"), modMorvane::mvWebsiteURL}})
        if (const qsizetype at = text.indexOf(variable); at >= 0)
            text.replace(at, variable.size(), value);
    text = text.trimmed();
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Every key worth asking of some lines: each line's tag in several letter
// cases, pieces of lines, and keys no line holds.
QStringList keysFor(const QStringList &lines)
{
    // Fixed keys cover the empty key, a table key in both cases, a key no line holds, and bare tag
    // pieces.
    QStringList keys = {"", "MSG_TOC", "msg_noupdates", "FRMX_NONE", "<", ">", "</A>"};
    for (const QString &line : lines) {
        // The text after the first < in the head, found the way the walk finds its tag.
        const QString tag = line.section('>', 0, 0).section('<', 1);
        // The variants give keys whose letter case differs beyond ASCII, such as ß, the Kelvin
        // sign and sigma, where the upper, lower and folded forms need not agree.
        for (const QString &k : {tag, tag.toUpper(), tag.toLower(), tag.toCaseFolded(),
                                 line.section('>', 0, 0), line})
            keys << k;
    }
    return keys;
}
} // namespace

// The look-up gives what a walk over every line gives, for awkward lines and
// keys (letter case beyond ASCII, surrogate pairs, broken tags) and after the
// lines change in place.
TEST_F(MessageTable, CaptionLookUpGivesWhatAWalkOverTheLinesGives)
{
    // Lines chosen to strain the look-up: the same key in another case, empty matches, heads of
    // two and three characters, text before a tag, unclosed and doubled tags, letters with uneven
    // case mappings, characters outside the basic plane, and a lone high surrogate.
    const QStringList tricky = {
        "", "<MSG_TOC>Inhalt</MSG_TOC>", "<msg_toc>Zweites</msg_toc>", "<MSG_NOUPDATES></MSG_NOUPDATES>",
        "<MSG_NOUPDATES>Later</MSG_NOUPDATES>", "   <FRMX_A>  eingerückt </FRMX_A>", "<A>short</A>",
        "<AB>two</AB>", "x<ABC>head with text before</ABC>", "no tag at all", "<FRMX_OPEN>never closed",
        "<FRMX_B>a <b>bold</b> word</FRMX_B>", "<FRMX_C>[ProgramName] [ProgramName]</FRMX_C>",
        "<STRASSE>ß</STRASSE>", "<STRAẞE>ẞ</STRAẞE>", "<KELVIN_\u212A>Kelvin sign</KELVIN_\u212A>",
        "<kelvin_k>plain k</kelvin_k>", "<ſ_LONG>long s</ſ_LONG>", "<S_LONG>plain S</S_LONG>",
        "<ΣΟΦΟΣ>sigma</ΣΟΦΟΣ>", "<σοφος>final sigma</σοφος>", "<İI>dotted</İI>", "<ıi>dotless</ıi>",
        "<\U00010400_DESERET>upper</\U00010400_DESERET>", "<\U00010428_deseret>lower</\U00010428_deseret>",
        QStringLiteral("<LONE_") + QChar(0xD801) + "X>lone high</LONE_" + QChar(0xD801) + "X>",
        "<<FRMX_D>>double</FRMX_D>", "<FRMX_E>first</FRMX_E><FRMX_F>second</FRMX_F>", "<>empty tag</>",
        "<FRMX_G>> one more</FRMX_G>", "<FRMX_H>text</FRMX_H", "\t<frmx_i>tab</FRMX_I>"};

    // Seeded shuffles and repeats of the awkward lines as well as the list itself.
    std::vector<QStringList> sets = {{}, tricky};
    // A fixed seed makes the shuffles the same on every run.
    std::mt19937 random(17);
    for (int n = 0; n < 20; ++n) {
        QStringList set;
        // Twenty sets of twelve lines picked with repeats, so duplicates and new orders occur.
        std::uniform_int_distribution<qsizetype> pick(0, tricky.size() - 1);
        for (int i = 0; i < 12; ++i)
            set << tricky[pick(random)];
        sets.push_back(set);
    }
    for (const QStringList &set : sets) {
        aLangData = set;
        // Every key from the full tricky list is asked of each set, so keys whose line is absent
        // are checked as well.
        for (const QString &key : keysFor(tricky))
            ASSERT_EQ(getCaption(key), captionByWalk(key)) << "key " << key.toStdString() << " in " << set.join(QLatin1Char('|')).toStdString();
    }

    // Changed in place: appended, replaced, removed, cleared.
    aLangData = {"<FRMX_A>one</FRMX_A>"};
    // Each change to aLangData must show in the next look-up, whatever the look-up keeps between
    // calls.
    EXPECT_EQ(getCaption("FRMX_A"), "One");
    aLangData.prepend("<FRMX_A>zero</FRMX_A>");
    EXPECT_EQ(getCaption("FRMX_A"), "Zero");
    // Replacing the first line removes "zero", so "one" is found again.
    aLangData[0] = "<FRMX_B>b</FRMX_B>";
    EXPECT_EQ(getCaption("FRMX_A"), "One");
    // Removing the last line drops "one", leaving no FRMX_A line at all.
    aLangData.removeLast();
    EXPECT_EQ(getCaption("FRMX_A"), "");
    aLangData.append("<FRMX_A>again</FRMX_A>");
    EXPECT_EQ(getCaption("FRMX_A"), "Again");
    aLangData.clear();
    EXPECT_EQ(getCaption("FRMX_B"), "");
}
