/*
 * Drives the language file downloads against a loopback server whose address the fixture sets as
 * the translation service's base address, and checks both the request targets sent and the bytes
 * left on disk. SetUp starts the server with a handler that calls the replaceable reply member, so
 * each test or case assigns reply before calling a download. TearDown clears the address and puts
 * both document numbers back to the modProgramSpecific values. The tests cover which responses may
 * replace a stored file, how the version goes into the query, document number zero, the full
 * update order with a failure in the middle, and the create path that asks the user first.
 */
#include "LanguageFileDownloads.h"
#include "LoopbackServer.h"
#include "NetFixture.h"

#include <QDir>
#include <QFile>

using Response = LoopbackServer::Response;
using Request = LoopbackServer::Request;

namespace {
// A small file the downloads accept: an XML declaration and one closed LANGUAGE_GROUP with a
// language name and one translation item. The cases below wrap it or cut it to get files that are
// refused.
const QByteArray kGoodFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LOCALIZATION>\n"
                             "<LOCALIZATION_FILE_VERSION>2.0</LOCALIZATION_FILE_VERSION>\n"
                             "<LANGUAGE_GROUP xml:lang=\"de\">\n<LANGUAGE_NAME>Deutsch - German</LANGUAGE_NAME>\n"
                             "<TRANSLATION_ITEMS>\n<MSG_X>x</MSG_X>\n</TRANSLATION_ITEMS>\n</LANGUAGE_GROUP>\n"
                             "</LOCALIZATION>";
// The file already on disk before a download. Its CRLF ending means any rewrite or trim of it
// fails the byte comparison.
const QByteArray kOldFile = "old file, kept byte for byte\r\n";

// An absent file reads as a marker rather than an empty array, so a missing file can't pass for an
// empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class LanguageDownloadsTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The handler calls through the member reply on each request, so reassigning reply later
        // changes the answers without restarting the server.
        server = std::make_unique<LoopbackServer>([this](const Request &r) { return reply(r); });
        // An empty path gives only scheme, host and port; the downloads add their own /view.asp
        // query, as the expected targets show.
        TranslationService::baseAddressOverride = server->url(QString());
    }
    void TearDown() override
    {
        TranslationService::baseAddressOverride.clear();
        TranslationService::languageDocument = modProgramSpecific::mvLanguageID;
        TranslationService::helpDocument = modProgramSpecific::mvLanguageHelpID;
        NetTest::TearDown();
    }
    QString productPath() const { return dir.filePath(QStringLiteral("SharedData/ZVK Zirudave Zevu/Localization.xml")); }
    QString helpPath() const { return dir.filePath(QStringLiteral("SharedData/ZVK Zirudave Zevu/Help.xml")); }
    QString sharedPath() const { return dir.filePath(QStringLiteral("SharedData/Tallowin/LocalizationGlobal.xml")); }
    // Request targets in arrival order, copied out under the server's lock by requests().
    QList<QByteArray> targets() const
    {
        QList<QByteArray> out;
        for (const Request &r : server->requests())
            out.append(r.target);
        return out;
    }

    // The default answer is 200 with the good file, used by any test that doesn't assign its own
    // reply.
    std::function<Response(const Request &)> reply = [](const Request &) {
        Response r;
        r.body = kGoodFile;
        return r;
    };
    std::unique_ptr<LoopbackServer> server;
};

TEST_F(LanguageDownloadsTest, OnlyAGoodLanguageFileReplacesTheStoredOne)
{
    struct Case {
        const char *name;
        int status;
        QByteArray body;
        bool stored;
    };
    // Only accepted bodies are stored, compared with c.body.trimmed(). The byte-order mark is not
    // whitespace, so in the second case only the trailing newlines are dropped and the mark and
    // leading blanks stay.
    const Case cases[] = {
        {"good file", 200, kGoodFile, true},
        {"good file with byte-order mark and blanks", 200, "\xEF\xBB\xBF  \n" + kGoodFile + "\n\n", true},
        {"not found", 404, kGoodFile, false},
        {"server error", 500, "<?xml version=\"1.0\"?><error/>", false},
        {"error text", 200, "Connection Error", false},
        {"page with xml inside", 200, "<html>" + kGoodFile + "</html>", false},
        {"xml without a language group", 200, "<?xml version=\"1.0\"?><LOCALIZATION></LOCALIZATION>", false},
        {"unfinished group", 200, kGoodFile.left(kGoodFile.indexOf("</LANGUAGE_GROUP>")), false},
        {"empty", 200, "", false},
    };
    // The old file is rewritten on each pass because an accepted case replaced it on the pass
    // before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(QStringLiteral("SharedData/ZVK Zirudave Zevu/Localization.xml"), kOldFile);
        // The lambda holds c by reference; it is only called during this pass's download, while c
        // is still alive.
        reply = [&](const Request &) {
            Response r;
            r.status = c.status;
            r.body = c.body;
            return r;
        };
        EXPECT_EQ(modLanguages::DownloadLanguageLocal(), c.stored);
        EXPECT_EQ(readFile(productPath()), c.stored ? c.body.trimmed() : kOldFile);
    }
    // No half-written file is ever left beside it.
    EXPECT_EQ(QDir(QFileInfo(productPath()).path()).entryList(QDir::Files), QStringList{"Localization.xml"});
}

// A version with a space, ampersand, equals sign and hash must come out percent-encoded so that
// none of them ends the version parameter or starts a fragment. Only the product request carries
// langVersion; the shared request sends version=0 and the help request version=1.
TEST_F(LanguageDownloadsTest, EachFileIsRequestedByItsDocumentAndEncodedVersion)
{
    modLanguages::langVersion = QStringLiteral("1.0 &x=1#");
    EXPECT_TRUE(modLanguages::DownloadLanguageLocal());
    EXPECT_TRUE(modLanguages::downloadLanguageShared());
    EXPECT_TRUE(modLanguages::DownloadLanguageHelp());
    EXPECT_EQ(targets(), (QList<QByteArray>{"/view.asp?doc_id=101&version=1.0%20%26x%3D1%23",
                                             "/view.asp?doc_id=100&version=0", "/view.asp?doc_id=107&version=1"}));
    for (const QString &path : {productPath(), sharedPath(), helpPath()})
        EXPECT_EQ(readFile(path), kGoodFile);
}

TEST_F(LanguageDownloadsTest, DocumentNumberZeroWritesASpaceWithoutARequest)
{
    TranslationService::helpDocument = 0;
    TranslationService::languageDocument = 0;
    // With document number zero no request is made at all, and each file holds a single space
    // rather than being left empty or missing.
    EXPECT_TRUE(modLanguages::DownloadLanguageHelp());
    EXPECT_TRUE(modLanguages::DownloadLanguageLocal());
    EXPECT_EQ(readFile(helpPath()), " ");
    EXPECT_EQ(readFile(productPath()), " ");
    EXPECT_TRUE(targets().isEmpty());
}

TEST_F(LanguageDownloadsTest, TheUpdateFetchesHelpOnlyWhenMissingAndGoesOnAfterAFailure)
{
    reply = [](const Request &r) {
        Response out;
        out.body = kGoodFile;
        if (r.target.contains("doc_id=101"))
            out.status = 500;
        return out;
    };
    // No help file exists yet, so help (doc_id 107) is fetched first, then the product file (101).
    // The 500 on the product file makes the result false, but the shared file (100) is still
    // fetched and written.
    EXPECT_FALSE(modLanguages::downloadLanguageFiles());
    EXPECT_EQ(targets(), (QList<QByteArray>{"/view.asp?doc_id=107&version=1", "/view.asp?doc_id=101&version=0",
                                             "/view.asp?doc_id=100&version=0"}));
    EXPECT_EQ(readFile(sharedPath()), kGoodFile);

    reply = [](const Request &) {
        Response out;
        out.body = kGoodFile;
        return out;
    };
    // Five requests in all: the three from the first run plus only 101 and 100, since the help
    // file written on the first run is now present.
    EXPECT_TRUE(modLanguages::downloadLanguageFiles());
    EXPECT_EQ(targets().size(), 5); // help is there now
    // Neither run shows a message box, the failing one included.
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(LanguageDownloadsTest, CreatingFilesAsksFirstAndFetchesOnlyWhatIsMissing)
{
    const QString ask = QStringLiteral("Additional languages will now be downloaded.  Please be patient.");
    const QString connect = QStringLiteral("Please connect to the internet, then press OK to download languages.");
    struct Case {
        const char *name;
        bool helpOnlyMissing;
        bool network;
        MessageBoxes::Answer answer;
        int status;
        QStringList messages;
        int requests;
        QString language;
    };
    const Case cases[] = {
        {"all there", false, true, MessageBoxes::Answer::Ok, 200, {}, -1, "Deutsch - German"},
        {"help missing", true, true, MessageBoxes::Answer::Ok, 200, {ask}, 1, "Deutsch - German"},
        {"cancelled", true, true, MessageBoxes::Answer::Cancel, 200, {ask}, 0, "Deutsch - German"},
        {"no network", true, false, MessageBoxes::Answer::Ok, 200, {connect}, 0, "Deutsch - German"},
        {"failed", true, true, MessageBoxes::Answer::Ok, 404, {ask}, 1, "English - English"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The server's request list grows across cases, so each case counts only what was added
        // since it began.
        const int before = int(server->requests().size());
        dir.write(QStringLiteral("SharedData/ZVK Zirudave Zevu/Localization.xml"), kOldFile);
        dir.write(QStringLiteral("SharedData/Tallowin/LocalizationGlobal.xml"), kOldFile);
        // Only the help file is absent; the product and shared files are rewritten above, so any
        // request seen can only be for help.
        if (c.helpOnlyMissing)
            QFile::remove(helpPath());
        else
            dir.write(QStringLiteral("SharedData/ZVK Zirudave Zevu/Help.xml"), kOldFile);
        // Read by the fixture's networkAvailable, so the "no network" case shows the connect
        // message and makes no request.
        network = c.network;
        boxes.texts.clear();
        boxes.answer = c.answer;
        reply = [&](const Request &) {
            Response r;
            r.status = c.status;
            r.body = kGoodFile;
            return r;
        };
        // Set on every pass because the "failed" case falls back to "English - English".
        modLanguages::strLang = QStringLiteral("Deutsch - German");
        // The expected result follows from the language: true unless the language fell back, which
        // only happens in the 404 case. A requests value of -1 counts as zero through std::max
        // below.
        EXPECT_EQ(modLanguages::createLanguageFiles(), c.language != "English - English");
        EXPECT_EQ(boxes.texts, c.messages);
        EXPECT_EQ(server->requests().size() - before, std::max(0, c.requests));
        if (c.requests > 0) {
            EXPECT_EQ(server->requests().last().target, "/view.asp?doc_id=107&version=1");
        }
        EXPECT_EQ(modLanguages::strLang, c.language);
        // In every case the product file keeps its old bytes, because only the missing help file
        // is ever fetched.
        EXPECT_EQ(readFile(productPath()), kOldFile);
    }
}
