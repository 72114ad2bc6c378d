/*
 * Exercises the proxy settings window through its widgets with QTest: the mode buttons, typed
 * fields that save at once to the preferences and the keyring, the port arrows, the connection
 * test against a loopback server, and resizing. frmProxy::instance() returns the same window until
 * it is deleted. TearDown deletes any window still open, so the next test gets a new one read from
 * the fixture's empty preferences.
 */
#include "Languages.h"
#include "LoopbackServer.h"
#include "NetFixture.h"
#include "frmProxy.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Response = LoopbackServer::Response;
using Request = LoopbackServer::Request;

class ProxyWindowTest : public NetTest {
protected:
    void TearDown() override
    {
        if (frmProxy::exists())
            delete frmProxy::instance();
        NetTest::TearDown();
    }
    static void choose(int mode)
    {
        // On the button's circle: the rest of its row is not the button.
        QTest::mouseClick(frmProxy::instance()->rbProxy(mode), Qt::LeftButton, {}, QPoint(6, 10));
    }
    // keyClicks sends real key events, which emit textEdited where setText would not; the
    // preferences checked after typing show that these edits are saved.
    static void type(QLineEdit *field, const QString &text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }
};

TEST_F(ProxyWindowTest, OpensOnTheStoredModeAndSwitchesModes)
{
    frmProxy *w = frmProxy::instance();
    EXPECT_EQ(frmProxy::instance(), w);
    EXPECT_EQ(w->windowTitle(), "Connection Settings");
    // With empty preferences the window opens on mode 1, auto detect, with the manual group
    // disabled.
    EXPECT_TRUE(w->rbProxy(1)->isChecked());
    EXPECT_EQ(w->txtStatus->text(), "Auto Detect: Proxy Disabled");
    EXPECT_FALSE(w->grpManual->isEnabled());
    EXPECT_TRUE(w->txtServer->text().isEmpty());

    choose(3);
    EXPECT_EQ(pref("iProxy"), "3");
    EXPECT_TRUE(w->grpManual->isEnabled());
    EXPECT_EQ(w->txtStatus->text(), "Manual: Proxy Enabled");
    EXPECT_EQ(w->txtPort->text(), "80");
    EXPECT_FALSE(w->chkAuth->isChecked());

    type(w->txtServer, QStringLiteral("proxy.lan"));
    type(w->txtPort, QStringLiteral("3128"));
    type(w->txtUser, QStringLiteral("ann"));
    type(w->txtPass, QStringLiteral("s3cret"));
    QTest::mouseClick(w->chkAuth, Qt::LeftButton);
    EXPECT_EQ(pref("sProxyServer"), "proxy.lan");
    EXPECT_EQ(pref("iProxyPort"), "3128");
    EXPECT_EQ(pref("sProxyUser"), "ann");
    EXPECT_EQ(pref("bProxyAuth"), "True");
    // The typed password goes to the keyring, never to the preference store.
    EXPECT_EQ(pref("sProxyPass"), "<none>");
    EXPECT_EQ(keyring.secrets["proxy password"], "s3cret");

    choose(1); // clears what is shown, keeps what is stored
    EXPECT_TRUE(w->txtServer->text().isEmpty() && w->txtPass->text().isEmpty() && !w->chkAuth->isChecked());
    EXPECT_EQ(pref("sProxyServer"), "proxy.lan");
    EXPECT_EQ(pref("bProxyAuth"), "True");
    choose(3);
    EXPECT_EQ(w->txtServer->text(), "proxy.lan");
    EXPECT_EQ(w->txtPort->text(), "3128");
    EXPECT_EQ(w->txtPass->text(), "s3cret");
    EXPECT_TRUE(w->chkAuth->isChecked());
    choose(0); // keeps showing them, disabled
    EXPECT_EQ(w->txtStatus->text(), "Proxy Disabled");
    EXPECT_EQ(w->txtServer->text(), "proxy.lan");
    EXPECT_FALSE(w->grpManual->isEnabled());

    // A new window opens on the stored mode.
    delete w;
    // Deleting the window clears the single instance, so the next instance() builds a new window
    // from the stored mode 0.
    EXPECT_FALSE(frmProxy::exists());
    EXPECT_TRUE(frmProxy::instance()->rbProxy(0)->isChecked());
}

TEST_F(ProxyWindowTest, ArrowsStepANumericPortAndStoreWhatIsShown)
{
    const struct {
        const char *port;
        bool up;
        const char *expected;
    } cases[] = {{"8080", true, "8081"}, {"8080", false, "8079"}, {"0", false, "-1"}, {"65535", true, "65536"},
                 {"abc", true, "abc"}, {"", false, ""}};
    pref("iProxy", QStringLiteral("3"));
    frmProxy *w = frmProxy::instance();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.port);
        w->txtPort->setText(QString::fromLatin1(c.port));
        c.up ? w->UpDownArrows1_Up() : w->UpDownArrows1_Down();
        EXPECT_EQ(w->txtPort->text(), c.expected);
        EXPECT_EQ(pref("iProxyPort"), c.expected);
    }
}

TEST_F(ProxyWindowTest, TheConnectionTestShowsTheLogAndAPageThatRunsAndLoadsNothing)
{
    QByteArray body;
    LoopbackServer server([&](const Request &) {
        Response r;
        r.body = body;
        return r;
    });
    frmProxy *w = frmProxy::instance();
    w->txtURL->setText(server.url());

    body = "<script>alert(1)</script> & plain";
    QTest::mouseClick(w->cmdGO, Qt::LeftButton);
    // The log is "Proxy: None", two empty lines and then the body. The cursor is left at position
    // 0 so the log shows from its top.
    EXPECT_EQ(w->ta1->toPlainText(), "Proxy: None\n\n\n<script>alert(1)</script> & plain\n");
    EXPECT_EQ(w->ta1->textCursor().position(), 0);
    // The script markup shows as plain text in the viewer, so nothing in it runs.
    EXPECT_EQ(w->HTMLViewer1->toPlainText(), "<script>alert(1)</script> & plain");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("AppData/ProxyTest")))) << "no work file";

    // The image points at this same server. The request count stays at 2, one per GO, so the
    // picture is never fetched and shows only as an object replacement character.
    body = "<HTML><body><img src=\"" + server.url(QStringLiteral("/img.png")).toUtf8() + "\">Hello</body></HTML>";
    w->cmdGO_Action();
    EXPECT_EQ(w->HTMLViewer1->toPlainText().trimmed(), QString(QChar::ObjectReplacementCharacter) + "Hello");
    EXPECT_EQ(server.requests().size(), 2); // the picture was never fetched
}

// Any server's page is laid out at once on the event thread: a page past what
// the viewer lays out quickly (a few tables within tables take it minutes) is
// shown as text, as much of it as those bounds allow.
TEST_F(ProxyWindowTest, TheConnectionTestShowsAPageTooMuchToLayOutAsText)
{
    QByteArray body;
    LoopbackServer server([&](const Request &) {
        Response r;
        r.body = body;
        return r;
    });
    frmProxy *w = frmProxy::instance();
    w->txtURL->setText(server.url());
    // Eight levels of nested tables; elements holds 3000 bold runs, and longText is 150000
    // characters (30000 times five).
    const QByteArray deep = QByteArray("<table><tr><td>").repeated(8);
    const QByteArray elements = QByteArray("<b>T</b>x").repeated(3000);
    const QByteArray longText = QByteArray("word ").repeated(30000);
    struct Case {
        const char *name;
        QByteArray body;
        QString shownStart; // what the viewer's text begins with
    } cases[] = {
        {"tables within tables", "<html>" + deep + "deep</html>", "<html><table>"},
        {"many elements", "<html>" + elements + "</html>", "<html><b>T</b>x"},
        {"a long page", "<html><p>" + longText + "</p></html>", "<html><p>word word"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        body = c.body;
        w->cmdGO_Action();
        const QString shown = w->HTMLViewer1->toPlainText();
        EXPECT_TRUE(shown.startsWith(c.shownStart)) << shown.left(60).toStdString();
        // Each page shown as text is cut to the same character bound used for help pages.
        EXPECT_LE(shown.size(), modLanguages::detail::kHelpPageBounds.characters);
    }
    // A page within the bounds is shown as a page.
    body = "<html><table><tr><td>cell</td></tr></table></html>";
    w->cmdGO_Action();
    EXPECT_EQ(w->HTMLViewer1->toPlainText().trimmed(), "cell");
}

TEST_F(ProxyWindowTest, TheConnectionTestWritesNoFileNorThroughALink)
{
    LoopbackServer server([](const Request &) {
        Response r;
        r.body = "<html><body>reply</body></html>";
        return r;
    });
    const QString mine = dir.write(QStringLiteral("Documents/mine.txt"), "the user's own file");
    const QString work = dir.filePath(QStringLiteral("AppData/ProxyTest/temp.html"));
    // In the link case the work path is a symbolic link to the user's file. After GO the link is
    // still there and the user's file is unchanged; in the plain case the older page is left as it
    // was.
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link to a user file" : "a plain file");
        QFile::remove(work);
        if (link) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(work).path()));
            ASSERT_TRUE(QFile::link(mine, work));
        } else {
            dir.write(QStringLiteral("AppData/ProxyTest/temp.html"), "an older page");
        }
        frmProxy *w = frmProxy::instance();
        w->txtURL->setText(server.url());
        w->cmdGO_Action();
        EXPECT_EQ(w->HTMLViewer1->toPlainText(), "reply");
        EXPECT_EQ(QFileInfo(work).isSymLink(), link);
        QFile file(link ? mine : work);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), link ? "the user's own file" : "an older page");
    }
}

TEST_F(ProxyWindowTest, ResizingStretchesTheGroupsAndKeepsGoAtTheRight)
{
    frmProxy *w = frmProxy::instance();
    const QRect server = w->txtServer->geometry();
    w->show();
    w->resize(766, 516);
    QCoreApplication::processEvents();
    // At 766 by 516 the proxy group is 516 - 14 - 20 = 482 high. The test group is 766 - 332 - 20
    // = 414 wide and 516 - 17 - 20 = 479 high. GO sits 30 pixels inside the test group's left
    // edge, and the server field keeps its geometry.
    EXPECT_EQ(w->grpProxy->geometry(), QRect(20, 14, 300, 482));
    EXPECT_EQ(w->grpTest->geometry(), QRect(332, 17, 414, 479));
    EXPECT_EQ(w->cmdGO->geometry(), QRect(362, 20, 33, 22));
    EXPECT_EQ(w->txtServer->geometry(), server);
}

TEST_F(ProxyWindowTest, SaysSoWhenNoKeyringKeepsThePassword)
{
    keyring.works = false;
    pref("iProxy", QStringLiteral("3"));
    frmProxy *w = frmProxy::instance();
    // The note is empty until a password is typed. It then shows that no keyring keeps it, while
    // the password is still in use for this run.
    EXPECT_TRUE(w->lblPassNote->text().isEmpty());
    type(w->txtPass, QStringLiteral("pw"));
    EXPECT_FALSE(w->lblPassNote->text().isEmpty());
    EXPECT_EQ(ProxyPassword::value(), "pw");
}
