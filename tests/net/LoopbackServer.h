#pragma once
// A small HTTP(S) server on 127.0.0.1 for tests, on its own thread so that a
// blocking fetch can talk to it. Bounded: it serves at most maxRequests
// connections and stops at its destruction; a "hang" response holds the
// connection open without answering until then.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSize>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <thread>

class LoopbackServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool hang = false;
    };
    using Handler = std::function<Response(const Request &)>;
    struct Tls {
        QSslCertificate certificate;
        QSslKey key;
    };

    explicit LoopbackServer(Handler handler, std::optional<Tls> tls = std::nullopt, int maxRequests = 40);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" + path (https with TLS).
    QString url(const QString &path = QStringLiteral("/")) const;
    QList<Request> requests() const;

    // Common answers.
    static Response redirect(const QByteArray &location, int status = 302);
    // The bytes of a PNG picture of that size.
    static QByteArray png(QSize size);

private:
    void run(std::promise<quint16> *ready);

    Handler m_handler;
    std::optional<Tls> m_tls;
    int m_maxRequests;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable QMutex m_mutex;
    QList<Request> m_requests;
    std::thread m_thread;
};
