/*
 * Checks how language files are found, listed and loaded. ListLangs lists the group names of the
 * product file. LoadLang puts the matching product group's lines and then the matching shared
 * group's lines into aLangData, and records the file versions, the language code and the
 * translation source. Each test writes files into the fixture's temporary folders with
 * writeProduct and writeShared, then reads the module's globals directly. Damaged files, paths
 * that are no ordinary file, the size limit with its single message, and the page-translation
 * fragment built from the language code are covered too.
 */
#include "LocalisationFixture.h"
#include "RecordingMessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace modLanguages;

// Adds writeBoth, the pair of files that several tests load.
class LanguageFiles : public LocalisationTest {
protected:
    // A product file with English and German, and a shared file with German
    // and French.
    void writeBoth()
    {
        // The English group carries the code en, which makes en the first xml:lang in the file.
        // The German group takes the default de plus an extra TRANSLATION_SOURCE element, and it
        // holds MSG_TOC so that the product-first order can be seen.
        writeProduct(file("2.5", group("English - English", "<FRMX_CMD>OK</FRMX_CMD>\n", {}, "en")
                                     + group("German - Deutsch",
                                             "<FRMX_CMD>Gut</FRMX_CMD>\n<MSG_TOC>Inhalt</MSG_TOC>\n",
                                             "<TRANSLATION_SOURCE>Computer</TRANSLATION_SOURCE>\n")));
        // The shared German group repeats MSG_TOC with another text and adds FRMY_A, which no
        // product group has; French exists only in this file.
        writeShared(file("7", group("German - Deutsch", "<MSG_TOC>Global</MSG_TOC>\n<FRMY_A>Geteilt</FRMY_A>\n")
                                  + group("French - Français", "<FRMY_A>Partagé</FRMY_A>\n", {}, "fr")));
    }
};

TEST_F(LanguageFiles, WithoutAFileTheBuiltInNamesAreListed)
{
    // With no product file the list is the built-in one: 56 names, English first and without a
    // star, German at index 22.
    const QStringList names = ListLangs();
    ASSERT_EQ(names.size(), 56);
    EXPECT_EQ(names.first(), "English - English");
    EXPECT_EQ(names[22], "German - Deutsch*");
    EXPECT_EQ(names.last(), QString::fromUtf8("Yiddish - ייִדיש*"));
    // Starts at 1 because English, the first name, is the only one without a star.
    for (qsizetype i = 1; i < names.size(); ++i)
        EXPECT_TRUE(names[i].endsWith('*')) << names[i].toStdString();
    // Looking made the shared program folder.
    EXPECT_TRUE(QDir(dir.filePath("SharedData/ZVK Zirudave Zevu")).exists());
}

TEST_F(LanguageFiles, ListsTheFilesGroupsInOrderWhateverTheTagCase)
{
    // Tags are matched in any letter case, and the file needs no closing LOCALIZATION tag; a name
    // holding a bar, as A|B, is listed as two names.
    writeProduct("<localization><language_group><language_name>English - English</language_name>"
                 "<translation_items></translation_items></language_group>"
                 "<Language_Group xml:lang=\"de\"><LANGUAGE_NAME>German - Deutsch</LANGUAGE_NAME>"
                 "</LANGUAGE_GROUP><LANGUAGE_GROUP><LANGUAGE_NAME>A|B</LANGUAGE_NAME></LANGUAGE_GROUP>");
    EXPECT_EQ(ListLangs(), (QStringList{"English - English", "German - Deutsch", "A", "B"}));
}

TEST_F(LanguageFiles, DamagedFilesEndTheScan)
{
    // A group without its end tag, after one good group.
    writeProduct(file("1", group("English - English", "")
                               + "<LANGUAGE_GROUP><LANGUAGE_NAME>Broken</LANGUAGE_NAME>"));
    // The scan stops at the group that has no end tag, so only the good group before it is listed.
    EXPECT_EQ(ListLangs(), QStringList{"English - English"});
    LoadLang("Broken"); // must return
    // The broken group is never loaded, so the table stays empty.
    EXPECT_TRUE(aLangData.isEmpty());

    // An end tag before any start tag, and a file without any group.
    writeProduct("</LANGUAGE_GROUP>" + group("German - Deutsch", "<FRMX_A>Ja</FRMX_A>\n"));
    EXPECT_EQ(ListLangs(), QStringList{"German - Deutsch"});
    LoadLang("German - Deutsch");
    EXPECT_EQ(getCaption("FRMX_A"), "Ja");
    // A file with a version but no group lists nothing, yet loading it still records its version.
    writeProduct("<LOCALIZATION_FILE_VERSION>3");
    EXPECT_TRUE(ListLangs().isEmpty());
    LoadLang("German - Deutsch");
    EXPECT_EQ(langVersion, "3");
}

TEST_F(LanguageFiles, NameMatchingDropsTheFirstStarAndIgnoresCase)
{
    writeBoth();
    // Each spelling must load the same group: trailing star dropped, any letter case, and a
    // leading star dropped as well, since the first star goes wherever it stands.
    for (const char *name : {"German - Deutsch*", "German - Deutsch", "german - deutsch", "*German - Deutsch"}) {
        // Resetting and rebuilding the message table before each name makes every load start from
        // the start-up state rather than from the previous German lines.
        resetState();
        setMessages();
        LoadLang(QString::fromUtf8(name));
        EXPECT_EQ(getCaption("FRMX_CMD"), "Gut") << name;
    }
    resetState();
    LoadLang("German - Deutsch**"); // only the first star goes
    // Dropping one star leaves German - Deutsch*, which names no group, so nothing loads.
    EXPECT_TRUE(aLangData.isEmpty());
}

TEST_F(LanguageFiles, AStarredGroupNameIsLoadedByNoName)
{
    // Here the group's own name carries the star. A requested name loses its first star before
    // comparing while the file's name keeps it, so none of the three names below matches.
    writeProduct(file("1", group("German - Deutsch*", "<FRMX_A>Ja</FRMX_A>\n")));
    for (const char *name : {"German - Deutsch*", "German - Deutsch", "german - deutsch"})
        LoadLang(QString::fromUtf8(name));
    EXPECT_TRUE(aLangData.isEmpty());
}

TEST_F(LanguageFiles, LoadsProductLinesBeforeSharedLinesAndTheFileFacts)
{
    writeBoth();
    LoadLang("German - Deutsch");
    EXPECT_EQ(getCaption("MSG_TOC"), "Inhalt");   // product wins
    EXPECT_EQ(getCaption("FRMY_A"), "Geteilt");   // shared lines are there too
    // The version comes from the product file, the shared version from the shared file.
    EXPECT_EQ(langVersion, "2.5");
    EXPECT_EQ(langVersionGlobal, "7");
    EXPECT_EQ(strLangShort, "en"); // the first xml:lang of the file, whatever group
    // The translation source is read from the extra element of the matching product group.
    EXPECT_EQ(langTransSource, "Computer");
    // Another language's lines never enter the table.
    EXPECT_FALSE(aLangData.join('\n').contains("Partagé"));
}

TEST_F(LanguageFiles, FirstOfTwoSameNamedGroupsIsLoaded)
{
    // Two groups share one name, with different texts for the same key; the first group's text
    // must be the one found.
    writeProduct(file("1", group("German - Deutsch", "<FRMX_A>Erste</FRMX_A>\n")
                               + group("German - Deutsch", "<FRMX_A>Zweite</FRMX_A>\n")));
    LoadLang("German - Deutsch");
    EXPECT_EQ(getCaption("FRMX_A"), "Erste");
}

TEST_F(LanguageFiles, OnlyTheSharedFileMatches)
{
    writeBoth();
    // French exists only in the shared file, yet its lines load without any matching product
    // group.
    LoadLang("French - Français");
    EXPECT_EQ(getCaption("FRMY_A"), "Partagé");
    // FRMX_CMD exists only in product groups, none of them French, so no loaded line gives it.
    EXPECT_EQ(getCaption("FRMX_CMD"), "");
    EXPECT_EQ(langTransSource, "Human"); // only read from the product file
}

TEST_F(LanguageFiles, NoMatchKeepsTheLoadedLinesButTakesTheFileFacts)
{
    writeBoth();
    LoadLang("German - Deutsch");
    const QStringList german = aLangData;
    // Both files are rewritten with new facts and no group that Klingon could match.
    writeProduct(file("9", group("English - English", "", {}, "en-GB")));
    writeShared(file("8", ""));
    LoadLang("Klingon");
    // The failed load leaves the German lines and the German translation source in place. The
    // version, shared version and code are still taken from the new files.
    EXPECT_EQ(aLangData, german);
    EXPECT_EQ(langTransSource, "Computer");
    EXPECT_EQ(langVersion, "9");
    EXPECT_EQ(langVersionGlobal, "8");
    EXPECT_EQ(strLangShort, "en-GB");
}

TEST_F(LanguageFiles, WithoutTheProductFileNothingChanges)
{
    writeShared(file("7", group("German - Deutsch", "<FRMY_A>Geteilt</FRMY_A>\n")));
    LoadLang("German - Deutsch");
    // Without a product file the shared file is not read at all: no lines, and the shared version
    // and code keep their start-up values.
    EXPECT_TRUE(aLangData.isEmpty());
    EXPECT_EQ(langVersionGlobal, "0");
    EXPECT_EQ(strLangShort, "en");
    // The shared folder is made only once the product file was found.
    QDir(dir.filePath("SharedData/Tallowin")).removeRecursively();
    // With the product file still missing, the load returns before the shared folder is made.
    LoadLang("German - Deutsch");
    EXPECT_FALSE(QDir(dir.filePath("SharedData/Tallowin")).exists());
    // An empty product file with no group is enough for the folder to be made.
    writeProduct(file("1", ""));
    LoadLang("German - Deutsch");
    EXPECT_TRUE(QDir(dir.filePath("SharedData/Tallowin")).exists());
}

TEST_F(LanguageFiles, LinesSplitWhateverTheLineEnds)
{
    // The items end with CRLF, a lone CR and LF. Each ending must split the text, so that every
    // key opens a line of its own.
    writeProduct(file("1", group("German - Deutsch",
                                 "<FRMX_A>Eins</FRMX_A>\r\n<FRMX_B>Zwei</FRMX_B>\r<FRMX_C>Drei</FRMX_C>\n")));
    LoadLang("German - Deutsch");
    EXPECT_EQ(getCaption("FRMX_A"), "Eins");
    EXPECT_EQ(getCaption("FRMX_B"), "Zwei");
    EXPECT_EQ(getCaption("FRMX_C"), "Drei");
}

// fileStart is placed before a German group whose own code is xx; expected is the code the load
// must record.
struct LangCodeCase {
    const char *fileStart;
    const char *expected;
};

class LanguageCode : public LocalisationTest, public ::testing::WithParamInterface<LangCodeCase> {};

TEST_P(LanguageCode, ComesFromTheFirstAttribute)
{
    writeProduct(QString::fromUtf8(GetParam().fileStart) + group("German - Deutsch", "", {}, "xx"));
    LoadLang("German - Deutsch");
    EXPECT_EQ(strLangShort, QString::fromUtf8(GetParam().expected));
}

// The attribute name is found in any letter case, and a file with no earlier attribute falls to
// the group's xx. A rejected first attribute gives the empty code rather than the next attribute's
// code, as the single-quoted case shows.
INSTANTIATE_TEST_SUITE_P(
    Attributes, LanguageCode,
    ::testing::Values(LangCodeCase{"<X xml:lang=\"de\">", "de"},
                      LangCodeCase{"<X XML:LANG=\"pt-BR\">", "pt-BR"},
                      LangCodeCase{"<X xml:lang=\"zh-Hant-TW\">", "zh-Hant-TW"},
                      LangCodeCase{"", "xx"},
                      // Anything but letters, digits and "-" is no code: it
                      // would go into the web addresses as it stands.
                      LangCodeCase{"<X xml:lang='it'>", ""},
                      LangCodeCase{"<X xml:lang=\"de x'y&z=1 #/../\">", ""},
                      LangCodeCase{"<X xml:lang=\"\">", ""}));

TEST_F(LanguageFiles, NoLanguageCodeGivesEmpty)
{
    // No xml:lang anywhere gives the empty code, not the start-up en, and so no fragment either.
    writeProduct("<LANGUAGE_GROUP><LANGUAGE_NAME>German - Deutsch</LANGUAGE_NAME></LANGUAGE_GROUP>");
    LoadLang("German - Deutsch");
    EXPECT_EQ(strLangShort, "");
    EXPECT_EQ(googleLangString(), "");
}

TEST_F(LanguageFiles, LongAttributeIsCutAt99Characters)
{
    // The attribute's quote is never closed, so its value would run on for all 200 letters.
    writeProduct("<X xml:lang=\"" + QString(200, 'a'));
    LoadLang("none");
    // 89 letters remain once the ten characters of xml:lang=" are counted within the 99 kept.
    EXPECT_EQ(strLangShort, QString(99 - 10, 'a'));
}

// English in any letter case and the empty code give no fragment. Any other code gives
// #googtrans/en/ followed by the percent-encoded code, but only when the website URL's host is one
// the code recognises, in any letter case.
TEST_F(LanguageFiles, PageTranslationFragmentOnlyForOwnSitesAndOtherLanguages)
{
    struct Case {
        const char *code, *url, *expected;
    } cases[] = {
        {"en", "https://www.zirudave.example/", ""},
        {"EN", "https://www.zirudave.example/", ""},
        {"", "https://www.zirudave.example/", ""},
        {"de", "https://www.zirudave.example/", "#googtrans/en/de"},
        {"fr", "https://WWW.MORVANESOFT.example/", "#googtrans/en/fr"},
        {"de", "https://www.elsewhere.example/", ""},
        // Set from elsewhere, a code still cannot break out of the fragment.
        {"de x&y=1#z", "https://www.zirudave.example/", "#googtrans/en/de%20x%26y%3D1%23z"},
    };
    for (const Case &c : cases) {
        // The fragment is built from these two globals, so each case sets them directly.
        strLangShort = QString::fromLatin1(c.code);
        modMorvane::mvWebsiteURL = QString::fromLatin1(c.url);
        EXPECT_EQ(googleLangString(), QString::fromLatin1(c.expected)) << c.code << " " << c.url;
    }
}

TEST_F(LanguageFiles, ALanguageFileThatIsNoOrdinaryFileIsNotRead)
{
    // A pipe would block the start for ever; a device would never end.
    const QString product = writeProduct(QString());
    // mkfifo fails on a path that already exists, so the empty file is removed first.
    QFile::remove(product);
    ASSERT_EQ(::mkfifo(QFile::encodeName(product).constData(), 0600), 0);
    // Opening a pipe for reading would wait for a writer; the load must return with nothing
    // loaded.
    modLanguages::LoadLang(QStringLiteral("German"));
    EXPECT_TRUE(modLanguages::aLangData.isEmpty());
    QFile::remove(product);
    // A link to the zero device: listing must give the built-in names rather than try to read it.
    ASSERT_TRUE(QFile::link("/dev/zero", product));
    EXPECT_EQ(modLanguages::ListLangs(), modLanguages::builtInLanguageNames());
}

// A language or help file over the size limit is not loaded: the user is told
// once, naming the file, and the built-in English stays. One at the limit loads.
TEST_F(LanguageFiles, FilesOverTheSizeLimitAreRefusedWithOneWord)
{
    // Captures every box shown, so the single message can be counted and read.
    RecordingMessageBoxes boxes;
    // Gives the built-in English help, which a refused help file must leave in place.
    helpENHook = [] {
        return QStringLiteral("<LANGUAGE_GROUP><LANGUAGE_NAME>English - English</LANGUAGE_NAME>"
                              "<TRANSLATION_ITEMS><h1>Built in</h1></TRANSLATION_ITEMS></LANGUAGE_GROUP>");
    };
    const QString items = "<FRMX_A>Ja</FRMX_A>\n";
    // load runs the loader for one file; loaded tells whether that file's text arrived;
    // englishKept tells whether the English state stayed.
    struct Case {
        const char *path;
        QString text;
        void (*load)();
        bool (*loaded)();
        bool (*englishKept)();
    } cases[] = {
        {"SharedData/ZVK Zirudave Zevu/Localization.xml", file("1", group("German - Deutsch", items)),
         [] { LoadLang("German - Deutsch"); }, [] { return getCaption("FRMX_A") == "Ja"; },
         [] { return aLangData.isEmpty(); }},
        {"SharedData/Tallowin/LocalizationGlobal.xml", file("1", group("German - Deutsch", items)),
         [] { LoadLang("German - Deutsch"); }, [] { return getCaption("FRMX_A") == "Ja"; },
         [] { return getCaption("FRMX_A").isEmpty(); }},
        {"SharedData/ZVK Zirudave Zevu/Help.xml", file("1", group("German - Deutsch", "<h1>Ja</h1>")),
         [] { LoadHelp("German - Deutsch"); }, [] { return strHelpFile.contains("Ja"); },
         [] { return strHelpFile.isEmpty(); }},
        {"Default/HelpEN.xml", file("1", group("English - English", "<h1>Ja</h1>")),
         [] { LoadHelpLocal(); }, [] { return strHelpFile.contains("Ja"); },
         [] { return strHelpFile.contains("Built in"); }},
    };
    for (const Case &c : cases) {
        // The product file the shared file needs beside it.
        writeProduct(file("1", group("English - English", "")));
        // A file of exactly the limit must load; one byte over must be refused.
        for (const qint64 size : {kMaxLanguageFileBytes, kMaxLanguageFileBytes + 1}) {
            const bool over = size > kMaxLanguageFileBytes;
            QByteArray bytes = c.text.toUtf8();
            // Newlines pad the text to the exact size, which needs the text to be shorter than
            // that size.
            bytes += QByteArray(size - bytes.size(), '\n');
            dir.write(c.path, bytes);
            // Clearing the lines and setting an older help page shows that a refused load puts
            // back the English state rather than keeping what was there.
            aLangData.clear();
            strHelpFile = "an older page";
            boxes.texts.clear();
            // Two loads of the same over-limit file must still give only one box.
            c.load();
            c.load();
            EXPECT_EQ(c.loaded(), !over) << c.path << " " << size;
            if (!over)
                continue;
            EXPECT_TRUE(c.englishKept()) << c.path;
            ASSERT_EQ(boxes.texts.size(), 1) << c.path;
            EXPECT_TRUE(boxes.texts[0].contains(QFileInfo(c.path).fileName())) << c.path;
            // The message names the file and states the limit.
            EXPECT_TRUE(boxes.texts[0].contains("4 MB")) << c.path;
        }
        // Removes the file so that the next case starts without it.
        QFile::remove(dir.filePath(c.path));
    }
}
