#include "LoopbackServer.h"
#include "NetFixture.h"
#include "frmProxy.h"

#include <QCheckBox>
#include <QFile>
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
    const QString page = dir.filePath(QStringLiteral("AppData/ProxyTest/temp.html"));

    body = "<script>alert(1)</script> & plain";
    QTest::mouseClick(w->cmdGO, Qt::LeftButton);
    EXPECT_EQ(w->ta1->toPlainText(), "Proxy: None\n\n\n<script>alert(1)</script> & plain\n");
    EXPECT_EQ(w->ta1->textCursor().position(), 0);
    EXPECT_EQ(w->HTMLViewer1->toPlainText(), "<script>alert(1)</script> & plain");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "<html><body>&lt;script&gt;alert(1)&lt;/script&gt; &amp; plain</body></html>");
    file.close();

    body = "<HTML><body><img src=\"" + server.url(QStringLiteral("/img.png")).toUtf8() + "\">Hello</body></HTML>";
    w->cmdGO_Action();
    EXPECT_EQ(w->HTMLViewer1->toPlainText().trimmed(), QString(QChar::ObjectReplacementCharacter) + "Hello");
    EXPECT_EQ(server.requests().size(), 2); // the picture was never fetched
}

TEST_F(ProxyWindowTest, ResizingStretchesTheGroupsAndKeepsGoAtTheRight)
{
    frmProxy *w = frmProxy::instance();
    const QRect server = w->txtServer->geometry();
    w->show();
    w->resize(766, 516);
    QCoreApplication::processEvents();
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
    EXPECT_TRUE(w->lblPassNote->text().isEmpty());
    type(w->txtPass, QStringLiteral("pw"));
    EXPECT_FALSE(w->lblPassNote->text().isEmpty());
    EXPECT_EQ(ProxyPassword::value(), "pw");
}
