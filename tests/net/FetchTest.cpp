#include "LoopbackServer.h"
#include "NetFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

using Response = LoopbackServer::Response;
using Request = LoopbackServer::Request;

namespace {
Response page(const QByteArray &body, int status = 200)
{
    Response r;
    r.status = status;
    r.body = body;
    return r;
}

// Expected texts come from the language table, so they follow whatever messages are loaded rather
// than literal strings.
QString caption(const char *key)
{
    return modLanguages::getCaption(QString::fromLatin1(key));
}

// "/hop/N" redirects to "/hop/N-1"; "/hop/0" is the page.
Response chain(const Request &r)
{
    // The number after the last '/' picks the hop: '/hop/3' redirects to '/hop/2' and so on down
    // to 0. So '/hop/N' costs N + 1 requests before "end".
    const int n = r.target.mid(r.target.lastIndexOf('/') + 1).toInt();
    return n == 0 ? page("end") : LoopbackServer::redirect("/hop/" + QByteArray::number(n - 1));
}
} // namespace

class FetchTest : public NetTest {};

TEST_F(FetchTest, RedirectsAreFollowedWithinTheLimitAndRefusedPastIt)
{
    struct Case {
        const char *name;
        QByteArray location; // from "/start"; "{}" stands for the server's own address
        QString expected;
        int requests;
    };
    LoopbackServer probe([](const Request &) { return page(""); }, std::nullopt, 1);
    const Case cases[] = {
        {"ten hops", "/hop/9", "end", 11},
        {"eleven hops", "/hop/10", caption("MSG_CONNECTION01"), 11},
        {"to itself", "{}/start", caption("MSG_CONNECTION02"), 1},
        {"relative", "hop/0", "end", 2},
        {"relative with dots", "../hop/0", "end", 2},
        {"no location", "", "Connection Error", 1},
        {"to a local file", "file:///etc/hostname", "Connection Error", 1},
        {"to another scheme", "ftp://127.0.0.1/x", "Connection Error", 1},
    };
    // Request counts include /start. Ten hops make 1 + 10 = 11 requests and succeed. Eleven hops
    // stop after 11 requests with the limit message. A redirect back to /start is refused after
    // its single request. Relative targets, with or without '..', resolve to /hop/0, while an
    // empty, file: or ftp: target ends in the error after one request.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LoopbackServer> server;
        // The handler needs the server's own address for "{}", so it captures the unique_ptr by
        // reference. The pointer is read only when a request arrives, after make_unique's result
        // is stored.
        server = std::make_unique<LoopbackServer>([&](const Request &r) {
            if (!r.target.startsWith("/start"))
                return chain(r);
            Response out = LoopbackServer::redirect(
                QByteArray(c.location).replace("{}", server->url(QString()).toUtf8()));
            // Clearing the headers that redirect() set leaves a redirect status with no target.
            if (c.location.isEmpty())
                out.headers.clear();
            return out;
        });
        EXPECT_EQ(modUsefulFunctions::getURLSource(server->url(QStringLiteral("/start")), nullptr, 0, 30),
                  c.expected);
        EXPECT_EQ(server->requests().size(), c.requests);
    }
}

TEST_F(FetchTest, TwoAddressesRedirectingToEachOtherEndAtTheLimit)
{
    LoopbackServer server([](const Request &r) {
        // /a and /b send each other back and forth without end, so the fetch stops at the same 11
        // requests as the eleven-hop case and returns the same message.
        return LoopbackServer::redirect(r.target == "/a" ? "/b" : "/a", 301);
    });
    EXPECT_EQ(modUsefulFunctions::getURLSource(server.url(QStringLiteral("/a")), nullptr, 0, 30),
              caption("MSG_CONNECTION01"));
    EXPECT_EQ(server.requests().size(), 11);
}

TEST_F(FetchTest, ErrorPagesComeBackWithTheirStatus)
{
    // Every status, 404 and 500 included, comes back as a reply that carries both its status and
    // its body.
    for (int status : {200, 404, 500}) {
        LoopbackServer server([status](const Request &) { return page("body " + QByteArray::number(status), status); });
        const modNet::FetchResult result = modNet::fetch(server.url());
        EXPECT_TRUE(result.isReply());
        EXPECT_EQ(result.status, status);
        EXPECT_EQ(result.text(), "body " + QString::number(status));
    }
}

TEST_F(FetchTest, LogOfADirectFetchThroughOneRedirect)
{
    LoopbackServer server([](const Request &r) { return r.target == "/old" ? LoopbackServer::redirect("/new") : page("page"); });
    QString log;
    EXPECT_EQ(modUsefulFunctions::getURLSource(server.url(QStringLiteral("/old")), &log, 0, 30), "page");
    // The log is compared exactly, so any change to what is written or its order breaks this test.
    // Here there are two requests and a "Proxy: None" line for each.
    EXPECT_EQ(log, "Proxy: None\nProxy: None\n\n\npage\n\n\npage\n");
}

TEST_F(FetchTest, AFirstAddressThatIsNotWebIsNeverRead)
{
    const QString secret = dir.write(QStringLiteral("secret.txt"), "secret");
    EXPECT_EQ(modUsefulFunctions::getURLSource(QUrl::fromLocalFile(secret).toString(), nullptr, 0, 30),
              "Connection Error");
}

TEST_F(FetchTest, ProxyAuthenticationTellsTheUserAndOpensTheProxyWindow)
{
    // A 407 shows MSG_CONNECTION03 in a box, returns MSG_CONNECTION04 as the text and opens the
    // proxy window. A picture fetch from the same server then yields a null image and opens the
    // window a second time.
    LoopbackServer server([](const Request &) { return page("<html>login</html>", 407); });
    EXPECT_EQ(modUsefulFunctions::getURLSource(server.url(), nullptr, 0, 30), caption("MSG_CONNECTION04"));
    EXPECT_EQ(boxes.texts, QStringList{caption("MSG_CONNECTION03")});
    EXPECT_EQ(proxyWindowShown, 1);
    EXPECT_TRUE(modUsefulFunctions::getPictureSource(server.url(), nullptr, 0, 30).isNull());
    EXPECT_EQ(proxyWindowShown, 2);
}

TEST_F(FetchTest, AServerThatNeverAnswersEndsInAConnectionError)
{
    // A 300 ms fetch time-out lets a hung server end the fetch well inside the 3000 ms bound
    // checked below.
    modNet::timeoutOverride = std::chrono::milliseconds(300);
    LoopbackServer server([](const Request &) {
        Response r;
        r.hang = true;
        return r;
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(modUsefulFunctions::getURLSource(server.url(), nullptr, 0, 30), "Connection Error");
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(FetchTest, TheWaitShowsWhileEachRequestIsOutAndEndsOnEveryPath)
{
    modNet::timeoutOverride = std::chrono::milliseconds(300);
    std::atomic<int> asked{0};
    std::atomic<int> askedWhileWaiting{0};
    LoopbackServer server([&](const Request &r) {
        ++asked;
        // The handler counts a request as asked under the wait only when exactly one wait is on,
        // so a wait left off or turned on twice shows up as a mismatch.
        if (waiting == 1)
            ++askedWhileWaiting;
        if (r.target.startsWith("/hang")) {
            Response hang;
            hang.hang = true;
            return hang;
        }
        if (r.target == "/auth")
            return page("login", 407);
        if (r.target == "/to-hang")
            return LoopbackServer::redirect("/hang");
        return chain(r);
    });
    // Starting and destroying a server leaves a port where nothing listens, for the
    // refused-connection case.
    quint16 closedPort;
    {
        LoopbackServer gone([](const Request &) { return page(""); }, std::nullopt, 0);
        closedPort = gone.port();
    }
    const QString secret = dir.write(QStringLiteral("secret.txt"), "secret");
    struct Case {
        QString url;
        QString text;
        int requests;
    };
    // The server answers nothing more once it holds a request: the waits last.
    const Case cases[] = {
        {server.url(QStringLiteral("/hop/2")), QStringLiteral("end"), 3},
        {server.url(QStringLiteral("/auth")), caption("MSG_CONNECTION04"), 1},
        {QStringLiteral("http://127.0.0.1:%1/").arg(closedPort), QStringLiteral("Connection Error"), 1},
        {QUrl::fromLocalFile(secret).toString(), QStringLiteral("Connection Error"), 0},
        {server.url(QStringLiteral("/to-hang")), QStringLiteral("Connection Error"), 2},
        {server.url(QStringLiteral("/hang")), QStringLiteral("Connection Error"), 1},
    };
    // Expected requests: /hop/2 makes three and /auth one. The closed port counts one attempt that
    // still switches the wait on and off, though the handler sees none. The file address makes
    // none, /to-hang makes two with the second timing out, and /hang makes one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        waitCalls.clear();
        asked = 0;
        askedWhileWaiting = 0;
        EXPECT_EQ(modUsefulFunctions::getURLSource(c.url, nullptr, 0, 30), c.text);
        // One on-off pair per request, the server asked only while it is on,
        // and nothing left on.
        std::vector<bool> pairs;
        // For three requests the expected sequence is on, off, on, off, on, off.
        for (int i = 0; i < c.requests; ++i)
            pairs.insert(pairs.end(), {true, false});
        EXPECT_EQ(waitCalls, pairs);
        EXPECT_EQ(askedWhileWaiting.load(), asked.load());
        EXPECT_EQ(waiting, 0);
    }
    // The user is asked for proxy credentials with the wait over.
    EXPECT_EQ(proxyWindowShown, 1);
    EXPECT_FALSE(proxyWindowShownWaiting);
}

TEST_F(FetchTest, NothingListeningIsAConnectionError)
{
    quint16 port;
    {
        LoopbackServer gone([](const Request &) { return page(""); }, std::nullopt, 0);
        port = gone.port();
    }
    EXPECT_EQ(modUsefulFunctions::getURLSource(QStringLiteral("http://127.0.0.1:%1/").arg(port), nullptr, 0, 30),
              "Connection Error");
}

TEST_F(FetchTest, PicturesDecodeAndAnythingElseIsNone)
{
    const QByteArray png = LoopbackServer::png(QSize(7, 5));
    LoopbackServer server([&](const Request &r) {
        if (r.target == "/moved")
            return LoopbackServer::redirect("/pic.png");
        // Only /pic.png holds an image. /none gets an HTML 404 page, which must give a null
        // picture.
        return r.target == "/pic.png" ? page(png) : page("<html>not found</html>", 404);
    });
    EXPECT_EQ(modUsefulFunctions::getPictureSource(server.url(QStringLiteral("/moved")), nullptr, 0, 30).size(),
              QSize(7, 5));
    EXPECT_TRUE(modUsefulFunctions::getPictureSource(server.url(QStringLiteral("/none")), nullptr, 0, 30).isNull());
}

// ---- Proxy -----------------------------------------------------------------

class ProxyFetchTest : public NetTest {
protected:
    // Writes iProxy '3', which the settings test below reads as using the stored server and port.
    // The password goes through ProxyPassword::set rather than the preference store.
    void useManualProxy(const QString &server, quint16 port, bool auth, const QString &user,
                        const QString &password)
    {
        pref("iProxy", QStringLiteral("3"));
        pref("sProxyServer", server);
        pref("iProxyPort", QString::number(port));
        pref("bProxyAuth", auth ? QStringLiteral("True") : QStringLiteral("False"));
        pref("sProxyUser", user);
        ProxyPassword::set(password);
    }
    LoopbackServer origin{[](const Request &) { return page("from origin"); }};
    LoopbackServer proxy{[](const Request &) { return page("from proxy"); }};
};

TEST_F(ProxyFetchTest, CredentialsReachTheProxyAndNeverTheOrigin)
{
    // A 60-character user and a password with a colon, a space and a non-ASCII letter check that
    // the Basic value is the base64 of the UTF-8 of user:password, uncut.
    const QString longUser = QString(60, QLatin1Char('u'));
    const struct {
        QString user, password;
    } cases[] = {{QStringLiteral("ann"), QStringLiteral("s3cret")},
                 {longUser, QStringLiteral("pa:ss w\xF6rd")}};
    int seen = 0;
    for (const auto &c : cases) {
        useManualProxy(QStringLiteral("127.0.0.1"), proxy.port(), true, c.user, c.password);
        QString log;
        EXPECT_EQ(modUsefulFunctions::getURLSource(origin.url(QStringLiteral("/x")), &log, 0, 30), "from proxy");
        // seen indexes the proxy's request list, which keeps growing across cases.
        const Request got = proxy.requests().at(seen++);
        // Through a proxy, the request target is the origin's full URL, not just its path.
        EXPECT_EQ(got.target, origin.url(QStringLiteral("/x")).toUtf8());
        EXPECT_EQ(got.header("Proxy-Authorization"),
                  "Basic " + (c.user + QLatin1Char(':') + c.password).toUtf8().toBase64());
        EXPECT_FALSE(got.hasHeader("Authorization"));
        EXPECT_TRUE(log.startsWith(QStringLiteral("Proxy Server: 127.0.0.1\nProxy Port: %1\n"
                                                  "Proxy Authorization: Basic ********\n")
                                       .arg(proxy.port())));
        EXPECT_FALSE(log.contains(c.password));
        EXPECT_FALSE(log.contains(QString::fromLatin1((c.user + QLatin1Char(':') + c.password).toUtf8().toBase64())));
    }
    // Across both cases the origin itself is never contacted.
    EXPECT_TRUE(origin.requests().isEmpty());
}

TEST_F(ProxyFetchTest, WithoutAuthenticationNoCredentialsAreSent)
{
    useManualProxy(QStringLiteral("127.0.0.1"), proxy.port(), false, QStringLiteral("ann"), QStringLiteral("pw"));
    QString log;
    EXPECT_EQ(modUsefulFunctions::getURLSource(origin.url(), &log, 0, 30), "from proxy");
    EXPECT_FALSE(proxy.requests().at(0).hasHeader("Proxy-Authorization"));
    EXPECT_EQ(log, QStringLiteral("Proxy Server: 127.0.0.1\nProxy Port: %1\n\n\nfrom proxy\n").arg(proxy.port()));
}

TEST_F(ProxyFetchTest, ManualModeWithoutAServerConnectsDirectlyAndSendsNoCredentials)
{
    // An empty server name with authentication on still connects directly and sends credentials to
    // no one.
    useManualProxy(QString(), 0, true, QStringLiteral("ann"), QStringLiteral("pw"));
    QString log;
    EXPECT_EQ(modUsefulFunctions::getURLSource(origin.url(), &log, 0, 30), "from origin");
    const Request got = origin.requests().at(0);
    EXPECT_FALSE(got.hasHeader("Proxy-Authorization"));
    EXPECT_FALSE(got.hasHeader("Authorization"));
    EXPECT_TRUE(log.startsWith(QStringLiteral("Proxy Server: \nProxy Port: 1\n\n")));
}

// Sets environment variables for its lifetime.
class Environment {
public:
    // The previous value is stored before overwriting, null when the variable was unset. The
    // destructor restores each one and unsets those that were absent.
    void set(const char *name, const QByteArray &value)
    {
        m_saved.emplace_back(name, qgetenv(name));
        qputenv(name, value);
    }
    ~Environment()
    {
        for (const auto &[name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

TEST_F(ProxyFetchTest, TheProxyEnvironmentIsNeverRead)
{
    Environment env;
    // Every usual proxy variable points at the proxy server, and no_proxy is set as well, so any
    // use of the environment would send requests there.
    for (const char *name : {"http_proxy", "HTTP_PROXY", "https_proxy", "ALL_PROXY"})
        env.set(name, proxy.url().toUtf8());
    for (const char *name : {"no_proxy", "NO_PROXY"})
        env.set(name, "127.0.0.1,localhost");
    // Modes 0 and 1 both go straight to the origin despite the environment.
    for (const char *mode : {"0", "1"}) {
        pref("iProxy", QString::fromLatin1(mode));
        EXPECT_EQ(modUsefulFunctions::getURLSource(origin.url(), nullptr, 0, 30), "from origin");
    }
    EXPECT_TRUE(proxy.requests().isEmpty());
    useManualProxy(QStringLiteral("127.0.0.1"), proxy.port(), false, QString(), QString());
    // Only the stored manual setting reaches the proxy; the origin has seen just the two earlier
    // requests.
    EXPECT_EQ(modUsefulFunctions::getURLSource(origin.url(), nullptr, 0, 30), "from proxy");
    EXPECT_EQ(origin.requests().size(), 2);
}

// ---- TLS -------------------------------------------------------------------

// A certificate authority made for this test, and a server certificate for
// 127.0.0.1 that it signed.
class TestAuthority {
public:
    TestAuthority()
    {
        const QString ext = m_dir.filePath(QStringLiteral("ext.cnf"));
        QFile f(ext);
        if (f.open(QIODevice::WriteOnly))
            f.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        f.close();
        const QString ec = QStringLiteral("ec_paramgen_curve:prime256v1");
        m_ok = run({"req", "-x509", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout", "ca.key", "-out",
                    "ca.crt", "-days", "2", "-subj", "/CN=Loopback Test Authority", "-addext",
                    "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"})
            && run({"req", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout", "server.key", "-out",
                    "server.csr", "-subj", "/CN=127.0.0.1"})
            && run({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial",
                    "-out", "server.crt", "-days", "2", "-extfile", "ext.cnf"});
    }
    bool ok() const { return m_ok; }
    QString authorityFile() const { return m_dir.filePath(QStringLiteral("ca.crt")); }
    LoopbackServer::Tls serverTls() const
    {
        QFile cert(m_dir.filePath(QStringLiteral("server.crt"))), key(m_dir.filePath(QStringLiteral("server.key")));
        cert.open(QIODevice::ReadOnly);
        key.open(QIODevice::ReadOnly);
        return {QSslCertificate(cert.readAll()), QSslKey(key.readAll(), QSsl::Ec)};
    }

private:
    bool run(const QStringList &args)
    {
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral("openssl"), args);
        // Each step gets ten seconds. A missing program, a crash, a time-out or a non-zero exit
        // code all count as failure.
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QTemporaryDir m_dir;
    bool m_ok = false;
};

TEST_F(FetchTest, HttpsIsAcceptedOnlyFromATrustedAuthority)
{
    TestAuthority authority;
    ASSERT_TRUE(authority.ok()) << "openssl could not make the test authority";
    LoopbackServer server([](const Request &) { return page("secure page"); }, authority.serverTls());

    // With only the test authority as the bundle, the server's certificate verifies.
    modNet::caBundle = authority.authorityFile();
    EXPECT_EQ(modUsefulFunctions::getURLSource(server.url(), nullptr, 0, 30), "secure page");

    modNet::caBundle.clear(); // the system's authorities do not know this one
    EXPECT_EQ(modUsefulFunctions::getURLSource(server.url(), nullptr, 0, 30), "Connection Error");
    // Only the trusted attempt reached the handler; the untrusted connection failed before any
    // request was read.
    EXPECT_EQ(server.requests().size(), 1);
}

// ---- Settings ----------------------------------------------------------------

TEST_F(FetchTest, ProxySettingsAreReadFromTheStore)
{
    struct Case {
        const char *mode;
        const char *auth;
        bool useProxy;
        QString server;
        int port;
        bool useAuth;
    };
    pref("sProxyServer", QStringLiteral("proxy.lan"));
    pref("iProxyPort", QStringLiteral("3128"));
    pref("sProxyUser", QStringLiteral("ann"));
    const Case cases[] = {
        {nullptr, nullptr, false, QString(), 0, false}, // nothing stored: auto-detect
        {"0", "True", false, QString(), 0, true},
        {"1", "False", false, QString(), 0, false},
        {"3", "True", true, QStringLiteral("proxy.lan"), 3128, true},
        {"3", "-1", true, QStringLiteral("proxy.lan"), 3128, true},
        {"3", "no", true, QStringLiteral("proxy.lan"), 3128, false},
        {"7", "True", true, QStringLiteral("kept"), 9, true}, // unknown mode keeps what was passed
    };
    // Preferences build up across cases, each setting iProxy and bProxyAuth over the last. 'True'
    // and '-1' turn authentication on, 'no' turns it off, and the user is read back in every mode.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode ? c.mode : "none");
        if (c.mode)
            pref("iProxy", QString::fromLatin1(c.mode));
        if (c.auth)
            pref("bProxyAuth", QString::fromLatin1(c.auth));
        // Outputs start as useProxy true, server "kept" and port 9, so the unknown mode 7 shows
        // what getProxySettings leaves untouched.
        bool useProxy = true, useAuth = false;
        QString server = QStringLiteral("kept"), user, password;
        int port = 9;
        modUsefulFunctions::getProxySettings(useProxy, server, port, useAuth, user, password);
        EXPECT_EQ(useProxy, c.useProxy);
        // Server and port are compared only when a proxy is in use.
        if (c.useProxy) {
            EXPECT_EQ(server, c.server);
            EXPECT_EQ(port, c.port);
        }
        EXPECT_EQ(useAuth, c.useAuth);
        EXPECT_EQ(user, "ann");
    }
}
