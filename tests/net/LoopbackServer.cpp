/*
 * Runs a test HTTP(S) server. The constructor starts run on its own thread and blocks until that
 * thread reports the port it bound, so url() works as soon as construction returns. run takes one
 * connection at a time, reads only the request head, records the parsed request under the mutex,
 * asks the handler for a response and writes it with Connection: close, so each request arrives on
 * a fresh connection. The loop ends on the stop flag set by the destructor, after maxRequests
 * connections, or after 30 seconds. Server turns accepted descriptors into server-side TLS sockets
 * when certificates are given.
 */
#include "LoopbackServer.h"

#include "PngBytes.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <chrono>

namespace {
// Hands out TLS sockets (server side) when certificates are given.
class Server : public QTcpServer {
public:
    explicit Server(const std::optional<LoopbackServer::Tls> &tls) : m_tls(tls) {}

protected:
    // Without TLS the base class wraps the descriptor. With TLS the socket is parented to the
    // server and queued with addPendingConnection so that nextPendingConnection returns it. The
    // handshake only starts here; run waits for it to finish. VerifyNone means no certificate is
    // asked of the client.
    void incomingConnection(qintptr descriptor) override
    {
        if (!m_tls) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_tls->certificate);
        socket->setPrivateKey(m_tls->key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
        addPendingConnection(socket);
    }

private:
    std::optional<LoopbackServer::Tls> m_tls;
};

// Reason phrase for the status line. Any status not listed, for example 418, gets "Status".
const char *reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}
} // namespace

// Case-insensitive lookup that returns the first match, or an empty array when there is none;
// hasHeader tells an absent header from an empty one.
QByteArray LoopbackServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool LoopbackServer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// ready lives on this stack frame. The thread touches it only through set_value, and port.get()
// waits for that, so the reference stays valid for as long as it is used.
LoopbackServer::LoopbackServer(Handler handler, std::optional<Tls> tls, int maxRequests)
    : m_handler(std::move(handler)), m_tls(std::move(tls)), m_maxRequests(maxRequests)
{
    std::promise<quint16> ready;
    auto port = ready.get_future();
    m_thread = std::thread([this, &ready] { run(&ready); });
    m_port = port.get();
}

LoopbackServer::~LoopbackServer()
{
    // run checks m_stop in its accept loop, head read and hang wait, so join returns once the
    // connection in hand is finished.
    m_stop = true;
    m_thread.join();
}

QString LoopbackServer::url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? "https" : "http").arg(m_port).arg(path);
}

QList<LoopbackServer::Request> LoopbackServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    // Returned as a copy under the mutex because run appends to the list from its own thread.
    return m_requests;
}

LoopbackServer::Response LoopbackServer::redirect(const QByteArray &location, int status)
{
    Response r;
    r.status = status;
    r.headers.append({"Location", location});
    return r;
}

QByteArray LoopbackServer::png(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    return pngBytes(picture);
}

void LoopbackServer::run(std::promise<quint16> *ready)
{
    Server server(m_tls);
    // Port 0 lets the system pick a free port; serverPort then reports the one chosen.
    server.listen(QHostAddress::LocalHost, 0);
    ready->set_value(server.serverPort());
    // Never outlives a test by much, whatever happens in it.
    const QDeadlineTimer lifetime(std::chrono::seconds(30));
    int served = 0;
    // served counts accepted connections, including those dropped for a failed handshake, toward
    // maxRequests.
    while (!m_stop && served < m_maxRequests && !lifetime.hasExpired()) {
        // The short 20 ms wait lets the loop notice m_stop and the deadline soon after they
        // change.
        if (!server.waitForNewConnection(20))
            continue;
        QTcpSocket *socket = server.nextPendingConnection();
        if (!socket)
            continue;
        ++served;
        if (auto *ssl = qobject_cast<QSslSocket *>(socket); ssl && !ssl->waitForEncrypted(2000)) {
            delete socket;
            continue;
        }
        QByteArray head;
        const QDeadlineTimer readDeadline(2000);
        // Reads until the blank line that ends the head, for at most two seconds. It also stops if
        // the peer has disconnected and nothing is left buffered. Any request body is never read.
        while (!head.contains("\r\n\r\n") && !readDeadline.hasExpired() && !m_stop) {
            if (socket->bytesAvailable() || socket->waitForReadyRead(50))
                head += socket->readAll();
            if (socket->state() != QAbstractSocket::ConnectedState && !socket->bytesAvailable())
                break;
        }
        Request request;
        // After the split on LF each line still ends in CR; the trims of the first line and of
        // each key and value remove it.
        const QList<QByteArray> lines = head.left(head.indexOf("\r\n\r\n")).split('\n');
        if (!lines.isEmpty()) {
            // For "GET /view.asp?doc_id=1 HTTP/1.1" this gives method GET and target
            // /view.asp?doc_id=1; parts that are missing come back empty from value().
            const QList<QByteArray> first = lines[0].trimmed().split(' ');
            request.method = first.value(0);
            request.target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                // Lines with no colon, or one at the start, are skipped.
                if (colon > 0)
                    request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
            }
        }
        {
            // The request is recorded before the handler runs, so a test sees it even when the
            // response hangs.
            QMutexLocker lock(&m_mutex);
            m_requests.append(request);
        }
        const Response response = m_handler(request);
        // A hanging response holds this socket open unanswered until stop or the 30-second
        // lifetime, and no other connection is served meanwhile.
        if (response.hang) {
            while (!m_stop && !lifetime.hasExpired())
                QThread::msleep(10);
            delete socket;
            continue;
        }
        // Content-Length and Connection: close come first; the handler's own headers follow them,
        // for example the Location header from redirect.
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status)
            + "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n";
        for (const auto &[key, value] : response.headers)
            out += key + ": " + value + "\r\n";
        out += "\r\n" + response.body;
        socket->write(out);
        socket->flush();
        // Waits up to a second at a time while bytes are still queued, so the reply is sent before
        // the disconnect.
        while (socket->bytesToWrite() && socket->waitForBytesWritten(1000)) {
        }
        socket->disconnectFromHost();
        // Waits for the disconnect only if the socket isn't already unconnected.
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(500);
        delete socket;
    }
}
