/*
 * Performs one blocking GET through a fresh libcurl easy handle per call. The options fix the
 * protocols, TLS checks, timeouts and an explicit proxy; two callbacks collect the body and the
 * last response's Location into a Collected on the stack. The result is answered only when a
 * response arrived or a proxy refused a tunnel with 407; any other failure leaves answered false
 * and a reason in error.
 */
#include "HttpGet.h"

#include <curl/curl.h>

#include <memory>

namespace HttpGet {

namespace {
struct CurlGlobal {
    // get holds this as a function-local static, so global init runs once on the first call and
    // cleanup runs at program exit.
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

struct Collected {
    QByteArray body;
    QByteArray location;
    bool tooLarge = false;
};

size_t onBody(char *data, size_t size, size_t count, void *user)
{
    auto *c = static_cast<Collected *>(user);
    const size_t n = size * count;
    // Example: with 64 MiB already near reached, a chunk that would pass the limit sets tooLarge
    // and returns 0; libcurl then stops with a write error, and get reports "reply too large".
    if (c->body.size() + qsizetype(n) > kMaxBody) {
        c->tooLarge = true;
        return 0; // aborts the transfer
    }
    c->body.append(data, qsizetype(n));
    return n;
}

size_t onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *c = static_cast<Collected *>(user);
    const size_t n = size * count;
    // Trimming removes the CRLF and surrounding spaces.
    const QByteArray line = QByteArray(data, qsizetype(n)).trimmed();
    // Each response of the exchange (a proxy's CONNECT answer, 1xx) starts
    // afresh; only the last one's Location counts.
    if (line.startsWith("HTTP/"))
        c->location.clear();
    const qsizetype colon = line.indexOf(':');
    // The name must have at least one character before the colon and is compared without case:
    // "Location: /next" stores "/next".
    if (colon > 0 && line.left(colon).trimmed().compare("location", Qt::CaseInsensitive) == 0)
        c->location = line.mid(colon + 1).trimmed();
    return n;
}
} // namespace

Reply get(const Request &request)
{
    static CurlGlobal global;
    Reply reply;
    // The handle is cleaned up on every return.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        reply.error = QStringLiteral("libcurl could not start");
        return reply;
    }
    CURL *h = curl.get();
    Collected collected;
    // Zeroed so that an empty buffer means libcurl gave no detail, and the code's generic text is
    // used.
    char errorText[CURL_ERROR_SIZE] = {};

    const QByteArray url = request.url.toUtf8();
    const QByteArray proxyHost = request.proxy.host.toUtf8();
    const QByteArray user = request.proxy.user.toUtf8();
    const QByteArray password = request.proxy.password.toUtf8();
    // The bundle is a file path, so it is encoded the local 8-bit way.
    const QByteArray caBundle = request.caBundle.toLocal8Bit();
    // At least 1 ms, used both for the whole transfer and for connecting.
    const long timeoutMs = long(std::max<qint64>(1, request.timeout.count()));

    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    // Redirects come back to the caller as their own status and Location.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, caBundle.constData());
    // Keeps libcurl from using signals for its timeouts.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // An empty string asks for every encoding libcurl supports and decodes the body itself.
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &collected);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &collected);

    // Always set: an empty proxy means a direct connection and keeps libcurl
    // from reading http_proxy and friends; an empty no-proxy list likewise
    // keeps NO_PROXY out.
    curl_easy_setopt(h, CURLOPT_PROXY, proxyHost.constData());
    curl_easy_setopt(h, CURLOPT_NOPROXY, "");
    if (!proxyHost.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
        curl_easy_setopt(h, CURLOPT_PROXYPORT, long(request.proxy.port));
        if (request.proxy.sendCredentials) {
            // Only the proxy ever sees these; libcurl builds the header itself.
            curl_easy_setopt(h, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
            curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, user.constData());
            curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, password.constData());
        }
    }

    // collected and errorText are passed by pointer and must stay alive until the transfer ends,
    // which they do in this scope.
    const CURLcode code = curl_easy_perform(h);
    long connectStatus = 0;
    // The proxy's answer to the tunnel request; it stays 0 when no tunnel was made.
    curl_easy_getinfo(h, CURLINFO_HTTP_CONNECTCODE, &connectStatus);
    if (code != CURLE_OK && connectStatus == 407) {
        // An https request whose tunnel the proxy refused for want of credentials.
        reply.answered = true;
        reply.status = 407;
        return reply;
    }
    // tooLarge is checked even when the code is an error, so an aborted large reply gets its own
    // reason.
    if (code != CURLE_OK || collected.tooLarge) {
        reply.error = collected.tooLarge ? QStringLiteral("reply too large")
                                         : QString::fromUtf8(errorText[0] ? errorText
                                                                          : curl_easy_strerror(code));
        return reply;
    }
    long status = 0;
    // The code of the last response, which is also the one whose Location was kept.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    reply.answered = true;
    reply.status = int(status);
    reply.location = collected.location;
    reply.body = std::move(collected.body);
    return reply;
}

} // namespace HttpGet
