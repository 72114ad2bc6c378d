#include "LocalisationFixture.h"
#include "RecordingMessageBoxes.h"

using namespace modLanguages;

using MessageTable = LocalisationTest;

TEST_F(MessageTable, HoldsTheSharedRowsThenTheProductsThenOneEmptyEntry)
{
    setMessagesLocalHook = [] {
        return QStringLiteral("<MSG_MUTE>Mute</MSG_MUTE>\n<MSG_BOOKS>Books</MSG_BOOKS>\n");
    };
    setMessages();
    ASSERT_EQ(aMessages.size(), 20 + 2 + 1);
    EXPECT_EQ(aMessages[0], "MSG_TALLOWIN04|Unable to create a preferences database.  Your "
                            "preferences will not be saved.");
    EXPECT_EQ(aMessages[21], "MSG_BOOKS|Books");
    EXPECT_EQ(aMessages.last(), "");
    EXPECT_EQ(getMessage("MSG_MUTE"), "Mute");
    EXPECT_EQ(getMessage("msg_toc"), "Table of Contents");
    EXPECT_EQ(getMessage("MSG_HELPDL"),
              "Please wait while the help file is downloaded.  You will only have to do this once.");
    EXPECT_EQ(getMessage("MSG_NOSUCH"), "");
    EXPECT_EQ(getMessage(""), "");
}

TEST_F(MessageTable, RowTextEndsAtTheNextTagCharacterAndAtAFurtherBar)
{
    setMessagesLocalHook = [] {
        return QStringLiteral("<MSG_A>first>second</MSG_A>\n<MSG_B>left|right</MSG_B>\nno tag here\n");
    };
    setMessages();
    EXPECT_EQ(getMessage("MSG_A"), "first");
    EXPECT_EQ(getMessage("MSG_B"), "left");
    EXPECT_EQ(aMessages[22], ""); // a line without ">" leaves its entry empty
}

TEST_F(MessageTable, CaptionWithoutLanguageLinesUsesTheTableOrNothing)
{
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
    aLangData = GetParam().lines;
    EXPECT_EQ(getCaption(QString::fromUtf8(GetParam().key)), QString::fromUtf8(GetParam().expected))
        << GetParam().what;
}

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
    myMsgBox("TALLOWIN04");
    aLangData = {"<MSG_NOUPDATES>Keine Updates.</MSG_NOUPDATES>"};
    myMsgBox("NOUPDATES");
    myMsgBox("NOSUCHMESSAGE");
    ASSERT_EQ(boxes.texts.size(), 3);
    EXPECT_EQ(boxes.texts[0],
              "Unable to create a preferences database.  Your preferences will not be saved.");
    EXPECT_EQ(boxes.texts[1], "Keine Updates.");
    EXPECT_EQ(boxes.texts[2], "Message not found");
}
