#pragma once
// Every download of the program: one blocking GET through the proxy the user
// configured, following at most ten redirects, never raising. Internally a
// fetch keeps status, body and outcome; only the text and picture functions
// at the callers' boundary turn a failure into the program's error texts.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace modNet {

// Installed by the program at start-up (the windows live above this library);
// tests install fakes.
// Shows the proxy settings window after a reply asked for proxy credentials.
inline std::function<void()> showProxyWindow;
// The system's network-available flag; by default: an interface other than
// loopback is up and running.
inline std::function<bool()> networkAvailable;
// Shows that the program is waiting: called with true just before a request
// blocks the program and with false once it is over, whatever its outcome.
// Each request of a redirect chain gets its own pair, and nothing else
// (the proxy message on a 407) happens between the two.
inline std::function<void(bool waiting)> showWaiting;

// Seams for tests: a shorter wait than the callers ask for, and the
// certificate authorities to trust instead of the system's.
inline std::optional<std::chrono::milliseconds> timeoutOverride;
inline QString caBundle;

inline constexpr int kMaxRedirects = 10;

struct FetchResult {
    enum class Outcome {
        Reply,               // a reply came; status and body hold it
        NoReply,             // no connection, time-out, refused scheme, TLS failure
        TooManyRedirects,
        SelfRedirect,        // a redirect to the address just requested
        BadRedirect,         // no Location, or one that is not http or https
        ProxyAuthentication, // status 407 (the user has been told)
    };
    Outcome outcome = Outcome::NoReply;
    int status = 0;
    QByteArray body;
    QString url; // the address that gave the reply

    bool isReply() const { return outcome == Outcome::Reply; }
    // The caller-boundary text: the body, or the error text of the outcome.
    QString text() const;
};

// One fetch; redirects is the number of hops already taken (0 from callers),
// timeoutSeconds the wait per request. log, when given, receives the log lines.
FetchResult fetch(const QString &url, QString *log = nullptr, int redirects = 0,
                  int timeoutSeconds = 30);

} // namespace modNet

namespace modUsefulFunctions {
// The reply body as text, or one of the error texts.
QString getURLSource(const QString &url, QString *log, int redirects, int timeoutSeconds);
// The reply body as a picture, or a null picture.
QImage getPictureSource(const QString &url, QString *log, int redirects, int timeoutSeconds);
// The system's network-available flag; sends nothing.
bool isConnected();
// Appends text and an end of line to the log; without a log does nothing.
void outputToTextarea(const QString &text, QString *log);
} // namespace modUsefulFunctions
